// The agency DXF and shapefile imports: rings and figures from files written by other programs
// (shapelib, ezdxf and a few Python lines; tests/data/tike/tee_tike.sh), the inside-test policy
// of each import, damaged files, and the commands into the edit layer with one undo step.
#include "link/vl_tike_tuonti.h"

#include "model/vl_Undo.h"
#include "model/vl_asetukset.h"
#include "model/vl_kuviot_PTLA.h"
#include "model/vl_shapefile.h"
#include "model/vl_state.h"
#include "model/vl_taso.h"
#include "model/vl_tasot.h"
#include "platform/vl_messagedlg.h"
#include "platform/vl_tiedostodlg.h"
#include "support/vl_fake_link.h"
#include "support/vl_fake_messages.h"
#include "support/vl_testenv.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace vl_test;

namespace {

// The fractions .25 and .5 are exact in binary, and so are sums such as X0 + 50, so the tests can
// compare coordinates with EXPECT_EQ and need no tolerance.
constexpr long double X0 = 3400000.25L;
constexpr long double Y0 = 6900000.5L;

QString polku(const char *nimi) { return QStringLiteral(VL_TEST_DATA_DIR "/tike/") + QLatin1String(nimi); }

// A file that does not open is reported with EXPECT, because ASSERT cannot be used in a function
// that returns a value. The caller then goes on with empty bytes.
QByteArray lue(const char *nimi)
{
    QFile f(polku(nimi));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nimi;
    return f.readAll();
}

// Gives nullptr unless the figure has exactly one part. A hole that became a part of its own would
// therefore fail the tests instead of passing on the first part's points.
TAreaData *alue(const TKuvio &k) { return k.PartCount() == 1 ? k.Part(0)->AsAreaData() : nullptr; }

// Runs both steps of the DXF import, bytes to rings and rings to figures, with the DXF policy. The
// figures own their points, so the ring list can go when the function returns.
std::vector<std::unique_ptr<TKuvio>> dxfKuviot(const char *nimi)
{
    const TTikeDXFLuku L = TikeDXF_Renkaat(lue(nimi));
    EXPECT_TRUE(L.Ok) << nimi << " " << L.Virhe.toStdString();
    return RakennaRenkaat(L.Renkaat, TikeDXF_Politiikka());
}

} // namespace

TEST(TikeDxfTest, NestedPolylinesBecomeOneParcelWithItsHoleAlsoWithCrLf)
{
    // Set before the rings are built: the parcel takes its colour from this setting, and the odd
    // value shows at the end that it came from here.
    Asetus_Oletus_Vari = 0x123456;
    for (const char *nimi : {"sisakkain.dxf", "sisakkain_crlf.dxf"}) {
        SCOPED_TRACE(nimi);
        const TTikeDXFLuku L = TikeDXF_Renkaat(lue(nimi));
        ASSERT_TRUE(L.Ok);
        ASSERT_EQ(L.Renkaat.size(), 2u);
        // Four corners, with no closing point repeated at the end. The count of 10 below starts
        // from this 4.
        EXPECT_EQ(L.Renkaat[0].size(), 4u);
        EXPECT_EQ(L.Renkaat[0][2].X, X0 + 100);
        EXPECT_EQ(L.Renkaat[0][2].Y, Y0 + 100);
        const auto kuviot = RakennaRenkaat(L.Renkaat, TikeDXF_Politiikka());
        ASSERT_EQ(kuviot.size(), 1u);
        const TKuvio &k = *kuviot[0];
        EXPECT_EQ(k.KuvioTyyppi, QStringLiteral("PERUSLOHKO"));
        EXPECT_EQ(k.ID, 1);
        const TAreaData *a = alue(k);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->GetPointCount(), 10); // 4 + the hole round (5) + its joining point again
        EXPECT_EQ(a->AlueTyyppi, 1);
        EXPECT_EQ(a->Param.Tyyppi, 1);
        EXPECT_EQ(a->Param.Color, 0x123456u);
        EXPECT_FALSE(a->OnTekstiPiste()); // no identifier, area or link
        // The figure's box spans the outer ring, from X0 to Y0 + 100; the hole inside does not
        // narrow it.
        EXPECT_EQ(k.MinXYZ.X, X0);
        EXPECT_EQ(k.MaxXYZ.Y, Y0 + 100);
    }
}

