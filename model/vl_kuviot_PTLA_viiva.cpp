// The polyline part.
#include "model/vl_kuviot_PTLA.h"

#include "model/vl_kuviot_PTLA_apu.h"

#include <cmath>

using namespace vl_ptla;

TPolyLineData::TPolyLineData(TKuvio *owner) : TCData(owner) {}

// The order of values is the contract with ReadData. The leading 1 sets the bit that ReadData
// tests before it takes the width, the line size and one spare integer, so those three must be
// written whenever it is 1.
void TPolyLineData::WriteData(TStreamWriter &w) const
{
    // Always the header with the double-line values.
    w.WriteInteger(1);
    w.WriteInteger(0);
    w.WriteInteger(0);
    w.WriteInteger(0);
    w.WriteInteger(Tyyppi);
    w.WriteInteger(int32_t(Param.Color));
    w.WriteFloat(Param.KaksoisviivaLeveys);
    w.WriteInteger(Param.ViivaKoko);
    w.WriteInteger(0);
    KirjoitaPisteet(w, PointList, false);
}

// Everything is read into locals and the line type looked up before the first member changes, so
// an exception on the way would leave the old line whole.
void TPolyLineData::ReadData(TStreamReader &r)
{
    ++g_KuvioMuutokset;
    int32_t h[4];
    for (int32_t &v : h)
        v = r.ReadInteger();
    const int32_t t = r.ReadInteger();
    TViivaParam uusi;
    uusi.Color = TColor(r.ReadInteger());
    // Bit 0 of the first header value says whether the double-line values are present; without it
    // the width and line size keep the TViivaParam defaults.
    if (h[0] & 1) {
        uusi.KaksoisviivaLeveys = r.ReadFloat();
        uusi.ViivaKoko = r.ReadInteger();
        (void)r.ReadInteger();
    }
    TPisteLista pisteet;
    LuePisteet(r, false, pisteet);
    TKuvio_tyyppi *kt = KuvioTyypit().KT_viiva_get(t);
    PPP_1 = h[0];
    PPP_2 = h[1];
    PPP_3 = h[2];
    PPP_4 = h[3];
    Tyyppi = t;
    Param = uusi;
    PointList = std::move(pisteet);
    // The marks are indexes into the replaced list and would point at unrelated vertices.
    OsuPiste = OsuViiva = -1;
    KT = kt;
}

void TPolyLineData::ClearPoints()
{
    ++g_KuvioMuutokset;
    PointList.clear();
    OsuPiste = OsuViiva = -1;
}

// Draws segment by segment through KT, handing over each segment's ends and the vertices before
// and after it; with no KT or fewer than two vertices nothing is drawn.
void TPolyLineData::Draw(TCanvas &C)
{
    const size_t n = PointList.size();
    if (n < 2 || !KT)
        return;
    XYZ_Type p1, p2, ap, lp;
    for (size_t i = 0; i + 1 < n; ++i) {
        p1 = PointList[i];
        p2 = PointList[i + 1];
        // At the ends of the line the missing neighbour is replaced by the segment's own end. With
        // 3 vertices, segment 0 gets ap = 0 and lp = 2, and segment 1 gets ap = 0 and lp = 2 as
        // well.
        ap = PointList[i > 0 ? i - 1 : i];
        lp = PointList[i + 2 < n ? i + 2 : i + 1];
        Param.p1 = &p1;
        Param.p2 = &p2;
        Param.AP = &ap;
        Param.LP = &lp;
        KT->Draw(C, Param);
    }
    Param.p1 = Param.p2 = Param.AP = Param.LP = nullptr; // they were this call's copies
    // The vertices may move or go; the parameters keep no reference to them.
    Param.p1 = Param.p2 = Param.AP = Param.LP = nullptr;
}

void TPolyLineData::DrawNelio(TCanvas &C)
{
    for (const XYZ_Type &p : PointList)
        Nelio(C, Pikseli(p), 4);
}

void TPolyLineData::DrawSelite(TCanvas &C, const QString &Selite)
{
    if (PointList.empty())
        return;
    const QPoint p = Pikseli(PointList.front());
    C.Pen.Color = clBlack;
    C.Pen.Style = psSolid;
    C.Brush.Style = bsClear;
    C.Rectangle(p.x() - 2, p.y() - 2, p.x() + 2, p.y() + 2);
    if (YN_KokoKartta_Piirto)
        return;
    C.Font = YleinenFontti();
    C.SetBkMode(bkTransparent);
    C.TextOut(p.x() + 2, p.y() - C.TextHeight(Selite), Selite);
}

// Vertices are tried before segments, since a pixel near a vertex can also lie on the segments
// meeting there. The lowest index wins, and a miss leaves AXYZ untouched.
TOsuiko TPolyLineData::Osuiko(QPoint P, XYZ_Type &AXYZ)
{
    OsuPiste = OsuViiva = -1;
    const int n = int(PointList.size());
    for (int i = 0; i < n; ++i) {
        if (Lahella(P, Pikseli(PointList[size_t(i)]))) {
            OsuPiste = i;
            AXYZ = PointList[size_t(i)];
            return osui_Pisteeseen;
        }
    }
    for (int i = 1; i < n; ++i) {
        XYZ_Type R;
        if (JanaOsuu(P, PointList[size_t(i - 1)], PointList[size_t(i)], R)) {
            // The mark is the segment's end vertex, so it runs from 1 to n - 1.
            OsuViiva = i;
            AXYZ = R;
            return osui_Viivaan;
        }
    }
    return osui_Ohi;
}

