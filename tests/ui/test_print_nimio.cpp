// The numbers of printing (scale, bars, preview size) and the title block: its lines as drawn on
// the preview and on paper, the placeholders, the model file and the KIR fields.
#include "support/vl_testenv.h"

#include "platform/vl_canvas.h"
#include "ui/print/vl_nimio.h"
#include "ui/print/vl_print_apu.h"

#include <QDir>
#include <QFile>

#include <cmath>

namespace {

// One case of the scale table: c and pz go in, N is the scale as text, jana the bar length in
// metres. c is millimetres per 1000 pixels and pz pixels per metre, so the scale is 1000000 / (c x
// pz).
struct MittakaavaRivi {
    long double c, pz;
    const char *N;
    int jana;
    int s; // R(pz x bar)
};

TEST(PrintMittakaava, ScaleAndPageBarFollowTheCalibrationAndThePrintZoom)
{
    const long double c600 = 25400.0L / 600.0L; // mm for 1000 pixels at 600 dpi
    // First row: 1000000 / (20 x 0.1) = 500000, and the 1000 m bar is 0.1 x 1000 = 100 pixels
    // long. Second row: pz is 28.064, 1000000 / (42.333 x 28.064) is about 841.7 and shows as 842,
    // and the 50 m bar is R(1403.2) = 1403 pixels.
    const MittakaavaRivi rivit[] = {
        {20, 0.1L, "500000", 1000, 100},
        // 600-dpi PDF, view zoom 2 on a 500-pixel preview of a 7016-pixel page.
        {c600, 2 * 7016.0L / 500, "842", 50, 1403},
    };
    for (const auto &r : rivit) {
        long double N = 0;
        ASSERT_TRUE(Mittakaava_N(r.c, r.pz, N));
        EXPECT_EQ(Mittakaava_teksti(N), QString::fromLatin1(r.N));
        const TJana j = Tulostusjana(N);
        EXPECT_EQ(j.metrit, r.jana);
        EXPECT_EQ(int(std::nearbyint(r.pz * j.metrit)), r.s);
    }
    long double N = 0;
    // c and pz multiply into the divisor, so a zero in either has no scale and is reported by the
    // return value.
    EXPECT_FALSE(Mittakaava_N(0, 1, N));
    EXPECT_FALSE(Mittakaava_N(10.11L, 0, N));

    // Pairs on both sides of a step. At 1500, 3000 and 12000 the limit itself already takes the
    // longer bar, but 18000 still belongs to the shorter one and 1000 m starts above it.
    const std::pair<long double, int> rajat[] = {{1499, 50},  {1500, 100},  {2999, 100},  {3000, 200},
                                                 {11999, 300}, {12000, 600}, {18000, 600}, {18001, 1000}};
    for (auto [n, m] : rajat)
        EXPECT_EQ(Tulostusjana(n).metrit, m) << double(n);

    // The preview has its own steps, in powers of ten, chosen from the zoom instead of the scale.
    // Zoom times length stays above 40 pixels: 40.01 x 1, 4.01 x 10, 0.41 x 100. Exactly 40 moves
    // on to 10 m, which gives 400 pixels.
    const std::pair<long double, const char *> esikatselu[] = {
        {40.01L, "1 m"}, {40, "10 m"}, {4.01L, "10 m"}, {0.41L, "100 m"}, {0.05L, "1000 m"}, {0.04L, "10 km"}};
    for (auto [z, teksti] : esikatselu)
        EXPECT_EQ(Esikatselujana(z).teksti, QString::fromLatin1(teksti)) << double(z);
}

TEST(PrintMittakaava, PreviewSizeRoundsHalvesToEven)
{
    // A wide page becomes 500 pixels wide and a tall one 400 high, the other side following in
    // proportion: 4961 x 500 / 7016 = 353.6 gives 354. The last two rows hit the halves 353.5 and
    // 354.5, and both end at the even 354; rounding halves up would make the latter 355.
    struct {
        int PW, PH, w, h;
    } rivit[] = {{7016, 4961, 500, 354}, {4961, 7016, 283, 400}, {1000, 707, 500, 354}, {1000, 709, 500, 354}};
    for (const auto &r : rivit)
        EXPECT_EQ(Esikatselun_koko(r.PW, r.PH), QSize(r.w, r.h)) << r.PW << "x" << r.PH;
}

TEST(PrintMittakaava, CalibrationAndZoomFromATypedScale)
{
    long double c = 0;
    // A decimal comma is accepted in typed input. Text that isn't a number and an empty field both
    // return false.
    EXPECT_TRUE(Lue_kalibrointi(QStringLiteral("42,333"), c));
    EXPECT_NEAR(double(c), 42.333, 1e-12);
    EXPECT_FALSE(Lue_kalibrointi(QStringLiteral("abc"), c));
    EXPECT_FALSE(Lue_kalibrointi(QString(), c));
    long double z = 0;
    // The scale formula solved for the zoom: 1000000 / (5000 x 42.333 x 14.032) = 0.3367. A scale
    // of zero would be a division by zero and is refused.
    ASSERT_TRUE(Zoom_mittakaavasta(5000, 42.333L, 14.032L, z));
    EXPECT_NEAR(double(z), 0.3367, 1e-4);
    EXPECT_FALSE(Zoom_mittakaavasta(0, 42.333L, 14.032L, z));
}

TEST(PrintMittakaava, NorthArrowOnPaperScalesEachPointWithNarrowerPairs)
{
    // The same arrow at scale 1 and at 14.032. The indexes below rely on the drawing order: the
    // shaft first, then the side lines from the tip outwards.
    TRecordingCanvas esikatselu, paperi;
    Piirra_pohjoisnuoli(esikatselu, QPoint(30, 30), 1, false);
    Piirra_pohjoisnuoli(paperi, QPoint(30, 30), 14.032, true);
    const auto e = esikatselu.OfKind(TRecordingCanvas::kLine);
    const auto p = paperi.OfKind(TRecordingCanvas::kLine);
    ASSERT_EQ(e.size(), 9u);
    ASSERT_EQ(p.size(), 9u);
    // On the preview the side lines stand 2 and 4 pixels from the shaft at x = 30. On paper the
    // offsets are 1 and 2 before scaling, hence the 29 and 28 in the products below.
    EXPECT_EQ(e[0].points, (std::vector<QPoint>{{30, 30}, {30, 130}}));
    EXPECT_EQ(e[1].points, (std::vector<QPoint>{{28, 40}, {28, 70}}));
    EXPECT_EQ(e[2].points, (std::vector<QPoint>{{26, 50}, {26, 80}}));
    // R(14.032 x 29) = 407, R(14.032 x 40) = 561.
    EXPECT_EQ(p[1].points, (std::vector<QPoint>{{407, 561}, {407, 982}}));
    EXPECT_EQ(p[2].points[0], QPoint(393, 702)); // R(14.032 x 28), R(14.032 x 50)
}

// ---- Title block

struct Piirros {
    TRecordingCanvas C;
    // Draws the whole title block during construction, so the recording is complete once the
    // object exists; the metrics must therefore be set first. The defaults are a 500 x 354 preview
    // at scale 1. The fields of t feed :TEXT1: to :TEXT4: in order, and the last one feeds :ZOOM:.
    explicit Piirros(const QStringList &rivit, double x = 1, int W = 500, int H = 354,
                     const TNimioTiedot &t = {QStringLiteral("Kuopio"), QStringLiteral("Mäkelä"), QStringLiteral("12.5 ha"),
                                              QStringLiteral("1.6.2026"), QStringLiteral("842")})
    {
        C.SetFixedMetrics(6, 10);
        Piirra_nimio(W, H, C, x, rivit, t);
    }
    // Filters the recording anew on each call and returns a copy, so a reference to an element of
    // the result must not outlive the expression unless the vector itself is kept.
    std::vector<TRecordingCanvas::Prim> viivat() const { return C.OfKind(TRecordingCanvas::kLine); }
    std::vector<TRecordingCanvas::Prim> tekstit() const { return C.OfKind(TRecordingCanvas::kText); }
};

TEST(PrintNimio, LinesAndRectanglesNeedAllFourCoordinatesNotNegative)
{
    // A command missing one usable coordinate is dropped whole, not drawn with a default. Zero is
    // a valid coordinate; 99999999999 does not fit a 32-bit int and is treated like text that
    // isn't a number.
    struct {
        const char *rivi;
        bool piirretaan;
    } rivit[] = {
        {"#LINE X1=120 Y1=0 X2=120 Y2=50", true},
        {"#LINE X1=120 Y1=0 X2=120", false},       // no Y2
        {"#LINE X1=-1 Y1=0 X2=120 Y2=50", false},  // negative
        {"#LINE X1=abc Y1=0 X2=120 Y2=50", false}, // not a number
        {"LINE X1=120 Y1=0 X2=120 Y2=50", false},  // not a command line
        {"// #LINE X1=120 Y1=0 X2=120 Y2=50", false},
        {"#Q X1=120 Y1=0 X2=120 Y2=50", false},    // unknown command
        {"#LINE X1=99999999999 Y1=0 X2=1 Y2=1", false},
    };
    for (const auto &r : rivit) {
        Piirros p({QString::fromUtf8(r.rivi)});
        EXPECT_EQ(p.viivat().size(), r.piirretaan ? 1u : 0u) << r.rivi;
    }
    Piirros a({QStringLiteral("#A X1=120 Y1=0 X2=0 Y2=50")});
    const auto laatikot = a.C.OfKind(TRecordingCanvas::kRectangle);
    ASSERT_EQ(laatikot.size(), 1u);
    // Coordinates count leftwards and upwards from the lower right corner: 500 - 120 = 380 and 354
    // - 50 = 304. The command names the lower left and upper right corners, while the recorded
    // rectangle holds the upper left and lower right.
    EXPECT_EQ(laatikot[0].rect, QRect(QPoint(380, 304), QPoint(500, 354)));
    EXPECT_EQ(laatikot[0].brush.Color, clWhite);
    // Counts everything recorded, so a refused box may not leave even a partial drawing behind.
    EXPECT_EQ(Piirros({QStringLiteral("#A X1=120 Y1=0 X2=0")}).C.Items.size(), 0u);
}

TEST(PrintNimio, ModelLineLandsFromTheLowerRightOnPreviewAndPaper)
{
    const QStringList rivi{QStringLiteral("#LINE X1=120 Y1=0 X2=120 Y2=50")};
    Piirros esikatselu(rivi);
    ASSERT_EQ(esikatselu.viivat().size(), 1u);
    EXPECT_EQ(esikatselu.viivat()[0].points, (std::vector<QPoint>{{380, 354}, {380, 304}}));
    Piirros paperi(rivi, 14.032, 7016, 4961);
    ASSERT_EQ(paperi.viivat().size(), 1u);
    // Offsets are scaled and then taken from the page size: R(14.032 x 120) = 1684 and 7016 - 1684
    // = 5332; R(14.032 x 50) = 702.
    EXPECT_EQ(paperi.viivat()[0].points, (std::vector<QPoint>{{5332, 4961}, {5332, 4961 - 702}}));
}

TEST(PrintNimio, TextsTakePlaceholdersBeforeLiteralsAndNeedBothCoordinates)
{
    // Unlike #LINE, #TEXT still draws with a negative coordinate and merely loses its opaque
    // background. A coordinate that is absent, or a missing text, suppresses it.
    struct {
        const char *rivi;
        const char *teksti; // nullptr: nothing drawn
        bool valkoinen;
    } rivit[] = {
        {"#TEXT X1=116 Y1=49 TEXT='VILJELYSKARTTA'", "VILJELYSKARTTA", true},
        {"#TEXT X1=36  Y1=49 TEXT=:ZOOM:", "1:842", true},
        {"#TEXT X1=110 Y1=39 TEXT=:TEXT1:", "Kuopio", true},
        {"#TEXT X1=110 Y1=29 TEXT=:TEXT2:", "Mäkelä", true},
        {"#TEXT X1=110 Y1=19 TEXT=:TEXT3:", "12.5 ha", true},
        {"#TEXT X1=56 Y1=19 TEXT=:TEXT4:", "1.6.2026", true},
        {"#TEXT X1=56 Y1=19 TEXT='kiinteä' :TEXT2:", "Mäkelä", true}, // the placeholder wins
        {"#TEXT X1=56 Y1=19 TEXT=:TEXT3: :ZOOM:", "1:842", true},    // :ZOOM: is tested first
        {"#TEXT X1=56 Y1=19 TEXT='auki", "auki", true},              // unclosed quote to the end
        {"#TEXT Y1=19 TEXT='x'", nullptr, false},                    // no X1
        {"#TEXT X1=19 TEXT='x'", nullptr, false},                    // no Y1
        {"#TEXT X1=19 Y1=5", nullptr, false},                        // no text
        {"#TEXT X1=-10 Y1=5 TEXT='reuna'", "reuna", false},          // negative: no white background
    };
    for (const auto &r : rivit) {
        Piirros p({QString::fromUtf8(r.rivi)});
        const auto t = p.tekstit();
        // Rows without a text must stop at this point, as there is no t[0] to look at.
        if (!r.teksti) {
            EXPECT_TRUE(t.empty()) << r.rivi;
            continue;
        }
        ASSERT_EQ(t.size(), 1u) << r.rivi;
        EXPECT_EQ(t[0].text, QString::fromUtf8(r.teksti)) << r.rivi;
        EXPECT_EQ(t[0].bkMode == bkOpaque, r.valkoinen) << r.rivi;
    }
    Piirros paikka({QStringLiteral("#TEXT X1=116 Y1=49 TEXT='A'")}, 14.032, 7016, 4961);
    ASSERT_EQ(paikka.tekstit().size(), 1u);
    // R(14.032 x 116) = 1628 and R(14.032 x 49) = 688; the text's upper left corner is the anchor.
    EXPECT_EQ(paikka.tekstit()[0].rect.topLeft(), QPoint(7016 - 1628, 4961 - 688));
}

TEST(PrintNimio, FontsFollowPreviewOrPrinterAndAreResetAfterwards)
{
    // Font commands apply to the texts after them, and both kinds can stand in one file. The
    // second #FONT row has zero sizes, so text 'b' must come out in the same font as 'a'.
    const QStringList rivit{QStringLiteral("#FONT DISPLAY_FONT='Courier New' DISPLAY_SIZE=5"),
                            QStringLiteral("#FONT PRINTER_FONT='Arial' PRINTER_SIZE=12"),
                            QStringLiteral("#TEXT X1=10 Y1=10 TEXT='a'"),
                            QStringLiteral("#FONT DISPLAY_SIZE=0 PRINTER_SIZE=0"),
                            QStringLiteral("#TEXT X1=10 Y1=10 TEXT='b'")};
    Piirros esikatselu(rivit);
    // Nothing but the scale differs from the preview, so it is the scale that selects the printer
    // font.
    Piirros paperi(rivit, 2.0);
    ASSERT_EQ(esikatselu.tekstit().size(), 2u);
    ASSERT_EQ(paperi.tekstit().size(), 2u);
    for (const auto &t : esikatselu.tekstit()) { // the printer font leaves the preview alone
        EXPECT_EQ(t.font.Name, QStringLiteral("Courier New"));
        EXPECT_EQ(t.font.Size, 5); // a size of 0 keeps the size
    }
    for (const auto &t : paperi.tekstit()) {
        EXPECT_EQ(t.font.Name, QStringLiteral("Arial"));
        EXPECT_EQ(t.font.Size, 12);
        EXPECT_EQ(t.font.Style, 0);
    }
    // The canvas must come back with its initial font and a white brush, or the title block's
    // settings would leak into whatever is drawn on it next.
    EXPECT_EQ(esikatselu.C.Font, (TFont{QStringLiteral("System"), 10, 0, clBlack}));
    EXPECT_EQ(esikatselu.C.Brush.Color, clWhite);
}

TEST(PrintNimio, ModelFileIsWrittenOnlyWhenMissingAndDrawsItsBox)
{
    const QString kansio = vl_test::tempDir();
    // The folder has no model yet, so this call writes it; the rows read back must draw a complete
    // block with the fixture's values filled in.
    Varmista_Malli_Nimio(kansio);
    QStringList rivit;
    ASSERT_TRUE(Lue_rivit(Malli_Nimio_Polku(kansio), rivit));
    Piirros p(rivit);
    EXPECT_EQ(p.viivat().size(), 6u);
    ASSERT_EQ(p.tekstit().size(), 8u);
    EXPECT_EQ(p.tekstit()[0].text, QStringLiteral("VILJELYSKARTTA"));
    EXPECT_EQ(p.tekstit()[0].font.Name, QStringLiteral("Courier New"));
    EXPECT_EQ(p.tekstit()[3].text, QStringLiteral("1:842"));

    QFile f(Malli_Nimio_Polku(kansio));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Replaces the model with a user's own content. The second call must leave it as it is, since
    // overwriting would lose edits.
    f.write("#LINE X1=1 Y1=1 X2=2 Y2=2\r\n");
    f.close();
    Varmista_Malli_Nimio(kansio);
    ASSERT_TRUE(Lue_rivit(Malli_Nimio_Polku(kansio), rivit));
    // Lue_rivit replaces the list, which still held the model's rows, and strips the CRLF without
    // adding an empty last row.
    EXPECT_EQ(rivit, QStringList{QStringLiteral("#LINE X1=1 Y1=1 X2=2 Y2=2")});

    // Choosing no title block and an empty name both give an empty path. A named file that doesn't
    // exist is noticed when reading it fails.
    EXPECT_TRUE(Nimio_Tiedosto(kansio, Ei_Nimiota).isEmpty());
    EXPECT_TRUE(Nimio_Tiedosto(kansio, QString()).isEmpty());
    EXPECT_FALSE(Lue_rivit(Nimio_Tiedosto(kansio, QStringLiteral("puuttuu.nim")), rivit));
}

TEST(PrintNimio, KirFilesFillTheFieldsByTheirFirstLine)
{
    // In the T form the values are rows counted from the "T" line, which may have a line before
    // it. Each value follows a three-character prefix such as "01:"; rows 1, 3, 9 and 10 are used.
    QStringList T{QStringLiteral("otsake"), QStringLiteral("T")};
    for (int i = 1; i <= 10; ++i)
        T << QStringLiteral("%1:%2").arg(i, 2, 10, QLatin1Char('0')).arg(QStringLiteral("T-rivi %1").arg(i));
    TNimioTiedot t;
    ASSERT_TRUE(Lue_KIR(T, t));
    EXPECT_EQ(t.kunta, QStringLiteral("T-rivi 1"));
    EXPECT_EQ(t.tila, QStringLiteral("T-rivi 3"));
    EXPECT_EQ(t.aika, QStringLiteral("T-rivi 9"));
    EXPECT_EQ(t.pa, QStringLiteral("T-rivi 10"));

    QStringList B{QStringLiteral("B alku")};
    // The B form has a 19-character prefix and other row numbers: 11 for aika, 12 for kunta and 14
    // for tila.
    const QString etu = QStringLiteral("123456789012345678:");
    for (int i = 1; i <= 14; ++i)
        B << etu + QStringLiteral("B-rivi %1").arg(i);
    // The B form has no value for pa, so what the caller had in it must survive the read.
    TNimioTiedot b{QString(), QString(), QStringLiteral("ennallaan"), QString(), QString()};
    ASSERT_TRUE(Lue_KIR(B, b));
    EXPECT_EQ(b.aika, QStringLiteral("B-rivi 11"));
    EXPECT_EQ(b.kunta, QStringLiteral("B-rivi 12"));
    EXPECT_EQ(b.tila, QStringLiteral("B-rivi 14"));
    EXPECT_EQ(b.pa, QStringLiteral("ennallaan"));

    TNimioTiedot ei{QStringLiteral("k"), QStringLiteral("t"), QStringLiteral("p"), QStringLiteral("a"), QString()};
    // The letter must be the first character of its line; the leading space disqualifies " T". On
    // failure the earlier values stay in place.
    EXPECT_FALSE(Lue_KIR({QStringLiteral("xx"), QStringLiteral(" T ei alussa")}, ei));
    EXPECT_EQ(ei.kunta, QStringLiteral("k"));
    EXPECT_EQ(ei.tila, QStringLiteral("t"));
}

} // namespace
