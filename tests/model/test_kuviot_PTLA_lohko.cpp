// The parcel role of area parts: areas, labels, exchange lines, sibling edits, the identifier
// dialog and the ring clean-ups.
#include "test_kuviot_PTLA.h"

#include "model/vl_Undo.h"
#include "model/vl_asetukset.h"
#include "model/vl_taso.h"
#include "model/vl_tasot.h"
#include "platform/vl_canvas.h"
#include "platform/vl_codec.h"
#include "platform/vl_format.h"
#include "support/vl_fake_messages.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <cmath>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

using vl_test::FakeDDELinkki;
using vl_test::FakeKarttaIkkuna;
using vl_test::PTLATest;
using vl_test::px;
using R = TRecordingCanvas;

namespace {

using Pisteet = std::vector<std::pair<long double, long double>>;

// A figure of kind laji with one area part over the map points pts.
std::unique_ptr<TKuvio> alueKuvio(const QString &laji, const Pisteet &pts)
{
    // The caller owns the figure, and the figure holds the part, so the raw pointer from AddNew is
    // good only as long as the figure lives. The type is set before any point is added; a ring
    // with no points at all is allowed and is used by several tests.
    auto k = std::make_unique<TKuvio>();
    k->KuvioTyyppi = laji;
    auto *a = k->AddNew<TAreaData>();
    for (const auto &[x, y] : pts) {
        XYZ_Type p;
        p.X = x;
        p.Y = y;
        a->PointList.push_back(p);
    }
    return k;
}

// Meant for figures built by alueKuvio: it takes the first part and dereferences the area cast
// without a check, so a figure with no parts or with another kind of part must not be passed in.
TAreaData &alue(TKuvio &k) { return *k.Part(0)->AsAreaData(); }

// The 100 m square, which in the test view is the pixel ring (100,100) .. (200,200).
const Pisteet nelio{{100, 900}, {200, 900}, {200, 800}, {100, 800}};

// An unopenable file gives a marker text instead of an empty array, so a comparison can tell a
// file that was not written from one that was written empty.
QByteArray lueTiedosto(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The identifier dialog answering from a script: each answer is OK with a text or Cancel.
class FakeAlueIkkuna : public IAlueIkkuna {
public:
    // Registers itself as the dialog for its own lifetime. The destructor installs null whatever
    // was registered before, so two of these must not overlap within a test.
    FakeAlueIkkuna() { InstallAlueIkkuna(this); }
    ~FakeAlueIkkuna() override { InstallAlueIkkuna(nullptr); }
    // Answers are used up from the front, one per opening of the dialog. When none are left the
    // dialog behaves as cancelled.
    std::deque<std::pair<bool, QString>> Vastaukset;
    QStringList Naytetyt; // the texts the dialog was opened with
    QImage Kuva;
    // Picture indexes in the order they were asked for; the same Kuva is returned for each of
    // them.
    QList<int32_t> Kuvapyynnot;

    bool TunnusDialogi(QString &tunnus) override
    {
        Naytetyt << tunnus;
        if (Vastaukset.empty())
            return false;
        // The binding copies the pair. Binding by reference instead would leave ok and teksti
        // dangling after the pop_front below.
        const auto [ok, teksti] = Vastaukset.front();
        Vastaukset.pop_front();
        // On Cancel the caller's text is left alone even if the script holds one, so {false, "99"}
        // must never show up in a figure.
        if (ok)
            tunnus = teksti;
        return ok;
    }
    QImage Rasterikuva(int32_t i) override
    {
        Kuvapyynnot << i;
        return Kuva;
    }
};

} // namespace

// ---- Area ------------------------------------------------------------------------------------

TEST_F(PTLATest, AreaIsTheRingsFanAreaInHectaresRoundedHalvesToEven)
{
    // One hectare is 10000 square metres, so the 100 m square gives 1.00 and the L gives 2.00 +
    // 1.00 = 3.00. Both winding directions must give the same positive area, and fewer than three
    // vertices give zero instead of failing.
    struct Rivi {
        const char *nimi;
        Pisteet pts;
        const char *ala;
    };
    // The three rectangles tell half-to-even from half-up: 0.125 goes down to 0.12 and 0.625 down
    // to 0.62, while 0.375 goes up to 0.38. Rounding half up would give 0.13 and 0.63.
    const std::vector<Rivi> rivit{
        {"square counter-clockwise", {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, "1.00"},
        {"square clockwise", {{0, 100}, {100, 100}, {100, 0}, {0, 0}}, "1.00"},
        {"half of the square", {{0, 0}, {100, 0}, {100, 100}}, "0.50"},
        {"no vertex", {}, "0.00"},
        {"one vertex", {{5, 5}}, "0.00"},
        {"two vertices", {{0, 0}, {100, 100}}, "0.00"},
        // 0.125, 0.375 and 0.625 ha are exact binary halves at the second decimal.
        {"50 x 25 m", {{0, 0}, {50, 0}, {50, 25}, {0, 25}}, "0.12"},
        {"50 x 75 m", {{0, 0}, {50, 0}, {50, 75}, {0, 75}}, "0.38"},
        {"250 x 25 m", {{0, 0}, {250, 0}, {250, 25}, {0, 25}}, "0.62"},
        {"concave L", {{0, 0}, {200, 0}, {200, 100}, {100, 100}, {100, 200}, {0, 200}}, "3.00"},
    };
    for (const Rivi &r : rivit) {
        auto k = alueKuvio(QStringLiteral("PERUSLOHKO"), r.pts);
        TAreaData &a = alue(*k);
        const long double ala = a.GetAla();
        // Four decimals are compared to show that the returned number itself is rounded, not just
        // its text: an unrounded 0.125 would print as 0.1250 instead of 0.1200.
        EXPECT_EQ(vl::formatFixed(ala, 4), QString::fromLatin1(r.ala) + QStringLiteral("00")) << r.nimi;
        // GetAla also leaves its result in the part's pinta_ala, and the two must be the same
        // value.
        EXPECT_EQ(a.pinta_ala, ala) << r.nimi;
    }
}

TEST_F(PTLATest, GrowthAndAgencyParcelsKeepTheirStoredArea)
{
    struct Rivi {
        const char *laji;
        long double tallennettu;
        const char *ala;
    };
    // The ring is the 100 m square (1.00 ha).
    const std::vector<Rivi> rivit{
        {"KASVULOHKO", 2.347L, "2.35"}, {"KASVULOHKO", 0.125L, "0.12"}, {"KASVULOHKO", 0, "1.00"},
        {"TIKEXML_PL", 2.347L, "2.35"}, {"PERUSLOHKO", 2.347L, "1.00"}, {"METSÄREUNA", 2.347L, "1.00"},
    };
    for (const Rivi &r : rivit) {
        auto k = alueKuvio(QString::fromUtf8(r.laji), nelio);
        TAreaData &a = alue(*k);
        a.SetAla(r.tallennettu);
        EXPECT_EQ(a.AlaTeksti(), QString::fromLatin1(r.ala)) << r.laji << " " << double(r.tallennettu);
    }

    // A stored area stands when the ring changes.
    auto k = alueKuvio(QStringLiteral("KASVULOHKO"), nelio);
    TAreaData &a = alue(*k);
    a.SetAla(2.347L);
    EXPECT_EQ(a.AlaTeksti(), QStringLiteral("2.35"));
    a.PointList.AsetaXY(1, a.PointList.X(1) + 50, a.PointList.Y(1));
    EXPECT_EQ(a.AlaTeksti(), QStringLiteral("2.35"));
}

// A text point of (0, 0) means that the identifier has not been placed. Until it is, neither of
// the two points may widen the figure's box, or a view fitted to the box would include a label
// that is not drawn.
TEST_F(PTLATest, IdentifierPointsExtendTheBoxOnlyOnceTheTextPointIsSet)
{
    auto k = alueKuvio(QStringLiteral("PERUSLOHKO"), nelio);
    TAreaData &a = alue(*k);
    // The reset has to come before GetMinMaxXYZ, which then gives the figure the box of the ring
    // alone: x 100 to 200 and y 800 to 900. The later calls are measured against it.
    k->Reset_MinMaxXYZ();
    a.GetMinMaxXYZ();
    // The first point lies far right of the ring at x = 500, yet the maximum must stay at 200.
    a.SetTuTePiste(XYZ_Type{500, 500}, XYZ_Type{});
    EXPECT_EQ(k->MaxXYZ.X, 200); // text point (0, 0): no identifier yet
    a.SetTuTePiste(XYZ_Type{150, 850}, XYZ_Type{600, 1200});
    EXPECT_EQ(k->MaxXYZ.X, 600);
    EXPECT_EQ(k->MaxXYZ.Y, 1200);

    // Sets both points, extends the box to the text point at x = -20 and stores the identifier in
    // the owning figure, not in the part.
    a.AddTunnusPiste(XYZ_Type{-10, 850}, XYZ_Type{-20, 860}, 7, QStringLiteral("PL-1"));
    XYZ_Type tu, te;
    a.GetTuTePiste(tu, te);
    EXPECT_EQ(tu.X, -10);
    EXPECT_EQ(te.X, -20);
    EXPECT_EQ(k->MinXYZ.X, -20);
    EXPECT_EQ(k->Kuvio_PL_tun, QStringLiteral("PL-1"));
}

// ---- Label and link drawing ------------------------------------------------------------------

TEST_F(PTLATest, LabelTextLeaderLineAndColourByParcelKind)
{
    struct Rivi {
        const char *laji;
        bool varit;
        bool teksti;  // Asetus_LinkkiNayta_Teksti
        bool linkki;  // LINKKI_ON
        const char *odotettu; // "" = no text
        int ylos;     // pixels from the text's top to the text point (-1: one text height)
        TColor vari;
        bool johto;
    };
    // The rows fix these rules: PERUSLOHKO and METSÄREUNA show the link number with a leader line,
    // in red and green when YN_Varit is on. KASVULOHKO and METSÄKUVIO add the letter, stay black,
    // lose the label when LINKKI_ON is set without the text setting, and get a leader line only
    // with the text setting. ALUE gets nothing.
    const std::vector<Rivi> rivit{
        {"PERUSLOHKO", true, false, false, "123 (1.00 ha)", 15, clRed, true},
        {"PERUSLOHKO", false, false, false, "123 (1.00 ha)", 15, clBlack, true},
        {"METSÄREUNA", true, false, true, "123 (1.00 ha)", 15, clGreen, true},
        {"KASVULOHKO", true, false, false, "123A (1.00 ha)", -1, clBlack, false},
        {"KASVULOHKO", true, true, true, "123A (1.00 ha)", -1, clBlack, true},
        {"KASVULOHKO", true, false, true, "", 0, clBlack, false},
        {"METSÄKUVIO", true, false, true, "", 0, clBlack, false},
        {"METSÄKUVIO", true, true, false, "123A (1.00 ha)", -1, clBlack, true},
        {"ALUE", true, true, false, "", 0, clBlack, false},
    };
    for (const Rivi &r : rivit) {
        // The settings are globals, so each row starts from the defaults; otherwise a flag set by
        // one row would leak into the next.
        vl_test::resetGlobals();
        YN_Varit = r.varit;
        // With the other link settings off, the text setting is the only one of them that can
        // change the outcome between rows.
        for (bool *asetus : {&Asetus_LinkkiNayta_Virallinen_PL, &Asetus_LinkkiNayta_Virallinen_KL,
                             &Asetus_LinkkiNayta_Nimi, &Asetus_LinkkiNayta_Pinta_ala, &Asetus_LinkkiNayta_Kasvi,
                             &Asetus_LinkkiNayta_Lajike, &Asetus_LinkkiNayta_Ravinne})
            *asetus = false;
        Asetus_LinkkiNayta_Teksti = r.teksti;
        state.LINKKI_ON = r.linkki;
        auto k = alueKuvio(QString::fromUtf8(r.laji), nelio);
        k->KuvioLinkki = QStringLiteral("123");
        k->Kuvio_KL_kir = QStringLiteral("A");
        TAreaData &a = alue(*k);
        a.SetTuTePiste(px(150, 150), px(160, 140));
        R c;
        // Fixed metrics make the expected positions independent of the installed fonts; the height
        // of 13 is what a row with ylos = -1 is lifted by.
        c.SetFixedMetrics(6, 13);
        a.DrawTunnus(c);
        const auto tekstit = c.OfKind(R::kText);
        const auto viivat = c.OfKind(R::kLine);
        ASSERT_EQ(viivat.size(), r.johto ? 1u : 0u) << r.laji;
        if (r.johto) {
            EXPECT_EQ(viivat[0].points, (std::vector<QPoint>{QPoint(150, 150), QPoint(160, 140)})) << r.laji;
        }
        // Tests the first character, so the empty string marks a row without label text. The
        // leader line has already been checked by then.
        if (!*r.odotettu) {
            EXPECT_TRUE(tekstit.empty()) << r.laji;
            continue;
        }
        ASSERT_EQ(tekstit.size(), 1u) << r.laji;
        EXPECT_EQ(tekstit[0].text, QString::fromLatin1(r.odotettu)) << r.laji;
        // The text starts 5 pixels right of the text point at (160, 140). Its top is at 140 - 15 =
        // 125 for the rows with a fixed lift and at 140 - 13 = 127 for those lifted by one text
        // height.
        EXPECT_EQ(tekstit[0].rect.topLeft(), QPoint(165, 140 - (r.ylos < 0 ? 13 : r.ylos))) << r.laji;
        EXPECT_EQ(tekstit[0].font.Color, r.vari) << r.laji;
        EXPECT_EQ(tekstit[0].brush.Color, clWhite) << r.laji;
    }
}

// Three separate reasons to leave the label out. The first two suppress the leader line as well,
// while a dragged label loses only its text.
TEST_F(PTLATest, LabelIsLeftOutWithoutIdentifierOnTheOverviewAndWhileDragged)
{
    auto k = alueKuvio(QStringLiteral("PERUSLOHKO"), nelio);
    TAreaData &a = alue(*k);
    a.SetTuTePiste(px(150, 150), XYZ_Type{});
    R c;
    a.DrawTunnus(c);
    EXPECT_TRUE(c.Items.empty());

    // From here on the text point is set, so the empty canvas in the next check can only come from
    // the whole-map flag.
    a.SetTuTePiste(px(150, 150), px(160, 140));
    YN_KokoKartta_Piirto = true;
    a.DrawTunnus(c);
    EXPECT_TRUE(c.Items.empty());

    YN_KokoKartta_Piirto = false;
    // Marks the identifier as held by the mouse; with the whole-map flag off again this is the one
    // remaining reason to drop the text.
    a.Set_osui_TTpiste(true);
    a.DrawTunnus(c);
    EXPECT_EQ(c.Count(R::kLine), 1); // the leader line follows the drag
    EXPECT_EQ(c.Count(R::kText), 0);
}

// Checks which fields of a link entry become lines, in what order and where. A field that is
// switched on but empty must not leave a gap.
TEST_F(PTLATest, LinkTextsFollowTheirSettingsInTheirOrder)
{
    auto e = std::make_unique<TLinkki_SR>();
    e->v_PLtunnus = QStringLiteral("PL9");
    e->v_Kirjain = QStringLiteral("B");
    e->LohkonNimi = QStringLiteral("Kotipelto");
    e->sr_ala = QStringLiteral("1.23");
    e->Kasvi = QStringLiteral("Ohra");
    e->Lajike = QStringLiteral("");
    e->RavinneA = QString();
    e->RavinneY = QString();
    e->Tekstit = QStringList{QStringLiteral("eka"), QString(), QStringLiteral("toka")};
    // The list takes over the entry, so e is null afterwards. This is the entry that index 0 means
    // below.
    state.LINKKI_Lista.push_back(std::move(e));

    auto k = alueKuvio(QStringLiteral("KASVULOHKO"), nelio);
    TAreaData &a = alue(*k);
    a.SetTuTePiste(px(150, 150), px(160, 140));
    Asetus_LinkkiNayta_Virallinen_PL = true;
    Asetus_LinkkiNayta_Virallinen_KL = true;
    Asetus_LinkkiNayta_Nimi = false;
    Asetus_LinkkiNayta_Pinta_ala = true;
    Asetus_LinkkiNayta_Kasvi = true;
    Asetus_LinkkiNayta_Lajike = true;
    Asetus_LinkkiNayta_Ravinne = true; // " " alone is not shown
    R c;
    c.SetFixedMetrics(6, 10);
    a.DrawLinkkiText(c, 0);
    QStringList tekstit;
    std::vector<QPoint> paikat;
    for (const auto &p : c.OfKind(R::kText)) {
        tekstit << p.text;
        paikat.push_back(p.rect.topLeft());
    }
    // The official parcel identifier and the letter share one line, and the area gets its unit.
    // Kotipelto is missing because its setting is off, while Lajike, the nutrients and the middle
    // free text are missing because they are empty.
    EXPECT_EQ(tekstit, (QStringList{"PL9B", "1.23 ha", "Ohra", "eka", "toka"}));
    // The lines start 7 pixels right of the text point, at 160 + 7 = 167, and go down from y = 140
    // by the fixed text height of 10. Skipped fields take no step, so five texts end at 180.
    EXPECT_EQ(paikat, (std::vector<QPoint>{{167, 140}, {167, 150}, {167, 160}, {167, 170}, {167, 180}}));

    c.Clear();
    a.DrawLinkkiText(c, 1); // no such entry
    a.DrawLinkkiText(c, -1);
    EXPECT_TRUE(c.Items.empty());
}

// The index passed in picks a raster entry, whose KuvaIndex is then used to ask the window for the
// picture. The ring is filled with that picture as the brush pattern.
TEST_F(PTLATest, LinkHatchFillsTheWholeRingWithThePictureOfItsEntry)
{
    FakeAlueIkkuna ikkuna;
    ikkuna.Kuva = QImage(8, 8, QImage::Format_RGB32);
    ikkuna.Kuva.fill(Qt::red);
    state.LINKKI_Rasteri[3].KuvaIndex = 5;
    // A ring of 2400 vertices: more than any fixed pixel buffer would take.
    auto k = alueKuvio(QStringLiteral("KASVULOHKO"), {});
    TAreaData &a = alue(*k);
    for (int i = 0; i < 2400; ++i) {
        // Spreads the vertices evenly on a circle of 400 pixels around (500, 500), so the whole
        // ring has to reach the canvas as one polygon with no vertex dropped.
        const long double t = 2 * M_PI * i / 2400;
        a.PointList.push_back(px(int(500 + 400 * std::cos(t)), int(500 + 400 * std::sin(t))));
    }
    R c;
    a.DrawLinkkiAlue(c, 3);
    const auto alueet = c.OfKind(R::kPolygon);
    ASSERT_EQ(alueet.size(), 1u);
    EXPECT_EQ(alueet[0].points.size(), 2400u);
    // Copies of a QImage share their data and so their cache key, which makes this a check that
    // the very picture from the dialog was used without comparing pixels.
    EXPECT_EQ(alueet[0].brush.Bitmap.cacheKey(), ikkuna.Kuva.cacheKey());
    EXPECT_TRUE(state.LINKKI_Rasteri[3].Naytetty);
    EXPECT_TRUE(c.Brush.Bitmap.isNull()); // the pattern is removed afterwards
    EXPECT_EQ(ikkuna.Kuvapyynnot, QList<int32_t>{5});

    // An entry without picture, and entries outside the table, draw nothing.
    c.Clear();
    a.DrawLinkkiAlue(c, 4);
    a.DrawLinkkiAlue(c, LINKKI_Max);
    a.DrawLinkkiAlue(c, -1);
    EXPECT_TRUE(c.Items.empty());
    // The entry may be marked as shown only when something was really drawn with it.
    EXPECT_FALSE(state.LINKKI_Rasteri[4].Naytetty);
}

// ---- Exchange lines --------------------------------------------------------------------------

TEST_F(PTLATest, ParcelListLinesHoldNineFieldsEndingWithTheMapFile)
{
    state.Kartta_DIR = QStringLiteral("C:\\Kartat");
    state.KarttaFile = QStringLiteral("tila.V3K");
    auto pl = alueKuvio(QStringLiteral("PERUSLOHKO"), nelio);
    pl->KuvioLinkki = QStringLiteral("123");
    pl->Kuvio_PL_tun = QStringLiteral("9876543210");
    // Counted from the empty field before the first semicolon, the fields are: empty, kind, year,
    // link number, letter, official identifier, second letter, area and map file. A base parcel
    // leaves the year and both letters empty.
    EXPECT_EQ(alue(*pl).Lohkorivi_PL(), QStringLiteral(";PL;;123;;9876543210;;1.00;C:\\Kartat\\tila.V3K"));

    auto kl = alueKuvio(QStringLiteral("KASVULOHKO"), nelio);
    kl->KuvioLinkki = QStringLiteral("123");
    kl->Kuvio_KL_kir = QStringLiteral("A");
    kl->Kuvio_KL_Vkir = QStringLiteral("B");
    alue(*kl).SetAla(2.347L);
    // Uses the same columns as the base parcel line: year and both letters are filled, and the
    // column of the official identifier stays empty. The stored 2.347 is written rounded as 2.35.
    EXPECT_EQ(alue(*kl).Lohkorivi_KL(2024), QStringLiteral(";KL;2024;123;A;;B;2.35;C:\\Kartat\\tila.V3K"));
    // split keeps empty parts, so the field before the leading semicolon counts towards the nine.
    EXPECT_EQ(alue(*kl).Lohkorivi_KL(2024).split(QLatin1Char(';')).size(), 9);

    // A map named with a full path is named as it stands.
    for (const QString &taysi : {QStringLiteral("D:\\Muut\\x.V3K"), QStringLiteral("/home/a/x.V3K")}) {
        state.KarttaFile = taysi;
        EXPECT_TRUE(alue(*pl).Lohkorivi_PL().endsWith(QStringLiteral(";1.00;") + taysi)) << taysi.toStdString();
    }
}

// Draw_BMP_PL and Draw_BMP_KL each write a line only for their own kind of parcel and do nothing
// for others. The file is created by the first line and grows in call order.
TEST_F(PTLATest, SavedParcelsAppendTheirLinesToTheParcelListCreatingIt)
{
    state.Tila_DIR = vl_test::tempDir();
    state.Kartta_DIR = QStringLiteral("C:\\K");
    state.KarttaFile = QStringLiteral("m.V3K");
    const QString tied = QDir(state.Tila_DIR).filePath(QStringLiteral("lohkot.tmp"));
    ASSERT_FALSE(QFile::exists(tied));

    auto pl = alueKuvio(QStringLiteral("PERUSLOHKO"), nelio);
    pl->KuvioLinkki = QStringLiteral("Ä1"); // written as Windows-1252
    auto yleinen = alueKuvio(QStringLiteral("ALUE"), nelio);
    auto kl = alueKuvio(QStringLiteral("KASVULOHKO"), nelio);
    kl->KuvioLinkki = QStringLiteral("7");
    kl->Kuvio_KL_kir = QStringLiteral("C");
    pl->Draw_BMP_PL(); // no identifier yet (text point (0, 0)): the line is written all the same
    yleinen->Draw_BMP_PL();
    yleinen->Draw_BMP_KL(2024);
    kl->Draw_BMP_PL(); // a growth parcel has no base-parcel line
    kl->Draw_BMP_KL(2024);
    // Saving the same parcel again adds its line a second time: lines are appended without looking
    // for duplicates.
    pl->Draw_BMP_PL();

    const QByteArray rivi1 = vl::toCp1252(QStringLiteral(";PL;;Ä1;;;;1.00;C:\\K\\m.V3K\r\n"));
    // Guards the expectation itself: index 5 is the Ä after ";PL;;", which is the single byte C4
    // in Windows-1252, whereas UTF-8 would put C3 there.
    EXPECT_EQ(rivi1.at(5), char(0xC4));
    EXPECT_EQ(lueTiedosto(tied), rivi1 + QByteArray(";KL;2024;7;C;;;1.00;C:\\K\\m.V3K\r\n") + rivi1);
}

// Two parcels fail in the same save, but the user must get one message that names the file, not
// one for each parcel.
TEST_F(PTLATest, ParcelLineThatCannotBeAddedIsReportedOncePerSave)
{
    state.Tila_DIR = vl_test::tempDir();
    state.KarttaFile = QStringLiteral("/m.V3K");
    vl_test::MessageRecorder viestit;
    ASSERT_TRUE(TTasot::TyhjennaLohkotTmp()); // a save begins
    // A device that is always full stands for the customer's folder running out of space.
    const QString tied = TTasot::LohkotTmp();
    // The save has just created an empty list. It must go first, because a link cannot be made
    // over an existing file.
    ASSERT_TRUE(QFile::remove(tied));
    // Opening /dev/full succeeds and the data is refused when it is written out, so this exercises
    // the failure of the write and not that of the open. The device exists on Linux.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), tied));
    auto pl = alueKuvio(QStringLiteral("PERUSLOHKO"), nelio);
    auto kl = alueKuvio(QStringLiteral("KASVULOHKO"), nelio);
    pl->Draw_BMP_PL();
    kl->Draw_BMP_KL(2024);
    ASSERT_EQ(viestit.count(), 1);
    EXPECT_TRUE(viestit.last().Msg.contains(tied)) << qPrintable(viestit.last().Msg);
    EXPECT_EQ(viestit.last().Caption, QStringLiteral("Virhe"));
    EXPECT_EQ(viestit.last().DlgType, mtError);
}

// Anapisterivit reads a flat word list: TASO is followed by a season and a date that hold for the
// points after it, and PISTE by x, y and a name. A sample gets a line when its point is inside the
// ring and not too near the border.
TEST_F(PTLATest, SoilSampleLinesOnlyForPointsInsideClearOfTheBorder)
{
    auto k = alueKuvio(QStringLiteral("KASVULOHKO"), nelio);
    k->KuvioLinkki = QStringLiteral("123");
    k->Kuvio_KL_kir = QStringLiteral("A");
    TAreaData &a = alue(*k);
    a.Set_osui_piste(2);
    // Pixels: (150,150) inside, (103,150) 3 px from the left edge, (300,300) outside,
    // (140,130) inside but at the identifier point.
    a.SetTuTePiste(px(140, 130), px(140, 130));
    // Map y runs upwards and pixel y downwards, so 850.00 is pixel row 150. The list ends with a
    // PISTE that has no fields after it, which must be ignored and not read past the end.
    const QStringList anal{"TASO",  "Syksy", "1.9.2023", "PISTE", "150.00", "850.00", "N1",
                           "PISTE", "103.00", "850.00", "N2", "PISTE", "300.00", "700.00",
                           "N3",    "PISTE", "140.00", "870.00", "N4",    "TASO",   "Kevät",
                           "2.5.2024", "PISTE", "160.00", "860.00", "N5", "PISTE"};
    // N1 and N5 remain, each with the season and date of the TASO before it, so the second heading
    // must replace the first. N2 is too near the border, N3 is outside and N4 sits on the
    // identifier point.
    EXPECT_EQ(a.Anapisterivit(QStringLiteral("2024"), anal),
              (QStringList{"2024;123;A;Syksy;1.9.2023;N1;1.00", "2024;123;A;Kevät;2.5.2024;N5;1.00"}));
    EXPECT_EQ(a.Get_osui_piste(), 2); // the hit tests leave the part's marks as they were

    // The border zone is in pixels: zoomed in twice, N2 lies 6 pixels inside and is written.
    state.KS->WZoom = 2;
    // With no TASO before the point, season and date stay as two empty fields, so the number of
    // columns does not change.
    EXPECT_EQ(a.Anapisterivit(QStringLiteral("2024"), QStringList{"PISTE", "103.00", "850.00", "N2"}),
              QStringList{"2024;123;A;;;N2;1.00"});
}

// ---- Clean-ups -------------------------------------------------------------------------------

TEST_F(PTLATest, NearVerticesOfAPinchedRingAreJoinedAtTheirMidpoint)
{
    // Vertex 1 at (10, 0) and a later vertex a little to the right of it, with a detour
    // of some length between them.
    const auto rengas = [](long double vali, long double kierros, int valissa) {
        Pisteet p{{0, 0}, {10, 0}, {10, kierros}};
        if (valissa >= 3)
            p.push_back({10 + vali, kierros});
        if (valissa >= 4)
            p.push_back({10 + vali, kierros / 2});
        p.push_back({10 + vali, 0});
        for (const auto &q : Pisteet{{20, 0}, {20, -10}, {0, -10}})
            p.push_back(q);
        return p;
    };
    struct Rivi {
        const char *nimi;
        Pisteet pts;
        int j; // the far vertex joined to vertex 1, or -1 for no change
    };
    const std::vector<Rivi> rivit{
        {"0.3 m neck, 20 m detour", rengas(0.3L, 20, 4), 5},
        {"neighbours only 3 apart", rengas(0.3L, 20, 3), -1},
        {"0.6 m apart", rengas(0.6L, 20, 4), -1},
        {"1.5 m detour", rengas(0.3L, 1.5L, 4), -1},
        {"5 m detour", rengas(0.3L, 5, 4), 5},
        {"already joined", rengas(0, 20, 4), -1},
    };
    for (const Rivi &r : rivit) {
        auto k = alueKuvio(QStringLiteral("PERUSLOHKO"), r.pts);
        TAreaData &a = alue(*k);
        k->Muutos = false;
        // The figure is changed exactly when a vertex moved (leaving editing joins every parcel).
        EXPECT_EQ(k->yhdista_PL_pisteet(), r.j >= 0) << r.nimi;
        EXPECT_EQ(k->Muutos, r.j >= 0) << r.nimi;
        ASSERT_EQ(a.PointList.size(), r.pts.size()) << r.nimi;
        for (size_t i = 0; i < r.pts.size(); ++i) {
            const bool liitetty = r.j >= 0 && (i == 1 || int(i) == r.j);
            const long double x = liitetty ? 10.15L : r.pts[i].first;
            const long double y = liitetty ? 0 : r.pts[i].second;
            EXPECT_NEAR(double(a.PointList[i].X), double(x), 1e-12) << r.nimi << " vertex " << i;
            EXPECT_NEAR(double(a.PointList[i].Y), double(y), 1e-12) << r.nimi << " vertex " << i;
        }
    }
}

// A segment that the ring runs along twice goes into the table of drawn segments, which
// SegmentNotYetDrawn consults. The table and its counter are global, hence the explicit counter
// settings in between.
TEST_F(PTLATest, DoubledSegmentsOfAGrowthParcelRingAreRegisteredUpToFifty)
{
    // A large ring (more vertices than any fixed pixel buffer) with a spur that is run out and back.
    auto k = alueKuvio(QStringLiteral("KASVULOHKO"), {});
    TAreaData &a = alue(*k);
    for (int x = 100; x < 700; ++x)
        a.PointList.push_back(px(x, 100));
    for (int y = 100; y <= 700; ++y)
        a.PointList.push_back(px(700, y));
    a.PointList.push_back(px(750, 700)); // the spur
    a.PointList.push_back(px(700, 700));
    for (int x = 699; x > 100; --x)
        a.PointList.push_back(px(x, 700));
    ASSERT_GT(a.PointList.size(), 1001u);

    Piirretyt_Janat_Lkm = 0;
    EXPECT_TRUE(a.etsi_turhat_KL_MK_viivat());
    // The spur from (700, 700) to (750, 700) is entered twice, once for the way out and once for
    // the way back. The edge asked about below, which the ring passes once, is not entered.
    ASSERT_EQ(Piirretyt_Janat_Lkm, 2);
    EXPECT_FALSE(SegmentNotYetDrawn(px(700, 700), px(750, 700)));
    EXPECT_TRUE(SegmentNotYetDrawn(px(700, 699), px(700, 698)));

    // The table takes no more than 50.
    Piirretyt_Janat_Lkm = 49;
    // One place is free but the spur yields two entries, so the second has to be dropped. The run
    // after this one starts from a full table and must add nothing.
    a.etsi_turhat_KL_MK_viivat();
    EXPECT_EQ(Piirretyt_Janat_Lkm, 50);
    a.etsi_turhat_KL_MK_viivat();
    EXPECT_EQ(Piirretyt_Janat_Lkm, 50);

    // Only growth parcels and forest compartments register.
    Piirretyt_Janat_Lkm = 0;
    k->KuvioTyyppi = QStringLiteral("PERUSLOHKO");
    // The kind is read from the owning figure at the time of the call, so changing it on the same
    // ring is enough to stop the registering.
    a.etsi_turhat_KL_MK_viivat();
    EXPECT_EQ(Piirretyt_Janat_Lkm, 0);
}

// ---- Sibling edits ---------------------------------------------------------------------------

TEST_F(PTLATest, BaseParcelEditTakesTheOfficialIdentifierAndComparesAreasAsNumbers)
{
    struct Rivi {
        const char *sr_pa;
        bool laatikko;
    };
    // The sibling's area arrives as text. 1.00, 1.0 and 1,00, with a comma as decimal sign, all
    // equal the parcel's own 1.00, and only 1.20 is a real difference that brings up the message.
    const std::vector<Rivi> rivit{{"1.00", false}, {"1.0", false}, {"1,00", false}, {"1.20", true}};
    for (const Rivi &r : rivit) {
        FakeDDELinkki link;
        FakeKarttaIkkuna ikkuna;
        // Runs while the request is being sent and fills in the answer the edit then reads. It
        // captures by reference, which works because link and r both last until the end of the
        // loop round.
        link.Vastaukset.push_back([&](IDDELinkki &l) {
            l.DDEviesti_nappi = true;
            l.DDEviesti_sr_pa = QString::fromLatin1(r.sr_pa);
            l.DDEviesti_viran = QStringLiteral("PL-9");
        });
        auto k = alueKuvio(QStringLiteral("PERUSLOHKO"), nelio);
        k->KuvioLinkki = QStringLiteral("123");
        // Set beforehand so that the later check proves that the edit clears the mark of the hit
        // text point.
        alue(*k).Set_osui_TTpiste(true);
        EXPECT_TRUE(k->SRW_PL_MuutaTiedot(QPoint(150, 150))) << r.sr_pa;
        EXPECT_EQ(link.Nimet(), (QStringList{"OpenDDE", "SendDDE MUUTAPERUSLOHKO"}));
        ASSERT_EQ(link.Lahetykset().size(), 1u);
        EXPECT_EQ(link.Lahetykset()[0].vl_pa, QStringLiteral("1.00"));
        EXPECT_EQ(link.Lahetykset()[0].PLNRO, QStringLiteral("123"));
        // The identifier is taken over in every row, including the one where the areas differ: the
        // message informs but does not stop the edit.
        EXPECT_EQ(k->Kuvio_PL_tun, QStringLiteral("PL-9"));
        EXPECT_FALSE(alue(*k).OsuTekstiPiste);
        if (r.laatikko)
            EXPECT_EQ(ikkuna.Viestit, QStringList{QStringLiteral("Lohkon pinta-ala Sarkamossa  = 1.20\n"
                                                                 "Lohkon pinta-ala Velmorassa    = 1.00")});
        else
            EXPECT_TRUE(ikkuna.Viestit.isEmpty()) << r.sr_pa;
    }
}

// The first round has links that do not open, the second has links that open but get no answer. In
// both, the edits must report false and keep the parcel's own identifier.
TEST_F(PTLATest, SiblingEditsChangeNothingWhenRefusedOrTheLinkStaysClosed)
{
    for (bool avautuu : {false, true}) {
        FakeDDELinkki link;
        FakeKarttaIkkuna ikkuna;
        link.OpenTulos = link.OpenHNTulos = avautuu;
        // An open link whose sibling answers nothing (the wait was cancelled).
        link.DDEviesti_nappi = true; // left over from an earlier exchange
        // If an edit did not clear the old answer before sending, this leftover text would be
        // taken as the new identifier in the second round.
        link.DDEviesti_viran = QStringLiteral("vanha");
        auto pl = alueKuvio(QStringLiteral("PERUSLOHKO"), nelio);
        auto mr = alueKuvio(QStringLiteral("METSÄREUNA"), nelio);
        pl->Kuvio_PL_tun = mr->Kuvio_PL_tun = QStringLiteral("oma");
        EXPECT_FALSE(pl->SRW_PL_MuutaTiedot(QPoint()));
        EXPECT_FALSE(mr->SRW_MR_MuutaTiedot(QPoint()));
        EXPECT_EQ(pl->Kuvio_PL_tun, QStringLiteral("oma"));
        EXPECT_EQ(mr->Kuvio_PL_tun, QStringLiteral("oma"));
        // Nothing is sent over a closed link; over an open one, the base parcel and the forest
        // edge send one request each.
        EXPECT_EQ(link.Lahetykset().size(), avautuu ? 2u : 0u);
        EXPECT_TRUE(ikkuna.Viestit.isEmpty());

        auto kl = alueKuvio(QStringLiteral("KASVULOHKO"), nelio);
        // Unlike the edits above, a growth parcel request needs no answer: it succeeds as soon as
        // the link has opened.
        EXPECT_EQ(kl->SRW_KL_kasvi(QPoint()), avautuu);
    }
}

// The forest edge goes over the HN pair of calls and puts its number in MRNRO instead of PLNRO.
// The answered 0.5 differs from the ring's 1.00, so one message appears, yet the identifier is
// still taken.
TEST_F(PTLATest, ForestEdgeEditSendsItsNumberInTheForestField)
{
    FakeDDELinkki link;
    FakeKarttaIkkuna ikkuna;
    link.Vastaukset.push_back([](IDDELinkki &l) {
        l.DDEviesti_nappi = true;
        l.DDEviesti_sr_pa = QStringLiteral("0.5");
        l.DDEviesti_viran = QStringLiteral("MR-2");
    });
    auto k = alueKuvio(QStringLiteral("METSÄREUNA"), nelio);
    k->KuvioLinkki = QStringLiteral("M7");
    EXPECT_TRUE(k->SRW_MR_MuutaTiedot(QPoint()));
    EXPECT_EQ(link.Nimet(), (QStringList{"OpenDDE_HN", "SendDDE_HN MUUTAMETSA"}));
    EXPECT_EQ(link.Lahetykset()[0].MRNRO, QStringLiteral("M7"));
    EXPECT_EQ(link.Lahetykset()[0].vl_pa, QStringLiteral("1.00"));
    EXPECT_EQ(k->Kuvio_PL_tun, QStringLiteral("MR-2"));
    EXPECT_EQ(ikkuna.Viestit.size(), 1);
}

namespace {

// A layer list with two growth-parcel layers (2023 and 2024) and a shown soil layer whose
// sample points lie at the map points given, linked N1, N2, ...
struct KasviTasot {
    explicit KasviTasot(const Pisteet &naytteet)
    {
        // The global points into this object, so the object must stay where it is and outlive all
        // calls that look up layers.
        g_Tasot = &tasot;
        for (int vuosi : {2023, 2024}) {
            auto t = std::make_unique<TTaso>();
            // A growth parcel layer has its year as its type, which is where the year in the
            // requests comes from.
            t->Data.Tyyppi = vuosi;
            t->Status = 1;
            // The list owns the layers and kl only remembers where they are. The order of adding
            // gives index 0 for 2023, 1 for 2024 and 2 for the soil layer.
            kl.push_back(tasot.AddTaso(std::move(t)));
        }
        auto v = std::make_unique<TTaso>();
        v->Data.Tyyppi = Taso_Vilj;
        v->Data.Analyysi = QStringLiteral("Syksy");
        v->Data.Paivays = 2; // 1.1.1900
        v->Status = 1;
        int n = 0;
        for (const auto &[x, y] : naytteet) {
            auto k = std::make_unique<TKuvio>();
            k->KuvioTyyppi = QStringLiteral("VILJPISTE");
            k->KuvioLinkki = QStringLiteral("N%1").arg(++n);
            auto *p = k->AddNew<TPointLineData>();
            p->Param.XYZ1.X = x;
            p->Param.XYZ1.Y = y;
            v->Kuviot.push_back(std::move(k));
        }
        tasot.AddTaso(std::move(v));
    }
    // The body runs before the members are destroyed, so the global is cleared before the list it
    // points to goes away.
    ~KasviTasot() { g_Tasot = nullptr; }

    TTasot tasot;
    std::vector<TTaso *> kl;
};

} // namespace

// The year has to come from the layer that holds the figure. DataFindTaso still points at the 2023
// layer, so a request built from it would carry the wrong year.
TEST_F(PTLATest, GrowthParcelRequestsCarryTheYearOfTheFiguresOwnLayer)
{
    KasviTasot tasot({});
    auto uusi = alueKuvio(QStringLiteral("KASVULOHKO"), nelio);
    uusi->KuvioLinkki = QStringLiteral("123");
    uusi->Kuvio_KL_kir = QStringLiteral("A");
    // Taken before the move below, after which uusi is null. The figure stays at the same address,
    // now owned by the 2024 layer.
    TKuvio *k = uusi.get();
    tasot.kl[1]->Kuviot.push_back(std::move(uusi));
    tasot.tasot.DataFindTaso = 0; // the last search was on the 2023 layer

    using Pyynto = bool (TKuvio::*)(QPoint);
    const std::vector<std::pair<Pyynto, QString>> rivit{{&TKuvio::SRW_KL_kasvi, "MUUTAKASVI"},
                                                         {&TKuvio::SRW_KL_suunnittelu, "SUUNNITTELU"},
                                                         {&TKuvio::SRW_KL_toteutetut, "TOTEUTETUT"}};
    for (const auto &[pyynto, tapahtuma] : rivit) {
        FakeDDELinkki link;
        EXPECT_TRUE((k->*pyynto)(QPoint()));
        EXPECT_EQ(link.Nimet(), (QStringList{"OpenDDE", "SendDDE " + tapahtuma}));
        EXPECT_EQ(link.Lahetykset()[0].vuosi, QStringLiteral("2024"));
        EXPECT_EQ(link.Lahetykset()[0].KLNRO, QStringLiteral("123"));
        EXPECT_EQ(link.Lahetykset()[0].KLtun, QStringLiteral("A"));
    }
}

// The order matters: open the link, write the sample file, then send, because the sibling reads
// the file when the request arrives. If the link does not open, no file may be left behind.
TEST_F(PTLATest, SoilRequestWritesTheSamplePointsOfTheParcelFirst)
{
    state.Tila_DIR = vl_test::tempDir();
    const QString tied = QDir(state.Tila_DIR).filePath(QStringLiteral("anapiste.dat"));
    // In the parcel from 100 to 200 by 800 to 900, the first and third points are inside and the
    // second is outside, so N1 and N3 are expected. N3 is 10 pixels from two borders, clear of the
    // border zone.
    KasviTasot tasot({{150, 850}, {300, 700}, {190, 810}});
    auto uusi = alueKuvio(QStringLiteral("KASVULOHKO"), nelio);
    uusi->KuvioLinkki = QStringLiteral("123");
    uusi->Kuvio_KL_kir = QStringLiteral("A");
    TKuvio *k = uusi.get();
    tasot.kl[1]->Kuviot.push_back(std::move(uusi));

    {
        FakeDDELinkki link;
        link.OpenTulos = false;
        EXPECT_FALSE(k->SRW_KL_viljavuus(QPoint()));
        EXPECT_FALSE(QFile::exists(tied));
    }
    FakeDDELinkki link;
    QByteArray kirjoitettu;
    // Reads the file at the moment of sending; reading it after the call would not show that it
    // was complete before the request went out.
    link.Vastaukset.push_back([&](IDDELinkki &) { kirjoitettu = lueTiedosto(tied); });
    EXPECT_TRUE(k->SRW_KL_viljavuus(QPoint()));
    EXPECT_EQ(link.Nimet(), (QStringList{"OpenDDE", "SendDDE VILJAVUUS"}));
    EXPECT_EQ(kirjoitettu, QByteArray("2024;123;A;Syksy;1.1.1900;N1;1.00\r\n2024;123;A;Syksy;1.1.1900;N3;1.00\r\n"));

    // Rewritten each time.
    tasot.tasot.Taso(2)->Kuviot.front()->SetHide();
    // The hidden N1 is left out, and its line from the first request must not survive, so the file
    // is replaced and not appended to. No answer is scripted this time, and the request still
    // succeeds.
    EXPECT_TRUE(k->SRW_KL_viljavuus(QPoint()));
    EXPECT_EQ(lueTiedosto(tied), QByteArray("2024;123;A;Syksy;1.1.1900;N3;1.00\r\n"));
}

// The folder named here does not exist, so the file cannot be created. The link has already been
// opened by then, but the request is held back and the user gets one message.
TEST_F(PTLATest, SoilRequestIsNotSentWhenTheSampleFileCannotBeWritten)
{
    vl_test::MessageRecorder viestit;
    viestit.setDefaultAnswer(mrOK);
    state.Tila_DIR = QDir(vl_test::tempDir()).filePath(QStringLiteral("puuttuu"));
    KasviTasot tasot({{150, 850}});
    auto uusi = alueKuvio(QStringLiteral("KASVULOHKO"), nelio);
    TKuvio *k = uusi.get();
    tasot.kl[1]->Kuviot.push_back(std::move(uusi));
    FakeDDELinkki link;
    EXPECT_FALSE(k->SRW_KL_viljavuus(QPoint()));
    EXPECT_EQ(link.Nimet(), QStringList{"OpenDDE"});
    EXPECT_EQ(viestit.count(), 1);
}

// ---- Identifier dialog -----------------------------------------------------------------------

TEST_F(PTLATest, IdentifierDialogOkIsOneUndoItemCancelNone)
{
    FakeAlueIkkuna ikkuna;
    auto k = alueKuvio(QStringLiteral("PERUSLOHKO"), nelio);
    k->KuvioLinkki = QStringLiteral("12");
    TAreaData &a = alue(*k);

    // The scripted 99 must not reach the figure, and cancelling must leave no undo item. The mark
    // of the hit text point is cleared all the same.
    ikkuna.Vastaukset.push_back({false, QStringLiteral("99")});
    a.Set_osui_TTpiste(true);
    EXPECT_FALSE(k->EditTunnusPiste(QPoint(150, 150)));
    EXPECT_EQ(k->KuvioLinkki, QStringLiteral("12"));
    EXPECT_EQ(g_UndoStack.Count(), 0);
    EXPECT_FALSE(a.OsuTekstiPiste);

    ikkuna.Vastaukset.push_back({true, QStringLiteral("34")});
    EXPECT_TRUE(k->EditTunnusPiste(QPoint(150, 150)));
    // The second opening still shows 12, which confirms that the cancelled text was not kept.
    EXPECT_EQ(ikkuna.Naytetyt, (QStringList{"12", "12"}));
    EXPECT_EQ(k->KuvioLinkki, QStringLiteral("34"));
    ASSERT_EQ(g_UndoStack.Count(), 1);
    g_UndoStack.Undo();
    EXPECT_EQ(k->KuvioLinkki, QStringLiteral("12"));
    g_UndoStack.Redo();
    EXPECT_EQ(k->KuvioLinkki, QStringLiteral("34"));

    // The remaining answers go to EditTunnusPiste_add_PL_tunnus, called on the part directly. It
    // changes the link and clears the mark in the same way but records no undo item, so the count
    // stays at the one from before.
    ikkuna.Vastaukset.push_back({true, QStringLiteral("56")});
    ikkuna.Vastaukset.push_back({false, QString()});
    a.Set_osui_TTpiste(true);
    EXPECT_TRUE(a.EditTunnusPiste_add_PL_tunnus());
    EXPECT_FALSE(a.OsuTekstiPiste);
    EXPECT_FALSE(a.EditTunnusPiste_add_PL_tunnus());
    EXPECT_EQ(k->KuvioLinkki, QStringLiteral("56"));
    EXPECT_EQ(g_UndoStack.Count(), 1);
    // The undo stack is global and outlasts the test, so it is emptied while the figure still
    // exists.
    g_UndoStack.Clear();
}
