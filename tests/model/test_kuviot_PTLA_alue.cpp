// Polyline and area parts.
#include "test_kuviot_PTLA.h"

#include "model/vl_asetukset.h"
#include "platform/vl_canvas.h"

#include <gtest/gtest.h>

#include <cmath>

using vl_test::PTLATest;
using vl_test::px;
using R = TRecordingCanvas;

namespace {

// fromHex skips characters that are not hex digits, so expected bytes may be grouped with spaces.
QByteArray hex(const char *s) { return QByteArray::fromHex(s); }

// The ring (100,100) (200,100) (200,200) (100,200) in pixels.
void nelio(TAreaData &a)
{
    // The order matters to the callers: edge 1 is the top side, edge 4 is the closing side from
    // (100,200) back to (100,100), and vertex 2 is (200,200).
    for (QPoint p : {QPoint(100, 100), QPoint(200, 100), QPoint(200, 200), QPoint(100, 200)})
        a.PointList.push_back(vl_test::px(p.x(), p.y()));
}

// Writes the three floats that every stored point begins with. A caller that needs a vertex tag
// writes it afterwards as an integer of its own.
void kirjoitaPiste(TStreamWriter &w, long double x, long double y, long double z)
{
    w.WriteFloat(x);
    w.WriteFloat(y);
    w.WriteFloat(z);
}

} // namespace

// ---- Payloads ---------------------------------------------------------------------------------

TEST_F(PTLATest, PolylineWriterAlwaysCarriesTheDoubleLineValues)
{
    TPolyLineData v;
    v.type_set(2);
    v.Param.Color = 0x00FF00;
    v.Param.KaksoisviivaLeveys = -2.5L;
    v.Param.ViivaKoko = 1;
    // The tag 9 is there only to show that it gets lost: a polyline stores X, Y and Z, so the
    // vertex reads back with T = 0.
    v.PointList = {XYZ_Type{1, 2, 3, 9}, XYZ_Type{4, 5, 6}};
    TStreamWriter odotettu;
    // The leading 1 has bit zero set, which tells the reader that the double-line values follow
    // the header. The fifth integer is the value given to type_set, the sixth the colour.
    for (int h : {1, 0, 0, 0, 2, 0x00FF00})
        odotettu.WriteInteger(h);
    odotettu.WriteFloat(-2.5L);
    odotettu.WriteInteger(1);
    odotettu.WriteInteger(0);
    odotettu.WriteListBegin();
    kirjoitaPiste(odotettu, 1, 2, 3); // the tag is not stored
    kirjoitaPiste(odotettu, 4, 5, 6);
    odotettu.WriteListEnd();
    const QByteArray bytes = payload(v);
    EXPECT_EQ(bytes, odotettu.Data());
    // Reading into a fresh part and writing that again compares all stored fields at once,
    // including those not checked by name below.
    TPolyLineData v2;
    lue(v2, bytes);
    EXPECT_EQ(payload(v2), bytes);
    EXPECT_EQ(v2.PointList.size(), 2u);
    EXPECT_EQ(v2.PointList[0].T, 0);
    EXPECT_EQ(v2.Param.KaksoisviivaLeveys, -2.5L);
}

// Bit zero of the first header integer decides whether three more values stand between the header
// and the vertex list. Taking them when absent, or leaving them when present, would put the reader
// out of step with the list.
TEST_F(PTLATest, PolylineHeaderWithoutBitZeroReadsNoDoubleLineValues)
{
    // The value 2 is a non-zero header without bit zero, and 3 has bit zero along with another
    // bit, so testing for "not zero" or "equal to 1" would fail here.
    const struct {
        int32_t ppp1;
        bool arvot;
    } cases[] = {{0, false}, {2, false}, {1, true}, {3, true}};
    for (const auto &c : cases) {
        TStreamWriter w;
        for (int h : {c.ppp1, 0, 0, 0, 1, 255})
            w.WriteInteger(h);
        if (c.arvot) {
            w.WriteFloat(4);
            w.WriteInteger(2);
            // The third value is not compared afterwards, but it must still be consumed, or the
            // list start would be read from the wrong place.
            w.WriteInteger(77);
        }
        w.WriteListBegin();
        kirjoitaPiste(w, 10, 20, 0);
        w.WriteListEnd();
        TPolyLineData v;
        // With 9 in place beforehand, a reader that merely skipped the absent values would leave 9
        // behind; the result has to be 0.
        v.Param.KaksoisviivaLeveys = 9; // replaced by what is read
        v.Param.ViivaKoko = 9;
        lue(v, w.Data());
        EXPECT_EQ(v.PPP_1, c.ppp1);
        EXPECT_EQ(v.Param.KaksoisviivaLeveys, c.arvot ? 4 : 0) << c.ppp1;
        EXPECT_EQ(v.Param.ViivaKoko, c.arvot ? 2 : 0) << c.ppp1;
        EXPECT_EQ(v.Param.Color, 255u);
        ASSERT_EQ(v.PointList.size(), 1u);
        EXPECT_EQ(v.PointList[0].Y, 20);
        // The line type is looked up from the fifth header integer, here 1, as part of reading.
        EXPECT_EQ(v.KT, KuvioTyypit().KT_viiva_get(1));
    }
}

