/*
 * Takes recorded map edits back and applies them again. Constructors store the values, and for
 * vertex edits also the part and vertex selected at that moment; Undo and Redo choose one side and
 * usually pass it to a shared apply or helper, which acts according to KarttaTool. A kind that an
 * item does not handle changes nothing but still repaints. Figures and parts are changed directly,
 * while layer-list work and the data display go through two replaceable interface objects. Added
 * and deleted figures are only hidden or shown, so their pointers stay usable for the next step.
 */
#include "model/vl_undo_kartta.h"

#include "model/vl_hooks.h"
#include "model/vl_kuvio_tyyppi_viiva.h"
#include "model/vl_kuviot.h"
#include "model/vl_kuviot_PTLA.h"
#include "model/vl_state.h"

#include <cmath>

namespace {

// The do-nothing objects stand in while the pointers are null, so the accessors can return a
// reference and the items need no null test.
IUndoTasot g_defaultUndoTasot;
IUndoTasot *g_undoTasot = nullptr;
ISRtiedotNaytto g_defaultSRtiedot;
ISRtiedotNaytto *g_srtiedot = nullptr;

TKarttaState *view()
{
    return g_State ? g_State->KS.get() : nullptr;
}

} // namespace

IUndoTasot &UndoTasot()
{
    return g_undoTasot ? *g_undoTasot : g_defaultUndoTasot;
}

void InstallUndoTasot(IUndoTasot *t)
{
    // Only the pointer is kept, so the installer must pass nullptr before its object is destroyed;
    // otherwise the next undo would call a dead object.
    g_undoTasot = t;
}

ISRtiedotNaytto &SRtiedotNaytto()
{
    return g_srtiedot ? *g_srtiedot : g_defaultSRtiedot;
}

void InstallSRtiedotNaytto(ISRtiedotNaytto *n)
{
    g_srtiedot = n;
}

bool YN_SuunTot_Undo = false;

// ---- TKarttaSRtiedotNaytaItem

TKarttaSRtiedotNaytaItem::TKarttaSRtiedotNaytaItem(int aundo_index, int aredo_index, TundoKarttaTool ATool)
    : TKarttaLineItem(ATool), undo_index(aundo_index), redo_index(aredo_index)
{
}

void TKarttaSRtiedotNaytaItem::Undo() { aseta(undo_index); }
void TKarttaSRtiedotNaytaItem::Redo() { aseta(redo_index); }

void TKarttaSRtiedotNaytaItem::aseta(int i)
{
    ISRtiedotNaytto &n = SRtiedotNaytto();
    switch (KarttaTool) {
    case udSRtiedot_Ravinteet: n.SRtiedot_Ravinteet(i); break;
    case udSRtiedot_Tapahtumat: n.SRtiedot_Tapahtumat(i); break;
    case udSRtiedot_Tapahtumat_suunTot: {
        // The earlier value is put back instead of plain false, so a call made while the flag is
        // already set does not clear it too early.
        const bool ennen = YN_SuunTot_Undo;
        YN_SuunTot_Undo = true;
        n.SRtiedot_SuunTot(i);
        YN_SuunTot_Undo = ennen;
        break;
    }
    case udSRtiedot_HaeTiedot: n.SRtiedot_HaeTiedot(i); break;
    default: break;
    }
    Repaint();
}

// ---- TKarttaUndoItem

QString TKarttaUndoItem::GetUndoDescription() const { return QStringLiteral("Undo last %1 drawn").arg(Noun()); }
// With the noun "line" this gives "Undo line".
QString TKarttaUndoItem::GetShortUndoDescription() const { return QStringLiteral("Undo %1").arg(Noun()); }
QString TKarttaUndoItem::GetRedoDescription() const { return QStringLiteral("Redo last %1 drawn").arg(Noun()); }
QString TKarttaUndoItem::GetShortRedoDescription() const { return QStringLiteral("Redo %1").arg(Noun()); }
// The ampersand makes the letter after it the menu's access key.
QString TKarttaUndoItem::GetUndoMenuText() const { return QStringLiteral("&Undo %1").arg(Noun()); }
QString TKarttaUndoItem::GetRedoMenuText() const { return QStringLiteral("&Redo %1").arg(Noun()); }

