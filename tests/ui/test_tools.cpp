// The tool switchboard and the view tools on the real main window: pan threshold, zoom box and
// zoom click, rubber-band involution, the snap marker, cursor and same-tool rules.
#include "test_kartta_fixture.h"

#include "model/vl_undo_kartta.h"

#include <QToolButton>

using namespace vl_test;

namespace {

class ToolsTest : public KarttaTest {};

struct PanCase {
    QPoint d;
    bool pans;
};

TEST_F(ToolsTest, PanDragMovesTheViewOnlyBeyondTenPixels)
{
    const PanCase cases[] = {{{10, 0}, false}, {{6, 8}, false}, {{11, 0}, true}, {{8, 7}, true}, {{50, 30}, true}};
    for (const PanCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.d.x() << "," << c.d.y());
        alkuNakyma();
        g_UndoStack.Clear();
        veda(QPoint(400, 300), QPoint(400, 300) + c.d);
        EXPECT_EQ(g_UndoStack.Count(), c.pans ? 1 : 0);
        EXPECT_DOUBLE_EQ(double(wmin().X), c.pans ? -c.d.x() : 0.0);
        EXPECT_DOUBLE_EQ(double(wmin().Y), c.pans ? c.d.y() : 0.0);
        EXPECT_EQ(g_Tools->GetTool(), dtNone);
    }
    // The last drag: map (400, 300) now sits under pixel (450, 330); undo and redo.
    const QPoint p = g_State->XYZ_to_XY(mp(400, 300));
    EXPECT_EQ(p, QPoint(450, 330));
    g_UndoStack.Undo(1);
    EXPECT_DOUBLE_EQ(double(wmin().X), 0.0);
    EXPECT_DOUBLE_EQ(double(wmin().Y), 0.0);
    g_UndoStack.Redo(1);
    EXPECT_DOUBLE_EQ(double(wmin().X), -50.0);
    EXPECT_DOUBLE_EQ(double(wmin().Y), 30.0);
}

TEST_F(ToolsTest, ZoomBoxEndsAtTheLastMoveAndIsOneShot)
{
    W->ZoomPlusButton->click();
    EXPECT_EQ(g_Tools->GetTool(), dtZoomPos);
    EXPECT_EQ(W->KarttaBox->cursor().shape(), Qt::CrossCursor);
    liiku(QPoint(100, 100));
    paina(QPoint(100, 100));
    liiku(QPoint(300, 250));
    paasta(QPoint(310, 260)); // the release point is not used
    EXPECT_DOUBLE_EQ(double(zoom()), 4.0);
    EXPECT_DOUBLE_EQ(double(wmin().X), 100.0);
    EXPECT_DOUBLE_EQ(double(wmin().Y), 350.0);
    EXPECT_EQ(g_Tools->GetTool(), dtNone);
    EXPECT_EQ(W->KarttaBox->cursor().shape(), Qt::ArrowCursor);
    EXPECT_FALSE(W->ZoomPlusButton->isChecked());
    ASSERT_EQ(g_UndoStack.Count(), 1);
    g_UndoStack.Undo(1);
    EXPECT_DOUBLE_EQ(double(zoom()), 1.0);
    EXPECT_NEAR(double(wmin().X), 0.0, 1e-9);
    EXPECT_NEAR(double(wmin().Y), 0.0, 1e-9);
}

TEST_F(ToolsTest, ZoomClickAndZoomOutDrag)
{
    // A click without movement zooms into the central 60 % box.
    W->ZoomPlusButton->click();
    klikkaa(QPoint(400, 300));
    EXPECT_NEAR(double(zoom()), 800.0 / 480.0, 1e-12);
    EXPECT_NEAR(double(wmin().X), 160.0, 1e-9);
    EXPECT_NEAR(double(wmin().Y), 120.0, 1e-9);
    EXPECT_EQ(g_UndoStack.Count(), 1);
    g_UndoStack.Undo(1);
    EXPECT_NEAR(double(zoom()), 1.0, 1e-12);
    EXPECT_NEAR(double(wmin().X), 0.0, 1e-9);

    W->ZoomMiinusButton->click();
    EXPECT_EQ(g_Tools->GetTool(), dtZoomNeg);
    veda(QPoint(200, 150), QPoint(600, 450));
    EXPECT_DOUBLE_EQ(double(zoom()), 0.5);
    EXPECT_DOUBLE_EQ(double(wmin().X), -400.0);
    EXPECT_DOUBLE_EQ(double(wmin().Y), -300.0);
}

