// Writing the 20,000-parcel layer of the map benchmark as a shapefile set (prefixed polygons,
// attributes, the checked writes), against reading the written set back into a layer. The goal:
// writing takes at most the time of reading it back. Both report MB/s of the main and attribute
// files.
#include "bench_kartta.h"
#include "exchange/vl_shape.h"
#include "model/vl_alustus.h"
#include "model/vl_taso.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct Ymparisto {
    std::unique_ptr<QCoreApplication> app;
    QTemporaryDir kansio;
    std::unique_ptr<TTaso> taso;
    Ymparisto()
    {
        static int argc = 1;
        static char nimi[] = "bench_shape";
        static char *argv[] = {nimi, nullptr};
        app = std::make_unique<QCoreApplication>(argc, argv);
        AlustaMalli();
        taso = vl_bench::TeeAlueTaso();
        Asetus_Shape_Kansio = kansio.path();
    }
    QByteArray lue(const char *paate) const
    {
        QFile f(QDir(kansio.path()).filePath(QStringLiteral("bench") + QLatin1String(paate)));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

Ymparisto &ymparisto()
{
    static Ymparisto y;
    return y;
}

void BM_ShapeKirjoitus(benchmark::State &state)
{
    Ymparisto &y = ymparisto();
    for (auto _ : state) {
        const TShapeTulos t = Talleta_shape_alueet(*y.taso);
        if (!t.Ok || t.Sarjoja != 1)
            state.SkipWithError("the set was not written");
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * (y.lue(".shp").size() + y.lue(".dbf").size()));
}
BENCHMARK(BM_ShapeKirjoitus)->Unit(benchmark::kMillisecond)->MinTime(2);

void BM_ShapeLuku(benchmark::State &state)
{
    Ymparisto &y = ymparisto();
    Talleta_shape_alueet(*y.taso);
    const qint64 tavut = y.lue(".shp").size() + y.lue(".dbf").size();
    for (auto _ : state) {
        const QByteArray shp = y.lue(".shp");
        const QByteArray dbf = y.lue(".dbf");
        TTaso t;
        t.LueShape(shp, dbf, true);
        if (t.Kuviot.size() != size_t(vl_bench::kKuviot))
            state.SkipWithError("not every figure was read");
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * tavut);
}
BENCHMARK(BM_ShapeLuku)->Unit(benchmark::kMillisecond)->MinTime(2);

} // namespace
