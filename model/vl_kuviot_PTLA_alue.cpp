// The area part: geometry, drawing, hit tests, vertex edits and the payload.
#include "model/vl_kuviot_PTLA.h"

#include "model/vl_asetukset.h"
#include "model/vl_kuviot_PTLA_apu.h"

#include <array>
#include <cmath>
#include <set>

using namespace vl_ptla;

namespace {

// Both coordinates must be exactly 0 for a point to count as unset; a point at (0, 5) counts as
// set.
bool onNolla(const XYZ_Type &p)
{
    return p.X == 0 && p.Y == 0;
}

} // namespace

// The renderer parameters hold a pointer to the part's own ring, not a copy, so drawing sees every
// vertex edit at once. Code that replaces Param has to set the pointer again.
TAreaData::TAreaData(TKuvio *owner) : TCData(owner)
{
    Param.Color = 0xFF0000;
    Param.Tyyppi = 7;
    Param.Lista = &PointList;
}

QString TAreaData::kuvioTyyppi() const
{
    return Owner() ? Owner()->KuvioTyyppi : QString();
}

// ---- Payload ---------------------------------------------------------------------------------

void TAreaData::WriteData(TStreamWriter &w) const
{
    // The order and number of values must match ReadData. The first four integers come back as
    // PPP_1 to PPP_4, with the version in the third.
    w.WriteInteger(0); // spare values
    w.WriteInteger(0);
    w.WriteInteger(Versio);
    w.WriteInteger(0);
    w.WriteInteger(AlueTyyppi);
    w.WriteInteger(int32_t(Param.Color));
    KirjoitaPisteet(w, PointList, true);
    KirjoitaXYZ(w, TunnusPiste);
    KirjoitaXYZ(w, TekstiPiste);
    w.WriteFloat(pinta_ala);
    w.WriteFloat(SK_ala);
    w.WriteFloat(SK_pituus);
    w.WriteFloat(0);
    w.WriteFloat(0);
    w.WriteInteger(0);
    w.WriteInteger(0);
}

// The payload is read into locals first and the members are assigned only after the last value, so
// the part keeps its old geometry while reading goes on.
void TAreaData::ReadData(TStreamReader &r)
{
    ++g_KuvioMuutokset;
    int32_t h[4];
    for (int32_t &v : h)
        v = r.ReadInteger();
    const int32_t versio = h[2];
    const int32_t t = r.ReadInteger();
    const TColor vari = TColor(r.ReadInteger());
    // Before version 2 the vertices carry no tags (they read as 0).
    TPisteLista pisteet;
    LuePisteet(r, versio >= 2, pisteet);
    XYZ_Type tunnus, teksti;
    LueXYZ(r, tunnus);
    LueXYZ(r, teksti);
    long double ala = 0, skAla = 0, skPituus = 0;
    // Version 0 payloads end after the two points, and their areas stay 0. From version 1 on,
    // three values are kept and four spare ones are read only to move the stream past them.
    if (versio >= 1) {
        ala = r.ReadFloat();
        skAla = r.ReadFloat();
        skPituus = r.ReadFloat();
        (void)r.ReadFloat();
        (void)r.ReadFloat();
        (void)r.ReadInteger();
        (void)r.ReadInteger();
    }
    TKuvio_tyyppi *kt = KuvioTyypit().KT_alue_get(t);
    PPP_1 = h[0];
    PPP_2 = h[1];
    PPP_3 = h[2];
    PPP_4 = h[3];
    AlueTyyppi = t;
    // The fresh parameters drop the old list pointer, which is why Lista is set again once the
    // ring has been taken over.
    Param = TAlueParam{};
    Param.Color = vari;
    Param.Tyyppi = 7;
    PointList = std::move(pisteet);
    Param.Lista = &PointList;
    TunnusPiste = tunnus;
    TekstiPiste = teksti;
    pinta_ala = ala;
    SK_ala = skAla;
    SK_pituus = skPituus;
    // The hit indexes referred to the previous ring and could lie outside the new one.
    OsuPiste = OsuViiva = -1;
    OsuTunnusPiste = OsuTekstiPiste = false;
    KT = kt;
}

// ---- Drawing ---------------------------------------------------------------------------------

void TAreaData::ClearPoints()
{
    ++g_KuvioMuutokset;
    PointList.clear();
    OsuPiste = OsuViiva = -1;
}

