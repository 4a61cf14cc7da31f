// Point, sample-point and text parts.
#include "test_kuviot_PTLA.h"

#include "model/vl_asetukset.h"
#include "platform/vl_canvas.h"

#include <gtest/gtest.h>

#include <limits>

using vl_test::PTLATest;
using vl_test::px;
using R = TRecordingCanvas;

namespace {

// QByteArray::fromHex skips characters that are not hex digits, so an expected payload can be
// split over several string literals.
QByteArray hex(const char *s) { return QByteArray::fromHex(s); }

// A bar of the chart: a solid lime or red box.
bool palkki(const R::Prim &p, TColor vari)
{
    // The solid style is part of the test, so outlines and boxes filled in another colour are not
    // counted as bars.
    return p.kind == R::kRectangle && p.brush.Style == bsSolid && p.brush.Color == vari;
}

// Every primitive lies inside the box (x1, y1)-(x2, y2), ends included.
bool sisalla(const R::Prim &p, int x1, int y1, int x2, int y2)
{
    const auto ok = [&](QPoint q) { return q.x() >= x1 && q.x() <= x2 && q.y() >= y1 && q.y() <= y2; };
    for (QPoint q : p.points)
        if (!ok(q))
            return false;
    // The far corner is left + width, not QRect::right(), which is one less. A text at 104 that is
    // 10 wide must therefore fit up to 114.
    if (p.kind == R::kText) // the cell of the text's extent
        return ok(p.rect.topLeft()) && ok(QPoint(p.rect.left() + p.rect.width(), p.rect.top() + p.rect.height()));
    // These rectangles are built from two corner points, so bottomRight() gives back the second
    // corner exactly and needs no correction by one.
    if (p.kind == R::kRectangle || p.kind == R::kEllipse || p.kind == R::kPie) // the raw corners
        return ok(p.rect.topLeft()) && ok(p.rect.bottomRight());
    return true;
}

} // namespace

// ---- Payloads ---------------------------------------------------------------------------------

TEST_F(PTLATest, PointPayloadHasTheStoredLayoutAndLosesZ)
{
    TPointData p;
    p.type_set(1);
    p.Param.XYZ = XYZ_Type{3400000, 7000000, 12.5L, 3};
    const QByteArray bytes = payload(p);
    // Writing p, whose Z is not zero, and writing q below, whose Z is 0, must give the same bytes.
    // That is what shows that Z is left out of the payload instead of being stored and ignored on
    // reading.
    EXPECT_EQ(bytes, hex("02000200020102000500000000000085CF1440050000000000809FD51540"
                         "0500000000000000000000050000000000000080FF3F050000000000000080FF3F"));
    TPointData q;
    lue(q, bytes);
    EXPECT_EQ(q.Param.XYZ.X, 3400000);
    EXPECT_EQ(q.Param.XYZ.Z, 0);
    // The renderer has to be found again from the stored type, since q never had type_set called
    // on it.
    EXPECT_EQ(q.KT, KuvioTyypit().KT_piste_get(1));
    EXPECT_EQ(payload(q), bytes);
}

