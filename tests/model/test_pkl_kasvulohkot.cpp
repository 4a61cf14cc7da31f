// Growth parcels from the base-parcel graph: tracing, areas, buffer strips, regeneration of a
// layer's growth parcels, and the parcel copies.
#include "model/vl_kasvulohkot.h"
#include "model/vl_kopiot.h"
#include "model/vl_taso.h"
#include "model/vl_tasot.h"
#include "model/vl_undo_kartta.h"
#include "model/vl_undo_plk.h"
#include "platform/vl_codec.h"
#include "support/vl_fake_messages.h"
#include "test_pkl_apu.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace vl_test;

namespace {

// Drops everything but X and Y, so that traced rings can be compared with tables of plain number
// pairs.
std::vector<std::pair<long double, long double>> xy(const TXYZLista &A)
{
    std::vector<std::pair<long double, long double>> r;
    for (const auto &p : A)
        r.emplace_back(p.X, p.Y);
    return r;
}

// Counts the messages that begin with alku. Only the beginning is compared, so the tests do not
// depend on the rest of the wording.
int viesteja(const MessageRecorder &rec, const char *alku)
{
    int n = 0;
    for (const QString &t : rec.texts())
        n += t.startsWith(QString::fromUtf8(alku));
    return n;
}

} // namespace

class KasvulohkoTest : public PKLTest {};

// ---- Tracing ---------------------------------------------------------------------------------

TEST_F(KasvulohkoTest, TraceTable)
{
    using V = std::vector<std::pair<long double, long double>>;
    const V vasen = {{50, 0}, {0, 0}, {0, 100}, {50, 100}, {50, 0}};
    const V oikea = {{100, 0}, {50, 0}, {50, 100}, {100, 100}, {100, 0}};
    const V ulko = {{0, 0}, {50, 0}, {100, 0}, {100, 100}, {50, 100}, {0, 100}, {0, 0}};
    struct Rivi {
        const char *nimi;
        XYZ_Type Q;
        bool tulos;
        V pisteet;
        long double ala;
    };
    // The trace follows a ray from Q towards growing X and walks round the face behind the first
    // line it meets. Q at (-10, 50) meets the border A-D from outside, which gives the whole
    // outline; at (150, 50) there is nothing to meet. A ray through vertices would be ambiguous,
    // so Q is raised a little: at Y 0 it then meets N-M as usual, at Y 100 it passes above the
    // parcel. The rings are closed, and half the square is 50 x 100 m or 0.5 ha.
    const std::vector<Rivi> rivit = {
        {"left half", M(25, 50), true, vasen, 0.5L},
        {"right half", M(75, 50), true, oikea, 0.5L},
        {"left of the parcel: its outer border", M(-10, 50), true, ulko, 1.0L},
        {"right of every line", M(150, 50), false, {}, 0},
        {"at a vertex's Y: raised", M(25, 0), true, vasen, 0.5L},
        {"at the top: raised above all", M(25, 100), false, {}, 0},
    };
    for (const Rivi &r : rivit) {
        SCOPED_TRACE(r.nimi);
        TPerusKasvuLohko *g;
        auto k = graafiKuvio(g);
        jaettuNelio(*g);
        // Building the graph has set the flag, so it is cleared to show that MakeKL sets it by
        // itself, in the failing rows as well.
        k->Muutos = false;
        TXYZLista A;
        EXPECT_EQ(g->MakeKL(r.Q, A), r.tulos);
        if (r.tulos)
            EXPECT_EQ(xy(A), r.pisteet);
        EXPECT_TRUE(k->Muutos);
        EXPECT_NEAR(double(g->GetAla(r.Q)), double(r.ala), 1e-12);
    }
}

TEST_F(KasvulohkoTest, CrossingLinesAndAnIsland)
{
    // Crossing dividing lines M(50,0)-N(50,100) and W(0,50)-E(100,50) meeting at O(50,50).
    TPerusKasvuLohko risti;
    risti.PointList = {{0, 0, 0, 1},   {50, 0, 0, 3},  {100, 0, 0, 1}, {100, 50, 0, 3}, {100, 100, 0, 1},
                       {50, 100, 0, 3}, {0, 100, 0, 1}, {0, 50, 0, 3},  {50, 50, 0, 2}};
    // Eight border lines around the square, of which the last one joins point 7 to point 0. The
    // four lines below lead from the middle of each side to O (8), giving quarters of 50 x 50 m or
    // 0.25 ha.
    for (int i = 0; i < 8; ++i)
        risti.LineList.push_back({i, (i + 1) % 8, 1});
    for (int i : {1, 3, 5, 7})
        risti.LineList.push_back({i, 8, 2});
    // An island: a square of 20 m inside a square of 100 m, joined to nothing.
    TPerusKasvuLohko saari;
    saari.PointList = {{0, 0, 0, 1},  {100, 0, 0, 1}, {100, 100, 0, 1}, {0, 100, 0, 1},
                       {40, 40, 0, 2}, {60, 40, 0, 2}, {60, 60, 0, 2},    {40, 60, 0, 2}};
    // Border and island lines alternate in the list, so the result cannot come from the border
    // lines simply being stored first.
    for (int i = 0; i < 4; ++i) {
        saari.LineList.push_back({i, (i + 1) % 4, 1});
        saari.LineList.push_back({4 + i, 4 + (i + 1) % 4, 2});
    }
    struct Rivi {
        const char *nimi;
        TPerusKasvuLohko *g;
        XYZ_Type Q;
        bool tulos;
        long double ala;
        bool sisalla; // Q lies inside the traced face
    };
    // The first line to the right of Q decides. At (20, 50) that is the island's side at X 40; at
    // (20, 80) the ray passes above the island, which ends at Y 60, and meets the outer border.
    // The face is then the full square of 1 ha, with the island's 0.04 ha not taken off.
    const std::vector<Rivi> rivit = {
        {"lower left quarter", &risti, M(25, 25), true, 0.25L, true},
        {"lower right quarter", &risti, M(75, 25), true, 0.25L, true},
        {"upper left quarter", &risti, M(25, 75), true, 0.25L, true},
        {"upper right quarter", &risti, M(75, 75), true, 0.25L, true},
        {"on the island", &saari, M(50, 50), true, 0.04L, true},
        // Around the island the ray meets the island first: its ring comes back, without Q.
        {"around the island", &saari, M(20, 50), true, 0.04L, false},
        {"beside the island", &saari, M(20, 80), true, 1.0L, true},
    };
    for (const Rivi &r : rivit) {
        SCOPED_TRACE(r.nimi);
        TXYZLista A;
        EXPECT_EQ(r.g->MakeKL(r.Q, A), r.tulos);
        EXPECT_NEAR(double(PKL_Pinta_ala(A)), double(r.ala), 1e-12);
        EXPECT_EQ(PointInXYZPolygon(r.Q, A), r.sisalla);
    }
}

