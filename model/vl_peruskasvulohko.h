#pragma once
// The base-parcel graph (TPerusKasvuLohko): the border and dividing lines of a base parcel or
// a base forest figure as points joined by lines, with one identifier point per growth parcel.
// It is the part of "PERUSKASVU" and "PERUSKUVIO" figures and is stored as "VPRO3_PKL1".
//
// Points are never removed from PointList: lines refer to them by index. Growth parcels are
// the faces of the graph that hold their identifier points; MakeKL traces them
// (vl_kasvulohkot.cpp), and the layer regenerates its "KASVULOHKO" figures from them.
//
// The record lists hold values, so every snapshot taken for undo is a copy of its own and a
// restore copies the snapshot back: later edits never reach a record an undo item holds.
#include "model/vl_global.h"
#include "model/vl_kuvio_tyypit.h"
#include "model/vl_kuviot.h"
#include "platform/vl_canvas.h"

#include <QPoint>
#include <QString>

#include <cstdint>
#include <vector>

class TAreaData;

// A graph point. Tyyppi: 0 on no line any more, 1 border, 2 on dividing lines only, 3 both.
struct TPKL_PisteTyyppi {
    long double X = 0;
    long double Y = 0;
    long double Z = 0;
    int32_t Tyyppi = 0;
    bool operator==(const TPKL_PisteTyyppi &) const = default;
};

// A graph line. Tyyppi: 1 border, 2 dividing. Leveys: buffer-strip width in metres (0 none;
// the sign gives the side of the strip).
struct TPKL_ViivaTyyppi {
    int32_t Alku = 0;
    int32_t Loppu = 0;
    int32_t Tyyppi = 0;
    long double Leveys = 0;
    bool Valittu = false;  // chosen by the strip fence
    bool Kaytetty = false; // examined by a tracing walk
    bool operator==(const TPKL_ViivaTyyppi &) const = default;
};

// One growth parcel's identifier. ViranTunnus "HKL-ala" marks an administration parcel whose
// KLAla is fixed. VanhaTunnus (the letter before the last edit) is not stored.
struct TPKL_TunnusPisteTyyppi {
    XYZ_Type TunnusPiste;
    XYZ_Type TekstiPiste;
    int32_t Tyyppi = 0;
    long double KLAla = 0; // hectares
    QString KL_NRO;
    QString ViranTunnus;
    QString UusiTunnus;
    QString VanhaTunnus;
};

using TPKL_PisteLista = std::vector<TPKL_PisteTyyppi>;
using TPKL_ViivaLista = std::vector<TPKL_ViivaTyyppi>;
using TPKL_TunnusLista = std::vector<TPKL_TunnusPisteTyyppi>;

inline const QString HKL_ala = QStringLiteral("HKL-ala");

// Buffer-strip values of the face traced last (square metres, metres) and the area of the
// identifier handled last by the regeneration (hectares).
extern long double KL_SK_ala;
extern long double KL_SK_pituus;
extern long double KL_Ala;
// Buffer strips are printed (and previewed) only when set; on the screen they are always drawn.
extern bool Tulostus_Suojakaista;

// The windows the graph needs: its two dialogs, two button states and the measurement
// read-out. The window layer installs the real ones; the default answers Cancel and "up".
class IPKLIkkuna {
public:
    virtual ~IPKLIkkuna() = default;
    // The identifier dialog: tunnus holds the letter shown and takes the one entered; true on OK.
    virtual bool TunnusDialogi(QString &tunnus) { return false; }
    // The buffer-strip dialog: leveys takes the width text; true on OK. The dialog's OK handler
    // is Suojakaista_OK_Tarkistus.
    virtual bool SuojakaistaDialogi(QString &leveys) { return false; }
    // SKLisaaKierraButton or SKPoistaKierraButton is down.
    virtual bool SKKierraNappiAlhaalla() const { return false; }
    // The move-point button of growth parcels or of forest figures is down.
    virtual bool SiirraPisteNappiAlhaalla() const { return false; }
    // Status_Mitta of the main window.
    virtual void Status_Mitta(const QString &teksti) {}
};
IPKLIkkuna &PKLIkkuna();
void InstallPKLIkkuna(IPKLIkkuna *i); // not owned; nullptr restores the default

