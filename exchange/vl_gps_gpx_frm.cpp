/*
 * Brings GPX waypoints and routes to the edit layer as figures, and writes a layer's figures out
 * as GPX. Reading has two stages: LueGPX parses the bytes into a TGpxLuku whose points are already
 * TM35FIN metres, and GPX_Siirra makes figures of them, so a file refused in the first stage
 * leaves the layer untouched. For writing, TeeGPX builds the whole text in memory before
 * TeeTiedosto saves it. The two click methods only ask for a file name; LueTiedosto and
 * TeeTiedosto pick the edit layer, run the stages and report the outcome.
 */
#include "exchange/vl_gps_gpx_frm.h"

#include "exchange/vl_gps.h"
#include "exchange/vl_gps_jalki.h"
#include "model/vl_asetukset.h"
#include "model/vl_hooks.h"
#include "model/vl_kuviot.h"
#include "model/vl_kuviot_PTLA.h"
#include "model/vl_state.h"
#include "model/vl_taso.h"
#include "model/vl_tasot.h"
#include "model/vl_viestit.h"
#include "platform/vl_format.h"
#include "platform/vl_messagedlg.h"
#include "platform/vl_paths.h"
#include "platform/vl_tallennus.h"
#include "platform/vl_tiedostodlg.h"

#include <QDir>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cmath>
#include <memory>

namespace {

// Computed during static initialisation by a function of another source file. That works in any
// initialisation order because Deg_to_Rad uses only a literal constant.
const long double CM = Deg_to_Rad(Gps_TM35FIN_CM);

// Records the reason and the reader's present position, and drops what was gathered so far, so a
// file that breaks near its end gives no entities and no skipped count.
void virhe(TGpxLuku &L, const QXmlStreamReader &r, const QString &teksti)
{
    L.Tila = TGpxTila::XMLVirhe;
    L.VirheTeksti = teksti;
    L.Rivi = r.lineNumber();
    L.Sarake = r.columnNumber();
    L.Kohteet.clear();
    L.ohitetut = 0;
}

// lat and lon of the element, converted; false when either is no number.
bool sijainti(const QXmlStreamAttributes &a, TGpxPiste &P)
{
    long double lat, lon;
    // The limits are checked in degrees before the conversion, because the projection's sines and
    // tangents would accept an angle outside them and give an ordinary looking point.
    if (!vl::parseFloat(a.value(QLatin1String("lat")).toString().trimmed(), lat) ||
        !vl::parseFloat(a.value(QLatin1String("lon")).toString().trimmed(), lon) || std::fabs(lat) > 90 ||
        std::fabs(lon) > 180)
        return false;
    long double N, E;
    Geo_to_TM(Deg_to_Rad(lat), Deg_to_Rad(lon), CM, Gps_TM35FIN_FE, N, E);
    // A position inside the limits can still have no place in the projection, for instance
    // latitude 0 at 90° from the central meridian.
    if (!std::isfinite(N) || !std::isfinite(E))
        return false;
    // Geo_to_TM gives northing first, while a map point has its easting in X and its northing in
    // Y. P is left as it was when the position is refused.
    P.X = E;
    P.Y = N;
    return true;
}

// Reads to the end of the current element; the text of its first child "name", if any.
// Each child "rtept" becomes a point of K when reitti.
void lueLapset(QXmlStreamReader &r, TGpxKohde &K, bool reitti, int &ohitetut)
{
    bool nimiLoytyi = false;
    // Depth 1 is the element the reader stands on, so its direct children are at 2 and its own end
    // tag brings the count to 0. A name inside an rtept is at depth 3 and is passed over, so it
    // cannot be taken for the route's name. On broken XML atEnd ends the loop, and LueGPX then
    // finds the error.
    int syvyys = 1;
    while (syvyys > 0 && !r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            ++syvyys;
            if (syvyys != 2)
                continue;
            if (r.qualifiedName() == QLatin1String("name") && !nimiLoytyi) {
                nimiLoytyi = true;
                K.Nimi = r.readElementText(QXmlStreamReader::IncludeChildElements);
                // readElementText has already consumed the end tag of name, so the loop will not
                // see it and the depth is lowered here.
                --syvyys;
            } else if (reitti && r.qualifiedName() == QLatin1String("rtept")) {
                TGpxPiste P;
                if (sijainti(r.attributes(), P))
                    K.Pisteet.push_back(P);
                else
                    ++ohitetut;
            }
        } else if (r.isEndElement()) {
            --syvyys;
        }
    }
}

