/*
 * Draws, hit-tests, edits and streams two symbol parts, a single point and a point joined by a
 * leader line to a bar chart, and holds the vertex-list and coordinate helpers they build on.
 * Stored positions are map coordinates: Pikseli turns them into window pixels for drawing and hit
 * tests, and Kartta goes the other way. The chart takes its rows from g_ViljKuva, matched by the
 * figure's link code. Drawing the chart sets KuvaKokoP, which the leader line and the chart's hit
 * test then read, so the chart has to be drawn before either gives a result for its current size.
 */
#include "model/vl_kuviot_PTLA.h"

#include "model/vl_asetukset.h"
#include "model/vl_hooks.h"
#include "model/vl_kuviot_PTLA_apu.h"
#include "model/vl_state.h"

#include <algorithm>
#include <cmath>

// The chart records, looked up by Tunnus. While this is null, the chart is drawn as an empty
// frame.
TViljKuvaLista *g_ViljKuva = nullptr;

// ============================================================================================
// Shared helpers

namespace vl_ptla {

QPoint Pikseli(const XYZ_Type &P)
{
    return KT_XYZ_to_XY(P);
}

XYZ_Type Kartta(QPoint P)
{
    // Without a map state the pixel numbers themselves become the coordinates, so callers get a
    // defined value but not a real map position.
    if (g_State && g_State->KS)
        return g_State->XY_to_XYZ(P);
    XYZ_Type r;
    r.X = P.x();
    r.Y = P.y();
    return r;
}

bool JanaOsuu(QPoint P, const XYZ_Type &A, const XYZ_Type &B, XYZ_Type &R)
{
    const QPoint a = Pikseli(A);
    const QPoint b = Pikseli(B);
    const long double ax = a.x() - P.x(), ay = a.y() - P.y();
    const long double bx = b.x() - P.x(), by = b.y() - P.y();
    long double len = std::hypot((long double)(b.x() - a.x()), (long double)(b.y() - a.y()));
    // Keeps the division below defined when both ends fall on one pixel. Such a segment is then
    // hit only by that very pixel, since the distances must stay under 0.1.
    if (len == 0)
        len = 0.1L;
    const long double risti = ax * by - ay * bx;
    if (!(std::fabs(risti) / len < 4))
        return false;
    // The cross product alone measures the distance to the endless line. Requiring P to be nearer
    // to both ends than the length of the segment rules out points beyond either end.
    if (!(std::hypot(ax, ay) < len && std::hypot(bx, by) < len))
        return false;
    const XYZ_Type Q = Kartta(P);
    const long double dqa = std::hypot(Q.X - A.X, Q.Y - A.Y);
    // Measured again in map units, because the ends can share a pixel and still differ on the map,
    // or coincide on the map as well.
    long double mlen = std::hypot(B.X - A.X, B.Y - A.Y);
    if (mlen == 0)
        mlen = 0.1L;
    R = XYZ_Type{};
    R.X = A.X + dqa * (B.X - A.X) / mlen;
    R.Y = A.Y + dqa * (B.Y - A.Y) / mlen;
    return true;
}

// r is half the side of the square. The canvas keeps the pen and brush set here, so a caller that
// draws on must set its own.
void Nelio(TCanvas &C, QPoint p, int r)
{
    C.Pen.Color = clBlack;
    C.Pen.Style = psSolid;
    C.Brush.Color = clWhite;
    C.Brush.Style = bsSolid;
    C.Rectangle(p.x() - r, p.y() - r, p.x() + r, p.y() + r);
}

TFont YleinenFontti()
{
    return g_State ? TFont::fromQFont(g_State->Yleinen_Font, clBlack) : TFont{};
}

TFont VApalkkiFontti()
{
    return g_State ? TFont::fromQFont(g_State->VApalkki_Font, clBlack) : TFont{};
}

bool AidanSisalla(QPoint p)
{
    // The count is held to 0 to Aita_Max + 1 before it is used to index the fence points. The
    // fence is converted to pixels anew on each call, so it follows the current view.
    const int n = std::clamp<int>(Aita_Lkm, 0, Aita_Max + 1);
    std::vector<QPoint> aita;
    aita.reserve(size_t(n));
    for (int i = 0; i < n; ++i)
        aita.push_back(Pikseli(Aita_Pisteet[i]));
    return PointInScreenPolygon(p, aita);
}

// Z is left out, so a part stored through this pair comes back without its height; KirjoitaXYZ is
// the variant that keeps it.
void KirjoitaXY(TStreamWriter &w, const XYZ_Type &p)
{
    w.WriteFloat(p.X);
    w.WriteFloat(p.Y);
}

void LueXY(TStreamReader &r, XYZ_Type &p)
{
    r.ReadFloatTo(p.X);
    r.ReadFloatTo(p.Y);
}

void KirjoitaXYZ(TStreamWriter &w, const XYZ_Type &p)
{
    KirjoitaXY(w, p);
    w.WriteFloat(p.Z);
}

void LueXYZ(TStreamReader &r, XYZ_Type &p)
{
    LueXY(r, p);
    r.ReadFloatTo(p.Z);
}

// Each coordinate is passed on as its 10 stored bytes, with no conversion to a number and back.
// LuePisteet must be called with the same tagit, or it would take a tag for a coordinate or the
// reverse.
void KirjoitaPisteet(TStreamWriter &w, const TPisteLista &L, bool tagit)
{
    w.WriteListBegin();
    for (size_t i = 0; i < L.size(); ++i) {
        const uint8_t *p = L.Tavut(i);
        for (int k = 0; k < 3; ++k)
            w.WriteFloatBytes(p + 10 * k);
        if (tagit)
            w.WriteInteger(L.T(i));
    }
    w.WriteListEnd();
}

void LuePisteet(TStreamReader &r, bool tagit, TPisteLista &L)
{
    // The vertices are written packed straight where they stay: at the end of the block being
    // filled, or else in slots kept between calls and then copied once at the list's exact size.
    constexpr size_t K = TPisteLista::Koko;
    static thread_local std::vector<uint8_t> kerays;
    TPisteLohkoTaytto *taytto = TPisteLohkoTaytto::Nykyinen();
    uint8_t *alku = taytto ? taytto->Loppu() : nullptr;
    // tila is the room in whole vertices, not bytes. With no block being filled, and on the first
    // call on a thread, it is 0, and the loop makes room before the first write.
    size_t tila = alku ? taytto->Vapaana() / K : 0;
    bool lohkossa = alku != nullptr;
    // Written over the file being read: each vertex only behind the file reader's position.
    const TStreamReader *lukija = lohkossa ? taytto->Lukija() : nullptr;
    const size_t kaytetty = lukija ? taytto->Kaytetty() : 0;
    if (!lohkossa) {
        alku = kerays.data();
        tila = kerays.size() / K;
    }
    size_t n = 0;
    r.ReadListBegin();
    while (!r.EndOfList()) {
        // A vertex may go into the block only if its last byte stays at or before the reader's
        // position, because bytes beyond that have not been read yet and would be overwritten. A
        // negative position counts as 0 and so forces the change to the slots.
        if (n == tila
            || (lohkossa && lukija && kaytetty + (n + 1) * K > size_t(std::max<qsizetype>(lukija->Position(), 0)))) {
            // Out of room: on in the slots, which grow.
            const size_t uusi = std::max<size_t>(64, 2 * n);
            // Leaving the block happens at most once per call, and the n vertices already placed
            // there are carried along. The slots grow to at least 64 and then double: full at 64,
            // they become 128.
            if (lohkossa) {
                kerays.resize(std::max(kerays.size(), uusi * K));
                std::memcpy(kerays.data(), alku, n * K);
                lohkossa = false;
            } else {
                kerays.resize(uusi * K);
            }
            // The resize may have moved the buffer, so the start and the room are taken again
            // before p is computed.
            alku = kerays.data();
            tila = kerays.size() / K;
        }
        uint8_t *p = alku + n * K;
        r.ReadFloatBytes(p);
        r.ReadFloatBytes(p + 10);
        r.ReadFloatBytes(p + 20);
        const int32_t t = tagit ? r.ReadInteger() : 0;
        // The tag is copied as bytes, since a packed slot need not be aligned for an int32_t.
        // Without tags 0 is stored, so the slot holds no leftover from an earlier list.
        std::memcpy(p + TPisteLista::PaikkaT, &t, 4);
        ++n;
    }
    r.ReadListEnd();
    if (lohkossa)
        taytto->Ota(L, n);
    else
        L.AsetaTavut(alku, n);
    // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
    if (kerays.size() > 65536 * K) // a huge list once does not stay held
        std::vector<uint8_t>().swap(kerays);
}

std::vector<QPoint> Pikselit(const TPisteLista &L)
{
    std::vector<QPoint> p;
    p.reserve(L.size());
    for (size_t i = 0; i < L.size(); ++i)
        p.push_back(Pikseli(L[i]));
    return p;
}

// The edit counter is raised here because the move changes vertices without going through the
// figure's SetMuutos; without it a layer could go on searching with old boxes.
void SiirraPisteet(TPisteLista &L, long double dx, long double dy)
{
    ++g_KuvioMuutokset;
    L.Siirra(dx, dy);
}

bool JokinAidanSisalla(const TPisteLista &L)
{
    for (size_t i = 0; i < L.size(); ++i)
        if (AidanSisalla(Pikseli(L[i])))
            return true;
    return false;
}

// An index outside the list changes nothing and gives false. After a removal osu becomes -1,
// because the old number would now mean the next vertex: with 2 removed from 0 to 4, the former 3
// sits at 2.
bool PoistaPiste(TPisteLista &L, int32_t &osu)
{
    ++g_KuvioMuutokset;
    if (osu < 0 || osu >= int32_t(L.size()))
        return false;
    L.erase(size_t(osu));
    osu = -1;
    return true;
}

} // namespace vl_ptla

