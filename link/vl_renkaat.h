#pragma once
// Rings of imported parcels: orientation, the winding inside test and the joining of holes into
// their outer rings. One builder serves the agency XML, the administration parcels and the
// agency DXF and shapefile imports; each gives a policy (its inside test and its figure).
#include "model/vl_global.h"

#include <functional>
#include <memory>
#include <vector>

class TKuvio;

// A ring: map points in order (a chain of boundary lines, closed or not).
using TRengas = std::vector<XYZ_Type>;

// A point lies inside a ring when the absolute summed turning angle exceeds 0.975 × 2π.
constexpr long double Rengas_Sisalla_Raja = 6.126105674500096815L;
// Start value of the smallest distance of the closest-pair search.
constexpr long double Rengas_Lahin_Alku = 9.9e31L;

// True when the ring runs clockwise: the signed area of the ring, its last point joined to its
// first, is below 0 (for a closed ring the same as the fan about its second point). Fewer than
// three points: false.
bool RingOrientation(const TRengas &R);
bool SameOrientation(const TRengas &A, const TRengas &B);
// Plane distance of A and B.
long double XYZDistance(const XYZ_Type &A, const XYZ_Type &B);
// Direction angle of P seen from the centre C in [0, 2π); P = C gives 3π/2.
long double DirectionAngle(const XYZ_Type &P, const XYZ_Type &C);

// How a ring is tested for lying inside another.
enum class TSisaTesti {
    EnsimmainenPiste, // the inner ring's first point lies inside (agency XML, DXF, admin parcels)
    KaikkiPisteet,    // every point of the inner ring lies inside (agency shapefiles)
};
// Winding test of the inner ring's first point (or every point) against the outer ring's
// edges, first to last and last back to first. An empty ring is never inside.
bool RingInsideRing(const TRengas &Ulko, const TRengas &Sisa,
                    TSisaTesti testi = TSisaTesti::EnsimmainenPiste);

// Joins hole H into ring Q after Q's point s: the hole is walked from its point b round to b
// again against Q's orientation, then s follows once more, so the ring returns to s and goes on.
void LiitaReika(TRengas &Q, size_t s, const TRengas &H, size_t b);

// Joins every hole into the ring it lies in and removes the holes from the list. A ring inside
// an odd number of rings is a hole of the innermost ring that holds it; one inside an even
// number (an island in a hole) stays a ring of its own. Holes are joined at the closest pair of
// points, the first pair found winning a tie.
void YhdistaReiat(std::vector<TRengas> &Renkaat, TSisaTesti testi);

// What one import asks of the builder.
struct TRengasPolitiikka {
    TSisaTesti SisaTesti = TSisaTesti::EnsimmainenPiste;
    // The figure of one finished ring (its points and box filled by the factory).
    std::function<std::unique_ptr<TKuvio>(const TRengas &)> Kuvio;
};

// Joins the holes of the rings and makes one figure per remaining ring, in ring order.
std::vector<std::unique_ptr<TKuvio>> RakennaRenkaat(std::vector<TRengas> Renkaat, const TRengasPolitiikka &P);
