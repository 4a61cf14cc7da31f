// GPX: the exact bytes written, a round trip through the program's own reader and through
// gpsbabel, escaped names, refused documents that change nothing, and the soil layer's points.
#include "test_gps_apu.h"

#include "exchange/vl_gps.h"
#include "exchange/vl_gps_gpx_frm.h"
#include "exchange/vl_gps_jalki.h"
#include "exchange/vl_magellan_gps_frm.h"
#include "model/vl_kuviot_PTLA.h"

#include <QProcess>
#include <QStandardPaths>

#include <cmath>

using namespace vl_test;

namespace {

// Adds a named point by the importers' own function. The layer owns the figure; the pointer lets a
// test change it afterwards, for instance hide it.
TKuvio *piste(TTaso &t, long double X, long double Y, const QString &nimi)
{
    XYZ_Type P;
    P.X = X;
    P.Y = Y;
    return Gps_Uusi_Piste(t, P, nimi);
}

// Builds a track and sends it through the same transfer as the receiver windows. The transfer
// appends its figure, so the last figure on the layer is the new line.
TKuvio *viiva(TTaso &t, const QString &nimi, std::initializer_list<std::pair<long double, long double>> pisteet)
{
    Tjalki J;
    J.tunnus = nimi;
    for (auto [x, y] : pisteet)
        J.Lisaa(x, y);
    Gps_Siirra_Jalki(t, J);
    return t.Kuviot.back().get();
}

// The fields of one line of comma-separated values (quoted fields with doubled quotes).
QStringList csv(const QString &rivi)
{
    QStringList k;
    QString f;
    bool lainaus = false;
    for (qsizetype i = 0; i < rivi.size(); ++i) {
        const QChar c = rivi[i];
        if (lainaus) {
            // Inside quotes, two quotes in a row stand for one, and the second is stepped over.
            // With a field written as """x"" > 'y'" the first quote opens it, the doubled ones
            // give "x", and the last one, with no quote after it, closes it. A comma inside quotes
            // is ordinary text.
            if (c == QLatin1Char('"') && i + 1 < rivi.size() && rivi[i + 1] == QLatin1Char('"')) {
                f += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                lainaus = false;
            } else {
                f += c;
            }
        } else if (c == QLatin1Char('"')) {
            lainaus = true;
        } else if (c == QLatin1Char(',')) {
            k << f;
            f.clear();
        } else if (c != QLatin1Char('\r')) {
            f += c;
        }
    }
    // No comma follows the last field, so it is added here. An empty line therefore gives one
    // empty field, not none.
    k << f;
    return k;
}

// Wraps the body in a GPX 1.1 document; a different ns makes an otherwise well-formed document
// that the reader must refuse.
QByteArray gpx(const QByteArray &runko, const QByteArray &ns = "http://www.topografix.com/GPX/1/1")
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gpx version=\"1.1\" creator=\"t\" xmlns=\"" + ns + "\">\n" + runko +
           "</gpx>\n";
}

} // namespace

class GpxTest : public GpsKarttaTest {};

