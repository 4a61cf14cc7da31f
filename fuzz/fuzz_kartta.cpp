// The whole map-file chain: a map file read with Read_Kartta, then every layer it names loaded
// from the files the stored names resolve to by the path rule (":TILA:", "..", drive letters,
// full paths, names in another case). The input carries the map file and the files beside it
// (fuzz_hiekka.h); all live in a sandbox, and a layer whose name resolves outside it is not
// loaded. Any bytes end in a map with what could be read: never a crash, a hang or a write.
#include "fuzz_hiekka.h"

#include "model/vl_Undo.h"
#include "platform/vl_canvas.h"
#include "platform/vl_paths.h"

#include <cstddef>
#include <cstdint>

namespace {

// Whether everything TTaso::ReadKuviot would open for the layer lies in the sandbox: the file
// its name resolves to and, for a tile layer, the tile folder.
bool sisalla(const fuzz::Hiekka &h, const TTaso &t)
{
    if (!h.Sisalla(t.PaikallinenTied()))
        return false;
    const QString tiilet = t.TiiliHakemisto();
    return tiilet.isEmpty() || h.Sisalla(tiilet);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Hiekka &h = fuzz::Hiekka::Get();
    h.Tyhjenna();
    const QList<fuzz::Tiedosto> osat =
        fuzz::Jaa(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (!h.Kirjoita(QStringLiteral("kartat/farm.V3K"), osat[0].tavut))
        return 0;
    for (qsizetype i = 1; i < osat.size(); ++i)
        h.Kirjoita(osat[i].nimi, osat[i].tavut);

    TTasot &tasot = *g_Tasot;
    tasot.Read_Kartta(h.Juuri() + QStringLiteral("/kartat/farm.V3K"));
    for (auto &t : tasot.TasoList) {
        if (!sisalla(h, *t))
            continue; // outside the sandbox: resolved, never opened
        t->Status = 1;
        t->ReadKuviot(true);
    }
    XYZ_Type mn, mx;
    (void)tasot.GetMinMaxXYZ(mn, mx);
    TRecordingCanvas rc;
    rc.SetFixedMetrics(6, 12);
    tasot.Draw(rc);
    QStringList L;
    tasot.Get_anal_pisteet(L);
    try {
        (void)tasot.KarttaBytes();
    } catch (const EStreamError &) {
    }
    tasot.Clear();
    g_UndoStack.Clear();
    return 0;
}
