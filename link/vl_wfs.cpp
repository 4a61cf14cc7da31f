/*
 * Turns WFS GML documents into parcel records, and also locates, lists and empties the folder that
 * holds such files and rewrites certain bytes in them. LueWFSGML walks the members of the root
 * element; luePiirre gathers a feature's property texts and coordinate lines into a TPiirre, and
 * teeLohko makes a Tperuslohko of it. The reading helpers share one QXmlStreamReader, and each has
 * to leave it at the end of the element it was given, because seuraavaLapsi takes the next end tag
 * it meets as the end of the parent. The records come back in file order, and LopetaXMLLuku
 * settles the final state.
 */
#include "link/vl_wfs.h"

#include "model/vl_state.h"
#include "platform/vl_format.h"
#include "platform/vl_paths.h"
#include "platform/vl_tallennus.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QXmlStreamReader>

#include <algorithm>
#include <map>

QChar WFS_Karttatilanne = QLatin1Char('2');

QString WFS_Tiltun_lohkot() { return QStringLiteral("WFS_Tiltun_lohkot.XML"); }

QString WFS_Tiltun_kasvulohkot(const QString &vuosi)
{
    return QStringLiteral("WFS_Tiltun_kasvulohkot_") + vuosi + QStringLiteral(".XML");
}

// Empty when there is no state or the map directory is blank. Every n other than 2 gives WFS. The
// folder is placed under "kartat" when that directory exists, otherwise directly under the map
// directory; nothing is created here.
QString WFSKansio(int n)
{
    if (!g_State || g_State->Kartta_DIR.trimmed().isEmpty())
        return QString();
    const QString juuri = vl::localPath(g_State->Kartta_DIR);
    if (juuri.isEmpty())
        return QString();
    const QString nimi = n == 2 ? QStringLiteral("WFS2") : QStringLiteral("WFS");
    const QString kartat = vl::localPath(g_State->Kartta_DIR + QStringLiteral("\\kartat"));
    const QString pohja = QFileInfo(kartat).isDir() ? kartat : juuri;
    return QDir(pohja).filePath(nimi);
}

// Refuses any folder whose last path component is not WFS or WFS2 (in either case), so a wrong
// path cannot cost other XML files. A path ending in a slash has an empty last component and is
// refused too. Only what WFSTiedostot lists is removed; a folder with nothing to remove gives
// true.
bool TyhjennaWFSKansio(const QString &kansio)
{
    const QFileInfo k(kansio);
    const QString nimi = k.fileName().toUpper();
    if (kansio.isEmpty() || !k.isDir() || (nimi != u"WFS" && nimi != u"WFS2"))
        return false;
    bool kaikki = true;
    for (const QString &t : WFSTiedostot(kansio))
        kaikki = QFile::remove(t) && kaikki;
    return kaikki;
}

QStringList WFSTiedostot(const QString &kansio)
{
    QStringList tiedostot;
    if (kansio.isEmpty())
        return tiedostot;
    const QDir d(kansio);
    // Hidden files are listed as well, while symbolic links are passed over.
    for (const QFileInfo &f : d.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot))
        if (f.isFile() && !f.isSymLink() && f.fileName().endsWith(QLatin1String(".xml"), Qt::CaseInsensitive))
            tiedostot << f.absoluteFilePath();
    std::sort(tiedostot.begin(), tiedostot.end(), [](const QString &a, const QString &b) {
        const int c = QString::compare(a, b, Qt::CaseInsensitive);
        // Names that differ only in case fall back to the exact comparison, which keeps the order
        // the same from run to run.
        return c != 0 ? c < 0 : a < b;
    });
    return tiedostot;
}

// Points are separated by any white space and coordinates by commas, so "1,2 3,4,5" gives (1,2)
// and (3,4): a third coordinate is dropped. A token without a comma still adds a point, its Y
// converted from an empty text.
TRengas WFSKoordinaatit(QStringView teksti)
{
    TRengas R;
    qsizetype i = 0;
    const qsizetype n = teksti.size();
    while (i < n) {
        while (i < n && teksti[i].isSpace())
            ++i;
        qsizetype j = i;
        while (j < n && !teksti[j].isSpace())
            ++j;
        if (j > i) {
            const QStringView pari = teksti.mid(i, j - i);
            const qsizetype p = pari.indexOf(u',');
            const QStringView xs = p < 0 ? pari : pari.left(p);
            QStringView ys = p < 0 ? QStringView() : pari.mid(p + 1);
            const qsizetype p2 = ys.indexOf(u',');
            if (p2 >= 0)
                ys = ys.left(p2);
            R.push_back(XYZ_Type{TextToFloatOrZero(xs.toString()), TextToFloatOrZero(ys.toString()), 0, 1});
        }
        i = j;
    }
    return R;
}

