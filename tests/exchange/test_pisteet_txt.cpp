// Points from coordinate text files: the field rules, the soil layer's counts, the general
// layer's question, one undo item a point and one zoom for the file.
#include "test_gps_apu.h"

#include "exchange/vl_gps_jalki.h"
#include "exchange/vl_pisteet_txt.h"
#include "model/vl_Undo.h"
#include "model/vl_kuviot_PTLA.h"

#include <algorithm>

using namespace vl_test;

// The tests below lay points straight into the layer where they need existing ones, then run the
// import on a file written for the case and look at the layer, the undo stack and the recorded
// messages.
class PisteetTxtTest : public GpsKarttaTest {
protected:
    // Puts a soil point into the layer without going through the import, so it adds nothing to the
    // counts under test. The layer keeps the figure; the pointer is just for changing it, for
    // example to hide it.
    TKuvio *viljPiste(long double X, long double Y, const QString &nro)
    {
        XYZ_Type P;
        P.X = X;
        P.Y = Y;
        return Gps_Uusi_ViljPiste(*taso, P, nro, QString());
    }
};

TEST_F(PisteetTxtTest, FieldsOfALine)
{
    // The northing comes first on a line and the easting second, so the fields land in Y and then
    // X. The comment and the blank line are passed over without being counted; "X;Y" has no
    // numbers and is the one counted in ohitetut. A third field that is no number, "ei", leaves Z
    // at 0.
    const TTekstiPisteet L = LueTekstiPisteet("# otsake\r\n"
                                              "6650000,5;500000,25\r\n"
                                              "\r\n"
                                              "6650001:500001  12,5\r\n"
                                              "X;Y\r\n"
                                              "6650002 500002 ei\n",
                                              false);
    ASSERT_EQ(L.Pisteet.size(), 3u);
    // The fractions .25, .5 and 12.5 are exact in binary, so plain equality is fine here.
    EXPECT_EQ(L.Pisteet[0].X, 500000.25L);
    EXPECT_EQ(L.Pisteet[0].Y, 6650000.5L);
    EXPECT_EQ(L.Pisteet[0].Z, 0.0L);
    EXPECT_EQ(L.Pisteet[1].Z, 12.5L);
    EXPECT_EQ(L.Pisteet[2].Z, 0.0L);
    EXPECT_EQ(L.ohitetut, 1);
    // With true the rest of the line is a sample number and not a height: "1 2 3" loses its blanks
    // and becomes "123".
    const TTekstiPisteet V = LueTekstiPisteet("200;100;1 2 3\r\n", true);
    ASSERT_EQ(V.Pisteet.size(), 1u);
    EXPECT_EQ(V.Pisteet[0].Numero, QStringLiteral("123"));
}

TEST_F(PisteetTxtTest, GeneralLayerPointsWithUndoAndOneZoom)
{
    QByteArray b;
    // The points lie a metre apart, so no two share a place and the import has nothing to ask or
    // sum up.
    for (int i = 0; i < 60; ++i)
        b += QByteArray::number(6650000 + i) + ";500000\r\n";
    PisteidenLisaysTiedostosta(kirjoita(QStringLiteral("p.txt"), b));
    ASSERT_EQ(taso->Kuviot.size(), 60u);
    EXPECT_EQ(taso->Kuviot[59]->GetMinXYZ().Y, 6650059.0L);
    EXPECT_EQ(taso->Kuviot[0]->kuvioTyyppi_get(), QStringLiteral("PISTE"));
    EXPECT_EQ(g_UndoStack.Count(), 60);
    // The view is fitted once for the file, so no view step pushes the points off the stack.
    EXPECT_EQ(ikkuna.ZoomAllKutsut, 1);
    EXPECT_EQ(viestit.count(), 0);
    g_UndoStack.Undo();
    // Undoing an addition hides the figure and leaves it in the layer, so code that goes through
    // Kuviot has to look at GetHide().
    EXPECT_TRUE(taso->Kuviot[59]->GetHide());
}

// A file that cannot be read is told, not passed over in silence; nothing is added.
TEST_F(PisteetTxtTest, UnreadableFileIsToldAndAddsNothing)
{
    // The file is written and then a longer name is asked for, so the folder exists and just the
    // file is absent.
    PisteidenLisaysTiedostosta(kirjoita(QStringLiteral("p.txt"), "6650000;500000\r\n") + QStringLiteral(".puuttuu"));
    ASSERT_EQ(viestit.count(), 1);
    EXPECT_TRUE(viestit.last().Msg.startsWith(QStringLiteral("Tiedostoa ei voitu lukea:\r"))) << viestit.last().Msg.toStdString();
    EXPECT_TRUE(taso->Kuviot.empty());
    EXPECT_EQ(g_UndoStack.Count(), 0);
}

