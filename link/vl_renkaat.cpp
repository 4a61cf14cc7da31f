/*
 * Turns a set of closed rings into outer rings with their holes spliced in, and then into shapes.
 * RakennaRenkaat calls YhdistaReiat, which gets the nesting from Sisakkaisyys, gives holes to
 * their outer rings and joins them with LiitaLahimmat. That one keeps the growing ring as a linked
 * list, with a heap for the closest join and a grid for the nearest hole point. Coordinates that
 * are not finite or are too large go through a comparison of all pairs and LiitaReika instead.
 */
#include "link/vl_renkaat.h"

#include "model/vl_kuviot.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {
} // namespace

// The sum is twice the signed area, negative for a ring that runs clockwise when Y points up. The
// square (0,0), (0,1), (1,1), (1,0) gives 0 - 1 - 1 + 0 = -2 and so true. Fewer than three points
// and a zero area both give false.
bool RingOrientation(const TRengas &R)
{
    const size_t n = R.size();
    if (n < 3)
        return false;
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
    if (Sisa.empty() || Ulko.empty())
        return false;
    if (testi == TSisaTesti::EnsimmainenPiste)
        return PointInXYZPolygon(Sisa.front(), Ulko);
    for (const XYZ_Type &p : Sisa)
        if (!PointInXYZPolygon(p, Ulko))
            return false;
    return true;
}

