// The settings file VL3.INI and the shared path file yhteiset.ini turned into settings: sizes,
// fonts, language and folders. The input is VL3.INI, optionally followed by yhteiset.ini
// (fuzz_hiekka.h). Any bytes give settings within their ranges, never a crash.
#include "fuzz_hiekka.h"

#include "model/vl_asetukset.h"
#include "model/vl_global.h"
#include "ui/dialogs/vl_startup.h"

#include <QFont>

#include <cstddef>
#include <cstdint>

namespace {

bool fonttiOk(const QFont &f) { return f.pointSize() >= 1 && f.pointSize() <= Max_Fonttikoko; }

bool kokoOk(int v) { return v >= 0 && v <= Max_Ikkunakoko; }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Hiekka &h = fuzz::Hiekka::Get();
    h.Tyhjenna();
    const QList<fuzz::Tiedosto> osat =
        fuzz::Jaa(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    h.Kirjoita(QStringLiteral("VL3.INI"), osat[0].tavut);
    if (osat.size() > 1)
        h.Kirjoita(QStringLiteral("yhteiset.ini"), osat[1].tavut);

    const TAsetusLuku a = Lue_Asetukset_Tiedosto(h.Juuri());
    if (int(Kieli_Suomi) + int(Kieli_Ruotsi) + int(Kieli_Muu) != 1)
        __builtin_trap();
    for (int v : std::initializer_list<int>{Asetus_Vasenreunaleveys, Asetus_Karttakorkeus, Asetus_Tasokorkeus, Asetus_Velmora_leveys,
                  Asetus_Velmora_korkeus})
        if (!kokoOk(v))
            __builtin_trap();
    if (Asetus_Vasenreunaleveys <= 0)
        __builtin_trap();
    for (const QFont *f : std::initializer_list<const QFont *>{&a.Yleinen_Font, &a.Lohko_Font, &a.Linkki_Font, &a.VApalkki_Font, &Asetus_Oletusfontti})
        if (!fonttiOk(*f))
            __builtin_trap();
    for (long double m : {Asetus_Naytto_Mittakaavajana, Asetus_Printteri_Mittakaavajana})
        if (!(m > 0))
            __builtin_trap();

    for (bool toinen : {false, true}) {
        const TPolkuasetukset p = Lue_Yhteiset(h.Juuri(), h.Juuri(), toinen);
        if (!toinen && !p.Kartta.isEmpty())
            __builtin_trap(); // the first reading takes no last map
        (void)Kartat_Kansio(p.Kartta_DIR);
        (void)Viimeinen_Kartta(p.Tila_DIR, p.Kartta);
        (void)KarttaNimeton(p.Kartta);
    }
    return 0;
}
