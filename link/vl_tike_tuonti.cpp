/*
 * Turns the bytes of a DXF drawing or a shapefile into rings and points, these into figures, and
 * hands the figures to the edit layer in one call. Both formats take the same path: a reading step
 * returns a struct with the geometry or the reason of a refusal, a policy tells RakennaRenkaat how
 * to test holes and make a figure, and a command joins dialogue, reading, building and messages.
 * The layer is touched last, so a refusal on the way leaves it as it was. The coordinate check and
 * the refusal message are shared by both formats.
 */
#include "link/vl_tike_tuonti.h"

#include "model/vl_asetukset.h"
#include "model/vl_global.h"
#include "model/vl_hooks.h"
#include "model/vl_kuviot.h"
#include "model/vl_kuviot_PTLA.h"
#include "model/vl_shapefile.h"
#include "model/vl_state.h"
#include "model/vl_taso.h"
#include "model/vl_tasot.h"
#include "model/vl_tuonti.h"
#include "model/vl_viestit.h"
#include "platform/vl_dxf.h"
#include "platform/vl_messagedlg.h"
#include "platform/vl_tiedostodlg.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

namespace {

// The limit itself passes: 1.0e9 and -1.0e9 are good, a larger value or NaN is not.
bool kelpaa(double x) { return std::isfinite(x) && std::fabs(x) <= Tike_MaxKoordinaatti; }

QString koordinaattiVirhe()
{
    return Kieli_Ruotsi ? QStringLiteral("En koordinat är inget tal eller ligger utanför kartan.")
                        : QStringLiteral("Koordinaatti ei ole luku tai on kartan ulkopuolella.");
}

// The edit layer; nullptr after telling the user there is none.
TTaso *muokkaustaso()
{
    // A missing layer list and a missing edit layer both end as nullptr, told here, so the caller
    // just returns.
    TTaso *t = g_Tasot ? g_Tasot->Taso(g_Tasot->edit_taso()) : nullptr;
    if (!t)
        Msg_Lisaystaso_Ei_Valittu();
    return t;
}

QString aloituskansio() { return g_State ? g_State->VL3_DIR : QString(); }

} // namespace

// ---- DXF ----------------------------------------------------------------------------------------

TTikeDXFLuku TikeDXF_Renkaat(const QByteArray &tavut)
{
    TTikeDXFLuku T;
    // The entities below hold index ranges into L.Ryhmat, so L has to live as long as ent is used.
    const vl::TDxfLuku L = vl::LueDxfRyhmat(tavut);
    if (!L.Ok()) {
        T.Virhe = vl::DxfVirheTeksti(L.Virhe, Kieli_Ruotsi);
        T.VirheRivi = L.VirheRivi;
        return T;
    }
    const auto osiot = vl::DxfOsiot(L.Ryhmat);
    const vl::TDxfOsio *E = vl::DxfOsio(osiot, "ENTITIES");
    if (!E) {
        T.Ok = true; // no entities, no rings
        return T;
    }
    const auto ent = vl::DxfEntiteetit(L.Ryhmat, E->Vali);
    size_t i = 0;
    while (i < ent.size()) {
        // With POLYLINE, three VERTEX, SEQEND and POLYLINE at 0 to 5, the ring takes 1 to 3, j
        // stops at 4, SEQEND is stepped over here and the next ring starts at 5.
        if (ent[i].Nimi != "POLYLINE") {
            ++i;
            continue;
        }
        TRengas R;
        size_t j = i + 1;
        for (; j < ent.size() && ent[j].Nimi == "VERTEX"; ++j) {
            const vl::TDxfRyhma *gx = vl::DxfRyhma(L.Ryhmat, ent[j].Vali, 10);
            const vl::TDxfRyhma *gy = vl::DxfRyhma(L.Ryhmat, ent[j].Vali, 20);
            double x = 0, y = 0;
            if (!gx || !gy) {
                T.Virhe = Kieli_Ruotsi ? QStringLiteral("En VERTEX saknar sin koordinat (grupp 10 eller 20).")
                                       : QStringLiteral("VERTEX-pisteeltä puuttuu koordinaatti (ryhmä 10 tai 20).");
                // There is no coordinate group to point at, so the fault gets the line of the
                // VERTEX entity's first group.
                T.VirheRivi = L.Ryhmat[ent[j].Vali.Alku].Rivi;
                T.Renkaat.clear();
                return T;
            }
            // DxfReaali fills x and y before kelpaa looks at them, so the order of these tests
            // matters.
            if (!vl::DxfReaali(*gx, x) || !vl::DxfReaali(*gy, y) || !kelpaa(x) || !kelpaa(y)) {
                T.Virhe = koordinaattiVirhe();
                // The test of x is repeated to find which coordinate failed: y's line is told when
                // x is good, x's line when both are bad.
                T.VirheRivi = (!vl::DxfReaali(*gx, x) || !kelpaa(x)) ? gx->Rivi : gy->Rivi;
                T.Renkaat.clear();
                return T;
            }
            R.push_back(XYZ_Type{x, y, 0, 0});
        }
        // One or two points enclose no area; such a ring is dropped without refusing the file.
        if (R.size() >= 3)
            T.Renkaat.push_back(std::move(R));
        i = j; // the entity that ended the ring may start the next one
    }
    T.Ok = true;
    return T;
}

