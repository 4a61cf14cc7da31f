/*
 * Turns a press, drag and release on the map into an edit of a figure or of a picture layer's
 * corners. MouseDown decides what was hit and sets Active, which the later mouse events test
 * before they change anything; MouseUp clears it, completes the edit and hands over the undo data.
 * Figure edits run through TK and mostly end in a TKarttaEditUndoItem, while both picture layer
 * tools end in lahetaBMP. Some graph edits instead use a pair of calls on the graph itself: a
 * snapshot (_alusta) at the press, which must come before the change, and its storing (_talleta)
 * at the release.
 */
#include "ui/tools/vl_muokkaustyokalut.h"

#include "model/vl_global.h"
#include "model/vl_kuviot_PTLA.h"
#include "model/vl_peruskasvulohko.h"
#include "model/vl_state.h"
#include "model/vl_taso.h"
#include "model/vl_tasot.h"
#include "model/vl_Undo.h"
#include "model/vl_undo_kartta.h"
#include "model/vl_viestit.h"
#include "ui/dialogs/vl_BMPetaisyysFrm.h"
#include "ui/dialogs/vl_dialogisauma.h"
#include "ui/dialogs/vl_etaisyysFrm.h"
#include "ui/tools/vl_karttapaaikkuna.h"

#include <QLineEdit>

#include <cmath>
#include <numbers>

using namespace vl_tyokalu;

QString TAsetaEtaisyysTool::Matka;

