/*
 * Text from a receiver's file becomes groups of points here, and a group becomes figures of a map
 * layer. A reader checks the size and the two header lines, sets OK and then walks the lines,
 * handing each point to Tjalki::Lisaa, which also grows the group's box, or counting it in
 * ohitetut. The readers touch no layer and keep no state between calls, so a file can still be
 * refused after reading with nothing to undo. The Gps_Siirra functions then append figures to the
 * layer; Gps_JoSiirretty has to be asked before them, or it would find the figures just added.
 */
#include "exchange/vl_gps_jalki.h"

#include "exchange/vl_gps.h"
#include "model/vl_asetukset.h"
#include "model/vl_kuviot.h"
#include "model/vl_kuviot_PTLA.h"
#include "model/vl_taso.h"
#include "model/vl_tasot.h"
#include "model/vl_tuonti.h"
#include "model/vl_viestit.h"
#include "platform/vl_codec.h"
#include "platform/vl_format.h"
#include "platform/vl_messagedlg.h"

#include <QDir>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// The file as lines, without line ends.
QStringList rivit(const QByteArray &tavut)
{
    // Splitting at LF and then chopping one CR serves both line ends: "a\r\nb\r\n" splits into
    // "a\r", "b\r" and "", and ends as "a" and "b".
    QStringList L = vl::fromCp1252(tavut).split(QLatin1Char('\n'));
    for (QString &s : L)
        if (s.endsWith(QLatin1Char('\r')))
            s.chop(1);
    // Drops just the empty piece after the last line end. Blank lines inside the text stay,
    // because they end a group.
    if (!L.isEmpty() && L.back().isEmpty())
        L.removeLast();
    return L;
}

// Two numbers separated by blanks at the start of s (the rest is not looked at).
bool kaksiLukua(const QString &s, long double &a, long double &b)
{
    // A run of blanks counts as one separator, but a tab does not separate. a may already be
    // written when the result is false, so use the numbers only on true.
    const QStringList k = s.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return k.size() >= 2 && vl::parseFloat(k[0], a) && vl::parseFloat(k[1], b) && std::isfinite(a) &&
           std::isfinite(b);
}

// A point of map metres, or one more left out.
void lisaaMetrit(Tjalki &J, const QString &kentta, TGpsLuku &L)
{
    long double X, Y;
    if (kaksiLukua(kentta, X, Y))
        J.Lisaa(X, Y);
    else
        ++L.ohitetut;
}

void lisaaNimi(TGpsLuku &L, const QString &nimi)
{
    if (!L.nimet.contains(nimi))
        L.nimet << nimi;
}

// The Magellan sentence's latitude and longitude (ddmm.mmm) converted to TM35FIN.
bool magellanPiste(const QString &rivi, long double &X, long double &Y)
{
    // Skips the eight characters of the sentence name and its comma. From
    // "$PMGNTRK,6128.99700,N,02140.55900,E" the latitude is the text up to the first comma,
    // "6128.99700", and the longitude the field after "N,", "02140.55900". A sentence without "N,"
    // is refused.
    const QString loput = rivi.mid(9);
    const qsizetype pilkku = loput.indexOf(QLatin1Char(','));
    const qsizetype n = loput.indexOf(QLatin1String("N,"));
    if (pilkku < 0 || n < 0)
        return false;
    const QString lonKentta = loput.mid(n + 2).section(QLatin1Char(','), 0, 0);
    long double lat, lon;
    if (!Gps_AsteetMinuutit(loput.left(pilkku), lat) || !Gps_AsteetMinuutit(lonKentta, lon))
        return false;
    long double N, E;
    Geo_to_TM(Deg_to_Rad(lat), Deg_to_Rad(lon), Deg_to_Rad(Gps_TM35FIN_CM), Gps_TM35FIN_FE, N, E);
    if (!std::isfinite(N) || !std::isfinite(E))
        return false;
    // Geo_to_TM gives the northing first, while X holds the easting, so the two change places
    // here.
    X = E;
    Y = N;
    return true;
}

// The name a Magellan or GPS Utility track takes: the previous group's, but never the
// waypoints' (a track is always transferred as a track).
QString raiteenNimi(const QString &edellinen) { return edellinen == Gps_Reittipisteet ? QString() : edellinen; }

bool samaPiste(const XYZ_Type &A, long double X, long double Y) { return A.X == X && A.Y == Y; }

} // namespace

