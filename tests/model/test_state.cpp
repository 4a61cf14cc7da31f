// The view state: its stored payload, the map-to-pixel transform with its clamp, pan, zoom,
// previous view and the stored-name path rule.
#include "model/vl_asetukset.h"
#include "model/vl_state.h"
#include "support/vl_testenv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace {

XYZ_Type P(long double x, long double y)
{
    XYZ_Type p;
    p.X = x;
    p.Y = y;
    return p;
}

// Every test gets a new S, whose saved view v_KS starts with zoom -1, the mark for nothing saved.
// The helper view() sets zoom, lower-left corner and window size but leaves WMaxXYZ and v_KS
// alone, so a test that depends on those sets them itself.
class StateTest : public vl_test::GlobalsTest {
protected:
    // zoom, lower-left corner and window size
    void view(long double zoom, long double x, long double y, int w, int h)
    {
        S.KS->WZoom = zoom;
        S.KS->WMinXYZ = P(x, y);
        S.KS->WkokoXY = QPoint(w, h);
    }
    TState S;
};

// Builds the expected record by hand instead of through TKarttaState, so that an error shared by
// its writer and reader still shows. The five numbers go out as floats in a fixed order: zoom,
// corner X, corner Y, width, height. Sizes are floats here though they are whole pixels in memory,
// which lets a test feed in 10.5 or NaN.
QByteArray payloadOf(long double zoom, long double x, long double y, long double w, long double h)
{
    TStreamWriter body;
    body.WriteBytes("TPF0");
    body.WriteShortString("TKarttaState");
    body.WriteByte(0);
    body.WriteShortString("KARTTA_STATE");
    for (long double v : {zoom, x, y, w, h})
        body.WriteFloat(v);
    body.WriteByte(0);
    body.WriteByte(0);
    return body.Data();
}

} // namespace

TEST_F(StateTest, KarttaStatePayloadRoundTripsAndValidatesTheZoom)
{
    TKarttaState ks;
    ks.WZoom = 0.25L;
    ks.WMinXYZ = P(3400000.5L, 7000000.25L);
    ks.WkokoXY = QPoint(800, 600);
    TStreamWriter w;
    w.WriteRootObject(ks);
    // Comparing bytes pins the stored order and number format; the read-back below would also pass
    // if both directions changed together.
    EXPECT_EQ(w.Data(), payloadOf(0.25L, 3400000.5L, 7000000.25L, 800, 600));
    TKarttaState back;
    TStreamReader(w.Data()).ReadRootObject(back);
    EXPECT_EQ(back.WZoom, 0.25L);
    EXPECT_EQ(back.WMinXYZ.X, 3400000.5L);
    EXPECT_EQ(back.WMinXYZ.Y, 7000000.25L);
    EXPECT_EQ(back.WkokoXY, QPoint(800, 600));
    EXPECT_FALSE(YN_uudempi_kartta);

    // Zooms of zero, below zero, NaN and infinity are read as 1. A size that does not fit an int,
    // such as NaN or 1e20, becomes 1 as well, while a negative height is kept and raises
    // YN_uudempi_kartta.
    const long double inf = std::numeric_limits<long double>::infinity();
    const struct {
        long double zoom, w, h;
        long double wantZoom;
        QPoint wantSize;
        bool newer;
    } cases[] = {
        {0, 10.5L, 11.5L, 1, {10, 12}, false}, // sizes round half to even
        {-3, 1, 1, 1, {1, 1}, false},
        {std::nanl(""), 1, 1, 1, {1, 1}, false},
        {inf, 1, 1, 1, {1, 1}, false},
        {2, 500, -400, 2, {500, -400}, true},
        {2, std::nanl(""), 1e20L, 2, {1, 1}, false},
    };
    for (const auto &c : cases) {
        // The flag is a global that the fifth row raises, so without this reset the sixth row
        // would see it still set.
        YN_uudempi_kartta = false;
        TKarttaState k;
        TStreamReader(payloadOf(c.zoom, 0, 0, c.w, c.h)).ReadRootObject(k);
        EXPECT_EQ(k.WZoom, c.wantZoom);
        EXPECT_EQ(k.WkokoXY, c.wantSize);
        EXPECT_EQ(YN_uudempi_kartta, c.newer);
    }
}

