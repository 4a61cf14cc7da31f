/*
 * Turns presses, moves and releases on the map into new figures on the edit layer. The point,
 * sample point and text tools finish their figure in a single press, the latter two after a
 * dialog. The line, area and outline tools share a construction: the figure is made first,
 * releases add vertices through LisaaKulma, moves stretch a rubber line from the last vertex, and
 * DrawEnd closes it and submits its undo item once. The last vertex is kept as a map point and
 * turned into a pixel again on each move, so zooming or panning in the middle of a construction
 * does not displace it.
 */
#include "ui/tools/vl_piirtotyokalut.h"

#include "model/vl_asetukset.h"
#include "model/vl_kuviot_PTLA.h"
#include "model/vl_peruskasvulohko.h"
#include "model/vl_state.h"
#include "model/vl_taso.h"
#include "model/vl_tasot.h"
#include "model/vl_Undo.h"
#include "model/vl_undo_kartta.h"
#include "platform/vl_format.h"
#include "ui/dialogs/vl_TekstiMuokkausFrm.h"
#include "ui/dialogs/vl_dialogisauma.h"
#include "ui/tools/vl_karttapaaikkuna.h"
#include "ui/dialogs/vl_vilj_tunnusFrm.h"

#include <QLabel>
#include <QLineEdit>

#include <cmath>

XYZ_Type PL_Tunnus_Piste;

using namespace vl_tyokalu;

namespace {

// The parent for the dialogs; without a main window it is null and the dialog has no parent.
QWidget *ikkuna() { return KarttaPaaikkuna() ? KarttaPaaikkuna()->Lomake() : nullptr; }

void statusMitta(const QString &teksti)
{
    if (IKarttaPaaikkuna *w = KarttaPaaikkuna(); w && w->Ohjaimet.Status_Mitta)
        w->Ohjaimet.Status_Mitta->setText(teksti);
}

// Distance in the plane: only X and Y count, so a difference of 3 in X and 4 in Y gives 5 whatever
// the other fields hold.
long double etaisyys(const XYZ_Type &a, const XYZ_Type &b)
{
    const long double dx = b.X - a.X, dy = b.Y - a.Y;
    return std::sqrt(dx * dx + dy * dy);
}

void lahetaUndo(TKuvio *k, TundoKarttaTool laji)
{
    if (k)
        g_UndoStack.Submit(std::make_unique<TKartta_add_TK_UndoItem>(k, laji));
}

} // namespace

// ---------------------------------------------------------------------------------------------
// TDrawTool

TTaso *TDrawTool::MuokkausTaso() const { return g_Tasot ? g_Tasot->Taso(Taso) : nullptr; }

// The layer takes ownership, so the returned pointer is borrowed. Callers test it for null before
// they change their own state, which leaves the tool idle when there is no edit layer.
TKuvio *TDrawTool::UusiKuvio(const QString &laji)
{
    TTaso *t = MuokkausTaso();
    if (!t)
        return nullptr;
    auto k = std::make_unique<TKuvio>();
    k->kuvioID_set(0);
    k->kuvioTyyppi_set(laji);
    k->SetMuutos(true);
    return t->AddKuvio(std::move(k));
}

// Between constructions TK still points to the previous figure, and Magneetti leaves TK out of its
// search. Clearing it for the call lets a new figure snap to the one just drawn; it is put back
// because Kuvio() reports it.
TOsuiko TDrawTool::Kohdista(QPoint AP, XYZ_Type &XYZ, QPoint &XY)
{
    if (Active)
        return Magneetti(AP, XYZ, XY); // the figure being drawn is left out
    TKuvio *edellinen = TK;
    TK = nullptr;
    const TOsuiko osu = Magneetti(AP, XYZ, XY);
    TK = edellinen;
    return osu;
}

// ---------------------------------------------------------------------------------------------
// Point and sample point

