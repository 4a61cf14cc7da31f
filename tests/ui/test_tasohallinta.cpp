// The layers manager and the layer properties dialog on the real main window over maps on
// disk: the kind chooser, adding every kind (with the dialogs answered through the seam), the
// pages of each kind and what OK applies, moving a layer, reordering, copying, loading and
// removing layers (tile folders confined), and the tile fetch over the recording link.
#include "link/vl_DDElinkkiFrm.h"
#include "platform/vl_dde.h"
#include "support/vl_fake_link.h"
#include "support/vl_fake_messages.h"
#include "support/vl_testenv.h"

#include "model/vl_Undo.h"
#include "model/vl_asetukset.h"
#include "model/vl_global.h"
#include "model/vl_kuviot.h"
#include "model/vl_state.h"
#include "model/vl_taso.h"
#include "model/vl_tasot.h"
#include "model/vl_viestit.h"
#include "platform/vl_tiedostodlg.h"
#include "ui/dialogs/vl_TasoTyyppiFrm.h"
#include "ui/dialogs/vl_TasonTyyppinValintaFrm.h"
#include "ui/dialogs/vl_dialogisauma.h"
#include "ui/dialogs/vl_kuvaMK_form.h"
#include "ui/dialogs/vl_startup.h"
#include "ui/window/mainfrm.h"
#include "ui/window/mainfrm_kartat.h"
#include "ui/window/vl_linkki_ikkuna.h"
#include "ui/window/vl_tasoMain_frm.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QImage>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace vl_test;

namespace {

// Drives the layers manager and its dialogs over map files that the tests write themselves.
// teeKartta saves a map through temporary globals, avaa opens the real window on it and builds the
// manager, and the tests then click the manager's buttons. Modal dialogs are answered by a script
// queued before the click, one answer for each dialog in the order they open, while messages and
// file dialogs go to a recorder and a callback. Results are read from the global layer list, the
// tree view and the disk. The tile tests add a recording link, or a real helper process, for the
// fetch.
void kirjoita(const QString &polku, const QByteArray &b)
{
    QDir().mkpath(QFileInfo(polku).path());
    QFile f(polku);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
}

// Makes a figure with a single two-point line rising 100 in both directions: viiva(10) runs from
// (10, 50) to (110, 150). The extent is reset before the points are fed to SetXYZ, so that it
// covers just these points.
std::unique_ptr<TKuvio> viiva(long double x, long double y = 50)
{
    auto k = std::make_unique<TKuvio>();
    k->KuvioTyyppi = QStringLiteral("VIIVA");
    auto *v = k->AddNew<TPolyLineData>();
    v->type_set(0);
    v->PointList = {XYZ_Type{x, y, 0, 0}, XYZ_Type{x + 100, y + 100, 0, 0}};
    k->Reset_MinMaxXYZ();
    for (const XYZ_Type &p : v->PointList)
        k->SetXYZ(p);
    return k;
}

// Does nothing when run. It only occupies the undo stack, so that a test can see the stack being
// emptied.
struct TTyhjaUndo : TUndoItem {
    void DoCommand() override {}
    void Undo() override {}
    void Redo() override {}
};

// One layer of a test map. For the tile kinds tied is a folder name under WMS, for the others a
// file name. x and y place the first point of the layer's line and have no effect on picture and
// tile layers, which get none.
struct TTasoKuvaus {
    const char *nimi;
    int32_t laji;
    QString tied;
    long double x = 0, y = 50;
};

// Owns the temporary folder, the window and the manager. A test calls teeKartta first and avaa
// second, because the window reads the map file while it is being built.
class TasoHallinta : public GlobalsTest {
protected:
    void SetUp() override
    {
        GlobalsTest::SetUp();
        RegisterTasoClasses();
        Kansio = tempDir();
        Tila = Kansio + QStringLiteral("/tila");
        QDir().mkpath(Tila);
        AsetaOhjelmaKansio(Kansio);
        // The customer folder and the map root are the same folder here, so the map, its layer
        // files and the WMS tile folders all lie under Tila.
        kirjoita(Kansio + QStringLiteral("/yhteiset.ini"),
                 "[Polkuasetukset]\r\nVelmora=" + Kansio.toUtf8() + "\r\nAsiakas=" + Tila.toUtf8() +
                     "\r\nKarttajuuri=" + Tila.toUtf8() + "\r\nKartta=" + kartta().toUtf8() + "\r\n");
        // A fixed day makes the default name of a fetched layer predictable. TearDown puts the
        // real clock back, because the function is static and outlives the fixture.
        Tvl_TasoTyyppiForm::Tanaan = [] { return QDate(2025, 7, 14); };
    }
    void TearDown() override
    {
        // The manager was built on the window, so it must go before it. Were the window destroyed
        // first, a manager that is its Qt child would be deleted twice.
        M.reset();
        W.reset();
        // The callback set by a test refers to that test's local variables and must not outlive
        // it.
        vl::SetTiedostoDlgVastaaja({});
        Tvl_TasoTyyppiForm::Tanaan = [] { return QDate::currentDate(); };
        AsetaOhjelmaKansio(QString());
    }

    QString kartta() const { return Tila + QStringLiteral("/tila.V3K"); }
    QString tied(const QString &nimi) const { return Tila + QLatin1Char('/') + nimi; }

    // Writes the map to disk without a window. The state and the layer list are locals lent to the
    // globals for the time of saving, and each global is cleared before its object is gone, so
    // that the window later starts from null pointers and sets its own.
    void teeKartta(const std::vector<TTasoKuvaus> &tasot)
    {
        TState s;
        g_State = &s;
        s.Tila_DIR = s.Kartta_DIR = Tila;
        {
            // The inner block destroys the layer list while the state it belongs to is still
            // reachable through g_State.
            TTasot t;
            g_Tasot = &t;
            s.KS->WZoom = 1;
            s.KS->WkokoXY = QPoint(600, 400);
            for (const TTasoKuvaus &k : tasot) {
                auto l = std::make_unique<TTaso>();
                l->Data.Nimi = QString::fromUtf8(k.nimi);
                l->Data.Tyyppi = k.laji;
                l->Data.Tied = k.tied;
                l->Status = 1;
                // Pictures and tiles get their content from image files, so only the other kinds
                // receive a line.
                if (k.laji != Taso_Kuva && !(k.laji == Taso_WMS || k.laji == Taso_WMS2))
                    l->AddKuvio(viiva(k.x, k.y));
                t.AddTaso(std::move(l));
            }
            EXPECT_TRUE(t.SaveAs_Kartta(kartta()));
            g_Tasot = nullptr;
        }
        g_State = nullptr;
    }

