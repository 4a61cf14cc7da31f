// The drawing tools on the real main window: figures with their kinds, parts, defaults and
// undo items, the right-button and Esc endings, snapping, rubber bands, the fence, the text and
// sample dialogs and a base parcel with its identifier step.
#include "test_piirto_fixture.h"

#include "support/vl_fake_link.h"

#include "model/vl_asetukset.h"
#include "model/vl_peruskasvulohko.h"
#include "model/vl_viestit.h"
#include "ui/dialogs/vl_TekstiMuokkausFrm.h"
#include "ui/tools/vl_piirtotyokalut.h"
#include "ui/tools/vl_tyokalunapit.h"
#include "ui/dialogs/vl_vilj_tunnusFrm.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QWheelEvent>

using namespace vl_test;

namespace {

// Adds nothing to the shared fixture; it gives the tests below a suite name of their own.
class PiirtoTyokalut : public PiirtoTest {};

// Works for a figure whose first part is a line or an area; other parts have neither list. An
// index beyond the last vertex throws from at() instead of reading past the end.
XYZ_Type piste(const TKuvio *k, int i)
{
    TCData *o = k->Part(0);
    if (TPolyLineData *v = o->AsPolyLineData())
        return v->PointList.at(size_t(i));
    return o->AsAreaData()->PointList.at(size_t(i));
}
// Has the same precondition as piste(). A closing vertex that repeats the first is counted too, so
// a closed square gives 5.
int pisteita(const TKuvio *k)
{
    TCData *o = k->Part(0);
    if (TPolyLineData *v = o->AsPolyLineData())
        return int(v->PointList.size());
    return int(o->AsAreaData()->PointList.size());
}
// Compares without a tolerance. An expected point therefore has to come through mp(), from the
// same pixel that was clicked; a computed point such as one on an edge needs a nearness check
// instead.
bool sama(const XYZ_Type &a, const XYZ_Type &b) { return a.X == b.X && a.Y == b.Y; }
// The text a message shows.
QString teksti(void (*viesti)())
{
    // May be called while a test has a recorder of its own running. The tests do so after they
    // have checked that recorder's count.
    MessageRecorder r;
    viesti();
    return r.count() ? r.last().Msg : QString();
}

// Covers the defaults a new point takes, its undo item, and that the tool stays in use for the
// next click.
TEST_F(PiirtoTyokalut, PointToolAddsAPointPerClickAndStaysChosen)
{
    Asetus_Oletus_Pistetyyppi = 5;
    Asetus_Oletus_Vari = 0x0000FF;
    muokkaa(0);
    // The layer already holds the fixture's figures, so growth is measured from here and not from
    // zero.
    const size_t alku = Yleinen->Kuviot.size();
    W->LisaaPisteButton->click();
    EXPECT_EQ(tyokalu(), dtDrawPiste);
    klikkaa({100, 100});
    ASSERT_EQ(Yleinen->Kuviot.size(), alku + 1);
    TKuvio *k = viimeinen(Yleinen);
    EXPECT_EQ(k->KuvioTyyppi, QStringLiteral("PISTE"));
    EXPECT_EQ(k->ID, 0);
    EXPECT_TRUE(k->GetMuutos());
    TPointData *p = k->Part(0)->AsPointData();
    ASSERT_NE(p, nullptr);
    // The point lies exactly at the clicked pixel's map position, since neither Shift nor Scroll
    // Lock is on to snap it.
    EXPECT_TRUE(sama(p->Param.XYZ, mp(100, 100)));
    EXPECT_EQ(p->type_get(), 5);
    EXPECT_EQ(p->color_get(), 0x0000FFu);
    ASSERT_EQ(g_UndoStack.Count(), 1);
    EXPECT_EQ(undoLaji(0), udDrawPiste);
    EXPECT_EQ(tyokalu(), dtDrawPiste);
    EXPECT_TRUE(W->LisaaPisteButton->isChecked());

    // The button is not pressed again: this second point shows that the tool is still in use.
    klikkaa({120, 100});
    EXPECT_EQ(Yleinen->Kuviot.size(), alku + 2);
    // Undo hides the point and leaves it in Kuviot, so the last figure is still this one and Redo
    // can show it again.
    g_UndoStack.Undo(1);
    EXPECT_TRUE(viimeinen(Yleinen)->GetHide());
    g_UndoStack.Redo(1);
    EXPECT_FALSE(viimeinen(Yleinen)->GetHide());
}

// Runs the line tool and the area tool through the same strokes: a click, a move, a click and the
// right button, then undo and redo of the whole figure.
TEST_F(PiirtoTyokalut, LinesAndAreasEndWithTheRightButtonAsOneUndoItem)
{
    // The two type defaults differ on purpose for the check: a line has to take 3 from the line
    // type, an area 2 from the fill.
    Asetus_Oletus_Viivatyyppi = 3;
    Asetus_Oletus_Rasteri = 2;
    Asetus_Oletus_Vari = 0x00FF00;
    muokkaa(0);
    struct Tapaus {
        QToolButton *nappi;
        const char *laji;
        int undo;
    };
    for (const Tapaus &c : {Tapaus{W->LisaaViivaButton, "VIIVA", udDrawViiva},
                            Tapaus{W->LisaaAlueButton, "ALUE", udDrawAlue}}) {
        SCOPED_TRACE(c.laji);
        // Emptied each round, so that the count of 1 below belongs to the figure just drawn.
        g_UndoStack.Clear();
        c.nappi->click();
        klikkaa({300, 100}); // no move has been seen by this tool before this click
        liiku({350, 120});
        klikkaa({400, 100});
        oikea({400, 200});
        TKuvio *k = viimeinen(Yleinen);
        EXPECT_EQ(k->KuvioTyyppi, QString::fromLatin1(c.laji));
        // Two clicks and the right-click make three vertices; the move between them adds none, and
        // an area gets no closing vertex here.
        ASSERT_EQ(pisteita(k), 3);
        EXPECT_TRUE(sama(piste(k, 0), mp(300, 100)));
        EXPECT_TRUE(sama(piste(k, 2), mp(400, 200))); // the right-click is the last vertex
        EXPECT_EQ(k->Part(0)->type_get(), c.undo == udDrawViiva ? 3 : 2);
        EXPECT_EQ(k->Part(0)->color_get(), 0x00FF00u);
        EXPECT_TRUE(k->Part(0)->isMouseDraw_finish);
        // The vertices do not get undo items of their own; the one item covers the figure from its
        // first click to its end.
        ASSERT_EQ(g_UndoStack.Count(), 1);
        EXPECT_EQ(undoLaji(0), c.undo);
        EXPECT_EQ(tyokalu(), dtNone);
        EXPECT_FALSE(c.nappi->isChecked());
        // The rubber bands are gone: what shows is the map as rendered.
        flush();
        // The picture after the drawing is compared with one rendered anew. A rubber band left
        // behind would be in the first and not in the second.
        const QImage nyt = kuva();
        W->KarttaBox->Invalidate();
        flush();
        EXPECT_EQ(nyt, kuva());
        g_UndoStack.Undo(1);
        EXPECT_TRUE(k->GetHide());
        g_UndoStack.Redo(1);
        EXPECT_FALSE(k->GetHide());
    }
}

TEST_F(PiirtoTyokalut, RightClickFirst)
{
    // The line tool makes a figure of the one right-click vertex.
    muokkaa(0);
    // The right button ends a figure and also gives its last vertex, so with no click before it
    // the line has that single vertex and still counts as a figure with its undo item.
    W->LisaaViivaButton->click();
    const size_t ennen = Yleinen->Kuviot.size();
    oikea({50, 50});
    ASSERT_EQ(Yleinen->Kuviot.size(), ennen + 1);
    EXPECT_EQ(pisteita(viimeinen(Yleinen)), 1);
    EXPECT_EQ(g_UndoStack.Count(), 1);

    // The base-parcel tool makes nothing and leaves a parcel under the click alone.
    g_UndoStack.Clear();
    muokkaa(2);
    // No answer is scripted. The list of shown dialogs must stay empty, which shows that the
    // identifier step is not reached when no parcel was made.
    vl::TDialogiKasikirjoitus dialogit;
    MessageRecorder viestit;
    W->PLPiirraButton->click();
    EXPECT_EQ(tyokalu(), dtDrawPL);
    // The right-click falls on a parcel that is already there, where ending the tool could be
    // mistaken for finishing that parcel. Its identifier "9" must survive.
    oikea({500, 350}); // on the existing parcel's edge
    EXPECT_EQ(PL->Kuviot.size(), 1u);
    EXPECT_EQ(g_UndoStack.Count(), 0);
    EXPECT_EQ(tyokalu(), dtNone);
    EXPECT_TRUE(dialogit.Naytetyt.isEmpty());
    EXPECT_EQ(PL->Kuviot[0]->KuvioLinkki, QStringLiteral("9"));
}

TEST_F(PiirtoTyokalut, EscCancelsALineSoThatRedoBringsItBack)
{
    muokkaa(0);
    W->LisaaViivaButton->click();
    QTest::keyClick(W, Qt::Key_Escape); // nothing drawn: nothing happens
    EXPECT_EQ(g_UndoStack.Count(), 0);

    W->LisaaViivaButton->click();
    klikkaa({300, 300});
    klikkaa({350, 300});
    // The pointer stays usable through Esc and Redo, because a cancelled figure is hidden and not
    // taken out of the layer.
    TKuvio *k = viimeinen(Yleinen);
    QTest::keyClick(W, Qt::Key_Escape);
    EXPECT_TRUE(k->GetHide());
    EXPECT_EQ(tyokalu(), dtNone);
    EXPECT_FALSE(W->LisaaViivaButton->isChecked());
    ASSERT_EQ(g_UndoStack.Count(), 1);
    // Esc leaves its item in the undone state, so Redo works at once with no Undo before it.
    g_UndoStack.Redo(1);
    EXPECT_FALSE(k->GetHide());
    EXPECT_EQ(pisteita(k), 2);
}

TEST_F(PiirtoTyokalut, EscCancelsAnAreaSoThatRedoBringsItBack)
{
    muokkaa(0);
    W->LisaaAlueButton->click();
    klikkaa({300, 300});
    klikkaa({350, 300});
    klikkaa({350, 350});
    // As with the line, this pointer is used again after the cancel to look at the same figure.
    TKuvio *k = viimeinen(Yleinen);
    ASSERT_TRUE(k);
    QTest::keyClick(W, Qt::Key_Escape);
    EXPECT_TRUE(k->GetHide());
    EXPECT_EQ(tyokalu(), dtNone);
    EXPECT_FALSE(W->LisaaAlueButton->isChecked());
    ASSERT_EQ(g_UndoStack.Count(), 1);
    g_UndoStack.Redo(1);
    EXPECT_FALSE(k->GetHide());
    // The three clicked vertices come back as they were; neither the cancel nor the redo closes
    // the ring with a fourth.
    EXPECT_EQ(pisteita(k), 3);
}

// Choosing another tool is a third way to leave a figure, besides the right button and Esc: it
// neither finishes nor cancels it. The rest checks that such a figure can be drawn, saved and
// snapped to.
TEST_F(PiirtoTyokalut, SwitchingToolsMidFigureLeavesWhatWasDrawn)
{
    muokkaa(0);
    W->LisaaAlueButton->click();
    klikkaa({300, 300});
    klikkaa({350, 300});
    TKuvio *k = viimeinen(Yleinen);
    W->LisaaPisteButton->click();
    EXPECT_EQ(tyokalu(), dtDrawPiste);
    EXPECT_EQ(pisteita(k), 2);
    EXPECT_FALSE(k->Part(0)->isMouseDraw_finish);
    // The undo item is made when the figure ends, so an area that was left halfway has none.
    EXPECT_EQ(g_UndoStack.Count(), 0);
    // Such an area still draws (its edge is on the image) and writes (the layer read back has
    // it with its two points).
    W->KarttaBox->Invalidate();
    flush();
    const QImage &kuva = W->KarttaBox->Kuva();
    // Counts the pixels that are not white in a band three pixels high along the edge, staying 5
    // pixels clear of both vertices.
    int reunalla = 0;
    for (int x = 305; x <= 345; ++x)
        for (int y = 299; y <= 301; ++y)
            reunalla += (kuva.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
    // From x = 305 to 345 there are 41 columns, so an unbroken edge gives at least one coloured
    // pixel for each of them.
    EXPECT_GE(reunalla, 41) << "the edge from (300, 300) to (350, 300)";
    // The layer is written to bytes and read into a fresh object, so the two vertices are checked
    // as stored and not as still held in memory.
    TTaso luettu;
    ASSERT_TRUE(luettu.LueTasoTiedosto(Yleinen->TasoTiedostoBytes()));
    ASSERT_EQ(luettu.Kuviot.size(), Yleinen->Kuviot.size());
    const TKuvio *kirjoitettu = luettu.Kuviot.back().get();
    ASSERT_EQ(pisteita(kirjoitettu), 2);
    EXPECT_TRUE(sama(piste(kirjoitettu, 0), mp(300, 300)));
    EXPECT_TRUE(sama(piste(kirjoitettu, 1), mp(350, 300)));
    // The area tool starts a new figure next time, and snaps to the unfinished one.
    W->LisaaAlueButton->click();
    // The press is 2 pixels off the old area's second vertex in both directions, near enough to
    // land on (350, 300) exactly.
    klikkaaM({352, 302}, Qt::ShiftModifier);
    TKuvio *uusi = viimeinen(Yleinen);
    EXPECT_NE(uusi, k);
    EXPECT_TRUE(sama(piste(uusi, 0), mp(350, 300)));
}

// Checks what turns snapping on, how far it reaches, that it also finds edges, and that the figure
// being drawn is left out.
TEST_F(PiirtoTyokalut, SnappingWithShiftOrScrollLock)
{
    muokkaa(0);
    struct Tapaus {
        QPoint siirto;
        bool shift, scrollLock, osuu;
    };
    // The reach is counted along each axis: (4, 4) hits although it is about 5.7 pixels away,
    // while (5, 0) misses at 5. The third and fourth rows show that nearness and a key are both
    // needed.
    const Tapaus tapaukset[] = {
        {{4, 4}, true, false, true},  {{0, 0}, true, false, true},  {{5, 0}, true, false, false},
        {{0, 0}, false, false, false}, {{4, 4}, false, true, true},
    };
    for (const Tapaus &c : tapaukset) {
        SCOPED_TRACE(testing::Message() << c.siirto.x() << "," << c.siirto.y() << " shift " << c.shift);
        // Set in every round, on or off, so that the state of the round before does not carry
        // over.
        vl::setScrollLock(c.scrollLock);
        vl::ResetBeepCount();
        W->LisaaViivaButton->click();
        const QPoint p = QPoint(200, 200) + c.siirto;
        klikkaaM(p, c.shift ? Qt::ShiftModifier : Qt::NoModifier);
        TKuvio *k = viimeinen(Yleinen);
        // If no figure had been made, the last one would still be the fixture's line, whose vertex
        // would then be compared with itself.
        ASSERT_NE(k, Viiva);
        EXPECT_TRUE(sama(piste(k, 0), c.osuu ? Kulma : mp(p.x(), p.y())));
        // A snap is also heard: one beep for a hit, none for a miss.
        EXPECT_EQ(vl::BeepCount(), c.osuu ? 1 : 0);
        // Ends the line far from the corner, outside the snapping reach of the fixture's line.
        oikea({700, 500});
        g_UndoStack.Undo(1); // hidden, so that the next case finds only the fixture's line
    }
    vl::setScrollLock(false);

    // On an edge: a point of the line itself.
    vl::ResetBeepCount();
    W->LisaaViivaButton->click();
    klikkaaM({150, 152}, Qt::ShiftModifier);
    const XYZ_Type r = piste(viimeinen(Yleinen), 0);
    const XYZ_Type a = mp(100, 100);
    // The cross product is zero when r lies on the line through a and Kulma. In pixels from (100,
    // 100), the clicked point gives 100 * 52 - 100 * 50 = 200, a point on the diagonal 0. The
    // snapped point is computed, hence the small tolerance.
    const long double risti = (Kulma.X - a.X) * (r.Y - a.Y) - (Kulma.Y - a.Y) * (r.X - a.X);
    EXPECT_NEAR(double(risti), 0.0, 1e-6);
    // Without this, a click that happened to lie on the line would pass without any snapping.
    EXPECT_FALSE(sama(r, mp(150, 152)));
    EXPECT_EQ(vl::BeepCount(), 1);
    oikea({700, 500});
    g_UndoStack.Undo(1);

    // A vertex of the line being drawn is never snapped to.
    W->LisaaViivaButton->click();
    klikkaa({300, 500});
    klikkaaM({302, 502}, Qt::ShiftModifier);
    // The click is 2 pixels from the first vertex, well within reach, yet the second vertex stays
    // where it was clicked. Otherwise short segments would collapse onto their own start.
    EXPECT_TRUE(sama(piste(viimeinen(Yleinen), 1), mp(302, 502)));
}

TEST_F(PiirtoTyokalut, DistanceTextIsFinnishInEveryLanguage)
{
    muokkaa(0);
    for (TKieli kieli : {TKieli::Suomi, TKieli::Ruotsi}) {
        SetKieli(kieli);
        W->LisaaViivaButton->click();
        klikkaa({100, 100});
        // The move is 30 pixels across and 40 down, so the distance is 50 pixels. The text says
        // 50.00 m, which holds while the fixture's view shows one metre per pixel.
        liiku({130, 140});
        EXPECT_TRUE(W->Status_Mitta->text().startsWith(QStringLiteral("Etäisyys: 50.00 m  edellisestä kulmapisteestä")))
            << W->Status_Mitta->text().toStdString();
        // Ends the line and releases its button, so that the press in the next round chooses the
        // tool again and does not let it go.
        oikea({130, 140});
    }
}

TEST_F(PiirtoTyokalut, RubberLineStartsAtTheVertexAndSurvivesViewChanges)
{
    muokkaa(0);
    W->LisaaViivaButton->click();
    liiku({500, 500});
    flush();
    // The reference picture: the tool is chosen and has seen a move, but there is no vertex and so
    // no rubber line yet.
    const QImage alku = kuva();
    // The first click, with no move before it: the rubber line starts at the clicked vertex.
    paina({100, 100});
    paasta({100, 100});
    liiku({150, 150});
    // Drawing an XOR line a second time removes it. Getting the reference picture back proves that
    // exactly one rubber line was there, running between these two points.
    EXPECT_EQ(xorViiva(kuva(), QPoint(100, 100), QPoint(150, 150)), alku);
    // One notch of the wheel, 120 units upwards, over the point (400, 300). It changes the view
    // while the line is half drawn.
    QWheelEvent e(QPointF(400, 300), W->KarttaBox->mapToGlobal(QPointF(400, 300)), QPoint(), QPoint(0, 120),
                  Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(W->KarttaBox, &e);
    flush();
    const QImage kartta = kuva();
    liiku({300, 300});
    // The vertex is fixed on the map, so its place on the screen has to be worked out again after
    // the zoom.
    const QPoint uusi = g_State->XYZ_to_XY(mp(100, 100));
    // Makes sure that the wheel did change the view; if it had not, the checks after it would show
    // nothing new.
    EXPECT_NE(uusi, QPoint(100, 100));
    // Taking the one rubber line away again gives the rendered map exactly.
    EXPECT_EQ(xorViiva(kuva(), uusi, QPoint(300, 300)), kartta);
    // The same after a repaint without a view change: nothing is erased that the repaint took.
    W->KarttaBox->Invalidate();
    flush();
    const QImage kartta2 = kuva();
    // The repaint has already wiped the old rubber line. Were it drawn once more to erase it, XOR
    // would put it back on the picture, and the comparison below would fail.
    liiku({320, 300});
    EXPECT_EQ(xorViiva(kuva(), uusi, QPoint(320, 300)), kartta2);
}

TEST_F(PiirtoTyokalut, ASnappedFirstVertexStartsTheRubberLineWithoutAStrayStroke)
{
    muokkaa(0);
    W->LisaaAlueButton->click();
    flush();
    const QImage kartta = kuva();
    klikkaaM({204, 204}, Qt::ShiftModifier); // the marker shows, the vertex snaps to (200, 200)
    liiku({300, 300});                       // the marker goes, the rubber line comes
    EXPECT_TRUE(sama(piste(viimeinen(Yleinen), 0), Kulma));
    // The rubber line has to begin at the snapped corner and not at the clicked (204, 204). A
    // leftover marker or a stroke between the two would spoil the match.
    EXPECT_EQ(xorViiva(kuva(), QPoint(200, 200), QPoint(300, 300)), kartta);
}

// The fence has room for 20 points, kept in globals with their count. Clicks beyond that are
// ignored and do not push out earlier points.
TEST_F(PiirtoTyokalut, FenceKeepsItsFirstTwentyPoints)
{
    muokkaa(2);
    W->PLMuodostaButton->click();
    EXPECT_EQ(tyokalu(), dtDraw_Hae_PL);
    for (int i = 0; i < 22; ++i)
        klikkaa({20 + 10 * i, 550});
    // The clicks run from x = 20 to 230 in steps of 10. The twentieth is at 210; those at 220 and
    // 230 must leave no trace.
    EXPECT_EQ(Aita_Lkm, 20);
    for (int i = 0; i < 20; ++i)
        EXPECT_TRUE(sama(Aita_Pisteet[i], mp(20 + 10 * i, 550))) << i;
    // The fence is a selection and not a figure, so the layer and the undo list stay as they were.
    EXPECT_EQ(g_UndoStack.Count(), 0);
    EXPECT_EQ(PL->Kuviot.size(), 1u);
}

TEST_F(PiirtoTyokalut, TextDialogPlacesTheTextWithTheDefaultFont)
{
    muokkaa(0);
    // A global default that the rows below build on, and that one of them changes.
    Asetus_Oletusfontti = QFont(QStringLiteral("Arial"), 10);
    struct Tapaus {
        const char *nimi;
        std::function<void(vl::TDialogiKasikirjoitus &)> vastaa;
        bool teksti;
        int koko;
    };
    // The order of the rows matters: "font 14" changes the default font, and "next text", which
    // picks no font, expects to inherit the 14. Moved before it, that row would get 10.
    const Tapaus tapaukset[] = {
        {"OK", [](vl::TDialogiKasikirjoitus &d) {
             d.vastaa([](QDialog &f) { vl::Kirjoita(f, "TextEdit", QStringLiteral("Pelto")); vl::Paina(f, "OKBtn"); });
         }, true, 10},
        {"Cancel", [](vl::TDialogiKasikirjoitus &d) {
             d.vastaa([](QDialog &f) { vl::Kirjoita(f, "TextEdit", QStringLiteral("Pelto")); vl::Paina(f, "CancelBtn"); });
         }, false, 10},
        {"font cancelled", [](vl::TDialogiKasikirjoitus &d) {
             // The font button alone is pressed, without OK. The text is placed even so, and since
             // the font choice is turned down, it keeps size 10.
             d.vastaa([](QDialog &f) { vl::Kirjoita(f, "TextEdit", QStringLiteral("Pelto")); vl::Paina(f, "BitBtn1"); });
             d.fontti([](QFont &) { return false; });
         }, true, 10},
        {"font 14", [](vl::TDialogiKasikirjoitus &d) {
             d.vastaa([](QDialog &f) { vl::Kirjoita(f, "TextEdit", QStringLiteral("Pelto")); vl::Paina(f, "BitBtn1"); });
             d.fontti([](QFont &f) { f.setPointSize(14); return true; });
         }, true, 14},
        {"next text", [](vl::TDialogiKasikirjoitus &d) {
             d.vastaa([](QDialog &f) { vl::Kirjoita(f, "TextEdit", QStringLiteral("Pelto")); vl::Paina(f, "OKBtn"); });
         }, true, 14},
    };
    for (const Tapaus &c : tapaukset) {
        SCOPED_TRACE(c.nimi);
        g_UndoStack.Clear();
        vl::TDialogiKasikirjoitus dialogit;
        // The answers must be in place before the click on the map, since the dialog opens and is
        // answered during that click.
        c.vastaa(dialogit);
        const size_t ennen = Yleinen->Kuviot.size();
        W->LisaaTekstiButton->click();
        klikkaa({250, 150});
        EXPECT_EQ(dialogit.Naytetyt.first(), QStringLiteral("vl_TekstiMuokkausForm"));
        EXPECT_EQ(tyokalu(), dtNone); // one text per choice of the tool
        EXPECT_FALSE(W->LisaaTekstiButton->isChecked());
        // Cancelling leaves neither figure nor undo item, but the tool has ended and its button is
        // up just as after OK.
        if (!c.teksti) {
            EXPECT_EQ(Yleinen->Kuviot.size(), ennen);
            EXPECT_EQ(g_UndoStack.Count(), 0);
            continue;
        }
        ASSERT_EQ(Yleinen->Kuviot.size(), ennen + 1);
        TKuvio *k = viimeinen(Yleinen);
        EXPECT_EQ(k->KuvioTyyppi, QStringLiteral("TEKSTI"));
        TTextData *t = k->Part(0)->AsTextData();
        EXPECT_EQ(t->Text, QStringLiteral("Pelto"));
        EXPECT_TRUE(sama(t->XYZ1, mp(250, 150)));
        EXPECT_EQ(t->Font.Name, QStringLiteral("Arial"));
        EXPECT_EQ(t->Font.Size, c.koko);
        ASSERT_EQ(g_UndoStack.Count(), 1);
        // A text is recorded with the undo kind that lines use.
        EXPECT_EQ(undoLaji(0), udDrawViiva);
    }
    // The font chosen for one text stays the default after the last row, as the global shows.
    EXPECT_EQ(Asetus_Oletusfontti.pointSize(), 14);
}

TEST_F(PiirtoTyokalut, TextDialogCaptionsFollowTheLanguage)
{
    struct Tapaus {
        TKieli kieli;
        const char *otsikko, *label, *fontti, *peruuta;
    };
    for (const Tapaus &c : {Tapaus{TKieli::Suomi, "Tekstin muokkaus", "Teksti :", "Fontti", "Peruuta"},
                            Tapaus{TKieli::Ruotsi, "Bearbeta texten", "Text :", "Fonter", "Ångra"}}) {
        SetKieli(c.kieli);
        vl::TDialogiKasikirjoitus dialogit;
        // The captions are read inside the scripted answer, while the dialog is on show, and not
        // after its construction.
        dialogit.vastaa([&](QDialog &d) {
            auto &f = static_cast<Tvl_TekstiMuokkausForm &>(d);
            EXPECT_EQ(f.windowTitle(), QString::fromUtf8(c.otsikko));
            EXPECT_EQ(f.Label1->text(), QString::fromUtf8(c.label));
            EXPECT_EQ(f.BitBtn1->text(), QString::fromUtf8(c.fontti));
            EXPECT_EQ(f.CancelBtn->text(), QString::fromUtf8(c.peruuta));
            EXPECT_EQ(f.OKBtn->text(), QStringLiteral("OK"));
        });
        Tvl_TekstiMuokkausForm d;
        // The script reads the captions and presses no button, so the dialog ends as rejected.
        EXPECT_EQ(vl::NaytaDialogi(d), int(QDialog::Rejected));
    }
}

// The link as the real one behaves when it is switched off: it tells the user.
class SuljettuLinkki : public FakeDDELinkki {
public:
    bool OpenDDE() override
    {
        // The base class is called first for its bookkeeping, but its answer is dropped: the false
        // below tells the caller that nothing can be sent.
        FakeDDELinkki::OpenDDE();
        Msg_Linkki_Sarkamo_Pois();
        return false;
    }
};

// Follows the sample number through four endings of the dialog: OK, Cancel, a number fetched over
// the link, and a fetch refused because the link is off.
TEST_F(PiirtoTyokalut, SamplePointTakesItsNumberFromTheDialogOrTheSibling)
{
    muokkaa(1);
    W->VALisaaPisteButton->click();
    EXPECT_EQ(tyokalu(), dtDrawViljPiste);
    EXPECT_TRUE(W->LisaaPisteButton->isChecked());

    {
        vl::TDialogiKasikirjoitus dialogit;
        dialogit.vastaa([](QDialog &d) { vl::Kirjoita(d, "edit1", QStringLiteral("12")); vl::Paina(d, "OKBtn"); });
        klikkaa({300, 300});
    }
    TKuvio *k = viimeinen(Vilj);
    EXPECT_EQ(k->KuvioTyyppi, QStringLiteral("VILJPISTE"));
    EXPECT_EQ(k->KuvioLinkki, QStringLiteral("12"));
    TPointLineData *p = k->Part(0)->AsPointLineData();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(sama(p->Param.XYZ1, mp(300, 300)));
    // A new sample is a point with a line of no length: both ends start at the clicked place.
    EXPECT_TRUE(sama(p->Param.XYZ2, mp(300, 300)));
    EXPECT_EQ(p->type_get(), 71);
    EXPECT_EQ(p->color_get(), 0u);
    ASSERT_EQ(g_UndoStack.Count(), 1);
    EXPECT_EQ(undoLaji(0), udDrawPisteViiva);
    EXPECT_EQ(tyokalu(), dtDrawViljPiste); // further samples follow

    {
        vl::TDialogiKasikirjoitus dialogit;
        dialogit.vastaa([](QDialog &d) { vl::Kirjoita(d, "edit1", QStringLiteral("13")); vl::Paina(d, "CancelBtn"); });
        klikkaa({320, 300});
        // The last figure is still the one numbered 12, so the cancelled sample was not added.
        EXPECT_EQ(viimeinen(Vilj), k);
    }
    {
        FakeDDELinkki linkki;
        // The reply is queued before the dialog is answered. Its "A7" replaces the "5" that was
        // typed, and the fetch ends the dialog without OK.
        linkki.Vastaukset.push_back([](IDDELinkki &l) {
            l.DDEviesti_nappi = true;
            l.DDEviesti_nayte = QStringLiteral("A7");
        });
        vl::TDialogiKasikirjoitus dialogit;
        dialogit.vastaa([](QDialog &d) { vl::Kirjoita(d, "edit1", QStringLiteral("5")); vl::Paina(d, "Hae_sarkamosta_Button"); });
        klikkaa({340, 300});
        EXPECT_EQ(viimeinen(Vilj)->KuvioLinkki, QStringLiteral("A7"));
        ASSERT_EQ(linkki.Lahetykset().size(), 1u);
        EXPECT_EQ(linkki.Lahetykset()[0].event, QStringLiteral("VALITSEMAANAYTE"));
        // The typed number goes out as part of the request, after the comma, although the reply
        // then decides the sample's number.
        EXPECT_EQ(linkki.Lahetykset()[0].viesti, QStringLiteral("Syksy 2024,5"));
    }
    {
        SuljettuLinkki linkki;
        MessageRecorder viestit;
        vl::TDialogiKasikirjoitus dialogit;
        bool auki = false;
        dialogit.vastaa([&](QDialog &d) {
            vl::Kirjoita(d, "edit1", QStringLiteral("5"));
            vl::Paina(d, "Hae_sarkamosta_Button");
            // Read right after the failed fetch and before Cancel: the dialog has to stay open so
            // that the user can still type a number.
            auki = d.isVisible();
            vl::Paina(d, "CancelBtn");
        });
        const size_t ennen = Vilj->Kuviot.size();
        klikkaa({360, 300});
        EXPECT_TRUE(auki);
        EXPECT_EQ(Vilj->Kuviot.size(), ennen);
        // The one message comes from OpenDDE() of the closed link; the dialog must not add its
        // own.
        ASSERT_EQ(viestit.count(), 1);
        EXPECT_EQ(viestit.last().Msg, teksti(&Msg_Linkki_Sarkamo_Pois));
        EXPECT_TRUE(linkki.Lahetykset().empty());
    }
}

TEST_F(PiirtoTyokalut, SampleNumberEditModeUsesTheSameDialogWithUndo)
{
    muokkaa(1);
    TKuvio *k = Vilj->Kuviot[0].get();
    // setChecked() changes the state without the clicked signal, so the click on the map below has
    // to find the mode from the button being down.
    W->VAEditNayteButton->setChecked(true);
    vl::TDialogiKasikirjoitus dialogit;
    QString esitetty;
    dialogit.vastaa([&](QDialog &d) {
        esitetty = static_cast<Tvl_vilj_tunnusForm &>(d).edit1->text();
        vl::Kirjoita(d, "edit1", QStringLiteral("4"));
        vl::Paina(d, "OKBtn");
    });
    klikkaa({700, 100});
    // In edit mode the dialog opens with the number the sample already has, unlike a new sample,
    // where one is typed from nothing.
    EXPECT_EQ(esitetty, QStringLiteral("1"));
    EXPECT_EQ(k->KuvioLinkki, QStringLiteral("4"));
    ASSERT_EQ(g_UndoStack.Count(), 1);
    EXPECT_EQ(undoLaji(0), udVA_Tunnus_edit);
    // Undo gives back the old number; the figure itself stays.
    g_UndoStack.Undo(1);
    EXPECT_EQ(k->KuvioLinkki, QStringLiteral("1"));
}

// NayteKysely() joins its two texts with a comma, drops carriage returns and line feeds inside
// them, and limits the length.
TEST_F(PiirtoTyokalut, SampleRequestHasNoLineBreaksAndFitsTheCommand)
{
    EXPECT_EQ(Tvl_vilj_tunnusForm::NayteKysely(QStringLiteral("Syksy\r\n2024"), QStringLiteral("1\n2")),
              QStringLiteral("Syksy2024,12"));
    const QString pitka = Tvl_vilj_tunnusForm::NayteKysely(QString(200, QLatin1Char('x')), QStringLiteral("7"));
    // The command word with its comma is 16 characters, so of the 200 given characters the query
    // keeps what fits in the remaining 84.
    EXPECT_EQ(pitka.size() + QStringLiteral("VALITSEMAANÄYTE,").size(), 100);
}

TEST_F(PiirtoTyokalut, SampleDialogCaptionsFollowTheLanguage)
{
    struct Tapaus {
        TKieli kieli;
        const char *otsikko, *label, *hae, *peruuta;
    };
    // The third row is a language that is neither Finnish nor Swedish: it shows the Finnish
    // captions, apart from the label, which there ends in a colon.
    for (const Tapaus &c :
         {Tapaus{TKieli::Suomi, "Viljavuusnäyteen numero", "Näytenumero", "Hae Sarkamosta", "Peruuta"},
          Tapaus{TKieli::Ruotsi, "Analysprovets nummer", "Provnummer", "Hämta från Sarkamo", "Ångra"},
          Tapaus{TKieli::Muu, "Viljavuusnäyteen numero", "Näytenumero :", "Hae Sarkamosta", "Peruuta"}}) {
        SetKieli(c.kieli);
        vl::TDialogiKasikirjoitus dialogit;
        dialogit.vastaa([&](QDialog &d) {
            auto &f = static_cast<Tvl_vilj_tunnusForm &>(d);
            EXPECT_EQ(f.windowTitle(), QString::fromUtf8(c.otsikko));
            EXPECT_EQ(f.Tunnus->text(), QString::fromUtf8(c.label));
            EXPECT_EQ(f.Hae_sarkamosta_Button->text(), QString::fromUtf8(c.hae));
            EXPECT_EQ(f.CancelBtn->text(), QString::fromUtf8(c.peruuta));
            EXPECT_EQ(f.edit1->text(), QStringLiteral("8")); // the preset text
        });
        Tvl_vilj_tunnusForm d;
        // Set before the dialog is shown, because the showing copies it to the edit field that the
        // script reads.
        d.text = QStringLiteral("8");
        vl::NaytaDialogi(d);
    }
    // The identifier dialog it derives from.
    struct Tunnus {
        TKieli kieli;
        const char *otsikko, *label, *peruuta;
    };
    for (const Tunnus &c : {Tunnus{TKieli::Suomi, "Tunnuksen muokkaus", "Tunnus", "Peruuta"},
                            Tunnus{TKieli::Ruotsi, "Bearbetning av definition", "Definition", "Ångra"}}) {
        SetKieli(c.kieli);
        vl::TDialogiKasikirjoitus dialogit;
        dialogit.vastaa([&](QDialog &d) {
            auto &f = static_cast<Tvl_pkl_tunnusForm &>(d);
            EXPECT_EQ(f.windowTitle(), QString::fromUtf8(c.otsikko));
            EXPECT_EQ(f.Tunnus->text(), QString::fromUtf8(c.label));
            EXPECT_EQ(f.CancelBtn->text(), QString::fromUtf8(c.peruuta));
            vl::Kirjoita(d, "edit1", QStringLiteral("X1"));
            vl::Paina(d, "OKBtn");
        });
        QString t = QStringLiteral("A");
        // The variable carries the result as well: after OK it holds the typed "X1" in place of
        // "A".
        EXPECT_TRUE(Tvl_pkl_tunnusForm::Kysy(t, QString()));
        EXPECT_EQ(t, QStringLiteral("X1"));
    }
}

// A base parcel takes two steps: the outline with its identifier, and then a click that says where
// the identifier's text goes. With the link off, the identifier comes from a dialog.
TEST_F(PiirtoTyokalut, BaseParcelWithTheLinkOffGetsItsIdentifierFromTheDialog)
{
    Asetus_Linkki = false;
    muokkaa(2);
    vl::TDialogiKasikirjoitus dialogit;
    QString otsikko;
    // Scripted before the drawing starts, since the dialog opens as soon as the right-click closes
    // the outline.
    dialogit.vastaa([&](QDialog &d) {
        otsikko = d.windowTitle();
        vl::Kirjoita(d, "edit1", QStringLiteral("55"));
        vl::Paina(d, "OKBtn");
    });
    W->PLPiirraButton->click();
    for (QPoint p : {QPoint(100, 100), QPoint(200, 100), QPoint(200, 200), QPoint(100, 200)})
        klikkaa(p);
    oikea({100, 100});
    ASSERT_EQ(PL->Kuviot.size(), 2u);
    TKuvio *k = viimeinen(PL);
    EXPECT_EQ(k->KuvioTyyppi, QStringLiteral("PERUSLOHKO"));
    // Four corners and the right-click on the first one give five vertices, the last equal to the
    // first, so the ring is closed.
    ASSERT_EQ(pisteita(k), 5);
    EXPECT_TRUE(sama(piste(k, 4), piste(k, 0)));
    TAreaData *a = k->Part(0)->AsAreaData();
    EXPECT_EQ(a->type_get(), 999);
    EXPECT_EQ(a->Param.Color, 0xFF0000u);
    EXPECT_TRUE(a->isMouseDraw_finish);
    EXPECT_EQ(k->KuvioLinkki, QStringLiteral("55"));
    EXPECT_EQ(dialogit.Naytetyt, QStringList{QStringLiteral("vl_pkl_tunnusForm")});
    EXPECT_EQ(otsikko, QStringLiteral("Tunnuksen muokkaus"));
    // The button's own tool is followed by one that waits for a single click, so the drawing is
    // not over when the dialog closes.
    EXPECT_EQ(tyokalu(), dtPLTunnusPKL); // waiting for the text's place
    klikkaa({150, 250});
    EXPECT_EQ(tyokalu(), dtNone);
    // Each step has its own undo item, so the text's place can be undone while the parcel stays.
    ASSERT_EQ(g_UndoStack.Count(), 2);
    EXPECT_EQ(undoLaji(0), udDrawPL);
    EXPECT_EQ(undoLaji(1), udPL_Tunnuspiste_edit);
    EXPECT_TRUE(sama(a->TekstiPiste, mp(150, 250)));
    // The corners run from 100 to 200 in both directions, so the centre is (150, 150), whatever
    // place was clicked for the text.
    EXPECT_TRUE(sama(a->TunnusPiste, mp(150, 150))); // the box's centre
    EXPECT_EQ(k->Kuvio_PL_tun, QStringLiteral("55"));
}

TEST_F(PiirtoTyokalut, ButtonsCheckTheEditLayer)
{
    MessageRecorder viestit;
    struct Tapaus {
        QToolButton *nappi;
        int taso; // -1 none
        void (*viesti)(); // null: none
        TDrawingToolList tyokalu;
        bool alhaalla;
    };
    // The later rows show what is not refused: the sample button turns into the point tool on the
    // general layer, the forest-edge button also works on a base-parcel layer, and measuring needs
    // no edit layer.
    const Tapaus tapaukset[] = {
        {W->LisaaPisteButton, -1, &Msg_Valitse_Muokattava_Taso, dtNone, false},
        {W->LisaaViivaButton, -1, &Msg_Valitse_Muokattava_Taso, dtNone, false},
        {W->PLPiirraButton, -1, &Msg_Valitse_Muokattava_Taso, dtNone, true},
        {W->PKLUusiButton, -1, &Msg_Lisaystaso_Ei_Valittu2, dtNone, false},
        {W->LisaaViivaButton, 1, &Msg_Vilj_Vain_Naytepisteet, dtNone, false},
        {W->LisaaAlueButton, 1, &Msg_Vilj_Vain_Naytepisteet, dtNone, false},
        {W->LisaaTekstiButton, 1, &Msg_Vilj_Vain_Naytepisteet, dtNone, false},
        {W->VALisaaPisteButton, 0, nullptr, dtDrawPiste, true},
        {W->MRPiirraButton, 2, nullptr, dtDrawPL, true},
        {W->MittaaPituusButton, -1, nullptr, dtPituus, true},
    };
    for (const Tapaus &c : tapaukset) {
        SCOPED_TRACE(c.nappi->objectName().toStdString() + " on layer " + std::to_string(c.taso));
        W->ResetToolButton();
        g_Tools->SetTool(dtNone);
        // Cleared after the releases, so that the count belongs to the click alone.
        viestit.clear();
        if (c.taso >= 0) {
            muokkaa(c.taso);
        } else {
            // Takes the edit mark from the rows of the view, so that a layer chosen by an earlier
            // row of the table is not still in use.
            for (int j = 0; j < W->TasoView->topLevelItemCount(); ++j)
                W->AsetaTasoRivi(W->TasoView->topLevelItem(j), 0, 2);
        }
        c.nappi->click();
        if (!c.viesti) {
            EXPECT_EQ(viestit.count(), 0);
        } else {
            ASSERT_EQ(viestit.count(), 1);
            EXPECT_EQ(viestit.last().Msg, teksti(c.viesti));
        }
        EXPECT_EQ(tyokalu(), c.tyokalu);
        EXPECT_EQ(c.nappi->isChecked(), c.alhaalla);
    }
    // The forest-edge button gives its kind; a second press releases.
    W->ResetToolButton();
    muokkaa(2);
    W->MRPiirraButton->click();
    // The kind comes from the button and not from the layer: layer 2 holds base parcels, yet the
    // kind is 2, the forest edge's.
    EXPECT_EQ(g_Tools->Current()->GetTyyppi(), 2);
    W->MRPiirraButton->click();
    EXPECT_EQ(tyokalu(), dtNone);
    // Every row names a button of the window.
    for (const TTyokaluNappi &r : Tyokalunapit())
        EXPECT_NE(W->findChild<QToolButton *>(QString::fromLatin1(r.Nimi)), nullptr) << r.Nimi;
}

} // namespace

namespace {

// The tool collects points and numbered lines between them instead of one outline, and the
// right-click has to add the line that closes the ring.
TEST_F(PiirtoTyokalut, GrowthParcelLinesToolClosesItsGraph)
{
    muokkaa(2);
    W->PKLUusiButton->click();
    EXPECT_EQ(tyokalu(), dtDrawPKL);
    klikkaa({100, 100});
    klikkaa({200, 100});
    oikea({200, 200});
    TKuvio *k = viimeinen(PL);
    ASSERT_EQ(k->KuvioTyyppi, QStringLiteral("PERUSKASVU"));
    TPerusKasvuLohko *g = k->Part(0)->AsPerusKasvuLohko();
    ASSERT_NE(g, nullptr);
    // The first point comes with its press and again with its release.
    ASSERT_EQ(g->PointList.size(), 4u);
    // The four points are (100, 100) twice, (200, 100) and the right-click's (200, 200), so the
    // right-click's point has index 3.
    EXPECT_EQ(g->PointList[0].X, g->PointList[1].X);
    EXPECT_EQ(g->PointList[3].Y, mp(200, 200).Y);
    // back() on an empty list is undefined, so the test stops here if no line was made.
    ASSERT_FALSE(g->LineList.empty());
    EXPECT_EQ(g->LineList.back().Alku, 0); // closed back to the first point
    // The closing line joins the first point to the last one, index 3, by their places in
    // PointList.
    EXPECT_EQ(g->LineList.back().Loppu, 3);
    // Unlike the other drawing tools, this one leaves no undo item at this stage, though the
    // figure is in the layer and the button is up.
    EXPECT_EQ(g_UndoStack.Count(), 0);
    EXPECT_FALSE(W->PKLUusiButton->isChecked());
}

} // namespace
