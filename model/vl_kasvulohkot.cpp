/*
 * Traces parcels out of a graph of points and lines and builds the area figures from them. MakeKL
 * is the core: from a point inside a parcel it finds the nearest line and walks round the border,
 * leaving the strip sums in shared variables. The area methods and the buffer-strip tool call it
 * for each identifier or line. Regeneration refreshes the stored areas, hides the old figures,
 * then steps through the identifiers with Kuvio_SetPKL_to_KL and adds a new figure for each
 * accepted trace. The strip sums and KL_Ala must be read before the next trace replaces them.
 */
#include "model/vl_kasvulohkot.h"
#include "model/vl_pkl_apu.h"

#include "model/vl_kuviot_PTLA.h"
#include "model/vl_kuvio_tyyppi.h"
#include "model/vl_state.h"
#include "model/vl_taso.h"
#include "model/vl_undo_plk.h"
#include "model/vl_viestit.h"
#include "platform/vl_format.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace {

using vl_pkl::kartta;
using vl_pkl::pikseli;
using vl_pkl::pyorista;
using vl_pkl::xyz;





} // namespace

// ---- Tracing ---------------------------------------------------------------------------------

bool TPerusKasvuLohko::MakeKL(const XYZ_Type &Q, TXYZLista &A)
{
    // A is only appended to, so the caller passes an empty list; after a failed trace it may hold
    // part of a walk.
    KL_SK_ala = 0;
    KL_SK_pituus = 0;
    // Must come before any index is taken, because the reset may drop lines.
    PKL_PerusKasvuPisteReset();

    // The start line: the first line met by a ray from Q towards growing X.
    XYZ_Type q = Q;
    long double paras = 3e11L;
    int32_t alku = -1, edellinen = -1;
    for (const TPKL_ViivaTyyppi &l : LineList) {
        const TPKL_PisteTyyppi &a = PointList[size_t(l.Alku)];
        const TPKL_PisteTyyppi &b = PointList[size_t(l.Loppu)];
        // Raising by 0.01 may stop changing Y for huge values; then the strict tests below fail.
        while (q.Y == a.Y || q.Y == b.Y) {
            // A ray through an end point would meet two lines at once, so the ray is lifted until
            // it misses both ends: with ends at 100 and 100.01, a start at 100 moves to 100.02.
            // Only the copy q moves, and it keeps the new height for the following lines.
            const long double y = q.Y + 0.01L;
            if (y == q.Y)
                break;
            q.Y = y;
        }
        const long double ala = std::min(a.Y, b.Y), yla = std::max(a.Y, b.Y);
        // The strict range also drops horizontal lines, whose lowest and highest Y are equal, so
        // the division by U.Y - L.Y below never meets zero.
        if (!(q.Y > ala && q.Y < yla) || !(a.X > q.X || b.X > q.X))
            continue;
        const bool aAlempi = a.Y < b.Y;
        const TPKL_PisteTyyppi &L = aAlempi ? a : b;
        const TPKL_PisteTyyppi &U = aAlempi ? b : a;
        // Positive only when q lies on the smaller-X side of the line. For L (10, 0), U (10, 10)
        // and q (0, 5) the value is 100; for q (15, 5) it is -50 and the line is behind the ray. A
        // point exactly on the line gives 0 and is skipped as well.
        if ((q.Y - L.Y) * (U.X - L.X) - (q.X - L.X) * (U.Y - L.Y) <= 0)
            continue;
        // X of the line at the height of the ray: L (10, 0), U (20, 10) and height 5 give 15.
        const long double x = L.X + (U.X - L.X) * (q.Y - L.Y) / (U.Y - L.Y);
        if (x < paras) {
            paras = x;
            // The walk begins as if it had just come down this line from its upper end, which puts
            // the starting point on its right-hand side.
            alku = aAlempi ? l.Alku : l.Loppu;
            edellinen = aAlempi ? l.Loppu : l.Alku;
        }
    }

    bool tulos = false;
    if (alku >= 0) {
        int32_t C = alku, P = edellinen;
        A.push_back(xyz(PointList[size_t(C)]));
        // The lines at each point, in list order (the order decides ties): point k's lines
        // are paat[alut[k] .. alut[k + 1]).
        std::vector<int32_t> alut(PointList.size() + 1, 0);
        // Counts go one slot late so that the running sum turns them into start positions: a
        // triangle of three lines has two lines at each point and gives 0, 2, 4, 6.
        for (const TPKL_ViivaTyyppi &l : LineList) {
            ++alut[size_t(l.Alku) + 1];
            ++alut[size_t(l.Loppu) + 1];
        }
        for (size_t k = 1; k < alut.size(); ++k)
            alut[k] += alut[k - 1];
        std::vector<int32_t> paat(size_t(alut.back()));
        {
            // Separate write positions, since alut is still needed unchanged by the walk.
            std::vector<int32_t> kohta(alut.begin(), alut.end() - 1);
            for (size_t i = 0; i < LineList.size(); ++i) {
                paat[size_t(kohta[size_t(LineList[i].Alku)]++)] = int32_t(i);
                paat[size_t(kohta[size_t(LineList[i].Loppu)]++)] = int32_t(i);
            }
        }
        // The step depends only on (P, C), which takes at most 2 * lines values: a walk longer
        // than that repeats itself and never closes.
        const size_t raja = 2 * LineList.size() + 1;
        bool pysahtyi = false; // the walk ended by its own rule (closed, or no line onwards)
        for (size_t askel = 0; askel < raja; ++askel) {
            const TPKL_PisteTyyppi &c = PointList[size_t(C)];
            const TPKL_PisteTyyppi &p = PointList[size_t(P)];
            const long double dx = p.X - c.X, dy = p.Y - c.Y;
            const long double dn = std::hypot(dx, dy);
            // Lower than any score below, which range from about -3 to 1.
            long double parasPisteet = -1e11L;
            int32_t voittaja = -1, ensimmainen = -1;
            for (int32_t j = alut[size_t(C)]; j < alut[size_t(C) + 1]; ++j) {
                const int32_t i = paat[size_t(j)];
                TPKL_ViivaTyyppi &l = LineList[size_t(i)];
                // Every line back to the previous point is left out, so the walk cannot turn round
                // at a dead end.
                if (l.Alku == P || l.Loppu == P)
                    continue;
                // Set for each line compared at this corner, not just the chosen one;
                // get_linelist_all_used reads these marks.
                l.Kaytetty = true;
                if (ensimmainen < 0)
                    ensimmainen = i;
                const TPKL_PisteTyyppi &o = PointList[size_t(l.Alku == C ? l.Loppu : l.Alku)];
                const long double vx = o.X - c.X, vy = o.Y - c.Y;
                const long double n = dn * std::hypot(vx, vy);
                if (n > 0) {
                    const long double dot = dx * vx + dy * vy;
                    const long double cross = dx * vy - dy * vx;
                    // The score falls steadily as the angle grows counter-clockwise from the way
                    // back, so the highest one is the sharpest right turn and the walk stays on
                    // the border of the same parcel. With the way back to the north, a line west
                    // scores 0, south -1 and east -2, so west is taken.
                    const long double s = cross > 0 ? dot / n : -2 - dot / n;
                    if (s > parasPisteet) {
                        parasPisteet = s;
                        voittaja = i;
                    }
                } else {
                    // A zero length has no direction to compare, so the first candidate in list
                    // order is taken; a later line with a real direction can still replace it.
                    voittaja = ensimmainen;
                }
            }
            if (voittaja < 0) {
                pysahtyi = true;
                break;
            }
            const TPKL_ViivaTyyppi &w = LineList[size_t(voittaja)];
            // P must move first, because the next line finds the far end of w by comparing with
            // the new P.
            P = C;
            C = w.Alku == P ? w.Loppu : w.Alku;
            const XYZ_Type uusi = xyz(PointList[size_t(C)]);
            const XYZ_Type &ed = A.back();
            // Measured before push_back, which may move the vertices and leave ed dangling.
            const long double pituus = std::hypot(uusi.X - ed.X, uusi.Y - ed.Y);
            A.push_back(uusi);
            if (pituus > 0) {
                // Leveys can be negative, as Suojakaista stores it, and only its size counts here:
                // 50 m with width -3 adds 150 to the area and 50 to the length.
                KL_SK_ala += std::fabs(pituus * w.Leveys);
                if (w.Leveys != 0)
                    KL_SK_pituus += pituus;
            }
            // Closed only when the start point is reached along the start line; passing through
            // that point by another line goes on. The start point is therefore stored twice, and a
            // square gives five vertices.
            if (C == alku && P == edellinen) {
                pysahtyi = true;
                break;
            }
        }
        // A walk that stops for lack of a line also succeeds if it stands at the start point, so
        // true can come with a single vertex. Callers have to check the shape themselves.
        tulos = pysahtyi && C == alku;
    }
    OwnerMuutos();
    return tulos;
}

