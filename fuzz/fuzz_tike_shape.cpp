// The agency shapefile import over the shared record walk: part starts turned into rings,
// records of every kind on both layer kinds, and the figures of each record's rings. Any bytes
// end in figures or a refusal, never a crash, a hang or an allocation beyond the input.
#include "link/vl_tike_tuonti.h"
#include "model/vl_alustus.h"
#include "model/vl_kuviot.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool alustettu = [] {
        AlustaMalli();
        return true;
    }();
    (void)alustettu;
    const QByteArray shp = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    for (bool peruslohkotaso : {false, true}) {
        const TTikeShapeLuku L = TikeShape_Lue(shp, peruslohkotaso);
        size_t renkaita = 0;
        for (const auto &a : L.Alueet)
            renkaita += a.size();
        if (renkaita <= 256)
            (void)TikeShape_Kuviot(L);
    }
    return 0;
}