// The label is drawn last in every mode, so it lies on top of the outline and fill.
void TAreaData::Draw(TCanvas &C)
{
    C.Pen.Width = Viivaleveys;
    C.Brush.Color = clWhite;
    C.Brush.Style = bsSolid;
    if (!C.Brush.Bitmap.isNull())
        C.Brush.Bitmap = QImage();
    const TKuvio *k = Owner();
    const bool kl = k && k->CheckKuvioTyyppi_KL();
    const bool pl = k && k->CheckKuvioTyyppi_PL();
    const bool mk = k && k->CheckKuvioTyyppi_MK();
    const bool mr = k && k->CheckKuvioTyyppi_MR();

    const auto renderoi = [&] {
        Param.Kokonaan_Piirretty = isMouseDraw_finish;
        Param.Lista = &PointList;
        if (KT)
            KT->Draw(C, Param);
    };

    // In this mode the parcel kinds bypass their type's renderer. On the edit layer they get a
    // plain outline, closed only once mouse drawing has finished. Elsewhere only the PL and MR
    // kinds get an outline; KL and MK show just what DrawTunnus paints.
    if (Asetus_PL_lapinakyva) {
        if (!(kl || pl || mk || mr)) {
            renderoi();
        } else if (YN_Muokkaustaso_Piirto) {
            if (!PointList.empty()) {
                C.Pen.Color = Param.Color;
                C.Pen.Style = psSolid;
                const QPoint alku = Pikseli(PointList.front());
                C.MoveTo(alku);
                for (size_t i = 1; i < PointList.size(); ++i)
                    C.LineTo(Pikseli(PointList[i]));
                if (isMouseDraw_finish)
                    C.LineTo(alku);
            }
        } else if (pl || mr) {
            C.Pen.Color = Param.Color;
            DrawReunaViiva(C);
        }
    } else {
        Param.Tyyppi = kl ? 1111 : 0;
        renderoi();
    }
    DrawTunnus(C);
}

// The caller sets the pen's colour and width; only the style changes here. Edges are compared as
// pixels, so two edges that coincide at the current scale count as the same one.
void TAreaData::DrawReunaViiva(TCanvas &C)
{
    const size_t n = PointList.size();
    if (n == 0)
        return;
    const std::vector<QPoint> p = Pikselit(PointList);
    // The ring's edges as pixel pairs, to find the edges it also runs the other way.
    using Reuna = std::array<int, 4>;
    const auto reuna = [](QPoint a, QPoint b) { return Reuna{a.x(), a.y(), b.x(), b.y()}; };
    std::set<Reuna> reunat;
    // The modulo adds the closing edge too. If the ring runs A to B and later B to A, both
    // directions are in the set, each finds its reverse, and neither is drawn. An edge whose ends
    // share one pixel is its own reverse and is skipped as well.
    for (size_t j = 0; j < n; ++j)
        reunat.insert(reuna(p[j], p[(j + 1) % n]));

    C.Pen.Style = psSolid;
    C.MoveTo(p[0]);
    for (size_t i = 1; i < n; ++i) {
        if (reunat.count(reuna(p[i], p[i - 1]))) {
            // The pen still has to travel to the end of a skipped edge, or the next line would
            // start from the wrong vertex.
            C.MoveTo(p[i]);
        } else {
            C.Pen.Style = ReunaTyyli(PointList[i - 1].T);
            C.LineTo(p[i]);
        }
    }
    // The closing edge starts at the last vertex and takes its tag.
    if (!reunat.count(reuna(p[0], p[n - 1]))) {
        C.Pen.Style = ReunaTyyli(PointList[n - 1].T);
        C.LineTo(p[0]);
    }
    C.Pen.Style = psSolid;
}

void TAreaData::DrawNelio(TCanvas &C)
{
    for (const XYZ_Type &p : PointList)
        Nelio(C, Pikseli(p), 4);
    const TKuvio *k = Owner();
    if (OnTekstiPiste() && k && (k->CheckKuvioTyyppi_PL() || k->CheckKuvioTyyppi_MR())) {
        Nelio(C, Pikseli(TekstiPiste), 4);
        Nelio(C, Pikseli(TunnusPiste), 4);
    }
}