    // The window over the map and the manager as the window opens it.
    void avaa()
    {
        W = std::make_unique<TVL4>();
        W->resize(1100, 800);
        W->show();
        // Showing a window can post events that post further ones, hence several rounds before the
        // map is checked.
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        // A failure here returns from avaa only and leaves M null, so this is the first thing to
        // look at when a test crashes on M.
        ASSERT_EQ(g_State->KarttaFile, kartta());
        M = std::make_unique<Tvl_TasoMain_Form>(W.get());
        // The manager is not shown here, so its view is filled by an explicit call.
        M->Update_TasotView();
    }
    // Names in list order, which is also the row order of the manager's view: index 0 is the top
    // row.
    QStringList nimet() const
    {
        QStringList n;
        for (const auto &t : g_Tasot->TasoList)
            n << t->Data.Nimi;
        return n;
    }
    // Replaces the whole selection. The rows must exist, since topLevelItem gives null for an
    // index outside the view. An index means the row's present place, so it shifts after an
    // addition or a removal.
    void valitse(std::initializer_list<int> rivit)
    {
        M->TasotView->clearSelection();
        for (int r : rivit)
            M->TasotView->topLevelItem(r)->setSelected(true);
    }
    // Pages that do not belong to a kind stay in the tab widget and are only hidden, so visibility
    // is tested and not the tab count.
    static QStringList nakyvat(Tvl_TasoTyyppiForm &d)
    {
        QStringList s;
        for (int i = 0; i < d.Page->count(); ++i)
            if (d.Page->isTabVisible(i))
                s << d.Page->widget(i)->objectName();
        return s;
    }
    // Answers the chooser with item i and OK (or Cancel for -1).
    static void valinta(vl::TDialogiKasikirjoitus &k, int i)
    {
        // The index is captured by value, because the answer runs later, when the dialog opens,
        // and this function has returned by then.
        k.vastaa([i](QDialog &d) {
            auto &v = static_cast<Tvl_TasonTyyppinValintaForm &>(d);
            // A choice made in an earlier round must not be remembered. The tests rely on the
            // positions: 0 is the general layer, 4 the picture and 5 the aerial photo.
            EXPECT_EQ(v.ItemIndex(), 0); // item 0 on every activation
            if (i < 0)
                return vl::Paina(d, "CancelBtn");
            v.SetItemIndex(i);
            vl::Paina(d, "OKBtn");
        });
    }

