// Aerial-photo tiles: 50 tiles of 2000 x 2000 (JPEG quality 85) decoded at 1/1 and 1/4 by the
// program's decoder on one thread, beside a plain libjpeg-turbo decode of the same files, and
// a whole tile layer loaded on one worker and on every core.
// Goals: the program's decode within 1.1x of the plain one per tile; the layer's wall time
// falling with the cores (at least 6x faster on 8 cores than on one).
#include "model/vl_state.h"
#include "model/vl_taso.h"
#include "model/vl_tiilet.h"
#include "platform/vl_jpeg.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QThreadPool>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <jpeglib.h>
#include <vector>

namespace {

// A fixture writes the generated JPEG files once per process and also keeps their bytes in memory.
// The two per-tile benchmarks decode those bytes in rotation, one tile per iteration, so no disk
// access enters their times. The layer benchmark works through the folder on disk instead, and for
// its run it changes two things shared by the process: g_State and the size of the global thread
// pool. The scale divisor comes to each benchmark as range(0).
constexpr int kTiles = 50;

struct TTiilikansio {
    QTemporaryDir juuri;
    QString kansio;
    std::vector<QByteArray> tiedot;
    TTiilikansio()
    {
        // BM_TileLayerLoad gives the last part of this path as Data.Tied and the root above WMS as
        // Kartta_DIR, so the names must change together.
        kansio = juuri.path() + QStringLiteral("/WMS/2025_07");
        QDir().mkpath(kansio);
        QImage kuva(2000, 2000, QImage::Format_RGB32);
        // The channels wrap at 256, which gives the picture edges, where a flat colour would
        // compress to almost nothing. Pixel (10, 3) gets red 73, green 9 and blue (10 ^ 3) * 5 =
        // 45.
        for (int y = 0; y < kuva.height(); ++y)
            for (int x = 0; x < kuva.width(); ++x)
                kuva.setPixel(x, y, qRgb((x * 7 + y) & 255, (y * 3) & 255, ((x ^ y) * 5) & 255));
        // The same picture goes into each file and only the name differs: i = 2 gives
        // t_7002000_3400000.jpg.
        for (int i = 0; i < kTiles; ++i) {
            const QString nimi = kansio + QStringLiteral("/t_%1_%2.jpg").arg(7000000 + i * 1000).arg(3400000);
            kuva.save(nimi, "JPG", 85);
            QFile f(nimi);
            f.open(QIODevice::ReadOnly);
            tiedot.push_back(f.readAll());
        }
    }
};

TTiilikansio &tiilet()
{
    static int argc = 1;
    static char nimi[] = "bench_tiilet";
    static char *argv[] = {nimi, nullptr};
    // Constructed before the fixture and therefore destroyed after it.
    static QCoreApplication app(argc, argv);
    static TTiilikansio t;
    return t;
}

// Any divisor but 4 means full size here, while the plain decode passes its divisor straight to
// libjpeg. A new Arg needs a case here, or the two would decode to different sizes.
vl::TJpegScale skaala(int64_t jakaja) { return jakaja == 4 ? vl::TJpegScale::jsQuarter : vl::TJpegScale::jsFullSize; }

void BM_ProgramDecodePerTile(benchmark::State &state)
{
    TTiilikansio &t = tiilet();
    vl::TJpegOptions o;
    o.Scale = skaala(state.range(0));
    size_t i = 0;
    for (auto _ : state) {
        vl::TJpegResult r = vl::DecodeJpeg(t.tiedot[i++ % t.tiedot.size()], o);
        benchmark::DoNotOptimize(r.image.constBits());
    }
}
BENCHMARK(BM_ProgramDecodePerTile)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

void BM_PlainLibjpegPerTile(benchmark::State &state)
{
    TTiilikansio &t = tiilet();
    std::vector<unsigned char> rivi;
    std::vector<unsigned char> kuva;
    size_t i = 0;
    for (auto _ : state) {
        const QByteArray &d = t.tiedot[i++ % t.tiedot.size()];
        jpeg_decompress_struct c;
        jpeg_error_mgr e;
        // The error manager has to be in place before jpeg_create_decompress, which already
        // reports through it.
        c.err = jpeg_std_error(&e);
        jpeg_create_decompress(&c);
        jpeg_mem_src(&c, reinterpret_cast<const unsigned char *>(d.constData()), static_cast<unsigned long>(d.size()));
        jpeg_read_header(&c, TRUE);
        // Reading the header sets the defaults and starting the decompression fixes the output
        // size, so the scale belongs between them. A 2000-pixel side at 1/4 becomes 500, a row of
        // 1500 bytes.
        c.scale_num = 1;
        c.scale_denom = static_cast<unsigned>(state.range(0));
        c.out_color_space = JCS_RGB;
        jpeg_start_decompress(&c);
        const size_t leveys = size_t(c.output_width) * 3;
        kuva.resize(leveys * c.output_height);
        while (c.output_scanline < c.output_height) {
            JSAMPROW r = kuva.data() + leveys * c.output_scanline;
            jpeg_read_scanlines(&c, &r, 1);
        }
        jpeg_finish_decompress(&c);
        jpeg_destroy_decompress(&c);
        benchmark::DoNotOptimize(kuva.data());
    }
}
BENCHMARK(BM_PlainLibjpegPerTile)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

// The whole layer: args scale divisor and worker count (0 = every core).
void BM_TileLayerLoad(benchmark::State &state)
{
    TTiilikansio &t = tiilet();
    TState s;
    g_State = &s;
    s.Kartta_DIR = t.juuri.path();
    const int vanha = QThreadPool::globalInstance()->maxThreadCount();
    if (state.range(1) > 0)
        QThreadPool::globalInstance()->setMaxThreadCount(int(state.range(1)));
    for (auto _ : state) {
        TTaso taso;
        taso.Data.Tyyppi = Taso_WMS;
        taso.Data.Tied = QStringLiteral("2025_07");
        taso.Data.MinTex = vl::TJpegOptions{skaala(state.range(0))}.Packed();
        taso.ReadKuviot(true);
        if (taso.WMSKuva.size() != size_t(kTiles))
            state.SkipWithError("tiles missing");
    }
    // Read before the old limit is put back, so the counter shows the threads this run had.
    state.counters["threads"] = QThreadPool::globalInstance()->maxThreadCount();
    QThreadPool::globalInstance()->setMaxThreadCount(vanha);
    // s is a local, so the global must not keep pointing at it.
    g_State = nullptr;
}
// Wall time is what shows the gain, since the work of pool threads is not in the main thread's CPU
// time.
BENCHMARK(BM_TileLayerLoad)
    ->Args({1, 1})
    ->Args({1, 0})
    ->Args({4, 1})
    ->Args({4, 0})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