using namespace vl_ptla;

namespace {

// The rotation and the two zooms that end a point-symbol payload.
template <class Param>
void kirjoitaKaantoJaZoom(TStreamWriter &w, const Param &p)
{
    w.WriteFloat(p.Kaanto);
    w.WriteFloat(p.ZoomX);
    w.WriteFloat(p.ZoomY);
}

// The fields must be read in the order kirjoitaKaantoJaZoom writes them, as the stream is read by
// position.
template <class Param>
void lueKaantoJaZoom(TStreamReader &r, Param &p)
{
    p.Kaanto = r.ReadFloat();
    p.ZoomX = r.ReadFloat();
    p.ZoomY = r.ReadFloat();
}

// A missing owner answers false, which is why DrawTunnus can use Owner() without a null check
// after this test.
bool onViljPiste(const TKuvio *k)
{
    return k && k->CheckKuvioTyyppi_VILJPISTE();
}

// A caption: transparent background, the general font in black, top-left at (x, y).
void kirjoitaTeksti(TCanvas &C, int x, int y, const QString &s, const TFont &f, bool lapinakyva)
{
    C.Font = f;
    C.Font.Color = clBlack;
    C.SetBkMode(lapinakyva ? bkTransparent : bkOpaque);
    C.TextOut(x, y, s);
}

} // namespace