// The expected bytes are spelled out by hand instead of being built with TStreamWriter, so a
// change in the writer's own encoding is noticed too, which a comparison of two writer outputs
// could not show.
TEST_F(PTLATest, AreaPayloadVersionTwoIsByteExact)
{
    TAreaData a;
    a.type_set(999);
    a.PointList = {XYZ_Type{1, 2, 0, 3}};
    a.pinta_ala = 0.5L;
    const QByteArray bytes = payload(a);
    const QByteArray nolla = hex("0500000000000000000000");
    QByteArray odotettu = hex("0200020002020200" "03E703" "0400 00FF00"
                              "01"
                              "050000000000000080FF3F" "0500000000000000800040" "0500000000000000000000" "0203"
                              "00");
    // Six zero floats: the identifier point and the text point, three coordinates each, both unset
    // in this area.
    for (int i = 0; i < 6; ++i)
        odotettu += nolla;
    odotettu += hex("050000000000000080FE3F");
    // After pinta_ala come four more floats, all zero here, and then the two closing integers, in
    // the order the version test below writes them.
    for (int i = 0; i < 4; ++i)
        odotettu += nolla;
    odotettu += hex("02000200");
    EXPECT_EQ(bytes, odotettu);
    TAreaData b;
    lue(b, bytes);
    EXPECT_EQ(payload(b), bytes);
    // The colour was never assigned in this test, so this is what a new area writes and gets back.
    EXPECT_EQ(b.Param.Color, 0xFF0000u);
}

// The third header integer is the version. Version 0 ends after the two parcel points, version 1
// adds five floats and two integers, and version 2 also adds a tag after each vertex. The value 5
// shows that a higher number is read with the layout of version 2.
TEST_F(PTLATest, AreaPayloadVersionsZeroOneAndTwo)
{
    for (int versio : {0, 1, 2, 5}) {
        TStreamWriter w;
        for (int h : {0, 0, versio, 0, 3, 0x0000FF})
            w.WriteInteger(h);
        w.WriteListBegin();
        for (int i = 0; i < 2; ++i) {
            kirjoitaPiste(w, 10 + i, 20, 1);
            // The tag belongs inside the list, directly after the coordinates of its vertex. The
            // two vertices get 2 and 3, so swapped or shared tags would show.
            if (versio >= 2)
                w.WriteInteger(2 + i);
        }
        w.WriteListEnd();
        kirjoitaPiste(w, 11, 21, 0); // identifier point
        kirjoitaPiste(w, 12, 22, 0); // text point
        if (versio >= 1) {
            for (long double f : {1.25L, 0.5L, 40.0L, 0.0L, 0.0L})
                w.WriteFloat(f);
            w.WriteInteger(0);
            w.WriteInteger(0);
        }
        TAreaData a;
        // The 99 must not survive: version 0 carries no areas or lengths, and reading it has to
        // set them to 0.
        a.pinta_ala = a.SK_ala = a.SK_pituus = 99;
        lue(a, w.Data());
        ASSERT_EQ(a.PointList.size(), 2u);
        EXPECT_EQ(a.PointList[1].X, 11);
        EXPECT_EQ(a.PointList[0].T, versio >= 2 ? 2 : 0) << versio;
        EXPECT_EQ(a.PointList[1].T, versio >= 2 ? 3 : 0) << versio;
        EXPECT_EQ(a.pinta_ala, versio >= 1 ? 1.25L : 0) << versio;
        EXPECT_EQ(a.SK_ala, versio >= 1 ? 0.5L : 0) << versio;
        EXPECT_EQ(a.SK_pituus, versio >= 1 ? 40 : 0) << versio;
        EXPECT_EQ(a.TunnusPiste.X, 11);
        EXPECT_EQ(a.TekstiPiste.Y, 22);
        EXPECT_EQ(a.AlueTyyppi, 3);
        EXPECT_EQ(a.KT, KuvioTyypit().KT_alue_get(3));
        // Always written back as version 2.
        EXPECT_EQ(payload(a).mid(4, 2), hex("0202"));
    }
}

