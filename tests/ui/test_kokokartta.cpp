// The overview map: the frame of the main view over a map of 2000 x 1330 m in a box of about
// 200 x 133 pixels, hovering, moving and resizing it, the undo item and the previous view; then
// docking and detaching in the real main window.
#include "support/vl_fake_messages.h"
#include "support/vl_testenv.h"

#include "model/vl_asetukset.h"
#include "model/vl_global.h"
#include "model/vl_state.h"
#include "model/vl_Undo.h"
#include "model/vl_undo_kartta.h"
#include "platform/vl_ini.h"
#include "ui/dialogs/vl_nakymaFrm.h"
#include "ui/dialogs/vl_startup.h"
#include "ui/tools/vl_tool.h"
#include "ui/view/vl_kokokartta.h"
#include "ui/window/mainfrm.h"
#include "ui/window/mainfrm_nakyma.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTest>

#include <memory>

namespace {

// A map of 2000 x 1330 m that draws nothing.
class Kartta2000 : public IKarttaTasot {
public:
    bool GetMinMaxXYZ(XYZ_Type &Min, XYZ_Type &Max) override
    {
        Min = XYZ_Type{0, 0};
        Max = XYZ_Type{2000, 1330};
        return true;
    }
};

class KokoKarttaTest : public vl_test::GlobalsTest {
protected:
    void SetUp() override
    {
        GlobalsTest::SetUp();
        State = std::make_unique<TState>();
        g_State = State.get();
        State->KS->WkokoXY = QPoint(600, 400);
        State->KS->WZoom = 1;
        State->KS->WMinXYZ = XYZ_Type{500, 400};
        InstallKarttaTasot(&Tasot);
        Box.resize(200, 133);
        KK = std::make_unique<TKokoKartta>(&Box);
        KK->Naytetaan = [this] { return Naytetaan; };
        KK->Paivita = [this] { ++Paivityksia; };
        Box.RenderNow();
    }
    void TearDown() override
    {
        g_UndoStack.Clear();
        KK.reset();
        InstallKarttaTasot(nullptr);
        g_State = nullptr;
    }
    // A drag on the overview from a to b in steps.
    void veda(QPoint a, QPoint b)
    {
        KK->MouseMove(a);
        KK->MouseDown(Qt::LeftButton, a);
        KK->MouseMove((a + b) / 2);
        KK->MouseMove(b);
        KK->MouseUp(Qt::LeftButton, b);
    }
    QPoint keski() const { return (KK->Ikkuna_min + KK->Ikkuna_max) / 2; }

    std::unique_ptr<TState> State;
    Kartta2000 Tasot;
    TKarttaBox Box;
    std::unique_ptr<TKokoKartta> KK;
    bool Naytetaan = true;
    int Paivityksia = 0;
};

} // namespace

TEST_F(KokoKarttaTest, FrameFollowsTheViewAndStaysInsideTheBox)
{
    // Fit: zoom min(200 / 2000, 131 / 1330); the view 600 x 400 m at (500, 400).
    EXPECT_EQ(KK->Ikkuna_min, QPoint(49, 53));
    EXPECT_EQ(KK->Ikkuna_max, QPoint(106, 91));
    EXPECT_EQ(Box.Kuva().pixel(49, 70), qRgb(0, 0, 0));
    EXPECT_EQ(Box.Kuva().pixel(50, 70), qRgb(0, 0, 0)); // the inner line
    EXPECT_EQ(Box.Kuva().pixel(70, 70), qRgb(255, 255, 255));

    // A view partly outside the map widens the overview: the whole frame is in the box.
    State->KS->WMinXYZ = XYZ_Type{-500, -300};
    Box.RenderNow();
    EXPECT_GE(KK->Ikkuna_min.x(), 0);
    EXPECT_GE(KK->Ikkuna_min.y(), 0);
    EXPECT_LT(KK->Ikkuna_max.x(), 200);
    EXPECT_LT(KK->Ikkuna_max.y(), 133);

    // Hidden: nothing painted, nothing recorded.
    const QPoint ennen = KK->Ikkuna_min;
    Naytetaan = false;
    State->KS->WMinXYZ = XYZ_Type{1000, 800};
    Box.RenderNow();
    EXPECT_EQ(KK->Ikkuna_min, ennen);
}

