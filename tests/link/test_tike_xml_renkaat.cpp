// Chaining of agency boundary lines, the duplicate-line and open-end tests, the ring family and
// the base-parcel figures built from a record.
#include "test_tike_xml_apu.h"

#include "link/vl_renkaat.h"
#include "link/vl_tike_xml.h"
#include "model/vl_kuviot.h"
#include "model/vl_kuviot_PTLA.h"
#include "model/vl_taso.h"
#include "model/vl_tasot.h"
#include "support/vl_testenv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace vl_test;

namespace {

TRengas R(std::initializer_list<std::pair<double, double>> pts)
{
    TRengas r;
    for (auto [x, y] : pts) {
        XYZ_Type p;
        p.X = x;
        p.Y = y;
        r.push_back(p);
    }
    return r;
}

std::vector<std::pair<double, double>> pisteet(const TRengas &r)
{
    std::vector<std::pair<double, double>> v;
    for (const XYZ_Type &p : r)
        v.emplace_back(double(p.X), double(p.Y));
    return v;
}

// Signed area (m², counter-clockwise positive) of the ring closed from last to first.
long double ala(const TRengas &r)
{
    long double s = 0;
    for (size_t i = 0; i < r.size(); ++i) {
        const XYZ_Type &a = r[i], &b = r[(i + 1) % r.size()];
        s += a.X * b.Y - b.X * a.Y;
    }
    return s / 2;
}

const TRengas kUlko = R({{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}});
const TRengas kReika = R({{10, 10}, {30, 10}, {30, 30}, {10, 30}, {10, 10}});

class TikeRengasTest : public GlobalsTest {};

} // namespace

TEST_F(TikeRengasTest, ChainsLinesEndToEnd)
{
    // B's last point meets A's end: appended reversed, the joint present twice.
    const auto renkaat = ChainLines({R({{0, 0}, {10, 0}, {10, 10}}), R({{0, 0}, {0, 10}, {10, 10.01}})});
    ASSERT_EQ(renkaat.size(), 1u);
    const std::vector<std::pair<double, double>> odotettu = {{0, 0}, {10, 0}, {10, 10}, {10, 10.01}, {0, 10}, {0, 0}};
    EXPECT_EQ(pisteet(renkaat[0]), odotettu);

    // Within the tolerance the lines join; beyond it each is a ring of its own.
    for (auto [poikkeama, renkaita] : {std::pair{0.01, 1u}, {0.019, 1u}, {0.03, 2u}, {-0.03, 2u}}) {
        SCOPED_TRACE(poikkeama);
        const auto r = ChainLines({R({{0, 0}, {10, 0}}), R({{10 + poikkeama, poikkeama}, {10, 10}}),
                                   R({{10, 10}, {0, 0}})});
        EXPECT_EQ(r.size(), renkaita);
    }
    // The first line left that meets the end is taken, forward before the later lines.
    const auto r = ChainLines({R({{0, 0}, {5, 0}}), R({{9, 9}, {5, 0}}), R({{5, 0}, {7, 7}})});
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(pisteet(r[0]), (std::vector<std::pair<double, double>>{{0, 0}, {5, 0}, {5, 0}, {9, 9}}));
    EXPECT_EQ(pisteet(r[1]), (std::vector<std::pair<double, double>>{{5, 0}, {7, 7}}));
}

TEST_F(TikeRengasTest, DropsAClosedLineListedAgainFromTheSameStart)
{
    // The same closed square again from within 0.1 m of its start, once with a point far out:
    // dropped and counted, yet its points widen the box.
    TikeLohko L;
    L.reunat = {Nelio(0, 0, 100), {1, {{0.05, 0.05}, {500, 500}, {0.02, -0.05}}}, Nelio(0, 0.2, 10)};
    const TTikeLuku luku = LueTikeXML(TikeXML(QStringLiteral("1.1"), {L}));
    ASSERT_EQ(luku.Lohkot.size(), 1u);
    const Tperuslohko &P = luku.Lohkot[0];
    EXPECT_EQ(P.ylimaaraiset, 1);
    EXPECT_EQ(P.maxX, 500);
    EXPECT_EQ(P.alueList.size(), 2u); // the square 0.2 m off is kept

    // An open line is never the original of a duplicate.
    EXPECT_FALSE(CheckExtraBorderLine({R({{0, 0}, {10, 0}})}, R({{0, 0}, {5, 5}, {0, 0}})));
    EXPECT_TRUE(CheckExtraBorderLine({kUlko}, R({{0.09, -0.09}, {5, 5}, {0, 0}})));
    EXPECT_FALSE(CheckExtraBorderLine({kUlko}, R({{0.1, 0}, {5, 5}, {0, 0}}))); // strictly less
}

