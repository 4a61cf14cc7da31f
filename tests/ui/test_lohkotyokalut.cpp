// The parcel tools on the real main window: dividing lines and growth-parcel identifiers,
// base-parcel identifiers with and without the link, removing and moving graph points and
// lines, moving outline vertices, buffer strips, vertex removal, the copy of a base parcel
// into the growth-parcel layer, and a base parcel traced from the lines inside a fence.
#include "test_piirto_fixture.h"

#include "support/vl_fake_link.h"

#include "model/vl_aitajaljitys.h"
#include "model/vl_asetukset.h"
#include "model/vl_hooks.h"
#include "model/vl_peruskasvulohko.h"
#include "model/vl_undo_kartta.h"
#include "model/vl_viestit.h"
#include "ui/tools/vl_lohkotyokalut.h"
#include "ui/tools/vl_piirtotyokalut.h"

#include <QLabel>
#include <ostream>
#include <tuple>
#include <QToolButton>

using namespace vl_test;

namespace {

// Drives the parcel tools by simulated clicks on the real main window, then compares the map data,
// active tool, messages and undo stack with what each gesture should leave. LohkoTest adds a
// growth-parcel graph beside the base square, and JaljitysTest adds four loose lines to trace
// inside a fence. Pixels map to metres one to one with Y turned over, so pixel (500, 350) is map
// point (500, 250). Dialog answers and link replies are queued before the click that needs them,
// and the undo stack, tools and settings are globals shared by all steps of a test.
bool sama(const XYZ_Type &a, const XYZ_Type &b) { return a.X == b.X && a.Y == b.Y; }

// Gets the expected text by showing the message itself under a recorder of its own, so tests hold
// no copy of the wording. A recorder the test already has open does not count this message: its
// count is still 1 after such a call in the border-end test. A message function that shows nothing
// gives an empty string.
QString teksti(void (*viesti)())
{
    MessageRecorder r;
    viesti();
    return r.count() ? r.last().Msg : QString();
}

// The whole graph, for exact comparisons: points with their kinds, lines with their kinds and
// strips, identifiers (the walk's working flags are left out).
struct Graafi {
    // X, Y and Tyyppi of each point in list order. Coordinates stay long double and are compared
    // exactly, so an undo that restores a point only approximately, or in another position of the
    // list, makes the graphs differ.
    std::vector<std::tuple<long double, long double, int>> p;
    // Alku and Loppu, which are indexes into the point list, then Tyyppi and Leveys. Because ends
    // are stored as indexes, a reordered point list shows up here as well.
    std::vector<std::tuple<int, int, int, long double>> l;
    // The position of an identifier is not part of the comparison, so a test that cares about it
    // must check TunnusPiste itself.
    std::vector<std::pair<QString, QString>> t; // letter and number of each identifier
    bool operator==(const Graafi &) const = default;
};
// GoogleTest calls this to print the two graphs when a comparison fails. Coordinates are narrowed
// to double and a strip appears as a bare "s" without its width, so two graphs can print alike and
// still be unequal.
void PrintTo(const Graafi &g, std::ostream *os)
{
    *os << g.p.size() << " points:";
    for (const auto &[x, y, t] : g.p)
        *os << " (" << double(x) << "," << double(y) << ":" << t << ")";
    *os << "; " << g.l.size() << " lines:";
    for (const auto &[a, b, t, w] : g.l)
        *os << " " << a << "-" << b << ":" << t << (w != 0 ? "s" : "");
    *os << "; " << g.t.size() << " identifiers";
}

// Fixture: the base-parcel square of PiirtoTest (pixels x 500..600, y 300..400) and, on a
// growth-parcel layer of 2024, its graph "PERUSKASVU" with the same link code "9".
class LohkoTest : public PiirtoTest {
protected:
    void SetUp() override
    {
        PiirtoTest::SetUp();
        // Both links start switched off, so identifiers come from the dialog unless a test turns a
        // link on and puts a FakeDDELinkki in place.
        Asetus_Linkki = false;
        Asetus_Linkki_Honkamoon = false;
        KL = taso(2024, "Kasvulohkot");
        auto k = std::make_unique<TKuvio>();
        k->KuvioTyyppi = QStringLiteral("PERUSKASVU");
        k->KuvioLinkki = QStringLiteral("9");
        G = k->AddNew<TPerusKasvuLohko>();
        // The graph is made from the base parcel's own outline, which is why its border coincides
        // with the square: four border lines, with no dividing line yet.
        G->Make_PL_to_KL(Lohko()->Part(0));
        // The graph's points were not added through the figure, so its bounding box is rebuilt
        // from them here, before the figure goes to the layer.
        k->Reset_MinMaxXYZ();
        for (const TPKL_PisteTyyppi &p : G->PointList)
            k->SetXYZ(XYZ_Type{p.X, p.Y, 0, 0});
        // Ownership passes to the layer, while PKL and G stay as plain pointers into it. They are
        // valid only as long as the layer keeps this figure.
        PKL = KL->AddKuvio(std::move(k));
        W->Update_TasoView();
        flush();
    }

