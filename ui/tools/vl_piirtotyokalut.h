#pragma once
// The drawing tools: point, soil-sample point, line, area, text, base-parcel and forest-edge
// outline, the fence of parcel tracing and the growth-parcel lines of the hidden test page.
// Each makes its figure on the edit layer (index Taso of g_Tasot) and keeps the last figure it
// drew as its TK. Asenna_Piirtotyokalut puts them into the switchboard.
#include "model/vl_global.h"
#include "ui/tools/vl_tool.h"

#include <QString>

class TTools;
class TPolyLineData;
class TAreaData;
class TPerusKasvuLohko;
class TTaso;

// A map point clicked for a base parcel's identifier; (0, 0) when none.
extern XYZ_Type PL_Tunnus_Piste;

// Base of the drawing tools.
class TDrawTool : public TMagneettiTool {
public:
    QString Tila;     // set by SetTilaKartta, not read
    QString s_Kartta; // set by SetTilaKartta, not read
    int Taso = -1;    // the edit layer's index

    void SetTaso(int ATaso) override { Taso = ATaso; }
    void SetTilaKartta(const QString &ATila, const QString &AKartta) override
    {
        Tila = ATila;
        s_Kartta = AKartta;
    }

protected:
    // The layer at Taso, null when there is none.
    TTaso *MuokkausTaso() const;
    // A new figure of the kind on the edit layer (ID 0, changed); null without the layer.
    TKuvio *UusiKuvio(const QString &laji);
    // The snapping rule; before a construction begins the previous figure is not excluded.
    TOsuiko Kohdista(QPoint AP, XYZ_Type &XYZ, QPoint &XY);
};

class TDrawPisteTool : public TDrawTool {
public:
    TToolEvent MouseDown(TCanvas &C, QPoint AP) override;
    TToolEvent MouseUp(TCanvas &C, QPoint AP) override { (void)C, (void)AP; return teReDraw; }
};

class TDrawViljPisteTool : public TDrawTool {
public:
    TToolEvent MouseDown(TCanvas &C, QPoint AP) override;
    TToolEvent MouseUp(TCanvas &C, QPoint AP) override { (void)C, (void)AP; return teReDraw; }
};

// The rule shared by the line, area and outline tools: a rubber line from the last vertex with
// the snap marker and the distance text, a vertex per release.
class TDrawViivaPohja : public TDrawTool {
public:
    XYZ_Type XYZ_Origo; // the map point of Origo, the last fixed vertex
    TToolEvent MouseMove(TCanvas &C, QPoint AP) override;
    // Another tool is chosen: the figure stays as drawn so far, without its undo item.
    void UnSet_Kuvio() override { m_valmis = true; }

protected:
    // Adds the (snapped) vertex of a release at AP to the part under construction; Origo and
    // MoveP go to its pixel. ensimmainen: the construction's first vertex (no rubber line yet).
    void LisaaKulma(TCanvas &C, QPoint AP, bool ensimmainen);
    virtual TCData *Osa() const = 0;
    // The undo item of the construction has been submitted.
    bool m_valmis = true;
    TKumiviiva m_kumi;
};

class TDrawPolyLineTool : public TDrawViivaPohja {
public:
    TPolyLineData *oPL = nullptr;
    TToolEvent MouseDown(TCanvas &C, QPoint AP) override;
    TToolEvent MouseUp(TCanvas &C, QPoint AP) override;
    void DrawEnd() override;
    void Esc_peru() override;

protected:
    TCData *Osa() const override;
    virtual bool Aloita();
    virtual int UndoLaji() const;
};

class TDrawAreaTool : public TDrawPolyLineTool {
public:
    TAreaData *oA = nullptr;
    void DrawEnd() override;

protected:
    TCData *Osa() const override;
    bool Aloita() override;
    int UndoLaji() const override;
};

class TDrawTekstiTool : public TDrawTool {
public:
    TToolEvent MouseDown(TCanvas &C, QPoint AP) override;
};

// Base-parcel (Tyyppi 1) or forest-edge (2) outline.
class TDrawPLTool : public TDrawViivaPohja {
public:
    TDrawPLTool() { Tyyppi = 1; }
    TAreaData *oA = nullptr;
    TToolEvent MouseDown(TCanvas &C, QPoint AP) override;
    TToolEvent MouseUp(TCanvas &C, QPoint AP) override;
    void DrawEnd() override;

protected:
    TCData *Osa() const override;
};

// The fence of parcel tracing (Aita_Pisteet, Aita_Lkm); no figure.
class TDraw_Hae_PLTool : public TDrawTool {
public:
    XYZ_Type XYZ_Origo;
    TToolEvent MouseDown(TCanvas &C, QPoint AP) override;
    TToolEvent MouseMove(TCanvas &C, QPoint AP) override;
    TToolEvent MouseUp(TCanvas &C, QPoint AP) override;
    void DrawEnd() override { Active = false; }

private:
    void piirraAita(TCanvas &C);
    TKumiviiva m_kumi;
};

// Growth-parcel lines ("PERUSKASVU"), a test tool of a hidden button.
class TDrawPKLTool : public TDrawTool {
public:
    XYZ_Type XYZ_Origo;
    TToolEvent MouseDown(TCanvas &C, QPoint AP) override;
    TToolEvent MouseMove(TCanvas &C, QPoint AP) override;
    TToolEvent MouseUp(TCanvas &C, QPoint AP) override;
    void DrawEnd() override;

private:
    TPerusKasvuLohko *m_osa = nullptr;
    TKumiviiva m_kumi;
};

// Puts the drawing tools into the switchboard.
void Asenna_Piirtotyokalut(TTools &T);
