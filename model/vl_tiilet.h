#pragma once
// Aerial-photo and topographic tiles: the tile folders under the maps folder, the area asked
// from the field-subsidy program in 1 km tiles, the request text, the marker file and the safe
// removal of a tile folder. One tile root for fetch, add, load, remove and purge.
#include <QString>

#include <cstdint>

// The tile root of a tile kind (Taso_WMS: "<maps folder>/WMS", Taso_WMS2: ".../WMS2") as a
// local path; empty without a maps folder or for another kind.
QString Tiilijuuri(int32_t tyyppi);
// The same under the maps folder karttaDir (stored or local form).
QString Tiilijuuri(int32_t tyyppi, const QString &karttaDir);

// A tile folder named by the sibling: one plain folder name (at most one trailing '\' or '/',
// no "..", no ':', no other separator, no control character), returned without the trailing
// separator; anything else gives an empty text.
QString Tiilikansion_nimi(const QString &teksti);

// The local path of a tile layer's folder from its file text: the named folder under the tile
// root when it exists there, else the text itself when it is a full path; empty otherwise.
QString Tiilikansio(int32_t tyyppi, const QString &tied);

// Creates the empty marker file in the answered tile folder under the tile root (the folder is
// made when missing). False for a folder name refused by Tiilikansion_nimi or a failed write.
bool Tee_Tiilimerkki(int32_t tyyppi, const QString &vastaus);

// Deletes a tile folder with everything in it, only when its canonical path is a direct
// subfolder of the kind's tile root and its name begins with "2"; links inside are removed as
// links, never followed. False when nothing was deleted.
bool Poista_Tiilikansio(int32_t tyyppi, const QString &kansio);

// The area in 1 km tiles (X northing and Y easting of the lower-left corner, H the
// north-south and W the east-west extent in metres, as whole numbers) and the tile count.
struct TTiilialue {
    long double X = 0, Y = 0, W = 0, H = 0;
    int64_t Maara = 0;
};
// w, h: the extent in metres (the whole map's already widened by 200 m); minN, minE: the
// lower-left corner; reuna: the extra 100 m margin of the whole map.
TTiilialue Laske_Tiilialue(long double w, long double h, long double minN, long double minE, bool reuna);
// (R(W) div 1000 + 1) * (R(H) div 1000 + 1), R rounding halves to even.
int64_t Tiilimaara(long double W, long double H);

// The request "minE,minN,maxE,maxN" from the easting, northing, east-west and north-south
// boxes, each read as a number (a comma taken as the decimal point) and written with no
// decimals; false and nothing when a box holds no finite number.
bool Tiilipyynto(const QString &Y, const QString &X, const QString &W, const QString &H, QString &pyynto,
                 int64_t &maara);

// A number typed in a box: a comma accepted as the decimal point, blanks around ignored.
bool LueLuku(const QString &teksti, long double &arvo);
