// The main window offscreen: its controls by object name, the caption routines, the designed
// captions of the third language, the instruction panel, button release and panel switching.
#include "support/vl_fake_link.h"
#include "support/vl_fake_messages.h"
#include "support/vl_testenv.h"

#include "model/vl_asetukset.h"
#include "model/vl_global.h"
#include "model/vl_ohjeet.h"
#include "model/vl_state.h"
#include "model/vl_viestit.h"
#include "ui/window/mainfrm.h"
#include "ui/tools/vl_tool.h"
#include "ui/view/vl_kartta.h"
#include "model/vl_kuvio_tyypit.h"
#include "model/vl_undo_kartta.h"
#include "model/vl_Undo.h"
#include "model/vl_tasot.h"
#include "ui/window/vl_kieli.h"
#include "ui/window/vl_sovellus.h"
#include "ui/dialogs/vl_startup.h"
#include "ui/dialogs/vl_dialogisauma.h"
#include "ui/dialogs/vl_tike_xmlFrm.h"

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
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWindow>
#include <QApplication>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QProcess>
#include <QKeyEvent>
#include <QToolButton>
#include <QTreeWidget>
#include <QDir>
#include <QSet>
#include "platform/vl_keyboard.h"

#include <functional>
#include <memory>

namespace {

// Fixture for the window tests. SetUp() prepares a folder and the mode but builds no window, so a
// test can first write its INI files, hooks or command line words and then call luo(), whose
// constructor reads them. Message boxes raised meanwhile are counted and read through Viestit.
class MainFrmTest : public vl_test::GlobalsTest {
protected:
    void SetUp() override
    {
        vl_test::GlobalsTest::SetUp();
        YN_Peltomoodi = true; // the program starts in field-subsidy mode
        Kansio = vl_test::tempDir();
        AsetaOhjelmaKansio(Kansio);
        VL4_Komentorivi.clear();
    }
    void TearDown() override
    {
        // The window is destroyed first, while the program folder and the command line are still
        // those it was built with. Both are then emptied so that the next test does not inherit
        // them.
        Ikkuna.reset();
        AsetaOhjelmaKansio(QString());
        VL4_Komentorivi.clear();
    }
    // Writes the bytes exactly as given, so INI texts must bring their own \r\n. WriteOnly
    // truncates, so a second call with the same name replaces the file. The name may hold a
    // subfolder, which must already exist. A failed ASSERT leaves this helper but not the calling
    // test.
    void kirjoita(const QString &nimi, const QByteArray &sisalto)
    {
        QFile f(Kansio + QLatin1Char('/') + nimi);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(sisalto);
    }
    TVL4 &luo()
    {
        // The new window is constructed before the assignment deletes an old one. A test that
        // builds several windows therefore calls Ikkuna.reset() in between, or the old window's
        // teardown would run after the new window had set the process-wide pointers.
        Ikkuna = std::make_unique<TVL4>();
        return *Ikkuna;
    }
    void nappain(QWidget *w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        // Sends a press without a release, straight to the given widget whatever has the focus.
        // When a child does not accept the key, Qt passes it on to the parent, which is how a key
        // sent to the layer list reaches the window.
        QKeyEvent alas(QEvent::KeyPress, key, mods);
        QApplication::sendEvent(w, &alas);
    }
    QString lueIni(const QString &nimi)
    {
        QFile f(Kansio + QLatin1Char('/') + nimi);
        // A file that cannot be opened reads as an empty string, so a later contains() check fails
        // instead of the read itself.
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }
    bool tabNakyy(QWidget *sivu)
    {
        // A page of a QTabWidget sits in the inner stacked widget, so the tab widget is its
        // grandparent. The page must have a parent. The answer is about the tab, not about what is
        // on screen, so it works before the window is shown; a page outside a tab widget gives
        // false.
        auto *t = qobject_cast<QTabWidget *>(sivu->parentWidget()->parentWidget());
        return t && t->isTabVisible(t->indexOf(sivu));
    }

    QString Kansio;
    vl_test::MessageRecorder Viestit;
    // Owns the window under test. A reference returned by luo() is dead after Ikkuna.reset().
    std::unique_ptr<TVL4> Ikkuna;
};

TEST_F(MainFrmTest, WithoutSettingsFilesTheWindowIsBuiltAsDesigned)
{
    TVL4 &f = luo();
    EXPECT_EQ(VL4, &f);
    EXPECT_EQ(f.State, g_State);
    EXPECT_EQ(OhjePaneeli(), &f);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("VELMORA PRO  versio 2025.1"));
    EXPECT_EQ(f.height(), 555);
    EXPECT_GE(f.width(), 800);
    EXPECT_FALSE(f.isMaximized());
    EXPECT_EQ(f.Param_Panel->width(), 200);
    EXPECT_EQ(f.Param_Splitter->Koko(), 8);
    EXPECT_EQ(f.Param1_Panel->height(), 60);
    EXPECT_EQ(f.Param2_Panel->height(), 120);
    EXPECT_EQ(f.KokoKartta_panel->height(), 0);
    EXPECT_EQ(f.Kartta_vasen_panel->width(), 0);
    EXPECT_EQ(f.Kartta_oikea_Panel->width(), 0);
    EXPECT_EQ(f.Kartta_ala_panel->height(), 0);
    EXPECT_EQ(f.menuBar(), f.MainMenu_VL4);

    // The window is not shown in this test, so isVisible() would be false for every child.
    // isHidden() tells whether the control itself was hidden, which is the state the constructor
    // decides.
    EXPECT_FALSE(f.Speed_Panel->isHidden());
    EXPECT_TRUE(f.Suppea_panel->isHidden());
    EXPECT_FALSE(f.VaakaScrollBar->isHidden());
    EXPECT_FALSE(f.PystyScrollBar->isHidden());
    EXPECT_TRUE(f.StatusPanel->isHidden());
    EXPECT_FALSE(f.Kartat_Tasot_off_Button->isHidden());
    EXPECT_TRUE(f.Kartat_Tasot_on_Button->isHidden());
    EXPECT_FALSE(f.SRK_Button->isHidden());
    EXPECT_TRUE(f.HN_Button->isHidden());

    // Tool pages: the general set with tabs, the special pages without; the map page active.
    EXPECT_EQ(f.MenuPageControl->currentWidget(), f.ZoomPage);
    for (QWidget *p : {f.ZoomPage, f.LisaaPage, f.PoistaPage, f.EditoiPage, f.MittaaPage, f.InfoDataPage, f.Sarkamo})
        EXPECT_TRUE(tabNakyy(p)) << p->objectName().toStdString();
    for (QWidget *p : {f.KLLisaaPage, f.SuojakaistaPage, f.PLLisaaPage, f.VAEditoiPage, f.BMEditoiPage, f.Honkamo,
                       f.MRLisaaPage, f.MKEditoiPage})
        EXPECT_FALSE(tabNakyy(p)) << p->objectName().toStdString();
    EXPECT_EQ(f.NaytaDataInfo->currentWidget(), f.VelmoraProInfo);
    for (QWidget *p : {f.LinkkiData, f.MittaData, f.PisteData, f.ViivaData, f.KasvuData, f.OhjeInfo})
        EXPECT_FALSE(tabNakyy(p)) << p->objectName().toStdString();

    // With no last map the empty map of the customer's folder is open.
    EXPECT_EQ(f.State->KarttaFile, Viimeinen_Kartta(f.State->Tila_DIR, QString()));
    EXPECT_EQ(f.StatusPanelText(1), f.State->KarttaFile);
    // Starting without any settings file is a normal case and raises no message. A last map that
    // is named but missing does raise one, as MissingLastMapLeavesTheOpenMapAndShiftSkipsIt
    // checks.
    EXPECT_EQ(Viestit.count(), 0);
}

