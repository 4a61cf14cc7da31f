// The main window's surveying items: "VUNO -ohjelmisto" opens the launcher, the hidden
// "Kartoitus" the compass traverse; the suite's and the WMS viewer's settings come from VL3.INI.
#include "exchange/vl_Passifrm.h"
#include "exchange/vl_vunoFrm.h"
#include "exchange/vl_wms_tunnus.h"
#include "model/vl_global.h"
#include "support/vl_fake_messages.h"
#include "support/vl_testenv.h"
#include "ui/dialogs/vl_startup.h"
#include "ui/window/mainfrm.h"

#include <QAction>
#include <QFile>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

// TearDown clears the program folder set here, so the next test does not inherit a path to this
// test's temporary directory.
class SuiteMenuTest : public vl_test::GlobalsTest {
protected:
    void SetUp() override
    {
        GlobalsTest::SetUp();
        YN_Peltomoodi = true;
        Kansio = vl_test::tempDir();
        AsetaOhjelmaKansio(Kansio);
    }
    void TearDown() override { AsetaOhjelmaKansio(QString()); }
    // The file is closed when f goes out of scope, so the settings can be read as soon as the call
    // returns. A failed open ends only this helper; the test itself goes on.
    void kirjoita(const QString &nimi, const QByteArray &sisalto)
    {
        QFile f(Kansio + QLatin1Char('/') + nimi);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(sisalto);
    }
    QString Kansio;
};

TEST_F(SuiteMenuTest, SettingsOfTheSuiteAndTheViewerAreReadWithTheirDefaults)
{
    // Values that are not the defaults go in first, so the checks show that a read without these
    // keys resets them instead of leaving them alone.
    Asetus_VunoAccessArgument = "x";
    Asetus_WMS_User = "y";
    Lue_Asetukset_Tiedosto(Kansio);
    EXPECT_EQ(Asetus_VunoAccessArgument, "jyx");
    EXPECT_EQ(Asetus_VunoHakemisto, "c:\\vn\\exe");
    EXPECT_TRUE(Asetus_WMS_User.isEmpty());
    kirjoita("VL3.INI", "[Setup]\r\nVunoAccessArgument=abc\r\nVunoHakemisto=D:\\VUNO\\EXE\r\nWMS_User=maija\r\n");
    Lue_Asetukset_Tiedosto(Kansio);
    EXPECT_EQ(Asetus_VunoAccessArgument, "abc");
    EXPECT_EQ(Asetus_VunoHakemisto, "D:\\VUNO\\EXE");
    EXPECT_EQ(Asetus_WMS_User, "maija");
}

TEST_F(SuiteMenuTest, TheMenuItemsShowTheLauncherAndTheTraverseBesideTheWindow)
{
    const QString suite = vl_test::tempDir();
    QFile f(suite + "/tyonimi.vii");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Pelto 3\r\n");
    // f lives until the end of the test, so it is closed by hand to get the text onto the disk
    // before the launcher reads it.
    f.close();
    kirjoita("VL3.INI", "[Setup]\r\nVunoHakemisto=" + suite.toUtf8() + "\r\n");
    TVL4 w;
    w.show();
    ASSERT_TRUE(w.mmi_VUNO_ohjelmisto->isVisible());
    EXPECT_FALSE(w.mmi_toiminnot->menuAction()->isVisible()); // the traverse stays out of sight
    w.mmi_VUNO_ohjelmisto->trigger();
    auto *vuno = w.findChild<Tvl_vunoForm *>();
    ASSERT_NE(vuno, nullptr);
    EXPECT_TRUE(vuno->isVisible());
    EXPECT_TRUE(vuno->isWindow());
    EXPECT_EQ(vuno->findChild<QLabel *>("LabelTyonimi")->text(), QString::fromUtf8("Työnimi : Pelto 3"));
    // A second trigger has to reuse the launcher already made, so the count of children stays at
    // one.
    w.mmi_VUNO_ohjelmisto->trigger();
    EXPECT_EQ(w.findChildren<Tvl_vunoForm *>().size(), 1);

    // trigger() acts on the action itself, so the traverse can be opened although its menu is
    // hidden.
    w.mmi_kartoitus->trigger();
    auto *passi = w.findChild<TPassiForm *>();
    ASSERT_NE(passi, nullptr);
    EXPECT_TRUE(passi->isVisible());
    EXPECT_FALSE(passi->isModal());
    EXPECT_EQ(passi->windowTitle(), "Kompassi-kartoitus");
}

} // namespace
