#include "ui/tools/vl_tool.h"

#include "model/vl_global.h"
#include "model/vl_ohjeet.h"
#include "model/vl_state.h"
#include "model/vl_Undo.h"
#include "model/vl_undo_kartta.h"
#include "ui/tools/vl_karttapaaikkuna.h"

#include <QApplication>

#include <array>
#include <cmath>

TTools *g_Tools = nullptr;

namespace {

ITyokaluKursori *g_kursori = nullptr;
int g_beeps = 0;

} // namespace

std::vector<QPoint> Muodostettu_Alue;
int32_t Muodostettu_Alue_Lkm = 0;

namespace vl_tyokalu {

QPoint pikseli(const XYZ_Type &p) { return g_State ? g_State->XYZ_to_XY(p) : QPoint(); }
XYZ_Type karttaPiste(QPoint p) { return g_State ? g_State->XY_to_XYZ(p) : XYZ_Type{}; }

void viiva(TCanvas &C, QPoint a, QPoint b)
{
    C.MoveTo(a);
    C.LineTo(b);
}

// Callers only compare the count with a stored one; a difference means that the image has been
// drawn anew.
uint64_t renderLaskuri() { return KarttaNakyma() ? KarttaNakyma()->RenderLaskuri() : 0; }

} // namespace vl_tyokalu

// ---------------------------------------------------------------------------------------------
// TKumiviiva

void TKumiviiva::piirra(TCanvas &C) const
{
    // Draws with the stored colour and width, not the canvas's current ones, since not-XOR cancels
    // only when the same lines are repeated with the same pen.
    const TColor vari = C.Pen.Color;
    const int leveys = C.Pen.Width;
    C.Pen.Color = m_vari;
    C.Pen.Width = m_leveys;
    // The mode is left at pmNotXor; Pyyhi and Viivat save the caller's mode and restore it.
    C.Pen.Mode = pmNotXor;
    for (const Jana &j : m_janat) {
        C.MoveTo(j.a);
        C.LineTo(j.b);
    }
    C.Pen.Color = vari;
    C.Pen.Width = leveys;
}

bool TKumiviiva::Naytetty() const { return !m_janat.empty() && !Renderoity(); }
// m_piirretty covers the band never drawn: m_render starts at 0 and could equal the counter before
// the first render.
bool TKumiviiva::Renderoity() const { return !m_piirretty || m_render != vl_tyokalu::renderLaskuri(); }

void TKumiviiva::Pyyhi(TCanvas &C)
{
    const TPenMode tila = C.Pen.Mode;
    // After a render the band is no longer in the image, and drawing it again would add a line
    // instead of removing one.
    if (Naytetty())
        piirra(C);
    m_janat.clear();
    C.Pen.Mode = tila;
}

void TKumiviiva::Viivat(TCanvas &C, std::initializer_list<Jana> janat)
{
    const TPenMode tila = C.Pen.Mode;
    // The old band must go before m_vari and m_leveys are replaced, because it has to be erased
    // with the pen that drew it.
    Pyyhi(C);
    m_janat.assign(janat.begin(), janat.end());
    m_vari = C.Pen.Color;
    m_leveys = C.Pen.Width;
    piirra(C);
    // If the band was drawn at count 5 and the map is then rendered to 6, the next step skips the
    // erase, draws the new band and stores 6.
    m_render = vl_tyokalu::renderLaskuri();
    m_piirretty = true;
    C.Pen.Mode = tila;
}

void TKumiviiva::Suorakaide(TCanvas &C, QPoint a, QPoint b)
{
    // The other two corners: a (10, 20) and b (50, 60) give c (10, 60) and d (50, 20). The corners
    // need no sorting, so the drag may go in any direction.
    const QPoint c(a.x(), b.y()), d(b.x(), a.y());
    Viivat(C, {Jana{a, c}, Jana{c, b}, Jana{b, d}, Jana{d, a}});
}

void AsetaTyokaluKursori(ITyokaluKursori *k) { g_kursori = k; }

namespace vl {
void Beep()
{
    // Counted even without an application object, when no sound can be made.
    ++g_beeps;
    if (qApp)
        QApplication::beep();
}
int BeepCount() { return g_beeps; }
void ResetBeepCount() { g_beeps = 0; }
} // namespace vl

