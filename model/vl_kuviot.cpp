/*
 * Implements a map figure that owns a list of parts and hands drawing, hit tests, measuring and
 * editing on to them, while it keeps the identifiers, display flags and bounding box itself.
 * o_find stores the part that was hit in edit_o, and the o_ calls for points, text, colour and
 * type then work on that part, so a hit has to come before an edit. YNHide marks a deleted figure:
 * its parts stay in memory, but drawing and hit testing pass it by. Edits are reported through
 * SetMuutos, which parts reach through OwnerMuutos. In the stream the figure writes its own
 * fields, and the parts travel as child objects that come back through AdoptChild and AddPart.
 */
#include "model/vl_kuviot.h"

#include "model/vl_asetukset.h"
#include "model/vl_kuviot_PTLA.h"
#include "model/vl_state.h"
#include "platform/vl_format.h"

#include <algorithm>
#include <utility>

// One counter for all figures; AddPart raises it for each part attached.
uint64_t g_KuvioMuutokset = 0;

// ============================================================================================
// TCData

TCData::TCData(TKuvio *owner) : m_owner(owner) {}

TCData::~TCData() = default;

// A part that is not yet attached has no owner, so its changes go unreported until AddPart has set
// one.
void TCData::OwnerMuutos()
{
    if (m_owner)
        m_owner->SetMuutos(true);
}

// ============================================================================================
// TKuvio

namespace {

// The kind queries compare these texts exactly, case included, and WriteData stores the same text.
// Changing a literal would make figures already stored under the old one fail their query.
const QString kPISTE = QStringLiteral("PISTE");
const QString kVILJPISTE = QStringLiteral("VILJPISTE");
const QString kVIIVA = QStringLiteral("VIIVA");
const QString kALUE = QStringLiteral("ALUE");
const QString kTEKSTI = QStringLiteral("TEKSTI");
const QString kPERUSLOHKO = QStringLiteral("PERUSLOHKO");
const QString kTIKEXML_PL = QStringLiteral("TIKEXML_PL");
const QString kPERUSKASVU = QStringLiteral("PERUSKASVU");
const QString kPERUSKUVIO = QStringLiteral("PERUSKUVIO");
const QString kKASVULOHKO = QStringLiteral("KASVULOHKO");
const QString kMETSAREUNA = QStringLiteral("METS\u00C4REUNA");
const QString kMETSAKUVIO = QStringLiteral("METS\u00C4KUVIO");

// An empty box is inside out: the minimum starts at BoxStart and the maximum at -BoxStart, so the
// first point given to SetXYZ replaces both. This holds only while BoxStart is larger than any
// coordinate.
XYZ_Type boxMin()
{
    XYZ_Type p;
    p.X = p.Y = p.Z = TKuvio::BoxStart;
    return p;
}

XYZ_Type boxMax()
{
    XYZ_Type p;
    p.X = p.Y = p.Z = -TKuvio::BoxStart;
    return p;
}

// The map point of a window pixel (the origin while no view exists).
XYZ_Type KuvioKarttaPiste(QPoint P)
{
    return g_State ? g_State->XY_to_XYZ(P) : XYZ_Type{};
}

// Upper-cases only the letters a to z.
QString asciiUpper(const QString &s)
{
    QString r = s;
    // For example 'b' becomes 98 - 97 + 65 = 66, which is 'B', while a letter such as 'ä' keeps
    // its case. CheckKuvioLinkki therefore treats 'ä' and 'Ä' as different.
    for (QChar &c : r)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    return r;
}

} // namespace

TKuvio::TKuvio() : MinXYZ(boxMin()), MaxXYZ(boxMax()) {}

// Until the first move there is no m_siirto, and the caller gets a shared zero point. After that
// the reference points into m_siirto, so its value follows later moves.
const XYZ_Type &TKuvio::o_move_new() const
{
    static const XYZ_Type nolla;
    return m_siirto ? m_siirto->uusi : nolla;
}

const XYZ_Type &TKuvio::o_move_old() const
{
    static const XYZ_Type nolla;
    return m_siirto ? m_siirto->vanha : nolla;
}

TKuvio::~TKuvio()
{
    // edit_o points at a part held in m_parts, so it is dropped before the parts are destroyed.
    // Clearing the list here means the figure's other members still exist while the parts'
    // destructors run.
    edit_o = nullptr;
    m_parts.clear();
}