long double TPerusKasvuLohko::GetAla(const XYZ_Type &XYZ)
{
    TXYZLista A;
    // Not a pure query: the trace replaces the strip sums and sets marks on the lines. A failed
    // trace counts as area 0.
    if (!MakeKL(XYZ, A))
        return 0;
    return PKL_Pinta_ala(A);
}

void TPerusKasvuLohko::set_linelist_not_used()
{
    for (TPKL_ViivaTyyppi &l : LineList)
        l.Kaytetty = false;
}

bool TPerusKasvuLohko::get_linelist_all_used() const
{
    // An empty list counts as all used.
    for (const TPKL_ViivaTyyppi &l : LineList)
        if (!l.Kaytetty)
            return false;
    return true;
}

// ---- Areas -----------------------------------------------------------------------------------

QString TPerusKasvuLohko::Jaa_Pinta_alat(std::vector<QString> *Texts)
{
    const size_t n = TunnusPointList.size();
    // Filled beforehand so that an identifier whose trace fails keeps its place in the list with
    // 0.00.
    if (Texts)
        Texts->assign(n, QStringLiteral("0.00"));
    long double tarkka = 0, naytetty = 0;
    QString status;
    for (size_t i = 0; i < n; ++i) {
        TXYZLista A;
        if (!MakeKL(TunnusPointList[i].TunnusPiste, A))
            continue;
        TPKL_TunnusPisteTyyppi &t = TunnusPointList[i];
        long double a = PKL_Pinta_ala(A);
        if (i + 1 < n) {
            tarkka += a;
            naytetty += PKL_Pyorista2(a);
        } else if (n > 1) {
            // The last parcel takes the rounding difference, so the shown areas add up to the
            // rounded total. Exact areas 1.234, 2.344 and 1.234 show 1.23 and 2.34, and the last
            // becomes 4.81 - 3.57 = 1.24. A lone parcel is stored unrounded.
            a = PKL_Pyorista2(tarkka + a) - naytetty;
        }
        // A parcel with this marker keeps its stored area, though the text still shows the traced
        // one.
        if (t.ViranTunnus != HKL_ala)
            t.KLAla = a;
        const QString teksti = vl::formatFixed(PKL_Pyorista2(a), 2);
        if (Texts)
            (*Texts)[i] = teksti;
        status += t.UusiTunnus + QStringLiteral(": ") + teksti + QStringLiteral(" ha   ");
    }
    return status;
}