TEST_F(GpxTest, WriterGivesTheExactBytesLastFigureFirst)
{
    // The layer's name ends in a date, so the comment of the waypoint becomes its first four
    // letters and the date turned round and padded: "Viljavuus 5.3.2012" gives "Vilj 20120305".
    taso->Data.Nimi = QStringLiteral("Viljavuus 5.3.2012");
    piste(*taso, 500000, 6650000, QStringLiteral("Kivi ä"));
    viiva(*taso, QStringLiteral("T"), {{500000, 6650000}, {500000, 6651000}});
    // A hidden figure must leave no trace in the file.
    piste(*taso, 400000, 6700000, QStringLiteral("piilo"))->SetHide();
    const QByteArray b = TeeGPX(*taso);
    // The route was added after the point, so it is written before it. The declared encoding is
    // ISO-8859-1, where ä is the single byte E4; the escape ends there because the "<" after it is
    // no hexadecimal digit.
    const QByteArray odotettu = QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\" standalone=\"yes\"?>\r\n"
                                           "<gpx\r\n"
                                           " version=\"1.1\"\r\n"
                                           " creator=\"Velmora 2015.1\"\r\n"
                                           " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"\r\n"
                                           " xmlns=\"http://www.topografix.com/GPX/1/1\">\r\n"
                                           "<rte>\r\n"
                                           "  <name>T</name>\r\n"
                                           "<rtept lat=\"59.9873285\" lon=\"27.0000000\">\r\n"
                                           "  <name>T</name>\r\n"
                                           "  <cmt></cmt>\r\n"
                                           "</rtept>\r\n"
                                           "<rtept lat=\"59.9963078\" lon=\"27.0000000\">\r\n"
                                           "  <name>T</name>\r\n"
                                           "  <cmt></cmt>\r\n"
                                           "</rtept>\r\n"
                                           "</rte>\r\n"
                                           "<wpt lat=\"59.9873285\" lon=\"27.0000000\">\r\n"
                                           "  <name>Kivi \xE4</name>\r\n"
                                           "  <cmt>Vilj 20120305</cmt>\r\n"
                                           "</wpt>\r\n"
                                           "</gpx>\r\n");
    EXPECT_EQ(b.toStdString(), odotettu.toStdString());

    EXPECT_EQ(GPX_Kommentti(QStringLiteral("Analysresultat 12.11.2019")), QStringLiteral("Anal 20191112"));
    // A name without a date passes unchanged, even the long "Viljavuus" in the next line.
    EXPECT_EQ(GPX_Kommentti(QStringLiteral("Pellot")), QStringLiteral("Pellot"));
    EXPECT_EQ(GPX_Kommentti(QStringLiteral("Viljavuus")), QStringLiteral("Viljavuus"));
    // The extension is compared with regard to case, so "A.GPX" gets a second one.
    EXPECT_EQ(GPX_Tiedostonimi(QStringLiteral("A.GPX")), QStringLiteral("A.GPX.gpx"));
    EXPECT_EQ(GPX_Tiedostonimi(QStringLiteral("/t/a.gpx")), QStringLiteral("/t/a.gpx"));
    EXPECT_EQ(GPX_Tiedostonimi(QStringLiteral("/t/a")), QStringLiteral("/t/a.gpx"));
}