// Takes ownership of the part; a null part is ignored and gives nullptr. The returned pointer
// stays good when more parts are added, because only the owning pointers can be moved, not the
// parts themselves.
TCData *TKuvio::AddPart(std::unique_ptr<TCData> part)
{
    if (!part)
        return nullptr;
    part->SetOwner(this);
    m_parts.push_back(std::move(part));
    ++g_KuvioMuutokset;
    return m_parts.back().get();
}

// ---- Kind queries ----------------------------------------------------------------------------

bool TKuvio::CheckKuvioTyyppi_PISTE() const { return KuvioTyyppi == kPISTE; }
bool TKuvio::CheckKuvioTyyppi_VILJPISTE() const { return KuvioTyyppi == kVILJPISTE; }
bool TKuvio::CheckKuvioTyyppi_VIIVA() const { return KuvioTyyppi == kVIIVA; }
bool TKuvio::CheckKuvioTyyppi_ALUE() const { return KuvioTyyppi == kALUE; }
bool TKuvio::CheckKuvioTyyppi_TEKSTI() const { return KuvioTyyppi == kTEKSTI; }
bool TKuvio::CheckKuvioTyyppi_PL() const { return KuvioTyyppi == kPERUSLOHKO || KuvioTyyppi == kTIKEXML_PL; }
// This overlaps with CheckKuvioTyyppi_PMK: a figure of kind PERUSKUVIO answers true to both, so
// the order of tests matters to a caller that tells them apart.
bool TKuvio::CheckKuvioTyyppi_PKL() const { return KuvioTyyppi == kPERUSKASVU || KuvioTyyppi == kPERUSKUVIO; }
bool TKuvio::CheckKuvioTyyppi_KL() const { return KuvioTyyppi == kKASVULOHKO; }
bool TKuvio::CheckKuvioTyyppi_MR() const { return KuvioTyyppi == kMETSAREUNA; }
bool TKuvio::CheckKuvioTyyppi_PMK() const { return KuvioTyyppi == kPERUSKUVIO; }
bool TKuvio::CheckKuvioTyyppi_MK() const { return KuvioTyyppi == kMETSAKUVIO; }

// ---- Stream ----------------------------------------------------------------------------------

void TKuvio::WriteData(TStreamWriter &w) const
{
    // A deleted figure is never stored: the writer leaves it out whole (IsStored).
    if (YNHide)
        return;
    // The order of the writes is the format, and ReadData must match it field by field. These two
    // zeros fill the places that are read into PPP1 and PPP2; dropping one would shift every field
    // after it.
    w.WriteInteger(0); // spare values
    w.WriteInteger(0);
    w.WriteInteger(ID);
    w.WriteInteger(Tyyppi);
    w.WriteInteger(Param);
    w.WriteFloat(MinXYZ.X);
    w.WriteFloat(MinXYZ.Y);
    w.WriteFloat(MinXYZ.Z);
    w.WriteFloat(MaxXYZ.X);
    w.WriteFloat(MaxXYZ.Y);
    w.WriteFloat(MaxXYZ.Z);
    w.WriteText(KuvioTyyppi);
    w.WriteText(KuvioTunnus);
    w.WriteText(KuvioTunnus2);
    w.WriteText(KuvioLinkki);
    w.WriteText(Kuvio_PL_tun);
    w.WriteText(Kuvio_KL_kir);
    w.WriteText(Kuvio_KL_Vkir);
    w.WriteText(KuvioVara1);
    w.WriteText(KuvioVara2);
}

void TKuvio::ReadData(TStreamReader &r)
{
    // The flags are not in the stream, so they are set to their starting state here. Muutos is
    // assigned directly, so that loading does not count as a change.
    Muutos = false;
    YNHide = false;
    YNitse = false;
    PPP1 = r.ReadInteger();
    PPP2 = r.ReadInteger();
    ID = r.ReadInteger();
    Tyyppi = r.ReadInteger();
    Param = r.ReadInteger();
    MinXYZ.X = r.ReadFloat();
    MinXYZ.Y = r.ReadFloat();
    MinXYZ.Z = r.ReadFloat();
    MaxXYZ.X = r.ReadFloat();
    MaxXYZ.Y = r.ReadFloat();
    MaxXYZ.Z = r.ReadFloat();
    // The figures of a layer mostly share a few kinds: an equal kind shares the text read before.
    static thread_local QString edellinenTyyppi;
    KuvioTyyppi = r.ReadText();
    // Assigning an equal QString makes both share one buffer and lets go of the copy just read.
    // With kinds ALUE, ALUE, VIIVA, the second figure shares the first one's text and the third
    // becomes the remembered kind. The remembered text is per thread, so parallel reads do not
    // race on it.
    if (KuvioTyyppi == edellinenTyyppi)
        KuvioTyyppi = edellinenTyyppi;
    else
        edellinenTyyppi = KuvioTyyppi;
    KuvioTunnus = r.ReadText();
    KuvioTunnus2 = r.ReadText();
    KuvioLinkki = r.ReadText();
    Kuvio_PL_tun = r.ReadText();
    Kuvio_KL_kir = r.ReadText();
    Kuvio_KL_Vkir = r.ReadText();
    KuvioVara1 = r.ReadText();
    KuvioVara2 = r.ReadText();
}