namespace {

// Reads up to the next child element of the current one: true at its start, false at the
// current element's end (or the document's).
bool seuraavaLapsi(QXmlStreamReader &r)
{
    // A parse error also makes atEnd true, so the nested loops of all callers unwind by
    // themselves.
    while (!r.atEnd()) {
        const auto t = r.readNext();
        if (t == QXmlStreamReader::StartElement)
            return true;
        if (t == QXmlStreamReader::EndElement)
            return false;
    }
    return false;
}

// Raw content of one feature. The keys of arvot include the prefix, and arvo gives an empty text
// for a property that was absent.
struct TPiirre {
    std::map<QString, QString> arvot; // property name -> text
    std::vector<TRengas> viivat;
    bool polygoni = false;
    QString perus; // mavi:PLTUNNUS or mavi:PERUSLOHKO, the later one in the feature
    QString arvo(const char *nimi) const
    {
        const auto i = arvot.find(QLatin1String(nimi));
        return i == arvot.end() ? QString() : i->second;
    }
};

// gml:Polygon: the rings of its outer and inner boundaries, each a line.
void luePolygoni(QXmlStreamReader &r, TPiirre &p)
{
    while (seuraavaLapsi(r)) {
        const auto n = r.qualifiedName();
        if (n != u"gml:outerBoundaryIs" && n != u"gml:innerBoundaryIs") {
            r.skipCurrentElement();
            continue;
        }
        while (seuraavaLapsi(r)) {
            if (r.qualifiedName() != u"gml:LinearRing") {
                r.skipCurrentElement();
                continue;
            }
            while (seuraavaLapsi(r)) {
                if (r.qualifiedName() != u"gml:coordinates") {
                    r.skipCurrentElement();
                    continue;
                }
                const QString t = r.readElementText(QXmlStreamReader::IncludeChildElements);
                TRengas v = WFSKoordinaatit(t);
                if (!v.empty())
                    p.viivat.push_back(std::move(v));
            }
        }
    }
}

// Only the first child of the geometry property counts. Anything but a gml:Polygon leaves polygoni
// false, and LueWFSGML then drops the feature.
void lueGeoloc(QXmlStreamReader &r, TPiirre &p)
{
    // With no child the reader is already at this element's end; reading on would swallow the
    // feature's following properties.
    if (!seuraavaLapsi(r))
        return;
    if (r.qualifiedName() == u"gml:Polygon") {
        p.polygoni = true;
        luePolygoni(r, p);
    } else {
        r.skipCurrentElement();
    }
    while (seuraavaLapsi(r))
        r.skipCurrentElement();
}

// The properties of one feature (the reader at its start; left at its end).
TPiirre luePiirre(QXmlStreamReader &r)
{
    TPiirre p;
    while (seuraavaLapsi(r)) {
        const QString n = r.qualifiedName().toString();
        if (n == u"mavi:GEOLOC")
            lueGeoloc(r, p);
        else if (n.startsWith(QLatin1String("mavi:"))) {
            // A property that occurs twice keeps its later text.
            QString &a = p.arvot[n];
            a = r.readElementText(QXmlStreamReader::IncludeChildElements);
            if (n == u"mavi:PLTUNNUS" || n == u"mavi:PERUSLOHKO")
                p.perus = a;
        }
        else
            r.skipCurrentElement();
    }
    return p;
}

Tperuslohko teeLohko(const TPiirre &p, TWFSLaji laji)
{
    Tperuslohko L;
    const QString ala = DigitsOnlyText(p.arvo("mavi:DIGIPALA"));
    // The digits are divided by 100: "12345" becomes 123.45.
    L.peruslohkoala = vl::formatFixed(DigitsOnly(ala) / 100, 2);
    L.peruslohkonimi = TrimText(p.arvo("mavi:PLOHKONIMI"));
    if (laji == TWFSLaji::Peruslohkot) {
        L.peruslohkotunnus = TrimText(p.arvo("mavi:PLOHKONRO"));
        L.paivays = p.arvo("mavi:VUOSIVAIHE");
        if (TrimText(p.arvo("mavi:VIRHEKOODI")) == u"F")
            L.peruslohkonimi += QStringLiteral(" (passivoitu) ");
    } else {
        L.kasvulohkotunnus = TrimText(p.arvo("mavi:KLTUNNUS"));
        L.vuosi = TrimText(p.arvo("mavi:VUOSI"));
        L.tiltu = TrimText(p.arvo("mavi:TILTU"));
        L.kasvi = TrimText(p.arvo("mavi:KASVI"));
        L.lajike = TrimText(p.arvo("mavi:LAJIKE"));
        L.luomu = TrimText(p.arvo("mavi:LUOMU"));
        L.pinta_ala = TrimText(p.arvo("mavi:PINTA_ALA"));
        L.onekolala = TrimText(p.arvo("mavi:ONEKOLALA"));
    }
    std::vector<TRengas> viivat;
    for (const TRengas &v : p.viivat) {
        for (const XYZ_Type &q : v) {
            // The box starts inverted at ±1e31, so the first point replaces all four limits. Lines
            // dropped below as duplicates are still counted in it.
            L.minX = std::min(L.minX, q.X);
            L.minY = std::min(L.minY, q.Y);
            L.maxX = std::max(L.maxX, q.X);
            L.maxY = std::max(L.maxY, q.Y);
        }
        if (CheckExtraBorderLine(viivat, v))
            ++L.ylimaaraiset;
        else
            viivat.push_back(v);
    }
    // The identifier point is the centre of the box: X 100 to 300 and Y 50 to 150 give (200, 100).
    // For a concave parcel it can fall outside the border. This test has to come before the lines
    // are moved away.
    if (!viivat.empty()) {
        L.tunnusX = (L.minX + L.maxX) / 2;
        L.tunnusY = (L.minY + L.maxY) / 2;
    }
    L.alueList = ChainLines(std::move(viivat));
    return L;
}

} // namespace