TEST_F(KokoKarttaTest, HoverFindsCornersSidesAndInside)
{
    KK->Ikkuna_min = QPoint(50, 40);
    KK->Ikkuna_max = QPoint(120, 90);
    const struct {
        QPoint p;
        int loyty;
        Qt::CursorShape kursori;
    } tapaukset[] = {
        {{47, 37}, 3, Qt::SizeFDiagCursor}, {{46, 36}, 0, Qt::ArrowCursor},  {{53, 60}, 6, Qt::SizeHorCursor},
        {{53, 5}, 6, Qt::SizeHorCursor},    {{80, 88}, 8, Qt::SizeVerCursor}, {{80, 60}, 1, Qt::SizeAllCursor},
        {{117, 43}, 2, Qt::SizeBDiagCursor}, {{118, 92}, 4, Qt::SizeFDiagCursor}, {{52, 88}, 5, Qt::SizeBDiagCursor},
        {{119, 60}, 7, Qt::SizeHorCursor},  {{80, 42}, 9, Qt::SizeVerCursor},
    };
    for (const auto &t : tapaukset) {
        KK->MouseMove(t.p);
        EXPECT_EQ(KK->loyty, t.loyty) << t.p.x() << "," << t.p.y();
        EXPECT_EQ(Box.cursor().shape(), t.kursori) << t.p.x() << "," << t.p.y();
    }
}

// Moving the frame pans by the pixels at the overview's zoom and keeps the zoom; one undo item
// that undo takes back; the view before the drag is the previous view. A frame dragged away
// and back, or a press without a move, changes nothing.
TEST_F(KokoKarttaTest, MovingTheFramePansAndBackAgainLeavesTheView)
{
    const long double z = std::min(200.0L / 2000, 131.0L / 1330);
    const QPoint k = keski();
    veda(k, k + QPoint(10, 0));
    EXPECT_NEAR(double(State->KS->WMinXYZ.X), 500 + 10 / double(z), 1e-9);
    EXPECT_NEAR(double(State->KS->WMinXYZ.Y), 400, 1e-9);
    EXPECT_EQ(State->KS->WZoom, 1);
    EXPECT_EQ(g_UndoStack.Count(), 1);
    EXPECT_EQ(Paivityksia, 1);
    EXPECT_EQ(State->v_KS->WMinXYZ.X, 500); // "Edellinen näkymä" goes back before the drag
    g_UndoStack.Undo(1);
    EXPECT_EQ(State->KS->WMinXYZ.X, 500);

    Box.RenderNow();
    g_UndoStack.Clear();
    const QPoint k2 = keski();
    KK->MouseMove(k2);
    KK->MouseDown(Qt::LeftButton, k2);
    KK->MouseMove(k2 + QPoint(25, 14));
    KK->MouseMove(k2);
    KK->MouseUp(Qt::LeftButton, k2);
    EXPECT_EQ(State->KS->WMinXYZ.X, 500);
    EXPECT_EQ(State->KS->WMinXYZ.Y, 400);
    EXPECT_EQ(g_UndoStack.Count(), 0);

    KK->MouseMove(k2);
    KK->MouseDown(Qt::LeftButton, k2);
    KK->MouseUp(Qt::LeftButton, k2);
    EXPECT_EQ(g_UndoStack.Count(), 0);
    EXPECT_EQ(State->KS->WMinXYZ.X, 500);
}