void TKuvio::ForEachStreamChild(const std::function<void(const TStreamable &)> &fn) const
{
    for (const auto &p : m_parts)
        fn(*p);
}

bool TKuvio::AcceptsChild(const TStreamable &child) const
{
    return dynamic_cast<const TCData *>(&child) != nullptr;
}

void TKuvio::AdoptChild(std::unique_ptr<TStreamable> child)
{
    // The type is checked before release: an object of another class is still owned by child and
    // is destroyed on return. Going through AddPart gives a loaded part its owner, just like a
    // newly made one.
    auto *part = dynamic_cast<TCData *>(child.get());
    if (!part)
        return;
    child.release();
    AddPart(std::unique_ptr<TCData>(part));
}

// ---- Dispatch --------------------------------------------------------------------------------

namespace {

// Canvas holds the canvas only while a draw call is under way, so that it never dangles.
class CanvasKaytossa {
public:
    // The earlier pointer is put back instead of null, so a draw call made inside another leaves
    // the outer canvas in place. The destructor does this on every way out, exceptions included.
    CanvasKaytossa(TKuvio &k, TCanvas &c) : m_k(k), m_vanha(k.Canvas) { k.Canvas = &c; }
    ~CanvasKaytossa() { m_k.Canvas = m_vanha; }

private:
    TKuvio &m_k;
    TCanvas *m_vanha;
};

} // namespace

void TKuvio::drawParts(TCanvas &C)
{
    // The labels get a second pass of their own, so that no part is painted over the label of an
    // earlier one.
    for (const auto &p : m_parts)
        p->Draw(C);
    if (seliteNaytolle_get())
        for (const auto &p : m_parts)
            p->DrawSelite(C, KuvioTunnus);
}

void TKuvio::Draw(TCanvas &AC)
{
    CanvasKaytossa kaytossa(*this, AC);
    if (!YNHide)
        drawParts(AC);
}

void TKuvio::Draw_PL_KL(TCanvas &AC)
{
    CanvasKaytossa kaytossa(*this, AC);
    if (!YNHide)
        for (const auto &p : m_parts)
            p->Draw_PL_KL(AC);
}

void TKuvio::Draw_MR_MK(TCanvas &AC)
{
    CanvasKaytossa kaytossa(*this, AC);
    if (!YNHide)
        for (const auto &p : m_parts)
            p->Draw_MR_MK(AC);
}

void TKuvio::DrawTunnus(TCanvas &AC)
{
    CanvasKaytossa kaytossa(*this, AC);
    if (!YNHide)
        for (const auto &p : m_parts)
            p->DrawTunnus(AC);
}

void TKuvio::DrawLinkkiAlue(TCanvas &AC, int32_t ARasteri)
{
    CanvasKaytossa kaytossa(*this, AC);
    // Stored before the YNHide test, so a hidden figure takes the value too; vuosi in Draw_BMP_KL
    // is handled the same way.
    LinkkiID = ARasteri;
    if (!YNHide)
        for (const auto &p : m_parts)
            p->DrawLinkkiAlue(AC, ARasteri);
}

void TKuvio::DrawLinkkiText(TCanvas &AC, int32_t ATekstit)
{
    CanvasKaytossa kaytossa(*this, AC);
    LinkkiID = ATekstit;
    if (!YNHide)
        for (const auto &p : m_parts)
            p->DrawLinkkiText(AC, ATekstit);
}

void TKuvio::Draw_BMP_PL()
{
    if (!YNHide)
        for (const auto &p : m_parts)
            p->Draw_BMP_PL();
}

void TKuvio::Draw_BMP_KL(int32_t avuosi)
{
    vuosi = avuosi;
    if (!YNHide)
        for (const auto &p : m_parts)
            p->Draw_BMP_KL(avuosi);
}

