#pragma once
// The text files of three GPS programs (Garmin MapSource, Magellan, GPS Utility) read into
// groups of points, and the rules that turn a group into figures of the edit layer.
//
// Garmin and GPS Utility files carry map metres of the map's grid; Magellan files carry WGS84
// degrees and minutes, converted to ETRS-TM35FIN. A group ends at the first line that does not
// continue it, and that line is then read again as the start of what follows. A point whose
// coordinates are no numbers is left out and counted.
#include "model/vl_global.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

class TKuvio;
class TTaso;

// The waypoint group's name.
inline const QString Gps_Reittipisteet = QStringLiteral("Reittipisteet");
// Files above this size are not read (GPS logs are far smaller).
constexpr qsizetype Gps_Tiedosto_Max = 64 * 1024 * 1024;
// The bytes of a chosen receiver or point file of at most Gps_Tiedosto_Max bytes; false after
// telling the user why it could not be read.
bool Gps_LueTiedosto(const QString &tied, QByteArray &tavut);

// One group of a GPS file: the waypoints or one track.
struct Tjalki {
    std::vector<XYZ_Type> jalkiList; // Z 0, tag 0
    QString tunnus;                  // "Reittipisteet", else the track's name
    long double minX = 1e31L;
    long double minY = 1e31L;
    long double maxX = -1e31L;
    long double maxY = -1e31L;

    void Lisaa(long double X, long double Y);
};

enum class TGpsLaji { Garmin, Magellan, GPSU };

struct TGpsLuku {
    bool OK = false;              // the header test passed (nothing is read otherwise)
    std::vector<Tjalki> jaljet;   // in file order
    QStringList nimet;            // group names for the Garmin choice, in the order met
    int ohitetut = 0;             // points left out: coordinates that are no numbers
};

// The readers over a file's bytes (Windows-1252 text, CR LF or LF).
TGpsLuku LueGarminGPS(const QByteArray &tavut);
TGpsLuku LueMagellanGPS(const QByteArray &tavut);
TGpsLuku LueGPSU(const QByteArray &tavut);
TGpsLuku LueGpsTiedosto(TGpsLaji laji, const QByteArray &tavut);

// The already-transferred test of one group against the visible figures of T: a figure whose
// box equals the group's box (with laatikko), or whose box is exactly the group's first point
// (with ekaPiste).
bool Gps_JoSiirretty(const TTaso &T, const Tjalki &J, bool laatikko, bool ekaPiste);

// The waypoint rule: each point its own figure, "PISTE" "Reittipiste" on a general layer,
// "VILJPISTE" "Viljavuusnäyte" numbered from 1 on a soil-analysis layer. The figures added.
int Gps_Siirra_Reittipisteet(TTaso &T, const Tjalki &J);
// The track rule: one "VIIVA" named after the group; nothing on a soil-analysis layer.
int Gps_Siirra_Jalki(TTaso &T, const Tjalki &J);

// The soil-analysis layer's sample point at P: "VILJPISTE", kuvioLinkki = numero, kuvioTunnus
// as given, a point-line part with both ends at P, type 71, colour 0 (appended to T).
TKuvio *Gps_Uusi_ViljPiste(TTaso &T, const XYZ_Type &P, const QString &numero, const QString &tunnus);
// A general point at P with the default type and colour (appended to T).
TKuvio *Gps_Uusi_Piste(TTaso &T, const XYZ_Type &P, const QString &tunnus);

// True when a shown layer of the open map holds figures east of 2,000,000 m: a map in the KKJ
// grid, whose eastings carry the zone's millions, where WGS84 points converted to ETRS-TM35FIN
// would land some 3,000 km to the west.
bool Gps_KarttaKKJ();

// Information messages of the imports and the export in the current language (none in the
// third): points left out because their coordinates were no numbers, and points whose
// position lay outside the conversion's box and was moved to its edge.
void Msg_Gps_Ohitetut(int lkm);
// An information message of a count: the count, the first line, a line break and the second
// line, caption "Huomio" ("Obs" in Swedish); nothing for 0 or in the third language.
void Gps_Tiedota(int lkm, const char16_t *fi1, const char16_t *fi2, const char16_t *sv1, const char16_t *sv2);
void Msg_Gps_Rajatut(int lkm);
