// The three GPS receivers' text files: header tests, groups, names and boxes, and their windows'
// transfers to general and soil-analysis layers with the already-transferred question.
#include "test_gps_apu.h"

#include "exchange/vl_garmin_gps_frm.h"
#include "exchange/vl_gps_jalki.h"
#include "exchange/vl_gpsu_frm.h"
#include "exchange/vl_magellan_gps_frm.h"
#include "model/vl_kuviot_PTLA.h"
#include "model/vl_viestit.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

using namespace vl_test;

namespace {

// Three groups: two waypoints, Pelto1 with two points, and Pelto2 with three lines, one of which
// has "abc" for an easting. Fields are split by tabs, and the position field holds easting and
// northing split by a space. The tests below count on these numbers.
const QByteArray Garmin = "Grid\tFinnish (KKJ-27) Grid\r\n"
                          "Datum\tFinland Hayford\r\n"
                          "\r\n"
                          "Header\tName\tDescription\tType\tPosition\r\n"
                          "\r\n"
                          "Waypoint\tKivi\t\tUser Waypoint\t3385000 6675000\t\r\n"
                          "Waypoint\tOja\t\tUser Waypoint\t3385100 6675200\t\r\n"
                          "Track\tPelto1\t1.1.2012\r\n"
                          "Trackpoint\t3385000 6675000\t1.1.2012 10:00\r\n"
                          "Trackpoint\t3385050 6675100\t1.1.2012 10:01\r\n"
                          "Track\tPelto2\t2.1.2012\r\n"
                          "Trackpoint\t3386000 6676000\t\r\n"
                          "Trackpoint\tabc 6676100\t\r\n"
                          "Trackpoint\t3386100 6676300\t\r\n";

// Positions are degrees and minutes run together: 6128.997 is 61 degrees 28.997 minutes, or about
// 61.48328 degrees, and 02140.559 is 21 degrees 40.559 minutes. The last track line is marked S
// and W and must be left out.
const QByteArray Magellan = "$PMGNCMD,VERSION,1,2,3*00\r\n"
                            "$PMGNCMD,WAYPOINT*00\r\n"
                            "$PMGNWPL,6128.997,N,02140.559,E,0000000,M,WP1,kommentti,a*00\r\n"
                            "$PMGNTRK,6128.900,N,02140.500,E,00000,M,100000.00,A,,010112*00\r\n"
                            "$PMGNTRK,6129.000,N,02141.000,E,00000,M,100100.00,A,,010112*00\r\n"
                            "$PMGNTRK,6129.100,S,02141.100,W,00000,M,100200.00,A,,010112*00\r\n";

const QByteArray Gpsu = "H  SOFTWARE NAME & VERSION\r\n"
                        "I  GPSU 4.20 01 FREEWARE VERSION\r\n"
                        "H  R DATUM\r\n"
                        "W  WP001    3385000 6675000 kivi\r\n"
                        "W  WP002    3385100 6675200 oja\r\n"
                        "T  3385000 6675000 10:00\r\n"
                        "T  3385050 6675100 10:01\r\n";

// Compares a group's bounding box with the expected corners. Whole metres of this size convert
// from long double to double without rounding.
void laatikko(const Tjalki &J, double x0, double y0, double x1, double y1)
{
    EXPECT_DOUBLE_EQ(double(J.minX), x0);
    EXPECT_DOUBLE_EQ(double(J.minY), y0);
    EXPECT_DOUBLE_EQ(double(J.maxX), x1);
    EXPECT_DOUBLE_EQ(double(J.maxY), y1);
}

} // namespace

