/*
 * Turns mouse presses, moves and releases into edits of the parcel figure TK; the TToolEvent
 * returned tells the caller what follows. Presses usually start with TK->o_find, which both
 * classifies the spot and selects the graph part that later calls act on. Graph edits run between
 * undo_viivat_alusta and undo_viivat_talleta, identifier edits between the undo_tunnus pair, while
 * outline edits submit items to g_UndoStack. The identifier tools share the fields of DDELinkki(),
 * which hold both request and answer, so they are filled before a send and read right after it.
 * Tracing and the two commands at the end drive the identifier tools themselves by calling their
 * MouseDown.
 */
#include "ui/tools/vl_lohkotyokalut.h"

#include "model/vl_aitajaljitys.h"
#include "model/vl_asetukset.h"
#include "model/vl_global.h"
#include "model/vl_hooks.h"
#include "model/vl_kuviot_PTLA.h"
#include "model/vl_ohjeet.h"
#include "model/vl_peruskasvulohko.h"
#include "model/vl_state.h"
#include "model/vl_taso.h"
#include "model/vl_tasot.h"
#include "model/vl_Undo.h"
#include "model/vl_undo_kartta.h"
#include "model/vl_viestit.h"
#include "platform/vl_format.h"
#include "ui/tools/vl_karttapaaikkuna.h"
#include "ui/tools/vl_piirtotyokalut.h"
#include "ui/dialogs/vl_pkl_tunnusFrm.h"

#include <QLabel>
#include <QToolButton>

#include <memory>

using namespace vl_tyokalu;

