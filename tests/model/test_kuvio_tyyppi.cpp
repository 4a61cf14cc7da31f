#include "model/vl_kuvio_tyypit.h"
#include "model/vl_state.h"

#include "support/vl_testenv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

using Rec = TRecordingCanvas;

// A view of zoom 1 pixel per metre with the map origin at the lower-left corner of a
// 400 x 200 window: map (x, y) is pixel (x, 200 - y).
class KuvioTyyppiTest : public vl_test::GlobalsTest {
protected:
    void SetUp() override
    {
        GlobalsTest::SetUp();
        m_state = std::make_unique<TState>();
        m_state->KS->WZoom = 1;
        m_state->KS->WMinXYZ = XYZ_Type{0, 0};
        m_state->KS->WkokoXY = QPoint(400, 200);
        g_State = m_state.get();
    }
    void TearDown() override { g_State = nullptr; }

    static XYZ_Type xyz(long double x, long double y) { return XYZ_Type{x, y}; }

    // Draws the point symbol at list position pos for the map point (100, 100) = pixel (100, 100).
    Rec drawSymbol(int pos, TColor color = clRed)
    {
        TPisteParam p;
        p.XYZ = xyz(100, 100);
        p.Color = color;
        Rec c;
        KuvioTyypit().KT_piste_get(pos)->Draw(c, p);
        return c;
    }

    // The lines of a polyline through pts with double-line distance w, one segment at a time
    // as a polyline part hands them over (the vertex before and after, or the end itself).
    Rec drawPath(const std::vector<XYZ_Type> &pts, long double w, int koko = 0, int tyyppi = 0)
    {
        Rec c;
        TViivaParam p;
        p.KaksoisviivaLeveys = w;
        p.ViivaKoko = koko;
        p.Color = clBlue;
        for (size_t i = 0; i + 1 < pts.size(); ++i) {
            p.AP = &pts[i == 0 ? 0 : i - 1];
            p.p1 = &pts[i];
            p.p2 = &pts[i + 1];
            p.LP = &pts[i + 2 < pts.size() ? i + 2 : i + 1];
            KuvioTyypit().KT_viiva_get(tyyppi)->Draw(c, p);
        }
        return c;
    }

    std::unique_ptr<TState> m_state;
};

std::vector<QPoint> line(int x1, int y1, int x2, int y2)
{
    return {QPoint(x1, y1), QPoint(x2, y2)};
}

} // namespace

TEST_F(KuvioTyyppiTest, SymbolSpotChecks)
{
    struct Row {
        int symbol; // standard type (list position + 1)
        int lines, polygons, ellipses;
    };
    const Row rows[] = {
        {1, 0, 1, 0}, {3, 0, 0, 1}, {9, 0, 0, 1}, {24, 2, 1, 0}, {28, 8, 0, 0}, {30, 2, 0, 1},
        {31, 14, 0, 0}, {32, 23, 0, 0}, {33, 2, 0, 2}, {40, 5, 0, 0}, {35, 2, 0, 0}, {39, 2, 0, 0},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.symbol);
        const Rec c = drawSymbol(r.symbol - 1);
        EXPECT_EQ(c.Count(Rec::kLine), r.lines);
        EXPECT_EQ(c.Count(Rec::kPolygon), r.polygons);
        EXPECT_EQ(c.Count(Rec::kEllipse), r.ellipses);
        EXPECT_EQ(int(c.Items.size()), r.lines + r.polygons + r.ellipses);
    }

    // Exact pixels and colours of each primitive kind, centred on pixel (100, 100).
    const Rec diamond = drawSymbol(0);
    EXPECT_EQ(diamond.Items[0].points,
              (std::vector<QPoint>{{98, 100}, {100, 102}, {102, 100}, {100, 98}, {98, 100}}));
    EXPECT_EQ(diamond.Items[0].pen.Color, clBlack);
    EXPECT_EQ(diamond.Items[0].brush, (TBrush{clRed, bsSolid}));

    const Rec disc = drawSymbol(2);
    EXPECT_EQ(disc.Items[0].rect, QRect(QPoint(94, 94), QPoint(106, 106)));
    EXPECT_EQ(disc.Items[0].pen.Color, clBlack);
    EXPECT_EQ(disc.Items[0].brush, (TBrush{clRed, bsSolid}));

    const Rec ring = drawSymbol(8);
    EXPECT_EQ(ring.Items[0].pen.Color, clRed);
    EXPECT_EQ(ring.Items[0].brush, (TBrush{clWhite, bsSolid}));

    const Rec cross = drawSymbol(34); // type 35 has no symbol of its own
    EXPECT_EQ(cross.Items[0].points, line(94, 100, 106, 100));
    EXPECT_EQ(cross.Items[1].points, line(100, 94, 100, 106));
    EXPECT_EQ(cross.Items[0].pen.Color, clRed);

    // The pen width and style stay what the canvas has.
    TPisteParam p;
    p.XYZ = xyz(10, 10);
    Rec wide;
    wide.Pen.Width = 4;
    wide.Pen.Style = psDot;
    KuvioTyypit().KT_piste_get(19)->Draw(wide, p);
    EXPECT_EQ(wide.Items[0].pen.Width, 4);
    EXPECT_EQ(wide.Items[0].pen.Style, psDot);
}