// Reading has to be all or nothing. The same part b goes through three failing reads, and each one
// must leave its single vertex (7, 7) in place.
TEST_F(PTLATest, CutAreaPayloadFailsAndLeavesThePartAsItWas)
{
    TAreaData a;
    nelio(a);
    a.type_set(1);
    const QByteArray bytes = payload(a);
    TAreaData b;
    b.PointList = {XYZ_Type{7, 7}};
    // The cuts fall in the header, halfway, and one byte before the end. In the last case the
    // whole vertex list has been read before the failure, so the list may not be put into the part
    // until everything after it has been read as well.
    for (qsizetype n : {qsizetype(3), bytes.size() / 2, bytes.size() - 1}) {
        TStreamReader r(bytes.left(n));
        EXPECT_THROW(b.ReadData(r), EStreamError);
        ASSERT_EQ(b.PointList.size(), 1u);
        EXPECT_EQ(b.PointList[0].X, 7);
    }
}

// ---- Hit tests --------------------------------------------------------------------------------

TEST_F(PTLATest, NearVerticesPolylineTakesTheEarlierAreaTheLater)
{
    // The pointer at x = 101 is 1 px from vertex 0 and 2 px from vertex 1, so both are within
    // reach. The polyline answers with index 0 and the area with index 1, although that one is
    // farther away.
    TPolyLineData v;
    TAreaData a;
    for (QPoint p : {QPoint(100, 100), QPoint(103, 100), QPoint(200, 300)}) {
        v.PointList.push_back(px(p.x(), p.y()));
        a.PointList.push_back(px(p.x(), p.y()));
    }
    XYZ_Type q;
    EXPECT_EQ(v.Osuiko(QPoint(101, 100), q), osui_Pisteeseen);
    EXPECT_EQ(v.Get_osui_piste(), 0);
    EXPECT_EQ(a.Osuiko(QPoint(101, 100), q), osui_Pisteeseen);
    EXPECT_EQ(a.Get_osui_piste(), 1);
    // The point handed back is the vertex itself, not the pointer position 101.
    EXPECT_EQ(q.X, 103);
}

// Vertices are tried before segments. The vertex tolerance is 4 px on each axis separately:
// (104,104) hits although it is about 5.7 px away in a straight line. A segment is hit at 3 px and
// missed at 4 px.
TEST_F(PTLATest, PolylineVertexAndSegmentTolerances)
{
    TPolyLineData v;
    v.PointList = {px(100, 100), px(200, 100)};
    const struct {
        QPoint P;
        TOsuiko tulos;
        int piste, viiva;
    } cases[] = {
        {{104, 104}, osui_Pisteeseen, 0, -1},
        {{105, 104}, osui_Ohi, -1, -1},   // 5 px from the vertex, 4 px from the line
        {{150, 103}, osui_Viivaan, -1, 1},
        {{150, 97}, osui_Viivaan, -1, 1},
        {{150, 104}, osui_Ohi, -1, -1},
        {{205, 100}, osui_Ohi, -1, -1},   // beyond the end
        {{96, 100}, osui_Pisteeseen, 0, -1},
    };
    for (const auto &c : cases) {
        XYZ_Type q;
        EXPECT_EQ(v.Osuiko(c.P, q), c.tulos) << c.P.x() << "," << c.P.y();
        // Vertices are numbered from 0 but segments from 1; -1 means none. A hit sets one of the
        // two, and a miss clears both.
        EXPECT_EQ(v.OsuPiste, c.piste);
        EXPECT_EQ(v.OsuViiva, c.viiva);
    }
    // The point returned lies on the segment at the pointer's distance from its start.
    XYZ_Type q;
    v.Osuiko(QPoint(150, 103), q);
    // From (100,100) to the pointer (150,103) is sqrt(50*50 + 3*3) = sqrt(2509), about 50.09, so X
    // is about 150.09 and not the perpendicular foot 150.
    EXPECT_NEAR(double(q.X), 100 + std::sqrt(2509.0), 1e-9);
    EXPECT_EQ(q.Y, 900);
    EXPECT_EQ(q.Z, 0);
}

