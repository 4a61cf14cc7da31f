/*
 * Draws point symbols as lists of small primitives whose offsets are relative to the symbol's
 * centre. vakio_tyyppi_set builds the list for a type, and drawAt then runs through it in order,
 * for Draw at a converted map point and for DrawMalli at a given pixel. Colour comes from the
 * parameters at draw time, so one configured symbol serves parts of different colours.
 */
#include "model/vl_kuvio_tyyppi_piste.h"

#include <initializer_list>

// ---- Parameters

bool TPisteParam::set_value(const TKuvioParam &p)
{
    return setFromSameClass(*this, p);
}

bool TPisteViivaParam::set_value(const TKuvioParam &p)
{
    return setFromSameClass(*this, p);
}

void TPisteViivaParam::set_value(const TPisteViivaParam &p)
{
    if (&p == this)
        return;
    *this = p;
    // The plain assignment may bring in a text longer than SeliteMax, because the field can be
    // written directly; going through the setter cuts it again.
    Selite_set(p.Selite);
}

void TPisteViivaParam::Selite_set(const QString &s)
{
    Selite = s.left(SeliteMax);
}

// ---- Primitives

namespace {

// Offsets grow threefold on the printer's finer pixels.
int offset(long double v)
{
    // Scaling comes before rounding, so fractions are not magnified: 1.5 gives 2 normally and 4 on
    // the printer (4.5 to even), where rounding first would give 6.
    return KT_Pikseli(YN_Tulostus ? v * 3 : v);
}

} // namespace

QPoint TKaksiPistetta::p1(QPoint point) const
{
    return point + QPoint(offset(X1), offset(Y1));
}

QPoint TKaksiPistetta::p2(QPoint point) const
{
    return point + QPoint(offset(X2), offset(Y2));
}

void TLine::Draw(TCanvas &C, QPoint point, const TPisteParam &param)
{
    // Sets just the pen colour; the other pen properties stay as the canvas has them.
    C.Pen.Color = param.Color;
    C.MoveTo(p1(point));
    C.LineTo(p2(point));
}

void TCircle::Draw(TCanvas &C, QPoint point, const TPisteParam &param)
{
    // Black outline, filled with the symbol's colour; TCircle2 has the colours the other way
    // round.
    C.Pen.Color = clBlack;
    C.Brush.Color = param.Color;
    C.Brush.Style = bsSolid;
    const QPoint a = p1(point), b = p2(point);
    C.Ellipse(a.x(), a.y(), b.x(), b.y());
}

void TCircle2::Draw(TCanvas &C, QPoint point, const TPisteParam &param)
{
    C.Pen.Color = param.Color;
    // The white fill covers whatever was drawn beneath it, so in a composite symbol this primitive
    // must come before the lines that should remain visible.
    C.Brush.Color = clWhite;
    C.Brush.Style = bsSolid;
    const QPoint a = p1(point), b = p2(point);
    C.Ellipse(a.x(), a.y(), b.x(), b.y());
}

void TPolygon::Draw(TCanvas &C, QPoint point, const TPisteParam &param)
{
    C.Pen.Color = clBlack;
    C.Brush.Color = param.Color;
    C.Brush.Style = bsSolid;
    std::vector<QPoint> pts;
    pts.reserve(points.size());
    // Each corner is scaled and rounded on its own and then moved to the centre, so the shape is
    // the same wherever the symbol stands.
    for (const QPoint &o : points)
        pts.push_back(point + QPoint(offset(o.x()), offset(o.y())));
    C.Polygon(pts);
}

// ---- The symbol

TKuvio_tyyppi_piste::TKuvio_tyyppi_piste() : Param(&m_ownParam) {}

TKuvio_tyyppi_piste::~TKuvio_tyyppi_piste() = default;