TEST_F(KuvioTyyppiTest, SymbolsTripleWhilePrinting)
{
    YN_Tulostus = true;
    const Rec disc = drawSymbol(2);
    EXPECT_EQ(disc.Items[0].rect, QRect(QPoint(82, 82), QPoint(118, 118))); // 36 x 36
    const Rec diamond = drawSymbol(0);
    EXPECT_EQ(diamond.Items[0].points[0], QPoint(94, 100));
    const Rec cross = drawSymbol(39); // type 40
    EXPECT_EQ(cross.Items[0].points, line(79, 88, 121, 88));
}

TEST_F(KuvioTyyppiTest, StoredPointTypesPickTheirSymbol)
{
    auto primitives = [](TKuvio_tyyppi_piste *s) {
        Rec c;
        s->DrawMalli(c, clBlack, QPoint(0, 0));
        std::vector<std::pair<int, std::vector<QPoint>>> out;
        for (const auto &i : c.Items)
            out.emplace_back(i.kind, i.kind == Rec::kEllipse ? std::vector<QPoint>{i.rect.topLeft(), i.rect.bottomRight()}
                                                            : i.points);
        return out;
    };
    TKuvio_tyypit &kt = KuvioTyypit();
    const auto cross = primitives(kt.KT_piste_hae(-1));
    ASSERT_EQ(cross.size(), 2u);
    struct Row {
        int stored;
        int symbol; // the symbol drawn, 0: the default cross (13..15 and 65 reach the copies 14..16 and 34)
    };
    const Row rows[] = {{0, 1}, {32, 1}, {7, 8}, {39, 8}, {36, 5}, {71, 40}, {64, 33},
                        {66, 0}, {70, 0}, {13, 2}, {14, 3}, {15, 5}, {65, 20}};
    for (const Row &r : rows) {
        SCOPED_TRACE(r.stored);
        const auto got = primitives(kt.KT_piste_get(TKuvio_tyypit::piste_paikka(r.stored)));
        EXPECT_EQ(got, r.symbol ? primitives(kt.KT_piste_get(r.symbol - 1)) : cross);
    }
    EXPECT_NE(primitives(kt.KT_piste_get(1)), cross);

    // Out of the table: the checked lookup throws, the safe one draws the cross.
    for (int pos : {40, -1, 1000}) {
        EXPECT_THROW(kt.KT_piste_get(pos), EKuvioTyyppi);
        EXPECT_EQ(primitives(kt.KT_piste_hae(pos)), cross);
    }
}