// Several targets overlap and the order of the tests settles the answer. (198,198) is 2 px from
// two edges yet gives the vertex, (150,102) is inside the ring yet gives the edge, and (151,150)
// is inside too yet gives the text point through the leader line. The interior comes last and
// returns the pointer's own map point.
TEST_F(PTLATest, AreaHitOrderAndClosingEdge)
{
    TKuvio k;
    auto *a = k.AddNew<TAreaData>();
    nelio(*a);
    a->TekstiPiste = px(150, 120);
    a->TunnusPiste = px(150, 180);
    const struct {
        QPoint P;
        TOsuiko tulos;
        int viiva;
        XYZ_Type piste;
    } cases[] = {
        {{152, 121}, osui_TunnusTekstiPisteeseen, -1, px(150, 120)},
        {{150, 177}, osui_TunnusPisteeseen, -1, px(150, 180)},
        {{151, 150}, osui_TunnusTekstiPisteeseen, -1, px(150, 120)}, // the leader line
        {{198, 198}, osui_Pisteeseen, -1, px(200, 200)},
        {{150, 102}, osui_Viivaan, 1, {}},
        {{102, 150}, osui_Viivaan, 4, {}}, // the closing edge
        {{130, 150}, osui_Alueeseen, -1, px(130, 150)},
        {{300, 150}, osui_Ohi, -1, {}},
    };
    for (const auto &c : cases) {
        XYZ_Type q;
        EXPECT_EQ(a->Osuiko(c.P, q), c.tulos) << c.P.x() << "," << c.P.y();
        EXPECT_EQ(a->OsuViiva, c.viiva) << c.P.x() << "," << c.P.y();
        // The table holds no expected point for edge hits and misses, so q is compared only for
        // the other results.
        if (c.tulos != osui_Viivaan && c.tulos != osui_Ohi) {
            EXPECT_EQ(q.X, c.piste.X);
            EXPECT_EQ(q.Y, c.piste.Y);
        }
    }
    // A text point of (0, 0) is not set and is never hit.
    TAreaData b;
    b.PointList = {px(500, 500), px(600, 500), px(600, 600)};
    XYZ_Type q;
    // Pixel (0, 1000) is the map point (0, 0), exactly where the unset points of b lie. Without
    // the check for being set, this would be a hit.
    EXPECT_EQ(b.Osuiko(QPoint(0, 1000), q), osui_Ohi);
}

// ---- Vertex edits -----------------------------------------------------------------------------

TEST_F(PTLATest, InsertIntoAnEdgeTakesTheTagOfItsStartVertex)
{
    TKuvio k;
    auto *a = k.AddNew<TAreaData>();
    nelio(*a);
    a->PointList.AsetaT(0, 2);
    a->PointList.AsetaT(3, 4);
    XYZ_Type q;
    // The closing edge appends.
    ASSERT_EQ(a->Osuiko(QPoint(102, 150), q), osui_Viivaan);
    k.Muutos = false;
    ASSERT_TRUE(a->point_to_line_add(px(100, 150)));
    EXPECT_TRUE(k.Muutos);
    ASSERT_EQ(a->GetPointCount(), 5);
    EXPECT_EQ(a->PointList[4].Y, 850);
    EXPECT_EQ(a->PointList[4].T, 4);
    // The new vertex becomes the selected one and the edge is released, so a following edit acts
    // on the vertex just added.
    EXPECT_EQ(a->Get_osui_piste(), 4);
    EXPECT_EQ(a->OsuViiva, -1);
    // The first edge inserts after vertex 0.
    ASSERT_EQ(a->Osuiko(QPoint(150, 101), q), osui_Viivaan);
    // This edge starts at vertex 0, whose tag is 2. The new vertex takes index 1 and the later
    // ones move up by one.
    ASSERT_TRUE(a->point_to_line_add(px(150, 100)));
    EXPECT_EQ(a->PointList[1].X, 150);
    EXPECT_EQ(a->PointList[1].T, 2);
    EXPECT_EQ(a->GetPointCount(), 6);
}

