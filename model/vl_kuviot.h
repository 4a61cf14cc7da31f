#pragma once
// Figures and the figure-part base.
//
// A figure (TKuvio) is a small record of identifiers, a kind keyword, sibling links and a
// bounding box, and owns its parts in creation order. A part derives from TCData, whose
// virtual operations are how layers, tools and printing work on geometry; the base versions
// below do nothing and answer "no". Parts are created with their figure as owner
// (TKuvio::AddPart) and freed with it.
#include "model/vl_global.h"
#include "model/vl_hooks.h"
#include "model/vl_kuvio_tyyppi.h"
#include "model/vl_pistelista.h"
#include "model/vl_stream.h"
#include "platform/vl_canvas.h"

#include <QPoint>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

class TKuvio;
class TKuvio_tyyppi;
class TPointData;
class TPointLineData;
class TTextData;
class TPolyLineData;
class TAreaData;
class TPerusKasvuLohko;

// A vertex list of a part (each vertex owned by the part); the area renderer's list type.
using TXYZLista = std::vector<XYZ_Type>;

// The result of a hit test.
enum TOsuiko {
    osui_Ohi,                    // no hit
    osui_Pisteeseen,             // a point or vertex
    osui_Viivaan,                // a line or edge
    osui_Alueeseen,              // inside an area
    osui_TunnusViivaan,          // a parcel's dividing line
    osui_TunnusPisteeseen,       // a parcel's identifier point
    osui_TunnusTekstiPisteeseen, // a parcel's identifier text point
    osui_Kuvaan,                 // a soil-sample chart
};

// The abstract figure part.
class TCData : public TStreamable {
public:
    // owner: the figure the part belongs to (nullptr only for a part made on its own).
    explicit TCData(TKuvio *owner = nullptr);
    TCData(const TCData &) = delete;
    TCData &operator=(const TCData &) = delete;
    ~TCData() override;

    TKuvio *Owner() const { return m_owner; }
    void SetOwner(TKuvio *owner) { m_owner = owner; }

    // Spare header values as read; every part payload writes them as 0.
    int32_t PPP_1 = 0;
    int32_t PPP_2 = 0;
    // The renderer of the part's symbol, line style or fill: not owned, a row of the renderer
    // table KuvioTyypit() (g_TKT, owned by the view controller, which is made before the first
    // figure and freed after the last: ui/window/vl_ohjelmaoliot.h).
    TKuvio_tyyppi *KT = nullptr;
    // True when created; cleared by the drawing tools while the figure is still being drawn.
    bool isMouseDraw_finish = true;

