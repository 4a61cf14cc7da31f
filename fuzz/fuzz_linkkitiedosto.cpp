// The field-subsidy program's link and parameter files: any bytes give records and a legend
// within the 101-entry tables, never a crash. The same bytes cut in two and merged as
// pat_pas.tmp read back with every hatch inside the table and no legend.
#include "link/vl_linkki_sr.h"

#include <cstddef>
#include <cstdint>

namespace {

void tarkista(const TLinkkiTiedosto &t)
{
    if (t.Tulkki_count < 0 || t.Tulkki_count > LINKKI_Max)
        __builtin_trap();
    for (int i = 0; i < t.Tulkki_count; ++i)
        if (t.Tulkki[i].Rasteri < 0 || t.Tulkki[i].Rasteri >= LINKKI_Max)
            __builtin_trap();
    for (const auto &e : t.Lista)
        if (!e || e->Rasteri < -1 || e->Rasteri >= LINKKI_Max)
            __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray tavut(reinterpret_cast<const char *>(data), qsizetype(size));
    const TLinkkiTiedosto t = Jasenna_Linkkitiedosto(tavut);
    tarkista(t);
    if (t.Lista.size() > size_t(qMax<qsizetype>(0, tavut.count('\n') + 1 - SR_Otsikkorivit)))
        __builtin_trap();

    const qsizetype puoli = tavut.size() / 2;
    const QByteArray yhdistetty = Yhdista_pat_pas({tavut.left(puoli), tavut.mid(puoli)});
    const TLinkkiTiedosto y = Jasenna_Linkkitiedosto(yhdistetty);
    tarkista(y);
    if (y.Tulkki_count != 0)
        __builtin_trap(); // legend lines are dropped, and an empty line is a blank
    return 0;
}