TEST_F(KasvulohkoTest, WalkIntoAFreeEndFails)
{
    FakePKLIkkuna ikkuna;
    TPerusKasvuLohko *g;
    auto k = graafiKuvio(g);
    jaettuNelio(*g);
    g->PointList.push_back({25, 60, 0, 2});
    // The walk for A goes from M by way of A to D, turns into the spur there and ends at a point
    // with no way on. The face of B does not touch D, so it keeps its 0.50, while the failed one
    // is reported as 0.00 and does not stop the sharing.
    g->LineList.push_back({5, 6, 2}); // a spur from D
    g->AddTunnusPiste(M(10, 20), M(10, 30), 1, "", "A", "");
    g->AddTunnusPiste(M(75, 50), M(75, 60), 1, "", "B", "");
    TXYZLista A;
    EXPECT_FALSE(g->MakeKL(M(10, 20), A));
    std::vector<QString> alat;
    g->Jaa_Pinta_alat(&alat);
    EXPECT_EQ(alat, (std::vector<QString>{"0.00", "0.50"}));
}

TEST_F(KasvulohkoTest, WalkIsBoundedOnDegenerateGraphs)
{
    TPerusKasvuLohko g;
    // A square with doubled and overlapping collinear lines and duplicate points.
    g.PointList = {{0, 0, 0, 1}, {100, 0, 0, 1}, {100, 100, 0, 1}, {0, 100, 0, 1}, {0, 0, 0, 1}, {100, 0, 0, 1},
                   {50, 0, 0, 1}};
    // Points 4 and 5 lie on top of 0 and 1, and the bottom side is there three times: as 0-1
    // twice, as 4-5, and in two pieces through point 6. At such places several lines leave in the
    // same direction, and a walk without a limit could go round for ever.
    g.LineList = {{0, 1, 1}, {1, 2, 1}, {2, 3, 1}, {3, 0, 1}, {4, 5, 1}, {0, 1, 2}, {6, 5, 2}, {4, 6, 2}, {4, 3, 1}};
    for (int x = -10; x <= 110; x += 15)
        for (int y = -5; y <= 105; y += 10) {
            TXYZLista A;
            g.MakeKL(M(x, y), A);
            // Two steps for each line, one in each direction, and two points more: 20 for these 9
            // lines. Whether a face is found does not matter here, only that the walk ends.
            EXPECT_LE(A.size(), 2 * g.LineList.size() + 2);
        }
}

// ---- Areas -----------------------------------------------------------------------------------

TEST_F(KasvulohkoTest, AreasAddUpToTheRoundedTotal)
{
    TPerusKasvuLohko g;
    TAreaData a;
    // The ring runs into the square along both cuts, at X 200.8 and X 100.4, and back out again,
    // which makes three parcels of 100.4 x 100 m or 1.004 ha.
    a.PointList = {M(0, 0),       M(100.4L, 0),   M(200.8L, 0),   M(301.2L, 0),   M(301.2L, 100), M(200.8L, 100),
                   M(200.8L, 0),  M(200.8L, 100), M(100.4L, 100), M(100.4L, 0),   M(100.4L, 100), M(0, 100)};
    g.Make_PL_to_KL(&a);
    g.AddTunnusPiste(M(50, 50), M(50, 60), 1, "", "A", "");
    g.AddTunnusPiste(M(150, 50), M(150, 60), 1, "", "B", "ala=2.5");
    g.AddTunnusPiste(M(250, 50), M(250, 60), 1, "", "C", "");
    std::vector<QString> alat;
    const QString status = g.Jaa_Pinta_alat(&alat);
    // The total, 3.012 ha, rounds to 3.01, but three times 1.00 makes 3.00. The last identifier
    // takes the difference, 3.01 - 1.00 - 1.00 = 1.01, so that the printed areas add up to the
    // printed total.
    EXPECT_EQ(alat, (std::vector<QString>{"1.00", "1.00", "1.01"}));
    EXPECT_EQ(status, "A: 1.00 ha   B: 1.00 ha   C: 1.01 ha   ");
    // The first area stays exact in KLAla and is rounded only as text, while the last one is
    // stored with its correction, as 1.01.
    EXPECT_NEAR(double(g.TunnusPointList[0].KLAla), 1.004, 1e-9);
    EXPECT_EQ(g.TunnusPointList[1].KLAla, 2.5L); // an administration area stays
    EXPECT_NEAR(double(g.TunnusPointList[2].KLAla), 1.01, 1e-9);

    // A single identifier keeps its exact area.
    TPerusKasvuLohko h;
    a.PointList = {M(0, 0), M(100.4L, 0), M(100.4L, 100), M(0, 100)};
    h.Make_PL_to_KL(&a);
    h.AddTunnusPiste(M(50, 50), M(50, 60), 1, "", "A", "");
    // With one identifier there is nothing to share out, so 1.004 is not replaced by the rounded
    // 1.00.
    h.Jaa_Pinta_alat();
    EXPECT_NEAR(double(h.TunnusPointList[0].KLAla), 1.004, 1e-9);
}