TEST_F(TikeRengasTest, DirectionAngleAndOrientation)
{
    constexpr long double pi = std::numbers::pi_v<long double>;
    const XYZ_Type O{};
    const struct {
        double x, y;
        long double kulma;
    } kulmat[] = {{1, 1, pi / 4},  {-1, 1, 3 * pi / 4}, {-1, -1, 5 * pi / 4}, {1, -1, 7 * pi / 4}, {1, 0, 0},
                  {-1, 0, pi},     {0, 1, pi / 2},      {0, -1, 3 * pi / 2},  {0, 0, 3 * pi / 2}};
    for (const auto &k : kulmat) {
        XYZ_Type P;
        P.X = k.x;
        P.Y = k.y;
        EXPECT_NEAR(double(DirectionAngle(P, O)), double(k.kulma), 1e-15) << k.x << "," << k.y;
    }
    const TRengas cw(kUlko.rbegin(), kUlko.rend());
    EXPECT_FALSE(RingOrientation(kUlko));
    EXPECT_TRUE(RingOrientation(cw));
    EXPECT_FALSE(RingOrientation(R({{0, 0}, {10, 0}, {0, 0}})));
    EXPECT_TRUE(SameOrientation(kUlko, kReika));
    EXPECT_FALSE(SameOrientation(kUlko, cw));
    // An open ring (as DXF gives them) counts its closing edge too: this concave clockwise
    // outline has a counter-clockwise fan about its second point.
    EXPECT_TRUE(RingOrientation(R({{0, 0}, {0, 100}, {100, 100}, {100, 0}, {90, 0}, {90, 90}, {10, 90}})));
}

TEST_F(TikeRengasTest, JoinsAHoleAtTheClosestPairAndReturnsToIt)
{
    std::vector<TRengas> renkaat = {kUlko, kReika};
    YhdistaReiat(renkaat, TSisaTesti::EnsimmainenPiste);
    ASSERT_EQ(renkaat.size(), 1u);
    const std::vector<std::pair<double, double>> odotettu = {
        {0, 0},   {10, 10}, {10, 10}, {10, 30},  {30, 30},   {30, 10},
        {10, 10}, {0, 0},   {100, 0}, {100, 100}, {0, 100}, {0, 0}};
    EXPECT_EQ(pisteet(renkaat[0]), odotettu);
    EXPECT_EQ(ala(renkaat[0]), 9600);

    // A clockwise hole is walked forward; the area is the same.
    renkaat = {kUlko, TRengas(kReika.rbegin(), kReika.rend())};
    YhdistaReiat(renkaat, TSisaTesti::EnsimmainenPiste);
    ASSERT_EQ(renkaat.size(), 1u);
    EXPECT_EQ(ala(renkaat[0]), 9600);

    // Two holes, the hole listed first; the outer ring stays, both holes go.
    renkaat = {kReika, kUlko, R({{60, 60}, {80, 60}, {80, 80}, {60, 80}, {60, 60}})};
    YhdistaReiat(renkaat, TSisaTesti::EnsimmainenPiste);
    ASSERT_EQ(renkaat.size(), 1u);
    EXPECT_EQ(ala(renkaat[0]), 9200);
}

TEST_F(TikeRengasTest, AnIslandInAHoleStaysARingOfItsOwn)
{
    const TRengas saari = R({{15, 15}, {25, 15}, {25, 25}, {15, 25}, {15, 15}});
    std::vector<TRengas> renkaat = {kUlko, kReika, saari};
    YhdistaReiat(renkaat, TSisaTesti::EnsimmainenPiste);
    ASSERT_EQ(renkaat.size(), 2u);
    EXPECT_EQ(ala(renkaat[0]), 9600);
    EXPECT_EQ(pisteet(renkaat[1]), pisteet(saari));
}