// Inserts after Q[s] a walk from H[b] once round the hole back to H[b], and then Q[s] again, so Q
// grows by m + 2 points and the way in and out runs along the same line. With four hole points and
// b = 1 the walk is 1, 0, 3, 2, 1 when both rings turn the same way, and 1, 2, 3, 0, 1 otherwise,
// so that the hole runs against Q.
void LiitaReika(TRengas &Q, size_t s, const TRengas &H, size_t b)
{
    const size_t m = H.size();
    if (s >= Q.size() || b >= m)
        return;
    TRengas kulku;
    kulku.reserve(m + 2);
    if (SameOrientation(Q, H)) {
        for (size_t i = b + 1; i-- > 0;)
            kulku.push_back(H[i]);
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

namespace {

// Starts inside out, with min above max, so a ring without points has a box that holds nothing,
// and the first finite point sets all four sides.
struct Laatikko {
    long double minX = 1e31L, minY = 1e31L, maxX = -1e31L, maxY = -1e31L;
    bool sisalla(const XYZ_Type &p) const { return p.X >= minX && p.X <= maxX && p.Y >= minY && p.Y <= maxY; }
};

bool aarellinen(long double x) { return std::isfinite(x) && std::fabs(x) < 1e30L; }

// Cell index of t along one axis of a grid from a0 with cells of width w, clamped to [0, g).
size_t solu(long double t, long double a0, long double w, size_t g)
{
    long double c = (t - a0) / w;
    // Written as a negated test so that NaN also becomes 0; converting NaN or a negative index to
    // size_t would give no usable cell.
    if (!(c >= 0))
        c = 0;
    if (c > static_cast<long double>(g - 1))
        c = static_cast<long double>(g - 1);
    return size_t(c);
}

// sisalla[j]: the rings that ring j lies in, in increasing order. A first point outside a ring's
// box cannot lie inside it; a grid of the boxes gives the candidates.
std::vector<std::vector<size_t>> Sisakkaisyys(const std::vector<TRengas> &R, TSisaTesti testi)
{
    const size_t n = R.size();
    std::vector<Laatikko> laatikot(n);
    Laatikko kaikki;
    bool ok = true;
    for (size_t i = 0; i < n; ++i)
        for (const XYZ_Type &p : R[i]) {
            ok = ok && aarellinen(p.X) && aarellinen(p.Y);
            laatikot[i].minX = std::min(laatikot[i].minX, p.X);
            laatikot[i].minY = std::min(laatikot[i].minY, p.Y);
            laatikot[i].maxX = std::max(laatikot[i].maxX, p.X);
            laatikot[i].maxY = std::max(laatikot[i].maxY, p.Y);
            kaikki.minX = std::min(kaikki.minX, p.X);
            kaikki.minY = std::min(kaikki.minY, p.Y);
            kaikki.maxX = std::max(kaikki.maxX, p.X);
            kaikki.maxY = std::max(kaikki.maxY, p.Y);
        }
    std::vector<std::vector<size_t>> sisalla(n);
    auto testaa = [&](size_t i, size_t j) {
        if (i != j && !R[j].empty() && laatikot[i].sisalla(R[j].front()) && RingInsideRing(R[i], R[j], testi))
            sisalla[j].push_back(i);
    };
    // Points without a finite place can't be put in a grid. With i in the outer loop each list
    // comes out in increasing order.
    if (!ok || n < 64) {
        for (size_t i = 0; i < n; ++i)
            for (size_t j = 0; j < n; ++j)
                testaa(i, j);
        return sisalla;
    }
    const size_t g = std::max<size_t>(1, size_t(std::sqrt(double(n))));
    const long double wx = std::max((kaikki.maxX - kaikki.minX) / g, 1e-9L);
    const long double wy = std::max((kaikki.maxY - kaikki.minY) / g, 1e-9L);
    std::vector<std::vector<size_t>> solut(g * g);
    std::vector<size_t> suuret; // boxes over many cells, tested against every point
    for (size_t i = 0; i < n; ++i) {
        if (R[i].empty())
            continue;
        const Laatikko &L = laatikot[i];
        const size_t x0 = solu(L.minX, kaikki.minX, wx, g), x1 = solu(L.maxX, kaikki.minX, wx, g);
        const size_t y0 = solu(L.minY, kaikki.minY, wy, g), y1 = solu(L.maxY, kaikki.minY, wy, g);
        if ((x1 - x0 + 1) * (y1 - y0 + 1) > 16) {
            suuret.push_back(i);
            continue;
        }
        for (size_t y = y0; y <= y1; ++y)
            for (size_t x = x0; x <= x1; ++x)
                solut[y * g + x].push_back(i);
    }
    std::vector<size_t> ehdokkaat;
    for (size_t j = 0; j < n; ++j) {
        if (R[j].empty())
            continue;
        const XYZ_Type &p = R[j].front();
        const auto &c = solut[solu(p.Y, kaikki.minY, wy, g) * g + solu(p.X, kaikki.minX, wx, g)];
        ehdokkaat.assign(c.begin(), c.end());
        ehdokkaat.insert(ehdokkaat.end(), suuret.begin(), suuret.end());
        // Grid cells and suuret share no ring, so there are no duplicates, but the order is mixed.
        // Sorting brings back the increasing order by which YhdistaReiat picks the first fitting
        // ring.
        std::sort(ehdokkaat.begin(), ehdokkaat.end());
        for (size_t i : ehdokkaat)
            testaa(i, j);
    }
    return sisalla;
}

// Joins the holes into ring Q in turn, each at the closest pair of a point of Q as joined so far
// and a point of a remaining hole; a tie goes to the earlier point of Q, then the earlier hole,
// then the earlier hole point.
void LiitaLahimmat(TRengas &Q, const std::vector<const TRengas *> &reiat)
{
    // Q as a list: points, next, and order labels that keep the ring order.
    std::vector<XYZ_Type> pp(Q.begin(), Q.end());
    size_t kaikkiaan = Q.size();
    for (const TRengas *h : reiat)
        kaikkiaan += h->size() + 1;
    pp.reserve(kaikkiaan);
    constexpr size_t Loppu = size_t(-1);
    std::vector<size_t> seur(pp.size());
    std::vector<uint64_t> nimi(pp.size());
    // Labels start far apart so that new points can be numbered between two neighbours without
    // touching the rest. With kaikkiaan = 7 the gap is 2^62 / 8 = 2^59.
    const uint64_t vali = (uint64_t(1) << 62) / (kaikkiaan + 1);
    for (size_t i = 0; i < pp.size(); ++i) {
        seur[i] = i + 1 < pp.size() ? i + 1 : Loppu;
        nimi[i] = (i + 1) * vali;
    }
    seur.reserve(kaikkiaan);
    nimi.reserve(kaikkiaan);
    // Renumbering follows the list, so which of two points comes first does not change, and the
    // heap, which compares these labels, stays in order.
    auto nimeaUudelleen = [&] {
        uint64_t l = 0;
        for (size_t i = 0; i != Loppu && !pp.empty(); i = seur[i])
            nimi[i] = (l += vali);
    };

    // Signed area sum of the ring as joined so far, kept as the joins go; near 0 it is summed
    // again in ring order as RingOrientation does.
    auto risti = [](const XYZ_Type &a, const XYZ_Type &b) { return a.X * b.Y - b.X * a.Y; };
    long double pinta = 0, itseis = 0;
    size_t koko = pp.size();
    for (size_t i = 0; i < pp.size(); ++i) {
        const long double t = risti(pp[i], pp[(i + 1) % pp.size()]);
        pinta += t;
        itseis += std::fabs(t);
    }
    auto suunta = [&] {
        if (koko < 3)
            return false;
        // Here the sum is well above the rounding error; otherwise both sums are made anew from
        // the ring, which also drops the error gathered over earlier joins.
        if (std::isfinite(pinta) && std::fabs(pinta) > 1e-9L * itseis)
            return pinta < 0;
        TRengas nyt;
        nyt.reserve(koko);
        for (size_t i = 0; i != Loppu; i = seur[i])
            nyt.push_back(pp[i]);
        pinta = 0;
        itseis = 0;
        for (size_t i = 0; i < nyt.size(); ++i) {
            const long double t = risti(nyt[i], nyt[(i + 1) % nyt.size()]);
            pinta += t;
            itseis += std::fabs(t);
        }
        return RingOrientation(nyt);
    };

    // Grid of the remaining hole points.
    Laatikko L;
    size_t pisteita = 0;
    for (const TRengas *h : reiat)
        for (const XYZ_Type &p : *h) {
            L.minX = std::min(L.minX, p.X);
            L.minY = std::min(L.minY, p.Y);
            L.maxX = std::max(L.maxX, p.X);
            L.maxY = std::max(L.maxY, p.Y);
            ++pisteita;
        }
    const long double lev = L.maxX - L.minX, kor = L.maxY - L.minY;
    // The cell side is 1.5 times the root of the area per point: 400 points in a box of 100 by 100
    // give sqrt(25) * 1.5 = 7.5, and so 14 cells a side. Points on one level or upright line have
    // no area, and the longer side then sets the width.
    long double w = std::sqrt(std::max(lev * kor, 0.0L) / static_cast<long double>(pisteita)) * 1.5L;
    if (!(w > 0))
        w = std::max({lev, kor, 1.0L}) / std::max<long double>(1, std::sqrt(static_cast<long double>(pisteita)));
    w = std::max({w, lev / 2048, kor / 2048, 1e-9L});
    const size_t gx = std::min<size_t>(2048, size_t(lev / w) + 1), gy = std::min<size_t>(2048, size_t(kor / w) + 1);
    struct Kohta {
        uint32_t k, v;
    };
    std::vector<std::vector<Kohta>> solut(gx * gy);
    auto soluXY = [&](const XYZ_Type &p) {
        return std::pair<size_t, size_t>(solu(p.X, L.minX, w, gx), solu(p.Y, L.minY, w, gy));
    };
    for (size_t k = 0; k < reiat.size(); ++k)
        for (size_t v = 0; v < reiat[k]->size(); ++v) {
            const auto [x, y] = soluXY((*reiat[k])[v]);
            solut[y * gx + x].push_back({uint32_t(k), uint32_t(v)});
        }
    std::vector<char> jaljella(reiat.size(), 1);

    struct Lahin {
        long double d;
        uint32_t k, v;
    };
    // The smallest (distance, hole, point) over the remaining hole points.
    auto lahin = [&](const XYZ_Type &p) {
        Lahin paras{Rengas_Lahin_Alku, 0, 0};
        long double paras2 = 0; // the square whose root paras.d is
        bool loytyi = false;
        const auto [cx, cy] = soluXY(p);
        const size_t rmax = std::max(gx, gy);
        for (size_t r = 0; r <= rmax; ++r) {
            // Cells r steps away are at least (r - 1) * w from p. With w = 5 and a best distance
            // of 10 the search ends at r = 5, since (4 - 2) * 5 is not above 10; an equal distance
            // may still win a tie.
            if (loytyi && r >= 3 && static_cast<long double>(r - 2) * w > paras.d) // a cell of margin for rounding
                break;
            const long long x0 = (long long)cx - (long long)r, x1 = (long long)cx + (long long)r;
            const long long y0 = (long long)cy - (long long)r, y1 = (long long)cy + (long long)r;
            for (long long y = std::max(0LL, y0); y <= std::min((long long)gy - 1, y1); ++y) {
                const bool reuna = y == y0 || y == y1;
                // Only the border of the square is new at each r. A middle row therefore jumps
                // from x0 to x1, for example from 3 to 7 with cx = 5 and r = 2. Where x0 is cut to
                // 0, an earlier cell is seen again, which changes nothing.
                for (long long x = std::max(0LL, x0); x <= std::min((long long)gx - 1, x1);
                     x = reuna || x == x1 ? x + 1 : x1) {
                    for (const Kohta &c : solut[size_t(y) * gx + size_t(x)]) {
                        // The same sum XYZDistance takes the root of; a square clearly beyond the
                        // best one can't give an equal or smaller root, so it needs no root.
                        const XYZ_Type &h = (*reiat[c.k])[c.v];
                        const long double ddx = p.X - h.X, ddy = p.Y - h.Y;
                        const long double d2 = ddx * ddx + ddy * ddy;
                        if (loytyi && d2 > paras2 * (1 + 1e-12L))
                            continue;
                        const long double d = std::sqrt(d2);
                        const bool tasan = d == paras.d && (c.k < paras.k || (c.k == paras.k && c.v < paras.v));
                        if (!loytyi || d < paras.d || tasan) {
                            paras = {d, c.k, c.v};
                            paras2 = d2;
                            loytyi = true;
                        }
                    }
                }
            }
        }
        return paras;
    };

    struct Ehdokas {
        long double d;
        size_t piste;
        uint32_t k, v;
    };
    // The standard heap keeps its greatest element in front; comparing with > brings the shortest
    // distance there, and among equals the earlier point of the ring.
    auto ennen = [&](const Ehdokas &a, const Ehdokas &b) { // heap order: b before a
        if (a.d != b.d)
            return a.d > b.d;
        return nimi[a.piste] > nimi[b.piste];
    };
    std::vector<Ehdokas> keko;
    keko.reserve(kaikkiaan);
    auto lisaa = [&](size_t i) {
        const Lahin l = lahin(pp[i]);
        keko.push_back({l.d, i, l.k, l.v});
        std::push_heap(keko.begin(), keko.end(), ennen);
    };
    for (size_t i = 0; i < pp.size(); ++i)
        lisaa(i);

    size_t jaljellaMaara = reiat.size();
    while (jaljellaMaara > 0 && !keko.empty()) {
        std::pop_heap(keko.begin(), keko.end(), ennen);
        const Ehdokas e = keko.back();
        keko.pop_back();
        // The hole of this entry was joined meanwhile, so the point looks for its nearest
        // remaining one. Removing holes can't shorten a point's distance, so an outdated entry
        // comes up too early, not too late, and a front entry whose hole remains is the closest
        // pair.
        if (!jaljella[e.k]) {
            lisaa(e.piste);
            continue;
        }
        // Join hole e.k at its point e.v after point e.piste, as LiitaReika does.
        const TRengas &H = *reiat[e.k];
        const size_t m = H.size(), b = e.v;
        std::vector<XYZ_Type> kulku;
        kulku.reserve(m + 1);
        if (suunta() == RingOrientation(H)) {
            for (size_t i = b + 1; i-- > 0;)
                kulku.push_back(H[i]);
            for (size_t i = m; i-- > b;)
                kulku.push_back(H[i]);
        } else {
            for (size_t i = b; i < m; ++i)
                kulku.push_back(H[i]);
            for (size_t i = 0; i <= b; ++i)
                kulku.push_back(H[i]);
        }
        kulku.push_back(pp[e.piste]);
        const size_t uusia = kulku.size();
        auto ylaraja = [&] { return seur[e.piste] == Loppu ? uint64_t(-1) : nimi[seur[e.piste]]; };
        // When the gap is too small for the new points, the whole list is renumbered, and both
        // labels are read again afterwards. A gap of 100 for 4 new points gives a step of 20 and
        // labels 20, 40, 60 and 80 above that of e.piste.
        if ((ylaraja() - nimi[e.piste]) / (uusia + 1) == 0)
            nimeaUudelleen();
        const uint64_t askel = (ylaraja() - nimi[e.piste]) / (uusia + 1);
        const uint64_t alku = nimi[e.piste];
        size_t edellinen = e.piste;
        const size_t jalkeen = seur[e.piste];
        const size_t ensimmainen = pp.size();
        for (size_t i = 0; i < uusia; ++i) {
            pp.push_back(kulku[i]);
            seur.push_back(Loppu);
            nimi.push_back(alku + askel * (i + 1));
            seur[edellinen] = pp.size() - 1;
            edellinen = pp.size() - 1;
        }
        seur[edellinen] = jalkeen;
        {
            const XYZ_Type &a = pp[e.piste];
            const XYZ_Type &c = pp[jalkeen == Loppu ? 0 : jalkeen];
            // Only the change is added to the sum: the edge from a to c goes, and the edges from a
            // through the walk to c come in. itseis only grows here, which makes the check in
            // suunta stricter.
            long double uusi = -risti(a, c);
            itseis += std::fabs(uusi);
            const XYZ_Type *ed = &a;
            for (const XYZ_Type &x : kulku) {
                uusi += risti(*ed, x);
                itseis += std::fabs(risti(*ed, x));
                ed = &x;
            }
            uusi += risti(*ed, c);
            itseis += std::fabs(risti(*ed, c));
            pinta += uusi;
            koko += uusia;
        }
        jaljella[e.k] = 0;
        --jaljellaMaara;
        // The hole's points must leave the grid before lisaa runs on the new points, or each copy
        // would find its own original at distance 0.
        for (const XYZ_Type &p : H) {
            auto &c = solut[soluXY(p).second * gx + soluXY(p).first];
            c.erase(std::remove_if(c.begin(), c.end(), [&](const Kohta &x) { return x.k == e.k; }), c.end());
        }
        // The point of Q after the walk has the same place as e.piste and comes later: it never
        // wins a tie against it, so it needs no entry.
        if (jaljellaMaara > 0)
            for (size_t i = ensimmainen; i + 1 < pp.size(); ++i)
                lisaa(i);
        // The point may also be the closest to another hole. Its entry goes back with the joined
        // hole still in it and gets a new search when it reaches the front.
        keko.push_back(e);
        std::push_heap(keko.begin(), keko.end(), ennen);
    }
    TRengas tulos;
    tulos.reserve(pp.size());
    for (size_t i = pp.empty() ? Loppu : 0; i != Loppu; i = seur[i])
        tulos.push_back(pp[i]);
    Q = std::move(tulos);
}

} // namespace

void YhdistaReiat(std::vector<TRengas> &R, TSisaTesti testi)
{
    const size_t n = R.size();
    if (n < 2)
        return;
    const std::vector<std::vector<size_t>> sisalla = Sisakkaisyys(R, testi);
    // Even depth is an outer ring, odd depth a hole: a field, a lake in it and an island in the
    // lake have 0, 1 and 2, so the island stays a ring of its own.
    auto syvyys = [&](size_t i) { return sisalla[i].size(); };
    // A hole belongs to the first ring, one level out, that holds it.
    std::vector<std::vector<size_t>> reiat(n);
    std::vector<char> liitetty(n, 0);
    for (size_t r = 0; r < n; ++r) {
        if (syvyys(r) % 2 == 0)
            continue;
        for (size_t q : sisalla[r])
            if (syvyys(q) + 1 == syvyys(r)) {
                reiat[q].push_back(r);
                liitetty[r] = 1;
                break;
            }
    }
    for (size_t q = 0; q < n; ++q) {
        if (reiat[q].empty())
            continue;
        bool ok = true;
        // The pointers stay valid: joining changes only R[q], whose depth is even while its holes
        // have odd depth, and R loses no elements before the end.
        std::vector<const TRengas *> h;
        for (size_t r : reiat[q])
            h.push_back(&R[r]);
        for (const TRengas *t : h)
            for (const XYZ_Type &p : *t)
                ok = ok && aarellinen(p.X) && aarellinen(p.Y);
        for (const XYZ_Type &p : R[q])
            ok = ok && aarellinen(p.X) && aarellinen(p.Y);
        if (ok) {
            LiitaLahimmat(R[q], h);
            continue;
        }
        // Points at no finite place: every pair is compared, as the grid cannot hold them.
        std::vector<size_t> jono = reiat[q];
        while (!jono.empty()) {
            // If no distance is below the start value, as with NaN, then s, b and k stay 0 and the
            // first hole is joined at its first point. One hole goes in each round, so the loop
            // ends.
            long double lahin = Rengas_Lahin_Alku;
            size_t s = 0, b = 0, k = 0;
            for (size_t si = 0; si < R[q].size(); ++si)
                for (size_t ki = 0; ki < jono.size(); ++ki) {
                    const TRengas &t = R[jono[ki]];
                    for (size_t v = 0; v < t.size(); ++v) {
                        const long double d = XYZDistance(R[q][si], t[v]);
                        if (d < lahin) {
                            lahin = d;
                            s = si;
                            b = v;
                            k = ki;
                        }
                    }
                }
            LiitaReika(R[q], s, R[jono[k]], b);
            jono.erase(jono.begin() + std::ptrdiff_t(k));
        }
    }
    // Erasing from the back does not shift the indexes still to be checked.
    for (size_t i = n; i-- > 0;)
        if (liitetty[i])
            R.erase(R.begin() + std::ptrdiff_t(i));
}

// The rings are taken by value, so merging works on this function's own list. A ring for which
// P.Kuvio gives null is left out, so the result can be shorter than the merged list.
std::vector<std::unique_ptr<TKuvio>> RakennaRenkaat(std::vector<TRengas> Renkaat, const TRengasPolitiikka &P)
{
    YhdistaReiat(Renkaat, P.SisaTesti);
    std::vector<std::unique_ptr<TKuvio>> kuviot;
    if (!P.Kuvio)
        return kuviot;
    kuviot.reserve(Renkaat.size());
    for (const TRengas &r : Renkaat)
        if (auto k = P.Kuvio(r))
            kuviot.push_back(std::move(k));
    return kuviot;
}