// Any value other than 2, 3 and 4 gives a solid line, including 0 and negative numbers.
TPenStyle ReunaTyyli(int32_t T)
{
    switch (T) {
    case 2:
        return psDash;
    case 3:
        return psDot;
    case 4:
        return psDashDot;
    default:
        return psSolid;
    }
}

// The factories make parts without an owner; TKuvio::AddPart sets it when the figure takes the
// part. Until then the parts must cope with a null owner, as their methods here do.
void RegisterPTLAClasses()
{
    // Registering again replaces the factory in place and keeps the order.
    const auto rek = [](const QString &nimi, TStreamFactory f) { RegisterStreamClass(nimi, std::move(f)); };
    rek(QStringLiteral("TPointData"), [] { return std::make_unique<TPointData>(); });
    rek(QStringLiteral("TPointLineData"), [] { return std::make_unique<TPointLineData>(); });
    rek(QStringLiteral("TTextData"), [] { return std::make_unique<TTextData>(); });
    rek(QStringLiteral("TPolyLineData"), [] { return std::make_unique<TPolyLineData>(); });
    rek(QStringLiteral("TAreaData"), [] { return std::make_unique<TAreaData>(); });
}

// ============================================================================================
// TPointData

TPointData::TPointData(TKuvio *owner) : TCData(owner) {}

// ReadData must follow this order value by value. The height of the point is not stored.
void TPointData::WriteData(TStreamWriter &w) const
{
    w.WriteInteger(0); // spare values
    w.WriteInteger(0);
    w.WriteInteger(Tyyppi);
    w.WriteInteger(int32_t(Param.Color));
    KirjoitaXY(w, Param.XYZ);
    kirjoitaKaantoJaZoom(w, Param);
}

