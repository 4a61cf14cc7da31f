// The GPS, GPX and text-point commands from the real main window: menu places, the reader
// window shown through the dialog seam, the export's layer and grid checks.
#include "support/vl_fake_messages.h"
#include "support/vl_testenv.h"

#include "exchange/vl_garmin_gps_frm.h"
#include "model/vl_kuviot.h"
#include "model/vl_state.h"
#include "model/vl_taso.h"
#include "model/vl_tasot.h"
#include "model/vl_Undo.h"
#include "platform/vl_tiedostodlg.h"
#include "ui/window/mainfrm.h"
#include "ui/dialogs/vl_dialogisauma.h"
#include "ui/dialogs/vl_startup.h"

#include <QAction>
#include <QLineEdit>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

#include <memory>

using namespace vl_test;

namespace {

// Runs the commands on a real TVL4 window instead of the fakes. Taso is a visible general layer
// chosen for editing; Valinta is the file name the next file dialog returns, and Skripti holds the
// answers for the windows that the commands open.
class GpsIkkuna : public GlobalsTest {
protected:
    void SetUp() override
    {
        GlobalsTest::SetUp();
        Kansio = tempDir();
        // The program folder and the command line are set before the window is constructed, so
        // construction meets the temporary folder and no arguments.
        AsetaOhjelmaKansio(Kansio);
        VL4_Komentorivi.clear();
        W = std::make_unique<TVL4>();
        auto t = std::make_unique<TTaso>();
        t->Data.Tyyppi = Taso_Yleinen;
        t->Data.Nimi = QStringLiteral("Yleinen");
        t->Status = 1;
        t->Status2 = 1;
        Taso = g_Tasot->AddTaso(std::move(t));
        vl::SetTiedostoDlgVastaaja([this](const vl::TTiedostoDlgKutsu &k) {
            Dialogit.push_back(k);
            return Valinta;
        });
    }
    void TearDown() override
    {
        // The responder captures this, so it goes first. The undo stack is emptied while the
        // window still exists, and the program folder is reset last, once the window is gone.
        vl::SetTiedostoDlgVastaaja({});
        g_UndoStack.Clear();
        W.reset();
        AsetaOhjelmaKansio(QString());
    }
    QString kirjoita(const QString &nimi, const QByteArray &b)
    {
        const QString tied = Kansio + QLatin1Char('/') + nimi;
        QFile f(tied);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
        return tied;
    }
    // findChild gives null for a name that no child action carries, and callers use the result
    // directly, so the names here must match the window's object names exactly.
    QAction *toiminto(const char *nimi) { return W->findChild<QAction *>(QString::fromLatin1(nimi)); }
    void piste(long double X, long double Y)
    {
        // X is the easting and Y the northing, in metres. The figure is put straight on the layer
        // without the import code.
        auto k = std::make_unique<TKuvio>();
        k->kuvioTyyppi_set(QStringLiteral("PISTE"));
        XYZ_Type P;
        P.X = X;
        P.Y = Y;
        k->AddNew<TPointData>()->point_set(P);
        Taso->AddKuvio(std::move(k));
    }

    QString Kansio, Valinta;
    std::unique_ptr<TVL4> W;
    TTaso *Taso = nullptr;
    MessageRecorder Viestit;
    std::vector<vl::TTiedostoDlgKutsu> Dialogit;
    vl::TDialogiKasikirjoitus Skripti;
};

} // namespace

TEST_F(GpsIkkuna, MenuItemsSitInTheImportAndExportMenus)
{
    QStringList tuonti, vienti, tyokalut;
    for (QAction *a : W->mmi_tuo_muista_jarjestelmista->actions())
        tuonti << a->objectName();
    for (QAction *a : W->mmi_vie_muihin_jarjestelmiin->actions())
        vienti << a->objectName();
    for (QAction *a : W->mmi_tyokalut->actions())
        tyokalut << a->objectName();
    for (const char *n : {"LueGarminGPS1", "LueMagellanGPS", "LueGPSUtiedosto1", "GPXlue", "LuepisteetTXTtiedostosta1"}) {
        EXPECT_TRUE(tuonti.contains(QString::fromLatin1(n))) << n;
        EXPECT_TRUE(toiminto(n)->isVisible()) << n;
    }
    // The export menu must hold exactly this one action, while the import menu is tested just for
    // containing its five.
    EXPECT_EQ(vienti, QStringList{QStringLiteral("GPStiedosto1")});
    EXPECT_EQ(toiminto("GPStiedosto1")->text(), QStringLiteral("Tee GPX -tiedosto"));
    EXPECT_EQ(W->mmi_vie_muihin_jarjestelmiin->title(), QStringLiteral("Vie muihin järjestelmiin"));
    EXPECT_TRUE(tyokalut.contains(QStringLiteral("GPStest")));
    // The action sits in the tools menu but stays hidden, which is why HiddenTestWindowConverts
    // calls the click handler directly.
    EXPECT_FALSE(toiminto("GPStest")->isVisible());
    // isVisibleTo tells whether the button would show together with its window; isVisible would be
    // false for an unshown window whatever the button's own setting.
    EXPECT_FALSE(W->PisteidenLisausTiedostostaButton->isVisibleTo(W.get()));
}

