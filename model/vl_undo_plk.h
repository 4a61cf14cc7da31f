#pragma once
// Undo item of base-parcel graph edits: whole snapshots of the graph's points and lines
// (udPKL_line_edit) or of its identifier points (udPKL_tunnus_edit), before and after.
//
// The item keeps copies of its own. Undo and Redo copy a snapshot into the graph, so later
// edits of the graph never change what the item restores.
#include "model/vl_peruskasvulohko.h"
#include "model/vl_undo_kartta.h"

class TKartta_PLK_UndoItem : public TKarttaLineItem {
public:
    // udPKL_line_edit (or another line kind given in ATool).
    TKartta_PLK_UndoItem(TPerusKasvuLohko *APKL, const TPKL_PisteLista &aundo_p, const TPKL_PisteLista &aredo_p,
                         const TPKL_ViivaLista &aundo_l, const TPKL_ViivaLista &aredo_l,
                         TundoKarttaTool ATool = udPKL_line_edit);
    // udPKL_tunnus_edit.
    TKartta_PLK_UndoItem(TPerusKasvuLohko *APKL, const TPKL_TunnusLista &aundo_t, const TPKL_TunnusLista &aredo_t);

    void Undo() override;
    void Redo() override;

    TPerusKasvuLohko *PKL; // not owned
    TPKL_PisteLista undo_p, redo_p;
    TPKL_ViivaLista undo_l, redo_l;
    TPKL_TunnusLista undo_t, redo_t;

private:
    void apply(bool undo);
};