    virtual void ClearPoints() = 0;
    virtual void Draw(TCanvas &C) = 0;
    virtual void Draw_PL_KL(TCanvas &C) {}          // second-pass outline of base and growth parcels
    virtual void Draw_MR_MK(TCanvas &C) {}          // outline of forest edges and compartments
    virtual void DrawTunnus(TCanvas &C) {}          // identifier point and text
    virtual void DrawLinkkiAlue(TCanvas &C, int32_t Rasteri) {} // hatch from the sibling's data
    virtual void DrawLinkkiText(TCanvas &C, int32_t Tekstit) {} // texts of link entry Tekstit
    virtual void DrawNelio(TCanvas &C) {}           // grab squares on the vertices
    virtual void Draw_BMP_PL() {}                   // base-parcel line of the parcel list
    virtual void Draw_BMP_KL(int32_t vuosi) {}      // growth-parcel lines of the parcel list
    // P is a window pixel; a hit sets AXYZ to the map point hit.
    virtual TOsuiko Osuiko(QPoint P, XYZ_Type &AXYZ) { return osui_Ohi; }
    // True when the part lies (partly) inside the fence; L then refers to the part's vertices.
    virtual bool Osuiko_Hae_PL(const TPisteLista *&L) { return false; }
    virtual bool Osuiko_Kokonaan_Hae_PL() { return false; }
    virtual void TunnusTeksti_Reset() {}
    // Adds (YNLisaa) or subtracts X and Y of Min to every point of the part.
    virtual void SetMinXYZ(bool YNLisaa, const XYZ_Type &Min) {}
    // Reports each point of the part to the owner's SetXYZ.
    virtual void GetMinMaxXYZ() {}
    virtual int32_t Get_osui_piste() { return -1; }
    virtual bool Set_osui_piste(int32_t no) { return false; }
    virtual bool Set_osui_viiva(int32_t no) { return false; }
    virtual int32_t type_get() { return 0; }
    virtual bool type_set(int32_t atype) { return false; }
    virtual const TFont *font_get() { return nullptr; }
    virtual bool font_set(const TFont &afont) { return false; }
    virtual QString text_get() { return QString(); }
    virtual bool text_set(const QString &atext) { return false; }
    // The part's parameter object (owned by the part; nullptr when it has none). param_set
    // copies the values of aparam into the part's own object; the caller keeps aparam.
    virtual TKuvioParam *param_get() { return nullptr; }
    virtual bool param_set(const TKuvioParam &aparam) { return false; }
    virtual TColor color_get() { return 0; }
    virtual bool color_set(TColor acolor) { return false; }
    virtual bool move(const XYZ_Type &XYZ_old, const XYZ_Type &XYZ_new) { return false; }
    virtual bool point_del() { return false; }
    virtual bool point_set(const XYZ_Type &XYZ) { return false; }
    // Leaves XYZ unchanged in the base.
    virtual void point_get(XYZ_Type &XYZ) {}
    virtual bool point_add(const XYZ_Type &XYZ) { return false; }
    virtual bool point_to_line_add(const XYZ_Type &XYZ) { return false; }
    virtual bool isTTextData() { return false; }
    virtual void isMouseDraw_set(bool YN) { isMouseDraw_finish = YN; }

    // ---- Role operations: what a figure asks of a part of one class. The base answers
    // "not this kind" (nullptr, false, 0); the part class that has the role overrides them.
    virtual TPointData *AsPointData() { return nullptr; }
    virtual TPointLineData *AsPointLineData() { return nullptr; }
    virtual TTextData *AsTextData() { return nullptr; }
    virtual TPolyLineData *AsPolyLineData() { return nullptr; }
    virtual TAreaData *AsAreaData() { return nullptr; }
    virtual TPerusKasvuLohko *AsPerusKasvuLohko() { return nullptr; }

    // The figure's caption (its identifier) next to the part; text parts draw none.
    virtual void DrawSelite(TCanvas &C, const QString &Selite) {}
    // Length in metres (polyline), area in hectares (area), exact total area (base-parcel graph).
    virtual long double GetPituus() { return 0; }
    virtual long double GetAla() { return 0; }
    virtual long double Get_koko_ala_tarkka() { return 0; }
    // The sample point of a soil-sample part.
    virtual XYZ_Type GetXYZ() { return XYZ_Type{}; }
    // Area part: joins near-coincident vertices.
    virtual bool yhdista_PL_pisteet() { return false; }
    // Identifier edits at the pixel P (area part, base-parcel graph).
    virtual bool PoistaTunnusPiste(QPoint P) { return false; }
    virtual bool EditTunnusPiste(QPoint P) { return false; }
    // Base-parcel graph: lies inside the polygon of window pixels.
    virtual bool Osui_annetun_alueen_sisalle(const std::vector<QPoint> &PisteList) { return false; }
    // Base-parcel graph: marks all its lines unused before a tracing.
    virtual void SetPKL_to_KL_Start() {}
    // Sibling edits: growth parcel (area part or base-parcel graph), forest compartment
    // (base-parcel graph), base parcel and forest edge (area part). True when the part found
    // what the request is about and sent it.
    virtual bool SRW_KL_MuutaTiedot(TDDEEvent event, QPoint P) { return false; }
    virtual bool SRW_MK_MuutaTiedot(TDDEEvent_HN event, QPoint P) { return false; }
    virtual bool SRW_PL_MuutaTiedot(QPoint P) { return false; }
    virtual bool HN_MR_MuutaTiedot(QPoint P) { return false; }

