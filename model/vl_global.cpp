/*
 * Keeps the program-wide mode, language and line-width state and the table of segments already
 * drawn, and supplies the text conversions and plane geometry that work on it or beside it. The
 * polygon tests turn each corner into a direction seen from the tested point and add up the turns
 * between them; for a map-coordinate array a faster count of edge crossings is tried first, and
 * the angle sum decides when that count declines. The geometry uses X and Y and ignores Z.
 */
#include "model/vl_global.h"

#include "model/vl_asetukset.h"
#include "platform/vl_format.h"
#include "platform/vl_keyboard.h"

#include <algorithm>
#include <cmath>
#include <numbers>

bool YN_Tulostus = false;
bool YN_Esikatselu = false;
bool YN_Varit = true;
bool YN_KokoKartta_Piirto = false;
bool YN_Muokkaustaso_Piirto = false;
bool YN_uudempi_kartta = false;
bool YN_uudempi_taso = false;
bool YN_Metsamoodi = false;
bool YN_Peltomoodi = true; // field-subsidy mode unless the command line says otherwise
bool YN_PAP_Naytto = false;
bool YN_Kuva_Siirto = false;
int32_t Viivaleveys = 1;
int32_t Viivaleveys2 = 1;

bool Kieli_Suomi = true;
bool Kieli_Ruotsi = false;
bool Kieli_Muu = false;

// All three flags come from one value, so setting the language here leaves exactly one of them
// true; assigning a flag directly could break that.
void SetKieli(TKieli kieli)
{
    Kieli_Suomi = kieli == TKieli::Suomi;
    Kieli_Ruotsi = kieli == TKieli::Ruotsi;
    Kieli_Muu = kieli == TKieli::Muu;
}

// ---------------------------------------------------------------------------------------------

TColor Suojakaista_Vari = 0x14CBEB; // RGB(235, 203, 20)

// Only the first Piirretyt_Janat_Lkm entries count, so setting that counter to 0 empties the
// table.
TPiirrettyJana Piirretyt_Janat[Piirretyt_Janat_Max];
int32_t Piirretyt_Janat_Lkm = 0;

// A segment matches in either direction, so an edge shared by two neighbouring outlines is found
// whichever way each runs. Coordinates are compared exactly, without tolerance.
bool SegmentNotYetDrawn(const XYZ_Type &A, const XYZ_Type &B)
{
    // The counter is a writable global; the clamp keeps the scan inside the table whatever it
    // holds.
    const int n = std::clamp<int32_t>(Piirretyt_Janat_Lkm, 0, Piirretyt_Janat_Max);
    for (int i = 0; i < n; ++i) {
        const TPiirrettyJana &j = Piirretyt_Janat[i];
        if (j.A.X == A.X && j.A.Y == A.Y && j.B.X == B.X && j.B.Y == B.Y)
            return false;
        if (j.A.X == B.X && j.A.Y == B.Y && j.B.X == A.X && j.B.Y == A.Y)
            return false;
    }
    return true;
}

void MarkSegmentDrawn(const XYZ_Type &A, const XYZ_Type &B)
{
    if (Piirretyt_Janat_Lkm < 0)
        Piirretyt_Janat_Lkm = 0;
    // A full table drops the segment silently. SegmentNotYetDrawn then goes on answering true for
    // it, so it may be drawn twice but is never left out.
    if (Piirretyt_Janat_Lkm >= Piirretyt_Janat_Max)
        return;
    Piirretyt_Janat[Piirretyt_Janat_Lkm++] = {A, B};
}

void SetScreenScaleLength(long double x)
{
    // Zero, negative, infinite and NaN lengths are ignored and the old value stays, which keeps
    // the setting above zero.
    if (std::isfinite(x) && x > 0)
        Asetus_Naytto_Mittakaavajana = x;
}

QString FloatToText12(long double x) { return vl::formatFixed(x, 2, 12); }

long double TextToFloatOrZero(const QString &s)
{
    long double v = 0;
    return vl::parseFloat(s, v) ? v : 0.0L;
}

// Works character by character, so the length never changes; letters outside a-z, ä, ö and å, such
// as é, are kept.
QString UpperCaseNordic(const QString &s)
{
    QString out = s;
    for (QChar &c : out) {
        const char16_t u = c.unicode();
        if (u >= u'a' && u <= u'z')
            c = QChar(char16_t(u - 32));
        else if (u == u'ä')
            c = QChar(u'Ä');
        else if (u == u'ö')
            c = QChar(u'Ö');
        else if (u == u'å')
            c = QChar(u'Å');
    }
    return out;
}

// Each DOS letter but Å is matched in two forms, since its byte may have been decoded as Latin-1
// (84 to U+0084) or as Windows-1252 (84 to U+201E). Meant for text known to come from DOS: a
// genuine ™ would turn into Ö. A second run changes nothing.
QString DosToAnsiNordic(const QString &s)
{
    QString out = s;
    for (QChar &c : out) {
        switch (c.unicode()) {
        case 0x0084: case 0x201E: c = QChar(u'ä'); break; // cp1252 byte 84
        case 0x008E: case 0x017D: c = QChar(u'Ä'); break; // 8E
        case 0x0094: case 0x201D: c = QChar(u'ö'); break; // 94
        case 0x0099: case 0x2122: c = QChar(u'Ö'); break; // 99
        case 0x0086: case 0x2020: c = QChar(u'å'); break; // 86
        case 0x008F: c = QChar(u'Å'); break;              // 8F (undefined in cp1252, kept as U+008F)
        default: break;
        }
    }
    return out;
}