    QString Kansio, Tila;
    // Declared before the manager, so that even without TearDown the manager would be destroyed
    // first.
    std::unique_ptr<TVL4> W;
    std::unique_ptr<Tvl_TasoMain_Form> M;
};

TEST_F(TasoHallinta, KindChooserHasSevenItemsOrNineInForestMode)
{
    for (bool metsa : {false, true}) {
        YN_Metsamoodi = metsa;
        Tvl_TasonTyyppinValintaForm v;
        // Any index other than 0 serves here: Aktivoi has to bring the choice back to the first
        // item.
        v.SetItemIndex(3);
        v.Aktivoi();
        EXPECT_EQ(v.Maara(), metsa ? 9 : 7);
        EXPECT_EQ(v.ItemIndex(), 0);
    }
    YN_Metsamoodi = false;
}

TEST_F(TasoHallinta, AddAGeneralLayerAfterACancelOrNothingAfterTheChoosersCancel)
{
    teeKartta({{"Tiet", Taso_Yleinen, QStringLiteral("tila_0.V3T")}});
    // With tila_0 used by the map and tila_1 lying on disk outside it, the first free name for the
    // new layer is tila_2.v3t.
    kirjoita(tied(QStringLiteral("tila_1.v3t")), "x"); // on disk: never reused
    avaa();
    MessageRecorder msgs;
    {
        vl::TDialogiKasikirjoitus k;
        valinta(k, 0);
        // Cancel in the properties returns to the chooser instead of ending the addition, which is
        // why two more answers are queued for a single click.
        k.vastaa([](QDialog &d) { vl::Paina(d, "CancelBtn"); }); // back to the chooser
        valinta(k, 0);
        k.vastaa([](QDialog &d) {
            auto &p = static_cast<Tvl_TasoTyyppiForm &>(d);
            EXPECT_EQ(nakyvat(p), QStringList({"Muu", "Siirto"}));
            EXPECT_EQ(p.Aktiivinen(), p.Muu);
            EXPECT_EQ(p.TasoNimiEdit->text(), QStringLiteral("Yleinen"));
            // An emptied name field makes OK fall back to the name "Uusi taso".
            p.TasoNimiEdit->clear();
            vl::Paina(d, "OKBtn");
        });
        // Building the map may have left the change flag set. Cleared here, it can only be the
        // addition that sets it.
        g_Tasot->Set_Muutos_False();
        M->LisaaTasoButton->click();
        EXPECT_EQ(k.Naytetyt, QStringList({"vl_TasonTyyppinValintaForm", "vl_TasoTyyppiForm", "vl_TasonTyyppinValintaForm",
                                           "vl_TasoTyyppiForm"}));
    }
    // A general layer is put first in the list, unlike the picture and tile layers further down,
    // which are appended.
    ASSERT_EQ(nimet(), QStringList({"Uusi taso", "Tiet"}));
    const TTaso &t = *g_Tasot->Taso(0);
    EXPECT_EQ(t.Data.Tyyppi, Taso_Yleinen);
    EXPECT_EQ(t.Data.Tied, QStringLiteral("tila_2.v3t"));
    EXPECT_EQ(t.Status, 1);
    EXPECT_EQ(t.Status2, 0);
    EXPECT_TRUE(g_Tasot->Muutos);
    EXPECT_EQ(M->Valitut(), QList<int>{0});
    EXPECT_EQ(M->TasotView->topLevelItem(0)->text(1), QStringLiteral("Yleinen"));
    {
        vl::TDialogiKasikirjoitus k;
        valinta(k, -1);
        M->LisaaTasoButton->click();
    }
    EXPECT_EQ(g_Tasot->Count(), 2);
    // Saved and opened again: the same list.
    ASSERT_TRUE(g_Tasot->Save_Kartta());
    // Destroying the window drops the layer list from memory, so the names compared below can only
    // come from the saved files.
    M.reset();
    W.reset();
    avaa();
    EXPECT_EQ(nimet(), QStringList({"Uusi taso", "Tiet"}));
    EXPECT_EQ(g_Tasot->Taso(0)->Data.Tied, QStringLiteral("tila_2.v3t"));
}

TEST_F(TasoHallinta, APictureIsPlacedByScaleAndResolutionAndAppendedLast)
{
    teeKartta({{"Tiet", Taso_Yleinen, QStringLiteral("tila_0.V3T")}});
    QImage kuva(2000, 1000, QImage::Format_RGB32);
    kuva.fill(QColor(20, 120, 20));
    const QString jpg = tied(QStringLiteral("kuvat/ilma.jpg"));
    QDir().mkpath(QFileInfo(jpg).path());
    ASSERT_TRUE(kuva.save(jpg, "JPG"));
    avaa();
    MessageRecorder msgs;
    // This one callback answers every file dialog of the test, both picture choices included.
    vl::SetTiedostoDlgVastaaja([&](const vl::TTiedostoDlgKutsu &) { return jpg; });
    {
        // No picture chosen: nothing is added.
        vl::TDialogiKasikirjoitus k;
        // OK without fetching a picture ends the whole addition, and the chooser does not come
        // back.
        valinta(k, 4);
        k.vastaa([](QDialog &d) { vl::Paina(d, "OKBtn"); });
        M->LisaaTasoButton->click();
        EXPECT_EQ(g_Tasot->Count(), 1);
    }
    vl::TDialogiKasikirjoitus k;
    valinta(k, 4);
    k.vastaa([](QDialog &d) {
        auto &p = static_cast<Tvl_TasoTyyppiForm &>(d);
        EXPECT_EQ(nakyvat(p), QStringList({"Rasteri"}));
        EXPECT_FALSE(p.NaytaKuva->isEnabled());
        p.vasreu->setText(QStringLiteral("3400000"));
        p.ylareu->setText(QStringLiteral("7000000"));
        // The edges come from pixels, resolution and scale: 2000 px at 300 dpi is 0.1693 m on
        // paper, times 5000 gives 847 m to add to the left edge. Likewise 1000 px gives 423 m to
        // take from the top edge, 7000000 - 423 = 6999577. The left and top edges must therefore
        // be typed in first.
        vl::Paina(d, "HaeKuva");
        EXPECT_EQ(p.oikreu->text(), QStringLiteral("3400847"));
        EXPECT_EQ(p.alareu->text(), QStringLiteral("6999577"));
        EXPECT_EQ(p.Scale->currentText(), QStringLiteral("1:2"));
        EXPECT_EQ(p.PixelFormat->currentText(), QStringLiteral("24 bit"));
        EXPECT_EQ(p.Colorspace->currentIndex(), 0);
        EXPECT_EQ(p.Performance->currentText(), QStringLiteral("Nopeus"));
        EXPECT_TRUE(p.NaytaKuva->isEnabled());
        // The same file again: no scale dialog, the edges kept.
        p.vasreu->setText(QStringLiteral("3400000"));
        vl::Paina(d, "HaeKuva");
        EXPECT_EQ(p.oikreu->text(), QStringLiteral("3400847"));
        // The preview: quarter scale, OK and Cancel hidden.
        vl::Paina(d, "NaytaKuva");
        EXPECT_EQ(p.Aktiivinen(), p.Kuva);
        EXPECT_EQ(p.koko->text(), QStringLiteral("JPEG -kuva  ( 2000 * 1000 )"));
        EXPECT_FALSE(p.OKBtn->isVisible());
        EXPECT_TRUE(p.Sulje->isVisible());
        EXPECT_EQ(p.Image1->pixmap().width(), 480);
        vl::Paina(d, "Sulje");
        EXPECT_EQ(p.Aktiivinen(), p.Rasteri);
        vl::Paina(d, "OKBtn");
    });
    // Queued third but run inside the second answer: pressing HaeKuva opens this dialog while the
    // properties are still open.
    k.vastaa([](QDialog &d) {
        auto &mk = static_cast<Tvl_kuvaMK_form &>(d);
        EXPECT_EQ(mk.MK_CBox->currentText(), QStringLiteral("5000"));
        EXPECT_EQ(mk.Tarkkuus_CBox->currentText(), QStringLiteral("300"));
        vl::Paina(d, "OKBtn");
    });
    M->LisaaTasoButton->click();
    // Only one scale dialog is listed although HaeKuva was pressed twice, which proves that
    // choosing the same file again skips it.
    EXPECT_EQ(k.Naytetyt, QStringList({"vl_TasonTyyppinValintaForm", "vl_TasoTyyppiForm", "vl_kuvaMK_form"}));
    ASSERT_EQ(nimet(), QStringList({"Tiet", "Kuvataso"}));
    const TTaso &t = *g_Tasot->Taso(1);
    EXPECT_EQ(t.Data.Tyyppi, Taso_Kuva);
    // The path is stored relative to the map folder and with a backslash, whatever separator the
    // platform uses.
    EXPECT_EQ(t.Data.Tied, QStringLiteral("kuvat\\ilma.jpg"));
    EXPECT_EQ(t.Data.MinTex, 16777217); // 1:2, 24 bit, colour, speed
    // The minimum corner takes the left and bottom edges and the maximum corner the right and top
    // ones, so Y runs upwards: the typed top edge 7000000 ends up in MaxXYZ.Y.
    EXPECT_EQ(double(t.Data.MinXYZ.X), 3400000.0);
    EXPECT_EQ(double(t.Data.MaxXYZ.X), 3400847.0);
    EXPECT_EQ(double(t.Data.MinXYZ.Y), 6999577.0);
    EXPECT_EQ(double(t.Data.MaxXYZ.Y), 7000000.0);
    ASSERT_TRUE(t.JPGMap);
    EXPECT_FALSE(t.JPGMap->Empty());
}

TEST_F(TasoHallinta, AZeroScaleOrResolutionKeepsTheEdges)
{
    teeKartta({});
    QImage kuva(200, 100, QImage::Format_RGB32);
    kuva.fill(Qt::blue);
    const QString jpg = tied(QStringLiteral("k.jpg"));
    ASSERT_TRUE(kuva.save(jpg, "JPG"));
    avaa();
    MessageRecorder msgs;
    vl::SetTiedostoDlgVastaaja([&](const vl::TTiedostoDlgKutsu &) { return jpg; });
    // A zero would divide by zero and "x" is no number. Both must end in the same message, with
    // the right and bottom edges left empty.
    for (const char *arvo : {"0", "x"}) {
        Tvl_TasoTyyppiForm p;
        // The form is used without the manager, so the test sets the new-layer flag and prepares
        // the picture page itself before fetching.
        p.YN_uusi_taso = true;
        p.Kuva_asetukset();
        p.vasreu->setText(QStringLiteral("100"));
        p.ylareu->setText(QStringLiteral("500"));
        vl::TDialogiKasikirjoitus k;
        // Only the resolution is spoiled. The picture is valid and the scale keeps its preset, so
        // the message can only come from this field.
        k.vastaa([arvo](QDialog &d) {
            static_cast<Tvl_kuvaMK_form &>(d).Tarkkuus_CBox->setCurrentText(QString::fromLatin1(arvo));
            vl::Paina(d, "OKBtn");
        });
        msgs.clear();
        p.HaeKuvaClick();
        EXPECT_EQ(p.oikreu->text(), QString()) << arvo;
        EXPECT_EQ(p.alareu->text(), QString());
        ASSERT_EQ(msgs.count(), 1);
        EXPECT_EQ(msgs.last().Msg, QStringLiteral(" Virhe annetuissa arvoissa"));
    }
}

TEST_F(TasoHallinta, EachKindShowsItsPagesAndOkAppliesByTheActivePage)
{
    teeKartta({{"Yleinen1", Taso_Yleinen, QStringLiteral("a.V3T")},
               {"PL", Taso_PL, QStringLiteral("b.V3T")},
               {"Vilj", Taso_Vilj, QStringLiteral("c.V3T")},
               {"MR", Taso_MR, QStringLiteral("d.V3T")},
               {"MK", Taso_MK, QStringLiteral("e.V3T")},
               {"KL", 2024, QStringLiteral("f.V3T")},
               {"Ilma", Taso_WMS, QStringLiteral("2025_07")},
               {"Maasto", Taso_WMS2, QStringLiteral("2025_08")}});
    avaa();
    MessageRecorder msgs;
    g_Tasot->Taso(2)->Data.Analyysi = QStringLiteral("123");
    // The date is kept as days counted from 30 December 1899: 5 March 2024 is stored as 45356 and
    // must come back as the same date in vPaiva.
    g_Tasot->Taso(2)->Data.Paivays = QDate(1899, 12, 30).daysTo(QDate(2024, 3, 5));
    // One case: the row to open, the pages expected for it in tab order, the page in front, and
    // the name and kind the layer must have after OK.
    struct Rivi {
        int taso;
        QStringList sivut;
        const char *aktiivinen;
        const char16_t *nimi; // the name taken
        int32_t laji;
    };
    // The general page and the tile pages have name fields of their own, so the expected name is
    // "N" or "I" by page. Row 5 is the case where OK also changes the kind: its kind is the year
    // itself, so choosing 2026 turns 2024 into 2026.
    for (const Rivi &r : {
             Rivi{0, {"Muu", "Siirto"}, "Muu", u"N", Taso_Yleinen},
             Rivi{1, {"Peruslohko", "Siirto"}, "Peruslohko", u"N", Taso_PL},
             Rivi{2, {"Viljavuus", "Siirto"}, "Viljavuus", u"N", Taso_Vilj},
             Rivi{3, {"Metsareuna"}, "Metsareuna", u"N", Taso_MR},
             Rivi{4, {"Metsakuvio"}, "Metsakuvio", u"N", Taso_MK},
             Rivi{5, {"Kasvulohko", "Siirto"}, "Kasvulohko", u"N", 2026},
             Rivi{6, {"WMS_r"}, "WMS_r", u"I", Taso_WMS},
             Rivi{7, {"WMS2_r"}, "WMS2_r", u"I", Taso_WMS2},
         }) {
        SCOPED_TRACE(r.taso);
        valitse({r.taso});
        vl::TDialogiKasikirjoitus k;
        k.vastaa([&](QDialog &d) {
            auto &p = static_cast<Tvl_TasoTyyppiForm &>(d);
            EXPECT_EQ(nakyvat(p), r.sivut);
            EXPECT_EQ(p.Aktiivinen()->objectName(), QString::fromLatin1(r.aktiivinen));
            EXPECT_FALSE(p.YN_uusi_taso);
            EXPECT_EQ(p.ET, g_Tasot->Taso(r.taso));
            if (r.taso == 2) {
                EXPECT_EQ(p.vnumero->text(), QStringLiteral("123"));
                EXPECT_EQ(p.vPaiva->date(), QDate(2024, 3, 5));
                EXPECT_EQ(p.TasoNimiEdit->text(), QStringLiteral("Vilj"));
            }
            if (r.taso == 5)
                p.vuosi->setCurrentText(QStringLiteral("2026"));
            // All three name fields are filled with telling values. The name that ends up in the
            // layer shows which field OK read, and so that the active page decided it.
            p.TasoNimiEdit->setText(QStringLiteral("N"));
            p.editWMSnimi->setText(QStringLiteral("I"));
            p.EditWMS2nimi->setText(QStringLiteral("I"));
            p.cbLukossa->setChecked(true);
            vl::Paina(d, "OKBtn");
        });
        // Cleared in every round, or the change left by the previous row would hide a kind whose
        // OK does not mark the map.
        g_Tasot->Set_Muutos_False();
        M->TasonNimiButton->click();
        const TTaso &t = *g_Tasot->Taso(r.taso);
        EXPECT_EQ(t.Data.Nimi, QString::fromUtf16(r.nimi));
        EXPECT_EQ(t.Data.Tyyppi, r.laji);
        EXPECT_TRUE(t.Data.Lukko); // always taken
        EXPECT_TRUE(g_Tasot->Muutos);
        EXPECT_EQ(M->TasotView->topLevelItem(r.taso)->text(0), QString::fromUtf16(r.nimi));
    }
    // Without a row: the message on the button, nothing on a double click.
    M->TasotView->clearSelection();
    msgs.clear();
    M->TasonNimiButton->click();
    // Called as for a double click: the message count stays at the one given by the button.
    M->Ominaisuudet(false);
    EXPECT_EQ(msgs.count(), 1);
}

TEST_F(TasoHallinta, MovingALayerMovesEveryFigureAtOnceAndEmptiesTheUndoStack)
{
    teeKartta({{"Tiet", Taso_Yleinen, QStringLiteral("tila_0.V3T"), 1000, 2000}});
    avaa();
    MessageRecorder msgs;
    msgs.setDefaultAnswer(mrYes);
    // Something must be on the stack before the move, or an empty stack afterwards would prove
    // nothing.
    g_UndoStack.Submit(std::make_unique<TTyhjaUndo>());
    ASSERT_TRUE(g_UndoStack.CanUndo());
    // Looks the point up afresh at each call, so it shows the coordinates after the move and not a
    // copy taken before it.
    const auto alku = [] { return g_Tasot->Taso(0)->Kuviot[0]->Parts()[0]->AsPolyLineData()->PointList[0]; };
    valitse({0});
    {
        vl::TDialogiKasikirjoitus k;
        k.vastaa([](QDialog &d) {
            auto &p = static_cast<Tvl_TasoTyyppiForm &>(d);
            p.Page->setCurrentWidget(p.Siirto);
            EXPECT_EQ(p.SiirtoPage->currentWidget(), p.XY_muutos);
            p.MuutosX->setText(QStringLiteral("abc"));
            // Text that is not a number gives one error message and moves nothing. Only the second
            // press shifts the layer.
            vl::Paina(d, "Siirra1");
            p.MuutosX->setText(QStringLiteral("10"));
            // The comma is taken as the decimal sign. The fields are crossed against the stored
            // axes: MuutosX 10 is added to Y and MuutosY 20.5 to X, so (1000, 2000) becomes
            // (1020.5, 2010).
            p.MuutosY->setText(QStringLiteral("20,5"));
            vl::Paina(d, "Siirra1");
            // Each press of Siirra1 applies its move at once, so Cancel has nothing left to take
            // back.
            vl::Paina(d, "CancelBtn"); // the move stays
        });
        M->TasonNimiButton->click();
    }
    EXPECT_EQ(msgs.texts().filter(QStringLiteral("Virhe annetuissa arvoissa")).size(), 1);
    EXPECT_EQ(double(alku().X), 1020.5);
    EXPECT_EQ(double(alku().Y), 2010.0);
    EXPECT_TRUE(g_Tasot->Taso(0)->Kuviot[0]->GetMuutos());
    EXPECT_FALSE(g_UndoStack.CanUndo());
    EXPECT_EQ(g_UndoStack.Count(), 0);
}

TEST_F(TasoHallinta, UpAndDownSwapRowsAndKeepTheMovedRowSelected)
{
    teeKartta({{"A", Taso_Yleinen, QStringLiteral("a.V3T")}, {"B", Taso_PL, QStringLiteral("b.V3T")}});
    avaa();
    MessageRecorder msgs;
    M->TasotView->clearSelection();
    // With no row selected the button only gives a message.
    M->NuoliYlosButton->click();
    ASSERT_EQ(msgs.count(), 1);
    valitse({1});
    g_Tasot->Set_Muutos_False();
    // Moving the last row down must be a true no-op: the order stays and the map is not marked as
    // changed.
    M->NuoliAlasButton->click(); // already last
    EXPECT_EQ(nimet(), QStringList({"A", "B"}));
    EXPECT_FALSE(g_Tasot->Muutos);
    M->NuoliYlosButton->click();
    EXPECT_EQ(nimet(), QStringList({"B", "A"}));
    // The selection follows the layer and not the row number, so repeated presses go on moving the
    // same layer.
    EXPECT_EQ(M->Valitut(), QList<int>{0});
    EXPECT_TRUE(g_Tasot->Muutos);
    EXPECT_EQ(M->TasotView->topLevelItem(0)->text(1), QStringLiteral("Peruslohkot"));
}

TEST_F(TasoHallinta, RemovalAsksDeletesTilesOnlyInTheirFolderAndKeepsLayerFiles)
{
    // Four cases of removal: a locked layer, a tile layer whose folder name has the expected form,
    // one whose folder only resembles it, and an ordinary layer with a file.
    teeKartta({{"Lukittu", Taso_Yleinen, QStringLiteral("a.V3T")},
               {"Ilma", Taso_WMS, QStringLiteral("2025_07")},
               {"Muka", Taso_WMS, QStringLiteral("x2025")},
               {"Tiet", Taso_Yleinen, QStringLiteral("b.V3T")}});
    for (const char *k : {"WMS/2025_07", "WMS/x2025"})
        kirjoita(tied(QString::fromLatin1(k)) + QStringLiteral("/t_7000000_3400000.jpg"), "x");
    avaa();
    // A locked layer is refused with a single message, before any question is asked.
    g_Tasot->Taso(0)->Data.Lukko = true;
    MessageRecorder msgs;
    valitse({0});
    M->PoistaTasoButton->click();
    EXPECT_EQ(msgs.count(), 1);
    EXPECT_EQ(g_Tasot->Count(), 4);
    // Yes to removing, Yes to the pictures.
    msgs.answer({mrYes, mrYes});
    valitse({1});
    M->PoistaTasoButton->click();
    EXPECT_FALSE(QFileInfo(tied(QStringLiteral("WMS/2025_07"))).exists());
    EXPECT_EQ(nimet(), QStringList({"Lukittu", "Muka", "Tiet"}));
    msgs.answer({mrYes, mrYes});
    // Row 1 again, but another layer: the previous removal moved "Muka" up from row 2.
    valitse({1});
    M->PoistaTasoButton->click();
    // The layer leaves the list but its folder stays in spite of the Yes answers, because the name
    // x2025 is not of the form that 2025_07 has. The check keeps a wrong name in a map from
    // deleting other folders.
    EXPECT_TRUE(QFileInfo(tied(QStringLiteral("WMS/x2025/t_7000000_3400000.jpg"))).isFile()); // a look-alike
    // No to the question: nothing; then Delete removes and the layer file stays.
    msgs.answer(mrNo);
    valitse({1});
    M->PoistaTasoButton->click();
    EXPECT_EQ(g_Tasot->Count(), 2);
    msgs.answer(mrYes);
    valitse({1});
    // The key goes to the form itself and has to lead to the same question and removal as the
    // button.
    QTest::keyClick(M.get(), Qt::Key_Delete);
    EXPECT_EQ(nimet(), QStringList({"Lukittu"}));
    EXPECT_TRUE(QFileInfo(tied(QStringLiteral("b.V3T"))).isFile());
    EXPECT_TRUE(g_Tasot->Muutos);
}

TEST_F(TasoHallinta, CopyingTwoSavedLayersMakesOneLayerWithAFreshFile)
{
    teeKartta({{"A", Taso_Yleinen, QStringLiteral("tila_0.V3T"), 0}, {"B", Taso_Yleinen, QStringLiteral("tila_1.V3T"), 500},
               {"P", Taso_PL, QStringLiteral("tila_2.V3T")}});
    avaa();
    MessageRecorder msgs;
    // Rows 0 and 2 are of different kinds, and copying merges only layers of one kind, so this
    // ends in a message before any dialog.
    valitse({0, 2});
    M->KopioiTasoButton->click();
    ASSERT_EQ(msgs.count(), 1); // mixed kinds
    msgs.clear();
    msgs.answer(mrYes);
    valitse({0, 1});
    vl::TDialogiKasikirjoitus k;
    k.vastaa([](QDialog &d) {
        auto &p = static_cast<Tvl_TasoTyyppiForm &>(d);
        EXPECT_EQ(p.TasoNimiEdit->text(), QStringLiteral("Yleinen"));
        p.TasoNimiEdit->clear();
        vl::Paina(d, "OKBtn");
    });
    M->KopioiTasoButton->click();
    ASSERT_EQ(nimet(), QStringList({"Kopioitu taso", "A", "B", "P"}));
    const TTaso &t = *g_Tasot->Taso(0);
    // One line from each source layer, gathered into the single new layer.
    EXPECT_EQ(t.Kuviot.size(), 2u);
    EXPECT_EQ(t.Data.Tyyppi, Taso_Yleinen);
    // tila_0 to tila_2 belong to the map, so the copy gets the next free number. It counts as
    // changed, since that file has yet to be written.
    EXPECT_EQ(t.Data.Tied, QStringLiteral("tila_3.v3t"));
    EXPECT_TRUE(t.GetMuutosYN());
    // An unsaved source refuses.
    g_Tasot->Taso(1)->Muutos = true;
    msgs.clear();
    // Row 1 is now "A", because the copy was put above it.
    valitse({1});
    M->KopioiTasoButton->click();
    ASSERT_EQ(msgs.count(), 1);
    EXPECT_EQ(g_Tasot->Count(), 4);
}

TEST_F(TasoHallinta, LoadingALayerFileTakesItsHeaderAndAMissingFileAsksItsKind)
{
    teeKartta({{"A", Taso_Yleinen, QStringLiteral("tila_0.V3T")}});
    {
        // Writes a layer file that the map does not know, with its own name, kind and HKL flag.
        // The state is lent to the global only for this block, as in teeKartta.
        TState s;
        g_State = &s;
        s.Tila_DIR = s.Kartta_DIR = Tila;
        s.KarttaFile = kartta();
        TTaso l;
        l.Data.Nimi = QStringLiteral("Hallinto");
        l.Data.Tyyppi = 2024;
        l.Data.Tied = QStringLiteral("muu.V3T");
        l.Data.HKL = true;
        l.AddKuvio(viiva(10));
        l.Muutos = true;
        ASSERT_TRUE(l.Talleta());
        g_State = nullptr;
    }
    avaa();
    MessageRecorder msgs;
    // The callback holds this variable by reference, so assigning to it later changes what the
    // next file dialog returns.
    QString valittu = tied(QStringLiteral("muu.V3T"));
    vl::SetTiedostoDlgVastaaja([&](const vl::TTiedostoDlgKutsu &c) {
        EXPECT_EQ(c.Nimi, QStringLiteral("*.v3t"));
        return valittu;
    });
    // No dialog is scripted for this load: an existing file brings its name and kind in its
    // header, so nothing has to be asked.
    M->HaeTasoButton->click();
    ASSERT_EQ(nimet(), QStringList({"Hallinto", "A"}));
    const TTaso &t = *g_Tasot->Taso(0);
    EXPECT_EQ(t.Data.Tyyppi, 2024);
    EXPECT_TRUE(t.HKL());
    EXPECT_EQ(t.Data.Tied, QStringLiteral("muu.V3T"));
    EXPECT_EQ(t.Kuviot.size(), 1u);
    // A missing file: the general page, OK gives "Haettu taso".
    valittu = tied(QStringLiteral("puuttuu.V3T"));
    vl::TDialogiKasikirjoitus k;
    k.vastaa([](QDialog &d) {
        auto &p = static_cast<Tvl_TasoTyyppiForm &>(d);
        EXPECT_EQ(p.Aktiivinen(), p.Muu);
        p.TasoNimiEdit->clear();
        vl::Paina(d, "OKBtn");
    });
    // The kind cannot be read from a file that does not exist, so the properties open on the
    // general page, and OK adds the layer on top with kind Taso_Yleinen.
    M->HaeTasoButton->click();
    ASSERT_EQ(g_Tasot->Count(), 3);
    EXPECT_EQ(g_Tasot->Taso(0)->Data.Nimi, QStringLiteral("Haettu taso"));
    EXPECT_EQ(g_Tasot->Taso(0)->Data.Tyyppi, Taso_Yleinen);
    // A cancelled dialog still marks the map changed.
    valittu.clear();
    g_Tasot->Set_Muutos_False();
    M->HaeTasoButton->click();
    EXPECT_EQ(g_Tasot->Count(), 3);
    EXPECT_TRUE(g_Tasot->Muutos);
}

// Adds a way to open a map at chosen coordinates, because fetching aerial photos depends on where
// the map lies.
class TasoHallintaTiilet : public TasoHallinta {
protected:
    void avaaEtrs(long double itä, long double pohjoinen)
    {
        teeKartta({{"PL", Taso_PL, QStringLiteral("tila_0.V3T"), 400000, 6900000}});
        avaa();
        // Set after opening, so that it overrides the view position the window chose for itself.
        g_State->KS->WMinXYZ.X = itä;
        g_State->KS->WMinXYZ.Y = pohjoinen;
    }
};

TEST_F(TasoHallintaTiilet, AerialPhotoIsOnlyForEtrsMaps)
{
    // The first case has an easting too large for ETRS, the second a northing too small, and only
    // the third has both within range.
    for (auto [itä, pohjoinen, sallittu] : {std::tuple{3400000.0L, 6900000.0L, false},
                                            std::tuple{400000.0L, 6400000.0L, false},
                                            std::tuple{400000.0L, 6900000.0L, true}}) {
        avaaEtrs(itä, pohjoinen);
        MessageRecorder msgs;
        vl::TDialogiKasikirjoitus k;
        valinta(k, 5);
        M->LisaaTasoButton->click();
        // A refused map shows only the chooser. On an allowed one the properties open too, and as
        // just one answer is scripted they end without OK, which brings the chooser up a third
        // time.
        EXPECT_EQ(k.Naytetyt.size(), sallittu ? 3 : 1) << double(itä);
        EXPECT_EQ(msgs.texts().filter(QStringLiteral("ETRS")).size(), sallittu ? 0 : 1);
        // The next round writes the same map file again and needs a fresh window to read it.
        M.reset();
        W.reset();
    }
}

TEST_F(TasoHallintaTiilet, FetchSendsTheAreaLeavesTheMarkerAndAddsTheTileLayer)
{
    avaaEtrs(400000, 6900000);
    MessageRecorder msgs;
    FakeDDELinkki link;
    Asetus_Linkki = true;
    // The reply names the folder with a trailing backslash, while the layer later stores it
    // without one, as 2025_07.
    link.Vastaukset.push_back(FakeDDELinkki::Rivi(QStringLiteral("12345678NOUDAWMS,O,2025_07\\")));
    // The sibling fills the folder with one small tile.
    QImage kuva(16, 16, QImage::Format_RGB32);
    kuva.fill(Qt::darkGreen);
    // The recording link fetches nothing, so the test puts the tile in place before the request is
    // made.
    ASSERT_TRUE(QDir().mkpath(tied(QStringLiteral("WMS/2025_07"))));
    ASSERT_TRUE(kuva.save(tied(QStringLiteral("WMS/2025_07/t_0399000_6899000.jpg")), "JPG"));
    vl::TDialogiKasikirjoitus k;
    valinta(k, 5);
    k.vastaa([](QDialog &d) {
        auto &p = static_cast<Tvl_TasoTyyppiForm &>(d);
        EXPECT_EQ(nakyvat(p), QStringList({"WMS"}));
        EXPECT_EQ(p.TasoNimiEdit->text(), QStringLiteral("Ilmakuva ") + QLocale().toString(QDate(2025, 7, 14), QLocale::ShortFormat));
        EXPECT_TRUE(p.RadioButtonKokoAlue->isChecked());
        EXPECT_EQ(p.RadioButtonKokoAlue->text(), QStringLiteral("Ilmakuva koko kartan alueelle (1 karttapalaa 1*1km)"));
        vl::Paina(d, "OKBtn");
    });
    M->LisaaTasoButton->click();
    ASSERT_EQ(link.Lahetykset().size(), 1u);
    EXPECT_EQ(link.Lahetykset()[0].event, QStringLiteral("NOUDAWMS"));
    // The area is sent as west, south, east, north, with both ends inclusive. The map's only line
    // spans 400000 to 400100, so a side of 1000 m round its middle runs from 399550 to 400549,
    // which is the one tile promised by the dialog text.
    EXPECT_EQ(link.Lahetykset()[0].viesti, QStringLiteral("399550,6899550,400549,6900549"));
    // The file that marks a folder for deletion at a later start of the program. It is left in the
    // folder as soon as the fetch has succeeded.
    EXPECT_TRUE(QFileInfo(tied(QStringLiteral("WMS/2025_07/poistahakemisto"))).isFile());
    EXPECT_EQ(msgs.texts().filter(QStringLiteral("Ilmakuva noudettu")).size(), 1);
    ASSERT_EQ(g_Tasot->Count(), 2);
    const TTaso &t = *g_Tasot->Taso(1); // appended last
    EXPECT_EQ(t.Data.Tyyppi, Taso_WMS);
    EXPECT_EQ(t.Data.Tied, QStringLiteral("2025_07"));
    EXPECT_EQ(t.WMSKuva.size(), 1u);
    EXPECT_EQ(M->result(), QDialog::Accepted); // the manager closed itself
    // The next tile layer with the link off never takes the earlier fetch's folder.
    Asetus_Linkki = false;
    msgs.clear();
    valinta(k, 5);
    k.vastaa([](QDialog &d) { vl::Paina(d, "OKBtn"); });
    M->LisaaTasoButton->click();
    ASSERT_EQ(g_Tasot->Count(), 3);
    EXPECT_EQ(g_Tasot->Taso(2)->Data.Tied, QStringLiteral("tila_1.v3t"));
    EXPECT_EQ(msgs.texts().filter(QStringLiteral("WMS hakemistoa ei ole")).size(), 1);
}

TEST_F(TasoHallintaTiilet, MoreThanFiftyTilesOrAnUnsafeFolderFetchNothing)
{
    avaaEtrs(400000, 6900000);
    MessageRecorder msgs;
    FakeDDELinkki link;
    Asetus_Linkki = true;
    Tvl_TasoTyyppiForm p;
    p.YN_uusi_taso = true;
    ASSERT_TRUE(p.WMS_asetukset());
    // Tiles are counted per started kilometre: 4999 and 9999 give 5 * 10 = 50, which is still
    // allowed, while 5000 starts a sixth column and gives 6 * 10 = 60, the number shown in the
    // message.
    p.wmsW->setText(QStringLiteral("4999"));
    p.wmsH->setText(QStringLiteral("9999"));
    p.OKBtnClick(); // exactly 50 go
    EXPECT_EQ(link.Lahetykset().size(), 1u);
    p.wmsW->setText(QStringLiteral("5000"));
    // OK leaves the dialog on the WMS_r page even when nothing was fetched, and OK acts by the
    // active page. Each new attempt must therefore go back to the WMS page first.
    p.Page->setCurrentWidget(p.WMS);
    p.OKBtnClick();
    EXPECT_EQ(link.Lahetykset().size(), 1u);
    EXPECT_EQ(p.Aktiivinen(), p.WMS_r);
    EXPECT_EQ(msgs.texts().filter(QStringLiteral("60")).size(), 1);
    // An answer naming another folder is not taken.
    link.Vastaukset.push_back([](IDDELinkki &l) {
        l.DDEviesti_nappi = true;
        l.DDEviesti_WMS_hakemisto = QStringLiteral("..\\..\\x\\");
    });
    // Back under the limit with 1 * 10 = 10 tiles, so the request does go out and only the answer
    // is at fault.
    p.wmsW->setText(QStringLiteral("999"));
    p.Page->setCurrentWidget(p.WMS);
    p.OKBtnClick();
    EXPECT_EQ(link.Lahetykset().size(), 2u);
    EXPECT_TRUE(p.WMS_hakemisto.isEmpty());
    // From tila/WMS the two steps up would lead to the program folder, so this is where a folder
    // or marker would have appeared had the name been followed.
    EXPECT_FALSE(QFileInfo(Kansio + QStringLiteral("/x")).exists());
    EXPECT_EQ(p.Aktiivinen(), p.WMS_r);
    // The link off: the message, nothing sent.
    Asetus_Linkki = false;
    p.Page->setCurrentWidget(p.WMS);
    p.OKBtnClick();
    EXPECT_EQ(link.Lahetykset().size(), 2u);
}

// The real link against the fake sibling as a process: it answers the tile request with a
// folder that the test has filled with small JPEG tiles, and the new layer paints them.
TEST_F(TasoHallintaTiilet, TheSiblingsAnsweredTilesLoadAndPaint)
{
    avaaEtrs(400000, 6900000);
    const QString ddeKansio = Kansio + QStringLiteral("/dde");
    // The exchange folder has to be set before the link starts, and the same folder is handed to
    // the helper process below, or the two would not find each other.
    vl::AsetaDdeKansio(ddeKansio);
    Kaynnista_DDElinkki(W.get());
    ASSERT_NE(DDElinkkiform(), nullptr);
    // The sibling writes two tiles from a small JPEG into the folder it answers.
    QImage kuva(40, 40, QImage::Format_RGB32);
    kuva.fill(QColor(255, 0, 255));
    const QString malli = Kansio + QStringLiteral("/malli.jpg");
    ASSERT_TRUE(kuva.save(malli, "JPG"));
    const QString saannot = Kansio + QStringLiteral("/Sarkamo.rules");
    // The rules tell the helper to copy the model picture to both tile names when the request
    // arrives and only then to reply, so the tiles are on disk when the answer is read.
    QByteArray r;
    for (const char *n : {"t_0399000_6899000.jpg", "t_0399000_6900000.jpg"})
        r += "NOUDAWMS write " + tied(QStringLiteral("WMS/2025_07/")).toUtf8() + n + " @" + malli.toUtf8() + "\n";
    r += "NOUDAWMS reply 00000000NOUDAWMS,O,2025_07\\\n";
    kirjoita(saannot, r);
    QProcess sisar;
    // Ends the helper and resets the exchange folder on every way out, a failed assertion
    // included. It is declared after the process, so it runs while the process object still
    // exists.
    struct Loppu {
        QProcess &p;
        ~Loppu()
        {
            p.kill();
            p.waitForFinished(3000);
            vl::AsetaDdeKansio(QString());
        }
    } loppu{sisar};
    ASSERT_TRUE(KaynnistaLapsena(sisar, QStringLiteral(VL_FAKE_SIBLING),
                                 {QStringLiteral("--service"), QStringLiteral("Sarkamo"), QStringLiteral("--peer"),
                                  Tvl_DDElinkkiform::OmaPalvelu(), QStringLiteral("--dde-dir"), ddeKansio,
                                  QStringLiteral("--rules"), saannot, QStringLiteral("--log"), Kansio + QStringLiteral("/s.log")}));
    // The request must not be sent before the helper has announced its service.
    ASSERT_TRUE(OdotaSisarta(QStringLiteral("Sarkamo")));
    // Proves that the tiles checked below were written by the helper during the fetch and not by
    // the test.
    EXPECT_FALSE(QFileInfo(tied(QStringLiteral("WMS/2025_07"))).exists());
    Asetus_Linkki = true;
    MessageRecorder msgs;
    msgs.setDefaultAnswer(mrOK);
    vl::TDialogiKasikirjoitus k;
    valinta(k, 5);
    k.vastaa([](QDialog &d) { vl::Paina(d, "OKBtn"); });
    M->LisaaTasoButton->click();
    EXPECT_EQ(msgs.texts().filter(QStringLiteral("Ilmakuva noudettu")).size(), 1) << msgs.texts().join(u'|').toStdString();
    EXPECT_TRUE(QFileInfo(tied(QStringLiteral("WMS/2025_07/poistahakemisto"))).isFile());
    ASSERT_EQ(g_Tasot->Count(), 2);
    TTaso &t = *g_Tasot->Taso(1);
    ASSERT_EQ(t.WMSKuva.size(), 2u);
    // Painted: the tiles' colour in an image of the view.
    g_State->KS->WZoom = 0.05L;
    // The view starts at the corner named by the first tile, 399000 and 6899000, so both tiles
    // fall within the image.
    g_State->KS->WMinXYZ.X = 399000;
    g_State->KS->WMinXYZ.Y = 6899000;
    g_State->KS->WkokoXY = QPoint(200, 200);
    QImage kuvaNakyma(200, 200, QImage::Format_RGB32);
    kuvaNakyma.fill(Qt::white);
    {
        // The canvas ends with this block, so painting is finished before the pixels are read.
        TQtCanvas c(&kuvaNakyma);
        t.Draw(c);
    }
    int magenta = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x) {
            const QColor v = kuvaNakyma.pixelColor(x, y);
            // JPEG does not keep colours exactly, so a pixel counts when it is near magenta rather
            // than equal to it.
            magenta += v.red() > 200 && v.green() < 60 && v.blue() > 200;
        }
    EXPECT_GT(magenta, 1000);
}