// Names with "&", "<" and Nordic letters, and a sample point named by its number, come back from
// the program's own reader and from gpsbabel, in the west of Finland too.
TEST_F(GpxTest, WrittenFileReadsBackHereAndInGpsbabel)
{
    taso->Data.Nimi = QStringLiteral("Rajat & <muut>");
    struct P {
        long double X, Y;
        QString nimi;
    };
    // The names cover the characters that XML must escape, both kinds of quotes, and letters
    // beyond ISO-8859-1. The last name can survive in a file of that encoding just as numeric
    // character references. The first two points lie far west of the central meridian, where an
    // error in the projection would grow.
    const std::vector<P> pisteet{{268487.006L, 7623841.727L, QStringLiteral("Å & <Ö>")},
                                 {112208.446L, 6660630.739L, QStringLiteral("\"x\" > 'y'")},
                                 {500000, 6650000, QStringLiteral("Ѫ€")}};
    for (const P &p : pisteet)
        piste(*taso, p.X, p.Y, p.nimi);
    viiva(*taso, QStringLiteral("Raja&oja"), {{268487.006L, 7623841.727L}, {269000, 7624000}});
    const QString tied = kansio + QStringLiteral("/ulos.gpx");
    // A temporary form writes the file; it finds its source layer through the globals set by the
    // fixture.
    vl_gps_gpx_form().TeeTiedosto(tied);
    QFile f(tied);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const TGpxLuku L = LueGPX(f.readAll());
    ASSERT_EQ(L.Tila, TGpxTila::OK) << L.VirheTeksti.toStdString();
    ASSERT_EQ(L.Kohteet.size(), 4u);
    EXPECT_TRUE(L.Kohteet[0].Reitti);
    EXPECT_EQ(L.Kohteet[0].Nimi, QStringLiteral("Raja&oja"));
    for (size_t i = 0; i < pisteet.size(); ++i) {
        // The writer puts the last figure first: the route is item 0, and the points follow in
        // reverse, so pisteet[0] is item 3 and pisteet[2] is item 1.
        const TGpxKohde &K = L.Kohteet[3 - i];
        EXPECT_EQ(K.Nimi, pisteet[i].nimi);
        // Seven decimals of a degree are about a centimetre.
        EXPECT_NEAR(double(K.Pisteet[0].X), double(pisteet[i].X), 0.02);
        EXPECT_NEAR(double(K.Pisteet[0].Y), double(pisteet[i].Y), 0.02);
    }

    // The test fails, rather than being skipped, on a machine without gpsbabel.
    const QString babel = QStandardPaths::findExecutable(QStringLiteral("gpsbabel"));
    ASSERT_FALSE(babel.isEmpty()) << "gpsbabel is installed by make test";
    QProcess p;
    // The output name "-" sends the table to standard output, where the test picks it up without a
    // second file.
    p.start(babel, {QStringLiteral("-i"), QStringLiteral("gpx"), QStringLiteral("-f"), tied, QStringLiteral("-o"),
                    QStringLiteral("unicsv"), QStringLiteral("-F"), QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    const QStringList rivit = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_GE(rivit.size(), 4);
    const QStringList otsake = csv(rivit[0]);
    // Columns are found by their headings, so the test does not depend on their order. indexOf
    // gives -1 for a missing heading, which the three assertions catch before the indexes are
    // used.
    const int iLat = int(otsake.indexOf(QStringLiteral("Latitude"))), iLon = int(otsake.indexOf(QStringLiteral("Longitude")));
    const int iNimi = int(otsake.indexOf(QStringLiteral("Name")));
    ASSERT_GE(iLat, 0);
    ASSERT_GE(iLon, 0);
    ASSERT_GE(iNimi, 0);
    // gpsbabel lists the waypoints as the program's own reader read them: the same names, and
    // positions to its six decimals (about 0.1 m).
    ASSERT_EQ(rivit.size(), 4) << rivit.join(QLatin1Char('\n')).toStdString();
    for (int i = 0; i < 3; ++i) {
        const QStringList k = csv(rivit[i + 1]);
        ASSERT_GT(k.size(), std::max({iLat, iLon, iNimi}));
        // Item 0 is the route, so the waypoint of table line i is item i + 1.
        const TGpxKohde &K = L.Kohteet[size_t(i) + 1];
        EXPECT_EQ(k[iNimi], K.Nimi);
        long double N, E;
        // The result comes as northing and then easting, the reverse of X and Y. The central
        // meridian 27 and the false easting 500000 are those of the map's own grid.
        Geo_to_TM(Deg_to_Rad(k[iLat].toDouble()), Deg_to_Rad(k[iLon].toDouble()), Deg_to_Rad(27), 500000, N, E);
        EXPECT_NEAR(double(E), double(K.Pisteet[0].X), 0.15);
        EXPECT_NEAR(double(N), double(K.Pisteet[0].Y), 0.15);
    }
}

TEST_F(GpxTest, ReadingPutsWaypointsAndRoutesOnTheLayerAndPassesOverTracks)
{
    // Two waypoints are good, one of them without a name. Of the others, one lacks its latitude
    // and one has the letter O in "6O.1". The route has two good points and one with "x" for a
    // latitude, and the track must be ignored.
    const QByteArray b = gpx("<metadata><name>m</name></metadata>\n"
                             "<wpt lat=\"59.9873285\" lon=\"27.0\"><ele>5</ele><name>Kivi &amp; oja</name></wpt>\n"
                             "<wpt lat=\"60.1\" lon=\"25.0\"></wpt>\n"
                             "<wpt lon=\"25.0\"><name>ei lat</name></wpt>\n"
                             "<wpt lat=\"6O.1\" lon=\"25.0\"><name>ei luku</name></wpt>\n"
                             "<rte><name>Reitti</name><rtept lat=\"60\" lon=\"27\"><name>a</name></rtept>"
                             "<rtept lat=\"60.01\" lon=\"27\"/><rtept lat=\"x\" lon=\"27\"/></rte>\n"
                             "<trk><name>jalki</name><trkseg><trkpt lat=\"60\" lon=\"27\"/></trkseg></trk>\n");
    const QString tied = kirjoita(QStringLiteral("a.gpx"), b);
    ASSERT_TRUE(vl_gps_gpx_form().LueTiedosto(tied));
    ASSERT_EQ(taso->Kuviot.size(), 3u);
    const auto p = kuviot("PISTE");
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0]->kuvioTunnus_get(), QStringLiteral("Kivi & oja"));
    EXPECT_TRUE(p[0]->seliteNaytolle_get());
    // Longitude 27 is the central meridian, so the easting is 500000 almost exactly. The latitude
    // was rounded to seven decimals, hence the wider margin for the northing.
    EXPECT_NEAR(double(p[0]->GetMinXYZ().X), 500000, 1e-6);
    EXPECT_NEAR(double(p[0]->GetMinXYZ().Y), 6650000, 0.01);
    EXPECT_EQ(p[1]->kuvioTunnus_get(), QString()); // a waypoint without a name is taken unnamed
    const auto v = kuviot("VIIVA");
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0]->kuvioTunnus_get(), QStringLiteral("Reitti"));
    // The route point with latitude "x" is dropped and the rest of the route is kept.
    EXPECT_EQ(v[0]->Part(0)->AsPolyLineData()->GetPointCount(), 2);
    EXPECT_TRUE(taso->Muutos);
    EXPECT_EQ(ikkuna.ZoomAllKutsut, 1);
    // Two waypoints and one route point had no numeric position: told once.
    ASSERT_EQ(viestit.count(), 1);
    EXPECT_TRUE(viestit.last().Msg.startsWith(QStringLiteral("3 pistettä jätettiin pois")));

    // On a soil-analysis layer the waypoints are sample points named by their number.
    taso->Kuviot.clear();
    taso->Data.Tyyppi = Taso_Vilj;
    ASSERT_TRUE(vl_gps_gpx_form().LueTiedosto(tied));
    const auto s = kuviot("VILJPISTE");
    ASSERT_EQ(s.size(), 2u);
    // The layer holds the two samples and nothing else: the route is not put on a soil-analysis
    // layer.
    EXPECT_EQ(taso->Kuviot.size(), 2u);
    EXPECT_EQ(s[0]->kuvioLinkki_get(), QStringLiteral("Kivi & oja"));
    EXPECT_EQ(s[0]->kuvioTunnus_get(), QStringLiteral("Viljavuusnäyte"));
    EXPECT_EQ(s[0]->Part(0)->type_get(), 71);
}

