#pragma once
// The geometry parts of figures: a point symbol (TPointData), a soil-sample point with its
// analysis chart (TPointLineData), a multi-line text (TTextData), an open line (TPolyLineData)
// and a closed area (TAreaData). Each derives from TCData, draws through the renderer of its
// type and writes one payload ("VPRO3_POINT", "VPRO3_POINTLINE", "VPRO3_TEXT",
// "VPRO3_POLYLINE", "VPRO3_AREA").
//
// Hit tests take a window pixel; "within 4 pixels" means |d| < 5 on both axes.
#include "model/vl_kuviot.h"
#include "model/vl_kuvio_tyypit.h"

#include <QImage>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// One soil-fertility bar picture of the sibling's link file: the rows of one sample point.
// SL holds four texts a row: nutrient name, value, unit and class (a number, 1 to 7 in use).
struct Tvilj_kuva {
    QString Tunnus;     // the sample point's link code
    int32_t kpl = 0;    // number of rows
    QString piste_nimi;
    QStringList SL;
};
using TViljKuvaLista = std::vector<Tvilj_kuva>;

// The bar pictures of the soil layer being painted (not owned). The layer paint points it at
// its list while it draws the layer's sample points and clears it afterwards; null otherwise,
// and the sample points then draw only the frame of their chart.
extern TViljKuvaLista *g_ViljKuva;

// Registers the five part classes for streaming, in the order point, sample point, text,
// polyline, area. Safe to call more than once: the factories are set again in place.
void RegisterPTLAClasses();

// Pen style of an area edge from the tag of its start vertex: 2 dash, 3 dot, 4 dash-dot,
// anything else solid.
TPenStyle ReunaTyyli(int32_t T);

// ---------------------------------------------------------------------------------------------
// A point symbol ("PISTE").
class TPointData : public TCData {
public:
    explicit TPointData(TKuvio *owner = nullptr);

    int32_t Tyyppi = 0; // stored point type: renderer position t - 32 for 32..71, else t
    TPisteParam Param;

    QString StreamClassName() const override { return QStringLiteral("TPointData"); }
    QString PayloadName() const override { return QStringLiteral("VPRO3_POINT"); }
    void WriteData(TStreamWriter &w) const override;
    void ReadData(TStreamReader &r) override;

    void ClearPoints() override {}
    void Draw(TCanvas &C) override;
    // The link code of a soil-sample figure, right-aligned 10 pixels left of the point.
    void DrawTunnus(TCanvas &C) override;
    void DrawLinkkiText(TCanvas &C, int32_t Tekstit) override {}
    void DrawNelio(TCanvas &C) override;
    void DrawSelite(TCanvas &C, const QString &Selite) override;
    TOsuiko Osuiko(QPoint P, XYZ_Type &AXYZ) override;
    void SetMinXYZ(bool YNLisaa, const XYZ_Type &Min) override;
    void GetMinMaxXYZ() override;
    int32_t type_get() override { return Tyyppi; }
    bool type_set(int32_t atype) override;
    TKuvioParam *param_get() override;
    bool param_set(const TKuvioParam &aparam) override;
    TColor color_get() override { return Param.Color; }
    bool color_set(TColor acolor) override;
    bool move(const XYZ_Type &XYZ_old, const XYZ_Type &XYZ_new) override;
    // Only marks the figure changed (a point has no vertex to remove); false.
    bool point_del() override;
    bool point_set(const XYZ_Type &XYZ) override;
    void point_get(XYZ_Type &XYZ) override;
    TPointData *AsPointData() override { return this; }
};

// ---------------------------------------------------------------------------------------------
// A soil-sample point ("VILJPISTE") with the upper-left corner of its analysis chart.
class TPointLineData : public TCData {
public:
    explicit TPointLineData(TKuvio *owner = nullptr);

    int32_t Tyyppi = 0;
    TPisteViivaParam Param; // XYZ1 the point, XYZ2 the chart corner
    QPoint KuvaKokoP;       // chart size in pixels from the last full chart drawing
    bool OsuKuvaan = false; // the last hit test hit the chart

    // Type of the sample points that tools and importers create (symbol 40).
    static constexpr int32_t UusiTyyppi = 71;

    QString StreamClassName() const override { return QStringLiteral("TPointLineData"); }
    QString PayloadName() const override { return QStringLiteral("VPRO3_POINTLINE"); }
    void WriteData(TStreamWriter &w) const override;
    void ReadData(TStreamReader &r) override;