// The box starts inverted (minimum 1e31, maximum -1e31), so the first point sets all four sides.
// An empty group keeps the inverted box, which is why users of the box test jalkiList first.
void Tjalki::Lisaa(long double X, long double Y)
{
    XYZ_Type P;
    P.X = X;
    P.Y = Y;
    jalkiList.push_back(P);
    minX = std::min(minX, X);
    minY = std::min(minY, Y);
    maxX = std::max(maxX, X);
    maxY = std::max(maxY, Y);
}

bool Gps_LueTiedosto(const QString &tied, QByteArray &tavut)
{
    QString syy;
    if (Tuonti_LueTiedosto(tied, Gps_Tiedosto_Max, tavut, syy))
        return true;
    const QString nimi = QDir::toNativeSeparators(tied);
    // The two-argument arg fills both places in one pass, so a "%2" inside the file name is not
    // replaced by the reason.
    Msg_Huomio(QStringLiteral("Tiedostoa ei voitu lukea:\r%1\r%2").arg(nimi, syy),
               QStringLiteral("Filen kunde inte läsas:\r%1\r%2").arg(nimi, syy));
    return false;
}

TGpsLuku LueGarminGPS(const QByteArray &tavut)
{
    TGpsLuku L;
    if (tavut.size() > Gps_Tiedosto_Max)
        return L;
    const QStringList R = rivit(tavut);
    // Both lines have to match whole, tab included. The coordinates are then taken as grid metres
    // without conversion.
    if (R.size() < 2 || R[0] != QLatin1String("Grid\tFinnish (KKJ-27) Grid") || R[1] != QLatin1String("Datum\tFinland Hayford"))
        return L;
    L.OK = true;
    // A line under six characters reads as eight blanks: it matches no prefix, ends the current
    // group and is passed over. A bare "Track" of five characters is thus no track header.
    const auto rivi = [&](qsizetype i) { return R[i].size() < 6 ? QString(8, QLatin1Char(' ')) : R[i]; };
    const QString uw = QStringLiteral("User Waypoint");
    QString raide;
    qsizetype i = 2;
    while (i < R.size()) {
        const QString s = rivi(i);
        if (s.startsWith(QLatin1String("Waypoint")) && s.contains(uw)) {
            Tjalki J;
            J.tunnus = Gps_Reittipisteet;
            lisaaNimi(L, J.tunnus);
            // The line that opened the group also meets this condition, so at least one line is
            // consumed and the outer loop moves on. The next two loops of this kind rely on the
            // same.
            for (; i < R.size() && rivi(i).contains(uw); ++i) {
                const QString t = rivi(i);
                // Takes the tab-separated field after "User Waypoint" and its tab. A field
                // "3288986 6972207" gives X 3288986 and Y 6972207, easting first.
                lisaaMetrit(J, t.mid(t.indexOf(uw) + uw.size() + 1).section(QLatin1Char('\t'), 0, 0), L);
            }
            L.jaljet.push_back(std::move(J));
        } else if (s.startsWith(QLatin1String("Trackpoint"))) {
            // Tested before "Track", because a track point line begins with that word too.
            Tjalki J;
            J.tunnus = raide;
            for (; i < R.size() && rivi(i).startsWith(QLatin1String("Trackpoint")); ++i)
                lisaaMetrit(J, rivi(i).mid(11).section(QLatin1Char('\t'), 0, 0), L);
            L.jaljet.push_back(std::move(J));
        } else if (s.startsWith(QLatin1String("Track"))) {
            // The name stays in force until the next track header, so several runs of track points
            // broken by other lines become separate groups with the same name. It is listed even
            // if no points follow.
            raide = s.mid(6).section(QLatin1Char('\t'), 0, 0);
            lisaaNimi(L, raide);
            ++i;
        } else {
            ++i;
        }
    }
    return L;
}

