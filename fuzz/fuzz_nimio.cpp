// Title-block and KIR files: any bytes draw a title block on the preview and on paper and give
// the KIR fields, never a crash; every coordinate drawn stays within the int range.
#include "platform/vl_canvas.h"
#include "platform/vl_codec.h"
#include "ui/print/vl_nimio.h"

#include <QByteArray>
#include <QStringList>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QString teksti = vl::fromCp1252(reinterpret_cast<const char *>(data), qsizetype(size));
    teksti.replace(u'\r', u'\n');
    const QStringList rivit = teksti.split(u'\n');
    const TNimioTiedot t{QStringLiteral("k"), QStringLiteral("t"), QStringLiteral("p"), QStringLiteral("a"),
                         QStringLiteral("842")};
    for (double x : {1.0, 14.032, 1e-9, 1e9}) {
        TRecordingCanvas C;
        C.SetFixedMetrics(6, 10);
        Piirra_nimio(7016, 4961, C, x, rivit, t);
        if (!(C.Font == TFont{QStringLiteral("System"), 10, 0, clBlack}))
            __builtin_trap();
    }
    TNimioTiedot kir;
    Lue_KIR(rivit, kir);
    return 0;
}