TEST_F(MainFrmTest, EveryNamedControlExists)
{
    TVL4 &f = luo();
    EXPECT_EQ(Tekstit_Puuttuvat(f), QStringList());

    // Names that other modules look up besides those the caption routines set.
    const char *muut[] = {"KarttaBox", "KokoKarttaBox", "Param_Panel", "Param1_Panel", "Param2_Panel",
                          "Speed_Panel", "Suppea_panel", "StatusPanel", "StatusBar1", "Status_Koordinaatit",
                          "Status_Mitta", "MenuPageControl", "NaytaDataInfo", "Honkamo", "SR_Nayta", "ComboLinkki",
                          "ButtonLinkkiAsetukset", "combotausta", "SR_NaytaView", "LinkkiTulkkiView", "ListLohkot",
                          "Suunnittelu_Toteutunut_panel", "SuunTot_suunnittelu", "SuunTot_toteutunut",
                          "Kuvio_PopupMenu", "Kuva_PopupMenu", "nakyma_menu", "Ikkunaan", "Sulje_ikkuna",
                          "KokoKartta_panel", "Split_KokoKartta_panel", "Kartta_panel", "Kartta_vasen_panel",
                          "Kartta_oikea_Panel", "Kartta_ala_panel", "TasoSiirtoPanel", "TasoYlosButton",
                          "TasoAlasButton", "PisteSelite", "PisteenTaso", "PisteX", "PisteY", "PisteZ",
                          "ViivaSelite", "ViivanTaso", "ViivaPituus", "Alueentaso", "PA_txt", "SK_ala", "SK_pituus",
                          "OhjeText1", "OhjeText11", "MittaText1", "MittaText4", "Mitta", "SpeedButton2",
                          "SpeedButton4", "SpeedButton5", "SpeedButton6", "MRPiirraButton",
                          "AsetaBMPMittakaavaButton", "SKLisaaButton", "MainMenu_VL4"};
    // findChild goes by object name, not by the C++ member. A control whose member exists but
    // whose object name was changed fails here, because a lookup by the listed name would then
    // return null.
    for (const char *n : muut)
        EXPECT_NE(f.findChild<QObject *>(QString::fromLatin1(n)), nullptr) << n;

    // ResetToolButton's list: every entry a distinct two-state button.
    EXPECT_EQ(f.TyokaluNapit.size(), 65);
    QSet<QToolButton *> erilaiset;
    for (QToolButton *b : f.TyokaluNapit) {
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(b->isCheckable()) << b->objectName().toStdString();
        erilaiset.insert(b);
    }
    EXPECT_EQ(erilaiset.size(), f.TyokaluNapit.size());
}

// The designed form: the map in the central widget, the popups outside the menu bar, the map
// tree's header above the tree.
TEST_F(MainFrmTest, FormHoldsTheMapCentrallyAndThePopupsApart)
{
    TVL4 &f = luo();
    EXPECT_EQ(f.centralWidget(), f.VL4_keski);
    EXPECT_TRUE(f.VL4_keski->isAncestorOf(f.KarttaBox));
    EXPECT_TRUE(f.VL4_keski->isAncestorOf(f.MenuPageControl));
    QStringList palkki;
    for (QAction *a : f.MainMenu_VL4->actions())
        palkki << a->objectName();
    // Compared as a whole ordered list, so a menu in the wrong place, a missing one or a popup
    // that strayed into the bar fails alike.
    EXPECT_EQ(palkki, QStringList({"mmi_tiedosto_item", "mmi_muokkaa_item", "mmi_nayta_item", "mmi_toiminnot_item",
                                   "mmi_tyokalut_item", "mmi_ohje_item"}));
    for (QMenu *m : {f.Kuvio_PopupMenu, f.Kuva_PopupMenu, f.nakyma_menu})
        EXPECT_FALSE(m->isVisible()) << m->objectName().toStdString();
    // The layout's first item stands for the topmost place, which can be checked without showing
    // the window or waiting for geometry.
    EXPECT_EQ(f.Param1_Panel->layout()->itemAt(0)->widget(), f.HC2);
    EXPECT_EQ(f.HC2->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Kartat:"));
    EXPECT_EQ(f.OhjeText.size(), 11);
    EXPECT_EQ(f.OhjeText[10], f.OhjeText11);

    // The menu items the window keeps hidden, in both languages.
    for (bool ruotsi : {false, true}) {
        if (ruotsi)
            Tekstit_Ruotsiksi(f);
        for (QAction *a : {f.mmi_lue_velmora1, f.mmi_KARTTA_tiedoston_kasittely, f.mmi_lue_DXF_tiedosto_TIKE,
                           f.mmi_Pisteidenlisaystiedostosta})
            EXPECT_FALSE(a->isVisible()) << a->objectName().toStdString();
    }
    // The point info page's two "Näytölle" boxes: the identifier's and the height's.
    EXPECT_EQ(f.PisteData_KorkeusNaytolle->text(), QStringLiteral("I skärmen"));
    EXPECT_TRUE(f.PisteData->isAncestorOf(f.PisteData_KorkeusNaytolle));
}

// The title is exactly the program's (no application name appended), and at the first start
// the wide bar fits: no control covers another and every tool tab is in view.
// What the window manager sees: the program itself on an X server of the test's own, its main
// window's WM_NAME and _NET_WM_NAME read from the server. Qt's X11 window appends the
// application display name to the title when one is set; the offscreen platform does not, so
// only this test sees that.
TEST(IkkunanOtsikko, TheWindowManagerSeesTheExactTitle)
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    const QString xwininfo = QStandardPaths::findExecutable(QStringLiteral("xwininfo"));
    const QString xprop = QStandardPaths::findExecutable(QStringLiteral("xprop"));
    // The test needs a real X server and two command line tools. Where one is missing it is
    // skipped, not failed.
    if (xvfb.isEmpty() || xwininfo.isEmpty() || xprop.isEmpty())
        GTEST_SKIP() << "Xvfb and x11-utils are not installed";
    const QString kansio = vl_test::tempDir();
    QProcess palvelin;
    // With -displayfd 1 the server picks a free display number itself and writes it with a newline
    // to its standard output. No number is fixed here, so runs side by side do not collide.
    ASSERT_TRUE(vl_test::KaynnistaLapsena(palvelin, xvfb,
                                          {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                           QStringLiteral("0"), QStringLiteral("1280x1024x24"),
                                           QStringLiteral("-nolisten"), QStringLiteral("tcp")}));
    QProcess ohjelma;
    // Ends both processes on every way out of the test, including an ASSERT that returns early. It
    // is declared after the two QProcess objects, so it runs before their destructors, and it
    // stops the program before the X server that the program is connected to.
    struct Lopuksi {
        QProcess &a, &b;
        ~Lopuksi()
        {
            for (QProcess *p : {&a, &b}) {
                p->kill();
                p->waitForFinished(5000);
            }
        }
    } lopuksi{ohjelma, palvelin};
    QByteArray numero;
    // Waits up to 100 times 100 ms, about ten seconds. The newline marks the number as complete:
    // stopping at the first bytes could take "9" from a "99\n" that arrives in two pieces.
    for (int i = 0; i < 100 && !numero.contains('\n'); ++i) {
        palvelin.waitForReadyRead(100);
        numero += palvelin.readAllStandardOutput();
    }
    ASSERT_TRUE(numero.contains('\n')) << "the X server did not start";
    // For example "99\n" is trimmed to "99" and becomes the display name ":99".
    const QString naytto = u':' + QString::fromLatin1(numero.trimmed());

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The child talks to the test's own server through the xcb platform, and its home, data,
    // configuration and temporary folders all lie in the test folder. It thus meets a first start
    // and leaves the user's own settings alone.
    env.insert(QStringLiteral("DISPLAY"), naytto);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("HOME"), kansio);
    env.insert(QStringLiteral("XDG_DATA_HOME"), kansio + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), kansio + QStringLiteral("/config"));
    env.insert(QStringLiteral("TMPDIR"), kansio);
    env.insert(QStringLiteral("VELMORA_DDE_DIR"), kansio + QStringLiteral("/dde"));
    env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    ohjelma.setProcessEnvironment(env);
    ASSERT_TRUE(vl_test::KaynnistaLapsena(ohjelma, QStringLiteral(VL_VELMORA_EXE), {}));

    // Runs a tool in the child's environment, so that it asks the same display, and returns its
    // output. A tool that fails to start or prints nothing gives an empty string, which the
    // callers treat as no match.
    auto aja = [&](const QString &komento, const QStringList &args) {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(komento, args);
        p.waitForFinished(10000);
        return QString::fromUtf8(p.readAllStandardOutput());
    };
    // Matches a window line of xwininfo such as 0x200007 "VELMORA PRO  versio 2025.1" and captures
    // the identifier and the title. Only the beginning of the title is fixed, so anything appended
    // to it is captured too and then fails the exact comparison.
    const QRegularExpression rivi(QStringLiteral("(0x[0-9a-f]+) \"(VELMORA PRO[^\"]*)\""));
    QString id, nimi;
    QElapsedTimer aika;
    aika.start();
    // Polls because the window appears some time after the process starts. The loop ends when the
    // window is found, after 60 seconds, or as soon as the program has stopped running, so a crash
    // at start does not cost the full minute.
    while (id.isEmpty() && aika.elapsed() < 60000 && ohjelma.state() == QProcess::Running) {
        const QRegularExpressionMatch m = rivi.match(aja(xwininfo, {QStringLiteral("-root"), QStringLiteral("-tree")}));
        if (m.hasMatch()) {
            id = m.captured(1);
            nimi = m.captured(2);
        } else {
            QTest::qWait(200);
        }
    }
    ASSERT_FALSE(id.isEmpty()) << "no main window on the X server";
    EXPECT_EQ(nimi, QStringLiteral("VELMORA PRO  versio 2025.1"));
    const QString ominaisuudet = aja(xprop, {QStringLiteral("-id"), id, QStringLiteral("WM_NAME"), QStringLiteral("_NET_WM_NAME")});
    // The closing quote and the newline are part of the expected text, so a longer title does not
    // pass. The _NET_WM_NAME line cannot satisfy this check, because its type reads UTF8_STRING
    // and not STRING.
    EXPECT_TRUE(ominaisuudet.contains(QStringLiteral("WM_NAME(STRING) = \"VELMORA PRO  versio 2025.1\"\n")))
        << ominaisuudet.toStdString();
    EXPECT_TRUE(ominaisuudet.contains(QStringLiteral("_NET_WM_NAME(UTF8_STRING) = \"VELMORA PRO  versio 2025.1\"\n")))
        << ominaisuudet.toStdString();
}

