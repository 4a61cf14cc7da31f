#pragma once
// GPX 1.1: waypoints and routes read onto the edit layer (WGS84 converted to ETRS-TM35FIN),
// and the edit layer's points and lines written as a GPX file that other GPS and GIS programs
// read. The window is never shown: the main window calls its two commands.
#include "model/vl_global.h"

#include <QByteArray>
#include <QString>

#include <vector>

class TTaso;

inline const QString GPX_Nimiavaruus = QStringLiteral("http://www.topografix.com/GPX/1/1");

struct TGpxPiste {
    long double X = 0; // ETRS-TM35FIN easting
    long double Y = 0; // northing
};

// One waypoint (a single point) or one route of the file, in document order.
struct TGpxKohde {
    bool Reitti = false;
    QString Nimi;
    std::vector<TGpxPiste> Pisteet;
};

enum class TGpxTila {
    OK,
    XMLVirhe, // not well-formed, a DOCTYPE, or too large (VirheTeksti, Rivi, Sarake)
    EiGPX,    // the root's xmlns is not the GPX 1.1 namespace
};

struct TGpxLuku {
    TGpxTila Tila = TGpxTila::XMLVirhe;
    QString VirheTeksti;
    qint64 Rivi = 0;
    qint64 Sarake = 0;
    std::vector<TGpxKohde> Kohteet;
    int ohitetut = 0; // waypoints and route points without a numeric lat and lon
};

// Reads a GPX document: the root's children wpt and rte (their name, lat and lon); tracks and
// everything else are passed over. Entities and DTDs are never read.
TGpxLuku LueGPX(const QByteArray &tavut);
// Appends the figures of L to T (routes only on a general layer); the figures made.
int GPX_Siirra(const TGpxLuku &L, TTaso &T);

// The comment of every waypoint: the layer's name, a soil-analysis layer's date made sortable
// ("Viljavuus 5.3.2012" gives "Vilj 20120305").
QString GPX_Kommentti(const QString &tasonNimi);
// The GPX file of the layer's visible points, sample points and lines, last figure first:
// Latin-1 with CR LF, names and comments escaped. rajatut counts the positions that lay
// outside the conversion's box.
QByteArray TeeGPX(const TTaso &T, int *rajatut = nullptr);
// The save name: ".gpx" appended unless the name holds it (in lower case).
QString GPX_Tiedostonimi(const QString &valittu);

class Tvl_gps_gpx_form {
public:
    int Taso = -1; // the edit layer's index

    // Asks for a GPX file and reads it onto the edit layer.
    void gpx_lueClick();
    // Reads the file at a local path onto the edit layer (false after telling why not).
    bool LueTiedosto(const QString &tied);
    // Asks for a name and writes the edit layer as GPX.
    void gpx_teeClick();
    // Writes the edit layer to the chosen name (false after telling why not).
    bool TeeTiedosto(const QString &valittu);
};

// The one GPX window.
Tvl_gps_gpx_form &vl_gps_gpx_form();