TEST(GpsTiedostot, HeaderTestsOfTheThreeReceivers)
{
    struct Rivi {
        TGpsLaji laji;
        QByteArray tavut;
        bool ok;
    };
    // The refused rows break one thing at a time: the tab after Grid, the datum, a file that ends
    // before the datum line, a junk line after the Magellan command, one space too few in the GPSU
    // line, no content, and another receiver's file. The Magellan row cut by mid shows that the
    // VERSION line is not needed. Garmin and Gpsu are const and replace changes its object in
    // place, so it works on a copy.
    const Rivi rivit[] = {
        {TGpsLaji::Garmin, Garmin, true},
        {TGpsLaji::Garmin, QByteArray(Garmin).replace("Grid\tFinnish", "Grid Finnish"), false},
        {TGpsLaji::Garmin, QByteArray(Garmin).replace("Finland Hayford", "WGS 84"), false},
        {TGpsLaji::Garmin, "Grid\tFinnish (KKJ-27) Grid\n", false},
        {TGpsLaji::Magellan, Magellan, true},
        {TGpsLaji::Magellan, Magellan.mid(Magellan.indexOf("$PMGNCMD,WAY")), true},
        {TGpsLaji::Magellan, "$PMGNCMD,VERSION\r\nxx\r\n$PMGNWPL,6128.997,N,02140.559,E\r\n", false},
        {TGpsLaji::GPSU, Gpsu, true},
        {TGpsLaji::GPSU, QByteArray(Gpsu).replace("I  GPSU", "I GPSU"), false},
        {TGpsLaji::GPSU, "", false},
        {TGpsLaji::Magellan, Garmin, false},
    };
    for (const Rivi &r : rivit) {
        const TGpsLuku L = LueGpsTiedosto(r.laji, r.tavut);
        EXPECT_EQ(L.OK, r.ok) << r.tavut.left(40).toStdString();
        // A refused file must yield no groups, or a window could go on to transfer half a file.
        if (!r.ok)
            EXPECT_TRUE(L.jaljet.empty());
    }
}

// A group ends at the first line that does not continue it, and that line starts what follows:
// the track header right after the waypoints names the first track.
TEST(GpsTiedostot, GarminGroupsNamesAndBoxes)
{
    const TGpsLuku L = LueGarminGPS(Garmin);
    ASSERT_TRUE(L.OK);
    // The names run parallel to the groups in jaljet. Waypoints have no group name in the file, so
    // they are gathered under a fixed one.
    EXPECT_EQ(L.nimet, QStringList({QStringLiteral("Reittipisteet"), QStringLiteral("Pelto1"), QStringLiteral("Pelto2")}));
    ASSERT_EQ(L.jaljet.size(), 3u);
    EXPECT_EQ(L.jaljet[0].tunnus, QStringLiteral("Reittipisteet"));
    EXPECT_EQ(L.jaljet[0].jalkiList.size(), 2u);
    // The box spans both waypoints: the lower corner comes from Kivi and the upper one from Oja.
    laatikko(L.jaljet[0], 3385000, 6675000, 3385100, 6675200);
    EXPECT_EQ(L.jaljet[1].tunnus, QStringLiteral("Pelto1"));
    laatikko(L.jaljet[1], 3385000, 6675000, 3385050, 6675100);
    EXPECT_EQ(L.jaljet[2].tunnus, QStringLiteral("Pelto2"));
    ASSERT_EQ(L.jaljet[2].jalkiList.size(), 2u); // the point that is no number is left out
    // The upper corner comes from the line after the bad one, so reading goes on past a point it
    // leaves out, within the same track.
    laatikko(L.jaljet[2], 3386000, 6676000, 3386100, 6676300);
    EXPECT_EQ(L.ohitetut, 1);
    EXPECT_EQ(L.jaljet[2].jalkiList[1].Z, 0.0L);
}

