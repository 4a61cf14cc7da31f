// The base-parcel graph payload: any bytes end in a graph read or an EStreamError, never a
// crash or a hang. A graph read is written again (the same bytes must come back), traced,
// hit-tested, its areas distributed and a line deleted, so that hostile values (huge or NaN
// coordinates, odd line structures) reach the walk.
#include "model/vl_peruskasvulohko.h"
#include "model/vl_Undo.h"
#include "model/vl_stream.h"

#include <QByteArray>
#include <QPoint>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    TPerusKasvuLohko g;
    // The undo items that the edits below submit name this graph: they go before it does.
    struct UndoPois {
        ~UndoPois() { g_UndoStack.Clear(); }
    } undoPois;
    try {
        TStreamReader r(bytes);
        g.ReadData(r);
    } catch (const EStreamError &) {
        return 0;
    }
    {
        TStreamWriter w;
        g.WriteData(w);
        TPerusKasvuLohko h;
        TStreamReader r(w.Data());
        h.ReadData(r);
        TStreamWriter w2;
        h.WriteData(w2);
        if (w2.Data() != w.Data())
            __builtin_trap();
    }
    // Walks from a few points and from the first identifiers.
    const XYZ_Type kohdat[] = {{0, 0}, {25, 50}, {-1e30L, 5}, {1e17L, 1e17L}};
    for (const XYZ_Type &q : kohdat) {
        TXYZLista A;
        g.MakeKL(q, A);
        if (A.size() > 2 * g.LineList.size() + 2)
            __builtin_trap();
    }
    if (g.TunnusPointList.size() <= 8)
        g.Jaa_Pinta_alat();
    XYZ_Type p;
    (void)g.Osuiko(QPoint(5, 5), p);
    g.Set_osui_viiva(0);
    g.pklPoistaViiva(nullptr);
    g.Set_osui_piste(0);
    g.point_del();
    return 0;
}
