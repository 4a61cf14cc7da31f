/*
 * Converts positions between WGS84, KKJ and their plane grids, keeping no state between calls. The
 * forward functions compute series directly, while KKJxy_to_KKJ and TM_to_Geo hand the matching
 * forward function to kaanna, which searches for the latitude and longitude that give the wanted N
 * and E. A change to a forward function therefore changes its inverse too. The two datum shifts
 * use separately fitted coefficients, so a trip there and back is not exact.
 */
#include "exchange/vl_gps.h"

#include "platform/vl_format.h"

#include <algorithm>
#include <cmath>

namespace {

// Hayford (International 1924) and WGS84.
constexpr long double Hayford_a = 6378388.0L;
constexpr long double Hayford_f = 1.0L / 297.0L;
constexpr long double WGS84_a = 6378137.0L;
constexpr long double WGS84_f = 1.0L / 298.257223563L;
constexpr long double TM_k0 = 0.9996L;

// Polynomial coefficients (arc seconds; latitude and longitude in degrees).
constexpr long double WK_c[6] = {-1.24766L, 0.269941L, -0.191342L, -0.00356086L, 0.00122353L, 0.000335456L};
constexpr long double WK_d[6] = {28.6008L, -1.14139L, 0.581329L, 0.0152376L, -0.0118166L, -0.000826201L};
constexpr long double KW_c[6] = {1.24867L, -0.269982L, 0.19133L, 0.00356119L, -0.00122312L, -0.000335514L};
constexpr long double KW_d[6] = {-28.6111L, 1.14183L, -0.581428L, -0.0152421L, 0.0118177L, 0.000826646L};

long double polynomi(const long double (&c)[6], long double La, long double Lo)
{
    return c[0] + c[1] * La + c[2] * Lo + c[3] * La * La + c[4] * La * Lo + c[5] * Lo * Lo;
}

// Lat and Lon come by value, so the outputs may be the same variables as the inputs. The
// polynomials give arc seconds, hence the division by 3600. With the WK tables, 60° N 25° E moves
// by about -0.61 seconds in latitude and +11.26 seconds in longitude.
void siirra(const long double (&c)[6], const long double (&d)[6], long double Lat, long double Lon,
            long double &OutLat, long double &OutLon)
{
    const long double La = Rad_to_Deg(Lat), Lo = Rad_to_Deg(Lon);
    const long double dLa = polynomi(c, La, Lo), dLo = polynomi(d, La, Lo);
    OutLat = Lat + Deg_to_Rad(dLa) / 3600.0L;
    OutLon = Lon + Deg_to_Rad(dLo) / 3600.0L;
}

long double asinhl_(long double x) { return std::log(x + std::sqrt(x * x + 1.0L)); }

long double atanhl_(long double x)
{
    // The ends are answered apart from the formula, which would divide by zero at 1 and take the
    // logarithm of zero at -1. Geo_to_TM can reach them on the equator 90° from the central
    // meridian; its results are then not finite.
    if (x == 1.0L)
        return INFINITY;
    if (x == -1.0L)
        return -INFINITY;
    return 0.5L * std::log((1.0L + x) / (1.0L - x));
}

// Newton's iteration in two dimensions on a forward function (lat, lon) -> (N, E): from the box
// centre, a forward-difference Jacobian, five steps, then the answer is kept inside the box.
// An iterate is held to a wide band around the box so that the forward series stay defined.
template <class Eteen>
bool kaanna(long double N, long double E, Eteen eteen, long double &Lat, long double &Lon)
{
    const long double latLo = Deg_to_Rad(Gps_Laatikko_LatLo), latHi = Deg_to_Rad(Gps_Laatikko_LatHi);
    const long double lonLo = Deg_to_Rad(Gps_Laatikko_LonLo), lonHi = Deg_to_Rad(Gps_Laatikko_LonHi);
    // With 15° of room the iterates stay within 44°–85.5° N and 3.5°–47° E, short of the pole,
    // where tan(Lat) grows without limit.
    const long double vara = Deg_to_Rad(15.0L);
    constexpr long double h = 1e-7L;
    long double la = (latLo + latHi) / 2, lo = (lonLo + lonHi) / 2;
    for (int i = 0; i < 5; ++i) {
        long double n0, e0, n1, e1, n2, e2;
        eteen(la, lo, n0, e0);
        eteen(la + h, lo, n1, e1);
        eteen(la, lo + h, n2, e2);
        const long double a = (n1 - n0) / h, b = (n2 - n0) / h; // dN/dlat, dN/dlon
        const long double c = (e1 - e0) / h, d = (e2 - e0) / h; // dE/dlat, dE/dlon
        const long double det = a * d - b * c;
        const long double rn = N - n0, re = E - e0;
        // A singular Jacobian or a residual that is no number ends the search with the last usable
        // iterate, before the division could spread it into la and lo.
        if (!std::isfinite(det) || det == 0 || !std::isfinite(rn) || !std::isfinite(re))
            break;
        // Cramer's rule for the pair a·dLa + b·dLo = rn and c·dLa + d·dLo = re, where dLa and dLo
        // are the corrections to la and lo.
        const long double uusiLa = la + (d * rn - b * re) / det;
        const long double uusiLo = lo + (a * re - c * rn) / det;
        if (!std::isfinite(uusiLa) || !std::isfinite(uusiLo))
            break;
        la = std::clamp(uusiLa, latLo - vara, latHi + vara);
        lo = std::clamp(uusiLo, lonLo - vara, lonHi + vara);
    }
    Lat = std::clamp(la, latLo, latHi);
    Lon = std::clamp(lo, lonLo, lonHi);
    // A wanted point that is no number has no place in the box: the box's lower corner.
    if (!std::isfinite(N) || !std::isfinite(E)) {
        // For such a point the loop stopped on its first pass with la and lo still at the box
        // centre, so the comparison below would report success.
        Lat = latLo;
        Lon = lonLo;
        return false;
    }
    // clamp hands back a value within the limits unchanged, so exact equality tells whether the
    // answer lay in the box.
    return Lat == la && Lon == lo;
}

} // namespace

