// Moving all 20,000 parcels of the agency XML benchmark (50 vertices each, every tenth with a
// hole) from the agency XML window onto an empty base-parcel layer, with the link off: the goal
// is under 1 s. BM_RakennaReiat builds one parcel with n holes: the goal is under 50 ms for
// 5,000.
#include "link/vl_tike_xml.h"
#include "model/vl_alustus.h"
#include "model/vl_asetukset.h"
#include "model/vl_kuviot.h"
#include "model/vl_taso.h"
#include "model/vl_tasot.h"
#include "model/vl_Undo.h"
#include "ui/dialogs/vl_tike_xmlFrm.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

// Makes parcels out of circular rings and times two steps on them. The first copies a ready list
// into a window object and runs its Button2Click against a new TTasot that g_Tasot points at, with
// the preparation and the check outside the timer. The second hands one outer ring and a varying
// number of holes straight to RakennaRenkaat. Both create the offscreen application and call
// AlustaMalli before anything else.
QApplication &sovellus()
{
    static int argc = 1;
    static char nimi[] = "bench_tike_siirto";
    static char *argv[] = {nimi, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

// Returns n + 1 points: i % n makes the last one exactly equal to the first, where the cosine and
// sine of a full turn could differ by rounding. So n = 49 gives 50 vertices. n must not be 0.
TRengas ympyra(long double x, long double y, long double r, int n)
{
    TRengas R;
    for (int i = 0; i <= n; ++i) {
        const long double a = 2 * M_PI * (i % n) / n;
        R.push_back({x + r * std::cos(a), y + r * std::sin(a), 0, 1});
    }
    return R;
}

std::vector<Tperuslohko> lohkot(int maara)
{
    std::vector<Tperuslohko> l;
    l.reserve(size_t(maara));
    for (int i = 0; i < maara; ++i) {
        Tperuslohko L;
        // Rows of 200, 300 m apart; with a radius of 120 m neighbours keep a 60 m gap. Parcel 201
        // is centred at 3400300, 6800300.
        const long double x = 3400000 + (i % 200) * 300, y = 6800000 + (i / 200) * 300;
        L.peruslohkotunnus = QString::number(1000000000 + i);
        L.peruslohkonimi = QStringLiteral("Lohko %1").arg(i);
        L.peruslohkoala = QStringLiteral("5.00");
        L.alueList.push_back(ympyra(x, y, 120, 49));
        if (i % 10 == 0)
            L.alueList.push_back(ympyra(x, y, 20, 12));
        // The box is the centre plus and minus the outer radius, so it has to follow the 120
        // above.
        L.minX = x - 120;
        L.minY = y - 120;
        L.maxX = x + 120;
        L.maxY = y + 120;
        L.tunnusX = x;
        L.tunnusY = y;
        l.push_back(std::move(L));
    }
    return l;
}

void BM_SiirraKaikki20000(benchmark::State &state)
{
    sovellus();
    AlustaMalli();
    Kieli_Suomi = Kieli_Ruotsi = false; // silent messages
    Kieli_Muu = true;
    Asetus_Linkki = false;
    // Built once and copied into each new form while the timer is paused, so each iteration starts
    // from the same full list.
    const std::vector<Tperuslohko> lista = lohkot(20000);
    for (auto _ : state) {
        state.PauseTiming();
        TTasot tasot;
        g_Tasot = &tasot;
        TTaso *PL = tasot.AddTaso(std::make_unique<TTaso>());
        PL->Data.Tyyppi = Taso_PL;
        PL->Status2 = 1;
        auto form = std::make_unique<Tvl_tike_xml_form>();
        form->peruslohkoList = lista;
        form->Taso = 0;
        state.ResumeTiming();
        form->Button2Click();
        state.PauseTiming();
        if (PL->Kuviot.size() != 20000)
            state.SkipWithError("not every parcel was moved");
        // The undo stack and g_Tasot outlive the iteration, so both are reset before its layers
        // go.
        g_UndoStack.Clear();
        form.reset();
        g_Tasot = nullptr;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SiirraKaikki20000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RakennaReiat(benchmark::State &state)
{
    sovellus();
    AlustaMalli();
    Tperuslohko L;
    L.peruslohkotunnus = QStringLiteral("1");
    L.alueList.push_back(ympyra(0, 0, 100000, 400));
    const int n = int(state.range(0));
    // The centres form a grid with 70 to a row, 2000 apart, so holes of radius 300 never touch
    // each other. Hole 71 is centred at -68000, -68000.
    for (int i = 0; i < n; ++i)
        L.alueList.push_back(ympyra(-70000 + (i % 70) * 2000, -70000 + (i / 70) * 2000, 300, 6));
    for (auto _ : state) {
        auto k = RakennaRenkaat(L.alueList, TikePolitiikka(L));
        benchmark::DoNotOptimize(k);
    }
}
BENCHMARK(BM_RakennaReiat)->Arg(250)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
