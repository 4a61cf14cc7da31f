// The hole joining against the direct search it replaces: the same rings, point by point.
#include "link/vl_renkaat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

// The direct search: every pair of the growing ring and the remaining holes' points, each join.
void YhdistaReiatSuora(std::vector<TRengas> &R, TSisaTesti testi)
{
    const size_t n = R.size();
    if (n < 2)
        return;
    std::vector<std::vector<size_t>> sisalla(n);
    for (size_t i = 0; i < n; ++i)
        for (size_t j = 0; j < n; ++j)
            if (i != j && !R[j].empty() && RingInsideRing(R[i], R[j], testi))
                sisalla[j].push_back(i);
    auto syvyys = [&](size_t i) { return sisalla[i].size(); };
    auto onSisalla = [&](size_t j, size_t i) {
        return std::find(sisalla[j].begin(), sisalla[j].end(), i) != sisalla[j].end();
    };
    std::vector<char> liitetty(n, 0);
    for (size_t q = 0; q < n; ++q) {
        if (syvyys(q) % 2 != 0)
            continue;
        std::vector<size_t> reiat;
        for (size_t r = 0; r < n; ++r)
            if (!liitetty[r] && syvyys(r) == syvyys(q) + 1 && onSisalla(r, q))
                reiat.push_back(r);
        while (!reiat.empty()) {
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
            LiitaReika(R[q], s, R[reiat[k]], b);
            liitetty[reiat[k]] = 1;
            reiat.erase(reiat.begin() + std::ptrdiff_t(k));
        }
    }
    for (size_t i = n; i-- > 0;)
        if (liitetty[i])
            R.erase(R.begin() + std::ptrdiff_t(i));
}

TRengas nelio(long double x, long double y, long double a, bool myota, bool suljettu = true)
{
    TRengas r = {{x, y, 0, 1}, {x + a, y, 0, 1}, {x + a, y + a, 0, 1}, {x, y + a, 0, 1}};
    if (suljettu)
        r.push_back(r.front());
    if (myota)
        std::reverse(r.begin(), r.end());
    return r;
}

TRengas monikulmio(std::mt19937 &g, long double x, long double y, long double r, int n, bool myota)
{
    std::uniform_real_distribution<double> kulma(0, 2 * M_PI);
    std::vector<double> a(static_cast<size_t>(n));
    for (double &k : a)
        k = kulma(g);
    std::sort(a.begin(), a.end());
    TRengas t;
    for (double k : a)
        t.push_back({x + r * std::cos(k), y + r * std::sin(k), 0, 1});
    t.push_back(t.front());
    if (myota)
        std::reverse(t.begin(), t.end());
    return t;
}

void vertaa(const std::vector<TRengas> &renkaat, const std::string &nimi)
{
    for (TSisaTesti testi : {TSisaTesti::EnsimmainenPiste, TSisaTesti::KaikkiPisteet}) {
        std::vector<TRengas> a = renkaat, b = renkaat;
        YhdistaReiat(a, testi);
        YhdistaReiatSuora(b, testi);
        ASSERT_EQ(a.size(), b.size()) << nimi;
        for (size_t i = 0; i < a.size(); ++i) {
            ASSERT_EQ(a[i].size(), b[i].size()) << nimi << " ring " << i;
            for (size_t j = 0; j < a[i].size(); ++j)
                ASSERT_TRUE(a[i][j].X == b[i][j].X && a[i][j].Y == b[i][j].Y)
                    << nimi << " ring " << i << " point " << j;
        }
    }
}

TEST(RenkaatReiat, RandomHolesJoinAsTheDirectSearchDoes)
{
    std::mt19937 g(7);
    for (int tapaus = 0; tapaus < 120; ++tapaus) {
        std::uniform_int_distribution<int> maara(1, 60), kulmia(3, 9), suunta(0, 1);
        std::uniform_real_distribution<double> paikka(-900, 900);
        std::vector<TRengas> r = {monikulmio(g, 0, 0, 1400, 40, suunta(g))};
        const int n = maara(g);
        for (int i = 0; i < n; ++i) {
            // Whole-number centres and radii often give equal distances.
            const long double x = std::round(paikka(g) / 50) * 50, y = std::round(paikka(g) / 50) * 50;
            r.push_back(tapaus % 2 ? nelio(x, y, 20, suunta(g)) : monikulmio(g, x, y, 15, kulmia(g), suunta(g)));
            if (i % 7 == 3) // an island in the hole
                r.push_back(nelio(x + 5, y + 5, 4, suunta(g)));
        }
        std::shuffle(r.begin(), r.end(), g);
        vertaa(r, "random " + std::to_string(tapaus));
    }
}

TEST(RenkaatReiat, GridsOfEqualSquaresTieAsTheDirectSearchDoes)
{
    for (int tapaus = 0; tapaus < 80; ++tapaus) {
        const int m = 1 + tapaus % 9, rivit = 1 + (tapaus / 9) % 8;
        const long double vali = 10 + tapaus % 3 * 5;
        std::vector<TRengas> r;
        // An outer square whose sides are as far from the grid as the squares are apart.
        r.push_back(nelio(-vali, -vali, vali * (std::max(m, rivit) + 1), tapaus % 4 == 1, tapaus % 5 != 2));
        for (int y = 0; y < rivit; ++y)
            for (int x = 0; x < m; ++x)
                r.push_back(nelio(x * vali, y * vali, vali / 2, tapaus % 2 == 1, tapaus % 3 != 0));
        if (tapaus % 4 == 3)
            std::reverse(r.begin(), r.end());
        vertaa(r, "grid " + std::to_string(tapaus));
    }
}

TEST(RenkaatReiat, RingsAtEqualDistancesAndNestedParcels)
{
    std::mt19937 g(11);
    for (int tapaus = 0; tapaus < 60; ++tapaus) {
        std::vector<TRengas> r;
        // Holes on a circle about the outer ring's centre: every hole as far from the centre.
        const int n = 4 + tapaus % 12;
        r.push_back(nelio(-500, -500, 1000, tapaus % 2 == 0));
        for (int i = 0; i < n; ++i) {
            const double a = 2 * M_PI * i / n;
            r.push_back(nelio(std::round(300 * std::cos(a)), std::round(300 * std::sin(a)), 30, i % 2 == 0));
        }
        // A second parcel with a hole, and a parcel inside a hole with its own holes.
        r.push_back(nelio(2000, 0, 400, false));
        r.push_back(nelio(2100, 100, 50, true));
        r.push_back(nelio(2250, 250, 100, false));
        r.push_back(nelio(2270, 270, 60, true));
        r.push_back(nelio(2280, 280, 10, false));
        r.push_back(nelio(2300, 300, 10, false));
        std::shuffle(r.begin(), r.end(), g);
        vertaa(r, "equal " + std::to_string(tapaus));
    }
}

} // namespace