TEST_F(KasvulohkoTest, DrawingShowsAreasAndTheDragStatus)
{
    FakePKLIkkuna ikkuna;
    ikkuna.Siirto = true;
    TPerusKasvuLohko *g;
    auto k = graafiKuvio(g);
    jaettuNelio(*g);
    g->AddTunnusPiste(M(25, 50), M(25, 60), 1, "", "A", "");
    g->AddTunnusPiste(M(75, 50), M(75, 60), 1, "", "B", "");
    TRecordingCanvas C;
    C.SetFixedMetrics(6, 10);
    g->DrawNelio(C);
    QStringList tekstit;
    for (const auto &t : C.OfKind(TRecordingCanvas::kText))
        tekstit << t.text;
    EXPECT_EQ(tekstit, QStringList({"A", "0.50 ha ", "B", "0.50 ha "}));
    // The text sits 7 pixels right of the text point and 10 above it, the height of one line in
    // the fixed metrics.
    EXPECT_EQ(C.OfKind(TRecordingCanvas::kText)[0].rect.topLeft(), px(25, 60) + QPoint(7, -10));
    EXPECT_TRUE(ikkuna.Status.isEmpty()); // only while a drag is redrawn
    C.Clear();
    // The pen mode and the flag below together make this a redraw during a drag. Texts are then
    // left out, but the areas are worked out anew and go to the status line.
    C.Pen.Mode = pmNotXor;
    YN_KokoKartta_Piirto = true;
    // Zeroed so that the 0.5 found afterwards must come from a new calculation and not from the
    // first drawing.
    g->TunnusPointList[0].KLAla = 0;
    g->DrawNelio(C);
    EXPECT_EQ(C.Count(TRecordingCanvas::kText), 0);
    EXPECT_EQ(g->TunnusPointList[0].KLAla, 0.5L);
    EXPECT_EQ(ikkuna.Status, QStringList({"A: 0.50 ha   B: 0.50 ha   "}));
}

// ---- Buffer strips ---------------------------------------------------------------------------

TEST_F(KasvulohkoTest, StripMeasuresOfATracedFace)
{
    // The sign of the width gives the side and must not reach the measures: 50 m of line with a 3
    // m strip is 150 m² either way.
    for (long double w : {3.0L, -3.0L}) {
        TPerusKasvuLohko g;
        jaettuNelio(g);
        g.LineList[0].Leveys = w; // A-M
        TXYZLista A;
        ASSERT_TRUE(g.MakeKL(M(25, 50), A));
        EXPECT_EQ(KL_SK_ala, 150);
        EXPECT_EQ(KL_SK_pituus, 50);
        // The assignment empties A and then passes A itself on. The two measures are globals that
        // the latest trace sets, so after the right half, which has no strip, they must be back at
        // 0 and not still show the left half.
        ASSERT_TRUE(g.MakeKL(M(75, 50), A = {}));
        EXPECT_EQ(KL_SK_ala, 0);
    }
}

TEST_F(KasvulohkoTest, StripSideFollowsTheParcel)
{
    // A fence around A-M only (pixels of A (100, 900) and M (150, 900)).
    const std::vector<QPoint> aita = {{95, 895}, {155, 895}, {155, 905}, {95, 905}};
    for (bool kaanna : {false, true}) {
        SCOPED_TRACE(kaanna ? "stored M->A" : "stored A->M");
        FakePKLIkkuna ikkuna;
        ikkuna.Vastaukset = {{true, "3"}};
        TPerusKasvuLohko *g;
        auto k = graafiKuvio(g);
        jaettuNelio(*g);
        // The side is stored relative to the line's direction, so turning the line round has to
        // turn the sign of the width. The size is therefore checked without the sign, and the side
        // by what is drawn.
        if (kaanna)
            std::swap(g->LineList[0].Alku, g->LineList[0].Loppu);
        g->Suojakaista(true, aita);
        EXPECT_EQ(std::fabs(g->LineList[0].Leveys), 3);
        for (size_t i = 1; i < g->LineList.size(); ++i)
            EXPECT_EQ(g->LineList[i].Leveys, 0);
        TRecordingCanvas C;
        g->Draw_PL_KL(C);
        const auto viivat = C.OfKind(TRecordingCanvas::kLine);
        const auto kaista = std::find_if(viivat.begin(), viivat.end(),
                                         [](const auto &l) { return l.pen.Color == clGreen; });
        ASSERT_NE(kaista, viivat.end());
        // A strip of 3 m is 3 pixels at zoom 1, and pixel Y falls as map Y grows, so 900 - 3 = 897
        // lies inside the parcel. Outside it would be 903.
        EXPECT_EQ(kaista->points[0].y(), 897); // inside: the parcel lies above A-M
        EXPECT_EQ(kaista->points[1].y(), 897);
        EXPECT_EQ(g_UndoStack.Count(), 1);
        g_UndoStack.Undo();
        EXPECT_EQ(g->LineList[0].Leveys, 0);
        g_UndoStack.Clear();
    }
}