TEST_F(ToolsTest, RubberBandsEraseThemselves)
{
    tasot.lisaa(viivaKuvio(QStringLiteral("VIIVA"), {{50, 150}, {700, 220}, {250, 500}}), 0);
    W->KarttaBox->Invalidate();
    flush();
    const QImage alku = kuva();
    // Zoom rectangle: moving back to the press point leaves a box of no size, so every pixel
    // of the earlier rectangles must be the rendered map again.
    W->ZoomPlusButton->click();
    liiku(QPoint(100, 100));
    paina(QPoint(100, 100));
    liiku(QPoint(300, 250));
    EXPECT_NE(kuva(), alku);
    liiku(QPoint(200, 200));
    liiku(QPoint(100, 100));
    EXPECT_EQ(kuva(), alku);
    paasta(QPoint(100, 100));
    flush();
    // Pan line likewise.
    const QImage alku2 = kuva();
    liiku(QPoint(400, 300));
    paina(QPoint(400, 300));
    liiku(QPoint(430, 310));
    EXPECT_NE(kuva(), alku2);
    liiku(QPoint(400, 300));
    EXPECT_EQ(kuva(), alku2);
    paasta(QPoint(400, 300));
}

// A snapping tool that shows its marker while the mouse moves, as the drawing tools do.
class MerkkiTool : public TMagneettiTool {
public:
    TToolEvent MouseMove(TCanvas &C, QPoint AP) override
    {
        XYZ_Type xyz;
        QPoint xy;
        const TOsuiko o = Magneetti(AP, xyz, xy);
        C.Pen.Mode = pmNotXor;
        Piirra_Merkki(C, xy, o);
        C.Pen.Mode = pmCopy;
        return teNone;
    }
    TToolEvent MouseDown(TCanvas &C, QPoint AP) override
    {
        (void)C;
        Kiinnitetty = KiinnitaPiste(AP);
        return teNone;
    }
    XYZ_Type Kiinnitetty;
};

TEST_F(ToolsTest, SnapMarkerFollowsTheHitAndNeverLeavesAPhantom)
{
    auto oma = std::make_unique<MerkkiTool>();
    MerkkiTool *t = oma.get();
    g_Tools->AsetaTyokalu(dtDrawPolyLine, std::move(oma));
    auto k = std::make_unique<TKuvio>();
    k->KuvioTyyppi = QStringLiteral("VIIVA");
    auto *v = k->AddNew<TPolyLineData>();
    v->PointList = {XYZ_Type{200.37L, 399.62L}, XYZ_Type{600, 399.62L}}; // pixel (200, 200) first
    tasot.lisaa(std::move(k), 0);
    W->KarttaBox->Invalidate();
    flush();
    const QImage alku = kuva();
    g_Tools->SetTool(dtDrawPolyLine);
    vl::setScrollLock(true);

    liiku(QPoint(203, 202));
    EXPECT_TRUE(t->FindP_YN);
    EXPECT_EQ(t->Find_XY, QPoint(200, 200));
    EXPECT_NE(kuva().pixel(200, 192), alku.pixel(200, 192)); // the apex is inverted
    liiku(QPoint(400, 201));                                  // the middle of the edge
    EXPECT_TRUE(t->FindV_YN);
    EXPECT_FALSE(t->FindP_YN);
    EXPECT_EQ(kuva().pixel(200, 192), alku.pixel(200, 192));
    EXPECT_NE(kuva(), alku);
    liiku(QPoint(400, 450)); // empty map
    EXPECT_FALSE(t->FindV_YN);
    EXPECT_EQ(kuva(), alku);

    // A re-render wipes a shown marker: the next move must not draw it a second time.
    liiku(QPoint(203, 202));
    W->KarttaBox->Invalidate();
    flush();
    liiku(QPoint(400, 450));
    EXPECT_EQ(kuva(), alku);

    // A fixed point keeps the vertex's exact coordinates and beeps; snapping off, the click's.
    const int beeps = vl::BeepCount();
    liiku(QPoint(202, 201));
    paina(QPoint(202, 201));
    EXPECT_EQ(t->Kiinnitetty.X, 200.37L);
    EXPECT_EQ(t->Kiinnitetty.Y, 399.62L);
    EXPECT_EQ(vl::BeepCount(), beeps + 1);
    paasta(QPoint(202, 201));
    vl::setScrollLock(false);
    liiku(QPoint(202, 201));
    paina(QPoint(202, 201));
    EXPECT_EQ(t->Kiinnitetty.X, 202.0L);
    EXPECT_EQ(t->Kiinnitetty.Y, 399.0L);
    EXPECT_EQ(vl::BeepCount(), beeps + 1);
}

