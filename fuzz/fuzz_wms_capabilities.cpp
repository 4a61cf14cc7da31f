// WMS capabilities and service-exception documents: any bytes give a result, never a crash; a
// refused document holds no layers, and an accepted one's layers have a name or a title.
#include "exchange/vl_wms_pyynnot.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray b(reinterpret_cast<const char *>(data), qsizetype(size));
    const vl::TWmsCapabilities c = vl::LueWmsCapabilities(b);
    if (!c.ok && !c.Tasot.empty()) __builtin_trap();
    int nimellisia = 0;
    for (const vl::TWmsTaso &t : c.Tasot) {
        nimellisia += !t.Nimi.isEmpty();
        for (const vl::TWmsTaso &a : t.Alatasot) nimellisia += !a.Nimi.isEmpty();
        // Names go into request addresses: they always come out percent-encoded.
        const QString osoite = vl::WmsGetMapOsoite("http://h/w", {t.Nimi}, 1, 1, 0, 0, 1, 1);
        if (osoite.contains(u' ') || osoite.contains(u'#')) __builtin_trap();
    }
    if (nimellisia != c.Pyydettavia) __builtin_trap();
    if (const auto p = vl::LueWmsPoikkeus(b))
        if (p->size() > 300) __builtin_trap();
    return 0;
}