// Everything is read into locals and the symbol looked up before any field is set, so an exception
// on the way leaves the part as it was.
void TPointData::ReadData(TStreamReader &r)
{
    const int32_t p1 = r.ReadInteger();
    const int32_t p2 = r.ReadInteger();
    const int32_t t = r.ReadInteger();
    TPisteParam uusi;
    uusi.Color = TColor(r.ReadInteger());
    LueXY(r, uusi.XYZ);
    lueKaantoJaZoom(r, uusi);
    // A stored type without a symbol is a damaged stream (the lookup throws).
    TKuvio_tyyppi *kt = KuvioTyypit().KT_piste_get(TKuvio_tyypit::piste_paikka(t));
    PPP_1 = p1;
    PPP_2 = p2;
    Tyyppi = t;
    Param = uusi;
    KT = kt;
}

namespace {

// The pen, brush and background a symbol is drawn with, whatever the figure before left.
void symbolinKyna(TCanvas &C)
{
    C.Pen.Style = psSolid;
    C.Pen.Width = Viivaleveys;
    C.Brush = TBrush{clWhite, bsSolid, {}};
    C.SetBkMode(bkOpaque);
}

} // namespace

void TPointData::Draw(TCanvas &C)
{
    symbolinKyna(C);
    if (KT)
        KT->Draw(C, Param);
}

void TPointData::DrawTunnus(TCanvas &C)
{
    if (YN_KokoKartta_Piirto || !onViljPiste(Owner()))
        return;
    const QPoint p = Pikseli(Param.XYZ);
    const QString koodi = Owner()->kuvioLinkki_get();
    C.Font = YleinenFontti();
    C.Brush.Color = clWhite;
    C.Brush.Style = bsSolid;
    C.SetBkMode(YN_Tulostus ? bkTransparent : bkOpaque);
    // The code ends 10 pixels left of the point: with the point at x 200 and a text 30 wide, it
    // starts at 160. The width depends on the font, which must therefore be set first.
    C.TextOut(p.x() - 10 - C.TextWidth(koodi), p.y() - 8, koodi);
}

void TPointData::DrawNelio(TCanvas &C)
{
    Nelio(C, Pikseli(Param.XYZ), 4);
}

void TPointData::DrawSelite(TCanvas &C, const QString &Selite)
{
    if (YN_KokoKartta_Piirto)
        return;
    const QPoint p = Pikseli(Param.XYZ);
    kirjoitaTeksti(C, p.x() + 8, p.y() - 8, Selite, YleinenFontti(), true);
}

// A hit returns the stored position, not the clicked one; a miss leaves AXYZ untouched.
TOsuiko TPointData::Osuiko(QPoint P, XYZ_Type &AXYZ)
{
    if (!Lahella(P, Pikseli(Param.XYZ)))
        return osui_Ohi;
    AXYZ = Param.XYZ;
    return osui_Pisteeseen;
}

// Calls with false and then true for the same Min cancel out, apart from rounding: X 500 with
// Min.X 400 becomes 100 and then 500 again.
void TPointData::SetMinXYZ(bool YNLisaa, const XYZ_Type &Min)
{
    const long double s = YNLisaa ? 1 : -1;
    Param.XYZ.X += s * Min.X;
    Param.XYZ.Y += s * Min.Y;
}

void TPointData::GetMinMaxXYZ()
{
    if (Owner())
        Owner()->SetXYZ(Param.XYZ);
}

bool TPointData::type_set(int32_t atype)
{
    Tyyppi = atype;
    // Draw looks at KT and not at Tyyppi, so the two have to change together.
    KT = KuvioTyypit().KT_piste_hae(TKuvio_tyypit::piste_paikka(atype));
    return true;
}

TKuvioParam *TPointData::param_get()
{
    return &Param;
}

bool TPointData::param_set(const TKuvioParam &aparam)
{
    return Param.set_value(aparam);
}

bool TPointData::color_set(TColor acolor)
{
    Param.Color = acolor;
    return true;
}

// Only the difference of the two points counts, so a drag can be applied in steps: from (10, 10)
// to (13, 8) shifts the symbol by (3, -2). The height stays.
bool TPointData::move(const XYZ_Type &XYZ_old, const XYZ_Type &XYZ_new)
{
    Param.XYZ.X += XYZ_new.X - XYZ_old.X;
    Param.XYZ.Y += XYZ_new.Y - XYZ_old.Y;
    if (Owner())
        Owner()->Reset_MinMaxXYZ();
    return true;
}

// The part keeps its only point and reports that nothing was deleted, yet the owner is marked
// changed.
bool TPointData::point_del()
{
    OwnerMuutos();
    return false;
}

