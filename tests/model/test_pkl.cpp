// The base-parcel graph: payload, building from a ring, hit tests, edits, undo, drawing.
#include "model/vl_peruskasvulohko.h"
#include "model/vl_undo_plk.h"
#include "support/vl_fake_link.h"
#include "support/vl_fake_messages.h"
#include "test_pkl_apu.h"

#include <gtest/gtest.h>

using namespace vl_test;

namespace {

// Holds copies of the point and line lists, so a later edit of the live graph cannot reach it.
// Identifier points, colour and hit indexes are left out, so two equal snapshots say nothing about
// those.
struct Tila {
    TPKL_PisteLista p;
    TPKL_ViivaLista l;
};
Tila tila(const TPerusKasvuLohko &g) { return {g.PointList, g.LineList}; }
// Order counts: the lists are compared element by element, so the same lines stored at other
// indexes make a different state. Lines name points by index, so an undo that only restored the
// shape would not be enough.
bool operator==(const Tila &a, const Tila &b) { return a.p == b.p && a.l == b.l; }

QByteArray payload(const TPerusKasvuLohko &g)
{
    TStreamWriter w;
    g.WriteData(w);
    return w.Data();
}

// Reads b into g and also requires the reader to stand at the end, so a field that is written but
// not read back fails here even when the fields that were read are right.
void lue(TPerusKasvuLohko &g, const QByteArray &b)
{
    TStreamReader r(b);
    g.ReadData(r);
    EXPECT_TRUE(r.AtEnd());
}

} // namespace

class PKLGraafiTest : public PKLTest {};

// ---- Payload ---------------------------------------------------------------------------------

TEST_F(PKLGraafiTest, PayloadBytesAndRoundTrip)
{
    TPerusKasvuLohko *g;
    // Keep k in scope for as long as g is used: g is a bare pointer to a part of k's figure. The
    // same pair of variables comes back in later tests, also where k is not mentioned again.
    auto k = graafiKuvio(g);
    jaettuNelio(*g);
    g->Param.Color = 0x123456;
    // The last argument has a special form: "ala=1.25" ends up as the marker HKL_ala in
    // ViranTunnus and the number 1.25 in KLAla, not as plain text.
    g->AddTunnusPiste(M(25, 50), M(25, 60), 1, "17", "A", "ala=1.25");
    g->AddTunnusPiste(M(75, 50), M(75, 60), 0, "18", QString::fromUtf8("Ä"), "B");
    // A negative width is legal, because the sign tells on which side of the stored line the strip
    // lies. The payload must therefore keep the sign.
    g->LineList[0].Leveys = -2.5L;
    ASSERT_EQ(g->PointList.size(), 6u);
    ASSERT_EQ(g->LineList.size(), 7u);

    const QByteArray b1 = payload(*g);
    // Pins the start of the stream byte for byte. The round trip below would still pass if writer
    // and reader changed together, but payloads stored earlier could then no longer be read.
    EXPECT_EQ(b1.left(8), QByteArray::fromHex("0200020002010200"));

    TPerusKasvuLohko h;
    // The target starts with an identifier point of its own. The checks below then show that
    // reading replaces the list (2 entries, not 3) and leaves no old VanhaTunnus behind in entry
    // 0.
    h.TunnusPointList.resize(1);
    h.TunnusPointList[0].VanhaTunnus = "x";
    lue(h, b1);
    EXPECT_EQ(payload(h), b1);
    EXPECT_EQ(h.Param.Color, 0x123456u);
    ASSERT_EQ(h.TunnusPointList.size(), 2u);
    EXPECT_EQ(h.TunnusPointList[0].ViranTunnus, HKL_ala);
    EXPECT_EQ(h.TunnusPointList[0].KLAla, 1.25L);
    EXPECT_EQ(h.TunnusPointList[1].UusiTunnus, QString::fromUtf8("Ä"));
    EXPECT_TRUE(h.TunnusPointList[0].VanhaTunnus.isEmpty());
    EXPECT_EQ(h.LineList[0].Leveys, -2.5L);
    EXPECT_EQ(h.PointList, g->PointList);
    EXPECT_EQ(h.OsuTunnusPiste, -1);
}