TEST(TikeRenkaatTest, EachImportHasItsOwnInsideTest)
{
    // The same outer ring and inner ring with one point outside it: the DXF import tests the
    // inner ring's first point (joined), the shapefile import every point (two parcels).
    EXPECT_EQ(dxfKuviot("reika_osin_ulkona.dxf").size(), 1u);
    // Rings side by side stay two figures under the first-point test as well, so the single figure
    // above comes from the joining and not from a reader that merges whatever it gets.
    EXPECT_EQ(dxfKuviot("vierekkain.dxf").size(), 2u);
    // Each entry of Alueet holds the rings of one record. The entries are built one at a time
    // here, so a wrong count points to its record.
    const TTikeShapeLuku S = TikeShape_Lue(lue("lohkot.shp"), true);
    ASSERT_EQ(S.Tila, TTikeShapeLuku::Ok);
    ASSERT_EQ(S.Alueet.size(), 3u);
    EXPECT_EQ(RakennaRenkaat(S.Alueet[0], TikeShape_Politiikka()).size(), 1u); // parcel with its hole
    EXPECT_EQ(RakennaRenkaat(S.Alueet[1], TikeShape_Politiikka()).size(), 2u); // side by side
    EXPECT_EQ(RakennaRenkaat(S.Alueet[2], TikeShape_Politiikka()).size(), 2u); // a point outside
    const auto reika = RakennaRenkaat(S.Alueet[0], TikeShape_Politiikka());
    // The closed outer ring counts 5 points here, against 4 in the DXF reading, the hole 5 more
    // and the joining 2, so the same kind of parcel has 12 points and not 10.
    EXPECT_EQ(alue(*reika[0])->GetPointCount(), 5 + 5 + 2);
}

TEST(TikeShapeTest, ARingOfAnotherRecordIsNeverAHoleOfThisOne)
{
    // The shapefile is written in memory, so the numbers that matter stand in the test: by
    // geometry alone the second square, 40 to 60, would pass as a hole of the first, 0 to 100.
    TShapeKirjoittaja w(Shape_Polygon);
    // The corners run clockwise with Y upwards, the direction of a shapefile's outer rings, and
    // the first corner is repeated to close the ring.
    auto nelio = [](double x, double y, double s) {
        return std::vector<TShapePiste>{{x, y}, {x, y + s}, {x + s, y + s}, {x + s, y}, {x, y}};
    };
    // The box is given as smallest X and Y, then largest X and Y. The list {0} holds the part
    // starts: one part, beginning at point 0.
    w.Moni({0, 0, 100, 100}, nelio(0, 0, 100), {0});
    w.Moni({40, 40, 60, 60}, nelio(40, 40, 20), {0}); // inside the first, but a record of its own
    const TTikeShapeLuku L = TikeShape_Lue(w.Shp(), true);
    ASSERT_EQ(L.Tila, TTikeShapeLuku::Ok);
    EXPECT_EQ(TikeShape_Kuviot(L).size(), 2u);
}