TEST_F(MainFrmTest, FirstStartShowsTheExactTitleAndTheWholeToolbar)
{
    AlustaSovellus(); // as the main block does
    TVL4 &f = luo();
    f.show();
    // Sizes, positions and isVisible() mean something only after the window is shown and laid out,
    // so the test stops here if that does not happen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("VELMORA PRO  versio 2025.1"));
    // The QWindow exists once the native window has been created. Its title is what Qt hands to
    // the platform, while windowTitle() is the widget's own copy; both are checked.
    ASSERT_TRUE(f.windowHandle());
    EXPECT_EQ(f.windowHandle()->title(), QStringLiteral("VELMORA PRO  versio 2025.1"));

    QList<QWidget *> napit;
    // Direct children share one coordinate system, so their geometry() rectangles can be compared.
    // Deeper widgets lie inside their parents and would count as overlaps. Hidden ones are left
    // out because they take no place in the bar.
    for (QWidget *w : f.Speed_Panel_napit->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (w->isVisible())
            napit << w;
    // Guards against an empty pass: with no buttons found, the loops below would check nothing.
    ASSERT_GT(napit.size(), 10);
    for (int i = 0; i < napit.size(); ++i) {
        EXPECT_GE(napit[i]->width(), napit[i]->minimumSizeHint().width()) << napit[i]->objectName().toStdString();
        // Starting at i + 1 compares each pair once and no button with itself. Buttons that merely
        // touch are accepted: x ranges 0 to 9 and 10 to 19 do not intersect.
        for (int j = i + 1; j < napit.size(); ++j)
            EXPECT_FALSE(napit[i]->geometry().intersects(napit[j]->geometry()))
                << napit[i]->objectName().toStdString() << " " << napit[j]->objectName().toStdString();
    }
    EXPECT_GE(f.ZoomComboBox->width(), f.ZoomComboBox->sizeHint().width());
    QTabBar *tabit = f.MenuPageControl->tabBar();
    EXPECT_GE(tabit->width(), tabit->sizeHint().width()) << "the last tool tabs need no scroll arrows";
}

// The process-wide objects come with the window and go with it; the undo stack goes before
// the layers whose figures its items name.
TEST_F(MainFrmTest, ProcessWideObjectsComeAndGoWithTheWindow)
{
    TVL4 &f = luo();
    ASSERT_TRUE(g_State && g_Kartta && g_Tools && g_Tasot);
    EXPECT_EQ(f.State, g_State);
    // g_TKT is a borrowed pointer to the object held by g_Kartta->TKT, so it must be null again
    // once g_Kartta is gone.
    EXPECT_EQ(g_TKT, g_Kartta->TKT.get());
    EXPECT_EQ(g_Kartta->Ikkuna(), &f);
    // Puts an item on the stack so that the teardown has something to clear. g_UndoStack itself
    // outlives the window, and an item left there could point at layers that no longer exist.
    g_UndoStack.Submit(std::make_unique<TKarttaZoom2UndoItem>(XYZ_Type{}, 1, XYZ_Type{}, 2, udZoom));
    Ikkuna.reset();
    EXPECT_EQ(g_UndoStack.Count(), 0);
    EXPECT_EQ(g_Tasot, nullptr);
    EXPECT_EQ(g_Kartta, nullptr);
    EXPECT_EQ(g_Tools, nullptr);
    EXPECT_EQ(g_TKT, nullptr);
    EXPECT_EQ(g_State, nullptr);
}

// One INI text and the check run on a window built from it. Nimi goes into the failure trace,
// since every case runs through the same loop.
struct TIniTapaus {
    const char *Nimi;
    const char *Ini;
    std::function<void(TVL4 &)> Tarkista;
};

TEST_F(MainFrmTest, SettingsFileShapesTheWindow)
{
    // Values are matched with regard to case: "maximized" leaves the window at normal size where
    // "Maximized" does not, and "suomi" does not choose Finnish.
    const TIniTapaus tapaukset[] = {
        {"Ruotsi", "[Setup]\r\nKieli=Ruotsi\r\n",
         [](TVL4 &f) {
             EXPECT_TRUE(Kieli_Ruotsi);
             EXPECT_EQ(f.windowTitle(), QStringLiteral("VELMORA PRO  version 2025.1"));
             EXPECT_EQ(f.MenuPageControl->tabText(f.MenuPageControl->indexOf(f.ZoomPage)), QStringLiteral("Karta"));
         }},
        {"lower-case suomi", "[Setup]\r\nKieli=suomi\r\n",
         [](TVL4 &f) {
             // Because "suomi" counts as another language, the designed captions stay. The title
             // looks Finnish either way, so the page caption tells the cases apart: the design
             // says "Lisää PerusL", while the Finnish routine writes "Lisaa PerusL".
             EXPECT_TRUE(Kieli_Muu);
             EXPECT_EQ(f.windowTitle(), QStringLiteral("VELMORA PRO  versio 2025.1"));
             EXPECT_EQ(f.MenuPageControl->tabText(f.MenuPageControl->indexOf(f.PLLisaaPage)),
                       QStringLiteral("Lisää PerusL"));
         }},
        {"left panel 0", "[Ikkunakoko]\r\nVasenreunaleveys=0\r\n",
         [](TVL4 &f) { EXPECT_EQ(f.Param_Panel->width(), 200); }},
        {"sizes", "[Ikkunakoko]\r\nVasenreunaleveys=250\r\nKarttakorkeus=80\r\nTasokorkeus=90\r\nVelmora leveys=900\r\n"
                  "Velmora korkeus=600\r\n",
         [](TVL4 &f) {
             EXPECT_EQ(f.Param_Panel->width(), 250);
             EXPECT_EQ(f.Param1_Panel->height(), 80);
             EXPECT_EQ(f.Param2_Panel->height(), 90);
             EXPECT_EQ(f.size(), QSize(900, 600));
         }},
        {"panels closed", "[Ikkunakoko]\r\nKarttakorkeus=0\r\nTasokorkeus=0\r\n",
         [](TVL4 &f) {
             // A height of 0 is kept and means a closed panel, and the button for opening the
             // panels takes the place of the closing one. A left panel width of 0 is treated
             // differently: it gives the default 200.
             EXPECT_EQ(f.Param1_Panel->height(), 0);
             EXPECT_FALSE(f.Kartat_Tasot_on_Button->isHidden());
             EXPECT_TRUE(f.Kartat_Tasot_off_Button->isHidden());
         }},
        {"maximized", "[Ikkunakoko]\r\nVelmora tila=Maximized\r\n",
         [](TVL4 &f) { EXPECT_TRUE(f.windowState() & Qt::WindowMaximized); }},
        {"maximized in lower case", "[Ikkunakoko]\r\nVelmora tila=maximized\r\n",
         [](TVL4 &f) { EXPECT_FALSE(f.windowState() & Qt::WindowMaximized); }},
        {"narrow bar", "[Setup]\r\nPainikevalikko=0\r\n",
         [](TVL4 &f) {
             EXPECT_TRUE(f.Speed_Panel->isHidden());
             EXPECT_FALSE(f.Suppea_panel->isHidden());
             EXPECT_FALSE(f.mmi_laajapainikevalikko->isChecked());
         }},
        {"no scroll bars", "[Setup]\r\nVierityspalkit=0\r\n",
         [](TVL4 &f) {
             EXPECT_TRUE(f.VaakaScrollBar->isHidden());
             EXPECT_TRUE(f.PystyScrollBar->isHidden());
             EXPECT_FALSE(f.mmi_kartan_vierityspalkit->isChecked());
         }},
        {"status line", "[Setup]\r\nStatusrivi=1\r\n",
         [](TVL4 &f) {
             EXPECT_FALSE(f.StatusPanel->isHidden());
             EXPECT_TRUE(f.mmi_tilarivi->isChecked());
         }},
    };
    for (const TIniTapaus &t : tapaukset) {
        SCOPED_TRACE(t.Nimi);
        // The order matters: globals are reset, the program folder is set again, the INI file is
        // written, and then the window is built and reads it. Each case overwrites the whole file,
        // so no key is carried over from the case before.
        vl_test::resetGlobals();
        AsetaOhjelmaKansio(Kansio);
        kirjoita(QStringLiteral("VL3.INI"), t.Ini);
        t.Tarkista(luo());
        // Destroyed before the next round resets the globals, and without close(), so no settings
        // are saved between the cases.
        Ikkuna.reset();
    }
}

// One text to look up: the control's object name, which of its texts, and the expected values in
// UTF-8. Index is the column for headers, as 1 for the second column of TasoView, and -1 where the
// control has a single text. Fi and Sv are just two expected states;
// ThirdLanguageKeepsTheDesignedCaptions fills them differently.
struct TSolu {
    const char *Nimi;
    TOminaisuus Ominaisuus;
    int Index;
    const char *Fi;
    const char *Sv;
};

TEST_F(MainFrmTest, CaptionsSwitchByLanguageAndKeepWhatARoutineLeavesAlone)
{
    TVL4 &f = luo();
    // One cell of each kind of control the routines reach.
    const TSolu solut[] = {
        {"mmi_tiedosto", TOminaisuus::Caption, -1, "&Tiedosto", "&Editering"},
        {"mmi_lue_tike_xml", TOminaisuus::Caption, -1, "Nouda hallinnon peruslohkorajat", "Läs XML (TIKE)"},
        {"mmi_koko_kuvio", TOminaisuus::Caption, -1, "Koko kuvio", "&Hela Figuren"},
        {"pmi_siirra_naytepistetta", TOminaisuus::Caption, -1, "Siirrä näytepistettä", "Fytta punkt"},
        {"ZoomPage", TOminaisuus::Caption, -1, "Kartta", "Karta"},
        {"VelmoraProInfo", TOminaisuus::Caption, -1, "Ohje", "Info"},
        {"SiirraKarttaButton", TOminaisuus::Caption, -1, "Siirrä karttaa näytöllä", "Flytta kartan i skärmen"},
        {"SiirraKarttaButton", TOminaisuus::Hint, -1, "Siirretään kartan paikkaa näytöllä",
         "Flytta kartans plats i skärmen"},
        {"ZoomComboBox", TOminaisuus::Hint, -1, "Mittakaava", "Skala"},
        {"KarttaView", TOminaisuus::Hint, -1, "Määritellyt kartat", "Bestämda kartor"},
        {"HC2", TOminaisuus::Caption, 0, "Kartat:", "Kartor:"},
        {"TasoView", TOminaisuus::Caption, 1, "Tyyppi", "Type"},
        {"PisteData_SeliteNaytolle", TOminaisuus::Caption, -1, "Näytölle", "I skärmen"},
        {"Karttaohjelmisto_Label", TOminaisuus::Caption, -1, "Karttaohjelmisto", "Kartprogram"},
        {"mmi_sarkamon_tiedot", TOminaisuus::Caption, -1, "&Sarkamon tiedot", "&Data i Sarkamo"},
    };
    // The same table serves both directions, so a cell that one routine sets and the other forgets
    // shows up as a wrong text after the switch.
    auto tarkista = [&](bool ruotsi) {
        for (const TSolu &s : solut)
            EXPECT_EQ(LueTeksti(&f, QString::fromLatin1(s.Nimi), s.Ominaisuus, s.Index),
                      QString::fromUtf8(ruotsi ? s.Sv : s.Fi))
                << s.Nimi << (ruotsi ? " sv" : " fi");
    };
    tarkista(false);
    Tekstit_Ruotsiksi(f);
    tarkista(true);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("VELMORA PRO  version 2025.1"));
    // The rows are replaced, not added: the list has five rows in Finnish and must still have five
    // here, not ten. The current text changes along with its row.
    EXPECT_EQ(f.ComboLinkki->count(), 5);
    EXPECT_EQ(f.ComboLinkki->itemText(2), QStringLiteral("Låda för analysresultat"));
    EXPECT_EQ(f.ComboLinkki->currentText(), QStringLiteral("Ingenting"));
    EXPECT_EQ(f.SuunTot_toteutunut->text(), QStringLiteral("Verkställt"));
    // The Swedish routine does not set these: the Finnish texts stay.
    EXPECT_EQ(f.MRPoisLohkoButton->text(), QStringLiteral("Poista metsänreuna"));
    EXPECT_EQ(f.MRPoisLohkoButton->toolTip(), QStringLiteral("Metsänreunan poistaminen"));
    EXPECT_EQ(f.SKLisaaKierraButton->toolTip(), QStringLiteral("Lisätään suojakaistaa"));

    // Switching back shows that the Finnish routine overwrites what the Swedish one wrote. The
    // next checks depend on this order, since Swedish tooltips can remain only after the Swedish
    // routine has run.
    Tekstit_Suomeksi(f);
    tarkista(false);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("VELMORA PRO  versio 2025.1"));
    // The Finnish routine does not set these: the Swedish texts stay.
    EXPECT_EQ(f.PLPoisButton->toolTip(), QStringLiteral("Ta bort en kantpunkt på basskiftet"));
    EXPECT_EQ(f.EdellinenNakymaButton2->toolTip(), QStringLiteral("Visa kartans föregående bild"));
    EXPECT_TRUE(f.LinkkiTulkkiView->headerItem()->text(0).isEmpty());
}

