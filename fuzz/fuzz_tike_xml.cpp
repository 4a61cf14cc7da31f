// The agency parcel XML reader: any bytes give a result, never a crash. An accepted file's
// parcels are chained and built into figures; a refused one holds no parcels. Whatever the
// scanner reads itself, Qt's general reader reads alike.
#include "link/vl_tike_xml.h"
#include "model/vl_kuviot.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// Plain equality is false when both sides are NaN, so two readers that agree on a NaN coordinate
// would look different; a NaN on both sides counts as equal here, a NaN on one side does not.
bool sama(long double a, long double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

// Compares status, header fields, parcels and ring points in file order, so the same parcels in
// another order count as different.
bool samat(const TTikeLuku &a, const TTikeLuku &b)
{
    const TTikeTiedot &s = a.Tiedot, &t = b.Tiedot;
    if (a.Tila != b.Tila || s.Versio != t.Versio || s.Paivays != t.Paivays || s.farmnumber != t.farmnumber ||
        s.farmname != t.farmname || s.farmername != t.farmername || s.coordinatesystem != t.coordinatesystem ||
        s.KeskusX != t.KeskusX || s.KeskusY != t.KeskusY || a.Lohkot.size() != b.Lohkot.size())
        return false;
    // Both parcel counts were found equal above, so one index serves both lists; the ring and
    // point loops below rely on the same kind of size check before they index.
    for (size_t i = 0; i < a.Lohkot.size(); ++i) {
        const Tperuslohko &p = a.Lohkot[i], &q = b.Lohkot[i];
        if (p.peruslohkotunnus != q.peruslohkotunnus || p.peruslohkonimi != q.peruslohkonimi ||
            p.peruslohkoala != q.peruslohkoala || p.paivays != q.paivays || !sama(p.tunnusX, q.tunnusX) ||
            !sama(p.tunnusY, q.tunnusY) || p.ylimaaraiset != q.ylimaaraiset || p.alueList.size() != q.alueList.size())
            return false;
        for (size_t r = 0; r < p.alueList.size(); ++r) {
            if (p.alueList[r].size() != q.alueList[r].size())
                return false;
            for (size_t j = 0; j < p.alueList[r].size(); ++j) {
                const XYZ_Type &u = p.alueList[r][j], &v = q.alueList[r][j];
                if (!sama(u.X, v.X) || !sama(u.Y, v.Y) || u.T != v.T)
                    return false;
            }
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray tavut(reinterpret_cast<const char *>(data), qsizetype(size));
    const TTikeLuku L = LueTikeXML(tavut, true);
    if (L.Tila != TTikeTila::OK && !L.Lohkot.empty())
        std::abort();
    for (const Tperuslohko &P : L.Lohkot) {
        for (const TRengas &r : P.alueList)
            if (r.empty())
                std::abort();
        // Each figure built from the parcel's rings must come out with exactly one part, under the
        // policy chosen for that parcel.
        for (const auto &k : RakennaRenkaat(P.alueList, TikePolitiikka(P))) {
            if (k->PartCount() != 1)
                std::abort();
        }
    }
    // The direct reader may give no result at all, and then nothing is compared. When it does give
    // one, it must match the general reader field by field, whether the file was accepted or
    // refused.
    if (const auto suora = LueTikeXMLSuoraan(tavut, true); suora && !samat(*suora, LueTikeXMLYleisesti(tavut, true)))
        std::abort();
    // The check command's reading of the same bytes.
    for (const Tperuslohko &P : LueTikeXML(tavut, false).Lohkot)
        (void)FindOpenEnd(P.alueList);
    return 0;
}
