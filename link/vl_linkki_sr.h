#pragma once
// The field-subsidy program's data files as this program reads them: the link and parameter
// files (*.par, *.pap, *.pak, *.pat, *.pas in the customer's folder Tila_DIR), the legend
// picture list SR.FIL (in the program's folder VL3_DIR) and the merged measures file
// pat_pas.tmp. All are Windows-1252 text, lines ended by CR LF, fields ended by ';'.
//
// Every reader takes at most SR_TiedostoEnintaan bytes, refuses a larger file and fills the
// 101-entry tables only within their bounds; a file that cannot be read is told to the user.
#include "model/vl_state.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// The size cap of the sibling's files (as for srkasvulohkot.dat).
constexpr qint64 SR_TiedostoEnintaan = 16 * 1024 * 1024;
// Header lines of a link or parameter file.
constexpr int SR_Otsikkorivit = 5;
// The largest side of a legend picture that is loaded.
constexpr int SR_KuvaEnintaan = 1024;

// What one link file holds.
struct TLinkkiTiedosto {
    std::vector<std::unique_ptr<TLinkki_SR>> Lista;
    TTulkki Tulkki[LINKKI_Max];
    int32_t Tulkki_count = 0;
};

// The records and legend of a link file's bytes:
// - five header lines are skipped;
// - records follow until a line that begins with "@": 16 fields, then texts (the last one,
//   up to the end of the line, only when not empty). A line with fewer than 16 fields is
//   skipped. A hatch number outside 0..100 reads as -1 (no hatch). A record with the Tunnus,
//   Kirjain and Vuosi of an earlier one adds its texts to that one and is listed without texts;
// - legend lines "@<+ or other>...;<hatch>;<text>" follow while lines begin with "@"; an
//   empty line ends them. A line without its two ';' or with a hatch outside 0..100 is
//   skipped; entries beyond the 101st are ignored.
// A number that does not parse reads as 0.
TLinkkiTiedosto Jasenna_Linkkitiedosto(const QByteArray &tavut);

// One usable line of SR.FIL: "A-" + the hatch number's digits + one separator + the name of a
// picture in VL3_DIR.
struct TSRFilRivi {
    int32_t Rasteri = 0;
    QString Kuva;
};
// The usable lines of SR.FIL in order. Other lines are ignored, and so are hatch numbers
// outside 0..100 and picture names that hold a folder (a separator, a drive or "..").
QList<TSRFilRivi> Jasenna_SRFil(const QByteArray &tavut);

// pat_pas.tmp made of the files' bytes in order: the first file's five header lines, then
// every file's lines after its own five header lines; lines that begin with "@" are dropped
// and an empty line is written as one blank (a first file shorter than five lines is filled up
// with blank lines). Lines end with CR LF.
QByteArray Yhdista_pat_pas(const QList<QByteArray> &tiedostot);

// A legend picture with its mask: white pixels are transparent. A null image when the file is
// not a picture this program can load, or is larger than the caps.
QImage Lataa_Rasterikuva(const QString &polku);

// ---- files of the state's folders ----------------------------------------------------------

// The local path of a name in Tila_DIR / VL3_DIR of g_State (found without regard to case);
// "" without the state or the folder.
QString SR_TilaPolku(const QString &nimi);
QString SR_VL3Polku(const QString &nimi);

// Reads a regular file of at most SR_TiedostoEnintaan bytes. False with a reason for the user
// in syy (in the chosen language) when it is missing, unreadable or too large.
bool Lue_SRTiedosto(const QString &polku, QByteArray &tavut, QString *syy = nullptr);

// Tells the user that a file of the field-subsidy program cannot be read (by the language
// rule: nothing in the third language).
void Msg_SR_Tiedosto_Ei_Luettavissa(const QString &tied, const QString &syy);

// SR.FIL exists in VL3_DIR.
bool SR_Fil_Olemassa();

// Names of the files of Tila_DIR that match a pattern such as "*.par" (without regard to
// case), sorted without regard to case.
QStringList SR_Tiedostot(const QString &kuvio);

// Reads SR.FIL of VL3_DIR into the state: the legend pictures are emptied, each usable line's
// picture is appended and its index goes into LINKKI_Rasteri (−1 when it cannot be loaded).
// False when SR.FIL cannot be read (nothing is changed then; a missing file is not told).
bool Lue_SRFil(TState &s);

// The data part of reading the link file: nothing and false when LinkkiTied is empty.
// Otherwise the list is emptied, the 101 hatch entries reset, LINKKI_ON set, SR.FIL read
// when srfil, and the link file Tila_DIR\LinkkiTied read into the tables. A link file that
// cannot be read is told; LINKKI_ON is cleared and false returned.
bool Lue_Linkkitiedot(TState &s, bool srfil);

// Writes pat_pas.tmp in Tila_DIR from the files named caption + paate (such as ".pat") and
// makes it the link file. A file that cannot be read, a merge beyond the cap or a failed write
// is told; the old pat_pas.tmp then stays, LinkkiTied is cleared and false returned.
bool Kirjoita_pat_pas(TState &s, const QStringList &kuvatekstit, const QString &paate);
