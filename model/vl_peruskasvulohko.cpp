/*
 * Keeps a land parcel as a graph of points, lines between point indexes and identifier tags, and
 * edits, hit-tests, streams and draws that graph. Lines of type 1 form the outer boundary and type
 * 2 lines divide it; a point of type 1 lies on boundary only, 2 on dividing lines only, 3 on both,
 * and 0 marks a removed point whose slot stays so that line indexes hold. Osuiko stores what the
 * pointer hit in OsuPiste, OsuViiva or OsuTunnusPiste, and the edit methods then act on those
 * indexes, so a hit test or a Set_osui call comes first. A dividing line is begun with a PKL_Alku
 * method, continued with AddPiste and ended with a PKL_Loppu method, with PKL_alkuPiste carrying
 * the start between them. Deletions and tag edits take a snapshot before the change and submit an
 * undo item after it.
 */
#include "model/vl_peruskasvulohko.h"
#include "model/vl_pkl_apu.h"

#include "model/vl_asetukset.h"
#include "model/vl_hooks.h"
#include "model/vl_kuvio_tyyppi.h"
#include "model/vl_state.h"
#include "model/vl_tasot.h"
#include "model/vl_undo_plk.h"
#include "model/vl_viestit.h"
#include "platform/vl_format.h"

#include <algorithm>
#include <cmath>
#include <numbers>

long double KL_SK_ala = 0;
long double KL_SK_pituus = 0;
long double KL_Ala = 0;
// Matters only while printing or previewing: drawOutline then draws the offset strip lines only if
// this is true, whereas on screen it draws them regardless.
bool Tulostus_Suojakaista = false;

namespace {

using vl_pkl::kartta;
using vl_pkl::pikseli;
using vl_pkl::pyorista;
using vl_pkl::xyz;

// Stands in until InstallPKLIkkuna gives another window, and again after a null is installed, so
// PKLIkkuna() can return a reference at any time. The installed pointer is not owned here and must
// outlive its use.
IPKLIkkuna g_oletusIkkuna;
IPKLIkkuna *g_ikkuna = nullptr;

QPoint pikseli(const TPKL_PisteTyyppi &p) { return pikseli(p.X, p.Y); }
QPoint pikseli(const XYZ_Type &p) { return KT_XYZ_to_XY(p); }



// |dx| < 5 and |dy| < 5 pixels.
bool lahella(QPoint P, QPoint Q)
{
    const int dx = P.x() - Q.x();
    const int dy = P.y() - Q.y();
    return dx > -5 && dx < 5 && dy > -5 && dy < 5;
}

TColor vari(TColor c) { return YN_Varit ? c : clBlack; }

int32_t kynaLeveys() { return Asetus_KL_viivaleveys ? Viivaleveys2 : Viivaleveys; }

// Draws a square reaching r pixels from p and leaves the canvas with a solid black pen and a solid
// brush of colour tayte. Callers that need their own pen afterwards must save and restore it, as
// DrawNelio does.
void nelio(TCanvas &C, QPoint p, int r, TColor tayte)
{
    C.Pen.Color = clBlack;
    C.Pen.Style = psSolid;
    C.Brush.Color = tayte;
    C.Brush.Style = bsSolid;
    C.Rectangle(p.x() - r, p.y() - r, p.x() + r, p.y() + r);
}

// The screen direction of p1 -> p2 (y down): ±pi/2 for a vertical line by the sign of dy.
long double ruutuKulma(QPoint p1, QPoint p2)
{
    const long double dx = p2.x() - p1.x();
    const long double dy = p2.y() - p1.y();
    // Handled apart because dy / dx would divide by zero. Two equal points also land here and give
    // +pi/2.
    if (dx == 0)
        return dy < 0 ? -std::numbers::pi_v<long double> / 2 : std::numbers::pi_v<long double> / 2;
    long double a = std::atan(dy / dx);
    // atan covers only the right half-plane, so a leftward line needs half a turn more. From (0,0)
    // to (-1,1) atan gives -pi/4, and adding pi gives the true 3pi/4.
    if (dx < 0)
        a += std::numbers::pi_v<long double>;
    return a;
}


// The width text of a strip: two decimals, none when whole, then "m".
QString leveysTeksti(long double w)
{
    // The sign of a width only tells the side of the line, so the text drops it: -3 becomes "3m"
    // and 2.5 becomes "2.50m".
    const long double a = std::fabs(w);
    if (a == std::floor(a) && a < 1e15L)
        return vl::formatFixed(a, 0) + QStringLiteral("m");
    return vl::formatFixed(a, 2) + QStringLiteral("m");
}

} // namespace

IPKLIkkuna &PKLIkkuna() { return g_ikkuna ? *g_ikkuna : g_oletusIkkuna; }
void InstallPKLIkkuna(IPKLIkkuna *i) { g_ikkuna = i; }

// Accepts a decimal comma or point. Text that does not parse counts as 0, and a width above 3
// raises the message but is still returned unchanged, so the caller must not take the result as
// limited to 3.
long double Suojakaista_OK_Tarkistus(const QString &teksti)
{
    long double w = 0;
    if (!vl::parseFloat(CommaToPoint(teksti), w))
        w = 0;
    if (w > 3)
        Msg_Suojakaista_Yli_3m();
    return w;
}

long double PKL_Pyorista2(long double ha)
{
    const long double r = std::nearbyint(ha * 100);
    return std::isfinite(r) ? r / 100 : ha;
}

// Sums the cross products of a triangle fan from the first vertex, which gives twice the signed
// area; fabs makes the winding direction irrelevant. Measuring from v0 keeps the products small
// when map coordinates are large. The closing edge is implied, so a repeated first vertex adds
// nothing.
long double PKL_Pinta_ala(const TXYZLista &A)
{
    if (A.size() < 3)
        return 0;
    const XYZ_Type &v0 = A[0];
    long double s = 0;
    for (size_t i = 1; i + 1 < A.size(); ++i)
        s += (A[i].X - v0.X) * (A[i + 1].Y - v0.Y) - (A[i + 1].X - v0.X) * (A[i].Y - v0.Y);
    // Dividing by 2 halves the double area and by 10000 turns square metres into hectares: a
    // square of 100 by 100 sums to 20000 and gives 1.
    return std::fabs(s) / 20000;
}

// Adds up the signed turns seen from P while walking L. For a closed ring the sum is near a full
// turn, plus or minus 2 pi, when P is inside and near 0 when it is outside. The walk does not
// return to L[0] by itself, so only a list that repeats its first point gives the full turn.
long double PKL_Kierros(QPoint P, const std::vector<QPoint> &L)
{
    if (L.size() < 2)
        return 0;
    constexpr long double pi = std::numbers::pi_v<long double>;
    long double summa = 0;
    long double edellinen = PointAngle(L[0], P);
    for (size_t i = 1; i < L.size(); ++i) {
        const long double k = PointAngle(L[i], P);
        long double d = k - edellinen;
        // Brings each step to the short way round across the seam at half a turn: going from 170
        // to -170 degrees gives -340, which becomes +20. Without this one crossing would cancel
        // the whole sum.
        while (d > pi)
            d -= 2 * pi;
        while (d < -pi)
            d += 2 * pi;
        summa += d;
        edellinen = k;
    }
    return summa;
}

// ============================================================================================