TEST_F(KasvulohkoTest, StripFenceAndDialogAnswers)
{
    const std::vector<QPoint> aita = {{95, 895}, {155, 895}, {155, 905}, {95, 905}};
    const std::vector<QPoint> vainA = {{95, 895}, {105, 895}, {105, 905}, {95, 905}};
    struct Rivi {
        const char *nimi;
        const std::vector<QPoint> *aita;
        bool ok;
        QString teksti;
        long double leveys;
    };
    const std::vector<Rivi> rivit = {
        {"comma", &aita, true, "1,5", -1.5L}, {"zero clears", &aita, true, "0", 0},
        {"not a number clears", &aita, true, "abc", 0}, {"empty clears", &aita, true, "", 0},
        {"cancel keeps", &aita, false, "9", 2}, {"one end in the fence", &vainA, true, "9", 2},
    };
    for (const Rivi &r : rivit) {
        SCOPED_TRACE(r.nimi);
        g_UndoStack.Clear();
        FakePKLIkkuna ikkuna;
        ikkuna.Vastaukset = {{r.ok, r.teksti}};
        TPerusKasvuLohko *g;
        auto k = graafiKuvio(g);
        jaettuNelio(*g);
        g->LineList[0].Leveys = 2;
        g->Suojakaista(true, *r.aita);
        EXPECT_EQ(g->LineList[0].Leveys, r.leveys);
        EXPECT_EQ(g_UndoStack.Count(), 1);
    }
    TPerusKasvuLohko g;
    jaettuNelio(g);
    g.LineList[0].Leveys = 2;
    g.LineList[1].Leveys = 2;
    // With false the widths are cleared without a dialog. M-B keeps its 2, because only its end M
    // lies in the fence.
    g.Suojakaista(false, aita);
    EXPECT_EQ(g.LineList[0].Leveys, 0);
    EXPECT_EQ(g.LineList[1].Leveys, 2);
}

TEST_F(KasvulohkoTest, StripDialogWarnsOverThreeMetres)
{
    MessageRecorder rec;
    EXPECT_EQ(Suojakaista_OK_Tarkistus("2,5"), 2.5L);
    EXPECT_EQ(rec.count(), 0);
    // A width over 3 m brings up a message but is still accepted and returned unchanged. Text that
    // is not a number gives 0.
    EXPECT_EQ(Suojakaista_OK_Tarkistus("3.5"), 3.5L);
    EXPECT_EQ(rec.count(), 1);
    EXPECT_EQ(Suojakaista_OK_Tarkistus("x"), 0);
}

// ---- Regeneration ----------------------------------------------------------------------------

class RegenerointiTest : public KasvulohkoTest {
protected:
    // Builds a layer with one divided base parcel and the two growth parcels of an earlier run.
    // Old and new belong together by KuvioLinkki and the letter in Kuvio_KL_kir. g stays valid
    // when k is moved into the layer, because only the owner changes and not the figure's address.
    void SetUp() override
    {
        KasvulohkoTest::SetUp();
        taso.Data.Tyyppi = 2026;
        auto k = graafiKuvio(g);
        k->KuvioLinkki = "123";
        k->Kuvio_PL_tun = "PL1";
        jaettuNelio(*g);
        g->LineList[0].Leveys = 3;
        g->AddTunnusPiste(M(25, 50), M(25, 60), 1, "", "A", "a");
        g->AddTunnusPiste(M(75, 50), M(75, 60), 1, "", "B", "b");
        graafi = taso.AddKuvio(std::move(k));
        for (const char *kirjain : {"A", "B"}) {
            auto v = std::make_unique<TKuvio>();
            v->KuvioTyyppi = "KASVULOHKO";
            v->KuvioLinkki = "123";
            v->Kuvio_KL_kir = kirjain;
            vanhat.push_back(taso.AddKuvio(std::move(v)));
        }
    }
    // The visible growth parcels in layer order. Replaced ones stay in the list as hidden figures,
    // so a plain count of the figures would include them.
    std::vector<TKuvio *> uudet() const
    {
        std::vector<TKuvio *> r;
        for (const auto &k : taso.Kuviot)
            if (!k->GetHide() && k->KuvioTyyppi == "KASVULOHKO")
                r.push_back(k.get());
        return r;
    }

    TTaso taso;
    TPerusKasvuLohko *g = nullptr;
    TKuvio *graafi = nullptr;
    std::vector<TKuvio *> vanhat;
    MessageRecorder rec;
};

TEST_F(RegenerointiTest, NewGrowthParcelsReplaceTheOld)
{
    g->TunnusPointList[0].KLAla = 9; // stale: the map was not painted since the edit
    // False is also the result of a run that went well; success shows in the figures and in the
    // absence of messages.
    EXPECT_FALSE(PKL_to_KL(taso));
    EXPECT_EQ(rec.count(), 0);
    for (TKuvio *v : vanhat)
        EXPECT_TRUE(v->GetHide());
    const auto u = uudet();
    ASSERT_EQ(u.size(), 2u);
    const char *kirjaimet[] = {"A", "B"};
    const char *viralliset[] = {"a", "b"};
    const long double sk[] = {150, 0};
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(u[i]->Kuvio_KL_kir, kirjaimet[i]);
        EXPECT_EQ(u[i]->Kuvio_KL_Vkir, viralliset[i]);
        EXPECT_EQ(u[i]->KuvioLinkki, "123");
        EXPECT_EQ(u[i]->Kuvio_PL_tun, "PL1");
        ASSERT_EQ(u[i]->PartCount(), 1);
        TAreaData *a = u[i]->Part(0)->AsAreaData();
        ASSERT_TRUE(a);
        // Four corners and the first one again at the end, as the trace returns them.
        EXPECT_EQ(a->PointList.size(), 5u);
        EXPECT_EQ(a->Param.Color, 0xFFFFFFu);
        EXPECT_EQ(a->AlueTyyppi, 1);
        // The traced 0.5 and not the stored 9, so regeneration does not depend on the map having
        // been painted.
        EXPECT_EQ(a->pinta_ala, 0.5L);
        EXPECT_EQ(a->SK_ala, sk[i]);
        // The strip length is the strip area divided by its width: 150 / 3 = 50 m on the left
        // half, and 0 on the right.
        EXPECT_EQ(a->SK_pituus, sk[i] / 3);
        EXPECT_EQ(a->TekstiPiste.Y, 60);
        EXPECT_TRUE(u[i]->Muutos);
    }
    EXPECT_EQ(u[0]->MinXYZ.X, 0);
    EXPECT_EQ(u[0]->MaxXYZ.X, 50);
}