TEST(GpsTiedostot, MagellanDegreesAndMinutesBecomeTm35fin)
{
    const TGpsLuku L = LueMagellanGPS(Magellan);
    ASSERT_TRUE(L.OK);
    ASSERT_EQ(L.jaljet.size(), 2u);
    EXPECT_EQ(L.jaljet[0].tunnus, QStringLiteral("Reittipisteet"));
    ASSERT_EQ(L.jaljet[0].jalkiList.size(), 1u);
    // 61.48328 degrees north and 21.67598 degrees east, projected on the central meridian 27. The
    // point lies west of that meridian, so its easting falls below 500000.
    EXPECT_NEAR(double(L.jaljet[0].jalkiList[0].X), 216653.612, 0.001);
    EXPECT_NEAR(double(L.jaljet[0].jalkiList[0].Y), 6828199.083, 0.001);
    // The track after the waypoints is a track of its own, not more waypoints; the southern
    // point has no "N," field and is left out.
    EXPECT_NE(L.jaljet[1].tunnus, QStringLiteral("Reittipisteet"));
    EXPECT_EQ(L.jaljet[1].jalkiList.size(), 2u);
    EXPECT_EQ(L.ohitetut, 1);
}

TEST(GpsTiedostot, GpsUtilityWaypointsAndTrack)
{
    const TGpsLuku L = LueGPSU(Gpsu);
    ASSERT_TRUE(L.OK);
    ASSERT_EQ(L.jaljet.size(), 2u);
    EXPECT_EQ(L.jaljet[0].tunnus, QStringLiteral("Reittipisteet"));
    laatikko(L.jaljet[0], 3385000, 6675000, 3385100, 6675200);
    // The file gives the track no name, so the test asks just that it was not joined to the
    // waypoint group.
    EXPECT_NE(L.jaljet[1].tunnus, QStringLiteral("Reittipisteet"));
    laatikko(L.jaljet[1], 3385000, 6675000, 3385050, 6675100);
}

class GpsIkkunaTest : public GpsKarttaTest {};