std::unique_ptr<TKuvio> TikeDXF_Kuvio(const TRengas &R)
{
    return Tuonti_Alue(QStringLiteral("PERUSLOHKO"), QString(), R, TColor(Asetus_Oletus_Vari), 1);
}

TRengasPolitiikka TikeDXF_Politiikka()
{
    TRengasPolitiikka P;
    P.SisaTesti = TSisaTesti::EnsimmainenPiste;
    P.Kuvio = TikeDXF_Kuvio;
    return P;
}

void Lue_TIKE_DXF()
{
    // Both layer tests come before the dialogue, so no file is asked for when there is nowhere to
    // put it.
    TTaso *taso = muokkaustaso();
    if (!taso || !taso->YN_PL())
        return; // another kind of layer: nothing happens, as designed
    const QString tied = vl::AvaaTiedostoDialogi(
        Kieli_Ruotsi ? QStringLiteral("Läs DXF-fil") : QStringLiteral("Lue DXF-tiedosto"), aloituskansio(),
        QStringLiteral("DXF tiedosto (*.DXF)|*.DXF"), QStringLiteral("*.DXF"));
    if (tied.isEmpty())
        return;
    QByteArray tavut;
    QString syy;
    if (!Tuonti_LueTiedosto(tied, TikeDXF_MaxTavut, tavut, syy)) {
        Msg_TIKE_Tiedosto_Vaurioitunut(tied, syy);
        return;
    }
    const TTikeDXFLuku L = TikeDXF_Renkaat(tavut);
    if (!L.Ok) {
        QString s = L.Virhe;
        if (L.VirheRivi > 0)
            s = (Kieli_Ruotsi ? QStringLiteral("Rad %1: %2") : QStringLiteral("Rivi %1: %2")).arg(L.VirheRivi).arg(s);
        Msg_TIKE_Tiedosto_Vaurioitunut(tied, s);
        return;
    }
    auto kuviot = RakennaRenkaat(L.Renkaat, TikeDXF_Politiikka());
    if (kuviot.empty())
        Msg_TIKE_Ei_Peruslohkoja(tied);
    else
        Tuonti_Tasolle(*taso, std::move(kuviot));
    // Reached with and without new figures, but not after a refusal.
    KarttaIkkuna().ZoomAll();
}

// ---- Shapefile ------------------------------------------------------------------------------------