void TKuvio::DrawNelio(TCanvas &AC)
{
    CanvasKaytossa kaytossa(*this, AC);
    if (!YNHide && Asetus_Tartuntapiste)
        for (const auto &p : m_parts)
            p->DrawNelio(AC);
}

void TKuvio::ClearPoints()
{
    for (const auto &p : m_parts)
        p->ClearPoints();
}

// ---- Hit tests -------------------------------------------------------------------------------

TOsuiko TKuvio::Osuiko(QPoint P, XYZ_Type &AXYZ)
{
    if (YNHide)
        return osui_Ohi;
    const XYZ_Type hiiri = KuvioKarttaPiste(P);
    TOsuiko tulos = osui_Ohi;
    for (const auto &p : m_parts) {
        // A part that reports a hit without a point leaves the mouse point, never a stale one.
        AXYZ = hiiri;
        // The first part that reports a hit wins, so the order of m_parts decides between
        // overlapping parts.
        tulos = p->Osuiko(P, AXYZ);
        if (tulos != osui_Ohi)
            break;
    }
    // The part's own point is kept only when the snap modifier is down and the hit is neither
    // osui_Ohi nor osui_Alueeseen. In the other cases, a miss included, the caller gets the map
    // point of the mouse.
    if (!(SnapModifierDown() && tulos != osui_Ohi && tulos != osui_Alueeseen))
        AXYZ = hiiri;
    return tulos;
}

TOsuiko TKuvio::o_find(QPoint P, XYZ_Type &XYZ)
{
    if (YNHide)
        return osui_Ohi;
    // A miss gives the caller's point back unchanged and leaves edit_o as it was, so an earlier
    // selection survives. Unlike in Osuiko, a hit keeps the part's point whether or not the snap
    // modifier is down.
    const XYZ_Type alku = XYZ;
    const XYZ_Type hiiri = KuvioKarttaPiste(P);
    for (const auto &p : m_parts) {
        XYZ = hiiri;
        const TOsuiko tulos = p->Osuiko(P, XYZ);
        if (tulos != osui_Ohi) {
            edit_o = p.get();
            return tulos;
        }
    }
    XYZ = alku;
    return osui_Ohi;
}

bool TKuvio::Osuiko_Hae_PL(const TPisteLista *&L)
{
    if (YNHide)
        return false;
    for (const auto &p : m_parts)
        if (p->Osuiko_Hae_PL(L))
            return true;
    return false;
}

bool TKuvio::Osuiko_Kokonaan_Hae_PL()
{
    if (YNHide)
        return false;
    for (const auto &p : m_parts)
        if (p->Osuiko_Kokonaan_Hae_PL())
            return true;
    return false;
}

bool TKuvio::Osui_annetun_alueen_sisalle(const std::vector<QPoint> &PisteList)
{
    if (YNHide)
        return false;
    for (const auto &p : m_parts)
        if (p->AsPerusKasvuLohko() && p->Osui_annetun_alueen_sisalle(PisteList))
            return true;
    return false;
}

namespace {

// The first part in [b, e) of the kind that `laji` answers for, or nullptr.
template <class It, class Laji>
TCData *ensimmainenOsa(It b, It e, Laji laji)
{
    const It it = std::find_if(b, e, [&](const std::unique_ptr<TCData> &p) { return laji(*p) != nullptr; });
    return it == e ? nullptr : it->get();
}

auto *alue(TCData &p) { return p.AsAreaData(); }
auto *graafi(TCData &p) { return p.AsPerusKasvuLohko(); }

} // namespace

TCData *TKuvio::firstArea() const { return ensimmainenOsa(m_parts.begin(), m_parts.end(), alue); }

// The list is searched from its end, so the first match is the last area. With parts text, area,
// line, area, firstArea gives the second part and lastArea the fourth.
TCData *TKuvio::lastArea() const { return ensimmainenOsa(m_parts.rbegin(), m_parts.rend(), alue); }

TCData *TKuvio::firstGraph() const { return ensimmainenOsa(m_parts.begin(), m_parts.end(), graafi); }

TCData *TKuvio::lastGraph() const { return ensimmainenOsa(m_parts.rbegin(), m_parts.rend(), graafi); }

// Takes the last area, whereas GetAla and KL_Pisteet_Pois take the first; the two differ once a
// figure has several areas. KD is left untouched when there is none, and neither the kind nor
// YNHide is tested.
bool TKuvio::GetKL(TAreaData *&KD)
{
    TCData *a = lastArea();
    if (!a)
        return false;
    KD = a->AsAreaData();
    return true;
}

