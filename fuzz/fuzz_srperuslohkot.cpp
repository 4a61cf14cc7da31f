// The sibling's base-parcel list: any bytes give rows, never a crash, and no field holds a
// separator or a line break.
#include "link/vl_srperuslohkot.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray tavut(reinterpret_cast<const char *>(data), qsizetype(size));
    const QList<TSRPeruslohkoRivi> rivit = Jasenna_SRPeruslohkot(tavut);
    if (rivit.size() > tavut.count('\n') + 1)
        std::abort();
    for (const TSRPeruslohkoRivi &r : rivit)
        for (const QString &k : r.Kentat)
            if (k.contains(QLatin1Char(';')) || k.contains(QLatin1Char('\n')))
                std::abort();
    return 0;
}
