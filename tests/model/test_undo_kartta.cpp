// Map undo items: each kind undone and redone through the global stack.
#include "model/vl_undo_kartta.h"

#include "model/vl_hooks.h"
#include "model/vl_kuviot.h"
#include "model/vl_state.h"
#include "support/vl_testenv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace {

// Drives map undo items through the global undo stack and checks what each leaves behind in the
// view, the figures, the layer calls and the repaint count. A fixture installs a fake window and a
// fake layer sink as the global hooks and points the global state at its own object, so items
// reach the test's data without being handed it. Most tests put the state in its edited form
// first, then submit an item, since submitting does not perform the edit, and then undo and redo
// it. The fakes note calls without acting on them.
class CountingWindow : public IKarttaIkkuna {
public:
    void Invalidate() override { ++invalidates; }
    int invalidates = 0;
};

// One record serves both layer calls: a parcel code call leaves taso null and the corners default,
// a picture call leaves P and tunnus default.
struct LayerCall {
    XYZ_Type P;
    QString tunnus;
    TTaso *taso = nullptr;
    XYZ_Type min, max;
};

class RecordingLayers : public IUndoTasot {
public:
    void PL_Tunnus_Kasvulohkot(const XYZ_Type &P, const QString &tunnus) override
    {
        calls.push_back({P, tunnus, nullptr, {}, {}});
    }
    void BMP_Kulmat(TTaso *Taso, const XYZ_Type &Min, const XYZ_Type &Max) override
    {
        calls.push_back({{}, {}, Taso, Min, Max});
    }
    std::vector<LayerCall> calls;
};

// Copies the view by value in long double, so later edits of the live state cannot change a
// snapshot taken earlier.
struct ViewSnap {
    long double zoom, x, y;
};

// The hooks, the state pointer and the stack are globals, so SetUp and TearDown must stay paired
// or one test's objects would leak into the next.
class UndoKarttaTest : public vl_test::GlobalsTest {
protected:
    void SetUp() override
    {
        GlobalsTest::SetUp();
        InstallKarttaIkkuna(&window);
        InstallUndoTasot(&layers);
        state.KS->WkokoXY = QPoint(400, 300);
        state.KS->WZoom = 2;
        state.KS->WMinXYZ.X = 3400000;
        state.KS->WMinXYZ.Y = 7000000;
        g_State = &state;
    }
    void TearDown() override
    {
        // Items go while the state and hooks they may use are still installed; the stack is global
        // and would otherwise keep them past this fixture.
        g_UndoStack.Clear();
        g_State = nullptr;
        InstallUndoTasot(nullptr);
        InstallKarttaIkkuna(nullptr);
    }
    ViewSnap snap() const { return {state.KS->WZoom, state.KS->WMinXYZ.X, state.KS->WMinXYZ.Y}; }
    // Undoing a pan or zoom may recompute the view, so it is compared within a tolerance. It is
    // looser for coordinates, which run to millions.
    static void expectView(const ViewSnap &a, const ViewSnap &b)
    {
        EXPECT_NEAR(double(a.zoom), double(b.zoom), 1e-12);
        EXPECT_NEAR(double(a.x), double(b.x), 1e-6);
        EXPECT_NEAR(double(a.y), double(b.y), 1e-6);
    }

    CountingWindow window;
    RecordingLayers layers;
    TState state;
};

TEST_F(UndoKarttaTest, MapItemTexts)
{
    // A null figure is enough here because the texts come from the kind alone and the item is
    // never undone or redone.
    TKartta_add_TK_UndoItem item(nullptr, udDrawViiva);
    EXPECT_EQ(item.UndoDescription(), "Undo last line drawn");
    EXPECT_EQ(item.ShortUndoDescription(), "Undo line");
    EXPECT_EQ(item.RedoDescription(), "Redo last line drawn");
    EXPECT_EQ(item.ShortRedoDescription(), "Redo line");
    EXPECT_EQ(item.UndoMenuText(), "&Undo line");
    EXPECT_EQ(item.RedoMenuText(), "&Redo line");
}

