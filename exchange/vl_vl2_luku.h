#pragma once
// Maps of the program's two earlier versions: the transfer file of the second version (read
// directly as *.VL3, or made from a *.VMR file by the converter vx.exe) and the file of the
// first version. Both are one value a line; every layer of the map is a block of records.
//
// An import replaces the open map, but only after the whole file has been read and checked: a
// file that cannot be read or is damaged is told and changes nothing. The imported map is named
// "UUSI", marked changed (map and layers), placed at the lower-left corner of its data at zoom 1,
// and offered for saving under a new name at once.
#include "model/vl_global.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class QDialog;
class TTaso;

// The colour of an older colour code (TColor, blue in the high byte): 1 navy, 2 green, 3 teal,
// 4 and 6 maroon, 5 purple, 7 and 8 grey, 9 blue, 10 lime, 11 aqua, 12 red, 13 fuchsia,
// 14 the buffer-strip colour; any other black.
TColor Vari_koodista(int32_t koodi);
// The line type of an older line code, the area fill of an older area code.
int32_t Viivatyyppi_koodista(int32_t koodi);
int32_t Aluetyyppi_koodista(int32_t koodi);

// The second version's coordinate unscrambling, our format choice: each axis is stored as
// s = (v − siirto) / kerroin, so v = s · kerroin + siirto.
struct TVL2Akseli {
    long double kerroin;
    long double siirto;
    long double Pura(long double s) const { return s * kerroin + siirto; }
};
constexpr TVL2Akseli VL2_X{0.5L, 3000000.0L};
constexpr TVL2Akseli VL2_Y{0.25L, 6600000.0L};
constexpr TVL2Akseli VL2_Z{1.0L, -500.0L};

// The highest point type of the symbol table; a file with a point type outside 0..71 is damaged.
constexpr int32_t VL_Pistetyyppi_Max = 71;
// Files beyond this size are not read.
constexpr qint64 VL_Vanha_Kartta_Max = 256LL * 1024 * 1024;

// A map read from an older file, not yet in the layer list.
struct TVanhaKartta {
    TVanhaKartta();
    ~TVanhaKartta();
    TVanhaKartta(TVanhaKartta &&) noexcept;
    TVanhaKartta &operator=(TVanhaKartta &&) noexcept;
    std::vector<std::unique_ptr<TTaso>> Tasot;
    XYZ_Type Min; // the smallest and largest coordinates read (from +1e20 / −1e20)
    XYZ_Type Max;
    bool Koordinaatteja = false;
    QString Virhe; // why the file is damaged (then the map is not to be used)
};

// Reads the bytes of an older file of version 1 or 2. False when it is damaged (kartta.Virhe
// tells why, in the chosen language); a file cut short keeps what was read before its end.
bool Lue_vanha_kartta(const QByteArray &tavut, int versio, TVanhaKartta &kartta);
// The soil-sample attribute table of a first-version layer: 25 character fields of 10 bytes.
void Tee_viljavuus_kentat(TTaso &Taso);
// Empties the layer list (figures and layers freed, the undo stack emptied).
void Tyhjenna_tasolista();
// Puts a map read into the emptied layer list: the map file "UUSI", everything marked changed,
// the view at zoom 1 over the lower-left corner of the data (left as it was without data).
void Vie_vanha_kartta(TVanhaKartta &kartta);
// Reads the file into the layer list as above; false (after telling the user) when it cannot be
// read or is damaged, and then nothing has changed. The layer list is not emptied here.
bool Lue_versio2_tiedosto(const QString &tied);
bool Lue_versio1_tiedosto(const QString &tied);

// What the import commands need of the main window.
class IVanhaKarttaIkkuna {
public:
    virtual ~IVanhaKarttaIkkuna() = default;
    // Shows the wait window modally (through the program's dialog seam); its result.
    virtual int NaytaOdotus(QDialog &d) = 0;
    // The open map may go: its close question (which may save it) answered; false keeps it.
    virtual bool SaakoSulkea() = 0;
    // The open map is about to be replaced (tools let go of its figures).
    virtual void KarttaSuljetaan() = 0;
    // A new map is in the layer list: the layer list refreshed, the view sized to the map
    // panel, the map repainted.
    virtual void KarttaVaihtui() = 0;
    // The save-as command of the main window.
    virtual void TalletaNimella() = 0;
};

// The import commands (TVL4.Lue1Click: versio 2, TVL4.LueVelmora11Click: versio 1). With the
// converter in the field-subsidy program's folder a *.VMR file is converted first; without it
// the user is told and a *.VL3 file is read directly. True when a map was imported.
bool Lue_vanha_kartta_komento(int versio, IVanhaKarttaIkkuna &ikkuna);
