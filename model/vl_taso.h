#pragma once
// One layer of a map (TTaso): its record (the "TASO" payload of the map file), its content
// loaded from a layer file (.V3T), a picture (BMP or JPEG), a folder of aerial-photo or
// topographic tiles or a shapefile, the layer file writer, the two drawing passes and the
// searches the tools use.
//
// Upward calls (progress window, picture-size button, shapefile writer, parcel regeneration)
// go through ITasoYlos, which the window layer installs; the default does nothing.
#include "model/vl_global.h"
#include "model/vl_kuviot.h"
#include "model/vl_kuviot_PTLA.h"
#include "model/vl_stream.h"
#include "platform/vl_canvas.h"
#include "platform/vl_jpeg.h"

#include <QImage>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

class TTaso;
struct TKuvioHakuIndeksi;

constexpr int32_t Tasodata_versio = 2; // second version written into every layer record

// Layer kinds (TTaso::Data.Tyyppi); a cultivation year above 1000 is a growth-parcel layer.
enum : int32_t {
    Taso_Yleinen = 1,
    Taso_PL = 2,
    Taso_Vilj = 3,
    Taso_Kuva = 4,
    Taso_MR = 5,
    Taso_MK = 6,
    Taso_WMS = 7,
    Taso_WMS2 = 8,
    Taso_SHP = 16,
};

// Flags of TTasoData::Bitit.
constexpr int32_t Bitti_Lukko = 1;
constexpr int32_t Bitti_HKL = 16;

// The name of the marker file of a tile folder that may be purged.
inline const QString Poistamerkki = QStringLiteral("poistahakemisto");

// The record of a layer.
struct TTasoData {
    int32_t V3T_versio = 0;
    QString Nimi;
    QString Alias;
    QString Tied;     // stored name: .V3T, .BMP, .JPG, .SHP or a tile folder without extension
    QString Tila;
    QString Analyysi;
    QString strVapaa;
    int32_t Tyyppi = 0;
    int32_t MinTex = 0; // JPEG options by byte: 0 speed, 1 grey, 2 8-bit, 3 scale 1/2^n
    int32_t MaxTex = 0;
    int32_t MinKuv = 0;
    int32_t MaxKuv = 0;
    int32_t Versio = Tasodata_versio;
    int32_t Bitit = 0;
    long double Paivays = 0; // days since 1899-12-30
    long double exVapaa = 0;
    QStringList Kartat;
    QStringList Kuviotyypit;
    XYZ_Type MinXYZ;
    XYZ_Type MaxXYZ;
    bool LINKKI = false;
    bool Lukko = false;
    bool HKL = false;

    // Lukko and HKL from Bitit.
    void JaaBitit()
    {
        Lukko = (Bitit & Bitti_Lukko) != 0;
        HKL = (Bitit & Bitti_HKL) != 0;
    }
    int32_t KarttaBitit() const { return (Lukko ? Bitti_Lukko : 0) + (HKL ? Bitti_HKL : 0); }
    // The layer file carries 16 for an administration layer, locked or not.
    int32_t TiedostoBitit() const { return HKL ? Bitti_HKL : (Lukko ? Bitti_Lukko : 0); }
};

// The header of a layer file ("TASOTIEDOSTODATA").
class TTasoTiedostoData : public TStreamable {
public:
    int32_t V3T_versio = 0;
    QString Nimi;
    QString Tila;
    QString Analyysi;
    QString strVapaa;
    int32_t Tyyppi = 0;
    int32_t Versio = Tasodata_versio;
    int32_t Bitit = 0;
    long double Paivays = 0;
    long double exVapaa = 0;

    QString StreamClassName() const override { return QStringLiteral("TTasoTiedostoData"); }
    QString PayloadName() const override { return QStringLiteral("TASOTIEDOSTODATA"); }
    void WriteData(TStreamWriter &w) const override;
    void ReadData(TStreamReader &r) override;
};

// One aerial-photo or topographic tile: its picture is placed over (X, Y)-(X+1000, Y+1000).
struct TWMSkuva {
    QString Tied;
    vl::TJpegPicture JPGMap;
    XYZ_Type XYZ;
};

// One attribute field of a shapefile layer.
struct TDBF_table {
    QString nimi;
    int32_t tyyppi = 0; // the type letter's code
    int32_t koko = 0;   // length in bytes
    int32_t desim = 0;
};

// The shapefile description of a shapefile layer.
struct TShapeData {
    bool Muutos = false;
    int32_t ShapeType = 0;
    std::vector<TDBF_table> Data;
};

