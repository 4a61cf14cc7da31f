#pragma once
// The administration's parcels as the field-subsidy program writes them from the agency's WFS
// service: GML 2 files in the WFS folders of the map tree, read into parcel records with rings
// through the agency XML's reading rules (size cap, DOCTYPE refused), and the letter rewrite of
// the growth-parcel files.
#include "link/vl_tike_xml.h"

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>

// The map state a base-parcel fetch reads: '1' spring application state, '2' summer state.
extern QChar WFS_Karttatilanne;

// File names in the two folders.
QString WFS_Tiltun_lohkot();                       // "WFS_Tiltun_lohkot.XML"
QString WFS_Tiltun_kasvulohkot(const QString &vuosi); // "WFS_Tiltun_kasvulohkot_<year>.XML"

// The local WFS folder (n 1) or growth-parcel folder (n 2): Kartta_DIR\kartat\WFS when
// Kartta_DIR\kartat exists, else Kartta_DIR\WFS (WFS2 likewise). "" without a maps folder.
QString WFSKansio(int n = 1);
// Deletes the XML files (regular files, any case of ".xml") directly in kansio; nothing below it
// and nothing else. False when kansio is no folder of that name or a file stays.
bool TyhjennaWFSKansio(const QString &kansio);
// The XML files directly in kansio, sorted by name without regard to case (full paths).
QStringList WFSTiedostot(const QString &kansio);

enum class TWFSLaji {
    Peruslohkot, // the farm's base parcels: those of the map state Karttatilanne
    Kasvulohkot, // growth parcels: identifier = base-parcel identifier + growth-parcel identifier
};

// Reads one WFS GML document. Every child of the root is a feature member whose first child is
// the feature; a feature is read when its mavi:GEOLOC starts with a gml:Polygon. Each feature
// starts with empty properties. An accepted document gives Tila OK (perhaps with no parcel).
TTikeLuku LueWFSGML(const QByteArray &tavut, TWFSLaji laji, QChar Karttatilanne = QLatin1Char('2'));
TTikeLuku LueWFSGMLTiedosto(const QString &tied, TWFSLaji laji, QChar Karttatilanne = QLatin1Char('2'));

// The points of a gml:coordinates text: tuples "x,y" (a third value is ignored) separated by any
// white space; T 1, Z 0; a number that does not parse reads as 0.
TRengas WFSKoordinaatit(QStringView teksti);

// The letter rewrite of bytes that are not UTF-8: ä and å (Windows-1252) become "a", Ä and Å "A",
// ö "o", Ö "O"; every other byte is kept. Valid UTF-8 is returned as it is.
QByteArray KorvaaSkanditTavut(const QByteArray &tavut);
// Korvaa_skandit: rewrites the file with KorvaaSkanditTavut through the checked writer when that
// changes it. False (with syy) when it cannot be read or written.
bool Korvaa_skandit(const QString &tied, QString *syy = nullptr);