    void ClearPoints() override {}
    // The symbol; with the soil data shown also the chart and the leader line to it.
    void Draw(TCanvas &C) override;
    void DrawTunnus(TCanvas &C) override;
    void DrawLinkkiText(TCanvas &C, int32_t Tekstit) override {}
    void DrawNelio(TCanvas &C) override {}
    void DrawSelite(TCanvas &C, const QString &Selite) override;
    // The analysis chart at XYZ2 from g_ViljKuva (only its frame when there is no list).
    void Draw_Vilj_pylvaat(TCanvas &C);
    // The line from the point to the nearest side of its chart (none when the chart holds it).
    void DrawJohtoviiva(TCanvas &C);
    TOsuiko Osuiko(QPoint P, XYZ_Type &AXYZ) override;
    void SetMinXYZ(bool YNLisaa, const XYZ_Type &Min) override;
    void GetMinMaxXYZ() override;
    int32_t type_get() override { return Tyyppi; }
    // Stores the type; the symbol changes only for 32..71.
    bool type_set(int32_t atype) override;
    // The shared chart font of the central state.
    const TFont *font_get() override;
    bool font_set(const TFont &afont) override;
    QString text_get() override { return QString(); }
    bool text_set(const QString &atext) override { return false; }
    TKuvioParam *param_get() override;
    bool param_set(const TKuvioParam &aparam) override;
    TColor color_get() override { return Param.Color; }
    bool color_set(TColor acolor) override;
    // Moves the chart corner while the picture-edit tool is on or a picture is being moved,
    // else the point.
    bool move(const XYZ_Type &XYZ_old, const XYZ_Type &XYZ_new) override;
    bool point_del() override;
    bool point_set(const XYZ_Type &XYZ) override;
    void point_get(XYZ_Type &XYZ) override;
    XYZ_Type GetXYZ() override { return Param.XYZ1; }
    TPointLineData *AsPointLineData() override { return this; }

private:
    TPisteParam m_symboli; // the symbol's parameters of the last drawing (the renderer keeps them)
};

// ---------------------------------------------------------------------------------------------
// A text ("TEKSTI"); lines are separated by "<". XYZ1 is the anchor, 5 pixels left of the
// lower-left corner of the first line.
class TTextData : public TCData {
public:
    explicit TTextData(TKuvio *owner = nullptr);

    // From the last drawing, read by the hit test.
    int32_t rivi_count = 0; // lines
    int32_t L = 0;          // width of the widest line in pixels
    int32_t K = 0;          // line height in pixels
    TFont Font;             // the part's own font ("System", 10); its colour is the text colour
    QString Text;
    long double Kulma = 0;  // carried and stored
    XYZ_Type XYZ1;
    XYZ_Type XYZ2, XYZ3;    // carried and stored

    // The stored style flags of a font style and back.
    static int32_t TyyliLiput(uint8_t style);
    static uint8_t TyyliLipuista(int32_t flags);

    QString StreamClassName() const override { return QStringLiteral("TTextData"); }
    QString PayloadName() const override { return QStringLiteral("VPRO3_TEXT"); }
    void WriteData(TStreamWriter &w) const override;
    void ReadData(TStreamReader &r) override;

    // The font belongs to the part and is freed with it; nothing to clear here.
    void ClearPoints() override {}
    void Draw(TCanvas &C) override;
    void DrawNelio(TCanvas &C) override;
    TOsuiko Osuiko(QPoint P, XYZ_Type &AXYZ) override;
    void SetMinXYZ(bool YNLisaa, const XYZ_Type &Min) override;
    void GetMinMaxXYZ() override;
    const TFont *font_get() override { return &Font; }
    bool font_set(const TFont &afont) override;
    QString text_get() override { return Text; }
    bool text_set(const QString &atext) override;
    TColor color_get() override { return Font.Color; }
    bool color_set(TColor acolor) override;
    bool move(const XYZ_Type &XYZ_old, const XYZ_Type &XYZ_new) override;
    bool point_del() override;
    bool point_set(const XYZ_Type &XYZ) override;
    bool isTTextData() override { return true; }
    TTextData *AsTextData() override { return this; }

    void SetTeksti(const QString &s) { Text = s; }
    QString GetTeksti() const { return Text; }
};

// ---------------------------------------------------------------------------------------------
// An open line ("VIIVA" and the lines of imports).
class TPolyLineData : public TCData {
public:
    explicit TPolyLineData(TKuvio *owner = nullptr);

    int32_t PPP_3 = 0;
    int32_t PPP_4 = 0;
    TPisteLista PointList;
    int32_t Tyyppi = 0;    // line type (renderer position)
    int32_t OsuPiste = -1; // vertex hit last
    int32_t OsuViiva = -1; // end vertex of the segment hit last
    TViivaParam Param;

