#pragma once
// Coordinate conversions between GPS coordinates and the Finnish map grids, on 80-bit reals.
//
// Angles are radians; grid coordinates are metres, northing first (a map point's Y) and
// easting second (its X). ETRS-TM35FIN is Geo_to_TM with CM 27° and false easting 500000 on
// WGS84 (scale 0.9996); the KKJ uniform grid is KKJ_to_KKJxy with zone 3 and CM 27° on the
// Hayford ellipsoid (scale 1). The polynomial datum shift between WGS84 and KKJ is good to
// about a metre or two. Every function returns true, except that an inverse returns false
// when the answer lay outside its box and was moved to the box edge.
#include <QString>

#include <cstdint>

// The box the inverse functions answer in: 59°–70.5° N, 18.5°–32° E.
constexpr long double Gps_Laatikko_LatLo = 59.0L;
constexpr long double Gps_Laatikko_LatHi = 70.5L;
constexpr long double Gps_Laatikko_LonLo = 18.5L;
constexpr long double Gps_Laatikko_LonHi = 32.0L;

// The central meridian (degrees) and false easting of ETRS-TM35FIN and of the KKJ zone 3 grid.
constexpr long double Gps_TM35FIN_CM = 27.0L;
constexpr int32_t Gps_TM35FIN_FE = 500000;
constexpr int32_t Gps_KKJ_Kaista = 3;

long double Deg_to_Rad(long double x);
long double Rad_to_Deg(long double x);

// The second-degree polynomial datum shifts (latitude and longitude in radians).
bool WGS84_to_KKJ(long double Lat, long double Lon, long double &OutLat, long double &OutLon);
bool KKJ_to_WGS84(long double Lat, long double Lon, long double &OutLat, long double &OutLon);

// KKJ latitude and longitude to the Gauss-Krüger grid of the zone (E carries Zone × 1e6 + 500000).
bool KKJ_to_KKJxy(long double Lat, long double Lon, long double CM, int32_t Zone, long double &N, long double &E);
bool KKJxy_to_KKJ(long double N, long double E, long double CM, int32_t Zone, long double &Lat, long double &Lon);

// WGS84 latitude and longitude to transverse Mercator (Krüger's series to n⁴) and back.
bool Geo_to_TM(long double Lat, long double Lon, long double CM, int32_t FalseEasting, long double &N, long double &E);
bool TM_to_Geo(long double N, long double E, long double CM, int32_t FalseEasting, long double &Lat, long double &Lon);

// The GPS receivers' ddmm.mmm text (degrees and minutes) as decimal degrees: the digits before
// the point make the whole degrees times 100, the minutes run from two characters before the
// point (at most 10 characters). False, and 0, when the text holds no such number.
bool Gps_AsteetMinuutit(const QString &teksti, long double &asteet);