// The OK handler of the buffer-strip dialog: the first comma becomes a point and a width over
// 3 m is warned of (the dialog closes with OK all the same). Returns the width read (0 when
// the text is no number).
long double Suojakaista_OK_Tarkistus(const QString &teksti);

// Area helpers: hectares to 0.01 with halves to even; the fan area of a face in hectares.
long double PKL_Pyorista2(long double ha);
long double PKL_Pinta_ala(const TXYZLista &A);
// The summed turning angle of the pixels L around P (steps normalised to -pi..pi).
long double PKL_Kierros(QPoint P, const std::vector<QPoint> &L);
constexpr long double PKL_Kierros_Raja = 6.126105674500096815L; // 0.975 * 2 pi

class TPerusKasvuLohko : public TCData {
public:
    explicit TPerusKasvuLohko(TKuvio *owner = nullptr);
    ~TPerusKasvuLohko() override;

    TPKL_PisteLista PointList;
    TPKL_ViivaLista LineList;
    TPKL_TunnusLista TunnusPointList;
    TAlueParam Param; // only Color is stored

    int32_t PKL_alkuPiste = 0; // pending start of a dividing line (-1 none); starts at 0
    int32_t OsuPiste = -1;
    int32_t OsuViiva = -1;
    int32_t OsuTunnusPiste = -1;
    bool YNTunnus = false; // the identifier hit was its TunnusPiste (else its TekstiPiste)

    TPKL_PisteLista undo_PointList, redo_PointList;
    TPKL_ViivaLista undo_LineList, redo_LineList;
    TPKL_TunnusLista undo_TunnusPointList, redo_TunnusPointList;

    int32_t PPP_3 = 0;
    int32_t PPP_4 = 0;

    // ---- Stream.
    QString StreamClassName() const override { return QStringLiteral("TPerusKasvuLohko"); }
    QString PayloadName() const override { return QStringLiteral("VPRO3_PKL1"); }
    void WriteData(TStreamWriter &w) const override;
    // Builds new lists; a damaged payload throws and leaves the part as it was.
    void ReadData(TStreamReader &r) override;

    // ---- Building.
    void ClearPoints() override;
    void AddPiste(const XYZ_Type &AXYZ, int32_t ATyyppi);
    void AddPistePos(const XYZ_Type &AXYZ, int32_t ATyyppi, int32_t pos);
    void AddSuljeViiva();
    void AddTunnusPiste(const XYZ_Type &AXYZ1, const XYZ_Type &AXYZ2, int32_t ATyyppi, const QString &AKLNRO,
                        const QString &ATunnus, const QString &ATunnus2);
    // The graph of an area part's ring (anything else is ignored); always false.
    bool Make_PL_to_KL(TCData *KD);

    // ---- Hits and queries. P is a window pixel.
    TOsuiko Osuiko(QPoint P, XYZ_Type &AXYZ) override;
    // Osuiko's answer "anything but no hit" for a map point: its pixel zones are taken in
    // metres at the current zoom, without rounding or clamping to the pixel box.
    bool OsuuKarttapisteeseen(const XYZ_Type &P);
    bool osui_annetun_alueen_sisalle(const std::vector<QPoint> &PL);
    bool Osui_annetun_alueen_sisalle(const std::vector<QPoint> &PL) override { return osui_annetun_alueen_sisalle(PL); }
    bool Kasvu_Piste() const;
    bool Perus_Piste() const;
    bool PKL_Piste() const;
    bool Kasvu_Viiva() const;
    bool Perus_Viiva() const;
    bool PerusKasvu_Piste(int32_t &LP, int32_t &Viiva, int32_t &ViivanPaa, XYZ_Type &XYZ) const;
    int32_t Get_PKL_Osu_Piste() const { return OsuPiste; }
    int32_t Get_PKL_Osu_Viiva() const { return OsuViiva; }
    int32_t Get_osui_piste() override { return OsuPiste; }
    bool Set_osui_piste(int32_t no) override;
    bool Set_osui_viiva(int32_t no) override;
    void TunnusTeksti_Reset() override { OsuTunnusPiste = -1; }
    void GetMinMaxXYZ() override;
    TColor color_get() override { return Param.Color; }
    bool color_set(TColor acolor) override;
    TKuvioParam *param_get() override { return &Param; }
    TPerusKasvuLohko *AsPerusKasvuLohko() override { return this; }