QByteArray DosToAnsiNordic(const QByteArray &s)
{
    QByteArray out = s;
    for (char &c : out) {
        // Without the cast a signed char 84 would be -124 and match no case. The input must be
        // single-byte text, as UTF-8 uses these values inside its sequences.
        switch (uint8_t(c)) {
        case 0x84: c = char(0xE4); break;
        case 0x8E: c = char(0xC4); break;
        case 0x94: c = char(0xF6); break;
        case 0x99: c = char(0xD6); break;
        case 0x86: c = char(0xE5); break;
        case 0x8F: c = char(0xC5); break;
        default: break;
        }
    }
    return out;
}

bool SnapModifierDown() { return vl::scrollLockOn() || vl::shiftDown(); }

// Replaces the first comma only: "1,5" becomes "1.5", but "1,234,5" becomes "1.234,5".
QString CommaToPoint(const QString &s)
{
    QString out = s;
    const qsizetype i = out.indexOf(QLatin1Char(','));
    if (i >= 0)
        out[i] = QLatin1Char('.');
    return out;
}

// ---------------------------------------------------------------------------------------------

namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;
constexpr long double kInsideLimit = 6.126105674500096815L; // 0.975 × 2π

// atan covers only the right half-plane, so the quadrant is corrected by sign: (-1, 1) gives -π/4
// + π = 3π/4, and (1, -1) gives -π/4 + 2π = 7π/4. A zero vector gives 3π/2.
long double directionAngle(long double dx, long double dy)
{
    if (dx != 0) {
        if (dy > 0) {
            long double a = std::atan(dy / dx);
            if (dx < 0)
                a += kPi;
            return a;
        }
        if (dy < 0) {
            long double a = std::atan(dy / dx);
            if (dx < 0)
                a += kPi;
            else
                a += 2 * kPi;
            return a;
        }
        if (dy == 0)
            return dx > 0 ? 0.0L : kPi;
        return 3 * kPi / 2; // NaN
    }
    return dy > 0 ? kPi / 2 : 3 * kPi / 2;
}

template <class AngleOf>
bool windingInside(size_t n, AngleOf angleOf)
{
    if (n == 0)
        return false;
    long double sum = 0;
    long double prev = angleOf(0);
    const long double first = prev;
    // The step at i == n goes back to the first angle and closes the ring, so callers need not
    // repeat the first corner.
    for (size_t i = 1; i <= n; ++i) {
        const long double a = i < n ? angleOf(i) : first;
        long double step = a - prev;
        // Takes the shorter way round: from 350° to 10° the raw difference -340° becomes +20°.
        // Unwrapped, the steps would always cancel to zero.
        if (step > kPi)
            step -= 2 * kPi;
        else if (step < -kPi)
            step += 2 * kPi;
        sum += step;
        prev = a;
    }
    // The sum is near ±2π inside and near 0 outside; accepting both signs makes the ring's
    // direction irrelevant.
    return sum > kInsideLimit || sum < -kInsideLimit;
}

} // namespace

long double PointAngle(const QPoint &P, const QPoint &Q)
{
    return directionAngle(static_cast<long double>(P.x()) - Q.x(), static_cast<long double>(P.y()) - Q.y());
}

long double XYZAngle(const XYZ_Type &P, const XYZ_Type &Q) { return directionAngle(P.X - Q.X, P.Y - Q.Y); }

bool PointInScreenPolygon(const QPoint &P, const QPoint *L, size_t n)
{
    return windingInside(n, [&](size_t i) { return PointAngle(L[i], P); });
}

