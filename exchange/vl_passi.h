#pragma once
// Compass traverse: legs of bearing and distance, the traverse they make, its closing error and
// area, the compass-rule adjustment, and the row file of the traverse window.
//
// Survey convention: N is the northing (the first axis, cosine of the bearing) and E the easting
// (sine). A side shot is measured from the current station and does not move it; it widens the
// drawing's extents but takes no part in the area, the closing error or the adjustment.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace vl {

// Angle units of the traverse window: 60, 360 (degrees) or 400 (gons) units a full turn.
enum class TKulmaYksikko { Kulma60, Kulma360, Kulma400 };
double KulmaRadiaaneina(double kulma, TKulmaYksikko yksikko);

struct TPassiRivi {
    double Kulma = 0;  // bearing in the window's unit
    double Pituus = 0; // metres
    bool Sivumittaus = false; // code 1
};

// Texts of one grid row as the user typed them.
struct TPassiSolut {
    QString Kulma, Pituus, Koodi;
};

// The grid's rows up to the first empty bearing, as numbers (a comma counts as a point, what
// is not a number counts as 0; code 1 marks a side shot).
std::vector<TPassiRivi> PassiRivit(const std::vector<TPassiSolut> &solut);

struct TPassiPiste {
    double N = 0, E = 0;
};

// One drawn element: a leg from A to B, or a side shot ending at B (A is its station).
struct TPassiOsa {
    TPassiPiste A, B;
    bool Sivumittaus = false;
    double Virhe = 0; // distance from the start to the station after this row, metres
};

struct TPassiTulos {
    std::vector<TPassiOsa> Osat;
    double MinN = 0, MaxN = 0, MinE = 0, MaxE = 0; // the start, stations and side-shot ends
    double Ala = 0;   // shoelace sum over the stations, square metres (sign by direction)
    double Virhe = 0; // closing error: distance from the start to the last station, metres
    bool Piirrettava() const; // some extent is not zero
};

// The traverse of the rows; with tasoita the legs are first corrected by the compass rule
// (each station leg's components less its share, by length, of the total misclosure).
TPassiTulos LaskePassi(const std::vector<TPassiRivi> &rivit, TKulmaYksikko yksikko, bool tasoita);

// Row file: each line bearing and distance right-aligned in 10 characters with 2 decimals and the
// code in 10 characters without decimals, CR LF.
// One line of it; nullopt when a value does not fit its 10 characters (or is not finite).
std::optional<QByteArray> PassiTiedostoRivi(double kulma, double pituus, double koodi);
// The numbers of one line: split on blanks, or, when that does not give three fields, taken from
// the 10-character columns. What is not a number reads as 0.
struct TPassiLuettu {
    double Kulma = 0, Pituus = 0, Koodi = 0;
};
TPassiLuettu LuePassiRivi(const QByteArray &rivi);
// Every non-empty line of a row file.
std::vector<TPassiLuettu> LuePassiTiedosto(const QByteArray &tiedosto);

// Largest row file read.
constexpr qint64 Passi_Max_Tiedosto = 1 << 20;
// Data rows of the grid.
constexpr int Passi_Rivit = 99;

} // namespace vl