    QString StreamClassName() const override { return QStringLiteral("TPolyLineData"); }
    QString PayloadName() const override { return QStringLiteral("VPRO3_POLYLINE"); }
    void WriteData(TStreamWriter &w) const override;
    void ReadData(TStreamReader &r) override;

    void ClearPoints() override;
    void Draw(TCanvas &C) override;
    void DrawNelio(TCanvas &C) override;
    void DrawSelite(TCanvas &C, const QString &Selite) override;
    TOsuiko Osuiko(QPoint P, XYZ_Type &AXYZ) override;
    bool Osuiko_Hae_PL(const TPisteLista *&L) override;
    void SetMinXYZ(bool YNLisaa, const XYZ_Type &Min) override;
    void GetMinMaxXYZ() override;
    int32_t Get_osui_piste() override { return OsuPiste; }
    bool Set_osui_piste(int32_t no) override;
    bool Set_osui_viiva(int32_t no) override;
    int32_t type_get() override { return Tyyppi; }
    bool type_set(int32_t atype) override;
    TKuvioParam *param_get() override;
    bool param_set(const TKuvioParam &aparam) override;
    TColor color_get() override { return Param.Color; }
    bool color_set(TColor acolor) override;
    bool move(const XYZ_Type &XYZ_old, const XYZ_Type &XYZ_new) override;
    bool point_del() override;
    bool point_set(const XYZ_Type &XYZ) override;
    void point_get(XYZ_Type &XYZ) override;
    bool point_add(const XYZ_Type &XYZ) override;
    bool point_to_line_add(const XYZ_Type &XYZ) override;
    TPolyLineData *AsPolyLineData() override { return this; }

    // Length in metres: the plane distances between consecutive vertices (0 without vertices).
    long double GetPituus() override;
    int32_t GetPointCount() const { return int32_t(PointList.size()); }
    const TPisteLista &GetPointList() const { return PointList; }
};

// ---------------------------------------------------------------------------------------------
// A closed area ("ALUE" and the parcel kinds). The ring is stored open; T of a vertex styles
// the parcel outline edge that starts there. The identifier point, text point and area values
// belong to the area's parcel role; the payload carries them.
class TAreaData : public TCData {
public:
    explicit TAreaData(TKuvio *owner = nullptr);

    int32_t PPP_3 = 0; // payload version
    int32_t PPP_4 = 0;
    TPisteLista PointList;
    int32_t AlueTyyppi = 0;       // area type (renderer position; the parcel tools use 999)
    int32_t OsuPiste = -1;
    int32_t OsuViiva = -1;        // the vertex count for the closing edge
    bool OsuTunnusPiste = false;
    bool OsuTekstiPiste = false;
    TAlueParam Param;             // colour $FF0000 (blue), Tyyppi 7 when created

    // Parcel fields.
    XYZ_Type TunnusPiste;         // identifier point
    XYZ_Type TekstiPiste;         // label point; (0, 0) = no identifier yet
    long double pinta_ala = 0;    // hectares
    long double SK_ala = 0;       // buffer-strip area
    long double SK_pituus = 0;    // buffer-strip length

    static constexpr int32_t Versio = 2; // payload version written

    QString StreamClassName() const override { return QStringLiteral("TAreaData"); }
    QString PayloadName() const override { return QStringLiteral("VPRO3_AREA"); }
    void WriteData(TStreamWriter &w) const override;
    void ReadData(TStreamReader &r) override;

    void ClearPoints() override;
    void Draw(TCanvas &C) override;
    // The closed ring of a base parcel or forest edge: edges styled by the tag of their start
    // vertex, and an edge that the ring also runs the other way (a slit) left out both times.
    void DrawReunaViiva(TCanvas &C);
    void DrawNelio(TCanvas &C) override;
    void DrawSelite(TCanvas &C, const QString &Selite) override;
    TOsuiko Osuiko(QPoint P, XYZ_Type &AXYZ) override;
    bool Osuiko_Hae_PL(const TPisteLista *&L) override;
    bool Osuiko_Kokonaan_Hae_PL() override;
    void TunnusTeksti_Reset() override { OsuTekstiPiste = false; }
    void SetMinXYZ(bool YNLisaa, const XYZ_Type &Min) override;
    void GetMinMaxXYZ() override;
    int32_t Get_osui_piste() override { return OsuPiste; }
    bool Set_osui_piste(int32_t no) override;
    bool Set_osui_viiva(int32_t no) override;
    int32_t type_get() override { return AlueTyyppi; }
    bool type_set(int32_t atype) override;
    TKuvioParam *param_get() override;
    bool param_set(const TKuvioParam &aparam) override;
    TColor color_get() override { return Param.Color; }
    bool color_set(TColor acolor) override;
    bool move(const XYZ_Type &XYZ_old, const XYZ_Type &XYZ_new) override;
    bool point_del() override;
    bool point_set(const XYZ_Type &XYZ) override;
    void point_get(XYZ_Type &XYZ) override;
    bool point_add(const XYZ_Type &XYZ) override;
    // Inserts into the edge hit last; the new vertex takes the tag of the edge's start vertex.
    bool point_to_line_add(const XYZ_Type &XYZ) override;
    TAreaData *AsAreaData() override { return this; }