// The text as it may stand in the file: XML escapes from the stream writer, characters beyond
// Latin-1 as character references, and characters XML cannot hold as "?".
QString xmlTeksti(const QString &s)
{
    QString puhdas;
    puhdas.reserve(s.size());
    for (QChar c : s) {
        const char16_t u = c.unicode();
        // Each half of a surrogate pair is refused by itself, so a character beyond U+FFFF becomes
        // two question marks.
        const bool sallittu = u == 0x9 || u == 0xA || u == 0xD || (u >= 0x20 && u != 0xFFFE && u != 0xFFFF && !c.isSurrogate());
        puhdas += sallittu ? c : QLatin1Char('?');
    }
    QString out;
    {
        // The order of the steps matters: the writer escapes first and the numeric references are
        // added afterwards. The other way round, the ampersand that starts a reference would
        // itself be escaped. The euro sign, for example, passes the writer unchanged and then
        // becomes a reference to 8364.
        QXmlStreamWriter w(&out);
        w.writeCharacters(puhdas);
    }
    QString tulos;
    tulos.reserve(out.size());
    for (QChar c : out) {
        if (c.unicode() > 0xFF)
            tulos += QStringLiteral("&#%1;").arg(int(c.unicode()));
        else
            tulos += c;
    }
    return tulos;
}

// Seven decimals of a degree of latitude are about one centimetre on the ground.
QString asteet(long double rad) { return vl::formatFixed(Rad_to_Deg(rad), 7); }

} // namespace

TGpxLuku LueGPX(const QByteArray &tavut)
{
    TGpxLuku L;
    QXmlStreamReader r;
    if (tavut.size() > Gps_Tiedosto_Max) {
        virhe(L, r, QStringLiteral("file too large"));
        return L;
    }
    r.addData(tavut);
    // With namespace processing on, Qt would report xmlns as a namespace declaration and not among
    // the attributes, where the root check below looks for it. Names are therefore compared as
    // written, prefix included.
    r.setNamespaceProcessing(false);
    bool juuri = false;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isDTD()) {
            virhe(L, r, QStringLiteral("DTD is not allowed"));
            return L;
        }
        if (r.isEntityReference()) {
            virhe(L, r, QStringLiteral("entity reference is not allowed"));
            return L;
        }
        if (!r.isStartElement())
            continue;
        if (!juuri) {
            juuri = true;
            if (r.attributes().value(QLatin1String("xmlns")) != GPX_Nimiavaruus) {
                L.Tila = TGpxTila::EiGPX;
                return L;
            }
            continue;
        }
        // A child of the root.
        const bool wpt = r.qualifiedName() == QLatin1String("wpt");
        const bool rte = r.qualifiedName() == QLatin1String("rte");
        if (!wpt && !rte) {
            // Every child of the root is consumed to its end tag, here or in lueLapset. That is
            // why any start element this loop meets after the root is a direct child of it.
            r.skipCurrentElement();
            continue;
        }
        TGpxKohde K;
        K.Reitti = rte;
        bool ok = true;
        if (wpt) {
            TGpxPiste P;
            ok = sijainti(r.attributes(), P);
            if (ok)
                K.Pisteet.push_back(P);
        }
        // Runs also for a waypoint whose position was refused, since the reader has to leave the
        // element; otherwise its children would be taken for children of the root. The attributes
        // had to be read before this, because they belong to the reader's current token.
        lueLapset(r, K, rte, L.ohitetut);
        if (!ok)
            ++L.ohitetut;
        else if (!K.Pisteet.empty())
            L.Kohteet.push_back(std::move(K));
    }
    // Also catches a document that ends too early, as atEnd is true after an error as well as at a
    // proper end.
    if (r.hasError()) {
        virhe(L, r, r.errorString());
        return L;
    }
    if (!juuri) {
        virhe(L, r, QStringLiteral("no root element"));
        return L;
    }
    L.Tila = TGpxTila::OK;
    return L;
}