TPerusKasvuLohko::TPerusKasvuLohko(TKuvio *owner) : TCData(owner) {}

TPerusKasvuLohko::~TPerusKasvuLohko() = default;

// ---- Stream ----------------------------------------------------------------------------------

void TPerusKasvuLohko::WriteData(TStreamWriter &w) const
{
    w.WriteInteger(0); // spare values, the payload version 1
    w.WriteInteger(0);
    // Bit 0 of this third header value tells ReadData that each line record carries a width and
    // two more fields. The order and number of the writes below must match the reads there
    // exactly.
    w.WriteInteger(1);
    w.WriteInteger(0);
    w.WriteInteger(int32_t(Param.Color));
    w.WriteListBegin();
    for (const TPKL_TunnusPisteTyyppi &t : TunnusPointList) {
        w.WriteInteger(0);
        w.WriteFloat(t.TunnusPiste.X);
        w.WriteFloat(t.TunnusPiste.Y);
        w.WriteFloat(t.TunnusPiste.Z);
        w.WriteFloat(t.TekstiPiste.X);
        w.WriteFloat(t.TekstiPiste.Y);
        w.WriteFloat(t.TekstiPiste.Z);
        w.WriteFloat(t.KLAla);
        w.WriteInteger(t.Tyyppi);
        w.WriteText(t.ViranTunnus);
        w.WriteText(t.KL_NRO);
        w.WriteText(t.UusiTunnus);
    }
    w.WriteListEnd();
    w.WriteListBegin();
    for (const TPKL_PisteTyyppi &p : PointList) {
        w.WriteFloat(p.X);
        w.WriteFloat(p.Y);
        w.WriteFloat(p.Z);
        w.WriteInteger(p.Tyyppi);
    }
    w.WriteListEnd();
    w.WriteListBegin();
    for (const TPKL_ViivaTyyppi &l : LineList) {
        w.WriteInteger(l.Alku);
        w.WriteInteger(l.Loppu);
        w.WriteInteger(l.Tyyppi);
        w.WriteFloat(l.Leveys);
        // These two zeros are filler that ReadData reads and drops; leaving them out would shift
        // every later field.
        w.WriteFloat(0);
        w.WriteInteger(0);
    }
    w.WriteListEnd();
}

void TPerusKasvuLohko::ReadData(TStreamReader &r)
{
    // Everything is read into locals and moved into the members only after the last list has
    // ended. A stream that fails halfway, or the throw for a bad line index, therefore leaves the
    // object as it was.
    int32_t h[4];
    for (int32_t &v : h)
        v = r.ReadInteger();
    const int32_t vari = r.ReadInteger();
    TPKL_TunnusLista tunnukset;
    r.ReadListBegin();
    while (!r.EndOfList()) {
        TPKL_TunnusPisteTyyppi t;
        (void)r.ReadInteger();
        t.TunnusPiste.X = r.ReadFloat();
        t.TunnusPiste.Y = r.ReadFloat();
        t.TunnusPiste.Z = r.ReadFloat();
        t.TekstiPiste.X = r.ReadFloat();
        t.TekstiPiste.Y = r.ReadFloat();
        t.TekstiPiste.Z = r.ReadFloat();
        t.KLAla = r.ReadFloat();
        t.Tyyppi = r.ReadInteger();
        t.ViranTunnus = r.ReadText();
        t.KL_NRO = r.ReadText();
        t.UusiTunnus = r.ReadText();
        tunnukset.push_back(std::move(t));
    }
    r.ReadListEnd();
    TPKL_PisteLista pisteet;
    r.ReadListBegin();
    while (!r.EndOfList()) {
        TPKL_PisteTyyppi p;
        p.X = r.ReadFloat();
        p.Y = r.ReadFloat();
        p.Z = r.ReadFloat();
        p.Tyyppi = r.ReadInteger();
        pisteet.push_back(p);
    }
    r.ReadListEnd();
    TPKL_ViivaLista viivat;
    r.ReadListBegin();
    // Records without bit 0 end after the line type, so nothing more may be read for them and
    // Leveys keeps its default.
    const bool leveydet = (h[2] & 1) != 0;
    while (!r.EndOfList()) {
        TPKL_ViivaTyyppi l;
        l.Alku = r.ReadInteger();
        l.Loppu = r.ReadInteger();
        l.Tyyppi = r.ReadInteger();
        if (leveydet) {
            l.Leveys = r.ReadFloat();
            (void)r.ReadFloat();
            (void)r.ReadInteger();
        }
        // A line must join existing points: anything else would make every later walk read
        // past the point list.
        if (l.Alku < 0 || l.Loppu < 0 || size_t(l.Alku) >= pisteet.size() || size_t(l.Loppu) >= pisteet.size())
            throw EStreamError::InvalidValue();
        viivat.push_back(l);
    }
    r.ReadListEnd();
    PPP_1 = h[0];
    PPP_2 = h[1];
    PPP_3 = h[2];
    PPP_4 = h[3];
    Param.Color = TColor(uint32_t(vari));
    TunnusPointList = std::move(tunnukset);
    PointList = std::move(pisteet);
    LineList = std::move(viivat);
    // The tag list was replaced, so an old tag index could point at another tag or past the end.
    OsuTunnusPiste = -1;
}

// ---- Building --------------------------------------------------------------------------------

void TPerusKasvuLohko::ClearPoints()
{
    FreeRecordList(PointList);
    FreeRecordList(LineList);
    FreeRecordList(TunnusPointList);
    OsuPiste = OsuViiva = OsuTunnusPiste = -1;
}

// Appends a point and joins it to the point before it, or to PKL_alkuPiste when a start is
// pending. The first point of an empty list gets no line. A point of type 3 touches both kinds of
// line, but the line drawn to it is a dividing one, hence type 2.
void TPerusKasvuLohko::AddPiste(const XYZ_Type &AXYZ, int32_t ATyyppi)
{
    PointList.push_back(TPKL_PisteTyyppi{AXYZ.X, AXYZ.Y, AXYZ.Z, ATyyppi});
    if (Owner())
        Owner()->SetXYZ(AXYZ);
    const int32_t uusi = int32_t(PointList.size()) - 1;
    if (uusi >= 1) {
        int32_t alku = uusi - 1;
        if (PKL_alkuPiste >= 0) {
            alku = validPoint(PKL_alkuPiste) ? PKL_alkuPiste : alku;
            // The start is used once; the next point must continue from this one, not branch from
            // the same start again.
            PKL_alkuPiste = -1;
        }
        LineList.push_back(TPKL_ViivaTyyppi{alku, uusi, ATyyppi == 3 ? 2 : ATyyppi});
    }
}

// Unlike AddPiste, this joins the new point to the given point pos and leaves PKL_alkuPiste alone.
// The line is a dividing one whatever ATyyppi is; ATyyppi only decides whether the new point also
// lies on the boundary (1 gives type 3, others type 2). An invalid pos adds the point without a
// line.
void TPerusKasvuLohko::AddPistePos(const XYZ_Type &AXYZ, int32_t ATyyppi, int32_t pos)
{
    PointList.push_back(TPKL_PisteTyyppi{AXYZ.X, AXYZ.Y, AXYZ.Z, ATyyppi == 1 ? 3 : 2});
    if (Owner())
        Owner()->SetXYZ(AXYZ);
    const int32_t uusi = int32_t(PointList.size()) - 1;
    if (uusi >= 1 && validPoint(pos))
        LineList.push_back(TPKL_ViivaTyyppi{pos, uusi, 2});
}