    // A part is never written on its own by the figure; parts have their own payloads.
    // Their payloads are read and written by the part classes.

protected:
    // Marks the owner changed (no-op without owner).
    void OwnerMuutos();

private:
    TKuvio *m_owner = nullptr;
};

// Counts the edits of figures: every change mark (SetMuutos), added part and geometry edit of a
// line or area part adds one. The box index a layer keeps for its searches is taken again after
// any of them.
extern uint64_t g_KuvioMuutokset;

// A figure.
class TKuvio : public TStreamable {
public:
    TKuvio();
    TKuvio(const TKuvio &) = delete;
    TKuvio &operator=(const TKuvio &) = delete;
    ~TKuvio() override;

    // ---- Fields, in their stored order.
    int32_t PPP1 = 0;
    int32_t PPP2 = 0;
    int32_t ID = 0;
    TCanvas *Canvas = nullptr; // the canvas of the draw call under way (null between calls)
    int32_t Tyyppi = 0;
    int32_t Param = 0;         // bit 0 caption shown, bit 1 height shown
    bool Muutos = false;
    QString KuvioTyyppi;
    QString KuvioTunnus;
    QString KuvioTunnus2;
    QString KuvioLinkki;
    QString Kuvio_PL_tun;
    QString Kuvio_KL_kir;
    QString Kuvio_KL_Vkir;
    QString KuvioVara1;
    QString KuvioVara2;
    XYZ_Type MinXYZ;
    XYZ_Type MaxXYZ;
    int32_t LinkkiID = 0;
    bool YNHide = false;
    int32_t PKL_to_KL_Piste = 0;
    int32_t vuosi = 0;
    TCData *edit_o = nullptr;  // the part found by the last o_find
    // The points of the last move ((0, 0) before the first); kept beside the figure, since few
    // figures are ever moved.
    const XYZ_Type &o_move_new() const;
    const XYZ_Type &o_move_old() const;
    QStringList ShapeData;
    bool YNitse = false;

    static constexpr long double BoxStart = 1e30L;

    // ---- Parts: owned, in creation order.
    // Takes the part (its owner becomes this figure); returns it.
    TCData *AddPart(std::unique_ptr<TCData> part);
    template <class T, class... Args> T *AddNew(Args &&...args)
    {
        auto p = std::make_unique<T>(this, std::forward<Args>(args)...);
        T *raw = p.get();
        AddPart(std::move(p));
        return raw;
    }
    int PartCount() const { return int(m_parts.size()); }
    TCData *Part(int i) const { return m_parts[size_t(i)].get(); }
    const std::vector<std::unique_ptr<TCData>> &Parts() const { return m_parts; }

    // ---- Kind queries (exact comparison).
    bool CheckKuvioTyyppi_PISTE() const;
    bool CheckKuvioTyyppi_VILJPISTE() const;
    bool CheckKuvioTyyppi_VIIVA() const;
    bool CheckKuvioTyyppi_ALUE() const;
    bool CheckKuvioTyyppi_TEKSTI() const;
    bool CheckKuvioTyyppi_PL() const;
    bool CheckKuvioTyyppi_PKL() const;
    bool CheckKuvioTyyppi_KL() const;
    bool CheckKuvioTyyppi_MR() const;
    bool CheckKuvioTyyppi_PMK() const;
    bool CheckKuvioTyyppi_MK() const;

    // ---- Stream: the "VPRO3_KUVIO" payload; the parts are the children.
    QString StreamClassName() const override { return QStringLiteral("TKuvio"); }
    QString PayloadName() const override { return QStringLiteral("VPRO3_KUVIO"); }
    void WriteData(TStreamWriter &w) const override;
    void ReadData(TStreamReader &r) override;
    // A hidden (deleted) figure is never stored.
    bool IsStored() const override { return !YNHide; }
    void ForEachStreamChild(const std::function<void(const TStreamable &)> &fn) const override;
    bool AcceptsChild(const TStreamable &child) const override;
    void AdoptChild(std::unique_ptr<TStreamable> child) override;