TEST_F(GpsIkkunaTest, FullTransferOnGeneralAndSoilLayers)
{
    // Points and lines get different default types, so a mix-up of the two settings would show in
    // the figures.
    Asetus_Oletus_Pistetyyppi = 3;
    Asetus_Oletus_Viivatyyppi = 2;
    Asetus_Oletus_Vari = 0x0000FF;
    for (const bool vilj : {false, true}) {
        SCOPED_TRACE(vilj);
        // Both passes share the fixture, so the figures, the change flag, the messages and the
        // zoom count go back to their starting values. The window is built anew and brings no
        // groups from the first pass.
        taso->Kuviot.clear();
        taso->Muutos = false;
        taso->Data.Tyyppi = vilj ? Taso_Vilj : Taso_Yleinen;
        viestit.clear();
        ikkuna.ZoomAllKutsut = 0;
        Tvl_garmin_gps_form w;
        w.putsaa();
        // HaeTaso comes before reading because it finds the layer that the transfer writes to; it
        // fails without an edit layer of an accepted type.
        ASSERT_TRUE(w.HaeTaso());
        ASSERT_TRUE(w.LueTiedosto(kirjoita(QStringLiteral("g.txt"), Garmin)));
        // One entry for a group: the waypoints, Pelto1 and Pelto2. The first is chosen for the
        // preview from the start.
        EXPECT_EQ(w.ComboBox1->count(), 3);
        EXPECT_EQ(w.piirtoJalkitunnus, QStringLiteral("Reittipisteet"));
        w.Button2->click();
        EXPECT_EQ(w.result(), QDialog::Accepted);
        EXPECT_TRUE(taso->Muutos);
        EXPECT_EQ(ikkuna.ZoomAllKutsut, 1);
        // The point left out is told after reading; the transfer names the layer.
        ASSERT_EQ(viestit.count(), 2);
        EXPECT_TRUE(viestit.calls()[0].Msg.startsWith(QStringLiteral("1 pistettä jätettiin pois")));
        EXPECT_EQ(viestit.last().Msg, QStringLiteral("Garmin GPS-tiedostot on siirretty tasolle \"Pellot\""));
        if (!vilj) {
            const auto p = kuviot("PISTE");
            ASSERT_EQ(p.size(), 2u);
            EXPECT_EQ(p[0]->kuvioTunnus_get(), QStringLiteral("Reittipiste"));
            EXPECT_EQ(p[1]->GetMinXYZ().X, 3385100.0L);
            EXPECT_EQ(p[1]->Part(0)->type_get(), 3);
            EXPECT_EQ(p[1]->Part(0)->color_get(), 0x0000FFu);
            const auto v = kuviot("VIIVA");
            ASSERT_EQ(v.size(), 2u);
            EXPECT_EQ(v[0]->kuvioTunnus_get(), QStringLiteral("Pelto1"));
            // Pelto2 had three lines in the file; the one with "abc" is missing from the line
            // figure too.
            EXPECT_EQ(v[1]->Part(0)->AsPolyLineData()->GetPointCount(), 2);
            EXPECT_EQ(v[1]->Part(0)->type_get(), 2);
            EXPECT_EQ(v[1]->GetMaxXYZ().Y, 6676300.0L);
            for (const auto &k : taso->Kuviot) {
                EXPECT_EQ(k->kuvioID_get(), 0);
                EXPECT_TRUE(k->GetMuutos());
            }
        } else {
            ASSERT_EQ(taso->Kuviot.size(), 2u); // tracks are not put on a soil-analysis layer
            const auto p = kuviot("VILJPISTE");
            ASSERT_EQ(p.size(), 2u);
            for (int i = 0; i < 2; ++i) {
                EXPECT_EQ(p[i]->kuvioTunnus_get(), QStringLiteral("Viljavuusnäyte"));
                // Samples are numbered from 1 in file order, and the waypoint names Kivi and Oja
                // are not used here.
                EXPECT_EQ(p[i]->kuvioLinkki_get(), QString::number(i + 1));
                TPointLineData *pl = p[i]->Part(0)->AsPointLineData();
                ASSERT_TRUE(pl);
                EXPECT_EQ(pl->type_get(), 71);
                EXPECT_EQ(pl->color_get(), 0u);
                // A sample point is stored as a point line: both ends share the same X, and the
                // first end gives the figure's lowest Y.
                EXPECT_EQ(pl->Param.XYZ1.X, pl->Param.XYZ2.X);
                EXPECT_EQ(p[i]->GetMinXYZ().Y, pl->Param.XYZ1.Y);
            }
        }
    }
}

TEST_F(GpsIkkunaTest, SecondTransferAsksOnceAndNoAddsNothing)
{
    struct Rivi {
        TGpsLaji laji;
        QByteArray tavut;
        const char *peruttu;
    };
    for (const Rivi &r : {Rivi{TGpsLaji::Garmin, Garmin, "Siirto peruttu"}, Rivi{TGpsLaji::Magellan, Magellan, "Siirto peruttu"},
                          Rivi{TGpsLaji::GPSU, Gpsu, "Siirto peruttu"}}) {
        // Figures left by the previous receiver would otherwise set off the question on the first
        // transfer. The file f.txt can be reused because opening it for writing empties it.
        taso->Kuviot.clear();
        std::unique_ptr<Tvl_gps_lukuform> w;
        if (r.laji == TGpsLaji::Garmin)
            w = std::make_unique<Tvl_garmin_gps_form>();
        else if (r.laji == TGpsLaji::Magellan)
            w = std::make_unique<Tvl_magellan_gps_form>();
        else
            w = std::make_unique<Tvl_gpsu_form>();
        const QString tied = kirjoita(QStringLiteral("f.txt"), r.tavut);
        ASSERT_TRUE(w->HaeTaso());
        ASSERT_TRUE(w->LueTiedosto(tied));
        // The handler is called directly, and the window keeps its groups after a transfer, so the
        // later calls need no new reading.
        w->Button2Click();
        const size_t ensin = taso->Kuviot.size();
        ASSERT_GT(ensin, 0u);
        viestit.clear();
        viestit.answer(mrNo);
        w->Button2Click();
        EXPECT_EQ(taso->Kuviot.size(), ensin);
        // The question and the cancellation make two messages. The first transfer put several
        // figures on the layer, so a question for each of them would give more.
        ASSERT_EQ(viestit.count(), 2);
        EXPECT_EQ(viestit.calls()[0].Msg, QStringLiteral("Tiedosto on ehkä jo siirretty.\rSiirretäänkö pisteet uudelleen ?"));
        EXPECT_EQ(viestit.last().Msg, QString::fromLatin1(r.peruttu));
        // Yes: once for the whole transfer, and everything comes again.
        viestit.clear();
        viestit.answer(mrYes);
        w->Button2Click();
        // The Garmin file goes from 4 figures to 8, the Magellan file from 2 to 4 and the GPSU
        // file from 3 to 6.
        EXPECT_EQ(taso->Kuviot.size(), 2 * ensin);
        EXPECT_EQ(viestit.count(), 2);
    }
}