// The lower-right corner dragged out keeps the centre and the aspect ratio and lowers the zoom;
// dragged in it stops 10 pixels from the other side.
TEST_F(KokoKarttaTest, ResizingKeepsTheCentreAndStopsAtElevenPixels)
{
    const QPoint c0 = keski();
    const QPoint a = KK->Ikkuna_max;
    const double suhde = double(a.y() - KK->Ikkuna_min.y()) / (a.x() - KK->Ikkuna_min.x());
    KK->MouseMove(a);
    ASSERT_EQ(KK->loyty, 4);
    KK->MouseDown(Qt::LeftButton, a);
    KK->MouseMove(a + QPoint(20, 0));
    EXPECT_LE(std::abs(keski().x() - c0.x()), 1);
    EXPECT_LE(std::abs(keski().y() - c0.y()), 1);
    EXPECT_NEAR(double(KK->Ikkuna_max.y() - KK->Ikkuna_min.y()) / (KK->Ikkuna_max.x() - KK->Ikkuna_min.x()), suhde, 0.05);
    KK->MouseUp(Qt::LeftButton, a + QPoint(20, 0));
    EXPECT_LT(State->KS->WZoom, 1);
    EXPECT_EQ(g_UndoStack.Count(), 1);

    Box.RenderNow();
    const QPoint b = KK->Ikkuna_max;
    KK->MouseMove(b);
    KK->MouseDown(Qt::LeftButton, b);
    for (int x = b.x(); x > KK->Ikkuna_min.x() - 20; --x) {
        KK->MouseMove(QPoint(x, b.y()));
        EXPECT_GE(KK->Ikkuna_max.x() - KK->Ikkuna_min.x(), 11);
        EXPECT_GE(KK->Ikkuna_max.y() - KK->Ikkuna_min.y(), 11);
    }
    KK->MouseUp(Qt::LeftButton, b);
}

// The overview's own fit leaves both the view and the previous view as they were.
TEST_F(KokoKarttaTest, OverviewPaintKeepsThePreviousView)
{
    State->KS->WZoom = 1;
    State->arvot_talteen();        // the view before a zoom ...
    State->KS->WZoom = 2;          // ... and the zoom
    State->KS->WMinXYZ = XYZ_Type{700, 500};
    Box.RenderNow();
    EXPECT_EQ(State->KS->WZoom, 2);
    EXPECT_EQ(State->KS->WMinXYZ.X, 700);
    EXPECT_EQ(State->KS->WkokoXY, QPoint(600, 400));
    EXPECT_EQ(State->v_KS->WZoom, 1);
    EXPECT_EQ(State->v_KS->WMinXYZ.X, 500);
    State->talletetut_arvot_palautetaan(); // "Edellinen näkymä"
    EXPECT_EQ(State->KS->WZoom, 1);
    EXPECT_EQ(State->KS->WMinXYZ.X, 500);
    EXPECT_FALSE(YN_KokoKartta_Piirto);
}

// A view so small that its frame would be inverted still gets a frame that moves it.
TEST_F(KokoKarttaTest, TinyViewGetsAMovableFrame)
{
    State->KS->WZoom = 1000; // 0.6 x 0.4 m
    Box.RenderNow();
    EXPECT_GE(KK->Ikkuna_max.x() - KK->Ikkuna_min.x(), TKokoKartta::Min_Kehys);
    EXPECT_GE(KK->Ikkuna_max.y() - KK->Ikkuna_min.y(), TKokoKartta::Min_Kehys);
    const QPoint k = keski();
    KK->MouseMove(k);
    ASSERT_EQ(KK->loyty, 1);
    veda(k, k + QPoint(0, -10));
    EXPECT_GT(State->KS->WMinXYZ.Y, 400);
    EXPECT_EQ(State->KS->WZoom, 1000);
}