// ---------------------------------------------------------------------------------------------
// TMagneettiTool

void TMagneettiTool::piirraMuoto(TCanvas &C, QPoint XY, bool kolmio)
{
    const int x = XY.x(), y = XY.y();
    // Both shapes are centred on XY and closed by returning to their first point: the triangle is
    // 16 pixels wide and high, the square 8. Erasing repeats the same path, so the shape must
    // depend on XY alone.
    if (kolmio) {
        C.MoveTo(x, y - 8);
        C.LineTo(x - 8, y + 8);
        C.LineTo(x + 8, y + 8);
        C.LineTo(x, y - 8);
    } else {
        C.MoveTo(x - 4, y - 4);
        C.LineTo(x - 4, y + 4);
        C.LineTo(x + 4, y + 4);
        C.LineTo(x + 4, y - 4);
        C.LineTo(x - 4, y - 4);
    }
}

void TMagneettiTool::Piirra_Merkki(TCanvas &C, QPoint XY, TOsuiko Osu)
{
    // A re-render has wiped the marker already: drawing it again would leave a phantom.
    if (m_merkkiPiirrossa != vl_tyokalu::renderLaskuri()) {
        FindP_YN = false;
        FindV_YN = false;
    }
    // Erases the old marker by drawing it again at Find_XY, the place where it was drawn, not at
    // the new XY. At most one of the two flags is left set by this method.
    if (FindP_YN)
        piirraMuoto(C, Find_XY, true);
    else if (FindV_YN)
        piirraMuoto(C, Find_XY, false);
    FindP_YN = false;
    FindV_YN = false;
    if (Osu == osui_Pisteeseen) {
        Find_XY = XY;
        piirraMuoto(C, XY, true);
        FindP_YN = true;
    } else if (Osu == osui_Viivaan) {
        Find_XY = XY;
        piirraMuoto(C, XY, false);
        FindV_YN = true;
    }
    // Stored even when no marker was drawn; the flags tell whether there is one to erase.
    m_merkkiPiirrossa = vl_tyokalu::renderLaskuri();
}

TOsuiko TMagneettiTool::Magneetti(QPoint AP, XYZ_Type &XYZ, QPoint &XY)
{
    // The answers are preset to the mouse position, so every miss below can return without
    // touching them.
    XY = AP;
    XYZ = g_State ? g_State->XY_to_XYZ(AP) : XYZ_Type{};
    if (!SnapModifierDown())
        return osui_Ohi;
    // YNitse marks the tool's own figure for the duration of the search only. It has to be cleared
    // before any later return, or the figure would stay marked.
    if (TK)
        TK->YNitse = true;
    TKuvio *loydetty = nullptr;
    TOsuiko osu = osui_Ohi;
    XYZ_Type p{};
    // The search finds a figure and Osuiko then tells which part of it was hit. Anything but a
    // vertex or an edge counts as a miss.
    if (KarttaTasot().EtsiKuvio(loydetty, AP, false) && loydetty)
        osu = loydetty->Osuiko(AP, p);
    if (TK)
        TK->YNitse = false;
    if (osu != osui_Pisteeseen && osu != osui_Viivaan)
        return osui_Ohi;
    XYZ = p;
    // The pixel is computed from the exact point, so the marker sits on the vertex: a mouse at
    // (103, 98) near a vertex shown at (100, 100) gives XY (100, 100).
    if (g_State)
        XY = g_State->XYZ_to_XY(p);
    return osu;
}

XYZ_Type TMagneettiTool::KiinnitaPiste(QPoint AP)
{
    XYZ_Type XYZ;
    QPoint XY;
    if (Magneetti(AP, XYZ, XY) != osui_Ohi)
        vl::Beep();
    return XYZ;
}

// ---------------------------------------------------------------------------------------------
// TZoomTool

TToolEvent TZoomTool::MouseDown(TCanvas &C, QPoint AP)
{
    (void)C;
    Origo = AP;
    MoveP = AP;
    // A band from an earlier drag is not erased by the first move of this one.
    m_kumi.Unohda();
    Active = true;
    return teNone;
}

TToolEvent TZoomTool::MouseMove(TCanvas &C, QPoint AP)
{
    if (!Active)
        return teNone;
    MoveP = AP;
    m_kumi.Suorakaide(C, Origo, MoveP);
    return teNone;
}

