#pragma once
// Points read from a plain coordinate text file onto the edit layer: "northing easting [rest]"
// a line, with "," as decimal comma and ";" or ":" between the fields. On a general layer the
// rest is the height, on a soil-analysis layer the sample number. Each point is one undo item.
#include "model/vl_global.h"

#include <QByteArray>
#include <QString>

#include <vector>

class TTaso;

struct TTekstiPiste {
    long double X = 0; // easting (the file's second field)
    long double Y = 0; // northing (the first field)
    long double Z = 0; // height on a general layer
    QString Numero;    // sample number on a soil-analysis layer
};

struct TTekstiPisteet {
    std::vector<TTekstiPiste> Pisteet;
    int ohitetut = 0; // lines whose northing or easting is no number
};

// The points of the file (Windows-1252 text). Empty lines and lines beginning with "#" are
// not points.
TTekstiPisteet LueTekstiPisteet(const QByteArray &tavut, bool vilj);

// What the transfer met: soil points not added because the same number stood at the same
// place, points put where a point stood already, sample numbers already in use elsewhere.
struct TTekstiSiirto {
    int lisatyt = 0;
    int jatetyt = 0;
    int samaPaikka = 0;
    int samaNumero = 0;
    bool keskeytetty = false; // the user declined the already-transferred question
};

// Appends the points to T, each with its undo item, asking once before a general point is put
// where a visible figure's box is exactly that point.
TTekstiSiirto SiirraTekstiPisteet(const TTekstiPisteet &L, TTaso &T);

// The summary messages of a transfer, one per count that is not zero.
void Msg_TekstiPisteet_Yhteenveto(const TTekstiSiirto &S, bool vilj);

// The main window's command: checks the edit layer, tells the format, asks for the file and
// reads it.
void PisteidenLisaysTiedostosta();
// The same for a chosen local path (the command after its file dialog).
void PisteidenLisaysTiedostosta(const QString &tied);