TEST(TikeShapeTest, RecordsOfEveryKindOnBothLayerKinds)
{
    // One row is one file read for one kind of layer. The same file can stand twice, because the
    // layer kind decides which records are accepted and so both the state and the counts.
    struct Tapaus {
        const char *tiedosto;
        bool peruslohkotaso;
        TTikeShapeLuku::TTila tila;
        int pisteita;      // "PISTE" figures
        int peruslohkoja;  // "PERUSLOHKO" figures
    };
    // A record that the base parcel layer cannot take ends the reading, but what came before it is
    // kept. So sekalainen.shp gives 3 parcels on a general layer and 1 on a base parcel layer: the
    // multipoint stops it, and the last polygon record with its two parcels is not reached.
    const Tapaus tapaukset[] = {
        {"lohkot.shp", false, TTikeShapeLuku::Ok, 0, 5},
        {"lohkot.shp", true, TTikeShapeLuku::Ok, 0, 5},
        {"pisteet.shp", false, TTikeShapeLuku::Ok, 2, 0},
        {"pisteet.shp", true, TTikeShapeLuku::Pisteita, 0, 0},
        {"piste_valissa.shp", true, TTikeShapeLuku::Pisteita, 0, 1}, // the rings before it are built
        {"piste_valissa.shp", false, TTikeShapeLuku::Ok, 1, 3},
        {"viivat.shp", false, TTikeShapeLuku::Ok, 0, 0}, // read, nothing made
        {"viivat.shp", true, TTikeShapeLuku::EiAlueita, 0, 0},
        // polygon, null, multipoint, polygon: the null record is passed over on both kinds
        {"sekalainen.shp", false, TTikeShapeLuku::Ok, 0, 3},
        {"nolla_valissa.shp", true, TTikeShapeLuku::Ok, 0, 3},
        {"sekalainen.shp", true, TTikeShapeLuku::EiAlueita, 0, 1},
        // damaged: nothing at all
        {"katkennut.shp", false, TTikeShapeLuku::Vaurioitunut, 0, 0},
        {"pisteita_liikaa.shp", true, TTikeShapeLuku::Vaurioitunut, 0, 0},
        {"osia_liikaa.shp", true, TTikeShapeLuku::Vaurioitunut, 0, 0},
        {"alut_sekaisin.shp", true, TTikeShapeLuku::Vaurioitunut, 0, 0},
        {"alku_ohi.shp", true, TTikeShapeLuku::Vaurioitunut, 0, 0},
        {"alku_ei_nolla.shp", true, TTikeShapeLuku::Vaurioitunut, 0, 0},
        {"lyhyt.shp", false, TTikeShapeLuku::Vaurioitunut, 0, 0},
        {"sisakkain.dxf", false, TTikeShapeLuku::Vaurioitunut, 0, 0},
    };
    for (const Tapaus &c : tapaukset) {
        SCOPED_TRACE(std::string(c.tiedosto) + (c.peruslohkotaso ? " base parcels" : " general"));
        const TTikeShapeLuku L = TikeShape_Lue(lue(c.tiedosto), c.peruslohkotaso);
        EXPECT_EQ(L.Tila, c.tila);
        // The error text belongs to damaged files alone. Points or missing areas on a base parcel
        // layer are told by the state, with an empty text.
        EXPECT_EQ(L.Virhe.isEmpty(), c.tila != TTikeShapeLuku::Vaurioitunut) << L.Virhe.toStdString();
        int pisteita = 0, peruslohkoja = 0;
        // The figures are built for every state, the refused ones too: a damaged reading must give
        // an empty list here, not a half-built one.
        for (const auto &k : TikeShape_Kuviot(L)) {
            if (k->KuvioTyyppi == QStringLiteral("PISTE")) {
                ++pisteita;
                // Figure order is not record order. In piste_valissa.shp the point record follows
                // a polygon, yet its figure comes before the parcels.
                EXPECT_EQ(peruslohkoja, 0); // the points come first
                EXPECT_EQ(k->KuvioTunnus, QStringLiteral("Talouskeskus"));
            } else {
                // ASSERT rather than EXPECT, since a figure of a third kind would otherwise be
                // counted as a parcel and blur the totals below.
                ASSERT_EQ(k->KuvioTyyppi, QStringLiteral("PERUSLOHKO"));
                ++peruslohkoja;
            }
        }
        EXPECT_EQ(pisteita, c.pisteita);
        EXPECT_EQ(peruslohkoja, c.peruslohkoja);
    }
}