long double TPerusKasvuLohko::Get_koko_ala_tarkka()
{
    long double summa = 0;
    for (size_t i = 0; i < TunnusPointList.size(); ++i)
        summa += GetAla(TunnusPointList[i].TunnusPiste);
    return summa;
}

// ---- Buffer strips ---------------------------------------------------------------------------

void TPerusKasvuLohko::Suojakaista(bool YN_lisaa, const std::vector<QPoint> &PL)
{
    // The strip tools work on lines: the snapshot is of the lines whatever was hit before.
    const int32_t tunnus = OsuTunnusPiste;
    OsuTunnusPiste = -1;
    undo_viivat_alusta();
    for (TPKL_ViivaTyyppi &l : LineList) {
        // A line is selected only when both of its ends lie inside the drawn polygon; one that
        // merely crosses it is left out.
        l.Valittu = PointInScreenPolygon(pikseli(PointList[size_t(l.Alku)].X, PointList[size_t(l.Alku)].Y), PL) &&
                    PointInScreenPolygon(pikseli(PointList[size_t(l.Loppu)].X, PointList[size_t(l.Loppu)].Y), PL);
    }
    if (!YN_lisaa) {
        for (TPKL_ViivaTyyppi &l : LineList)
            if (l.Valittu)
                l.Leveys = 0;
    } else {
        QString teksti;
        // A refused dialog leaves the widths as they were, but the selection stays and the undo
        // step below is still completed.
        if (PKLIkkuna().SuojakaistaDialogi(teksti)) {
            long double w = 0;
            if (!vl::parseFloat(CommaToPoint(teksti), w))
                w = 0;
            // Tracing runs the reset, which may drop lines; running it once first keeps the
            // indices fixed through the loop (the selection goes with the lines).
            PKL_PerusKasvuPisteReset();
            for (size_t i = 0; i < LineList.size(); ++i) {
                if (!LineList[i].Valittu)
                    continue;
                // A copy, because the trace further down may alter LineList while the values are
                // in use.
                const TPKL_ViivaTyyppi l = LineList[i];
                const QPoint p1 = pikseli(PointList[size_t(l.Alku)].X, PointList[size_t(l.Alku)].Y);
                const QPoint p2 = pikseli(PointList[size_t(l.Loppu)].X, PointList[size_t(l.Loppu)].Y);
                const long double dx = p2.x() - p1.x(), dy = p2.y() - p1.y();
                const long double e = std::hypot(dx, dy);
                long double c;
                if (dx == 0)
                    c = dy < 0 ? -std::numbers::pi_v<long double> / 2 : std::numbers::pi_v<long double> / 2;
                else
                    c = std::atan(dy / dx) + (dx < 0 ? std::numbers::pi_v<long double> : 0);
                const long double s = c + std::numbers::pi_v<long double> / 2;
                // A test point at the middle of the line, moved 2 pixels to one side. For p1 (100,
                // 100) and p2 (200, 100) the angle c is 0 and the point is (150, 102). The side
                // follows from the direction Alku to Loppu.
                const QPoint koetin(p1.x() + pyorista(0.5L * e * std::cos(c)) + pyorista(2 * std::cos(s)),
                                    p1.y() + pyorista(0.5L * e * std::sin(c)) + pyorista(2 * std::sin(s)));
                TXYZLista A;
                bool sisalla = false;
                if (MakeKL(kartta(koetin), A) && A.size() >= 2) {
                    std::vector<QPoint> L;
                    L.reserve(A.size());
                    for (const XYZ_Type &v : A)
                        L.push_back(KT_XYZ_to_XY(v));
                    // A closed trace is not enough: from outside the parcels the ray can still
                    // meet a line and the walk runs round the outer border. Only the turning angle
                    // shows whether the point is enclosed.
                    sisalla = std::fabs(PKL_Kierros(koetin, L)) >= PKL_Kierros_Raja;
                }
                // Plus means the tested side belongs to a parcel, minus that it does not, so the
                // sign has meaning only together with the line's direction.
                if (i < LineList.size())
                    LineList[i].Leveys = sisalla ? w : -w;
            }
        }
    }
    undo_viivat_talleta();
    OsuTunnusPiste = tunnus;
    OwnerMuutos();
}