bool TPointData::point_set(const XYZ_Type &XYZ)
{
    Param.XYZ = XYZ;
    if (Owner())
        Owner()->SetXYZ(Param.XYZ);
    return true;
}

void TPointData::point_get(XYZ_Type &XYZ)
{
    XYZ = Param.XYZ;
}

// ============================================================================================
// TPointLineData

TPointLineData::TPointLineData(TKuvio *owner) : TCData(owner) {}

void TPointLineData::WriteData(TStreamWriter &w) const
{
    w.WriteInteger(0); // spare values
    w.WriteInteger(0);
    w.WriteInteger(Tyyppi);
    w.WriteInteger(int32_t(Param.Color));
    KirjoitaXY(w, Param.XYZ1);
    KirjoitaXY(w, Param.XYZ2);
    kirjoitaKaantoJaZoom(w, Param);
}

void TPointLineData::ReadData(TStreamReader &r)
{
    const int32_t p1 = r.ReadInteger();
    const int32_t p2 = r.ReadInteger();
    const int32_t t = r.ReadInteger();
    TPisteViivaParam uusi;
    uusi.Color = TColor(r.ReadInteger());
    LueXY(r, uusi.XYZ1);
    LueXY(r, uusi.XYZ2);
    lueKaantoJaZoom(r, uusi);
    // Types from 32 up share the symbols counted from 0: 40 uses index 8, while 7 uses 7. Tyyppi
    // keeps the stored number, so writing the part gives the same value back.
    TKuvio_tyyppi *kt = KuvioTyypit().KT_piste_get(t < 32 ? t : t - 32);
    PPP_1 = p1;
    PPP_2 = p2;
    Tyyppi = t;
    Param.set_value(uusi);
    KT = kt;
}

void TPointLineData::Draw(TCanvas &C)
{
    symbolinKyna(C);
    if (KT) {
        // The renderer takes a one-point parameter, so the symbol's values are copied into
        // m_symboli at every draw and cannot lag behind an edit of Param.
        m_symboli.XYZ = Param.XYZ1;
        m_symboli.Color = Param.Color;
        m_symboli.Kaanto = Param.Kaanto;
        m_symboli.ZoomX = Param.ZoomX;
        m_symboli.ZoomY = Param.ZoomY;
        KT->Draw(C, m_symboli);
    }
    if (!YN_PAP_Naytto)
        return;
    if (onViljPiste(Owner()))
        Draw_Vilj_pylvaat(C);
    // Comes after the chart because the line ends on an edge of the box, whose size the chart
    // drawing has just set.
    DrawJohtoviiva(C);
}

// Joins the symbol to a corner of the chart box. With the symbol at (300, 300), the box corner at
// (100, 100) and a size of 150 x 80, the symbol is right of the box, so ex is 250; the bottom edge
// 180 is above 292, so the line runs from (300, 292) to (250, 180). A symbol inside the box gets
// no line.
void TPointLineData::DrawJohtoviiva(TCanvas &C)
{
    const QPoint S = Pikseli(Param.XYZ1);
    const QPoint B = Pikseli(Param.XYZ2);
    const int KX = KuvaKokoP.x();
    const int KY = KuvaKokoP.y();
    if (B.x() < S.x() && S.x() < B.x() + KX && B.y() < S.y() && S.y() < B.y() + KY)
        return;
    const int ex = S.x() < B.x() + KX ? B.x() : B.x() + KX;
    C.Pen.Style = psSolid;
    if (B.y() + KY <= S.y() - 8) {
        C.MoveTo(S.x(), S.y() - 8);
        C.LineTo(ex, B.y() + KY);
    } else if (B.y() + 8 <= S.y() - 8) {
        C.MoveTo(S.x(), S.y() - 8);
        C.LineTo(ex, B.y() + 8);
    } else {
        C.MoveTo(S.x(), S.y() + 8);
        C.LineTo(ex, B.y() + 8);
    }
}