namespace {

class NakymaIkkunaTest : public vl_test::GlobalsTest {
protected:
    void SetUp() override
    {
        GlobalsTest::SetUp();
        Kansio = vl_test::tempDir();
        AsetaOhjelmaKansio(Kansio);
        VL4_Komentorivi.clear();
    }
    void TearDown() override
    {
        W.reset();
        AsetaOhjelmaKansio(QString());
    }
    void kaynnista()
    {
        W = std::make_unique<TVL4>();
        W->resize(1100, 800);
        W->show();
        QApplication::processEvents();
    }
    QString Kansio;
    vl_test::MessageRecorder Viestit;
    std::unique_ptr<TVL4> W;
};

} // namespace

TEST_F(NakymaIkkunaTest, MenuDocksPopupDetachesDoubleClickBringsBack)
{
    QFile f(Kansio + QStringLiteral("/VL3.INI"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[N\xe4ytt\xf6]\r\nN\xe4kym\xe4 ikkuna=0\r\n");
    f.close();
    kaynnista();
    TVL4 &w = *W;
    ASSERT_FALSE(w.mmi_kokokartta_naytolla->isChecked());
    w.mmi_kokokartta_naytolla->trigger();
    EXPECT_TRUE(w.mmi_kokokartta_naytolla->isChecked());
    EXPECT_EQ(w.KokoKartta_panel->maximumHeight(), int(std::nearbyint(2.0 * w.Param_Panel->width() / 3.0)));
    EXPECT_FALSE(NakymaIrti(w));
    EXPECT_EQ(w.Ikkunaan->text(), QStringLiteral("Näkymä ikkunaan"));
    EXPECT_EQ(w.Sulje_ikkuna->text(), QStringLiteral("Sulje näkymäikkuna"));
    ASSERT_TRUE(g_KokoKartta);
    w.KokoKarttaBox->RenderNow();
    EXPECT_GT(g_KokoKartta->Ikkuna_max.x(), g_KokoKartta->Ikkuna_min.x());

    w.Ikkunaan->trigger();
    Tvl_nakymaForm &n = *NakymaIkkuna(w);
    EXPECT_TRUE(NakymaIrti(w));
    EXPECT_TRUE(n.isVisible());
    EXPECT_EQ(w.KokoKartta_panel->maximumHeight(), 1);
    EXPECT_EQ(w.Ikkunaan->text(), QStringLiteral("Näkymäikkuna vasempaan alanurkkaan"));
    EXPECT_TRUE(n.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(n.windowTitle(), QStringLiteral("Näkymä"));

    QTest::mouseDClick(n.OmaForm_Nakyma_Panel, Qt::LeftButton);
    EXPECT_FALSE(NakymaIrti(w));
    EXPECT_FALSE(n.isVisible());

    w.Sulje_ikkuna->trigger();
    EXPECT_FALSE(w.mmi_kokokartta_naytolla->isChecked());
    EXPECT_EQ(w.KokoKartta_panel->maximumHeight(), 0);
}

// Detached at the start: the window shows the overview at its stored place, titled "Vyn" in
// Swedish; its place is written at the close.
TEST_F(NakymaIkkunaTest, DetachedWindowComesBackAtItsPlace)
{
    QFile f(Kansio + QStringLiteral("/VL3.INI"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Setup]\r\nKokokartta=1\r\nKieli=Ruotsi\r\nN\xe4kym\xe4_T=120\r\nN\xe4kym\xe4_L=30\r\nN\xe4kym\xe4_W=220\r\n"
            "N\xe4kym\xe4_H=160\r\n");
    f.close();
    kaynnista();
    Tvl_nakymaForm &n = *NakymaIkkuna(*W);
    EXPECT_TRUE(NakymaIrti(*W));
    EXPECT_TRUE(n.isVisible());
    EXPECT_EQ(n.windowTitle(), QStringLiteral("Vyn"));
    EXPECT_EQ(n.size(), QSize(220, 160));
    n.resize(250, 170);
    W->close();
    const TIniFile ini(Kansio + QStringLiteral("/VL3.INI"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Setup"), QStringLiteral("Näkymä_W"), QString()), QStringLiteral("250"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Setup"), QStringLiteral("Näkymä_H"), QString()), QStringLiteral("170"));
}