TTikeLuku LueWFSGML(const QByteArray &tavut, TWFSLaji laji, QChar Karttatilanne)
{
    TTikeLuku L;
    QXmlStreamReader r;
    AsetaXMLSyote(r, tavut);
    // Names are compared with their prefixes as written, so a file must use "gml:" and "mavi:"
    // literally; undeclared prefixes raise no error.
    r.setNamespaceProcessing(false);
    bool juuri = false;
    while (!r.atEnd()) {
        const auto t = r.readNext();
        if (t == QXmlStreamReader::DTD) {
            L.Tila = TTikeTila::XMLVirhe;
            L.VirheTeksti = QStringLiteral("DOCTYPE");
            L.Rivi = r.lineNumber();
            L.Sarake = r.columnNumber();
            L.Lohkot.clear();
            return L;
        }
        if (t != QXmlStreamReader::StartElement)
            continue;
        if (juuri) {
            r.raiseError(QStringLiteral("Extra content at the end of the document."));
            break;
        }
        juuri = true;
        // Feature members.
        while (seuraavaLapsi(r)) {
            // False means that the reader already stands at the member's end, so the next member
            // can follow.
            if (!seuraavaLapsi(r))
                continue; // an empty member
            TPiirre p = luePiirre(r);
            // Only the first feature of a member is used. The rest must be skipped before any of
            // the continues below, or the outer loop would take them for members.
            while (seuraavaLapsi(r))
                r.skipCurrentElement();
            if (!p.polygoni)
                continue;
            if (laji == TWFSLaji::Peruslohkot) {
                // The sixth character decides: with Karttatilanne '2', "201002" is kept and
                // "201001" dropped. A missing property counts as nine blanks and so matches only a
                // blank Karttatilanne, whereas a present but shorter text never matches.
                const QString vv = p.arvot.count(QStringLiteral("mavi:VUOSIVAIHE"))
                                       ? p.arvo("mavi:VUOSIVAIHE")
                                       : QString(9, QLatin1Char(' '));
                if (vv.size() < 6 || vv[5] != Karttatilanne)
                    continue;
            }
            Tperuslohko lohko = teeLohko(p, laji);
            // A growth parcel is identified by its base parcel and its own identifier joined,
            // "123" and "A" giving "123A"; teeLohko must have filled the latter first.
            if (laji == TWFSLaji::Kasvulohkot)
                lohko.peruslohkotunnus = TrimText(p.perus) + lohko.kasvulohkotunnus;
            L.Lohkot.push_back(std::move(lohko));
        }
    }
    return LopetaXMLLuku(L, r, juuri);
}

TTikeLuku LueWFSGMLTiedosto(const QString &tied, TWFSLaji laji, QChar Karttatilanne)
{
    TTikeLuku L;
    QByteArray tavut;
    if (!LueXMLTavut(tied, tavut, L))
        return L;
    return LueWFSGML(tavut, laji, Karttatilanne);
}

QByteArray KorvaaSkanditTavut(const QByteArray &tavut)
{
    // Stateless makes a sequence cut off at the end count as an error. Decoding happens only on
    // conversion to QString, hence the cast before hasError is asked.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    (void)utf8.decode(tavut).operator QString();
    if (!utf8.hasError())
        return tavut;
    QByteArray b = tavut;
    // One byte replaces one byte (0xE4 becomes 'a'), so the length stays. Other bytes are left
    // alone, and the result may therefore still not be valid UTF-8.
    for (char &c : b) {
        switch (uint8_t(c)) {
        case 0xE4: case 0xE5: c = 'a'; break;
        case 0xC4: case 0xC5: c = 'A'; break;
        case 0xF6: c = 'o'; break;
        case 0xD6: c = 'O'; break;
        default: break;
        }
    }
    return b;
}

// Overwrites the file in place, but only when some byte changed; valid UTF-8 gives true without a
// write. If reading fails, syy may be null, and otherwise receives the reason.
bool Korvaa_skandit(const QString &tied, QString *syy)
{
    TTikeLuku L;
    QByteArray tavut;
    if (!LueXMLTavut(tied, tavut, L)) {
        if (syy)
            *syy = L.VirheTeksti;
        return false;
    }
    const QByteArray uusi = KorvaaSkanditTavut(tavut);
    if (uusi == tavut)
        return true;
    return vl::KirjoitaTiedosto(tied, uusi, syy);
}