TEST_F(PTLATest, SamplePointAndTextPayloadsRoundTripByteForByte)
{
    // The fractions used here (10.25, 20.5, 0.75 and 1.5) are exact in binary, so the values can
    // be compared with == after the round trip without a tolerance.
    TPointLineData s;
    s.type_set(71);
    s.Param.Color = 0x123456;
    s.Param.XYZ1 = XYZ_Type{10.25L, 20.5L, 7};
    s.Param.XYZ2 = XYZ_Type{-30, 40};
    s.Param.Kaanto = 0.75L;
    TPointLineData s2;
    lue(s2, payload(s));
    // Equal bytes cover the fields that are written, but a field lost on writing would go
    // unnoticed, so single values are also checked on the object that was read back.
    EXPECT_EQ(payload(s2), payload(s));
    EXPECT_EQ(s2.Tyyppi, 71);
    EXPECT_EQ(s2.Param.XYZ2.X, -30);
    EXPECT_EQ(s2.Param.XYZ1.Z, 0);

    TTextData t;
    // The text holds a letter outside ASCII and a '<', which is the line break when a text is
    // drawn. Both must come back unchanged, so the stream may not split or escape them.
    t.Text = QStringLiteral("Pelto 3<Mets\u00E4");
    t.Font = TFont{QStringLiteral("Arial"), 12, uint8_t(fsBold | fsItalic), 0x0000FF};
    t.XYZ1 = XYZ_Type{1, 2};
    t.XYZ2 = XYZ_Type{3, 4};
    t.XYZ3 = XYZ_Type{5, 6};
    t.Kulma = 1.5L;
    const QByteArray bytes = payload(t);
    TTextData t2;
    lue(t2, bytes);
    EXPECT_EQ(payload(t2), bytes);
    EXPECT_EQ(t2.Text, t.Text);
    EXPECT_EQ(t2.Font, t.Font);
    EXPECT_EQ(t2.XYZ3.Y, 6);
    EXPECT_EQ(t2.Kulma, 1.5L);
}

// Each style bit has a hex digit of its own in the stored flags. Bold is 0x1 and italic is 0x10,
// so both together give 0x11, and all four styles give 0x1111.
TEST_F(PTLATest, TextStyleFlagsMapBothWays)
{
    const struct {
        uint8_t style;
        int32_t flags;
    } cases[] = {
        {0, 0},
        {fsBold, 0x1},
        {fsItalic, 0x10},
        {fsUnderline, 0x100},
        {fsStrikeOut, 0x1000},
        {uint8_t(fsBold | fsItalic), 0x11},
        {uint8_t(fsBold | fsItalic | fsUnderline | fsStrikeOut), 0x1111},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(TTextData::TyyliLiput(c.style), c.flags);
        EXPECT_EQ(TTextData::TyyliLipuista(c.flags), c.style);
    }
    // Unknown bits are ignored on reading.
    EXPECT_EQ(TTextData::TyyliLipuista(0x2 | 0x20 | 0x10000), 0);
}

// A type number with no symbol must be treated as damaged data at read time, for both kinds of
// point part. The value 72 is just past the accepted 71, and -1 lies below the range.
TEST_F(PTLATest, StoredPointTypeWithoutSymbolTakesTheDamagedStreamPath)
{
    int kysytty = 0;
    // The handler counts its calls, so the test can tell that the question was really put and that
    // the exception did not come from some other reading error.
    SetStreamFailureQuestion([&] {
        ++kysytty;
        return 2;
    });
    // An empty handler takes the place of ending the program, so the test process carries on
    // whatever the stream code does after the answer.
    SetStreamEndProgram([] {});
    const struct {
        bool naytepiste;
        int32_t tyyppi;
    } cases[] = {{false, 72}, {false, -1}, {true, 72}, {true, -1}};
    // Tyyppi is assigned directly instead of through type_set, which puts the bad number in the
    // part without choosing a renderer for it. Writing must still succeed, because only the read
    // is expected to throw.
    for (const auto &c : cases) {
        TKuvio k;
        if (c.naytepiste)
            k.AddNew<TPointLineData>()->Tyyppi = c.tyyppi;
        else
            k.AddNew<TPointData>()->Tyyppi = c.tyyppi;
        TStreamWriter w;
        w.WriteRootObject(k);
        TKuvio luettu;
        TStreamReader r(w.Data());
        EXPECT_THROW(r.ReadRootObject(luettu), EStreamError);
    }
    // Four cases and four questions. The counter is declared outside the loop, so this is the
    // total for all of them.
    EXPECT_EQ(kysytty, 4);
}

// ---- Types ------------------------------------------------------------------------------------