TEST_F(RegenerointiTest, LineLeftOutOfEveryFaceIsReported)
{
    g->PointList.push_back({200, 0, 0, 1});
    g->PointList.push_back({200, 50, 0, 1});
    // A line of its own, 100 m to the right of the parcel, that no identifier's trace walks along.
    // The growth parcels are made all the same, and the message names the base parcel by its link.
    g->LineList.push_back({6, 7, 2});
    PKL_to_KL(taso);
    EXPECT_EQ(uudet().size(), 2u);
    EXPECT_EQ(viesteja(rec, "Virhe peruslohkolla 123"), 1);
}

TEST_F(RegenerointiTest, MisplacedIdentifierKeepsItsOldParcel)
{
    // A trace from (-10, 50) succeeds and returns the parcel's whole outline, as the trace table
    // shows, so success alone does not prove that an identifier is well placed: its point must
    // also lie inside the ring. D shares a face with B, which is accepted and gives two parcels of
    // the same shape.
    g->AddTunnusPiste(M(-10, 50), M(-10, 60), 1, "", "C", "");
    g->AddTunnusPiste(M(75, 50), M(75, 60), 1, "", "D", "");
    auto v = std::make_unique<TKuvio>();
    v->KuvioTyyppi = "KASVULOHKO";
    v->KuvioLinkki = "123";
    v->Kuvio_KL_kir = "C";
    TKuvio *vanhaC = taso.AddKuvio(std::move(v));
    PKL_to_KL(taso);
    EXPECT_EQ(viesteja(rec, "Kasvulohkon tunnuspiste"), 1);
    EXPECT_EQ(viesteja(rec, "Virhe peruslohkolla"), 0);
    EXPECT_FALSE(vanhaC->GetHide());
    QStringList kirjaimet;
    for (TKuvio *k : uudet())
        kirjaimet << k->Kuvio_KL_kir;
    EXPECT_EQ(kirjaimet, QStringList({"C", "A", "B", "D"})); // the old C, then the traced ones
}

TEST_F(RegenerointiTest, HiddenGraphMakesNothing)
{
    graafi->SetHide();
    PKL_to_KL(taso);
    // The old growth parcels disappear too, although a hidden graph puts nothing in their place.
    EXPECT_TRUE(uudet().empty());
    // Forest figures come only from "PERUSKUVIO".
    graafi->SetNoHide();
    PMK_to_MK(taso);
    for (const auto &k : taso.Kuviot)
        EXPECT_NE(k->KuvioTyyppi, QString::fromUtf8("METSÄKUVIO"));
    graafi->KuvioTyyppi = "PERUSKUVIO";
    PMK_to_MK(taso);
    // One figure for each identifier of the graph, A and B, just as with the growth parcels.
    int mk = 0;
    for (const auto &k : taso.Kuviot)
        mk += k->KuvioTyyppi == QString::fromUtf8("METSÄKUVIO");
    EXPECT_EQ(mk, 2);
}

// ---- Undo of a base parcel's identifier ------------------------------------------------------

class TunnusUndoTest : public KasvulohkoTest {
protected:
    // The layer list is made first because its constructor installs the undo work that these tests
    // run. The second graph carries another link and must come through undo and redo unchanged,
    // which shows that the right graph was found.
    void SetUp() override
    {
        KasvulohkoTest::SetUp();
        tasot = std::make_unique<TTasot>(); // installs the layer list's undo work
        g_Tasot = tasot.get();
        auto kl = std::make_unique<TTaso>();
        kl->Data.Tyyppi = 2026;
        kl->Status = 1;
        taso = tasot->AddTaso(std::move(kl));
        auto k = graafiKuvio(g);
        k->KuvioLinkki = "456"; // relabelled with the base parcel when the identifier was edited
        jaettuNelio(*g);
        g->AddTunnusPiste(M(25, 50), M(25, 60), 1, "", "A", "");
        g->AddTunnusPiste(M(75, 50), M(75, 60), 1, "", "B", "");
        graafi = taso->AddKuvio(std::move(k));
        // Another parcel's graph far off, at the corner a clamped pixel would stand for.
        auto muu = graafiKuvio(g2);
        muu->KuvioLinkki = "999";
        TAreaData a;
        a.PointList = {M(15000, -15000), M(15100, -15000), M(15100, -14900), M(15000, -14900)};
        g2->Make_PL_to_KL(&a);
        g2->AddTunnusPiste(M(15050, -14950), M(15050, -14940), 1, "", "A", "");
        toinen = taso->AddKuvio(std::move(muu));
        pl.KuvioTyyppi = "PERUSLOHKO";
        pl.KuvioLinkki = "456";
    }
    void TearDown() override
    {
        // The stack is emptied while the layers and figures its entries may refer to still exist;
        // only then is the layer list taken down.
        g_UndoStack.Clear();
        g_Tasot = nullptr;
        tasot.reset();
        KasvulohkoTest::TearDown();
    }
    // Link and letter of the visible growth parcels, sorted so that the order in which they were
    // regenerated does not matter.
    QStringList kasvulohkot() const
    {
        QStringList r;
        for (const auto &k : taso->Kuviot)
            if (!k->GetHide() && k->KuvioTyyppi == "KASVULOHKO")
                r << k->KuvioLinkki + k->Kuvio_KL_kir;
        r.sort();
        return r;
    }