    int32_t GetPointCount() const { return int32_t(PointList.size()); }
    const TPisteLista &GetPointList() const { return PointList; }
    TColor GetColor() const { return Param.Color; }
    void Set_osui_Tpiste(bool YN) { OsuTunnusPiste = YN; }
    void Set_osui_TTpiste(bool YN) { OsuTekstiPiste = YN; }
    // The text point is set (not (0, 0)): the parcel has an identifier.
    bool OnTekstiPiste() const { return TekstiPiste.X != 0 || TekstiPiste.Y != 0; }

    // ---- Parcel role (vl_kuviot_PTLA_lohko.cpp): base parcels, growth parcels, forest
    // edges and forest compartments.

    // Identifier point := AXYZ1, text point := AXYZ2, the figure's box takes both and its
    // base-parcel identifier := ATunnus (ATyyppi is not used).
    void AddTunnusPiste(const XYZ_Type &AXYZ1, const XYZ_Type &AXYZ2, int32_t ATyyppi, const QString &ATunnus);
    // Both points; the box takes them only when the text point is set.
    void SetTuTePiste(const XYZ_Type &TuP, const XYZ_Type &TeP);
    void GetTuTePiste(XYZ_Type &TuP, XYZ_Type &TeP) const;
    void SetAla(long double pa) { pinta_ala = pa; }
    // Hectares to 0.01, halves to even, stored back. Growth parcels and agency base parcels
    // keep a stored area that is not 0; every other area is computed from the ring.
    long double GetAla() override;
    // The area as the program writes it: GetAla with two decimals.
    QString AlaTeksti();

    // The label: link code (and letter) with the area, and the leader line.
    void DrawTunnus(TCanvas &C) override;
    // The hatch picture of entry Rasteri of the link's hatch table over the ring.
    void DrawLinkkiAlue(TCanvas &C, int32_t Rasteri) override;
    // The texts of link entry Tekstit in a column right of the text point.
    void DrawLinkkiText(TCanvas &C, int32_t Tekstit) override;

    // Lines of the parcel list lohkot.tmp (nine fields joined by ';', no line end).
    QString Lohkorivi_PL();
    QString Lohkorivi_KL(int32_t vuosi);
    // Append the line to lohkot.tmp in the customer's folder (created when missing).
    void Draw_BMP_PL() override;
    void Draw_BMP_KL(int32_t vuosi) override;
    // Lines of anapiste.dat from the analysis points of the shown soil layers (the list of
    // TTasot::Get_anal_pisteet): one per sample point inside this area at the current view.
    QStringList Anapisterivit(const QString &vuosi, const QStringList &anal);

    // Requests to the sibling programs through the link (tests install a fake).
    bool SRW_PL_MuutaTiedot(QPoint P) override;
    bool HN_MR_MuutaTiedot(QPoint P) override;
    bool SRW_KL_MuutaTiedot(TDDEEvent event, QPoint P) override;

    // The identifier dialog on the link code; true on OK. The first submits an undo item.
    bool EditTunnusPiste(QPoint P) override;
    bool EditTunnusPiste_add_PL_tunnus();

    // Joins vertices of a pinched ring that lie within 0.5 m of each other; true.
    bool yhdista_PL_pisteet() override;
    // Registers segments that the ring runs both ways in Piirretyt_Janat (at most 50); true.
    bool etsi_turhat_KL_MK_viivat();

private:
    // The figure's kind (empty without a figure).
    QString kuvioTyyppi() const;
    // The cultivation year of the layer that holds the figure ("" when none does).
    QString tasonVuosi() const;
    bool kirjoitaAnapiste();
};

// The windows the parcel role of areas asks for. The window layer installs the real ones;
// the default answers Cancel and has no hatch pictures.
class IAlueIkkuna {
public:
    virtual ~IAlueIkkuna() = default;
    // The identifier dialog: tunnus holds the text shown and takes the one entered; true on OK.
    virtual bool TunnusDialogi(QString &tunnus) { return false; }
    // Picture i of the main window's hatch image list; a null image when there is none.
    virtual QImage Rasterikuva(int32_t i) { return QImage(); }
};
IAlueIkkuna &AlueIkkuna();
void InstallAlueIkkuna(IAlueIkkuna *i); // not owned; nullptr restores the default