TEST(TikeShapeTest, ParcelsAreBlueWithTheirIdentifierPointInTheMiddleOfTheBox)
{
    // Green as the default tells the two colour sources apart: the point figure takes this
    // setting, while the parcel keeps its own fixed blue.
    Asetus_Oletus_Vari = 0x00FF00;
    const auto kuviot = TikeShape_Kuviot(TikeShape_Lue(lue("piste_valissa.shp"), false));
    // One point and three parcels, with the point at index 0 and the first parcel at index 1.
    ASSERT_EQ(kuviot.size(), 4u);
    const TKuvio &p = *kuviot[0];
    ASSERT_NE(p.Part(0)->AsPointData(), nullptr);
    XYZ_Type xyz;
    p.Part(0)->point_get(xyz);
    EXPECT_EQ(xyz.X, X0 + 50);
    EXPECT_EQ(xyz.Y, Y0 + 50);
    EXPECT_EQ(p.Part(0)->color_get(), 0x00FF00u);
    EXPECT_EQ(p.Part(0)->type_get(), 1);
    const TKuvio &k = *kuviot[1];
    // The shapefile import puts 999 in ID, AlueTyyppi and Param.Tyyppi, where the DXF import puts
    // 1 in all three.
    EXPECT_EQ(k.ID, 999);
    const TAreaData *a = alue(k);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->AlueTyyppi, 999);
    EXPECT_EQ(a->Param.Tyyppi, 999);
    // The low byte is red in this colour order, so 0xFF0000 is blue.
    EXPECT_EQ(a->Param.Color, 0xFF0000u);
    // The middle of the box from X0 to X0 + 100 is X0 + 50, and likewise for Y. The identifier and
    // the text start from the same point.
    EXPECT_EQ(a->TunnusPiste.X, X0 + 50);
    EXPECT_EQ(a->TunnusPiste.Y, Y0 + 50);
    EXPECT_EQ(a->TekstiPiste.X, X0 + 50);
    EXPECT_EQ(a->TekstiPiste.Y, Y0 + 50);
    // The box is the ring's: nothing reaches for the origin.
    EXPECT_EQ(k.MinXYZ.X, X0);
    EXPECT_EQ(k.MinXYZ.Y, Y0);
    EXPECT_EQ(k.MaxXYZ.X, X0 + 100);
}

TEST(TikeDxfTest, DamagedDrawingsAreRefusedWithTheirLine)
{
    for (const char *nimi : {"dxf_katkennut.dxf", "dxf_ei_y.dxf"}) {
        SCOPED_TRACE(nimi);
        const TTikeDXFLuku L = TikeDXF_Renkaat(lue(nimi));
        EXPECT_FALSE(L.Ok);
        EXPECT_FALSE(L.Virhe.isEmpty());
        // The line number counts from 1, so a zero would mean that no place was recorded for the
        // damage.
        EXPECT_GT(L.VirheRivi, 0);
        EXPECT_TRUE(L.Renkaat.empty());
    }
    // A value line that reads like a group code is a value: "VERTEX" text in a layer name and a
    // 10 that is the value of group 8 are not taken as a vertex.
    const QByteArray tekstit = "0\nSECTION\n2\nENTITIES\n0\nPOLYLINE\n8\n 10\n0\nVERTEX\n8\nVERTEX\n10\n1\n20\n2\n"
                               "0\nVERTEX\n10\n3\n20\n4\n0\nVERTEX\n10\n5\n20\n0\n0\nSEQEND\n0\nENDSEC\n0\nEOF\n";
    // A DXF file is read as pairs of lines, code and then value. If the " 10" after the 8 were
    // taken for a code, the 0 after it would become an X and each later pair would shift. Read
    // rightly, the corners are (1, 2), (3, 4) and (5, 0), and SEQEND ends the ring.
    const TTikeDXFLuku L = TikeDXF_Renkaat(tekstit);
    ASSERT_TRUE(L.Ok);
    ASSERT_EQ(L.Renkaat.size(), 1u);
    ASSERT_EQ(L.Renkaat[0].size(), 3u);
    EXPECT_EQ(L.Renkaat[0][0].X, 1);
    EXPECT_EQ(L.Renkaat[0][0].Y, 2);
    EXPECT_EQ(L.Renkaat[0][2].Y, 0);
}