TEST_F(StateTest, TransformRoundsHalfToEvenAndInverts)
{
    // At zoom 1 and height 100 the point (2.5, 100) gives x 2.5, rounded to the even 2, and y 100
    // - 100 = 0. The next point gives 3.5, rounded to 4, and 100 - 99.5 = 0.5, rounded to 0.
    view(1, 0, 0, 500, 100);
    EXPECT_EQ(S.XYZ_to_XY(P(2.5L, 100)), QPoint(2, 0));
    EXPECT_EQ(S.XYZ_to_XY(P(3.5L, 99.5L)), QPoint(4, 0));
    // Pixel y grows downwards while map Y grows upwards: x is (1010 - 1000) * 2 = 20 and y is 400
    // - (2010 - 2000) * 2 = 380. The inverse divides by the zoom and returns the same point.
    view(2, 1000, 2000, 500, 400);
    EXPECT_EQ(S.XYZ_to_XY(P(1010, 2010)), QPoint(20, 380));
    const XYZ_Type m = S.XY_to_XYZ(QPoint(20, 380));
    EXPECT_EQ(m.X, 1010);
    EXPECT_EQ(m.Y, 2010);
    EXPECT_EQ(S.XYZmitta_to_XYmitta(5), 10);
    EXPECT_EQ(S.XYmitta_to_XYZmitta(5), 2.5L);
}