void TKarttaUndoItem::Repaint()
{
    KarttaIkkuna().Invalidate();
}

// ---- TKarttaZoomUndoItem

TKarttaZoomUndoItem::TKarttaZoomUndoItem(QPoint Amin, QPoint Amax, TundoKarttaTool ATool)
    : TKarttaLineItem(ATool), min(Amin), max(Amax)
{
}

// Nothing of the old view is stored here: a zoom is undone by the opposite zoom over the same two
// points, and a pan by exchanging its start and end.
void TKarttaZoomUndoItem::Undo()
{
    if (g_State && g_State->KS) {
        switch (KarttaTool) {
        case udZoomPos: g_State->ZoomNeg(min, max); break;
        case udZoomNeg: g_State->ZoomPos(min, max); break;
        case udPan: g_State->Pan(max, min); break;
        default: break;
        }
    }
    Repaint();
}

void TKarttaZoomUndoItem::Redo()
{
    if (g_State && g_State->KS) {
        switch (KarttaTool) {
        case udZoomPos: g_State->ZoomPos(min, max); break;
        case udZoomNeg: g_State->ZoomNeg(min, max); break;
        case udPan: g_State->Pan(min, max); break;
        default: break;
        }
    }
    Repaint();
}

// ---- TKarttaZoom2UndoItem

TKarttaZoom2UndoItem::TKarttaZoom2UndoItem(const XYZ_Type &Apre_min, long double Apre_Zoom, const XYZ_Type &Amin,
                                           long double AZoom, TundoKarttaTool ATool)
    : TKarttaLineItem(ATool), pre_min(Apre_min), pre_zoom(Apre_Zoom), min(Amin), zoom(AZoom)
{
}

namespace {

void setView(const XYZ_Type &wmin, long double wzoom)
{
    TKarttaState *ks = view();
    if (!ks)
        return;
    // The corner is taken even when the zoom below is refused, so the two are not set as a pair.
    ks->WMinXYZ = wmin;
    // A zoom that is not finite and positive would break the transform; keep the old one.
    if (std::isfinite(wzoom) && wzoom > 0)
        ks->WZoom = wzoom;
}

} // namespace

// The stored view is put back as absolute values, unlike the reverse operations of
// TKarttaZoomUndoItem, so repeated undo and redo build up no rounding drift.
void TKarttaZoom2UndoItem::Undo()
{
    if (KarttaTool == udZoom)
        setView(pre_min, pre_zoom);
    Repaint();
}

void TKarttaZoom2UndoItem::Redo()
{
    if (KarttaTool == udZoom)
        setView(min, zoom);
    Repaint();
}

// ---- TKarttaEditUndoItem

TKarttaEditUndoItem::TKarttaEditUndoItem(TKuvio *ATK, const XYZ_Type &AXYZ1, const XYZ_Type &AXYZ2,
                                         TundoKarttaTool ATool)
    : TKarttaLineItem(ATool), TK(ATK), XYZ1(AXYZ1), XYZ2(AXYZ2)
{
    // The range test relies on the parcel edit kinds being numbered without a gap, 29 to 33. For
    // udEdit the part stays null and edit_point stays -1, as the whole figure moves.
    const bool vertexKind = ATool == udOsaEdit || ATool == udOsaEdit_add || ATool == udKuvaEdit ||
                            (ATool >= udPLEdit_viiva && ATool <= udPLEdit_TTpiste);
    if (vertexKind && TK) {
        // The selection is read now because the user may have selected something else by the time
        // of the undo.
        o = TK->o_edit_get();
        if (o)
            edit_point = o->Get_osui_piste();
    }
}