namespace {

IKarttaPaaikkuna *ikkuna() { return KarttaPaaikkuna(); }

void tyhjennaOhje()
{
    if (IOhjePaneeli *p = OhjePaneeli())
        p->SetOhjeTeksti(QString());
}

// The graph part the last o_find of k selected (null when it selected something else).
TPerusKasvuLohko *valittuGraafi(TKuvio *k)
{
    TCData *o = k ? k->o_edit_get() : nullptr;
    return o ? o->AsPerusKasvuLohko() : nullptr;
}

// The sibling's area against ours: a beep and the comparison message when they differ.
void vertaaAlat(const IDDELinkki &l)
{
    // Compared as numbers, so that a difference in writing only, such as 2.5 against 2.50, raises
    // no message.
    if (TextToFloatOrZero(l.DDEviesti_sr_pa) != TextToFloatOrZero(l.DDEviesti_vl_pa)) {
        vl::Beep();
        Msg_Pinta_ala_Vertailu(l.DDEviesti_sr_pa, l.DDEviesti_vl_pa);
    }
}

// Registers a new parcel with the field program (LISÄÄPERUSLOHKO / LISÄÄKASVULOHKO) or the
// forest program (LISÄÄMETSÄ): true only for this request's OK answer. auki tells whether the
// conversation opened.
bool rekisteroi(IDDELinkki &l, bool metsa, TDDEEvent tapahtuma, bool *auki = nullptr)
{
    const bool avattu = metsa ? l.OpenDDE_HN() : l.OpenDDE();
    // Reported before the early return, so the caller can tell a conversation that did not open
    // from a request that was turned down.
    if (auki)
        *auki = avattu;
    if (!avattu)
        return false;
    l.DDEviesti_nappi = false; // only this request's answer counts
    if (metsa)
        l.SendDDE_HN(TDDEEvent_HN::LISAAMETSA);
    else
        l.SendDDE(tapahtuma);
    // Read straight after the send: the answer has to have set the flag by the time the send call
    // returns.
    return l.DDEviesti_nappi;
}

// The status line text of a fence that held more lines than tracing takes.
void naytaKatkaistu()
{
    IKarttaPaaikkuna *w = ikkuna();
    if (!w || !w->Ohjaimet.Status_Mitta)
        return;
    w->Ohjaimet.Status_Mitta->setText(Kieli_Ruotsi
                                 ? QStringLiteral("Endast de första %1 linjerna inom stängslet användes")
                                       .arg(Jaljitys_Max_Janat)
                                 : QStringLiteral("Aidan sisältä käytettiin vain ensimmäiset %1 viivaa")
                                       .arg(Jaljitys_Max_Janat));
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Vertex removal

TToolEvent TPoistaOsaTool::MouseDown(TCanvas &C, QPoint AP)
{
    Origo = AP;
    MoveP = AP;
    if (!TK)
        return teNone;
    XYZ_Type h;
    // Only a vertex hit removes anything; a press on a line or a text leaves the figure and the
    // undo stack as they were.
    if (TK->o_find(AP, h) == osui_Pisteeseen) {
        // The item records the vertex while it is still there.
        auto undo = std::make_unique<TKarttaPoistaUndoItem>(TK, udPoistaOsa);
        g_UndoStack.Submit(std::move(undo));
        TK->o_point_cp_del(C, AP);
    }
    return teNone;
}

// The press has already done the removal; the release asks for a redraw whether or not something
// was hit.
TToolEvent TPoistaOsaTool::MouseUp(TCanvas &C, QPoint AP)
{
    (void)C, (void)AP;
    return teReDraw;
}

// ---------------------------------------------------------------------------------------------
// Dividing line

void TLisaaPKLTool::UnSet_Kuvio()
{
    // A line left unfinished by switching tools stays as drawn; its snapshot is dropped.
    Active = false;
    esc_peru_o = nullptr;
}

// Works click by click. With Active off, a hit on a point or line starts the divider; with it on,
// a hit on the same graph ends it, and any other press adds a bend. esc_peru_o is the graph whose
// snapshot is open, which is why both ends must lie on one graph.
TToolEvent TLisaaPKLTool::MouseDown(TCanvas &C, QPoint AP)
{
    if (!TK)
        return teNone;
    XYZ_Type H;
    // The hit test has to come first, as valittuGraafi reads the selection it leaves in the
    // figure.
    const TOsuiko osu = TK->o_find(AP, H);
    TPerusKasvuLohko *G = valittuGraafi(TK);
    if (!Active) {
        Origo = AP;
        MoveP = AP;
        // Kept in map coordinates, from which MouseMove works out the pixel position again.
        XYZ_Origo = karttaPiste(AP);
        m_kumi.Unohda();
        if (!G)
            return teNone;
        if (osu == osui_Pisteeseen) {
            // The snapshot precedes the first change to the graph. It stays open over several
            // presses until the line is finished, cancelled or abandoned.
            G->undo_viivat_alusta();
            esc_peru_o = G;
            Active = true;
            // The last argument passes on what was hit: a point gives 2 when it is a growth point
            // and 3 otherwise, a line gives 2 when it is a growth line and 1 otherwise. The
            // finishing calls use the same codes.
            G->PKL_Alku_Piste(&C, G->Kasvu_Piste() ? 2 : 3);
        } else if (osu == osui_Viivaan) {
            G->undo_viivat_alusta();
            esc_peru_o = G;
            Active = true;
            G->PKL_Alku_Viiva(&C, H, G->Kasvu_Viiva() ? 2 : 1);
        }
        return teNone;
    }
    // A point that PKL_Piste() refuses is no end for the line; such a press falls through and
    // becomes a bend.
    if (G && G == esc_peru_o && osu == osui_Pisteeseen && G->PKL_Piste()) {
        Active = false;
        G->PKL_Loppu_Piste(&C, G->Kasvu_Piste() ? 2 : 3);
        // The hit tests on the way traced the graph, which recomputed the point kinds before
        // the line had its lines: the kinds are brought up to date with the finished line.
        G->PKL_PerusKasvuPisteReset();
        G->TunnusTeksti_Reset();
        G->undo_viivat_talleta();
        esc_peru_o = nullptr;
        return teKLTunnusAdd;
    }
    if (G && G == esc_peru_o && osu == osui_Viivaan) {
        G->PKL_Loppu_Viiva(&C, H, G->Kasvu_Viiva() ? 2 : 1);
        Active = false;
        G->PKL_PerusKasvuPisteReset();
        G->TunnusTeksti_Reset();
        G->undo_viivat_talleta();
        esc_peru_o = nullptr;
        return teKLTunnusAdd;
    }
    // No end was reached, so the press becomes a bend and the rubber line starts anew from it.
    Origo = AP;
    MoveP = AP;
    m_kumi.Unohda();
    XYZ_Origo = karttaPiste(AP);
    // The bend goes to the graph where the line began, even if this press hit another one or
    // nothing.
    if (esc_peru_o)
        esc_peru_o->AddPiste(XYZ_Origo, 2);
    return teNone;
}

TToolEvent TLisaaPKLTool::MouseMove(TCanvas &C, QPoint AP)
{
    if (!Active)
        return teNone;
    Origo = pikseli(XYZ_Origo); // follows a view change
    MoveP = AP;
    m_kumi.Viiva(C, Origo, MoveP);
    return teNone;
}

void TLisaaPKLTool::Esc_peru()
{
    if (!Active || !esc_peru_o)
        return;
    // The line so far becomes one step and is undone at once: Redo brings it back.
    esc_peru_o->TunnusTeksti_Reset();
    esc_peru_o->undo_viivat_talleta();
    // Undo(1) takes back the topmost step, so nothing may be submitted between the recording above
    // and this call.
    g_UndoStack.Undo(1);
    Active = false;
    esc_peru_o = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Base-parcel and forest-edge identifier

void TPLTunnusPKLTool::UnSet_Kuvio()
{
    TK = nullptr;
    Active = false;
}

// Takes two presses. The first saves the old link code and label points, gets the identifier and
// arms Active through odottaa; the second submits the undo item and places the text. The saved
// values are members because they must last from one press to the next. teReDrawEnd ends the step,
// be it by success, refusal or cancelling.
TToolEvent TPLTunnusPKLTool::MouseDown(TCanvas &C, QPoint AP)
{
    (void)C;
    m_kumi.Unohda();
    TAreaData *A = nullptr;
    if (!TK || !TK->GetPL(A) || !A)
        return teNone;
    if (Active) {
        const XYZ_Type teksti = karttaPiste(AP);
        // The step gave the figure its link code: redo gives that back, not the official
        // identifier written beside it.
        g_UndoStack.Submit(std::make_unique<TKartta_PL_Tunnuspiste_UndoItem>(TK, A, undo_XYZ1, undo_XYZ2, XYZ, teksti, undo_Tunnus,
                                                               TK->kuvioLinkki_get(), udPL_Tunnuspiste_edit));
        A->AddTunnusPiste(XYZ, teksti, 1, Tunnus);
        Active = false;
        return teReDrawEnd;
    }
    // Both the code and the points are read before the registration or the dialog can replace
    // them; undo needs the old ones.
    undo_Tunnus = TK->kuvioLinkki_get();
    A->GetTuTePiste(undo_XYZ1, undo_XYZ2);
    IDDELinkki &l = DDELinkki();
    // The area travels as text with two decimals, and vertaaAlat later compares this text, not the
    // exact area, with the answer.
    l.DDEviesti_vl_pa = vl::formatFixed(A->GetAla(), 2);
    // Arms the second press. A place chosen beforehand, as tunnusPaikka does, is used as the
    // identifier point; 0, 0 counts as not chosen, and the middle of the figure's bounds serves
    // instead. Bounds of X 100 to 300 and Y 40 to 60 give 200, 50.
    auto odottaa = [this] {
        if (PL_Tunnus_Piste.X != 0 || PL_Tunnus_Piste.Y != 0)
            XYZ = PL_Tunnus_Piste;
        else
            XYZ = XYZ_Type{(TK->MinXYZ.X + TK->MaxXYZ.X) / 2, (TK->MinXYZ.Y + TK->MaxXYZ.Y) / 2, 0, 0};
        Origo = pikseli(XYZ);
        MoveP.setX(0);
        YN_alku = true;
        Active = true;
    };
    const bool metsa = Tyyppi == 2;
    if (metsa ? Asetus_Linkki_Honkamoon : Asetus_Linkki) {
        bool auki = false;
        const bool ok = rekisteroi(l, metsa, TDDEEvent::LISAAPERUSLOHKO, &auki);
        // The outcome is held back rather than returned at once, because the list request below
        // follows a refusal as well as an OK.
        TToolEvent tulos;
        if (ok) {
            vertaaAlat(l);
            Tunnus = l.DDEviesti_viran;
            // The forest program numbers its edges in MRNRO.
            TK->kuvioLinkki_set(metsa ? l.DDEviesti_MRNRO : l.DDEviesti_PLNRO);
            odottaa();
            Ohje_TunnusTeksti();
            tulos = teNone;
        } else {
            // No registration, no visible figure. The callers differ in what they do next:
            // tunnusPaikka shows the figure again, muodosta_alue_viivoista discards it.
            TK->SetHide();
            tulos = teReDrawEnd;
        }
        // A program that does not run has been told of once; there is nobody to ask for the list.
        if (!metsa && auki && l.OpenDDE())
            l.SendDDE(TDDEEvent::KIRJOITAPERUSLOHKOT);
        return tulos;
    }
    Tunnus = l.DDEviesti_viran;
    // Set before the dialog opens, since the dialog is offered the code through the figure; the
    // accepted code is read back from the figure too.
    TK->kuvioLinkki_set(l.DDEviesti_PLNRO);
    if (!A->EditTunnusPiste_add_PL_tunnus()) {
        // Cancelled: the figure keeps its own code, not the one the dialog was offered.
        TK->kuvioLinkki_set(undo_Tunnus);
        return teReDrawEnd;
    }
    Tunnus = TK->kuvioLinkki_get();
    odottaa();
    return teNone;
}

TToolEvent TPLTunnusPKLTool::MouseMove(TCanvas &C, QPoint AP)
{
    if (Active) {
        MoveP = AP;
        m_kumi.Viiva(C, Origo, MoveP);
    }
    return teNone;
}

// ---------------------------------------------------------------------------------------------
// Growth-parcel and compartment identifier

TToolEvent TKLTunnusPKLTool::MouseDown(TCanvas &C, QPoint AP)
{
    (void)C;
    m_kumi.Unohda();
    Origo = AP;
    MoveP = AP;
    TPerusKasvuLohko *G = nullptr;
    if (!TK || !TK->GetPKL(G) || !G || Active)
        return teNone;
    XYZ = karttaPiste(AP);
    long double ala = G->GetAla(XYZ);
    // The negated test also catches NaN, which fails both comparisons. Thus -3, 0, 10000.5 and NaN
    // all become 0, while 10000 is kept.
    if (!(ala > 0 && ala <= 10000))
        ala = 0;
    IDDELinkki &l = DDELinkki();
    l.DDEviesti_vl_pa = vl::formatFixed(ala, 2);
    // Names the figure the new identifier belongs to. With the field link off, KLNRO is later
    // taken from this same field and so becomes the figure's own link code.
    l.DDEviesti_PLNRO = TK->kuvioLinkki_get();
    const bool metsa = Tyyppi == 2;
    if (!metsa && Asetus_Linkki) {
        // Without an OK answer no identifier is added: the fields of an earlier use are stale.
        if (!rekisteroi(l, false, TDDEEvent::LISAAKASVULOHKO))
            return teReDrawEnd;
        vertaaAlat(l);
        KLNRO = l.DDEviesti_KLNRO;
        Tunnus = l.DDEviesti_KLtun;
        Tunnus2 = l.DDEviesti_KL_VT;
        Ohje_TunnusTeksti();
    } else if (metsa && Asetus_Linkki_Honkamoon) {
        if (!rekisteroi(l, true, TDDEEvent::LISAAKASVULOHKO)) // the forest program always gets LISÄÄMETSÄ
            return teReDrawEnd;
        vertaaAlat(l);
        MKNRO = l.DDEviesti_MKNRO;
        Tunnus = l.DDEviesti_MKtun;
        // Tunnus2 is a member and would otherwise bring along the text of an earlier field press.
        Tunnus2.clear();
        Ohje_TunnusTeksti();
    } else {
        if (metsa)
            MKNRO = l.DDEviesti_MRNRO;
        else
            KLNRO = l.DDEviesti_PLNRO;
        Tunnus.clear();
        Tunnus2.clear();
        QString t;
        // Cancelling the dialog leaves Tunnus empty but does not stop the step: the identifier
        // point is still added, with its number.
        if (Tvl_pkl_tunnusForm::Kysy(t, QString(), ikkuna() ? ikkuna()->Lomake() : nullptr))
            Tunnus = t;
    }
    // Snapshot, change and recording make one undo step, so their order matters. XYZ is given
    // twice because this tool has a single press: the identifier point and its text start at the
    // same place.
    G->undo_tunnus_alusta();
    G->AddTunnusPiste(XYZ, XYZ, 1, metsa ? MKNRO : KLNRO, Tunnus, Tunnus2);
    G->undo_tunnus_talleta();
    Active = false;
    return teReDrawEnd;
}

TToolEvent TKLTunnusPKLTool::MouseMove(TCanvas &C, QPoint AP)
{
    if (Active) {
        MoveP = AP;
        m_kumi.Viiva(C, Origo, MoveP);
    }
    return teNone;
}

// ---------------------------------------------------------------------------------------------
// Removing graph lines and points

TToolEvent TPKLPoistaViivaTool::MouseDown(TCanvas &C, QPoint AP)
{
    Origo = AP;
    MoveP = AP;
    if (!TK)
        return teNone;
    XYZ_Type h;
    if (TK->o_find(AP, h) != osui_Viivaan)
        return teNone;
    TPerusKasvuLohko *G = valittuGraafi(TK);
    // Lines that are not growth lines are left alone, though the press did hit them.
    if (G && G->Kasvu_Viiva()) {
        G->TunnusTeksti_Reset();
        G->pklPoistaViiva(&C);
    }
    return teNone;
}

TToolEvent TPKLPoistaViivaTool::MouseUp(TCanvas &C, QPoint AP)
{
    (void)C, (void)AP;
    return teReDraw;
}

TToolEvent TPKLPoistaPisteTool::MouseDown(TCanvas &C, QPoint AP)
{
    (void)C;
    Origo = AP;
    MoveP = AP;
    if (!TK)
        return teNone;
    XYZ_Type h;
    if (TK->o_find(AP, h) != osui_Pisteeseen)
        return teNone;
    TPerusKasvuLohko *G = valittuGraafi(TK);
    if (!G)
        return teNone;
    // PerusKasvu_Piste fills these in, but only its yes or no counts here; TEditPKLTool::MouseDown
    // makes the same call for the values.
    int32_t lp = -1, v = -1, vp = -1;
    XYZ_Type e;
    if (G->Kasvu_Piste() || G->PerusKasvu_Piste(lp, v, vp, e)) {
        G->TunnusTeksti_Reset();
        G->point_del();
    }
    return teNone;
}

TToolEvent TPKLPoistaPisteTool::MouseUp(TCanvas &C, QPoint AP)
{
    (void)C, (void)AP;
    return teReDraw;
}

// ---------------------------------------------------------------------------------------------
// Moving graph points

TToolEvent TEditPKLTool::MouseDown(TCanvas &C, QPoint AP)
{
    // State is cleared before the early returns, so that the release after a press that picked
    // nothing finds no drag and no snapshot left from the press before.
    YN_PerusKasvuPiste = false;
    YN_TunnusTekstiPiste = false;
    Origo = AP;
    MoveP = AP;
    m_G = nullptr;
    m_tunnusKuva = false;
    m_kumi.Unohda();
    Active = false;
    TPerusKasvuLohko *G = nullptr;
    if (!TK || !TK->GetPKL(G) || !G)
        return teNone;
    XYZ_Type H;
    const TOsuiko osu = TK->o_find(AP, H);
    // GetPKL showed only that the figure has a graph; the one to edit is the one the hit test
    // selected.
    G = valittuGraafi(TK);
    if (!G)
        return teNone;
    switch (osu) {
    case osui_Pisteeseen: {
        G->undo_viivat_alusta();
        m_G = G;
        XYZ_Type E;
        // There are two kinds of drag. A growth point follows the mouse at once. For a point
        // PerusKasvu_Piste accepts, the graph stays as it is until the release: MouseMove draws
        // just a rubber line from E, and MouseUp moves the end ViivanPaa of line Viiva.
        if (G->Kasvu_Piste()) {
            Active = true;
        } else if (G->PerusKasvu_Piste(LahtoPiste, Viiva, ViivanPaa, E)) {
            Origo = pikseli(E);
            YN_PerusKasvuPiste = true;
            Active = true;
        }
        break;
    }
    case osui_Viivaan:
        if (G->Kasvu_Viiva()) {
            Active = true;
            // Taken before the vertex is inserted, so that undoing the step removes the new vertex
            // along with its movement.
            G->undo_viivat_alusta();
            m_G = G;
            TK->o_point_to_line_cp_add(C, AP);
        }
        break;
    case osui_TunnusPisteeseen:
    case osui_TunnusTekstiPisteeseen:
        YN_TunnusTekstiPiste = osu == osui_TunnusTekstiPisteeseen;
        // Identifiers have a snapshot of their own, and MouseUp has to close it with the matching
        // call; m_tunnusKuva remembers which one is open.
        G->undo_tunnus_alusta();
        m_G = G;
        m_tunnusKuva = true;
        Active = true;
        break;
    default:
        break;
    }
    return teNone;
}

TToolEvent TEditPKLTool::MouseMove(TCanvas &C, QPoint AP)
{
    if (Active && TK) {
        if (YN_PerusKasvuPiste) {
            MoveP = AP;
            m_kumi.Viiva(C, Origo, MoveP);
        } else {
            TK->o_point_cp_move(C, AP);
        }
    }
    // The magnet's mark is drawn even with no drag under way. The pen mode must return to pmCopy,
    // or later drawing would be combined with the background.
    XYZ_Type s;
    QPoint xy;
    const TOsuiko o = Magneetti(AP, s, xy);
    C.Pen.Mode = pmNotXor;
    Piirra_Merkki(C, xy, o);
    C.Pen.Mode = pmCopy;
    return teNone;
}

TToolEvent TEditPKLTool::MouseUp(TCanvas &C, QPoint AP)
{
    TPerusKasvuLohko *G = nullptr;
    if (!TK || !TK->GetPKL(G) || !G) {
        Active = false;
        return teNone;
    }
    TToolEvent tulos = teNone;
    if (YN_PerusKasvuPiste) {
        m_kumi.Pyyhi(C);
        XYZ_Type H;
        const TOsuiko osu = TK->o_find(AP, H);
        TPerusKasvuLohko *g = valittuGraafi(TK);
        if (g && osu == osui_Pisteeseen && g->OsuPiste != LahtoPiste) {
            if (g->PKL_Edit_Loppu(&C, H, ViivanPaa, Viiva, g->Kasvu_Piste() ? 2 : 1, LahtoPiste))
                g->PKL_PerusKasvuPisteReset();
        } else if (g && osu == osui_Viivaan && g->OsuViiva != Viiva) {
            if (g->PKL_Edit_Loppu(&C, H, ViivanPaa, Viiva, g->Kasvu_Viiva() ? 2 : 1, LahtoPiste))
                g->PKL_PerusKasvuPisteReset();
        } else if (!(g && osu == osui_Pisteeseen && g->OsuPiste == LahtoPiste)) {
            vl::Beep();
            Msg_Virheellinen_Siirto();
        }
        Active = false;
        tulos = teReDraw;
    } else if (Active) {
        XYZ_Type s;
        QPoint xy;
        // The point has already followed the mouse; when the magnet finds a target, the point is
        // put exactly on it. With osui_Ohi it stays where the last move left it.
        if (Magneetti(AP, s, xy) != osui_Ohi) {
            vl::Beep();
            TK->o_point_xy_set(s);
        }
        Active = false;
        tulos = teReDraw;
    }
    // One step for every press that picked something, even when nothing moved; a press that
    // picked nothing took no snapshot and records none.
    if (m_G) {
        if (m_tunnusKuva) {
            m_G->undo_tunnus_talleta();
        } else {
            m_G->TunnusTeksti_Reset();
            m_G->undo_viivat_talleta();
        }
        m_G->TunnusTeksti_Reset();
        m_G = nullptr;
    }
    G->TunnusTeksti_Reset();
    // After a line-end drag the tool lets go of the figure, so further presses do nothing until
    // SetKuvio hands one over.
    if (YN_PerusKasvuPiste)
        TK = nullptr;
    YN_PerusKasvuPiste = false;
    return tulos;
}

// ---------------------------------------------------------------------------------------------
// Moving outline vertices

TToolEvent TEditPLTool::MouseDown(TCanvas &C, QPoint AP)
{
    Origo = AP;
    MoveP = AP;
    Active = false;
    if (!TK)
        return teNone;
    // What was picked and where it was are kept for MouseUp, which builds the undo item from them
    // after the drag has changed the figure.
    undo_osu = TK->o_find(AP, undo_XYZ);
    switch (undo_osu) {
    case osui_Pisteeseen: case osui_TunnusViivaan: case osui_TunnusPisteeseen: case osui_TunnusTekstiPisteeseen:
        Active = true;
        break;
    case osui_Viivaan:
        Active = true;
        // The edge gets a new vertex for the drag to move. undo_osu stays osui_Viivaan, so the
        // step is recorded as udPLEdit_viiva and not as the move of an existing vertex.
        TK->o_point_to_line_cp_add(C, AP);
        break;
    default:
        break;
    }
    return teNone;
}

TToolEvent TEditPLTool::MouseMove(TCanvas &C, QPoint AP)
{
    if (Active && TK)
        TK->o_point_cp_move(C, AP);
    return teNone;
}

TToolEvent TEditPLTool::MouseUp(TCanvas &C, QPoint AP)
{
    (void)C;
    if (!Active || !TK)
        return teNone;
    // N is the end position stored in the undo item: the release point, or the magnet's target if
    // there was one.
    XYZ_Type N = karttaPiste(AP);
    XYZ_Type s;
    QPoint xy;
    if (Magneetti(AP, s, xy) != osui_Ohi) {
        vl::Beep();
        TK->o_point_xy_set(s);
        N = s;
    }
    TundoKarttaTool laji;
    switch (undo_osu) {
    case osui_Pisteeseen: laji = udPLEdit_piste; break;
    case osui_Viivaan: laji = udPLEdit_viiva; break;
    case osui_TunnusViivaan: laji = udPLEdit_Tviiva; break;
    case osui_TunnusPisteeseen: laji = udPLEdit_Tpiste; break;
    // MouseDown starts a drag for no other remaining kind, so this case stands for the identifier
    // text point.
    default: laji = udPLEdit_TTpiste; break;
    }
    g_UndoStack.Submit(std::make_unique<TKarttaEditUndoItem>(TK, undo_XYZ, N, laji));
    TK->reset();
    Active = false;
    return teReDraw;
}

// ---------------------------------------------------------------------------------------------
// Buffer strips

void TSuojakaistaTool::SetKuvio(TCanvas &C, TKuvio *ATK)
{
    (void)C;
    // The first figure handed over stays: later ones are ignored until UnSet_Kuvio or the first
    // press of a new fence clears it. A null changes nothing.
    if (!YN_kuvio && ATK) {
        TK = ATK;
        YN_kuvio = true;
    }
}

void TSuojakaistaTool::UnSet_Kuvio()
{
    TK = nullptr;
    YN_kuvio = YN_kuvio_o_edit_pkl = false;
    Active = false;
}

TToolEvent TSuojakaistaTool::MouseDown(TCanvas &C, QPoint AP)
{
    (void)C;
    // The first press starts a fence and forgets the figure of the previous one. Later presses add
    // corners and try to find or confirm the figure, without which DrawEnd changes nothing.
    if (!Active) {
        YN_kuvio = YN_kuvio_o_edit_pkl = false;
        YNtmpAlkuViiva = YNalkuviiva = false;
        TK = nullptr;
        PisteList.clear();
        PisteList.push_back(AP);
        alkuP_asetettu = false;
        Origo = AP;
        MoveP = AP;
        m_kumi.Unohda();
        Active = true;
        return teNone;
    }
    XYZ_Type h;
    // A figure that came through SetKuvio is merely known; a press or a release that hits it
    // confirms it.
    if (YN_kuvio && !YN_kuvio_o_edit_pkl && TK && TK->o_find(AP, h) != osui_Ohi) {
        YN_kuvio_o_edit_pkl = true;
        YNtmpAlkuViiva = true;
    }
    if (YN_kuvio_o_edit_pkl)
        YNtmpAlkuViiva = true;
    // Origo still holds the first corner at this point, so it has to be saved before the new
    // corner replaces it. Usually the first release has done this already.
    if (!alkuP_asetettu) {
        alkuP = Origo;
        alkuP_asetettu = true;
    }
    Origo = AP;
    MoveP = AP;
    m_kumi.Unohda();
    YNalkuviiva = false;
    PisteList.push_back(AP);
    // With no figure known, the layer is searched for a visible one that has a graph and passes
    // the test against the fence so far. The loop runs to its end, so of several matches the last
    // in Kuviot is taken.
    if (!YN_kuvio) {
        TTaso *t = g_Tasot ? g_Tasot->Taso(Taso) : nullptr;
        if (t)
            for (const auto &k : t->Kuviot) {
                TPerusKasvuLohko *g = nullptr;
                if (!k->GetHide() && k->GetPKL(g) && g && k->Osui_annetun_alueen_sisalle(PisteList)) {
                    TK = k.get();
                    YN_kuvio = YN_kuvio_o_edit_pkl = true;
                    YNtmpAlkuViiva = true;
                }
            }
    }
    return teNone;
}

TToolEvent TSuojakaistaTool::MouseMove(TCanvas &C, QPoint AP)
{
    if (!Active)
        return teNone;
    MoveP = AP;
    // Once the closing line is on, two lines follow the mouse: with first corner A, latest corner
    // B and the mouse at M, they are B to M and A to M, showing how the fence would close.
    if (YNtmpAlkuViiva && alkuP_asetettu) {
        YNalkuviiva = true;
        m_kumi.Viivat(C, {{Origo, MoveP}, {alkuP, MoveP}});
    } else {
        m_kumi.Viiva(C, Origo, MoveP);
    }
    return teNone;
}

TToolEvent TSuojakaistaTool::MouseUp(TCanvas &C, QPoint AP)
{
    (void)C;
    XYZ_Type h;
    if (YN_kuvio && !YN_kuvio_o_edit_pkl && TK && TK->o_find(AP, h) != osui_Ohi)
        YN_kuvio_o_edit_pkl = true;
    if (!alkuP_asetettu) {
        alkuP = Origo;
        alkuP_asetettu = true;
    }
    return teNone;
}

void TSuojakaistaTool::DrawEnd()
{
    TPerusKasvuLohko *G = nullptr;
    // Removing strips needs only the confirmed figure, adding also needs YN_kuvio. PisteList is
    // left in place and is emptied by the first press of the next fence.
    if (YN_kuvio_o_edit_pkl && (YN_kuvio || !Lisaa) && TK && TK->GetPKL(G) && G)
        G->Suojakaista(Lisaa, PisteList);
    Active = false;
}

// ---------------------------------------------------------------------------------------------
// Tracing from the fence

void muodosta_alue_viivoista(int mode)
{
    IKarttaNakyma *n = KarttaNakyma();
    if (!n || !g_Tools)
        return;
    TCanvas &C = n->Canvas();
    TJaljitys J;
    // Bounded by Aita_Max as well, so a greater count does not make the loop read further.
    for (int i = 0; i < std::min<int>(Aita_Lkm, Aita_Max); ++i)
        J.Aita.push_back(Aita_Pisteet[i]);
    J.Pikseli = [](const XYZ_Type &p) { return pikseli(p); };
    TXYZLista parit;
    if (g_Tasot)
        g_Tasot->EtsiKuvio_Hae_PL(parit);
    const TJaljitysTulos t = muodosta_polku(J, parit);
    // Told apart from success or failure, because a search cut short may still find a path.
    if (t.Katkaistu)
        naytaKatkaistu();
    if (t.Onnistui) {
        Muodostettu_Alue.clear();
        for (const XYZ_Type &p : t.Polku)
            Muodostettu_Alue.push_back(pikseli(p));
        Muodostettu_Alue_Lkm = int32_t(Muodostettu_Alue.size());
        C.Pen.Mode = pmCopy;
        C.Brush.Color = clRed;
        C.Brush.Style = bsCross;
        C.Polygon(Muodostettu_Alue);
        C.Brush.Style = bsClear;
        // Pushed out at once, since the identifier step below may open a dialog while the red
        // preview should be in view.
        if (auto *q = dynamic_cast<TQtCanvas *>(&C))
            q->Flush();
        IKarttaPaaikkuna *w = ikkuna();
        if (w)
            w->PaivitaKarttaBox();
        TTaso *taso = w && g_Tasot ? g_Tasot->Taso(w->MuokkausTaso()) : nullptr;
        if (taso) {
            // This pointer owns the figure until AddKuvio takes it; the tools are only lent a raw
            // pointer.
            auto k = std::make_unique<TKuvio>();
            k->kuvioID_set(0);
            k->kuvioTyyppi_set(mode == 0 ? QStringLiteral("PERUSLOHKO") : QStringLiteral("METSÄREUNA"));
            auto *a = k->AddNew<TAreaData>();
            a->Param.Color = clRed;
            a->type_set(1);
            // The bounds are emptied and then grown with each point of the path. They must be
            // ready before the press below, which may place the identifier at their middle.
            k->Reset_MinMaxXYZ();
            for (const XYZ_Type &p : t.Polku) {
                a->PointList.push_back(p);
                k->SetXYZ(p);
            }
            k->SetMuutos(true);
            // The tool is chosen before the layer, type and figure are set, so that these reach
            // the identifier tool.
            g_Tools->SetTool(dtPLTunnusPKL);
            g_Tools->SetTaso(w->MuokkausTaso());
            g_Tools->SetTyyppi(mode == 0 ? 1 : 2);
            g_Tools->SetKuvio(C, k.get());
            // The press is made up: the first press of the identifier tool does not use its
            // position. An answer of teReDrawEnd means here that the registration failed or the
            // dialog was cancelled.
            if (g_Tools->MouseDown(C, QPoint(0, 0)) == teReDrawEnd) {
                // The figure never reached the layer: the tool lets go of it before it is freed.
                g_Tools->SetKuvio(C, nullptr);
                g_Tools->SetTool(dtNone);
                tyhjennaOhje();
                n->Invalidate();
                n->ResetToolButton();
                k.reset();
            } else {
                // The tool still points at the figure and waits for the second press. That pointer
                // stays good, as moving a unique_ptr does not move the object it owns.
                taso->AddKuvio(std::move(k));
            }
        }
        // The preview is over, so only its count is zeroed; the points remain until the next
        // successful trace clears them.
        Muodostettu_Alue_Lkm = 0;
    } else if (mode == 0) {
        Msg_PL_Muodostus_Epaonnistui();
    } else {
        Msg_MR_Muodostus_Epaonnistui();
    }
    // Width and colour are put back on success and failure alike, for whatever is drawn next with
    // the shared canvas.
    C.Pen.Width = Viivaleveys;
    C.Pen.Color = clBlack;
}

// ---------------------------------------------------------------------------------------------
// Registration and the view controller's commands

namespace {

// Copies k to the edit layer, as a growth parcel or a compartment by the state of the button, and
// goes straight on to the identifier with the same press. Nothing further happens if the copy
// fails or yields no figure.
void kopioiMuokkaustasoon(TKuvio *k, QPoint AP)
{
    IKarttaPaaikkuna *w = ikkuna();
    if (!w || !g_Tasot || !g_Tools || !k)
        return;
    const int taso = w->MuokkausTaso();
    const bool pl = w->Ohjaimet.PKLPL_to_KLButton && w->Ohjaimet.PKLPL_to_KLButton->isChecked();
    TKuvio *uusi = nullptr;
    const bool tehty = pl ? g_Tasot->Copy_PL_to_KL(k, uusi, taso) : g_Tasot->Copy_MR_to_MK(k, uusi, taso);
    const TTaso *t = g_Tasot->Taso(taso);
    DDELinkki().DDEviesti_vuosi = QString::number(t ? t->Data.Tyyppi : 0);
    if (!tehty || !uusi)
        return;
    // The copy needs the source's link code, because TKLTunnusPKLTool sends it along as PLNRO.
    uusi->kuvioLinkki_set(k->kuvioLinkki_get());
    IKarttaNakyma *n = KarttaNakyma();
    if (!n)
        return;
    n->AsetaLoydetty(uusi);
    TCanvas &C = n->Canvas();
    g_Tools->SetTool(dtKLTunnusPKL);
    g_Tools->SetTaso(taso);
    g_Tools->SetTyyppi(pl ? 1 : 2);
    g_Tools->SetKuvio(C, uusi);
    // This tool answers teReDrawEnd both when the identifier was added and when the registration
    // was refused; the copy stays on the layer either way.
    if (g_Tools->MouseDown(C, AP) == teReDrawEnd)
        g_Tools->SetTool(dtNone);
    n->Invalidate();
}

void tunnusPaikka(TKuvio *k, QPoint AP)
{
    IKarttaNakyma *n = KarttaNakyma();
    if (!g_Tools || !k || !n)
        return;
    // Must be set before the press below, where odottaa takes it as the identifier point in place
    // of the middle of the figure.
    PL_Tunnus_Piste = karttaPiste(AP);
    TCanvas &C = n->Canvas();
    g_Tools->SetTool(dtPLTunnusPKL);
    if (IKarttaPaaikkuna *w = ikkuna())
        g_Tools->SetTaso(w->MuokkausTaso());
    g_Tools->SetTyyppi(k->CheckKuvioTyyppi_PL() ? 1 : 2);
    g_Tools->SetKuvio(C, k);
    if (g_Tools->MouseDown(C, QPoint(0, 0)) == teReDrawEnd) {
        // A failed registration hides the figure. This one existed before the command, so it is
        // shown again instead of being discarded.
        k->SetNoHide();
        g_Tools->SetTool(dtNone);
        tyhjennaOhje();
        n->Invalidate();
        n->ResetToolButton();
    }
}

} // namespace

// Makes the tools and commands reachable: T takes ownership of one object per tool, which then
// serves every use, so state left in its members carries over between uses. With K null only the
// tools are installed.
void Asenna_Lohkotyokalut(TTools &T, IKarttaNakyma *K)
{
    T.AsetaTyokalu(dtOsaPoista, std::make_unique<TPoistaOsaTool>());
    T.AsetaTyokalu(dtLisaaPKL, std::make_unique<TLisaaPKLTool>());
    T.AsetaTyokalu(dtPLTunnusPKL, std::make_unique<TPLTunnusPKLTool>());
    T.AsetaTyokalu(dtKLTunnusPKL, std::make_unique<TKLTunnusPKLTool>());
    T.AsetaTyokalu(dtPKLPoistaViiva, std::make_unique<TPKLPoistaViivaTool>());
    T.AsetaTyokalu(dtPKLPoistaPiste, std::make_unique<TPKLPoistaPisteTool>());
    T.AsetaTyokalu(dtPKLEdit, std::make_unique<TEditPKLTool>());
    T.AsetaTyokalu(dtPLEdit, std::make_unique<TEditPLTool>());
    T.AsetaTyokalu(dtLisaaSK, std::make_unique<TLisaaSKTool>());
    T.AsetaTyokalu(dtPoistaSK, std::make_unique<TPoistaSKTool>());
    if (!K)
        return;
    // Left-press rows 16 (copy a parcel into the layer being edited) and 37 (place an identifier).
    if (auto *komento = K->PainallusKomento(16); komento && !*komento)
        *komento = kopioiMuokkaustasoon;
    if (auto *komento = K->PainallusKomento(37); komento && !*komento)
        *komento = tunnusPaikka;
    // Like the two rows above, it is filled only when empty, so a handler already there is kept.
    // The flag true traces a base parcel (mode 0), false a forest edge (mode 1).
    if (!K->Hae_PL())
        K->Hae_PL() = [](bool pl) { muodosta_alue_viivoista(pl ? 0 : 1); };
}