    // The fixture's square is the first figure of the layer. Figures drawn or traced later are
    // reached with viimeinen instead, so this keeps returning the square after additions.
    TKuvio *Lohko() const { return PL->Kuviot.front().get(); }
    Graafi graafi() const
    {
        Graafi g;
        for (const TPKL_PisteTyyppi &p : G->PointList)
            g.p.emplace_back(p.X, p.Y, p.Tyyppi);
        for (const TPKL_ViivaTyyppi &l : G->LineList)
            g.l.emplace_back(l.Alku, l.Loppu, l.Tyyppi, l.Leveys);
        for (const TPKL_TunnusPisteTyyppi &t : G->TunnusPointList)
            g.t.emplace_back(t.UusiTunnus, t.KL_NRO);
        return g;
    }
    // Tyyppi 1 is a border line and 2 a dividing line. The fresh square has four of type 1; after
    // jaa there are six, since the left and right borders are each cut in two, and two of type 2
    // that meet at the middle point.
    int viivoja(int tyyppi) const
    {
        int n = 0;
        for (const TPKL_ViivaTyyppi &l : G->LineList)
            n += l.Tyyppi == tyyppi;
        return n;
    }
    // Splits the square across the middle: left border, a point inside, right border.
    void jaa(int vastaus)
    {
        MessageRecorder viestit;
        // Queued before the clicks because the message comes up during the last one, when the line
        // reaches the right border. The recorder ends with this call, so a recorder that the test
        // opens afterwards starts from zero.
        viestit.answer(vastaus);
        W->PKLJakoButton->click();
        klikkaa({500, 350});
        klikkaa({550, 350});
        klikkaa({600, 350});
    }
    void esc()
    {
        // The key goes straight to the window, so it does not depend on which widget has the
        // focus. sendEvent delivers before it returns, which is what allows the event to live on
        // the stack.
        QKeyEvent e(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(W, &e);
    }

    TTaso *KL = nullptr;
    TKuvio *PKL = nullptr;
    TPerusKasvuLohko *G = nullptr;
    vl::TDialogiKasikirjoitus dialogit;
};

// Queues one answer for a dialog that opens later. The text is captured by value because the
// handler runs after this call has returned. With ok false the text is still typed in, but the
// dialog is cancelled, so a test can show that typed input is dropped.
void vastaa(vl::TDialogiKasikirjoitus &d, const char *teksti, bool ok = true)
{
    d.vastaa([t = QString::fromUtf8(teksti), ok](QDialog &dlg) {
        vl::Kirjoita(dlg, "edit1", t);
        vl::Paina(dlg, ok ? "OKBtn" : "CancelBtn");
    });
}

TEST_F(LohkoTest, SplitAndNameAGrowthParcelAsTwoUndoStepsThatUndoAndRedoExactly)
{
    muokkaa(3);
    // Taken before the first click, so that undoing both steps can be compared with the untouched
    // graph and not just with matching line counts.
    const Graafi alussa = graafi();
    vastaa(dialogit, "B");
    MessageRecorder viestit;
    viestit.answer(mrOK);
    W->PKLJakoButton->click();
    klikkaa({500, 350});
    EXPECT_FALSE(W->PKLJakoButton->isChecked()); // released by the first click
    EXPECT_EQ(tyokalu(), dtLisaaPKL);
    EXPECT_EQ(DDELinkki().DDEviesti_vuosi, QStringLiteral("2024"));
    klikkaa({550, 350});
    klikkaa({600, 350});
    ASSERT_EQ(viestit.count(), 1);
    EXPECT_EQ(viestit.last().Msg, teksti([] { Msg_Napsauta_Uusi_KL(); }));
    EXPECT_EQ(tyokalu(), dtKLTunnusPKL);
    // The line runs from (500, 350) through (550, 350) to (600, 350), giving two dividing lines.
    // Each end lands in the middle of a border and cuts it in two, so 4 borders become 6.
    EXPECT_EQ(viivoja(2), 2);
    EXPECT_EQ(viivoja(1), 6); // both borders split where the line ends
    klikkaa({550, 380});
    EXPECT_EQ(tyokalu(), dtNone);
    ASSERT_EQ(G->TunnusPointList.size(), 1u);
    EXPECT_EQ(G->TunnusPointList[0].UusiTunnus, QStringLiteral("B"));
    // The dialog supplies only the letter. The number equals the link code "9" that the fixture
    // gave the graph's figure.
    EXPECT_EQ(G->TunnusPointList[0].KL_NRO, QStringLiteral("9"));
    EXPECT_TRUE(sama(G->TunnusPointList[0].TunnusPiste, mp(550, 380)));
    ASSERT_EQ(g_UndoStack.Count(), 2);
    EXPECT_EQ(undoLaji(0), udPKL_line_edit);
    EXPECT_EQ(undoLaji(1), udPKL_tunnus_edit);

    const Graafi lopussa = graafi();
    // The dividing line with its three clicks is one step and the identifier another, so two undos
    // must lead back to the start. The redo then checks that the steps also hold what is needed to
    // build the result again.
    g_UndoStack.Undo(2);
    EXPECT_EQ(graafi(), alussa);
    g_UndoStack.Redo(2);
    EXPECT_EQ(graafi(), lopussa);
}

TEST_F(LohkoTest, DividingLineStartsOnlyOnTheGraphAndEscUndoesItAsOneRedoableStep)
{
    muokkaa(3);
    const Graafi alussa = graafi();
    // Inside the parcel, off its points and lines: nothing starts, Esc changes nothing.
    W->PKLJakoButton->click();
    klikkaa({550, 350});
    esc();
    EXPECT_EQ(graafi(), alussa);
    EXPECT_EQ(g_UndoStack.Count(), 0);
    EXPECT_EQ(tyokalu(), dtNone);

    // Half a line, then Esc.
    W->PKLJakoButton->click();
    klikkaa({500, 350});
    klikkaa({550, 340});
    // The unfinished graph is kept for the redo at the end, and the check after it makes sure the
    // two clicks really changed something; otherwise the Esc comparison would pass without testing
    // anything.
    const Graafi kesken = graafi();
    EXPECT_NE(kesken, alussa);
    esc();
    EXPECT_EQ(tyokalu(), dtNone);
    EXPECT_EQ(graafi(), alussa);
    // Esc has already undone the step, yet it still counts as 1 on the stack. Both clicks belong
    // to that one step, so a single redo brings back the whole half line.
    ASSERT_EQ(g_UndoStack.Count(), 1);
    g_UndoStack.Redo(1);
    EXPECT_EQ(graafi(), kesken);
}

TEST_F(LohkoTest, GrowthAreaSentToTheSiblingIsZeroOutsideItsRange)
{
    Asetus_Linkki = true;
    FakeDDELinkki linkki;
    // Squares of the given side (metres) with their lower-left corner at the map's origin.
    struct Tapaus {
        long double sivu;
        bool sisalla;
        const char *ala;
    } tapaukset[] = {
        {100, false, "0.00"},     // a click outside every parcel
        {50, true, "0.25"},
        {10000, true, "10000.00"},
        {10000.005L, true, "0.00"}, // 10000.01 ha
    };
    QImage kuva(800, 600, QImage::Format_RGB32);
    TQtCanvas C(&kuva);
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.ala);
        TKuvio k;
        k.KuvioTyyppi = QStringLiteral("PERUSKASVU");
        k.KuvioLinkki = QStringLiteral("9");
        TAreaData a;
        for (XYZ_Type p : {XYZ_Type{0, 0, 0, 0}, XYZ_Type{t.sivu, 0, 0, 0}, XYZ_Type{t.sivu, t.sivu, 0, 0},
                           XYZ_Type{0, t.sivu, 0, 0}})
            a.PointList.push_back(p);
        k.AddNew<TPerusKasvuLohko>()->Make_PL_to_KL(&a);
        // The fake link serves every case, so earlier calls are dropped first. Otherwise the check
        // for exactly one sent message would count those of the previous case too.
        linkki.Kutsut.clear();
        linkki.Vastaukset.push_back([](IDDELinkki &l) {
            l.DDEviesti_nappi = true;
            l.DDEviesti_KLNRO = QStringLiteral("3");
            l.DDEviesti_KLtun = QStringLiteral("C");
            // The reply repeats the area that was sent, so the two areas agree whatever the size
            // of the case.
            l.DDEviesti_sr_pa = l.DDEviesti_vl_pa;
        });
        // The tool is declared after the figure it is handed and is therefore destroyed before it,
        // so it does not outlive the figure it points to.
        TKLTunnusPKLTool tool;
        tool.SetTyyppi(1);
        tool.SetKuvio(C, &k);
        // The inside point is at half the width and a third of the height, which scales with the
        // square. The outside point is 50 m beyond the lower-left corner, where no parcel is hit
        // and the area is 0.00.
        const XYZ_Type keski = t.sisalla ? XYZ_Type{t.sivu / 2, t.sivu / 3, 0, 0} : XYZ_Type{-50, -50, 0, 0};
        EXPECT_EQ(tool.MouseDown(C, g_State->XYZ_to_XY(keski)), teReDrawEnd);
        const auto l = linkki.Lahetykset();
        ASSERT_EQ(l.size(), 1u);
        EXPECT_EQ(l[0].event, QStringLiteral("LISAAKASVULOHKO"));
        EXPECT_EQ(l[0].vl_pa, QString::fromLatin1(t.ala));
        EXPECT_EQ(l[0].PLNRO, QStringLiteral("9"));
        // Removes a reply that the case did not use up, so that it cannot answer the next case.
        linkki.Vastaukset.clear();
    }
    C.SetDevice(nullptr);
}

