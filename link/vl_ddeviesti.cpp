#include "link/vl_ddeviesti.h"

#include "model/vl_global.h"
#include "model/vl_tiilet.h"

#include <QStringList>

#include <initializer_list>

namespace {

// Works on its own copy, so the field passed in keeps its line breaks.
QString yksiRivi(QString s)
{
    s.remove(u'\r');
    s.remove(u'\n');
    return s;
}

// Puts a comma before each argument, empty ones included, so every value keeps its position: a
// DDEviesti_vl_pa of 1.5 followed by two empty texts gives "LISÄÄPERUSLOHKO,1.5,,". Without
// arguments the bare word is returned.
QString rakenna(const char16_t *sana, std::initializer_list<QString> argumentit)
{
    QString k = QString::fromUtf16(sana);
    for (const QString &a : argumentit)
        k += u',' + yksiRivi(a);
    return k;
}

// Positions of every comma of the line.
QList<qsizetype> pilkut(const QString &rivi)
{
    QList<qsizetype> p;
    for (qsizetype i = 0; i < rivi.size(); ++i)
        if (rivi[i] == u',') p << i;
    return p;
}

// The word at characters alku..alku+len-1 (1-based).
bool sanaKohdassa(const QString &rivi, int alku, const char16_t *sana)
{
    const QString s = QString::fromUtf16(sana);
    // mid() stops at the end of the line, so a line too short for the word simply compares
    // unequal. Text after the word is not looked at, which makes this a prefix test.
    return rivi.mid(alku - 1, s.size()) == s;
}

} // namespace

QString DDEKomento(TDDEEvent event, const IDDELinkki &l, const QString &viesti, bool pintaAlaTarkistus)
{
    const QString t = viesti;
    const QString kl4[] = {l.DDEviesti_vuosi, l.DDEviesti_vl_pa, l.DDEviesti_KLNRO, l.DDEviesti_KLtun};
    // Four-argument commands start with the year, while the three-argument ones of kolme end with
    // it. The two orders must not be mixed, since the values carry no labels.
    auto nelja = [&](const char16_t *sana) { return rakenna(sana, {kl4[0], kl4[1], kl4[2], kl4[3]}); };
    auto kolme = [&](const char16_t *sana) {
        return rakenna(sana, {l.DDEviesti_KLNRO, l.DDEviesti_KLtun, l.DDEviesti_vuosi});
    };
    switch (event) {
    case TDDEEvent::LISAAPERUSLOHKO: return rakenna(u"LISÄÄPERUSLOHKO", {l.DDEviesti_vl_pa, QString(), QString()});
    // Same command word as the plain event above; only the second and third arguments, empty
    // there, are filled here.
    case TDDEEvent::LISAAPERUSLOHKO_XML: return rakenna(u"LISÄÄPERUSLOHKO", {l.DDEviesti_vl_pa, l.DDEviesti_viran, t});
    case TDDEEvent::MUUTAPERUSLOHKO: return rakenna(u"MUUTAPERUSLOHKO", {l.DDEviesti_vl_pa, l.DDEviesti_PLNRO});
    case TDDEEvent::POISTAPERUSLOHKO: return rakenna(u"POISTAPERUSLOHKO", {l.DDEviesti_PLNRO});
    case TDDEEvent::TARKISTAPERUSLOHKO: return rakenna(u"TARKISTAPERUSLOHKO", {l.DDEviesti_vl_pa, l.DDEviesti_PLNRO});
    case TDDEEvent::LISAAKASVULOHKO:
        return rakenna(u"LISÄÄKASVULOHKO", {l.DDEviesti_vuosi, l.DDEviesti_vl_pa, l.DDEviesti_PLNRO});
    case TDDEEvent::MUUTAKASVULOHKO: return nelja(u"MUUTAKASVULOHKO");
    case TDDEEvent::POISTAKASVULOHKO: return nelja(u"POISTAKASVULOHKO");
    case TDDEEvent::TARKISTAKASVULOHKO: return nelja(u"TARKISTAKASVULOHKO");
    // An empty result means there is no command for this event while the area check is off.
    case TDDEEvent::TARKISTALOHKOT: return pintaAlaTarkistus ? rakenna(u"TARKISTALOHKOT", {t}) : QString();
    case TDDEEvent::MUUTAKASVI: return kolme(u"MUUTAKASVI");
    case TDDEEvent::SUUNNITTELU: return kolme(u"SUUNNITTELU");
    // The word sent differs from the enumerator's name, so it cannot be derived from the name.
    case TDDEEvent::TOTEUTETUT: return kolme(u"TOTEUTUNUT");
    case TDDEEvent::VILJAVUUS: return kolme(u"VILJAVUUS");
    case TDDEEvent::VALITSEMAANAYTE: return rakenna(u"VALITSEMAANÄYTE", {t});
    case TDDEEvent::KIRJOITAPARTIED: return rakenna(u"KIRJOITAPARTIEDOSTOT", {t});
    case TDDEEvent::NOUDAWFS: return rakenna(u"NOUDAWFS", {});
    case TDDEEvent::KIRJOITAPERUSLOHKOT: return rakenna(u"KIRJOITAPERUSLOHKOT", {});
    case TDDEEvent::NOUDAWFS2: return rakenna(u"NOUDAWFS2", {t});
    case TDDEEvent::KIRJOITAKASVULOHKOT: return rakenna(u"KIRJOITAKASVULOHKOT", {t});
    case TDDEEvent::NOUDAWMS: return rakenna(u"NOUDAWMS", {t});
    case TDDEEvent::NOUDAWMS2: return rakenna(u"NOUDAWMS2", {t});
    }
    // The switch has no default, which lets a compiler warn about an enumerator without a case; a
    // value outside the enumeration ends up here.
    return QString();
}

