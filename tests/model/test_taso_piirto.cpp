// Layer drawing passes, searches, the line gathering of parcel tracing and the soil bars.
#include "model/vl_asetukset.h"
#include "model/vl_undo_kartta.h"
#include "tests/model/test_taso_apu.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

using namespace vl_test;

namespace {

// One log for the parts of all layers, so it also shows the order between layers. It outlives the
// fixture and has to be emptied for each test.
QStringList g_loki;

XYZ_Type piste(long double x, long double y)
{
    XYZ_Type p;
    p.X = x;
    p.Y = y;
    return p;
}

// A part that logs the calls it gets, with its figure's identifier, and hits every pixel.
class LokiOsa : public TCData {
public:
    using TCData::TCData;
    // Handed out by address in Osuiko_Hae_PL. While it is empty the part reports that it has no
    // line to give.
    TPisteLista Lista;

    QString StreamClassName() const override { return QStringLiteral("LokiOsa"); }
    QString PayloadName() const override { return QStringLiteral("LOKI"); }
    void WriteData(TStreamWriter &) const override {}
    void ReadData(TStreamReader &) override {}
    void ClearPoints() override {}
    // The star records that the global edit flag was on at the moment of the call, which cannot be
    // seen once the layer's Draw has returned.
    void Draw(TCanvas &) override { log(YN_Muokkaustaso_Piirto ? "Draw*" : "Draw"); }
    void DrawTunnus(TCanvas &) override { log("Tunnus"); }
    void DrawNelio(TCanvas &) override { log("Nelio"); }
    void Draw_PL_KL(TCanvas &) override { log("PL_KL"); }
    void Draw_MR_MK(TCanvas &) override { log("MR_MK"); }
    void DrawLinkkiAlue(TCanvas &, int32_t r) override { log("Alue" + QByteArray::number(r)); }
    void DrawLinkkiText(TCanvas &, int32_t i) override { log("Teksti" + QByteArray::number(i)); }
    // A hit everywhere leaves the outcome of a search to the layer's own rules and the order of
    // figures. The map point argument is not filled in.
    TOsuiko Osuiko(QPoint, XYZ_Type &) override { return osui_Pisteeseen; }
    bool Osuiko_Hae_PL(const TPisteLista *&L) override
    {
        L = &Lista;
        return !Lista.empty();
    }

private:
    void log(const QByteArray &mita) { g_loki << QString::fromLatin1(mita) + QLatin1Char(' ') + Owner()->KuvioTunnus; }
};

// Type and identifier are set before the figure is handed over. The layer owns it; the returned
// pointer is valid as long as the figure stays there. Figures are drawn in the order they were
// added and searched from the last one back.
TKuvio *lokiKuvio(TTaso &t, const QString &tyyppi, const QString &tunnus,
                  std::initializer_list<std::pair<double, double>> pts = {})
{
    auto k = std::make_unique<TKuvio>();
    k->KuvioTyyppi = tyyppi;
    k->KuvioTunnus = tunnus;
    auto *o = k->AddNew<LokiOsa>();
    for (auto [x, y] : pts) {
        XYZ_Type p;
        p.X = x;
        p.Y = y;
        o->Lista.push_back(p);
    }
    return t.AddKuvio(std::move(k));
}

class TasoPiirto : public TasoTest {
protected:
    void SetUp() override
    {
        TasoTest::SetUp();
        g_loki.clear();
    }
};

TEST_F(TasoPiirto, GraphFiguresOnlyInTheEditLayerGrowthParcelsOnlyOutsideIt)
{
    TTaso *t = uusiTaso(QStringLiteral("KL"), 2024, QStringLiteral("kl.V3T"));
    lokiKuvio(*t, QStringLiteral("PERUSKASVU"), QStringLiteral("g"));
    lokiKuvio(*t, QStringLiteral("KASVULOHKO"), QStringLiteral("k"));
    lokiKuvio(*t, QStringLiteral("PISTE"), QStringLiteral("p"));
    TRecordingCanvas C;
    t->Draw(C);
    // The graph figure g is left out outside the edit layer, while the parcel k and the point p
    // are both drawn.
    EXPECT_EQ(g_loki, QStringList({"Draw k", "Tunnus k", "Draw p", "Tunnus p"}));
    g_loki.clear();
    t->Status2 = 1;
    t->Draw(C);
    // Now g replaces k. Only the ordinary figure p is drawn with the edit flag on and gets its
    // handles; g is drawn plainly even in the edit layer.
    EXPECT_EQ(g_loki, QStringList({"Draw g", "Tunnus g", "Draw* p", "Tunnus p", "Nelio p"}));
    // The flag is global, so Draw has to put it back, or the layers drawn next would look like
    // edit layers to their parts.
    EXPECT_FALSE(YN_Muokkaustaso_Piirto);
    g_loki.clear();
    t->Draw_PL_KL(C); // the edit layer has no second pass
    EXPECT_TRUE(g_loki.isEmpty());
    t->Status = 0;
    t->Status2 = 0;
    t->Draw(C);
    EXPECT_TRUE(g_loki.isEmpty());
}

TEST_F(TasoPiirto, GrowthParcelBordersRunBothWaysAreRegisteredBeforeDrawing)
{
    struct Rivi {
        bool graafi;
        std::vector<std::pair<double, double>> rengas;
        int32_t janat;
    };
    // The four-point ring walks the edge between (10, 0) and (10, 10) there and back, which gives
    // 2. The plain triangle has no edge walked twice and gives 0. The last row has no graph
    // figure, so the count is not touched at all.
    for (const Rivi &r : {Rivi{true, {{0, 0}, {10, 0}, {10, 10}, {10, 0}}, 2}, Rivi{true, {{0, 0}, {10, 0}, {10, 10}}, 0},
                          Rivi{false, {{0, 0}, {10, 0}, {10, 10}, {10, 0}}, 7}}) {
        TTaso t;
        t.Data.Tyyppi = 2024;
        t.Status = 1;
        t.Status2 = 1; // the parcels themselves are not drawn in the edit layer
        if (r.graafi)
            lokiKuvio(t, QStringLiteral("PERUSKASVU"), QStringLiteral("g"));
        auto k = std::make_unique<TKuvio>();
        k->KuvioTyyppi = QStringLiteral("KASVULOHKO");
        TAreaData *a = k->AddNew<TAreaData>();
        for (auto [x, y] : r.rengas) {
            XYZ_Type p;
            p.X = x;
            p.Y = y;
            a->PointList.push_back(p);
        }
        t.AddKuvio(std::move(k));
        // A start value no ring here produces: 7 afterwards means the registering did not run,
        // while 0 means it ran and found nothing.
        Piirretyt_Janat_Lkm = 7;
        TRecordingCanvas C;
        t.Draw(C);
        EXPECT_EQ(Piirretyt_Janat_Lkm, r.janat) << r.rengas.size() << r.graafi;
    }
}

TEST_F(TasoPiirto, LinkDataHatchesThenTextsAboveEveryHatch)
{
    TTaso *t = uusiTaso(QStringLiteral("KL"), 2024, QStringLiteral("kl.V3T"));
    TKuvio *a = lokiKuvio(*t, QStringLiteral("KASVULOHKO"), QStringLiteral("a"));
    a->KuvioLinkki = QStringLiteral("12");
    // The capital A here and the small a in the link rows still match: case does not matter.
    a->Kuvio_KL_kir = QStringLiteral("A");
    // No link row carries 99, so b gets its ordinary drawing and neither hatch nor text.
    lokiKuvio(*t, QStringLiteral("KASVULOHKO"), QStringLiteral("b"))->KuvioLinkki = QStringLiteral("99");
    for (int vuosi : {2023, 2024}) {
        auto e = std::make_unique<TLinkki_SR>();
        e->Vuosi = vuosi;
        e->Tunnus = QStringLiteral("12");
        e->Kirjain = QStringLiteral("a");
        // Makes the hatch number tell the year: 3 for 2023, 4 for 2024. The log below holds Alue4
        // alone, so the hatch comes from the row whose year equals the layer's Tyyppi.
        e->Rasteri = vuosi - 2020;
        state->LINKKI_Lista.push_back(std::move(e));
    }
    state->LINKKI_ON = true;
    Asetus_LinkkiNayta_Rasteri = true;
    TRecordingCanvas C;
    t->Draw(C);
    EXPECT_EQ(g_loki, QStringList({"Draw a", "Tunnus a", "Draw b", "Tunnus b", "Alue4 a", "Teksti1 a", "Tunnus a",
                                   "Teksti1 a", "Tunnus a"}));
}

TEST_F(TasoPiirto, PicturesJpegIsCutAt8000PixelsBitmapIsNot)
{
    QImage kuva(16, 16, QImage::Format_RGB32);
    kuva.fill(Qt::green);
    ASSERT_TRUE(kuva.save(polku(QStringLiteral("k.bmp")), "BMP"));
    ASSERT_TRUE(kuva.save(polku(QStringLiteral("k.jpg")), "JPG"));
    for (const QString &tied : {QStringLiteral("k.bmp"), QStringLiteral("k.jpg")}) {
        TTaso t;
        t.Data.Tyyppi = Taso_Kuva;
        t.Data.Tied = tied;
        t.Status = 1;
        // With zoom 1 this is a picture 9000 pixels wide, over the limit; the 7000 set further
        // down is under it, and then both formats are drawn.
        t.Data.MaxXYZ.X = 9000;
        t.Data.MaxXYZ.Y = 500;
        t.ReadKuviot(true);
        TRecordingCanvas C;
        t.Draw(C);
        const size_t odotus = tied.endsWith(QLatin1String("bmp")) ? 1 : 0;
        ASSERT_EQ(C.Items.size(), odotus) << tied.toStdString();
        // The picture covers map Y from 0 to 500, so its top edge is at pixel row 1000 - 500 =
        // 500.
        if (odotus)
            EXPECT_EQ(C.Items[0].rect, QRect(0, 500, 9000, 500));
        t.Data.MaxXYZ.X = 7000;
        C.Clear();
        t.Draw(C);
        ASSERT_EQ(C.Items.size(), 1u) << tied.toStdString();
        EXPECT_EQ(C.Items[0].kind, TRecordingCanvas::kImage);
        EXPECT_TRUE(C.Items[0].stretch);

        // Handles while the picture-size button is down in the edit layer.
        t.Status2 = 1;
        ylos.KuvaNappi = true;
        C.Clear();
        t.Draw(C);
        // The picture itself and eight handles. The first handle is a square of 9 by 9 pixels
        // round the picture's top left corner (0, 500), since both corner points given to QRect
        // belong to it.
        ASSERT_EQ(C.Items.size(), 9u);
        EXPECT_EQ(C.Items[1].kind, TRecordingCanvas::kRectangle);
        EXPECT_EQ(C.Items[1].rect, QRect(QPoint(-4, 496), QPoint(4, 504)));
        ylos.KuvaNappi = false;

        // The picture has been drawn several times by now, so this also shows that Draw does not
        // go on showing what it has read before.
        QFile::remove(polku(tied)); // a picture that went away is not drawn
        C.Clear();
        t.Draw(C);
        EXPECT_TRUE(C.Items.empty());
    }
}

TEST_F(TasoPiirto, TilesCoverTheirKilometreSquare)
{
    TTaso t;
    t.Data.Tyyppi = Taso_WMS2;
    t.Status = 1;
    auto tile = std::make_unique<TWMSkuva>();
    QImage kuva(4, 4, QImage::Format_RGB32);
    kuva.fill(Qt::red);
    QByteArray jpg;
    {
        // The scope ends the buffer before the bytes it wrote into jpg are used.
        QBuffer b(&jpg);
        b.open(QIODevice::WriteOnly);
        ASSERT_TRUE(kuva.save(&b, "JPG"));
    }
    ASSERT_TRUE(tile->JPGMap.LoadFromBytes(jpg));
    tile->XYZ.X = 100;
    tile->XYZ.Y = 200;
    t.WMSKuva.push_back(std::move(tile));
    TRecordingCanvas C;
    t.Draw(C);
    ASSERT_EQ(C.Items.size(), 1u);
    // XYZ is the lower left corner of the tile: the top is 1000 - (200 + 1000) = -200, and the
    // side is 1000 pixels whatever the size of the image, here 4 by 4.
    EXPECT_EQ(C.Items[0].rect, QRect(100, -200, 1000, 1000));
}

TEST_F(TasoPiirto, MapPaintOrderPassesAndOverlay)
{
    lokiKuvio(*uusiTaso(QStringLiteral("ylin"), 1, QString()), QStringLiteral("PISTE"), QStringLiteral("1"));
    lokiKuvio(*uusiTaso(QStringLiteral("vilj"), 3, QString()), QStringLiteral("VILJPISTE"), QStringLiteral("v"));
    lokiKuvio(*uusiTaso(QStringLiteral("kl"), 2024, QString()), QStringLiteral("KASVULOHKO"), QStringLiteral("k"));
    lokiKuvio(*uusiTaso(QStringLiteral("pl"), 2, QString()), QStringLiteral("PERUSLOHKO"), QStringLiteral("p"));
    TRecordingCanvas C;
    tasot->Draw(C);
    // Layers are painted from the last in the list to the first, so the topmost comes last. The
    // second pass runs over the parcel layers only after every first pass, and the soil layer
    // follows them all although it is second in the list.
    EXPECT_EQ(g_loki, QStringList({"Draw p", "Tunnus p", "Draw k", "Tunnus k", "Draw 1", "Tunnus 1", "PL_KL p",
                                   "Tunnus p", "PL_KL k", "Tunnus k", "Tunnus v", "Draw v"}));
    EXPECT_EQ(ylos.Kutsut, QStringList({"mittaukset"}));

    g_loki.clear();
    ylos.PLSivu = true;
    YN_KokoKartta_Piirto = true;
    tasot->Draw(C);
    // With both flags on, the growth layer loses its first pass but keeps its second, and the soil
    // layer is not drawn. The flags are set together, so this does not tell which of them does
    // what.
    EXPECT_EQ(g_loki, QStringList({"Draw p", "Tunnus p", "Draw 1", "Tunnus 1", "PL_KL p", "Tunnus p", "PL_KL k",
                                   "Tunnus k"}));
}

// ---- Searches -------------------------------------------------------------------------------

TEST_F(TasoPiirto, FindingAFigureByLayerKindAndEditState)
{
    struct Rivi {
        bool graafit, edit;
        const char *tyyppi;
        bool otetaan;
    };
    // The rule in the table: once a layer has a graph figure, its edit state hides KASVULOHKO and
    // METSÄKUVIO, and the normal state hides PERUSKASVU and PERUSKUVIO. A point is found either
    // way, and without a graph figure none of the kinds tried is hidden.
    for (const Rivi &r : {Rivi{true, true, "KASVULOHKO", false}, Rivi{true, true, "METSÄKUVIO", false},
                          Rivi{true, true, "PERUSKASVU", true}, Rivi{true, true, "PISTE", true},
                          Rivi{true, false, "PERUSKASVU", false}, Rivi{true, false, "PERUSKUVIO", false},
                          Rivi{true, false, "KASVULOHKO", true}, Rivi{true, false, "PISTE", true},
                          Rivi{false, false, "KASVULOHKO", true}, Rivi{false, true, "METSÄKUVIO", true},
                          Rivi{true, true, "PERUSKUVIO", true},
                          Rivi{false, false, "PISTE", true}}) {
        SCOPED_TRACE(std::string(r.tyyppi) + (r.graafit ? " graphs" : "") + (r.edit ? " edit" : ""));
        TTaso t;
        t.Data.Tyyppi = 2024;
        t.Status = 1;
        t.Status2 = r.edit ? 1 : 0;
        if (r.graafit)
            lokiKuvio(t, QStringLiteral("PERUSKASVU"), QStringLiteral("pohja"));
        // Added after the graph figure, so it lies on top and is tried first. The type goes
        // through fromUtf8 because METSÄKUVIO has a letter outside ASCII.
        TKuvio *k = lokiKuvio(t, QString::fromUtf8(r.tyyppi), QStringLiteral("x"));
        TKuvio *TK = nullptr;
        t.EtsiKuvio(TK, QPoint(1, 1), false);
        // Compares the figure and not the return value: when x is skipped in the edit state, the
        // graph figure under it is hit instead.
        EXPECT_EQ(TK == k, r.otetaan);
    }
}

TEST_F(TasoPiirto, SearchTakesTheTopmostSkipsOwnFiguresAndHonoursTheEditLayer)
{
    TTaso *a = uusiTaso(QStringLiteral("a"), 1, QString());
    TTaso *b = uusiTaso(QStringLiteral("b"), 1, QString());
    lokiKuvio(*a, QStringLiteral("PISTE"), QStringLiteral("a1"));
    TKuvio *a2 = lokiKuvio(*a, QStringLiteral("PISTE"), QStringLiteral("a2"));
    TKuvio *b1 = lokiKuvio(*b, QStringLiteral("PISTE"), QStringLiteral("b1"));
    TKuvio *TK = nullptr;
    ASSERT_TRUE(tasot->EtsiKuvio(TK, QPoint(0, 0), false));
    EXPECT_EQ(TK, a2);
    EXPECT_EQ(tasot->GetDataFindTaso(), 0);
    // Marks a2 as the user's own figure of the moment, so the search passes it over and takes the
    // next one below in the same layer.
    a2->YNitse = true;
    ASSERT_TRUE(tasot->EtsiKuvio(TK, QPoint(0, 0), false));
    EXPECT_EQ(TK->KuvioTunnus, QStringLiteral("a1"));
    b->Status2 = 1;
    ASSERT_TRUE(tasot->EtsiKuvio(TK, QPoint(0, 0), true));
    EXPECT_EQ(TK, b1);
    EXPECT_EQ(tasot->GetDataFindTaso(), 1);
    // The edit mark alone is not enough: a hidden edit layer is not searched.
    b->Status = 0;
    EXPECT_FALSE(tasot->EtsiKuvio(TK, QPoint(0, 0), true));
    tasot->SetDataMuutos();
    // The change still lands on b, although the latest search found nothing.
    EXPECT_TRUE(b->Muutos);
    EXPECT_TRUE(tasot->Muutos);
}

TEST_F(TasoPiirto, SearchFindsWhatEveryFigureHitTestFinds)
{
    TTaso t;
    t.Data.Tyyppi = 1;
    t.Status = 1;
    // The edges of this ring lie far outside the window. It is at the bottom, under all the small
    // figures.
    t.AddKuvio(ViivaKuvio({{-1e6, -1e6}, {1e6, -1e6}, {1e6, 1e6}, {-1e6, 1e6}}, QStringLiteral("ALUE")));
    TKuvio *ala = t.AddKuvio(ViivaKuvio({{100, 100}, {200, 100}, {200, 200}, {100, 200}}, QStringLiteral("ALUE")));
    TAreaData *ad = ala->Part(0)->AsAreaData();
    ad->TunnusPiste.X = 150;
    ad->TunnusPiste.Y = 150;
    ad->TekstiPiste.X = 400; // the label and its leader lie outside the ring
    ad->TekstiPiste.Y = 170;
    t.AddKuvio(ViivaKuvio({{500, 500}, {600, 650}, {620, 900}}));
    t.AddKuvio(PisteKuvio(800, 300));
    int osumat = 0;
    for (int x = 0; x < 1000; x += 5) {
        for (int y = 0; y < 1000; y += 5) {
            const QPoint P(x, y);
            TKuvio *odotus = nullptr;
            // The expected answer comes from asking every figure itself, topmost first, without
            // any boxes. A box that is too small shows up as a point where the search misses a
            // figure that o_find hits.
            for (auto it = t.Kuviot.rbegin(); it != t.Kuviot.rend() && !odotus; ++it) {
                XYZ_Type xyz;
                if ((*it)->o_find(P, xyz) != osui_Ohi)
                    odotus = it->get();
            }
            TKuvio *TK = nullptr;
            t.EtsiKuvio(TK, P, false);
            ASSERT_EQ(TK, odotus) << x << "," << y;
            osumat += odotus != t.Kuviot[0].get();
        }
    }
    // The square of 100 metres alone takes about 21 x 21 = 441 of the points tried, at steps of 5
    // pixels.
    EXPECT_GT(osumat, 300); // the small figures were hit, not only the one under everything
}

// The boxes the layer keeps for its searches follow every edit: a figure moved, a vertex moved
// or added, an identifier point moved, the move undone and redone, figures added and removed.
TEST_F(TasoPiirto, SearchBoxesFollowEditsUndoAndRedo)
{
    TTaso t;
    t.Data.Tyyppi = 1;
    t.Status = 1;
    TKuvio *ala = t.AddKuvio(ViivaKuvio({{100, 100}, {200, 100}, {200, 200}, {100, 200}}, QStringLiteral("ALUE")));
    TKuvio *viiva = t.AddKuvio(ViivaKuvio({{500, 500}, {600, 650}, {620, 900}}));
    // Compares the search with the figures' own hit tests over the whole window. ASSERT_EQ leaves
    // only this lambda, so the later stages still run, and the trace names the stage that failed.
    const auto samaKuinOsumat = [&t](const char *vaihe, int askel = 10) {
        SCOPED_TRACE(vaihe);
        for (int x = 0; x < 1000; x += askel)
            for (int y = 0; y < 1000; y += askel) {
                const QPoint P(x, y);
                TKuvio *odotus = nullptr;
                for (auto it = t.Kuviot.rbegin(); it != t.Kuviot.rend() && !odotus; ++it) {
                    XYZ_Type xyz;
                    if ((*it)->o_find(P, xyz) != osui_Ohi)
                        odotus = it->get();
                }
                TKuvio *TK = nullptr;
                t.EtsiKuvio(TK, P, false);
                ASSERT_EQ(TK, odotus) << x << "," << y;
            }
    };
    const auto loytyy = [&t](QPoint P) {
        TKuvio *TK = nullptr;
        return t.EtsiKuvio(TK, P, false) ? TK : nullptr;
    };
    samaKuinOsumat("at start");
    EXPECT_EQ(loytyy(QPoint(150, 850)), ala);

    // The move is the difference of the two points, (300, 100). The ring's middle goes from map
    // (150, 150) to (450, 250), that is from pixel (150, 850) to (450, 750).
    ala->move(piste(150, 150), piste(450, 250));
    samaKuinOsumat("figure moved");
    EXPECT_EQ(loytyy(QPoint(150, 850)), nullptr);
    EXPECT_EQ(loytyy(QPoint(450, 750)), ala);

    // The figure has already been moved; Submit records the move and does not repeat it. Otherwise
    // one Undo would not bring the figure back to its first place.
    g_UndoStack.Submit(std::make_unique<TKarttaEditUndoItem>(ala, piste(150, 150), piste(450, 250), udEdit));
    g_UndoStack.Undo(1);
    samaKuinOsumat("move undone");
    EXPECT_EQ(loytyy(QPoint(150, 850)), ala);
    g_UndoStack.Redo(1);
    samaKuinOsumat("move redone");
    EXPECT_EQ(loytyy(QPoint(450, 750)), ala);
    // The item was made from a raw pointer to ala, which is removed further down, and the stack is
    // global. Nothing may be left there that refers to this layer.
    g_UndoStack.Clear();

    TCData *o = viiva->Part(0);
    o->Set_osui_piste(2);
    // Map (900, 100) is pixel (900, 900), outside the line's earlier extent in both directions, so
    // an old box would miss it.
    o->point_set(piste(900, 100));
    samaKuinOsumat("vertex moved");
    EXPECT_EQ(loytyy(QPoint(900, 900)), viiva);
    o->Set_osui_viiva(2);
    o->point_to_line_add(piste(50, 950));
    samaKuinOsumat("vertex added");
    EXPECT_EQ(loytyy(QPoint(50, 50)), viiva);

    TAreaData *a = ala->Part(0)->AsAreaData();
    // While this is on, point_set moves the identifier point and not a vertex. The new place (800,
    // 800) is well outside the ring, which lies between 400 and 500 in X after the redo.
    a->Set_osui_Tpiste(true);
    a->point_set(piste(800, 800));
    a->Set_osui_Tpiste(false);
    samaKuinOsumat("identifier point moved");

    TKuvio *uusi = t.AddKuvio(ViivaKuvio({{300, 300}, {350, 300}, {350, 350}}, QStringLiteral("ALUE")));
    samaKuinOsumat("figure added");
    EXPECT_EQ(loytyy(QPoint(340, 690)), uusi);
    // Taken straight out of the vector and not through a method of the layer, so the boxes have to
    // notice it by themselves. The pointers ala and a must not be used after this.
    t.Kuviot.erase(t.Kuviot.begin());
    samaKuinOsumat("figure removed");

    // A zoom and a corner off the whole numbers put box edges between pixels.
    g_State->KS->WZoom = 0.73L;
    g_State->KS->WMinXYZ = piste(-3.3L, 7.1L);
    // Only the view has changed, no figure. The step is 3 instead of 10 because a rounding error
    // at a box edge is about a pixel wide and easily falls between coarse steps.
    samaKuinOsumat("fractional view", 3);
}

TEST_F(TasoPiirto, PagesHideGrowthOrCompartmentLayersFromTheSearch)
{
    lokiKuvio(*uusiTaso(QStringLiteral("kl"), 2024, QString()), QStringLiteral("PISTE"), QStringLiteral("kl"));
    lokiKuvio(*uusiTaso(QStringLiteral("mk"), 6, QString()), QStringLiteral("PISTE"), QStringLiteral("mk"));
    lokiKuvio(*uusiTaso(QStringLiteral("y"), 1, QString()), QStringLiteral("PISTE"), QStringLiteral("y"));
    TKuvio *TK = nullptr;
    // The growth layer is topmost but hidden by this page, so the search goes on to the layer of
    // type 6.
    ylos.PLSivu = true;
    ASSERT_TRUE(tasot->EtsiKuvio(TK, QPoint(), false));
    EXPECT_EQ(TK->KuvioTunnus, QStringLiteral("mk"));
    ylos.PLSivu = false;
    ylos.MRSivu = true;
    ASSERT_TRUE(tasot->EtsiKuvio(TK, QPoint(), false));
    EXPECT_EQ(TK->KuvioTunnus, QStringLiteral("kl"));
    // Takes the growth layer away as well. The layer of type 6 is still hidden by its page, so
    // only y is left.
    tasot->TasoList[0]->Status = 0;
    ASSERT_TRUE(tasot->EtsiKuvio(TK, QPoint(), false));
    EXPECT_EQ(TK->KuvioTunnus, QStringLiteral("y"));
}

// ---- Line gathering -------------------------------------------------------------------------

std::vector<std::pair<QPointF, QPointF>> palat(const TXYZLista &L)
{
    std::vector<std::pair<QPointF, QPointF>> r;
    // The gathered list is flat, two points to a piece: 0 and 1, then 2 and 3. Writing the test as
    // i + 1 < size keeps it right for an empty list, where size - 1 would wrap round.
    for (size_t i = 0; i + 1 < L.size(); i += 2)
        r.push_back({QPointF(double(L[i].X), double(L[i].Y)), QPointF(double(L[i + 1].X), double(L[i + 1].Y))});
    return r;
}

TEST_F(TasoPiirto, CrossingLinesGiveFourPieces)
{
    TTaso *t = uusiTaso(QStringLiteral("y"), 1, QString());
    lokiKuvio(*t, QStringLiteral("VIIVA"), QStringLiteral("a"), {{0, 0}, {100, 100}});
    lokiKuvio(*t, QStringLiteral("VIIVA"), QStringLiteral("b"), {{0, 100}, {100, 0}});
    TXYZLista L;
    tasot->EtsiKuvio_Hae_PL(L);
    const auto p = palat(L);
    ASSERT_EQ(p.size(), 4u);
    for (const auto &[a, b] : p)
        EXPECT_NEAR(QLineF(a, b).length(), 50 * std::sqrt(2.0), 1e-9);
    // Each line takes four points, so 1 and 5 are the ends of the first pieces of the two lines.
    // The comparison is exact on purpose; the lengths above allow for rounding.
    EXPECT_EQ(L[1].X, L[5].X); // the crossing point is one point on both lines
    EXPECT_EQ(L[1].Y, L[5].Y);
}

TEST_F(TasoPiirto, TJunctionSplitsTheBarAndTheFootMeetsTheStemExactly)
{
    TTaso *t = uusiTaso(QStringLiteral("y"), 1, QString());
    lokiKuvio(*t, QStringLiteral("VIIVA"), QStringLiteral("palkki"), {{0, 50}, {100, 50}});
    // The stem ends half a metre short of the bar, so the two do not cross and the bar is split
    // because the end is near.
    lokiKuvio(*t, QStringLiteral("VIIVA"), QStringLiteral("varsi"), {{50, 0}, {50, 49.5}});
    TXYZLista L;
    t->EtsiKuvio_Hae_PL(L);
    ASSERT_EQ(L.size(), 6u);
    // The stem (gathered first: last figure first) stays whole.
    EXPECT_EQ(L[1].Y, 49.5L);
    // The bar: (0,50)-(foot), (foot)-(100,50); the foot snapped onto the stem's end.
    EXPECT_EQ(L[3].X, L[1].X);
    EXPECT_EQ(L[3].Y, L[1].Y);
    EXPECT_EQ(L[4].X, L[1].X);
    EXPECT_EQ(L[5].X, 100);
}

TEST_F(TasoPiirto, AreaIsClosedUnlessItsEndsLieWithinATenthOfAMetre)
{
    struct Rivi {
        double loppuY;
        size_t pisteet;
    };
    // A gap of 0.05 counts as closed: three edges, 6 points. A gap of 0.5 gets a closing edge of
    // its own: four edges, 8 points.
    for (const Rivi &r : {Rivi{0.05, 6}, Rivi{0.5, 8}}) {
        TTaso t;
        t.Data.Tyyppi = 1;
        t.Status = 1;
        lokiKuvio(t, QStringLiteral("ALUE"), QStringLiteral("a"), {{0, 0}, {10, 0}, {10, 10}, {0, r.loppuY}});
        TXYZLista L;
        t.EtsiKuvio_Hae_PL(L);
        EXPECT_EQ(L.size(), r.pisteet) << r.loppuY;
    }
}

TEST_F(TasoPiirto, ASegmentCrossedFifteenTimesKeepsEveryPiece)
{
    TTaso *t = uusiTaso(QStringLiteral("y"), 1, QString());
    for (int i = 1; i <= 15; ++i)
        lokiKuvio(*t, QStringLiteral("VIIVA"), QStringLiteral("v"), {{i * 10.0, -50}, {i * 10.0, 50}});
    lokiKuvio(*t, QStringLiteral("VIIVA"), QStringLiteral("pitka"), {{0, 0}, {1000, 0}});
    TXYZLista L;
    t->EtsiKuvio_Hae_PL(L);
    // The long line, added last and so gathered first, is cut at 15 places into 16 pieces of two
    // points. Each upright is cut once into two pieces, four points: 32 + 60 = 92 in all.
    ASSERT_EQ(L.size(), 16u * 2 + 15u * 4);
    const auto p = palat(L);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(p[size_t(i)].first.x(), i * 10.0);
        // The pieces follow the line in order, 10 metres each, and the last one runs from the last
        // crossing at 150 to the end at 1000.
        EXPECT_EQ(p[size_t(i)].second.x(), i == 15 ? 1000.0 : (i + 1) * 10.0);
    }
}