TEST_F(GpsIkkunaTest, GarminChosenGroupAloneAndTheSoilLayersTrackMessage)
{
    Tvl_garmin_gps_form w;
    ASSERT_TRUE(w.HaeTaso());
    ASSERT_TRUE(w.LueTiedosto(kirjoita(QStringLiteral("g.txt"), Garmin)));
    w.ComboBox1->setCurrentIndex(1);
    // setCurrentIndex does not emit textActivated, which Qt keeps for a choice made by the user,
    // so the signal is sent by hand to reach the window's handler. Index 0 is the waypoint group
    // and index 1 is Pelto1.
    emit w.ComboBox1->textActivated(w.ComboBox1->currentText());
    EXPECT_EQ(w.piirtoJalkitunnus, QStringLiteral("Pelto1"));
    viestit.clear();
    w.Button4->click();
    ASSERT_EQ(taso->Kuviot.size(), 1u);
    EXPECT_EQ(taso->Kuviot[0]->kuvioTunnus_get(), QStringLiteral("Pelto1"));
    EXPECT_EQ(ikkuna.ResetToolButtonKutsut, 1);
    EXPECT_EQ(ikkuna.ZoomAllKutsut, 1);
    // Transferring a single group says nothing when it succeeds, unlike the transfer of
    // everything.
    EXPECT_EQ(viestit.count(), 0);
    // The same track again: the box test asks, No leaves it out.
    viestit.answer(mrNo);
    w.Button4Click();
    EXPECT_EQ(taso->Kuviot.size(), 1u);
    EXPECT_EQ(viestit.count(), 1);

    // The type changes after HaeTaso accepted the layer, so the click has to look at the layer as
    // it is now. The figure count stays at 1: no track is added to a soil-analysis layer.
    taso->Data.Tyyppi = Taso_Vilj;
    viestit.clear();
    w.Button4Click();
    EXPECT_EQ(taso->Kuviot.size(), 1u);
    ASSERT_EQ(viestit.count(), 1);
    EXPECT_TRUE(viestit.last().Msg.startsWith(QStringLiteral("Voit lisätä Garmin GPS jälkiloki-tiedostosta\rjälkilokeja")));
}