TToolEvent TZoomTool::MouseUp(TCanvas &C, QPoint AP)
{
    (void)C, (void)AP; // the rectangle ends at the last move, not at the release
    if (!Active) // the drag was forgotten when the tool was chosen again
        return teNone;
    Active = false;
    if (g_State) {
        // MoveP starts equal to Origo, so a click without a move passes the same pixel as both
        // corners.
        if (ZoomPos)
            g_State->ZoomPos(Origo, MoveP);
        else
            g_State->ZoomNeg(Origo, MoveP);
    }
    g_UndoStack.Submit(std::make_unique<TKarttaZoomUndoItem>(Origo, MoveP, ZoomPos ? udZoomPos : udZoomNeg));
    return teReDraw;
}

// ---------------------------------------------------------------------------------------------
// TPanTool

TToolEvent TPanTool::MouseDown(TCanvas &C, QPoint AP)
{
    (void)C;
    Ohje_siirra_karttaa_naytolla();
    Origo = AP;
    MoveP = AP;
    m_kumi.Unohda();
    Active = true;
    return teNone;
}

TToolEvent TPanTool::MouseMove(TCanvas &C, QPoint AP)
{
    if (!Active)
        return teNone;
    MoveP = AP;
    m_kumi.Viiva(C, Origo, MoveP);
    return teNone;
}

TToolEvent TPanTool::MouseUp(TCanvas &C, QPoint AP)
{
    (void)C, (void)AP;
    if (!Active) // the drag was forgotten when the tool was chosen again
        return teNone;
    Active = false;
    TToolEvent tulos = teNone;
    const double dx = MoveP.x() - Origo.x();
    const double dy = MoveP.y() - Origo.y();
    // Only a drag longer than 10 pixels pans and gets an undo item: 6 across and 8 down is exactly
    // 10 and does nothing, while 8 and 8, about 11.3, pans.
    if (std::sqrt(dx * dx + dy * dy) > 10.0) {
        if (g_State)
            g_State->Pan(Origo, MoveP);
        g_UndoStack.Submit(std::make_unique<TKarttaZoomUndoItem>(Origo, MoveP, udPan));
        tulos = teReDraw;
    }
    Origo = MoveP;
    return tulos;
}

// ---------------------------------------------------------------------------------------------
// TTools

namespace {

// The tools that snap (their stand-ins are snapping tools, so that a caller may rely on it).
bool magneettinen(int t)
{
    switch (t) {
    case dtEdit: case dtOsaEdit: case dtKuvaEdit: case dtDrawPiste: case dtDrawViljPiste:
    case dtDrawPolyLine: case dtDrawAlue: case dtDrawTeksti: case dtDrawPL: case dtDraw_Hae_PL:
    case dtDrawPKL: case dtPKLEdit: case dtPituus: case dtAla: case dtEditBMP: case dtAsetaEtaisyys:
        return true;
    default:
        return false;
    }
}

} // namespace

TTools::TTools()
{
    ToolList.assign(TDrawingToolList_Lkm, nullptr);
    m_omat.reserve(TDrawingToolList_Lkm);
    auto pan = std::make_unique<TPanTool>();
    // Two entries share one object, which m_omat owns once. The raw pointers stay valid when the
    // unique_ptr moves, since the object itself does not.
    ToolList[dtNone] = pan.get();
    ToolList[dtPan] = pan.get();
    m_omat.push_back(std::move(pan));
    // Fills every index from dtZoomPos to the end, which is why ToolAt finds no null entry.
    for (int t = dtZoomPos; t < TDrawingToolList_Lkm; ++t) {
        std::unique_ptr<TTool> tool;
        if (t == dtZoomPos || t == dtZoomNeg)
            tool = std::make_unique<TZoomTool>(t == dtZoomPos);
        else if (magneettinen(t))
            tool = std::make_unique<TMagneettiTool>();
        else
            tool = std::make_unique<TTool>();
        if (t == dtDrawPL)
            tool->SetTyyppi(1);
        ToolList[size_t(t)] = tool.get();
        m_omat.push_back(std::move(tool));
    }
    Tool = dtNone;
}

TTools::~TTools()
{
    // Another switchboard registered in g_Tools is left in place.
    if (g_Tools == this)
        g_Tools = nullptr;
}

