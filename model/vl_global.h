#pragma once
// Program-wide types, states and small helpers of the map model.
#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// A map point: X easting, Y northing, Z height (metres, 80-bit extended), T the vertex tag of areas.
struct XYZ_Type {
    long double X = 0;
    long double Y = 0;
    long double Z = 0;
    int32_t T = 0;
};
using PXYZ_Type = XYZ_Type *;

// Program-wide yes/no states (GUI thread only).
extern bool YN_Tulostus;            // printing to the printer is under way
extern bool YN_Esikatselu;          // the print preview is being drawn
extern bool YN_Varit;               // printing in colour
extern bool YN_KokoKartta_Piirto;   // the overview map is being painted
extern bool YN_Muokkaustaso_Piirto; // the layer being drawn is the edit layer
extern bool YN_uudempi_kartta;      // the view state read had a negative window height
extern bool YN_uudempi_taso;        // a layer payload carried a newer version
extern bool YN_Metsamoodi;          // forest-subsidy mode
extern bool YN_Peltomoodi;          // field-subsidy mode
extern bool YN_PAP_Naytto;          // soil-analysis parameters are shown
extern bool YN_Kuva_Siirto;         // a picture is being moved
extern int32_t Viivaleveys;         // pen width factor while printing
extern int32_t Viivaleveys2;

// The language: exactly one of the three is set (Kieli_Suomi at start).
extern bool Kieli_Suomi;
extern bool Kieli_Ruotsi;
extern bool Kieli_Muu;
enum class TKieli { Suomi, Ruotsi, Muu };
void SetKieli(TKieli kieli);

// ---------------------------------------------------------------------------------------------
// Program-wide values and tables of the drawing code.

// A colour in the Windows byte order 0x00BBGGRR (the same alias as the canvas's).
using TColor = uint32_t;

constexpr int32_t Tasotiedosto_versio = 0; // version written first into every layer payload
constexpr double Tike_Toleranssi = 0.02;   // metres: coordinate tolerance of agency parcel rings
extern TColor Suojakaista_Vari;            // buffer-strip colour, RGB(235, 203, 20)

// Parcel-border segments already drawn in the current paint (shared borders are drawn once).
struct TPiirrettyJana {
    XYZ_Type A;
    XYZ_Type B;
};
constexpr int Piirretyt_Janat_Max = 101;
extern TPiirrettyJana Piirretyt_Janat[Piirretyt_Janat_Max];
extern int32_t Piirretyt_Janat_Lkm; // entries in use; the layer paint sets it to 0

// False when the table holds (A, B) or (B, A), X and Y compared exactly; true otherwise.
bool SegmentNotYetDrawn(const XYZ_Type &A, const XYZ_Type &B);
// Adds (A, B) to the table; a full table keeps its entries and ignores the segment.
void MarkSegmentDrawn(const XYZ_Type &A, const XYZ_Type &B);

// ---------------------------------------------------------------------------------------------
// Small helpers.

// Stores x into the screen scale-bar setting (a value that is not finite and positive is ignored).
void SetScreenScaleLength(long double x);
// x right-aligned in 12 characters with 2 decimals and a point.
QString FloatToText12(long double x);
// The number in s (a point as separator), or 0 when s is not a number.
long double TextToFloatOrZero(const QString &s);
// a..z to A..Z and ä ö å to Ä Ö Å; every other character unchanged.
QString UpperCaseNordic(const QString &s);
// The Nordic letters of the DOS code pages 437/850 (codes 84 8E 94 99 86 8F) to ä Ä ö Ö å Å.
// The text form takes a text decoded as Windows-1252 (or Latin-1); the byte form works on bytes.
QString DosToAnsiNordic(const QString &s);
QByteArray DosToAnsiNordic(const QByteArray &s);
// Scroll Lock toggled on or Shift held: the tools snap to existing points and lines.
bool SnapModifierDown();
// The first comma of s becomes a point.
QString CommaToPoint(const QString &s);

// Frees every record of L and leaves L an empty list; returns true.
template <class T>
bool FreeRecordList(std::vector<T *> &L)
{
    for (T *p : L)
        delete p;
    std::vector<T *>().swap(L);
    return true;
}
template <class T>
bool FreeRecordList(std::vector<T> &L)
{
    std::vector<T>().swap(L);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Plane geometry.

// The direction angle of d = P - Q in [0, 2π); equal points give 3π/2.
long double PointAngle(const QPoint &P, const QPoint &Q);
long double XYZAngle(const XYZ_Type &P, const XYZ_Type &Q);

// Winding-angle inside test: inside when the sum of the turning angles of the vertices seen from P
// is beyond ±0.975 × 2π. The list is not closed by a repeated vertex; an empty list is outside.
bool PointInScreenPolygon(const QPoint &P, const QPoint *L, size_t n);
inline bool PointInScreenPolygon(const QPoint &P, const QList<QPoint> &L)
{
    return PointInScreenPolygon(P, L.constData(), size_t(L.size()));
}
inline bool PointInScreenPolygon(const QPoint &P, const std::vector<QPoint> &L)
{
    return PointInScreenPolygon(P, L.data(), L.size());
}
bool PointInXYZPolygon(const XYZ_Type &P, const XYZ_Type *L, size_t n);
inline bool PointInXYZPolygon(const XYZ_Type &P, const std::vector<XYZ_Type> &L)
{
    return PointInXYZPolygon(P, L.data(), L.size());
}
bool PointInXYZPolygon(const XYZ_Type &P, const std::vector<PXYZ_Type> &L);

// (P1.X − P0.X)(P2.Y − P0.Y) − (P2.X − P0.X)(P1.Y − P0.Y).
long double Cross3(const XYZ_Type &P0, const XYZ_Type &P1, const XYZ_Type &P2);

// True when A1A2 clearly crosses B1B2 (each end more than 5 m off the other segment's line, on
// opposite sides); then S is the crossing point (Z and T 0) and d its distance from B1.
bool SegmentIntersection(const XYZ_Type &A1, const XYZ_Type &A2, const XYZ_Type &B1, const XYZ_Type &B2,
                         XYZ_Type &S, long double &d);
