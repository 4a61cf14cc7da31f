// vl_global: text helpers, the drawn-segment table, the snap modifier and plane geometry.
#include "model/vl_asetukset.h"
#include "model/vl_global.h"
#include "platform/vl_codec.h"
#include "platform/vl_keyboard.h"
#include "support/vl_testenv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <numbers>

namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;

XYZ_Type P(long double x, long double y)
{
    XYZ_Type p;
    p.X = x;
    p.Y = y;
    return p;
}

class GlobalTest : public vl_test::GlobalsTest {};

} // namespace

TEST_F(GlobalTest, TextHelpers)
{
    // é comes back in lower case, where QString::toUpper would give É: the conversion covers a-z
    // and å, ä, ö, and other letters pass through unchanged.
    EXPECT_EQ(UpperCaseNordic(QStringLiteral("åäö abc é Ü")), QStringLiteral("ÅÄÖ ABC é Ü"));
    // Just the first comma becomes a point, so a second one stays where it is.
    EXPECT_EQ(CommaToPoint(QStringLiteral("1,5,6")), QStringLiteral("1.5,6"));
    EXPECT_EQ(CommaToPoint(QStringLiteral("15")), QStringLiteral("15"));
    EXPECT_EQ(FloatToText12(3.14159L), QStringLiteral("        3.14"));
    // The value ends in exactly .125, which binary can hold, so this is a true tie: .13 shows
    // rounding away from zero, where half-to-even would give .12. The text has 11 characters,
    // hence one leading space to fill the width of 12.
    EXPECT_EQ(FloatToText12(-1234567.125L), QStringLiteral(" -1234567.13"));
    const struct {
        const char *text;
        // The whole text must be a number with a decimal point. Surrounding spaces and an exponent
        // are accepted, but a comma or trailing letters give 0, so "12abc" does not become 12.
        long double v;
    } numbers[] = {{"x", 0}, {"", 0}, {"1,5", 0}, {" 2.5 ", 2.5L}, {"-1e3", -1000}, {"12abc", 0}};
    for (const auto &n : numbers)
        EXPECT_EQ(TextToFloatOrZero(QString::fromUtf8(n.text)), n.v) << n.text;
}

TEST_F(GlobalTest, DosNordicLettersBecomeAnsi)
{
    // The space after \x8F also ends that hex escape; without it the letters a and b would be
    // taken as further hex digits. The last byte, \x81, must pass through unchanged.
    const QByteArray dos("\x84\x8E\x94\x99\x86\x8F ab\x81", 10);
    EXPECT_EQ(DosToAnsiNordic(dos), QByteArray("\xE4\xC4\xF6\xD6\xE5\xC5 ab\x81", 10));
    // A DOS text decoded as Windows-1252 (0x8F survives the round trip).
    EXPECT_EQ(DosToAnsiNordic(vl::fromCp1252(dos)).left(9), QStringLiteral("äÄöÖåÅ ab"));
}

TEST_F(GlobalTest, DrawnSegmentsMatchEitherDirectionAndTheTableIsBounded)
{
    EXPECT_TRUE(SegmentNotYetDrawn(P(0, 0), P(1, 1)));
    MarkSegmentDrawn(P(0, 0), P(1, 1));
    EXPECT_FALSE(SegmentNotYetDrawn(P(0, 0), P(1, 1)));
    EXPECT_FALSE(SegmentNotYetDrawn(P(1, 1), P(0, 0)));
    // Coordinates are compared exactly, with no tolerance: a difference of 1e-7 makes another
    // segment.
    EXPECT_TRUE(SegmentNotYetDrawn(P(0, 0), P(1, 1.0000001L)));
    // With the segment marked above, 301 marks are asked for in total. The count must stop at the
    // table's size instead of running on.
    for (int i = 0; i < 300; ++i)
        MarkSegmentDrawn(P(i, 0), P(i, 1));
    EXPECT_EQ(Piirretyt_Janat_Lkm, Piirretyt_Janat_Max);
    Piirretyt_Janat_Lkm = 1000; // a bad count is not read past the table
    EXPECT_TRUE(SegmentNotYetDrawn(P(-5, 0), P(-5, 1)));
}