long double Deg_to_Rad(long double x) { return x * 0.017453292519943295769L; }

long double Rad_to_Deg(long double x) { return x * 57.295779513082320877L; }

bool WGS84_to_KKJ(long double Lat, long double Lon, long double &OutLat, long double &OutLon)
{
    siirra(WK_c, WK_d, Lat, Lon, OutLat, OutLon);
    return true;
}

bool KKJ_to_WGS84(long double Lat, long double Lon, long double &OutLat, long double &OutLon)
{
    siirra(KW_c, KW_d, Lat, Lon, OutLat, OutLon);
    return true;
}

// CM is in radians like the other angles, so a meridian kept in degrees goes through Deg_to_Rad
// first. On the meridian itself dL and q are 0 and xi equals Lat, so E is 500000 plus the zone's
// millions: 3500000 for zone 3.
bool KKJ_to_KKJxy(long double Lat, long double Lon, long double CM, int32_t Zone, long double &N, long double &E)
{
    const long double a = Hayford_a, f = Hayford_f;
    const long double b = a * (1.0L - f);
    const long double c = a * a / b;
    // This is the second eccentricity squared, divided by b² and not a²; it belongs together with
    // c, the polar radius of curvature.
    const long double e2 = (a * a - b * b) / (b * b);
    const long double n = (a - b) / (a + b);
    const long double dL = Lon - CM;
    const long double cosLat = std::cos(Lat);
    const long double eta2 = e2 * cosLat * cosLat;
    const long double xi = std::atan(std::tan(Lat) / std::cos(dL * std::sqrt(1.0L + eta2)));
    const long double cosXi = std::cos(xi);
    const long double q = std::tan(dL) * cosXi / std::sqrt(1.0L + e2 * cosXi * cosXi);
    const long double A = a / (1.0L + n);
    const long double n2 = n * n;
    // The series for the meridian arc, taken at xi instead of Lat; that is how the distance from
    // the central meridian enters N.
    N = A * (1.0L + n2 / 4.0L + n2 * n2 / 64.0L) * xi - 1.5L * A * n * (1.0L - n2 / 8.0L) * std::sin(2.0L * xi) +
        0.9375L * A * n2 * (1.0L - n2 / 4.0L) * std::sin(4.0L * xi) - (35.0L / 48.0L) * A * n2 * n * std::sin(6.0L * xi);
    E = c * asinhl_(q) + 500000.0L + Zone * 1000000.0L;
    return true;
}

