/*
 * Tests whether points lie inside a fence and joins the line segments found there into one closed
 * outline. muodosta_polku converts the fence to pixels once, keeps the segments inside it, prunes
 * those with a free end, picks a start at the far left and asks seuraava_reunaviiva for the way on
 * where the path branches. The inside tests use pixels, but segments are joined by exact equality
 * of X and Y, so ends that differ even slightly do not meet.
 */
#include "model/vl_aitajaljitys.h"

#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr long double Pii = std::numbers::pi_v<long double>;

bool sama(const XYZ_Type &a, const XYZ_Type &b) { return a.X == b.X && a.Y == b.Y; }

// One step of the winding sum, brought once into [-pi, pi].
long double askel(long double a, long double edellinen)
{
    // Both angles lie in [0, 2 pi), so one correction is enough: going from 6.2 to 0.1, the
    // difference -6.1 becomes about 0.18.
    long double d = a - edellinen;
    if (d > Pii)
        d -= 2 * Pii;
    if (d < -Pii)
        d += 2 * Pii;
    return d;
}

struct TJana {
    bool Aktiivinen = false;
    XYZ_Type A, B;
};

} // namespace

long double suuntakulma(QPoint P, QPoint Q)
{
    const long double dx = P.x() - Q.x();
    const long double dy = P.y() - Q.y();
    // atan covers only the right half-plane, so a vector pointing left gets pi added: (-1, 1)
    // gives -pi/4 + pi = 3 pi/4. Two equal points come out as 3 pi/2.
    if (dx != 0) {
        if (dy > 0)
            return std::atan(dy / dx) + (dx < 0 ? Pii : 0);
        if (dy < 0)
            return std::atan(dy / dx) + (dx < 0 ? Pii : 2 * Pii);
        return dx > 0 ? 0 : Pii;
    }
    return dy > 0 ? Pii / 2 : 3 * Pii / 2;
}

bool aita_myotapaivaan(const std::vector<XYZ_Type> &Aita)
{
    // Twice the signed area, summed as triangles from the first point: (0,0), (0,1), (1,0) gives
    // -1, which is clockwise.
    long double s = 0;
    const int n = int(Aita.size());
    for (int i = 1; i + 1 < n; ++i) {
        const XYZ_Type &p0 = Aita[0], &p = Aita[size_t(i)], &q = Aita[size_t(i + 1)];
        s += (p.X - p0.X) * (q.Y - p0.Y) - (q.X - p0.X) * (p.Y - p0.Y);
    }
    return s < 0;
}

bool piste_aidan_sisalla(QPoint e, const std::vector<QPoint> &AitaXY)
{
    if (AitaXY.empty())
        return false;
    long double edellinen = suuntakulma(AitaXY[0], e);
    long double S = 0;
    for (size_t i = 1; i < AitaXY.size(); ++i) {
        const long double a = suuntakulma(AitaXY[i], e);
        S += askel(a, edellinen);
        edellinen = a;
    }
    // Closes the ring; this adds nothing when the fence already repeats its first point. The sum
    // is near 2 pi or -2 pi for a point enclosed once and near 0 for one outside.
    S += askel(suuntakulma(AitaXY[0], e), edellinen);
    return S > Jaljitys_Kierros_Raja || S < -Jaljitys_Kierros_Raja;
}

bool TJaljitys::viiva_aidan_sisalla(const XYZ_Type &E1, const XYZ_Type &E2) const
{
    std::vector<QPoint> xy;
    xy.reserve(Aita.size());
    for (const XYZ_Type &p : Aita)
        xy.push_back(Pikseli(p));
    return piste_aidan_sisalla(Pikseli(E1), xy) && piste_aidan_sisalla(Pikseli(E2), xy);
}

int seuraava_reunaviiva(const XYZ_Type &Edellinen, const XYZ_Type &C, const XYZ_Type *Ehdokkaat, int Lkm)
{
    const long double ux = Edellinen.X - C.X, uy = Edellinen.Y - C.Y;
    long double paras = -1e11L;
    int valittu = -1;
    for (int i = 0; i < Lkm; ++i) {
        const long double vx = Ehdokkaat[i].X - C.X, vy = Ehdokkaat[i].Y - C.Y;
        const long double L = std::sqrt(ux * ux + uy * uy) * std::sqrt(vx * vx + vy * vy);
        // A candidate equal to C has no direction to score; when Edellinen equals C, all are
        // skipped and -1 results.
        if (L == 0)
            continue;
        const long double cosini = (ux * vx + uy * vy) / L;
        // The score falls as the angle grows counter-clockwise from the way back. With the way
        // back (-1, 0), the candidates (0, -1), (1, 0) and (0, 1) score 0, -1 and -2, so the
        // sharpest right turn wins.
        const long double pisteet = ux * vy - uy * vx > 0 ? cosini : -2 - cosini;
        if (pisteet > paras) {
            paras = pisteet;
            valittu = i;
        }
    }
    return valittu;
}