TEST_F(PTLATest, RendererChoiceOfPointAndSamplePointTypes)
{
    // The type number is not always the index of the renderer: point type 36 is drawn with
    // renderer 4, while type 7 uses renderer 7.
    TKuvio_tyypit &kt = KuvioTyypit();
    TPointData p;
    p.type_set(36);
    EXPECT_EQ(p.KT, kt.KT_piste_get(4));
    p.type_set(7);
    EXPECT_EQ(p.KT, kt.KT_piste_get(7));

    TPointLineData s;
    s.type_set(TPointLineData::UusiTyyppi);
    EXPECT_EQ(s.KT, kt.KT_piste_get(39)); // symbol 40
    // On a sample point that already has a renderer, type_set changes the type number and leaves
    // the renderer alone. Type and KT can therefore disagree in memory until the part is written
    // and read back.
    s.type_set(5);
    EXPECT_EQ(s.type_get(), 5);
    EXPECT_EQ(s.KT, kt.KT_piste_get(39)); // kept
    // Read back, type 5 is taken as it stands: symbol 6.
    TPointLineData s2;
    lue(s2, payload(s));
    EXPECT_EQ(s2.KT, kt.KT_piste_get(5));
}

// ---- Hit tests --------------------------------------------------------------------------------

TEST_F(PTLATest, PointAndSamplePointHitWithinFourPixels)
{
    // The hit area is a square and not a circle. The offset (-4, 4) is over five pixels away and
    // still hits, while (5, 0) misses because one axis alone exceeds four.
    vl_test::FakeKarttaIkkuna ikkuna;
    TPointData p;
    p.Param.XYZ = px(100, 100);
    TPointLineData s;
    s.Param.XYZ1 = px(100, 100);
    const struct {
        int dx, dy;
        bool osuu;
    } cases[] = {{0, 0, true}, {4, 0, true}, {-4, 4, true}, {5, 0, false}, {0, 5, false}, {-5, -5, false}};
    for (const auto &c : cases) {
        const QPoint P(100 + c.dx, 100 + c.dy);
        XYZ_Type a;
        EXPECT_EQ(p.Osuiko(P, a), c.osuu ? osui_Pisteeseen : osui_Ohi) << c.dx << "," << c.dy;
        EXPECT_EQ(s.Osuiko(P, a), c.osuu ? osui_Pisteeseen : osui_Ohi) << c.dx << "," << c.dy;
        if (c.osuu) {
            // The returned position is that of the part and not of the mouse: a click at x = 96 or
            // 104 still gives 100. On a miss the value is not checked.
            EXPECT_EQ(a.X, 100);
        }
    }
}

TEST_F(PTLATest, SamplePointChartIsHitOnlyWithTheSoilDataChosen)
{
    vl_test::FakeKarttaIkkuna ikkuna;
    TKuvio k;
    auto *s = k.AddNew<TPointLineData>();
    s->Param.XYZ1 = px(50, 50);
    s->Param.XYZ2 = px(200, 200);
    // Nothing is drawn in this test, so the chart size that drawing would leave behind is set by
    // hand. The chart then covers (200, 200)-(300, 260).
    s->KuvaKokoP = QPoint(100, 60);
    XYZ_Type a;
    // The mouse position is the same for both values of ComboLinkki, so only the choice in the
    // window turns the miss into a hit.
    ikkuna.ComboLinkki = 1;
    EXPECT_EQ(s->Osuiko(QPoint(250, 230), a), osui_Ohi);
    ikkuna.ComboLinkki = 2;
    EXPECT_EQ(s->Osuiko(QPoint(200, 230), a), osui_Ohi); // edges are outside
    EXPECT_EQ(s->Osuiko(QPoint(250, 230), a), osui_Kuvaan);
    EXPECT_TRUE(s->OsuKuvaan);
    // A chart hit returns the chart's corner, 200, and not the clicked 250.
    EXPECT_EQ(a.X, 200);
    // The chart hit makes point_set move the chart, not the point.
    s->point_set(px(300, 300));
    EXPECT_EQ(s->Param.XYZ2.X, 300);
    EXPECT_EQ(s->Param.XYZ1.X, 50);
    // OsuKuvaan belongs to the latest hit test. A hit on the point clears it, so point_set has to
    // be called after the Osuiko whose result it should follow.
    EXPECT_EQ(s->Osuiko(QPoint(52, 48), a), osui_Pisteeseen);
    EXPECT_FALSE(s->OsuKuvaan);
}