// One gathered line of the parcel-tracing line search.
struct TVClass {
    TXYZLista PL;
    bool AlkuP = false;
    bool LoppuP = false;
};

// Calls of the layers into the window layer and the exchange modules.
class ITasoYlos {
public:
    virtual ~ITasoYlos() = default;
    // The progress window of picture decoding: caption and percentage while shown.
    virtual void Edistyminen(const QString &caption, int percent) {}
    virtual void EdistyminenPois() {}
    // The user asked to stop the loading shown in the progress window.
    virtual bool EdistyminenPeruttu() { return false; }
    // The picture-size button of the picture page is down.
    virtual bool KuvaKokoNappiAlhaalla() const { return false; }
    // The page for adding base parcels / forest edges is shown.
    virtual bool LisaaPLSivuNakyy() const { return false; }
    virtual bool LisaaMRSivuNakyy() const { return false; }
    // Writes the layer as a shapefile of the given shape type (1, 3, 5, other = all three);
    // false when a file could not be written, with its name and the reason when known (the
    // layer then tells the user). An export folder that does not exist writes nothing: true.
    virtual bool Talleta_shape_file(TTaso &Taso, int32_t ShapeType, QString &virheTied, QString &syy) { return false; }
    // Leaves edit mode in the main window: the tool pages of the edit kinds hidden, the general
    // pages shown, the zoom page selected.
    virtual void TalletusSivut() {}
    // The row of layer index Taso in the layer list gets the plain mark again.
    virtual void EditMerkkiPois(int Taso) {}
    // The survey-file overlay, drawn after the layers.
    virtual void PiirraMittaukset(TCanvas &C) {}
};
ITasoYlos &TasoYlos();
void InstallTasoYlos(ITasoYlos *y); // not owned; nullptr restores the default

class TTaso : public TStreamable {
public:
    TTaso();
    TTaso(const TTaso &) = delete;
    TTaso &operator=(const TTaso &) = delete;
    ~TTaso() override;

    bool Muutos = false;
    std::unique_ptr<QImage> BitMap;
    std::unique_ptr<vl::TJpegPicture> JPGMap;
    std::vector<std::unique_ptr<TWMSkuva>> WMSKuva;
    std::vector<std::unique_ptr<TKuvio>> Kuviot;
    // The figures' boxes kept for the searches (taken again after any figure edit).
    mutable std::shared_ptr<TKuvioHakuIndeksi> HakuIndeksi;
    // Painting passes over the figures its box index shows wholly outside the device (off
    // only to compare the two).
    bool OhitaUlkopuoliset = true;
    TTasoData Data;
    TShapeData Shape;
    int32_t Status = 0;  // 1 = shown
    int32_t Status2 = 0; // 1 = the edit layer

    // ---- Kinds.
    bool YN_NORM_KARTTA() const { return Data.Tyyppi == Taso_Yleinen; }
    bool YN_PL() const { return Data.Tyyppi == Taso_PL; }
    bool YN_VILJ() const { return Data.Tyyppi == Taso_Vilj; }
    bool YN_BMP() const;
    bool YN_JPG() const;
    bool YN_MR() const { return Data.Tyyppi == Taso_MR; }
    bool YN_MK() const { return Data.Tyyppi == Taso_MK; }
    bool YN_WMS() const { return Data.Tyyppi == Taso_WMS || Data.Tyyppi == Taso_WMS2; }
    bool YN_SHP() const { return false; } // the program's query answers no
    bool YN_KL() const { return Data.Tyyppi > 1000; }
    bool YN_PKL() const; // some figure is a base-parcel graph
    bool YN_PMK() const; // some figure is a "PERUSKUVIO"
    bool Lukossa() const { return Data.Lukko; }
    bool HKL() const { return Data.HKL; }
    bool Naytetty() const { return Status == 1; }
    bool Muokattava() const { return Status2 == 1; }

    // ---- Figures.
    TKuvio *AddKuvio(std::unique_ptr<TKuvio> k);
    void ClearPoints();
    // True for a layer the user may edit now; otherwise the lock message has been shown.

    // ---- The "TASO" record.
    QString StreamClassName() const override { return QStringLiteral("TTaso"); }
    QString PayloadName() const override { return QStringLiteral("TASO"); }
    void WriteData(TStreamWriter &w) const override;
    void ReadData(TStreamReader &r) override;