    // ---- Per-part dispatch (nothing for a hidden figure, except ClearPoints).
    void Draw(TCanvas &AC);
    void Draw_PL_KL(TCanvas &AC);
    void Draw_MR_MK(TCanvas &AC);
    void DrawTunnus(TCanvas &AC);
    void DrawLinkkiAlue(TCanvas &AC, int32_t ARasteri);
    void DrawLinkkiText(TCanvas &AC, int32_t ATekstit);
    void Draw_BMP_PL();
    void Draw_BMP_KL(int32_t avuosi);
    void DrawNelio(TCanvas &AC);
    void ClearPoints();

    // ---- Hit tests and searches ("no" for a hidden figure). P is a window pixel.
    TOsuiko Osuiko(QPoint P, XYZ_Type &AXYZ);
    TOsuiko o_find(QPoint P, XYZ_Type &XYZ);
    bool Osuiko_Hae_PL(const TPisteLista *&L);
    bool Osuiko_Kokonaan_Hae_PL();
    bool Osui_annetun_alueen_sisalle(const std::vector<QPoint> &PisteList);
    bool GetKL(TAreaData *&KD);
    bool GetPL(TAreaData *&KD);
    bool GetPKL(TPerusKasvuLohko *&KD);

    // ---- Identifiers and flags.
    void kuvioID_set(int32_t a) { ID = a; }
    int32_t kuvioID_get() const { return ID; }
    void kuvioTyyppi_set(const QString &a) { KuvioTyyppi = a; }
    QString kuvioTyyppi_get() const { return KuvioTyyppi; }
    void kuvioTunnus_set(const QString &a) { KuvioTunnus = a; }
    QString kuvioTunnus_get() const { return KuvioTunnus; }
    void kuvioTunnus2_set(const QString &a) { KuvioTunnus2 = a; }
    QString kuvioTunnus2_get() const { return KuvioTunnus2; }
    void kuvioLinkki_set(const QString &a) { KuvioLinkki = a; }
    // The link code, or "_*_" for a hidden figure.
    QString kuvioLinkki_get() const;
    void kuvio_PL_tunnus_set(const QString &a) { Kuvio_PL_tun = a; }
    QString kuvio_PL_tunnus_get() const { return Kuvio_PL_tun; }
    void kuvio_KL_kirjain_set(const QString &a) { Kuvio_KL_kir = a; }
    QString kuvio_KL_kirjain_get() const { return Kuvio_KL_kir; }
    void kuvio_KL_Vkirjain_set(const QString &a) { Kuvio_KL_Vkir = a; }
    QString kuvio_KL_Vkirjain_get() const { return Kuvio_KL_Vkir; }
    // Bits 0 and 1 of Param; the setters are ignored for a hidden figure.
    void seliteNaytolle_set(bool YN);
    bool seliteNaytolle_get() const { return (Param & 1) != 0; }
    void korkeusNaytolle_set(bool YN);
    bool korkeusNaytolle_get() const { return (Param & 2) != 0; }
    // KT equals the link code followed by the growth-parcel letter, a-z without regard to case.
    bool CheckKuvioLinkki(const QString &KT) const;
    void SetMuutos(bool YN)
    {
        Muutos = YN;
        ++g_KuvioMuutokset;
    }
    bool GetMuutos() const { return Muutos; }
    bool GetHide() const { return YNHide; }
    void SetHide();
    void SetNoHide();
    bool edit_o_point_yn() const;
    bool edit_o_point_line_yn() const;
    bool edit_o_text_yn() const;
    bool edit_o_polyline_yn() const;
    bool edit_o_area_yn() const;

