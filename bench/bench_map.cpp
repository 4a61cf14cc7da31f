// A map whose layer holds 20,000 area figures of 50 vertices each: writing and reading its layer
// file (bytes per second), painting it whole into a 1920x1080 image, and finding the figure under
// a point when that figure is the last one the search reaches. The goal is well under a second
// for each on one core.
#include "model/vl_alustus.h"
#include "model/vl_kuviot_PTLA.h"
#include "model/vl_state.h"
#include "model/vl_taso.h"
#include "model/vl_tasot.h"
#include "platform/vl_canvas.h"

#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

constexpr int kKuviot = 20000;
constexpr int kPisteet = 50;
constexpr int kRivi = 200; // figures a row: 200 x 100 rings of radius 20 m, 50 m apart

struct Kartta {
    std::unique_ptr<QGuiApplication> app;
    TState state;
    TTasot tasot;
    QByteArray tiedosto;
    QTemporaryDir kansio;

    Kartta()
    {
        static int argc = 1;
        static char nimi[] = "bench_map";
        static char *argv[] = {nimi, nullptr};
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
        AlustaMalli();
        g_State = &state;
        g_Tasot = &tasot;
        auto t = std::make_unique<TTaso>();
        t->Data.Tyyppi = Taso_Yleinen;
        t->Data.Tied = QStringLiteral("bench.V3T");
        t->Status = 1;
        for (int i = 0; i < kKuviot; ++i) {
            auto k = std::make_unique<TKuvio>();
            k->KuvioTyyppi = QStringLiteral("ALUE");
            k->KuvioTunnus = QStringLiteral("Alue %1").arg(i);
            auto *a = k->AddNew<TAreaData>();
            a->type_set(i % 8);
            const long double cx = 3400000.0L + (i % kRivi) * 50.0L, cy = 6800000.0L + (i / kRivi) * 50.0L;
            for (int j = 0; j < kPisteet; ++j) {
                XYZ_Type p;
                p.X = cx + 20.0L * std::cos(j * 2 * M_PI / kPisteet);
                p.Y = cy + 20.0L * std::sin(j * 2 * M_PI / kPisteet);
                a->PointList.push_back(p);
            }
            t->AddKuvio(std::move(k));
        }
        tasot.AddTaso(std::move(t));
        // The whole map in view.
        state.KS->WkokoXY = QPoint(1920, 1080);
        state.KS->WZoom = 1920.0L / (kRivi * 50.0L);
        state.KS->WMinXYZ.X = 3400000.0L - 25;
        state.KS->WMinXYZ.Y = 6800000.0L - 25;
        tiedosto = tasot.Taso(0)->TasoTiedostoBytes();
        state.Tila_DIR = kansio.path();
        state.Kartta_DIR = kansio.path();
        state.KarttaFile = kansio.filePath(QStringLiteral("bench.V3K"));
    }
};

Kartta &kartta()
{
    static Kartta k;
    return k;
}

void BM_WriteLayerFile(benchmark::State &st)
{
    Kartta &k = kartta();
    qsizetype koko = 0;
    for (auto _ : st) {
        const QByteArray b = k.tasot.Taso(0)->TasoTiedostoBytes();
        koko = b.size();
        benchmark::DoNotOptimize(b.constData());
    }
    st.SetBytesProcessed(int64_t(st.iterations()) * koko);
    st.counters["MB"] = double(koko) / 1e6;
}

void BM_ReadLayerFile(benchmark::State &st)
{
    Kartta &k = kartta();
    for (auto _ : st) {
        TTaso t;
        t.Data.Tied = QStringLiteral("bench.V3T");
        if (!t.LueTasoTiedosto(k.tiedosto) || t.Kuviot.size() != size_t(kKuviot))
            st.SkipWithError("layer file did not read back");
        benchmark::DoNotOptimize(t.Kuviot.data());
    }
    st.SetBytesProcessed(int64_t(st.iterations()) * k.tiedosto.size());
}

void BM_PaintWholeMap(benchmark::State &st)
{
    Kartta &k = kartta();
    QImage kuva(1920, 1080, QImage::Format_RGB32);
    for (auto _ : st) {
        kuva.fill(Qt::white);
        TQtCanvas C(&kuva);
        k.tasot.Draw(C);
        C.Flush();
        benchmark::DoNotOptimize(kuva.constBits());
    }
}

void BM_FindFigureUnderPoint(benchmark::State &st)
{
    Kartta &k = kartta();
    // The centre of the first figure: the search runs from the last figure to the first.
    XYZ_Type p;
    p.X = 3400000.0L;
    p.Y = 6800000.0L;
    const QPoint P = k.state.XYZ_to_XY(p);
    for (auto _ : st) {
        TKuvio *TK = nullptr;
        if (!k.tasot.EtsiKuvio(TK, P, false))
            st.SkipWithError("no figure found");
        benchmark::DoNotOptimize(TK);
    }
}

// The save command: map file, layer file and parcel list on disk.
void BM_SaveMap(benchmark::State &st)
{
    Kartta &k = kartta();
    for (auto _ : st)
        if (!k.tasot.Talleta())
            st.SkipWithError("save failed");
    st.SetBytesProcessed(int64_t(st.iterations()) * k.tiedosto.size());
}

// Opening the saved map: the map file, then every layer's content.
void BM_OpenMap(benchmark::State &st)
{
    Kartta &k = kartta();
    if (!k.tasot.Talleta()) {
        st.SkipWithError("save failed");
        return;
    }
    const QString tied = k.state.KarttaFile;
    for (auto _ : st) {
        TTasot tasot;
        g_Tasot = &tasot;
        if (!tasot.Read_Kartta(tied))
            st.SkipWithError("map did not open");
        tasot.Read();
        if (tasot.Count() != 1 || tasot.Taso(0)->Kuviot.size() != size_t(kKuviot))
            st.SkipWithError("map did not read back");
        g_Tasot = &k.tasot;
    }
    st.SetBytesProcessed(int64_t(st.iterations()) * k.tiedosto.size());
}

BENCHMARK(BM_SaveMap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenMap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteLayerFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadLayerFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintWholeMap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindFigureUnderPoint)->Unit(benchmark::kMillisecond);

} // namespace