bool TKuvio::GetPL(TAreaData *&KD)
{
    return GetKL(KD);
}

bool TKuvio::GetPKL(TPerusKasvuLohko *&KD)
{
    TCData *g = lastGraph();
    if (!g)
        return false;
    KD = g->AsPerusKasvuLohko();
    return true;
}

// ---- Identifiers and flags -------------------------------------------------------------------

QString TKuvio::kuvioLinkki_get() const
{
    // A hidden figure answers with this fixed text, so a caller that compares links does not find
    // it by its stored one.
    return YNHide ? QStringLiteral("_*_") : KuvioLinkki;
}

void TKuvio::seliteNaytolle_set(bool YN)
{
    if (YNHide)
        return;
    // Bit 0 of Param belongs to this flag and bit 1 to korkeusNaytolle_set, and each setter leaves
    // the other bits alone. From Param 2, turning this on gives 3; turning the other off then
    // gives 1.
    Param = YN ? (Param | 1) : (Param & ~1);
}

void TKuvio::korkeusNaytolle_set(bool YN)
{
    if (YNHide)
        return;
    Param = YN ? (Param | 2) : (Param & ~2);
}

bool TKuvio::CheckKuvioLinkki(const QString &KT) const
{
    // Without this test an empty KT would match a figure whose link and suffix are both empty.
    if (KT.isEmpty())
        return false;
    // The link and Kuvio_KL_kir are compared as one text: link "12" with suffix "a" matches "12A".
    return asciiUpper(KT) == asciiUpper(KuvioLinkki + Kuvio_KL_kir);
}

void TKuvio::SetHide()
{
    // The figure is only marked: its parts, and pointers to them such as edit_o, stay alive, which
    // is what lets SetNoHide bring it back.
    YNHide = true;
    SetMuutos(true);
}

void TKuvio::SetNoHide()
{
    YNHide = false;
    SetMuutos(true);
}

bool TKuvio::edit_o_point_yn() const { return edit_o && edit_o->AsPointData(); }
bool TKuvio::edit_o_point_line_yn() const { return edit_o && edit_o->AsPointLineData(); }
bool TKuvio::edit_o_text_yn() const { return edit_o && edit_o->AsTextData(); }
bool TKuvio::edit_o_polyline_yn() const { return edit_o && edit_o->AsPolyLineData(); }
bool TKuvio::edit_o_area_yn() const { return edit_o && edit_o->AsAreaData(); }

// ---- Bounding box and measures ---------------------------------------------------------------

void TKuvio::Reset_MinMaxXYZ()
{
    // SetXYZ can only widen the box, so it has to be emptied first; otherwise it would keep the
    // extent of points that have since moved inwards.
    MinXYZ = boxMin();
    MaxXYZ = boxMax();
    for (const auto &p : m_parts)
        p->GetMinMaxXYZ();
}

void TKuvio::SetXYZ(const XYZ_Type &AXYZ)
{
    // Minimum and maximum are tested separately, not with else, because the first point in an
    // empty box must set both: (5, 7) gives a box from (5, 7) to (5, 7).
    if (AXYZ.X < MinXYZ.X)
        MinXYZ.X = AXYZ.X;
    if (AXYZ.X > MaxXYZ.X)
        MaxXYZ.X = AXYZ.X;
    if (AXYZ.Y < MinXYZ.Y)
        MinXYZ.Y = AXYZ.Y;
    if (AXYZ.Y > MaxXYZ.Y)
        MaxXYZ.Y = AXYZ.Y;
    // A height of zero or less counts as not known. Heights 0, 12 and 15 give the range 12 to 15,
    // and with no positive height the Z range stays inside out.
    if (AXYZ.Z > 0) {
        if (AXYZ.Z < MinXYZ.Z)
            MinXYZ.Z = AXYZ.Z;
        if (AXYZ.Z > MaxXYZ.Z)
            MaxXYZ.Z = AXYZ.Z;
    }
}

bool TKuvio::GetMinMaxXYZ(XYZ_Type &Min, XYZ_Type &Max) const
{
    // The result is true for an empty box as well; a caller can recognise that one by Min.X being
    // greater than Max.X.
    Min = MinXYZ;
    Max = MaxXYZ;
    return true;
}

bool TKuvio::Get_Set_MinMaxXYZ(XYZ_Type &Min, XYZ_Type &Max)
{
    for (const auto &p : m_parts)
        p->SetMinXYZ(false, MinXYZ);
    Min = MinXYZ;
    Max = MaxXYZ;
    return true;
}

