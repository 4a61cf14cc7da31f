// The agency DXF import: the POLYLINE walk of the group reader's entities and the ring building
// of its rings. Any bytes end in rings and figures or a refusal, never a crash or a hang.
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
    const QByteArray tavut = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const TTikeDXFLuku L = TikeDXF_Renkaat(tavut);
    if (L.Ok && L.Renkaat.size() <= 64)
        (void)RakennaRenkaat(L.Renkaat, TikeDXF_Politiikka());
    return 0;
}