TEST_F(TasoHallinta, TheWindowsButtonsMenuItemAndPicturePageOpenTheDialogs)
{
    teeKartta({{"Kuva", Taso_Kuva, QStringLiteral("k.jpg")}, {"A", Taso_Yleinen, QStringLiteral("tila_0.V3T")}});
    avaa();
    // The window has to open a manager of its own here. The two hooks are cleared as well, so that
    // the real dialogs are used.
    M.reset();
    TasojenHallinta = nullptr;
    KuvatasonOminaisuudet = nullptr;
    vl::TDialogiKasikirjoitus k;
    // One answer for each of the four ways to open the manager, in the order they are tried below.
    for (int i = 0; i < 4; ++i)
        k.vastaa([](QDialog &d) {
            auto *f = dynamic_cast<Tvl_TasoMain_Form *>(&d);
            ASSERT_TRUE(f);
            EXPECT_EQ(f->TasotView->topLevelItemCount(), 2);
            EXPECT_EQ(f->TasotView->topLevelItem(0)->text(1), QStringLiteral("JPEG kuva"));
            vl::Paina(d, "OKBtn");
        });
    W->TasonAsetuksetButton->click();
    W->TasonAsetukset2Button->click();
    W->mmi_Tasonasetukset->trigger();
    // Emits the header's signal directly, which stands for a click on the column title of the
    // window's layer list.
    W->TasoView->header()->sectionClicked(0);
    EXPECT_EQ(k.Naytetyt, QStringList(4, QStringLiteral("vl_TasoMain_Form")));
    k.Naytetyt.clear();
    // The picture page's properties of the edited picture layer.
    k.vastaa([](QDialog &d) {
        auto &p = static_cast<Tvl_TasoTyyppiForm &>(d);
        EXPECT_EQ(p.Aktiivinen(), p.Rasteri);
        p.TasoNimiEdit->setText(QStringLiteral("Ilmakuva 1"));
        vl::Paina(d, "OKBtn");
    });
    // Index 0 is the picture layer, so the properties must open on the picture page, with no
    // manager in between.
    Kuvatason_ominaisuudet(0, W.get());
    EXPECT_EQ(k.Naytetyt, QStringList({"vl_TasoTyyppiForm"}));
    EXPECT_EQ(g_Tasot->Taso(0)->Data.Nimi, QStringLiteral("Ilmakuva 1"));
}

} // namespace