void TKuvio::Set_Set_MinMaxXYZ(const XYZ_Type &Min, const XYZ_Type &Max)
{
    // The box is stored before the loop so that the parts are given the new minimum and not the
    // old one.
    MinXYZ = Min;
    MaxXYZ = Max;
    for (const auto &p : m_parts)
        p->SetMinXYZ(true, MinXYZ);
}

long double TKuvio::GetPituus()
{
    if (YNHide)
        return 0;
    // Only the first polyline is measured; lengths are not added up. GetAla treats areas the same
    // way.
    for (const auto &p : m_parts)
        if (p->AsPolyLineData())
            return p->GetPituus();
    return 0;
}

long double TKuvio::GetAla()
{
    if (YNHide)
        return 0;
    TCData *a = firstArea();
    return a ? a->GetAla() : 0;
}

TCData *TKuvio::Get_First_TCData() const
{
    return m_parts.empty() ? nullptr : m_parts.front().get();
}

long double TKuvio::Get_koko_ala_tarkka()
{
    TCData *p = Get_First_TCData();
    // Only the part at the front counts: a graph part behind another part gives 0, although
    // firstGraph would find it. YNHide is not tested here.
    return p && p->AsPerusKasvuLohko() ? p->Get_koko_ala_tarkka() : 0;
}

void TKuvio::Get_anal_pisteet(QStringList &L)
{
    if (YNHide)
        return;
    for (const auto &p : m_parts) {
        if (!p->AsPointLineData())
            continue;
        // Each sample point adds four entries in a fixed order: tag, X, Y and link. Two points add
        // eight, and a reader has to step through the list by four.
        const XYZ_Type xyz = p->GetXYZ();
        L << QStringLiteral("PISTE") << vl::formatFixed(xyz.X, 2) << vl::formatFixed(xyz.Y, 2)
          << KuvioLinkki;
    }
}

// ---- Editing ---------------------------------------------------------------------------------

bool TKuvio::move(const XYZ_Type &XYZ_old, const XYZ_Type &XYZ_new)
{
    // Made at the first move, so a figure that never moves does not carry the two points. Only the
    // latest move is kept, and it is stored before the parts are moved.
    if (!m_siirto)
        m_siirto = std::make_unique<TSiirto>();
    m_siirto->vanha = XYZ_old;
    m_siirto->uusi = XYZ_new;
    for (const auto &p : m_parts)
        p->move(XYZ_old, XYZ_new);
    SetMuutos(true);
    return true;
}

bool TKuvio::move_c(TCanvas &C, const XYZ_Type &XYZ_old, const XYZ_Type &XYZ_new)
{
    // In this mode, drawing the same lines twice restores the pixels, so the first Draw erases the
    // figure at its old place and the second shows it at the new one. The figure must therefore
    // already be on the canvas in this mode. The pen is left in pmCopy whatever its mode was
    // before.
    C.Pen.Mode = pmNotXor;
    Draw(C);
    move(XYZ_old, XYZ_new);
    Draw(C);
    C.Pen.Mode = pmCopy;
    return true;
}

void TKuvio::o_point_cp_move(TCanvas &C, QPoint P)
{
    C.Pen.Mode = pmNotXor;
    Draw(C);
    // The edit has to fall between the two draws, as the first must still see the old shape to
    // erase it. With no part selected the two draws cancel out.
    if (edit_o)
        edit_o->point_set(KuvioKarttaPiste(P));
    Draw(C);
    C.Pen.Mode = pmCopy;
    SetMuutos(true);
}

void TKuvio::o_point_to_line_cp_add(TCanvas &C, QPoint P)
{
    C.Pen.Mode = pmNotXor;
    Draw(C);
    if (edit_o)
        edit_o->point_to_line_add(KuvioKarttaPiste(P));
    Draw(C);
    C.Pen.Mode = pmCopy;
    SetMuutos(true);
}

void TKuvio::o_point_cp_del(TCanvas &C, QPoint P)
{
    C.Pen.Mode = pmNotXor;
    Draw(C);
    // point_del takes no position, so which point goes depends on the part's own state and not on
    // P.
    if (edit_o)
        edit_o->point_del();
    Draw(C);
    C.Pen.Mode = pmCopy;
    SetMuutos(true);
}

bool TKuvio::o_point_xy_set(const XYZ_Type &XYZ)
{
    SetMuutos(true);
    return edit_o ? edit_o->point_set(XYZ) : false;
}