TEST_F(PKLGraafiTest, PayloadWithoutWidthsReadsZeroWidths)
{
    TStreamWriter w;
    // The third header integer is 0 here and 1 in the hand-made payload of the next test. With 0 a
    // line record is three integers; with 1 two floats and one more integer follow them.
    for (int v : {0, 0, 0, 0, 255})
        w.WriteInteger(v);
    w.WriteListBegin();
    w.WriteListEnd();
    w.WriteListBegin();
    for (int i = 0; i < 2; ++i) {
        w.WriteFloat(i);
        w.WriteFloat(0);
        w.WriteFloat(0);
        w.WriteInteger(1);
    }
    w.WriteListEnd();
    w.WriteListBegin();
    // Alku 0, Loppu 1 and Tyyppi 1 with nothing after them, so the reader has to supply Leveys 0
    // by itself instead of taking it from the stream.
    for (int v : {0, 1, 1})
        w.WriteInteger(v);
    w.WriteListEnd();
    TPerusKasvuLohko g;
    lue(g, w.Data());
    ASSERT_EQ(g.LineList.size(), 1u);
    EXPECT_EQ(g.LineList[0].Leveys, 0);
    EXPECT_EQ(g.LineList[0].Loppu, 1);
}

TEST_F(PKLGraafiTest, DamagedPayloadThrowsAndKeepsThePart)
{
    TPerusKasvuLohko *g;
    auto k = graafiKuvio(g);
    jaettuNelio(*g);
    g->AddTunnusPiste(M(25, 50), M(25, 60), 1, "17", "A", "");
    const QByteArray b = payload(*g);
    // Cuts the payload at each length from nothing to one byte short. The target holds a graph of
    // 7 lines beforehand, so a read that filled the live lists as it went along would show up as a
    // shorter list.
    for (int n = 0; n < b.size(); ++n) {
        TPerusKasvuLohko h;
        jaettuNelio(h);
        TStreamReader r(b.left(n));
        EXPECT_THROW(h.ReadData(r), EStreamError) << n;
        EXPECT_EQ(h.LineList.size(), 7u);
    }
    // A line naming a point that does not exist.
    TPerusKasvuLohko h;
    TStreamWriter w;
    for (int v : {0, 0, 1, 0, 0})
        w.WriteInteger(v);
    w.WriteListBegin();
    w.WriteListEnd();
    w.WriteListBegin();
    w.WriteFloat(0);
    w.WriteFloat(0);
    w.WriteFloat(0);
    w.WriteInteger(1);
    w.WriteListEnd();
    w.WriteListBegin();
    // Alku 9 is out of range, as the list holds just point 0. That point could be read without
    // error, so the empty PointList below shows that nothing is taken over until the whole payload
    // has been accepted.
    for (int v : {0, 9, 1})
        w.WriteInteger(v);
    w.WriteFloat(0);
    w.WriteFloat(0);
    w.WriteInteger(0);
    w.WriteListEnd();
    TStreamReader r(w.Data());
    EXPECT_THROW(h.ReadData(r), EStreamError);
    EXPECT_TRUE(h.PointList.empty());
}

// ---- Building from a ring --------------------------------------------------------------------