namespace {

// The vertex list of a line or area part; null for other parts.
TPisteLista *vertexList(TCData *o)
{
    if (TPolyLineData *l = o->AsPolyLineData())
        return &l->PointList;
    if (TAreaData *a = o->AsAreaData())
        return &a->PointList;
    return nullptr;
}

// Selects vertex no of o for point_set and point_del: an area's identifier and text points
// would otherwise take the edit.
bool selectVertex(TCData *o, int32_t no)
{
    if (TAreaData *a = o->AsAreaData()) {
        a->Set_osui_Tpiste(false);
        a->Set_osui_TTpiste(false);
    }
    return o->Set_osui_piste(no);
}

// Puts vertex p back at index no. Lines and areas take it directly (so the first vertex
// and the vertex tag come back too); other parts through their segment insertion.
void restoreVertex(TCData *o, int32_t no, const XYZ_Type &p)
{
    if (TPisteLista *list = vertexList(o)) {
        // An index equal to the size is allowed and appends. If the last of four vertices was
        // deleted, its index 3 equals the remaining size 3; refusing it would lose that vertex.
        if (no < 0 || size_t(no) > list->size())
            return;
        list->insert(size_t(no), p);
        // Inserting straight into the list bypasses the part's own editing calls, so the figure's
        // box and its changed mark are looked after here.
        if (o->Owner()) {
            o->Owner()->SetXYZ(p);
            o->Owner()->SetMuutos(true);
        }
        return;
    }
    // The point is set only after both the segment was selected and the insertion succeeded;
    // otherwise point_set could change another vertex.
    if (o->Set_osui_viiva(no) && o->point_to_line_add(p))
        o->point_set(p);
}

// Sets an area's identifier point (Tpiste) or text point, then clears the selection.
void setParcelPoint(TCData *o, bool tunnusPiste, const XYZ_Type &p)
{
    TAreaData *a = o->AsAreaData();
    if (!a)
        return;
    // Exactly one of the two flags is on while point_set runs, so the flags decide which of the
    // area's points receives p.
    a->Set_osui_Tpiste(tunnusPiste);
    a->Set_osui_TTpiste(!tunnusPiste);
    a->point_set(p);
    a->Set_osui_Tpiste(false);
    a->TunnusTeksti_Reset();
}

} // namespace

// The order of from and to carries the direction of a move, so most kinds ignore undo. Insertion
// needs it, because there one direction deletes a vertex and the other creates it.
void TKarttaEditUndoItem::apply(const XYZ_Type &from, const XYZ_Type &to, bool undo)
{
    if (!TK)
        return;
    switch (KarttaTool) {
    case udEdit:
        // A figure moves by the pair of points: if it was dragged from (100, 200) to (110, 190),
        // undo calls move with (110, 190) first and (100, 200) second.
        TK->move(from, to);
        break;
    case udKuvaEdit: {
        const bool was = YN_Kuva_Siirto;
        YN_Kuva_Siirto = true; // a sample point moves its chart, not its point
        TK->move(from, to);
        YN_Kuva_Siirto = was;
        break;
    }
    case udOsaEdit:
    case udPLEdit_piste:
        // A point part has its one point and no vertex to select.
        if (o && (o->AsPointData() || selectVertex(o, edit_point))) {
            // The vertex gets the stored position itself, not an offset, so from plays no part
            // here.
            o->point_set(to);
            TK->SetMuutos(true);
        }
        break;
    case udOsaEdit_add:
    case udPLEdit_viiva:
        if (!o)
            break;
        // Undo removes the inserted vertex. Redo repeats the original two steps: insert XYZ1 into
        // the segment, then move the new vertex to XYZ2, where the drag ended.
        if (undo) {
            if (selectVertex(o, edit_point))
                o->point_del();
        } else if (o->Set_osui_viiva(edit_point) && o->point_to_line_add(XYZ1)) {
            // edit_point first names the segment and then the new vertex. With 2, segment 2 is
            // split and vertex 2 is selected and placed at XYZ2.
            selectVertex(o, edit_point);
            o->point_set(XYZ2);
        }
        TK->SetMuutos(true);
        break;
    // Dragging the leader has the same effect as dragging the text point, so both kinds write the
    // text point; the identifier point has its own case below.
    case udPLEdit_Tviiva:
    case udPLEdit_TTpiste:
        if (o) {
            setParcelPoint(o, false, to);
            TK->SetMuutos(true);
        }
        break;
    case udPLEdit_Tpiste:
        if (o) {
            setParcelPoint(o, true, to);
            TK->SetMuutos(true);
        }
        break;
    default:
        break;
    }
}

void TKarttaEditUndoItem::Undo()
{
    apply(XYZ2, XYZ1, true);
    Repaint();
}

void TKarttaEditUndoItem::Redo()
{
    apply(XYZ1, XYZ2, false);
    Repaint();
}

// ---- TKarttaTextUndoItem

