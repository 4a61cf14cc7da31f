// The GPX reader: any bytes give waypoints and routes or a refusal, never a crash; no DTD is
// ever taken, every point is finite, and what was read goes onto a layer and is written again.
#include "fuzz_hiekka.h"

#include "exchange/vl_gps_gpx_frm.h"
#include "model/vl_taso.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Hiekka::Get();
    const QByteArray tavut(reinterpret_cast<const char *>(data), qsizetype(size));
    const TGpxLuku L = LueGPX(tavut);
    if (L.Tila != TGpxTila::OK && !L.Kohteet.empty())
        __builtin_trap();
    for (const TGpxKohde &K : L.Kohteet) {
        if (K.Pisteet.empty() || (!K.Reitti && K.Pisteet.size() != 1))
            __builtin_trap();
        for (const TGpxPiste &P : K.Pisteet)
            if (!std::isfinite(P.X) || !std::isfinite(P.Y))
                __builtin_trap();
    }
    TTaso T;
    T.Data.Tyyppi = Taso_Yleinen;
    if (GPX_Siirra(L, T) != int(L.Kohteet.size()))
        __builtin_trap();
    // What the writer makes of it is a GPX file again.
    if (LueGPX(TeeGPX(T)).Tila != TGpxTila::OK)
        __builtin_trap();
    return 0;
}