TToolEvent TDrawPisteTool::MouseDown(TCanvas &C, QPoint AP)
{
    (void)C;
    TKuvio *k = UusiKuvio(QStringLiteral("PISTE"));
    if (!k)
        return teNone;
    auto *p = k->AddNew<TPointData>();
    p->point_set(karttaPiste(AP));
    p->type_set(Asetus_Oletus_Pistetyyppi);
    p->color_set(TColor(Asetus_Oletus_Vari));
    TK = k;
    lahetaUndo(k, udDrawPiste);
    return teNone;
}

TToolEvent TDrawViljPisteTool::MouseDown(TCanvas &C, QPoint AP)
{
    (void)C;
    // The dialog comes before the figure is made, so a cancel leaves the layer and the undo stack
    // untouched.
    Tvl_vilj_tunnusForm d(ikkuna());
    d.text.clear();
    d.Taso = Taso;
    if (vl::NaytaDialogi(d) != QDialog::Accepted)
        return teNone;
    TKuvio *k = UusiKuvio(QStringLiteral("VILJPISTE"));
    if (!k)
        return teNone;
    k->kuvioLinkki_set(d.edit1->text());
    auto *p = k->AddNew<TPointLineData>();
    {
        TPisteViivaParam param;
        // Both ends start at the clicked point, which gives a line of zero length.
        param.XYZ1 = karttaPiste(AP);
        param.XYZ2 = param.XYZ1;
        p->param_set(param); // the part keeps its own copy
    }
    TK = k;
    lahetaUndo(k, udDrawPisteViiva);
    p->type_set(TPointLineData::UusiTyyppi);
    p->color_set(0);
    return teReDraw;
}

// ---------------------------------------------------------------------------------------------
// Line, area and outline

TToolEvent TDrawViivaPohja::MouseMove(TCanvas &C, QPoint AP)
{
    // The marker is drawn in not-XOR mode so that drawing it a second time erases it; pmCopy is
    // restored on both ways out.
    C.Pen.Mode = pmNotXor;
    // Before the first vertex there is nothing to stretch a line from, so only the snap marker
    // follows the mouse.
    if (!Active) {
        XYZ_Type xyz;
        QPoint xy;
        const TOsuiko osu = Kohdista(AP, xyz, xy);
        MoveP = xy;
        Piirra_Merkki(C, MoveP, osu);
        C.Pen.Mode = pmCopy;
        return teNone;
    }
    Origo = pikseli(XYZ_Origo); // follows a view change
    XYZ_Type xyz;
    QPoint xy;
    const TOsuiko osu = Kohdista(AP, xyz, xy);
    MoveP = xy;
    m_kumi.Viiva(C, Origo, MoveP);
    Piirra_Merkki(C, MoveP, osu);
    C.Pen.Mode = pmCopy;
    // Both ends are pixels turned back into map points, so the length shown has the precision of
    // the current zoom even when the vertex itself is snapped exactly.
    statusMitta(QStringLiteral("Etäisyys: ") + vl::formatFixed(etaisyys(karttaPiste(Origo), karttaPiste(MoveP)), 2) +
                QStringLiteral(" m") + QStringLiteral("  edellisestä kulmapisteestä") + QString(30, QLatin1Char(' ')));
    return teNone;
}

void TDrawViivaPohja::LisaaKulma(TCanvas &C, QPoint AP, bool ensimmainen)
{
    XYZ_Type xyz;
    QPoint xy;
    if (Kohdista(AP, xyz, xy) != osui_Ohi)
        vl::Beep();
    // The rubber line ends where the vertex goes, also when no move came before the click; it
    // stays as the new edge.
    if (!ensimmainen && xy != MoveP && m_kumi.Naytetty() && pikseli(XYZ_Origo) == Origo)
        m_kumi.Viiva(C, Origo, xy);
    // Forgetting instead of erasing leaves the edge visible; otherwise the next move would erase
    // it as the old band.
    m_kumi.Unohda();
    MoveP = xy;
    Origo = MoveP;
    // The exact snapped point is stored, not the one recomputed from the pixel, so the new vertex
    // coincides with the one it snapped to.
    XYZ_Origo = xyz;
    if (TCData *o = Osa())
        o->point_add(xyz);
}