// Returns the number of figures made, which can be smaller than the number of entities: a route
// makes a figure only on a layer where YN_NORM_KARTTA holds, and is otherwise passed over without
// being counted. A waypoint makes one on any layer, as a sample point when YN_VILJ holds and as a
// plain point when not.
int GPX_Siirra(const TGpxLuku &L, TTaso &T)
{
    int n = 0;
    for (const TGpxKohde &K : L.Kohteet) {
        if (!K.Reitti) {
            XYZ_Type P;
            P.X = K.Pisteet.front().X;
            P.Y = K.Pisteet.front().Y;
            if (T.YN_VILJ()) {
                Gps_Uusi_ViljPiste(T, P, K.Nimi, QStringLiteral("Viljavuusnäyte"));
            } else {
                TKuvio *k = Gps_Uusi_Piste(T, P, K.Nimi);
                k->seliteNaytolle_set(true);
            }
            ++n;
        } else if (T.YN_NORM_KARTTA()) {
            auto k = std::make_unique<TKuvio>();
            k->kuvioID_set(0);
            k->kuvioTyyppi_set(QStringLiteral("VIIVA"));
            k->kuvioTunnus_set(K.Nimi);
            k->seliteNaytolle_set(true);
            auto *v = k->AddNew<TPolyLineData>();
            v->type_set(Asetus_Oletus_Viivatyyppi);
            v->color_set(TColor(Asetus_Oletus_Vari));
            for (const TGpxPiste &p : K.Pisteet) {
                XYZ_Type P;
                P.X = p.X;
                P.Y = p.Y;
                v->point_add(P);
            }
            k->SetMuutos(true);
            // The figure is complete before it is handed over; after the move k is empty and must
            // not be used.
            T.AddKuvio(std::move(k));
            ++n;
        }
    }
    return n;
}

// Shortens the name of a soil sample layer by turning the three dotted parts after the first space
// around. "Viljavuus d.m.yyyy" with one-digit d and m gives "Vilj yyyy0m0d". A name without a
// space or with fewer than three parts is returned unchanged.
QString GPX_Kommentti(const QString &tasonNimi)
{
    if (!tasonNimi.contains(QLatin1String("Viljavuus")) && !tasonNimi.contains(QLatin1String("Analysresultat")))
        return tasonNimi;
    const qsizetype v = tasonNimi.indexOf(QLatin1Char(' '));
    if (v < 0)
        return tasonNimi;
    const QStringList osat = tasonNimi.mid(v + 1).trimmed().split(QLatin1Char('.'));
    if (osat.size() < 3)
        return tasonNimi;
    const auto kaksi = [](const QString &s) { return s.size() < 2 ? QStringLiteral("0") + s : s; };
    // The third part is cut to four characters, so text that follows the year in the name is left
    // out.
    return tasonNimi.left(4) + QLatin1Char(' ') + osat[2].left(4) + kaksi(osat[1]) + kaksi(osat[0]);
}

QString GPX_Tiedostonimi(const QString &valittu)
{
    return valittu.contains(QLatin1String(".gpx")) ? valittu : valittu + QStringLiteral(".gpx");
}