TEST_F(PKLGraafiTest, MakeFromRing)
{
    using L = TPKL_ViivaTyyppi;
    struct Rivi {
        const char *nimi;
        std::vector<XYZ_Type> rengas;
        std::vector<int> pistetyypit;
        std::vector<std::array<int, 3>> viivat; // Alku, Loppu, Tyyppi
    };
    const std::vector<Rivi> rivit = {
        {"square", {M(0, 0), M(100, 0), M(100, 100), M(0, 100)}, {1, 1, 1, 1},
         {{0, 1, 1}, {1, 2, 1}, {2, 3, 1}, {0, 3, 1}}},
        {"walks M-N back and forth",
         {M(0, 0), M(50, 0), M(100, 0), M(100, 100), M(50, 100), M(50, 0), M(50, 100), M(0, 100)},
         {1, 3, 1, 1, 3, 1},
         {{0, 1, 1}, {1, 2, 1}, {2, 3, 1}, {3, 4, 1}, {4, 1, 2}, {4, 5, 1}, {0, 5, 1}}},
        {"repeats its first vertex", {M(0, 0), M(100, 0), M(100, 100), M(0, 100), M(0, 0)}, {1, 1, 1, 1},
         {{0, 1, 1}, {1, 2, 1}, {2, 3, 1}, {3, 0, 1}, {0, 0, 1}}},
    };
    for (const Rivi &r : rivit) {
        SCOPED_TRACE(r.nimi);
        TPerusKasvuLohko *g;
        auto k = graafiKuvio(g);
        auto alue = alueKuvio(r.rengas);
        // The result is false although the graph was built, and it is false for the ignored point
        // part further down too. Callers cannot tell the two apart by it; the lists can.
        EXPECT_FALSE(g->Make_PL_to_KL(alue->Part(0)));
        EXPECT_TRUE(k->Muutos);
        std::vector<int> tyypit;
        for (const auto &p : g->PointList)
            tyypit.push_back(p.Tyyppi);
        EXPECT_EQ(tyypit, r.pistetyypit);
        std::vector<std::array<int, 3>> viivat;
        for (const L &l : g->LineList)
            viivat.push_back({l.Alku, l.Loppu, l.Tyyppi});
        EXPECT_EQ(viivat, r.viivat);
        EXPECT_EQ(k->MinXYZ.X, 0);
        EXPECT_EQ(k->MaxXYZ.Y, 100);
    }
    // The self-loop of the repeated vertex goes with the reset.
    TPerusKasvuLohko g;
    TAreaData a;
    a.PointList = rivit[2].rengas;
    g.Make_PL_to_KL(&a);
    g.PKL_PerusKasvuPisteReset();
    EXPECT_EQ(g.LineList.size(), 4u);
    // Anything but an area part is ignored.
    TPointData piste;
    EXPECT_FALSE(g.Make_PL_to_KL(&piste));
    EXPECT_EQ(g.LineList.size(), 4u);
}

// ---- Hit test --------------------------------------------------------------------------------

TEST_F(PKLGraafiTest, HitPriorityAndTolerances)
{
    struct Rivi {
        const char *nimi;
        QPoint P;
        TOsuiko tulos;
        int piste, viiva, tunnus;
        XYZ_Type xyz;
    };
    // A point is hit up to 4 pixels away and a line up to 5. For the click at (25, 5) the returned
    // position lies on A-M at the click's distance from A, the root of 25² + 5² or about 25.5, and
    // not at the foot of the perpendicular, 25.
    const std::vector<Rivi> rivit = {
        {"text point over identifier point", px(25, 50), osui_TunnusTekstiPisteeseen, -1, -1, 0, M(25, 50)},
        {"identifier point", px(75, 50), osui_TunnusPisteeseen, -1, -1, 1, M(75, 50)},
        {"growth point over an earlier border point", px(100, 1), osui_Pisteeseen, 6, -1, -1, M(100, 2)},
        {"point 4 px off", px(0, 4), osui_Pisteeseen, 0, -1, -1, M(0, 0)},
        {"point 5 px off is missed: the line", px(0, 5), osui_Viivaan, -1, 6, -1, M(0, 5)},
        {"line 5 px off", px(25, 5), osui_Viivaan, -1, 0, -1, M(std::hypot(25.0L, 5.0L), 0)},
        {"line 6 px off is missed: inside", px(25, 6), osui_Alueeseen, -1, -1, -1, M(25, 6)},
        {"outside", px(150, 50), osui_Ohi, -1, -1, -1, M(-1, -1)},
    };
    for (const Rivi &r : rivit) {
        SCOPED_TRACE(r.nimi);
        TPerusKasvuLohko *g;
        auto k = graafiKuvio(g);
        jaettuNelio(*g);
        g->AddTunnusPiste(M(25, 50), M(25, 50), 1, "", "A", "");
        g->AddTunnusPiste(M(75, 50), M(75, 80), 1, "", "B", "");
        // Point 6 at (100, 2) and corner B at (100, 0) are both one pixel from the click at (100,
        // 1). The type-2 point has to win although B comes first in the list.
        g->PointList.push_back({100, 2, 0, 2});
        // A start value that no hit in the table returns, so the last row can show that a miss
        // leaves xyz untouched.
        XYZ_Type xyz = M(-1, -1);
        EXPECT_EQ(g->Osuiko(r.P, xyz), r.tulos);
        EXPECT_EQ(g->OsuPiste, r.piste);
        EXPECT_EQ(g->OsuViiva, r.viiva);
        EXPECT_EQ(g->OsuTunnusPiste, r.tunnus);
        EXPECT_NEAR(double(xyz.X), double(r.xyz.X), 1e-9);
        EXPECT_NEAR(double(xyz.Y), double(r.xyz.Y), 1e-9);
    }
}

