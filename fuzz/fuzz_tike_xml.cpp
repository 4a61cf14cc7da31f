// The agency parcel XML reader: any bytes give a result, never a crash. An accepted file's
// parcels are chained and built into figures; a refused one holds no parcels.
#include "link/vl_tike_xml.h"
#include "model/vl_kuviot.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray tavut(reinterpret_cast<const char *>(data), qsizetype(size));
    const TTikeLuku L = LueTikeXML(tavut, true);
    if (L.Tila != TTikeTila::OK && !L.Lohkot.empty())
        std::abort();
    for (const Tperuslohko &P : L.Lohkot) {
        size_t pisteita = 0;
        for (const TRengas &r : P.alueList) {
            if (r.empty())
                std::abort();
            pisteita += r.size();
        }
        for (const auto &k : RakennaRenkaat(P.alueList, TikePolitiikka(P))) {
            if (k->PartCount() != 1)
                std::abort();
        }
        (void)pisteita;
    }
    // The check command's reading of the same bytes.
    for (const Tperuslohko &P : LueTikeXML(tavut, false).Lohkot)
        (void)FindOpenEnd(P.alueList);
    return 0;
}