// Closes the ring with a boundary line from the first point to the last one, so it must be called
// while the last added point is still the end of the outline.
void TPerusKasvuLohko::AddSuljeViiva()
{
    if (!PointList.empty())
        LineList.push_back(TPKL_ViivaTyyppi{0, int32_t(PointList.size()) - 1, 1});
}

void TPerusKasvuLohko::AddTunnusPiste(const XYZ_Type &AXYZ1, const XYZ_Type &AXYZ2, int32_t ATyyppi,
                                      const QString &AKLNRO, const QString &ATunnus, const QString &ATunnus2)
{
    TPKL_TunnusPisteTyyppi t;
    t.TunnusPiste = AXYZ1;
    t.TekstiPiste = AXYZ2;
    t.Tyyppi = ATyyppi;
    t.KL_NRO = AKLNRO;
    t.UusiTunnus = ATunnus;
    // The last text serves two purposes: "ala=2,35" is stored as the area 2.35 with HKL_ala as the
    // official identifier, and other text is itself the official identifier. The prefix must match
    // exactly, case included.
    if (ATunnus2.left(4) == QStringLiteral("ala=")) {
        t.KLAla = TextToFloatOrZero(CommaToPoint(ATunnus2.mid(4).trimmed()));
        t.ViranTunnus = HKL_ala;
    } else {
        t.ViranTunnus = ATunnus2;
    }
    TunnusPointList.push_back(std::move(t));
    if (Owner()) {
        Owner()->SetXYZ(AXYZ1);
        Owner()->SetXYZ(AXYZ2);
    }
}

// Merges the ring of an area object into this graph, reusing points that already exist, so that an
// edge shared with an earlier ring becomes a dividing line. The result is false after a merge too
// and so says nothing about success.
bool TPerusKasvuLohko::Make_PL_to_KL(TCData *KD)
{
    TAreaData *a = KD ? KD->AsAreaData() : nullptr;
    if (!a)
        return false;
    PKL_alkuPiste = -1;
    int32_t viimeinen = -1;
    for (const XYZ_Type &V : a->PointList) {
        int32_t j = -1;
        // Points match only on exactly equal X and Y, with Z ignored; vertices that differ by a
        // rounding error stay separate and their edge is not recognised as shared.
        for (size_t i = 0; i < PointList.size(); ++i)
            if (PointList[i].X == V.X && PointList[i].Y == V.Y) {
                j = int32_t(i);
                break;
            }
        if (j >= 0 && viimeinen >= 0) {
            const bool uusin = viimeinen == int32_t(PointList.size()) - 1;
            bool yhdistetty = false;
            for (const TPKL_ViivaTyyppi &l : LineList)
                if ((l.Alku == j && l.Loppu == viimeinen) || (l.Alku == viimeinen && l.Loppu == j)) {
                    yhdistetty = true;
                    break;
                }
            if (uusin || !yhdistetty) {
                LineList.push_back(TPKL_ViivaTyyppi{viimeinen, j, 1});
            } else {
                PointList[size_t(j)].Tyyppi = 3;
                PointList[size_t(viimeinen)].Tyyppi = 3;
                for (TPKL_ViivaTyyppi &l : LineList)
                    if (l.Alku == j && l.Loppu == viimeinen) {
                        l.Tyyppi = 2;
                        break;
                    }
            }
            viimeinen = j;
        } else if (j >= 0) {
            viimeinen = j;
        } else {
            PointList.push_back(TPKL_PisteTyyppi{V.X, V.Y, V.Z, 1});
            if (Owner())
                Owner()->SetXYZ(V);
            const int32_t uusi = int32_t(PointList.size()) - 1;
            if (viimeinen >= 0)
                LineList.push_back(TPKL_ViivaTyyppi{viimeinen, uusi, 1});
            viimeinen = uusi;
        }
    }
    if (viimeinen >= 0)
        LineList.push_back(TPKL_ViivaTyyppi{0, viimeinen, 1});
    OwnerMuutos();
    return false;
}

// ---- Hits and queries ------------------------------------------------------------------------

TOsuiko TPerusKasvuLohko::Osuiko(QPoint P, XYZ_Type &AXYZ)
{
    // While YNitse is set, the point chosen earlier stays in OsuPiste unless another point is hit;
    // the line and tag choices are cleared at each call. The tests run from the smallest target to
    // the largest (tags, points, lines, area) and the first hit wins, so a point is not hidden by
    // the line that ends in it.
    const bool itse = Owner() && Owner()->YNitse;
    if (!itse)
        OsuPiste = -1;
    OsuViiva = -1;
    OsuTunnusPiste = -1;

    for (size_t i = 0; i < TunnusPointList.size(); ++i) {
        const TPKL_TunnusPisteTyyppi &t = TunnusPointList[i];
        if (lahella(P, pikseli(t.TekstiPiste))) {
            AXYZ = t.TekstiPiste;
            // YNTunnus records which end of the tag was hit, and point_set and point_get use it to
            // choose the coordinate. The text end is tested first, so it wins when both ends
            // overlap.
            YNTunnus = false;
            OsuTunnusPiste = int32_t(i);
            return osui_TunnusTekstiPisteeseen;
        }
        if (lahella(P, pikseli(t.TunnusPiste))) {
            AXYZ = t.TunnusPiste;
            YNTunnus = true;
            OsuTunnusPiste = int32_t(i);
            return osui_TunnusPisteeseen;
        }
    }

    // The first round looks only at points on dividing lines and the second at all points not
    // removed. Where a plain boundary point lies within the same few pixels, the dividing point is
    // therefore chosen.
    for (int kierros = 0; kierros < 2; ++kierros)
        for (size_t i = 0; i < PointList.size(); ++i) {
            const TPKL_PisteTyyppi &p = PointList[i];
            const bool kelpaa = kierros == 0 ? (p.Tyyppi == 2 || p.Tyyppi == 3) : p.Tyyppi != 0;
            if (kelpaa && lahella(P, pikseli(p))) {
                AXYZ = xyz(p);
                OsuPiste = int32_t(i);
                return osui_Pisteeseen;
            }
        }

    for (size_t i = 0; i < LineList.size(); ++i) {
        const TPKL_ViivaTyyppi &l = LineList[i];
        const TPKL_PisteTyyppi &A = PointList[size_t(l.Alku)];
        const TPKL_PisteTyyppi &B = PointList[size_t(l.Loppu)];
        const QPoint p1 = pikseli(A);
        const QPoint p2 = pikseli(B);
        long double f = std::hypot((long double)(p2.x() - p1.x()), (long double)(p2.y() - p1.y()));
        // Avoids a division by zero for a line whose ends share a pixel; such a line is then hit
        // only by that very pixel.
        if (f == 0)
            f = 0.1L;
        const long double ax = p1.x() - P.x(), ay = p1.y() - P.y();
        const long double bx = p2.x() - P.x(), by = p2.y() - P.y();
        // The cross product divided by the length is the distance to the infinite line. For (0,0)
        // to (100,0) and P at (50,4) it is 400 / 100 = 4, a hit.
        const long double etaisyys = std::fabs(ax * by - ay * bx) / f;
        // Requiring both ends to be nearer than the line is long rejects places beyond the ends:
        // (105,0) lies on the same infinite line but is 105 from the first end.
        if (etaisyys < 6 && f > std::hypot(ax, ay) && f > std::hypot(bx, by)) {
            OsuViiva = int32_t(i);
            if (!itse)
                OsuPiste = -1;
            const XYZ_Type hiiri = kartta(P);
            const long double dx = B.X - A.X, dy = B.Y - A.Y;
            const long double pituus = std::hypot(dx, dy);
            // The reported position lies on the line itself, at the pointer's distance from A, so
            // a point inserted there does not bend the line.
            const long double d = std::hypot(hiiri.X - A.X, hiiri.Y - A.Y);
            XYZ_Type r;
            if (pituus > 0) {
                r.X = A.X + dx * d / pituus;
                r.Y = A.Y + dy * d / pituus;
            } else {
                r.X = A.X;
                r.Y = A.Y;
            }
            AXYZ = r;
            return osui_Viivaan;
        }
    }

    const XYZ_Type hiiri = kartta(P);
    TXYZLista A;
    // MakeKL gathers the ring for the pointer's position, and the winding sum on the pixel
    // coordinates then confirms that P is inside it. An area hit leaves no line or tag selected.
    if (MakeKL(hiiri, A)) {
        std::vector<QPoint> L;
        L.reserve(A.size());
        for (const XYZ_Type &v : A)
            L.push_back(pikseli(v));
        if (std::fabs(PKL_Kierros(P, L)) > PKL_Kierros_Raja) {
            AXYZ = hiiri;
            return osui_Alueeseen;
        }
    }
    return osui_Ohi;
}