TCData *TDrawPolyLineTool::Osa() const { return oPL; }
// The area tool never sets the inherited oPL, so this override is what leads the vertices from
// LisaaKulma to its own part.
TCData *TDrawAreaTool::Osa() const { return oA; }
TCData *TDrawPLTool::Osa() const { return oA; }
int TDrawPolyLineTool::UndoLaji() const { return udDrawViiva; }
int TDrawAreaTool::UndoLaji() const { return udDrawAlue; }

bool TDrawPolyLineTool::Aloita()
{
    TKuvio *k = UusiKuvio(QStringLiteral("VIIVA"));
    if (!k)
        return false;
    oPL = k->AddNew<TPolyLineData>();
    oPL->type_set(Asetus_Oletus_Viivatyyppi);
    oPL->color_set(TColor(Asetus_Oletus_Vari));
    TK = k;
    return true;
}

bool TDrawAreaTool::Aloita()
{
    TKuvio *k = UusiKuvio(QStringLiteral("ALUE"));
    if (!k)
        return false;
    oA = k->AddNew<TAreaData>();
    oA->type_set(Asetus_Oletus_Rasteri);
    oA->color_set(TColor(Asetus_Oletus_Vari));
    // Stays false while vertices are being added; DrawEnd sets it to true.
    oA->isMouseDraw_set(false);
    TK = k;
    return true;
}

// Vertices are added on release, so the press does nothing.
TToolEvent TDrawPolyLineTool::MouseDown(TCanvas &C, QPoint AP)
{
    (void)C, (void)AP;
    return teNone;
}

TToolEvent TDrawPolyLineTool::MouseUp(TCanvas &C, QPoint AP)
{
    // Read before Active changes, since Active is what tells the first release from the later
    // ones.
    const bool ensimmainen = !Active;
    if (ensimmainen) {
        if (!Aloita())
            return teNone;
        // Set before LisaaKulma, so that Kohdista leaves the figure just begun out of the snap
        // search.
        Active = true;
        m_valmis = false;
    }
    LisaaKulma(C, AP, ensimmainen);
    return teNone;
}

// May be called repeatedly: m_valmis lets only the first call after a construction submit an undo
// item. UnSet_Kuvio sets the same flag, so a figure left by a tool change gets none here.
void TDrawPolyLineTool::DrawEnd()
{
    Active = false;
    if (m_valmis)
        return;
    m_valmis = true;
    lahetaUndo(TK, TundoKarttaTool(UndoLaji()));
}

void TDrawAreaTool::DrawEnd()
{
    // Must come before the base call, which sets m_valmis and would make this test fail.
    if (!m_valmis && oA)
        oA->isMouseDraw_set(true);
    TDrawPolyLineTool::DrawEnd();
}

// Finishing first puts the construction on the undo stack, and undoing one step then takes back
// exactly that item. When nothing is under construction it returns early, as the undo would
// otherwise hit an unrelated earlier action.
void TDrawPolyLineTool::Esc_peru()
{
    if (!Active)
        return;
    DrawEnd();
    g_UndoStack.Undo(1); // hidden, and redoable
}