// A point outside the box does not slide to the nearest edge: both coordinates are replaced, so
// (2500, 100) lands on (2000, 2000). The sign of the coordinate that is within range picks the
// corner, and a point exactly on the limits, such as (2000, -1000), stays as it is.
TEST_F(StateTest, PixelsOutsideTheBoxBecomeItsCorners)
{
    view(1, 0, 0, 500, 0); // H 0: pixel y = -Y
    Asetus_Naytonohjainlaatu = 2;
    const struct {
        long double x, y; // pixel wanted before clamping
        QPoint want;
    } cases[] = {
        {2500, 100, {2000, 2000}},   {2500, -50, {2000, -1000}},  {100, 2500, {2000, 2000}},
        {-50, 2500, {-1000, 2000}},  {-1500, 100, {-1000, 2000}}, {-1500, -50, {-1000, -1000}},
        {100, -1500, {2000, -1000}}, {-50, -1500, {-1000, -1000}}, {2000, -1000, {2000, -1000}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(S.XYZ_to_XY(P(c.x, -c.y)), c.want) << double(c.x) << "," << double(c.y);

    // The pixel (2500, 100) lies outside the quality 2 box but inside these three, so it passes
    // unchanged. The first row shows that printing takes precedence over the quality setting.
    const struct {
        bool printing;
        int quality;
        QPoint want;
    } boxes[] = {{true, 2, {2500, 100}}, {false, 1, {2500, 100}}, {false, 0, {2500, 100}}};
    for (const auto &b : boxes) {
        YN_Tulostus = b.printing;
        Asetus_Naytonohjainlaatu = b.quality;
        EXPECT_EQ(S.XYZ_to_XY(P(2500, -100)), b.want);
    }
    YN_Tulostus = false;
    Asetus_Naytonohjainlaatu = 1;
    // The limits themselves belong to the box, so 6001 is the first x beyond quality 1; y was in
    // range at 100 but still becomes 6000.
    EXPECT_EQ(S.XYZ_to_XY(P(6001, -100)), QPoint(6000, 6000));

    // Far-off, infinite and NaN coordinates land on corners without undefined conversions.
    Asetus_Naytonohjainlaatu = 0;
    const long double inf = std::numeric_limits<long double>::infinity();
    // With height 0 the pixel y of 1e30 is -1e30, so the second point goes to the low corner on
    // both axes. NaN counts as beyond the upper limit, which sends it to the high corner.
    EXPECT_EQ(S.XYZ_to_XY(P(1e30L, 0)), QPoint(16000, 16000));
    EXPECT_EQ(S.XYZ_to_XY(P(-1e30L, 1e30L)), QPoint(-15000, -15000));
    EXPECT_EQ(S.XYZ_to_XY(P(-inf, 0)), QPoint(-15000, 16000));
    EXPECT_EQ(S.XYZ_to_XY(P(std::nanl(""), 0)), QPoint(16000, 16000));
    EXPECT_EQ(S.XYZ_to_XY(P(0, std::nanl(""))), QPoint(16000, 16000));
}

// The top edge lies at 400 / 2 = 200 m. A new height of 300 pixels covers 150 m, so the lower edge
// must rise to 50 for the top to stay at 200. The two strings give the window's size in metres,
// not in pixels.
TEST_F(StateTest, ResizeKeepsTheTopEdge)
{
    view(2, 0, 0, 500, 400);
    S.KarttaKoko(600, 300);
    EXPECT_EQ(S.KS->WMinXYZ.Y, 50);
    EXPECT_EQ(S.KS->WMaxXYZ.X, 300);
    EXPECT_EQ(S.KS->WMaxXYZ.Y, 200);
    EXPECT_EQ(S.KS->WkokoXY, QPoint(600, 300));
    EXPECT_EQ(S.getKartanLeveys(), "300");
    EXPECT_EQ(S.getKartanKorkeus(), "150");
}

TEST_F(StateTest, ZoomInAndOutOfADraggedOrClickedBox)
{
    view(1, 0, 0, 500, 400);
    // The window is 500 m wide, so 60 % is 300 m with a margin of 100 m on each side; in height
    // the margin is 80 m. The new zoom is 500 pixels over 300 m.
    S.ZoomPos(QPoint(250, 200), QPoint(251, 201)); // a click: the central 60 %
    EXPECT_EQ(S.KS->WMinXYZ.X, 100);
    EXPECT_EQ(S.KS->WMinXYZ.Y, 80);
    EXPECT_EQ(S.KS->WZoom, 500.0L / 300);
    EXPECT_EQ(S.v_KS->WZoom, 1); // saved

    view(1, 0, 0, 500, 400);
    // view() does not touch the upper right corner, so it is set to match the 500 x 400 window
    // before zooming out. Zoom 0.6 then shows 500 / 0.6 = 833.33 m, which is 166.67 m more on
    // either side.
    S.KS->WMaxXYZ = P(500, 400);
    S.ZoomNeg(QPoint(10, 10), QPoint(10, 10));
    EXPECT_NEAR(double(S.KS->WZoom), 0.6, 1e-15);
    EXPECT_NEAR(double(S.KS->WMinXYZ.X), -166.6667, 1e-3);
    EXPECT_NEAR(double(S.KS->WMinXYZ.Y), -133.3333, 1e-3);
    EXPECT_NEAR(double(S.KS->WMaxXYZ.X), 666.6667, 1e-3);
    EXPECT_NEAR(double(S.KS->WMaxXYZ.Y), 533.3333, 1e-3);

    // A box under 15 px of map width changes nothing but the saved view.
    view(1, 0, 0, 20, 20);
    // The -1 is a marker: finding 1 there afterwards proves that the view was saved even though
    // the zoom was refused. The click box is 60 % of 20 pixels, 12 m at zoom 1, which is under the
    // limit of 15.
    S.v_KS->WZoom = -1;
    S.ZoomPos(QPoint(5, 5), QPoint(6, 6));
    EXPECT_EQ(S.KS->WZoom, 1);
    EXPECT_EQ(S.KS->WMinXYZ.X, 0);
    EXPECT_EQ(S.v_KS->WZoom, 1);
}

TEST_F(StateTest, ZoomAllFitsTheBoxOrCentresASinglePoint)
{
    // Fitting takes 17 pixels off the height, so 417 leaves 400. The two candidates are 500 / 1000
    // = 0.5 and 400 / 500 = 0.8, and the smaller one wins because both directions must fit.
    view(3, 5, 5, 500, 417);
    S.ZoomAll(P(0, 0), P(1000, 500));
    EXPECT_EQ(S.KS->WZoom, 0.5L);
    EXPECT_EQ(S.KS->WMinXYZ.X, 0);
    EXPECT_EQ(S.KS->WMaxXYZ.X, 1000);
    EXPECT_EQ(S.v_KS->WZoom, 3);

    YN_KokoKartta_Piirto = true; // the overview fits with H - 2
    // Here 102 - 2 = 100 pixels for 100 m gives exactly 1; taking off 17 would give 0.85.
    view(3, 5, 5, 1000, 102);
    S.ZoomAll(P(0, 0), P(100, 100));
    EXPECT_EQ(S.KS->WZoom, 1);
    YN_KokoKartta_Piirto = false;

    S.v_KS->WZoom = -1;
    view(3, 5, 5, 500, 417);
    // A box without size has no scale to fit, so the zoom becomes 1 and the lower-left corner is
    // placed 100 m left of and below the point: 50 - 100 = -50 and 60 - 100 = -40.
    S.ZoomAll(P(50, 60), P(50, 60));
    EXPECT_EQ(S.KS->WZoom, 1);
    EXPECT_EQ(S.KS->WMinXYZ.X, -50);
    EXPECT_EQ(S.KS->WMinXYZ.Y, -40);
    EXPECT_EQ(S.v_KS->WZoom, -1); // not saved

    view(3, 5, 5, 500, 417);
    // Fitting 1e8 m into 500 pixels would need a zoom of 0.000005. Such a box is refused before
    // anything is saved, so v_KS keeps its -1.
    S.ZoomAll(P(0, 0), P(1e8L, 10));
    EXPECT_EQ(S.KS->WZoom, 3);
    EXPECT_EQ(S.v_KS->WZoom, -1);
}

TEST_F(StateTest, ZoomsThatWouldNotBeFiniteAndPositiveKeepTheView)
{
    // From the second view() call on, the view is not set again between the steps, so a call that
    // altered it would also fail the checks after it. The label tells which call was the first.
    const auto same = [&](const char *what) {
        EXPECT_EQ(S.KS->WZoom, 2) << what;
        EXPECT_EQ(S.KS->WMinXYZ.X, 10) << what;
        EXPECT_EQ(S.KS->WMinXYZ.Y, 20) << what;
    };
    view(2, 10, 20, 500, 17); // a minimised window: H - 17 = 0
    S.ZoomAll(P(0, 0), P(100, 100));
    same("ZoomAll with no height");
    view(2, 10, 20, 500, 400);
    S.ZoomAll(P(100, 100), P(0, 0));
    same("ZoomAll of a reversed box");
    S.Zoom_mk(0);
    same("Zoom_mk(0)");
    S.Zoom_mk(std::nanl(""));
    same("Zoom_mk(NaN)");
    S.Zoom_P(-200);
    same("Zoom_P(-200)");
    S.Zoom_I(-250);
    same("Zoom_I(-250)");
    S.AsetaPiirto(0, 10, 20);
    same("AsetaPiirto(0)");
}

TEST_F(StateTest, StepZoomAndScaleKeepTheCentre)
{
    view(1, 0, 0, 500, 400);
    // Zoom_I(0) multiplies the zoom by 1.3. The centre (250, 200) stays put, and half the window
    // shrinks from 250 to 250 / 1.3 m in width and from 200 to 200 / 1.3 m in height.
    S.Zoom_I(0);
    EXPECT_EQ(S.KS->WZoom, 1.3L);
    EXPECT_NEAR(double(S.KS->WMinXYZ.X), 250 - 250 / 1.3, 1e-9);
    EXPECT_NEAR(double(S.KS->WMaxXYZ.Y), 200 + 200 / 1.3, 1e-9);
    view(1, 0, 0, 500, 400);
    S.Zoom_P(100);
    EXPECT_EQ(S.KS->WZoom, 1 / 1.5L);
    view(1, 0, 0, 500, 400);
    // Zoom_mk sets the zoom itself instead of multiplying it. At 4 the window covers 125 x 100 m,
    // so its corner lies 62.5 and 50 m from the centre.
    S.Zoom_mk(4);
    EXPECT_EQ(S.KS->WZoom, 4);
    EXPECT_EQ(S.KS->WMinXYZ.X, 250 - 62.5L);
    EXPECT_EQ(S.KS->WMinXYZ.Y, 200 - 50);
}

TEST_F(StateTest, PansMoveTheWindow)
{
    view(2, 0, 0, 500, 400);
    S.KS->WMaxXYZ = P(250, 200);
    // The mouse moves 20 pixels right and 10 up, which at zoom 2 is 10 and 5 m. For the map to
    // follow it, the window moves the opposite way, left and down.
    S.Pan(QPoint(100, 100), QPoint(120, 90)); // the map follows the mouse
    EXPECT_EQ(S.KS->WMinXYZ.X, -10);
    EXPECT_EQ(S.KS->WMinXYZ.Y, -5);
    EXPECT_EQ(S.KS->WMaxXYZ.X, 240);

    // A step of 0 means the default one, here 50 of the 250 m in width and 40 of the 200 m in
    // height. Another value is taken as metres. Corner and WMaxXYZ both start at zero, so the
    // expected moves are also the expected coordinates.
    const struct {
        void (TState::*op)(int);
        int v;
        long double dx, dy, dmaxX;
    } steps[] = {
        {&TState::Pan_Y, 0, 0, 40, 0},  {&TState::Pan_A, 7, 0, -7, 0}, {&TState::Pan_V, 0, -50, 0, 0},
        {&TState::Pan_O, 0, 50, 0, 50}, {&TState::Pan_O, 3, 3, 0, 3},
    };
    for (const auto &s : steps) {
        view(2, 0, 0, 500, 400);
        S.KS->WMaxXYZ = P(0, 0);
        S.v_KS->WZoom = -1;
        (S.*s.op)(s.v);
        EXPECT_EQ(S.KS->WMinXYZ.X, s.dx);
        EXPECT_EQ(S.KS->WMinXYZ.Y, s.dy);
        EXPECT_EQ(S.KS->WMaxXYZ.X, s.dmaxX);
        EXPECT_EQ(S.v_KS->WZoom, 2); // saved first
    }
}

TEST_F(StateTest, PreviousViewIsASwap)
{
    view(1, 0, 0, 500, 400);
    // A saved zoom of -1 means that there is no previous view, so the call must leave the current
    // one alone. Once something is saved the two views change places, and a second call returns to
    // zoom 4.
    S.talletetut_arvot_palautetaan(); // nothing saved
    EXPECT_EQ(S.KS->WZoom, 1);
    EXPECT_EQ(S.v_KS->WZoom, -1);
    S.Zoom_mk(4);
    S.talletetut_arvot_palautetaan();
    EXPECT_EQ(S.KS->WZoom, 1);
    EXPECT_EQ(S.KS->WMinXYZ.X, 0);
    S.talletetut_arvot_palautetaan();
    EXPECT_EQ(S.KS->WZoom, 4);
}

TEST_F(StateTest, MapExtent)
{
    view(3, 0, 0, 500, 400);
    // An extent of a single point is widened by 10 m on each side, giving -5 and 16, and the zoom
    // returns to 1 without a save. The second extent has a size, so it is taken as it is and the
    // view is saved.
    S.kartta_min_max_update(P(5, 6), P(5, 6));
    EXPECT_EQ(S.KS->WZoom, 1);
    EXPECT_EQ(S.KS->KarttaMinXYZ.X, -5);
    EXPECT_EQ(S.KS->KarttaMaxXYZ.Y, 16);
    EXPECT_EQ(S.v_KS->WZoom, -1);
    S.kartta_min_max_update(P(1, 2), P(30, 40));
    EXPECT_EQ(S.KS->KarttaMinXYZ.Y, 2);
    EXPECT_EQ(S.KS->KarttaMaxXYZ.X, 30);
    EXPECT_EQ(S.v_KS->WZoom, 1);
}

// A :TILA: prefix selects the Tila_DIR folder, a full path stays as it is, and a plain name is
// placed beside the map file. When the map has no folder of its own, as with UUSI or farm.V3K,
// Tila_DIR is used instead.
TEST_F(StateTest, StoredNamesResolveWithoutChangingTheMapFile)
{
    S.Tila_DIR = QStringLiteral("C:\\Tila");
    const struct {
        const char *map, *name, *want;
    } cases[] = {
        {"C:\\Maps\\farm.V3K", ":TILA:kartat\\a.V3T", "C:\\Tila\\kartat\\a.V3T"},
        {"C:\\Maps\\farm.V3K", "a.V3T", "C:\\Maps\\a.V3T"},
        {"C:\\Maps\\farm.V3K", "D:\\x\\y.V3T", "D:\\x\\y.V3T"},
        {"C:\\Maps\\farm.V3K", "/home/u/y.V3T", "/home/u/y.V3T"},
        {"/home/u/maps/farm.V3K", "a.V3T", "/home/u/maps/a.V3T"},
        {"UUSI", "uusi.V3T", "C:\\Tila\\uusi.V3T"},
        {"farm.V3K", "sub\\a.V3T", "C:\\Tila\\sub\\a.V3T"},
        {"C:\\Maps\\farm.V3K", "x:TILA:a.V3T", "x:TILA:a.V3T"}, // the prefix only counts at the start
    };
    for (const auto &c : cases) {
        S.KarttaFile = QString::fromUtf8(c.map);
        EXPECT_EQ(S.Tee_V3T_Tied(QString::fromUtf8(c.name)), QString::fromUtf8(c.want)) << c.name;
        EXPECT_EQ(S.Tee_SHP_Tied(QString::fromUtf8(c.name)), QString::fromUtf8(c.want));
        EXPECT_EQ(S.KarttaFile, QString::fromUtf8(c.map));
    }
    // At most two doubled backslashes are made single.
    S.Tila_DIR = QStringLiteral("C:\\\\T\\\\");
    S.KarttaFile = QStringLiteral("C:\\Maps\\farm.V3K");
    // The folder ends in two backslashes and the join adds a third. The pair after the drive
    // becomes one, one pair of the three before k becomes one and so leaves two, and the pair
    // before a.bmp stays.
    EXPECT_EQ(S.Tee_rasteri_Tied(QStringLiteral(":TILA:k\\\\a.bmp")), QStringLiteral("C:\\T\\\\k\\\\a.bmp"));
}

TEST(KarttaStateRegistry, RegistersByName)
{
    // Objects are created from the class name in a stream, so the class must be registered before
    // the name can be looked up.
    RegisterKarttaState();
    auto obj = CreateStreamObject(QStringLiteral("TKarttaState"));
    ASSERT_NE(obj, nullptr);
    EXPECT_NE(dynamic_cast<TKarttaState *>(obj.get()), nullptr);
}

// The transform gives exactly the pixels of the rule "long double, rounded halves to even with
// std::nearbyint, then clamped to a corner of the pixel box", ties at .5 and every box included.
// The reference is the rule as written: the boxes and the corner table as data, first row that
// matches decides; NaN counts as out of range (beyond hi).
TEST_F(StateTest, TransformMatchesTheExactRule)
{
    struct Laatikko {
        bool printing;
        int quality;
        int lo, hi;
    };
    // Quality 7 stands for a value outside the known settings and gets the box of quality 0. The
    // printing row has quality 2 to show that the setting is ignored then.
    const Laatikko boxes[] = {{false, 0, -15000, 16000}, {false, 1, -5000, 6000}, {false, 2, -1000, 2000},
                              {false, 7, -15000, 16000}, {true, 2, -30000, 30000}};
    // case -> corner: 'h' is hi, 'l' is lo.
    struct Kulma {
        bool (*ehto)(long double x, long double y, long double lo, long double hi);
        char x, y;
    };
    const Kulma kulmat[] = {
        {[](long double x, long double y, long double, long double hi) { return x > hi && y >= 0; }, 'h', 'h'},
        {[](long double x, long double y, long double, long double hi) { return x > hi && y < 0; }, 'h', 'l'},
        {[](long double x, long double y, long double, long double hi) { return y > hi && x >= 0; }, 'h', 'h'},
        {[](long double x, long double y, long double, long double hi) { return y > hi && x < 0; }, 'l', 'h'},
        {[](long double x, long double y, long double lo, long double) { return x < lo && y >= 0; }, 'l', 'h'},
        {[](long double x, long double y, long double lo, long double) { return x < lo && y < 0; }, 'l', 'l'},
        {[](long double x, long double y, long double lo, long double) { return y < lo && x >= 0; }, 'h', 'l'},
        {[](long double x, long double y, long double lo, long double) { return y < lo && x < 0; }, 'l', 'l'},
    };
    // The rule below reads the box through this pointer, so the loop must set it together with the
    // two globals that XYZ_to_XY reads.
    const Laatikko *box = nullptr;
    const auto exact = [&](const XYZ_Type &p) {
        long double x = std::nearbyint((p.X - S.KS->WMinXYZ.X) * S.KS->WZoom);
        long double y = std::nearbyint(S.KS->WkokoXY.y() - (p.Y - S.KS->WMinXYZ.Y) * S.KS->WZoom);
        // NaN fails every comparison and would match no row of the table; as infinity it counts as
        // beyond hi.
        if (std::isnan(x))
            x = HUGE_VALL;
        if (std::isnan(y))
            y = HUGE_VALL;
        const int lo = box->lo, hi = box->hi;
        if (x >= lo && x <= hi && y >= lo && y <= hi)
            return QPoint(int(x), int(y));
        for (const Kulma &k : kulmat)
            if (k.ehto(x, y, lo, hi))
                return QPoint(k.x == 'h' ? hi : lo, k.y == 'h' ? hi : lo);
        ADD_FAILURE() << "no row matched";
        return QPoint();
    };
    std::mt19937_64 rng(2024);
    // The offset is in pixels, as it is divided by the zoom before use. It reaches past the widest
    // box of 30000, so points fall both inside and outside at every zoom.
    std::uniform_real_distribution<double> offset(-40000.0, 40000.0);
    for (const Laatikko &b : boxes) {
        box = &b;
        YN_Tulostus = b.printing;
        Asetus_Naytonohjainlaatu = b.quality;
        for (long double zoom : {1.0L, 0.192L, 0.1L, 2.0L, 37.5L}) {
            view(zoom, 3400000.0L, 6800000.0L, 1920, 1080);
            for (int i = 0; i < 3000; ++i) {
                XYZ_Type p = P(3400000.0L + offset(rng) / zoom, 6800000.0L + offset(rng) / zoom);
                // A whole number plus 0.5 pixels is turned back into metres. Zooms 1 and 2 give
                // exact ties; at 0.1 or 0.192 the division is rounded, so the result may fall just
                // beside the tie and both sides must agree on it.
                if (i % 3 == 0) // exactly on a half pixel
                    p.X = 3400000.0L + (std::floor(static_cast<long double>(offset(rng))) + 0.5L) / zoom;
                if (i % 5 == 0)
                    p.Y = 6800000.0L + (std::floor(static_cast<long double>(offset(rng))) + 0.5L) / zoom;
                ASSERT_EQ(S.XYZ_to_XY(p), exact(p)) << double(p.X) << " " << double(p.Y);
            }
            // The value 1e4000 is beyond the range of double, so a step through double on the way
            // would turn it into infinity.
            const long double inf = std::numeric_limits<long double>::infinity();
            for (const XYZ_Type &p : {P(inf, 0), P(-inf, inf), P(std::nanl(""), 0), P(0, -std::nanl("")),
                                      P(1e4000L, -1e4000L), P(3400000.5L, 6800000.5L)})
                ASSERT_EQ(S.XYZ_to_XY(p), exact(p));
        }
    }
    // 4503599627370496.5 is 2 to the power 52 plus a half, which a double cannot hold; in long
    // double it is a tie that goes to the even number below.
    for (long double v : {0.5L, 1.5L, 2.5L, -0.5L, -1.5L, 1e20L + 0.5L, 4503599627370496.5L, -0.0L})
        EXPECT_EQ(vl::RoundHalfEven(v), std::nearbyint(v)) << double(v);
    // NaN is not equal to itself, so it cannot be a row of the loop above.
    EXPECT_TRUE(std::isnan(vl::RoundHalfEven(std::nanl(""))));
}