namespace {

// Gives the commands the surroundings they read through globals: a state, two layers with the
// second as the edit layer, a scripted file dialog, and recorders for messages and zooming.
class TikeKomentoTest : public GlobalsTest {
protected:
    void SetUp() override
    {
        GlobalsTest::SetUp();
        state = std::make_unique<TState>();
        // The globals are plain pointers to objects that the fixture owns, so TearDown sets them
        // to null.
        g_State = state.get();
        state->VL3_DIR = tempDir();
        tasot = std::make_unique<TTasot>();
        g_Tasot = tasot.get();
        // A general layer that is not the edit layer stands first, so a command that simply took
        // the first layer would leave the figures out of the layer the tests look at.
        tasot->AddTaso(std::make_unique<TTaso>())->Data.Tyyppi = Taso_Yleinen;
        // The layer list takes ownership. The returned pointer is valid until tasot is reset.
        taso = tasot->AddTaso(std::make_unique<TTaso>());
        taso->Data.Tyyppi = Taso_PL;
        // Status2 = 1 marks the edit layer. The gate test sets it to 0 to have no edit layer at
        // all.
        taso->Status2 = 1;
        // Answers in place of the file dialog and keeps each call. The answer is read from valinta
        // at the time of the call, so a test can change it between commands.
        vl::SetTiedostoDlgVastaaja([this](const vl::TTiedostoDlgKutsu &k) {
            dialogit.push_back(k);
            return valinta;
        });
        valinta = polku("lohkot.shp");
    }
    // The order matters: the dialog answerer goes first because it holds this, and the undo stack
    // is emptied while the layers still exist, so that no step outlives the layer it was made on.
    void TearDown() override
    {
        vl::SetTiedostoDlgVastaaja(nullptr);
        g_UndoStack.Clear();
        g_Tasot = nullptr;
        tasot.reset();
        g_State = nullptr;
    }
    // Puts one parcel on the layer, enough for the question about existing parcels. The change
    // flags are cleared last, so that a flag seen later comes from the command and not from this
    // preparation.
    void vanhaKuvio()
    {
        auto k = std::make_unique<TKuvio>();
        k->kuvioTyyppi_set(QStringLiteral("PERUSLOHKO"));
        k->AddNew<TAreaData>()->point_add(XYZ_Type{X0, Y0, 0, 0});
        taso->AddKuvio(std::move(k));
        taso->Muutos = false;
        tasot->Muutos = false;
    }
    // Counts by the hide flag and not by the length of the list, so a figure that undo has hidden
    // but left in place is not counted.
    int nakyvat() const
    {
        int n = 0;
        for (const auto &k : taso->Kuviot)
            n += k->GetHide() ? 0 : 1;
        return n;
    }

    std::unique_ptr<TState> state;
    std::unique_ptr<TTasot> tasot;
    TTaso *taso = nullptr;
    FakeKarttaIkkuna ikkuna;
    MessageRecorder msgs;
    std::vector<vl::TTiedostoDlgKutsu> dialogit;
    // The path the dialog answers with; an empty string stands for Cancel.
    QString valinta;
};

} // namespace