TEST_F(TasoPiirto, ParcelLayersGiveNoFenceLinesAndTheFirstBaseLayerListsItsFigures)
{
    TTaso *pl = uusiTaso(QStringLiteral("pl"), 2, QString());
    // A line with points to give, so the empty result below comes from the layer's type and not
    // from a lack of lines.
    lokiKuvio(*pl, QStringLiteral("VIIVA"), QStringLiteral("a"), {{0, 0}, {1, 1}});
    TKuvio *b = lokiKuvio(*pl, QStringLiteral("PERUSLOHKO"), QStringLiteral("b"));
    lokiKuvio(*pl, QStringLiteral("PERUSLOHKO"), QStringLiteral("c"))->SetHide();
    lokiKuvio(*uusiTaso(QStringLiteral("pl2"), 2, QString()), QStringLiteral("PERUSLOHKO"), QStringLiteral("d"));
    TXYZLista L;
    tasot->EtsiKuvio_Hae_PL(L);
    EXPECT_TRUE(L.empty());
    std::vector<TKuvio *> lista;
    ASSERT_TRUE(tasot->Hae_PL_Kuviot(lista));
    ASSERT_EQ(lista.size(), 2u);
    EXPECT_EQ(lista[0], b);
}

// ---- Soil bars ------------------------------------------------------------------------------

