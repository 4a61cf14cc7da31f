#pragma once
// Small helpers shared by the part modules of vl_kuviot_PTLA (not for other modules).
#include "model/vl_kuviot_PTLA.h"

#include <QFont>
#include <QPoint>

#include <vector>

namespace vl_ptla {

// Map point to window pixel, and back (with no central state a pixel reads as its own numbers).
QPoint Pikseli(const XYZ_Type &P);
XYZ_Type Kartta(QPoint P);

// The pointer lies within 4 pixels of Q on both axes.
inline bool Lahella(QPoint P, QPoint Q)
{
    const int dx = P.x() - Q.x();
    const int dy = P.y() - Q.y();
    return dx > -5 && dx < 5 && dy > -5 && dy < 5;
}

// The segment rule of line hits: P within 4 pixels of the line through the pixels of A and B
// and nearer to both ends than their distance. On a hit R is the point at P's distance from A
// along A -> B, in map metres (Z and T 0).
bool JanaOsuu(QPoint P, const XYZ_Type &A, const XYZ_Type &B, XYZ_Type &R);

// A black-edged white square from (x - r, y - r) to (x + r, y + r).
void Nelio(TCanvas &C, QPoint p, int r);

// The shared fonts of the central state in black (the canvas default without a state).
TFont YleinenFontti();
TFont VApalkkiFontti();

// The pixel lies inside the fence (Aita_Pisteet, Aita_Lkm) by the winding-angle rule.
bool AidanSisalla(QPoint p);

// A point in a payload: X and Y, or X, Y and Z, as floats. Reading sets only those fields.
void KirjoitaXY(TStreamWriter &w, const XYZ_Type &p);
void LueXY(TStreamReader &r, XYZ_Type &p);
void KirjoitaXYZ(TStreamWriter &w, const XYZ_Type &p);
void LueXYZ(TStreamReader &r, XYZ_Type &p);

// Vertex list payload: vaList, per vertex X, Y, Z (and T when tagged), vaNull.
void KirjoitaPisteet(TStreamWriter &w, const TPisteLista &L, bool tagit);
// Into L (the block being filled, if any, takes the vertices).
void LuePisteet(TStreamReader &r, bool tagit, TPisteLista &L);

// The window pixels of the vertices, in order.
std::vector<QPoint> Pikselit(const TPisteLista &L);

// X, Y and Z of P with the tag cleared.
inline XYZ_Type IlmanTagia(const XYZ_Type &P)
{
    XYZ_Type r;
    r.X = P.X;
    r.Y = P.Y;
    r.Z = P.Z;
    return r;
}

// Moves every vertex by (dx, dy) on the plane.
void SiirraPisteet(TPisteLista &L, long double dx, long double dy);

// Some vertex of L lies inside the fence.
bool JokinAidanSisalla(const TPisteLista &L);

// Removes the vertex numbered osu and clears osu to -1; false, with nothing changed, when osu
// names no vertex.
bool PoistaPiste(TPisteLista &L, int32_t &osu);

} // namespace vl_ptla
