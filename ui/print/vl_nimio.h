#pragma once
// Title-block files (".nim") and their drawing, the model title block "malli.nim", and the
// KIR files whose fields fill the title block's placeholders.
//
// A title-block file is plain Windows-1252 text. Only lines that begin with "#" count; the
// character after it is the command: L a line (#LINE), A a white rectangle (#A), F a font
// (#FONT), T a text (#TEXT). Values are NAME=value anywhere on the line: a number ends at the
// next blank, a quoted value runs from after "='" to the next "'". Coordinates are preview
// pixels from the lower-right corner (X to the left, Y upwards), multiplied by the factor x
// and rounded (halves to even) before use.
#include "platform/vl_canvas.h"

#include <QPoint>
#include <QString>
#include <QStringList>

// The values of the placeholders.
struct TNimioTiedot {
    QString kunta;           // :TEXT1:
    QString tila;            // :TEXT2:
    QString pa;              // :TEXT3:
    QString aika;            // :TEXT4:
    QString mittakaava_text; // :ZOOM: gives "1:" and this
};

// The whole number after NAME= (ending at a blank or the line's end); false when the name is
// missing or the value is not a whole number.
bool Nimio_Luku(const QString &rivi, const QString &nimi, int &arvo);
// The quoted value after NAME='; false when missing. An unclosed quote runs to the line's end.
bool Nimio_Teksti(const QString &rivi, const QString &nimi, QString &arvo);

// #LINE and #A: the two corners, scaled by x. False when a coordinate is missing or negative.
bool Lue_viiva(const QString &rivi, double x, QPoint &P1, QPoint &P2);
// #FONT: the preview (x == 1) takes DISPLAY_FONT / DISPLAY_SIZE, the printer PRINTER_FONT /
// PRINTER_SIZE; a name found sets the name, a size found (not 0) the size; the style becomes
// normal and the colour black.
void Lue_fontti(const QString &rivi, double x, TFont &F);
// #TEXT: the point (X1, Y1) scaled by x and the text: a placeholder (":ZOOM:", ":TEXT1:" ..
// ":TEXT4:", tested in this order) or TEXT='literal'. loytyi tells whether a text was found and
// both coordinates were present; the result is true when, in addition, neither is negative.
bool Lue_teksti(const QString &rivi, double x, const TNimioTiedot &t, QPoint &P, QString &teksti,
                bool &loytyi);

// Draws the title block of the lines into the area W x H of the canvas with factor x. A text
// without both coordinates or without a text is skipped; afterwards the font is "System" 10
// black and the brush white.
void Piirra_nimio(int W, int H, TCanvas &C, double x, const QStringList &rivit, const TNimioTiedot &t);

// The local path of the chosen title-block file in the data folder, or empty for none
// (an empty name or "Ei nimiötä").
QString Nimio_Tiedosto(const QString &VL3_DIR, const QString &nimi);
inline const QString Ei_Nimiota = QStringLiteral("Ei nimiötä");
// The lines of a file (Windows-1252); false when it cannot be read.
bool Lue_rivit(const QString &polku, QStringList &rivit);

// The model title block, as written by the editor.
QString Malli_Nimio();
// The local path of malli.nim in the data folder.
QString Malli_Nimio_Polku(const QString &VL3_DIR);
// Writes malli.nim into the data folder; false when it could not be written.
bool Kirjoita_Malli_Nimio(const QString &VL3_DIR);
// Writes malli.nim when the data folder has none.
void Varmista_Malli_Nimio(const QString &VL3_DIR);

// The title-block fields of a KIR file's lines. Lines are read up to the first that begins
// with "T" or "B"; counting the lines after it, "T": 1 municipality, 3 farm, 9 date, 10 area
// (each without its first 3 characters); "B": 11 date, 12 municipality, 14 farm (without 19).
// False, and nothing changed, when there is no such line.
bool Lue_KIR(const QStringList &rivit, TNimioTiedot &t);