namespace {

// The header symbols of the chart columns 1 to 7 in the square (x, y) of side t.
void piirraSarakeMerkki(TCanvas &C, int k, int x, int y, int t)
{
    // Columns 1 to 3 are red and 4 to 7 green, in step with the bars, which turn from red to green
    // at class 4.
    const TColor vari = !YN_Varit ? clBlack : (k <= 3 ? clRed : clGreen);
    C.Pen.Color = vari;
    C.Pen.Style = psSolid;
    switch (k) {
    case 1:
        C.Brush.Color = vari;
        C.Brush.Style = bsSolid;
        C.Ellipse(x, y, x + t, y + t);
        break;
    case 2:
        C.Brush.Color = clWhite;
        C.Brush.Style = bsSolid;
        C.Ellipse(x, y, x + t, y + t);
        C.Brush.Color = clRed;
        // The two radii point to opposite corners of the square, so the pie fills half of the
        // circle.
        C.Pie(x, y, x + t, y + t, x, y, x + t, y + t);
        break;
    case 3:
        C.Brush.Style = bsClear;
        C.Ellipse(x, y, x + t, y + t);
        break;
    case 4:
        C.Brush.Style = bsClear;
        C.Rectangle(x, y, x + t, y + t);
        break;
    case 5: {
        C.Brush.Style = bsClear;
        C.Rectangle(x, y, x + t, y + t);
        C.Brush.Color = vari;
        C.Brush.Style = bsSolid;
        const QPoint kolmio[] = {QPoint(x + t, y + t), QPoint(x + t, y), QPoint(x, y + t)};
        C.Polygon(kolmio);
        break;
    }
    case 6:
        C.Brush.Color = vari;
        C.Brush.Style = bsSolid;
        C.Rectangle(x, y, x + t + 1, y + t + 1);
        break;
    case 7: {
        C.Brush.Style = bsClear;
        C.Rectangle(x, y, x + t, y + t);
        // Under the default rounding mode halves go to the even number: a side of 9 gives 4, and
        // 11 gives 6.
        const int m = int(std::nearbyint(t / 2.0));
        C.Brush.Color = vari;
        C.Brush.Style = bsSolid;
        const QPoint vinonelio[] = {QPoint(x + m, y), QPoint(x + t, y + m), QPoint(x + m, y + t), QPoint(x, y + m)};
        C.Polygon(vinonelio);
        break;
    }
    default:
        break;
    }
}

// The rows of a bar picture that can be drawn: whole rows of four texts, at most kpl of them,
// so that neither the list nor the box is overrun.
int piirrettavatRivit(const Tvilj_kuva &v)
{
    // With 11 texts and kpl 5 the result is 2, since the third row is incomplete. A negative kpl
    // gives 0.
    return std::max(0, std::min<int>(int(v.SL.size() / 4), v.kpl));
}

} // namespace