TEST_F(PKLGraafiTest, HitKeepsThePointOfAFigureBeingMoved)
{
    TPerusKasvuLohko *g;
    auto k = graafiKuvio(g);
    jaettuNelio(*g);
    g->OsuPiste = 3;
    // While YNitse is set, a hit on something other than a point must not clear OsuPiste, or a
    // move in progress would lose its point. Without it the same click sets OsuPiste to -1.
    k->YNitse = true;
    XYZ_Type xyz;
    EXPECT_EQ(g->Osuiko(px(25, 0), xyz), osui_Viivaan);
    EXPECT_EQ(g->OsuPiste, 3);
    k->YNitse = false;
    EXPECT_EQ(g->Osuiko(px(25, 0), xyz), osui_Viivaan);
    EXPECT_EQ(g->OsuPiste, -1);
}

// ---- Deleting points and lines ---------------------------------------------------------------

TEST_F(PKLGraafiTest, PointDelete)
{
    struct Rivi {
        const char *nimi;
        int piste;
        size_t viivoja;
        int tyyppi;
    };
    // A deleted point stays in PointList with type 0, since lines name points by index and
    // removing it would shift the later ones. M has three lines (A-M, M-B, N-M), so no single line
    // could take their place and the graph stays as it is; the call still returns true and adds an
    // undo entry.
    for (const Rivi &r : {Rivi{"two lines merge", 2, 6, 0}, Rivi{"no line", 6, 7, 0},
                          Rivi{"three lines: nothing changes", 1, 7, 3}}) {
        SCOPED_TRACE(r.nimi);
        // The stack is shared by the rows, and the count of 1 below holds only when each row
        // starts with an empty one.
        g_UndoStack.Clear();
        TPerusKasvuLohko *g;
        auto k = graafiKuvio(g);
        jaettuNelio(*g);
        g->PointList.push_back({10, 10, 0, 1});
        const Tila ennen = tila(*g);
        g->Set_osui_piste(r.piste);
        EXPECT_TRUE(g->point_del());
        EXPECT_EQ(g->LineList.size(), r.viivoja);
        EXPECT_EQ(g->PointList[size_t(r.piste)].Tyyppi, r.tyyppi);
        EXPECT_EQ(g_UndoStack.Count(), 1);
        g_UndoStack.Undo();
        EXPECT_TRUE(tila(*g) == ennen);
    }
    // B (2) had M-B and B-C: M-B now runs to C.
    TPerusKasvuLohko *g;
    auto k = graafiKuvio(g);
    jaettuNelio(*g);
    g->Set_osui_piste(2);
    g->point_del();
    EXPECT_EQ(g->LineList[1].Alku, 1);
    EXPECT_EQ(g->LineList[1].Loppu, 3);
    EXPECT_EQ(g->OsuPiste, -1);
}

TEST_F(PKLGraafiTest, LineDeleteTakesTheDanglingChain)
{
    TPerusKasvuLohko *g;
    auto k = graafiKuvio(g);
    jaettuNelio(*g);
    // M-N split at X(50,50), and a chain X-Y-Z hanging from X.
    g->Set_osui_viiva(4);
    ASSERT_TRUE(g->point_to_line_add(M(50, 50))); // X = 6, lines N-X (4) and X-M (7)
    g->PointList.push_back({25, 50, 0, 2});        // Y = 7
    g->PointList.push_back({25, 25, 0, 2});        // Z = 8
    g->LineList.push_back({6, 7, 2});
    g->LineList.push_back({7, 8, 2});
    // Splitting the line has set OsuViiva back to -1, so the line to delete must be chosen again.
    g->Set_osui_viiva(4);
    // Ten lines become six. Once N-X is gone, X-M, X-Y and Y-Z no longer divide anything, so they
    // go as well, and the six border lines remain. The single undo entry covers all four.
    g->pklPoistaViiva(nullptr);
    ASSERT_EQ(g->LineList.size(), 6u);
    for (const auto &l : g->LineList)
        EXPECT_EQ(l.Tyyppi, 1);
    for (int i : {6, 7, 8})
        EXPECT_EQ(g->PointList[size_t(i)].Tyyppi, 0) << i;
    EXPECT_EQ(g->PointList[1].Tyyppi, 1); // M is a plain border point again
    EXPECT_EQ(g_UndoStack.Count(), 1);
}

