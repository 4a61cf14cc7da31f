// Picture layers: a BMP or JPEG file loaded by a picture layer with the decoding options stored
// in the layer record (MinTex), decoded and drawn. The first byte picks the kind (bit 0: BMP),
// the next four are MinTex (little-endian), the rest is the file. Any bytes end in a picture or
// none, never a crash or a decode beyond the program's size cap and memory budget.
#include "fuzz_hiekka.h"

#include "platform/vl_canvas.h"
#include "platform/vl_jpeg.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 5)
        return 0;
    fuzz::Hiekka &h = fuzz::Hiekka::Get();
    h.Tyhjenna();
    const bool bmp = data[0] & 1;
    uint32_t minTex = 0;
    for (int i = 0; i < 4; ++i)
        minTex |= uint32_t(data[1 + i]) << (8 * i);
    const QString nimi = bmp ? QStringLiteral("k.BMP") : QStringLiteral("k.JPG");
    h.Kirjoita(QStringLiteral("kartat/") + nimi.toLower(), QByteArray(reinterpret_cast<const char *>(data + 5), qsizetype(size - 5)));
    g_State->KarttaFile = h.Juuri() + QStringLiteral("/kartat/farm.V3K");

    TTaso t;
    t.Data.Tyyppi = Taso_Kuva;
    t.Data.Tied = nimi;
    t.Data.MinTex = int32_t(minTex);
    t.Data.MinXYZ.X = 0;
    t.Data.MinXYZ.Y = 0;
    t.Data.MaxXYZ.X = 100;
    t.Data.MaxXYZ.Y = 100;
    t.Status = 1;
    t.ReadKuviot(true);
    if (!bmp && t.JPGMap) {
        if (t.JPGMap->Options() != vl::TJpegOptions::FromPacked(int32_t(minTex)))
            __builtin_trap(); // the stored options are the ones decoded with
        const QImage &kuva = t.JPGMap->Image();
        if (!t.JPGMap->Empty() && kuva.isNull() && t.JPGMap->LastError().isEmpty())
            __builtin_trap();
        if (int64_t(kuva.width()) * kuva.height() > vl::kJpegMaxPixels)
            __builtin_trap();
    }
    TRecordingCanvas rc;
    rc.SetFixedMetrics(6, 12);
    t.Draw(rc);
    return 0;
}
