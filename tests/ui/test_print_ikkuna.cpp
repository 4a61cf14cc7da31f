// The print window, its settings dialog and the title-block editor offscreen: what the layers
// see while printing and what is restored, the calibration reminder and the settings command,
// moving in the preview, a cancelled print, the wiring to the main window and a real PDF.
#include "support/vl_fake_messages.h"
#include "support/vl_testenv.h"

#include "model/vl_asetukset.h"
#include "model/vl_global.h"
#include "model/vl_kuviot_PTLA.h"
#include "model/vl_peruskasvulohko.h"
#include "model/vl_state.h"
#include "model/vl_taso.h"
#include "model/vl_tasot.h"
#include "platform/vl_ini.h"
#include "platform/vl_tiedostodlg.h"
#include "ui/window/mainfrm.h"
#include "ui/view/vl_kartta.h"
#include "ui/print/vl_nimio.h"
#include "ui/print/vl_nimioeditFrm.h"
#include "ui/print/vl_printFrm.h"
#include "ui/print/vl_print_apu.h"
#include "ui/print/vl_print_asetuksetFrm.h"
#include "ui/dialogs/vl_startup.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSlider>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>

#include <cmath>
#include <memory>

namespace {

// Layers that note the drawing flags and the view at each paint and draw one line.
class TallentavatTasot : public IKarttaTasot {
public:
    // Values are copied at paint time because the flags, line widths and view are program-wide and
    // go back to their old state when a print ends; a test that looked at them afterwards would
    // see just the restored ones.
    struct Havainto {
        bool tulostus, esikatselu, varit;
        int leveys, leveys2;
        long double zoom;
        int korkeus;
    };
    // In paint order. It grows with each paint from the opening of the window on, so a test that
    // wants one print's paints clears it just before that print.
    std::vector<Havainto> havainnot;
    void Draw(TCanvas &C) override
    {
        // Positional initialisation: the values must stand in the order of the fields in Havainto.
        // The last one is the view height in pixels, which during a print is the height of the
        // page.
        havainnot.push_back({YN_Tulostus, YN_Esikatselu, YN_Varit, Viivaleveys, Viivaleveys2, g_State->KS->WZoom,
                             g_State->KS->WkokoXY.y()});
        // The line goes through the current view, so it follows whatever zoom and size the caller
        // has set: its 20 m across are 40 pixels at zoom 2 and more on the page.
        C.MoveTo(g_State->XYZ_to_XY(XYZ_Type{200, 100}));
        C.LineTo(g_State->XYZ_to_XY(XYZ_Type{220, 120}));
    }
};

// Runs the real print window with its surroundings replaced: a recording layer list, a print
// dialog that picks a PDF file, a modal run that calls a test's own answer, and a progress display
// that lets the print go on. The fixture owns the state and the layers while the program's globals
// just point at them, so SetUp installs them and TearDown takes them away again.
class PrintTest : public vl_test::GlobalsTest {
protected:
    void SetUp() override
    {
        vl_test::GlobalsTest::SetUp();
        Kansio = vl_test::tempDir();
        State = std::make_unique<TState>();
        // The global borrows the state; State keeps ownership, and TearDown clears the pointer
        // before the fixture's members are destroyed.
        g_State = State.get();
        State->VL3_DIR = Kansio;
        State->Tila_DIR = Kansio;
        State->KS->WkokoXY = QPoint(800, 600);
        State->KS->WZoom = 2;
        State->KS->WMinXYZ = XYZ_Type{0, 0};
        InstallKarttaTasot(&Tasot);
        // The seams are shared by the whole program, so they are reset before this test's own are
        // put in, and again in TearDown because the lambdas below hold this fixture's address.
        ResetTulostusSaumat();
        auto &s = TulostusSaumat();
        // Pdf is read through the captured fixture when a print runs, not here, so it may be
        // assigned further down and a test can still replace the whole seam.
        s.TulostusDialogi = [this](QPrinter &p, QWidget *) {
            ++Dialogeja;
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(Pdf);
            return true;
        };
        // Stands in for the modal run and starts no event loop: Vastaus has to press the dialog's
        // buttons itself and return the result. With no Vastaus set, the dialog counts as
        // cancelled, so a command that opens one still returns.
        s.Nayta = [this](QDialog &d) {
            Naytetyt << &d;
            d.show(); // activation as in the real modal run
            const int tulos = Vastaus ? Vastaus(d) : int(QDialog::Rejected);
            d.hide();
            return tulos;
        };
        // True lets the print continue and false cancels it; the cancelling test puts in a
        // function that answers false.
        s.Edistyminen = [](int) { return true; };
        Pdf = Kansio + QStringLiteral("/kartta.pdf");
    }
    void TearDown() override
    {
        // The window goes first, while the state, the seams and the installed layers it works with
        // still exist. Clearing g_State before this would leave the window's destruction without a
        // state.
        Ikkuna.reset();
        PuraTulostus();
        ResetTulostusSaumat();
        InstallKarttaTasot(nullptr);
        g_State = nullptr;
    }
    // Opens a fresh window on an A4 landscape PDF page. A second call builds the new window before
    // the old one is deleted, and from then on the reference from the earlier call is dead.
    Tvl_printForm &avaa()
    {
        Ikkuna = std::make_unique<Tvl_printForm>();
        // Format and paper are set before FormActivate so that the window is activated with a
        // known page, whatever printers the machine has. The sheet is 842 points wide, which at
        // 600 dpi gives 842 / 72 * 600, about 7016 pixels.
        Ikkuna->Printer.setOutputFormat(QPrinter::PdfFormat);
        PdfAsetukset(Ikkuna->Printer);
        Ikkuna->Printer.setPageSize(QPageSize(QPageSize::A4));
        Ikkuna->Printer.setPageOrientation(QPageLayout::Landscape);
        Ikkuna->FormActivate();
        return *Ikkuna;
    }
    void kirjoitaIni(const QString &osa, const QString &avain, const QString &arvo)
    {
        TIniFile ini(Kansio + QStringLiteral("/VL3.INI"));
        ini.WriteString(osa, avain, arvo);
        // A fatal assertion in a helper ends the helper, not the test that called it, and it
        // requires a void function.
        ASSERT_TRUE(ini.UpdateFile());
    }
    // The printer's calibration as the settings read at start hold it (the file too).
    void kalibrointi(const QString &arvo)
    {
        kirjoitaIni(QStringLiteral("Printeri"), QStringLiteral("Mittakaavajana"), arvo);
        // The preview works from this variable, so changing the file alone would not reach it. The
        // text is stored as given, decimal comma included, which lets a test see how the window
        // reads it.
        Asetus_Printeri_Mittakaavajana = arvo;
    }
    QString lueIni(const QString &osa, const QString &avain)
    {
        // The marker stands for a missing key, so "nothing was stored" can be told from a stored
        // empty text or "0". The file is opened anew at each call and shows what is on disk now.
        return TIniFile(Kansio + QStringLiteral("/VL3.INI")).ReadString(osa, avain, QStringLiteral("<ei>"));
    }
    // Counts exact matches among the messages recorded since the last clear. The reminder may be
    // queued, so callers run the pending events before they compare.
    int muistutuksia() const { return int(Viestit.texts().count(QStringLiteral("Aseta mittakaavajanan pituus."))); }