// Does the tests of Osuiko in map coordinates and without setting the selection indexes, so it can
// be asked without disturbing an edit in progress.
bool TPerusKasvuLohko::OsuuKarttapisteeseen(const XYZ_Type &P)
{
    const long double zoom = g_State && g_State->KS && g_State->KS->WZoom > 0 ? g_State->KS->WZoom : 1;
    // Pixel tolerances are turned into map units: at a zoom of 2 the 5 pixels become 2.5 units.
    // With no state or a zoom of zero or less, 1 is used, which also avoids dividing by zero.
    const long double pisteVyo = 5 / zoom; // lahella: under 5 pixels on both axes
    const long double viivaVyo = 6 / zoom;
    auto lahella = [&](long double X, long double Y) {
        return std::fabs(P.X - X) < pisteVyo && std::fabs(P.Y - Y) < pisteVyo;
    };
    for (const TPKL_TunnusPisteTyyppi &t : TunnusPointList)
        if (lahella(t.TekstiPiste.X, t.TekstiPiste.Y) || lahella(t.TunnusPiste.X, t.TunnusPiste.Y))
            return true;
    for (const TPKL_PisteTyyppi &p : PointList)
        if (p.Tyyppi != 0 && lahella(p.X, p.Y))
            return true;
    for (const TPKL_ViivaTyyppi &l : LineList) {
        if (!validPoint(l.Alku) || !validPoint(l.Loppu))
            continue;
        const TPKL_PisteTyyppi &A = PointList[size_t(l.Alku)];
        const TPKL_PisteTyyppi &B = PointList[size_t(l.Loppu)];
        const long double f = std::hypot(B.X - A.X, B.Y - A.Y);
        const long double ax = A.X - P.X, ay = A.Y - P.Y;
        const long double bx = B.X - P.X, by = B.Y - P.Y;
        if (f > 0 && std::fabs(ax * by - ay * bx) / f < viivaVyo && f > std::hypot(ax, ay) && f > std::hypot(bx, by))
            return true;
    }
    TXYZLista A;
    return MakeKL(P, A) && PointInXYZPolygon(P, A);
}

// Looks only at the ends of lines. A line that crosses PL with both ends outside does not count,
// nor does a point that no line uses.
bool TPerusKasvuLohko::osui_annetun_alueen_sisalle(const std::vector<QPoint> &PL)
{
    for (const TPKL_ViivaTyyppi &l : LineList)
        if (PointInScreenPolygon(pikseli(PointList[size_t(l.Alku)]), PL) ||
            PointInScreenPolygon(pikseli(PointList[size_t(l.Loppu)]), PL))
            return true;
    return false;
}

bool TPerusKasvuLohko::Kasvu_Piste() const { return validPoint(OsuPiste) && PointList[size_t(OsuPiste)].Tyyppi == 2; }

// A type 3 point counts as a boundary point here but not as a growth point in Kasvu_Piste, so the
// two queries are never both true.
bool TPerusKasvuLohko::Perus_Piste() const
{
    if (!validPoint(OsuPiste))
        return false;
    const int32_t t = PointList[size_t(OsuPiste)].Tyyppi;
    return t == 1 || t == 3;
}

bool TPerusKasvuLohko::PKL_Piste() const
{
    if (!validPoint(OsuPiste))
        return false;
    const int32_t t = PointList[size_t(OsuPiste)].Tyyppi;
    return t >= 1 && t <= 3;
}

bool TPerusKasvuLohko::Kasvu_Viiva() const { return validLine(OsuViiva) && LineList[size_t(OsuViiva)].Tyyppi == 2; }
bool TPerusKasvuLohko::Perus_Viiva() const { return validLine(OsuViiva) && LineList[size_t(OsuViiva)].Tyyppi == 1; }

// For a selected type 3 point, finds the dividing line that ends there and that line's other end.
// LP is set even when the result is false because of the type; the other outputs change only on a
// match. With several dividing lines at the point, the last in the list is returned.
bool TPerusKasvuLohko::PerusKasvu_Piste(int32_t &LP, int32_t &Viiva, int32_t &ViivanPaa, XYZ_Type &XYZ) const
{
    if (!validPoint(OsuPiste))
        return false;
    LP = OsuPiste;
    if (PointList[size_t(OsuPiste)].Tyyppi != 3)
        return false;
    bool loytyi = false;
    for (size_t i = 0; i < LineList.size(); ++i) {
        const TPKL_ViivaTyyppi &l = LineList[i];
        if (l.Tyyppi != 2 || (l.Alku != OsuPiste && l.Loppu != OsuPiste))
            continue;
        Viiva = int32_t(i);
        ViivanPaa = l.Alku == OsuPiste ? l.Loppu : l.Alku;
        XYZ = xyz(PointList[size_t(ViivanPaa)]);
        loytyi = true;
    }
    return loytyi;
}

// The index is stored unchecked and the result is true regardless; the methods that use it test it
// with validPoint first.
bool TPerusKasvuLohko::Set_osui_piste(int32_t no)
{
    OsuPiste = no;
    return true;
}

bool TPerusKasvuLohko::Set_osui_viiva(int32_t no)
{
    OsuViiva = no;
    return true;
}

void TPerusKasvuLohko::GetMinMaxXYZ()
{
    TKuvio *k = Owner();
    if (!k)
        return;
    for (const TPKL_PisteTyyppi &p : PointList)
        k->SetXYZ(xyz(p));
    for (const TPKL_TunnusPisteTyyppi &t : TunnusPointList)
        k->SetXYZ(t.TekstiPiste);
}

bool TPerusKasvuLohko::color_set(TColor acolor)
{
    Param.Color = acolor;
    return true;
}

