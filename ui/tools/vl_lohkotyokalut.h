#pragma once
// The parcel tools: vertex removal, dividing lines, the identifiers of base parcels, forest
// edges, growth parcels and compartments, removal and moving of graph points and lines, moving
// of outline vertices and identifier points, and buffer strips; and the tracing of a base
// parcel or forest edge from the lines inside the fence. Asenna_Lohkotyokalut puts the tools
// into the switchboard and the copy, identifier-placing and tracing commands into the view
// controller.
#include "ui/tools/vl_tool.h"

#include <QPoint>
#include <QString>

#include <vector>

class IKarttaNakyma;
class TPerusKasvuLohko;

// A tool whose figure, once handed over, shows its vertex squares.
template <class Pohja>
class TNelioillaTool : public Pohja {
public:
    void SetKuvio(TCanvas &C, TKuvio *ATK) override
    {
        this->TK = ATK;
        if (this->TK)
            this->TK->DrawNelio(C);
    }
};

// Removes the vertex under the press (udPoistaOsa).
class TPoistaOsaTool : public TNelioillaTool<TTool> {
public:
    TToolEvent MouseDown(TCanvas &C, QPoint AP) override;
    TToolEvent MouseUp(TCanvas &C, QPoint AP) override;
};

// A dividing line of a base-parcel graph: started on a point or line, ended on another.
class TLisaaPKLTool : public TNelioillaTool<TTool> {
public:
    XYZ_Type XYZ_Origo;
    TPerusKasvuLohko *esc_peru_o = nullptr;

    void UnSet_Kuvio() override;
    TToolEvent MouseDown(TCanvas &C, QPoint AP) override;
    TToolEvent MouseMove(TCanvas &C, QPoint AP) override;
    void DrawEnd() override { Active = false; }
    void Esc_peru() override;

private:
    TKumiviiva m_kumi;
};

// A base parcel's (Tyyppi 1) or forest edge's (2) identifier: from the sibling program with the
// link on, from the identifier dialog with it off; the second click places the text.
class TPLTunnusPKLTool : public TNelioillaTool<TTool> {
public:
    TPLTunnusPKLTool() { Tyyppi = 1; }
    XYZ_Type undo_XYZ1, undo_XYZ2, XYZ;
    QString undo_Tunnus, Tunnus;
    bool YN_alku = false;

    void UnSet_Kuvio() override;
    void SetTunnus(const QString &ATunnus) override { Tunnus = ATunnus; }
    TToolEvent MouseDown(TCanvas &C, QPoint AP) override;
    TToolEvent MouseMove(TCanvas &C, QPoint AP) override;
    void DrawEnd() override { Active = false; }

private:
    TKumiviiva m_kumi;
};

// A growth parcel's (Tyyppi 1) or compartment's (2) identifier at the click.
class TKLTunnusPKLTool : public TNelioillaTool<TTool> {
public:
    TKLTunnusPKLTool() { Tyyppi = 1; }
    XYZ_Type XYZ;
    QString Tunnus, Tunnus2, KLNRO, MKNRO;

    TToolEvent MouseDown(TCanvas &C, QPoint AP) override;
    TToolEvent MouseMove(TCanvas &C, QPoint AP) override;
    void DrawEnd() override { Active = false; }

private:
    TKumiviiva m_kumi;
};

// Removes the growth line under the press with the lines it leaves dangling.
class TPKLPoistaViivaTool : public TNelioillaTool<TTool> {
public:
    TToolEvent MouseDown(TCanvas &C, QPoint AP) override;
    TToolEvent MouseUp(TCanvas &C, QPoint AP) override;
};

// Removes the growth point under the press.
class TPKLPoistaPisteTool : public TNelioillaTool<TTool> {
public:
    TToolEvent MouseDown(TCanvas &C, QPoint AP) override;
    TToolEvent MouseUp(TCanvas &C, QPoint AP) override;
};

// Drags a graph point, a growth line (a vertex is inserted), or an identifier or its text.
class TEditPKLTool : public TNelioillaTool<TMagneettiTool> {
public:
    bool YN_PerusKasvuPiste = false;
    bool YN_TunnusTekstiPiste = false;
    int32_t LahtoPiste = -1;
    int32_t Viiva = -1;
    int32_t ViivanPaa = -1;

    TToolEvent MouseDown(TCanvas &C, QPoint AP) override;
    TToolEvent MouseMove(TCanvas &C, QPoint AP) override;
    TToolEvent MouseUp(TCanvas &C, QPoint AP) override;

private:
    TPerusKasvuLohko *m_G = nullptr; // the graph this press took a snapshot of
    bool m_tunnusKuva = false;       // the snapshot is of the identifiers
    TKumiviiva m_kumi;
};

// Drags a vertex, an edge (a vertex is inserted), the identifier point, its text or leader of a
// base parcel or forest edge, with one undo item by what was picked.
class TEditPLTool : public TNelioillaTool<TMagneettiTool> {
public:
    XYZ_Type undo_XYZ;
    TOsuiko undo_osu = osui_Ohi;

    TToolEvent MouseDown(TCanvas &C, QPoint AP) override;
    TToolEvent MouseMove(TCanvas &C, QPoint AP) override;
    TToolEvent MouseUp(TCanvas &C, QPoint AP) override;
};

// Adds (Lisaa) or removes buffer strips of the border lines fenced with left clicks; the right
// button ends the fence.
class TSuojakaistaTool : public TTool {
public:
    explicit TSuojakaistaTool(bool ALisaa) : Lisaa(ALisaa) {}
    const bool Lisaa;
    bool YNtmpAlkuViiva = false; // the closing line is switched on
    bool YNalkuviiva = false;    // the closing line is on screen
    bool YN_kuvio = false;       // the figure is known
    bool YN_kuvio_o_edit_pkl = false; // the figure is confirmed
    QPoint alkuP;
    bool alkuP_asetettu = false;
    std::vector<QPoint> PisteList;
    int Taso = -1;

    void SetTaso(int ATaso) override { Taso = ATaso; }
    void SetKuvio(TCanvas &C, TKuvio *ATK) override;
    void UnSet_Kuvio() override;
    TToolEvent MouseDown(TCanvas &C, QPoint AP) override;
    TToolEvent MouseMove(TCanvas &C, QPoint AP) override;
    TToolEvent MouseUp(TCanvas &C, QPoint AP) override;
    void DrawEnd() override;

private:
    TKumiviiva m_kumi;
};
class TLisaaSKTool : public TSuojakaistaTool {
public:
    TLisaaSKTool() : TSuojakaistaTool(true) {}
};
class TPoistaSKTool : public TSuojakaistaTool {
public:
    TPoistaSKTool() : TSuojakaistaTool(false) {}
};

// Traces a base parcel (mode 0) or forest edge (any other) from the lines inside the fence
// Aita_Pisteet and hands it to the identifier step; the new figure reaches the edit layer only
// when that step goes on.
void muodosta_alue_viivoista(int mode);

// Puts the parcel tools into T, and, with a view controller, its copy, identifier-placing and
// tracing commands.
void Asenna_Lohkotyokalut(TTools &T, IKarttaNakyma *K);
