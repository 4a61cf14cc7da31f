#pragma once
// Map tools: the tool base with its mouse operations, the snapping base with its snap marker,
// the zoom and pan tools, and the switchboard g_Tools that owns one object per tool and
// forwards the map view's mouse events to the current one.
#include "model/vl_kuviot.h"
#include "platform/vl_canvas.h"

#include <QPoint>
#include <QString>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

// What a tool's mouse operation asks of the map view.
enum TToolEvent {
    teNone,        // nothing
    teReDraw,      // repaint the map
    teReDrawEnd,   // the tool has finished or was cancelled
    teKLTunnusAdd, // a growth parcel was split: ask for the new one's identifier
    tePLTunnusAdd, // reserved
};

// The map tools, in their fixed order.
enum TDrawingToolList {
    dtNone,
    dtPan,
    dtZoomPos,
    dtZoomNeg,
    dtEdit,
    dtOsaEdit,
    dtOsaPoista,
    dtKuvaEdit,
    dtDrawPiste,
    dtDrawViljPiste,
    dtDrawPolyLine,
    dtDrawAlue,
    dtDrawTeksti,
    dtDrawPL,
    dtDraw_Hae_PL,
    dtDrawPKL,
    dtLisaaPKL,
    dtPLTunnusPKL,
    dtKLTunnusPKL,
    dtPKLPoistaViiva,
    dtPKLPoistaPiste,
    dtPKLEdit,
    dtPLEdit,
    dtPituus,
    dtAla,
    dtEditBMP,
    dtLisaaSK,
    dtPoistaSK,
    dtAsetaEtaisyys,
    dtAsetaBMPEtaisyys,
};
constexpr int TDrawingToolList_Lkm = dtAsetaBMPEtaisyys + 1;

// The map's layers as the view controller and the tools use them. The default works on g_Tasot; tests may
// install their own.
class IKarttaTasot {
public:
    virtual ~IKarttaTasot() = default;
    virtual void Draw(TCanvas &C) { (void)C; }
    // A figure under the pixel P on the shown layers (YNEdit: on the edit layer only).
    virtual bool EtsiKuvio(TKuvio *&TK, QPoint P, bool YNEdit)
    {
        (void)P, (void)YNEdit;
        TK = nullptr;
        return false;
    }
    // The index of the layer of the last figure found, -1 when none.
    virtual int LoytoTaso() const { return -1; }
    // The kind of layer i (0 when there is no such layer).
    virtual int TasoTyyppi(int i) const { (void)i; return 0; }
    // The extent of the shown layers; an empty map gives a minimum X of 1e31 and false.
    virtual bool GetMinMaxXYZ(XYZ_Type &Min, XYZ_Type &Max)
    {
        Min = XYZ_Type{1e31L, 1e31L, 0, 0};
        Max = XYZ_Type{-1e31L, -1e31L, 0, 0};
        return false;
    }
    virtual void Muuta_PL_tunnus_of_PKL(QPoint P, const QString &S) { (void)P, (void)S; }
    virtual void Muuta_MR_tunnus_of_PMK(QPoint P, const QString &S) { (void)P, (void)S; }
};
IKarttaTasot &KarttaTasot();
void InstallKarttaTasot(IKarttaTasot *t); // not owned; nullptr restores the default

// Helpers the map tools share.
namespace vl_tyokalu {
// The window pixel of a map point and the map point under a pixel, through the central state
// (the origin and a zero point without it).
QPoint pikseli(const XYZ_Type &p);
XYZ_Type karttaPiste(QPoint p);
// A line from a to b with the canvas's pen.
void viiva(TCanvas &C, QPoint a, QPoint b);
// How many times the map view has rendered the map (0 without a view): the one sign that
// the marks a tool drew into the map image are gone.
uint64_t renderLaskuri();
} // namespace vl_tyokalu