// ---- Moves ------------------------------------------------------------------------------------

TEST_F(PTLATest, SamplePointMoveMovesTheChartWhilePicturesAreEdited)
{
    // Either flag alone is enough to make move shift the chart. The step is the second argument
    // minus the first, here (5, -2), so the point goes from (10, 10) to (15, 8) or the chart from
    // (20, 30) to (25, 28).
    vl_test::FakeKarttaIkkuna ikkuna;
    const struct {
        bool kuvaEdit, kuvaSiirto, kuvaLiikkuu;
    } cases[] = {{false, false, false}, {true, false, true}, {false, true, true}};
    for (const auto &c : cases) {
        ikkuna.KuvaEdit = c.kuvaEdit;
        YN_Kuva_Siirto = c.kuvaSiirto;
        TKuvio k;
        auto *s = k.AddNew<TPointLineData>();
        s->Param.XYZ1 = XYZ_Type{10, 10};
        s->Param.XYZ2 = XYZ_Type{20, 30};
        // The figure's box is computed before the move, so the check at the end shows that move
        // itself keeps the box up to date.
        k.Reset_MinMaxXYZ();
        s->move(XYZ_Type{0, 0}, XYZ_Type{5, -2});
        const XYZ_Type &liikkui = c.kuvaLiikkuu ? s->Param.XYZ2 : s->Param.XYZ1;
        const XYZ_Type &paikallaan = c.kuvaLiikkuu ? s->Param.XYZ1 : s->Param.XYZ2;
        EXPECT_EQ(liikkui.X, c.kuvaLiikkuu ? 25 : 15);
        EXPECT_EQ(liikkui.Y, c.kuvaLiikkuu ? 28 : 8);
        EXPECT_EQ(paikallaan.X, c.kuvaLiikkuu ? 10 : 20);
        // The box follows the sample point only.
        EXPECT_EQ(k.MinXYZ.X, s->Param.XYZ1.X);
    }
}

// ---- Drawing ----------------------------------------------------------------------------------

TEST_F(PTLATest, LeaderLineJoinsThePointToTheNearestChartSide)
{
    // The chart covers (100, 100)-(200, 148). The line starts 8 pixels above or below the point,
    // on the side towards its end. It ends on the nearer vertical side, at x = 100 or 200, with y
    // at the bottom (148) or at 100 + 8. For the point (50, 200) that gives (50, 192) to (100,
    // 148).
    TPointLineData s;
    s.Param.XYZ2 = px(100, 100);
    s.KuvaKokoP = QPoint(100, 48);
    const struct {
        QPoint S;
        bool viiva;
        QPoint a, b;
    } cases[] = {
        {{150, 120}, false, {}, {}},                   // the chart holds the point
        {{50, 200}, true, {50, 192}, {100, 148}},      // the point below the chart: to its bottom
        {{300, 130}, true, {300, 122}, {200, 108}},    // beside the rows: to the top of the right side
        {{50, 105}, true, {50, 113}, {100, 108}},      // level with the top: from below the point
    };
    for (const auto &c : cases) {
        s.Param.XYZ1 = px(c.S.x(), c.S.y());
        R C;
        s.DrawJohtoviiva(C);
        // A fatal check, because the lines below index Items[0] and an empty recording must stop
        // the test first.
        ASSERT_EQ(C.Count(R::kLine), c.viiva ? 1 : 0) << c.S.x();
        if (c.viiva) {
            EXPECT_EQ(C.Items[0].points[0], c.a);
            EXPECT_EQ(C.Items[0].points[1], c.b);
        }
    }
}

