/*
 * Draws an area's vertex list in window pixels, as an open line or as layered fills depending on
 * Kokonaan_Piirretty. The type set beforehand fixes the brush styles, while colour and vertices
 * come with each draw.
 */
#include "model/vl_kuvio_tyyppi_alue.h"

#include "model/vl_state.h"

bool TAlueParam::set_value(const TKuvioParam &p)
{
    return setFromSameClass(*this, p);
}

void TAlueParam::set_value(const TAlueParam &p)
{
    Color = p.Color;
    Tyyppi = p.Tyyppi;
    // Copies the pointer only: both objects then refer to the same vertices, which must outlive
    // them.
    Lista = p.Lista;
}

void TKuvio_tyyppi_alue::vakio_tyyppi_set(int32_t tyyppi)
{
    alue_tyyppi = tyyppi;
    if (tyyppi >= 1 && tyyppi <= 8) {
        // Relies on the order of TBrushStyle: type 1 becomes value 0 (solid), type 3 value 2
        // (horizontal).
        Style1 = TBrushStyle(tyyppi - 1);
        Style2 = bsClear;
    }
}

void TKuvio_tyyppi_alue::Draw(TCanvas &AC, const TKuvioParam &AParam)
{
    const auto *param = dynamic_cast<const TAlueParam *>(&AParam);
    if (!param)
        throw EKuvioTyyppi("area fill drawn with parameters of another kind");
    C = &AC;
    // Points to the caller's object, so it is dependable only while that object lives.
    Param = param;
    AC.Pen.Color = clBlack;
    AC.Pen.Style = psSolid;
    if (!param->Lista)
        return;
    std::vector<QPoint> pts;
    pts.reserve(param->Lista->size());
    if (const TState *st = g_State) {
        for (const XYZ_Type &v : *param->Lista)
            pts.push_back(st->XYZ_to_XY(v)); // inline: this loop is most of painting a large map
    } else {
        for (const XYZ_Type &v : *param->Lista)
            pts.push_back(KT_XYZ_to_XY(v));
    }
    if (!param->Kokonaan_Piirretty) {
        AC.Polyline(pts);
        return;
    }
    // White under the fill's pattern, the pattern, the second pattern; one outline.
    const TBrush fills[] = {{clWhite, bsSolid, {}}, {param->Color, Style1, {}}, {param->Color, Style2, {}}};
    AC.PolygonFills(pts, fills);
}