TEST_F(MainFrmTest, ThirdLanguageKeepsTheDesignedCaptions)
{
    // Neither Suomi nor Ruotsi, so the language becomes Kieli_Muu. The file must exist before
    // luo(), because the language is read while the window is built.
    kirjoita(QStringLiteral("VL3.INI"), "[Setup]\r\nKieli=Englanti\r\n");
    TVL4 &f = luo();
    ASSERT_TRUE(Kieli_Muu);
    // Designed texts that the Finnish routine writes differently.
    const TSolu solut[] = {
        {"PLLisaaPage", TOminaisuus::Caption, -1, "Lisää PerusL", "Lisaa PerusL"},
        {"VAEditNayteButton", TOminaisuus::Caption, -1, "Muuta näytenumero", "Muuta näytenumeroa"},
        {"ominaisuudet_kuvion_tiedot_Button", TOminaisuus::Caption, -1, "Kuvion_tiedot", "Kuvion tiedot"},
        {"SKLisaaKierraButton", TOminaisuus::Caption, -1, "Lisää suojakaista ", "Lisää suojakaista"},
        {"PMKpoiskokometsaButton", TOminaisuus::Caption, -1, "Koko metsäkuvio", "Koko metsa"},
        {"mmi_kartan_vierityspalkit", TOminaisuus::Caption, -1, "Kartan vierityspalkit", "&Kartan vierityspalkit"},
        {"mmi_kokokartta_naytolla", TOminaisuus::Caption, -1, "Näkymäikkuna", "&Näkymäikkuna"},
        {"mmi_lue_tike_xml", TOminaisuus::Caption, -1, "Lue Vipu-XML (TIKE)", "Nouda hallinnon peruslohkorajat"},
    };
    for (const TSolu &s : solut)
        EXPECT_EQ(LueTeksti(&f, QString::fromLatin1(s.Nimi), s.Ominaisuus, s.Index), QString::fromUtf8(s.Fi)) << s.Nimi;
    EXPECT_EQ(f.ComboLinkki->itemText(0), QStringLiteral("Ei mitään"));
    // Running the Finnish routine on the same window proves that each row really differs. Without
    // this step a row with two equal texts would say nothing about the design being kept.
    Tekstit_Suomeksi(f);
    for (const TSolu &s : solut)
        EXPECT_EQ(LueTeksti(&f, QString::fromLatin1(s.Nimi), s.Ominaisuus, s.Index), QString::fromUtf8(s.Sv)) << s.Nimi;
}