TEST_F(GpxTest, RefusedDocumentsAreToldAndChangeNothing)
{
    piste(*taso, 500000, 6650000, QStringLiteral("vanha"));
    // The flag is cleared after the old point is added, so a true value later could come just from
    // a refused document.
    taso->Muutos = false;
    // Cutting 20 bytes off the end breaks the text inside the closing name tag of waypoint b.
    // Waypoint a is complete by then, so the reader may put nothing on the layer until the whole
    // document has been parsed.
    const QByteArray hyva = gpx("<wpt lat=\"60\" lon=\"27\"><name>a</name></wpt>\n<wpt lat=\"61\" lon=\"27\"><name>b</name></wpt>\n");
    struct Rivi {
        const char *nimi;
        QByteArray tavut;
        const char *viesti;
    };
    // The namespace must be that of GPX 1.1, and written without a prefix. The entity row points
    // at an outside file, and its document is refused as an XML error. The binary row gives its
    // length, 7, because the data starts with a zero byte, at which a plain C string would end.
    const Rivi rivit[] = {
        {"truncated", hyva.left(hyva.size() - 20), "Virhe XML-tiedostossa:"},
        {"no namespace", gpx("<wpt lat=\"60\" lon=\"27\"/>", "http://www.topografix.com/GPX/1/0"), "Tiedosto ei ole GPX-tiedosto!"},
        {"prefixed namespace", "<g:gpx xmlns:g=\"http://www.topografix.com/GPX/1/1\"><g:wpt lat=\"60\" lon=\"27\"/></g:gpx>",
         "Tiedosto ei ole GPX-tiedosto!"},
        {"entity", "<?xml version=\"1.0\"?>\n<!DOCTYPE gpx [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>\n"
                   "<gpx xmlns=\"http://www.topografix.com/GPX/1/1\"><wpt lat=\"60\" lon=\"27\"><name>&e;</name></wpt></gpx>",
         "Virhe XML-tiedostossa:"},
        {"empty", "", "Virhe XML-tiedostossa:"},
        {"binary", QByteArray("\x00\x01\xff<gpx", 7), "Virhe XML-tiedostossa:"},
    };
    for (const Rivi &r : rivit) {
        SCOPED_TRACE(r.nimi);
        viestit.clear();
        EXPECT_FALSE(vl_gps_gpx_form().LueTiedosto(kirjoita(QStringLiteral("v.gpx"), r.tavut)));
        EXPECT_EQ(taso->Kuviot.size(), 1u);
        EXPECT_FALSE(taso->Muutos);
        ASSERT_EQ(viestit.count(), 1);
        EXPECT_TRUE(viestit.last().Msg.startsWith(QString::fromUtf8(r.viesti))) << viestit.last().Msg.toStdString();
    }
    // The view was not moved by any of the six refusals.
    EXPECT_EQ(ikkuna.ZoomAllKutsut, 0);
}