// Each row of a bar list is four strings: name, value, unit and class. The list entry is chosen by
// the figure's link code "7", and the entry for "8" comes first so that simply taking the first
// one would fail.
TEST_F(PTLATest, ChartLayoutFromTheBarPictureOfTheLinkCode)
{
    TKuvio k;
    k.KuvioTyyppi = QStringLiteral("VILJPISTE");
    k.KuvioLinkki = QStringLiteral("7");
    auto *s = k.AddNew<TPointLineData>();
    s->type_set(71);
    s->Param.XYZ1 = px(20, 300);
    s->Param.XYZ2 = px(100, 100);
    TViljKuvaLista kuvat{
        {QStringLiteral("8"), 1, QString(), {"Muu", "1", "mg/l", "7"}},
        {QStringLiteral("7"), 2, QString(), {"N", "12", "mg/l", "5", "PK", "7", "mg/l", "2"}},
    };
    // The global only points to the local list, so kuvat has to stay alive for as long as anything
    // is drawn.
    g_ViljKuva = &kuvat;
    YN_PAP_Naytto = true;
    Asetus_LinkkiNayta_Pylvaan_arvo = false;
    R C;
    // Each character is 5 wide and 10 high, so "PK" and "12" measure 10 and "mg/l" measures 20.
    C.SetFixedMetrics(5, 10); // c = 10, r = 10, namew = 10, valw = 10, unitw = 20
    s->Draw(C);
    // Drawing is what sets the chart size. Two rows and one extra row height give 3 * 10 + 18 =
    // 48, and the width without values is 100.
    EXPECT_EQ(s->KuvaKokoP, QPoint(8 * 10 + 10 + 10, 3 * 10 + 18));
    const int gx = 100 + 10, y0 = 108;
    // Grid: eight verticals at gx + k c.
    int pystyt = 0;
    for (const auto &p : C.OfKind(R::kLine))
        if (p.points[0].x() == p.points[1].x() && p.points[0].y() == y0 + 10) {
            // The lines are expected in order from left to right, at x = 120, 130 and so on up to
            // 190.
            EXPECT_EQ(p.points[0].x(), gx + 10 * (pystyt + 1));
            EXPECT_EQ(p.points[1].y(), y0 + 3 * 10 + 2);
            ++pystyt;
        }
    EXPECT_EQ(pystyt, 8);
    // Bars: class 5 lime from gx + 4c to gx + 5c, class 2 red from gx + 2c to gx + 4c.
    std::vector<QRect> lime, red;
    for (const auto &p : C.OfKind(R::kRectangle)) {
        if (palkki(p, clLime))
            lime.push_back(p.rect);
        if (palkki(p, clRed))
            red.push_back(p.rect);
    }
    ASSERT_EQ(lime.size(), 1u);
    ASSERT_EQ(red.size(), 1u);
    // The bars grow from a common axis at gx + 4c = 150. Class 5 reaches one step to the right, to
    // 160, and class 2 two steps to the left, to 130. The second row lies 10 lower than the first.
    EXPECT_EQ(lime[0], QRect(QPoint(gx + 40, y0 + 15), QPoint(gx + 50, y0 + 22)));
    EXPECT_EQ(red[0], QRect(QPoint(gx + 20, y0 + 25), QPoint(gx + 40, y0 + 32)));
    // Names of the rows, not those of the other point.
    QStringList tekstit;
    for (const auto &p : C.OfKind(R::kText))
        tekstit << p.text;
    EXPECT_EQ(tekstit, QStringList({"N", "PK"}));
    EXPECT_EQ(C.OfKind(R::kText)[0].rect.topLeft(), QPoint(104, y0 + 12));

    // With bar values: values end at gx + 8c + valw + 3, units start 2 pixels after.
    Asetus_LinkkiNayta_Pylvaan_arvo = true;
    // The recording is cleared so that the texts of the first drawing do not shift the indexes
    // used below.
    C.Clear();
    s->Draw_Vilj_pylvaat(C);
    // Showing the values widens the chart from 100 to 130, by the value column of 10 and the unit
    // column of 20.
    EXPECT_EQ(s->KuvaKokoP.x(), 8 * 10 + 10 + 10 + 20 + 10);
    const auto t = C.OfKind(R::kText);
    // Two rows of name, value and unit, recorded row by row, so t[1] and t[2] are the value and
    // unit of the first row.
    ASSERT_EQ(t.size(), 6u);
    EXPECT_EQ(t[1].text, "12");
    EXPECT_EQ(t[1].rect.left() + t[1].rect.width(), gx + 80 + 10 + 3);
    EXPECT_EQ(t[2].rect.left(), gx + 80 + 10 + 5);
}

