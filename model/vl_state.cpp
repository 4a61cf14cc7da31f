/*
 * Converts between map metres and window pixels and changes the view on pan, zoom and resize. The
 * lower-left map corner WMinXYZ and the scale WZoom define the transform; WMaxXYZ takes no part in
 * it. Pan and zoom commands first copy the view to v_KS, so talletetut_arvot_palautetaan can
 * exchange the two. New scales pass zoomUsable before they are stored, because the transform both
 * multiplies and divides by WZoom.
 */
#include "model/vl_state.h"

#include "model/vl_asetukset.h"
#include "platform/vl_format.h"
#include "platform/vl_paths.h"

#include <algorithm>
#include <climits>
#include <cmath>

TState *g_State = nullptr;

namespace {

// A zoom the transform can divide by and multiply with.
bool zoomUsable(long double z) { return std::isfinite(z) && z > 0 && std::isfinite(1.0L / z); }

// The step of the zoom-in and zoom-out commands: 1.3 for 0, otherwise 1 + 0.005 per unit.
long double zoomKerroin(int v) { return v == 0 ? 1.3L : 1 + 0.005L * v; }

// Halves go to even, so 2.5 gives 2 and 3.5 gives 4. The range is tested before the cast, since
// converting an out-of-range value to int is undefined; 1e12 gives 1.
int roundedSize(long double v)
{
    if (!std::isfinite(v))
        return 1;
    const long double r = std::nearbyint(v);
    if (r < static_cast<long double>(INT_MIN) || r > static_cast<long double>(INT_MAX))
        return 1;
    return static_cast<int>(r);
}

int roundHalfEven(long double v) { return roundedSize(v); }

} // namespace

// ---------------------------------------------------------------- TKarttaState

void TKarttaState::wmm_set(const XYZ_Type &min, const XYZ_Type &max)
{
    WMinXYZ.X = min.X;
    WMinXYZ.Y = min.Y;
    WMaxXYZ.X = max.X;
    WMaxXYZ.Y = max.Y;
}

void TKarttaState::WriteData(TStreamWriter &w) const
{
    // ReadData reads these five values in the same order. WMaxXYZ is not stored, so reading a view
    // leaves the object's upper-right corner as it was.
    w.WriteFloat(WZoom);
    w.WriteFloat(WMinXYZ.X);
    w.WriteFloat(WMinXYZ.Y);
    w.WriteFloat(WkokoXY.x());
    w.WriteFloat(WkokoXY.y());
}

void TKarttaState::ReadData(TStreamReader &r)
{
    // All values go into locals first, so a read that throws leaves the view unchanged.
    const long double zoom = r.ReadFloat();
    const long double x = r.ReadFloat();
    const long double y = r.ReadFloat();
    const long double w = r.ReadFloat();
    const long double h = r.ReadFloat();
    WZoom = zoomUsable(zoom) ? zoom : 1.0L;
    WMinXYZ.X = x;
    WMinXYZ.Y = y;
    WkokoXY = QPoint(roundedSize(w), roundedSize(h));
    if (WkokoXY.y() < 0)
        YN_uudempi_kartta = true;
}

void RegisterKarttaState()
{
    RegisterStreamClass(QStringLiteral("TKarttaState"), [] { return std::make_unique<TKarttaState>(); });
}

// ---------------------------------------------------------------- TState

TState::TState() : KS(std::make_unique<TKarttaState>()), v_KS(std::make_unique<TKarttaState>())
{
    // The value -1 fails the WZoom > 0 test in talletetut_arvot_palautetaan, so nothing is
    // exchanged until a view has been saved.
    v_KS->WZoom = -1;
}

void TState::AsetaPiirto(long double Z, long double X, long double Y)
{
    // An unusable Z keeps the old scale, but the corner still moves.
    if (zoomUsable(Z))
        KS->WZoom = Z;
    KS->WMinXYZ.X = X;
    KS->WMinXYZ.Y = Y;
}

QString TState::getKartanLeveys() const { return vl::formatFixed(KS->WkokoXY.x() / KS->WZoom, 0); }

QString TState::getKartanKorkeus() const { return vl::formatFixed(KS->WkokoXY.y() / KS->WZoom, 0); }

