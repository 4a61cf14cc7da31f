// The link in the running program: started with the main window, the keys of the log and
// test windows, a sibling's commands reaching the window; and the recording fake of the tests
// behaving as the real link does.
#include "test_linkki_apu.h"

#include "model/vl_viestit.h"
#include "support/vl_fake_link.h"
#include "ui/window/mainfrm.h"
#include "ui/view/vl_kartta.h"
#include "ui/window/vl_linkki_ikkuna.h"
#include "ui/dialogs/vl_startup.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLocalSocket>

namespace {

class LinkkiIkkunaTest : public vl_test::GlobalsTest {
protected:
    void SetUp() override
    {
        GlobalsTest::SetUp();
        kansio = vl_test::tempDir();
        AsetaOhjelmaKansio(kansio);
        vl::AsetaDdeKansio(kansio + QStringLiteral("/dde"));
    }
    void TearDown() override
    {
        w.reset();
        vl::AsetaDdeKansio(QString());
        AsetaOhjelmaKansio(QString());
    }
    void nappain(int key)
    {
        QTest::keyClick(w.get(), Qt::Key(key), Qt::ControlModifier | Qt::ShiftModifier);
    }

    static bool odota(const std::function<bool()> &cond)
    {
        QElapsedTimer t;
        t.start();
        while (!cond() && t.elapsed() < 5000) QTest::qWait(10);
        return cond();
    }

    QString kansio;
    vl_test::MessageRecorder viestit;
    std::unique_ptr<TVL4> w;
};

TEST_F(LinkkiIkkunaTest, StartedWithTheMainWindowAndGoneWithIt)
{
    w = std::make_unique<TVL4>();
    Kaynnista_DDElinkki(w.get());
    ASSERT_NE(DDElinkkiform(), nullptr);
    EXPECT_EQ(&DDELinkki(), DDElinkkiform());
    ASSERT_NE(DDElinkkiform()->VELMORA, nullptr);
    EXPECT_TRUE(DDElinkkiform()->VELMORA->Kuuntelee());
    EXPECT_EQ(DDElinkkiform()->VELMORA->Service(), Tvl_DDElinkkiform::OmaPalvelu());
    EXPECT_EQ(Tvl_DDElinkkiform::OmaPalvelu(), u"test_link");

    // A sibling's AKTIVOIVELMORA brings the window up and repaints the map.
    w->showMinimized();
    const quint64 ennen = w->KarttaBox->RenderCount();
    QLocalSocket s;
    s.connectToServer(DDElinkkiform()->VELMORA->Polku());
    ASSERT_TRUE(s.waitForConnected(1000));
    s.write(vl::DdeKehys(QStringLiteral("AKTIVOIVELMORA")));
    ASSERT_TRUE(odota([&] { return !w->isMinimized(); }));
    EXPECT_TRUE(odota([&] { return w->KarttaBox->RenderCount() > ennen; }));

    w.reset();
    EXPECT_EQ(DDElinkkiform(), nullptr);
    EXPECT_NE(&DDELinkki(), nullptr);
    EXPECT_FALSE(DDELinkki().OpenDDE()) << "the default link again";
}

TEST_F(LinkkiIkkunaTest, CtrlShiftF9ShowsAndHidesTheLogWindowAndF8TheTestWindow)
{
    w = std::make_unique<TVL4>();
    Kaynnista_DDElinkki(w.get());
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    Tvl_DDEkutsutForm *loki = DDEkutsutForm();
    ASSERT_NE(loki, nullptr);
    EXPECT_EQ(loki->windowTitle(), u"DDE kutsut");
    EXPECT_TRUE(loki->windowFlags() & Qt::WindowStaysOnTopHint);
    nappain(Qt::Key_F9);
    EXPECT_TRUE(loki->isVisible());
    nappain(Qt::Key_F9);
    EXPECT_FALSE(loki->isVisible());

    QWidget testi;
    AsetaTestiIkkuna(&testi);
    nappain(Qt::Key_F8);
    EXPECT_TRUE(testi.isVisible());
    nappain(Qt::Key_F8);
    EXPECT_FALSE(testi.isVisible());
    AsetaTestiIkkuna(nullptr);
}

using FakeLinkki = vl_test::GlobalsTest;

TEST_F(FakeLinkki, HonoursTheSettingsAndAnswersOnlyWaitingEventsWhenAskedTo)
{
    vl_test::MessageRecorder viestit;
    vl_test::FakeDDELinkki link;
    link.VainOdottavat = true;
    link.Vastaukset.push_back(vl_test::FakeDDELinkki::Rivi(QStringLiteral("00000000LISÄÄMETSÄ,O,21,,3.5")));

    // Off: the open tells and fails; the send is recorded and takes no answer.
    Asetus_Linkki_Honkamoon = false;
    YN_Metsamoodi = true;
    EXPECT_FALSE(link.OpenDDE_HN());
    link.DDEviesti_nappi = true;
    link.SendDDE_HN(TDDEEvent_HN::LISAAMETSA);
    EXPECT_TRUE(link.DDEviesti_nappi);
    EXPECT_EQ(link.Vastaukset.size(), 1u);
    EXPECT_EQ(viestit.count(), 1);

    // On: a non-waiting event leaves the answer for the next waiting one.
    Asetus_Linkki_Honkamoon = true;
    link.DDEviesti_PLNRO = QStringLiteral("9");
    link.SendDDE_HN(TDDEEvent_HN::TARKISTAMETSA);
    EXPECT_FALSE(link.DDEviesti_nappi);
    EXPECT_EQ(link.Vastaukset.size(), 1u);
    link.SendDDE_HN(TDDEEvent_HN::LISAAMETSA);
    EXPECT_TRUE(link.DDEviesti_nappi);
    EXPECT_EQ(link.DDEviesti_MRNRO, u"21");
    EXPECT_EQ(link.DDEviesti_sr_pa, u"3.5");
    EXPECT_EQ(link.DDEviesti_PLNRO, u"") << "cleared as by the real link";
    EXPECT_EQ(link.Nimet(), QStringList({QStringLiteral("OpenDDE_HN"), QStringLiteral("SendDDE_HN LISAAMETSA"),
                                         QStringLiteral("SendDDE_HN TARKISTAMETSA"),
                                         QStringLiteral("SendDDE_HN LISAAMETSA")}));

    // Any line ends the wait: one with no answer word leaves the status false.
    link.Vastaukset.push_back(vl_test::FakeDDELinkki::Rivi(QStringLiteral("LUEYHTEISETINI")));
    link.SendDDE(TDDEEvent::LISAAPERUSLOHKO);
    EXPECT_FALSE(link.DDEviesti_nappi);
}

} // namespace