TTool *TTools::ToolAt(TDrawingToolList t) const
{
    const int i = int(t);
    // An index out of range gives the pan tool, so Current() can be used without a null test.
    return i >= 0 && i < int(ToolList.size()) ? ToolList[size_t(i)] : ToolList[dtNone];
}

void TTools::AsetaTyokalu(TDrawingToolList t, std::unique_ptr<TTool> tool)
{
    // A refused tool is destroyed on return, as its ownership has already passed to this call.
    if (!tool || t == dtNone || t == dtPan || int(t) < 0 || int(t) >= TDrawingToolList_Lkm)
        return;
    TTool *vanha = ToolList[size_t(t)];
    // The raw pointer is taken before the move below empties the unique_ptr.
    ToolList[size_t(t)] = tool.get();
    for (auto &p : m_omat)
        if (p.get() == vanha) {
            // The assignment destroys the old tool, so no pointer to it may be kept over this
            // call. Its TK is not deleted with it, because figures belong to their layers.
            p = std::move(tool);
            return;
        }
    m_omat.push_back(std::move(tool));
}

TToolEvent TTools::MouseDown(TCanvas &C, QPoint AP) { return Current()->MouseDown(C, AP); }
TToolEvent TTools::MouseMove(TCanvas &C, QPoint AP) { return Current()->MouseMove(C, AP); }
TToolEvent TTools::MouseUp(TCanvas &C, QPoint AP) { return Current()->MouseUp(C, AP); }
TToolEvent TTools::MouseRDown(TCanvas &C, QPoint AP) { return Current()->MouseRDown(C, AP); }
void TTools::DrawEnd() { Current()->DrawEnd(); }

void TTools::SetTool(TDrawingToolList ATool)
{
    if (int(ATool) < 0 || int(ATool) >= TDrawingToolList_Lkm)
        ATool = dtNone;
    // The old tool is told while it is still current. Choosing the same tool again skips this, but
    // the line setting Active to false still ends its drag or construction.
    if (ATool != Tool)
        Current()->UnSet_Kuvio();
    Tool = ATool;
    // Tools outside these two groups leave the cursor as it was.
    if (g_kursori) {
        if (Tool == dtNone || Tool == dtPan)
            g_kursori->AsetaKursori(Qt::ArrowCursor);
        else if (Tool == dtZoomPos || Tool == dtZoomNeg)
            g_kursori->AsetaKursori(Qt::CrossCursor);
    }
    Current()->SetActive(false);
    // Taken after the change, so it is the figure the new tool still holds from its earlier use,
    // or null.
    m_kuvioValittaessa = Current()->Kuvio();
}

TToolEvent TTools::SetKuvio(TCanvas &C, TKuvio *ATK)
{
    // Only the tools listed here work on a figure chosen from outside. The drawing tools are left
    // out, so their TK changes only when they draw, which KuvioValittaessa relies on.
    switch (Tool) {
    case dtEdit: case dtOsaEdit: case dtOsaPoista: case dtKuvaEdit: case dtLisaaPKL: case dtPLTunnusPKL:
    case dtKLTunnusPKL: case dtPKLPoistaViiva: case dtPKLPoistaPiste: case dtPKLEdit: case dtPLEdit:
    case dtEditBMP: case dtLisaaSK: case dtPoistaSK: case dtAsetaEtaisyys: case dtAsetaBMPEtaisyys:
        Current()->SetKuvio(C, ATK);
        break;
    default:
        break;
    }
    return teNone;
}

TToolEvent TTools::SetTaso(int taso)
{
    // The layer index is not passed on when the tool changes, so it must be given again after
    // SetTool.
    Current()->SetTaso(taso);
    return teNone;
}

TToolEvent TTools::SetTyyppi(int tyyppi)
{
    Current()->SetTyyppi(tyyppi);
    return teNone;
}

TToolEvent TTools::SetTunnus(const QString &Tunnus)
{
    // With another tool current, the text is dropped.
    if (Tool == dtPLTunnusPKL)
        Current()->SetTunnus(Tunnus);
    return teNone;
}

TToolEvent TTools::SetTilaKartta(const QString &ATila, const QString &AKartta)
{
    Current()->SetTilaKartta(ATila, AKartta);
    return teNone;
}

void TTools::Esc_peru() { Current()->Esc_peru(); }