// ---- Edits -----------------------------------------------------------------------------------

bool TPerusKasvuLohko::point_set(const XYZ_Type &XYZ)
{
    // A selected tag takes precedence over a selected point, and its height is set to 0 while a
    // point keeps the given Z. Only coordinates change, so the lines follow through their indexes.
    // No undo item is made here.
    if (OsuTunnusPiste >= 0 && size_t(OsuTunnusPiste) < TunnusPointList.size()) {
        TPKL_TunnusPisteTyyppi &t = TunnusPointList[size_t(OsuTunnusPiste)];
        XYZ_Type &q = YNTunnus ? t.TunnusPiste : t.TekstiPiste;
        q.X = XYZ.X;
        q.Y = XYZ.Y;
        q.Z = 0;
        return true;
    }
    if (!validPoint(OsuPiste))
        return false;
    TPKL_PisteTyyppi &p = PointList[size_t(OsuPiste)];
    p.X = XYZ.X;
    p.Y = XYZ.Y;
    p.Z = XYZ.Z;
    return true;
}

// XYZ is left untouched when neither a tag nor a point is selected, so the caller must give it a
// value beforehand.
void TPerusKasvuLohko::point_get(XYZ_Type &XYZ)
{
    if (OsuTunnusPiste >= 0 && size_t(OsuTunnusPiste) < TunnusPointList.size()) {
        const TPKL_TunnusPisteTyyppi &t = TunnusPointList[size_t(OsuTunnusPiste)];
        XYZ = YNTunnus ? t.TunnusPiste : t.TekstiPiste;
    } else if (validPoint(OsuPiste)) {
        XYZ = xyz(PointList[size_t(OsuPiste)]);
    }
}

// Line h now ends at point uusi; a new line of type tyyppi runs from uusi to h's old end.
void TPerusKasvuLohko::lineSplit(int32_t h, int32_t uusi, int32_t tyyppi)
{
    const int32_t vanhaLoppu = LineList[size_t(h)].Loppu;
    LineList[size_t(h)].Loppu = uusi;
    LineList.push_back(TPKL_ViivaTyyppi{uusi, vanhaLoppu, tyyppi});
}

// Lines after i move down by one, so an index held across this call may mean another line. An
// invalid index is ignored.
void TPerusKasvuLohko::removeLine(int32_t i)
{
    if (validLine(i))
        LineList.erase(LineList.begin() + i);
}

bool TPerusKasvuLohko::point_to_line_add(const XYZ_Type &XYZ)
{
    if (!validLine(OsuViiva))
        return false;
    // The new point and the second half of the line get the dividing type, while the first half
    // keeps its own. Selecting the new point lets a following point_set drag it at once.
    PointList.push_back(TPKL_PisteTyyppi{XYZ.X, XYZ.Y, XYZ.Z, 2});
    const int32_t uusi = int32_t(PointList.size()) - 1;
    lineSplit(OsuViiva, uusi, 2);
    OsuPiste = uusi;
    OsuViiva = -1;
    return true;
}

bool TPerusKasvuLohko::move(const XYZ_Type &XYZ_old, const XYZ_Type &XYZ_new)
{
    const long double dx = XYZ_new.X - XYZ_old.X;
    const long double dy = XYZ_new.Y - XYZ_old.Y;
    for (TPKL_PisteTyyppi &p : PointList) {
        p.X += dx;
        p.Y += dy;
    }
    for (TPKL_TunnusPisteTyyppi &t : TunnusPointList)
        if (t.TekstiPiste.X != 0 || t.TekstiPiste.Y != 0) {
            t.TunnusPiste.X += dx;
            t.TunnusPiste.Y += dy;
            t.TekstiPiste.X += dx;
            t.TekstiPiste.Y += dy;
        }
    return true;
}

void TPerusKasvuLohko::SetMinXYZ(bool YNLisaa, const XYZ_Type &Min)
{
    // Shifts the whole figure by Min, added or subtracted, so a call with false followed by one
    // with true and the same Min restores the coordinates apart from rounding. Unlike move, tags
    // at (0,0) are shifted too.
    const long double dx = YNLisaa ? Min.X : -Min.X;
    const long double dy = YNLisaa ? Min.Y : -Min.Y;
    for (TPKL_PisteTyyppi &p : PointList) {
        p.X += dx;
        p.Y += dy;
    }
    for (TPKL_TunnusPisteTyyppi &t : TunnusPointList) {
        t.TunnusPiste.X += dx;
        t.TunnusPiste.Y += dy;
        t.TekstiPiste.X += dx;
        t.TekstiPiste.Y += dy;
    }
}

void TPerusKasvuLohko::PKL_Alku_Piste(TCanvas *, int32_t ATyyppi)
{
    if (!validPoint(OsuPiste))
        return;
    // Makes the next AddPiste branch from this existing point instead of from the last one in the
    // list.
    PKL_alkuPiste = OsuPiste;
    PointList[size_t(OsuPiste)].Tyyppi = ATyyppi;
}

void TPerusKasvuLohko::PKL_Alku_Viiva(TCanvas *, const XYZ_Type &AXYZ, int32_t ATyyppi)
{
    if (!validLine(OsuViiva))
        return;
    const int32_t pt = ATyyppi == 1 ? 3 : 2;
    PointList.push_back(TPKL_PisteTyyppi{AXYZ.X, AXYZ.Y, AXYZ.Z, pt});
    const int32_t uusi = int32_t(PointList.size()) - 1;
    lineSplit(OsuViiva, uusi, ATyyppi);
    OsuViiva = -1;
    OsuPiste = uusi;
    PKL_alkuPiste = uusi;
}

void TPerusKasvuLohko::PKL_Loppu_Piste(TCanvas *, int32_t ATyyppi)
{
    if (!validPoint(OsuPiste))
        return;
    PointList[size_t(OsuPiste)].Tyyppi = ATyyppi;
    // The chain normally ends at the last added point. If the start is still pending, no point was
    // added in between, and the dividing line runs straight from that start to the hit point.
    int32_t toinen = int32_t(PointList.size()) - 1;
    if (PKL_alkuPiste >= 0) {
        if (validPoint(PKL_alkuPiste))
            toinen = PKL_alkuPiste;
        PKL_alkuPiste = -1;
    }
    LineList.push_back(TPKL_ViivaTyyppi{OsuPiste, toinen, 2});
}

void TPerusKasvuLohko::PKL_Loppu_Viiva(TCanvas *, const XYZ_Type &AXYZ, int32_t ATyyppi)
{
    if (!validLine(OsuViiva))
        return;
    // AddPiste must come first: it joins the chain to the new point and appends its line, so h
    // still names the hit line when that is split at the point just added.
    const int32_t h = OsuViiva;
    AddPiste(AXYZ, ATyyppi == 1 ? 3 : 2);
    lineSplit(h, int32_t(PointList.size()) - 1, ATyyppi);
}

