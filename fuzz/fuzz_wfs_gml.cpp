// The WFS GML reader of the administration's parcels: any bytes give a result, never a crash,
// in both readings and both map states. A refused document holds no parcels; every parcel
// read is built into figures.
#include "link/vl_wfs.h"
#include "model/vl_kuviot.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray tavut(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const TWFSLaji laji : {TWFSLaji::Peruslohkot, TWFSLaji::Kasvulohkot}) {
        const TTikeLuku L = LueWFSGML(tavut, laji, laji == TWFSLaji::Peruslohkot ? QLatin1Char('1') : QLatin1Char('2'));
        if (L.Tila != TTikeTila::OK && !L.Lohkot.empty())
            std::abort();
        for (const Tperuslohko &P : L.Lohkot) {
            for (const TRengas &r : P.alueList)
                if (r.empty())
                    std::abort();
            for (const auto &k : RakennaRenkaat(P.alueList, TikePolitiikka(P)))
                if (k->PartCount() != 1)
                    std::abort();
        }
    }
    (void)KorvaaSkanditTavut(tavut);
    return 0;
}