void TKuvio::o_point_xy_get(XYZ_Type &XYZ)
{
    SetMuutos(true);
    if (edit_o)
        edit_o->point_get(XYZ);
}

// With no part selected the getters give null, 0 or an empty text and the setters false. A 0 from
// o_type_get or o_color_get can thus also mean that nothing is selected.
const TFont *TKuvio::o_font_get() { return edit_o ? edit_o->font_get() : nullptr; }
bool TKuvio::o_font_set(const TFont &afont) { return edit_o ? edit_o->font_set(afont) : false; }
int32_t TKuvio::o_type_get() { return edit_o ? edit_o->type_get() : 0; }
bool TKuvio::o_type_set(int32_t atype) { return edit_o ? edit_o->type_set(atype) : false; }
QString TKuvio::o_text_get() { return edit_o ? edit_o->text_get() : QString(); }
bool TKuvio::o_text_set(const QString &atext) { return edit_o ? edit_o->text_set(atext) : false; }
TKuvioParam *TKuvio::o_param_get() { return edit_o ? edit_o->param_get() : nullptr; }
bool TKuvio::o_param_set(const TKuvioParam &aparam) { return edit_o ? edit_o->param_set(aparam) : false; }
TColor TKuvio::o_color_get() { return edit_o ? edit_o->color_get() : 0; }
bool TKuvio::o_color_set(TColor acolor) { return edit_o ? edit_o->color_set(acolor) : false; }

bool TKuvio::o_edit_point_set(int32_t no)
{
    SetMuutos(true);
    return edit_o ? edit_o->Set_osui_piste(no) : false;
}

bool TKuvio::reset()
{
    SetMuutos(true);
    if (edit_o)
        edit_o->TunnusTeksti_Reset();
    return true;
}

bool TKuvio::yhdista_PL_pisteet()
{
    TCData *a = firstArea();
    if (!a)
        return false;
    // Changed only when a vertex moved: leaving editing must not ask to save an unchanged layer.
    if (!a->yhdista_PL_pisteet())
        return false;
    SetMuutos(true);
    return true;
}

bool TKuvio::PoistaTunnusPiste(QPoint P)
{
    TCData *g = firstGraph();
    if (!g)
        return false;
    SetMuutos(true);
    // The result is kept because the text is reset after the removal; EditTunnusPiste resets it
    // before its edit.
    const bool tulos = g->PoistaTunnusPiste(P);
    g->TunnusTeksti_Reset();
    return tulos;
}

bool TKuvio::EditTunnusPiste(QPoint P)
{
    // A graph part takes precedence over an area. Without one, the area is used only for the PL
    // and MR kinds; other figures return false and are not marked as changed.
    if (TCData *g = firstGraph()) {
        SetMuutos(true);
        g->TunnusTeksti_Reset();
        return g->EditTunnusPiste(P);
    }
    TCData *a = firstArea();
    if (a && (CheckKuvioTyyppi_PL() || CheckKuvioTyyppi_MR())) {
        SetMuutos(true);
        return a->EditTunnusPiste(P);
    }
    return false;
}

bool TKuvio::KL_Pisteet_Pois(const QString &KT, TAreaData *&TA)
{
    // The comparison is exact here, unlike in CheckKuvioLinkki: link "12" with suffix "a" matches
    // "12a" but not "12A".
    if (YNHide || !CheckKuvioTyyppi_KL() || KT.isEmpty() || KuvioLinkki + Kuvio_KL_kir != KT)
        return false;
    KuvioTyyppi.clear();
    KuvioTunnus.clear();
    // Hiding comes before the search for an area, so a false result can still mean that the figure
    // was hidden. TA then points into this hidden figure, which still owns the area, so it is
    // valid only as long as the figure lives.
    SetHide();
    TCData *a = firstArea();
    if (!a)
        return false;
    TA = a->AsAreaData();
    return true;
}

void TKuvio::Vanha_KL_Pois()
{
    if (CheckKuvioTyyppi_KL())
        SetHide();
}

void TKuvio::Vanha_MK_Pois()
{
    if (CheckKuvioTyyppi_MK())
        SetHide();
}

bool TKuvio::SetPKL_to_KL_Start()
{
    if (TCData *g = firstGraph())
        g->SetPKL_to_KL_Start();
    PKL_to_KL_Piste = 0;
    // The result tells whether the figure is visible, not whether a graph part was found to reset.
    return !YNHide;
}

// ---- Sibling requests ------------------------------------------------------------------------