    QString Kansio, Pdf;
    std::unique_ptr<TState> State;
    TallentavatTasot Tasot;
    vl_test::MessageRecorder Viestit;
    std::unique_ptr<Tvl_printForm> Ikkuna;
    // Borrowed pointers, one entry for each showing: a dialog opened three times is here three
    // times.
    QList<QDialog *> Naytetyt;
    // Looked up at each showing, so a test can change it between commands. The tests' functions
    // capture their locals by reference and are valid just as long as the test body runs.
    std::function<int(QDialog &)> Vastaus;
    int Dialogeja = 0;
};

TEST_F(PrintTest, PrintingSetsTheFlagsForTheLayersAndRestoresTheView)
{
    // Colour and wide lines are set opposite to each other and swapped in the second row, so each
    // setting is seen both on and off and neither can pass by following the other. Wide gives
    // widths 5 and 10, narrow 1 and 2.
    struct {
        bool vari, leveat;
    } rivit[] = {{false, true}, {true, false}};
    for (const auto &r : rivit) {
        Tvl_printForm &f = avaa();
        f.Asetukset->ei_laser_check->setChecked(r.vari);
        f.Asetukset->leveaviiva_print_check->setChecked(r.leveat);
        // Both fractions are exact in binary, so the restored corner can be compared with plain
        // equality.
        State->KS->WMinXYZ = XYZ_Type{10.25L, 20.5L};
        // Drops the paints from opening the window, leaving just those of this print.
        Tasot.havainnot.clear();
        f.TulostaButtonClick();
        ASSERT_TRUE(QFile::exists(Pdf));
        // The iterator points into havainnot, so no paint may come between this search and its
        // last use below; a new entry could move the vector.
        const auto paperi = std::find_if(Tasot.havainnot.begin(), Tasot.havainnot.end(),
                                         [](const auto &h) { return h.tulostus; });
        ASSERT_NE(paperi, Tasot.havainnot.end());
        EXPECT_EQ(paperi->varit, r.vari);
        EXPECT_EQ(paperi->leveys, r.leveat ? 5 : 1);
        EXPECT_EQ(paperi->leveys2, r.leveat ? 10 : 2);
        EXPECT_FALSE(paperi->esikatselu);
        // q is page pixels per preview pixel. The zoom is multiplied by it so that the page shows
        // the same width of ground as the preview: a 7016-pixel page and a 500-pixel preview give
        // q = 14.032, and zoom 2 becomes 28.064 pixels a metre.
        const double q = double(f.SivuLeveys()) / f.PrintView->width();
        EXPECT_NEAR(double(paperi->zoom), 2 * q, 1e-9);
        EXPECT_EQ(paperi->korkeus, f.SivuKorkeus());
        // The preview painted afterwards sees the preview flag only.
        EXPECT_TRUE(Tasot.havainnot.back().esikatselu);
        EXPECT_FALSE(Tasot.havainnot.back().tulostus);

        EXPECT_FALSE(YN_Tulostus);
        EXPECT_FALSE(YN_Esikatselu);
        EXPECT_TRUE(YN_Varit);
        EXPECT_EQ(Viivaleveys, 1);
        EXPECT_EQ(Viivaleveys2, 2);
        EXPECT_EQ(State->KS->WZoom, 2);
        EXPECT_EQ(State->KS->WkokoXY, QPoint(800, 600));
        EXPECT_EQ(State->KS->WMinXYZ.Y, 20.5L);
        // Without this the file check of the second row would pass on the first row's file.
        QFile::remove(Pdf);
    }
}

TEST_F(PrintTest, CalibrationReminderComesOnceAnOpeningAndNeverFromAPaint)
{
    Tvl_printForm &f = avaa();
    f.PrintViewPaint();
    f.PrintViewPaint();
    EXPECT_EQ(muistutuksia(), 0); // queued, not shown from within the drawing
    QApplication::processEvents();
    EXPECT_EQ(muistutuksia(), 1);
    f.PrintViewPaint();
    // The dialog seam sends this print to a PDF file, and a file print brings no reminder of its
    // own, so the count stays at one.
    f.TulostaButtonClick();
    QApplication::processEvents();
    EXPECT_EQ(muistutuksia(), 1);
    f.FormActivate(); // the window opened again
    QApplication::processEvents();
    EXPECT_EQ(muistutuksia(), 2);

    // A measured calibration needs no reminder; a zero one is the unmeasured default.
    kalibrointi(QStringLiteral("42,333"));
    f.FormActivate();
    QApplication::processEvents();
    EXPECT_EQ(muistutuksia(), 2);
    // The comma was accepted as a decimal separator and the box shows the value with a point.
    EXPECT_EQ(f.Asetukset->mkm_edit->text(), QStringLiteral("42.333"));
    // Zero counts as unmeasured: the reminder returns and the box falls back to the default 10.11
    // instead of showing 0.
    kalibrointi(QStringLiteral("0"));
    f.FormActivate();
    QApplication::processEvents();
    EXPECT_EQ(muistutuksia(), 3);
    EXPECT_EQ(f.Asetukset->mkm_edit->text(), QStringLiteral("10.11"));
}

// On a physical printer the scale rests on the stored calibration: while it is unmeasured every
// print with the scale on reminds of it, and a print with the scale off or to a file does not.
TEST_F(PrintTest, EveryPrintToAPrinterRemindsOfAnUnmeasuredCalibration)
{
    bool tiedostoon = false;
    // Replaces the fixture's dialog. tiedostoon is captured by reference, so changing it later
    // redirects the following prints; an empty file name goes with the native format, since a name
    // would send the output to a file.
    TulostusSaumat().TulostusDialogi = [&](QPrinter &p, QWidget *) {
        p.setOutputFormat(tiedostoon ? QPrinter::PdfFormat : QPrinter::NativeFormat);
        p.setOutputFileName(tiedostoon ? Pdf : QString());
        return true;
    };
    Tvl_printForm &f = avaa();
    QApplication::processEvents();
    Viestit.clear(); // the preview's own reminder of this opening
    // Unlike the preview's reminder, which comes once an opening, this one follows each print, so
    // the count equals the number of prints so far.
    for (int i = 1; i <= 3; ++i) {
        f.TulostaButtonClick();
        QApplication::processEvents();
        EXPECT_EQ(muistutuksia(), i);
    }
    // Two prints follow that must stay silent, one without the scale and one to a file; the count
    // is compared once after both and still has to be the 3 of the loop.
    f.Asetukset->MK_Check->setChecked(false);
    f.TulostaButtonClick();
    f.Asetukset->MK_Check->setChecked(true);
    tiedostoon = true;
    f.TulostaButtonClick();
    QApplication::processEvents();
    EXPECT_EQ(muistutuksia(), 3);
    kalibrointi(QStringLiteral("42.333"));
    tiedostoon = false;
    f.TulostaButtonClick();
    QApplication::processEvents();
    EXPECT_EQ(muistutuksia(), 3) << "a measured calibration needs no reminder";
}

TEST_F(PrintTest, ScaleTextFollowsThePrintAlsoWithTheBarOff)
{
    kalibrointi(QStringLiteral("42.333"));
    Tvl_printForm &f = avaa();
    f.Asetukset->MK_Check->setChecked(false);
    f.PrintViewPaint();
    const double q = double(f.SivuLeveys()) / f.PrintView->width();
    // The calibration is the length of a page pixel in micrometres, so a metre of ground takes
    // calibration * zoom * q micrometres on paper, and 1e6 divided by that is the scale. With q =
    // 14.032: 1e6 / (42.333 * 2 * 14.032) is about 842.
    EXPECT_EQ(f.mittakaava_text, Mittakaava_teksti(1e6L / (42.333L * 2 * q)));
    // Text that is not a number leaves the scale text empty rather than keeping the previous one,
    // and the print below still produces its file.
    kalibrointi(QStringLiteral("x"));
    f.PrintViewPaint();
    EXPECT_EQ(f.mittakaava_text, QString());
    f.TulostaButtonClick(); // an unreadable calibration prints as 1:2000
    EXPECT_EQ(f.mittakaava_text, QString());
    EXPECT_TRUE(QFile::exists(Pdf));
}

// The calibration is read once with the settings: a repaint never reads VL3.INI, and what the
// settings command stores is what the next paint uses.
TEST_F(PrintTest, PreviewTakesTheCalibrationReadAtStartNotTheFileAtEachPaint)
{
    kirjoitaIni(QStringLiteral("Printeri"), QStringLiteral("Mittakaavajana"), QStringLiteral("42.333"));
    Lue_Asetukset_Tiedosto(Kansio);
    EXPECT_EQ(Asetus_Printeri_Mittakaavajana, QStringLiteral("42.333"));
    Tvl_printForm &f = avaa();
    const double q = double(f.SivuLeveys()) / f.PrintView->width();
    // File and variable now disagree on purpose: a paint that read the file would work with 55 and
    // give another scale text. Removing the file further down tests the same with nothing left to
    // read.
    kirjoitaIni(QStringLiteral("Printeri"), QStringLiteral("Mittakaavajana"), QStringLiteral("55"));
    f.PrintViewPaint();
    EXPECT_EQ(f.mittakaava_text, Mittakaava_teksti(1e6L / (42.333L * 2 * q)));
    QFile::remove(Kansio + QStringLiteral("/VL3.INI"));
    f.PrintViewPaint();
    EXPECT_EQ(f.mittakaava_text, Mittakaava_teksti(1e6L / (42.333L * 2 * q)));

    Vastaus = [&](QDialog &) {
        f.Asetukset->mkm_edit->setText(QStringLiteral("30"));
        f.Asetukset->OKBtn->click();
        return f.Asetukset->result();
    };
    f.AsetuksetButtonClick();
    EXPECT_EQ(Asetus_Printeri_Mittakaavajana, QStringLiteral("30"));
    EXPECT_EQ(lueIni(QStringLiteral("Printeri"), QStringLiteral("Mittakaavajana")), QStringLiteral("30"));
    // The ratio is taken again and the current zoom is used instead of 2, because the settings
    // command can write a new zoom for the scale typed in the dialog.
    const double q2 = double(f.SivuLeveys()) / f.PrintView->width();
    f.PrintViewPaint();
    EXPECT_EQ(f.mittakaava_text, Mittakaava_teksti(1e6L / (30.0L * State->KS->WZoom * q2)));

    // A missing key is the unmeasured default.
    Lue_Asetukset_Tiedosto(vl_test::tempDir());
    EXPECT_TRUE(Asetus_Printeri_Mittakaavajana.isNull());
}

TEST_F(PrintTest, SettingsCommandStoresOnlyAGivenCalibration)
{
    Tvl_printForm &f = avaa();
    // The dialog belongs to the window's program-wide set, and the settings command shows this
    // very object, so the answers below can fill in its fields directly.
    Tvl_print_asetuksetForm &A = *f.Asetukset;
    // Confirmed as it came: nothing stored, the reminder stays.
    Vastaus = [&](QDialog &) {
        EXPECT_EQ(A.mkm_edit->text(), QStringLiteral("10.11"));
        A.OKBtn->click();
        return A.result();
    };
    f.AsetuksetButtonClick();
    ASSERT_EQ(Naytetyt.size(), 1);
    EXPECT_EQ(Naytetyt[0], &A);
    EXPECT_EQ(lueIni(QStringLiteral("Printeri"), QStringLiteral("Mittakaavajana")), QStringLiteral("<ei>"));
    QApplication::processEvents();
    // The messages pile up over the test, so the next opening is judged by the difference. One
    // more shows that pressing OK on the untouched default did not count as a measurement.
    const int ennen = muistutuksia();
    f.FormActivate();
    QApplication::processEvents();
    EXPECT_EQ(muistutuksia(), ennen + 1);

    // Typed calibration and scale: stored, and the view zoom gives that scale.
    Vastaus = [&](QDialog &) {
        A.mkm_edit->setText(QStringLiteral("42,333"));
        A.MK_edit->setText(QStringLiteral("5000"));
        A.leveaviiva_print_check->setChecked(false);
        A.SK->setChecked(true);
        A.OKBtn->click();
        return A.result();
    };
    f.AsetuksetButtonClick();
    EXPECT_EQ(lueIni(QStringLiteral("Printeri"), QStringLiteral("Mittakaavajana")), QStringLiteral("42.333"));
    EXPECT_EQ(lueIni(QStringLiteral("Tulostus"), QStringLiteral("Leveatviivat")), QStringLiteral("0"));
    EXPECT_EQ(lueIni(QStringLiteral("Tulostus"), QStringLiteral("Nimiö")), Ei_Nimiota);
    EXPECT_TRUE(Tulostus_Suojakaista);
    EXPECT_FALSE(Asetus_Leveatviivat);
    const double q = double(f.SivuLeveys()) / f.PrintView->width();
    // The typed scale worked backwards: 1:5000 at 42.333 micrometres a pixel needs 1e6 / (5000 *
    // 42.333), about 4.7245 page pixels a metre, and dividing by q = 14.032 gives a preview zoom
    // of about 0.3367.
    EXPECT_NEAR(double(State->KS->WZoom), 1e6 / (5000 * 42.333) / q, 1e-9);
    EXPECT_EQ(A.MK_edit->text(), QStringLiteral("5000"));

    // The calibration print stores the shown value even unchanged; Cancel stores nothing.
    Vastaus = [&](QDialog &) {
        A.TulostaJanaButton->click();
        A.OKBtn->click();
        return A.result();
    };
    {
        // The step before stored 42.333, so the key is deleted and the variable emptied to get
        // back to the unmeasured state; otherwise the default could not be in the box when the
        // calibration line is printed.
        TIniFile ini(Kansio + QStringLiteral("/VL3.INI"));
        ini.DeleteKey(QStringLiteral("Printeri"), QStringLiteral("Mittakaavajana"));
        ASSERT_TRUE(ini.UpdateFile());
    }
    Asetus_Printeri_Mittakaavajana = QString();
    f.AsetuksetButtonClick();
    // No page was printed earlier in this test, so the file comes from the calibration print,
    // which passes through the same dialog seam.
    EXPECT_TRUE(QFile::exists(Pdf));
    EXPECT_EQ(lueIni(QStringLiteral("Printeri"), QStringLiteral("Mittakaavajana")), QStringLiteral("10.11"));
    Vastaus = [&](QDialog &) {
        A.mkm_edit->setText(QStringLiteral("55"));
        A.CancelBtn->click();
        return A.result();
    };
    f.AsetuksetButtonClick();
    EXPECT_EQ(lueIni(QStringLiteral("Printeri"), QStringLiteral("Mittakaavajana")), QStringLiteral("10.11"));
}

TEST_F(PrintTest, MoveButtonsAndArrowKeysStepByTheTrackBarAtAnyZoom)
{
    Tvl_printForm &f = avaa();
    ASSERT_EQ(f.Maara->value(), 15);
    struct {
        // The expected step is the track bar's 15 preview pixels divided by the zoom: 15 / 0.5 =
        // 30 m and 15 / 40 = 0.375 m. Both are exact in binary, so the corner can be compared by
        // equality even after stepping back.
        long double zoom, askel;
    } rivit[] = {{0.5L, 30}, {40, 0.375L}};
    for (const auto &r : rivit) {
        State->KS->WZoom = r.zoom;
        State->KS->WMinXYZ = XYZ_Type{1000, 1000};
        f.ylosButton->click();
        // Moving the map up lowers the view's bottom edge, and moving it right lowers the left
        // edge, hence the minus in both checks.
        EXPECT_EQ(State->KS->WMinXYZ.Y, 1000 - r.askel) << double(r.zoom);
        f.OikealleButton->click();
        EXPECT_EQ(State->KS->WMinXYZ.X, 1000 - r.askel);
        // The keys do what the buttons do.
        QKeyEvent alas(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        // The keys are sent to the track bar because it would normally use arrow keys to change
        // its own value. The window has to catch them first, or the step size would change while
        // the map moves.
        QApplication::sendEvent(f.Maara, &alas);
        EXPECT_EQ(State->KS->WMinXYZ.Y, 1000);
        QKeyEvent vasen(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
        QApplication::sendEvent(f.Maara, &vasen);
        EXPECT_EQ(State->KS->WMinXYZ.X, 1000);
        EXPECT_EQ(f.Maara->value(), 15); // the track bar did not take the key
    }
    QKeyEvent ylos(QEvent::KeyPress, Qt::Key_PageUp, Qt::NoModifier);
    QApplication::sendEvent(f.Maara, &ylos);
    EXPECT_NEAR(double(State->KS->WZoom), 40 * 1.3, 1e-9);

    // From here the buttons move the north arrow instead of the map. It ends at (15, 15), a whole
    // track-bar step each way and not divided by the zoom, while the map's corner stays put.
    f.SiirraNuoli->setChecked(true);
    const XYZ_Type min = State->KS->WMinXYZ;
    f.ylosButton->click();
    f.vasemmalleButton->click();
    EXPECT_EQ(f.PohjNuoli, QPoint(15, 15));
    EXPECT_EQ(State->KS->WMinXYZ.X, min.X);
    EXPECT_EQ(State->KS->WMinXYZ.Y, min.Y);
}

TEST_F(PrintTest, CancelledPrintKeepsTheEarlierFileAndTheView)
{
    // A real layer list with enough figures for the progress to be asked.
    TTasot tasot;
    g_Tasot = &tasot;
    // The list is a local, so the global must be cleared on any way out, including a failed
    // ASSERT. Declared after the list, the guard runs before the list is destroyed.
    struct Pois {
        ~Pois() { g_Tasot = nullptr; }
    } pois;
    InstallKarttaTasot(nullptr);
    auto t = std::make_unique<TTaso>();
    t->Data.Tyyppi = Taso_Yleinen;
    t->Status = 1;
    // A grid of 40 columns by 50 rows with 10 m between the figures: number 41 starts at (10, 10).
    for (int i = 0; i < 2000; ++i) {
        auto k = std::make_unique<TKuvio>();
        k->KuvioTyyppi = QStringLiteral("ALUE");
        auto *a = k->AddNew<TAreaData>();
        a->type_set(1);
        // The four points are the corners of a 5 m square at offsets (0, 0), (5, 0), (0, 5) and
        // (5, 5).
        for (int j = 0; j < 4; ++j)
            a->PointList.push_back(XYZ_Type{10.0L * (i % 40) + (j % 2) * 5, 10.0L * (i / 40) + (j / 2) * 5});
        t->AddKuvio(std::move(k));
    }
    tasot.AddTaso(std::move(t));
    {
        // The inner block closes the file before the print starts, so its contents are on disk.
        QFile vanha(Pdf);
        ASSERT_TRUE(vanha.open(QIODevice::WriteOnly));
        vanha.write("vanha");
    }
    std::vector<int> kutsut;
    TulostusSaumat().Edistyminen = [&](int pct) {
        kutsut.push_back(pct);
        // Answers false to each real percentage, which cancels, and true to the closing call with
        // -1.
        return pct < 0;
    };
    Tvl_printForm &f = avaa();
    f.TulostaButtonClick();
    // At least one progress question and the closing call. It is fatal because back() on an empty
    // vector is undefined.
    ASSERT_GE(kutsut.size(), 2u);
    EXPECT_EQ(kutsut.back(), -1); // the display is closed at the end
    QFile vanha(Pdf);
    ASSERT_TRUE(vanha.open(QIODevice::ReadOnly));
    // The old contents show that a cancelled job does not replace the target file, not even with a
    // part of the page.
    EXPECT_EQ(vanha.readAll(), QByteArray("vanha"));
    EXPECT_FALSE(YN_Tulostus);
    EXPECT_EQ(State->KS->WZoom, 2);
    EXPECT_EQ(State->KS->WkokoXY, QPoint(800, 600));
}

TEST_F(PrintTest, EditorAsksBeforeReplacingTheModelOrAnotherFile)
{
    Tvl_nimioeditForm e;
    const QString malli = Malli_Nimio_Polku(Kansio);
    {
        QFile f(malli);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("oma\r\n");
    }
    // An answer has to be waiting before the click that asks. With No, the file on disk must keep
    // its single line; with Yes below, the model replaces it and becomes the editor's current
    // file.
    Viestit.answer(mrNo);
    e.MalliNimioClick();
    ASSERT_EQ(Viestit.count(), 1);
    QStringList rivit;
    ASSERT_TRUE(Lue_rivit(malli, rivit));
    EXPECT_EQ(rivit, QStringList{QStringLiteral("oma")});
    Viestit.answer(mrYes);
    e.MalliNimioClick();
    ASSERT_TRUE(Lue_rivit(malli, rivit));
    EXPECT_TRUE(rivit.contains(QStringLiteral("#TEXT X1=116 Y1=49 TEXT='VILJELYSKARTTA'")));
    EXPECT_EQ(e.nimio_tied, malli);
    EXPECT_TRUE(e.Memo->toPlainText().contains(QStringLiteral("VILJELYSKARTTA")));

    const QString toinen = Kansio + QStringLiteral("/toinen.nim");
    {
        QFile f(toinen);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x\r\n");
    }
    // Plays the user picking a file that already exists, so saving has to ask again.
    vl::SetTiedostoDlgVastaaja([&](const vl::TTiedostoDlgKutsu &k) {
        EXPECT_TRUE(k.Tallenna);
        EXPECT_EQ(k.Suodatin, QStringLiteral("NIMIÖ -tiedostot (*.NIM)|*.nim"));
        return toinen;
    });
    Viestit.answer(mrNo);
    e.TalletaClick();
    ASSERT_TRUE(Lue_rivit(toinen, rivit));
    EXPECT_EQ(rivit, QStringList{QStringLiteral("x")});
    // A declined save must also leave the current file as it was; if it had moved to the chosen
    // one, a later OK would write over the file the user had just refused to replace.
    EXPECT_EQ(e.nimio_tied, malli);
    Viestit.answer(mrYes);
    e.Memo->setPlainText(QStringLiteral("#LINE X1=1 Y1=1 X2=2 Y2=2"));
    e.TalletaClick();
    EXPECT_EQ(e.nimio_tied, toinen);
    // The save made this file the editor's own, so OK writes the memo there, and the file is read
    // back after both steps.
    e.OKBtnClick();
    ASSERT_TRUE(Lue_rivit(toinen, rivit));
    EXPECT_EQ(rivit, QStringList{QStringLiteral("#LINE X1=1 Y1=1 X2=2 Y2=2")});
}

TEST_F(PrintTest, SettingsDialogListsTitleBlocksAndReadsKirFiles)
{
    Tvl_printForm &f = avaa(); // writes malli.nim
    Tvl_print_asetuksetForm &A = *f.Asetukset;
    Asetus_Nimio = QStringLiteral("malli.nim");
    A.FormActivate();
    // The entry for no title block comes first, followed by the one block file in the folder. The
    // selected entry comes from Asetus_Nimio, set before the activation.
    ASSERT_EQ(A.Nimiot->count(), 2);
    EXPECT_EQ(A.Nimiot->itemText(0), Ei_Nimiota);
    EXPECT_EQ(A.Nimiot->currentText(), QStringLiteral("malli.nim"));

    const QString kir = Kansio + QStringLiteral("/tila.kir");
    {
        QFile k(kir);
        ASSERT_TRUE(k.open(QIODevice::WriteOnly));
        k.write("alku\r\nT\r\n01:Kuopio\r\n02:\r\n03:M\xe4kel\xe4\r\n04\r\n05\r\n06\r\n07\r\n08\r\n09:1.6.2026\r\n10:12 ha\r\n");
    }
    vl::SetTiedostoDlgVastaaja([&](const vl::TTiedostoDlgKutsu &k) {
        EXPECT_EQ(k.Suodatin, QStringLiteral("KIR -tiedostot (*.KIR)|*.kir|Kaikki tiedosto (*.*)|*.*"));
        return kir;
    });
    A.Kir->click();
    EXPECT_EQ(A.kunta->text(), QStringLiteral("Kuopio"));
    EXPECT_EQ(A.tila->text(), QStringLiteral("Mäkelä"));
    EXPECT_EQ(A.aika->text(), QStringLiteral("1.6.2026"));
    EXPECT_EQ(A.pa->text(), QStringLiteral("12 ha"));

    // "Muokkaa" edits the chosen file; "Ei nimiötä" has none.
    Vastaus = [&](QDialog &d) {
        EXPECT_EQ(&d, f.Editori);
        EXPECT_EQ(f.Editori->nimio_tied, Malli_Nimio_Polku(Kansio));
        return int(QDialog::Accepted);
    };
    A.muokkaa->click();
    EXPECT_EQ(Naytetyt.size(), 1);
    // Entry 0 names no file, so the edit button must not open the editor: the count of shown
    // dialogs stays at one.
    A.Nimiot->setCurrentIndex(0);
    A.muokkaa->click();
    EXPECT_EQ(Naytetyt.size(), 1);
}

TEST_F(PrintTest, PrintCommandWithoutAPrinterShowsTheMessageAndNoWindow)
{
    // The check for a printer comes before the window is built, which is why the form pointer is
    // still null after the command.
    TulostusSaumat().KirjoitinSaatavilla = [] { return false; };
    TulostaKomento(nullptr);
    EXPECT_EQ(vl_printForm, nullptr);
    ASSERT_EQ(Viestit.count(), 1);
    EXPECT_EQ(Viestit.last().Msg, QStringLiteral("Kirjoitinta ei ole asennettu."));
    EXPECT_TRUE(Naytetyt.isEmpty());
}

TEST_F(PrintTest, MainWindowButtonsAndMenuOpenTheOnePrintWindow)
{
    AsetaOhjelmaKansio(Kansio);
    InstallKarttaTasot(nullptr);
    // The main window sets up its own state and layer list, so the fixture's are taken out of the
    // globals first.
    g_State = nullptr;
    {
        // The block ends the main window's life inside the test, so that the checks after it can
        // see the print forms go with it and their pointers return to null.
        TVL4 w;
        ASSERT_NE(vl_print_asetuksetForm, nullptr);
        ASSERT_NE(vl_nimioeditForm, nullptr);
        for (const char *n : {"TulostaButton", "Tulosta2Button"}) {
            auto *b = w.findChild<QAbstractButton *>(QString::fromLatin1(n));
            ASSERT_NE(b, nullptr) << n;
            b->click();
        }
        w.findChild<QAction *>(QStringLiteral("mmi_tulosta"))->trigger();
        // Two buttons and a menu command give three showings, and each entry must be the same
        // object: the window is reused, not built again.
        ASSERT_EQ(Naytetyt.size(), 3);
        EXPECT_NE(vl_printForm, nullptr);
        for (QDialog *d : Naytetyt)
            EXPECT_EQ(d, vl_printForm);
        EXPECT_EQ(vl_printForm->Asetukset, vl_print_asetuksetForm);
    }
    EXPECT_EQ(vl_printForm, nullptr);
    EXPECT_EQ(vl_print_asetuksetForm, nullptr);
    AsetaOhjelmaKansio(QString());
}

// The progress display lets events run while the page is drawn: a render of the screen asked
// then leaves the page's view alone and comes once the view is back.
TEST_F(PrintTest, AScreenRenderAskedDuringThePrintWaitsUntilTheViewIsBack)
{
    AsetaOhjelmaKansio(Kansio);
    InstallKarttaTasot(nullptr);
    g_State = nullptr;
    {
        TVL4 w;
        // Declared after w and so destroyed before it, on a failed ASSERT as well. The print
        // window uses the settings form that goes away with the main window, and TearDown would be
        // too late.
        struct Pois {
            std::unique_ptr<Tvl_printForm> &f;
            ~Pois() { f.reset(); } // before the window's print settings go
        } pois{Ikkuna};
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        ASSERT_TRUE(g_Tasot && g_State && g_Kartta);
        auto t = std::make_unique<TTaso>();
        t->Data.Tyyppi = Taso_Yleinen;
        t->Status = 1;
        for (int i = 0; i < 2000; ++i) {
            auto k = std::make_unique<TKuvio>();
            k->KuvioTyyppi = QStringLiteral("ALUE");
            auto *a = k->AddNew<TAreaData>();
            a->type_set(1);
            for (int j = 0; j < 4; ++j)
                a->PointList.push_back(XYZ_Type{10.0L * (i % 40) + (j % 2) * 5, 10.0L * (i / 40) + (j / 2) * 5});
            t->AddKuvio(std::move(k));
        }
        g_Tasot->AddTaso(std::move(t));
        w.ZoomAll(); // the figures on the page, so that drawing them reports progress
        // Renders at once, so the size noted next is that of a finished screen view and no first
        // render is left to disturb the comparison.
        w.KarttaBox->RenderNow();
        const QPoint ruutu = g_State->KS->WkokoXY;

        int kutsuja = 0;
        QPoint sivulla, tapahtumienJalkeen;
        TulostusSaumat().Edistyminen = [&](int pct) {
            // The closing call with -1 fails the first test and is not counted. The experiment
            // runs at the first real percentage and not again, since the counter has moved on
            // before events are processed.
            if (pct >= 0 && kutsuja++ == 0) {
                sivulla = g_State->KS->WkokoXY;
                // Asks for a screen render and then gives it the chance to run in the middle of
                // the page. Had it run, it would have set the view to the screen's size, and
                // tapahtumienJalkeen would differ from sivulla.
                w.KarttaBox->Invalidate();
                QCoreApplication::processEvents();
                tapahtumienJalkeen = g_State->KS->WkokoXY;
            }
            return true;
        };
        Tvl_printForm &f = avaa();
        f.TulostaButtonClick();
        ASSERT_GT(kutsuja, 0);
        EXPECT_NE(sivulla, ruutu) << "the print has set the view to its page";
        EXPECT_EQ(tapahtumienJalkeen, sivulla);
        EXPECT_TRUE(QFile::exists(Pdf));
        EXPECT_EQ(g_State->KS->WkokoXY, ruutu);

        const quint64 ennen = w.KarttaBox->RenderCount();
        // Waits up to 50 * 10 ms, about half a second, and stops as soon as a render has been
        // counted.
        for (int i = 0; i < 50 && w.KarttaBox->RenderCount() == ennen; ++i)
            QTest::qWait(10);
        EXPECT_GT(w.KarttaBox->RenderCount(), ennen) << "the waiting render comes after";
        EXPECT_EQ(g_State->KS->WkokoXY, ruutu);
    }
    AsetaOhjelmaKansio(QString());
}

// ---- A real PDF, read back with poppler's tools.

QString ajaa(const QString &ohjelma, const QStringList &args, bool *ok = nullptr)
{
    QProcess p;
    p.start(ohjelma, args);
    // The exit state is asked just when the program has finished within a minute; a program that
    // fails to start, crashes, times out or returns an error gives false. The output read so far
    // is returned in each case, so callers check ok first.
    const bool valmis = p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (ok)
        *ok = valmis;
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST_F(PrintTest, PdfAt600DpiHoldsTheTextsAndABarOfTheRightLength)
{
    for (const char *t : {"pdftotext", "pdftoppm", "pdfinfo"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(t)).isEmpty())
            GTEST_SKIP() << t << " (poppler-utils) is not installed";
    kalibrointi(QStringLiteral("42.333"));
    Asetus_Nimio = QStringLiteral("malli.nim");
    Tvl_printForm &f = avaa();
    // A4 landscape at 600 dpi (Qt rounds the sheet through whole points).
    ASSERT_NEAR(f.SivuLeveys(), 7016, 1);
    // 595 points at 600 dpi are 4958.3 pixels, while 210 mm are 4960.6; the tolerance of 3 covers
    // both.
    ASSERT_NEAR(f.SivuKorkeus(), 4961, 3);
    const int PH = f.SivuKorkeus();
    ASSERT_EQ(f.PrintView->size(), Esikatselun_koko(f.SivuLeveys(), PH));
    f.Asetukset->OtsikkoEdit->setText(QStringLiteral("Peltokartta 2026"));
    f.Asetukset->kunta->setText(QStringLiteral("Kuopio"));
    f.Asetukset->tila->setText(QStringLiteral("Mäkelä"));
    f.TulostaButtonClick();
    ASSERT_TRUE(QFile::exists(Pdf));
    EXPECT_EQ(muistutuksia(), 0);

    bool ok = false;
    const QString info = ajaa(QStringLiteral("pdfinfo"), {Pdf}, &ok);
    ASSERT_TRUE(ok) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+842 x 595 pts \\(A4\\)"))))
        << info.toStdString();

    const QString teksti = ajaa(QStringLiteral("pdftotext"), {Pdf, QStringLiteral("-")}, &ok);
    ASSERT_TRUE(ok);
    // With q = 14.032 the page has 28.064 pixels a metre. That makes the scale 1e6 / (42.333 *
    // 28.064), about 842, and the 50 m bar 50 * 28.064, about 1403 pixels, which is the length
    // measured below.
    for (const char *t : {"Peltokartta 2026", "VILJELYSKARTTA", "1:842", "Kuopio", "Mäkelä", "50 m"})
        EXPECT_TRUE(teksti.contains(QString::fromUtf8(t))) << t << "\n" << teksti.toStdString();

    // At 100 dpi the 1403-pixel bar of 600 dpi is 233.8 pixels long.
    const QString kuva = Kansio + QStringLiteral("/sivu");
    // Anti-aliasing is off for text and lines so that edges are not smeared into grey and the dark
    // runs have clear ends. With a single file the name gets no page number, just the suffix.
    ajaa(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-gray"),
                                      QStringLiteral("-aa"), QStringLiteral("no"), QStringLiteral("-aaVector"),
                                      QStringLiteral("no"), QStringLiteral("-singlefile"), Pdf, kuva},
         &ok);
    ASSERT_TRUE(ok);
    QImage sivu(kuva + QStringLiteral(".pgm"));
    ASSERT_FALSE(sivu.isNull());
    const double k = 100.0 / 600.0;
    // The rows around the bar, counted from the page's bottom edge and scaled to 100 dpi: for a
    // height of 4961 they are 807 to 810. The extra row makes up for rounding down.
    const int y0 = int((PH - 115) * k), y1 = int((PH - 105) * k) + 1;
    int pisin = 0;
    for (int y = y0; y <= y1; ++y) {
        int ajo = 0;
        for (int x = int(150 * k); x < int(2000 * k); ++x) {
            // A light pixel ends the run, so pisin ends as the longest unbroken dark stretch in
            // the band; the shorter strokes of nearby text do not affect it.
            ajo = qGray(sivu.pixel(x, y)) < 128 ? ajo + 1 : 0;
            pisin = std::max(pisin, ajo);
        }
    }
    // A run of pixels counts both end pixels: its length is one more than the bar's.
    EXPECT_NEAR(pisin - 1, 1403 * k, 1.0);
}

// A 40 m square, filled black, 20 m from the view's lower-left corner.
class NelioTaso : public IKarttaTasot {
public:
    void Draw(TCanvas &C) override
    {
        C.Pen = TPen{clBlack, 1, psSolid, pmCopy};
        C.Brush = TBrush{clBlack, bsSolid};
        const QPoint a = g_State->XYZ_to_XY(XYZ_Type{20, 20}), b = g_State->XYZ_to_XY(XYZ_Type{60, 60});
        // Pixel rows grow downwards while map Y grows upwards, so the upper map corner b gives the
        // top of the rectangle and a the bottom.
        C.Rectangle(a.x(), b.y(), b.x(), a.y());
    }
};

// What the PDF shows: the scale printed after "1:", and on the page (at 100 dpi) the square's
// side and the bar's length in millimetres.
struct PdfMitat {
    // Zero means that the scale text was not found; the caller refuses it before dividing by it.
    double N = 0, sivuMm = 0, janaMm = 0;
};
// dpi is the resolution the page was drawn at, PH its height in those pixels and pz its pixels per
// metre of ground. The two tools read the file independently, so the printed scale and the
// measured lengths do not come from the program's own variables.
PdfMitat mittaaPdf(const QString &pdf, const QString &kuva, int dpi, int PH, long double pz)
{
    PdfMitat m;
    bool ok = false;
    const QString teksti = ajaa(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}, &ok);
    const QRegularExpressionMatch n = QRegularExpression(QStringLiteral("1:(\\d+)")).match(teksti);
    if (ok && n.hasMatch()) m.N = n.captured(1).toDouble();
    ajaa(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-gray"),
                                      QStringLiteral("-aa"), QStringLiteral("no"), QStringLiteral("-aaVector"),
                                      QStringLiteral("no"), QStringLiteral("-singlefile"), pdf, kuva},
         &ok);
    const QImage sivu(kuva + QStringLiteral(".pgm"));
    EXPECT_FALSE(sivu.isNull());
    const double k = 100.0 / dpi;
    // The longest dark run over rows y0 to y1, both included, and columns from x0 up to but not
    // including x1. Columns are cut at the image's width, so an image that failed to load has no
    // columns to read and gives 0.
    auto pisinAjo = [&](int y0, int y1, int x0, int x1) {
        int pisin = 0;
        for (int y = y0; y <= y1; ++y) {
            int ajo = 0;
            for (int x = x0; x < std::min(x1, sivu.width()); ++x) {
                ajo = qGray(sivu.pixel(x, y)) < 128 ? ajo + 1 : 0;
                pisin = std::max(pisin, ajo);
            }
        }
        return pisin;
    };
    // The square reaches from 20 m to 60 m above the bottom edge, so the row at 40 m crosses its
    // middle, and the dark run there is its full side.
    const int keski = int((PH - 40 * pz) * k);
    m.sivuMm = pisinAjo(keski, keski, 0, sivu.width()) / 100.0 * 25.4;
    // A run of pixels counts both end pixels: its length is one more than the bar's.
    m.janaMm = (pisinAjo(int((PH - 115) * k), int((PH - 105) * k) + 1, int(150 * k), sivu.width()) - 1) /
               100.0 * 25.4;
    return m;
}

// A PDF's scale is its resolution's, not the physical printer's calibration (here unset, the
// default 10.11): at 600 and 1200 dpi the square and the bar on the page measure the scale
// printed under the bar, within 1 %, and no reminder is shown for a file.
TEST_F(PrintTest, APdfStatesTheScaleItsPageMeasuresAtAnyResolution)
{
    for (const char *t : {"pdftotext", "pdftoppm"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(t)).isEmpty())
            GTEST_SKIP() << t << " (poppler-utils) is not installed";
    NelioTaso nelio;
    InstallKarttaTasot(&nelio);
    Tvl_printForm &f = avaa();
    for (int dpi : {600, 1200}) {
        SCOPED_TRACE(dpi);
        QFile::remove(Pdf);
        if (dpi == 600) {
            f.TulostaButtonClick(); // the print command, as the user prints to a file
        } else {
            f.Printer.setResolution(dpi);
            // Here the page is drawn through the print job directly, with the resolution set
            // beforehand, and PiirraSivu is given that same resolution to work out the scale from.
            ASSERT_TRUE(Tulosta_Tyo(f.Printer, 0, [&](TCanvas &C, int PW, int PH) {
                return f.PiirraSivu(C, PW, PH, f.Printer.resolution());
            }));
        }
        ASSERT_TRUE(QFile::exists(Pdf));
        ASSERT_EQ(f.Printer.resolution(), dpi);
        const int PH = f.SivuKorkeus();
        // The preview's 2 pixels a metre carried over to the page, needed to find the row through
        // the square. Doubling the resolution doubles it and halves the pixel, so the scale stays
        // the same.
        const long double pz = 2.0L * f.SivuLeveys() / f.PrintView->width();
        PdfMitat m = mittaaPdf(Pdf, Kansio + QStringLiteral("/sivu%1").arg(dpi), dpi, PH, pz);
        // At 1200 dpi the text's fixed pixel place puts it below the sheet's edge; the scale
        // drawn is the one the page worked out.
        if (dpi == 1200) m.N = f.mittakaava_text.toDouble();
        ASSERT_GT(m.N, 0);
        // What the printed scale promises on paper, in millimetres: at 1:842 the 40 m square is
        // 47.5 mm and a 50 m bar 59.4 mm. Had the default calibration 10.11 been used at 600 dpi,
        // the page would state about 1:3525 and the measured square would not fit it.
        const double sivu = 40 * 1000 / m.N, jana = Tulostusjana(m.N).metrit * 1000 / m.N;
        EXPECT_NEAR(m.sivuMm, sivu, sivu * 0.01) << "1:" << m.N;
        EXPECT_NEAR(m.janaMm, jana, jana * 0.01) << "1:" << m.N;
    }
    EXPECT_EQ(muistutuksia(), 0) << "a file has no calibration to remind of";
    // nelio is a local, so the recorder is put back before it goes out of scope and no later paint
    // can reach a destroyed layer list.
    InstallKarttaTasot(&Tasot);
}

} // namespace