namespace {

// The winding number of the ring about P by signed crossings of the horizontal through P, used
// only where the angle sum can't differ from 2π times it: P farther from every edge than the
// coordinates' rounding could matter, and every crossing's side test well clear of zero.
// False when it can't decide (then the angle sum decides).
bool kiertolukuRisteyksin(const XYZ_Type &P, const XYZ_Type *L, size_t n, int &w)
{
    if (!std::isfinite(P.X) || !std::isfinite(P.Y))
        return false;
    long double m = std::max({1.0L, std::fabs(P.X), std::fabs(P.Y)});
    for (size_t i = 0; i < n; ++i) {
        if (!std::isfinite(L[i].X) || !std::isfinite(L[i].Y))
            return false;
        m = std::max({m, std::fabs(L[i].X), std::fabs(L[i].Y)});
    }
    // Scales with the largest coordinate, and m is at least 1, so it is never zero: coordinates
    // near 6,700,000 give about 0.0067.
    const long double delta = 1e-9L * m;
    w = 0;
    for (size_t i = 0; i < n; ++i) {
        const XYZ_Type &a = L[i];
        const XYZ_Type &b = L[i + 1 < n ? i + 1 : 0];
        // An edge whose box lies farther than delta from P in Y neither crosses nor comes near.
        if (P.Y < std::min(a.Y, b.Y) - delta || P.Y > std::max(a.Y, b.Y) + delta)
            continue;
        const long double ex = b.X - a.X, ey = b.Y - a.Y;
        const long double px = P.X - a.X, py = P.Y - a.Y;
        if (!(P.X < std::min(a.X, b.X) - delta || P.X > std::max(a.X, b.X) + delta)) {
            const long double ee = ex * ex + ey * ey;
            // t marks the point of the edge nearest to P; an edge of zero length, from a repeated
            // corner, uses its start point.
            const long double t = ee > 0 ? std::clamp((px * ex + py * ey) / ee, 0.0L, 1.0L) : 0.0L;
            const long double dx = px - t * ex, dy = py - t * ey;
            // Written as a negated comparison so that a NaN also counts as undecided.
            if (!(dx * dx + dy * dy > delta * delta))
                return false;
        }
        const long double c = ex * py - ey * px;
        const long double tol = 1e-15L * (std::fabs(ex) + std::fabs(ey)) * (std::fabs(px) + std::fabs(py));
        // The half-open rule (one end at or below P, the other strictly above) counts a corner
        // exactly at P's height once and skips horizontal edges. In the square (0,0), (10,0),
        // (10,10), (0,10) with P (5,5), the right edge gives c = 50 and w = 1; the left edge runs
        // down with c = 50 and adds nothing.
        if (a.Y <= P.Y) {
            if (b.Y > P.Y) {
                if (!(std::fabs(c) > tol))
                    return false;
                if (c > 0)
                    ++w;
            }
        } else if (b.Y <= P.Y) {
            if (!(std::fabs(c) > tol))
                return false;
            if (c < 0)
                --w;
        }
    }
    return true;
}

} // namespace

bool PointInXYZPolygon(const XYZ_Type &P, const XYZ_Type *L, size_t n)
{
    int w = 0;
    if (n > 0 && kiertolukuRisteyksin(P, L, n, w))
        return w != 0;
    return windingInside(n, [&](size_t i) { return XYZAngle(L[i], P); });
}

bool PointInXYZPolygon(const XYZ_Type &P, const std::vector<PXYZ_Type> &L)
{
    // One null pointer makes the answer false, and it must be checked first because the angle
    // function dereferences every entry.
    for (const PXYZ_Type p : L)
        if (!p)
            return false;
    return windingInside(L.size(), [&](size_t i) { return XYZAngle(*L[i], P); });
}

// Twice the signed area of the triangle, positive when the points turn counter-clockwise with Y
// up: (0,0), (1,0), (0,1) gives 1.
long double Cross3(const XYZ_Type &P0, const XYZ_Type &P1, const XYZ_Type &P2)
{
    return (P1.X - P0.X) * (P2.Y - P0.Y) - (P2.X - P0.X) * (P1.Y - P0.Y);
}

// Accepts only a clear crossing and leaves S and d untouched otherwise. A from (0,-10) to (0,10)
// and B from (-10,0) to (30,0) give t = 400 / 800 = 0.5, S = (0,0) and d = 10, the distance from
// B1.
bool SegmentIntersection(const XYZ_Type &A1, const XYZ_Type &A2, const XYZ_Type &B1, const XYZ_Type &B2,
                         XYZ_Type &S, long double &d)
{
    const long double lenB = std::hypot(B2.X - B1.X, B2.Y - B1.Y);
    const long double lenA = std::hypot(A2.X - A1.X, A2.Y - A1.Y);
    if (!(lenB > 0) || !(lenA > 0))
        return false;
    auto offB = [&](const XYZ_Type &P) {
        return ((B2.X - B1.X) * (P.Y - B1.Y) - (B2.Y - B1.Y) * (P.X - B1.X)) / lenB;
    };
    auto offA = [&](const XYZ_Type &P) {
        return ((A2.X - A1.X) * (P.Y - A1.Y) - (A2.Y - A1.Y) * (P.X - A1.X)) / lenA;
    };
    const long double dA1 = offB(A1), dA2 = offB(A2);
    const long double dB1 = offA(B1), dB2 = offA(B2);
    // The ends of each segment must lie more than 5 units off the other's line, on opposite sides,
    // so touching or barely crossing segments do not count. This also keeps c1 + c2 above zero for
    // the division below.
    const bool aSides = (dA1 > 5 && dA2 < -5) || (dA1 < -5 && dA2 > 5);
    const bool bSides = (dB1 > 5 && dB2 < -5) || (dB1 < -5 && dB2 > 5);
    if (!aSides || !bSides)
        return false;
    const long double c1 = std::fabs(Cross3(B1, B2, A1));
    const long double c2 = std::fabs(Cross3(B1, B2, A2));
    const long double t = c1 / (c1 + c2);
    S = XYZ_Type{};
    S.X = A1.X + t * (A2.X - A1.X);
    S.Y = A1.Y + t * (A2.Y - A1.Y);
    d = std::hypot(S.X - B1.X, S.Y - B1.Y);
    return true;
}
