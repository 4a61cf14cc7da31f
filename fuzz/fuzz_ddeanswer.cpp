// The link's answer and command reading: any bytes, fed as a stream of frames and as one line,
// read without a crash; fields hold only text of the line, and a tile folder is never a path.
#include "link/vl_ddeviesti.h"
#include "platform/vl_codec.h"
#include "platform/vl_dde.h"

#include <cstddef>
#include <cstdint>

namespace {

void lue(const QString &rivi)
{
    IDDELinkki l;
    l.DDEviesti_vl_pa = QStringLiteral("1.00");
    TDDEVastaus v = DDELueVastaus(rivi, l);
    if (l.DDEviesti_vl_pa != QStringLiteral("1.00")) __builtin_trap();
    for (QString *s : {&l.DDEviesti_PLNRO, &l.DDEviesti_viran, &l.DDEviesti_sr_pa, &l.DDEviesti_nayte,
                       &l.DDEviesti_KL_VT, &l.DDEviesti_WMS_hakemisto, &v.laji})
        if (s->size() > rivi.size()) __builtin_trap();
    const QString &h = l.DDEviesti_WMS_hakemisto;
    if (h.contains(QStringLiteral("..")) || h.contains(u':') || h.startsWith(u'\\') || h.startsWith(u'/'))
        __builtin_trap();
    DDESisaanTuleva(rivi, QStringLiteral("Pelto.PAR"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray tavut(reinterpret_cast<const char *>(data), qsizetype(size));
    // As the server reads a connection: frames, each executed line by line.
    vl::TDdeKehysLukija lukija;
    lukija.Lisaa(tavut);
    QString komento;
    while (lukija.Seuraava(komento) == vl::TDdeKehysLukija::Tulos::Valmis) {
        const QStringList rivit = vl::DdeRivit(komento);
        lue(rivit.isEmpty() ? QString() : rivit.first());
    }
    // As one answer line.
    const QString rivi = vl::fromCp1252(tavut);
    lue(rivi);
    // A command built from the text stays one frame of one line.
    IDDELinkki l;
    l.DDEviesti_viran = rivi;
    const QString k = DDEKomento(TDDEEvent::LISAAPERUSLOHKO_XML, l, rivi, true);
    if (k.contains(u'\r') || k.contains(u'\n')) __builtin_trap();
    return 0;
}