    std::unique_ptr<TTasot> tasot;
    TTaso *taso = nullptr;
    TPerusKasvuLohko *g = nullptr, *g2 = nullptr;
    TKuvio *graafi = nullptr, *toinen = nullptr;
    TKuvio pl;
    MessageRecorder rec;
};

TEST_F(TunnusUndoTest, UndoFindsTheGraphByItsMapPointAfterAZoomInOrALongPan)
{
    struct Rivi {
        const char *nimi;
        long double zoom, minX, minY;
    };
    // At zoom 2000 the point (30, 40) falls at x = (30 - 20) * 2000 = 20000, and after the pan at
    // 30 - 200000 = -199970. Both are meant to be clamped, after which the pixel no longer leads
    // back to the map point.
    for (const Rivi &r : {Rivi{"zoom-in", 2000, 20, 35}, Rivi{"long pan", 1, 200000, -300000}}) {
        SCOPED_TRACE(r.nimi);
        state.KS->WZoom = 1;
        state.KS->WMinXYZ = M(-100, -100);
        graafi->KuvioLinkki = "456";
        pl.KuvioLinkki = "456";
        // The identifier was edited at the pixel of the map point (30, 40), inside face A.
        g_UndoStack.Submit(std::make_unique<TKartta_PL_Tunnus_UndoItem>(&pl, px(30, 40), "123", "456",
                                                                          udPL_Tunnus_edit));
        state.KS->WZoom = r.zoom;
        state.KS->WMinXYZ = M(r.minX, r.minY);
        const QPoint nyt = state.XYZ_to_XY(M(30, 40));
        int lo = 0, hi = 0;
        TState::ClampBox(lo, hi);
        ASSERT_TRUE(nyt.x() == lo || nyt.x() == hi) << "the point must lie beyond the clamp box";

        g_UndoStack.Undo(1);
        EXPECT_EQ(pl.KuvioLinkki, "123");
        EXPECT_EQ(graafi->KuvioLinkki, "123");
        EXPECT_EQ(toinen->KuvioLinkki, "999");
        // Undo relabels the graph and makes the growth parcels anew under the old link, so 456
        // must not be left on any visible one. The parcel of the other graph is listed as well,
        // with its own link.
        EXPECT_EQ(kasvulohkot(), QStringList({"123A", "123B", "999A"}));
        g_UndoStack.Redo(1);
        EXPECT_EQ(graafi->KuvioLinkki, "456");
        EXPECT_EQ(kasvulohkot(), QStringList({"456A", "456B", "999A"}));
        EXPECT_EQ(toinen->KuvioLinkki, "999");
        g_UndoStack.Clear();
    }
}

// ---- Copies ----------------------------------------------------------------------------------