void TKuvio_tyyppi_piste::vakio_tyyppi_set(int32_t tyyppi)
{
    // Emptied first, so a renderer can be configured again without keeping the shapes of its
    // former type.
    m_prims.clear();
    auto line = [this](int x1, int y1, int x2, int y2) { m_prims.push_back(std::make_unique<TLine>(x1, y1, x2, y2)); };
    // Lines joining the points in order and back to the first.
    auto ring = [&](std::initializer_list<QPoint> pts) {
        const std::vector<QPoint> v(pts);
        for (size_t i = 0; i < v.size(); ++i) {
            const QPoint a = v[i], b = v[(i + 1) % v.size()];
            line(a.x(), a.y(), b.x(), b.y());
        }
    };
    auto ellipse = [this](int x1, int y1, int x2, int y2) {
        m_prims.push_back(std::make_unique<TCircle>(x1, y1, x2, y2));
    };
    auto whiteEllipse = [this](int x1, int y1, int x2, int y2) {
        m_prims.push_back(std::make_unique<TCircle2>(x1, y1, x2, y2));
    };
    auto polygon = [this](std::initializer_list<QPoint> pts) {
        auto p = std::make_unique<TPolygon>();
        for (const QPoint &q : pts)
            p->Add(q);
        m_prims.push_back(std::move(p));
    };
    // The arms reach r to each side of the centre: cross(3) runs from -3 to 3 on both axes.
    auto cross = [&](int r) {
        line(-r, 0, r, 0);
        line(0, -r, 0, r);
    };
    auto diagonals = [&](int r) {
        line(-r, -r, r, r);
        line(r, -r, -r, r);
    };

    // Types that share a case look identical but keep separate numbers, since the registry makes
    // one renderer for each.
    switch (tyyppi) {
    case 1: polygon({{-2, 0}, {0, 2}, {2, 0}, {0, -2}, {-2, 0}}); break;
    case 2:
    case 14: polygon({{-5, 0}, {0, 5}, {5, 0}, {0, -5}, {-5, 0}}); break;
    case 3:
    case 15: ellipse(-6, -6, 6, 6); break;
    case 4: ellipse(-3, -3, 3, 3); break;
    case 5:
    case 16: polygon({{-5, 5}, {0, -5}, {5, 5}, {-5, 5}}); break;
    case 6: polygon({{-5, -5}, {0, 5}, {5, -5}, {-5, -5}}); break;
    case 7: ring({{-4, -4}, {4, -4}, {4, 4}, {-4, 4}}); break;
    case 8: ring({{-5, 0}, {0, 5}, {5, 0}, {0, -5}}); break;
    case 9: whiteEllipse(-6, -6, 6, 6); break;
    case 10: whiteEllipse(-3, -3, 3, 3); break;
    case 11: ring({{5, 5}, {0, -5}, {-5, 5}}); break;
    case 12: ring({{-5, -5}, {0, 5}, {5, -5}}); break;
    case 13: ring({{-5, -5}, {-5, 5}, {5, 5}, {5, -5}}); break;
    case 17: cross(3); break;
    case 18: diagonals(3); break;
    case 19: diagonals(3); cross(3); break;
    case 20:
    case 34: cross(6); break;
    case 21: diagonals(6); break;
    case 22: diagonals(6); cross(6); break;
    case 23: polygon({{-2, -2}, {2, -2}, {2, 2}, {-2, 2}, {-2, -2}}); break;
    case 24:
        // The diagonals go first so that the filled square lies on top of their crossing.
        diagonals(6);
        polygon({{-2, -2}, {2, -2}, {2, 2}, {-2, 2}, {-2, -2}});
        break;
    case 25: polygon({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}, {-1, -1}}); break;
    case 26:
        line(-5, 3, 5, 3);
        line(-4, -4, -2, 3);
        line(-4, -4, 4, -3);
        line(4, -3, 2, 3);
        break;
    case 27:
        line(-7, 5, 7, 5);
        line(-6, -6, -3, 5);
        line(-6, -6, 6, -5);
        line(6, -5, 3, 5);
        break;
    case 28:
        // Eight rays from offset 3 out to 6, leaving the middle of the symbol open.
        line(-3, -3, -6, -6);
        line(3, 3, 6, 6);
        line(-3, 3, -6, 6);
        line(3, -3, 6, -6);
        line(0, -3, 0, -6);
        line(0, 3, 0, 6);
        line(-3, 0, -6, 0);
        line(3, 0, 6, 0);
        break;
    case 29:
        line(-6, 7, 0, 0);
        line(0, 0, 6, 7);
        line(-6, 1, 0, -7);
        line(0, -7, 6, 1);
        break;
    case 30:
        // The ellipse reaches down to offset 2 and the legs begin at 0 inside it, so drawing it
        // later would hide their upper ends.
        whiteEllipse(-5, -7, 5, 2);
        line(-5, 6, 0, 0);
        line(0, 0, 5, 6);
        break;
    case 31:
        ring({{-1, 2}, {-1, 5}, {1, 2}, {4, 3}, {3, 0}, {5, 0}, {2, -2}, {2, -5}, {0, -2}, {-3, -4}, {-3, -2},
              {-5, -1}, {-2, 0}, {-4, 2}});
        break;
    case 32:
        ring({{-2, 1}, {-3, 3}, {-2, 4}, {0, 4}, {1, 3}, {1, 1}, {3, 2}, {4, 1}, {4, -1}, {3, -2}, {2, -2},
              {3, -4}, {2, -5}, {0, -5}, {-1, -3}, {-2, -4}, {-4, -4}, {-4, -2}, {-3, -1}, {-5, 0}, {-5, 1},
              {-4, 2}});
        line(-2, 1, -3, 3);
        break;
    case 33:
        // Largest first: the white fill of the outer circle would otherwise erase the inner one.
        // The cross lines follow and extend 2 beyond the outer circle.
        whiteEllipse(-6, -6, 6, 6);
        whiteEllipse(-3, -3, 3, 3);
        line(-8, 0, 8, 0);
        line(0, 8, 0, -8);
        break;
    case 40:
        line(-7, -4, 7, -4);
        line(-7, -3, 7, -3);
        line(-7, -3, -5, 3);
        line(-5, 3, 5, 3);
        line(5, 3, 7, -3);
        break;
    // Reached by type 0, the registry's default cross, and by types 35 to 39; the result equals
    // types 20 and 34.
    default: cross(6); break;
    }
}