TEST_F(PisteetTxtTest, GeneralLayerAsksOnceBeforeAPointOnAPoint)
{
    // Two lines share the place of the point added below and the third is free. After No even the
    // free one is left out: the answer holds for the whole file.
    const QString tied = kirjoita(QStringLiteral("p.txt"), "6650000;500000\r\n6650000;500000\r\n6650010;500000\r\n");
    XYZ_Type P;
    P.X = 500000;
    P.Y = 6650000;
    Gps_Uusi_Piste(*taso, P, QString());
    viestit.answer(mrNo);
    PisteidenLisaysTiedostosta(tied);
    EXPECT_EQ(taso->Kuviot.size(), 1u);
    ASSERT_EQ(viestit.count(), 1); // the question only: no summary after No

    viestit.clear();
    viestit.answer(mrYes);
    PisteidenLisaysTiedostosta(tied);
    // One point stood there and all three lines are added, the two on the same place included.
    EXPECT_EQ(taso->Kuviot.size(), 4u);
    ASSERT_EQ(viestit.count(), 2);
    // The first point meets one point, the second two (the first added one among them).
    EXPECT_EQ(viestit.last().Msg, QStringLiteral("3 pistettä lisättiin paikkaan,\rjossa oli karttatasolla ennestään piste."));
    EXPECT_EQ(viestit.last().Caption, QStringLiteral("Huomio"));
}

TEST_F(PisteetTxtTest, SoilLayerCountsSkippedSamePlaceAndReusedNumbers)
{
    taso->Data.Tyyppi = Taso_Vilj;
    // X is 100 and Y is 200, which is "200;100" in the file because the northing is written first.
    viljPiste(100, 200, QStringLiteral("5"));
    viljPiste(300, 400, QStringLiteral("7"))->SetHide();
    struct Rivi {
        const char *rivi;
        bool lisatty;
    };
    const Rivi rivit[] = {
        {"200;100;5", false}, // the same number at the same place
        {"200;100;6", true},  // another number where a point stands
        {"300;100;5", true},  // a number in use elsewhere
        {"400;300;7", true},  // the hidden figure does not count
    };
    QByteArray b;
    for (const Rivi &r : rivit)
        b += QByteArray(r.rivi) + "\r\n";
    PisteidenLisaysTiedostosta(kirjoita(QStringLiteral("v.txt"), b));
    // The number of additions comes from the table, so a new row needs no change here. The texts
    // further down have their counts written out and must be changed by hand.
    const size_t lisatyt = std::count_if(std::begin(rivit), std::end(rivit), [](const Rivi &r) { return r.lisatty; });
    ASSERT_EQ(taso->Kuviot.size(), 2 + lisatyt);
    // Figures 0 and 1 are the two laid in beforehand. The first line was skipped, so figure 2
    // comes from the second line, with number 6.
    TKuvio *k = taso->Kuviot[2].get();
    EXPECT_EQ(k->kuvioTyyppi_get(), QStringLiteral("VILJPISTE"));
    EXPECT_EQ(k->kuvioLinkki_get(), QStringLiteral("6"));
    EXPECT_EQ(k->Part(0)->type_get(), 71);
    EXPECT_EQ(k->Part(0)->color_get(), 0u);
    EXPECT_EQ(g_UndoStack.Count(), int(lisatyt));
    EXPECT_EQ(ikkuna.ZoomAllKutsut, 1);
    // Each message stands for one line of the table, in order: the skipped 5, the 6 placed on a
    // point, and the 5 used elsewhere. If the hidden 7 counted, the last line would be skipped too
    // and the first message would say 2.
    EXPECT_EQ(viestit.texts(),
              QStringList({QStringLiteral("1 maanäytepistettä jätettiin lisäämättä tiedostosta,\rkoska ne olivat ennestään karttatasolla."),
                           QStringLiteral("1 maanäytepistettä lisättiin paikkaan,\rjossa oli karttatasolla ennestään piste."),
                           QStringLiteral("1 maanäytepistettä lisättiin tiedostosta näytenumerolla,\rjoka on ennestään käytössä karttatasolla.")}));
}

TEST_F(PisteetTxtTest, CommandChecksTheLayerAndTellsTheFormat)
{
    taso->Status2 = 0;
    PisteidenLisaysTiedostosta();
    EXPECT_TRUE(viestit.last().Msg.startsWith(QStringLiteral("Valitse ensin muokattava taso tasoikkunasta.")));
    taso->Status2 = 1;
    taso->Data.Tyyppi = Taso_PL;
    PisteidenLisaysTiedostosta();
    EXPECT_EQ(viestit.last().Msg, QStringLiteral("Pistetiedosto voidaan viedä vain yleiselle tai viljavuus tasoille."));
    EXPECT_EQ(viestit.last().Caption, QStringLiteral("Virhe"));
    // Both refusals come before the file dialog, so the user is not asked for a file that could
    // not be used.
    EXPECT_TRUE(dialogit.empty());

    taso->Data.Tyyppi = Taso_Vilj;
    valinta = kirjoita(QStringLiteral("v.txt"), "200;100;1\r\n");
    viestit.clear();
    PisteidenLisaysTiedostosta();
    ASSERT_EQ(dialogit.size(), 1u);
    EXPECT_EQ(dialogit[0].Otsikko, QStringLiteral("Anna koordinaatti tiedosto"));
    EXPECT_EQ(dialogit[0].Suodatin, QStringLiteral("Koordinaatit (*.TXT)|*.TXT"));
    // The one message is the note on the file format; a clean import adds no summary after it.
    ASSERT_EQ(viestit.count(), 1);
    EXPECT_TRUE(viestit.last().Msg.endsWith(QStringLiteral("viedään viljavuus tasoille.")));
    EXPECT_EQ(taso->Kuviot.size(), 1u);
}