// ---- Reset -----------------------------------------------------------------------------------

TEST_F(PKLGraafiTest, ResetTypesAndPullsApartTinyLines)
{
    TPerusKasvuLohko g;
    jaettuNelio(g);
    // Wrong types on purpose: the reset must work them out from the lines alone, giving 3 at M and
    // N, where the dividing line meets the border, and 1 at the corners.
    for (auto &p : g.PointList)
        p.Tyyppi = 2;
    g.PKL_PerusKasvuPisteReset();
    std::vector<int> tyypit;
    for (const auto &p : g.PointList)
        tyypit.push_back(p.Tyyppi);
    EXPECT_EQ(tyypit, (std::vector<int>{1, 3, 1, 1, 3, 1}));

    TPerusKasvuLohko h;
    // The ends lie 0.005 apart, which is too close; the reset leaves them 0.03 apart in both X and
    // Y. The third point belongs to no line and keeps type 0.
    h.PointList = {{10, 10, 0, 1}, {10.005L, 10, 0, 1}, {20, 20, 0, 0}};
    h.LineList = {{0, 1, 2}};
    h.PKL_PerusKasvuPisteReset();
    EXPECT_NEAR(double(h.PointList[1].X - h.PointList[0].X), 0.03, 1e-12);
    EXPECT_NEAR(double(h.PointList[1].Y - h.PointList[0].Y), 0.03, 1e-12);
    EXPECT_EQ(h.PointList[0].Tyyppi, 2);
    EXPECT_EQ(h.PointList[2].Tyyppi, 0);
}

// ---- Splitting and dragging ends -------------------------------------------------------------

TEST_F(PKLGraafiTest, SplitAndEndEdits)
{
    TPerusKasvuLohko *g;
    auto k = graafiKuvio(g);
    jaettuNelio(*g);
    // No line has been hit yet, so there is nothing to split and the call refuses.
    EXPECT_FALSE(g->point_to_line_add(M(25, 0)));
    g->Set_osui_viiva(0);
    // The first half keeps index 0 and its start A, and the second half is appended at the end.
    // Line indexes held elsewhere therefore stay valid after a split. The new point becomes the
    // hit one, ready for the next step.
    ASSERT_TRUE(g->point_to_line_add(M(25, 0)));
    EXPECT_EQ(g->LineList[0].Loppu, 6);
    EXPECT_EQ(g->LineList.back().Alku, 6);
    EXPECT_EQ(g->LineList.back().Loppu, 1);
    EXPECT_EQ(g->LineList.back().Tyyppi, 2);
    EXPECT_EQ(g->PointList[6].Tyyppi, 2);
    EXPECT_EQ(g->OsuPiste, 6);
    EXPECT_EQ(g->OsuViiva, -1);

    // The dividing line N-M (4), fixed at N (4), dragged from M (1).
    TPerusKasvuLohko h;
    jaettuNelio(h);
    const Tila ennen = tila(h);
    // Both targets are refused: point 1 is where the line already ends, and point 4 is its fixed
    // end, which would give a line of no length. A refusal leaves the graph alone, so h can be
    // used again, but it does clear the hit point.
    for (int kohde : {1, 4}) {
        h.Set_osui_piste(kohde);
        EXPECT_FALSE(h.PKL_Edit_Loppu(nullptr, M(0, 0), 4, 4, 2, 1)) << kohde;
        EXPECT_TRUE(tila(h) == ennen);
        EXPECT_EQ(h.OsuPiste, -1);
    }
    h.Set_osui_piste(0);
    EXPECT_TRUE(h.PKL_Edit_Loppu(nullptr, M(0, 0), 4, 4, 2, 1));
    EXPECT_EQ(h.LineList.size(), 7u);
    EXPECT_EQ(h.LineList.back().Alku, 0);
    EXPECT_EQ(h.LineList.back().Loppu, 4);
    EXPECT_EQ(h.PointList[0].Tyyppi, 2);
    // Onto a line: a new end on B-C, that line split, the old dividing line gone.
    TPerusKasvuLohko j;
    jaettuNelio(j);
    j.Set_osui_viiva(2);
    // Seven lines become eight: the old dividing line goes (6), B-C is split in two (7) and the
    // new dividing line is added (8).
    EXPECT_TRUE(j.PKL_Edit_Loppu(nullptr, M(100, 50), 4, 4, 1, 1));
    ASSERT_EQ(j.PointList.size(), 7u);
    EXPECT_EQ(j.PointList[6].Tyyppi, 3);
    EXPECT_EQ(j.LineList.size(), 8u);
    int jakavia = 0;
    for (const auto &l : j.LineList)
        jakavia += l.Tyyppi == 2;
    EXPECT_EQ(jakavia, 1);
}