namespace {

// The groups of a Magellan or GPS Utility file from line alku on: a run of lines beginning with
// the waypoint prefix is the waypoint group, a run beginning with the track prefix a track;
// piste reads a line's point (false: left out).
template <class Piste>
void lueRyhmat(const QStringList &R, qsizetype alku, const QString &wpt, const QString &trk, TGpsLuku &L, Piste piste)
{
    QString edellinen;
    qsizetype i = alku;
    while (i < R.size()) {
        const bool w = R[i].startsWith(wpt);
        if (!w && !R[i].startsWith(trk)) {
            ++i;
            continue;
        }
        const QString &etuliite = w ? wpt : trk;
        Tjalki J;
        // edellinen begins empty and the waypoint name is turned into an empty one, so the tracks
        // read here have an empty name. The transfer tells tracks from waypoints by this name
        // alone.
        J.tunnus = w ? Gps_Reittipisteet : raiteenNimi(edellinen);
        for (; i < R.size() && R[i].startsWith(etuliite); ++i) {
            long double X, Y;
            if (piste(R[i], w, X, Y))
                J.Lisaa(X, Y);
            else
                ++L.ohitetut;
        }
        edellinen = J.tunnus;
        lisaaNimi(L, J.tunnus);
        // The group is kept even when all its points were left out, so later steps must accept an
        // empty jalkiList.
        L.jaljet.push_back(std::move(J));
    }
}

} // namespace

TGpsLuku LueMagellanGPS(const QByteArray &tavut)
{
    TGpsLuku L;
    if (tavut.size() > Gps_Tiedosto_Max)
        return L;
    const QStringList R = rivit(tavut);
    if (R.size() < 2 || !R[0].startsWith(QLatin1String("$PMGN")) || !R[1].startsWith(QLatin1String("$PMGN")))
        return L;
    L.OK = true;
    lueRyhmat(R, 0, QStringLiteral("$PMGNWPL"), QStringLiteral("$PMGNTRK"), L,
              [](const QString &rivi, bool, long double &X, long double &Y) { return magellanPiste(rivi, X, Y); });
    return L;
}

TGpsLuku LueGPSU(const QByteArray &tavut)
{
    TGpsLuku L;
    if (tavut.size() > Gps_Tiedosto_Max)
        return L;
    const QStringList R = rivit(tavut);
    if (R.size() < 2 || !R[0].startsWith(QLatin1String("H  SOFTWARE")) || !R[1].startsWith(QLatin1String("I  GPSU")))
        return L;
    L.OK = true;
    // Starts after the two header lines. The numbers, easting first, are looked for from character
    // 11 of a waypoint line and character 2 of a track line, counted from 0.
    lueRyhmat(R, 2, QStringLiteral("W"), QStringLiteral("T"), L, [](const QString &rivi, bool w, long double &X, long double &Y) {
        return kaksiLukua(rivi.mid(w ? 11 : 2), X, Y);
    });
    return L;
}

TGpsLuku LueGpsTiedosto(TGpsLaji laji, const QByteArray &tavut)
{
    switch (laji) {
    case TGpsLaji::Garmin:
        return LueGarminGPS(tavut);
    case TGpsLaji::Magellan:
        return LueMagellanGPS(tavut);
    case TGpsLaji::GPSU:
        // Leaves the switch for the return below it. A kind added to TGpsLaji without its own case
        // would also be read as GPS Utility.
        break;
    }
    return LueGPSU(tavut);
}

bool Gps_JoSiirretty(const TTaso &T, const Tjalki &J, bool laatikko, bool ekaPiste)
{
    // front() needs a point, and the inverted box of an empty group means nothing.
    if (J.jalkiList.empty())
        return false;
    const XYZ_Type &P = J.jalkiList.front();
    for (const auto &k : T.Kuviot) {
        if (k->GetHide())
            continue;
        const XYZ_Type a = k->GetMinXYZ(), b = k->GetMaxXYZ();
        // Coordinates are compared exactly, without tolerance. For a group (10, 20), (30, 40) this
        // finds a figure whose box runs from (10, 20) to (30, 40), while the test below finds a
        // point figure at (10, 20).
        if (laatikko && a.X == J.minX && a.Y == J.minY && b.X == J.maxX && b.Y == J.maxY)
            return true;
        if (ekaPiste && samaPiste(a, P.X, P.Y) && samaPiste(b, P.X, P.Y))
            return true;
    }
    return false;
}

TKuvio *Gps_Uusi_Piste(TTaso &T, const XYZ_Type &P, const QString &tunnus)
{
    auto k = std::make_unique<TKuvio>();
    k->kuvioID_set(0);
    k->kuvioTyyppi_set(QStringLiteral("PISTE"));
    k->kuvioTunnus_set(tunnus);
    auto *p = k->AddNew<TPointData>();
    p->type_set(Asetus_Oletus_Pistetyyppi);
    p->color_set(TColor(Asetus_Oletus_Vari));
    p->point_set(P);
    k->SetMuutos(true);
    // The layer takes over the figure; the returned pointer only refers to it and must not be
    // deleted by the caller.
    return T.AddKuvio(std::move(k));
}