TEST_F(GlobalTest, SnapModifierIsScrollLockOrShift)
{
    vl::setEventModifiers(Qt::NoModifier);
    EXPECT_FALSE(SnapModifierDown());
    // Control is held as well to show that the Shift bit is picked out, not compared with the
    // whole modifier set.
    vl::setEventModifiers(Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_TRUE(SnapModifierDown());
    vl::setEventModifiers(Qt::ControlModifier);
    EXPECT_FALSE(SnapModifierDown());
    // Control is still the one modifier held, so the answers below come from Scroll Lock alone.
    // Each press of it flips the state, while another key returns false and changes nothing.
    EXPECT_TRUE(vl::noteKeyPress(Qt::Key_ScrollLock));
    EXPECT_TRUE(SnapModifierDown());
    EXPECT_FALSE(vl::noteKeyPress(Qt::Key_A));
    vl::noteKeyPress(Qt::Key_ScrollLock);
    EXPECT_FALSE(SnapModifierDown());
}

TEST_F(GlobalTest, SetScreenScaleLengthKeepsAPositiveLength)
{
    SetScreenScaleLength(12.5L);
    EXPECT_EQ(Asetus_Naytto_Mittakaavajana, 12.5L);
    SetScreenScaleLength(0);
    // NaN fails every ordered comparison, so a test that merely rejects lengths of zero or less
    // would let it through. The earlier 12.5 must survive both calls.
    SetScreenScaleLength(std::nanl(""));
    EXPECT_EQ(Asetus_Naytto_Mittakaavajana, 12.5L);
}

TEST(Geometry, DirectionAngles)
{
    // Angles run from 0 to below 2π, so (-1, -1) gives 5π/4 and not the -3π/4 of atan2. Two
    // coinciding points, the (0, 0) row, give 3π/2, the same as (0, -1).
    const struct {
        int dx, dy;
        long double want;
    } cases[] = {
        {1, 0, 0},          {1, 1, kPi / 4},      {0, 1, kPi / 2},      {-1, 1, 3 * kPi / 4},
        {-1, 0, kPi},       {-1, -1, 5 * kPi / 4}, {0, -1, 3 * kPi / 2}, {1, -1, 7 * kPi / 4},
        {0, 0, 3 * kPi / 2},
    };
    for (const auto &c : cases) {
        // The centre is the second argument. Screen y is not flipped here: (10, 11) seen from (10,
        // 10) gives π/2 although it lies below on the screen.
        EXPECT_NEAR(double(PointAngle(QPoint(10 + c.dx, 10 + c.dy), QPoint(10, 10))), double(c.want), 1e-15)
            << c.dx << "," << c.dy;
        EXPECT_NEAR(double(XYZAngle(P(c.dx, c.dy), P(0, 0))), double(c.want), 1e-15);
    }
}

TEST(Geometry, WindingInsideTest)
{
    // An L shape: the notch at the upper right is outside.
    const std::vector<XYZ_Type> L = {P(0, 0), P(10, 0), P(10, 5), P(5, 5), P(5, 10), P(0, 10)};
    // The same ring in the opposite direction must give the same answers.
    std::vector<XYZ_Type> R(L.rbegin(), L.rend());
    // (8, 8) lies within the bounding box but in the notch, so a box test alone would get it
    // wrong.
    const struct {
        long double x, y;
        bool inside;
    } cases[] = {{2, 2, true}, {8, 2, true}, {2, 8, true}, {8, 8, false}, {20, 20, false}, {-1, 5, false}};
    for (const auto &c : cases) {
        EXPECT_EQ(PointInXYZPolygon(P(c.x, c.y), L), c.inside) << double(c.x) << "," << double(c.y);
        EXPECT_EQ(PointInXYZPolygon(P(c.x, c.y), R), c.inside);
        std::vector<PXYZ_Type> ptrs;
        for (XYZ_Type &v : R)
            ptrs.push_back(&v);
        EXPECT_EQ(PointInXYZPolygon(P(c.x, c.y), ptrs), c.inside);
        // Screen y grows downward; the winding test does not care.
        QList<QPoint> S;
        for (const XYZ_Type &v : L)
            S << QPoint(int(v.X), int(-v.Y));
        EXPECT_EQ(PointInScreenPolygon(QPoint(int(c.x), int(-c.y)), S), c.inside);
    }
    // An empty ring has no first vertex to start from and must simply answer false.
    EXPECT_FALSE(PointInXYZPolygon(P(0, 0), std::vector<XYZ_Type>{}));
    EXPECT_FALSE(PointInScreenPolygon(QPoint(0, 0), QList<QPoint>{}));
}

TEST(Geometry, SegmentsCrossOnlyClearly)
{
    XYZ_Type S;
    long double d = -1;
    EXPECT_TRUE(SegmentIntersection(P(0, -10), P(0, 10), P(-10, 0), P(10, 0), S, d));
    EXPECT_EQ(S.X, 0);
    EXPECT_EQ(S.Y, 0);
    EXPECT_EQ(d, 10);
    // d is measured from B1, the start of the second segment: from (-10, 0) to the crossing at (2,
    // 0) is 12, while A1 is 10 away. The first case can't tell the two apart, since both are 10.
    EXPECT_TRUE(SegmentIntersection(P(2, -10), P(2, 30), P(-10, 0), P(10, 0), S, d));
    EXPECT_NEAR(double(S.X), 2, 1e-15);
    EXPECT_NEAR(double(S.Y), 0, 1e-15);
    EXPECT_NEAR(double(d), 12, 1e-15);
    const struct {
        XYZ_Type a1, a2, b1, b2;
    } misses[] = {
        {P(0, -4), P(0, 10), P(-10, 0), P(10, 0)},  // A1 within 5 m of B's line
        {P(0, -10), P(0, 10), P(-4, 0), P(10, 0)},  // B1 within 5 m of A's line
        {P(0, 0), P(0, 10), P(0, 0), P(10, 0)},     // touching at an end
        {P(0, -10), P(0, 10), P(3, 3), P(3, 3)},    // zero length
        {P(1, 1), P(1, 1), P(-10, 0), P(10, 0)},
        {P(20, -10), P(20, 10), P(-10, 0), P(10, 0)}, // the lines cross beyond B
    };
    for (const auto &m : misses)
        EXPECT_FALSE(SegmentIntersection(m.a1, m.a2, m.b1, m.b2, S, d));
    EXPECT_EQ(Cross3(P(0, 0), P(1, 0), P(0, 1)), 1);
}

TEST(Geometry, FreeRecordListLeavesAnEmptyList)
{
    std::vector<int *> L = {new int(1), new int(2)};
    EXPECT_TRUE(FreeRecordList(L));
    EXPECT_TRUE(L.empty());
}

namespace {
// The angle-sum rule as written: the summed turning angle of the ring seen from P beyond 0.975 × 2π.
bool kulmasummallaSisalla(const XYZ_Type &P, const std::vector<XYZ_Type> &L)
{
    if (L.empty())
        return false;
    const long double pi = std::numbers::pi_v<long double>;
    long double sum = 0, prev = XYZAngle(L[0], P);
    const long double first = prev;
    // The loop goes one step past the last vertex and returns to the first angle, which closes the
    // ring. A single vertex gives one step of 0, so nothing is inside it.
    for (size_t i = 1; i <= L.size(); ++i) {
        const long double a = i < L.size() ? XYZAngle(L[i], P) : first;
        long double step = a - prev;
        // Takes the shorter way round: from 7π/4 to π/4 the raw step is -3π/2, which becomes π/2.
        // A step of exactly π or -π is left as it is.
        if (step > pi)
            step -= 2 * pi;
        else if (step < -pi)
            step += 2 * pi;
        sum += step;
        prev = a;
    }
    // The absolute value makes the direction of the ring irrelevant. One full turn sums to about
    // 6.283, above the limit, and a point clearly outside sums to about 0.
    return std::fabs(sum) > 6.126105674500096815L;
}
} // namespace

TEST_F(GlobalTest, InsideTestAgreesWithTheAngleSumEverywhere)
{
    // Random rings (self-crossing ones, repeated vertices, rings on a coarse grid so points fall
    // on vertices, edges and their lines) at small and at national-grid coordinates.
    std::mt19937 rnd(20270103);
    int sisalla = 0, tapauksia = 0;
    for (long double origo : {0.0L, 3400000.0L, 7000000.0L}) {
        for (int k = 0; k < 400; ++k) {
            const bool ruudukko = k % 2 == 0;
            // Rings may have just one or two vertices, so degenerate rings are covered too.
            std::uniform_int_distribution<int> lkm(1, 12), koord(0, 8);
            std::uniform_real_distribution<double> vapaa(0, 8);
            auto arvo = [&] { return ruudukko ? static_cast<long double>(koord(rnd)) : static_cast<long double>(vapaa(rnd)); };
            std::vector<XYZ_Type> L(static_cast<size_t>(lkm(rnd)));
            for (XYZ_Type &p : L) {
                p.X = origo + arvo();
                p.Y = origo + arvo();
            }
            for (int j = 0; j < 40; ++j) {
                XYZ_Type P;
                // Every third point lies on halves from 0 to 4, also for the free rings; the
                // others are drawn the same way as the ring's vertices.
                P.X = origo + (j % 3 == 0 ? static_cast<long double>(koord(rnd)) / 2 : arvo());
                P.Y = origo + (j % 3 == 0 ? static_cast<long double>(koord(rnd)) / 2 : arvo());
                const bool odotettu = kulmasummallaSisalla(P, L);
                ASSERT_EQ(PointInXYZPolygon(P, L), odotettu)
                    << "ring " << k << " point " << j << " at origin " << double(origo);
                sisalla += odotettu;
                ++tapauksia;
            }
        }
    }
    // Guards the comparison itself: if nearly all 48000 points fell outside, a function that
    // answers false every time would agree as well.
    EXPECT_GT(sisalla, tapauksia / 10); // the table holds both answers
    EXPECT_LT(sisalla, tapauksia);
}