TEST_F(TikeKomentoTest, EachImportIsOneUndoStepAndMarksTheLayerAndItsFiguresChanged)
{
    struct Tapaus {
        const char *nimi;
        // The commands take no arguments: the layer comes from g_Tasot, the starting folder from
        // g_State and the file from the dialog's answer.
        void (*komento)();
        const char *tiedosto;
        const char *otsikko;
        const char *suodatin;
        size_t kuvioita;
    };
    const Tapaus tapaukset[] = {
        {"shapefile", Lue_TIKE_shape, "lohkot.shp", "Lue SHP-tiedosto", "ShapeFile tiedosto (*.SHP)|*.SHP", 5},
        {"DXF", Lue_TIKE_DXF, "sisakkain.dxf", "Lue DXF-tiedosto", "DXF tiedosto (*.DXF)|*.DXF", 1},
    };
    for (const Tapaus &c : tapaukset) {
        SCOPED_TRACE(c.nimi);
        // Each row starts from an empty layer. Without this the DXF row would find 6 figures, the
        // 5 parcels of the shapefile and its own 1, and the import would have parcels to ask
        // about.
        taso->Kuviot.clear();
        taso->Muutos = tasot->Muutos = false;
        g_UndoStack.Clear();
        dialogit.clear();
        ikkuna.ZoomAllKutsut = 0;
        valinta = polku(c.tiedosto);
        c.komento();
        ASSERT_EQ(dialogit.size(), 1u);
        EXPECT_EQ(dialogit[0].Otsikko, QLatin1String(c.otsikko));
        EXPECT_EQ(dialogit[0].Suodatin, QLatin1String(c.suodatin));
        EXPECT_EQ(dialogit[0].Kansio, state->VL3_DIR);
        EXPECT_EQ(msgs.count(), 0) << msgs.texts().join(u'|').toStdString();
        ASSERT_EQ(taso->Kuviot.size(), c.kuvioita);
        EXPECT_TRUE(taso->Muutos);
        EXPECT_TRUE(tasot->Muutos);
        for (const auto &k : taso->Kuviot)
            EXPECT_TRUE(k->GetMuutos());
        EXPECT_EQ(ikkuna.ZoomAllKutsut, 1);
        EXPECT_EQ(g_UndoStack.Count(), 1);
        // A single Undo must take away all the figures of the import, 5 for the shapefile, and a
        // single Redo must bring them all back.
        g_UndoStack.Undo();
        EXPECT_EQ(nakyvat(), 0);
        g_UndoStack.Redo();
        EXPECT_EQ(nakyvat(), int(c.kuvioita));
    }
}