namespace {

QString shapeVirhe(int32_t tietue, const QString &fi, const QString &sv)
{
    // Number 0 is the file header, which is no record to name; record 3 gives "Tietue 3: " before
    // the text.
    if (tietue <= 0)
        return Kieli_Ruotsi ? sv : fi;
    return (Kieli_Ruotsi ? QStringLiteral("Post %1: %2") : QStringLiteral("Tietue %1: %2")).arg(tietue).arg(Kieli_Ruotsi ? sv : fi);
}

// The rings of a polygon record: part i from its start to the next start (the last to the point
// count). False when the starts are not 0, then strictly rising below the point count.
bool osatRenkaiksi(const TShapeTietue &t, std::vector<TRengas> &renkaat)
{
    const size_t n = t.Pisteet.size();
    // No parts and no points is a valid empty polygon: true, with no ring added. Points without
    // parts are a fault.
    if (t.Osat.empty())
        return n == 0;
    if (t.Osat.front() != 0)
        return false;
    for (size_t i = 0; i < t.Osat.size(); ++i) {
        const size_t alku = t.Osat[i];
        // Starts {0, 5} with 9 points give the rings 0 to 4 and 5 to 8.
        const size_t loppu = i + 1 < t.Osat.size() ? size_t(t.Osat[i + 1]) : n;
        // Starts {0, 5, 5} fail at the second part, whose end is not above its start. The rings
        // added before that stay in renkaat, so the caller must drop them on false.
        if (alku >= n || loppu <= alku || loppu > n)
            return false;
        TRengas R;
        R.reserve(loppu - alku);
        for (size_t j = alku; j < loppu; ++j)
            R.push_back(XYZ_Type{t.Pisteet[j].X, t.Pisteet[j].Y, 0, 0});
        renkaat.push_back(std::move(R));
    }
    return true;
}

bool pisteetKelpaavat(const TShapeTietue &t)
{
    for (const TShapePiste &p : t.Pisteet)
        if (!kelpaa(p.X) || !kelpaa(p.Y))
            return false;
    return true;
}

} // namespace

TTikeShapeLuku TikeShape_Lue(const QByteArray &shp, bool peruslohkotaso)
{
    TTikeShapeLuku L;
    // Starts again from an empty result, so that nothing read from earlier records is left beside
    // the fault.
    auto vaurio = [&L](int32_t tietue, const QString &fi, const QString &sv) {
        L = TTikeShapeLuku();
        L.Tila = TTikeShapeLuku::Vaurioitunut;
        L.VirheTietue = tietue;
        L.Virhe = shapeVirhe(tietue, fi, sv);
        return L;
    };
    TShapeLukija s(shp);
    if (!s.Kelvollinen() || s.Otsikko().Tiedostokoodi != Shape_Tiedostokoodi)
        return vaurio(0, QStringLiteral("Tiedosto ei ole ShapeFile-tiedosto."),
                      QStringLiteral("Filen är ingen ShapeFile-fil."));
    // Kept beside the reader to tell a clean end from a cut one. After a 100-byte header, a point
    // record of 8 header bytes and 10 words of content ends at 128: a file of 128 bytes is whole,
    // one of 130 is damaged.
    qint64 paikka = Shape_Otsikon_Koko; // where the next record begins
    int32_t nro = 0;
    TShapeTietue t;
    while (true) {
        if (!s.Seuraava(t)) {
            if (paikka != shp.size()) // a record cut off, or bytes left that make no record
                return vaurio(nro + 1, QStringLiteral("Tiedosto on katkennut tai vaurioitunut."),
                              QStringLiteral("Filen är avbruten eller skadad."));
            break;
        }
        ++nro;
        // Pituus counts 16-bit words without the 8-byte record header; it is widened before
        // doubling so that the product can't overflow.
        paikka += 8 + qint64(t.Pituus) * 2;
        if (t.ShapeType == Shape_Null)
            continue;
        // This test has to come before the next one, which a point would also meet. Polygons read
        // before the stop stay in L and still become figures.
        if (peruslohkotaso && t.ShapeType == Shape_Point) {
            L.Tila = TTikeShapeLuku::Pisteita;
            break;
        }
        if (peruslohkotaso && t.ShapeType != Shape_Polygon) {
            L.Tila = TTikeShapeLuku::EiAlueita;
            break;
        }
        const bool tunnettu =
            t.ShapeType == Shape_Point || t.ShapeType == Shape_PolyLine || t.ShapeType == Shape_Polygon;
        if (!tunnettu)
            continue; // passed over by its length
        // The first point is read further down, so a record without usable geometry must be
        // refused before that.
        if (!t.Geometria)
            return vaurio(nro, QStringLiteral("Tietueen osien tai pisteiden määrä ei mahdu tietueeseen."),
                          QStringLiteral("Postens antal delar eller punkter ryms inte i posten."));
        // The text is already in the chosen language, so it serves as both the Finnish and the
        // Swedish one.
        if (!pisteetKelpaavat(t))
            return vaurio(nro, koordinaattiVirhe(), koordinaattiVirhe());
        if (t.ShapeType == Shape_Point) {
            L.Pisteet.push_back(XYZ_Type{t.Pisteet.front().X, t.Pisteet.front().Y, 0, 0});
        } else if (t.ShapeType == Shape_Polygon) {
            std::vector<TRengas> renkaat;
            if (!osatRenkaiksi(t, renkaat))
                return vaurio(nro, QStringLiteral("Tietueen osien alut eivät ole järjestyksessä pisteiden sisällä."),
                              QStringLiteral("Postens delar börjar inte i ordning inom punkterna."));
            if (!renkaat.empty())
                L.Alueet.push_back(std::move(renkaat));
        } // a polyline is read and nothing is made of it
    }
    return L;
}