TEST_F(KuvioTyyppiTest, LineAndAreaLookupsClamp)
{
    TKuvio_tyypit &kt = KuvioTyypit();
    EXPECT_EQ(kt.L_TKT_piste.size(), 40u);
    EXPECT_EQ(kt.KT_viiva_get(0)->Style, psSolid);
    EXPECT_EQ(kt.KT_viiva_get(1)->Style, psDash);
    EXPECT_EQ(kt.KT_viiva_get(4)->Style, psDashDotDot);
    EXPECT_EQ(kt.KT_viiva_get(7), kt.KT_viiva_get(4));
    EXPECT_EQ(kt.KT_alue_get(0)->Style1, bsSolid);
    EXPECT_EQ(kt.KT_alue_get(1)->Style1, bsClear);
    EXPECT_EQ(kt.KT_alue_get(4)->Style1, bsFDiagonal);
    EXPECT_EQ(kt.KT_alue_get(999)->Style1, bsDiagCross);
    EXPECT_EQ(kt.KT_alue_get(999)->alue_tyyppi, 8);
    EXPECT_EQ(kt.KT_alue_get(3)->Style2, bsClear);
    EXPECT_THROW(kt.KT_viiva_get(-1), EKuvioTyyppi);
    EXPECT_THROW(kt.KT_alue_get(-5), EKuvioTyyppi);
    EXPECT_EQ(kt.KT_viiva_hae(-1), kt.KT_viiva_get(0));
    EXPECT_EQ(kt.KT_alue_hae(-5), kt.KT_alue_get(0));

    // Types without a style keep the one the renderer has.
    TKuvio_tyyppi_viiva v;
    v.vakio_tyyppi_set(3);
    v.vakio_tyyppi_set(9);
    EXPECT_EQ(v.Style, psDot);
    TKuvio_tyyppi_alue a;
    a.vakio_tyyppi_set(6);
    a.vakio_tyyppi_set(0);
    EXPECT_EQ(a.Style1, bsBDiagonal);
    EXPECT_EQ(a.alue_tyyppi, 0);
}

TEST_F(KuvioTyyppiTest, DoubleLineOffsets)
{
    struct Row {
        long double w;
        std::vector<std::vector<QPoint>> lines;
    };
    const Row rows[] = {
        {2, {line(0, 202, 100, 202), line(0, 200, 100, 200)}}, // right of the direction of travel
        {-2, {line(0, 198, 100, 198), line(0, 200, 100, 200)}},
        {0, {line(0, 200, 100, 200)}},
        {100, {line(0, 200, 100, 200)}},
        {-100, {line(0, 200, 100, 200)}},
        {99.5L, {line(0, 300, 100, 300), line(0, 200, 100, 200)}},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(double(r.w));
        const Rec c = drawPath({xyz(0, 0), xyz(100, 0)}, r.w);
        ASSERT_EQ(c.Count(Rec::kLine), int(r.lines.size()));
        for (size_t i = 0; i < r.lines.size(); ++i)
            EXPECT_EQ(c.Items[i].points, r.lines[i]);
    }

    // Travel to the left: the right-hand side is now above the line on the screen.
    const Rec back = drawPath({xyz(100, 0), xyz(0, 0)}, 2);
    EXPECT_EQ(back.Items[0].points, line(100, 198, 0, 198));
    // The distance is in metres: zoom 2 doubles it in pixels.
    m_state->KS->WZoom = 2;
    const Rec zoomed = drawPath({xyz(0, 0), xyz(50, 0)}, 2);
    EXPECT_EQ(zoomed.Items[0].points, line(0, 204, 100, 204));
}

TEST_F(KuvioTyyppiTest, DoubleLineCornersMeet)
{
    // A right turn on the screen: the two parallels meet at the mitre point.
    const Rec right = drawPath({xyz(0, 0), xyz(100, 0), xyz(100, -100)}, 10);
    ASSERT_EQ(right.Count(Rec::kLine), 4);
    EXPECT_EQ(right.Items[0].points, line(0, 210, 90, 210));
    EXPECT_EQ(right.Items[2].points, line(90, 210, 90, 300));

    // A left turn: the outer parallels are lengthened to meet.
    const Rec left = drawPath({xyz(0, 0), xyz(100, 0), xyz(100, 100)}, 10);
    EXPECT_EQ(left.Items[0].points, line(0, 210, 110, 210));
    EXPECT_EQ(left.Items[2].points, line(110, 210, 110, 100));

    // A path that doubles back gets no correction at the turn, and no runaway pixels.
    const Rec uturn = drawPath({xyz(0, 0), xyz(100, 0), xyz(0, 0)}, 10);
    ASSERT_EQ(uturn.Count(Rec::kLine), 4);
    EXPECT_EQ(uturn.Items[0].points, line(0, 210, 100, 210));
    EXPECT_EQ(uturn.Items[2].points, line(100, 190, 0, 190));
}