void TKuvio_tyyppi_piste::drawAt(TCanvas &AC, QPoint at, const TPisteParam &param)
{
    // Order of insertion is the stacking order. Each primitive sets the colours it uses, so
    // nothing carries over from the one before.
    for (const auto &prim : m_prims)
        prim->Draw(AC, at, param);
}

void TKuvio_tyyppi_piste::Draw(TCanvas &AC, const TKuvioParam &AParam)
{
    const auto *param = dynamic_cast<const TPisteParam *>(&AParam);
    // Thrown before C, Param and P change, so a rejected call leaves the record of the last draw
    // intact.
    if (!param)
        throw EKuvioTyyppi("point symbol drawn with parameters of another kind");
    C = &AC;
    Param = param;
    P = KT_XYZ_to_XY(param->XYZ);
    drawAt(AC, P, *param);
}

void TKuvio_tyyppi_piste::DrawMalli(TCanvas &AC, TColor Vari, QPoint AP)
{
    // A local parameter object with only the colour set is enough, as the primitives read nothing
    // else. Param is not pointed at it, since it ends with this call.
    TPisteParam sample;
    sample.Color = Vari;
    drawAt(AC, AP, sample);
}

void TKuvio_tyyppi_piste::GetChildren(const std::function<void(TComp &)> &proc) const
{
    // The callback gets references to the primitives themselves, in drawing order; ownership stays
    // with the symbol, and a later vakio_tyyppi_set destroys them.
    for (const auto &prim : m_prims)
        proc(*prim);
}