TEST_F(TikeKomentoTest, GatesQuestionsAndDamagedFilesChangeNothing)
{
    // The expectations follow a command's path: the layer gate comes before the dialog, and the
    // question, reading and zooming after it. The zoom and the added figures are separate fields
    // because a shapefile import can zoom without adding anything.
    struct Tapaus {
        const char *nimi;
        void (*komento)();
        int32_t tyyppi;      // the edit layer's kind (0: no edit layer)
        bool vanha;          // the layer already holds a figure
        const char *tiedosto; // nullptr: the dialog is cancelled
        int vastaus;         // the answer to a question
        const char *viesti;  // the start of the first message (nullptr: none)
        bool dialogi;
        int zoom;
        size_t lisatty;      // figures added
    };
    // A missing shapefile passes without a message and still zooms, while a missing DXF file is
    // told and does not zoom. The DXF command leaves a general layer silently, before the dialog.
    // Points on a base parcel layer give a message, but the 1 parcel read before them is still
    // added.
    const Tapaus tapaukset[] = {
        {"shp: no edit layer", Lue_TIKE_shape, 0, false, "lohkot.shp", 0, "Lisäystasoa ei ole valittu !", false, 0, 0},
        {"shp: soil layer", Lue_TIKE_shape, Taso_Vilj, false, "lohkot.shp", 0, "Voit lisätä ShapeFile tiedoston vain", false, 0, 0},
        {"shp: cancelled", Lue_TIKE_shape, Taso_PL, false, nullptr, 0, nullptr, true, 0, 0},
        {"shp: missing file", Lue_TIKE_shape, Taso_PL, false, "ei_ole.shp", 0, nullptr, true, 1, 0},
        {"shp: parcels there, No", Lue_TIKE_shape, Taso_PL, true, "lohkot.shp", mrNo, "Tasolla on jo peruslohkoja.", true, 0, 0},
        {"shp: parcels there, Yes", Lue_TIKE_shape, Taso_PL, true, "lohkot.shp", mrYes, "Tasolla on jo peruslohkoja.", true, 1, 5},
        {"shp: general layer asks nothing", Lue_TIKE_shape, Taso_Yleinen, true, "lohkot.shp", 0, nullptr, true, 1, 5},
        {"shp: points on base parcels", Lue_TIKE_shape, Taso_PL, false, "piste_valissa.shp", 0,
         "Valitsemasi ShapeFile-tiedosto sisältää pisteitä.", true, 1, 1},
        {"shp: lines on base parcels", Lue_TIKE_shape, Taso_PL, false, "viivat.shp", 0,
         "Valitsemasi ShapeFile-tiedosto ei sisällä alueita.", true, 1, 0},
        {"shp: only lines on a general layer", Lue_TIKE_shape, Taso_Yleinen, false, "viivat.shp", 0,
         "Tiedostossa ei ole peruslohkoja.", true, 1, 0},
        {"shp: cut file", Lue_TIKE_shape, Taso_PL, false, "katkennut.shp", 0, "Tiedostoa ei voitu lukea", true, 0, 0},
        {"shp: part starts out of order", Lue_TIKE_shape, Taso_PL, false, "alut_sekaisin.shp", 0,
         "Tiedostoa ei voitu lukea", true, 0, 0},
        {"shp: huge point count", Lue_TIKE_shape, Taso_Yleinen, false, "pisteita_liikaa.shp", 0,
         "Tiedostoa ei voitu lukea", true, 0, 0},
        {"dxf: no edit layer", Lue_TIKE_DXF, 0, false, "sisakkain.dxf", 0, "Lisäystasoa ei ole valittu !", false, 0, 0},
        {"dxf: general layer", Lue_TIKE_DXF, Taso_Yleinen, false, "sisakkain.dxf", 0, nullptr, false, 0, 0},
        {"dxf: cancelled", Lue_TIKE_DXF, Taso_PL, false, nullptr, 0, nullptr, true, 0, 0},
        {"dxf: cut file", Lue_TIKE_DXF, Taso_PL, false, "dxf_katkennut.dxf", 0, "Tiedostoa ei voitu lukea", true, 0, 0},
        {"dxf: vertex without Y", Lue_TIKE_DXF, Taso_PL, false, "dxf_ei_y.dxf", 0, "Tiedostoa ei voitu lukea", true, 0, 0},
        {"dxf: missing file", Lue_TIKE_DXF, Taso_PL, false, "ei_ole.dxf", 0, "Tiedostoa ei voitu lukea", true, 0, 0},
    };
    for (const Tapaus &c : tapaukset) {
        SCOPED_TRACE(c.nimi);
        taso->Kuviot.clear();
        // Kind 0 keeps the layer a base parcel layer and clears Status2 alone, so the refusal can
        // come from the missing edit layer and not from a wrong kind.
        taso->Data.Tyyppi = c.tyyppi ? c.tyyppi : Taso_PL;
        taso->Status2 = c.tyyppi ? 1 : 0;
        if (c.vanha)
            vanhaKuvio();
        taso->Muutos = tasot->Muutos = false;
        // Either 0 or 1, depending on the old figure. With the answer Yes the layer ends at 1 + 5
        // = 6 figures.
        const size_t ennen = taso->Kuviot.size();
        g_UndoStack.Clear();
        dialogit.clear();
        msgs.clear();
        msgs.setDefaultAnswer(c.vastaus ? c.vastaus : mrOK);
        ikkuna.ZoomAllKutsut = 0;
        valinta = c.tiedosto ? polku(c.tiedosto) : QString();
        c.komento();
        EXPECT_EQ(dialogit.size(), c.dialogi ? 1u : 0u);
        if (c.viesti) {
            // ASSERT guards the at(0) below. Just the first message is compared, so a row does not
            // fix whether others follow it.
            ASSERT_GE(msgs.count(), 1);
            EXPECT_TRUE(msgs.texts().at(0).startsWith(QString::fromUtf8(c.viesti))) << msgs.texts().at(0).toStdString();
        } else {
            EXPECT_EQ(msgs.count(), 0) << msgs.texts().join(u'|').toStdString();
        }
        EXPECT_EQ(ikkuna.ZoomAllKutsut, c.zoom);
        EXPECT_EQ(taso->Kuviot.size(), ennen + c.lisatty);
        EXPECT_EQ(taso->Muutos, c.lisatty > 0);
        // An import that adds nothing must leave no undo step, or the user's next Undo would
        // appear to do nothing.
        EXPECT_EQ(g_UndoStack.Count(), c.lisatty > 0 ? 1 : 0);
    }
}
