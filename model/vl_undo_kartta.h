#pragma once
// Undo items of the map: view changes and figure edits.
//
// The map edits first and records afterwards: a tool changes the figures, then submits an
// item holding the values before and after. Submitting changes nothing; Undo and Redo apply
// the stored values to the figures, parts, layers or view and then ask for a repaint.
// Items refer to figures, parts and layers of the open map without owning them; the stack
// is cleared whenever those could go away (save, end of editing, map removed, layer list
// changed), so no item outlives what it refers to.
#include "model/vl_Undo.h"
#include "model/vl_global.h"
#include "platform/vl_canvas.h"

#include <QPoint>
#include <QString>

#include <cstdint>

class TKuvio;
class TCData;
class TAreaData;
class TTaso;

// The kind of a map edit (stored by value; the numbers are fixed).
enum TundoKarttaTool : int32_t {
    udNone = 0,
    udPan = 1,
    udZoomPos = 2,
    udZoomNeg = 3,
    udZoom = 4,
    udEdit = 5,          // figure moved
    udOsaEdit = 6,       // vertex moved
    udOsaEdit_add = 7,   // vertex inserted into a segment
    udPoista = 8,        // figure deleted
    udPoistaOsa = 9,     // vertex deleted
    udKuvaEdit = 10,     // soil-sample chart moved
    udTextEdit = 11,
    udPisteTyyppiEdit = 12,
    udViivaTyyppiEdit = 13, // line type, size and double-line distance
    udAlueTyyppiEdit = 14,
    udDrawPiste = 15,
    udDrawPisteViiva = 16,
    udDrawViiva = 17,
    udDrawAlue = 18,
    udDrawTeksti = 19,
    udSRtiedot_Ravinteet = 20,
    udSRtiedot_Tapahtumat = 21,
    udSRtiedot_Tapahtumat_suunTot = 22,
    udSRtiedot_HaeTiedot = 23,
    udPKL_line_edit = 24,
    udPKL_tunnus_edit = 25,
    udPL_to_PKL_copy = 26,
    ud_PL_tunnuspiste_add = 27,
    udDrawPL = 28,
    udPLEdit_viiva = 29,   // vertex inserted into a parcel edge
    udPLEdit_piste = 30,   // parcel vertex moved
    udPLEdit_Tviiva = 31,  // label leader dragged (text point moved)
    udPLEdit_Tpiste = 32,  // identifier point moved
    udPLEdit_TTpiste = 33, // text point moved
    udPL_Tunnus_edit = 34,
    udPL_Tunnuspiste_edit = 35,
    udVA_Tunnus_edit = 36,
    ud_BMP_edit = 37,
};

// The layer-list work that some items need. The layer list installs its implementation;
// with none installed that part of the item is skipped.
class IUndoTasot {
public:
    virtual ~IUndoTasot() = default;
    // For each growth-parcel layer from the last to the first: the base-parcel graph at the
    // map point P takes the link code tunnus and the layer regenerates its growth parcels.
    virtual void PL_Tunnus_Kasvulohkot(const XYZ_Type &P, const QString &tunnus) {}
    // The picture layer's corners: X, Y of its MinXYZ := Min, of its MaxXYZ := Max.
    virtual void BMP_Kulmat(TTaso *Taso, const XYZ_Type &Min, const XYZ_Type &Max) {}
};
// The installed layer-list work, or a default that does nothing (never null).
IUndoTasot &UndoTasot();
void InstallUndoTasot(IUndoTasot *t); // not owned; nullptr restores the default

// Base of the map items. Texts are built from the noun ("line" for every map item).
class TKarttaUndoItem : public TUndoItem {
public:
    explicit TKarttaUndoItem(TundoKarttaTool ATool) : KarttaTool(ATool) {}

    TundoKarttaTool KarttaTool;

    QString GetUndoDescription() const override;
    QString GetShortUndoDescription() const override;
    QString GetRedoDescription() const override;
    QString GetShortRedoDescription() const override;
    QString GetUndoMenuText() const override;
    QString GetRedoMenuText() const override;

    void DoCommand() override { Hook(); }
    void Undo() override { Hook(); }
    void Redo() override { DoCommand(); }

protected:
    virtual void Hook() {}
    virtual QString Noun() const { return QString(); }
    // Asks the main window to repaint the map; every Undo and Redo ends with it.
    static void Repaint();
};

// Common part of the concrete map items.
class TKarttaLineItem : public TKarttaUndoItem {
public:
    using TKarttaUndoItem::TKarttaUndoItem;

protected:
    QString Noun() const override { return QStringLiteral("line"); }
};

