#pragma once
// Start-up and shutdown pieces of the main window: the shared path file yhteiset.ini, the
// settings file VL3.INI, the folder rules of the last map, the purge of marked tile folders,
// the command line and the settings written at close.
//
// The readers and writers here work on plain values and the program-wide Asetus_* variables;
// the main window (ui/window/mainfrm) applies them to its controls and to its TState.
#include <QFont>
#include <QString>
#include <QStringList>

// The marker of an unset folder in yhteiset.ini.
inline const QString Kansio_Asettamatta = QStringLiteral("C:\\XXXX");
// The product version shown in the caption.
inline const QString Versio_Teksti = QStringLiteral("2025.1");

// Every trailing blank, then one trailing separator ("\" or, on this platform, "/") removed;
// "/" alone stays.
QString TrimPathEnd(const QString &polku);

// The program's data folder (VL3.INI, the default maps and customer folders): the
// executable's folder when it already holds a VL3.INI (a portable install), otherwise
// $XDG_DATA_HOME/velmora, by default ~/.local/share/velmora, created when missing.
QString OhjelmaKansio();
// The rule above for a given executable folder.
QString Valitse_OhjelmaKansio(const QString &exeKansio);
// Tests and special starts fix the folder; an empty text returns to the rule above.
void AsetaOhjelmaKansio(const QString &kansio);

// Qt's own dialogs (file, print, font, colour) in the language of Kieli_*: Qt's translations
// qt_fi.qm with qtbase_fi.qm, or qt_sv.qm, from Qt's translations folder; the third language
// leaves Qt's own English. Called whenever the language is set; true when one was loaded.
bool Lataa_Qt_Kaannokset();

// Joins a folder and a name with the folder's own separator ("\" when the folder is a
// Windows-style name, else "/").
QString LiitaPolku(const QString &kansio, const QString &nimi);

// The folders of yhteiset.ini.
struct TPolkuasetukset {
    QString SRK_DIR, HNK_DIR, VL3_DIR, Tila_DIR, Kartta_DIR;
    QString Kartta;      // the last map as recorded (second reading only)
    QString Asiakasnimi; // the customer's name, through DosToAnsiNordic
};

// Reads [Polkuasetukset] and [Asiakastiedot] of kansio/yhteiset.ini. Folders left unset take
// oletusKansio, then every folder goes through TrimPathEnd. "Kartta" is read only when
// lueKartta is true (otherwise it is empty).
TPolkuasetukset Lue_Yhteiset(const QString &kansio, const QString &oletusKansio, bool lueKartta);

// Kartta_DIR's subfolder "kartat" when it exists, else Kartta_DIR itself.
QString Kartat_Kansio(const QString &Kartta_DIR);
// The last map's full name: a name with no ':' and not starting with '/' lies in Tila_DIR
// (an empty name gives Tila_DIR followed by a separator).
QString Viimeinen_Kartta(const QString &Tila_DIR, const QString &nimi);
// True when a map file name names no file to save into: empty, ending in a separator, or an
// existing folder. Saving then asks for a name.
bool KarttaNimeton(const QString &karttaFile);

// Deletes the marked tile folders under Kartta_DIR/WMS and Kartta_DIR/WMS2: a direct real
// subfolder goes, with everything in it, when it holds a regular file named exactly
// "poistahakemisto". Links are never followed: a link inside a deleted folder goes, its target
// stays. Returns the folders deleted.
QStringList Puhdista_Tilekansiot(const QString &Kartta_DIR);

// The command line word (arguments without the program name).
enum class TKomentorivi { Ei, Honkamo, Muu };
TKomentorivi Lue_Komentorivi(const QStringList &argumentit);
// The mode flags of a command line word: Honkamo forest mode; Muu field mode with the forest
// link off; Ei changes nothing.
void Aseta_Moodi(TKomentorivi k);

// What VL3.INI gives beyond its variables.
struct TAsetusLuku {
    bool Statusrivi = false;
    QFont Yleinen_Font, Lohko_Font, Linkki_Font, VApalkki_Font;
};
// A font of the settings file: name, point size and style text ("Normal", "Bold", "Italic",
// "BoldItalic"; any other text gives no style). A size outside 1..Max_Fonttikoko gives oletusKoko.
constexpr int Max_Fonttikoko = 1000;
QFont Asetusfontti(const QString &nimi, int koko, const QString &tyyli, int oletusKoko);
// Window and panel sizes read from the settings file are kept within 0..Max_Ikkunakoko
// (the left panel: a stored 0 or less reads as 200).
constexpr int Max_Ikkunakoko = 8192;
// The style text of a font, as written back.
QString FonttiTyyli(const QFont &f);
// A "Mittakaavajana" text: a positive number with a point, anything else gives 20.
long double Lue_Mittakaavajana(const QString &teksti);

// Reads kansio/VL3.INI (a missing file gives the defaults) into the Asetus_* variables and the
// language flags, in the order of the settings table.
TAsetusLuku Lue_Asetukset_Tiedosto(const QString &kansio);

// What the close handler writes.
struct TSulkuAsetukset {
    bool Maksimoitu = false;
    int Leveys = 800, Korkeus = 555;
    int Nakyma_T = 0, Nakyma_L = 0, Nakyma_W = 0, Nakyma_H = 0;
    bool Statusrivi = false;
    bool Painikevalikko = true;
    int Vasenreunaleveys = 200, Karttakorkeus = 60, Tasokorkeus = 120;
};
// Writes [Ikkunakoko] and [Setup] of kansio/VL3.INI (the size only when Asetus_Talleta_koko),
// keeps every other line, and sets Asetus_Vasenreunaleveys, Asetus_Karttakorkeus and
// Asetus_Tasokorkeus. False, told to the user, when the file could not be written.
bool Kirjoita_Sulkuasetukset(const QString &kansio, const TSulkuAsetukset &s);

class TIniFile;
// Writes a settings file's changes; a file that cannot be written is told to the user with the
// general write-error message. False then.
bool Kirjoita_Asetustiedosto(TIniFile &ini);