TKarttaTextUndoItem::TKarttaTextUndoItem(TKuvio *ATK, const TFont &Aundo_Font, const QString &Aundo_Text,
                                         const TFont &Aredo_Font, const QString &Aredo_Text, TundoKarttaTool ATool)
    : TKarttaLineItem(ATool), TK(ATK), o(ATK ? ATK->o_edit_get() : nullptr), undo_Font(Aundo_Font),
      redo_Font(Aredo_Font), undo_Text(Aundo_Text), redo_Text(Aredo_Text)
{
}

void TKarttaTextUndoItem::apply(const TFont &f, const QString &text)
{
    if (KarttaTool != udTextEdit || !o)
        return;
    // Name, size and style come from the copy; the part keeps its colour.
    TFont font;
    // The current font is copied as a whole first, which is what preserves the colour. A part
    // without a font starts from a default TFont.
    if (const TFont *cur = o->font_get())
        font = *cur;
    font.Name = f.Name;
    font.Size = f.Size;
    font.Style = f.Style;
    o->font_set(font);
    o->text_set(text);
    if (TK)
        TK->SetMuutos(true);
}

void TKarttaTextUndoItem::Undo()
{
    apply(undo_Font, undo_Text);
    Repaint();
}

void TKarttaTextUndoItem::Redo()
{
    apply(redo_Font, redo_Text);
    Repaint();
}

// ---- TKarttaKuvioTyyppiUndoItem

TKarttaKuvioTyyppiUndoItem::TKarttaKuvioTyyppiUndoItem(TKuvio *ATK, int32_t Aundo_Tyyppi, int32_t Aundo_Koko,
                                                       long double Aundo_Leveys, int32_t Aredo_Tyyppi,
                                                       int32_t Aredo_Koko, long double Aredo_Leveys,
                                                       TundoKarttaTool ATool)
    : TKarttaLineItem(ATool), TK(ATK), o(ATK ? ATK->o_edit_get() : nullptr), undo_Tyyppi(Aundo_Tyyppi),
      redo_Tyyppi(Aredo_Tyyppi), undo_Koko(Aundo_Koko), redo_Koko(Aredo_Koko), undo_Leveys(Aundo_Leveys),
      redo_Leveys(Aredo_Leveys)
{
}

void TKarttaKuvioTyyppiUndoItem::apply(int32_t tyyppi, int32_t koko, long double leveys)
{
    if (!o)
        return;
    switch (KarttaTool) {
    case udPisteTyyppiEdit:
    case udAlueTyyppiEdit:
        o->type_set(tyyppi);
        break;
    case udViivaTyyppiEdit:
        o->type_set(tyyppi);
        // Size and double-line width are written only if the parameter object really is a
        // TViivaParam; for another one just the type changes.
        if (auto *vp = dynamic_cast<TViivaParam *>(o->param_get())) {
            vp->ViivaKoko = koko;
            vp->KaksoisviivaLeveys = leveys;
        }
        break;
    default:
        // Returning here, not breaking, keeps a figure from being marked changed for a kind that
        // altered nothing.
        return;
    }
    if (TK)
        TK->SetMuutos(true);
}

void TKarttaKuvioTyyppiUndoItem::Undo()
{
    apply(undo_Tyyppi, undo_Koko, undo_Leveys);
    Repaint();
}

void TKarttaKuvioTyyppiUndoItem::Redo()
{
    apply(redo_Tyyppi, redo_Koko, redo_Leveys);
    Repaint();
}

// ---- TKartta_add_TK_UndoItem

TKartta_add_TK_UndoItem::TKartta_add_TK_UndoItem(TKuvio *ATK, TundoKarttaTool ATool)
    : TKarttaLineItem(ATool), TK(ATK)
{
}

namespace {

bool isAddKind(TundoKarttaTool t)
{
    // The range covers the consecutive kinds 15 to 19. The other two are named singly because 27,
    // between them, is not a kind that adds a figure.
    return (t >= udDrawPiste && t <= udDrawTeksti) || t == udPL_to_PKL_copy || t == udDrawPL;
}

} // namespace

void TKartta_add_TK_UndoItem::Undo()
{
    // Hiding leaves the figure object in place, so TK still points to it when redo shows it.
    if (TK && isAddKind(KarttaTool))
        TK->SetHide();
    Repaint();
}