// Each row takes four texts from SL: name, value, unit and class. A first pass over the matching
// records finds the widest name and value, and a second draws, so the columns are already fixed
// when the first line is drawn.
void TPointLineData::Draw_Vilj_pylvaat(TCanvas &C)
{
    const QPoint B = Pikseli(Param.XYZ2);
    if (!g_ViljKuva) {
        const int KX = KuvaKokoP.x();
        const int KY = KuvaKokoP.y();
        C.MoveTo(B.x() + 1, B.y() + 9);
        C.LineTo(B.x() + KX, B.y() + 9);
        C.LineTo(B.x() + KX, B.y() + KY);
        C.LineTo(B.x() + 1, B.y() + KY);
        C.LineTo(B.x() + 1, B.y() + 9);
        return;
    }
    const TFont vanhaFontti = C.Font;
    // Must precede the measurements below, since all column widths and row heights come from this
    // font.
    C.Font = VApalkkiFontti();
    const QString linkki = Owner() ? Owner()->kuvioLinkki_get() : QString();

    int namew = 0, valw = 0;
    for (const Tvilj_kuva &v : *g_ViljKuva) {
        if (v.Tunnus != linkki)
            continue;
        const int rivit = piirrettavatRivit(v);
        for (int s = 0; s < rivit; ++s) {
            namew = std::max(namew, C.TextWidth(v.SL[4 * s]));
            valw = std::max(valw, C.TextWidth(v.SL[4 * s + 1]));
        }
    }
    const int unitw = C.TextWidth(QStringLiteral("mg/l"));
    const int c = C.TextWidth(QStringLiteral("xx"));
    const bool arvot = Asetus_LinkkiNayta_Pylvaan_arvo;

    for (const Tvilj_kuva &v : *g_ViljKuva) {
        if (v.Tunnus != linkki)
            continue;
        // The box follows the count of rows; a count beyond any real list is held so that the
        // pixel arithmetic cannot overflow.
        const int kpl = std::clamp(v.kpl, 0, 100000);
        const int rivit = piirrettavatRivit(v);
        const int r = C.TextHeight(QStringLiteral("XXX"));
        const int KX = arvot ? 8 * c + namew + valw + unitw + 10 : 8 * c + namew + 10;
        // One header row plus kpl rows and a margin: 10 rows of height 15 give 11 * 15 + 18 = 183.
        // The height follows kpl even when SL holds fewer complete rows.
        const int KY = (kpl + 1) * r + 18;
        KuvaKokoP = QPoint(KX, KY);
        const int x0 = B.x();
        const int y0 = B.y() + 8;
        const int gx = x0 + namew;

        C.Pen.Color = clBlack;
        C.Pen.Style = psSolid;
        C.Brush.Color = clWhite;
        C.Brush.Style = bsSolid;
        C.Rectangle(B.x(), B.y() + 8, B.x() + KX, B.y() + KY);
        C.MoveTo(gx + c, y0 + r + 2);
        C.LineTo(gx + 8 * c, y0 + r + 2);
        // Eight lines enclose the seven columns; line k stands for class k.
        for (int k = 1; k <= 8; ++k) {
            C.MoveTo(gx + k * c, y0 + r);
            C.LineTo(gx + k * c, y0 + (kpl + 1) * r + 2);
        }
        int h = 1;
        // In print the gap around the header symbols grows with the column width: a width of 30
        // gives a gap of 3 and a symbol side of 24.
        if (YN_Tulostus)
            h = c < 21 ? 1 : (c < 41 ? 3 : 5);
        const int t = c - 2 * h;
        for (int k = 1; k <= 7; ++k)
            piirraSarakeMerkki(C, k, gx + k * c + h, y0 + 4, t);

        C.Pen.Color = clBlack;
        C.Pen.Style = psSolid;
        const int korkeus = int(std::nearbyint(r / 1.5));
        for (int s = 0; s < rivit; ++s) {
            bool ok = false;
            const double luokka = v.SL[4 * s + 3].trimmed().toDouble(&ok);
            // A class that is not a number draws no bar; numbers are held to the grid.
            if (ok && std::isfinite(luokka)) {
                const double vv = std::clamp(luokka, 1.0, 8.0);
                const int paa = gx + c + int(std::nearbyint(c * (vv - 1)));
                const int yla = y0 + (s + 1) * r + 5;
                C.Brush.Style = bsSolid;
                if (vv >= 4) {
                    C.Brush.Color = clLime;
                    C.Rectangle(gx + 4 * c, yla, paa, yla + korkeus);
                } else {
                    C.Brush.Color = clRed;
                    C.Rectangle(paa, yla, gx + 4 * c, yla + korkeus);
                }
            }
            // A whole-map drawing keeps the bars but leaves out the row texts.
            if (YN_KokoKartta_Piirto)
                continue;
            C.Font.Color = clBlack;
            C.SetBkMode(bkTransparent);
            const int ty = y0 + (s + 1) * r + 2;
            C.TextOut(x0 + 4, ty, v.SL[4 * s]);
            if (arvot) {
                const QString &arvo = v.SL[4 * s + 1];
                // Values are right-aligned to a common edge, and the unit starts 2 pixels after
                // it.
                C.TextOut(gx + 8 * c + valw + 3 - C.TextWidth(arvo), ty, arvo);
                C.TextOut(gx + 8 * c + valw + 5, ty, v.SL[4 * s + 2]);
            }
        }
    }
    C.Font = vanhaFontti;
}

void TPointLineData::DrawTunnus(TCanvas &C)
{
    if (YN_KokoKartta_Piirto || !onViljPiste(Owner()))
        return;
    const QPoint S = Pikseli(Param.XYZ1);
    const QString koodi = Owner()->kuvioLinkki_get();
    C.Font = VApalkkiFontti();
    C.SetBkMode(bkTransparent);
    C.TextOut(S.x() - (YN_Tulostus ? 20 : 10) - C.TextWidth(koodi), S.y() - 8, koodi);
}

void TPointLineData::DrawSelite(TCanvas &C, const QString &Selite)
{
    if (YN_KokoKartta_Piirto)
        return;
    const QPoint p = Pikseli(Param.XYZ1);
    kirjoitaTeksti(C, p.x() + 8, p.y() - 8, Selite, YleinenFontti(), true);
}

