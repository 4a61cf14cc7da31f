// Older map reader: the first byte chooses the version (odd 1, even 2), the rest is the file.
// Any bytes end in layers or a refusal, never a crash, a hang or an allocation beyond the input.
#include "exchange/vl_vl2_luku.h"
#include "model/vl_alustus.h"
#include "model/vl_taso.h"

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
    if (size < 1)
        return 0;
    const int versio = (data[0] & 1) ? 1 : 2;
    const QByteArray tavut = QByteArray::fromRawData(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    TVanhaKartta k;
    if (Lue_vanha_kartta(tavut, versio, k)) {
        for (auto &t : k.Tasot) {
            XYZ_Type mn, mx;
            (void)t->GetMinMaxXYZ(mn, mx);
        }
    }
    return 0;
}