std::unique_ptr<TKuvio> TikeShape_Kuvio(const TRengas &R)
{
    auto k = Tuonti_Alue(QStringLiteral("PERUSLOHKO"), QString(), R, TikeShape_Vari, TikeShape_AlueTyyppi);
    k->kuvioID_set(TikeShape_KuvioID);
    // Identifier and text point in the middle of the box, so that the box stays the ring's.
    XYZ_Type m;
    m.X = (k->MinXYZ.X + k->MaxXYZ.X) / 2;
    m.Y = (k->MinXYZ.Y + k->MaxXYZ.Y) / 2;
    // A figure without parts, or whose first part is no area, is left as Tuonti_Alue made it.
    if (TCData *o = k->PartCount() > 0 ? k->Part(0) : nullptr)
        if (TAreaData *a = o->AsAreaData())
            a->SetTuTePiste(m, m);
    return k;
}

std::unique_ptr<TKuvio> TikeShape_Piste(const XYZ_Type &P)
{
    return Tuonti_Piste(QStringLiteral("Talouskeskus"), P, TColor(Asetus_Oletus_Vari), 1);
}

TRengasPolitiikka TikeShape_Politiikka()
{
    TRengasPolitiikka P;
    P.SisaTesti = TSisaTesti::KaikkiPisteet;
    P.Kuvio = TikeShape_Kuvio;
    return P;
}

std::vector<std::unique_ptr<TKuvio>> TikeShape_Kuviot(const TTikeShapeLuku &L)
{
    std::vector<std::unique_ptr<TKuvio>> kuviot;
    // The two early stops, Pisteita and EiAlueita, are not refusals: what was read before them is
    // built.
    if (L.Tila == TTikeShapeLuku::Vaurioitunut)
        return kuviot;
    for (const XYZ_Type &p : L.Pisteet)
        kuviot.push_back(TikeShape_Piste(p));
    const TRengasPolitiikka P = TikeShape_Politiikka();
    // Each record is built by a call of its own. With the rings of all records in one call, a
    // parcel lying inside another record's parcel would be joined to it as a hole.
    for (const auto &renkaat : L.Alueet)
        for (auto &k : RakennaRenkaat(renkaat, P))
            kuviot.push_back(std::move(k));
    return kuviot;
}

