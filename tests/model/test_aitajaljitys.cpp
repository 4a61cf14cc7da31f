// Tracing an outline from the segments inside a fence: the walk, its failures, the fixed
// tables, the direction angle and the fence orientation.
#include "model/vl_aitajaljitys.h"
#include "support/vl_testenv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;

XYZ_Type P(long double x, long double y) { return XYZ_Type{x, y, 0, 0}; }

// 10 pixels a metre, y down.
QPoint pikseli(const XYZ_Type &p)
{
    return QPoint(int(std::lround(double(p.X * 10))), int(std::lround(double(-p.Y * 10))));
}

TJaljitys aita(std::vector<XYZ_Type> pisteet) { return TJaljitys{std::move(pisteet), pikseli}; }

const std::vector<XYZ_Type> Myota = {P(-5, -5), P(-5, 15), P(15, 15), P(15, -5)};
const std::vector<XYZ_Type> Vasta = {P(-5, -5), P(15, -5), P(15, 15), P(-5, 15)};

void jana(TXYZLista &L, XYZ_Type a, XYZ_Type b)
{
    L.push_back(a);
    L.push_back(b);
}

TXYZLista nelio()
{
    TXYZLista L;
    jana(L, P(0, 0), P(0, 10));
    jana(L, P(0, 10), P(10, 10));
    jana(L, P(10, 10), P(10, 0));
    jana(L, P(10, 0), P(0, 0));
    return L;
}

std::vector<std::pair<long double, long double>> xy(const std::vector<XYZ_Type> &L)
{
    std::vector<std::pair<long double, long double>> r;
    for (const XYZ_Type &p : L)
        r.emplace_back(p.X, p.Y);
    return r;
}

using Polku = std::vector<std::pair<long double, long double>>;

TEST(Aitajaljitys, TheSquareIsWalkedFromItsLeftmostSegmentByTheFencesHand)
{
    struct Tapaus {
        const char *nimi;
        std::vector<XYZ_Type> aita;
        Polku odotus;
    } tapaukset[] = {
        {"clockwise", Myota, {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}, {10, 0}}},
        {"anticlockwise", Vasta, {{10, 0}, {0, 0}, {0, 10}, {10, 10}, {10, 0}, {0, 0}}},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        TXYZLista L = nelio();
        L.push_back(P(50, 50)); // an odd last entry is ignored
        const TJaljitysTulos r = muodosta_polku(aita(t.aita), L);
        ASSERT_TRUE(r.Onnistui);
        EXPECT_EQ(xy(r.Polku), t.odotus);
        EXPECT_FALSE(r.Katkaistu);
    }
}

TEST(Aitajaljitys, AtAJunctionTheBestScoredTurnWinsAndLooseEndsAreDropped)
{
    // The square split by a middle line, with a dangling spur: going straight on beats the
    // turn into the middle line, so the walk keeps to the outer outline.
    TXYZLista L;
    jana(L, P(0, 0), P(0, 10));
    jana(L, P(0, 10), P(5, 10));
    jana(L, P(5, 10), P(10, 10));
    jana(L, P(10, 10), P(10, 0));
    jana(L, P(10, 0), P(5, 0));
    jana(L, P(5, 0), P(0, 0));
    jana(L, P(5, 0), P(5, 10));
    jana(L, P(5, 10), P(7, 12)); // loose
    const TJaljitysTulos r = muodosta_polku(aita(Myota), L);
    ASSERT_TRUE(r.Onnistui);
    EXPECT_EQ(xy(r.Polku), (Polku{{0, 0}, {5, 0}, {10, 0}, {10, 10}, {5, 10}, {0, 10}, {0, 0}, {5, 0}}));
}

TEST(Aitajaljitys, OfTwoTouchingParcelsTheOneInsideTheFenceIsTraced)
{
    TXYZLista L = nelio();
    jana(L, P(10, 10), P(20, 10)); // the right neighbour shares the edge x = 10
    jana(L, P(20, 10), P(20, 0));
    jana(L, P(20, 0), P(10, 0));
    const TJaljitysTulos r = muodosta_polku(aita(Myota), L);
    ASSERT_TRUE(r.Onnistui);
    EXPECT_EQ(xy(r.Polku), (Polku{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}, {10, 0}}));
}

