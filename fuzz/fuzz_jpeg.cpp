// Fuzz target: JPEG decoding with every option combination the layers use, under the
// program's own size cap and memory budget.
#include "platform/vl_jpeg.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    // The first byte picks the options; the rest is the picture.
    const uint8_t sel = data[0];
    vl::TJpegOptions opt;
    opt.Scale = vl::TJpegScale(sel & 3);
    opt.PixelFormat = vl::TJpegPixelFormat((sel >> 2) & 1);
    opt.Grayscale = (sel >> 3) & 1;
    opt.Performance = vl::TJpegPerformance((sel >> 4) & 1);
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    int percent = 0;
    const vl::TJpegResult r = vl::DecodeJpeg(bytes, opt, [&](vl::TJpegProgressStage, int p) { percent = p; });
    if (r.ok && (r.image.isNull() || percent != 100))
        __builtin_trap();
    int w = 0, h = 0;
    vl::ReadJpegSize(bytes, w, h);
    // A picture that loads decodes, or fails with an error: never a crash.
    vl::TJpegPicture p;
    p.SetOptions(opt);
    if (p.LoadFromBytes(bytes) && p.Image().isNull() && p.LastError().isEmpty())
        __builtin_trap();
    return 0;
}