TEST_F(LohkoTest, GrowthIdentifierWithoutAnAnswerIsNotAdded)
{
    Asetus_Linkki = true;
    FakeDDELinkki linkki;
    muokkaa(3);
    // A first use that the sibling answers leaves its number and letters in the tool.
    linkki.Vastaukset.push_back([](IDDELinkki &l) {
        l.DDEviesti_nappi = true;
        l.DDEviesti_KLNRO = QStringLiteral("3");
        l.DDEviesti_KLtun = QStringLiteral("C");
        l.DDEviesti_KL_VT = QStringLiteral("c");
    });
    W->PKLLisaaTunnusButton->click();
    klikkaa({550, 350});
    ASSERT_EQ(G->TunnusPointList.size(), 1u);
    EXPECT_EQ(G->TunnusPointList[0].UusiTunnus, QStringLiteral("C"));
    EXPECT_EQ(G->TunnusPointList[0].KL_NRO, QStringLiteral("3"));
    EXPECT_EQ(g_UndoStack.Count(), 1);
    // The second is not answered: no identifier with the old values, no undo step.
    W->PKLLisaaTunnusButton->click();
    klikkaa({530, 320});
    EXPECT_EQ(G->TunnusPointList.size(), 1u);
    EXPECT_EQ(g_UndoStack.Count(), 1);
    EXPECT_EQ(tyokalu(), dtNone);
}

