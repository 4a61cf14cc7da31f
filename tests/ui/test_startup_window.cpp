// The shared path file read again while the program runs (a sibling's request): the real main
// window offscreen with a recording layer list.
#include "support/vl_fake_messages.h"
#include "support/vl_testenv.h"

#include "model/vl_asetukset.h"
#include "model/vl_state.h"
#include "ui/window/mainfrm.h"
#include "ui/window/vl_splash.h"
#include "ui/dialogs/vl_startup.h"

#include <QApplication>
#include <QPointer>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>

namespace {

// Starts the real main window over a temporary program folder and checks which map it opens, when
// it asks before closing one, which tile folders it deletes, and how it takes bad settings. The
// fixture replaces the layer callbacks with lambdas that log their name and argument to one list,
// so a test can compare the exact order of a reopening. Each test writes its settings file first
// and then builds the window, because the constructor reads it. Later steps rewrite the file and
// call VL3DIR_Setup by hand.
class StartupWindowTest : public vl_test::GlobalsTest {
protected:
    void SetUp() override
    {
        GlobalsTest::SetUp();
        Kansio = vl_test::tempDir();
        AsetaOhjelmaKansio(Kansio);
        VL4_Komentorivi.clear();
        // The answer is read when the callback runs, so a test can switch from consent to refusal
        // while the window stays open.
        KarttaToiminnot.CanClose = [this](bool) {
            Kutsut << "CanClose";
            return SaaSulkea;
        };
        KarttaToiminnot.Close_Tasot = [this] { Kutsut << "Close_Tasot"; };
        KarttaToiminnot.Read_Kartta = [this](const QString &n) { Kutsut << "Read_Kartta " + n; };
        KarttaToiminnot.Read = [this] { Kutsut << "Read"; };
    }
    void TearDown() override
    {
        // The window goes first, while the callbacks and the program folder it may still use are
        // in place. The callbacks are then replaced, since they hold a pointer to this fixture,
        // which dies after the test.
        Ikkuna.reset();
        KarttaToiminnot = TKarttaToiminnot();
        AsetaOhjelmaKansio(QString());
    }
    // Creates missing parent folders and replaces an existing file. A failed open ends only this
    // helper, not the calling test.
    void kirjoita(const QString &nimi, const QByteArray &sisalto)
    {
        const QString polku = Kansio + u'/' + nimi;
        QDir().mkpath(QFileInfo(polku).path());
        QFile f(polku);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(sisalto);
    }
    // The map is given as a bare name and resolved under the Asiakas folder: eka.V3K opens as
    // <Kansio>/tila/eka.V3K.
    void yhteiset(const QString &kartta)
    {
        kirjoita("yhteiset.ini", "[Polkuasetukset]\r\nAsiakas=" + Kansio.toUtf8() + "/tila\r\nKarttajuuri=" +
                                     Kansio.toUtf8() + "/juuri\r\nKartta=" + kartta.toUtf8() + "\r\n");
    }

    QString Kansio;
    QStringList Kutsut;
    bool SaaSulkea = true;
    vl_test::MessageRecorder Viestit;
    std::unique_ptr<TVL4> Ikkuna;
};

} // namespace

TEST_F(StartupWindowTest, ReadingThePathFileAgainOpensAChangedMapAndPurgesNewlyMarkedFolders)
{
    // One byte is enough for a map here: reading is only logged, so the file just has to exist.
    kirjoita("tila/eka.V3K", "x");
    kirjoita("tila/toka.V3K", "x");
    kirjoita("juuri/WMS/vanha/poistahakemisto", "");
    yhteiset("eka.V3K");
    Ikkuna = std::make_unique<TVL4>();
    TVL4 &f = *Ikkuna;
    const QString eka = Kansio + "/tila/eka.V3K";
    EXPECT_EQ(f.State->KarttaFile, eka);
    EXPECT_EQ(Kutsut, (QStringList{"CanClose", "Close_Tasot", "Read_Kartta " + eka, "Read"}));
    EXPECT_FALSE(QFileInfo::exists(Kansio + "/juuri/WMS/vanha")); // purged at start
    EXPECT_EQ(f.State->Kartta_DIR, Kansio + "/juuri");

    // The same map recorded again: nothing is reopened, but a newly marked folder goes.
    Kutsut.clear();
    kirjoita("juuri/WMS2/uusi/poistahakemisto", "");
    kirjoita("juuri/WMS2/pidetty/tile.jpg", "j");
    f.VL3DIR_Setup();
    EXPECT_TRUE(Kutsut.isEmpty()) << Kutsut.join(", ").toStdString();
    EXPECT_FALSE(QFileInfo::exists(Kansio + "/juuri/WMS2/uusi"));
    EXPECT_TRUE(QFileInfo::exists(Kansio + "/juuri/WMS2/pidetty/tile.jpg"));

    // Another map: asked first; a refusal keeps the open map.
    yhteiset("toka.V3K");
    // The file already names toka.V3K. The refusal leaves KarttaFile on the old map, so the next
    // identical call sees a difference again and can go through without the file being rewritten.
    SaaSulkea = false;
    f.VL3DIR_Setup();
    EXPECT_EQ(Kutsut, QStringList{"CanClose"});
    EXPECT_EQ(f.State->KarttaFile, eka);

    Kutsut.clear();
    SaaSulkea = true;
    f.VL3DIR_Setup();
    const QString toka = Kansio + "/tila/toka.V3K";
    EXPECT_EQ(Kutsut, (QStringList{"CanClose", "Close_Tasot", "Read_Kartta " + toka, "Read"}));
    EXPECT_EQ(f.State->KarttaFile, toka);
    EXPECT_EQ(f.StatusPanelText(1), toka);

    // A recorded map that is gone: a message, and the open map is neither asked nor closed.
    Kutsut.clear();
    yhteiset("poissa.V3K");
    f.VL3DIR_Setup();
    EXPECT_TRUE(Kutsut.isEmpty()) << Kutsut.join(", ").toStdString();
    // The recorder has not been cleared since the fixture was made, so a count of one also proves
    // that the earlier steps gave no message.
    ASSERT_EQ(Viestit.count(), 1);
    EXPECT_TRUE(Viestit.last().Msg.contains("poissa.V3K"));
    EXPECT_EQ(f.State->KarttaFile, toka);
}

