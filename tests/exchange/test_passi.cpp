// The compass-traverse window: drawing, closing error, area, adjustment and the row file.
#include "exchange/vl_Passifrm.h"
#include "support/vl_fake_messages.h"
#include "support/vl_testenv.h"

#include "platform/vl_canvas.h"
#include "platform/vl_tiedostodlg.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// One row of the grid as typed text: bearing, length and code. The cells stay text so that a test
// can hand the form decimal commas, blanks or letters just as a user would type them. Code "1"
// marks a side shot.
struct Rivi {
    const char *Kulma, *Pituus, *Koodi;
};

// gtest builds a new fixture for each test, so the form starts fresh in each of them. Within one
// test the same form is filled and drawn many times, and the helpers below are written for that.
class PassiTest : public vl_test::GlobalsTest {
protected:
    void tayta(std::initializer_list<Rivi> rivit)
    {
        // This drops the cells but keeps the rows and headers. Without it a short traverse would
        // keep the last rows of a longer one filled in before it.
        form.MittaGrid->clearContents();
        int i = 0;
        for (const Rivi &r : rivit) {
            form.MittaGrid->setItem(i, 0, new QTableWidgetItem(QString::fromUtf8(r.Kulma)));
            form.MittaGrid->setItem(i, 1, new QTableWidgetItem(QString::fromUtf8(r.Pituus)));
            form.MittaGrid->setItem(i, 2, new QTableWidgetItem(QString::fromUtf8(r.Koodi)));
            ++i;
        }
    }
    QString solu(int rivi, int sarake) const
    {
        // item() gives null for a cell that was never set or has been cleared. Such a cell reads
        // here as an empty string, the same as a cell with empty text.
        const QTableWidgetItem *i = form.MittaGrid->item(rivi, sarake);
        return i ? i->text() : QString();
    }
    // Pixels of the box that are not white, by colour.
    int pikseleita(QRgb vari) const
    {
        // The mask drops the alpha byte, so colours compare by red, green and blue alone. The
        // match is exact: a pixel of a blended shade is not counted.
        int n = 0;
        const QImage &k = form.Kuva();
        for (int y = 0; y < k.height(); ++y)
            for (int x = 0; x < k.width(); ++x) n += (k.pixel(x, y) & 0xFFFFFF) == (vari & 0xFFFFFF);
        return n;
    }
    QRect piirretty() const
    {
        // A default QRect is null, and uniting it with a pixel gives just that pixel, so the box
        // grows from the first coloured one. An all-white picture leaves it empty, which the
        // callers test with isEmpty().
        QRect r;
        const QImage &k = form.Kuva();
        for (int y = 0; y < k.height(); ++y)
            for (int x = 0; x < k.width(); ++x)
                if ((k.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) r |= QRect(x, y, 1, 1);
        return r;
    }

    TPassiForm form;
};

TEST_F(PassiTest, WorkedTraversesCloseAndAdjustAsTheRuleSays)
{
    struct Tapaus {
        const char *nimi;
        std::initializer_list<Rivi> rivit;
        bool tasoita;
        const char *virhe, *ala;
    };
    // A closed square of 100 m sides is 10000 square metres, so 1.00 ha. With the first leg 101 m
    // the walk ends at (0, 1) instead of (0, 0): the closing error is 1.00, and the area still
    // shows 1.00.
    const Tapaus tapaukset[] = {
        {"square", {{"0", "100", "0"}, {"90", "100", "0"}, {"180", "100", "0"}, {"270", "100", "0"}}, false, "0.00", "1.00"},
        {"square with commas", {{"0,0", "100,0", ""}, {"90", "100", ""}, {"180", "100", ""}, {"270", "100", ""}}, false, "0.00", "1.00"},
        {"anticlockwise square", {{"0", "100", "0"}, {"270", "100", "0"}, {"180", "100", "0"}, {"90", "100", "0"}}, false, "0.00", "1.00"},
        {"one leg 101 m", {{"0", "101", "0"}, {"90", "100", "0"}, {"180", "100", "0"}, {"270", "100", "0"}}, false, "1.00", "1.00"},
        {"one leg 101 m adjusted", {{"0", "101", "0"}, {"90", "100", "0"}, {"180", "100", "0"}, {"270", "100", "0"}}, true, "0.00", "1.00"},
        // Side shots move nothing and count in nothing: 1.00 ha, not 1.15.
        {"square with two side shots", {{"0", "100", "0"}, {"45", "50", "1"}, {"90", "100", "0"}, {"200", "60", "1"}, {"180", "100", "0"}, {"270", "100", "0"}}, false, "0.00", "1.00"},
        {"side shots adjusted", {{"0", "101", "0"}, {"45", "50", "1"}, {"90", "100", "0"}, {"180", "100", "0"}, {"270", "100", "0"}}, true, "0.00", "1.00"},
        {"unit 60: a quarter turn is 15", {{"0", "100", "0"}, {"15", "100", "0"}, {"30", "100", "0"}, {"45", "100", "0"}}, false, "0.00", "1.00"},
        {"unit 400: a quarter turn is 100", {{"0", "100", "0"}, {"100", "100", "0"}, {"200", "100", "0"}, {"300", "100", "0"}}, false, "0.00", "1.00"},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        // The unit comes from digits in the case's name: "60" is looked for first, then "400", and
        // any other name means 360 degrees. A new case whose name happens to hold these digits
        // would be worked out in the wrong unit.
        const QString n = QString::fromUtf8(t.nimi);
        (n.contains("60") ? form.Kulma60 : n.contains("400") ? form.Kulma400 : form.Kulma360)->setChecked(true);
        tayta(t.rivit);
        // Button1 works out the traverse with the adjustment and BitBtn2 without it. Both fill the
        // same two result labels, so the checks below serve both.
        QTest::mouseClick(t.tasoita ? form.Button1 : form.BitBtn2, Qt::LeftButton);
        EXPECT_EQ(form.arvo->text(), QString::fromUtf8(t.virhe));
        EXPECT_EQ(form.AlaArvo->text(), QString::fromUtf8(t.ala));
    }
}

TEST_F(PassiTest, BearingsRunFromNorthTowardsEast)
{
    // One leg east, in each unit: the start at the left edge, the leg along one row to the right.
    const std::pair<QRadioButton *, const char *> idat[] = {
        {form.Kulma360, "90"}, {form.Kulma60, "15"}, {form.Kulma400, "100"}};
    for (const auto &[nappi, kulma] : idat) {
        nappi->setChecked(true);
        tayta({{kulma, "50", "0"}});
        form.Piirra(false);
        const QRect r = piirretty();
        EXPECT_GE(r.left(), 0);
        EXPECT_LE(r.left(), 2) << kulma;
        // An empty rectangle has its right edge at -1, so a picture with nothing drawn fails here,
        // although its left edge of 0 passes the checks above.
        EXPECT_GE(r.right(), 198) << kulma;
        // If bearings were counted from the east, 90 degrees would stand upright and be some 196
        // pixels high.
        EXPECT_LE(r.height(), 8) << kulma; // the circle of the start, the line through it
        // A single leg does not come back to its start, so its whole length is the closing error.
        EXPECT_EQ(form.arvo->text(), "50.00");
    }
}

TEST_F(PassiTest, TraversesOfAnyDirectionAndSizeStayInTheirBoxAndALegChangesColour)
{
    const std::initializer_list<Rivi> tapaukset[] = {
        {{"0", "100", "0"}, {"90", "100", "0"}, {"180", "100", "0"}, {"270", "100", "0"}},
        {{"270", "0.4", "0"}},                         // less than a metre: rounding gave nothing
        {{"45", "1.4", "0"}, {"135", "0.3", "0"}},
        {{"200", "12345", "0"}, {"33", "9876", "0"}, {"100", "5", "1"}},
    };
    for (const auto &rivit : tapaukset) {
        tayta(rivit);
        form.Piirra(false);
        const QRect r = piirretty();
        ASSERT_FALSE(r.isEmpty());
        // Drawn between pixels 2 and 198, give or take the 3-pixel circles: a figure cut by
        // the box's edge would reach pixel 203.
        EXPECT_LE(r.right(), 201);
        EXPECT_LE(r.bottom(), 201);
        // The longer side must fill the 196 pixels between the margins. Without this check a scale
        // that is far too small would pass the two limits above.
        EXPECT_GE(std::max(r.width(), r.height()), 196);
    }
    // Three sides of a square give legs of about 196 pixels each. The limits below stay under
    // that, since circles and crossing legs may cover part of a line.
    tayta({{"0", "100", "0"}, {"90", "100", "0"}, {"180", "100", "0"}});
    form.Piirra(false);
    EXPECT_GT(pikseleita(TColorToQColor(1362923).rgb()), 100); // start circle and first leg
    EXPECT_GT(pikseleita(qRgb(0, 0, 255)), 150);             // second leg blue
    EXPECT_GT(pikseleita(qRgb(255, 0, 0)), 150);             // third red
}

TEST_F(PassiTest, ASideShotIsACircleAndTheNextLegStartsAtTheStation)
{
    tayta({{"90", "100", "0"}, {"0", "100", "1"}, {"90", "100", "0"}});
    form.Piirra(false);
    // East-west traverse 200 m, the side shot 100 m north of the middle station: the box's scale
    // is 196/200, the legs along the bottom row, the circle at (100, 100).
    const QImage &k = form.Kuva();
    const int y = 198, xAlku = 2;
    // The middle station is at x = 2 + 100 * 0.98 = 100, so the probes at 52 and 152 fall on the
    // first and the second leg. Had the side shot moved the station, the second leg would run
    // along row 100 and leave the other probe white.
    EXPECT_NE(k.pixel(xAlku + 50, y) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_NE(k.pixel(xAlku + 150, y) & 0xFFFFFF, 0xFFFFFFu);
    // A small window is searched instead of the single pixel (100, 100), because a circle drawn as
    // an outline may leave its centre white.
    bool ympyra = false;
    for (int yy = 96; yy <= 104; ++yy)
        for (int xx = 96; xx <= 104; ++xx) ympyra |= (k.pixel(xx, yy) & 0xFFFFFF) != 0xFFFFFF;
    EXPECT_TRUE(ympyra);
    // The distance from start to end is 200 m. A side shot counted as a leg would give the root of
    // 200² + 100², 223.61.
    EXPECT_EQ(form.arvo->text(), "200.00");
}

TEST_F(PassiTest, AnEmptyFirstBearingDrawsNothing)
{
    // A proper leg is drawn first so that there is a picture and a closing error to wipe. On a
    // fresh form the checks would pass even if the second call did nothing at all.
    tayta({{"0", "100", "0"}});
    form.Piirra(false);
    tayta({{"", "100", "0"}, {"90", "100", "0"}});
    form.Piirra(false);
    EXPECT_TRUE(piirretty().isEmpty());
    EXPECT_TRUE(form.arvo->text().isEmpty());
    EXPECT_TRUE(form.AlaArvo->text().isEmpty());
}

TEST_F(PassiTest, RowFileIsWrittenInItsColumnsAndReadsBack)
{
    const QString nimi = vl_test::tempDir() + "/passi.TXT";
    // The rows cover the conversions: a decimal comma is read, 99.999 rounds to 100.00, letters
    // become 0.00 and an empty code becomes 0.
    tayta({{"123,4", "100", "1"}, {"0", "99.999", "0"}, {"abc", "-5", ""}});
    ASSERT_TRUE(form.Kirjoita(nimi));
    QFile f(nimi);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Each value is right-aligned in ten characters and the lines end in CR LF. The file was
    // opened without text mode, so the line ends are compared as stored.
    EXPECT_EQ(f.readAll(), QByteArray("    123.40    100.00         1\r\n"
                                      "      0.00    100.00         0\r\n"
                                      "      0.00     -5.00         0\r\n"));
    form.MittaGrid->clearContents();
    ASSERT_TRUE(form.Lue(nimi));
    EXPECT_EQ(solu(0, 0), "123.40");
    EXPECT_EQ(solu(0, 2), "1");
    EXPECT_EQ(solu(1, 1), "100.00");
    EXPECT_EQ(solu(2, 1), "-5.00");
    EXPECT_TRUE(solu(3, 0).isEmpty());
}

TEST_F(PassiTest, TheButtonsAskForARowFileAndDrawIt)
{
    const QString nimi = vl_test::tempDir() + "/napit.TXT";
    std::vector<vl::TTiedostoDlgKutsu> kutsut;
    // The responder stands in for the file dialog and gives the same name to both calls, so
    // BitBtn3 reads back what BitBtn4 has written.
    vl::SetTiedostoDlgVastaaja([&](const vl::TTiedostoDlgKutsu &k) {
        kutsut.push_back(k);
        return nimi;
    });
    tayta({{"0", "100", "0"}, {"90", "100", "0"}, {"180", "100", "0"}, {"270", "100", "0"}});
    QTest::mouseClick(form.BitBtn4, Qt::LeftButton);
    form.MittaGrid->clearContents();
    QTest::mouseClick(form.BitBtn3, Qt::LeftButton);
    ASSERT_EQ(kutsut.size(), 2u);
    EXPECT_TRUE(kutsut[0].Tallenna);
    EXPECT_FALSE(kutsut[1].Tallenna);
    EXPECT_EQ(kutsut[1].Suodatin, "Kartta tiedostot (*.TXT)|*.TXT");
    EXPECT_FALSE(kutsut[1].Kansio.isEmpty());
    // The typed cell was "270"; the two decimals show that this row came from the file.
    EXPECT_EQ(solu(3, 0), "270.00");
    QTest::mouseClick(form.BitBtn2, Qt::LeftButton);
    EXPECT_EQ(form.AlaArvo->text(), "1.00");
}

TEST_F(PassiTest, ReadingTakesBlankSeparatedOrColumnLinesAndAtMost99Rows)
{
    const QString nimi = vl_test::tempDir() + "/rivit.txt";
    // The first line is split at blanks and the empty one takes no row. In the third the two
    // numbers touch, so it can be told apart only by its ten-character columns.
    QByteArray b = "  12.5 30,25 1\n\n1234567.891234567.89         0\r\n";
    for (int i = 0; i < 120; ++i) b += "1 2 0\r\n";
    QFile f(nimi);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
    f.close();
    vl_test::MessageRecorder rec;
    ASSERT_TRUE(form.Lue(nimi));
    EXPECT_EQ(solu(0, 1), "30.25");
    EXPECT_EQ(solu(0, 2), "1");
    EXPECT_EQ(solu(1, 0), "1234567.89");
    EXPECT_EQ(solu(1, 1), "1234567.89");
    EXPECT_EQ(solu(98, 0), "1.00");
    EXPECT_EQ(rec.count(), 1); // only the first 99 of 122 rows
}

TEST_F(PassiTest, AValueTooWideForItsFieldIsRefusedAndTheOldFileStays)
{
    const QString nimi = vl_test::tempDir() + "/vanha.TXT";
    QFile f(nimi);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("vanha\r\n");
    f.close();
    vl_test::MessageRecorder rec;
    // 12345678.90 needs eleven characters and the field has ten; 1234567.89 would just fit. The
    // bad value is in the second row, so a writer that emptied the file before checking all rows
    // would have lost the old text.
    tayta({{"0", "100", "0"}, {"0", "12345678.9", "0"}});
    EXPECT_FALSE(form.Kirjoita(nimi));
    EXPECT_EQ(rec.count(), 1);
    EXPECT_TRUE(rec.last().Msg.contains("2"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("vanha\r\n"));
}

TEST_F(PassiTest, RowsAreInsertedAndDeletedAtTheSelectedRow)
{
    tayta({{"1", "10", ""}, {"2", "20", ""}, {"3", "30", ""}});
    // The grid counts rows from zero and Sel_Row from one, so cell row 1 is Sel_Row 2.
    form.MittaGrid->setCurrentCell(1, 0);
    EXPECT_EQ(form.Sel_Row, 2);
    form.Lis1->trigger();
    EXPECT_EQ(solu(0, 0), "1");
    EXPECT_TRUE(solu(1, 0).isEmpty());
    EXPECT_EQ(solu(2, 0), "2");
    EXPECT_EQ(solu(3, 0), "3");
    // The selection is still on the inserted blank row, so deleting there brings back the three
    // rows as they were.
    form.Poista1->trigger();
    EXPECT_EQ(solu(1, 0), "2");
    EXPECT_EQ(solu(2, 0), "3");
    EXPECT_TRUE(solu(3, 0).isEmpty());
    // The row numbers belong to the places and not to the contents: after an insertion and a
    // deletion they must still run to 99.
    EXPECT_EQ(form.MittaGrid->verticalHeaderItem(1)->text(), "2");
    EXPECT_EQ(form.MittaGrid->verticalHeaderItem(98)->text(), "99");
    EXPECT_EQ(form.Poista1->shortcut(), QKeySequence("Ctrl+P"));
    EXPECT_EQ(form.Lis1->shortcut(), QKeySequence("Ctrl+L"));
}

} // namespace