// The edit methods act on whatever the last Osuiko selected. After a miss they must return false,
// leave the vertices alone and not mark the figure as changed.
TEST_F(PTLATest, EditsWithNothingHitChangeNothing)
{
    TKuvio k;
    auto *v = k.AddNew<TPolyLineData>();
    v->PointList = {px(100, 100), px(200, 100)};
    auto *a = k.AddNew<TAreaData>();
    nelio(*a);
    XYZ_Type q;
    ASSERT_EQ(v->Osuiko(QPoint(500, 500), q), osui_Ohi);
    ASSERT_EQ(a->Osuiko(QPoint(500, 500), q), osui_Ohi);
    // Cleared after the setup, so that only the edits below could set it again.
    k.Muutos = false;
    for (TCData *o : {static_cast<TCData *>(v), static_cast<TCData *>(a)}) {
        EXPECT_FALSE(o->point_set(px(1, 1)));
        EXPECT_FALSE(o->point_del());
        EXPECT_FALSE(o->point_to_line_add(px(1, 1)));
        // Filled with 5 to show that point_get writes zeros when nothing is selected, instead of
        // leaving the caller's old values.
        XYZ_Type g{5, 5, 5, 5};
        o->point_get(g);
        EXPECT_EQ(g.X, 0);
        EXPECT_EQ(g.T, 0);
    }
    EXPECT_FALSE(k.Muutos);
    EXPECT_EQ(v->GetPointCount(), 2);
    EXPECT_EQ(a->GetPointCount(), 4);
    EXPECT_EQ(a->PointList[0].X, 100);
}

TEST_F(PTLATest, AreaPointSetWorksOnIdentifierTextPointOrVertex)
{
    TAreaData a;
    nelio(a);
    a.TekstiPiste = px(150, 120);
    a.TunnusPiste = px(150, 180);
    // Vertex 2 gets a height and a tag that differ from those in uusi (3 and 4), so overwriting
    // them would be noticed.
    XYZ_Type p2 = a.PointList[2];
    p2.Z = 5;
    p2.T = 3;
    a.PointList.Aseta(2, p2);
    XYZ_Type q;
    const XYZ_Type uusi{1, 2, 3, 4};
    a.Osuiko(QPoint(150, 180), q);
    a.point_set(uusi);
    EXPECT_EQ(a.TunnusPiste.X, 1);
    // uusi has Z = 3, so the 0 shows that a new position for the identifier point does not bring
    // its height along.
    EXPECT_EQ(a.TunnusPiste.Z, 0);
    a.Osuiko(QPoint(150, 120), q);
    a.point_set(uusi);
    EXPECT_EQ(a.TekstiPiste.Y, 2);
    a.Osuiko(QPoint(200, 200), q);
    a.point_set(uusi);
    EXPECT_EQ(a.PointList[2].X, 1);
    EXPECT_EQ(a.PointList[2].Z, 5); // X and Y only
    EXPECT_EQ(a.PointList[2].T, 3);
    XYZ_Type g;
    a.point_get(g);
    EXPECT_EQ(g.Y, 2);
    // The vertex still has Z = 5, but point_get does not hand the height out.
    EXPECT_EQ(g.Z, 0);
    // Removing the vertex clears the selection.
    EXPECT_TRUE(a.point_del());
    EXPECT_EQ(a.GetPointCount(), 3);
    EXPECT_EQ(a.Get_osui_piste(), -1);
    // With the selection gone a repeated call removes nothing; otherwise it would take the vertex
    // that has moved up into index 2.
    EXPECT_FALSE(a.point_del());
}