// Moves one end of the dividing line Viiva to a new place while the end Piste stays. Piste, Viiva
// and LP, the old end, correspond to what PerusKasvu_Piste returns. It gives true also when no
// point or line is selected, in which case nothing changes.
bool TPerusKasvuLohko::PKL_Edit_Loppu(TCanvas *, const XYZ_Type &AXYZ, int32_t Piste, int32_t Viiva,
                                      int32_t ATyyppi, int32_t LP)
{
    if (!validPoint(Piste) || !validLine(Viiva))
        return false;
    if (validPoint(OsuPiste)) {
        const int32_t osu = OsuPiste;
        OsuPiste = -1;
        // Dropping the end on its old place or on the fixed end would give the same line or one of
        // no length, so the graph stays as it is; only the selection is cleared.
        if (osu == LP || osu == Piste)
            return false;
        removeLine(Viiva);
        PointList[size_t(osu)].Tyyppi = ATyyppi == 1 ? 3 : 2;
        LineList.push_back(TPKL_ViivaTyyppi{osu, Piste, 2});
        return true;
    }
    if (validLine(OsuViiva)) {
        const int32_t h = OsuViiva;
        // The new dividing line and the split only append to the list, so Viiva and h remain valid
        // until the old line is removed last. Removing it earlier could shift h to another line.
        AddPistePos(AXYZ, ATyyppi, Piste);
        lineSplit(h, int32_t(PointList.size()) - 1, ATyyppi);
        removeLine(Viiva);
        OsuViiva = -1;
    }
    return true;
}

bool TPerusKasvuLohko::PKL_RistiTesti(const XYZ_Type &, const XYZ_Type &)
{
    OwnerMuutos();
    return true;
}

bool TPerusKasvuLohko::point_del()
{
    if (!validPoint(OsuPiste))
        return true;
    // The snapshot must be taken before the first change. A point with exactly two lines is
    // removed by merging them; one without lines is simply marked; with one line or with three or
    // more the graph is left as it is.
    undo_viivat_alusta();
    const int32_t p = OsuPiste;
    std::vector<int32_t> viivat;
    for (size_t i = 0; i < LineList.size(); ++i)
        if (LineList[i].Alku == p || LineList[i].Loppu == p)
            viivat.push_back(int32_t(i));
    if (viivat.size() == 2) {
        // Deleting point 2 between 1 to 2 and 2 to 3 turns the first line into 1 to 3 and drops
        // the second. The merged line keeps the first one's type and width. As viivat is in rising
        // order, removing the second does not move the first.
        TPKL_ViivaTyyppi &eka = LineList[size_t(viivat[0])];
        const TPKL_ViivaTyyppi &toka = LineList[size_t(viivat[1])];
        const int32_t toinenPaa = toka.Alku == p ? toka.Loppu : toka.Alku;
        // The point is marked, not erased, because erasing it would shift the indexes in all lines
        // after it.
        PointList[size_t(p)].Tyyppi = 0;
        if (eka.Alku == p)
            eka.Alku = toinenPaa;
        else
            eka.Loppu = toinenPaa;
        removeLine(viivat[1]);
        OwnerMuutos();
        OsuPiste = -1;
    } else if (viivat.empty()) {
        PointList[size_t(p)].Tyyppi = 0;
    }
    undo_viivat_talleta();
    return true;
}

void TPerusKasvuLohko::pklPoistaViiva(TCanvas *)
{
    if (!validLine(OsuViiva))
        return;
    undo_viivat_alusta();
    // Removing a line can leave the rest of its chain hanging. If 5 to 6 is deleted from the chain
    // 1, 5, 6, 3, point 5 has one line left and so 1 to 5 goes too, then 6 to 3. The removal stops
    // at 1 and 3, which the boundary still uses at least twice.
    removeLine(OsuViiva);
    OsuViiva = -1;
    // Each round removes one line, so the loop ends within the number of lines.
    for (;;) {
        std::vector<int32_t> kayttoja(PointList.size(), 0);
        for (const TPKL_ViivaTyyppi &l : LineList) {
            ++kayttoja[size_t(l.Alku)];
            ++kayttoja[size_t(l.Loppu)];
        }
        int32_t poistettava = -1;
        for (size_t i = 0; i < LineList.size(); ++i)
            if (kayttoja[size_t(LineList[i].Alku)] == 1 || kayttoja[size_t(LineList[i].Loppu)] == 1) {
                poistettava = int32_t(i);
                break;
            }
        if (poistettava < 0)
            break;
        // Copied rather than referenced, and the counts are rebuilt each round, because the
        // removal changes both the list and the number of uses.
        const TPKL_ViivaTyyppi l = LineList[size_t(poistettava)];
        if (kayttoja[size_t(l.Alku)] == 1)
            PointList[size_t(l.Alku)].Tyyppi = 0;
        if (kayttoja[size_t(l.Loppu)] == 1)
            PointList[size_t(l.Loppu)].Tyyppi = 0;
        removeLine(poistettava);
    }
    OwnerMuutos();
    // Points where the removed chain ended may still be of type 3 although no dividing line
    // reaches them, so the types are derived again from the lines before the redo state is saved.
    PKL_PerusKasvuPisteReset();
    undo_viivat_talleta();
}

void TPerusKasvuLohko::PKL_PerusKasvuPisteReset()
{
    // Derives the point types anew from the lines: all remaining points start as 1, ends of
    // dividing lines become 2, and those also on a boundary line become 3. Removed points stay 0
    // unless a dividing line still uses them.
    for (TPKL_PisteTyyppi &p : PointList)
        if (p.Tyyppi != 0)
            p.Tyyppi = 1;
    LineList.erase(std::remove_if(LineList.begin(), LineList.end(),
                                  [](const TPKL_ViivaTyyppi &l) { return l.Alku == l.Loppu; }),
                   LineList.end());
    for (const TPKL_ViivaTyyppi &l : LineList) {
        TPKL_PisteTyyppi &a = PointList[size_t(l.Alku)];
        TPKL_PisteTyyppi &b = PointList[size_t(l.Loppu)];
        // Ends that nearly coincide are pushed apart to keep the line from having almost no
        // length. They end up 0.03 apart on each axis, above the 0.01 limit, so a second call does
        // not move them again.
        if (std::fabs(a.X - b.X) < 0.01L && std::fabs(a.Y - b.Y) < 0.01L) {
            const long double x = a.X, y = a.Y;
            a.X = x - 0.01L;
            a.Y = y - 0.01L;
            b.X = x + 0.02L;
            b.Y = y + 0.02L;
        }
        // Every dividing line's ends are growth points, so the types agree with the lines.
        if (l.Tyyppi == 2) {
            a.Tyyppi = 2;
            b.Tyyppi = 2;
        }
    }
    // A separate pass is needed because every type 2 mark must be in place first; in a single pass
    // the result would depend on the order of the lines.
    for (const TPKL_ViivaTyyppi &l : LineList)
        if (l.Tyyppi == 1) {
            if (PointList[size_t(l.Alku)].Tyyppi == 2)
                PointList[size_t(l.Alku)].Tyyppi = 3;
            if (PointList[size_t(l.Loppu)].Tyyppi == 2)
                PointList[size_t(l.Loppu)].Tyyppi = 3;
        }
}

// Returns the first tag within the pixel tolerance, or -1. With tekstiKin false, only the
// identifier end counts.
int32_t TPerusKasvuLohko::tunnusAt(QPoint P, bool tekstiKin) const
{
    for (size_t i = 0; i < TunnusPointList.size(); ++i) {
        const TPKL_TunnusPisteTyyppi &t = TunnusPointList[i];
        if (lahella(P, pikseli(t.TunnusPiste)) || (tekstiKin && lahella(P, pikseli(t.TekstiPiste))))
            return int32_t(i);
    }
    return -1;
}

