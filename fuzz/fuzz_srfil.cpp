// SR.FIL, the legend pictures of the field-subsidy program's hatches: any bytes give lines with
// a hatch inside the table and a bare picture name that cannot leave the program's folder.
#include "link/vl_linkki_sr.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray tavut(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const TSRFilRivi &r : Jasenna_SRFil(tavut)) {
        if (r.Rasteri < 0 || r.Rasteri >= LINKKI_Max || r.Kuva.isEmpty())
            __builtin_trap();
        for (const QChar c : std::initializer_list<QChar>{QLatin1Char('/'), QLatin1Char('\\'), QLatin1Char(':'), QChar()})
            if (r.Kuva.contains(c))
                __builtin_trap();
        if (r.Kuva == QStringLiteral(".."))
            __builtin_trap();
    }
    return 0;
}