class KopioTest : public KasvulohkoTest {
protected:
    // A square base parcel that is not itself in the layer. Its identifier 12345A is the number
    // and the letter that the rows of the file are compared with, and the file is looked for in
    // Tila_DIR.
    void SetUp() override
    {
        KasvulohkoTest::SetUp();
        taso.Data.Tyyppi = 2026;
        pl = alueKuvio({M(0, 0), M(100, 0), M(100, 100), M(0, 100)});
        pl->KuvioTunnus = "Pelto";
        pl->KuvioLinkki = "55";
        pl->Kuvio_PL_tun = "12345A";
        kansio = tempDir();
        state.Tila_DIR = kansio;
    }
    // Puts five header lines before the given rows, since the reader skips that many whatever they
    // contain.
    void kirjoitaDat(const QString &rivit)
    {
        QFile f(QDir(kansio).filePath("srkasvulohkot.dat"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(vl::toCp1252("h1\r\nh2\r\nh3\r\nh4\r\nh5\r\n" + rivit));
    }

    TTaso taso;
    std::unique_ptr<TKuvio> pl;
    QString kansio;
    MessageRecorder rec;
};

TEST_F(KopioTest, BaseParcelCopyAndItsRefusals)
{
    // An address that cannot be a figure, so a copy that forgot to set TK2 would be noticed. It
    // must not be followed before the call has replaced it.
    TKuvio *TK2 = reinterpret_cast<TKuvio *>(1);
    ASSERT_TRUE(Copy_PL_to_KL(taso, pl.get(), TK2));
    ASSERT_EQ(taso.Kuviot.size(), 1u);
    EXPECT_EQ(TK2, taso.Kuviot[0].get());
    EXPECT_EQ(TK2->KuvioTyyppi, "PERUSKASVU");
    EXPECT_EQ(TK2->KuvioTunnus, "Pelto");
    EXPECT_EQ(TK2->KuvioLinkki, "55");
    EXPECT_EQ(TK2->Kuvio_PL_tun, "12345A");
    TPerusKasvuLohko *g = nullptr;
    ASSERT_TRUE(TK2->GetPKL(g));
    EXPECT_EQ(g->LineList.size(), 4u);
    g_UndoStack.Undo();
    // Undoing the copy hides the figure and does not remove it, so TK2 stays usable and redo can
    // show the same figure again.
    EXPECT_TRUE(TK2->GetHide());
    g_UndoStack.Redo();

    // Refusals leave the layer as it was.
    EXPECT_FALSE(Copy_PL_to_KL(taso, pl.get(), TK2));
    EXPECT_EQ(TK2, nullptr);
    EXPECT_EQ(rec.count(), 1);
    pl->KuvioLinkki.clear();
    EXPECT_FALSE(Copy_MR_to_MK(taso, pl.get(), TK2));
    EXPECT_EQ(rec.count(), 2);
    EXPECT_NE(rec.texts()[0], rec.texts()[1]);
    // A figure with a good link but no area part: there is no ring to build a graph from, so
    // nothing is added to the layer or the undo stack.
    auto tyhja = std::make_unique<TKuvio>();
    tyhja->KuvioLinkki = "77";
    EXPECT_FALSE(Copy_PL_to_KL(taso, tyhja.get(), TK2));
    EXPECT_EQ(taso.Kuviot.size(), 1u);
    EXPECT_EQ(g_UndoStack.Count(), 1);
}

TEST_F(KopioTest, AdministrationParcelTakesItsRowOfTheFile)
{
    // The first row has the right number but the wrong letter. The second and third both match,
    // and the earlier one wins, so the link becomes 77 and replaces the parcel's own 55.
    kirjoitaDat("99;12345;B;x\r\n77;12345;A;y\r\n88;12345;A;z\r\n");
    TKuvio *TK2 = nullptr;
    ASSERT_TRUE(Copy_HKL_to_KL(taso, pl.get(), TK2, "1.23"));
    EXPECT_TRUE(taso.Data.HKL);
    EXPECT_EQ(TK2->KuvioLinkki, "77");
    TPerusKasvuLohko *g = nullptr;
    ASSERT_TRUE(TK2->GetPKL(g));
    ASSERT_EQ(g->TunnusPointList.size(), 1u);
    const auto &t = g->TunnusPointList[0];
    EXPECT_EQ(t.UusiTunnus, "A");
    EXPECT_EQ(t.KL_NRO, "77");
    EXPECT_EQ(t.ViranTunnus, HKL_ala);
    EXPECT_EQ(t.KLAla, 1.23L);
    EXPECT_EQ(t.TunnusPiste.X, 50);
    EXPECT_EQ(t.TunnusPiste.Y, 30);
}

TEST_F(KopioTest, AdministrationCopyFailsWithoutARow)
{
    struct Rivi {
        const char *nimi;
        const char *dat; // nullptr: no file
        QString tunnus;
    };
    // In the last row both the file and the parcel have an empty number and letter. They would be
    // equal, yet an empty identifier must not count as a match.
    for (const Rivi &r : {Rivi{"no file", nullptr, "12345A"}, Rivi{"no matching row", "99;12345;B\r\n", "12345A"},
                          Rivi{"empty identifier", "99;;\r\n", ""}}) {
        SCOPED_TRACE(r.nimi);
        // The folder is shared by the rows of the table, so the file of the row before has to go
        // first.
        QFile::remove(QDir(kansio).filePath("srkasvulohkot.dat"));
        if (r.dat)
            kirjoitaDat(r.dat);
        pl->Kuvio_PL_tun = r.tunnus;
        TKuvio *TK2 = nullptr;
        EXPECT_FALSE(Copy_HKL_to_KL(taso, pl.get(), TK2, "1.23"));
        EXPECT_EQ(TK2, nullptr);
        EXPECT_TRUE(taso.Kuviot.empty());
        EXPECT_FALSE(taso.Data.HKL);
    }
}

// The sibling's growth-parcel file: five header lines, then link;base parcel;letter rows.
TEST(SRKasvulohkotTest, LinesBecomeRows)
{
    using R = TSRKasvulohko;
    const struct {
        const char *nimi;
        QByteArray tavut;
        QList<R> rivit;
    } tapaukset[] = {
        {"header only", "a;b;c\r\n2\r\n3\r\n4\r\n5\r\n", {}},
        {"rows, blanks trimmed, extra fields, no final line end",
         "1\n2\n3\n4\n5\n 77 ; 12345 ; A ;x\r\n88;12345;B",
         {R{"77", "12345", "A"}, R{"88", "12345", "B"}}},
        {"short and empty lines give no row", "1\n2\n3\n4\n5\n\r\n99;12345\r\n;;\r\n", {R{"", "", ""}}},
        {"Windows-1252, trailing CRs dropped", "1\n2\n3\n4\n5\n5;\xc4\xe4;\xd6\r\r\n", {R{"5", "Ää", "Ö"}}},
        {"fewer than five lines", "1\n2\n3", {}},
        {"empty", "", {}},
    };
    for (const auto &t : tapaukset)
        EXPECT_EQ(Jasenna_SRKasvulohkot(t.tavut), t.rivit) << t.nimi;
}

TEST_F(KopioTest, LabelPointTakesALaterCandidate)
{
    // An L: the centre and the point beside the leftmost vertex lie outside, (10, 10) inside.
    const TXYZLista L = {M(0, 0), M(100, 0), M(100, 20), M(20, 20), M(0, 100)};
    auto k = alueKuvio(L);
    XYZ_Type p = HKL_Tunnuspiste(*k, L);
    EXPECT_EQ(p.X, 10);
    EXPECT_EQ(p.Y, 10);
    // A thin strip along the other diagonal: only (MinX + 1, Y of the leftmost vertex) is inside.
    const TXYZLista ohut = {M(0, 100), M(0, 99), M(99, 0), M(100, 0), M(100, 1), M(1, 100)};
    auto o = alueKuvio(ohut);
    p = HKL_Tunnuspiste(*o, ohut);
    // Two vertices share the smallest X, 0, and the Y of the later one, 99, is used; one metre to
    // the right of it lies within the strip.
    EXPECT_EQ(p.X, 1);
    EXPECT_EQ(p.Y, 99);
}

// ---- End to end ------------------------------------------------------------------------------

TEST_F(KopioTest, CopyDivideRegenerateAndStore)
{
    // The reader creates parts by their registered class, so the classes must be known before the
    // layer is read back below.
    RegisterTasoClasses();
    RegisterPKLClasses();
    TKuvio *TK2 = nullptr;
    ASSERT_TRUE(Copy_PL_to_KL(taso, pl.get(), TK2));
    TPerusKasvuLohko *g = nullptr;
    ASSERT_TRUE(TK2->GetPKL(g));
    // The dividing line from the bottom edge to the top edge, as the tool draws it.
    XYZ_Type xyz;
    // Osuiko does two jobs here: it remembers the hit line in the graph and returns the position
    // on it. The next step splits that remembered line, so each pair of calls must stay together
    // and in this order.
    ASSERT_EQ(g->Osuiko(px(50, 0), xyz), osui_Viivaan);
    g->PKL_Alku_Viiva(nullptr, xyz, 1);
    ASSERT_EQ(g->Osuiko(px(50, 100), xyz), osui_Viivaan);
    g->PKL_Loppu_Viiva(nullptr, xyz, 1);
    g->AddTunnusPiste(M(25, 50), M(25, 60), 1, "", "A", "");
    g->AddTunnusPiste(M(75, 50), M(75, 60), 1, "", "B", "");
    PKL_to_KL(taso);
    ASSERT_EQ(taso.Kuviot.size(), 3u);

    // The bytes go straight into a fresh layer without a file between, so what is compared below
    // has passed through both writer and reader.
    TTaso luettu;
    ASSERT_TRUE(luettu.LueTasoTiedosto(taso.TasoTiedostoBytes()));
    ASSERT_EQ(luettu.Kuviot.size(), 3u);
    TPerusKasvuLohko *h = nullptr;
    ASSERT_TRUE(luettu.Kuviot[0]->GetPKL(h));
    ASSERT_EQ(h->LineList.size(), g->LineList.size());
    for (size_t i = 0; i < h->LineList.size(); ++i) {
        EXPECT_EQ(h->LineList[i].Alku, g->LineList[i].Alku);
        EXPECT_EQ(h->LineList[i].Loppu, g->LineList[i].Loppu);
        EXPECT_EQ(h->LineList[i].Tyyppi, g->LineList[i].Tyyppi);
    }
    EXPECT_EQ(h->PointList, g->PointList);
    // Figure 0 is the graph, and the growth parcels follow in the order of their identifiers.
    for (int i : {1, 2}) {
        const TKuvio &k = *luettu.Kuviot[size_t(i)];
        EXPECT_EQ(k.KuvioTyyppi, "KASVULOHKO");
        EXPECT_EQ(k.KuvioLinkki, "55");
        EXPECT_EQ(k.Kuvio_KL_kir, i == 1 ? "A" : "B");
        ASSERT_EQ(k.PartCount(), 1);
        EXPECT_EQ(k.Part(0)->AsAreaData()->pinta_ala, 0.5L);
    }
    EXPECT_EQ(rec.count(), 0);
}

TEST_F(KopioTest, SavedMapListsTheGrowthParcels)
{
    TTasot tasot;
    g_Tasot = &tasot;
    state.Kartta_DIR = kansio;
    state.KarttaFile = QDir(kansio).filePath("kartta.V3K");
    auto uusi = std::make_unique<TTaso>();
    uusi->Data.Nimi = "Kasvu";
    uusi->Data.Tied = "kasvu.V3T";
    uusi->Data.Tyyppi = 2026;
    uusi->Status = 1;
    uusi->Status2 = 1;
    TTaso &t = *tasot.AddTaso(std::move(uusi));

    TKuvio *TK2 = nullptr;
    ASSERT_TRUE(Copy_PL_to_KL(t, pl.get(), TK2));
    TPerusKasvuLohko *g = nullptr;
    ASSERT_TRUE(TK2->GetPKL(g));
    XYZ_Type xyz;
    ASSERT_EQ(g->Osuiko(px(30, 0), xyz), osui_Viivaan);
    g->PKL_Alku_Viiva(nullptr, xyz, 1);
    ASSERT_EQ(g->Osuiko(px(30, 100), xyz), osui_Viivaan);
    g->PKL_Loppu_Viiva(nullptr, xyz, 1);
    g->AddTunnusPiste(M(15, 50), M(15, 60), 1, "", "A", "a");
    g->AddTunnusPiste(M(65, 50), M(65, 60), 1, "", "B", "");
    // PKL_to_KL is not called in this test; saving makes the growth parcels itself before it lists
    // them. The result is kept in a variable because a failed ASSERT returns at once, and g_Tasot
    // would then still point to the local layer list.
    const bool ok = tasot.Talleta();
    g_Tasot = nullptr;
    ASSERT_TRUE(ok);

    QFile f(QDir(kansio).filePath("lohkot.dat"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString kartta = state.KarttaFile;
    // The line at X 30 gives 30 x 100 m or 0.30 ha and 70 x 100 m or 0.70 ha. A missing official
    // letter, as for B, leaves its field empty but keeps the semicolon, so the area stays in the
    // same column.
    EXPECT_EQ(vl::fromCp1252(f.readAll()), ";KL;2026;55;A;;a;0.30;" + kartta + "\r\n;KL;2026;55;B;;;0.70;" + kartta + "\r\n");
    EXPECT_EQ(rec.count(), 0);
}