    // The box [x0, x1] x [y0, y1] of every point the hit tests of the figure's line and area parts
    // look at: the vertices and the identifier and label points that are set (not (0, 0)).
    // False when a part is of another kind or there is no point.
    bool HakuLaatikko(long double &x0, long double &y0, long double &x1, long double &y1) const;

    // ---- Bounding box and measures.
    void Reset_MinMaxXYZ();
    void SetXYZ(const XYZ_Type &AXYZ);
    bool GetMinMaxXYZ(XYZ_Type &Min, XYZ_Type &Max) const;
    XYZ_Type GetMinXYZ() const { return MinXYZ; }
    XYZ_Type GetMaxXYZ() const { return MaxXYZ; }
    bool Get_Set_MinMaxXYZ(XYZ_Type &Min, XYZ_Type &Max);
    void Set_Set_MinMaxXYZ(const XYZ_Type &Min, const XYZ_Type &Max);
    long double GetPituus();
    long double GetAla();
    TCData *Get_First_TCData() const;
    long double Get_koko_ala_tarkka();
    // Four lines per sample-point part: "PISTE", X and Y with 2 decimals, the link code.
    void Get_anal_pisteet(QStringList &L);

    // ---- Editing (each marks the figure changed unless said otherwise).
    bool move(const XYZ_Type &XYZ_old, const XYZ_Type &XYZ_new);
    bool move_c(TCanvas &C, const XYZ_Type &XYZ_old, const XYZ_Type &XYZ_new);
    void o_point_cp_move(TCanvas &C, QPoint P);
    void o_point_to_line_cp_add(TCanvas &C, QPoint P);
    void o_point_cp_del(TCanvas &C, QPoint P);
    bool o_point_xy_set(const XYZ_Type &XYZ);
    void o_point_xy_get(XYZ_Type &XYZ);
    // Forwards to edit_o; these do not mark the figure changed.
    const TFont *o_font_get();
    bool o_font_set(const TFont &afont);
    int32_t o_type_get();
    bool o_type_set(int32_t atype);
    QString o_text_get();
    bool o_text_set(const QString &atext);
    TKuvioParam *o_param_get();
    bool o_param_set(const TKuvioParam &aparam);
    TColor o_color_get();
    bool o_color_set(TColor acolor);
    TCData *o_edit_get() const { return edit_o; }
    bool o_edit_point_set(int32_t no);
    bool reset();
    bool yhdista_PL_pisteet();
    bool PoistaTunnusPiste(QPoint P);
    bool EditTunnusPiste(QPoint P);
    // Hides a visible "KASVULOHKO" figure whose link code and letter give KT exactly, clearing
    // its kind and identifier; TA is its first area part (the result is false without one).
    bool KL_Pisteet_Pois(const QString &KT, TAreaData *&TA);
    void Vanha_KL_Pois();
    void Vanha_MK_Pois();
    bool SetPKL_to_KL_Start();

    // ---- Requests to the sibling programs (false when the figure lacks the part needed).
    bool SRW_KL_MuutaTiedot(QPoint P);
    bool SRW_MK_MuutaTiedot(QPoint P);
    bool SRW_PL_MuutaTiedot(QPoint P);
    bool SRW_MR_MuutaTiedot(QPoint P);
    bool SRW_KL_kasvi(QPoint P);
    bool SRW_KL_suunnittelu(QPoint P);
    bool SRW_KL_toteutetut(QPoint P);
    bool SRW_KL_viljavuus(QPoint P);

private:
    TCData *firstArea() const;
    TCData *lastArea() const;
    TCData *firstGraph() const;
    TCData *lastGraph() const;
    bool kasvuRequest(TDDEEvent event, QPoint P);
    void drawParts(TCanvas &C);

    std::vector<std::unique_ptr<TCData>> m_parts;
    struct TSiirto {
        XYZ_Type uusi, vanha;
    };
    std::unique_ptr<TSiirto> m_siirto;
};

// Registers TKuvio for streaming (the parts register in their own modules).
void RegisterKuvioClasses();
