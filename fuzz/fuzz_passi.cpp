// Compass-traverse row files and the surveying suite's files: any bytes read without a crash,
// and every traverse read draws, adjusts and writes back within its fields or is refused.
#include "exchange/vl_passi.h"
#include "exchange/vl_vunoFrm.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray b(reinterpret_cast<const char *>(data), qsizetype(size));
    std::vector<vl::TPassiRivi> rivit;
    for (const vl::TPassiLuettu &r : vl::LuePassiTiedosto(b)) {
        if (!std::isfinite(r.Kulma) || !std::isfinite(r.Pituus) || !std::isfinite(r.Koodi)) __builtin_trap();
        if (const auto rivi = vl::PassiTiedostoRivi(r.Kulma, r.Pituus, r.Koodi))
            if (rivi->size() != 32) __builtin_trap();
        rivit.push_back({r.Kulma, r.Pituus, r.Koodi == 1.0});
        if (rivit.size() == vl::Passi_Rivit) break;
    }
    for (bool tasoita : {false, true}) vl::LaskePassi(rivit, vl::TKulmaYksikko::Kulma400, tasoita);
    vl::TVunoTiedot t;
    vl::LueVnInstal(b, t);
    if (t.KirjaPolku.size() > 20 || t.Str_Leikkaus.size() > 8) __builtin_trap();
    vl::LueTyonimi(b);
    return 0;
}