bool TPerusKasvuLohko::PoistaTunnusPiste(QPoint P)
{
    const int32_t i = tunnusAt(P, true);
    if (i < 0)
        return false;
    // The tag versions of the undo calls are used directly, since OsuTunnusPiste is cleared in
    // between and undo_viivat_talleta would then save the lines instead of the tags.
    undo_tunnus_alusta();
    TunnusPointList.erase(TunnusPointList.begin() + i);
    OsuTunnusPiste = -1;
    undo_tunnus_talleta();
    return true;
}

bool TPerusKasvuLohko::EditTunnusPiste(QPoint P)
{
    const int32_t i = tunnusAt(P, true);
    if (i < 0)
        return false;
    undo_tunnus_alusta();
    // The dialog works on a copy, so the stored identifier changes only when the dialog is
    // accepted.
    QString teksti = TunnusPointList[size_t(i)].UusiTunnus;
    if (PKLIkkuna().TunnusDialogi(teksti)) {
        TPKL_TunnusPisteTyyppi &t = TunnusPointList[size_t(i)];
        // Filled on the first accepted change only, so repeated edits keep the identifier from
        // before the first one, as long as that was not empty.
        if (t.VanhaTunnus.isEmpty())
            t.VanhaTunnus = t.UusiTunnus;
        t.UusiTunnus = teksti;
    }
    undo_tunnus_talleta();
    return true;
}

// ---- Sibling programs ------------------------------------------------------------------------

namespace {

// The cultivation year (layer kind) of the layer that holds figure k; empty when none does.
QString tasonVuosi(const TKuvio *k)
{
    if (!g_Tasot || !k)
        return QString();
    for (int i = 0; i < g_Tasot->Count(); ++i) {
        TTaso *t = g_Tasot->Taso(i);
        for (const auto &f : t->Kuviot)
            if (f.get() == k)
                return QString::number(t->Data.Tyyppi);
    }
    return QString();
}

// The growth-parcel fields of a request about identifier point t.
void taytaKasvuKentat(IDDELinkki &l, const TPKL_TunnusPisteTyyppi &t, const TKuvio *k)
{
    l.DDEviesti_vuosi = tasonVuosi(k);
    l.DDEviesti_vl_pa = vl::formatFixed(t.KLAla, 2);
    l.DDEviesti_KLNRO = t.KL_NRO;
    l.DDEviesti_KLtun = t.UusiTunnus;
}

// The sibling accepted: its area is compared with ours and its official identifier taken.
void otaKasvuVastaus(IDDELinkki &l, TPKL_TunnusPisteTyyppi &t)
{
    Nayta_Pinta_ala_Ero(l.DDEviesti_sr_pa, l.DDEviesti_vl_pa);
    t.ViranTunnus = l.DDEviesti_KL_VT;
}

} // namespace

// Sends the data of each tag whose identifier end lies at P and takes over the reply. The result
// tells whether a tag was hit, not whether the link opened or the other program accepted.
bool TPerusKasvuLohko::SRW_KL_MuutaTiedot(TDDEEvent DDE_viesti, QPoint P)
{
    bool loytyi = false;
    IDDELinkki &l = DDELinkki();
    for (size_t i = 0; i < TunnusPointList.size(); ++i) {
        if (!lahella(P, pikseli(TunnusPointList[i].TunnusPiste)))
            continue;
        loytyi = true;
        taytaKasvuKentat(l, TunnusPointList[i], Owner());
        if (!l.OpenDDE() || DDE_viesti != TDDEEvent::MUUTAKASVULOHKO)
            continue;
        // The reply is read only after this request was sent, never the previous exchange's.
        l.DDEviesti_nappi = false;
        l.SendDDE(DDE_viesti);
        if (!l.DDEviesti_nappi)
            continue;
        otaKasvuVastaus(l, TunnusPointList[i]);
    }
    return loytyi;
}

bool TPerusKasvuLohko::SRW_MK_MuutaTiedot(TDDEEvent_HN DDE_viesti, QPoint P)
{
    bool loytyi = false;
    IDDELinkki &l = DDELinkki();
    for (size_t i = 0; i < TunnusPointList.size(); ++i) {
        if (!lahella(P, pikseli(TunnusPointList[i].TunnusPiste)))
            continue;
        loytyi = true;
        taytaKasvuKentat(l, TunnusPointList[i], Owner());
        // The event is checked before opening, so the link is not opened for other events; the
        // request fields have been filled by then in either case.
        if (DDE_viesti != TDDEEvent_HN::MUUTAMETSAKUVIO || !l.OpenDDE_HN())
            continue;
        // Cleared before sending so that a true value afterwards can only come from this exchange.
        l.DDEviesti_nappi = false;
        l.SendDDE_HN(DDE_viesti);
        if (!l.DDEviesti_nappi)
            continue;
        otaKasvuVastaus(l, TunnusPointList[i]);
    }
    return loytyi;
}

// ---- Undo ------------------------------------------------------------------------------------

void TPerusKasvuLohko::undo_viivat_alusta()
{
    // A selected tag diverts the snapshot to the tag list, and undo_viivat_talleta makes the same
    // choice again. OsuTunnusPiste must therefore stay on the same side of zero between the two
    // calls, or the item would pair a new state with an old snapshot of the other kind.
    if (OsuTunnusPiste >= 0) {
        undo_tunnus_alusta();
        return;
    }
    undo_PointList = PointList;
    undo_LineList = LineList;
}

void TPerusKasvuLohko::undo_viivat_talleta()
{
    if (OsuTunnusPiste >= 0) {
        undo_tunnus_talleta();
        return;
    }
    redo_PointList = PointList;
    redo_LineList = LineList;
    // The item gets this object's address together with both states, so it can go back and forward
    // through undo_viivat_tee.
    g_UndoStack.Submit(std::make_unique<TKartta_PLK_UndoItem>(this, undo_PointList, redo_PointList, undo_LineList, redo_LineList,
                                                udPKL_line_edit));
}

void TPerusKasvuLohko::undo_viivat_tee(const TPKL_PisteLista &p, const TPKL_ViivaLista &l)
{
    PointList = p;
    LineList = l;
    // The replaced lists may be shorter or ordered differently, so the old indexes are dropped.
    OsuPiste = OsuViiva = -1;
}

void TPerusKasvuLohko::undo_tunnus_alusta() { undo_TunnusPointList = TunnusPointList; }

void TPerusKasvuLohko::undo_tunnus_talleta()
{
    redo_TunnusPointList = TunnusPointList;
    g_UndoStack.Submit(std::make_unique<TKartta_PLK_UndoItem>(this, undo_TunnusPointList, redo_TunnusPointList));
}

void TPerusKasvuLohko::undo_tunnus_tee(const TPKL_TunnusLista &p)
{
    TunnusPointList = p;
    OsuTunnusPiste = -1;
}

// ---- Drawing ---------------------------------------------------------------------------------

