// Layer files and map records: any bytes end in a layer with what could be read, never a crash,
// a hang or an allocation beyond the input. The bytes are read as a layer file (header, then
// figures) and as a map file's layer records; what was read is measured and written again.
#include "model/vl_alustus.h"
#include "model/vl_stream.h"
#include "model/vl_taso.h"

#include <QByteArray>
#include <QPoint>
#include <QStringList>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool alustettu = [] {
        AlustaMalli();
        SetStreamFailureQuestion([] { return 2; }); // Cancel: keep what was read
        SetStreamEndProgram([] {});
        return true;
    }();
    (void)alustettu;

    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));

    TTaso t;
    t.Data.Tied = QStringLiteral("fuzz.V3T");
    t.Status = 1;
    t.LueTasoTiedosto(bytes);
    XYZ_Type mn, mx;
    (void)t.GetMinMaxXYZ(mn, mx);
    TKuvio *TK = nullptr;
    (void)t.EtsiKuvio(TK, QPoint(3, 3), false);
    TXYZLista lista;
    t.EtsiKuvio_Hae_PL(lista);
    QStringList L;
    t.Get_anal_pisteet(L);
    try {
        // What was written reads back whole and writes the same bytes again.
        const QByteArray again = t.TasoTiedostoBytes();
        TTaso u;
        if (!u.LueTasoTiedosto(again) || u.TasoTiedostoBytes() != again)
            __builtin_trap();
    } catch (const EStreamError &) {
    }

    TStreamReader r(bytes);
    try {
        for (int i = 0; i < 64 && !r.AtEnd(); ++i) {
            TTaso rec;
            r.ReadRootObject(rec);
            TStreamWriter w;
            w.WriteRootObject(rec);
            TTaso rec2;
            try {
                TStreamReader r2(w.Data());
                r2.ReadRootObject(rec2);
            } catch (const EStreamError &) {
                __builtin_trap(); // its own output must read
            }
            TStreamWriter w2;
            w2.WriteRootObject(rec2);
            if (w2.Data() != w.Data())
                __builtin_trap();
        }
    } catch (const EStreamError &) {
    }
    return 0;
}
