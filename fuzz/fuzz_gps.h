#pragma once
// Shared by the GPS text readers' targets: any bytes give groups or a refusal, never a crash.
// Every point is a finite number inside its group's box, a refused file keeps nothing, and the
// groups go onto a general and a soil-analysis layer.
#include "fuzz_hiekka.h"

#include "exchange/vl_gps_jalki.h"
#include "model/vl_taso.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace fuzz {

inline int GpsTiedosto(TGpsLaji laji, const uint8_t *data, size_t size)
{
    Hiekka::Get();
    const QByteArray tavut(reinterpret_cast<const char *>(data), qsizetype(size));
    const TGpsLuku L = LueGpsTiedosto(laji, tavut);
    if (!L.OK && (!L.jaljet.empty() || L.ohitetut != 0))
        __builtin_trap();
    for (const Tjalki &J : L.jaljet)
        for (const XYZ_Type &P : J.jalkiList)
            if (!std::isfinite(P.X) || !std::isfinite(P.Y) || P.X < J.minX || P.X > J.maxX || P.Y < J.minY || P.Y > J.maxY)
                __builtin_trap();
    for (const int32_t tyyppi : {Taso_Yleinen, Taso_Vilj}) {
        TTaso T;
        T.Data.Tyyppi = tyyppi;
        for (const Tjalki &J : L.jaljet) {
            Gps_JoSiirretty(T, J, true, true);
            if (J.tunnus == Gps_Reittipisteet)
                Gps_Siirra_Reittipisteet(T, J);
            else
                Gps_Siirra_Jalki(T, J);
        }
    }
    return 0;
}

} // namespace fuzz