TEST_F(GpxTest, ExportTellsPointsOutsideTheBoxAndAsksBeforeReplacingALongerName)
{
    piste(*taso, 100000, 6100000, QStringLiteral("etela")); // about 55° N: outside the box
    piste(*taso, 500000, 6650000, QStringLiteral("ok"));
    const QString valittu = kansio + QStringLiteral("/A.GPX");
    // The export succeeds although one point is left out; the user is told how many.
    ASSERT_TRUE(vl_gps_gpx_form().TeeTiedosto(valittu));
    EXPECT_TRUE(QFile::exists(valittu + QStringLiteral(".gpx")));
    ASSERT_EQ(viestit.count(), 1);
    EXPECT_TRUE(viestit.last().Msg.startsWith(QStringLiteral("1 pistettä oli muunnosalueen ulkopuolella")));

    viestit.clear();
    viestit.answer(mrNo);
    QFile::remove(valittu + QStringLiteral(".gpx"));
    // The name chosen was "A.GPX", but the file written is "A.GPX.gpx". A file dialog can ask
    // about the chosen name alone, so the export has to put its own question about the longer one.
    kirjoita(QStringLiteral("A.GPX.gpx"), "vanha");
    EXPECT_FALSE(vl_gps_gpx_form().TeeTiedosto(valittu));
    QFile f(valittu + QStringLiteral(".gpx"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Answering No leaves the old content untouched, so the file is not opened for writing before
    // the answer.
    EXPECT_EQ(f.readAll(), QByteArray("vanha"));
    ASSERT_EQ(viestit.count(), 1);
    EXPECT_TRUE(viestit.last().Msg.startsWith(QStringLiteral("Korvataanko tiedosto")));
}

// WGS84 points converted to ETRS-TM35FIN would land 3,000 km west of a map in the KKJ grid.
TEST_F(GpxTest, ImportsInTmCoordinatesRefuseAMapInTheKkjGrid)
{
    // The second layer is visible but not the edit layer. The layer that would receive the points
    // is empty, so the grid check has to look at the other visible layers too.
    TTaso *kkj = tasot->AddTaso(std::make_unique<TTaso>());
    kkj->Data.Tyyppi = Taso_Yleinen;
    kkj->Status = 1;
    piste(*kkj, 3385000, 6675000, QStringLiteral("kkj"));
    const QString gpxTied = kirjoita(QStringLiteral("a.gpx"), gpx("<wpt lat=\"60\" lon=\"27\"><name>a</name></wpt>"));
    EXPECT_FALSE(vl_gps_gpx_form().LueTiedosto(gpxTied));
    EXPECT_TRUE(taso->Kuviot.empty());
    EXPECT_EQ(viestit.last().Msg, QStringLiteral("Kartta ei ole EUREF-FIN koordinaatistossa."));
    // The Magellan reader the same; the KKJ readers (Garmin, GPS Utility) read on.
    Tvl_magellan_gps_form m;
    // The layer itself is accepted; the refusal comes when the file is read. The two-line file is
    // the shortest kind used here that still passes the Magellan header test.
    ASSERT_TRUE(m.HaeTaso());
    EXPECT_FALSE(m.LueTiedosto(kirjoita(QStringLiteral("m.txt"), "$PMGNCMD\r\n$PMGNWPL,6128.997,N,02140.559,E\r\n")));
    EXPECT_TRUE(m.jaljet.empty());
    EXPECT_EQ(viestit.last().Msg, QStringLiteral("Kartta ei ole EUREF-FIN koordinaatistossa."));
    // A hidden KKJ layer does not count.
    kkj->Status = 0;
    // The same file is now accepted, so the KKJ figure was the one reason for the refusal.
    EXPECT_TRUE(vl_gps_gpx_form().LueTiedosto(gpxTied));
    EXPECT_EQ(taso->Kuviot.size(), 1u);
}
