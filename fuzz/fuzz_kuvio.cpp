// Figures read from a layer stream: any bytes end in figures read or an EStreamError, never a
// crash, a hang or an allocation beyond the input. Each figure read is then measured and
// hit-tested, so that hostile values (huge or NaN coordinates, odd types) reach the parts.
#include "model/vl_kuviot.h"
#include "model/vl_kuviot_PTLA.h"
#include "model/vl_peruskasvulohko.h"
#include "model/vl_stream.h"

#include <QByteArray>
#include <QPoint>
#include <QStringList>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool rekisteroity = [] {
        RegisterPTLAClasses();
        RegisterKuvioClasses();
        RegisterPKLClasses(); // the base-parcel graph, a figure's child
        return true;
    }();
    (void)rekisteroity;

    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    TStreamReader r(bytes);
    try {
        for (int i = 0; i < 256 && !r.AtEnd(); ++i) {
            TKuvio k;
            r.ReadRootObject(k);
            // A figure written reads back and writes the same bytes again.
            TStreamWriter w;
            w.WriteRootObject(k);
            TKuvio k2;
            try {
                TStreamReader r2(w.Data());
                r2.ReadRootObject(k2);
            } catch (const EStreamError &) {
                __builtin_trap(); // its own output must read
            }
            TStreamWriter w2;
            w2.WriteRootObject(k2);
            if (w2.Data() != w.Data())
                __builtin_trap();
            k.Reset_MinMaxXYZ();
            (void)k.GetPituus();
            (void)k.GetAla();
            XYZ_Type p;
            (void)k.Osuiko(QPoint(5, 5), p);
            (void)k.o_find(QPoint(-40000, 40000), p);
            QStringList l;
            k.Get_anal_pisteet(l);
            const TPisteLista *lista = nullptr;
            (void)k.Osuiko_Hae_PL(lista);
        }
    } catch (const EStreamError &) {
    }
    return 0;
}