void TKartta_add_TK_UndoItem::Redo()
{
    if (TK && isAddKind(KarttaTool))
        TK->SetNoHide();
    Repaint();
}

// ---- TKarttaPoistaUndoItem

TKarttaPoistaUndoItem::TKarttaPoistaUndoItem(TKuvio *ATK, TundoKarttaTool ATool) : TKarttaLineItem(ATool), TK(ATK)
{
    // Only a vertex deletion needs the part and the position; for a deleted figure the pointer TK
    // is enough.
    if (ATool == udPoistaOsa && TK) {
        o = TK->o_edit_get();
        if (o) {
            edit_point = o->Get_osui_piste();
            const TPisteLista *list = vertexList(o);
            if (list && edit_point >= 0 && size_t(edit_point) < list->size())
                XYZ = (*list)[size_t(edit_point)]; // the whole vertex, tag included
            else
                o->point_get(XYZ);
        }
    }
}

void TKarttaPoistaUndoItem::Undo()
{
    if (TK) {
        if (KarttaTool == udPoista) {
            TK->SetNoHide();
        } else if (KarttaTool == udPoistaOsa && o && edit_point >= 0) {
            // Deleting B from A, B, C stores index 1 and the vertex B; this inserts B at 1 again
            // and restores the old order. An index of -1 means no vertex was recorded, and nothing
            // is inserted.
            restoreVertex(o, edit_point, XYZ);
            TK->SetMuutos(true);
        }
    }
    Repaint();
}

void TKarttaPoistaUndoItem::Redo()
{
    if (TK) {
        if (KarttaTool == udPoista) {
            // The figure was hidden by the delete, so redo hides it again, the reverse of the undo
            // above.
            TK->SetHide();
        } else if (KarttaTool == udPoistaOsa && o && selectVertex(o, edit_point)) {
            // This is reached only when the vertex could be selected again, so a failed selection
            // neither deletes another point nor marks the figure.
            o->point_del();
            TK->SetMuutos(true);
        }
    }
    Repaint();
}

// ---- TKartta_PL_Tunnus_UndoItem

TKartta_PL_Tunnus_UndoItem::TKartta_PL_Tunnus_UndoItem(TKuvio *ATK, const XYZ_Type &AP, const QString &aundo_tunnus,
                                                       const QString &aredo_tunnus, TundoKarttaTool ATool)
    : TKarttaLineItem(ATool), TK(ATK), P(AP), undo_tunnus(aundo_tunnus), redo_tunnus(aredo_tunnus)
{
}

// The pixel is converted before the item is built, since panning or zooming later would make it
// mean another place. Without a state or a view, P is a default XYZ_Type.
TKartta_PL_Tunnus_UndoItem::TKartta_PL_Tunnus_UndoItem(TKuvio *ATK, QPoint AP, const QString &aundo_tunnus,
                                                       const QString &aredo_tunnus, TundoKarttaTool ATool)
    : TKartta_PL_Tunnus_UndoItem(ATK, g_State && g_State->KS ? g_State->XY_to_XYZ(AP) : XYZ_Type{}, aundo_tunnus,
                                 aredo_tunnus, ATool)
{
}

void TKartta_PL_Tunnus_UndoItem::apply(const QString &tunnus)
{
    if (KarttaTool != udPL_Tunnus_edit || !TK)
        return;
    TK->kuvioLinkki_set(tunnus);
    TK->SetMuutos(true);
    // The figure gets its code directly, but the growth parcels belong to other layers and are
    // reached through the map point. With no layer list installed, just the figure changes.
    UndoTasot().PL_Tunnus_Kasvulohkot(P, tunnus);
}

void TKartta_PL_Tunnus_UndoItem::Undo()
{
    apply(undo_tunnus);
    Repaint();
}

void TKartta_PL_Tunnus_UndoItem::Redo()
{
    apply(redo_tunnus);
    Repaint();
}

// ---- TKartta_PL_Tunnuspiste_UndoItem

