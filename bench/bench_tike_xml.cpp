// Reading an agency parcel XML file of 20,000 parcels of 50 vertices (two boundary lines each,
// every tenth parcel with a hole; about 71 MB in this verbose form) and building their rings
// into base-parcel figures, on one core. A general GIS library reads GML of that size in about
// 0.3 s; the goal is to be faster, with memory linear in the file (the reader streams, it builds
// no document tree). BM_TikeXML_LueYleisesti reads the same file through Qt's general reader,
// the path that documents outside the scanner's subset take.
#include "bench_muisti.h"

#include "link/vl_tike_xml.h"
#include "model/vl_alustus.h"
#include "model/vl_kuviot.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <malloc.h>
#include <memory>

namespace {

// Holds the application object and the generated input for all three benchmarks. The constructor
// starts the application and the model before it builds the file.
struct Ymparisto {
    std::unique_ptr<QCoreApplication> app;
    QByteArray tiedosto;
    Ymparisto()
    {
        // Static because QCoreApplication keeps a reference to argc and the argv pointer, which
        // must stay valid as long as the application lives.
        static int argc = 1;
        static char nimi[] = "bench_tike_xml";
        static char *argv[] = {nimi, nullptr};
        app = std::make_unique<QCoreApplication>(argc, argv);
        AlustaMalli();
        tiedosto = teeTiedosto(20000, 50);
    }

    // With three decimals and seven digits before the point, as all coordinates here have, one
    // vertex takes 60 bytes, the figure used for the reserve in teeTiedosto.
    static void piste(QByteArray &b, double x, double y)
    {
        b += "<gml:coord><X>";
        b += QByteArray::number(x, 'f', 3);
        b += "</X><Y>";
        b += QByteArray::number(y, 'f', 3);
        b += "</Y></gml:coord>\n";
    }
    // Writes the vertices a to l, both included, as one boundary line. The index wraps at the end
    // of the ring, so l may equal the number of vertices: with 50 vertices, index 50 gives vertex
    // 0 again.
    static void viiva(QByteArray &b, const std::vector<std::pair<double, double>> &p, size_t a, size_t l)
    {
        b += "<ex:ParcelLine><linetype>1</linetype><LineGeometry>\n";
        for (size_t i = a; i <= l; ++i)
            piste(b, p[i % p.size()].first, p[i % p.size()].second);
        b += "</LineGeometry></ex:ParcelLine>\n";
    }