// ---- Undo ------------------------------------------------------------------------------------

TEST_F(PKLGraafiTest, UndoRedoRestoreTheirOwnCopies)
{
    TPerusKasvuLohko *g;
    auto k = graafiKuvio(g);
    jaettuNelio(*g);
    const Tila alku = tila(*g);

    g->Set_osui_piste(2);
    g->point_del(); // edit 1
    const Tila edit1 = tila(*g);
    g_UndoStack.Undo();
    EXPECT_TRUE(tila(*g) == alku);
    g_UndoStack.Redo();
    EXPECT_TRUE(tila(*g) == edit1);

    // Edit 2 moves M in place.
    g->Set_osui_piste(1);
    // point_set writes into the live list between the two undo calls. If the entry of edit 1
    // shared that list instead of owning a copy, its redo below would bring M back at X 40 and not
    // 50.
    g->undo_viivat_alusta();
    g->point_set(M(40, 5));
    g->undo_viivat_talleta();
    g_UndoStack.Undo();
    g_UndoStack.Undo();
    EXPECT_TRUE(tila(*g) == alku);
    g_UndoStack.Redo();
    EXPECT_TRUE(tila(*g) == edit1);
    EXPECT_EQ(g->PointList[1].X, 50);
}

TEST_F(PKLGraafiTest, IdentifierEditsAndUndo)
{
    FakePKLIkkuna ikkuna;
    TPerusKasvuLohko *g;
    auto k = graafiKuvio(g);
    jaettuNelio(*g);
    g->AddTunnusPiste(M(25, 50), M(25, 60), 1, "", "A", "");
    // The first click hits no identifier and must not use up an answer, so the three answers go to
    // the three hits. A hit counts on the identifier point (25, 50) as well as on its text point
    // (25, 60).
    ikkuna.Vastaukset = {{true, "B"}, {true, "C"}, {false, "X"}};
    EXPECT_FALSE(g->EditTunnusPiste(px(60, 50)));
    EXPECT_TRUE(g->EditTunnusPiste(px(25, 50)));
    EXPECT_TRUE(g->EditTunnusPiste(px(25, 60)));
    EXPECT_TRUE(g->EditTunnusPiste(px(25, 50))); // cancelled
    EXPECT_EQ(ikkuna.Kysytyt, QStringList({"A", "B", "C"}));
    EXPECT_EQ(g->TunnusPointList[0].UusiTunnus, "C");
    // VanhaTunnus keeps the name from before the first edit, A, and does not follow to B when C is
    // set.
    EXPECT_EQ(g->TunnusPointList[0].VanhaTunnus, "A");
    EXPECT_EQ(g_UndoStack.Count(), 3);
    // The cancelled dialog left an entry too, so two steps back undo the cancel, which changes
    // nothing, and then the step from B to C.
    g_UndoStack.Undo(2);
    EXPECT_EQ(g->TunnusPointList[0].UusiTunnus, "B");

    EXPECT_TRUE(g->PoistaTunnusPiste(px(25, 61)));
    EXPECT_TRUE(g->TunnusPointList.empty());
    g_UndoStack.Undo();
    ASSERT_EQ(g->TunnusPointList.size(), 1u);
    EXPECT_EQ(g->TunnusPointList[0].UusiTunnus, "B");
}

// ---- Sibling request -------------------------------------------------------------------------