TEST_F(TikeRengasTest, InsideTestOfThePolicy)
{
    // The first point inside, the rest out: a hole for the first-point test only.
    const TRengas osittain = R({{50, 50}, {150, 50}, {150, 150}, {50, 150}, {50, 50}});
    EXPECT_TRUE(RingInsideRing(kUlko, osittain, TSisaTesti::EnsimmainenPiste));
    EXPECT_FALSE(RingInsideRing(kUlko, osittain, TSisaTesti::KaikkiPisteet));
    EXPECT_TRUE(RingInsideRing(kUlko, kReika, TSisaTesti::KaikkiPisteet));
    EXPECT_FALSE(RingInsideRing(kReika, kUlko));
    EXPECT_FALSE(RingInsideRing(kUlko, TRengas{}));

    TRengasPolitiikka P;
    P.SisaTesti = TSisaTesti::KaikkiPisteet;
    int tehty = 0;
    P.Kuvio = [&](const TRengas &) {
        ++tehty;
        return std::make_unique<TKuvio>();
    };
    EXPECT_EQ(RakennaRenkaat({kUlko, osittain}, P).size(), 2u);
    EXPECT_EQ(tehty, 2);
}

TEST_F(TikeRengasTest, OpenEndsOfAParcelsLines)
{
    EXPECT_FALSE(FindOpenEnd({kUlko, R({{0, 0}, {5, 5}}), R({{5, 5}, {0.02, 0.0}})}).has_value());
    const auto p = FindOpenEnd({R({{0, 0}, {5, 5}}), R({{5, 5}, {123.456, 678.9}})});
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(p->X, 0); // the first line's first point meets nothing
    const auto q = FindOpenEnd({R({{0, 0}, {5, 5}}), R({{0, 0}, {123.456, 678.9}})});
    ASSERT_TRUE(q.has_value());
    EXPECT_EQ(q->Y, 5);
}

TEST_F(TikeRengasTest, FiguresOfARecordGoToTheLayer)
{
    TTasot tasot;
    g_Tasot = &tasot;
    TTaso *taso = tasot.AddTaso(std::make_unique<TTaso>());
    taso->Data.Tyyppi = Taso_PL;

    Tperuslohko L;
    L.peruslohkotunnus = QStringLiteral("1234567890");
    L.srPeruslohkotunnus = QStringLiteral("17");
    L.peruslohkoala = QStringLiteral("5.25");
    L.tunnusX = 50;
    L.tunnusY = 40;
    L.alueList = {kUlko, R({{200, 0}, {300, 0}, {300, 100}, {200, 0}}), kReika};
    Tperuslohko muu = L;
    muu.peruslohkotunnus = QStringLiteral("999");

    TKuvio *k = Tee_alue({muu, L}, QStringLiteral("1234567890"), taso);
    ASSERT_EQ(taso->Kuviot.size(), 2u);
    EXPECT_EQ(k, taso->Kuviot[1].get());
    EXPECT_TRUE(taso->Muutos);
    EXPECT_TRUE(tasot.Muutos);
    for (const auto &kuvio : taso->Kuviot) {
        EXPECT_EQ(kuvio->KuvioTyyppi, QStringLiteral("PERUSLOHKO"));
        EXPECT_EQ(kuvio->kuvioID_get(), 999);
        EXPECT_EQ(kuvio->KuvioLinkki, QStringLiteral("17"));
        EXPECT_EQ(kuvio->Kuvio_PL_tun, QStringLiteral("1234567890"));
        EXPECT_TRUE(kuvio->GetMuutos());
        ASSERT_EQ(kuvio->PartCount(), 1);
        TAreaData *a = kuvio->Part(0)->AsAreaData();
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->Param.Tyyppi, 999);
        EXPECT_EQ(a->AlueTyyppi, 999);
        EXPECT_EQ(a->Param.Color, 0xFF0000u);
        EXPECT_EQ(a->pinta_ala, 5.25L);
        EXPECT_EQ(a->TunnusPiste.X, 50);
        EXPECT_EQ(a->TekstiPiste.Y, 40);
    }
    EXPECT_EQ(taso->Kuviot[0]->Part(0)->AsAreaData()->GetPointCount(), 12);
    EXPECT_EQ(taso->Kuviot[0]->MinXYZ.X, 0);
    EXPECT_EQ(taso->Kuviot[1]->MaxXYZ.X, 300);
    EXPECT_EQ(Tee_alue({L}, QStringLiteral("1"), taso), nullptr);
    g_Tasot = nullptr;
}