// The main window's display of the field-subsidy program's data as its undo items reach it
// (the parameter-file list, the choice, the plan/realised buttons). The window installs it;
// with none installed the items do nothing.
class ISRtiedotNaytto {
public:
    virtual ~ISRtiedotNaytto() = default;
    // udSRtiedot_Ravinteet: the list entry i becomes the one chosen link file (-1: none).
    virtual void SRtiedot_Ravinteet(int i) {}
    // udSRtiedot_Tapahtumat: the tick of entry i (when 0 or more) toggles and pat_pas.tmp is
    // written again.
    virtual void SRtiedot_Tapahtumat(int i) {}
    // udSRtiedot_Tapahtumat_suunTot: 1 planned, 0 realised measures.
    virtual void SRtiedot_SuunTot(int suunnittelu) {}
    // udSRtiedot_HaeTiedot: the choice of what is shown (0 none, 1 PAR, 2 PAP, 3 PAK, 4 PAT).
    virtual void SRtiedot_HaeTiedot(int valinta) {}
};
ISRtiedotNaytto &SRtiedotNaytto();
void InstallSRtiedotNaytto(ISRtiedotNaytto *n); // not owned; nullptr restores the default

// Set while an undo or redo sets the plan/realised buttons, so that their handler submits
// nothing.
extern bool YN_SuunTot_Undo;

// udSRtiedot_*: the sibling-data display before and after (an index or a choice by kind).
class TKarttaSRtiedotNaytaItem : public TKarttaLineItem {
public:
    TKarttaSRtiedotNaytaItem(int aundo_index, int aredo_index, TundoKarttaTool ATool);
    void Undo() override;
    void Redo() override;

    int undo_index;
    int redo_index;

private:
    void aseta(int i);
};

// udPan, udZoomPos, udZoomNeg: the two window points of the drag.
class TKarttaZoomUndoItem : public TKarttaLineItem {
public:
    TKarttaZoomUndoItem(QPoint Amin, QPoint Amax, TundoKarttaTool ATool);
    void Undo() override;
    void Redo() override;

    QPoint min, max;
};

// udZoom: the view's lower-left corner and zoom before and after.
class TKarttaZoom2UndoItem : public TKarttaLineItem {
public:
    TKarttaZoom2UndoItem(const XYZ_Type &Apre_min, long double Apre_Zoom, const XYZ_Type &Amin, long double AZoom,
                         TundoKarttaTool ATool);
    void Undo() override;
    void Redo() override;

    XYZ_Type pre_min;
    long double pre_zoom;
    XYZ_Type min;
    long double zoom;
};

// Moves of figures, vertices, charts, identifier and text points; vertex insertions.
// For the vertex kinds the figure's selected part and its selected vertex are recorded
// when the item is created.
class TKarttaEditUndoItem : public TKarttaLineItem {
public:
    TKarttaEditUndoItem(TKuvio *ATK, const XYZ_Type &AXYZ1, const XYZ_Type &AXYZ2, TundoKarttaTool ATool);
    void Undo() override;
    void Redo() override;

    TKuvio *TK;
    TCData *o = nullptr;
    XYZ_Type XYZ1; // before
    XYZ_Type XYZ2; // after
    int32_t edit_point = -1;

private:
    void apply(const XYZ_Type &from, const XYZ_Type &to, bool undo);
};

// udTextEdit: font (name, size, style) and text before and after.
class TKarttaTextUndoItem : public TKarttaLineItem {
public:
    TKarttaTextUndoItem(TKuvio *ATK, const TFont &Aundo_Font, const QString &Aundo_Text, const TFont &Aredo_Font,
                        const QString &Aredo_Text, TundoKarttaTool ATool);
    void Undo() override;
    void Redo() override;

    TKuvio *TK;
    TCData *o;
    TFont undo_Font, redo_Font; // own copies
    QString undo_Text, redo_Text;

private:
    void apply(const TFont &f, const QString &text);
};

// udPisteTyyppiEdit, udViivaTyyppiEdit, udAlueTyyppiEdit: the part's type; for a line also
// the pen size (ViivaKoko) and the double-line distance (KaksoisviivaLeveys). Colours are
// not part of the item.
class TKarttaKuvioTyyppiUndoItem : public TKarttaLineItem {
public:
    TKarttaKuvioTyyppiUndoItem(TKuvio *ATK, int32_t Aundo_Tyyppi, int32_t Aundo_Koko, long double Aundo_Leveys,
                               int32_t Aredo_Tyyppi, int32_t Aredo_Koko, long double Aredo_Leveys,
                               TundoKarttaTool ATool);
    void Undo() override;
    void Redo() override;