TEST_F(GpsIkkuna, GarminFileReadAndTransferredFromTheMenu)
{
    Valinta = kirjoita(QStringLiteral("g.txt"), "Grid\tFinnish (KKJ-27) Grid\r\nDatum\tFinland Hayford\r\n"
                                                "Waypoint\tKivi\t\tUser Waypoint\t3385000 6675000\t\r\n"
                                                "Track\tPelto\r\nTrackpoint\t3385000 6675000\t\r\nTrackpoint\t3385050 6675100\t\r\n");
    // The answer is queued before the trigger because the window opens and closes inside that
    // call. Button1 reads the file and Button2 transfers everything.
    Skripti.vastaa([](QDialog &d) {
        vl::Paina(d, "Button1");
        vl::Paina(d, "Button2");
    });
    toiminto("LueGarminGPS1")->trigger();
    EXPECT_EQ(Skripti.Naytetyt, QStringList{QStringLiteral("Tvl_garmin_gps_form")});
    ASSERT_EQ(Dialogit.size(), 1u);
    EXPECT_EQ(Dialogit[0].Suodatin, QStringLiteral("Garmin GPS-tiedostot (*.TXT)|*.TXT"));
    // One waypoint and one track give two figures, in the order of the groups in the file.
    ASSERT_EQ(Taso->Kuviot.size(), 2u);
    EXPECT_EQ(Taso->Kuviot[0]->kuvioTyyppi_get(), QStringLiteral("PISTE"));
    EXPECT_EQ(Taso->Kuviot[1]->kuvioTunnus_get(), QStringLiteral("Pelto"));
    EXPECT_TRUE(Taso->Muutos);
    EXPECT_EQ(Viestit.last().Msg, QStringLiteral("Garmin GPS-tiedostot on siirretty tasolle \"Yleinen\""));

    // The other two readers open their own windows; no edit layer shows the message instead.
    Skripti.vastaa([](QDialog &) {});
    // Two answers are queued, one for each window opened below. The third trigger, with no edit
    // layer, opens no window, so it needs none and the list of shown windows stays at three.
    Skripti.vastaa([](QDialog &) {});
    toiminto("LueMagellanGPS")->trigger();
    toiminto("LueGPSUtiedosto1")->trigger();
    EXPECT_EQ(Skripti.Naytetyt.mid(1), QStringList({QStringLiteral("Tvl_magellan_gps_form"), QStringLiteral("Tvl_gpsu_form")}));
    Taso->Status2 = 0;
    toiminto("LueMagellanGPS")->trigger();
    EXPECT_EQ(Skripti.Naytetyt.size(), 3);
    EXPECT_EQ(Viestit.last().Msg, QStringLiteral("Lisäystasoa ei ole valittu !"));
}

