// The coordinate conversions against a table made with PROJ, the polynomial datum shift's exact
// values, and the inverses over a grid of points covering Finland.
#include "exchange/vl_gps.h"

#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// The central meridian in radians. The conversions take and return angles in radians, while the
// tables and expected values here are in degrees.
const long double CM = Deg_to_Rad(Gps_TM35FIN_CM);

// One row of the table, in the order of its columns: latitude and longitude in degrees, then north
// and east in metres for TM35FIN and for KKJ.
struct Viite {
    long double lat, lon, tmN, tmE, kkjN, kkjE;
};

std::vector<Viite> viitteet()
{
    QFile f(QStringLiteral(VL_TEST_DATA_DIR "/gps_proj_viite.txt"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
    std::vector<Viite> v;
    while (!f.atEnd()) {
        const QString rivi = QString::fromLatin1(f.readLine()).trimmed();
        if (rivi.isEmpty() || rivi.startsWith(QLatin1Char('#')))
            continue;
        const QStringList k = rivi.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // A row with a wrong number of fields fails the test but does not end the reading. It is
        // left out, so no missing field is ever indexed.
        EXPECT_EQ(k.size(), 6) << rivi.toStdString();
        if (k.size() == 6)
            v.push_back({k[0].toDouble(), k[1].toDouble(), k[2].toDouble(), k[3].toDouble(), k[4].toDouble(), k[5].toDouble()});
    }
    return v;
}

} // namespace

TEST(Gps, ForwardFunctionsAgreeWithProj)
{
    const auto v = viitteet();
    // Without this a missing or empty table would pass, because the loop below would have nothing
    // to check.
    ASSERT_GE(v.size(), 12u);
    for (const Viite &p : v) {
        SCOPED_TRACE(testing::Message() << double(p.lat) << " " << double(p.lon));
        long double N, E;
        EXPECT_TRUE(Geo_to_TM(Deg_to_Rad(p.lat), Deg_to_Rad(p.lon), CM, Gps_TM35FIN_FE, N, E));
        EXPECT_NEAR(double(N), double(p.tmN), 0.001);
        EXPECT_NEAR(double(E), double(p.tmE), 0.001);
        // The same latitude and longitude are taken as KKJ angles here. No datum shift is applied,
        // so this checks the projection alone.
        EXPECT_TRUE(KKJ_to_KKJxy(Deg_to_Rad(p.lat), Deg_to_Rad(p.lon), CM, Gps_KKJ_Kaista, N, E));
        // The closed-form Gauss-Krüger loses accuracy far from the central meridian.
        const double tol = std::fabs(double(p.lon) - 27.0) <= 3.0 ? 0.01 : 0.6;
        // Longitude 25 is 2 degrees from the meridian and must agree within 1 cm; longitude 21 is
        // 6 degrees away and is allowed 60 cm.
        EXPECT_NEAR(double(N), double(p.kkjN), tol);
        EXPECT_NEAR(double(E), double(p.kkjE), tol);
    }
}

TEST(Gps, CentralMeridianAndKnownValues)
{
    long double N, E;
    Geo_to_TM(Deg_to_Rad(60), Deg_to_Rad(27), CM, Gps_TM35FIN_FE, N, E);
    // On the central meridian nothing is added to the false easting, so the result is compared
    // exactly. The KKJ easting below has the band's 3 in front of the same 500000.
    EXPECT_EQ(E, 500000.0L);
    EXPECT_NEAR(double(N), 6651411.1904, 0.0005);
    KKJ_to_KKJxy(Deg_to_Rad(60), Deg_to_Rad(27), CM, Gps_KKJ_Kaista, N, E);
    EXPECT_EQ(E, 3500000.0L);
    EXPECT_NEAR(double(N), 6654228.396, 0.0005);

    long double la, lo;
    EXPECT_TRUE(TM_to_Geo(6650000, 500000, CM, Gps_TM35FIN_FE, la, lo));
    // The allowed 5e-8 degrees of latitude is about 5 mm on the ground.
    EXPECT_NEAR(double(Rad_to_Deg(la)), 59.9873285, 5e-8);
    EXPECT_NEAR(double(Rad_to_Deg(lo)), 27.0, 1e-12);

    // Magellan's example after reading: TM35FIN as PROJ gives it.
    Geo_to_TM(Deg_to_Rad(61.48328333L), Deg_to_Rad(21.67598333L), CM, Gps_TM35FIN_FE, N, E);
    EXPECT_NEAR(double(N), 6828199.083, 0.001);
    EXPECT_NEAR(double(E), 216653.612, 0.001);
}

TEST(Gps, PolynomialDatumShift)
{
    long double la, lo;
    WGS84_to_KKJ(Deg_to_Rad(60), Deg_to_Rad(25), la, lo);
    // At this point the shift is about 19 m to the south and 174 m to the east, so a shift left
    // out or turned the wrong way fails clearly.
    EXPECT_NEAR(double(Rad_to_Deg(la)), 59.99983086, 5e-9);
    EXPECT_NEAR(double(Rad_to_Deg(lo)), 25.00312909, 5e-9);

    // The test dialog's values: the KKJ grid point back to KKJ and on to WGS84.
    EXPECT_TRUE(KKJxy_to_KKJ(6972207, 3288986, CM, Gps_KKJ_Kaista, la, lo));
    EXPECT_NEAR(double(Rad_to_Deg(la)), 62.79251913, 5e-9);
    EXPECT_NEAR(double(Rad_to_Deg(lo)), 22.86319161, 5e-9);
    long double wla, wlo;
    KKJ_to_WGS84(la, lo, wla, wlo);
    EXPECT_NEAR(double(Rad_to_Deg(wla)), 62.79273588, 1e-8);
    EXPECT_NEAR(double(Rad_to_Deg(wlo)), 22.85960659, 1e-8);

    // The two directions are near inverses: a small fraction of an arc second apart.
    for (long double lat = 59.5L; lat <= 70; lat += 1.5L)
        for (long double lon = 19.5L; lon <= 31.5L; lon += 2) {
            long double kla, klo, bla, blo;
            WGS84_to_KKJ(Deg_to_Rad(lat), Deg_to_Rad(lon), kla, klo);
            KKJ_to_WGS84(kla, klo, bla, blo);
            // The limit of 0.0005 arc seconds is about 1.5 cm of latitude.
            EXPECT_LE(std::fabs(double(Rad_to_Deg(bla) - lat) * 3600), 0.0005);
            EXPECT_LE(std::fabs(double(Rad_to_Deg(blo) - lon) * 3600), 0.0005);
        }
}

// A regular grid over the whole search box, with the points of Åland and the north-west arm where
// a one-dimensional narrowing of latitude and longitude loses the answer by up to kilometres.
TEST(Gps, InversesRoundTripOverFinlandWithinFiveMillimetres)
{
    struct Piste {
        long double lat, lon;
    };
    // The last two points lie 0.05 degrees inside opposite corners of the box, where a search that
    // stops short of the edges would show.
    std::vector<Piste> pisteet{{68.63L, 21.30L}, {59.90L, 20.06L}, {70.40L, 21.50L}, {60.20L, 19.60L},
                               {69.20L, 20.70L}, {63.50L, 21.20L}, {59.05L, 18.55L}, {70.45L, 31.95L}};
    for (long double lat = 59.1L; lat < 70.5L; lat += 0.37L)
        for (long double lon = 18.6L; lon < 32; lon += 0.41L)
            pisteet.push_back({lat, lon});
    // Only the worst error of each projection is kept and checked after the loop, so a failure
    // gives one number instead of one for each point.
    double pahinTM = 0, pahinKKJ = 0;
    for (const Piste &p : pisteet) {
        const long double la = Deg_to_Rad(p.lat), lo = Deg_to_Rad(p.lon);
        long double N, E, la2, lo2, N2, E2;
        Geo_to_TM(la, lo, CM, Gps_TM35FIN_FE, N, E);
        EXPECT_TRUE(TM_to_Geo(N, E, CM, Gps_TM35FIN_FE, la2, lo2));
        // The error is measured on the plane: the answer is projected again and compared with the
        // first grid point. That gives metres directly, while a degree of longitude changes its
        // length with latitude.
        Geo_to_TM(la2, lo2, CM, Gps_TM35FIN_FE, N2, E2);
        pahinTM = std::max(pahinTM, double(std::hypot(N2 - N, E2 - E)));
        KKJ_to_KKJxy(la, lo, CM, Gps_KKJ_Kaista, N, E);
        EXPECT_TRUE(KKJxy_to_KKJ(N, E, CM, Gps_KKJ_Kaista, la2, lo2));
        KKJ_to_KKJxy(la2, lo2, CM, Gps_KKJ_Kaista, N2, E2);
        pahinKKJ = std::max(pahinKKJ, double(std::hypot(N2 - N, E2 - E)));
    }
    EXPECT_LT(pahinTM, 0.005);
    EXPECT_LT(pahinKKJ, 0.005);

    // The example of the north-west arm: 68.63 N, 21.30 E exactly.
    long double la, lo;
    TM_to_Geo(7623841.727L, 268487.006L, CM, Gps_TM35FIN_FE, la, lo);
    EXPECT_NEAR(double(Rad_to_Deg(la)), 68.63, 1e-8);
    EXPECT_NEAR(double(Rad_to_Deg(lo)), 21.30, 1e-8);
}

TEST(Gps, AnswerOutsideTheBoxIsMovedToItsEdgeAndTold)
{
    long double N, E, la, lo;
    // Half a degree south of the box, whose latitude starts at 59. The latitude must be the edge
    // exactly; the longitude is inside and may move only a little.
    Geo_to_TM(Deg_to_Rad(58.5), Deg_to_Rad(22), CM, Gps_TM35FIN_FE, N, E);
    EXPECT_FALSE(TM_to_Geo(N, E, CM, Gps_TM35FIN_FE, la, lo));
    EXPECT_EQ(la, Deg_to_Rad(59));
    EXPECT_NEAR(double(Rad_to_Deg(lo)), 22.0, 0.05);

    // Beyond the box in both directions, so the answer is its north-east corner.
    Geo_to_TM(Deg_to_Rad(71.2), Deg_to_Rad(34), CM, Gps_TM35FIN_FE, N, E);
    EXPECT_FALSE(TM_to_Geo(N, E, CM, Gps_TM35FIN_FE, la, lo));
    EXPECT_EQ(la, Deg_to_Rad(70.5));
    EXPECT_EQ(lo, Deg_to_Rad(32));

    // Far outside and not a number: still a point of the box, never NaN.
    for (auto [n, e] : {std::pair<long double, long double>{0, 0}, {8e6L, 2e6L}, {1e12L, -1e12L}, {NAN, 5e5L}}) {
        EXPECT_FALSE(TM_to_Geo(n, e, CM, Gps_TM35FIN_FE, la, lo));
        // Comparisons with NaN are false, so these range checks also fail for an answer that is
        // not a number.
        EXPECT_TRUE(la >= Deg_to_Rad(59) && la <= Deg_to_Rad(70.5)) << double(n);
        EXPECT_TRUE(lo >= Deg_to_Rad(18.5) && lo <= Deg_to_Rad(32)) << double(e);
    }
}

TEST(Gps, DegreesAndRadiansAndReceiverMinutes)
{
    // The limit grows with the value but is never below 1e-17; for -181.5 it is about 1.8e-15. It
    // is tighter than the precision of double, so the conversions have to keep that of long
    // double.
    for (long double x : {0.0L, 1.0L, 27.0L, 59.123456789L, -181.5L})
        EXPECT_NEAR(double((Rad_to_Deg(Deg_to_Rad(x)) - x)), 0.0, 1e-17 * std::max(1.0, std::fabs(double(x))));

    // The last two digits before the point and the decimals are minutes, the digits before them
    // degrees: "6128.997" is 61 + 28.997 / 60 = 61.48328. The longitude form has three digits for
    // the degrees.
    struct Rivi {
        const char *teksti;
        bool ok;
        double asteet;
    };
    for (const Rivi &r : {Rivi{"6128.997", true, 61.48328333333}, Rivi{"02140.559", true, 21.67598333333},
                          Rivi{"6128.99700", true, 61.48328333333}, Rivi{"6000", true, 60.0}, Rivi{"", false, 0},
                          Rivi{"N", false, 0}, Rivi{"61x8.5", false, 0}, Rivi{"6128.9a7", false, 0}}) {
        // Starts at -1, so a refused text must have set the value to 0 and not just left it alone.
        long double a = -1;
        EXPECT_EQ(Gps_AsteetMinuutit(QString::fromLatin1(r.teksti), a), r.ok) << r.teksti;
        EXPECT_NEAR(double(a), r.asteet, 1e-9) << r.teksti;
    }
}
