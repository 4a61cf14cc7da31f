#pragma once
// The editing tools: move a whole figure, move or insert a vertex, move a sample point's bar
// picture, move or resize a picture layer by its handles, move a vertex to a typed distance
// from another point, and rescale a picture layer from a line of known length.
#include "ui/tools/vl_lohkotyokalut.h"
#include "ui/tools/vl_tool.h"

class TTaso;
class TPerusKasvuLohko;

// Moves the figure under the press (udEdit). Only a figure of the edit layer is moved: the
// figure handed by SetKuvio, else the edit layer's figure under the press.
class TEditTool : public TNelioillaTool<TMagneettiTool> {
public:
    XYZ_Type undo_XYZ; // the press position
    XYZ_Type offset;   // where the figure has been dragged to so far
    TToolEvent MouseDown(TCanvas &C, QPoint AP) override;
    TToolEvent MouseMove(TCanvas &C, QPoint AP) override;
    TToolEvent MouseUp(TCanvas &C, QPoint AP) override;
};

// Moves a vertex, or inserts one on an edge and moves it (udOsaEdit, udOsaEdit_add); a parcel's
// identifier or text point moves with its own kind; on a graph only those two can be picked.
class TEditOsaTool : public TNelioillaTool<TMagneettiTool> {
public:
    XYZ_Type undo_XYZ;
    bool undo_add_point = false;
    TToolEvent MouseDown(TCanvas &C, QPoint AP) override;
    TToolEvent MouseMove(TCanvas &C, QPoint AP) override;
    TToolEvent MouseUp(TCanvas &C, QPoint AP) override;

private:
    TOsuiko m_osu = osui_Ohi;
    TPerusKasvuLohko *m_graafi = nullptr; // the graph whose identifiers were snapshot
};

// Moves the bar picture of a sample point (udKuvaEdit).
class TEditKuvaTool : public TNelioillaTool<TMagneettiTool> {
public:
    XYZ_Type undo_XYZ;
    XYZ_Type offset;
    TToolEvent MouseDown(TCanvas &C, QPoint AP) override;
    TToolEvent MouseMove(TCanvas &C, QPoint AP) override;
    TToolEvent MouseUp(TCanvas &C, QPoint AP) override;

private:
    void siirra(TCanvas *C, const XYZ_Type &N);
};

// Moves or resizes the edit layer's picture by its edges, corners or inside (ud_BMP_edit).
class TEditBMPTool : public TNelioillaTool<TMagneettiTool> {
public:
    int Taso = -1;
    QPoint XY1, XY2; // pixels of the lower-left and upper-right map corners
    QPoint OEro;     // the press from the upper-left pixel
    bool osu_minX = false, osu_minY = false, osu_maxX = false, osu_maxY = false;
    bool osu_minX_minY = false, osu_minX_maxY = false, osu_maxX_minY = false, osu_maxX_maxY = false;
    // Handles are picked strictly within this many pixels.
    static constexpr int Toleranssi = 8;

    TToolEvent MouseDown(TCanvas &C, QPoint AP) override;
    TToolEvent MouseMove(TCanvas &C, QPoint AP) override;
    TToolEvent MouseUp(TCanvas &C, QPoint AP) override;

private:
    bool m_siirto = false; // the inside was hit: the whole picture moves
    QPoint m_XY1, m_XY2;   // the corners' pixels at the press
    TKumiviiva m_kumi;
};

// Moves the pressed vertex (or a vertex inserted at the press) to the typed distance from the
// release point.
class TAsetaEtaisyysTool : public TNelioillaTool<TMagneettiTool> {
public:
    bool YN_PerusKasvuPiste = false;
    bool Osu_kuvio_piste = false;
    XYZ_Type Siirra_xyz;
    int Siirrettava_piste = -1;
    int32_t LahtoPiste = -1, Viiva = -1, ViivanPaa = -1;
    bool undo_add_point = false;
    XYZ_Type undo_XYZ;

    TToolEvent MouseDown(TCanvas &C, QPoint AP) override;
    TToolEvent MouseMove(TCanvas &C, QPoint AP) override;
    TToolEvent MouseUp(TCanvas &C, QPoint AP) override;
    void UnSet_Kuvio() override;

    // The text of the distance box, kept between uses.
    static QString Matka;

private:
    void peru();
    void graafinPiste(TCanvas &C, const XYZ_Type &R, const XYZ_Type &S1, long double d);
    bool m_lisatty = false; // the press inserted a vertex
    XYZ_Type m_alku;        // the map point of the press
    TKumiviiva m_kumi;
};

// Rescales the edit layer's picture about the press point so that the dragged line gets the
// typed length (ud_BMP_edit).
class TAsetaBMPEtaisyysTool : public TTool {
public:
    int Taso = -1;
    QPoint XY1, XY2;
    XYZ_Type XYZ1, XYZ2;
    TToolEvent MouseDown(TCanvas &C, QPoint AP) override;
    TToolEvent MouseMove(TCanvas &C, QPoint AP) override;
    TToolEvent MouseUp(TCanvas &C, QPoint AP) override;

private:
    TKumiviiva m_kumi;
};

// Puts the editing tools into the switchboard.
void Asenna_Muokkaustyokalut(TTools &T);
