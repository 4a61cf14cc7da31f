// A map whose layer holds 20,000 area figures of 50 vertices each (a 41 MB layer file), on one
// core: opening it in a fresh process (BM_OpenMapCold, < 25 ms) and again in one that opened it
// before (BM_OpenMap), painting it whole into a 1920x1080 image (< 35 ms), painting a window at
// 10 pixels a metre where most figures are outside it (< 20 ms), finding the figure under a
// point when it is the last one the search reaches (< 1 ms), saving it with its atomic file
// replacement (< 120 ms), and the heap an opened map holds: steady <= 60 bytes a vertex, the
// peak while opening <= steady + the file's size.
//
// The process makes the program's allocator settings first, as the program does. Run as
// `bench_map --cold-open MAP` it opens MAP once and prints the time taken in nanoseconds:
// BM_OpenMapCold starts itself so for each of its iterations.
#include "bench_kartta.h"
#include "bench_muisti.h"

#include "model/vl_alustus.h"
#include "model/vl_state.h"
#include "model/vl_taso.h"
#include "model/vl_tasot.h"
#include "platform/vl_canvas.h"

#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <malloc.h>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

using vl_bench::kKuviot;
using vl_bench::kPisteet;
using vl_bench::kRivi;

void alustaQt(std::unique_ptr<QGuiApplication> &app)
{
    static int argc = 1;
    static char nimi[] = "bench_map";
    static char *argv[] = {nimi, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    app = std::make_unique<QGuiApplication>(argc, argv);
    AlustaMalli();
}

struct Kartta {
    std::unique_ptr<QGuiApplication> app;
    TState state;
    TTasot tasot;
    QByteArray tiedosto;
    QTemporaryDir kansio;

    Kartta()
    {
        alustaQt(app);
        g_State = &state;
        g_Tasot = &tasot;
        tasot.AddTaso(vl_bench::TeeAlueTaso());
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

// A 1920x1080 window at 10 pixels a metre over the middle of the map: a handful of figures in
// view, the rest to be passed over.
void BM_PaintWindow(benchmark::State &st)
{
    Kartta &k = kartta();
    const TKarttaState vanha = *k.state.KS;
    k.state.KS->WZoom = 10;
    k.state.KS->WMinXYZ.X = 3400000.0L + 5000;
    k.state.KS->WMinXYZ.Y = 6800000.0L + 2500;
    QImage kuva(1920, 1080, QImage::Format_RGB32);
    for (auto _ : st) {
        kuva.fill(Qt::white);
        TQtCanvas C(&kuva);
        k.tasot.Draw(C);
        C.Flush();
        benchmark::DoNotOptimize(kuva.constBits());
    }
    *k.state.KS = vanha;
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

// One open of the map file in this fresh process; the nanoseconds it took go to standard output.
int kylmaAvaus(const char *tied)
{
    std::unique_ptr<QGuiApplication> app;
    alustaQt(app);
    TState state;
    g_State = &state;
    auto tasot = std::make_unique<TTasot>();
    g_Tasot = tasot.get();
    const auto t0 = std::chrono::steady_clock::now();
    const bool ok = tasot->Read_Kartta(QString::fromLocal8Bit(tied));
    tasot->Read();
    const auto t1 = std::chrono::steady_clock::now();
    if (!ok || tasot->Count() != 1 || tasot->Taso(0)->Kuviot.size() != size_t(kKuviot))
        return 1;
    std::printf("%lld\n", static_cast<long long>(std::chrono::nanoseconds(t1 - t0).count()));
    std::fflush(stdout);
    _exit(0); // nothing more to measure: the map is not freed
}

// Opening the saved map in a fresh process each time: this program started again in the mode
// above (on the same core, which it inherits). Only the open itself is timed.
void BM_OpenMapCold(benchmark::State &st)
{
    Kartta &k = kartta();
    if (!k.tasot.Talleta()) {
        st.SkipWithError("save failed");
        return;
    }
    const QByteArray tied = k.state.KarttaFile.toLocal8Bit();
    char ohjelma[4096];
    const ssize_t n = readlink("/proc/self/exe", ohjelma, sizeof ohjelma - 1);
    if (n <= 0) {
        st.SkipWithError("no /proc/self/exe");
        return;
    }
    ohjelma[n] = 0;
    double paras = 1e99;
    for (auto _ : st) {
        int putki[2];
        if (pipe(putki) != 0) {
            st.SkipWithError("pipe failed");
            return;
        }
        posix_spawn_file_actions_t toimet;
        posix_spawn_file_actions_init(&toimet);
        posix_spawn_file_actions_adddup2(&toimet, putki[1], 1);
        posix_spawn_file_actions_addclose(&toimet, putki[0]);
        char tila[] = "--cold-open";
        char *argv[] = {ohjelma, tila, const_cast<char *>(tied.constData()), nullptr};
        pid_t pid = 0;
        const int virhe = posix_spawn(&pid, ohjelma, &toimet, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&toimet);
        close(putki[1]);
        std::string tulos;
        char puskuri[64];
        ssize_t m;
        while ((m = read(putki[0], puskuri, sizeof puskuri)) > 0)
            tulos.append(puskuri, size_t(m));
        close(putki[0]);
        int status = 0;
        if (virhe == 0)
            waitpid(pid, &status, 0);
        if (virhe != 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || tulos.empty()) {
            st.SkipWithError("the child did not open the map");
            return;
        }
        const double s = std::stod(tulos) * 1e-9;
        paras = std::min(paras, s);
        st.SetIterationTime(s);
    }
    st.counters["best_ms"] = paras * 1e3;
    st.SetBytesProcessed(int64_t(st.iterations()) * k.tiedosto.size());
}

size_t heapInUse()
{
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

// The heap an opened map holds afterwards (steady) and the most it took while opening (peak, by
// the resident size's high-water mark), per vertex; the file's own size per vertex beside them.
void BM_OpenMapMemory(benchmark::State &st)
{
    Kartta &k = kartta();
    if (!k.tasot.Talleta()) {
        st.SkipWithError("save failed");
        return;
    }
    const QString tied = k.state.KarttaFile;
    const double pisteet = double(kKuviot) * kPisteet;
    double steady = 0, peak = 0;
    for (auto _ : st) {
        malloc_trim(0);
        const size_t heap0 = heapInUse();
        vl_bench::aloitaHuippu();
        const size_t rss0 = vl_bench::statusKb("VmRSS:");
        auto tasot = std::make_unique<TTasot>();
        g_Tasot = tasot.get();
        if (!tasot->Read_Kartta(tied))
            st.SkipWithError("map did not open");
        tasot->Read();
        const size_t heap1 = heapInUse();
        const size_t hwm = vl_bench::statusKb("VmHWM:");
        steady = double(heap1 - heap0) / pisteet;
        peak = double(hwm > rss0 ? hwm - rss0 : 0) / pisteet;
        g_Tasot = &k.tasot;
        tasot.reset();
    }
    st.counters["steady_B_per_vertex"] = steady;
    st.counters["peak_B_per_vertex"] = peak;
    st.counters["file_B_per_vertex"] = double(k.tiedosto.size()) / pisteet;
}

BENCHMARK(BM_SaveMap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenMapCold)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(15);
BENCHMARK(BM_OpenMap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteLayerFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadLayerFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintWholeMap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindFigureUnderPoint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenMapMemory)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    AsetaMuistinhallinta();
    if (argc == 3 && std::strcmp(argv[1], "--cold-open") == 0)
        return kylmaAvaus(argv[2]);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