// The value (0, 0) marks a parcel point as unset. Moving it along with the ring would turn it into
// (10, -5), which would then count as set.
TEST_F(PTLATest, AreaMoveTakesTheParcelPointsOnlyWhenSet)
{
    for (bool tunnus : {false, true}) {
        TKuvio k;
        auto *a = k.AddNew<TAreaData>();
        nelio(*a);
        if (tunnus) {
            a->TekstiPiste = XYZ_Type{150, 880};
            a->TunnusPiste = XYZ_Type{150, 820};
        }
        // The shift is the second point minus the first, here (10, -5): vertex 0 goes from (100,
        // 900) to (110, 895).
        a->move(XYZ_Type{0, 0}, XYZ_Type{10, -5});
        EXPECT_EQ(a->PointList[0].X, 110);
        EXPECT_EQ(a->PointList[0].Y, 895);
        EXPECT_EQ(a->TekstiPiste.X, tunnus ? 160 : 0);
        EXPECT_EQ(a->TunnusPiste.Y, tunnus ? 815 : 0);
        // The box counts the parcel points only when the text point is set.
        a->TunnusPiste = XYZ_Type{5000, 5000};
        k.Reset_MinMaxXYZ();
        // 210 is the right side of the ring, 200, moved by 10; the identifier point at 5000 is
        // left out while the text point is unset.
        EXPECT_EQ(k.MaxXYZ.X, tunnus ? 5000 : 210);
    }
}

TEST_F(PTLATest, LengthsAndEmptyParts)
{
    TKuvio k;
    k.KuvioTyyppi = QStringLiteral("VIIVA");
    auto *v = k.AddNew<TPolyLineData>();
    EXPECT_EQ(k.GetPituus(), 0);
    v->PointList = {XYZ_Type{0, 0}, XYZ_Type{3, 0}, XYZ_Type{3, 4}};
    EXPECT_EQ(k.GetPituus(), 7);
    // Removing every vertex leaves a line of length 0 that draws and hits nothing.
    for (int i = 0; i < 3; ++i) {
        // point_del removes the selected vertex, so index 0 is selected anew before each of the
        // three calls.
        v->Set_osui_piste(0);
        EXPECT_TRUE(v->point_del());
    }
    EXPECT_EQ(k.GetPituus(), 0);
    R C;
    XYZ_Type q;
    v->type_set(0);
    k.Draw(C);
    // This pixel is the map point (0, 0), so a leftover default point would be hit here.
    EXPECT_EQ(v->Osuiko(QPoint(0, 1000), q), osui_Ohi);
    EXPECT_TRUE(C.Items.empty());
}

// ---- Fence ------------------------------------------------------------------------------------

TEST_F(PTLATest, FenceTestsForAnyAndEveryVertex)
{
    // The fence is kept in globals: a square of 500 px, of which the first Aita_Lkm entries are in
    // use.
    Aita_Lkm = 4;
    Aita_Pisteet[0] = px(0, 0);
    Aita_Pisteet[1] = px(500, 0);
    Aita_Pisteet[2] = px(500, 500);
    Aita_Pisteet[3] = px(0, 500);
    const struct {
        std::vector<QPoint> pisteet;
        bool jokin, kaikki;
    } cases[] = {
        {{{100, 100}, {200, 100}, {150, 200}}, true, true},
        {{{100, 100}, {700, 100}, {150, 200}}, true, false},
        {{{600, 600}, {700, 600}, {650, 700}}, false, false},
        {{}, false, true},
    };
    for (const auto &c : cases) {
        TAreaData a;
        TPolyLineData v;
        for (QPoint p : c.pisteet) {
            a.PointList.push_back(px(p.x(), p.y()));
            v.PointList.push_back(px(p.x(), p.y()));
        }
        const TPisteLista *L = nullptr;
        EXPECT_EQ(a.Osuiko_Hae_PL(L), c.jokin);
        // The pointer is set to the part's own list, not a copy, and stays null when no vertex is
        // inside.
        EXPECT_EQ(L == &a.PointList, c.jokin);
        L = nullptr;
        EXPECT_EQ(v.Osuiko_Hae_PL(L), c.jokin);
        EXPECT_EQ(a.Osuiko_Kokonaan_Hae_PL(), c.kaikki) << c.pisteet.size();
    }
}

// ---- Drawing ----------------------------------------------------------------------------------