TEST_F(KuvioTyyppiTest, LinePenWidthAndStyle)
{
    struct Row {
        int koko, base, width;
    };
    const Row rows[] = {{0, 1, 1}, {1, 1, 2}, {2, 1, 3}, {3, 1, 1}, {-1, 1, 1}, {0, 5, 5}, {2, 5, 7}};
    for (const Row &r : rows) {
        SCOPED_TRACE(r.koko * 10 + r.base);
        Viivaleveys = r.base;
        const Rec c = drawPath({xyz(0, 0), xyz(10, 0)}, 1, r.koko, 2);
        ASSERT_EQ(c.Count(Rec::kLine), 2);
        for (const auto &i : c.Items) {
            EXPECT_EQ(i.pen.Width, r.width);
            EXPECT_EQ(i.pen.Style, psDot);
            EXPECT_EQ(i.pen.Color, clBlue);
            EXPECT_EQ(i.brush.Color, clWhite);
        }
    }
    Rec c;
    TViivaParam p;
    const XYZ_Type a = xyz(0, 0), b = xyz(5, 5);
    p.p1 = &a;
    p.p2 = &b;
    TKuvio_tyyppi_viiva *r = KuvioTyypit().KT_viiva_get(3);
    r->Draw(c, p);
    EXPECT_EQ(c.Pen.Style, psSolid); // put back after the segment
    EXPECT_EQ(r->Point1, QPoint(0, 200));
    EXPECT_EQ(r->Point2, QPoint(5, 195));
}

TEST_F(KuvioTyyppiTest, AreaPasses)
{
    TPisteLista pts = {xyz(0, 0), xyz(100, 0), xyz(100, 100), xyz(0, 100)};
    TAlueParam p;
    p.Color = clBlue;
    p.Lista = &pts;
    TKuvio_tyyppi_alue *hatch = KuvioTyypit().KT_alue_get(6);
    const std::vector<QPoint> pix = {{0, 200}, {100, 200}, {100, 100}, {0, 100}};

    Rec open;
    open.Pen.Color = clRed;
    hatch->Draw(open, p); // still being drawn
    ASSERT_EQ(open.Items.size(), 1u);
    EXPECT_EQ(open.Items[0].kind, Rec::kPolyline);
    EXPECT_EQ(open.Items[0].points, pix);
    EXPECT_EQ(open.Items[0].pen.Color, clBlack);

    p.Kokonaan_Piirretty = true;
    Rec done;
    done.Pen.Width = 3;
    hatch->Draw(done, p);
    // One polygon: white under the hatch, the hatch, and one outline.
    ASSERT_EQ(done.Count(Rec::kPolygon), 1);
    const std::vector<TBrush> brushes = {{clWhite, bsSolid}, {clBlue, bsCross}, {clBlue, bsClear}};
    EXPECT_EQ(done.Items[0].points, pix);
    EXPECT_EQ(done.Items[0].fills, brushes);
    EXPECT_EQ(done.Items[0].pen.Color, clBlack);
    EXPECT_EQ(done.Items[0].pen.Width, 3);
    EXPECT_EQ(done.Brush, brushes.back());

    // No fixed buffer: a parcel of many thousand vertices is drawn whole.
    TPisteLista big;
    for (int i = 0; i < 5000; ++i)
        big.push_back(xyz(i % 300, i / 25));
    p.lista_set(&big);
    Rec many;
    hatch->Draw(many, p);
    ASSERT_EQ(many.Count(Rec::kPolygon), 1);
    EXPECT_EQ(many.Items[0].points.size(), 5000u);
    EXPECT_EQ(many.Items[0].points.back(), QPoint(4999 % 300, 200 - 4999 / 25));
}

TEST_F(KuvioTyyppiTest, RenderersRefuseParametersOfAnotherKind)
{
    TKuvio_tyypit &kt = KuvioTyypit();
    Rec c;
    TPisteParam point;
    TViivaParam line;
    TAlueParam area;
    EXPECT_THROW(kt.KT_piste_get(0)->Draw(c, line), EKuvioTyyppi);
    EXPECT_THROW(kt.KT_viiva_get(0)->Draw(c, area), EKuvioTyyppi);
    EXPECT_THROW(kt.KT_alue_get(0)->Draw(c, point), EKuvioTyyppi);
    EXPECT_TRUE(c.Items.empty());
}

