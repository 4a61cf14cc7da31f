// Printing the 20,000-figure map of the map benchmark to an A4 PDF at 600 dpi through the print
// window's page drawing: time, and the size of the PDF. The goal is well under 2 s on one core
// and a PDF under 20 MB (vector paths, not one bitmap).
#include "bench_kartta.h"

#include "model/vl_alustus.h"
#include "model/vl_asetukset.h"
#include "model/vl_state.h"
#include "model/vl_tasot.h"
#include "platform/vl_ini.h"
#include "ui/print/vl_nimio.h"
#include "ui/print/vl_printFrm.h"

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct Tulostus {
    std::unique_ptr<QApplication> app;
    TState state;
    TTasot tasot;
    QTemporaryDir kansio;
    std::unique_ptr<Tvl_printForm> ikkuna;

    Tulostus()
    {
        static int argc = 1;
        static char nimi[] = "bench_print";
        static char *argv[] = {nimi, nullptr};
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QApplication>(argc, argv);
        AlustaMalli();
        g_State = &state;
        g_Tasot = &tasot;
        tasot.AddTaso(vl_bench::TeeAlueTaso());
        state.VL3_DIR = kansio.path();
        state.Tila_DIR = kansio.path();
        {
            TIniFile ini(kansio.filePath(QStringLiteral("VL3.INI")));
            ini.WriteString(QStringLiteral("Printeri"), QStringLiteral("Mittakaavajana"), QStringLiteral("42.333"));
            ini.UpdateFile();
        }
        Asetus_Nimio = QStringLiteral("malli.nim");
        TulostusSaumat().Edistyminen = [](int) { return true; };
        ikkuna = std::make_unique<Tvl_printForm>();
        QPrinter &P = ikkuna->Printer;
        P.setOutputFormat(QPrinter::PdfFormat);
        P.setOutputFileName(kansio.filePath(QStringLiteral("kartta.pdf")));
        PdfAsetukset(P);
        P.setPageSize(QPageSize(QPageSize::A4));
        P.setPageOrientation(QPageLayout::Landscape);
        ikkuna->Sovita_esikatselu();
        // The whole map across the preview.
        state.KS->WkokoXY = QPoint(1920, 1080);
        state.KS->WZoom = ikkuna->PrintView->width() / (vl_bench::kRivi * 50.0L + 50);
        state.KS->WMinXYZ.X = 3400000.0L - 25;
        state.KS->WMinXYZ.Y = 6800000.0L - 25;
    }
};

void BM_PrintMapToPdf(benchmark::State &st)
{
    static Tulostus t;
    Tvl_printForm &f = *t.ikkuna;
    qint64 koko = 0;
    for (auto _ : st) {
        if (!Tulosta_Tyo(f.Printer, 0, [&f](TCanvas &C, int PW, int PH) { return f.PiirraSivu(C, PW, PH); }))
            st.SkipWithError("the print failed");
        koko = QFileInfo(f.Printer.outputFileName()).size();
    }
    st.counters["PDF_MB"] = double(koko) / 1e6;
}

BENCHMARK(BM_PrintMapToPdf)->Unit(benchmark::kMillisecond);

} // namespace
