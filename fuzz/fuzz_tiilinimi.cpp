// Tile file names: any name gives both numbers or neither; numbers are the whole 7-digit fields
// after the first two '_' that are not the name's first character.
#include "model/vl_taso.h"

#include <QString>

#include <cmath>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    for (const QString &nimi : {QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size)),
                                QString::fromLatin1(reinterpret_cast<const char *>(data), qsizetype(size))}) {
        long double X = -1, Y = -1;
        if (!TiiliNimiXY(nimi, X, Y))
            continue;
        for (long double v : {X, Y})
            if (!std::isfinite(v) || std::fabs(v) > 9999999.0L || v != std::nearbyint(v))
                __builtin_trap();
        if (nimi.startsWith(QLatin1Char('_')))
            __builtin_trap();
    }
    return 0;
}
