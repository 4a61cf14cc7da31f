/*
 * Carries out undo and redo of base-parcel graph edits: both go through apply, where one flag
 * picks the before or after lists, and then repaint.
 */
#include "model/vl_undo_plk.h"

TKartta_PLK_UndoItem::TKartta_PLK_UndoItem(TPerusKasvuLohko *APKL, const TPKL_PisteLista &aundo_p,
                                           const TPKL_PisteLista &aredo_p, const TPKL_ViivaLista &aundo_l,
                                           const TPKL_ViivaLista &aredo_l, TundoKarttaTool ATool)
    : TKarttaLineItem(ATool), PKL(APKL), undo_p(aundo_p), redo_p(aredo_p), undo_l(aundo_l), redo_l(aredo_l)
{
}

// The tool kind is fixed here because apply chooses the identifier lists by it; the point and line
// lists stay empty.
TKartta_PLK_UndoItem::TKartta_PLK_UndoItem(TPerusKasvuLohko *APKL, const TPKL_TunnusLista &aundo_t,
                                           const TPKL_TunnusLista &aredo_t)
    : TKarttaLineItem(udPKL_tunnus_edit), PKL(APKL), undo_t(aundo_t), redo_t(aredo_t)
{
}

void TKartta_PLK_UndoItem::apply(bool undo)
{
    if (!PKL)
        return;
    if (KarttaTool == udPKL_tunnus_edit)
        PKL->undo_tunnus_tee(undo ? undo_t : redo_t);
    else if (KarttaTool == udPKL_line_edit)
        PKL->undo_viivat_tee(undo ? undo_p : redo_p, undo ? undo_l : redo_l);
    // Going back alters the graph too, so undo sets the changed flag rather than clearing it.
    if (TKuvio *k = PKL->Owner())
        k->SetMuutos(true);
}

void TKartta_PLK_UndoItem::Undo()
{
    apply(true);
    Repaint();
}

void TKartta_PLK_UndoItem::Redo()
{
    apply(false);
    Repaint();
}