// The rubber band of a tool: lines or a rectangle drawn with the not-XOR pen straight into the
// map image. Each step erases what it showed before, unless the map has been rendered since
// (which wiped it), and draws the new band with the pen it is given. The pixels it keeps are
// the ones it drew, so a view change between two steps erases nothing at the new place.
class TKumiviiva {
public:
    struct Jana {
        QPoint a, b;
    };
    // Erases the band shown and draws the line a-b (pen colour, width from the canvas).
    void Viiva(TCanvas &C, QPoint a, QPoint b) { Viivat(C, {Jana{a, b}}); }
    // The same for several lines at once.
    void Viivat(TCanvas &C, std::initializer_list<Jana> janat);
    // Erases the band shown and draws the rectangle with the corners a and b.
    void Suorakaide(TCanvas &C, QPoint a, QPoint b);
    // Erases the band shown; nothing is shown after it.
    void Pyyhi(TCanvas &C);
    // Forgets the band without erasing it (it stays in the image as drawn).
    void Unohda() { m_janat.clear(); }
    // A band is shown and no render has wiped it.
    bool Naytetty() const;
    // The map has been rendered since the band was last drawn (or it never was).
    bool Renderoity() const;

private:
    void piirra(TCanvas &C) const;
    std::vector<Jana> m_janat;
    TColor m_vari = 0;
    int m_leveys = 1;
    uint64_t m_render = 0;
    bool m_piirretty = false;
};

// Base of every map tool. C is the canvas of the map paint box's backing image, AP the mouse
// position in its pixels. The figure TK belongs to its layer, never to the tool.
class TTool {
public:
    TTool() = default;
    TTool(const TTool &) = delete;
    TTool &operator=(const TTool &) = delete;
    virtual ~TTool() = default;

    virtual void SetTaso(int ATaso) { (void)ATaso; }
    virtual void SetTyyppi(int ATyyppi) { Tyyppi = ATyyppi; }
    virtual void SetTilaKartta(const QString &ATila, const QString &AKartta) { (void)ATila, (void)AKartta; }
    virtual void SetKuvio(TCanvas &C, TKuvio *ATK) { (void)C; TK = ATK; }
    virtual void UnSet_Kuvio() {}
    virtual void Esc_peru() {}
    virtual TToolEvent MouseDown(TCanvas &C, QPoint AP) { (void)C, (void)AP; return teNone; }
    virtual TToolEvent MouseMove(TCanvas &C, QPoint AP) { (void)C, (void)AP; return teNone; }
    virtual TToolEvent MouseUp(TCanvas &C, QPoint AP) { (void)C, (void)AP; return teNone; }
    virtual TToolEvent MouseRDown(TCanvas &C, QPoint AP) { (void)C, (void)AP; return teNone; }
    virtual void MouseDelUp() {}
    virtual void DrawBegin(int X, int Y) { (void)X, (void)Y; }
    virtual void DrawTo(int X, int Y) { (void)X, (void)Y; }
    virtual void DrawEnd() {}
    virtual void ReleaseSelection() {}
    virtual void DropSelection() {}
    virtual bool YNdialog() { return false; }
    // The tool that answers the identifier text (the base-parcel identifier tool); others ignore it.
    virtual void SetTunnus(const QString &Tunnus) { (void)Tunnus; }
    // The map has just been rendered into C: a tool draws again what it keeps on the map.
    virtual void KarttaPiirretty(TCanvas &C) { (void)C; }

    void SetActive(bool YN) { Active = YN; }
    bool IsActive() const { return Active; }
    // The figure the tool works on (or has just drawn); null when none.
    TKuvio *Kuvio() const { return TK; }
    int GetTyyppi() const { return Tyyppi; }

protected:
    bool Active = false;
    QPoint Origo;
    QPoint MoveP;
    TKuvio *TK = nullptr;
    int Tyyppi = 0;
};

// Base of the tools that snap to existing vertices and edges, with the snap marker.
class TMagneettiTool : public TTool {
public:
    bool FindP_YN = false; // a vertex marker (triangle) is shown
    bool FindV_YN = false; // an edge marker (square) is shown
    QPoint Find_XY;        // where the shown marker is

    TToolEvent MouseDown(TCanvas &C, QPoint AP) override { (void)C, (void)AP; return teNone; }
    TToolEvent MouseMove(TCanvas &C, QPoint AP) override { (void)C, (void)AP; return teNone; }
    TToolEvent MouseUp(TCanvas &C, QPoint AP) override { (void)C, (void)AP; return teNone; }
    void DrawBegin(int X, int Y) override { (void)X, (void)Y; }
    void DrawTo(int X, int Y) override { (void)X, (void)Y; }

    // Erases the shown marker, then draws the one of Osu at XY (a triangle for a vertex, a
    // square for an edge, none otherwise). The caller sets the pen mode (pmNotXor before, pmCopy
    // after). A marker shown before the map was last re-rendered is gone already and is not
    // drawn again.
    virtual void Piirra_Merkki(TCanvas &C, QPoint XY, TOsuiko Osu);