void TState::KarttaKoko(int X, int Y)
{
    const int oldH = KS->WkokoXY.y();
    KS->WkokoXY = QPoint(X, Y);
    // Raises the lower edge by the lost height so that the top edge stays. At zoom 2, shrinking
    // from 600 to 400 pixels adds 100 m to WMinXYZ.Y, and 600 / 2 equals 100 + 400 / 2.
    KS->WMinXYZ.Y += static_cast<long double>(oldH - static_cast<long double>(Y)) / KS->WZoom;
    KS->WMaxXYZ.X = KS->WMinXYZ.X + X / KS->WZoom;
    KS->WMaxXYZ.Y = KS->WMinXYZ.Y + Y / KS->WZoom;
}

void TState::arvot_talteen() { *v_KS = *KS; }

void TState::talletetut_arvot_palautetaan()
{
    // The contents are swapped, so a second call brings back the view the first one replaced.
    if (v_KS->WZoom > 0)
        std::swap(*KS, *v_KS);
}

// XYZ_to_XY accepts -1000 to 2000 on both axes without asking here, so a box narrower than that
// would not be honoured.
void TState::ClampBox(int &lo, int &hi)
{
    if (YN_Tulostus) {
        lo = -30000;
        hi = 30000;
    } else if (Asetus_Naytonohjainlaatu == 2) {
        lo = -1000;
        hi = 2000;
    } else if (Asetus_Naytonohjainlaatu == 1) {
        lo = -5000;
        hi = 6000;
    } else {
        lo = -15000;
        hi = 16000;
    }
}

// A point outside on either axis goes to a corner, not to the nearest edge, and x beyond the upper
// bound is decided first. With the box -1000 to 2000, (2500, 300) becomes (2000, 2000) and (2500,
// -5) becomes (2000, -1000).
QPoint TState::rajattu(long double x, long double y)
{
    // NaN counts as beyond the upper edge, so every comparison below is defined.
    if (std::isnan(x))
        x = HUGE_VALL;
    if (std::isnan(y))
        y = HUGE_VALL;
    int lo = 0, hi = 0;
    ClampBox(lo, hi);
    if (x >= lo && x <= hi && y >= lo && y <= hi)
        return QPoint(vl::IntegralToInt(x), vl::IntegralToInt(y));
    if (x > hi)
        return y >= 0 ? QPoint(hi, hi) : QPoint(hi, lo);
    if (y > hi)
        return x >= 0 ? QPoint(hi, hi) : QPoint(lo, hi);
    if (x < lo)
        return y >= 0 ? QPoint(lo, hi) : QPoint(lo, lo);
    return x >= 0 ? QPoint(hi, lo) : QPoint(lo, lo); // y < lo
}

XYZ_Type TState::XY_to_XYZ(const QPoint &P) const
{
    XYZ_Type r;
    r.X = KS->WMinXYZ.X + P.x() / KS->WZoom;
    // Pixel y grows downwards and map Y upwards. With height 400, zoom 2 and WMinXYZ.Y 100, pixel
    // y 0 is map Y 300 and pixel y 400 is 100.
    r.Y = KS->WMinXYZ.Y + (KS->WkokoXY.y() - static_cast<long double>(P.y())) / KS->WZoom;
    return r;
}

long double TState::XYZmitta_to_XYmitta(long double e) const { return e * KS->WZoom; }

long double TState::XYmitta_to_XYZmitta(long double e) const { return e / KS->WZoom; }

void TState::Pan(const QPoint &P1, const QPoint &P2)
{
    arvot_talteen();
    const XYZ_Type M1 = XY_to_XYZ(P1);
    const XYZ_Type M2 = XY_to_XYZ(P2);
    // The map point under P1 ends up under P2. At zoom 2 a drag 50 pixels to the right gives dx
    // -25.
    const long double dx = M1.X - M2.X;
    const long double dy = M1.Y - M2.Y;
    KS->WMinXYZ.X += dx;
    KS->WMinXYZ.Y += dy;
    KS->WMaxXYZ.X += dx;
    KS->WMaxXYZ.Y += dy;
}