// The symbol is tested first, so it wins where the chart covers it. OsuKuvaan records which of the
// two was hit and steers a later point_set; a miss leaves it as it was.
TOsuiko TPointLineData::Osuiko(QPoint P, XYZ_Type &AXYZ)
{
    if (Lahella(P, Pikseli(Param.XYZ1))) {
        OsuKuvaan = false;
        AXYZ = Param.XYZ1;
        return osui_Pisteeseen;
    }
    if (KarttaIkkuna().ComboLinkkiIndex() == 2) {
        const QPoint B = Pikseli(Param.XYZ2);
        // Uses the size left by the latest chart drawing, with the edges themselves counted as
        // outside.
        if (B.x() < P.x() && P.x() < B.x() + KuvaKokoP.x() && B.y() < P.y() && P.y() < B.y() + KuvaKokoP.y()) {
            OsuKuvaan = true;
            AXYZ = Param.XYZ2;
            return osui_Kuvaan;
        }
    }
    return osui_Ohi;
}

void TPointLineData::SetMinXYZ(bool YNLisaa, const XYZ_Type &Min)
{
    const long double s = YNLisaa ? 1 : -1;
    Param.XYZ1.X += s * Min.X;
    Param.XYZ1.Y += s * Min.Y;
}

// Only the symbol counts in the figure's bounding box; the chart's corner XYZ2 is left out.
void TPointLineData::GetMinMaxXYZ()
{
    if (Owner())
        Owner()->SetXYZ(Param.XYZ1);
}

bool TPointLineData::type_set(int32_t atype)
{
    Tyyppi = atype;
    // Type 32 selects index 0 and 71 selects 39. Any other number is stored but leaves the
    // renderer unchanged.
    if (atype >= 32 && atype <= 71)
        KT = KuvioTyypit().KT_piste_get(atype - 32);
    return true;
}

const TFont *TPointLineData::font_get()
{
    if (!g_State)
        return nullptr;
    // One object serves all callers and is refilled on every call, so a caller that needs the old
    // font after another call must copy it.
    static TFont jaettu;
    jaettu = TFont::fromQFont(g_State->VApalkki_Font, clBlack);
    return &jaettu;
}

// Changes the chart font in the common state, so it affects every chart and not just this part. An
// empty name or a size of 0 or less keeps the present one, while the style flags are all
// overwritten.
bool TPointLineData::font_set(const TFont &afont)
{
    if (!g_State)
        return false;
    QFont &f = g_State->VApalkki_Font;
    if (!afont.Name.isEmpty())
        f.setFamily(afont.Name);
    if (afont.Size > 0)
        f.setPointSize(afont.Size);
    f.setBold(afont.Style & fsBold);
    f.setItalic(afont.Style & fsItalic);
    f.setUnderline(afont.Style & fsUnderline);
    f.setStrikeOut(afont.Style & fsStrikeOut);
    return true;
}

TKuvioParam *TPointLineData::param_get()
{
    return &Param;
}

bool TPointLineData::param_set(const TKuvioParam &aparam)
{
    return Param.set_value(aparam);
}

bool TPointLineData::color_set(TColor acolor)
{
    Param.Color = acolor;
    return true;
}

bool TPointLineData::move(const XYZ_Type &XYZ_old, const XYZ_Type &XYZ_new)
{
    // The tool in use or YN_Kuva_Siirto decides which end moves, not the last hit: either the
    // chart or the symbol shifts, and the other stays in place.
    XYZ_Type &p = (KarttaIkkuna().KuvaEditTyokalu() || YN_Kuva_Siirto) ? Param.XYZ2 : Param.XYZ1;
    p.X += XYZ_new.X - XYZ_old.X;
    p.Y += XYZ_new.Y - XYZ_old.Y;
    if (Owner())
        Owner()->Reset_MinMaxXYZ();
    return true;
}

bool TPointLineData::point_del()
{
    OwnerMuutos();
    return false;
}

bool TPointLineData::point_set(const XYZ_Type &XYZ)
{
    // Relies on the last successful Osuiko, so the hit test has to come before this call. Moving
    // the chart leaves the figure's box alone.
    if (OsuKuvaan) {
        Param.XYZ2 = XYZ;
    } else {
        Param.XYZ1 = XYZ;
        if (Owner())
            Owner()->SetXYZ(Param.XYZ1);
    }
    return true;
}

void TPointLineData::point_get(XYZ_Type &XYZ)
{
    // Asking for the point also clears the height stored in the part itself.
    Param.XYZ1.Z = 0;
    XYZ = Param.XYZ1;
}
