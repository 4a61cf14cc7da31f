// Points from coordinate text files: any bytes give points, never a crash; every coordinate is
// finite, a sample number holds no blank, and the points go onto both kinds of layer.
#include "fuzz_hiekka.h"

#include "exchange/vl_pisteet_txt.h"
#include "model/vl_Undo.h"
#include "model/vl_taso.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Hiekka::Get();
    const QByteArray tavut(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const bool vilj : {false, true}) {
        const TTekstiPisteet L = LueTekstiPisteet(tavut, vilj);
        for (const TTekstiPiste &P : L.Pisteet)
            if (!std::isfinite(P.X) || !std::isfinite(P.Y) || !std::isfinite(P.Z) || P.Numero.contains(QLatin1Char(' ')))
                __builtin_trap();
        {
            TTaso T;
            T.Data.Tyyppi = vilj ? Taso_Vilj : Taso_Yleinen;
            SiirraTekstiPisteet(L, T);
            // The undo items refer to the layer's figures: they go with it.
            g_UndoStack.Clear();
        }
    }
    return 0;
}