namespace {

// The central 60 % of the window stands in for a drag under 15 pixels wide.
void replaceSmallBox(QPoint &P1, QPoint &P2, int W, int H)
{
    // Only the horizontal distance counts, so a tall but narrow drag is replaced too. A 1000 by
    // 500 window gives (200, 400) and (800, 100).
    if (std::abs(static_cast<long>(P1.x()) - P2.x()) >= 15)
        return;
    P1 = QPoint(roundHalfEven(W / 5.0L), roundHalfEven(H - H / 5.0L));
    P2 = QPoint(roundHalfEven(W - W / 5.0L), roundHalfEven(H / 5.0L));
}

} // namespace

void TState::ZoomPos(const QPoint &P1in, const QPoint &P2in)
{
    arvot_talteen();
    const int W = KS->WkokoXY.x();
    const int H = KS->WkokoXY.y();
    QPoint P1 = P1in, P2 = P2in;
    replaceSmallBox(P1, P2, W, H);
    const XYZ_Type M1 = XY_to_XYZ(P1);
    const XYZ_Type M2 = XY_to_XYZ(P2);
    // In a very narrow window even the replacement box is too small: width 20 gives 12 pixels. The
    // negated comparison also rejects NaN.
    if (!(std::fabs(M1.X - M2.X) * KS->WZoom >= 15))
        return;
    const long double d = std::fabs(static_cast<long double>(P1.x()) - P2.x());
    // The box width alone sets the scale: at zoom 2, a 250-pixel box in a 1000-pixel window gives
    // 8. M1 and M2 must be computed before the scale changes.
    const long double zoom = W * KS->WZoom / d;
    if (!zoomUsable(zoom))
        return;
    KS->WMinXYZ.X = std::min(M1.X, M2.X);
    KS->WMinXYZ.Y = std::min(M1.Y, M2.Y);
    KS->WZoom = zoom;
}

void TState::ZoomNeg(const QPoint &P1in, const QPoint &P2in)
{
    arvot_talteen();
    const int W = KS->WkokoXY.x();
    const int H = KS->WkokoXY.y();
    QPoint P1 = P1in, P2 = P2in;
    replaceSmallBox(P1, P2, W, H);
    const long double d = std::fabs(static_cast<long double>(P1.x()) - P2.x());
    if (d < 15 || !(d * KS->WZoom >= 15))
        return;
    const long double x1 = std::min(P1.x(), P2.x()), x2 = std::max(P1.x(), P2.x());
    const long double y1 = std::min(P1.y(), P2.y()), y2 = std::max(P1.y(), P2.y());
    // The reverse of ZoomPos: the old window width shrinks into the box. A 250-pixel box in a
    // 1000-pixel window turns zoom 2 into 0.5.
    const long double z = d * KS->WZoom / W;
    if (!zoomUsable(z))
        return;
    // The old left edge must land on pixel x1, so the corner moves left by x1 pixels at the new
    // scale: 100 pixels at 0.5 are 200 m.
    KS->WMinXYZ.X -= x1 / z;
    KS->WMinXYZ.Y -= (H - y2) / z;
    KS->WMaxXYZ.X += (W - x2) / z;
    KS->WMaxXYZ.Y += y1 / z;
    KS->WZoom = z;
}

void TState::ZoomAll(const XYZ_Type &Min, const XYZ_Type &Max)
{
    if (Min.X == Max.X && Min.Y == Max.Y) {
        KS->WZoom = 1;
        KS->WMinXYZ.X = Min.X - 100;
        KS->WMinXYZ.Y = Min.Y - 100;
        return;
    }
    if (!(std::fabs(Max.X - Min.X) < 1e8L && std::fabs(Max.Y - Min.Y) < 1e8L))
        return;
    arvot_talteen();
    const int Hu = KS->WkokoXY.y() - (YN_KokoKartta_Piirto ? 2 : 17);
    // The smaller scale fits both directions. An extent without width gives an infinite zx, so the
    // height decides; a reversed extent gives a negative scale, which is refused below.
    const long double zx = KS->WkokoXY.x() / (Max.X - Min.X);
    const long double zy = Hu / (Max.Y - Min.Y);
    const long double zoom = zx < zy ? zx : zy;
    if (!zoomUsable(zoom))
        return;
    KS->wmm_set(Min, Max);
    KS->WZoom = zoom;
}

