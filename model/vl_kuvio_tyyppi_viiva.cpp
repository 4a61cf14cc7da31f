/*
 * Draws one polyline segment between two map points, with an optional parallel line beside it.
 * Draw turns the vertices into pixels, sets pen and brush, shifts the parallel sideways by the
 * zoomed width and uses mitre to lengthen or shorten its ends, so that neighbouring segments, each
 * drawn by its own call, meet at the corners.
 */
#include "model/vl_kuvio_tyyppi_viiva.h"

#include <algorithm>
#include <cmath>
#include <numbers>

bool TViivaParam::set_value(const TKuvioParam &p)
{
    return setFromSameClass(*this, p);
}

void TKuvio_tyyppi_viiva::vakio_tyyppi_set(int32_t tyyppi)
{
    switch (tyyppi) {
    case 1: Style = psSolid; break;
    case 2: Style = psDash; break;
    case 3: Style = psDot; break;
    case 4: Style = psDashDot; break;
    case 5: Style = psDashDotDot; break;
    default: break;
    }
}

namespace {

using ld = long double;
constexpr ld pi = std::numbers::pi_v<long double>;
// Turns closer than this to a full reversal count as doubling back.
constexpr ld doublingBack = 1e-4L;

// The mitre correction w * Z * tan(theta / 2) for the turn from u to v (whole-pixel vectors);
// 0 when either is empty or the path doubles back.
ld mitre(ld wz, QPoint u, QPoint v)
{
    const ld lu = std::hypot(ld(u.x()), ld(u.y()));
    const ld lv = std::hypot(ld(v.x()), ld(v.y()));
    // A free end arrives here as an empty vector, since Draw then uses the segment's own end as
    // the neighbour.
    if (!(lu * lv > 0))
        return 0;
    ld c = (ld(u.x()) * v.x() + ld(u.y()) * v.y()) / (lu * lv);
    // Rounding can push the cosine just past 1 on a straight run, and acos would then give NaN.
    c = std::clamp(c, ld(-1), ld(1));
    const ld theta = std::acos(c);
    if (theta > pi - doublingBack)
        return 0;
    return wz * std::tan(theta / 2);
}

} // namespace

void TKuvio_tyyppi_viiva::Draw(TCanvas &AC, const TKuvioParam &AParam)
{
    const auto *param = dynamic_cast<const TViivaParam *>(&AParam);
    if (!param)
        throw EKuvioTyyppi("line style drawn with parameters of another kind");
    C = &AC;
    Param = param;
    if (!param->p1 || !param->p2)
        return;
    Point1 = KT_XYZ_to_XY(*param->p1);
    Point2 = KT_XYZ_to_XY(*param->p2);
    const QPoint A = param->AP ? KT_XYZ_to_XY(*param->AP) : Point1;
    const QPoint L = param->LP ? KT_XYZ_to_XY(*param->LP) : Point2;

    AC.Pen.Style = Style;
    AC.Pen.Color = param->Color;
    // White opaque gaps between the dashes, whatever the figure before left.
    AC.Brush.Color = clWhite;
    AC.Brush.Style = bsSolid;
    AC.Brush.Bitmap = QImage();
    AC.SetBkMode(bkOpaque);
    AC.Pen.Width = Viivaleveys + (param->ViivaKoko >= 0 && param->ViivaKoko <= 2 ? param->ViivaKoko : 0);

    const ld w = param->KaksoisviivaLeveys;
    const ld Z = KT_Zoom();
    if (w != 0 && std::fabs(w) < 100) {
        const QPoint d = Point2 - Point1;
        ld a = mitre(w * Z, Point1 - A, d);
        // A positive cross product is a turn to the right on the screen, where y grows downward;
        // the start then moves forward for positive w. With w * Z = 4, A (0, 0), Point1 (10, 0)
        // and Point2 (10, 10), a becomes -4 and the parallel starts at (6, 4).
        if (ld(Point1.x() - A.x()) * (Point2.y() - A.y()) - ld(Point2.x() - A.x()) * (Point1.y() - A.y()) > 0)
            a = -a;
        ld b = mitre(w * Z, d, L - Point2);
        if (ld(Point2.x() - Point1.x()) * (L.y() - Point1.y()) - ld(L.x() - Point1.x()) * (Point2.y() - Point1.y()) < 0)
            b = -b;

        ld phi;
        if (d.x() == 0)
            phi = d.y() < 0 ? -pi / 2 : pi / 2;
        else
            phi = std::atan(ld(d.y()) / ld(d.x())) + (d.x() < 0 ? pi : 0);
        ld psi;
        if (w >= 0) {
            psi = phi + pi / 2;
        } else {
            // mitre has already taken the sign of w, and along turns round with psi, so this third
            // reversal makes the net shift opposite to that of positive w.
            a = -a;
            b = -b;
            psi = phi - pi / 2;
        }
        const ld D = std::fabs(w) * Z;
        const QPoint o(KT_Pikseli(D * std::cos(psi)), KT_Pikseli(D * std::sin(psi)));
        const ld along = psi + pi / 2;
        const QPoint s = Point1 + o + QPoint(KT_Pikseli(a * std::cos(along)), KT_Pikseli(a * std::sin(along)));
        const QPoint e = Point2 + o + QPoint(KT_Pikseli(b * std::cos(along)), KT_Pikseli(b * std::sin(along)));
        AC.MoveTo(s);
        AC.LineTo(e);
    }
    AC.MoveTo(Point1);
    AC.LineTo(Point2);
    AC.Pen.Style = psSolid;
}