TEST_F(PTLATest, ParcelOutlineSkipsBothTraversalsOfASlitAndStylesEdgesByTag)
{
    // With this setting on, the parcel outline is drawn as separate lines; with it off the area
    // comes out as one polygon and there would be no edges to compare.
    Asetus_PL_lapinakyva = true;
    TKuvio k;
    k.KuvioTyyppi = QStringLiteral("PERUSLOHKO");
    auto *a = k.AddNew<TAreaData>();
    a->Param.Color = clRed;
    // Outer ring d a b c d, the slit d -> e, the inner ring e f g e, and back e -> d by closing.
    a->PointList = {px(100, 200), px(100, 100, 2), px(200, 100, 3), px(200, 200, 4), px(100, 200),
                    px(130, 170), px(170, 170), px(150, 130), px(130, 170)};
    R C;
    a->Draw(C);
    const auto viivat = C.OfKind(R::kLine);
    const struct {
        QPoint a, b;
        TPenStyle tyyli;
    } odotetut[] = {
        {{100, 200}, {100, 100}, psSolid},   {{100, 100}, {200, 100}, psDash},
        {{200, 100}, {200, 200}, psDot},     {{200, 200}, {100, 200}, psDashDot},
        {{130, 170}, {170, 170}, psSolid},   {{170, 170}, {150, 130}, psSolid},
        {{150, 130}, {130, 170}, psSolid},
    };
    // Nine vertices make nine edges with the closing one. The slit d -> e and the closing e -> d
    // cover the same stretch and are both left out, which leaves seven.
    ASSERT_EQ(viivat.size(), std::size(odotetut));
    for (size_t i = 0; i < viivat.size(); ++i) {
        EXPECT_EQ(viivat[i].points[0], odotetut[i].a) << i;
        EXPECT_EQ(viivat[i].points[1], odotetut[i].b) << i;
        EXPECT_EQ(viivat[i].pen.Style, odotetut[i].tyyli) << i;
        EXPECT_EQ(viivat[i].pen.Color, clRed);
    }
    // The closing edge takes the tag of the last vertex.
    a->PointList = {px(100, 100), px(200, 100), px(150, 200, 2)};
    C.Clear();
    a->Draw(C);
    ASSERT_EQ(C.Count(R::kLine), 3);
    EXPECT_EQ(C.Items[1].pen.Style, psSolid);
    // The tag describes the edge that starts at its vertex, so tag 2 on the third vertex styles
    // the edge back to (100,100).
    EXPECT_EQ(C.Items[2].pen.Style, psDash);
    EXPECT_EQ(C.Items[2].points[1], QPoint(100, 100));
}

// With the setting on, a PERUSLOHKO or METSÄREUNA area is drawn edge by edge, while KASVULOHKO and
// METSÄKUVIO draw nothing at all. With it off, the parcel kinds tested here become one polygon. An
// area still being drawn on the edit layer is left open: a polyline for ALUE, and three lines
// instead of four for PERUSLOHKO.
TEST_F(PTLATest, AreaDrawingBranchesByKindSettingAndEditLayer)
{
    const struct {
        const char *laji;
        bool lapinakyva, muokkaus, valmis;
        int viivat, polygonit, polylinet;
    } cases[] = {
        {"ALUE", true, false, true, 0, 1, 0},
        {"ALUE", true, true, false, 0, 0, 1},
        {"PERUSLOHKO", true, true, true, 4, 0, 0},
        {"PERUSLOHKO", true, true, false, 3, 0, 0},
        {"METS\u00C4REUNA", true, false, true, 4, 0, 0},
        {"KASVULOHKO", true, false, true, 0, 0, 0},
        {"METS\u00C4KUVIO", true, false, true, 0, 0, 0},
        {"KASVULOHKO", false, false, true, 0, 1, 0},
        {"PERUSLOHKO", false, true, true, 0, 1, 0},
    };
    for (const auto &c : cases) {
        Asetus_PL_lapinakyva = c.lapinakyva;
        YN_Muokkaustaso_Piirto = c.muokkaus;
        TKuvio k;
        k.KuvioTyyppi = QString::fromUtf8(c.laji);
        auto *a = k.AddNew<TAreaData>();
        a->type_set(1);
        nelio(*a);
        a->isMouseDraw_set(c.valmis);
        R C;
        a->Draw(C);
        EXPECT_EQ(C.Count(R::kLine), c.viivat) << c.laji << c.lapinakyva << c.muokkaus << c.valmis;
        EXPECT_EQ(C.Count(R::kPolygon), c.polygonit) << c.laji << c.lapinakyva << c.muokkaus << c.valmis;
        EXPECT_EQ(C.Count(R::kPolyline), c.polylinet) << c.laji << c.lapinakyva << c.muokkaus << c.valmis;
        if (!c.lapinakyva) {
            // type_set(1) was the same for both kinds, so the value found after Draw follows from
            // the kind of the figure.
            EXPECT_EQ(a->Param.Tyyppi, QString::fromUtf8(c.laji) == "KASVULOHKO" ? 1111 : 0);
        }
    }
}