TEST_F(PKLGraafiTest, SiblingAnswerIsReadOnlyAfterASend)
{
    FakeDDELinkki linkki;
    TPerusKasvuLohko *g;
    auto k = graafiKuvio(g);
    g->AddTunnusPiste(M(25, 50), M(25, 60), 1, "7", "A", "");
    g->TunnusPointList[0].KLAla = 0.5L;
    // A stale OK of an earlier exchange must not be taken for this one.
    linkki.DDEviesti_nappi = true;
    linkki.DDEviesti_KL_VT = "old";
    // This call returns true for the hit but sends nothing, as the single entry in Lahetykset
    // further down shows. The waiting answer "old" must therefore stay unread.
    EXPECT_TRUE(g->SRW_KL_MuutaTiedot(TDDEEvent::MUUTAKASVI, px(25, 50)));
    EXPECT_TRUE(g->TunnusPointList[0].ViranTunnus.isEmpty());
    // Queues the reply to the next message. The OK flag and the fields are filled in during the
    // send, which is the order that tells a fresh answer from a stale one.
    linkki.Vastaukset.push_back([](IDDELinkki &l) {
        l.DDEviesti_nappi = true;
        l.DDEviesti_sr_pa = "0.50";
        l.DDEviesti_KL_VT = "Q";
    });
    EXPECT_TRUE(g->SRW_KL_MuutaTiedot(TDDEEvent::MUUTAKASVULOHKO, px(25, 50)));
    EXPECT_EQ(g->TunnusPointList[0].ViranTunnus, "Q");
    ASSERT_EQ(linkki.Lahetykset().size(), 1u);
    EXPECT_EQ(linkki.Lahetykset()[0].vl_pa, "0.50");
    EXPECT_EQ(linkki.Lahetykset()[0].KLtun, "A");
    EXPECT_FALSE(g->SRW_KL_MuutaTiedot(TDDEEvent::MUUTAKASVULOHKO, px(60, 50)));
}

// ---- Drawing ---------------------------------------------------------------------------------

TEST_F(PKLGraafiTest, DrawColoursAndWidthTexts)
{
    TPerusKasvuLohko *g;
    auto k = graafiKuvio(g);
    jaettuNelio(*g);
    g->LineList[0].Leveys = 3;   // A-M, 50 px
    g->LineList[2].Leveys = 2.5L; // B-C
    TRecordingCanvas C;
    C.SetFixedMetrics(6, 10);
    g->Draw(C);
    const auto viivat = C.OfKind(TRecordingCanvas::kLine);
    ASSERT_GE(viivat.size(), 7u);
    EXPECT_EQ(viivat[0].pen.Color, clGreen);
    EXPECT_EQ(viivat[1].pen.Color, Suojakaista_Vari);
    EXPECT_EQ(viivat[4].pen.Color, clBlue);
    QStringList tekstit;
    for (const auto &t : C.OfKind(TRecordingCanvas::kText))
        tekstit << t.text;
    // Whole widths are written without decimals and others with two, so 3 gives 3m and 2.5 gives
    // 2.50m.
    EXPECT_TRUE(tekstit.contains("3m"));
    EXPECT_TRUE(tekstit.contains("2.50m"));
    const auto t3 = C.OfKind(TRecordingCanvas::kText)[0];
    // The text starts 10 pixels left of the middle of A-M: (100 + 150) / 2 - 10 = 115, at the
    // height of the line, 900.
    EXPECT_EQ(t3.rect.topLeft(), QPoint((px(0, 0).x() + px(50, 0).x()) / 2 - 10, px(0, 0).y()));
}

TEST_F(PKLGraafiTest, OutlineDashes)
{
    TPerusKasvuLohko *g;
    auto k = graafiKuvio(g);
    jaettuNelio(*g);
    TRecordingCanvas C;
    g->Draw_PL_KL(C);
    // The 100 px dividing line: dashes from 0, 10, .., 80 and a solid piece from 90.
    int punaisia = 0;
    for (const auto &l : C.OfKind(TRecordingCanvas::kLine))
        punaisia += l.pen.Color == clRed;
    // Six border lines in one stroke each, and ten strokes for the dividing line: nine dashes and
    // the solid last piece.
    EXPECT_EQ(punaisia, 6 + 10);
    const auto viivat = C.OfKind(TRecordingCanvas::kLine);
    // The line runs down from N at (150, 800), so the piece that starts after 90 pixels begins at
    // (150, 890) and must reach M exactly.
    const auto viimeinen = std::find_if(viivat.begin(), viivat.end(), [](const auto &l) {
        return l.points[0] == QPoint(150, 890);
    });
    ASSERT_NE(viimeinen, viivat.end());
    EXPECT_EQ(viimeinen->points[1], QPoint(150, 900));
    // Drawn once per paint: a segment another figure drew is left out.
    MarkSegmentDrawn(M(50, 100), M(50, 0));
    C.Clear();
    g->Draw_PL_KL(C);
    // The six border lines are left; not one dash of the dividing line is drawn.
    EXPECT_EQ(C.Count(TRecordingCanvas::kLine), 6);
}