// The number of rows drawn is limited by both the count and the list. With a count of 3 and 10
// strings only two rows are whole, since 10 / 4 = 2. The largest int must not be multiplied by
// four before it is limited, as that would overflow.
TEST_F(PTLATest, ChartRowsAreGuardedAgainstShortAndMiscountedLists)
{
    TKuvio k;
    k.KuvioTyyppi = QStringLiteral("VILJPISTE");
    k.KuvioLinkki = QStringLiteral("7");
    auto *s = k.AddNew<TPointLineData>();
    s->Param.XYZ2 = px(100, 100);
    const struct {
        int kpl;
        QStringList SL;
        int palkit;
    } cases[] = {
        {3, {"N", "1", "u", "5", "P", "2", "u", "6", "K", "3"}, 2}, // a broken last row
        {1, {"N", "1", "u", "5", "P", "2", "u", "6"}, 1},           // more rows than counted
        {-2, {"N", "1", "u", "5"}, 0},
        {std::numeric_limits<int>::max(), {"N", "1", "u", "5"}, 1}, // a count no list can have
        {2, {"N", "1", "u", "x", "P", "2", "u", "9"}, 1},           // not a number: no bar
    };
    for (const auto &c : cases) {
        TViljKuvaLista kuvat{{QStringLiteral("7"), c.kpl, QString(), c.SL}};
        g_ViljKuva = &kuvat;
        R C;
        C.SetFixedMetrics(5, 10);
        s->Draw_Vilj_pylvaat(C);
        int palkit = 0;
        const QPoint B(100, 100);
        for (const auto &p : C.Items) {
            // KuvaKokoP is read after drawing, when it holds the size of this chart. Nothing may
            // be painted outside it, nor in the top 8 pixels, even when the count is negative or
            // far too large.
            EXPECT_TRUE(sisalla(p, B.x(), B.y() + 8, B.x() + s->KuvaKokoP.x(), B.y() + s->KuvaKokoP.y()))
                << "kpl " << c.kpl;
            if (palkki(p, clLime) || palkki(p, clRed))
                ++palkit;
        }
        EXPECT_EQ(palkit, c.palkit) << "kpl " << c.kpl;
    }
}

// This part belongs to no figure, so there is no link code to find a list with. The frame then
// follows the size left from before: 50 by 40 at (100, 100) gives the corners (101, 109) and (150,
// 140).
TEST_F(PTLATest, ChartWithoutBarListDrawsItsLastFrame)
{
    TPointLineData s;
    s.Param.XYZ2 = px(100, 100);
    s.KuvaKokoP = QPoint(50, 40);
    R C;
    s.Draw_Vilj_pylvaat(C);
    // Only the start of each line is collected. Four starts in this order mean the frame is drawn
    // side by side, clockwise from its top left corner.
    std::vector<QPoint> kulmat;
    for (const auto &p : C.OfKind(R::kLine))
        kulmat.push_back(p.points[0]);
    EXPECT_EQ(kulmat, (std::vector<QPoint>{{101, 109}, {150, 109}, {150, 140}, {101, 140}}));
}