QString DDEKomento_HN(TDDEEvent_HN event, const IDDELinkki &l, const QString &viesti)
{
    const QString mk[] = {l.DDEviesti_vuosi, l.DDEviesti_vl_pa, l.DDEviesti_MKNRO, l.DDEviesti_MKtun};
    switch (event) {
    case TDDEEvent_HN::LISAAMETSA: return rakenna(u"LISÄÄMETSÄ", {l.DDEviesti_vl_pa});
    case TDDEEvent_HN::MUUTAMETSA: return rakenna(u"MUUTAMETSÄ", {l.DDEviesti_vl_pa, l.DDEviesti_MRNRO});
    case TDDEEvent_HN::POISTAMETSA: return rakenna(u"POISTAMETSÄ", {l.DDEviesti_MRNRO});
    case TDDEEvent_HN::TARKISTAMETSA: return rakenna(u"TARKISTAMETSÄ", {l.DDEviesti_vl_pa, l.DDEviesti_MRNRO});
    case TDDEEvent_HN::LISAAMETSAKUVIO:
        return rakenna(u"LISÄÄMETSÄKUVIO", {l.DDEviesti_vuosi, l.DDEviesti_vl_pa, l.DDEviesti_MRNRO});
    case TDDEEvent_HN::MUUTAMETSAKUVIO: return rakenna(u"MUUTAMETSÄKUVIO", {mk[0], mk[1], mk[2], mk[3]});
    case TDDEEvent_HN::POISTAMETSAKUVIO: return rakenna(u"POISTAMETSÄKUVIO", {mk[0], mk[1], mk[2], mk[3]});
    case TDDEEvent_HN::TARKISTAMETSAKUVIO: return rakenna(u"TARKISTAMETSÄKUVIO", {mk[0], mk[1], mk[2], mk[3]});
    case TDDEEvent_HN::KIRJOITAPARTIED_HN: return rakenna(u"KIRJOITAPARTIEDOSTOT", {viesti});
    }
    return QString();
}

bool DDEOdottaa(TDDEEvent event)
{
    switch (event) {
    case TDDEEvent::TARKISTAPERUSLOHKO:
    case TDDEEvent::TARKISTAKASVULOHKO:
    case TDDEEvent::TARKISTALOHKOT:
    case TDDEEvent::MUUTAKASVI:
    case TDDEEvent::SUUNNITTELU:
    case TDDEEvent::TOTEUTETUT:
    case TDDEEvent::VILJAVUUS:
        return false;
    // A new event waits for a reply unless it is added to the list above.
    default:
        return true;
    }
}

bool DDEOdottaa_HN(TDDEEvent_HN event)
{
    return event != TDDEEvent_HN::TARKISTAMETSA && event != TDDEEvent_HN::TARKISTAMETSAKUVIO;
}

QString DDEAktivointi(const QString &sana, bool tarkista)
{
    return sana + (tarkista ? QStringLiteral(",TARKISTALOHKOT") : QStringLiteral(",ÄLÄTARKISTALOHKOJA"));
}