// Records the switchboard's calls into a tool.
class KirjaTool : public TTool {
public:
    int unset = 0, kuviot = 0, alas = 0;
    void UnSet_Kuvio() override { ++unset; }
    void SetKuvio(TCanvas &C, TKuvio *ATK) override
    {
        ++kuviot;
        TTool::SetKuvio(C, ATK);
    }
    TToolEvent MouseDown(TCanvas &, QPoint) override
    {
        ++alas;
        Active = true;
        return teNone;
    }
};

TEST_F(ToolsTest, SwitchboardRules)
{
    TTools &s = *g_Tools;
    // One pan object serves dtNone and dtPan; there is an object for every tool.
    EXPECT_EQ(s.ToolAt(dtNone), s.ToolAt(dtPan));
    for (int i = dtZoomPos; i < TDrawingToolList_Lkm; ++i)
        EXPECT_NE(s.ToolAt(TDrawingToolList(i)), nullptr);
    EXPECT_NE(dynamic_cast<TMagneettiTool *>(s.ToolAt(dtDrawPL)), nullptr);
    EXPECT_EQ(s.ToolAt(dtDrawPL)->GetTyyppi(), 1);

    // Cursor: a cross outlives a switch to a drawing tool until the pan tool is chosen.
    W->ZoomPlusButton->click();
    EXPECT_EQ(W->KarttaBox->cursor().shape(), Qt::CrossCursor);
    s.SetTool(dtDrawPolyLine);
    EXPECT_EQ(W->KarttaBox->cursor().shape(), Qt::CrossCursor);
    W->SiirraKarttaButton->click();
    EXPECT_EQ(s.GetTool(), dtNone);
    EXPECT_EQ(W->KarttaBox->cursor().shape(), Qt::ArrowCursor);

    // Choosing the current tool again forgets a drag in progress (no pan on release).
    liiku(QPoint(400, 300));
    paina(QPoint(400, 300));
    liiku(QPoint(460, 300));
    s.SetTool(dtPan);
    paasta(QPoint(460, 300));
    EXPECT_EQ(g_UndoStack.Count(), 0);
    EXPECT_DOUBLE_EQ(double(wmin().X), 0.0);

    // UnSet_Kuvio only on a change; SetKuvio only for the figure tools; Active cleared always.
    auto kirja = std::make_unique<KirjaTool>();
    KirjaTool *k = kirja.get();
    g_Tools->AsetaTyokalu(dtEdit, std::move(kirja));
    auto piirto = std::make_unique<KirjaTool>();
    KirjaTool *p = piirto.get();
    g_Tools->AsetaTyokalu(dtDrawPolyLine, std::move(piirto));
    TKuvio kuvio;
    s.SetTool(dtEdit);
    s.SetKuvio(g_Kartta->Canvas(), &kuvio);
    EXPECT_EQ(k->kuviot, 1);
    EXPECT_EQ(k->Kuvio(), &kuvio);
    s.MouseDown(g_Kartta->Canvas(), QPoint(1, 1));
    EXPECT_TRUE(k->IsActive());
    s.SetTool(dtEdit);
    EXPECT_EQ(k->unset, 0);
    EXPECT_FALSE(k->IsActive());
    s.SetTool(dtDrawPolyLine);
    EXPECT_EQ(k->unset, 1);
    s.SetKuvio(g_Kartta->Canvas(), &kuvio);
    EXPECT_EQ(p->kuviot, 0);
    EXPECT_EQ(p->Kuvio(), nullptr);
    // The pan tool keeps its place whatever is asked.
    g_Tools->AsetaTyokalu(dtPan, std::make_unique<KirjaTool>());
    EXPECT_NE(dynamic_cast<TPanTool *>(s.ToolAt(dtPan)), nullptr);
}

} // namespace