void TAreaData::DrawSelite(TCanvas &C, const QString &Selite)
{
    if (PointList.empty())
        return;
    // The anchor is the mean of the vertex pixels, not the centroid of the surface, so closely
    // spaced vertices pull the text towards them. Halves round to even: pixels 0 and 5 give 2.5,
    // then 2, and the text starts at x = 4.
    long double sx = 0, sy = 0;
    for (const XYZ_Type &v : PointList) {
        const QPoint q = Pikseli(v);
        sx += q.x();
        sy += q.y();
    }
    const long double n = PointList.size();
    const int mx = int(std::nearbyint(sx / n));
    const int my = int(std::nearbyint(sy / n));
    C.Font = YleinenFontti();
    C.SetBkMode(bkTransparent);
    C.TextOut(mx + 2, my - C.TextHeight(Selite), Selite);
}

// ---- Hit tests -------------------------------------------------------------------------------

TOsuiko TAreaData::Osuiko(QPoint P, XYZ_Type &AXYZ)
{
    // Earlier hits are cleared first, because the edit methods act on whatever these members hold.
    // The tests run from the smallest target to the largest: label points, leader line, vertices,
    // edges, interior. On a miss AXYZ is left as it was.
    OsuTekstiPiste = OsuTunnusPiste = false;
    OsuPiste = OsuViiva = -1;

    // A point at (0, 0) is not set: it is never hit.
    const bool teksti = !onNolla(TekstiPiste);
    const bool tunnus = !onNolla(TunnusPiste);
    if (teksti && Lahella(P, Pikseli(TekstiPiste))) {
        OsuTekstiPiste = true;
        AXYZ = TekstiPiste;
        return osui_TunnusTekstiPisteeseen;
    }
    if (tunnus && Lahella(P, Pikseli(TunnusPiste))) {
        OsuTunnusPiste = true;
        AXYZ = TunnusPiste;
        return osui_TunnusPisteeseen;
    }
    XYZ_Type R;
    if (teksti && tunnus && JanaOsuu(P, TekstiPiste, TunnusPiste, R)) {
        // The leader line counts as the text point.
        OsuTekstiPiste = true;
        AXYZ = TekstiPiste;
        return osui_TunnusTekstiPisteeseen;
    }

    const int n = GetPointCount();
    const std::vector<QPoint> p = Pikselit(PointList);
    // The loop does not stop at the first match, so the last of several close vertices wins.
    for (int i = 0; i < n; ++i)
        if (Lahella(P, p[size_t(i)]))
            OsuPiste = i;
    if (OsuPiste >= 0) {
        AXYZ = PointList[size_t(OsuPiste)];
        return osui_Pisteeseen;
    }
    // The index names the end vertex of the edge. In a triangle i = 3 tests vertex 2 to vertex 0,
    // the closing edge, and OsuViiva becomes 3, as point_to_line_add expects.
    for (int i = 1; i <= n; ++i) {
        if (JanaOsuu(P, PointList[size_t(i - 1)], PointList[size_t(i % n)], R)) {
            OsuViiva = i;
            AXYZ = R;
            return osui_Viivaan;
        }
    }
    if (PointInScreenPolygon(P, p)) {
        AXYZ = Kartta(P);
        return osui_Alueeseen;
    }
    return osui_Ohi;
}

bool TAreaData::Osuiko_Hae_PL(const TPisteLista *&L)
{
    if (!JokinAidanSisalla(PointList))
        return false;
    // The caller gets a pointer to the live ring, valid only as long as this part; when nothing is
    // hit, L is not touched.
    L = &PointList;
    return true;
}

bool TAreaData::Osuiko_Kokonaan_Hae_PL()
{
    // One vertex outside the fence is enough to fail; an empty ring passes.
    for (const XYZ_Type &v : PointList)
        if (!AidanSisalla(Pikseli(v)))
            return false;
    return true;
}

// ---- Box and edits ---------------------------------------------------------------------------

void TAreaData::SetMinXYZ(bool YNLisaa, const XYZ_Type &Min)
{
    ++g_KuvioMuutokset;
    const long double s = YNLisaa ? 1 : -1;
    SiirraPisteet(PointList, s * Min.X, s * Min.Y);
}

void TAreaData::GetMinMaxXYZ()
{
    TKuvio *k = Owner();
    if (!k)
        return;
    for (const XYZ_Type &p : PointList)
        k->SetXYZ(p);
    if (TekstiPiste.X != 0) {
        k->SetXYZ(TunnusPiste);
        k->SetXYZ(TekstiPiste);
    }
}

bool TAreaData::Set_osui_piste(int32_t no)
{
    // The index is stored unchecked; point_set and point_get test its range before using it.
    OsuPiste = no;
    return true;
}