TEST_F(GpsIkkunaTest, RefusedFilesAndLayersAreTold)
{
    Tvl_magellan_gps_form w;
    ASSERT_TRUE(w.HaeTaso());
    // A valid file of the wrong receiver: the Magellan header test refuses it, and the message
    // names the receiver that was expected.
    EXPECT_FALSE(w.LueTiedosto(kirjoita(QStringLiteral("g.txt"), Garmin)));
    EXPECT_TRUE(w.jaljet.empty());
    ASSERT_EQ(viestit.count(), 1);
    EXPECT_TRUE(viestit.last().Msg.startsWith(QStringLiteral("TXT-tiedosto ei ole Magellan GPS-tiedosto.")));

    taso->Data.Tyyppi = Taso_PL;
    EXPECT_FALSE(w.HaeTaso());
    // Messages pile up from here on, so the checks look at the last one and not at the count.
    EXPECT_TRUE(viestit.last().Msg.startsWith(QStringLiteral("Voit lisätä Magellan GPS jälkiloki-tiedostosta")));
    taso->Status2 = 0;
    EXPECT_FALSE(w.HaeTaso());
    EXPECT_EQ(viestit.last().Msg, QStringLiteral("Lisäystasoa ei ole valittu !"));
    // The read button on no edit layer asks for no file.
    w.Button1->click();
    EXPECT_TRUE(dialogit.empty());
}

// Each group is scaled to its own box; a single waypoint does not stop the preview.
TEST_F(GpsIkkunaTest, PreviewDrawsEveryGroupAfterASingleWaypoint)
{
    Tvl_gpsu_form w;
    ASSERT_TRUE(w.HaeTaso());
    // The waypoint group comes first and its box has no width or height, so scaling by its extent
    // would divide by zero. The track spans 1000 m both ways, which makes it a straight diagonal
    // in a square picture.
    ASSERT_TRUE(w.LueTiedosto(kirjoita(QStringLiteral("u.txt"), "H  SOFTWARE\r\nI  GPSU\r\n"
                                                                  "W  WP001    3385000 6675000\r\n"
                                                                  "T  3385000 6675000\r\nT  3386000 6676000\r\n")));
    QImage kuva(200, 200, QImage::Format_RGB32);
    kuva.fill(Qt::white);
    {
        // The inner block ends the painter before the pixels are read.
        QPainter P(&kuva);
        w.PaintBox1Paint(P, kuva.size());
    }
    EXPECT_EQ(kuva.pixelColor(100, 100), QColor(Qt::red)); // the track's diagonal
    // Rows of the image count downwards from 0 to 199, so row 197 is two pixels above the bottom
    // edge. The waypoint is drawn at the lower left corner, where its box has its smallest X and
    // Y.
    EXPECT_EQ(kuva.pixelColor(2, 197), QColor(Qt::red));   // the waypoint's cross
}

// Captions follow the language when the window is shown; the third language keeps the designed ones.
TEST_F(GpsIkkunaTest, CaptionsByLanguage)
{
    Tvl_garmin_gps_form g;
    Tvl_magellan_gps_form m;
    // Both windows are built before the language is set, so the Swedish captions can come just
    // from showing them.
    SetKieli(TKieli::Ruotsi);
    g.show();
    m.show();
    EXPECT_EQ(g.windowTitle(), QStringLiteral("Flyttning av Garmin GPS-fil"));
    EXPECT_EQ(g.jalkiLabel->text(), QStringLiteral("Track log"));
    EXPECT_EQ(g.Button4->text(), QStringLiteral("Flytta till kartan"));
    EXPECT_EQ(g.Button2->text(), QStringLiteral("Flytta allt till kartan"));
    EXPECT_EQ(m.Button1->text(), QStringLiteral("Läs Magellan TXT-fil"));
    EXPECT_TRUE(g.windowFlags() & Qt::WindowStaysOnTopHint);
    g.hide();
    m.hide();
    SetKieli(TKieli::Muu);
    // A new window is used because g and m already have Swedish captions, which this language
    // would leave as they are.
    Tvl_gpsu_form u;
    u.show();
    EXPECT_EQ(u.Button1->text(), QStringLiteral("Lue GPSU TXT-tiedosto"));
    u.hide();
    SetKieli(TKieli::Suomi);
    // The window was hidden first, so this is a new showing and the captions change back from
    // Swedish to Finnish.
    g.show();
    EXPECT_EQ(g.Button2->text(), QStringLiteral("Siirrä kaikki osiot kartalle"));
    g.hide();
}