bool KKJxy_to_KKJ(long double N, long double E, long double CM, int32_t Zone, long double &Lat, long double &Lon)
{
    return kaanna(N, E,
                  [&](long double la, long double lo, long double &n, long double &e) { KKJ_to_KKJxy(la, lo, CM, Zone, n, e); },
                  Lat, Lon);
}

bool Geo_to_TM(long double Lat, long double Lon, long double CM, int32_t FalseEasting, long double &N, long double &E)
{
    const long double f = WGS84_f;
    const long double n = f / (2.0L - f);
    const long double e = std::sqrt(2.0L * f - f * f);
    const long double n2 = n * n, n3 = n2 * n, n4 = n3 * n;
    const long double A1 = WGS84_a / (1.0L + n) * (1.0L + n2 / 4.0L + n4 / 64.0L);
    const long double h[4] = {
        n / 2.0L - 0.66666666666666666667L * n2 + 0.3125L * n3 + 0.22777777777777777778L * n4,
        0.27083333333333333333L * n2 - 0.6L * n3 + 0.38680555555555555556L * n4,
        0.25416666666666666667L * n3 - 0.73571428571428571429L * n4,
        0.3072978670634920635L * n4,
    };
    // Q is the isometric and beta the conformal latitude. They carry the ellipsoid onto a sphere,
    // where xi0 and eta0 are the plain transverse Mercator coordinates.
    const long double Q = asinhl_(std::tan(Lat)) - e * atanhl_(e * std::sin(Lat));
    const long double beta = std::atan(std::sinh(Q));
    const long double eta0 = atanhl_(std::cos(beta) * std::sin(Lon - CM));
    const long double xi0 = std::asin(std::sin(beta) * std::cosh(eta0));
    long double xi = xi0, eta = eta0;
    for (int k = 1; k <= 4; ++k) {
        // Each term uses the uncorrected xi0 and eta0; feeding the growing xi or eta back in would
        // give another series.
        xi += h[k - 1] * std::sin(2.0L * k * xi0) * std::cosh(2.0L * k * eta0);
        eta += h[k - 1] * std::cos(2.0L * k * xi0) * std::sinh(2.0L * k * eta0);
    }
    N = A1 * xi * TM_k0;
    E = A1 * eta * TM_k0 + FalseEasting;
    return true;
}

bool TM_to_Geo(long double N, long double E, long double CM, int32_t FalseEasting, long double &Lat, long double &Lon)
{
    return kaanna(N, E,
                  [&](long double la, long double lo, long double &n, long double &e) { Geo_to_TM(la, lo, CM, FalseEasting, n, e); },
                  Lat, Lon);
}

bool Gps_AsteetMinuutit(const QString &teksti, long double &asteet)
{
    asteet = 0;
    const QString s = teksti.trimmed();
    qsizetype piste = s.indexOf(QLatin1Char('.'));
    if (piste < 0)
        piste = s.size();
    if (piste < 1)
        return false;
    bool ok = false;
    const QString kokonaiset = s.left(piste);
    for (QChar c : kokonaiset)
        if (!c.isDigit())
            return false;
    const long long dd = kokonaiset.toLongLong(&ok);
    if (!ok)
        return false;
    // The last two digits before the point belong to the minutes. In "6012.345" the point is at 4,
    // dd is 6012 and the minutes start at index 2: 60 + 12.345 / 60 = 60.20575. A text without a
    // point is read as if the point stood at its end.
    const qsizetype alku = std::max<qsizetype>(0, piste - 2);
    long double minuutit = 0;
    if (!vl::parseFloat(s.mid(alku, 10), minuutit))
        return false;
    asteet = (long double)(dd / 100) + minuutit / 60.0L;
    return true;
}