// ---- Regeneration ----------------------------------------------------------------------------

TPKL_Tulos Kuvio_SetPKL_to_KL(TKuvio &K, TXYZLista &A, XYZ_Type &TuP, XYZ_Type &TeP, QString &UusiTunnus,
                              QString &VanhaTunnus, QString &VirallinenTunnus, bool tarkistaViivat)
{
    A.clear();
    TPerusKasvuLohko *g = nullptr;
    if (K.GetHide() || !K.GetPKL(g) || !g)
        return TPKL_Tulos::Loppu;
    K.SetMuutos(true);
    // The cursor in K has passed the last identifier, which ends the caller's loop. Unused lines
    // are reported only if the caller says the earlier traces succeeded, since a rejected parcel
    // could leave its lines unmarked.
    if (K.PKL_to_KL_Piste < 0 || size_t(K.PKL_to_KL_Piste) >= g->TunnusPointList.size()) {
        if (tarkistaViivat && !g->get_linelist_all_used())
            Msg_PL_Reunaviivavirhe(K.KuvioLinkki);
        return TPKL_Tulos::Loppu;
    }
    TPKL_TunnusPisteTyyppi &t = g->TunnusPointList[size_t(K.PKL_to_KL_Piste)];
    UusiTunnus = t.UusiTunnus;
    // Without an old identifier the new one stands in, so the caller can always look up the
    // earlier figure.
    VanhaTunnus = t.VanhaTunnus.isEmpty() ? t.UusiTunnus : t.VanhaTunnus;
    VirallinenTunnus = t.ViranTunnus;
    // Cleared once read, so the next regeneration looks for the figure under the new identifier.
    t.VanhaTunnus.clear();
    TuP = t.TunnusPiste;
    TeP = t.TekstiPiste;
    KL_Ala = t.KLAla;
    // Moved on before the trace, so a rejected identifier is not tried again and the caller's loop
    // is sure to end.
    ++K.PKL_to_KL_Piste;
    // The trace may reset the graph but never drops identifiers, so t stays valid; read TuP.
    if (!g->MakeKL(TuP, A) || !PointInXYZPolygon(TuP, A)) {
        // Reached also when the trace closed but does not surround the identifier point, as
        // happens for a point outside the parcels.
        Msg_KL_Tunnuspiste_Vaarassa_Paikassa(K.KuvioLinkki, UusiTunnus);
        return TPKL_Tulos::Hylatty;
    }
    return TPKL_Tulos::Valmis;
}

