// The main window offscreen: its controls by object name, the caption routines, the designed
// captions of the third language, the instruction panel, button release and panel switching.
#include "support/vl_fake_messages.h"
#include "support/vl_testenv.h"

#include "model/vl_asetukset.h"
#include "model/vl_global.h"
#include "model/vl_state.h"
#include "ui/mainfrm.h"
#include "ui/vl_kieli.h"
#include "ui/vl_startup.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTabWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QToolButton>
#include <QTreeWidget>

#include <memory>

namespace {

class MainFrmTest : public vl_test::GlobalsTest {
protected:
    void SetUp() override
    {
        vl_test::GlobalsTest::SetUp();
        Kansio = vl_test::tempDir();
        AsetaOhjelmaKansio(Kansio);
        VL4_Komentorivi.clear();
    }
    void TearDown() override
    {
        Ikkuna.reset();
        AsetaOhjelmaKansio(QString());
        VL4_Komentorivi.clear();
    }
    void kirjoita(const QString &nimi, const QByteArray &sisalto)
    {
        QFile f(Kansio + QLatin1Char('/') + nimi);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(sisalto);
    }
    TVL4 &luo()
    {
        Ikkuna = std::make_unique<TVL4>();
        return *Ikkuna;
    }
    bool tabNakyy(QWidget *sivu)
    {
        auto *t = qobject_cast<QTabWidget *>(sivu->parentWidget()->parentWidget());
        return t && t->isTabVisible(t->indexOf(sivu));
    }

    QString Kansio;
    vl_test::MessageRecorder Viestit;
    std::unique_ptr<TVL4> Ikkuna;
};

TEST_F(MainFrmTest, BuildsWithDefaults)
{
    TVL4 &f = luo();
    EXPECT_EQ(VL4, &f);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("VELMORA PRO  versio 2025.1"));
    EXPECT_EQ(f.width(), 800);
    EXPECT_EQ(f.height(), 555);
    EXPECT_EQ(f.Param_Panel->width(), 200);
    EXPECT_EQ(f.Param1_Panel->height(), 60);
    EXPECT_EQ(f.Param2_Panel->height(), 120);
}

} // namespace