namespace {

QWidget *ikkuna() { return KarttaPaaikkuna() ? KarttaPaaikkuna()->Lomake() : nullptr; }
int muokkausTaso() { return KarttaPaaikkuna() ? KarttaPaaikkuna()->MuokkausTaso() : -1; }

// The edit layer's picture layer, or null.
TTaso *kuvaTaso(int i)
{
    TTaso *t = g_Tasot ? g_Tasot->Taso(i) : nullptr;
    return t && t->Data.Tyyppi == Taso_Kuva ? t : nullptr;
}

// The figure to edit: the one handed over, else the edit layer's figure under the press.
TKuvio *muokattava(TKuvio *annettu, QPoint AP)
{
    // A figure handed over is returned without a hit test, so each caller runs o_find on the
    // result before it starts an edit.
    if (annettu)
        return annettu;
    TKuvio *k = nullptr;
    return KarttaTasot().EtsiKuvio(k, AP, true) ? k : nullptr;
}

// The fuchsia marker of a fixed point: a cross and a diamond of r pixels.
void merkki(TCanvas &C, QPoint p, int r, bool vinonelio = true)
{
    const TColor vari = C.Pen.Color;
    C.Pen.Color = clFuchsia;
    const int x = p.x(), y = p.y();
    C.MoveTo(x - r, y);
    C.LineTo(x + r, y);
    C.MoveTo(x, y - r);
    C.LineTo(x, y + r);
    if (vinonelio) {
        C.MoveTo(x, y - r);
        C.LineTo(x - r, y);
        C.LineTo(x, y + r);
        C.LineTo(x + r, y);
        C.LineTo(x, y - r);
    }
    C.Pen.Color = vari;
}

// The snap marker at the (snapped) mouse point; the map point under AP (snapped) in XYZ.
TOsuiko merkitse(TMagneettiTool &t, TCanvas &C, QPoint AP, XYZ_Type &XYZ)
{
    QPoint xy;
    const TOsuiko osu = t.Magneetti(AP, XYZ, xy);
    // The caller's pen mode is put back, so a marker drawn in the middle of a drag does not change
    // how the rest is drawn.
    const TPenMode tila = C.Pen.Mode;
    C.Pen.Mode = pmNotXor;
    t.Piirra_Merkki(C, xy, osu);
    C.Pen.Mode = tila;
    return osu;
}

bool lahella(int a, int b) { return std::abs(a - b) < TEditBMPTool::Toleranssi; }

long double pituus(const XYZ_Type &a, const XYZ_Type &b) { return std::hypot(b.X - a.X, b.Y - a.Y); }

void lahetaBMP(TTaso *t, const XYZ_Type &vMin, const XYZ_Type &vMax, const XYZ_Type &uMin, const XYZ_Type &uMax)
{
    t->SetMuutos();
    // The undo item must be built before the corners are overwritten: vMin and vMax can be
    // references into t->Data itself, as in TAsetaBMPEtaisyysTool::MouseUp, and would afterwards
    // read as the new corners. Only X and Y are written back; the other coordinate fields stay.
    g_UndoStack.Submit(std::make_unique<TKartta_BMP_Edit_UndoItem>(t, vMin, vMax, uMin, uMax, ud_BMP_edit));
    t->Data.MinXYZ.X = uMin.X;
    t->Data.MinXYZ.Y = uMin.Y;
    t->Data.MaxXYZ.X = uMax.X;
    t->Data.MaxXYZ.Y = uMax.Y;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// TEditTool

TToolEvent TEditTool::MouseDown(TCanvas &C, QPoint AP)
{
    (void)C;
    Active = false;
    // A figure of another layer is never taken: its layer would not be marked changed.
    TKuvio *k = muokattava(TK, AP);
    XYZ_Type h;
    const TOsuiko osu = k ? k->o_find(AP, h) : osui_Ohi;
    // A hit on the figure's picture is turned down here, since TEditKuvaTool moves that.
    if (!k || osu == osui_Ohi || osu == osui_Kuvaan)
        return teNone;
    TK = k;
    Origo = MoveP = AP;
    offset = undo_XYZ = karttaPiste(AP);
    Active = true;
    return teNone;
}

TToolEvent TEditTool::MouseMove(TCanvas &C, QPoint AP)
{
    XYZ_Type N;
    if (!Active || !TK) {
        merkitse(*this, C, AP, N);
        return teNone;
    }
    QPoint xy;
    Magneetti(AP, N, xy);
    TK->move_c(C, offset, N);
    // Stored before merkitse, which writes N again. The next move starts from here, so each step
    // covers only the distance since the last one.
    offset = N;
    merkitse(*this, C, AP, N);
    return teNone;
}

TToolEvent TEditTool::MouseUp(TCanvas &C, QPoint AP)
{
    (void)C;
    if (!Active || !TK)
        return teNone;
    Active = false;
    const XYZ_Type N = KiinnitaPiste(AP);
    // Only the rest of the way is moved, as move_c has already brought the figure to offset, but
    // the undo item spans the whole drag. Pressed at X = 100, dragged to 130 and snapped to 132 at
    // the release, the figure moves by 2 and the item holds 100 and 132.
    TK->move(offset, N);
    g_UndoStack.Submit(std::make_unique<TKarttaEditUndoItem>(TK, undo_XYZ, N, udEdit));
    return teReDraw;
}

// ---------------------------------------------------------------------------------------------
// TEditOsaTool

TToolEvent TEditOsaTool::MouseDown(TCanvas &C, QPoint AP)
{
    Active = false;
    m_graafi = nullptr;
    undo_add_point = false;
    Origo = MoveP = AP;
    TKuvio *k = muokattava(TK, AP);
    if (!k)
        return teNone;
    TK = k;
    m_osu = TK->o_find(AP, undo_XYZ);
    TPerusKasvuLohko *G = nullptr;
    // On a graph only the two identifier points start an edit; any other hit leaves Active false.
    // The snapshot is taken here, before MouseMove shifts the point, and m_graafi tells MouseUp to
    // store it instead of submitting an undo item.
    if (TK->GetPKL(G) && G) {
        if (m_osu == osui_TunnusPisteeseen || m_osu == osui_TunnusTekstiPisteeseen) {
            m_graafi = G;
            G->undo_tunnus_alusta();
            Active = true;
        }
        return teNone;
    }
    switch (m_osu) {
    case osui_Pisteeseen:
    case osui_TunnusPisteeseen:
    case osui_TunnusTekstiPisteeseen:
        Active = true;
        break;
    case osui_Viivaan:
        // The new vertex is in the figure from the press on, so undo_add_point must be set for
        // MouseUp to submit udOsaEdit_add and not a plain move.
        TK->o_point_to_line_cp_add(C, AP);
        undo_add_point = true;
        Active = true;
        break;
    default:
        break;
    }
    return teNone;
}

TToolEvent TEditOsaTool::MouseMove(TCanvas &C, QPoint AP)
{
    if (Active && TK)
        TK->o_point_cp_move(C, AP); // the vertex follows the mouse; the snap shows only the marker
    XYZ_Type N;
    merkitse(*this, C, AP, N);
    return teNone;
}

TToolEvent TEditOsaTool::MouseUp(TCanvas &C, QPoint AP)
{
    (void)C;
    if (!Active || !TK)
        return teNone;
    Active = false;
    const XYZ_Type N = KiinnitaPiste(AP);
    TK->o_point_xy_set(N);
    if (m_graafi) {
        m_graafi->undo_tunnus_talleta();
        m_graafi = nullptr;
    } else {
        TundoKarttaTool laji = undo_add_point ? udOsaEdit_add : udOsaEdit;
        // An identifier or text point overrides the vertex kinds, so its undo item carries its own
        // kind.
        if (m_osu == osui_TunnusPisteeseen)
            laji = udPLEdit_Tpiste;
        else if (m_osu == osui_TunnusTekstiPisteeseen)
            laji = udPLEdit_TTpiste;
        g_UndoStack.Submit(std::make_unique<TKarttaEditUndoItem>(TK, undo_XYZ, N, laji));
    }
    TK->reset(); // the identifier point is no longer picked
    return teReDraw;
}

// ---------------------------------------------------------------------------------------------
// TEditKuvaTool

void TEditKuvaTool::siirra(TCanvas *C, const XYZ_Type &N)
{
    const bool oli = YN_Kuva_Siirto;
    YN_Kuva_Siirto = true; // a sample point moves its picture, not its point
    if (C)
        TK->move_c(*C, offset, N);
    else
        TK->move(offset, N);
    // The flag is shared with code outside this tool, so its former value is put back as soon as
    // the move is done.
    YN_Kuva_Siirto = oli;
    offset = N;
}

TToolEvent TEditKuvaTool::MouseDown(TCanvas &C, QPoint AP)
{
    (void)C;
    Active = false;
    Origo = MoveP = AP;
    undo_XYZ = karttaPiste(AP);
    TKuvio *k = muokattava(TK, AP);
    XYZ_Type h;
    // The press must hit the picture itself, and the figure must also allow the edit; otherwise TK
    // is left as it was.
    if (!k || k->o_find(AP, h) != osui_Kuvaan || !k->edit_o_point_line_yn())
        return teNone;
    TK = k;
    offset = undo_XYZ;
    Active = true;
    return teNone;
}

TToolEvent TEditKuvaTool::MouseMove(TCanvas &C, QPoint AP)
{
    const TPenMode tila = C.Pen.Mode;
    C.Pen.Mode = pmNotXor;
    // There is no snapping in this tool: the marker is drawn as a miss and the picture follows the
    // plain mouse point.
    Piirra_Merkki(C, AP, osui_Ohi);
    C.Pen.Mode = tila;
    if (Active && TK)
        siirra(&C, karttaPiste(AP));
    return teNone;
}

TToolEvent TEditKuvaTool::MouseUp(TCanvas &C, QPoint AP)
{
    (void)C;
    if (!Active || !TK)
        return teNone;
    Active = false;
    // The picture goes to the release point, and the undo item records where it is.
    const XYZ_Type N = karttaPiste(AP);
    siirra(nullptr, N);
    g_UndoStack.Submit(std::make_unique<TKarttaEditUndoItem>(TK, undo_XYZ, N, udKuvaEdit));
    return teReDraw;
}

// ---------------------------------------------------------------------------------------------
// TEditBMPTool

TToolEvent TEditBMPTool::MouseDown(TCanvas &C, QPoint AP)
{
    (void)C;
    Active = false;
    m_siirto = false;
    // MouseMove applies each flag that is set, so old ones must go first. The tests below set at
    // most one of these eight or m_siirto.
    osu_minX = osu_minY = osu_maxX = osu_maxY = false;
    osu_minX_minY = osu_minX_maxY = osu_maxX_minY = osu_maxX_maxY = false;
    m_kumi.Unohda();
    Origo = MoveP = AP;
    Taso = muokkausTaso();
    const TTaso *t = kuvaTaso(Taso);
    // Without a picture layer Taso becomes -1 and Active stays false, so the drag and the release
    // do nothing.
    if (!t) {
        Taso = -1;
        return teNone;
    }
    XY1 = pikseli(t->Data.MinXYZ);
    XY2 = pikseli(t->Data.MaxXYZ);
    m_XY1 = XY1;
    m_XY2 = XY2;
    const int x = AP.x(), y = AP.y();
    const int keskiY = (XY1.y() + XY2.y()) / 2, keskiX = (XY1.x() + XY2.x()) / 2;
    if (lahella(x, XY1.x())) {
        // The middle handle is tested before the corners and wins on a low picture. With edges at
        // y = 100 and 110 the middle is 105, so a press at y = 100 is 5 pixels away and takes the
        // whole side, not the corner.
        osu_minX = lahella(y, keskiY);
        osu_minX_minY = !osu_minX && lahella(y, XY1.y());
        osu_minX_maxY = !osu_minX && !osu_minX_minY && lahella(y, XY2.y());
    } else if (lahella(x, XY2.x())) {
        osu_maxX = lahella(y, keskiY);
        osu_maxX_minY = !osu_maxX && lahella(y, XY1.y());
        osu_maxX_maxY = !osu_maxX && !osu_maxX_minY && lahella(y, XY2.y());
    } else if (lahella(y, XY1.y()) && lahella(x, keskiX)) {
        osu_minY = true;
    } else if (lahella(y, XY2.y()) && lahella(x, keskiX)) {
        // Reached only when x is not near a vertical side. A press close to such a side that
        // misses its three handles therefore picks nothing, even just inside the picture.
        osu_maxY = true;
    } else if (x > std::min(XY1.x(), XY2.x()) && x < std::max(XY1.x(), XY2.x()) && y > std::min(XY1.y(), XY2.y()) &&
               y < std::max(XY1.y(), XY2.y())) {
        m_siirto = true;
        // The upper-left pixel takes x from XY1 and y from XY2, because XY1 is the lower-left map
        // corner and pixel y grows downwards.
        OEro = AP - QPoint(XY1.x(), XY2.y());
    }
    Active = m_siirto || osu_minX || osu_minY || osu_maxX || osu_maxY || osu_minX_minY || osu_minX_maxY ||
             osu_maxX_minY || osu_maxX_maxY;
    return teNone;
}

TToolEvent TEditBMPTool::MouseMove(TCanvas &C, QPoint AP)
{
    if (!Active || Taso < 0)
        return teNone;
    const int x = AP.x(), y = AP.y();
    if (osu_minX || osu_minX_minY || osu_minX_maxY)
        XY1.setX(x);
    if (osu_maxX || osu_maxX_minY || osu_maxX_maxY)
        XY2.setX(x);
    if (osu_minY || osu_minX_minY || osu_maxX_minY)
        XY1.setY(y);
    if (osu_maxY || osu_minX_maxY || osu_maxX_maxY)
        XY2.setY(y);
    if (m_siirto) {
        // The shift is measured from where the corner is now, so repeated moves do not add up.
        // With XY1 = (100, 300), XY2 = (200, 150) and a press at (120, 180), OEro is (20, 30); the
        // mouse at (125, 190) gives a shift of (5, 10), and a second event at the same place gives
        // (0, 0).
        const QPoint siirto = AP - OEro - QPoint(XY1.x(), XY2.y());
        XY1 += siirto;
        XY2 += siirto;
    }
    MoveP = AP;
    C.Pen.Color = clBlack;
    m_kumi.Suorakaide(C, XY1, XY2);
    return teNone;
}

TToolEvent TEditBMPTool::MouseUp(TCanvas &C, QPoint AP)
{
    (void)C, (void)AP;
    if (!Active)
        return teNone;
    Active = false;
    m_kumi.Unohda();
    // The layer is looked up again by its index, since no pointer is kept during the drag and it
    // may no longer be a picture layer.
    TTaso *t = kuvaTaso(Taso);
    if (!t || (XY1 == m_XY1 && XY2 == m_XY2))
        return teNone; // nothing was dragged: the corners keep their exact values
    const XYZ_Type vMin = t->Data.MinXYZ, vMax = t->Data.MaxXYZ;
    XYZ_Type uMin = vMin, uMax = vMax;
    // Only the coordinates that were dragged change; the others keep their exact values.
    const XYZ_Type p1 = karttaPiste(XY1), p2 = karttaPiste(XY2);
    // Pixels are whole numbers, so converting an untouched corner back would shift it by rounding.
    // Dragging the maximum X side from pixel 200 to 240 changes uMax.X alone.
    if (XY1.x() != m_XY1.x())
        uMin.X = p1.X;
    if (XY1.y() != m_XY1.y())
        uMin.Y = p1.Y;
    if (XY2.x() != m_XY2.x())
        uMax.X = p2.X;
    if (XY2.y() != m_XY2.y())
        uMax.Y = p2.Y;
    // Corners dragged past each other are stored as they are (a mirrored picture).
    lahetaBMP(t, vMin, vMax, uMin, uMax);
    return teReDraw;
}

// ---------------------------------------------------------------------------------------------
// TAsetaEtaisyysTool

void TAsetaEtaisyysTool::UnSet_Kuvio()
{
    // A drag cut short by the figure being taken away is undone while TK is still set.
    if (Active)
        peru();
    Active = false;
}

// Does nothing unless the press inserted a vertex. That vertex is selected again by its index
// first, because point_del takes no index.
void TAsetaEtaisyysTool::peru()
{
    // The vertex inserted by the press goes again: an edit without a distance leaves no trace.
    if (m_lisatty && TK && TK->o_edit_point_set(Siirrettava_piste))
        if (TCData *o = TK->o_edit_get())
            o->point_del();
    m_lisatty = false;
}

TToolEvent TAsetaEtaisyysTool::MouseDown(TCanvas &C, QPoint AP)
{
    Active = false;
    YN_PerusKasvuPiste = false;
    Osu_kuvio_piste = false;
    undo_add_point = m_lisatty = false;
    Siirrettava_piste = -1;
    Origo = MoveP = AP;
    m_alku = karttaPiste(AP);
    m_kumi.Unohda();
    TKuvio *k = muokattava(TK, AP);
    if (!k)
        return teNone;
    TK = k;
    XYZ_Type S;
    const TOsuiko osu = TK->o_find(AP, S);
    // S is the point o_find reports for the hit, not the raw mouse position. It serves both as the
    // starting point of the distance calculation and as the old position for undo.
    Siirra_xyz = undo_XYZ = S;
    TCData *o = TK->o_edit_get();
    TPerusKasvuLohko *G = o ? o->AsPerusKasvuLohko() : nullptr;
    if (osu == osui_Pisteeseen) {
        Siirrettava_piste = o ? o->Get_osui_piste() : -1;
        Osu_kuvio_piste = TK->CheckKuvioTyyppi_PISTE();
        XYZ_Type E;
        // An ordinary figure, or a graph whose Kasvu_Piste holds, is edited like any vertex.
        // Otherwise PerusKasvu_Piste must supply the start point, line and line end that
        // graafinPiste needs, and the graph's lines are snapshot before anything changes. If it
        // fails, the press starts nothing.
        if (!G || G->Kasvu_Piste()) {
            Active = true;
        } else if (G->PerusKasvu_Piste(LahtoPiste, Viiva, ViivanPaa, E)) {
            G->undo_viivat_alusta();
            YN_PerusKasvuPiste = true;
            Active = true;
        }
    } else if (osu == osui_Viivaan && (!G || G->Kasvu_Viiva())) {
        TK->o_point_to_line_cp_add(C, AP);
        // The index is read after the insertion, as the vertex did not exist before it.
        Siirrettava_piste = TK->o_edit_get() ? TK->o_edit_get()->Get_osui_piste() : -1;
        // A vertex inserted into a graph is not reported as udOsaEdit_add, but m_lisatty is set
        // for both cases so that peru can remove it.
        undo_add_point = !G;
        m_lisatty = true;
        Active = true;
    }
    if (Active)
        merkki(C, pikseli(S), 10);
    return teNone;
}

TToolEvent TAsetaEtaisyysTool::MouseMove(TCanvas &C, QPoint AP)
{
    if (Active) {
        Origo = pikseli(m_alku); // follows a view change
        MoveP = AP;
        const TColor vari = C.Pen.Color;
        C.Pen.Color = clFuchsia;
        m_kumi.Viiva(C, Origo, MoveP);
        C.Pen.Color = vari;
    }
    XYZ_Type N;
    merkitse(*this, C, AP, N);
    return teNone;
}

TToolEvent TAsetaEtaisyysTool::MouseUp(TCanvas &C, QPoint AP)
{
    m_kumi.Unohda(); // the repaint that follows takes it
    if (!Active || !TK)
        return teReDraw;
    Active = false;
    const QPoint ero = AP - pikseli(m_alku);
    // A drag of less than 10 pixels in both directions counts as a click and ends the edit without
    // the dialog: (9, 9) is dropped, (10, 0) goes on.
    if (std::abs(ero.x()) < 10 && std::abs(ero.y()) < 10) {
        peru();
        return teReDraw;
    }
    // Nothing is left to move when there is no vertex index and neither special case applies.
    if (Siirrettava_piste < 0 && !YN_PerusKasvuPiste && !Osu_kuvio_piste) {
        peru();
        return teReDraw;
    }
    const XYZ_Type R = KiinnitaPiste(AP);
    merkki(C, pikseli(R), 10);
    Tvl_etaisyysForm d(ikkuna());
    d.matka->setText(Matka);
    long double dist = 0;
    const bool ok = vl::NaytaDialogi(d) == QDialog::Accepted;
    // An accepted text is kept for the next use before it is parsed, even if Luku then rejects it.
    if (ok)
        Matka = d.matka->text();
    if (!ok || !TEtaisyysPohja::Luku(d.matka->text(), dist)) {
        peru(); // Cancel, or a text that is not a number
        return teReDraw;
    }
    XYZ_Type r{R.X - Siirra_xyz.X, R.Y - Siirra_xyz.Y, 0, 0};
    const long double pit = std::hypot(r.X, r.Y);
    // r runs from the old position to the release point R and is scaled to length dist, so the
    // vertex stays on the same line. From (0, 0) with R = (10, 0) and dist = 4, r becomes (4, 0)
    // and S1 is (6, 0). At a length of 1 or less r is not scaled, which also avoids dividing by
    // zero, and the vertex keeps its place.
    if (pit > 1) {
        r.X = r.X * dist / pit;
        r.Y = r.Y * dist / pit;
    }
    XYZ_Type S1 = Siirra_xyz;
    S1.X = R.X - r.X;
    S1.Y = R.Y - r.Y;
    if (YN_PerusKasvuPiste) {
        // Zero must not reach graafinPiste, which divides by the distance. No undo item is
        // submitted in this branch, because graafinPiste stores the graph's own snapshot.
        if (dist != 0)
            graafinPiste(C, R, S1, dist);
        TK = nullptr;
        return teReDraw;
    }
    if (Osu_kuvio_piste) {
        TK->o_point_xy_set(S1);
        g_UndoStack.Submit(std::make_unique<TKarttaEditUndoItem>(TK, undo_XYZ, S1, udOsaEdit));
    } else {
        // The vertex is selected again by its index, since o_point_xy_set is given only the new
        // position.
        TK->o_edit_point_set(Siirrettava_piste);
        TK->o_point_xy_set(S1);
        g_UndoStack.Submit(
            std::make_unique<TKarttaEditUndoItem>(TK, undo_XYZ, S1, undo_add_point ? udOsaEdit_add : udOsaEdit));
    }
    // The inserted vertex now belongs to the figure, so a later peru must not remove it.
    m_lisatty = false;
    return teReDraw;
}

void TAsetaEtaisyysTool::graafinPiste(TCanvas &C, const XYZ_Type &R, const XYZ_Type &S1, long double d)
{
    const long double rx = R.X - S1.X, ry = R.Y - S1.Y;
    long double theta;
    // atan covers only half the circle, so pi is added when rx is negative; rx = 0 is handled
    // apart to avoid the division. For rx = -1, ry = 0 the angle is pi.
    if (rx != 0)
        theta = std::atan(ry / rx) + (rx < 0 ? std::numbers::pi_v<long double> : 0);
    else
        theta = ry >= 0 ? std::numbers::pi_v<long double> / 2 : -std::numbers::pi_v<long double> / 2;
    // An angle of 2 / d on a circle of radius d is an arc of 2 map units, whatever the distance: d
    // = 50 gives 0.04 radians, and 50 * 0.04 = 2.
    const long double g = 2 / d;
    static constexpr int askeleet[] = {1, -1, 2, -2, 3, -3, 4, -4, 5, -5};
    XYZ_Type ehdokas = S1;
    TOsuiko osu = osui_Ohi;
    XYZ_Type H;
    // Looks for a vertex or edge of the graph at S1 and then along the circle round R, alternating
    // sides and moving outwards, so a near hit wins over a far one. Each round tests the current
    // candidate and then prepares the next.
    for (int i = 0;; ++i) {
        osu = TK->o_find(pikseli(ehdokas), H);
        if (osu == osui_Pisteeseen || osu == osui_Viivaan || i == int(std::size(askeleet)))
            break;
        const long double a = theta + askeleet[i] * g;
        ehdokas.X = R.X - d * std::cos(a);
        ehdokas.Y = R.Y - d * std::sin(a);
        merkki(C, pikseli(ehdokas), 5, false);
        if (i + 1 == int(std::size(askeleet))) {
            osu = osui_Ohi; // the last candidate is not tried
            break;
        }
    }
    TCData *o = TK->o_edit_get();
    TPerusKasvuLohko *g2 = o ? o->AsPerusKasvuLohko() : nullptr;
    bool sopi = false;
    // The hit must be another point than the one the line starts from, and in the branch below
    // another line than the one being moved. The line end is placed at H, the point o_find
    // reported, not at the candidate.
    if (g2 && osu == osui_Pisteeseen && g2->Get_PKL_Osu_Piste() != LahtoPiste) {
        if (g2->PKL_Edit_Loppu(&C, H, ViivanPaa, Viiva, g2->Kasvu_Piste() ? 2 : 1, LahtoPiste))
            g2->PKL_PerusKasvuPisteReset();
        // Set whatever PKL_Edit_Loppu returned: it records that a target was found, and so decides
        // between storing the snapshot and the error message.
        sopi = true;
    } else if (g2 && osu == osui_Viivaan && g2->Get_PKL_Osu_Viiva() != Viiva) {
        if (g2->PKL_Edit_Loppu(&C, H, ViivanPaa, Viiva, g2->Kasvu_Viiva() ? 2 : 1, LahtoPiste))
            g2->PKL_PerusKasvuPisteReset();
        sopi = true;
    }
    if (sopi) {
        // Completes the snapshot that MouseDown took with undo_viivat_alusta. A hit on the start
        // point itself stores nothing and shows no message either.
        g2->undo_viivat_talleta();
    } else if (!(g2 && osu == osui_Pisteeseen && g2->Get_PKL_Osu_Piste() == LahtoPiste)) {
        vl::Beep();
        Msg_Virheellinen_Siirto();
    }
}

// ---------------------------------------------------------------------------------------------
// TAsetaBMPEtaisyysTool

TToolEvent TAsetaBMPEtaisyysTool::MouseDown(TCanvas &C, QPoint AP)
{
    Taso = muokkausTaso();
    Origo = MoveP = XY1 = AP;
    // The press is kept as a map point, so the line and the click test in MouseUp still fit after
    // a view change.
    XYZ1 = karttaPiste(AP);
    m_kumi.Unohda();
    Active = true;
    merkki(C, AP, 10);
    return teNone;
}

TToolEvent TAsetaBMPEtaisyysTool::MouseMove(TCanvas &C, QPoint AP)
{
    if (!Active)
        return teNone;
    MoveP = AP;
    const TColor vari = C.Pen.Color;
    C.Pen.Color = clFuchsia;
    m_kumi.Viiva(C, pikseli(XYZ1), MoveP);
    C.Pen.Color = vari;
    return teNone;
}

TToolEvent TAsetaBMPEtaisyysTool::MouseUp(TCanvas &C, QPoint AP)
{
    m_kumi.Unohda();
    if (!Active)
        return teReDrawEnd;
    Active = false;
    const QPoint alku = pikseli(XYZ1);
    if (std::abs(AP.x() - alku.x()) < 10 && std::abs(AP.y() - alku.y()) < 10)
        return teReDrawEnd;
    XY2 = AP;
    XYZ2 = karttaPiste(AP);
    merkki(C, AP, 10);
    Tvl_BMPetaisyysForm d(ikkuna());
    // The box starts empty here, unlike in TAsetaEtaisyysTool, where the last text is offered
    // again.
    d.matka->clear();
    long double v = 0;
    if (vl::NaytaDialogi(d) != QDialog::Accepted || !TEtaisyysPohja::Luku(d.matka->text(), v))
        return teReDrawEnd;
    const long double u = pituus(XYZ1, XYZ2);
    TTaso *t = kuvaTaso(Taso);
    // Both lengths must exceed 1, which keeps the division away from zero.
    if (!t || v <= 1 || u <= 1)
        return teReDrawEnd;
    const long double k = v / u;
    // A corner more than 1 metre (Euclidean) from the first point scales about it.
    auto skaalaa = [&](XYZ_Type c) {
        // Adding (k - 1) times the offset leaves the corner k times as far from XYZ1. A line of 50
        // typed as 100 gives k = 2, and with XYZ1.X = 100 a corner at X = 300 goes to 300 + 200 =
        // 500. X and Y share the same factor.
        if (pituus(XYZ1, c) > 1) {
            c.X += (k - 1) * (c.X - XYZ1.X);
            c.Y += (k - 1) * (c.Y - XYZ1.Y);
        }
        return c;
    };
    lahetaBMP(t, t->Data.MinXYZ, t->Data.MaxXYZ, skaalaa(t->Data.MinXYZ), skaalaa(t->Data.MaxXYZ));
    return teReDrawEnd;
}

// ---------------------------------------------------------------------------------------------

void Asenna_Muokkaustyokalut(TTools &T)
{
    // The switchboard takes over each tool through its unique_ptr. One object per key is made
    // here, so the tools reset their state in MouseDown, not in a constructor.
    T.AsetaTyokalu(dtEdit, std::make_unique<TEditTool>());
    T.AsetaTyokalu(dtOsaEdit, std::make_unique<TEditOsaTool>());
    T.AsetaTyokalu(dtKuvaEdit, std::make_unique<TEditKuvaTool>());
    T.AsetaTyokalu(dtEditBMP, std::make_unique<TEditBMPTool>());
    T.AsetaTyokalu(dtAsetaEtaisyys, std::make_unique<TAsetaEtaisyysTool>());
    T.AsetaTyokalu(dtAsetaBMPEtaisyys, std::make_unique<TAsetaBMPEtaisyysTool>());
}