TEST_F(StartupWindowTest, NoLastMapStartsAnUnnamedEmptyMap)
{
    yhteiset(QString());
    Ikkuna = std::make_unique<TVL4>();
    const QString tyhja = Ikkuna->State->KarttaFile;
    // An empty map name leaves just the folder with its trailing slash, and KarttaNimeton takes
    // that as unnamed.
    EXPECT_EQ(tyhja, Kansio + "/tila/");
    EXPECT_TRUE(KarttaNimeton(tyhja)); // saving it asks for a name
    EXPECT_EQ(Viestit.count(), 0);
    EXPECT_EQ(Kutsut, (QStringList{"CanClose", "Close_Tasot", "Read_Kartta " + tyhja, "Read"}));
}

TEST_F(StartupWindowTest, SplashWithoutItsPictureShowsAPlainBoxAndGivesTheCursorBack)
{
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    // The guarded pointer turns null when the splash is deleted, which is how the end of the test
    // sees that Sulje also disposes of the object.
    QPointer<TSplash> s = new TSplash(Kansio + "/velmalku.bmp");
    EXPECT_FALSE(s->KuvaLoytyi());
    EXPECT_EQ(s->size(), QSize(450, 310));
    EXPECT_TRUE(s->windowFlags() & Qt::WindowStaysOnTopHint);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    s->show();
    const QImage kuva = s->grab().toImage();
    EXPECT_EQ(kuva.pixelColor(225, 20), QColor(Qt::white));
    s->Sulje();
    s->Sulje(); // once only
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // No event loop runs in the test, so the queued deletion has to be delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(s.isNull());

    // With its picture.
    QImage bmp(450, 310, QImage::Format_RGB32);
    bmp.fill(Qt::red);
    ASSERT_TRUE(bmp.save(Kansio + "/velmalku.bmp", "BMP"));
    TSplash kuvalla(Kansio + "/velmalku.bmp");
    EXPECT_TRUE(kuvalla.KuvaLoytyi());
    EXPECT_EQ(kuvalla.grab().toImage().pixelColor(225, 20), QColor(Qt::red));
}

TEST_F(StartupWindowTest, HostileSizesInTheSettingsFileDoNotBreakTheStart)
{
    // Each size lies outside its range and is pulled back in: 2000000000 becomes Max_Ikkunakoko,
    // -5 becomes 0 and -300 becomes 200. Fonts differ: -3 and 999999 both end at 6, so a size that
    // is too large falls back to 6 and is not capped at an upper limit.
    kirjoita("VL3.INI", "[Ikkunakoko]\r\nVelmora leveys=2000000000\r\nVelmora korkeus=-5\r\nVasenreunaleveys=-300\r\n"
                        "Karttakorkeus=99999999\r\nTasokorkeus=-1\r\n[Fontti]\r\nYT Koko=-3\r\nLT Koko=999999\r\n");
    Ikkuna = std::make_unique<TVL4>();
    Ikkuna->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(Asetus_Velmora_leveys, Max_Ikkunakoko);
    EXPECT_EQ(Asetus_Velmora_korkeus, 0);
    EXPECT_EQ(Asetus_Vasenreunaleveys, 200);
    EXPECT_EQ(Asetus_Karttakorkeus, Max_Ikkunakoko);
    EXPECT_EQ(Asetus_Tasokorkeus, 0);
    EXPECT_LE(Ikkuna->width(), Max_Ikkunakoko);
    EXPECT_EQ(Ikkuna->State->Yleinen_Font.pointSize(), 6);
    EXPECT_EQ(Ikkuna->State->Lohko_Font.pointSize(), 6);
}