TEST(Aitajaljitys, FailuresGiveNoOutline)
{
    auto rako = [] {
        TXYZLista L = nelio();
        L[7] = P(0.001L, 0); // the last segment misses the first one's end
        return L;
    };
    auto ulkona = [] {
        TXYZLista L = nelio();
        L[1] = L[2] = P(0, 20); // the corner (0, 20) lies outside the fence
        return L;
    };
    auto kuusi = [] {
        TXYZLista L = nelio();
        // Three doubled spokes at (10, 10): six continuations besides the outline's own.
        for (XYZ_Type k : {P(14, 14), P(14, 12), P(12, 14)})
            for (int i = 0; i < 2; ++i)
                jana(L, P(10, 10), k);
        return L;
    };
    struct Tapaus {
        const char *nimi;
        std::vector<XYZ_Type> aita;
        TXYZLista parit;
    } tapaukset[] = {
        {"ends missing by a millimetre", Myota, rako()},
        {"an end outside the fence", Myota, ulkona()},
        {"a fence of two points", {P(-5, -5), P(15, 15)}, nelio()},
        {"a six-way junction", Myota, kuusi()},
        {"nothing inside", Myota, {}},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        const TJaljitysTulos r = muodosta_polku(aita(t.aita), t.parit);
        EXPECT_FALSE(r.Onnistui);
        EXPECT_TRUE(r.Polku.empty());
    }
    // Two doubled spokes give five continuations, which are scored; spokes clockwise of the
    // way back and close to it lose to the outline's own turn.
    TXYZLista viisi = nelio();
    for (XYZ_Type k : {P(8, 6), P(6, 8)})
        for (int i = 0; i < 2; ++i)
            jana(viisi, P(10, 10), k);
    EXPECT_TRUE(muodosta_polku(aita(Myota), viisi).Onnistui);
}

TEST(Aitajaljitys, TheTablesAreHardLimits)
{
    const std::vector<XYZ_Type> iso = {P(-200, -200), P(-200, 200), P(200, 200), P(200, -200)};
    // A closed ring of n segments on a circle.
    auto rengas = [](int n) {
        std::vector<XYZ_Type> v;
        for (int i = 0; i < n; ++i)
            v.push_back(P(std::round(100 * std::cos(2 * kPi * i / n) * 1000) / 1000,
                          std::round(100 * std::sin(2 * kPi * i / n) * 1000) / 1000));
        TXYZLista L;
        for (int i = 0; i < n; ++i)
            jana(L, v[size_t(i)], v[size_t((i + 1) % n)]);
        return L;
    };
    // 399 segments give 401 path points (the start segment is taken again), 400 one too many.
    TJaljitysTulos r = muodosta_polku(aita(iso), rengas(398));
    ASSERT_TRUE(r.Onnistui);
    EXPECT_EQ(r.Polku.size(), 400u);
    EXPECT_FALSE(muodosta_polku(aita(iso), rengas(450)).Onnistui);

    // More segments than the table holds: the first 501 are used and the cut is reported.
    TXYZLista L = rengas(4);
    for (int i = 0; i < 600; ++i)
        jana(L, P(1, 1), P(2, 2));
    r = muodosta_polku(aita(iso), L);
    EXPECT_TRUE(r.Katkaistu);
    EXPECT_EQ(r.Janoja, Jaljitys_Max_Janat);
    EXPECT_TRUE(r.Onnistui); // the ring came first

    // More continuations at a point than the candidate table holds fail safely.
    TXYZLista tahti = nelio();
    for (int i = 0; i < 30; ++i)
        for (int j = 0; j < 2; ++j)
            jana(tahti, P(10, 10), P(11 + i * 0.1L, 14));
    EXPECT_FALSE(muodosta_polku(aita(iso), tahti).Onnistui);
}

TEST(Aitajaljitys, DirectionAngleInScreenPixels)
{
    struct Tapaus {
        QPoint d;
        long double kulma;
    } tapaukset[] = {
        {{1, 1}, kPi / 4},      {{-1, 1}, 3 * kPi / 4}, {{-1, -1}, 5 * kPi / 4}, {{1, -1}, 7 * kPi / 4},
        {{1, 0}, 0},            {{-1, 0}, kPi},         {{0, 1}, kPi / 2},       {{0, -1}, 3 * kPi / 2},
        {{0, 0}, 3 * kPi / 2},
    };
    const QPoint Q(50, 70);
    for (const Tapaus &t : tapaukset)
        EXPECT_NEAR(double(suuntakulma(Q + t.d, Q)), double(t.kulma), 1e-12) << t.d.x() << "," << t.d.y();
}

TEST(Aitajaljitys, FenceOrientation)
{
    struct Tapaus {
        std::vector<XYZ_Type> aita;
        bool myota;
    } tapaukset[] = {
        {Myota, true},
        {Vasta, false},
        {{P(0, 0), P(0, 10), P(10, 0)}, true},
        {{P(0, 0), P(10, 10)}, false},
        {{}, false},
        {{P(0, 0), P(5, 5), P(10, 10)}, false}, // collinear
    };
    for (const Tapaus &t : tapaukset)
        EXPECT_EQ(aita_myotapaivaan(t.aita), t.myota) << t.aita.size();
}

} // namespace