    static QByteArray teeTiedosto(int lohkoja, int pisteita)
    {
        QByteArray b;
        b.reserve(qsizetype(lohkoja) * pisteita * 60);
        b += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
             "<ex:VipuData content=\"VIPU_official_spatial_data\" schemaversion=\"1.2\">\n"
             "<filecreationdate>20240315</filecreationdate>\n<FarmEconomyCenter><farmnumber>123456789</farmnumber>"
             "<PointGeometry><coord><X>3400000</X><Y>6800000</Y></coord></PointGeometry></FarmEconomyCenter>\n"
             "<ParcelCollection>\n";
        for (int n = 0; n < lohkoja; ++n) {
            // Parcels stand 300 units apart in rows of 200: parcel 201 is centred at 3400300,
            // 6800300. The largest radius below is about 118.5, so neighbours never overlap.
            const double x0 = 3400000 + (n % 200) * 300.0, y0 = 6800000 + (n / 200) * 300.0;
            std::vector<std::pair<double, double>> p;
            for (int i = 0; i < pisteita; ++i) {
                const double t = 6.283185307179586 * i / pisteita;
                // The radius varies from vertex to vertex but is the same in every run: 7919
                // leaves 2 when divided by 13, so vertex 1 gets 100 + 20 * 2 / 13, about 103.1.
                const double r = 100 + 20 * ((i * 7919) % 13) / 13.0;
                p.emplace_back(x0 + r * std::cos(t), y0 + r * std::sin(t));
            }
            b += "<ex:Parcel><parcelid>";
            b += QByteArray::number(1000000000 + n);
            b += "</parcelid><parcelname>Lohko ";
            b += QByteArray::number(n);
            b += "</parcelname><vectordate>20230601</vectordate><digitizedarea>31415.5</digitizedarea>\n"
                 "<ParcelGeometryCollection><ex:PointGeometry><gml:coord><gml:X>";
            b += QByteArray::number(x0, 'f', 1);
            b += "</gml:X><gml:Y>";
            b += QByteArray::number(y0, 'f', 1);
            b += "</gml:Y></gml:coord></ex:PointGeometry>\n<ex:ParcelLineCollection>\n";
            // For 50 vertices the two lines run 0 to 25 and 25 to 50. They share vertex 25, and
            // the second ends on vertex 0, so together they close the ring.
            viiva(b, p, 0, size_t(pisteita / 2));
            viiva(b, p, size_t(pisteita / 2), size_t(pisteita));
            b += "</ex:ParcelLineCollection></ParcelGeometryCollection>\n";
            // Parcels 0, 10, 20 and so on, 2,000 in all, get a square hole of side 20 at the
            // centre, well inside the smallest radius of 100.
            if (n % 10 == 0) {
                const std::vector<std::pair<double, double>> h = {
                    {x0 - 10, y0 - 10}, {x0 + 10, y0 - 10}, {x0 + 10, y0 + 10}, {x0 - 10, y0 + 10}};
                b += "<ParcelExclusionGeometryCollection><ex:ParcelExclusionLineCollection>"
                     "<ex:ParcelExclusionLine><linetype>2</linetype><LineGeometry>\n";
                // Runs one step past the last corner, so five points are written and the square
                // closes on its first corner.
                for (size_t i = 0; i <= h.size(); ++i)
                    piste(b, h[i % h.size()].first, h[i % h.size()].second);
                b += "</LineGeometry></ex:ParcelExclusionLine></ex:ParcelExclusionLineCollection>"
                     "</ParcelExclusionGeometryCollection>\n";
            }
            b += "</ex:Parcel>\n";
        }
        b += "</ParcelCollection>\n</ex:VipuData>\n";
        return b;
    }
};

// Built on the first call and then shared. The benchmarks call it before their timed loop and
// before the starting memory is read, so making the input counts in neither.
Ymparisto &ymparisto()
{
    static Ymparisto y;
    return y;
}

// The peak of one read over the resident size just before it, after the fixture built its file:
// the high-water mark is restarted there, so the fixture's 71 MB string is not in it.
struct Huippu {
    size_t alku = 0;
    double suurinMt = 0;
    void aloita()
    {
        malloc_trim(0);
        vl_bench::aloitaHuippu();
        alku = vl_bench::statusKb("VmRSS:");
    }
    void lopeta()
    {
        const size_t hwm = vl_bench::statusKb("VmHWM:");
        suurinMt = std::max(suurinMt, double(hwm > alku ? hwm - alku : 0) / (1024 * 1024));
    }
};

void lopuksi(benchmark::State &state, const QByteArray &tiedosto, const Huippu &h)
{
    state.SetBytesProcessed(int64_t(state.iterations()) * tiedosto.size());
    state.counters["file_MB"] = double(tiedosto.size()) / (1024 * 1024);
    state.counters["peak_MB"] = double(vl_bench::statusKb("VmHWM:")) / (1024 * 1024);
    state.counters["peak_over_start_MB"] = h.suurinMt;
}

// One read (and whatever follows it in tee) per iteration, its peak measured; tee returns the
// error to report, or nullptr.
template <class Tee>
void aja(benchmark::State &state, Tee tee)
{
    const QByteArray &tiedosto = ymparisto().tiedosto;
    Huippu huippu;
    for (auto _ : state) {
        state.PauseTiming();
        huippu.aloita();
        state.ResumeTiming();
        const char *virhe = tee(tiedosto);
        huippu.lopeta(); // a high-water mark: what was freed inside tee still counts
        if (virhe)
            state.SkipWithError(virhe);
    }
    lopuksi(state, tiedosto, huippu);
}

const char *luettu(const TTikeLuku &L)
{
    return L.Tila == TTikeTila::OK && L.Lohkot.size() == 20000 ? nullptr : "file not read";
}

void BM_TikeXML_Lue(benchmark::State &state)
{
    aja(state, [](const QByteArray &t) { return luettu(LueTikeXML(t, true)); });
}
BENCHMARK(BM_TikeXML_Lue)->Unit(benchmark::kMillisecond)->MinTime(2);

void BM_TikeXML_LueJaRakenna(benchmark::State &state)
{
    aja(state, [](const QByteArray &t) -> const char * {
        const TTikeLuku L = LueTikeXML(t, true);
        size_t kuvioita = 0;
        for (const Tperuslohko &P : L.Lohkot)
            kuvioita += RakennaRenkaat(P.alueList, TikePolitiikka(P)).size();
        return kuvioita == 20000 ? nullptr : "rings not built";
    });
}
BENCHMARK(BM_TikeXML_LueJaRakenna)->Unit(benchmark::kMillisecond)->MinTime(2);

void BM_TikeXML_LueYleisesti(benchmark::State &state)
{
    aja(state, [](const QByteArray &t) { return luettu(LueTikeXMLYleisesti(t, true)); });
}
BENCHMARK(BM_TikeXML_LueYleisesti)->Unit(benchmark::kMillisecond)->MinTime(2);

} // namespace