TEST_F(KuvioTyyppiTest, ParameterCopies)
{
    TPisteLista l;
    TAlueParam a, b;
    a.Color = clRed;
    a.Tyyppi = 999;
    a.Lista = &l;
    a.Kokonaan_Piirretty = true;
    EXPECT_TRUE(b.set_value(static_cast<const TKuvioParam &>(a)));
    EXPECT_EQ(b.Color, clRed);
    EXPECT_EQ(b.Tyyppi, 999);
    EXPECT_EQ(b.Lista, &l);
    EXPECT_FALSE(b.Kokonaan_Piirretty); // not copied

    TPisteViivaParam s, t;
    s.Selite = QString(150, QChar(u'ä'));
    s.XYZ2 = xyz(3, 4);
    s.Color = clLime;
    t.set_value(s);
    EXPECT_EQ(t.Selite.size(), 100);
    EXPECT_EQ(t.XYZ2.Y, 4);
    EXPECT_EQ(t.Color, clLime);

    TPisteParam p;
    p.Color = clYellow;
    EXPECT_FALSE(p.set_value(static_cast<const TKuvioParam &>(a)));
    EXPECT_EQ(p.Color, clYellow);
    TPisteParam q = p; // a part keeps a copy of its own
    p.Color = clBlack;
    EXPECT_EQ(q.Color, clYellow);
}

TEST_F(KuvioTyyppiTest, SampleSymbolAtAPixel)
{
    Rec c;
    KuvioTyypit().KT_piste_get(16)->DrawMalli(c, clGreen, QPoint(7, 9)); // type 17: small cross
    ASSERT_EQ(c.Items.size(), 2u);
    EXPECT_EQ(c.Items[0].points, line(4, 9, 10, 9));
    EXPECT_EQ(c.Items[0].pen.Color, clGreen);
}

// The area renderer converts vertices in double where the result is certainly the pixel of the
// exact long-double rule, and takes the rule itself otherwise: every pixel must be the rule's,
// at ties, near the clamp box and for values a double can't hold.
TEST_F(KuvioTyyppiTest, AreaPixelsInDoubleAreThoseOfTheExactRule)
{
    std::mt19937_64 rng(25);
    std::uniform_real_distribution<double> siirto(-3000.0, 3000.0);
    std::uniform_int_distribution<int> kokonainen(-1200, 2200);
    for (long double zoom : {1.0L, 0.192L, 2.0L, 10.0L, 0.1L, 1234.5678L, 1e-5L, 3.0L}) {
        for (long double kulma : {0.0L, 3400000.0L - 25, 6800000.123L, -1e7L}) {
            m_state->KS->WZoom = zoom;
            m_state->KS->WMinXYZ = XYZ_Type{kulma, kulma / 2};
            m_state->KS->WkokoXY = QPoint(1920, 1080);
            TPisteLista L;
            for (int i = 0; i < 400; ++i) {
                XYZ_Type p;
                if (i % 3 == 0) {
                    // Exactly at a half pixel (a tie) or an integer pixel of the exact rule.
                    const long double k = kokonainen(rng) + (i % 2 ? 0.5L : 0.0L);
                    p.X = kulma + k / zoom;
                    p.Y = kulma / 2 + (1080 - k) / zoom;
                } else {
                    p.X = kulma + siirto(rng) / zoom;
                    p.Y = kulma / 2 + siirto(rng) / zoom;
                }
                L.push_back(p);
            }
            for (long double outo : {1e400L, -1e400L, 1e-4000L, 0.0L, HUGE_VALL, -0.0L})
                L.push_back(XYZ_Type{outo, kulma});
            TAlueParam p;
            p.Lista = &L;
            p.Kokonaan_Piirretty = true;
            Rec c;
            KuvioTyypit().KT_alue_get(0)->Draw(c, p);
            ASSERT_EQ(c.Count(Rec::kPolygon), 1);
            const std::vector<QPoint> &saatu = c.Items[0].points;
            ASSERT_EQ(saatu.size(), L.size());
            for (size_t i = 0; i < L.size(); ++i)
                ASSERT_EQ(saatu[i], m_state->XYZ_to_XY(L[i])) << double(zoom) << " " << double(kulma) << " " << i;
        }
    }
}