// Unlike the line and area tools, the outline begins on the press. The press adds no vertex; the
// release after it adds the first one.
TToolEvent TDrawPLTool::MouseDown(TCanvas &C, QPoint AP)
{
    if (!Active) {
        // Any Tyyppi other than 2 gives a base parcel.
        TKuvio *k = UusiKuvio(Tyyppi == 2 ? QStringLiteral("METSÄREUNA") : QStringLiteral("PERUSLOHKO"));
        if (!k)
            return teNone;
        C.Pen.Color = clBlue;
        XYZ_Type xyz;
        QPoint xy;
        // Called while Active is still false, so the outline can also snap to the figure drawn
        // before it.
        Kohdista(AP, xyz, xy);
        MoveP = xy;
        Origo = MoveP;
        XYZ_Origo = karttaPiste(Origo);
        Active = true;
        m_valmis = false;
        oA = k->AddNew<TAreaData>();
        oA->Param.Color = clBlue;
        oA->type_set(999);
        oA->isMouseDraw_set(false);
        TK = k;
    }
    return teNone;
}

// Without a construction, as when the press found no edit layer, the release only moves the snap
// marker.
TToolEvent TDrawPLTool::MouseUp(TCanvas &C, QPoint AP)
{
    if (Active) {
        LisaaKulma(C, AP, false);
        return teNone;
    }
    XYZ_Type xyz;
    QPoint xy;
    const TOsuiko osu = Kohdista(AP, xyz, xy);
    MoveP = xy;
    C.Pen.Mode = pmNotXor;
    Piirra_Merkki(C, MoveP, osu);
    C.Pen.Mode = pmCopy;
    return teNone;
}

void TDrawPLTool::DrawEnd()
{
    // A call without a construction changes nothing, so the figure kept in TK is not submitted
    // again.
    if (!Active)
        return;
    Active = false;
    if (m_valmis)
        return;
    m_valmis = true;
    if (oA)
        oA->isMouseDraw_set(true);
    lahetaUndo(TK, udDrawPL);
}

// ---------------------------------------------------------------------------------------------
// Text

TToolEvent TDrawTekstiTool::MouseDown(TCanvas &C, QPoint AP)
{
    (void)C;
    Tvl_TekstiMuokkausForm d(ikkuna());
    // The dialog gets the address of the shared default font, not a copy, so a font changed
    // through it also applies to later texts.
    d.Font = &Asetus_Oletusfontti;
    if (vl::NaytaDialogi(d) == QDialog::Accepted) {
        if (TKuvio *k = UusiKuvio(QStringLiteral("TEKSTI"))) {
            auto *t = k->AddNew<TTextData>();
            t->text_set(d.TextEdit->text());
            t->point_set(karttaPiste(AP));
            t->font_set(TFont::fromQFont(*d.Font, TColor(Asetus_Oletus_Vari)));
            t->color_set(TColor(Asetus_Oletus_Vari));
            TK = k;
            lahetaUndo(k, udDrawViiva);
        }
    }
    return teReDraw;
}

// ---------------------------------------------------------------------------------------------
// Fence

void TDraw_Hae_PLTool::piirraAita(TCanvas &C)
{
    // One point only moves the pen; three points draw two sides, and the fence is not closed.
    if (Aita_Lkm <= 0)
        return;
    C.MoveTo(pikseli(Aita_Pisteet[0]));
    for (int i = 1; i < Aita_Lkm; ++i)
        C.LineTo(pikseli(Aita_Pisteet[i]));
}

TToolEvent TDraw_Hae_PLTool::MouseDown(TCanvas &C, QPoint AP)
{
    (void)C;
    // The side drawn so far stays in the image as part of the fence.
    m_kumi.Unohda();
    Origo = AP;
    MoveP = AP;
    XYZ_Origo = karttaPiste(AP);
    if (!Active) {
        // The old points are dropped only when the next fence begins, so the finished one can be
        // read until then.
        Aita_Lkm = 0;
        Active = true;
    }
    return teNone;
}

TToolEvent TDraw_Hae_PLTool::MouseMove(TCanvas &C, QPoint AP)
{
    if (!Active)
        return teNone;
    Origo = pikseli(XYZ_Origo); // follows a view change
    // Must come before the band is drawn, because Viiva stores the new render count. The fence is
    // thus drawn once after a render; a second not-XOR pass would erase it.
    if (m_kumi.Renderoity()) { // a render wiped the fence as well
        C.Pen.Mode = pmNotXor;
        piirraAita(C);
        C.Pen.Mode = pmCopy;
    }
    MoveP = AP;
    m_kumi.Viiva(C, Origo, MoveP);
    return teNone;
}

