/*
 * Tests how rings lie within each other and merges holes into their outer rings, so that each
 * remaining ring can become one figure. RakennaRenkaat drives the work: YhdistaReiat finds the
 * nesting of all rings, joins each hole through LiitaReika at the closest pair of points, and the
 * policy's factory then makes the figures. Nesting is worked out once, before any ring changes,
 * and ring indexes stay valid until the joined holes are erased at the end.
 */
#include "link/vl_renkaat.h"

#include "model/vl_kuviot.h"

#include <algorithm>
#include <cmath>

namespace {
} // namespace

bool RingOrientation(const TRengas &R)
{
    const size_t n = R.size();
    if (n < 3)
        return false;
    // Sums twice the signed area; only the sign matters, so it is not halved. (0,0), (0,1), (1,1)
    // gives 0 - 1 + 0 = -1, which is clockwise. A repeated closing point adds zero, and a ring of
    // zero area counts as not clockwise.
    long double s = 0;
    for (size_t i = 0; i < n; ++i) {
        const XYZ_Type &a = R[i];
        const XYZ_Type &b = R[(i + 1) % n];
        s += a.X * b.Y - b.X * a.Y;
    }
    return s < 0;
}

bool SameOrientation(const TRengas &A, const TRengas &B) { return RingOrientation(A) == RingOrientation(B); }

long double XYZDistance(const XYZ_Type &A, const XYZ_Type &B)
{
    const long double dx = A.X - B.X;
    const long double dy = A.Y - B.Y;
    return std::sqrt(dx * dx + dy * dy);
}

long double DirectionAngle(const XYZ_Type &P, const XYZ_Type &C) { return XYZAngle(P, C); }

bool RingInsideRing(const TRengas &Ulko, const TRengas &Sisa, TSisaTesti testi)
{
    // Without this, front() would be called on an empty ring, and the every-point loop would
    // report an empty inner ring as inside.
    if (Sisa.empty() || Ulko.empty())
        return false;
    if (testi == TSisaTesti::EnsimmainenPiste)
        return PointInXYZPolygon(Sisa.front(), Ulko);
    for (const XYZ_Type &p : Sisa)
        if (!PointInXYZPolygon(p, Ulko))
            return false;
    return true;
}

void LiitaReika(TRengas &Q, size_t s, const TRengas &H, size_t b)
{
    const size_t m = H.size();
    if (s >= Q.size() || b >= m)
        return;
    TRengas kulku;
    kulku.reserve(m + 2);
    // Equal orientation means the hole is walked backwards. With m = 4 and b = 1 that gives 1, 0,
    // 3, 2, 1, and the other branch gives 1, 2, 3, 0, 1. Either way H[b] comes first and last, m +
    // 1 points in all.
    if (SameOrientation(Q, H)) {
        for (size_t i = b + 1; i-- > 0;)
            kulku.push_back(H[i]);
        // The test compares before it decrements, so the last index used is b and the unsigned
        // counter never wraps.
        for (size_t i = m; i-- > b;)
            kulku.push_back(H[i]);
    } else {
        for (size_t i = b; i < m; ++i)
            kulku.push_back(H[i]);
        for (size_t i = 0; i <= b; ++i)
            kulku.push_back(H[i]);
    }
    kulku.push_back(Q[s]);
    Q.insert(Q.begin() + std::ptrdiff_t(s + 1), kulku.begin(), kulku.end());
}

void YhdistaReiat(std::vector<TRengas> &R, TSisaTesti testi)
{
    const size_t n = R.size();
    if (n < 2)
        return;
    // sisalla[j]: the rings that ring j lies in (as read, before any joining).
    // A first point outside a ring's box cannot lie inside it: most pairs need no winding test.
    struct Laatikko {
        long double minX = 1e31L, minY = 1e31L, maxX = -1e31L, maxY = -1e31L;
        bool sisalla(const XYZ_Type &p) const { return p.X >= minX && p.X <= maxX && p.Y >= minY && p.Y <= maxY; }
    };
    std::vector<Laatikko> laatikot(n);
    for (size_t i = 0; i < n; ++i)
        for (const XYZ_Type &p : R[i]) {
            laatikot[i].minX = std::min(laatikot[i].minX, p.X);
            laatikot[i].minY = std::min(laatikot[i].minY, p.Y);
            laatikot[i].maxX = std::max(laatikot[i].maxX, p.X);
            laatikot[i].maxY = std::max(laatikot[i].maxY, p.Y);
        }
    std::vector<std::vector<size_t>> sisalla(n);
    // The box test holds for both kinds of inside test, since each requires the first point to be
    // inside. An empty ring keeps its inverted start box and so contains nothing.
    for (size_t i = 0; i < n; ++i)
        for (size_t j = 0; j < n; ++j)
            if (i != j && !R[j].empty() && laatikot[i].sisalla(R[j].front()) && RingInsideRing(R[i], R[j], testi))
                sisalla[j].push_back(i);
    // Depth is the number of rings around a ring. For A around B around C the depths are 0, 1 and
    // 2: B is joined into A, and C stays a ring of its own.
    auto syvyys = [&](size_t i) { return sisalla[i].size(); };
    auto onSisalla = [&](size_t j, size_t i) {
        return std::find(sisalla[j].begin(), sisalla[j].end(), i) != sisalla[j].end();
    };
    std::vector<char> liitetty(n, 0);
    for (size_t q = 0; q < n; ++q) {
        if (syvyys(q) % 2 != 0)
            continue; // a hole is no outer ring
        std::vector<size_t> reiat;
        for (size_t r = 0; r < n; ++r)
            if (!liitetty[r] && syvyys(r) == syvyys(q) + 1 && onSisalla(r, q))
                reiat.push_back(r);
        while (!reiat.empty()) {
            // The search starts afresh for each hole because R[q] has grown: a later hole may
            // attach to a point of one joined earlier. If no distance is below the start value,
            // the indexes stay 0 and the first hole is joined there, so the loop still ends.
            long double lahin = Rengas_Lahin_Alku;
            size_t s = 0, b = 0, k = 0;
            for (size_t si = 0; si < R[q].size(); ++si)
                for (size_t ki = 0; ki < reiat.size(); ++ki) {
                    const TRengas &h = R[reiat[ki]];
                    for (size_t v = 0; v < h.size(); ++v) {
                        const long double d = XYZDistance(R[q][si], h[v]);
                        if (d < lahin) {
                            lahin = d;
                            s = si;
                            b = v;
                            k = ki;
                        }
                    }
                }
            const size_t h = reiat[k];
            LiitaReika(R[q], s, R[h], b);
            liitetty[h] = 1;
            reiat.erase(reiat.begin() + std::ptrdiff_t(k));
        }
    }
    // Erasing from the back keeps the lower indexes in step with liitetty.
    for (size_t i = n; i-- > 0;)
        if (liitetty[i])
            R.erase(R.begin() + std::ptrdiff_t(i));
}

std::vector<std::unique_ptr<TKuvio>> RakennaRenkaat(std::vector<TRengas> Renkaat, const TRengasPolitiikka &P)
{
    YhdistaReiat(Renkaat, P.SisaTesti);
    std::vector<std::unique_ptr<TKuvio>> kuviot;
    if (!P.Kuvio)
        return kuviot;
    kuviot.reserve(Renkaat.size());
    // A ring for which the factory returns null is left out, so there can be fewer figures than
    // rings.
    for (const TRengas &r : Renkaat)
        if (auto k = P.Kuvio(r))
            kuviot.push_back(std::move(k));
    return kuviot;
}