void TState::centreZoom(long double zoom, bool setMax)
{
    const int W = KS->WkokoXY.x();
    const int H = KS->WkokoXY.y();
    // The centre must be read with the old scale, before WZoom is replaced.
    const XYZ_Type C = XY_to_XYZ(QPoint(roundHalfEven(W / 2.0L), roundHalfEven(H / 2.0L)));
    KS->WZoom = zoom;
    KS->WMinXYZ.X = C.X - (W / 2.0L) / zoom;
    KS->WMinXYZ.Y = C.Y - (H / 2.0L) / zoom;
    if (setMax) {
        KS->WMaxXYZ.X = C.X + (W / 2.0L) / zoom;
        KS->WMaxXYZ.Y = C.Y + (H / 2.0L) / zoom;
    }
}

void TState::Zoom_mk(long double mk)
{
    arvot_talteen();
    if (zoomUsable(mk))
        centreZoom(mk, false);
}

void TState::Zoom_I(int v)
{
    arvot_talteen();
    // Zoom_P divides by the same factor, so equal steps cancel out. A v of 20 gives 1.1; -200
    // gives 0, which is refused.
    const long double zoom = KS->WZoom * zoomKerroin(v);
    if (zoomUsable(zoom))
        centreZoom(zoom, true);
}

void TState::Zoom_P(int v)
{
    arvot_talteen();
    const long double zoom = KS->WZoom / zoomKerroin(v);
    if (zoomUsable(zoom))
        centreZoom(zoom, true);
}

void TState::Pan_Y(int v)
{
    arvot_talteen();
    // Zero moves by a fifth of the window height, 50 m for 500 pixels at zoom 2; other values are
    // metres.
    KS->WMinXYZ.Y += v == 0 ? KS->WkokoXY.y() / 5.0L / KS->WZoom : v;
}

void TState::Pan_A(int v)
{
    arvot_talteen();
    KS->WMinXYZ.Y -= v == 0 ? KS->WkokoXY.y() / 5.0L / KS->WZoom : v;
}

void TState::Pan_V(int v)
{
    arvot_talteen();
    KS->WMinXYZ.X -= v == 0 ? KS->WkokoXY.x() / 5.0L / KS->WZoom : v;
}

void TState::Pan_O(int v)
{
    arvot_talteen();
    const long double step = v == 0 ? KS->WkokoXY.x() / 5.0L / KS->WZoom : v;
    KS->WMinXYZ.X += step;
    KS->WMaxXYZ.X += step;
}

void TState::kartta_min_max_update(const XYZ_Type &Min, const XYZ_Type &Max)
{
    // A single point gets a 20 m square around it, so the extent never has zero size here.
    if (Min.X == Max.X && Min.Y == Max.Y) {
        KS->WZoom = 1;
        KS->KarttaMinXYZ.X = Min.X - 10;
        KS->KarttaMinXYZ.Y = Min.Y - 10;
        KS->KarttaMaxXYZ.X = Min.X + 10;
        KS->KarttaMaxXYZ.Y = Min.Y + 10;
        return;
    }
    arvot_talteen();
    KS->KarttaMinXYZ.X = Min.X;
    KS->KarttaMinXYZ.Y = Min.Y;
    KS->KarttaMaxXYZ.X = Max.X;
    KS->KarttaMaxXYZ.Y = Max.Y;
}

QString TState::Tee_V3T_Tied(const QString &Tied) const
{
    QString result;
    if (Tied.startsWith(QLatin1String(":TILA:"))) {
        result = Tila_DIR + QLatin1Char('\\') + Tied.mid(6);
    } else if (vl::isFullPath(Tied)) {
        return Tied;
    } else {
        // A map file without a full path lies in the customer's folder; resolved here without
        // changing KarttaFile.
        const QString map = vl::isFullPath(KarttaFile) ? KarttaFile : Tila_DIR + QLatin1Char('\\') + KarttaFile;
        const QString folder = vl::extractFilePath(map);
        result = folder.endsWith(QLatin1Char('/')) ? folder + Tied : folder + QLatin1Char('\\') + Tied;
    }
    // Joining a folder that already ends in a backslash doubles it. Each pass removes one
    // backslash from the first pair found, at most two in all; full paths returned above keep
    // theirs.
    for (int i = 0; i < 2; ++i) {
        const qsizetype k = result.indexOf(QLatin1String("\\\\"));
        if (k < 0)
            break;
        result.remove(k, 1);
    }
    return result;
}