TToolEvent TDraw_Hae_PLTool::MouseUp(TCanvas &C, QPoint AP)
{
    (void)C;
    if (!Active)
        return teNone;
    Origo = MoveP;
    XYZ_Origo = karttaPiste(Origo);
    // Further clicks overwrite the last entry, which is not counted.
    Aita_Pisteet[Aita_Lkm] = karttaPiste(AP);
    // The count stops at Aita_Max while the index can equal it, so the array needs Aita_Max + 1
    // entries.
    if (Aita_Lkm < Aita_Max)
        ++Aita_Lkm;
    return teNone;
}

// ---------------------------------------------------------------------------------------------
// Growth-parcel lines

TToolEvent TDrawPKLTool::MouseDown(TCanvas &C, QPoint AP)
{
    (void)C;
    m_kumi.Unohda();
    Origo = AP;
    MoveP = AP;
    XYZ_Origo = karttaPiste(AP);
    // Only the first press makes the figure and adds its own point; later presses just move the
    // start of the rubber line, and their releases add the points.
    if (!Active) {
        TKuvio *k = UusiKuvio(QStringLiteral("PERUSKASVU"));
        if (!k)
            return teNone;
        Active = true;
        m_osa = k->AddNew<TPerusKasvuLohko>();
        m_osa->AddPiste(XYZ_Origo, 1);
        TK = k;
    }
    return teNone;
}

TToolEvent TDrawPKLTool::MouseMove(TCanvas &C, QPoint AP)
{
    if (!Active)
        return teNone;
    Origo = pikseli(XYZ_Origo); // follows a view change
    MoveP = AP;
    m_kumi.Viiva(C, Origo, MoveP);
    return teNone;
}

TToolEvent TDrawPKLTool::MouseUp(TCanvas &C, QPoint AP)
{
    (void)C;
    if (!Active || !TK)
        return teNone;
    Origo = MoveP;
    XYZ_Origo = karttaPiste(Origo);
    // The part being edited is preferred if it is a growth parcel; otherwise the point goes to the
    // part made by the first press.
    TPerusKasvuLohko *g = TK->o_edit_get() ? TK->o_edit_get()->AsPerusKasvuLohko() : nullptr;
    if (!g)
        g = m_osa;
    if (g)
        g->AddPiste(karttaPiste(AP), 1);
    return teNone;
}

void TDrawPKLTool::DrawEnd()
{
    // Testing Active keeps a repeated call from adding a second closing line.
    if (Active && m_osa)
        m_osa->AddSuljeViiva();
    Active = false;
}

// ---------------------------------------------------------------------------------------------

void Asenna_Piirtotyokalut(TTools &T)
{
    // Each call hands a tool over to T, which destroys the object it replaces, so pointers taken
    // earlier from these places must not be used afterwards.
    T.AsetaTyokalu(dtDrawPiste, std::make_unique<TDrawPisteTool>());
    T.AsetaTyokalu(dtDrawViljPiste, std::make_unique<TDrawViljPisteTool>());
    T.AsetaTyokalu(dtDrawPolyLine, std::make_unique<TDrawPolyLineTool>());
    T.AsetaTyokalu(dtDrawAlue, std::make_unique<TDrawAreaTool>());
    T.AsetaTyokalu(dtDrawTeksti, std::make_unique<TDrawTekstiTool>());
    T.AsetaTyokalu(dtDrawPL, std::make_unique<TDrawPLTool>());
    T.AsetaTyokalu(dtDraw_Hae_PL, std::make_unique<TDraw_Hae_PLTool>());
    T.AsetaTyokalu(dtDrawPKL, std::make_unique<TDrawPKLTool>());
}