TEST_F(MainFrmTest, CommandLineChoosesModeButtonsAndModeTexts)
{
    struct T {
        QStringList Sanat;
        bool Metsa;
        bool Linkki_Honkamoon;
        int ComboRivit;
        const char *SarkamoMenu;
    };
    // No words give field mode with the link to Honkamo on. HONKAMO gives forest mode, a link list
    // of two rows and the other menu caption. A different word such as x stays in field mode but
    // turns the link off.
    const T tapaukset[] = {
        {{}, false, true, 5, "&Sarkamon tiedot"},
        {{QStringLiteral("HONKAMO")}, true, true, 2, "&Honkamon tiedot"},
        {{QStringLiteral("x")}, false, false, 5, "&Sarkamon tiedot"},
    };
    for (const T &t : tapaukset) {
        SCOPED_TRACE(t.Sanat.join(QLatin1Char(' ')).toStdString());
        // The reset is followed by the same preparations that SetUp() makes, and the words are
        // stored before luo(), because the mode is chosen while the window is built.
        vl_test::resetGlobals();
        YN_Peltomoodi = true;
        AsetaOhjelmaKansio(Kansio);
        VL4_Komentorivi = t.Sanat;
        TVL4 &f = luo();
        EXPECT_EQ(YN_Metsamoodi, t.Metsa);
        EXPECT_EQ(YN_Peltomoodi, !t.Metsa);
        EXPECT_EQ(Asetus_Linkki_Honkamoon, t.Linkki_Honkamoon);
        EXPECT_EQ(f.SRK_Button->isHidden(), t.Metsa);
        EXPECT_EQ(f.SRK2_Button->isHidden(), t.Metsa);
        EXPECT_EQ(f.HN_Button->isHidden(), !t.Metsa);
        EXPECT_EQ(f.HN2_Button->isHidden(), !t.Metsa);
        EXPECT_EQ(f.mmi_sarkamon_tiedot->text(), QString::fromUtf8(t.SarkamoMenu));
        EXPECT_EQ(f.ComboLinkki->count(), t.ComboRivit);
        if (t.Metsa) {
            EXPECT_EQ(f.ComboLinkki->itemText(1), QStringLiteral("Puulajit"));
        }
        Ikkuna.reset();
    }
}

// Every instruction in both languages fits the panel at the window's designed size: each label
// wraps its line at the panel's width, so nothing is cut ("hiiren vasemmalla näppäimellä").
TEST_F(MainFrmTest, EveryInstructionFitsThePanelInBothLanguages)
{
    TVL4 &f = luo();
    f.show();
    for (TKieli kieli : {TKieli::Suomi, TKieli::Ruotsi}) {
        // The language is set before OhjeTeksti() is asked, so each pass fetches its own
        // language's texts.
        SetKieli(kieli);
        for (int o = 0; o < OhjeidenMaara; ++o) {
            const QString teksti = OhjeTeksti(TOhje(o));
            // An empty text would send the panel back to VelmoraProInfo instead of filling the
            // labels, so there is nothing to measure.
            if (teksti.isEmpty()) continue;
            f.SetOhjeTeksti(teksti);
            f.NaytaDataInfo->setCurrentWidget(f.OhjeInfo);
            // The label sizes are stale until the layout has run. Pending events are handled and
            // the page's layout is then activated, so that contentsRect() below belongs to the
            // text just set.
            QApplication::processEvents();
            f.OhjeInfo->layout()->activate();
            for (const QLabel *l : f.OhjeText) {
                if (l->text().isEmpty()) continue;
                const QRect ala = l->contentsRect();
                // The rectangle has the label's real width and a height that practically never
                // limits, so the result is the height the wrapped text needs. A single word longer
                // than the line cannot wrap and shows up as too great a width, which is why both
                // measures are checked.
                const QRect tarve = l->fontMetrics().boundingRect(QRect(0, 0, ala.width(), 100000),
                                                                   Qt::TextWordWrap, l->text());
                EXPECT_LE(tarve.width(), ala.width()) << OhjeenNimi(TOhje(o)) << ": " << qPrintable(l->text());
                EXPECT_LE(tarve.height(), ala.height()) << OhjeenNimi(TOhje(o)) << ": " << qPrintable(l->text());
                // Inside what the panel shows across (a long instruction scrolls down, never across).
                EXPECT_LE(l->mapTo(f.OhjeInfo, QPoint(l->width(), 0)).x(), f.OhjeInfo->width());
            }
        }
    }
}

TEST_F(MainFrmTest, InstructionPanelSplitsTheTextAndSwitchesPages)
{
    TVL4 &f = luo();
    // Twelve parts for eleven labels: "Otsikko" goes to label 0, a to i go to labels 1 to 9, and
    // the last label takes the rest unsplit, as "j;k".
    f.SetOhjeTeksti(QStringLiteral("Otsikko;a;b;c;d;e;f;g;h;i;j;k"));
    EXPECT_EQ(f.NaytaDataInfo->currentWidget(), f.OhjeInfo);
    EXPECT_TRUE(tabNakyy(f.OhjeInfo));
    EXPECT_FALSE(tabNakyy(f.VelmoraProInfo));
    EXPECT_EQ(f.OhjeText[0]->text(), QStringLiteral("Otsikko"));
    EXPECT_EQ(f.OhjeText[9]->text(), QStringLiteral("i"));
    EXPECT_EQ(f.OhjeText[10]->text(), QStringLiteral("j;k"));

    // A shorter text empties the labels it does not reach.
    f.SetOhjeTeksti(QStringLiteral("Lyhyt;rivi"));
    EXPECT_EQ(f.OhjeText[1]->text(), QStringLiteral("rivi"));
    EXPECT_TRUE(f.OhjeText[2]->text().isEmpty());
    EXPECT_TRUE(f.OhjeText[10]->text().isEmpty());

    // An empty text closes the instruction page: its tab is hidden and the VelmoraProInfo page
    // comes back in front.
    f.SetOhjeTeksti(QString());
    EXPECT_EQ(f.NaytaDataInfo->currentWidget(), f.VelmoraProInfo);
    EXPECT_FALSE(tabNakyy(f.OhjeInfo));
    EXPECT_TRUE(tabNakyy(f.VelmoraProInfo));

    // The sibling-data page stays in front while instructions change.
    f.NaytaDataInfo->setCurrentWidget(f.SR_Nayta);
    // The instruction tab still becomes visible, but it is not brought to the front as it is from
    // the other pages tried above.
    f.SetOhjeTeksti(QStringLiteral("Otsikko;rivi"));
    EXPECT_EQ(f.NaytaDataInfo->currentWidget(), f.SR_Nayta);
    EXPECT_TRUE(tabNakyy(f.OhjeInfo));

    // The model's instructions reach the window through its panel interface.
    OhjePaneeli()->SetOhjeTeksti(QStringLiteral("Malli;teksti"));
    EXPECT_EQ(f.OhjeText[0]->text(), QStringLiteral("Malli"));
}