// ---- The dividing-line tool's building steps -------------------------------------------------

TEST_F(PKLGraafiTest, DividingLineFromPointToPoint)
{
    TPerusKasvuLohko *g;
    auto k = graafiKuvio(g);
    TAreaData a;
    a.PointList = {M(0, 0), M(100, 0), M(100, 100), M(0, 100)};
    g->Make_PL_to_KL(&a);
    // From corner A (0) to corner C (2): the start is remembered, the end joins it.
    g->Set_osui_piste(0);
    g->PKL_Alku_Piste(nullptr, 3);
    EXPECT_EQ(g->PKL_alkuPiste, 0);
    g->Set_osui_piste(2);
    g->PKL_Loppu_Piste(nullptr, 3);
    EXPECT_EQ(g->PKL_alkuPiste, -1);
    ASSERT_EQ(g->LineList.size(), 5u);
    // The new line is stored from its end point to its start point, 2 to 0, the reverse of the
    // drawing order.
    EXPECT_EQ(g->LineList[4].Alku, 2);
    EXPECT_EQ(g->LineList[4].Loppu, 0);
    EXPECT_EQ(g->LineList[4].Tyyppi, 2);
    // A free point added after it: a dividing line from the previous point.
    g->AddPiste(M(50, 50), 2);
    EXPECT_EQ(g->LineList.back().Alku, 3);
    EXPECT_EQ(g->LineList.back().Loppu, 4);
    EXPECT_EQ(g->LineList.back().Tyyppi, 2);

    // A type-3 point names the dividing lines that end at it.
    g->Set_osui_piste(2);
    int32_t lp = -1, viiva = -1, paa = -1;
    XYZ_Type xyz;
    // Returns the hit point, the line and the point at that line's other end, with xyz taken from
    // the other end: X is 0 at A, where C would give 100. Point 1 is no end of a dividing line, so
    // the same call fails for it below.
    ASSERT_TRUE(g->PerusKasvu_Piste(lp, viiva, paa, xyz));
    EXPECT_EQ(lp, 2);
    EXPECT_EQ(viiva, 4);
    EXPECT_EQ(paa, 0);
    EXPECT_EQ(xyz.X, 0);
    g->Set_osui_piste(1);
    EXPECT_FALSE(g->PerusKasvu_Piste(lp, viiva, paa, xyz));

    // Fence: a line end inside the pixel polygon.
    EXPECT_TRUE(g->osui_annetun_alueen_sisalle({{90, 890}, {110, 890}, {110, 910}, {90, 910}}));
    EXPECT_FALSE(g->osui_annetun_alueen_sisalle({{300, 300}, {310, 300}, {310, 310}}));
}

TEST_F(PKLGraafiTest, MovesAndBox)
{
    TPerusKasvuLohko *g;
    auto k = graafiKuvio(g);
    jaettuNelio(*g);
    g->AddTunnusPiste(M(25, 50), M(25, 150), 1, "", "A", "");
    g->AddTunnusPiste(M(75, 50), M(0, 0), 1, "", "B", ""); // no text point: left where it is
    g->move(M(0, 0), M(10, 5));
    EXPECT_EQ(g->PointList[2].X, 110);
    EXPECT_EQ(g->PointList[2].Y, 5);
    EXPECT_EQ(g->TunnusPointList[0].TunnusPiste.X, 35);
    EXPECT_EQ(g->TunnusPointList[0].TekstiPiste.Y, 155);
    EXPECT_EQ(g->TunnusPointList[1].TunnusPiste.X, 75);
    // Takes the offset (10, 5) off again. Unlike move, this also shifts the identifier that has no
    // text point, from 75 to 65.
    g->SetMinXYZ(false, M(10, 5));
    EXPECT_EQ(g->PointList[2].X, 100);
    EXPECT_EQ(g->TunnusPointList[1].TunnusPiste.X, 65);
    k->Reset_MinMaxXYZ();
    g->GetMinMaxXYZ();
    EXPECT_EQ(k->MaxXYZ.Y, 150); // the text point counts, the identifier point not
    // The -10 comes from identifier B: its text point (0, 0) counts as absent in move, but after
    // the shift it lies at X -10 and enters the box like a real one.
    EXPECT_EQ(k->MinXYZ.X, -10);
}