TEST_F(PTLATest, OverviewPaintWritesNoTexts)
{
    TKuvio k;
    k.KuvioTyyppi = QStringLiteral("VILJPISTE");
    k.KuvioLinkki = QStringLiteral("7");
    k.KuvioTunnus = QStringLiteral("Nimi");
    k.seliteNaytolle_set(true);
    auto *s = k.AddNew<TPointLineData>();
    s->type_set(71);
    s->Param.XYZ1 = px(20, 300);
    s->Param.XYZ2 = px(100, 100);
    auto *p = k.AddNew<TPointData>();
    p->type_set(3);
    p->Param.XYZ = px(50, 50);
    auto *t = k.AddNew<TTextData>();
    t->Text = QStringLiteral("abc");
    TViljKuvaLista kuvat{{QStringLiteral("7"), 1, QString(), {"N", "12", "mg/l", "5"}}};
    g_ViljKuva = &kuvat;
    YN_PAP_Naytto = true;
    Asetus_LinkkiNayta_Pylvaan_arvo = true;
    // The normal paint runs first as a control. It proves that the figure has texts to write, so
    // the zero in the overview paint comes from the flag and not from missing data.
    for (bool yleiskartta : {false, true}) {
        YN_KokoKartta_Piirto = yleiskartta;
        R C;
        C.SetFixedMetrics(5, 10);
        // Texts come from both calls, Draw and DrawTunnus, so the overview flag has to be obeyed
        // in each of them.
        k.Draw(C);
        k.DrawTunnus(C);
        // Link code twice (two sample-type parts), caption twice, chart texts three, the text.
        EXPECT_EQ(C.Count(R::kText), yleiskartta ? 0 : 2 + 2 + 3 + 1);
        EXPECT_GT(C.Count(R::kRectangle), 0); // the chart itself is drawn
    }
}

// The link code ends at a fixed gap to the left of the point, 10 pixels on screen and 20 in print.
// "12" is 10 wide, so it starts at 80 or at 70. The caption starts 8 pixels to the right in both.
TEST_F(PTLATest, LinkCodeAndCaptionOffsets)
{
    TKuvio k;
    k.KuvioTyyppi = QStringLiteral("VILJPISTE");
    k.KuvioLinkki = QStringLiteral("12");
    auto *s = k.AddNew<TPointLineData>();
    s->Param.XYZ1 = px(100, 100);
    for (bool tulostus : {false, true}) {
        YN_Tulostus = tulostus;
        R C;
        C.SetFixedMetrics(5, 10);
        s->DrawTunnus(C);
        s->DrawSelite(C, QStringLiteral("S"));
        ASSERT_EQ(C.Count(R::kText), 2);
        EXPECT_EQ(C.Items[0].rect, QRect(100 - (tulostus ? 20 : 10) - 10, 92, 10, 10));
        EXPECT_EQ(C.Items[0].bkMode, bkTransparent);
        EXPECT_EQ(C.Items[1].rect.topLeft(), QPoint(108, 92));
    }
    // The point part's link code stands on white while the screen is drawn.
    YN_Tulostus = false;
    auto *p = k.AddNew<TPointData>();
    p->Param.XYZ = px(100, 100);
    R C;
    C.SetFixedMetrics(5, 10);
    p->DrawTunnus(C);
    p->DrawNelio(C);
    ASSERT_EQ(C.Count(R::kText), 1);
    EXPECT_EQ(C.Items[0].rect.topLeft(), QPoint(80, 92));
    EXPECT_EQ(C.Items[0].bkMode, bkOpaque);
    // The square reaches 4 pixels to each side of the point, the same distance within which Osuiko
    // accepts a hit.
    EXPECT_EQ(C.OfKind(R::kRectangle)[0].rect, QRect(QPoint(96, 96), QPoint(104, 104)));
    // A plain point figure has no link code.
    k.KuvioTyyppi = QStringLiteral("PISTE");
    C.Clear();
    p->DrawTunnus(C);
    s->DrawTunnus(C);
    EXPECT_EQ(C.Count(R::kText), 0);
}

// ---- Texts ------------------------------------------------------------------------------------