    // The snapping rule. With the snap modifier down (Scroll Lock on or Shift held) the figures
    // under AP are searched, this tool's own figure excepted; a vertex or edge hit gives its
    // exact map point in XYZ and its pixel in XY. Otherwise XYZ is the map point of AP, XY is
    // AP, and the answer osui_Ohi.
    TOsuiko Magneetti(QPoint AP, XYZ_Type &XYZ, QPoint &XY);
    // A point fixed by a click: the snapped map point (with a beep) or the click's map point.
    XYZ_Type KiinnitaPiste(QPoint AP);

private:
    void piirraMuoto(TCanvas &C, QPoint XY, bool kolmio);
    uint64_t m_merkkiPiirrossa = 0; // the render count when the marker was drawn
};

// Zoom in (ZoomPos) or out by a dragged rectangle.
class TZoomTool : public TTool {
public:
    explicit TZoomTool(bool AZoomPos) : ZoomPos(AZoomPos) { Active = false; }
    bool ZoomPos;
    TToolEvent MouseDown(TCanvas &C, QPoint AP) override;
    TToolEvent MouseMove(TCanvas &C, QPoint AP) override;
    TToolEvent MouseUp(TCanvas &C, QPoint AP) override;

private:
    TKumiviiva m_kumi;
};

// Pans the map by a dragged line; also the tool of dtNone.
class TPanTool : public TTool {
public:
    TToolEvent MouseDown(TCanvas &C, QPoint AP) override;
    TToolEvent MouseMove(TCanvas &C, QPoint AP) override;
    TToolEvent MouseUp(TCanvas &C, QPoint AP) override;

private:
    TKumiviiva m_kumi;
};

// The switchboard: one object per tool (dtNone and dtPan share the pan tool) and the current
// tool. Tools of other modules replace the stand-ins with AsetaTyokalu.
class TTools {
public:
    TTools();
    TTools(const TTools &) = delete;
    TTools &operator=(const TTools &) = delete;
    virtual ~TTools();

    virtual TToolEvent MouseDown(TCanvas &C, QPoint AP);
    virtual TToolEvent MouseMove(TCanvas &C, QPoint AP);
    virtual TToolEvent MouseUp(TCanvas &C, QPoint AP);
    virtual TToolEvent MouseRDown(TCanvas &C, QPoint AP);
    virtual void DrawEnd();
    // The map has just been rendered: the current tool draws its own marks again.
    void KarttaPiirretty(TCanvas &C) { Current()->KarttaPiirretty(C); }

    void SetTool(TDrawingToolList ATool);
    TToolEvent SetKuvio(TCanvas &C, TKuvio *ATK);
    TToolEvent SetTaso(int taso);
    TToolEvent SetTyyppi(int tyyppi);
    TToolEvent SetTunnus(const QString &Tunnus);
    TToolEvent SetTilaKartta(const QString &ATila, const QString &AKartta);
    TDrawingToolList GetTool() const { return Tool; }
    void Esc_peru();

    // The object at an index (never null for 0 .. 29).
    TTool *ToolAt(TDrawingToolList t) const;
    TTool *Current() const { return ToolAt(Tool); }
    // The figure the current tool held when it was chosen: a figure that a drawing tool holds
    // and that differs from this one was drawn since.
    TKuvio *KuvioValittaessa() const { return m_kuvioValittaessa; }
    // Puts a module's tool in place of the stand-in at t (not for dtNone/dtPan, which stay the
    // pan tool). The switchboard owns it from then on.
    void AsetaTyokalu(TDrawingToolList t, std::unique_ptr<TTool> tool);

    // Indexed by TDrawingToolList; entries 0 and 1 are the same object. Not owning.
    std::vector<TTool *> ToolList;
    TDrawingToolList Tool = dtNone;

private:
    std::vector<std::unique_ptr<TTool>> m_omat;
    TKuvio *m_kuvioValittaessa = nullptr;
};

// The outline traced from the fence (window pixels; the first Muodostettu_Alue_Lkm points are
// drawn).
extern std::vector<QPoint> Muodostettu_Alue;
extern int32_t Muodostettu_Alue_Lkm;

// The one switchboard (created with the map view controller); null before that.
extern TTools *g_Tools;

// The cursor of the map paint box, as the switchboard sets it.
class ITyokaluKursori {
public:
    virtual ~ITyokaluKursori() = default;
    virtual void AsetaKursori(Qt::CursorShape c) = 0;
};
void AsetaTyokaluKursori(ITyokaluKursori *k); // not owned; nullptr removes it

namespace vl {
// MessageBeep(MB_OK): the system beep, counted for tests.
void Beep();
int BeepCount();
void ResetBeepCount();
} // namespace vl
