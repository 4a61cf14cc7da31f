#pragma once
// The survey files of the surveying suite: KAR and KARTTA point files read into the edit layer
// through a code-conversion file (*.K2V), the shift and rotation of their points, the COR
// writer and the points of the survey overlay.
//
// Survey coordinates are the surveyors' (X northing, Y easting): a file's Y becomes the map's
// X and its X the map's Y. Columns are counted from 1.
#include "model/vl_global.h"
#include "model/vl_kuviot.h"
#include "platform/vl_canvas.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

class TTaso;

// The shift and rotation: the source point (oX, oY), the moved point (uoX, uoY) and the angle
// kaanto in degrees, positive clockwise. All zero: the file's coordinates as they stand.
struct TKARSiirto {
    long double kaanto = 0, oX = 0, oY = 0, uoX = 0, uoY = 0;
};

// A file point (Y easting, X northing, Z) as a map point.
XYZ_Type KAR_XYZ(long double Y, long double X, long double Z, const TKARSiirto &s);
XYZ_Type KARTTA_XYZ(long double Y, long double X, long double Z, const TKARSiirto &s);

// The columns eka..vika of a line, padded with blanks where the line is shorter.
QString KAR_Sarakkeet(const QString &rivi, int eka, int vika);
// A number field: blanks trimmed, a blank inside the field read as '0', then a decimal number
// with a point; 0 when it is none.
long double KAR_Luku(const QString &kentta);
// The colour codes are the older formats' (Vari_koodista, exchange/vl_vl2_luku.h).

// One line of a conversion file.
struct TK2VRivi {
    QString Koodi;   // columns 4-8 as they stand
    QChar Laji;      // column 10: P, V, A, T (X in KARTTA files)
    int32_t Tyyppi = 0; // column 16
    TColor Vari = 0;    // columns 18-22
    QString Nimi;       // columns 24-43
};
// False for a comment line ("/" first).
bool K2V_Rivi(const QString &rivi, TK2VRivi &r);

// The lines of a survey or conversion file: CR and LF stripped, Windows-1252.
QStringList KAR_Rivit(const QByteArray &tavut);
// The lines of a survey or conversion file within the readers' size limit; false, with nothing
// read, when the file cannot be read or is larger (the user told when kerro).
bool KAR_LueRivit(const QString &tied, QStringList &rivit, bool kerro = false);

enum class TKARMuoto { KAR, KARTTA };

// The readers over the files' bytes: the figures made go to kuviot (figure ID 1, not yet on a
// layer); the text keys of TEKSTI figures in kuviot and on the layer taso (may be null) are
// replaced by the texts of the file's text section.
void KAR_luku(const QByteArray &k2v, const QByteArray &kar, TKARMuoto muoto, bool peruslohko, const TKARSiirto &s,
              std::vector<std::unique_ptr<TKuvio>> &kuviot, TTaso *taso);

// The readers proper: the conversion file and the survey file read into the layer (appended,
// marked changed, one undo step). False when either file cannot be read (nothing added).
bool KAR_tiedosto_luku(const QString &K2V, const QString &KAR, bool peruslohko, TTaso &taso, long double kaanto,
                       long double oX, long double oY, long double uoX, long double uoY);
bool KARTTA_tiedosto_luku(const QString &K2V, const QString &KARTTA, bool peruslohko, TTaso &taso,
                          long double kaanto, long double oX, long double oY, long double uoX, long double uoY);

// The main window's commands: the edit layer checked, the survey file (Tied, or chosen when
// empty) and the conversion file chosen, then read. True when read.
bool KAR_tiedosto_Lue(const QString &Tied, long double kaanto, long double oX, long double oY, long double uoX,
                      long double uoY);
bool KARTTA_tiedosto_Lue(const QString &Tied, long double kaanto, long double oX, long double oY,
                         long double uoX, long double uoY);
// The open dialog of a KAR file; empty on Cancel.
QString KAR_Valitse_Tiedosto();

// The COR fields to write.
struct TCORKentat {
    bool No = true, Laji = false, Viiva = false, Alue = false, Taso = false, X = true, Y = true, Z = true;
};
// One COR line for each line of the point section (the text section is not written).
QStringList KAR_COR_Rivit(const QStringList &rivit, const TCORKentat &k);
// The COR file's bytes: Windows-1252, CR LF line ends.
QByteArray KAR_COR_Tavut(const QStringList &corRivit);

// The survey overlay: the points of a KAR file as crosses and lines.
struct TKARPeitePiste {
    long double Y = 0, X = 0; // columns 36-46 and 47-57
    int32_t Laji = 1;         // 1 cross, 3 start of a line, 2 continuation
};
// One row of the code grid: show (Kyllä), the code and the kind (true: Piste, false: Viiva).
struct TKARLajiRivi {
    bool Nayta = true;
    QString Laji;
    bool Piste = false;
};
std::vector<TKARPeitePiste> KAR_Peite(const QStringList &rivit, const std::vector<TKARLajiRivi> &lajit);
// The centre of the point section: the middles of columns 36-46 (Y) and 47-57 (X); false when
// the section has no line.
bool KAR_Keskipiste(const QStringList &rivit, long double &Y, long double &X);