namespace {

// These texts both pick out the old figures to hide and name the new ones, so a change would leave
// figures saved with the old text visible beside the new.
const QString kKASVULOHKO = QStringLiteral("KASVULOHKO");
const QString kMETSAKUVIO = QStringLiteral("METS\u00C4KUVIO");

bool regeneroi(TTaso &Taso, bool metsa)
{
    const QString &uusiLaji = metsa ? kMETSAKUVIO : kKASVULOHKO;
    auto lahde = [&](const TKuvio &k) { return metsa ? k.CheckKuvioTyyppi_PMK() : k.CheckKuvioTyyppi_PKL(); };

    // The stored areas are refreshed first: the new figures take them, and the exchange file
    // is written from them whether or not the map was painted since the last edit.
    for (const auto &k : Taso.Kuviot) {
        TPerusKasvuLohko *g = nullptr;
        if (!k->GetHide() && lahde(*k) && k->GetPKL(g) && g)
            g->Jaa_Pinta_alat();
    }

    std::vector<TKuvio *> piilotetut;
    for (const auto &k : Taso.Kuviot)
        if (!k->GetHide() && k->KuvioTyyppi == uusiLaji) {
            // Hidden rather than deleted, so that a rejected parcel can get its figure back below.
            k->SetHide();
            piilotetut.push_back(k.get());
        }

    // Taken before the loop so that figures added during it are not visited as sources.
    const size_t alkuperainen = Taso.Kuviot.size();
    TXYZLista A;
    for (size_t i = 0; i < alkuperainen; ++i) {
        TKuvio &K = *Taso.Kuviot[i];
        if (!lahde(K) || !K.SetPKL_to_KL_Start())
            continue;
        bool kaikkiOnnistui = true;
        for (;;) {
            XYZ_Type TuP, TeP;
            QString uusi, vanha, virallinen;
            const TPKL_Tulos r = Kuvio_SetPKL_to_KL(K, A, TuP, TeP, uusi, vanha, virallinen, kaikkiOnnistui);
            if (r == TPKL_Tulos::Loppu)
                break;
            if (r == TPKL_Tulos::Hylatty) {
                // The parcel keeps its old figure rather than vanishing.
                kaikkiOnnistui = false;
                // The old figure may carry either identifier: after a renaming from A to B it is
                // still stored under A. The link must match too, since other base parcels may use
                // the same letters.
                for (TKuvio *vanhaK : piilotetut)
                    if (vanhaK->GetHide() && vanhaK->KuvioLinkki == K.KuvioLinkki &&
                        (vanhaK->Kuvio_KL_kir == vanha || vanhaK->Kuvio_KL_kir == uusi))
                        vanhaK->SetNoHide();
                continue;
            }
            auto uusiK = std::make_unique<TKuvio>();
            uusiK->KuvioTyyppi = uusiLaji;
            uusiK->Kuvio_KL_kir = uusi;
            uusiK->Kuvio_KL_Vkir = virallinen;
            uusiK->KuvioLinkki = K.KuvioLinkki;
            uusiK->Kuvio_PL_tun = K.Kuvio_PL_tun;
            TAreaData *a = uusiK->AddNew<TAreaData>();
            a->type_set(1);
            a->Param.Color = 0xFFFFFF;
            a->PointList = A;
            for (const XYZ_Type &v : A)
                uusiK->SetXYZ(v);
            a->SetTuTePiste(TuP, TeP);
            // These sums belong to the trace just made inside Kuvio_SetPKL_to_KL; another trace
            // before this point would replace them.
            a->SK_ala = KL_SK_ala;
            a->SK_pituus = KL_SK_pituus;
            // The area comes from the refresh at the top, not from this ring, so the last parcel
            // keeps its rounding correction.
            a->SetAla(KL_Ala);
            uusiK->SetMuutos(true);
            Taso.AddKuvio(std::move(uusiK));
            A.clear();
        }
    }
    return false;
}

} // namespace

// The flag selects both the source figures that are read and the type given to the new ones, so
// each call replaces only its own kind.
bool PKL_to_KL(TTaso &Taso, TCanvas *) { return regeneroi(Taso, false); }
bool PMK_to_MK(TTaso &Taso, TCanvas *) { return regeneroi(Taso, true); }