QByteArray TeeGPX(const TTaso &T, int *rajatut)
{
    const QString kommentti = xmlTeksti(GPX_Kommentti(T.Data.Nimi));
    int rajat = 0;
    QString s;
    const auto rivi = [&s](const QString &t) { s += t + QStringLiteral("\r\n"); };
    // Gives the attributes together with the end of the start tag, so the caller supplies only the
    // element's name. A point outside the box of TM_to_Geo is still written, at the box edge, and
    // counted in rajat.
    const auto paikka = [&](const XYZ_Type &P) {
        long double lat, lon;
        if (!TM_to_Geo(P.Y, P.X, CM, Gps_TM35FIN_FE, lat, lon))
            ++rajat;
        return QStringLiteral(" lat=\"") + asteet(lat) + QStringLiteral("\" lon=\"") + asteet(lon) + QStringLiteral("\">");
    };
    rivi(QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\" standalone=\"yes\"?>"));
    rivi(QStringLiteral("<gpx"));
    rivi(QStringLiteral(" version=\"1.1\""));
    rivi(QStringLiteral(" creator=\"Velmora 2015.1\""));
    rivi(QStringLiteral(" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""));
    rivi(QStringLiteral(" xmlns=\"") + GPX_Nimiavaruus + QStringLiteral("\">"));
    // The figures are written from the last to the first, and hidden ones are left out.
    for (auto it = T.Kuviot.rbegin(); it != T.Kuviot.rend(); ++it) {
        TKuvio &k = **it;
        if (k.GetHide())
            continue;
        if (k.CheckKuvioTyyppi_PISTE() || k.CheckKuvioTyyppi_VILJPISTE()) {
            const bool vilj = k.CheckKuvioTyyppi_VILJPISTE();
            XYZ_Type P = k.GetMinXYZ();
            // A sample point's own place, wherever its chart was moved.
            if (vilj)
                for (const auto &osa : k.Parts())
                    if (TPointLineData *pl = osa->AsPointLineData()) {
                        // The first point line part decides; without one, the minimum corner from
                        // GetMinXYZ stands.
                        P = pl->GetXYZ();
                        break;
                    }
            rivi(QStringLiteral("<wpt") + paikka(P));
            rivi(QStringLiteral("  <name>") + xmlTeksti(vilj ? k.kuvioLinkki_get() : k.kuvioTunnus_get()) +
                 QStringLiteral("</name>"));
            rivi(QStringLiteral("  <cmt>") + kommentti + QStringLiteral("</cmt>"));
            rivi(QStringLiteral("</wpt>"));
        } else if (k.CheckKuvioTyyppi_VIIVA()) {
            const QString nimi = xmlTeksti(k.kuvioTunnus_get());
            rivi(QStringLiteral("<rte>"));
            rivi(QStringLiteral("  <name>") + nimi + QStringLiteral("</name>"));
            // All polyline parts of one figure go into the same rte, so their points form a single
            // run in the file. Each point repeats the figure's name.
            for (const auto &osa : k.Parts()) {
                TPolyLineData *v = osa->AsPolyLineData();
                if (!v)
                    continue;
                for (const XYZ_Type &P : v->PointList) {
                    rivi(QStringLiteral("<rtept") + paikka(P));
                    rivi(QStringLiteral("  <name>") + nimi + QStringLiteral("</name>"));
                    rivi(QStringLiteral("  <cmt></cmt>"));
                    rivi(QStringLiteral("</rtept>"));
                }
            }
            rivi(QStringLiteral("</rte>"));
        }
    }
    rivi(QStringLiteral("</gpx>"));
    if (rajatut)
        *rajatut = rajat;
    // Matches the ISO-8859-1 of the XML declaration. No text is lost here, because xmlTeksti has
    // turned the characters beyond Latin-1 into references.
    return s.toLatin1();
}

// ---------------------------------------------------------------------------------------------
// The commands.

namespace {

QString aloitusKansio()
{
    return g_State && !g_State->Tila_DIR.isEmpty() ? vl::localPath(g_State->Tila_DIR) : QDir::homePath();
}

void xmlVirhe(const TGpxLuku &L)
{
    if (Kieli_Muu)
        return;
    const QString rivi = QString::number(L.Rivi), sarake = QString::number(L.Sarake);
    if (Kieli_Ruotsi)
        MessageDlg(QStringLiteral("Fel i XML-filen:\r") + L.VirheTeksti + QStringLiteral("\rRad ") + rivi +
                       QStringLiteral(", kolumn ") + sarake,
                   QStringLiteral("Fel"), mtError, mbOK, 0);
    else
        MessageDlg(QStringLiteral("Virhe XML-tiedostossa:\r") + L.VirheTeksti + QStringLiteral("\rRivi ") + rivi +
                       QStringLiteral(", sarake ") + sarake,
                   QStringLiteral("Virhe"), mtError, mbOK, 0);
}

} // namespace

void Tvl_gps_gpx_form::gpx_lueClick()
{
    const QString tied = vl::AvaaTiedostoDialogi(QStringLiteral("Avaa GPX-tiedosto. Koordinaattimuunnos WGS84 --> YKJ."),
                                                 aloitusKansio(), QStringLiteral("GPX-tiedostot (*.GPX)|*.GPX"));
    if (!tied.isEmpty())
        LueTiedosto(tied);
}

bool Tvl_gps_gpx_form::LueTiedosto(const QString &tied)
{
    // The edit layer is fetched anew at each call, since it may have changed since the last one.
    Taso = g_Tasot ? g_Tasot->edit_taso() : -1;
    TTaso *t = g_Tasot ? g_Tasot->Taso(Taso) : nullptr;
    if (!t)
        return false;
    QByteArray tavut;
    if (!Gps_LueTiedosto(tied, tavut))
        return false;
    const TGpxLuku L = LueGPX(tavut);
    if (L.Tila == TGpxTila::XMLVirhe) {
        xmlVirhe(L);
        return false;
    }
    if (L.Tila == TGpxTila::EiGPX) {
        Msg_Ei_GPX();
        return false;
    }
    // The points are TM35FIN metres, so they would land in the wrong place on a KKJ map. Like the
    // refusals above, this one comes before GPX_Siirra, so false means that the layer was not
    // changed.
    if (Gps_KarttaKKJ()) {
        Msg_Ei_EUREF_FIN();
        return false;
    }
    // The layer is marked as changed only when a figure was added. A file without usable entities
    // still counts as read and returns true.
    if (GPX_Siirra(L, *t) > 0)
        t->SetMuutos();
    KarttaIkkuna().ZoomAll();
    KarttaIkkuna().Invalidate();
    Msg_Gps_Ohitetut(L.ohitetut);
    return true;
}

void Tvl_gps_gpx_form::gpx_teeClick()
{
    const QString tied = vl::TallennaTiedostoDialogi(QStringLiteral("Tallenna GPX-tiedosto. Koordinaattimuunnos YKJ --> WGS84."),
                                                     aloitusKansio(), QStringLiteral("GPX-tiedostot (*.GPX)|*.GPX"));
    if (!tied.isEmpty())
        TeeTiedosto(tied);
}

bool Tvl_gps_gpx_form::TeeTiedosto(const QString &valittu)
{
    Taso = g_Tasot ? g_Tasot->edit_taso() : -1;
    TTaso *t = g_Tasot ? g_Tasot->Taso(Taso) : nullptr;
    if (!t)
        return false;
    const QString tied = GPX_Tiedostonimi(valittu);
    // The file dialog asked about the chosen name; a name made longer is asked about here.
    if (tied != valittu && QFileInfo::exists(tied) && Msg_Korvataanko_Tiedosto(tied) != mrYes)
        return false;
    int rajatut = 0;
    const QByteArray tavut = TeeGPX(*t, &rajatut);
    QString syy;
    if (!vl::KirjoitaTiedosto(tied, tavut, &syy)) {
        // The count of moved points is reported only after a successful write; a failed one shows
        // just its reason.
        VL_KirjoitusVirhe(tied, syy);
        return false;
    }
    Msg_Gps_Rajatut(rajatut);
    return true;
}

Tvl_gps_gpx_form &vl_gps_gpx_form()
{
    // One form serves the whole program; it is made on the first call and lives until the program
    // ends.
    static Tvl_gps_gpx_form ikkuna;
    return ikkuna;
}
