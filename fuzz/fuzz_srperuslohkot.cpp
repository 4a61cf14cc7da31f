// The sibling's base-parcel list read while the map is painted: any bytes give rows, never a
// crash, and every row came from a line marked in use.
#include "ui/vl_kartta.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray tavut(reinterpret_cast<const char *>(data), qsizetype(size));
    const QList<TSRPeruslohko> rivit = TKartta::Jasenna_SRPeruslohkot(tavut);
    for (const TSRPeruslohko &r : rivit)
        if (!r.Otsikko.startsWith(r.Nro + QStringLiteral(" - ")))
            std::abort();
    return 0;
}