// On a hit L points at this part's own list, not a copy, so it is valid only while the part lives.
bool TPolyLineData::Osuiko_Hae_PL(const TPisteLista *&L)
{
    if (!JokinAidanSisalla(PointList))
        return false;
    L = &PointList;
    return true;
}

void TPolyLineData::SetMinXYZ(bool YNLisaa, const XYZ_Type &Min)
{
    ++g_KuvioMuutokset;
    const long double s = YNLisaa ? 1 : -1;
    SiirraPisteet(PointList, s * Min.X, s * Min.Y);
}

void TPolyLineData::GetMinMaxXYZ()
{
    if (!Owner())
        return;
    for (const XYZ_Type &p : PointList)
        Owner()->SetXYZ(p);
}

// The number is stored unchecked; point_set and point_get test the range when they use it.
bool TPolyLineData::Set_osui_piste(int32_t no)
{
    OsuPiste = no;
    return true;
}

bool TPolyLineData::Set_osui_viiva(int32_t no)
{
    OsuViiva = no;
    return true;
}

bool TPolyLineData::type_set(int32_t atype)
{
    Tyyppi = atype;
    KT = KuvioTyypit().KT_viiva_hae(atype);
    return true;
}

TKuvioParam *TPolyLineData::param_get()
{
    return &Param;
}

bool TPolyLineData::param_set(const TKuvioParam &aparam)
{
    ++g_KuvioMuutokset;
    if (!Param.set_value(aparam))
        return false;
    // The segment references belong to the drawing of this part.
    Param.p1 = Param.p2 = Param.AP = Param.LP = nullptr;
    return true;
}

bool TPolyLineData::color_set(TColor acolor)
{
    Param.Color = acolor;
    return true;
}

bool TPolyLineData::move(const XYZ_Type &XYZ_old, const XYZ_Type &XYZ_new)
{
    ++g_KuvioMuutokset;
    const long double dx = XYZ_new.X - XYZ_old.X;
    const long double dy = XYZ_new.Y - XYZ_old.Y;
    SiirraPisteet(PointList, dx, dy);
    return true;
}

// PoistaPiste clears the mark, so a second call returns false until another vertex is marked.
bool TPolyLineData::point_del()
{
    ++g_KuvioMuutokset;
    if (!PoistaPiste(PointList, OsuPiste))
        return false;
    OwnerMuutos();
    return true;
}

bool TPolyLineData::point_set(const XYZ_Type &XYZ)
{
    ++g_KuvioMuutokset;
    if (OsuPiste < 0 || OsuPiste >= GetPointCount())
        return false;
    // Starting from a copy of the vertex keeps its tag while X, Y and Z are replaced.
    XYZ_Type p = PointList[size_t(OsuPiste)];
    p.X = XYZ.X;
    p.Y = XYZ.Y;
    p.Z = XYZ.Z;
    PointList.Aseta(size_t(OsuPiste), p);
    return true;
}

// Only X and Y are filled in; without a valid marked vertex XYZ comes back as a default point.
void TPolyLineData::point_get(XYZ_Type &XYZ)
{
    XYZ = XYZ_Type{};
    if (OsuPiste < 0 || OsuPiste >= GetPointCount())
        return;
    XYZ.X = PointList[size_t(OsuPiste)].X;
    XYZ.Y = PointList[size_t(OsuPiste)].Y;
}

bool TPolyLineData::point_add(const XYZ_Type &XYZ)
{
    ++g_KuvioMuutokset;
    const XYZ_Type p = IlmanTagia(XYZ);
    PointList.push_back(p);
    if (Owner())
        Owner()->SetXYZ(p);
    return true;
}

bool TPolyLineData::point_to_line_add(const XYZ_Type &XYZ)
{
    ++g_KuvioMuutokset;
    // OsuViiva is the end vertex of the segment hit (the count appends).
    if (OsuViiva < 1 || OsuViiva > GetPointCount())
        return false;
    // Inserting before the end vertex puts the point inside the segment: a hit between vertices 1
    // and 2 gives OsuViiva 2, the new vertex becomes number 2 and the old one 3. The new vertex is
    // then the marked one, so point_set can move it straight away.
    PointList.insert(size_t(OsuViiva), IlmanTagia(XYZ));
    OsuPiste = OsuViiva;
    OsuViiva = -1;
    return true;
}

// Length on the plane, ignoring Z: (0,0), (3,4), (3,10) gives 5 + 6 = 11. Fewer than two vertices
// give 0.
long double TPolyLineData::GetPituus()
{
    long double s = 0;
    for (size_t i = 1; i < PointList.size(); ++i)
        s += std::hypot(PointList.X(i) - PointList.X(i - 1), PointList.Y(i) - PointList.Y(i - 1));
    return s;
}