void Lue_TIKE_shape()
{
    TTaso *taso = muokkaustaso();
    if (!taso)
        return;
    if (!taso->YN_PL() && !taso->YN_NORM_KARTTA()) {
        Msg_Shape_Vain_PL_Yleinen();
        return;
    }
    const QString tied = vl::AvaaTiedostoDialogi(
        Kieli_Ruotsi ? QStringLiteral("Läs SHP-fil") : QStringLiteral("Lue SHP-tiedosto"), aloituskansio(),
        QStringLiteral("ShapeFile tiedosto (*.SHP)|*.SHP"), QStringLiteral("*.SHP"));
    if (tied.isEmpty())
        return;
    if (!QFileInfo::exists(tied)) {
        KarttaIkkuna().ZoomAll();
        return;
    }
    // Hidden figures don't count as content; the question is asked when at least one figure of a
    // base-parcel layer is shown.
    if (taso->YN_PL()) {
        bool kuvioita = false;
        for (const auto &k : taso->Kuviot)
            kuvioita = kuvioita || !k->GetHide();
        if (kuvioita && Msg_Tuodaanko_Shape() != mrYes)
            return;
    }
    QByteArray tavut;
    QString syy;
    if (!Tuonti_LueTiedosto(tied, TikeShape_MaxTavut, tavut, syy)) {
        Msg_TIKE_Tiedosto_Vaurioitunut(tied, syy);
        return;
    }
    const TTikeShapeLuku L = TikeShape_Lue(tavut, taso->YN_PL());
    if (L.Tila == TTikeShapeLuku::Vaurioitunut) {
        // The text has its record number already from shapeVirhe.
        Msg_TIKE_Tiedosto_Vaurioitunut(tied, L.Virhe);
        return;
    }
    // These two messages don't end the command: the figures read before the stop are still added
    // below.
    if (L.Tila == TTikeShapeLuku::Pisteita)
        Msg_Shape_Pisteita();
    else if (L.Tila == TTikeShapeLuku::EiAlueita)
        Msg_Shape_Ei_Alueita();
    auto kuviot = TikeShape_Kuviot(L);
    // The message of an empty file is kept for Ok, since the other states have told their reason
    // above.
    if (!kuviot.empty())
        Tuonti_Tasolle(*taso, std::move(kuviot));
    else if (L.Tila == TTikeShapeLuku::Ok)
        Msg_TIKE_Ei_Peruslohkoja(tied);
    KarttaIkkuna().ZoomAll();
}

// ---- Messages -------------------------------------------------------------------------------------

void Msg_TIKE_Tiedosto_Vaurioitunut(const QString &tied, const QString &syy)
{
    // In a third language nothing is shown, so the refusal is silent there.
    if (Kieli_Muu)
        return;
    const QString teksti = Kieli_Ruotsi ? QStringLiteral("Filen kunde inte läsas, inget lades till kartan.\r%1\r%2")
                                        : QStringLiteral("Tiedostoa ei voitu lukea, kartalle ei lisätty mitään.\r%1\r%2");
    // Both values go in by one arg call: a "%2" inside a file name is then not taken for the place
    // of the reason.
    MessageDlg(teksti.arg(QDir::toNativeSeparators(tied), syy),
               Kieli_Ruotsi ? QStringLiteral("Obs") : QStringLiteral("Huomio"), mtInformation, mbOK, 0);
}

void Msg_TIKE_Ei_Peruslohkoja(const QString &tied)
{
    if (Kieli_Muu)
        return;
    const QString teksti = Kieli_Ruotsi ? QStringLiteral("Filen innehåller inga basskiften.\r%1")
                                        : QStringLiteral("Tiedostossa ei ole peruslohkoja.\r%1");
    MessageDlg(teksti.arg(QDir::toNativeSeparators(tied)), Kieli_Ruotsi ? QStringLiteral("Obs") : QStringLiteral("Huomio"),
               mtInformation, mbOK, 0);
}
