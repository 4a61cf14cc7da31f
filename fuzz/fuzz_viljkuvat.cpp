// The sibling's link file of soil-analysis pictures, read by LueViljKuvat for an analysis:
// any bytes give pictures of at least one row, each row four values, never a crash.
#include "fuzz_hiekka.h"

#include "model/vl_kuviot_PTLA.h"
#include "model/vl_taso.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Hiekka &h = fuzz::Hiekka::Get();
    h.Tyhjenna();
    g_State->LinkkiTied = QStringLiteral("LINKKI.PAP");
    h.Kirjoita(QStringLiteral("tila/LINKKI.PAP"), QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    for (const QString &analyysi : {QStringLiteral("AN1"), QString()}) {
        const TViljKuvaLista L = LueViljKuvat(analyysi);
        for (const Tvilj_kuva &k : L)
            if (k.kpl < 1 || k.SL.size() != 4 * qsizetype(k.kpl))
                __builtin_trap();
    }
    return 0;
}