TEST_F(LohkoTest, DrawnBaseParcelTakesItsIdentifierFromTheSibling)
{
    Asetus_Linkki = true;
    FakeDDELinkki linkki;
    muokkaa(2);
    linkki.Vastaukset.push_back([](IDDELinkki &l) {
        l.DDEviesti_nappi = true;
        l.DDEviesti_PLNRO = QStringLiteral("17");
        l.DDEviesti_viran = QStringLiteral("123-45");
        // The drawn square is 100 m by 100 m, or 1.00 hectares. The reply says 1.01 on purpose, to
        // bring up the beep and the message that compares the two areas.
        l.DDEviesti_sr_pa = QStringLiteral("1.01");
    });
    MessageRecorder viestit;
    W->PLPiirraButton->click();
    for (QPoint p : {QPoint(100, 100), QPoint(200, 100), QPoint(200, 200), QPoint(100, 200)})
        klikkaa(p);
    oikea({100, 100});
    TKuvio *k = viimeinen(PL);
    ASSERT_NE(k, Lohko());
    EXPECT_EQ(k->KuvioLinkki, QStringLiteral("17"));
    EXPECT_EQ(vl::BeepCount(), 1);
    ASSERT_EQ(viestit.count(), 1);
    EXPECT_EQ(viestit.last().Msg,
              teksti([] { Msg_Pinta_ala_Vertailu(QStringLiteral("1.01"), QStringLiteral("1.00")); }));
    EXPECT_EQ(tyokalu(), dtPLTunnusPKL);
    EXPECT_TRUE(dialogit.Naytetyt.isEmpty());
    klikkaa({150, 250});
    EXPECT_EQ(tyokalu(), dtNone);
    TAreaData *a = k->Part(0)->AsAreaData();
    EXPECT_TRUE(sama(a->TunnusPiste, mp(150, 150))); // the box's centre
    EXPECT_TRUE(sama(a->TekstiPiste, mp(150, 250)));
    EXPECT_EQ(k->Kuvio_PL_tun, QStringLiteral("123-45"));
    ASSERT_EQ(g_UndoStack.Count(), 2);
    EXPECT_EQ(undoLaji(1), udPL_Tunnuspiste_edit);
    const auto l = linkki.Lahetykset();
    // The parcel is registered first and the list of parcels asked for after it. The order is
    // checked because the sent events are kept in the order of the calls.
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].event, QStringLiteral("LISAAPERUSLOHKO"));
    EXPECT_EQ(l[0].vl_pa, QStringLiteral("1.00"));
    EXPECT_EQ(l[1].event, QStringLiteral("KIRJOITAPERUSLOHKOT"));

    // Without an answer the drawn parcel is hidden and the tool ends; the list is still asked for.
    linkki.Kutsut.clear();
    W->PLPiirraButton->click();
    for (QPoint p : {QPoint(300, 100), QPoint(400, 100), QPoint(400, 200)})
        klikkaa(p);
    oikea({300, 200});
    EXPECT_TRUE(viimeinen(PL)->GetHide());
    EXPECT_EQ(tyokalu(), dtNone);
    EXPECT_EQ(linkki.Lahetykset().back().event, QStringLiteral("KIRJOITAPERUSLOHKOT"));
}

TEST_F(LohkoTest, IdentifierButtonPlacesTheIdentifierAtTheClickOrShowsTheParcelAgain)
{
    Asetus_Linkki = true;
    FakeDDELinkki linkki;
    muokkaa(2);
    TKuvio *k = Lohko();
    linkki.Vastaukset.push_back([](IDDELinkki &l) {
        l.DDEviesti_nappi = true;
        l.DDEviesti_PLNRO = QStringLiteral("21");
        l.DDEviesti_sr_pa = l.DDEviesti_vl_pa;
    });
    W->PLLisaaTunnusButton->click();
    // The first click does two jobs: it picks the parcel and fixes the identifier point at (530,
    // 330). The next click, at (580, 380), places the text. A drawn parcel has no such click and
    // uses the centre of its box.
    klikkaa({530, 330});
    EXPECT_FALSE(W->PLLisaaTunnusButton->isChecked());
    EXPECT_EQ(tyokalu(), dtPLTunnusPKL);
    EXPECT_EQ(vl::BeepCount(), 0); // the same area
    klikkaa({580, 380});
    TAreaData *a = k->Part(0)->AsAreaData();
    EXPECT_TRUE(sama(a->TunnusPiste, mp(530, 330)));
    EXPECT_EQ(k->KuvioLinkki, QStringLiteral("21"));
    // No answer: the parcel stays shown and keeps its code.
    W->PLLisaaTunnusButton->click();
    klikkaa({530, 330});
    EXPECT_FALSE(k->GetHide());
    EXPECT_EQ(tyokalu(), dtNone);
    EXPECT_EQ(k->KuvioLinkki, QStringLiteral("21"));
}

TEST_F(LohkoTest, RemovingADividingLineTakesTheDanglingRestButNeverABorder)
{
    muokkaa(3);
    jaa(mrCancel);
    ASSERT_EQ(viivoja(2), 2);
    // Counted after the split, which has left a step of its own. The checks below are relative to
    // this number, so they do not depend on how many steps jaa makes.
    const int askeleet = g_UndoStack.Count();
    W->PKLPoisViivaButton->click();
    klikkaa({500, 320}); // a border line
    EXPECT_EQ(viivoja(1), 6);
    EXPECT_EQ(g_UndoStack.Count(), askeleet);
    const Graafi ennen = graafi();
    // This hits the left half, between (500, 350) and (550, 350). The right half would then hang
    // from the border with a loose end, so it goes too and no dividing line is left. The borders
    // stay at 6: the cuts where the line met them are not joined again.
    klikkaa({525, 350});
    EXPECT_EQ(viivoja(2), 0);
    EXPECT_EQ(viivoja(1), 6);
    ASSERT_EQ(g_UndoStack.Count(), askeleet + 1);
    g_UndoStack.Undo(1);
    EXPECT_EQ(graafi(), ennen);
}

TEST_F(LohkoTest, RemovingAGrowthPoint)
{
    muokkaa(3);
    jaa(mrCancel);
    const Graafi ennen = graafi();
    W->PKLPoisPisteButton->click();
    klikkaa({520, 380}); // nothing there
    EXPECT_EQ(graafi(), ennen);
    klikkaa({550, 350});
    // Without the middle point the two halves become one line from border to border, so the count
    // of dividing lines falls from 2 to 1 and not to 0.
    EXPECT_EQ(viivoja(2), 1); // the two halves joined
    g_UndoStack.Undo(1);
    EXPECT_EQ(graafi(), ennen);
}