TEST_F(GpsIkkuna, GpxExportChecksTheLayerAndTheGrid)
{
    // Status2 at 0 means that no edit layer is chosen, so the export has no source. With it back
    // at 1, the layer's type is what gets refused.
    Taso->Status2 = 0;
    toiminto("GPStiedosto1")->trigger();
    EXPECT_TRUE(Viestit.last().Msg.startsWith(QStringLiteral("Tasoa, josta GPX tiedosto tehdään, ei ole valittu !")));
    Taso->Status2 = 1;
    Taso->Data.Tyyppi = Taso_PL;
    toiminto("GPStiedosto1")->trigger();
    EXPECT_TRUE(Viestit.last().Msg.startsWith(QStringLiteral("Voit tehdä GPX -tiedostostoja vain")));
    Taso->Data.Tyyppi = Taso_Yleinen;

    Valinta = Kansio + QStringLiteral("/ulos");
    // Each point breaks one limit of the grid check: 3400000 is an easting of the size used in the
    // KKJ grid, 2000001 is one metre past the largest easting accepted below, and 5999999 is a
    // northing one metre short of six million.
    for (auto [x, y] : {std::pair<long double, long double>{3400000, 6700000}, {2000001, 6700000}, {500000, 5999999}}) {
        Taso->Kuviot.clear();
        piste(x, y);
        Viestit.clear();
        toiminto("GPStiedosto1")->trigger();
        ASSERT_EQ(Viestit.count(), 1);
        EXPECT_EQ(Viestit.last().Msg, QStringLiteral("Kartta ei ole EUREF-FIN koordinaatistossa.")) << double(x);
    }
    // None of the five refused exports asked for a file name, so the checks come before the
    // dialog.
    EXPECT_TRUE(Dialogit.empty());
    Taso->Kuviot.clear();
    piste(500000, 6650000);
    // This point has the easting 2000000, which passes where 2000001 did not: the limit itself is
    // still allowed.
    piste(2000000, 8000000);
    Viestit.clear();
    toiminto("GPStiedosto1")->trigger();
    ASSERT_EQ(Dialogit.size(), 1u);
    EXPECT_TRUE(Dialogit[0].Tallenna);
    EXPECT_EQ(Dialogit[0].Otsikko, QStringLiteral("Tallenna GPX-tiedosto. Koordinaattimuunnos YKJ --> WGS84."));
    // The chosen name was "ulos"; the export adds the extension.
    QFile f(Valinta + QStringLiteral(".gpx"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The easting 500000 lies on the central meridian, so the longitude comes out as exactly 27
    // degrees.
    EXPECT_TRUE(f.readAll().contains("<wpt lat=\"59.9873285\" lon=\"27.0000000\">"));
}

TEST_F(GpsIkkuna, GpxAndTextPointsReadFromTheMenuAndTheHiddenControls)
{
    Taso->Data.Tyyppi = Taso_Vilj;
    // Valinta has not been set yet, so this trigger serves to record the dialog's title; no figure
    // comes from it.
    toiminto("GPXlue")->trigger();
    ASSERT_EQ(Dialogit.size(), 1u);
    EXPECT_EQ(Dialogit[0].Otsikko, QStringLiteral("Avaa GPX-tiedosto. Koordinaattimuunnos WGS84 --> YKJ."));
    Valinta = kirjoita(QStringLiteral("a.gpx"), "<gpx xmlns=\"http://www.topografix.com/GPX/1/1\">"
                                                "<wpt lat=\"60\" lon=\"27\"><name>12</name></wpt></gpx>");
    toiminto("GPXlue")->trigger();
    ASSERT_EQ(Taso->Kuviot.size(), 1u);
    // On a soil-analysis layer the waypoint's name goes to the link field, not to the figure's
    // name.
    EXPECT_EQ(Taso->Kuviot[0]->kuvioLinkki_get(), QStringLiteral("12"));
    Taso->Data.Tyyppi = Taso_PL;
    toiminto("GPXlue")->trigger();
    EXPECT_TRUE(Viestit.last().Msg.startsWith(QStringLiteral("Voit lisätä GPX tiedoston pisteitä ja reittejä yleiselle tasolle.")));

    Taso->Data.Tyyppi = Taso_Yleinen;
    Taso->Kuviot.clear();
    // A line of the text file holds the northing first and then the easting, the reverse of the
    // argument order of piste.
    Valinta = kirjoita(QStringLiteral("p.txt"), "6650000;500000\r\n");
    toiminto("LuepisteetTXTtiedostosta1")->trigger();
    // The three commands read the same file, so the second and third find the point already on the
    // layer. Answering Yes lets them add it again, which gives three figures.
    Viestit.setDefaultAnswer(mrYes); // the same point again
    W->mmi_Pisteidenlisaystiedostosta->trigger();
    W->PisteidenLisausTiedostostaButton->click();
    EXPECT_EQ(Taso->Kuviot.size(), 3u);
    // A point each, and one view step for each command (the GPX read's among them).
    EXPECT_EQ(g_UndoStack.Count(), 3 + 4);
}

// A chosen file that cannot be opened is told by both readers; nothing is added.
TEST_F(GpsIkkuna, UnreadableGpsAndGpxFilesAreTold)
{
    // Nothing creates this file in the temporary folder, so opening it fails.
    Valinta = Kansio + QStringLiteral("/puuttuu.txt");
    Skripti.vastaa([](QDialog &d) { vl::Paina(d, "Button1"); });
    toiminto("LueGarminGPS1")->trigger();
    ASSERT_EQ(Viestit.count(), 1);
    EXPECT_TRUE(Viestit.last().Msg.startsWith(QStringLiteral("Tiedostoa ei voitu lukea:\r"))) << Viestit.last().Msg.toStdString();
    Valinta = Kansio + QStringLiteral("/puuttuu.gpx");
    toiminto("GPXlue")->trigger();
    // The count was not cleared after the Garmin message, so the GPX reader has added exactly one
    // of its own.
    ASSERT_EQ(Viestit.count(), 2);
    EXPECT_TRUE(Viestit.last().Msg.startsWith(QStringLiteral("Tiedostoa ei voitu lukea:\r"))) << Viestit.last().Msg.toStdString();
    EXPECT_TRUE(Taso->Kuviot.empty());
}

TEST_F(GpsIkkuna, HiddenTestWindowConverts)
{
    // The checks sit inside the script because the fields can be read while the window is up, not
    // after the trigger. The order matters: a check follows the button press whose result it
    // reads.
    Skripti.vastaa([](QDialog &d) {
        vl::Paina(d, "test");
        vl::Paina(d, "Button2");
        EXPECT_EQ(vl::Osa<QLineEdit>(d, "k_la")->text(), QStringLiteral("62.79251913"));
        EXPECT_EQ(vl::Osa<QLineEdit>(d, "w_lo")->text(), QStringLiteral("22.85960660"));
        vl::Paina(d, "Button5");
        vl::Paina(d, "Button4");
        EXPECT_EQ(vl::Osa<QLineEdit>(d, "w_la")->text(), QStringLiteral("61.4832833333"));
        vl::Paina(d, "Button1");
        EXPECT_EQ(vl::Osa<QLineEdit>(d, "k_x")->text().size(), 7);
    });
    W->GPStestClick();
    EXPECT_EQ(Skripti.Naytetyt, QStringList{QStringLiteral("Tvl_gps_test_form")});
}
