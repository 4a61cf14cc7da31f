/*
 * Gives the renderers their map-to-pixel conversion, zoom and rounding, with fallbacks that let
 * drawing code run without a central state.
 */
#include "model/vl_kuvio_tyyppi.h"

#include "model/vl_state.h"

#include <cmath>

TKuvio_tyyppi::~TKuvio_tyyppi() = default;

QPoint KT_XYZ_to_XY(const XYZ_Type &P)
{
    return g_State ? g_State->XYZ_to_XY(P) : QPoint();
}

long double KT_Zoom()
{
    // The zoom is also 1 when a state exists but its KS is null.
    return g_State && g_State->KS ? g_State->KS->WZoom : 1.0L;
}

int KT_Pikseli(long double v)
{
    constexpr long double limit = 1000000.0L;
    if (std::isnan(v))
        return 0;
    if (v > limit)
        v = limit;
    else if (v < -limit)
        v = -limit;
    return int(std::nearbyint(v));
}