bool TKuvio::SRW_KL_MuutaTiedot(QPoint P)
{
    TCData *g = firstGraph();
    if (!g)
        return false;
    // The part's text is reset before the request goes out. P is passed on as a window pixel, with
    // no conversion to a map point here.
    g->TunnusTeksti_Reset();
    return g->SRW_KL_MuutaTiedot(TDDEEvent::MUUTAKASVULOHKO, P);
}

bool TKuvio::SRW_MK_MuutaTiedot(QPoint P)
{
    TCData *g = firstGraph();
    if (!g)
        return false;
    g->TunnusTeksti_Reset();
    return g->SRW_MK_MuutaTiedot(TDDEEvent_HN::MUUTAMETSAKUVIO, P);
}

bool TKuvio::SRW_PL_MuutaTiedot(QPoint P)
{
    TCData *a = firstArea();
    return a ? a->SRW_PL_MuutaTiedot(P) : false;
}

bool TKuvio::SRW_MR_MuutaTiedot(QPoint P)
{
    TCData *a = firstArea();
    return a ? a->HN_MR_MuutaTiedot(P) : false;
}

bool TKuvio::kasvuRequest(TDDEEvent event, QPoint P)
{
    // These requests go to the first area, whereas SRW_KL_MuutaTiedot sends its own to the first
    // graph part. The four callers below differ only in the event.
    TCData *a = firstArea();
    if (!a)
        return false;
    a->TunnusTeksti_Reset();
    return a->SRW_KL_MuutaTiedot(event, P);
}

bool TKuvio::SRW_KL_kasvi(QPoint P) { return kasvuRequest(TDDEEvent::MUUTAKASVI, P); }
bool TKuvio::SRW_KL_suunnittelu(QPoint P) { return kasvuRequest(TDDEEvent::SUUNNITTELU, P); }
bool TKuvio::SRW_KL_toteutetut(QPoint P) { return kasvuRequest(TDDEEvent::TOTEUTETUT, P); }
bool TKuvio::SRW_KL_viljavuus(QPoint P) { return kasvuRequest(TDDEEvent::VILJAVUUS, P); }

// ---- Registration ----------------------------------------------------------------------------

void RegisterKuvioClasses()
{
    // The test makes repeated calls harmless: the class is registered once, and later calls do
    // nothing.
    if (!IsStreamClassRegistered(QStringLiteral("TKuvio")))
        RegisterStreamClass(QStringLiteral("TKuvio"), [] { return std::make_unique<TKuvio>(); });
}

// ---- The box of the searches -----------------------------------------------------------------

bool TKuvio::HakuLaatikko(long double &x0, long double &y0, long double &x1, long double &y1) const
{
    // The box is worked out from the current vertices and not from MinXYZ and MaxXYZ, so it does
    // not depend on an earlier Reset_MinMaxXYZ. A false result means that no box is known, and the
    // four outputs are then left untouched.
    long double a0 = 1e300L, c0 = 1e300L, a1 = -1e300L, c1 = -1e300L;
    auto ota = [&](const XYZ_Type &p) {
        a0 = std::min(a0, p.X);
        c0 = std::min(c0, p.Y);
        a1 = std::max(a1, p.X);
        c1 = std::max(c1, p.Y);
    };
    if (m_parts.empty())
        return false;
    for (const auto &osa : m_parts) {
        if (TAreaData *a = osa->AsAreaData()) {
            // Vertices (10, 20) and (30, 50), an identifier point at (35, 25) and a label point at
            // (0, 0) give the box 10, 20 to 35, 50. A point at (0, 5) would count, since only both
            // coordinates being zero means not set.
            for (const XYZ_Type &p : a->PointList)
                ota(p);
            // An identifier or label point at (0, 0) is not set and never hit.
            for (const XYZ_Type *p : {&a->TunnusPiste, &a->TekstiPiste})
                if (p->X != 0 || p->Y != 0)
                    ota(*p);
        } else if (TPolyLineData *v = osa->AsPolyLineData()) {
            for (const XYZ_Type &p : v->PointList)
                ota(p);
        } else {
            // One part of any other kind leaves the whole figure without a box, because a box of
            // the remaining parts would not cover it. An area together with a text gives false.
            return false;
        }
    }
    // Parts without any points leave the starting values, where the minimum is above the maximum.
    // A single point passes, as a box of zero size.
    if (!(a0 <= a1 && c0 <= c1))
        return false;
    x0 = a0;
    y0 = c0;
    x1 = a1;
    y1 = c1;
    return true;
}
