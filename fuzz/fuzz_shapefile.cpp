// Shapefile layer loader: the input is a 4-byte little-endian length n, then n bytes of the main
// file and the rest as the attribute file. Any bytes end in figures, never a crash, a hang or an
// allocation beyond the input.
#include "model/vl_alustus.h"
#include "model/vl_taso.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool alustettu = [] {
        AlustaMalli();
        return true;
    }();
    (void)alustettu;
    if (size < 4)
        return 0;
    const uint32_t n = uint32_t(data[0]) | uint32_t(data[1]) << 8 | uint32_t(data[2]) << 16 | uint32_t(data[3]) << 24;
    const size_t shpKoko = n < size - 4 ? n : size - 4;
    const QByteArray shp = QByteArray::fromRawData(reinterpret_cast<const char *>(data + 4), qsizetype(shpKoko));
    const QByteArray dbf = QByteArray::fromRawData(reinterpret_cast<const char *>(data + 4 + shpKoko),
                                                   qsizetype(size - 4 - shpKoko));
    TTaso t;
    t.Status = 1;
    t.LueShape(shp, dbf, !dbf.isEmpty());
    XYZ_Type mn, mx;
    (void)t.GetMinMaxXYZ(mn, mx);
    return 0;
}