TEST_F(UndoKarttaTest, ViewItemsRoundTrip)
{
    const QPoint a(100, 220), b(300, 60);
    struct Case {
        const char *name;
        std::function<void()> edit;
        // Called after the edit: the old view comes in as a parameter, while the zoom-to-view case
        // reads the new one from the live state.
        std::function<std::unique_ptr<TUndoItem>(const ViewSnap &before)> item;
    };
    const std::vector<Case> cases = {
        {"pan", [&] { state.Pan(a, b); }, [&](const ViewSnap &) { return std::make_unique<TKarttaZoomUndoItem>(a, b, udPan); }},
        {"zoom in", [&] { state.ZoomPos(a, b); },
         [&](const ViewSnap &) { return std::make_unique<TKarttaZoomUndoItem>(a, b, udZoomPos); }},
        {"zoom out", [&] { state.ZoomNeg(a, b); },
         [&](const ViewSnap &) { return std::make_unique<TKarttaZoomUndoItem>(a, b, udZoomNeg); }},
        {"zoom to a view", [&] { state.AsetaPiirto(0.25L, 3390000, 6990000); },
         [&](const ViewSnap &before) {
             XYZ_Type pre{before.x, before.y};
             return std::make_unique<TKarttaZoom2UndoItem>(pre, before.zoom, state.KS->WMinXYZ, state.KS->WZoom, udZoom);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from the same view, whatever the previous one left.
        state.KS->WZoom = 2;
        state.KS->WMinXYZ = XYZ_Type{3400000, 7000000};
        const ViewSnap before = snap();
        c.edit();
        const ViewSnap after = snap();
        // Folds zoom and X into one number, 2 * 1000 + 3400000 = 3402000 before the edit, so a
        // change in either shows. An edit that did nothing would make the round trip pass without
        // proving anything.
        ASSERT_NE(double(after.zoom * 1000 + after.x), double(before.zoom * 1000 + before.x));
        // Reset after the edit, so its own repaints are not counted and the final 2 is one for the
        // undo and one for the redo.
        window.invalidates = 0;
        g_UndoStack.Submit(c.item(before));
        expectView(snap(), after); // submitting changes nothing
        EXPECT_EQ(window.invalidates, 0);
        g_UndoStack.Undo(1);
        expectView(snap(), before);
        g_UndoStack.Redo(1);
        expectView(snap(), after);
        EXPECT_EQ(window.invalidates, 2);
    }
}

TEST_F(UndoKarttaTest, ZoomItemRefusesUnusableZoom)
{
    const ViewSnap before = snap();
    // NAN is the undo zoom and 0 the redo zoom. Neither is taken, yet the undo still moves the
    // corner, so X becomes 1 while the zoom stays 2.
    g_UndoStack.Submit(std::make_unique<TKarttaZoom2UndoItem>(XYZ_Type{1, 2}, NAN, XYZ_Type{}, 0, udZoom));
    g_UndoStack.Undo(1);
    EXPECT_EQ(state.KS->WZoom, before.zoom);
    EXPECT_EQ(state.KS->WMinXYZ.X, 1);
    g_UndoStack.Redo(1);
    EXPECT_EQ(state.KS->WZoom, before.zoom);
}

TEST_F(UndoKarttaTest, AddAndDeleteOnlyHideAndShow)
{
    struct Case {
        const char *name;
        std::function<std::unique_ptr<TUndoItem>(TKuvio *)> item;
        // The expected state after submit and after redo; undo must give the opposite.
        bool hiddenAfterEdit;
    };
    const std::vector<Case> cases = {
        {"point drawn", [](TKuvio *k) { return std::make_unique<TKartta_add_TK_UndoItem>(k, udDrawPiste); }, false},
        {"line drawn", [](TKuvio *k) { return std::make_unique<TKartta_add_TK_UndoItem>(k, udDrawViiva); }, false},
        {"text drawn", [](TKuvio *k) { return std::make_unique<TKartta_add_TK_UndoItem>(k, udDrawTeksti); }, false},
        {"base parcel drawn", [](TKuvio *k) { return std::make_unique<TKartta_add_TK_UndoItem>(k, udDrawPL); }, false},
        {"parcel copied", [](TKuvio *k) { return std::make_unique<TKartta_add_TK_UndoItem>(k, udPL_to_PKL_copy); }, false},
        {"figure deleted", [](TKuvio *k) { return std::make_unique<TKarttaPoistaUndoItem>(k, udPoista); }, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TKuvio k;
        k.KuvioTyyppi = "VIIVA";
        // The deletion is played by hand, because the item records an edit already made.
        if (c.hiddenAfterEdit)
            k.SetHide();
        g_UndoStack.Submit(c.item(&k));
        EXPECT_EQ(k.GetHide(), c.hiddenAfterEdit);
        g_UndoStack.Undo(1);
        EXPECT_EQ(k.GetHide(), !c.hiddenAfterEdit);
        g_UndoStack.Redo(1);
        EXPECT_EQ(k.GetHide(), c.hiddenAfterEdit);
        // The figure keeps its data through hiding and showing.
        EXPECT_EQ(k.KuvioTyyppi, "VIIVA");
        g_UndoStack.Clear(); // before the figure goes
    }
}

TEST_F(UndoKarttaTest, KindNotHandledByItsClassOnlyRepaints)
{
    TKuvio k;
    const ViewSnap before = snap();
    // Each item gets a kind that belongs to another class. Figure, link code and view must stay as
    // they were, while three undos and three redos still repaint six times.
    g_UndoStack.Submit(std::make_unique<TKartta_add_TK_UndoItem>(&k, udPan));
    g_UndoStack.Submit(std::make_unique<TKarttaZoomUndoItem>(QPoint(0, 0), QPoint(200, 200), udDrawAlue));
    g_UndoStack.Submit(std::make_unique<TKartta_VA_Tunnus_UndoItem>(&k, "A", "B", udPL_Tunnus_edit));
    window.invalidates = 0;
    g_UndoStack.Undo(3);
    g_UndoStack.Redo(3);
    EXPECT_FALSE(k.GetHide());
    EXPECT_TRUE(k.KuvioLinkki.isEmpty());
    expectView(snap(), before);
    EXPECT_EQ(window.invalidates, 6);
}

TEST_F(UndoKarttaTest, LinkCodeItems)
{
    TKuvio k;
    k.KuvioLinkki = "1234567890";
    // The old code comes first, then the new one, which the figure already carries.
    g_UndoStack.Submit(std::make_unique<TKartta_VA_Tunnus_UndoItem>(&k, "0987654321", "1234567890", udVA_Tunnus_edit));
    g_UndoStack.Undo(1);
    EXPECT_EQ(k.KuvioLinkki, "0987654321");
    g_UndoStack.Redo(1);
    EXPECT_EQ(k.KuvioLinkki, "1234567890");
    EXPECT_TRUE(layers.calls.empty());
}

TEST_F(UndoKarttaTest, ParcelCodeEditFindsSameGraphsAfterAViewChange)
{
    // The edit happens at a window point; the item keeps the map point under it.
    TKuvio pl;
    pl.KuvioTyyppi = "PERUSLOHKO";
    const QPoint clicked(150, 120);
    const XYZ_Type P = state.XY_to_XYZ(clicked);
    pl.KuvioLinkki = "NEW";
    // Built before the zoom, so the map point is worked out with the same view as P and can be
    // compared exactly below.
    g_UndoStack.Submit(std::make_unique<TKartta_PL_Tunnus_UndoItem>(&pl, clicked, "OLD", "NEW", udPL_Tunnus_edit));

    // A wheel zoom pushes no item of its own.
    state.Zoom_I(3);
    // Without this shift, an item that converted the window point only at undo time would pass
    // too.
    ASSERT_NE(state.XY_to_XYZ(clicked).X, P.X);

    g_UndoStack.Undo(1);
    EXPECT_EQ(pl.KuvioLinkki, "OLD");
    g_UndoStack.Redo(1);
    EXPECT_EQ(pl.KuvioLinkki, "NEW");
    ASSERT_EQ(layers.calls.size(), 2u);
    for (const LayerCall &c : layers.calls) {
        EXPECT_EQ(c.P.X, P.X);
        EXPECT_EQ(c.P.Y, P.Y);
    }
    EXPECT_EQ(layers.calls[0].tunnus, "OLD");
    EXPECT_EQ(layers.calls[1].tunnus, "NEW");
}

TEST_F(UndoKarttaTest, PictureCornersGoToTheItemsOwnLayer)
{
    TTaso *const taso = reinterpret_cast<TTaso *>(&state); // any distinct address: only passed on
    const XYZ_Type u1{10, 20}, u2{110, 220}, r1{15, 25}, r2{115, 225};
    // The first corner pair is for undo, the second for redo. The checks below read one coordinate
    // from each of the four corners, so a swapped pair or corner shows.
    g_UndoStack.Submit(std::make_unique<TKartta_BMP_Edit_UndoItem>(taso, u1, u2, r1, r2, ud_BMP_edit));
    g_UndoStack.Undo(1);
    g_UndoStack.Redo(1);
    ASSERT_EQ(layers.calls.size(), 2u);
    EXPECT_EQ(layers.calls[0].taso, taso);
    EXPECT_EQ(layers.calls[0].min.X, 10);
    EXPECT_EQ(layers.calls[0].max.Y, 220);
    EXPECT_EQ(layers.calls[1].min.Y, 25);
    EXPECT_EQ(layers.calls[1].max.X, 115);
}

} // namespace

TEST_F(UndoKarttaTest, SiblingDataItemsCallTheDisplayWithTheirIndexAndGuardThePlanButtons)
{
    struct Naytto : ISRtiedotNaytto {
        void SRtiedot_Ravinteet(int i) override { kutsut << QStringLiteral("R%1").arg(i); }
        void SRtiedot_Tapahtumat(int i) override { kutsut << QStringLiteral("T%1").arg(i); }
        // Logs the argument and then the flag as it stands during the call: S01 is argument 0 with
        // the flag set. The flag must be down again afterwards.
        void SRtiedot_SuunTot(int s) override { kutsut << QStringLiteral("S%1%2").arg(s).arg(YN_SuunTot_Undo); }
        void SRtiedot_HaeTiedot(int v) override { kutsut << QStringLiteral("H%1").arg(v); }
        QStringList kutsut;
    } naytto;
    InstallSRtiedotNaytto(&naytto);
    const int ennen = window.invalidates;
    // The arguments are the undo value, the redo value and the kind, so this one gives H0 on undo
    // and H3 on redo.
    g_UndoStack.Submit(std::make_unique<TKarttaSRtiedotNaytaItem>(0, 3, udSRtiedot_HaeTiedot));
    g_UndoStack.Submit(std::make_unique<TKarttaSRtiedotNaytaItem>(-1, 1, udSRtiedot_Ravinteet));
    g_UndoStack.Submit(std::make_unique<TKarttaSRtiedotNaytaItem>(2, 2, udSRtiedot_Tapahtumat));
    g_UndoStack.Submit(std::make_unique<TKarttaSRtiedotNaytaItem>(0, 1, udSRtiedot_Tapahtumat_suunTot));
    EXPECT_TRUE(naytto.kutsut.isEmpty()); // submitting changes nothing
    g_UndoStack.Undo(4);
    // Undo runs from the last submitted item back, redo in submission order. The -1 reaches the
    // display unchanged.
    EXPECT_EQ(naytto.kutsut, (QStringList{"S01", "T2", "R-1", "H0"}));
    EXPECT_FALSE(YN_SuunTot_Undo);
    naytto.kutsut.clear();
    g_UndoStack.Redo(4);
    EXPECT_EQ(naytto.kutsut, (QStringList{"H3", "R1", "T2", "S11"}));
    // Four undos and four redos, one repaint each.
    EXPECT_EQ(window.invalidates - ennen, 8);
    // The display is a local object, so the global hook must let go of it before the test returns.
    InstallSRtiedotNaytto(nullptr);
}