    // ---- Content.
    // Loads the layer's content from Data.Tied. With uusi_taso the figures are cleared before
    // a layer file is read. A missing source leaves the layer without content.
    void ReadKuviot(bool uusi_taso);
    // Writes the layer file (only for a .V3T name); false after telling the user of a failed
    // write, and then Muutos and the figure flags stay as they were.
    bool Talleta();
    // Writes the layer through the shapefile writer; false after telling the user when nothing
    // was written, and then the flags stay. A shapefile layer written is no longer changed.
    bool Talleta_shape_file();
    // The layer has a file of its own that a save writes (a layer file or a shapefile); the
    // record of any other layer lives only in the map file.
    bool OmaTiedosto() const;
    // The layer file bytes: header and every visible figure (no parcel lines).
    QByteArray TasoTiedostoBytes() const;
    // The local path of the layer file, picture or shapefile.
    QString PaikallinenTied() const;
    // The tile folder (local path) of a tile layer; empty when it cannot be formed.
    QString TiiliHakemisto() const;
    // Deletes the tile folder's marker file (tile layers only).
    void PoistaTiiliMerkki() const;
    // True when the last read of the layer file stopped at a damaged object: the original is
    // copied to "<name>.bak" before the first write replaces it.
    bool Vaurioitunut() const { return !m_vauriotied.isEmpty(); }

    bool CanClose() const;
    bool GetMuutosYN() const { return !CanClose() || Muutos; }
    void SetMuutos();
    void Close_Taso();

    bool GetMinMaxXYZ(XYZ_Type &Min, XYZ_Type &Max);
    void Get_anal_pisteet(QStringList &L);
    bool PL_yhdista_pisteet();
    void ProgressUpdate(vl::TJpegProgressStage Stage, int PercentDone, bool jpeg);

    // ---- Drawing (first and second pass).
    void Draw(TCanvas &C);
    void Draw_PL_KL(TCanvas &C);
    // The picture rectangle in pixels (upper-left (MinX, MaxY), lower-right (MaxX, MinY)).
    QRect KuvaRect() const;

    // ---- Searches. P is a window pixel.
    bool EtsiKuvio(TKuvio *&TK, QPoint P, bool YNEdit);
    bool EtsiKuvio_PKL(TKuvio *&TK, QPoint P, QPoint P2, XYZ_Type &XYZ_osumakohta,
                       XYZ_Type &XYZ_osumakohta2);
    void Hae_PL_Kuviot(std::vector<TKuvio *> &Lista);
    // Consecutive pairs of points: the pieces of the gathered lines between their touching and
    // crossing points.
    void EtsiKuvio_Hae_PL(TXYZLista &Lista);

    // Growth parcels (forest compartments) regenerated from the layer's graphs.
    void PKL_to_KL(TCanvas *C = nullptr);
    void PMK_to_MK(TCanvas *C = nullptr);

    // The layer-file reader over bytes (also the fuzz entry point): figures appended, the header
    // applied; false when the bytes were not read whole (the question has then been asked).
    bool LueTasoTiedosto(const QByteArray &bytes) { return LueTasoTiedosto(bytes.constData(), bytes.size()); }
    // oma: the bytes are memory from malloc that the reader takes over (it frees it): the
    // layer's vertices are written over the bytes already read, and the rest is given back.
    bool LueTasoTiedosto(const char *bytes, qsizetype size, char *oma = nullptr);
    // The shapefile reader over the main file's and the attribute file's bytes (attr may be
    // empty). Figures are replaced.
    void LueShape(const QByteArray &shp, const QByteArray &dbf, bool dbfOlemassa);

private:
    void lueKuva(bool jpeg);
    void lueTiilet();
    void piirraKuva(TCanvas &C);
    void piirraVilj(TCanvas &C);
    void piirraMuut(TCanvas &C);
    bool kirjoitaTiedosto(const QString &path, const QByteArray &bytes);
    void merkitseTallennetuksi(); // Muutos and every visible figure's flag cleared

    QString m_vauriotied; // local path of a layer file that was read damaged
};

// Registers TTaso and TTasoTiedostoData (and the figure and part classes) for streaming.
void RegisterTasoClasses();

// Name helpers of tile files: X and Y from "<any>_XXXXXXX_YYYYYYY<any>"; false when the name
// lacks them (the first "_" must not be the first character).
bool TiiliNimiXY(const QString &nimi, long double &X, long double &Y);

// The soil-fertility bar pictures of one analysis from the sibling's link file (the customer's
// folder and the link-file name of the central state); empty when the file cannot be read.
TViljKuvaLista LueViljKuvat(const QString &analyysi);

// Tells the user that a file could not be written (in the chosen language).
void VL_KirjoitusVirhe(const QString &tied, const QString &syy);
// Keeps a damaged original as "<path>.bak" (replacing an older copy); false when it could
// not be kept.
bool VL_SailytaVaurioitunut(const QString &path);