TEST_F(LohkoTest, MovingAGrowthPointSnapsRecordsAStepPerPickAndNoneForAMiss)
{
    muokkaa(3);
    jaa(mrCancel);
    const int askeleet = g_UndoStack.Count();
    const Graafi ennen = graafi();
    W->PKLSiirraButton->click();
    // A press on a border line picks nothing: no step, the graph as it was.
    klikkaa({500, 320});
    EXPECT_EQ(g_UndoStack.Count(), askeleet);
    EXPECT_EQ(graafi(), ennen);
    // A pick that moves nothing still records one step.
    klikkaa({550, 350});
    EXPECT_EQ(g_UndoStack.Count(), askeleet + 1);
    EXPECT_EQ(graafi(), ennen);
    // Dragged with Shift next to the line's vertex: exactly onto it, with a beep.
    liiku({550, 350});
    hiiri(QEvent::MouseButtonPress, {550, 350});
    // The point is first dragged far from its start and then close to the vertex, with Shift held
    // on both moves and on the release.
    liiku({400, 300}, Qt::ShiftModifier);
    liiku({202, 201}, Qt::ShiftModifier);
    hiiri(QEvent::MouseButtonRelease, {202, 201}, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(vl::BeepCount(), 1);
    // After the split the point inside the parcel is found by its Tyyppi 2. Its coordinates are
    // then compared with the vertex without a tolerance, because snapping has to give the very
    // same point.
    const auto kasvu = std::find_if(G->PointList.begin(), G->PointList.end(),
                                    [](const TPKL_PisteTyyppi &p) { return p.Tyyppi == 2; });
    ASSERT_NE(kasvu, G->PointList.end());
    EXPECT_EQ(kasvu->X, Kulma.X);
    EXPECT_EQ(kasvu->Y, Kulma.Y);
    ASSERT_EQ(g_UndoStack.Count(), askeleet + 2);
    EXPECT_EQ(undoLaji(askeleet + 1), udPKL_line_edit);
    // Two steps lie above the starting count: the pick that moved nothing and the snapped drag.
    // Undoing both must give the graph as it was.
    g_UndoStack.Undo(2);
    EXPECT_EQ(graafi(), ennen);
}

TEST_F(LohkoTest, OutlineDragsRecordTheirKindAndUndoRestoresThem)
{
    muokkaa(2);
    TKuvio *k = Lohko();
    TAreaData *a = k->Part(0)->AsAreaData();
    a->AddTunnusPiste(mp(550, 350), mp(570, 320), 1, QStringLiteral("9"));
    struct Tapaus {
        const char *nimi;
        QPoint alku;
        int laji;
        size_t pisteita;
    } tapaukset[] = {
        {"vertex", {600, 400}, udPLEdit_piste, 4},
        {"edge", {550, 400}, udPLEdit_viiva, 5},
        {"identifier point", {550, 350}, udPLEdit_Tpiste, 4},
        {"text point", {570, 320}, udPLEdit_TTpiste, 4},
        {"leader (taken as the text)", {560, 335}, udPLEdit_TTpiste, 4},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        // Copies are taken in each round before the drag, because the drag changes the outline in
        // place. Each round ends with an undo, so the pixel positions in the table hold for the
        // next one.
        const TXYZLista pisteet = a->PointList;
        const XYZ_Type tunnus = a->TunnusPiste, tekstiP = a->TekstiPiste;
        g_UndoStack.Clear();
        W->PLSiirraButton->setChecked(true);
        veda(t.alku, t.alku + QPoint(7, 9));
        ASSERT_EQ(g_UndoStack.Count(), 1);
        EXPECT_EQ(undoLaji(0), t.laji);
        EXPECT_EQ(a->PointList.size(), t.pisteita);
        g_UndoStack.Undo(1);
        EXPECT_EQ(a->PointList.size(), pisteet.size());
        for (size_t i = 0; i < pisteet.size() && i < a->PointList.size(); ++i)
            EXPECT_TRUE(sama(a->PointList[i], pisteet[i])) << i;
        EXPECT_TRUE(sama(a->TunnusPiste, tunnus));
        EXPECT_TRUE(sama(a->TekstiPiste, tekstiP));
        W->PLSiirraButton->setChecked(false);
    }
}

TEST_F(LohkoTest, BufferStripOnTheFencedBorderLineIsOneUndoStep)
{
    muokkaa(3);
    dialogit.vastaa([](QDialog &dlg) {
        vl::Kirjoita(dlg, "Leveys", QStringLiteral("5"));
        vl::Paina(dlg, "OKButton");
    });
    W->SKLisaaKierraButton->click();
    EXPECT_EQ(tyokalu(), dtLisaaSK);
    // The fence starts on the lower border and goes round it, with its corners outside the parcel
    // to the left and right. The lower border, from x 500 to 600, is wholly inside; the side
    // borders enter it just with their lower ends and must stay without a strip.
    for (QPoint p : {QPoint(550, 400), QPoint(620, 390), QPoint(620, 410), QPoint(480, 410)})
        klikkaa(p);
    oikea({480, 390});
    EXPECT_EQ(tyokalu(), dtNone);
    EXPECT_FALSE(W->SKLisaaKierraButton->isChecked());
    EXPECT_EQ(dialogit.Naytetyt, QStringList{QStringLiteral("vl_suojakaistaForm")});
    // Finds the lower border afresh on each call, by both ends having map Y 200, which is pixel
    // row 400. Searching again after the undo avoids keeping a reference into a list that may have
    // been rebuilt. If no line matches, the first line is returned.
    auto etela = [this]() -> TPKL_ViivaTyyppi & {
        for (TPKL_ViivaTyyppi &l : G->LineList)
            if (G->PointList[size_t(l.Alku)].Y == 200 && G->PointList[size_t(l.Loppu)].Y == 200)
                return l;
        return G->LineList.front();
    };
    // The width is compared without its sign, so the test accepts the strip on either side of the
    // line's direction.
    EXPECT_EQ(std::fabs(etela().Leveys), 5);
    int merkittyja = 0;
    for (const TPKL_ViivaTyyppi &l : G->LineList)
        merkittyja += l.Leveys != 0;
    EXPECT_EQ(merkittyja, 1);
    ASSERT_EQ(g_UndoStack.Count(), 1);
    g_UndoStack.Undo(1);
    EXPECT_EQ(etela().Leveys, 0);
    // Without an edit layer the button does nothing.
    muokkaa(-1);
    W->SKLisaaKierraButton->click();
    EXPECT_FALSE(W->SKLisaaKierraButton->isChecked());
    EXPECT_EQ(tyokalu(), dtNone);
}

TEST_F(LohkoTest, VertexRemovalUndoesWithThePointBackInPlace)
{
    muokkaa(0);
    TKuvio *k = Yleinen->AddKuvio(viivaKuvio(QStringLiteral("VIIVA"), {{300, 500}, {350, 450}, {400, 500}}));
    TPolyLineData *v = k->Part(0)->AsPolyLineData();
    const XYZ_Type keski = v->PointList[1];
    W->PoistaOsaButton->setChecked(true);
    klikkaa({350, 450});
    EXPECT_EQ(tyokalu(), dtNone);
    ASSERT_EQ(v->PointList.size(), 2u);
    ASSERT_EQ(g_UndoStack.Count(), 1);
    EXPECT_EQ(undoLaji(0), udPoistaOsa);
    g_UndoStack.Undo(1);
    ASSERT_EQ(v->PointList.size(), 3u);
    EXPECT_TRUE(sama(v->PointList[1], keski));
    g_UndoStack.Redo(1);
    EXPECT_EQ(v->PointList.size(), 2u);
}

// Every tool of the parcel tools that is handed a figure draws its selection handles, the
// vertex-removal tool among them.
TEST_F(LohkoTest, EveryParcelToolHandedAFigureDrawsItsHandles)
{
    Asetus_Tartuntapiste = true;
    TRecordingCanvas odotettu;
    Lohko()->DrawNelio(odotettu);
    // Guards the comparison below: if the reference drawing had no items, a tool that draws
    // nothing would pass.
    ASSERT_GT(odotettu.Items.size(), 0u);
    for (TDrawingToolList t : {dtOsaPoista, dtLisaaPKL, dtPLTunnusPKL, dtKLTunnusPKL, dtPKLPoistaViiva,
                               dtPKLPoistaPiste, dtPKLEdit, dtPLEdit}) {
        SCOPED_TRACE(int(t));
        TTool *tool = g_Tools->ToolAt(t);
        ASSERT_NE(tool, nullptr);
        TRecordingCanvas C;
        tool->SetKuvio(C, Lohko());
        EXPECT_EQ(C.Items.size(), odotettu.Items.size());
        EXPECT_EQ(C.Count(TRecordingCanvas::kRectangle), odotettu.Count(TRecordingCanvas::kRectangle));
        // These tools are shared through g_Tools and outlive the test's figures, so each one is
        // made to let go of the parcel before the next is tried.
        tool->SetKuvio(C, nullptr);
    }
}

TEST_F(LohkoTest, MovingABorderEndOntoAnotherVertexOrNowhere)
{
    muokkaa(3);
    jaa(mrCancel);
    W->PKLSiirraButton->click();
    // Dropped inside the parcel: a beep and the message, the line stays; the pick is one step.
    const Graafi ennen = graafi();
    // The recorder and this count start after the split, so what follows measures the two drags
    // alone.
    const int askeleet = g_UndoStack.Count();
    MessageRecorder viestit;
    veda({500, 350}, {530, 320});
    EXPECT_EQ(vl::BeepCount(), 1);
    ASSERT_EQ(viestit.count(), 1);
    EXPECT_EQ(viestit.last().Msg, teksti(&Msg_Virheellinen_Siirto));
    EXPECT_EQ(graafi(), ennen);
    EXPECT_EQ(g_UndoStack.Count(), askeleet + 1);
    // Dropped on the upper left corner: the dividing line now ends there.
    veda({500, 350}, {500, 300});
    const auto paat = [this] {
        std::vector<std::pair<long double, long double>> r;
        for (const TPKL_ViivaTyyppi &l : G->LineList)
            if (l.Tyyppi == 2)
                for (int32_t i : {l.Alku, l.Loppu})
                    r.emplace_back(G->PointList[size_t(i)].X, G->PointList[size_t(i)].Y);
        return r;
    }();
    // The upper left corner is (500, 300) on the map, and the old end at pixel (500, 350) is (500,
    // 250). The line must have the first as an end and no longer the second. The corner is an
    // existing vertex, so its coordinates are compared exactly.
    EXPECT_NE(std::find(paat.begin(), paat.end(), std::make_pair(500.0L, 300.0L)), paat.end());
    EXPECT_EQ(std::find(paat.begin(), paat.end(), std::make_pair(500.0L, 250.0L)), paat.end());
    EXPECT_EQ(viestit.count(), 1);
    g_UndoStack.Undo(2);
    EXPECT_EQ(graafi(), ennen);
}

TEST_F(LohkoTest, ModeButtonsShowTheirInstructionAndReleaseBackToNoTool)
{
    struct Tapaus {
        // A pointer to member names the button without needing the window, so the table can be
        // built apart from it and each entry resolved on W in the loop.
        QToolButton *TVL4::*nappi;
        void (*ohje)();
    } tapaukset[] = {
        {&TVL4::PKLPL_to_KLButton, &Ohje_PKLPL_to_KL},  {&TVL4::PKLJakoButton, &Ohje_PKLJako},
        {&TVL4::PKLLisaaTunnusButton, &Ohje_PKLLisaaTunnus}, {&TVL4::PKLPoisViivaButton, &Ohje_PKLPoisViiva},
        {&TVL4::PKLPoisPisteButton, &Ohje_PKLPoisPiste}, {&TVL4::PKLSiirraButton, &Ohje_SiirraPisteita},
        {&TVL4::PLLisaaTunnusButton, &Ohje_PKLLisaaTunnus}, {&TVL4::PLPoisButton, &Ohje_PLPois},
        {&TVL4::PLSiirraButton, &Ohje_SiirraPisteita},  {&TVL4::MRLisaaTunnusButton, &Ohje_MRLisaaTunnus},
        {&TVL4::MRPoisButton, &Ohje_MRPois},            {&TVL4::MRSiirraButton, &Ohje_SiirraPisteita},
        {&TVL4::PMKMR_to_MKButton, &Ohje_PMKMR_to_MK},  {&TVL4::PMKJakoButton, &Ohje_PMKJako},
        {&TVL4::PMKLisaaTunnusButton, &Ohje_PMKLisaaTunnus}, {&TVL4::PMKPoisViivaButton, &Ohje_PMKPoisViiva},
        {&TVL4::PMKPoisPisteButton, &Ohje_PMKPoisPiste}, {&TVL4::PMKSiirraButton, &Ohje_SiirraPisteita},
        {&TVL4::SKLisaaKierraButton, &Ohje_SKLisaaKierra}, {&TVL4::SKPoistaKierraButton, &Ohje_SKPoistaKierra},
    };
    muokkaa(3);
    for (const Tapaus &t : tapaukset) {
        QToolButton *b = W->*t.nappi;
        SCOPED_TRACE(b->objectName().toStdString());
        QString odotus;
        {
            // The inner block ends this recorder before the test's own is made, so the expected
            // instruction is not mistaken for one shown by the button.
            OhjeRecorder r;
            t.ohje();
            odotus = r.last();
        }
        OhjeRecorder ohje;
        g_Tools->SetTool(dtPKLEdit); // a tool left from an earlier press
        b->click();
        EXPECT_TRUE(b->isChecked());
        EXPECT_EQ(ohje.last(), odotus);
        W->Status_Mitta->setText(QStringLiteral("12 m"));
        b->click();
        EXPECT_FALSE(b->isChecked());
        EXPECT_EQ(ohje.last(), QString());
        // These two buttons show an instruction but do not choose a tool, so the tool set before
        // the press is still there after the release. The other buttons of the table release to
        // dtNone.
        const bool vainOhje = b == W->PLPoisButton || b == W->MRPoisButton;
        EXPECT_EQ(tyokalu(), vainOhje ? dtPKLEdit : dtNone);
        // Releasing these two move buttons also clears the measure text in the status bar. For the
        // others "12 m" must still be there, so the check works in both directions.
        const bool mitta = b == W->PKLSiirraButton || b == W->PMKSiirraButton;
        EXPECT_EQ(W->Status_Mitta->text().isEmpty(), mitta);
    }
}

TEST_F(LohkoTest, CopyingABaseParcelMakesItsGraphAndAsksForTheGrowthIdentifier)
{
    // A hidden graph counts as missing. With it shown, the layer would already have a graph with
    // the link code "9" for this parcel.
    PKL->SetHide(); // the layer has no graph of this parcel yet
    muokkaa(3);
    vastaa(dialogit, "A");
    const size_t ennen = KL->Kuviot.size();
    W->PKLPL_to_KLButton->click();
    // One click is enough for both steps: it picks the parcel to copy, and the identifier "A" from
    // the dialog is added without another click on the map.
    klikkaa({530, 330});
    EXPECT_FALSE(W->PKLPL_to_KLButton->isChecked());
    ASSERT_EQ(KL->Kuviot.size(), ennen + 1);
    TKuvio *k = viimeinen(KL);
    EXPECT_EQ(k->KuvioTyyppi, QStringLiteral("PERUSKASVU"));
    EXPECT_EQ(k->KuvioLinkki, QStringLiteral("9"));
    TPerusKasvuLohko *g = nullptr;
    ASSERT_TRUE(k->GetPKL(g));
    ASSERT_EQ(g->TunnusPointList.size(), 1u);
    EXPECT_EQ(g->TunnusPointList[0].UusiTunnus, QStringLiteral("A"));
    EXPECT_EQ(tyokalu(), dtNone);
    ASSERT_EQ(g_UndoStack.Count(), 2);
    EXPECT_EQ(undoLaji(0), udPL_to_PKL_copy);
    EXPECT_EQ(undoLaji(1), udPKL_tunnus_edit);
}

// ---- Tracing from a fence

class JaljitysTest : public LohkoTest {
protected:
    void SetUp() override
    {
        LohkoTest::SetUp();
        // A 100 m square of four lines at pixels x 250..350, y 50..150.
        const QPoint kulmat[] = {{250, 150}, {350, 150}, {350, 50}, {250, 50}};
        // Each side is a separate figure, and the remainder by 4 joins the last corner back to the
        // first. The sides meet exactly at their ends, which is what lets them be traced into one
        // outline.
        for (int i = 0; i < 4; ++i)
            Sivut[i] = Yleinen->AddKuvio(viivaKuvio(QStringLiteral("VIIVA"), {kulmat[i], kulmat[(i + 1) % 4]}));
    }
    void aita(QToolButton *b)
    {
        b->click();
        // The fence runs 10 pixels outside the square. The right click at the fourth corner ends
        // it and starts the tracing.
        for (QPoint p : {QPoint(240, 40), QPoint(360, 40), QPoint(360, 160)})
            klikkaa(p);
        oikea({240, 160});
    }
    TKuvio *Sivut[4] = {};
};

TEST_F(JaljitysTest, TracedBaseParcelGoesThroughTheIdentifierDialog)
{
    muokkaa(2);
    vastaa(dialogit, "7");
    const size_t ennen = PL->Kuviot.size();
    aita(W->PLMuodostaButton);
    ASSERT_EQ(PL->Kuviot.size(), ennen + 1);
    TKuvio *k = viimeinen(PL);
    EXPECT_EQ(k->KuvioTyyppi, QStringLiteral("PERUSLOHKO"));
    EXPECT_EQ(k->ID, 0);
    TAreaData *a = k->Part(0)->AsAreaData();
    EXPECT_EQ(a->Param.Color, 0x0000FFu);
    EXPECT_EQ(a->type_get(), 1);
    // Four corners, then the first and second again: the outline closes and runs over its first
    // edge twice. The two checks below pin this order.
    ASSERT_EQ(a->PointList.size(), 6u);
    EXPECT_TRUE(sama(a->PointList[4], a->PointList[0]));
    EXPECT_TRUE(sama(a->PointList[5], a->PointList[1]));
    EXPECT_DOUBLE_EQ(double(a->GetAla()), 1.0); // the doubled edge adds nothing
    EXPECT_EQ(k->KuvioLinkki, QStringLiteral("7"));
    EXPECT_EQ(Muodostettu_Alue_Lkm, 0);
    EXPECT_EQ(tyokalu(), dtPLTunnusPKL);
    EXPECT_EQ(g_UndoStack.Count(), 0); // a traced figure has no add item
    klikkaa({300, 200});
    EXPECT_EQ(tyokalu(), dtNone);
    ASSERT_EQ(g_UndoStack.Count(), 1);
    EXPECT_EQ(undoLaji(0), udPL_Tunnuspiste_edit);
    EXPECT_FALSE(W->PLMuodostaButton->isChecked());
}

TEST_F(JaljitysTest, CancelledIdentifierDiscardsTheTracedFigureAndNoToolKeepsIt)
{
    muokkaa(2);
    vastaa(dialogit, "7", false);
    const size_t ennen = PL->Kuviot.size();
    aita(W->PLMuodostaButton);
    EXPECT_EQ(PL->Kuviot.size(), ennen);
    EXPECT_EQ(tyokalu(), dtNone);
    // The figure has been removed from the layer, so a pointer left in the identifier tool would
    // refer to a deleted object. The click and the move below would then use it.
    EXPECT_EQ(g_Tools->ToolAt(dtPLTunnusPKL)->Kuvio(), nullptr);
    // The identifier tool chosen again has nothing to work on.
    g_Tools->SetTool(dtPLTunnusPKL);
    klikkaa({300, 200});
    liiku({310, 210});
    EXPECT_EQ(PL->Kuviot.size(), ennen);
}

TEST_F(JaljitysTest, AFenceWithMoreLinesThanTheTableTracesWhatFitsAndSaysSo)
{
    // The layer gives its lines newest first: these come after the square's sides.
    for (int i = 0; i < Jaljitys_Max_Janat; ++i)
        Yleinen->Kuviot.insert(Yleinen->Kuviot.begin(), viivaKuvio(QStringLiteral("VIIVA"), {{280, 80}, {290, 90}}));
    muokkaa(2);
    vastaa(dialogit, "8");
    W->Status_Mitta->clear();
    const size_t ennen = PL->Kuviot.size();
    aita(W->PLMuodostaButton);
    EXPECT_EQ(PL->Kuviot.size(), ennen + 1); // the square's sides came first
    EXPECT_TRUE(W->Status_Mitta->text().contains(QString::number(Jaljitys_Max_Janat)));
}

TEST_F(JaljitysTest, TracedForestEdgeIsRegisteredWithTheForestProgramAndDiscardedWithoutAnAnswer)
{
    Asetus_Linkki_Honkamoon = true;
    FakeDDELinkki linkki;
    muokkaa(2);
    const size_t ennen = PL->Kuviot.size();
    aita(W->MRMuodostaButton);
    // No reply is queued, so this is the whole exchange: the connection is opened, then the forest
    // edge is sent. The list of base parcels is not asked for.
    EXPECT_EQ(linkki.Nimet(), QStringList({QStringLiteral("OpenDDE_HN"), QStringLiteral("SendDDE_HN LISAAMETSA")}));
    EXPECT_EQ(PL->Kuviot.size(), ennen);
    EXPECT_EQ(tyokalu(), dtNone);
    EXPECT_EQ(g_Tools->ToolAt(dtPLTunnusPKL)->Kuvio(), nullptr);
    EXPECT_TRUE(dialogit.Naytetyt.isEmpty());
}

TEST_F(JaljitysTest, ForestEdgeAroundAGapFails)
{
    // Takes away the upper side, from corner 2 to corner 3, so the outline cannot close. The
    // figure is gone after this, and Sivut[2] must not be used any more.
    Yleinen->Kuviot.erase(std::find_if(Yleinen->Kuviot.begin(), Yleinen->Kuviot.end(),
                                       [this](const auto &k) { return k.get() == Sivut[2]; }));
    muokkaa(2);
    MessageRecorder viestit;
    const size_t ennen = PL->Kuviot.size();
    aita(W->MRMuodostaButton);
    EXPECT_EQ(PL->Kuviot.size(), ennen);
    ASSERT_EQ(viestit.count(), 1);
    EXPECT_EQ(viestit.last().Msg, teksti(&Msg_MR_Muodostus_Epaonnistui));
    EXPECT_EQ(tyokalu(), dtNone);
    EXPECT_FALSE(W->MRMuodostaButton->isChecked());
}

TEST_F(JaljitysTest, WithoutAnEditLayerOnlyTheHatchedOutlineIsDrawn)
{
    muokkaa(2);
    W->PLMuodostaButton->click();
    // The edit layer is taken away after the tool was chosen, since the button is pressed while
    // there still is one. The fence can then be drawn, but there is no layer to put the figure on.
    muokkaa(-1);
    for (QPoint p : {QPoint(240, 40), QPoint(360, 40), QPoint(360, 160)})
        klikkaa(p);
    flush();
    auto punaisia = [this] {
        const QImage k = kuva();
        int n = 0;
        // Counts pure red pixels in a window 5 pixels inside the sides, from 255 to 344 across and
        // 55 to 144 down. This keeps the outline itself out, so what is counted is the hatching of
        // the inside.
        for (int y = 55; y < 145; ++y)
            for (int x = 255; x < 345; ++x)
                n += k.pixel(x, y) == qRgb(255, 0, 0);
        return n;
    };
    // The fence is still open here. A count of zero shows that no red was there beforehand, so the
    // red found after the right click comes from the tracing.
    EXPECT_EQ(punaisia(), 0);
    const size_t ennen = PL->Kuviot.size();
    MessageRecorder viestit;
    oikea({240, 160});
    EXPECT_GT(punaisia(), 0);
    EXPECT_EQ(viestit.count(), 0);
    EXPECT_EQ(PL->Kuviot.size(), ennen);
    EXPECT_EQ(tyokalu(), dtNone);
}

} // namespace
