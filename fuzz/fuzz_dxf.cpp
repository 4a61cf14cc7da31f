// The DXF group reader and the general DXF import: any bytes give groups or a refusal, and an
// import that is refused makes no figure. The first byte chooses the options.
#include "exchange/vl_dxf_tuonti.h"
#include "model/vl_kuviot_PTLA.h"
#include "platform/vl_dxf.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

// Checks rules rather than results: a broken one aborts, which libFuzzer reports as a crash.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray tavut(reinterpret_cast<const char *>(data), qsizetype(size));
    const vl::TDxfLuku L = vl::LueDxfRyhmat(tavut);
    for (const vl::TDxfRyhma &r : L.Ryhmat)
        if (r.Koodi < 0 || r.Koodi > 1071 || r.Arvo.contains('\n') || r.Arvo.contains('\r'))
            std::abort();
    if (!L.Ok() && L.VirheRivi < 0)
        std::abort();
    // An entity's range is half-open: it must hold at least one group and may end exactly at the
    // list's size.
    for (const vl::TDxfOsio &o : vl::DxfOsiot(L.Ryhmat))
        for (const vl::TDxfEntiteetti &e : vl::DxfEntiteetit(L.Ryhmat, o.Vali))
            if (e.Vali.Alku >= e.Vali.Loppu || e.Vali.Loppu > L.Ryhmat.size())
                std::abort();
    (void)vl::DxfKoodisivu(L.Ryhmat);

    // The option byte stays part of the DXF data as well. A file starting with the character 0 (48
    // = 16 + 32) therefore sets Peruslohko and VainTaso and leaves the others off.
    const uint8_t v = size > 0 ? data[0] : 0;
    TDXFAsetukset a;
    a.KarttaBlockeina = v & 1;
    a.PoistaPiste = v & 2;
    a.ViivastaAlue = v & 4;
    a.LC = v & 8;
    a.Peruslohko = v & 16;
    a.VainTaso = v & 32;
    a.Taso_nimi = QStringLiteral("RAJAT");
    const TDXFTulos t = LueDXF(tavut, a);
    // A refusal must also carry its reason in Virhe.
    if (!t.Ok && (!t.Kuviot.empty() || t.Virhe.isEmpty()))
        std::abort();
    for (const auto &k : t.Kuviot) {
        if (k->PartCount() != 1)
            std::abort();
        XYZ_Type P;
        k->Part(0)->point_get(P);
        // The isfinite test is needed because a NaN compares false with the limit and would pass.
        if (!std::isfinite(double(P.X)) || std::fabs(double(P.X)) > DXF_MaxKoordinaatti)
            std::abort();
    }
    if (DXF_Tasonimet(tavut).size() > 20)
        std::abort();
    return 0;
}