TKuvio *Gps_Uusi_ViljPiste(TTaso &T, const XYZ_Type &P, const QString &numero, const QString &tunnus)
{
    auto k = std::make_unique<TKuvio>();
    k->kuvioID_set(0);
    k->kuvioTyyppi_set(QStringLiteral("VILJPISTE"));
    k->kuvioTunnus_set(tunnus);
    k->kuvioLinkki_set(numero);
    auto *p = k->AddNew<TPointLineData>();
    TPisteViivaParam param;
    // Equal ends give a part without length, so both corners of its box can equal P, as the
    // first-point test of Gps_JoSiirretty requires.
    param.XYZ1 = P;
    param.XYZ2 = P;
    p->param_set(param);
    p->type_set(TPointLineData::UusiTyyppi);
    p->color_set(0);
    k->Reset_MinMaxXYZ();
    k->SetMuutos(true);
    return T.AddKuvio(std::move(k));
}

int Gps_Siirra_Reittipisteet(TTaso &T, const Tjalki &J)
{
    int n = 0;
    for (const XYZ_Type &P : J.jalkiList) {
        // Counts the points kept in this group: if the second of three was left out, the samples
        // are numbered 1 and 2.
        ++n;
        if (T.YN_VILJ())
            Gps_Uusi_ViljPiste(T, P, QString::number(n), QStringLiteral("Viljavuusnäyte"));
        else
            Gps_Uusi_Piste(T, P, QStringLiteral("Reittipiste"));
    }
    return n;
}

int Gps_Siirra_Jalki(TTaso &T, const Tjalki &J)
{
    if (T.YN_VILJ() || J.jalkiList.empty())
        return 0;
    auto k = std::make_unique<TKuvio>();
    k->kuvioID_set(0);
    k->kuvioTyyppi_set(QStringLiteral("VIIVA"));
    k->kuvioTunnus_set(J.tunnus);
    auto *v = k->AddNew<TPolyLineData>();
    v->type_set(Asetus_Oletus_Viivatyyppi);
    v->color_set(TColor(Asetus_Oletus_Vari));
    for (const XYZ_Type &P : J.jalkiList)
        v->point_add(P);
    k->SetMuutos(true);
    T.AddKuvio(std::move(k));
    return 1;
}

bool Gps_KarttaKKJ()
{
    for (int i = 0; g_Tasot && i < g_Tasot->Count(); ++i) {
        XYZ_Type Min, Max;
        // One layer beyond the limit decides. An easting such as 3288986 exceeds it, while
        // ETRS-TM35FIN eastings in Finland stay below a million.
        if (g_Tasot->Taso(i)->GetMinMaxXYZ(Min, Max) && Max.X > 2000000)
            return true;
    }
    return false;
}

void Gps_Tiedota(int lkm, const char16_t *fi1, const char16_t *fi2, const char16_t *sv1, const char16_t *sv2)
{
    // Callers can pass their count untested, since zero shows nothing.
    if (lkm <= 0 || Kieli_Muu)
        return;
    const QString n = QString::number(lkm);
    if (Kieli_Ruotsi)
        MessageDlg(n + QString::fromUtf16(sv1) + QLatin1Char('\r') + QString::fromUtf16(sv2), QStringLiteral("Obs"),
                   mtInformation, mbOK, 0);
    else
        MessageDlg(n + QString::fromUtf16(fi1) + QLatin1Char('\r') + QString::fromUtf16(fi2), QStringLiteral("Huomio"),
                   mtInformation, mbOK, 0);
}

void Msg_Gps_Ohitetut(int lkm)
{
    // The texts begin with a blank because the count is put straight before them: 3 gives "3
    // pistettä jätettiin pois,".
    Gps_Tiedota(lkm, u" pistettä jätettiin pois,", u"koska niiden koordinaatit eivät olleet lukuja.",
            u" punkter lämnades bort,", u"eftersom deras koordinater inte var tal.");
}

void Msg_Gps_Rajatut(int lkm)
{
    Gps_Tiedota(lkm, u" pistettä oli muunnosalueen ulkopuolella (59°–70,5° N, 18,5°–32° E);",
            u"ne vietiin alueen reunalle.", u" punkter låg utanför omvandlingsområdet (59°–70,5° N, 18,5°–32° E);",
            u"de flyttades till områdets kant.");
}