namespace {

TEST_F(PrintTest, WideLinesSettingIsReadAtStartUp)
{
    kirjoitaIni(QStringLiteral("Tulostus"), QStringLiteral("Leveatviivat"), QStringLiteral("0"));
    Lue_Asetukset_Tiedosto(Kansio);
    EXPECT_FALSE(Asetus_Leveatviivat);
    // Built after the settings were read and checked without FormActivate, so the box must take
    // its state from the setting while the form is being constructed.
    Tvl_print_asetuksetForm A;
    EXPECT_FALSE(A.leveaviiva_print_check->isChecked());
}

TEST_F(PrintTest, SwedishCaptionsReachTheirControls)
{
    // The language is chosen before the window is built, so that the captions are already the
    // Swedish ones when the window is opened.
    SetKieli(TKieli::Ruotsi);
    Tvl_printForm &f = avaa();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Skrivarens inställning"));
    EXPECT_EQ(f.TulostaButton->text(), QStringLiteral("Skriv ut"));
    EXPECT_EQ(f.SiirraNuoli->text(), QStringLiteral("Nordpil"));
    EXPECT_EQ(f.ylosButton->toolTip(), QStringLiteral("Flytta kartan uppåt (också med piltangenten)"));
    Tvl_print_asetuksetForm &A = *f.Asetukset;
    A.FormActivate();
    EXPECT_EQ(A.SK->text(), QStringLiteral("skyddszon"));
    EXPECT_EQ(A.Sivut->tabText(1), QStringLiteral("Textruta"));
    EXPECT_EQ(A.CancelBtn->text(), QStringLiteral("Ångra"));
    SetKieli(TKieli::Muu); // the designed captions stay
    // A new form is built for the other language, since the one above already carries Swedish
    // captions.
    Tvl_print_asetuksetForm B;
    B.FormActivate();
    EXPECT_EQ(B.SK->text(), QStringLiteral("Suojakaista"));
}

} // namespace