TEST_F(MainFrmTest, ToolButtonsReleaseEachOtherOnAPageAndAllOnReset)
{
    TVL4 &f = luo();
    // The drawing buttons refuse without an edit layer.
    auto *rivi = new QTreeWidgetItem(f.TasoView, QStringList{QStringLiteral("Tiet")});
    rivi->setData(0, TVL4::TasoKuvaRooli, 3);
    // setChecked() emits toggled but not clicked, so the release of the other button is tested for
    // changes made by code as well as by mouse.
    f.LisaaPisteButton->setChecked(true);
    f.LisaaViivaButton->setChecked(true);
    EXPECT_FALSE(f.LisaaPisteButton->isChecked());
    EXPECT_TRUE(f.LisaaViivaButton->isChecked());
    f.LisaaViivaButton->setChecked(false);
    EXPECT_FALSE(f.LisaaViivaButton->isChecked()); // every button of a group may be up

    // Buttons of different pages stay down together until everything is released.
    f.LisaaAlueButton->setChecked(true);
    f.PoistaKokoButton->setChecked(true);
    f.PLPiirraButton->setChecked(true);
    f.SRkasviButton->setChecked(true);
    f.Status_Mitta->setText(QStringLiteral("Etäisyys: 5.00 m"));
    // Checked after three presses on other pages, so it shows that a press releases only buttons
    // of its own page. The reset below then has several buttons to release at once.
    EXPECT_TRUE(f.LisaaAlueButton->isChecked());
    f.ResetToolButton();
    for (QToolButton *b : f.TyokaluNapit)
        EXPECT_FALSE(b->isChecked()) << b->objectName().toStdString();
    EXPECT_TRUE(f.Status_Mitta->text().isEmpty());

    // Changing the tool page releases the buttons and clears the measuring texts and instruction.
    f.EditKokoButton->setChecked(true);
    f.MittaText1->setText(QStringLiteral("x"));
    f.Mitta->setText(QStringLiteral("12.00 m"));
    f.SetOhjeTeksti(QStringLiteral("Otsikko;rivi"));
    // ZoomPage has been current since the start, so this is a real change of page. Setting the
    // page that is already current would emit no signal and release nothing.
    f.MenuPageControl->setCurrentWidget(f.LisaaPage);
    EXPECT_FALSE(f.EditKokoButton->isChecked());
    EXPECT_TRUE(f.MittaText1->text().isEmpty());
    EXPECT_TRUE(f.Mitta->text().isEmpty());
    EXPECT_EQ(f.NaytaDataInfo->currentWidget(), f.VelmoraProInfo);
}

TEST_F(MainFrmTest, MeasuringButtonsShowTheirTextsOrTheStatusLine)
{
    TVL4 &f = luo();
    f.MittaaPituusButton->setChecked(true);
    EXPECT_EQ(f.MittaText1->text(), QStringLiteral("Mittaa pituus"));
    EXPECT_EQ(f.MittaText4->text(), QStringLiteral("lopeta hiiren oikealla. "));
    EXPECT_EQ(f.NaytaDataInfo->currentWidget(), f.MittaData);

    // The language changes while the window is open. The texts are picked at the press, so the
    // next button already shows Swedish, although the captions were not switched.
    SetKieli(TKieli::Ruotsi);
    f.MittaaAlaButton2->click(); // the narrow bar presses the wide bar's button
    EXPECT_TRUE(f.MittaaAlaButton->isChecked());
    EXPECT_FALSE(f.MittaaPituusButton->isChecked());
    EXPECT_EQ(f.MittaText1->text(), QStringLiteral("Mäter arealen"));
    EXPECT_EQ(f.MittaText2->text(), QStringLiteral("Rita området som ska mätas"));

    // A left panel narrower than 60 pixels: the status line opens instead.
    f.ResetToolButton();
    f.Aseta_Vasen_Paneeli(40);
    // Emptied by hand so that the check below shows the press wrote nothing here. At 40 pixels the
    // page would be too narrow to read, and the status line, hidden until now, is opened for the
    // result.
    f.MittaText1->clear();
    f.MittaaPituusButton->setChecked(true);
    EXPECT_TRUE(f.MittaText1->text().isEmpty());
    EXPECT_FALSE(f.StatusPanel->isHidden());
    EXPECT_TRUE(f.mmi_tilarivi->isChecked());
}

TEST_F(MainFrmTest, PanelKeysAndMenuItemsSwitchThePanels)
{
    TVL4 &f = luo();
    // Changed after the window was built at the default width of 200, so the 230 seen below proves
    // that opening the panel reads the setting at that moment.
    Asetus_Vasenreunaleveys = 230;
    nappain(&f, Qt::Key_F11);
    EXPECT_EQ(f.Param_Panel->width(), 0);
    EXPECT_EQ(f.Param_Splitter->Koko(), 0);
    EXPECT_FALSE(f.mmi_kartta_ja_tasoikkunat->isChecked());
    nappain(f.TasoView, Qt::Key_F11); // from a child: the window sees it once
    // Handled twice, the key would open the panel and close it again, and the width would be 0
    // here.
    EXPECT_EQ(f.Param_Panel->width(), 230);
    EXPECT_EQ(f.Param_Splitter->Koko(), 8);

    f.Status_Mitta->setText(QStringLiteral("x"));
    // F12 changes to the narrow bar and closes the left panel with it, and also empties the
    // measuring text. The second press brings back both the wide bar and the panel at 230.
    nappain(&f, Qt::Key_F12);
    EXPECT_TRUE(f.Speed_Panel->isHidden());
    EXPECT_FALSE(f.Suppea_panel->isHidden());
    EXPECT_EQ(f.Param_Panel->width(), 0);
    EXPECT_TRUE(f.Status_Mitta->text().isEmpty());
    nappain(&f, Qt::Key_F12);
    EXPECT_FALSE(f.Speed_Panel->isHidden());
    EXPECT_EQ(f.Param_Panel->width(), 230);

    f.mmi_tilarivi->trigger();
    EXPECT_FALSE(f.StatusPanel->isHidden());
    f.mmi_kartan_vierityspalkit->trigger();
    EXPECT_TRUE(f.VaakaScrollBar->isHidden());
    f.mmi_laajapainikevalikko->trigger();
    EXPECT_FALSE(f.Suppea_panel->isHidden());
    f.mmi_kartta_ja_tasoikkunat->trigger();
    EXPECT_EQ(f.Param_Panel->width(), 0);

    // The maps-and-layers buttons close both panels and open them at their set heights.
    Asetus_Karttakorkeus = 70;
    Asetus_Tasokorkeus = 100;
    f.Kartat_Tasot_off_Button->click();
    EXPECT_EQ(f.Param1_Panel->height(), 0);
    EXPECT_EQ(f.Param2_Panel->height(), 0);
    EXPECT_FALSE(f.Kartat_Tasot_on_Button->isHidden());
    f.Kartat_Tasot_on_Button->click();
    EXPECT_EQ(f.Param1_Panel->height(), 70);
    EXPECT_EQ(f.Param2_Panel->height(), 100);
    EXPECT_TRUE(f.Kartat_Tasot_on_Button->isHidden());
}