TEST_F(TasoPiirto, SoilBarsFromTheLinkFile)
{
    state->LinkkiTied = QStringLiteral("linkki.txt");
    QByteArray b = "h1\r\nh2\r\nh3\r\nh4\r\nh5\r\n";
    auto rivi = [](const char *an, const char *id, const char *arvo) {
        return QByteArray("x;y;") + an + ";z;" + id + ";nimi " + id + ";P;" + arvo + ";mg/l;3\r\n";
    };
    // Rows for one analysis and one identifier that follow each other make one picture. The MUU
    // row between the two B rows splits them, so the result is A, B, B, C. The spaces in " AN 1"
    // do not keep it from matching AN1.
    b += rivi(" AN 1", "A", "1") + rivi("AN1", "A", "2") + rivi("AN1", "B", "3") + rivi("MUU", "B", "4") +
         rivi("AN1", "B", "5") + rivi("AN1", "C", "6");
    ASSERT_TRUE(KirjoitaTiedosto(polku(QStringLiteral("linkki.txt")), b));
    const TViljKuvaLista L = LueViljKuvat(QStringLiteral("AN1"));
    ASSERT_EQ(L.size(), 4u);
    EXPECT_EQ(L[0].Tunnus, QStringLiteral("A"));
    EXPECT_EQ(L[0].kpl, 2);
    EXPECT_EQ(L[0].piste_nimi, QStringLiteral("nimi A"));
    // Each row adds four strings, the fields from the seventh on, so two rows give eight.
    EXPECT_EQ(L[0].SL, QStringList({"P", "1", "mg/l", "3", "P", "2", "mg/l", "3"}));
    EXPECT_EQ(L[1].kpl, 1); // closed by the other analysis
    EXPECT_EQ(L[2].Tunnus, QStringLiteral("B"));
    EXPECT_EQ(L[3].Tunnus, QStringLiteral("C")); // the last single-line picture is kept
    EXPECT_EQ(L[3].kpl, 1);
    EXPECT_TRUE(LueViljKuvat(QStringLiteral("EI")).empty());
    // A file that does not exist gives an empty list, just as an analysis with no rows does.
    state->LinkkiTied = QStringLiteral("puuttuu.txt");
    EXPECT_TRUE(LueViljKuvat(QStringLiteral("AN1")).empty());
}