// The circle spans X from 2000 to 8000, entirely outside the 1000 px window, and its vertices are
// under 4 px apart. All of them must still reach the canvas, so neither clipping nor thinning may
// take place in Draw.
TEST_F(PTLATest, LargeAreasDrawEveryVertex)
{
    constexpr int n = 5000;
    TKuvio k;
    auto *a = k.AddNew<TAreaData>();
    a->type_set(1);
    for (int i = 0; i < n; ++i) {
        const double t = 2 * M_PI * i / n;
        a->PointList.push_back(XYZ_Type{5000 + 3000 * std::cos(t), 5000 + 3000 * std::sin(t)});
    }
    R C;
    a->Draw(C);
    ASSERT_EQ(C.Count(R::kPolygon), 1);
    EXPECT_EQ(C.OfKind(R::kPolygon)[0].points.size(), size_t(n));
    Asetus_PL_lapinakyva = true;
    k.KuvioTyyppi = QStringLiteral("PERUSLOHKO");
    C.Clear();
    a->Draw(C);
    // 4999 edges between neighbours and the closing one.
    EXPECT_EQ(C.Count(R::kLine), n);
}

TEST_F(PTLATest, PolylineSegmentsAndCaptions)
{
    TKuvio k;
    auto *v = k.AddNew<TPolyLineData>();
    v->type_set(0);
    v->PointList = {px(100, 100)};
    R C;
    v->Draw(C);
    // A single vertex has no segment to draw. The canvas is not cleared after this, so the count
    // of 2 below also relies on nothing having been recorded here.
    EXPECT_EQ(C.Count(R::kLine), 0);
    v->point_add(px(200, 100));
    v->point_add(px(200, 200));
    v->Draw(C);
    ASSERT_EQ(C.Count(R::kLine), 2);
    EXPECT_EQ(C.Items[1].points[0], QPoint(200, 100));
    EXPECT_EQ(v->Param.p1, nullptr); // no reference to the vertices is kept

    // Captions: at the first vertex of a line, at the mean of an area's vertices.
    auto *a = k.AddNew<TAreaData>();
    nelio(*a);
    // The fifth vertex makes the mean differ from the centre of the square: X is 700 / 5 = 140 and
    // Y is 701 / 5 = 140.2, drawn at 140.
    a->PointList.push_back(px(100, 101));
    for (bool yleiskartta : {false, true}) {
        YN_KokoKartta_Piirto = yleiskartta;
        C.Clear();
        C.SetFixedMetrics(5, 10);
        v->DrawSelite(C, QStringLiteral("L1"));
        a->DrawSelite(C, QStringLiteral("A1"));
        const auto tekstit = C.OfKind(R::kText);
        // While the overview map is drawn the line's caption text is left out and only the area's
        // remains, which is why the area's text is taken with back() below.
        ASSERT_EQ(tekstit.size(), yleiskartta ? 1u : 2u);
        if (!yleiskartta) {
            // The text starts 2 px right of the vertex (100,100) and 10 px above it, the 10 being
            // the height set in SetFixedMetrics. The area's caption has the same offset from its
            // mean.
            EXPECT_EQ(tekstit[0].rect.topLeft(), QPoint(102, 90));
        }
        EXPECT_EQ(tekstit.back().rect.topLeft(), QPoint(142, 130)); // mean (140, 140)
        // The first rectangle reaches 2 px to each side of the line's first vertex. It is expected
        // in both passes, so the mark is drawn even when the line's text is not.
        EXPECT_EQ(C.OfKind(R::kRectangle)[0].rect, QRect(QPoint(98, 98), QPoint(102, 102)));
    }
}