TEST_F(PTLATest, TextLinesStandAboveAndBelowTheAnchorAndTheHitBoxFollows)
{
    // With characters 10 by 10, "ab<cd" gives two lines and a box (105, 90)-(125, 110). The point
    // (124, 109) is inside, and x = 125 is on the edge and misses. For the single line "ab" the
    // box ends at y = 100.
    struct Tapaus {
        QString teksti;
        std::vector<QPoint> rivit;
        QPoint osuu, ohi;
    };
    const Tapaus cases[] = {
        {QStringLiteral("ab<cd"), {{105, 90}, {105, 100}}, {124, 109}, {125, 105}},
        {QStringLiteral("ab"), {{105, 90}}, {110, 91}, {110, 100}},
    };
    for (const auto &c : cases) {
        TTextData t;
        t.Text = c.teksti;
        t.XYZ1 = px(100, 100);
        R C;
        C.SetFixedMetrics(10, 10);
        // Draw must come before the hit tests: Osuiko gets no canvas to measure with and depends
        // on what the last drawing left in the part.
        t.Draw(C);
        EXPECT_EQ(t.K, 10);
        EXPECT_EQ(t.L, 20);
        const auto tekstit = C.OfKind(R::kText);
        ASSERT_EQ(tekstit.size(), c.rivit.size());
        for (size_t i = 0; i < tekstit.size(); ++i)
            EXPECT_EQ(tekstit[i].rect.topLeft(), c.rivit[i]);
        XYZ_Type a;
        EXPECT_EQ(t.Osuiko(c.osuu, a), osui_Pisteeseen) << c.teksti.toStdString();
        // A hit anywhere on the text returns the anchor, so that a drag moves the text by its
        // anchor.
        EXPECT_EQ(a.X, 100);
        EXPECT_EQ(t.Osuiko(c.ohi, a), osui_Ohi) << c.teksti.toStdString();
        EXPECT_EQ(t.Osuiko(QPoint(96, 104), a), osui_Pisteeseen); // the anchor itself
        EXPECT_EQ(t.Osuiko(QPoint(105, 95), a), osui_Ohi);        // the box is open
    }
}

// In this pen mode drawing the same outline twice restores the pixels under it. The closed frame
// is the box of both text lines, so the text must still be measured although it is not written.
TEST_F(PTLATest, TextDraggedWithNotXorShowsOnlyItsFrame)
{
    TTextData t;
    t.Text = QStringLiteral("ab<cd");
    t.XYZ1 = px(100, 100);
    R C;
    C.SetFixedMetrics(10, 10);
    C.Pen.Mode = pmNotXor;
    t.Draw(C);
    EXPECT_EQ(C.Count(R::kText), 0);
    ASSERT_EQ(C.Count(R::kPolyline), 1);
    EXPECT_EQ(C.Items[0].points,
              (std::vector<QPoint>{{105, 90}, {125, 90}, {125, 110}, {105, 110}, {105, 90}}));
}

// The colour is kept apart from the rest of the font: font_set takes the name, size and style but
// keeps the red set before, even though the new font says blue.
TEST_F(PTLATest, TextFontColourAndClearing)
{
    TKuvio k;
    auto *t = k.AddNew<TTextData>();
    EXPECT_EQ(t->Font.Name, "System");
    EXPECT_EQ(t->Font.Size, 10);
    t->color_set(clRed);
    // Adding the part and setting its colour may have marked the figure as changed, so the mark is
    // reset to show that font_set sets it by itself.
    k.Muutos = false;
    t->font_set(TFont{QStringLiteral("Arial"), 14, fsItalic, clBlue});
    EXPECT_TRUE(k.Muutos);
    EXPECT_EQ(*t->font_get(), (TFont{QStringLiteral("Arial"), 14, fsItalic, clRed}));
    EXPECT_EQ(t->color_get(), clRed);
    // Clearing leaves the font to the part: drawing afterwards still uses it.
    k.ClearPoints();
    // The pointer t is used after ClearPoints, so the test relies on the part staying in the
    // figure when its contents are cleared.
    t->Text = QStringLiteral("x");
    R C;
    t->Draw(C);
    EXPECT_EQ(C.OfKind(R::kText)[0].font.Name, "Arial");
}

// ---- Shared chart font ------------------------------------------------------------------------

TEST_F(PTLATest, SamplePointFontIsTheSharedChartFont)
{
    // The font is set through one part and read through another that was never touched, so it
    // cannot be stored in the part. Changing it for one sample point changes it for them all.
    TPointLineData a, b;
    EXPECT_TRUE(a.font_set(TFont{QStringLiteral("Arial"), 9, fsBold, clBlack}));
    EXPECT_EQ(state.VApalkki_Font.family(), "Arial");
    EXPECT_EQ(b.font_get()->Size, 9);
    EXPECT_EQ(b.font_get()->Style, fsBold);
}