TEST_F(MainFrmTest, AgencyXmlMenuItemChecksTheEditLayerBeforeItsWindow)
{
    TVL4 &f = luo();
    f.show();
    EXPECT_TRUE(f.findChildren<Tvl_tike_xml_form *>().isEmpty());
    vl::TDialogiKasikirjoitus skripti;
    vl_test::MessageRecorder viestit;
    f.mmi_lue_tike_xml->trigger(); // no edit layer: told, nothing shown
    ASSERT_EQ(viestit.count(), 1);
    // A further recorder catches the reference message, so the expected wording comes from the
    // message routine itself and the count in viestit is not disturbed.
    vl_test::MessageRecorder odotettu;
    Msg_Lisaystaso_Ei_Valittu();
    EXPECT_EQ(viestit.last().Msg, odotettu.last().Msg);
    EXPECT_TRUE(skripti.Naytetyt.isEmpty());
    f.mmi_lue_tike_xml->trigger(); // the same window again
    // The form is created on the first request even though it was refused, and the second request
    // reuses it: two triggers, one child window.
    EXPECT_EQ(f.findChildren<Tvl_tike_xml_form *>().size(), 1);
}

TEST_F(MainFrmTest, CloseWritesTheSettingsAndARefusalKeepsTheWindowOpen)
{
    // A section the program does not use itself. Saving must update its own keys and leave this
    // one in place.
    kirjoita(QStringLiteral("VL3.INI"), "[Oma]\r\nAvain=arvo\r\n");
    int kysymykset = 0;
    bool saaSulkea = false;
    // Installed before luo(), because the start-up already calls it when it opens the empty map.
    KarttaToiminnot.CanClose = [&](bool) {
        ++kysymykset;
        return saaSulkea;
    };
    TVL4 &f = luo();
    kysymykset = 0; // the start-up asked once when it opened the empty map
    f.show();
    f.resize(820, 560);
    f.Aseta_Vasen_Paneeli(240);
    EXPECT_FALSE(f.close());
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(kysymykset, 1);
    // The close was refused, yet the file already holds the new values: settings are written
    // whatever the answer is. The 820 comes from resize() and the 240 from Aseta_Vasen_Paneeli().
    const QString ini = lueIni(QStringLiteral("VL3.INI"));
    EXPECT_TRUE(ini.contains(QStringLiteral("Vasenreunaleveys=240"))) << ini.toStdString();
    EXPECT_TRUE(ini.contains(QStringLiteral("Velmora leveys=820"))) << ini.toStdString();
    EXPECT_TRUE(ini.contains(QStringLiteral("Avain=arvo")));
    EXPECT_EQ(Asetus_Vasenreunaleveys, 240);

    saaSulkea = true;
    EXPECT_TRUE(f.close());
    EXPECT_FALSE(f.isVisible());
}

TEST_F(MainFrmTest, SettingsThatCannotBeWrittenAreToldOnSaveAndClose)
{
    TVL4 &f = luo();
    kirjoita(QStringLiteral("tiedosto"), "x"); // a file where a folder should be: fails for root too
    const QString kansio = Kansio + QStringLiteral("/tiedosto");
    // Redirected only after the window is built, so the start-up uses the working folder and just
    // the writes under test fail.
    f.State->VL3_DIR = kansio;
    KarttaToiminnot.CanClose = [](bool) { return true; };
    // One action that saves something, and the full path of the file that the message must name.
    // The actions refer to the window and the folder of the running test.
    struct Tapaus {
        const char *nimi;
        std::function<void()> tee;
        QString tied;
    };
    const Tapaus tapaukset[] = {
        {"map file remembered", [&] { f.Talleta_Kartta_tiedosto(Kansio + QStringLiteral("/a.V3K")); },
         kansio + QStringLiteral("/yhteiset.ini")},
        {"close", [&] { f.close(); }, kansio + QStringLiteral("/VL3.INI")},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        // Cleared for each case, so a count of 1 means that one failed write gives one message,
        // not one for each key.
        Viestit.clear();
        t.tee();
        ASSERT_EQ(Viestit.count(), 1);
        EXPECT_TRUE(Viestit.last().Msg.startsWith(QStringLiteral("Tiedostoa ") + t.tied + QStringLiteral(" ei voitu kirjoittaa.")))
            << Viestit.last().Msg.toStdString();
    }
}

TEST_F(MainFrmTest, LastMapOpensAndItsNodeIsMarked)
{
    // The maps folder has a "kartat" subfolder: the tree comes from there.
    const QString kartat = Kansio + QStringLiteral("/kartat");
    for (const char *k : {"/kartat/sub", "/kartat/WMS", "/kartat/Loki"})
        ASSERT_TRUE(QDir().mkpath(Kansio + QLatin1String(k)));
    // The tree should list maps whatever the case of their extension, so A.v3k counts. The folders
    // WMS and Loki, the text file and d.V3K.bak should be left out.
    for (const char *n : {"kartat/b.V3K", "kartat/A.v3k", "kartat/sub/c.V3K", "kartat/WMS/x.V3K",
                          "kartat/Loki/y.V3K", "kartat/notes.txt", "kartat/d.V3K.bak"})
        kirjoita(QString::fromLatin1(n), "x");
    kirjoita(QStringLiteral("yhteiset.ini"),
             "[Polkuasetukset]\r\nKartta=" + (kartat + QStringLiteral("/sub/c.V3K")).toUtf8() + "\r\n");
    QStringList luetut;
    // Replaces the reading of the map, since the files hold just an "x". The recorded names show
    // which map was read and how many times.
    KarttaToiminnot.Read_Kartta = [&](const QString &n) { luetut << n; };
    TVL4 &f = luo();

    // Three rows remain: the folder sub first, then the maps A and b, shown without their
    // extension.
    ASSERT_EQ(f.KarttaView->topLevelItemCount(), 3);
    QTreeWidgetItem *sub = f.KarttaView->topLevelItem(0);
    EXPECT_EQ(sub->text(0), QStringLiteral("sub"));
    // The number under Qt::UserRole tells the kind of row: 2 for a folder, 3 for the open map and
    // 1 for a map that is not open.
    EXPECT_EQ(sub->data(0, Qt::UserRole).toInt(), 2);
    EXPECT_EQ(f.KarttaView->topLevelItem(1)->text(0), QStringLiteral("A"));
    EXPECT_EQ(f.KarttaView->topLevelItem(2)->text(0), QStringLiteral("b"));
    ASSERT_EQ(sub->childCount(), 1);
    EXPECT_EQ(sub->child(0)->data(0, Qt::UserRole).toInt(), 3); // the open map
    // The folder of the open map is expanded at start; otherwise the marked row would be out of
    // sight.
    EXPECT_TRUE(sub->isExpanded());
    EXPECT_EQ(luetut, QStringList{kartat + QStringLiteral("/sub/c.V3K")});
    EXPECT_EQ(f.State->KarttaFile, kartat + QStringLiteral("/sub/c.V3K"));
    EXPECT_EQ(f.StatusPanelText(1), f.State->KarttaFile);
    // The caption routine runs last at start and gives the list its plain column caption.
    EXPECT_EQ(f.TasoView->headerItem()->text(0), QStringLiteral("Tasot"));

    // Opening another map later moves the mark; the name matches without regard to case.
    f.avaa_kartta(kartat + QStringLiteral("/a.V3K"));
    EXPECT_EQ(f.State->KarttaFile, kartat + QStringLiteral("/a.V3K"));
    EXPECT_EQ(f.KarttaView->topLevelItem(1)->data(0, Qt::UserRole).toInt(), 3);
    EXPECT_EQ(sub->child(0)->data(0, Qt::UserRole).toInt(), 1);
    EXPECT_EQ(f.TasoView->headerItem()->text(0), QStringLiteral("Tasot: a.V3K"));
}