    // ---- Edits.
    bool point_set(const XYZ_Type &XYZ) override;
    void point_get(XYZ_Type &XYZ) override;
    bool point_to_line_add(const XYZ_Type &XYZ) override;
    bool move(const XYZ_Type &XYZ_old, const XYZ_Type &XYZ_new) override;
    void SetMinXYZ(bool YNLisaa, const XYZ_Type &Min) override;
    void PKL_Alku_Piste(TCanvas *C, int32_t ATyyppi);
    void PKL_Alku_Viiva(TCanvas *C, const XYZ_Type &AXYZ, int32_t ATyyppi);
    void PKL_Loppu_Piste(TCanvas *C, int32_t ATyyppi);
    void PKL_Loppu_Viiva(TCanvas *C, const XYZ_Type &AXYZ, int32_t ATyyppi);
    bool PKL_Edit_Loppu(TCanvas *C, const XYZ_Type &AXYZ, int32_t Piste, int32_t Viiva, int32_t ATyyppi,
                        int32_t LP);
    bool PKL_RistiTesti(const XYZ_Type &AP1, const XYZ_Type &AP2);
    bool point_del() override;
    void pklPoistaViiva(TCanvas *C);
    void PKL_PerusKasvuPisteReset();
    bool PoistaTunnusPiste(QPoint P) override;
    bool EditTunnusPiste(QPoint P) override;

    // ---- Sibling programs.
    bool SRW_KL_MuutaTiedot(TDDEEvent DDE_viesti, QPoint P) override;
    bool SRW_MK_MuutaTiedot(TDDEEvent_HN DDE_viesti, QPoint P) override;

    // ---- Undo snapshots (items of kind udPKL_line_edit and udPKL_tunnus_edit).
    void undo_viivat_alusta();
    void undo_viivat_talleta();
    void undo_viivat_tee(const TPKL_PisteLista &p, const TPKL_ViivaLista &l);
    void undo_tunnus_alusta();
    void undo_tunnus_talleta();
    void undo_tunnus_tee(const TPKL_TunnusLista &p);

    // ---- Drawing.
    void Draw(TCanvas &C) override;
    void Draw_PL_KL(TCanvas &C) override;
    void Draw_MR_MK(TCanvas &C) override;
    void DrawNelio(TCanvas &C) override;
    void Draw_BMP_KL(int32_t vuosi) override {}

    // ---- Tracing, areas and strips (vl_kasvulohkot.cpp).
    // Traces the face around Q into A (the last vertex repeats the first when closed); true
    // when the walk closed. Runs the reset first and marks the figure changed.
    bool MakeKL(const XYZ_Type &Q, TXYZLista &A);
    // The traced face's area in hectares (0 when tracing fails).
    long double GetAla(const XYZ_Type &XYZ);
    // Adds or removes the strips of the lines inside the fence of window pixels PL.
    void Suojakaista(bool YN_lisaa, const std::vector<QPoint> &PL);
    void set_linelist_not_used();
    bool get_linelist_all_used() const;
    void SetPKL_to_KL_Start() override { set_linelist_not_used(); }
    // The areas of the identifiers, in list order, adding up to the rounded total: KLAla of
    // each identifier that is not "HKL-ala" is refreshed. Texts[i] is the area shown for
    // identifier i ("1.00"); every failed trace shows "0.00". Returns the status text.
    QString Jaa_Pinta_alat(std::vector<QString> *Texts = nullptr);
    // The sum of the traced areas of all identifiers (hectares, unrounded).
    long double Get_koko_ala_tarkka() override;

private:
    void lineSplit(int32_t h, int32_t uusi, int32_t tyyppi);
    void removeLine(int32_t i);
    bool validPoint(int32_t i) const { return i >= 0 && i < int32_t(PointList.size()); }
    bool validLine(int32_t i) const { return i >= 0 && i < int32_t(LineList.size()); }
    int32_t tunnusAt(QPoint P, bool tekstiKin) const;
    void drawOutline(TCanvas &C, TColor vari);
};

// Registers TPerusKasvuLohko for streaming.
void RegisterPKLClasses();