TEST_F(TasoPiirto, SoilLayerDrawsSamplePointsWithTheBarListInPlace)
{
    class Nayte : public LokiOsa {
    public:
        using LokiOsa::LokiOsa;
        void Draw(TCanvas &C) override
        {
            // Tells three cases apart: -2 never drawn, -1 drawn without a list, otherwise the
            // number of pictures in the list that was in place during the call.
            nahty = g_ViljKuva ? int(g_ViljKuva->size()) : -1;
            LokiOsa::Draw(C);
        }
        int nahty = -2;
    };
    state->LinkkiTied = QStringLiteral("l.txt");
    // Five heading lines and one row for AN, so the list has one picture. Plain line feeds are
    // read as well as the CR LF of the test above.
    ASSERT_TRUE(KirjoitaTiedosto(polku(QStringLiteral("l.txt")), "1\n2\n3\n4\n5\n;;AN;;A;n;P;1;u;2\n"));
    TTaso t;
    t.Data.Tyyppi = Taso_Vilj;
    t.Data.Analyysi = QStringLiteral("AN");
    t.Status = 1;
    auto k = std::make_unique<TKuvio>();
    k->KuvioTyyppi = QStringLiteral("VILJPISTE");
    k->KuvioTunnus = QStringLiteral("n");
    Nayte *o = k->AddNew<Nayte>();
    t.AddKuvio(std::move(k));
    lokiKuvio(t, QStringLiteral("PISTE"), QStringLiteral("muu"));
    TRecordingCanvas C;
    YN_PAP_Naytto = true;
    t.Draw(C);
    EXPECT_EQ(o->nahty, 1);
    // The ordinary point muu is not drawn in a soil layer, and the identifier comes before the
    // figure, the other way round than in other layers.
    EXPECT_EQ(g_loki, QStringList({"Tunnus n", "Draw n"}));
    // The pointer is set only while the layer draws; left standing, it could outlive the list it
    // points to.
    EXPECT_EQ(g_ViljKuva, nullptr);
    YN_PAP_Naytto = false;
    t.Draw(C);
    // With the flag off the part still finds a list, but an empty one: 0 and not -1.
    EXPECT_EQ(o->nahty, 0);
}

} // namespace