bool TAreaData::Set_osui_viiva(int32_t no)
{
    OsuViiva = no;
    return true;
}

bool TAreaData::type_set(int32_t atype)
{
    AlueTyyppi = atype;
    KT = KuvioTyypit().KT_alue_hae(atype);
    return true;
}

TKuvioParam *TAreaData::param_get()
{
    return &Param;
}

bool TAreaData::param_set(const TKuvioParam &aparam)
{
    ++g_KuvioMuutokset;
    if (!Param.set_value(aparam))
        return false;
    // The list drawn is always the part's own.
    Param.Lista = &PointList;
    return true;
}

bool TAreaData::color_set(TColor acolor)
{
    Param.Color = acolor;
    return true;
}

bool TAreaData::move(const XYZ_Type &XYZ_old, const XYZ_Type &XYZ_new)
{
    ++g_KuvioMuutokset;
    const long double dx = XYZ_new.X - XYZ_old.X;
    const long double dy = XYZ_new.Y - XYZ_old.Y;
    SiirraPisteet(PointList, dx, dy);
    // An unset text point must stay at (0, 0). Shifting it by (10, 10) would make OnTekstiPiste
    // report an identifier that does not exist.
    if (OnTekstiPiste()) {
        TunnusPiste.X += dx;
        TunnusPiste.Y += dy;
        TekstiPiste.X += dx;
        TekstiPiste.Y += dy;
    }
    return true;
}

bool TAreaData::point_del()
{
    ++g_KuvioMuutokset;
    if (!PoistaPiste(PointList, OsuPiste))
        return false;
    OwnerMuutos();
    return true;
}

bool TAreaData::point_set(const XYZ_Type &XYZ)
{
    ++g_KuvioMuutokset;
    // The identifier point goes before the text point and both before a vertex, the same order as
    // in point_get.
    if (OsuTunnusPiste) {
        TunnusPiste.X = XYZ.X;
        TunnusPiste.Y = XYZ.Y;
        TunnusPiste.Z = 0;
        return true;
    }
    if (OsuTekstiPiste) {
        TekstiPiste.X = XYZ.X;
        TekstiPiste.Y = XYZ.Y;
        return true;
    }
    if (OsuPiste < 0 || OsuPiste >= GetPointCount())
        return false;
    PointList.AsetaXY(size_t(OsuPiste), XYZ.X, XYZ.Y);
    return true;
}

void TAreaData::point_get(XYZ_Type &XYZ)
{
    // With nothing hit the caller gets a zeroed point; otherwise only X and Y are filled in.
    XYZ = XYZ_Type{};
    const XYZ_Type *p = nullptr;
    XYZ_Type v;
    if (OsuTunnusPiste) {
        p = &TunnusPiste;
    } else if (OsuTekstiPiste) {
        p = &TekstiPiste;
    } else if (OsuPiste >= 0 && OsuPiste < GetPointCount()) {
        v = PointList[size_t(OsuPiste)];
        p = &v;
    }
    if (p) {
        XYZ.X = p->X;
        XYZ.Y = p->Y;
    }
}

bool TAreaData::point_add(const XYZ_Type &XYZ)
{
    ++g_KuvioMuutokset;
    // The vertex is appended, so it becomes the start of the closing edge.
    PointList.push_back(XYZ);
    if (Owner())
        Owner()->SetXYZ(XYZ);
    return true;
}

bool TAreaData::point_to_line_add(const XYZ_Type &XYZ)
{
    ++g_KuvioMuutokset;
    // OsuViiva is the end vertex of the edge hit; the vertex count is the closing edge.
    const int n = GetPointCount();
    if (OsuViiva < 1 || OsuViiva > n)
        return false;
    XYZ_Type p = IlmanTagia(XYZ);
    // Splitting an edge must not change its look. With OsuViiva = 2, the tag comes from vertex 1
    // and the new vertex goes in at index 2, so both halves keep the style. For the closing edge
    // of a four-vertex ring, OsuViiva is 4 and the insertion appends.
    p.T = PointList[size_t(OsuViiva - 1)].T;
    PointList.insert(size_t(OsuViiva), p);
    // The new vertex becomes the hit one, so a following point_set moves it; the edge index is
    // dropped because that edge is now split.
    OsuPiste = OsuViiva;
    OsuViiva = -1;
    if (Owner()) {
        Owner()->SetXYZ(p);
        Owner()->SetMuutos(true);
    }
    return true;
}