QString DDEKentta(const QString &rivi, int k, bool viimeinen)
{
    // p[0] is the comma before the status and p[1] the one after it, so field k starts after p[k].
    // In "12345678MUUTAPERUSLOHKO,OK,77,1.25" field 1 is "77", and field 2 read as the last one is
    // "1.25".
    const QList<qsizetype> p = pilkut(rivi);
    if (k < 1 || k >= p.size()) return QString();
    const qsizetype alku = p[k] + 1;
    // The last field may hold commas of its own, for example a decimal comma, because it is not
    // cut at the next one.
    if (viimeinen) return rivi.mid(alku);
    // A field that is not the last needs its closing comma; without it the text is treated as
    // missing, not as running to the end.
    if (k + 1 >= p.size()) return QString();
    return rivi.mid(alku, p[k + 1] - alku);
}

QString DDETilekansio(const QString &teksti)
{
    return Tiilikansion_nimi(teksti).isEmpty() ? QString() : teksti;
}

TDDEVastaus DDELueVastaus(const QString &rivi, IDDELinkki &l)
{
    // Clearing comes before any matching, so a line that fits no word leaves the status false and
    // no value of an earlier reply in these fields.
    l.DDEviesti_nappi = false;
    for (QString *s : {&l.DDEviesti_PLNRO, &l.DDEviesti_viran, &l.DDEviesti_KL_VT, &l.DDEviesti_KLNRO,
                       &l.DDEviesti_KLtun, &l.DDEviesti_sr_pa, &l.DDEviesti_vuosi, &l.DDEviesti_nayte,
                       &l.DDEviesti_WFS_vuosi, &l.DDEviesti_WFS2_vuosi, &l.DDEviesti_WMS_hakemisto})
        s->clear();
    l.DDEviesti_WFS_TILTUNLOHKOT = l.DDEviesti_WFS_PERUSLOHKOT = l.DDEviesti_WFS2_TILTUNKASVULOHKOT = false;

    TDDEVastaus v;
    const qsizetype c1 = rivi.indexOf(u',');
    // Only the first character after the first comma decides the status: "O" as in "OK" is
    // success. The size test keeps the index inside a line that ends at the comma.
    const bool ok = c1 >= 0 && c1 + 1 < rivi.size() && rivi[c1 + 1] == u'O';
    auto kentta = [&](int k, bool viimeinen = false) { return DDEKentta(rivi, k, viimeinen); };
    // Records the matched word and copies the status to the link; branches that do not call it
    // must set what they need themselves.
    auto tila = [&](const char16_t *sana) {
        v.sana = QString::fromUtf16(sana);
        l.DDEviesti_nappi = ok;
    };

    // The words are compared as prefixes from character 9, or from character 1 for the LUE
    // commands, and the first match wins. A longer word must therefore be tested before a shorter
    // one that begins it.
    if (sanaKohdassa(rivi, 9, u"LISÄÄPERUSLOHKO")) {
        tila(u"LISÄÄPERUSLOHKO");
        l.DDEviesti_PLNRO = kentta(1);
        l.DDEviesti_viran = kentta(2);
        l.DDEviesti_sr_pa = kentta(3, true);
    } else if (sanaKohdassa(rivi, 9, u"MUUTAPERUSLOHKO")) {
        tila(u"MUUTAPERUSLOHKO");
        l.DDEviesti_viran = kentta(1);
        l.DDEviesti_sr_pa = kentta(2, true);
    } else if (sanaKohdassa(rivi, 9, u"POISTAPERUSLOHKO")) {
        tila(u"POISTAPERUSLOHKO");
    } else if (sanaKohdassa(rivi, 9, u"LISÄÄKASVULOHKO")) {
        tila(u"LISÄÄKASVULOHKO");
        l.DDEviesti_KLNRO = kentta(1);
        l.DDEviesti_KLtun = kentta(2);
        l.DDEviesti_KL_VT = kentta(3);
        l.DDEviesti_sr_pa = kentta(4, true);
    } else if (sanaKohdassa(rivi, 9, u"MUUTAKASVULOHKO")) {
        tila(u"MUUTAKASVULOHKO");
        l.DDEviesti_KL_VT = kentta(1);
        l.DDEviesti_sr_pa = kentta(2, true);
    } else if (sanaKohdassa(rivi, 9, u"POISTAKASVULOHKO")) {
        tila(u"POISTAKASVULOHKO");
    } else if (sanaKohdassa(rivi, 9, u"VALITSEMAANÄYTE")) {
        tila(u"VALITSEMAANÄYTE");
        l.DDEviesti_nayte = kentta(1, true);
    } else if (sanaKohdassa(rivi, 1, u"LUEPARTIEDOSTOT")) {
        v.sana = QStringLiteral("LUEPARTIEDOSTOT");
        if (c1 >= 0) {
            v.lajiPilkku = true;
            // At most three characters are kept as the kind. The status stays false in this
            // branch.
            v.laji = rivi.mid(c1 + 1, 3);
        }
    } else if (sanaKohdassa(rivi, 1, u"LUEPERUSLOHKOT") || sanaKohdassa(rivi, 1, u"LUEKASVULOHKOT")) {
        // Both words are 14 characters long, so left(14) gives whichever matched. No status is
        // read from these lines; arriving at all counts as success.
        v.sana = rivi.left(14);
        l.DDEviesti_nappi = true;
    } else if (sanaKohdassa(rivi, 9, u"NOUDAWFS,")) {
        // The comma is part of the word so that "NOUDAWFS2" does not match here. It also ends up
        // in v.sana, so a comparison with the result has to include it.
        tila(u"NOUDAWFS,");
        l.DDEviesti_WFS_vuosi = kentta(1);
        l.DDEviesti_WFS_TILTUNLOHKOT = kentta(2) == u"WFS_TILTUNLOHKOT";
        l.DDEviesti_WFS_PERUSLOHKOT = kentta(3, true) == u"WFS_PERUSLOHKOT";
    } else if (sanaKohdassa(rivi, 9, u"NOUDAWFS2")) {
        tila(u"NOUDAWFS2");
        l.DDEviesti_WFS2_vuosi = kentta(1);
        l.DDEviesti_WFS2_TILTUNKASVULOHKOT = kentta(2, true) == u"WFS_TILTUNKASVULOHKOT";
    } else if (sanaKohdassa(rivi, 9, u"NOUDAWMS2")) {
        // Must stay ahead of the NOUDAWMS branch, whose word is a prefix of this one and would
        // take the line.
        tila(u"NOUDAWMS2");
        l.DDEviesti_WMS_hakemisto = DDETilekansio(kentta(1, true));
    } else if (sanaKohdassa(rivi, 9, u"NOUDAWMS")) {
        tila(u"NOUDAWMS");
        l.DDEviesti_WMS_hakemisto = DDETilekansio(kentta(1, true));
    } else if (c1 > 8) {
        // The forest program's answers of the same shape: the word from character 9 to the
        // first comma.
        const QString sana = rivi.mid(8, c1 - 8);
        // Here the whole word is compared, not a prefix, so "LISÄÄMETSÄ" cannot catch a
        // "LISÄÄMETSÄKUVIO" line whatever the order of the branches.
        if (sana == u"LISÄÄMETSÄ") {
            tila(u"LISÄÄMETSÄ");
            l.DDEviesti_MRNRO = kentta(1);
            l.DDEviesti_viran = kentta(2);
            l.DDEviesti_sr_pa = kentta(3, true);
        } else if (sana == u"MUUTAMETSÄ") {
            tila(u"MUUTAMETSÄ");
            l.DDEviesti_viran = kentta(1);
            l.DDEviesti_sr_pa = kentta(2, true);
        } else if (sana == u"POISTAMETSÄ" || sana == u"POISTAMETSÄKUVIO") {
            v.sana = sana;
            l.DDEviesti_nappi = ok;
        } else if (sana == u"LISÄÄMETSÄKUVIO") {
            tila(u"LISÄÄMETSÄKUVIO");
            l.DDEviesti_MKNRO = kentta(1);
            l.DDEviesti_MKtun = kentta(2);
            l.DDEviesti_KL_VT = kentta(3);
            l.DDEviesti_sr_pa = kentta(4, true);
        } else if (sana == u"MUUTAMETSÄKUVIO") {
            tila(u"MUUTAMETSÄKUVIO");
            l.DDEviesti_KL_VT = kentta(1);
            l.DDEviesti_sr_pa = kentta(2, true);
        }
    }
    return v;
}

// Commands are recognised by how the line starts, and anything else gives Ei.
TDDEKomento DDESisaanTuleva(const QString &rivi, const QString &linkkiTied)
{
    if (rivi.startsWith(QStringLiteral("LUEYHTEISETINI"))) return TDDEKomento::LueYhteiset;
    if (rivi.startsWith(QStringLiteral("TEEPARLINKKI"))) {
        const qsizetype c = rivi.indexOf(u',');
        if (c < 0) return TDDEKomento::Ei;
        // Everything after the first comma is the file name, so spaces or further commas count in
        // the comparison. Both sides are upper-cased by the same function, which makes letter case
        // irrelevant.
        return UpperCaseNordic(rivi.mid(c + 1)) == UpperCaseNordic(linkkiTied) ? TDDEKomento::TeeParLinkki
                                                                                : TDDEKomento::Ei;
    }
    if (rivi.startsWith(QStringLiteral("AKTIVOIVELMORA"))) return TDDEKomento::AktivoiVelmora;
    return TDDEKomento::Ei;
}