TKartta_PL_Tunnuspiste_UndoItem::TKartta_PL_Tunnuspiste_UndoItem(
    TKuvio *ATK, TAreaData *Ao, const XYZ_Type &aundo_XYZ1, const XYZ_Type &aundo_XYZ2, const XYZ_Type &aredo_XYZ1,
    const XYZ_Type &aredo_XYZ2, const QString &aundo_tunnus, const QString &aredo_tunnus, TundoKarttaTool ATool)
    : TKarttaLineItem(ATool), TK(ATK), o(Ao), undo_XYZ1(aundo_XYZ1), undo_XYZ2(aundo_XYZ2), redo_XYZ1(aredo_XYZ1),
      redo_XYZ2(aredo_XYZ2), undo_tunnus(aundo_tunnus), redo_tunnus(aredo_tunnus)
{
}

void TKartta_PL_Tunnuspiste_UndoItem::apply(const XYZ_Type &XYZ1, const XYZ_Type &XYZ2, const QString &tunnus)
{
    if (KarttaTool != udPL_Tunnuspiste_edit || !TK)
        return;
    TK->kuvioLinkki_set(tunnus);
    TK->SetMuutos(true);
    // The link code is already set at this point, so an item without an area part still restores
    // the code and skips the points.
    if (!o)
        return;
    // The points are assigned directly, without the selection flags that setParcelPoint uses, and
    // the figure's box must therefore be given them separately below.
    o->TunnusPiste = XYZ1;
    o->TekstiPiste = XYZ2;
    // The box takes the two points only when the parcel has its identifier.
    if (o->OnTekstiPiste()) {
        TK->SetXYZ(XYZ1);
        TK->SetXYZ(XYZ2);
    }
}

void TKartta_PL_Tunnuspiste_UndoItem::Undo()
{
    apply(undo_XYZ1, undo_XYZ2, undo_tunnus);
    Repaint();
}

void TKartta_PL_Tunnuspiste_UndoItem::Redo()
{
    apply(redo_XYZ1, redo_XYZ2, redo_tunnus);
    Repaint();
}

// ---- TKartta_VA_Tunnus_UndoItem

TKartta_VA_Tunnus_UndoItem::TKartta_VA_Tunnus_UndoItem(TKuvio *ATK, const QString &aundo_tunnus,
                                                       const QString &aredo_tunnus, TundoKarttaTool ATool)
    : TKarttaLineItem(ATool), TK(ATK), undo_tunnus(aundo_tunnus), redo_tunnus(aredo_tunnus)
{
}

// Only the figure's own link code is put back; unlike for a base parcel, no other layer is told.
void TKartta_VA_Tunnus_UndoItem::Undo()
{
    if (TK && KarttaTool == udVA_Tunnus_edit) {
        TK->kuvioLinkki_set(undo_tunnus);
        TK->SetMuutos(true);
    }
    Repaint();
}

void TKartta_VA_Tunnus_UndoItem::Redo()
{
    if (TK && KarttaTool == udVA_Tunnus_edit) {
        TK->kuvioLinkki_set(redo_tunnus);
        TK->SetMuutos(true);
    }
    Repaint();
}

// ---- TKartta_BMP_Edit_UndoItem

TKartta_BMP_Edit_UndoItem::TKartta_BMP_Edit_UndoItem(TTaso *ATaso, const XYZ_Type &aUndo_XYZ1,
                                                     const XYZ_Type &aUndo_XYZ2, const XYZ_Type &aRedo_XYZ1,
                                                     const XYZ_Type &aRedo_XYZ2, TundoKarttaTool ATool)
    : TKarttaLineItem(ATool), Taso(ATaso), undo_XYZ1(aUndo_XYZ1), redo_XYZ1(aRedo_XYZ1), undo_XYZ2(aUndo_XYZ2),
      redo_XYZ2(aRedo_XYZ2)
{
}

void TKartta_BMP_Edit_UndoItem::Undo()
{
    // Both corners go in one call, so the picture is not left with one old and one new corner
    // between two calls.
    if (Taso && KarttaTool == ud_BMP_edit)
        UndoTasot().BMP_Kulmat(Taso, undo_XYZ1, undo_XYZ2);
    Repaint();
}

void TKartta_BMP_Edit_UndoItem::Redo()
{
    if (Taso && KarttaTool == ud_BMP_edit)
        UndoTasot().BMP_Kulmat(Taso, redo_XYZ1, redo_XYZ2);
    Repaint();
}