    TKuvio *TK;
    TCData *o;
    int32_t undo_Tyyppi, redo_Tyyppi;
    int32_t undo_Koko, redo_Koko;
    long double undo_Leveys, redo_Leveys;

private:
    void apply(int32_t tyyppi, int32_t koko, long double leveys);
};

// A figure drawn or added (udDraw*, udPL_to_PKL_copy, udDrawPL): undo hides it, redo shows it.
class TKartta_add_TK_UndoItem : public TKarttaLineItem {
public:
    TKartta_add_TK_UndoItem(TKuvio *ATK, TundoKarttaTool ATool);
    void Undo() override;
    void Redo() override;

    TKuvio *TK;
};

// udPoista: a hidden figure, shown on undo. udPoistaOsa: a deleted vertex; create the item
// while the vertex is still selected and in place (before deleting it), submit it after.
class TKarttaPoistaUndoItem : public TKarttaLineItem {
public:
    TKarttaPoistaUndoItem(TKuvio *ATK, TundoKarttaTool ATool);
    void Undo() override;
    void Redo() override;

    TKuvio *TK;
    TCData *o = nullptr;
    XYZ_Type XYZ;
    int32_t edit_point = -1;
};

// udPL_Tunnus_edit: a base parcel's link code before and after. P is the map point of the
// edit, so the same growth-parcel graphs are found whatever the view is at undo time.
class TKartta_PL_Tunnus_UndoItem : public TKarttaLineItem {
public:
    TKartta_PL_Tunnus_UndoItem(TKuvio *ATK, const XYZ_Type &AP, const QString &aundo_tunnus,
                               const QString &aredo_tunnus, TundoKarttaTool ATool);
    // AP a window pixel of the current view, turned into its map point now.
    TKartta_PL_Tunnus_UndoItem(TKuvio *ATK, QPoint AP, const QString &aundo_tunnus, const QString &aredo_tunnus,
                               TundoKarttaTool ATool);
    void Undo() override;
    void Redo() override;

    TKuvio *TK;
    XYZ_Type P;
    QString undo_tunnus, redo_tunnus;

private:
    void apply(const QString &tunnus);
};

// udPL_Tunnuspiste_edit: a parcel's link code with its identifier point (XYZ1) and text
// point (XYZ2) before and after.
class TKartta_PL_Tunnuspiste_UndoItem : public TKarttaLineItem {
public:
    TKartta_PL_Tunnuspiste_UndoItem(TKuvio *ATK, TAreaData *Ao, const XYZ_Type &aundo_XYZ1,
                                    const XYZ_Type &aundo_XYZ2, const XYZ_Type &aredo_XYZ1,
                                    const XYZ_Type &aredo_XYZ2, const QString &aundo_tunnus,
                                    const QString &aredo_tunnus, TundoKarttaTool ATool);
    void Undo() override;
    void Redo() override;

    TKuvio *TK;
    TAreaData *o;
    XYZ_Type undo_XYZ1, undo_XYZ2, redo_XYZ1, redo_XYZ2;
    QString undo_tunnus, redo_tunnus;

private:
    void apply(const XYZ_Type &XYZ1, const XYZ_Type &XYZ2, const QString &tunnus);
};

// udVA_Tunnus_edit: a link code before and after.
class TKartta_VA_Tunnus_UndoItem : public TKarttaLineItem {
public:
    TKartta_VA_Tunnus_UndoItem(TKuvio *ATK, const QString &aundo_tunnus, const QString &aredo_tunnus,
                               TundoKarttaTool ATool);
    void Undo() override;
    void Redo() override;

    TKuvio *TK;
    QString undo_tunnus, redo_tunnus;
};

// ud_BMP_edit: a picture layer's corners before and after. The item refers to the layer
// itself; the layer list clears the stack whenever its layers change.
class TKartta_BMP_Edit_UndoItem : public TKarttaLineItem {
public:
    TKartta_BMP_Edit_UndoItem(TTaso *ATaso, const XYZ_Type &aUndo_XYZ1, const XYZ_Type &aUndo_XYZ2,
                              const XYZ_Type &aRedo_XYZ1, const XYZ_Type &aRedo_XYZ2, TundoKarttaTool ATool);
    void Undo() override;
    void Redo() override;

    TTaso *Taso;
    XYZ_Type undo_XYZ1, redo_XYZ1; // lower-left corner
    XYZ_Type undo_XYZ2, redo_XYZ2; // upper-right corner
};
