#pragma once
// Line styles: one segment of a polyline with the pen style of its type, and the optional
// parallel line beside it (a double line) with its corners mitred.
#include "model/vl_kuvio_tyyppi.h"

// Parameters of one segment. p1, p2, AP and LP refer to vertices owned by the part.
class TViivaParam : public TKuvioParam {
public:
    long double KaksoisviivaLeveys = 0; // metres; the sign chooses the side, 0 = single line
    int32_t ViivaKoko = 0;              // extra pen width, used when 0..2
    TColor Color = 0;
    const XYZ_Type *p1 = nullptr;       // the segment
    const XYZ_Type *p2 = nullptr;
    const XYZ_Type *AP = nullptr;       // the vertex before p1 (none: p1 itself)
    const XYZ_Type *LP = nullptr;       // the vertex after p2 (none: p2 itself)

    bool set_value(const TKuvioParam &p) override;
    void set_value(const TViivaParam &p) { *this = p; }
};

class TKuvio_tyyppi_viiva : public TKuvio_tyyppi {
public:
    TCanvas *C = nullptr;              // the canvas of the last draw
    const TViivaParam *Param = nullptr; // the last draw's parameters
    TPenStyle Style = psSolid;
    QPoint Point1, Point2;             // pixel ends of the segment last drawn

    // 1 solid, 2 dash, 3 dot, 4 dash-dot, 5 dash-dot-dot; another value keeps the style.
    void vakio_tyyppi_set(int32_t tyyppi) override;
    // The segment p1-p2, and its parallel when 0 < |KaksoisviivaLeveys| < 100. A turn that
    // doubles back on itself gets no corner correction.
    void Draw(TCanvas &AC, const TKuvioParam &AParam) override;
};