void TPerusKasvuLohko::Draw(TCanvas &C)
{
    C.Pen.Style = psSolid;
    for (const TPKL_ViivaTyyppi &l : LineList) {
        const QPoint p1 = pikseli(PointList[size_t(l.Alku)]);
        const QPoint p2 = pikseli(PointList[size_t(l.Loppu)]);
        if (l.Tyyppi == 2) {
            C.Pen.Color = vari(clBlue);
            C.Pen.Width = Viivaleveys;
        } else {
            C.Pen.Color = vari(l.Leveys != 0 ? clGreen : Suojakaista_Vari);
            C.Pen.Width = kynaLeveys();
        }
        C.MoveTo(p1);
        C.LineTo(p2);
        // The width is written near the middle of the line, only when the line is longer than 20
        // pixels on screen and the whole map is not being drawn, so short lines are not covered by
        // text.
        if (l.Leveys != 0 && !YN_KokoKartta_Piirto) {
            const long double dx = p2.x() - p1.x(), dy = p2.y() - p1.y();
            long double n2 = dx * dx + dy * dy;
            if (n2 <= 0.0001L)
                n2 = 0.01L;
            if (std::sqrt(n2) > 20) {
                const int x = (p1.x() + p2.x()) / 2 - 10;
                const int y = (p1.y() + p2.y()) / 2;
                C.TextOut(x, y, leveysTeksti(l.Leveys));
            }
        }
    }
    // Markers and tags are drawn last so that the lines do not run over them.
    DrawNelio(C);
}

void TPerusKasvuLohko::Draw_PL_KL(TCanvas &C) { drawOutline(C, clRed); }
void TPerusKasvuLohko::Draw_MR_MK(TCanvas &C) { drawOutline(C, clGreen); }

void TPerusKasvuLohko::drawOutline(TCanvas &C, TColor reuna)
{
    const bool kaistat = !(YN_Tulostus || YN_Esikatselu) || Tulostus_Suojakaista;
    const long double zoom = g_State && g_State->KS ? g_State->KS->WZoom : 1.0L;
    for (const TPKL_ViivaTyyppi &l : LineList) {
        const TPKL_PisteTyyppi &A = PointList[size_t(l.Alku)];
        const TPKL_PisteTyyppi &B = PointList[size_t(l.Loppu)];
        const QPoint p1 = pikseli(A);
        const QPoint p2 = pikseli(B);
        const long double dx = p2.x() - p1.x(), dy = p2.y() - p1.y();
        const long double pituus = std::hypot(dx, dy);
        C.Pen.Style = psSolid;
        C.Pen.Width = kynaLeveys();
        C.Pen.Color = vari(reuna);
        if (l.Tyyppi == 2 && pituus > 4) {
            // A boundary between neighbours can come up once for each of them, and dashes drawn
            // from opposite ends would fill each other's gaps. A segment that is turned down here
            // is skipped entirely.
            if (!SegmentNotYetDrawn(xyz(A), xyz(B)))
                continue;
            const long double ux = dx / pituus, uy = dy / pituus;
            auto kohta = [&](long double s) {
                return QPoint(p1.x() + pyorista(ux * s), p1.y() + pyorista(uy * s));
            };
            long double s = 0;
            // Dashes of 4 pixels start every 10, and the last one is stretched to reach p2. A
            // length of 30 gives 0 to 4, 10 to 14 and then 20 to 30. Stopping while at least 4
            // pixels remain keeps the last dash from shrinking to a dot.
            while (pituus - (s + 10) >= 4) {
                C.MoveTo(kohta(s));
                C.LineTo(kohta(s + 4));
                s += 10;
            }
            C.MoveTo(kohta(s));
            C.LineTo(p2);
            continue;
        }
        if (l.Leveys != 0 && kaistat) {
            const long double a = ruutuKulma(p1, p2);
            // The strip edge is a parallel line shifted a quarter turn from the line's direction,
            // and the sign of the width picks the side. For a line going right, a width of 3 and a
            // zoom of 2, the shift is (0,6), which is downwards on screen. At least 2 pixels are
            // used so that it stays apart from the line.
            const long double b = a + (l.Leveys > 0 ? 1 : -1) * std::numbers::pi_v<long double> / 2;
            const long double siirto = std::max<long double>(2, std::fabs(l.Leveys) * zoom);
            const QPoint o(pyorista(siirto * std::cos(b)), pyorista(siirto * std::sin(b)));
            C.Pen.Color = vari(clGreen);
            C.MoveTo(p1 + o);
            C.LineTo(p2 + o);
            C.Pen.Color = vari(reuna);
        }
        C.MoveTo(p1);
        C.LineTo(p2);
    }
}

void TPerusKasvuLohko::DrawNelio(TCanvas &C)
{
    // The markers change the pen, so the caller's pen is saved here and put back at the end. Its
    // mode is also needed below.
    const TPen kyna = C.Pen;
    const bool kierra = PKLIkkuna().SKKierraNappiAlhaalla();
    for (const TPKL_PisteTyyppi &p : PointList) {
        const QPoint q = pikseli(p);
        if (p.Tyyppi == 2)
            nelio(C, q, 4, clWhite);
        else if (p.Tyyppi == 3)
            nelio(C, q, 4, vari(Suojakaista_Vari));
        else if (p.Tyyppi == 1 && kierra)
            nelio(C, q, 2, vari(Suojakaista_Vari));
    }

    std::vector<QString> alat;
    // Gives one area text for each tag, matched by index, together with the status line. The
    // status is shown only while the move-point button is down and not during a pmNotXor pass.
    const QString status = Jaa_Pinta_alat(&alat);
    if (PKLIkkuna().SiirraPisteNappiAlhaalla() && kyna.Mode == pmNotXor)
        PKLIkkuna().Status_Mitta(status);

    // Texts are left out while the text end of a tag is selected and when the whole map is drawn;
    // the squares and the connecting line remain.
    const bool tekstit = !(OsuTunnusPiste >= 0 && !YNTunnus) && !YN_KokoKartta_Piirto;
    for (size_t i = 0; i < TunnusPointList.size(); ++i) {
        const TPKL_TunnusPisteTyyppi &t = TunnusPointList[i];
        const QPoint tu = pikseli(t.TunnusPiste);
        const QPoint te = pikseli(t.TekstiPiste);
        nelio(C, tu, 4, clBlack);
        // Relies on the solid black pen left by the first square. The text end's square comes
        // after the line and covers its end.
        C.MoveTo(tu);
        C.LineTo(te);
        nelio(C, te, 4, clWhite);
        if (!tekstit)
            continue;
        const TFont vanha = C.Font;
        if (g_State)
            C.Font = TFont::fromQFont(g_State->Lohko_Font, clBlack);
        C.Brush.Color = clWhite;
        C.Brush.Style = bsSolid;
        const int k = C.TextHeight(QStringLiteral("Hg"));
        // The identifier sits one text height above the text point and the area right below it, so
        // the two rows meet at the point's level.
        C.TextOut(te.x() + 7, te.y() - k, t.UusiTunnus);
        C.TextOut(te.x() + 7, te.y(), (i < alat.size() ? alat[i] : QStringLiteral("0.00")) + QStringLiteral(" ha "));
        C.Font = vanha;
    }
    C.Pen = kyna;
}

// ---- Registration ----------------------------------------------------------------------------

void RegisterPKLClasses()
{
    // The stream creates objects by this name, so it must stay the same for saved data to load.
    // The factory gives no owner, and methods that report to Owner() have to allow for null.
    RegisterStreamClass(QStringLiteral("TPerusKasvuLohko"), [] { return std::make_unique<TPerusKasvuLohko>(); });
}