TJaljitysTulos muodosta_polku(const TJaljitys &J, const TXYZLista &Parit)
{
    TJaljitysTulos tulos;
    if (!J.Pikseli)
        return tulos;
    std::vector<QPoint> aitaXY;
    aitaXY.reserve(J.Aita.size());
    for (const XYZ_Type &p : J.Aita)
        aitaXY.push_back(J.Pikseli(p));
    auto sisalla = [&](const XYZ_Type &p) { return piste_aidan_sisalla(J.Pikseli(p), aitaXY); };

    // 1. The segments inside the fence, at most the table's size.
    std::array<TJana, Jaljitys_Max_Janat> janat{};
    int n = 0;
    for (size_t k = 0; k + 1 < Parit.size(); k += 2) {
        if (!sisalla(Parit[k]) || !sisalla(Parit[k + 1]))
            continue;
        // Reached only by a further segment inside the fence, so exactly 501 of them do not count
        // as cut short.
        if (n == Jaljitys_Max_Janat) {
            tulos.Katkaistu = true;
            break;
        }
        janat[size_t(n)] = TJana{true, Parit[k], Parit[k + 1]};
        ++n;
    }
    tulos.Janoja = n;

    // 2. Loose ends, dropped one at a time with the scan started again.
    auto jaettu = [&](int i, const XYZ_Type &p) {
        for (int j = 0; j < n; ++j)
            if (j != i && janat[size_t(j)].Aktiivinen && (sama(janat[size_t(j)].A, p) || sama(janat[size_t(j)].B, p)))
                return true;
        return false;
    };
    // Dropping a segment can leave its neighbour with a free end, so a dangling chain goes piece
    // by piece while closed rings stay.
    for (bool pudotettiin = true; pudotettiin;) {
        pudotettiin = false;
        for (int i = 0; i < n; ++i) {
            TJana &s = janat[size_t(i)];
            if (s.Aktiivinen && (!jaettu(i, s.A) || !jaettu(i, s.B))) {
                s.Aktiivinen = false;
                pudotettiin = true;
                break;
            }
        }
    }

    // 3. The start segment: an end at the smallest X, the lower far end among ties.
    long double X0 = 3e31L, Y0 = 3e31L;
    int b = 0;
    bool yksikaan = false;
    for (int i = 0; i < n; ++i) {
        const TJana &s = janat[size_t(i)];
        if (!s.Aktiivinen)
            continue;
        yksikaan = true;
        if (s.A.X == X0) {
            if (s.B.Y < Y0) {
                b = i;
                Y0 = s.B.Y;
            }
        } else if (s.B.X == X0) {
            if (s.A.Y < Y0) {
                b = i;
                Y0 = s.A.Y;
            }
        } else {
            // Both ends are tried in turn: from X0 = 9, a segment with A.X = 5 and B.X = 3 sets X0
            // to 5, then to 3 with A as the far end.
            if (s.A.X < X0) {
                b = i;
                X0 = s.A.X;
                Y0 = s.B.Y;
            }
            if (s.B.X < X0) {
                b = i;
                X0 = s.B.X;
                Y0 = s.A.Y;
            }
        }
    }
    if (!yksikaan)
        return tulos;

    // 4. The first step by the fence's orientation.
    std::array<XYZ_Type, Jaljitys_Max_Polku> polku{};
    const TJana &alku = janat[size_t(b)];
    // The walk prefers right turns, so the first step's direction picks the side it goes round: a
    // vertical segment taken upward has larger X on its right, taken downward smaller X.
    const bool ylos = alku.A.Y < alku.B.Y;
    if (aita_myotapaivaan(J.Aita)) {
        polku[0] = ylos ? alku.A : alku.B;
        polku[1] = ylos ? alku.B : alku.A;
    } else {
        polku[0] = ylos ? alku.B : alku.A;
        polku[1] = ylos ? alku.A : alku.B;
    }
    polku[0].Z = polku[1].Z = 0;
    int N = 2;
    int viimeinen = b;

    // 5-8. The walk.
    std::array<int, Jaljitys_Max_Ehdokkaat> ehdokas{};
    std::array<XYZ_Type, Jaljitys_Max_Ehdokkaat> ehdokasPiste{};
    for (;;) {
        const XYZ_Type C = polku[size_t(N - 1)];
        const XYZ_Type &takaisin = polku[size_t(N - 2)];
        int m = 0;
        for (int i = 0; i < n && m < Jaljitys_Max_Ehdokkaat; ++i) {
            const TJana &s = janat[size_t(i)];
            // The start segment is not excluded here, because taking it again is what closes the
            // walk.
            if (!s.Aktiivinen || i == viimeinen)
                continue;
            const XYZ_Type *toinen = sama(s.A, C) ? &s.B : sama(s.B, C) ? &s.A : nullptr;
            if (!toinen || sama(*toinen, takaisin))
                continue;
            ehdokas[size_t(m)] = i;
            ehdokasPiste[size_t(m)] = *toinen;
            ++m;
        }
        // A single way on needs no scoring. A dead end, or more than five ways on, ends the run
        // without success and with an empty Polku.
        int valinta;
        if (m == 1)
            valinta = 0;
        else if (m >= 2 && m <= 5)
            valinta = seuraava_reunaviiva(takaisin, C, ehdokasPiste.data(), m);
        else
            return tulos;
        if (valinta < 0)
            return tulos;
        if (N >= Jaljitys_Max_Polku)
            return tulos;
        XYZ_Type p = ehdokasPiste[size_t(valinta)];
        p.Z = 0;
        polku[size_t(N)] = p;
        ++N;
        viimeinen = ehdokas[size_t(valinta)];
        // Tested before the closing check, so a path reaching 401 points fails even if this step
        // closed it.
        if (N > Jaljitys_Max_Polku - 1)
            return tulos;
        if (viimeinen == b)
            break;
    }
    tulos.Onnistui = true;
    tulos.Polku.assign(polku.begin(), polku.begin() + N);
    return tulos;
}