TEST_F(MainFrmTest, MissingLastMapLeavesTheOpenMapAndShiftSkipsIt)
{
    kirjoita(QStringLiteral("yhteiset.ini"), "[Polkuasetukset]\r\nKartta=puuttuu.V3K\r\n");
    int suljetut = 0;
    KarttaToiminnot.Close_Tasot = [&] { ++suljetut; };
    TVL4 &f = luo();
    ASSERT_EQ(Viestit.count(), 1);
    EXPECT_TRUE(Viestit.last().Msg.contains(QStringLiteral("puuttuu.V3K"))) << Viestit.last().Msg.toStdString();
    EXPECT_EQ(suljetut, 0); // checked before the open map is let go
    // Neither the missing map nor the empty one is open after the refusal; the name stays empty.
    EXPECT_TRUE(f.State->KarttaFile.isEmpty());
    Ikkuna.reset();

    kirjoita(QStringLiteral("tila.V3K"), "x");
    kirjoita(QStringLiteral("yhteiset.ini"), "[Polkuasetukset]\r\nKartta=tila.V3K\r\n");
    // Stands for the user holding Shift during the start. It is set just around the construction
    // and cleared at once, so later events in the test do not see it.
    vl::setEventModifiers(Qt::ShiftModifier);
    TVL4 &g = luo();
    vl::clearEventModifiers();
    // tila.V3K exists and is named as the last map, but Shift makes the start-up open the empty
    // map instead. The message count is still the 1 from the first window, so skipping is silent.
    EXPECT_EQ(g.State->KarttaFile, Viimeinen_Kartta(g.State->Tila_DIR, QString()));
    EXPECT_EQ(Viestit.count(), 1);
}

TEST_F(MainFrmTest, EditMenuItemsSetTheirFlagAndNeedAnEditLayer)
{
    TVL4 &f = luo();
    ASSERT_EQ(f.MuokkausTaso(), -1);
    // Called directly to learn the exact text of the refusal, then cleared. The later comparison
    // therefore holds whatever the wording is.
    Msg_Valitse_Muokattava_Taso();
    const QString valitse = Viestit.last().Msg;
    Viestit.clear();

    f.PoistaOsaButton->setChecked(true);
    Viestit.clear(); // the button itself refuses without an edit layer
    f.mmi_kuvion_piste->trigger();
    EXPECT_FALSE(f.menu_cmd_PoistaOsa); // cleared: no later press deletes unasked
    EXPECT_FALSE(f.PoistaOsaButton->isChecked());
    ASSERT_EQ(Viestit.count(), 1);
    EXPECT_EQ(Viestit.last().Msg, valitse);

    // With a layer being edited the instruction shows instead.
    auto *rivi = new QTreeWidgetItem(f.TasoView, QStringList{QStringLiteral("Tiet")});
    rivi->setData(0, TVL4::TasoKuvaRooli, 3);
    ASSERT_EQ(f.MuokkausTaso(), 0);
    f.mmi_koko_kuvio->trigger();
    EXPECT_TRUE(f.menu_cmd_PoistaKoko);
    // Still the one message from the refusal above: with a layer in edit the menu item raises
    // none.
    EXPECT_EQ(Viestit.count(), 1);
    EXPECT_EQ(f.NaytaDataInfo->currentWidget(), f.OhjeInfo);
    EXPECT_EQ(f.OhjeText[0]->text(), QStringLiteral("Poista kuvio"));

    f.mmi_vari->trigger();
    EXPECT_TRUE(f.menu_cmd_Vari);
    // This item works by pressing the tool button itself, unlike the two before it, which are seen
    // through their flags.
    f.mmi_viiva->trigger();
    EXPECT_TRUE(f.LisaaViivaButton->isChecked());
}

// Counts the calls and keeps the size and format of the image it was given. Muoto starts as
// Format_Invalid, so a render that did not happen cannot pass for a right one.
struct TKirjaavaKasittelija : IKarttaBoxKasittelija {
    int Renderit = 0, Alas = 0, Liike = 0, Ylos = 0;
    QSize Koko;
    QImage::Format Muoto = QImage::Format_Invalid;
    void KarttaBoxRender(QImage &kuva) override
    {
        ++Renderit;
        Koko = kuva.size();
        Muoto = kuva.format();
        // Leaves a red pixel as a mark. Finding it later through Kuva() proves that the handler
        // drew into the box's own image and not into a copy.
        kuva.setPixel(0, 0, qRgb(255, 0, 0));
    }
    void KarttaBoxMouseDown(QMouseEvent *) override { ++Alas; }
    void KarttaBoxMouseMove(QMouseEvent *) override { ++Liike; }
    void KarttaBoxMouseUp(QMouseEvent *) override { ++Ylos; }
};

TEST_F(MainFrmTest, MapBoxRendersQueuedIntoItsImageAndPassesTheMouseOn)
{
    TVL4 &f = luo();
    TKirjaavaKasittelija k;
    f.KarttaBox->SetKasittelija(&k);
    f.KarttaBox->resize(320, 240);
    // Handles the renders that the start and the resize have queued. The counter is zeroed after
    // that, so it counts just the two requests below.
    QCoreApplication::processEvents();
    k.Renderit = 0;

    f.KarttaBox->Invalidate();
    f.KarttaBox->Invalidate(); // requests before the render merge into one
    EXPECT_EQ(k.Renderit, 0);  // never inside the request
    EXPECT_TRUE(f.KarttaBox->RenderPending());
    // Runs the queued render: two requests must give a count of 1, at the size 320 by 240 set
    // above.
    QCoreApplication::processEvents();
    EXPECT_EQ(k.Renderit, 1);
    EXPECT_FALSE(f.KarttaBox->RenderPending());
    EXPECT_EQ(k.Koko, QSize(320, 240));
    EXPECT_EQ(k.Muoto, QImage::Format_RGB32);
    EXPECT_EQ(f.KarttaBox->Kuva().pixel(0, 0), qRgb(255, 0, 0));

    const QPointF p(10, 20);
    // The events follow Qt's rule for buttons: a press names the left button and reports it held,
    // a move names none but reports it held, and a release names it with none held.
    QMouseEvent alas(QEvent::MouseButtonPress, p, f.KarttaBox->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    QMouseEvent liike(QEvent::MouseMove, p, f.KarttaBox->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent ylos(QEvent::MouseButtonRelease, p, f.KarttaBox->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(f.KarttaBox, &alas);
    QApplication::sendEvent(f.KarttaBox, &liike);
    QApplication::sendEvent(f.KarttaBox, &ylos);
    EXPECT_EQ(k.Alas, 1);
    EXPECT_EQ(k.Liike, 1);
    EXPECT_EQ(k.Ylos, 1);
    // The handler is a local object, while the window lives until TearDown(). Detaching it here
    // keeps the box from calling a handler that no longer exists.
    f.KarttaBox->SetKasittelija(nullptr);
}

} // namespace

// A message box given no caption, and the view's information box, show the program's title.
TEST_F(MainFrmTest, MessageBoxesWithoutACaptionShowTheProgramTitle)
{
    AlustaSovellus();
    luo();
    // g_Kartta is created together with the window, so luo() must come first even though its
    // result is not used.
    ASSERT_TRUE(g_Kartta);
    g_Kartta->ShowMessage(QStringLiteral("x"));
    ASSERT_EQ(Viestit.count(), 1);
    // The caption is already filled in when the call reaches the recorder; it does not arrive
    // empty. It is the plain program name, not the main window's title with the version.
    EXPECT_EQ(Viestit.calls().front().Caption, QStringLiteral("Velmora Pro"));

    // Caption is left unset on purpose of the check. The dialog is created but not run, so nothing
    // waits for a button, and the unique_ptr deletes it.
    TMessageDlgCall kutsu;
    kutsu.Msg = QStringLiteral("y");
    kutsu.DlgType = mtInformation;
    kutsu.Buttons = mbOK;
    kutsu.ButtonCaptions = MsgDlgCaptions(TMsgDlgKieli::Suomi);
    std::unique_ptr<TMessageForm> d(CreateMessageDialog(kutsu));
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Velmora Pro"));
}
