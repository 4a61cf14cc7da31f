#pragma once
// Small conversions shared by the base-parcel graph and the growth-parcel tracing.
#include "model/vl_global.h"
#include "model/vl_kuvio_tyyppi.h"
#include "model/vl_peruskasvulohko.h"
#include "model/vl_state.h"

#include <QPoint>
#include <cmath>

namespace vl_pkl {

// The map point of a graph point (tag 0).
inline XYZ_Type xyz(const TPKL_PisteTyyppi &p)
{
    XYZ_Type r;
    r.X = p.X;
    r.Y = p.Y;
    r.Z = p.Z;
    return r;
}

inline QPoint pikseli(long double X, long double Y)
{
    XYZ_Type p;
    p.X = X;
    p.Y = Y;
    return KT_XYZ_to_XY(p);
}

// The map point of a pixel; without a view the pixel itself.
inline XYZ_Type kartta(QPoint P)
{
    if (g_State && g_State->KS)
        return g_State->XY_to_XYZ(P);
    XYZ_Type r;
    r.X = P.x();
    r.Y = P.y();
    return r;
}

// Nearest integer, halves to even; 0 outside a sane pixel range (NaN included).
inline int pyorista(long double v)
{
    const long double r = std::nearbyint(v);
    if (!(r > -1e9L && r < 1e9L))
        return 0;
    return int(r);
}

} // namespace vl_pkl
