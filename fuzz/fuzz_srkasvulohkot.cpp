// The field-subsidy program's growth-parcel file srkasvulohkot.dat: any bytes give rows, never
// a crash; no row holds a line end, and there are no more rows than lines after the fifth.
#include "model/vl_kopiot.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray tavut(reinterpret_cast<const char *>(data), qsizetype(size));
    const QList<TSRKasvulohko> rivit = Jasenna_SRKasvulohkot(tavut);
    if (rivit.size() > qMax<qsizetype>(0, tavut.count('\n') + 1 - 5))
        __builtin_trap();
    for (const TSRKasvulohko &r : rivit)
        for (const QString *s : {&r.Linkki, &r.Perus, &r.Kirjain})
            if (s->contains(QLatin1Char('\n')) || s->contains(QLatin1Char(';')))
                __builtin_trap();
    return 0;
}
