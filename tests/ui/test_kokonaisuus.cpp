// The whole program path with the real main window offscreen: a map of three layers saved
// through the model is recorded as the last map, the window opens it with its layers, lists
// and paints them, zooms, hides a layer from the list, and closes, saves, saves as, reopens
// and reverts through its own commands.
#include "support/vl_fake_messages.h"
#include "support/vl_testenv.h"

#include "model/vl_kuviot.h"
#include "model/vl_state.h"
#include "model/vl_taso.h"
#include "model/vl_tasot.h"
#include "model/vl_Undo.h"
#include "platform/vl_paths.h"
#include "ui/dialogs/vl_KLTasoTiedostoTyyppiFrm.h"
#include "ui/dialogs/vl_dialogisauma.h"
#include "ui/dialogs/vl_suojakaistaFrm.h"
#include "ui/dialogs/vl_statusFrm.h"
#include "platform/vl_tiedostodlg.h"
#include "ui/window/mainfrm.h"
#include "ui/view/vl_kartta.h"
#include "ui/window/vl_kytkenta.h"
#include "ui/dialogs/vl_pkl_tunnusFrm.h"
#include "ui/dialogs/vl_startup.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QWheelEvent>

#include <memory>

using namespace vl_test;

namespace {

// Gives empty bytes both for an empty file and for one that cannot be opened, so compare with
// known content when the difference matters. No text mode is used, so line ends are compared as
// stored.
QByteArray lue(const QString &polku)
{
    QFile f(polku);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Creates missing parent folders first and replaces an existing file. The ASSERT leaves only this
// helper: the failure is recorded, but the calling test goes on.
void kirjoita(const QString &polku, const QByteArray &b)
{
    QDir().mkpath(QFileInfo(polku).path());
    QFile f(polku);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
}

XYZ_Type xy(long double x, long double y) { return XYZ_Type{x, y, 0, 0}; }

// "ALUE" gives an area part and any other kind a polyline. Both branches leave the part and its
// point list in the two base pointers, so the rest is the same for both.
std::unique_ptr<TKuvio> viiva(const QString &laji, std::initializer_list<XYZ_Type> pisteet)
{
    auto k = std::make_unique<TKuvio>();
    k->KuvioTyyppi = laji;
    TCData *osa = nullptr;
    TPisteLista *lista = nullptr;
    if (laji == QLatin1String("ALUE")) {
        auto *a = k->AddNew<TAreaData>();
        lista = &a->PointList;
        osa = a;
    } else {
        auto *v = k->AddNew<TPolyLineData>();
        lista = &v->PointList;
        osa = v;
    }
    osa->type_set(0);
    lista->assign(pisteet);
    // The points went straight into the list, so the extent is cleared and then built from them
    // one by one.
    k->Reset_MinMaxXYZ();
    for (const XYZ_Type &p : *lista)
        k->SetXYZ(p);
    return k;
}

// The extent of a single point is the point itself, so both corners are set directly.
std::unique_ptr<TKuvio> piste(XYZ_Type p)
{
    auto k = std::make_unique<TKuvio>();
    k->KuvioTyyppi = QStringLiteral("PISTE");
    auto *d = k->AddNew<TPointData>();
    d->type_set(1);
    d->point_set(p);
    k->MinXYZ = k->MaxXYZ = p;
    return k;
}

// A click of the mouse on a layer row: on its light (the check box) or on its name.
void napsauta(QTreeWidget *v, int rivi, bool valo)
{
    QTreeWidgetItem *r = v->topLevelItem(rivi);
    // Scrolling comes first: visualItemRect gives viewport coordinates, and a click reaches only a
    // row that is inside the viewport.
    v->scrollToItem(r);
    const QRect alue = v->visualItemRect(r);
    QStyleOptionViewItem o;
    o.initFrom(v);
    o.rect = alue;
    // The style gives a check box its place only when this feature is set, so without it the
    // rectangle asked for below would not be that of the light.
    o.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QRect ruutu = v->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &o, v);
    // The centre of the check box for the light. For the name, a point 60 pixels in from the row's
    // left edge, far enough to be past the box.
    const QPoint kohta = valo ? ruutu.center() : QPoint(alue.left() + 60, alue.center().y());
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, kohta);
}

// Every test starts with a temporary program folder, a settings file that names the last map, and
// that map on disk. No window exists until the test calls avaa, so a test can still change the
// files or the settings before the start.
class Kokonaisuus : public GlobalsTest {
protected:
    void SetUp() override
    {
        GlobalsTest::SetUp();
        RegisterTasoClasses();
        Kansio = tempDir();
        Tila = Kansio + QStringLiteral("/tila");
        QDir().mkpath(Tila);
        AsetaOhjelmaKansio(Kansio);
        // The settings must be in place before avaa, because the window reads the last map's path
        // from them as it starts. Customer and map folders are the same folder here.
        kirjoita(Kansio + QStringLiteral("/yhteiset.ini"),
                 "[Polkuasetukset]\r\nVelmora=" + Kansio.toUtf8() + "\r\nAsiakas=" + Tila.toUtf8() +
                     "\r\nKarttajuuri=" + Tila.toUtf8() + "\r\nKartta=" + kartta().toUtf8() + "\r\n");
        teeKartta();
        // Taken after the map is written: the baseline against which tests compare the files byte
        // for byte.
        Alkuperainen = tiedostot();
    }
    void TearDown() override
    {
        // The window goes while the dialog answerer and the program folder are still set. A test
        // that has already reset W does no harm here.
        W.reset();
        vl::SetTiedostoDlgVastaaja({});
        AsetaOhjelmaKansio(QString());
    }

    // The extension is in upper case here, while names the program completes itself end in ".v3k".
    // Tests compare the paths exactly, so the two must not be mixed.
    QString kartta() const { return Tila + QStringLiteral("/tila.V3K"); }
    QString tied(const QString &nimi) const { return Tila + QLatin1Char('/') + nimi; }

    // Three layers: a line, an area and a point, in view at zoom 1 from (0, 0).
    void teeKartta()
    {
        // This state and the layers below serve only to write the files. Both globals are back to
        // null at the end, so the window starts from the disk and not from these objects.
        TState s;
        g_State = &s;
        s.Tila_DIR = s.Kartta_DIR = Tila;
        {
            // The inner block destroys the layers while the state is still alive and g_State still
            // points to it.
            TTasot t;
            g_Tasot = &t;
            s.KS->WZoom = 1;
            s.KS->WMinXYZ = xy(0, 0);
            s.KS->WkokoXY = QPoint(600, 400);
            auto taso = [&](const char *nimi, int n, std::unique_ptr<TKuvio> k) {
                auto l = std::make_unique<TTaso>();
                l->Data.Nimi = QString::fromUtf8(nimi);
                l->Data.Tyyppi = Taso_Yleinen;
                // The number makes the layer's file name, so layer n is stored in tila_n.V3T; the
                // tests rely on this when they look for the file of a changed layer.
                l->Data.Tied = QStringLiteral("tila_%1.V3T").arg(n);
                l->Status = 1;
                l->AddKuvio(std::move(k));
                t.AddTaso(std::move(l));
            };
            taso("Tiet", 0, viiva(QStringLiteral("VIIVA"), {xy(50, 50), xy(250, 250)}));
            taso("Pellot", 1, viiva(QStringLiteral("ALUE"), {xy(300, 50), xy(400, 50), xy(400, 150), xy(300, 150)}));
            taso("Kaivot", 2, piste(xy(150, 300)));
            ASSERT_TRUE(t.SaveAs_Kartta(kartta()));
            g_Tasot = nullptr;
        }
        g_State = nullptr;
    }

    // The map and layer files, by name.
    QMap<QString, QByteArray> tiedostot() const
    {
        // A file that is missing still gets an entry, with empty bytes, so a deleted file shows up
        // as a difference in the comparison.
        QMap<QString, QByteArray> m;
        for (const QString &n : {QStringLiteral("tila.V3K"), QStringLiteral("tila_0.V3T"), QStringLiteral("tila_1.V3T"),
                                 QStringLiteral("tila_2.V3T")})
            m[n] = lue(tied(n));
        return m;
    }

    // Reset W before calling this a second time: the assignment builds the new window before it
    // destroys the old one, and the two would share g_State and g_Tasot.
    void avaa()
    {
        W = std::make_unique<TVL4>();
        W->resize(1100, 800);
        W->show();
        valmis();
    }
    // Runs the queued work and render.
    void valmis()
    {
        // A processed event can queue another, hence several rounds. The second loop waits for a
        // first render as well as for a pending one, since a new window may not have queued its
        // render yet. Both loops are bounded, so a missing render ends in a failed check and not
        // in a hang.
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        for (int i = 0; i < 50 && (W->KarttaBox->RenderPending() || W->KarttaBox->RenderCount() == 0); ++i)
            QApplication::processEvents();
    }

    // Non-white pixels of the paint box within r pixels of the map point p.
    int tummat(XYZ_Type p, int r = 3) const
    {
        // Counts every pixel that is not pure white, whatever its colour; the mask drops the alpha
        // byte. With r = 3 the square is 7 x 7, at most 49. Pixels outside the image are skipped,
        // so a point out of view gives 0. The point is converted with the current view, so call
        // valmis first or the image may still show the previous one.
        const QImage &kuva = W->KarttaBox->Kuva();
        const QPoint c = g_State->XYZ_to_XY(p);
        int n = 0;
        for (int y = c.y() - r; y <= c.y() + r; ++y)
            for (int x = c.x() - r; x <= c.x() + r; ++x)
                if (kuva.valid(x, y) && (kuva.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                    ++n;
        return n;
    }

    // Relies on the layer order of teeKartta: the third layer holds one figure whose first part is
    // the point. Look it up again after a map is opened, since the layers are then read anew; the
    // cast gives null if the part is of another kind.
    TPointData *kaivo() const
    {
        return dynamic_cast<TPointData *>(g_Tasot->Taso(2)->Kuviot.at(0)->Part(0));
    }
    // Moves the point of the third layer as an edit does.
    void siirraKaivo(XYZ_Type p)
    {
        TKuvio *k = g_Tasot->Taso(2)->Kuviot.at(0).get();
        kaivo()->point_set(p);
        // The extent moves with the point, and the figure and its layer are both marked changed by
        // hand, because no edit tool runs here to do it.
        k->MinXYZ = k->MaxXYZ = p;
        k->Muutos = true;
        g_Tasot->Taso(2)->SetMuutos();
    }

    QString Kansio, Tila;
    QMap<QString, QByteArray> Alkuperainen;
    std::unique_ptr<TVL4> W;
};

TEST_F(Kokonaisuus, LastMapOpensWithItsLayersListedAndPainted)
{
    avaa();
    ASSERT_TRUE(g_Tasot);
    ASSERT_EQ(g_Tasot->Count(), 3);
    EXPECT_EQ(g_State->KarttaFile, kartta());
    EXPECT_EQ(W->StatusPanelText(1), kartta());
    EXPECT_EQ(g_Tasot->Taso(0)->Kuviot.size(), 1u) << "the layer files were read";

    // Row i of the list is layer i. The helper napsauta and the later tests count on this when
    // they use one number for both.
    ASSERT_EQ(W->TasoView->topLevelItemCount(), 3);
    const char *nimet[] = {"Tiet", "Pellot", "Kaivot"};
    for (int i = 0; i < 3; ++i) {
        QTreeWidgetItem *r = W->TasoView->topLevelItem(i);
        EXPECT_EQ(r->text(0), QString::fromUtf8(nimet[i]));
        EXPECT_EQ(r->text(1), QStringLiteral("Yleinen"));
        EXPECT_EQ(r->text(2), QStringLiteral("tila_%1.V3T").arg(i));
        EXPECT_EQ(r->checkState(0), Qt::Checked);
        EXPECT_EQ(r->data(0, TVL4::TasoKuvaRooli).toInt(), 2);
    }
    EXPECT_EQ(W->TasoView->headerItem()->text(0), QStringLiteral("Tasot: tila.V3K"));

    // The figures are on the image where the view puts them, and nothing elsewhere.
    EXPECT_GT(tummat(xy(150, 150)), 0) << "line";
    // (300, 100) is halfway up the area's left side, which runs from (300, 50) to (300, 150), so
    // the check holds whether or not the area is filled.
    EXPECT_GT(tummat(xy(300, 100)), 0) << "area edge";
    EXPECT_GT(tummat(xy(150, 300), 5), 0) << "point";
    // A square of 41 x 41 pixels, far from the figures: the area ends at x = 400 and the point
    // lies at (150, 300).
    EXPECT_EQ(tummat(xy(500, 300), 20), 0);
}

TEST_F(Kokonaisuus, WheelAndPageUpZoomTheOpenMapAndOnlyTheKeyLeavesAnUndoItem)
{
    avaa();
    const long double z0 = g_State->KS->WZoom;
    const int undo0 = g_UndoStack.Count();
    const quint64 renderit = W->KarttaBox->RenderCount();
    const QPointF keski(W->KarttaBox->width() / 2.0, W->KarttaBox->height() / 2.0);
    // An angle of 120 is one notch of an ordinary wheel. The event is sent to the box itself, with
    // the cursor at its centre.
    QWheelEvent rulla(keski, W->KarttaBox->mapToGlobal(keski), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(W->KarttaBox, &rulla);
    valmis();
    // Ratios are taken against the zoom the map opened with, so the test does not depend on that
    // value. The notch multiplies it by 1.3.
    EXPECT_NEAR(double(g_State->KS->WZoom / z0), 1.3, 1e-9);
    EXPECT_EQ(g_UndoStack.Count(), undo0);

    QTest::keyClick(W->KarttaBox, Qt::Key_PageUp);
    valmis();
    // The key multiplies by 1.3 again: 1.3 x 1.3 = 1.69. Only this step adds an undo item.
    EXPECT_NEAR(double(g_State->KS->WZoom / z0), 1.69, 1e-9);
    EXPECT_EQ(g_UndoStack.Count(), undo0 + 1);
    EXPECT_GT(W->KarttaBox->RenderCount(), renderit);
    EXPECT_GT(tummat(xy(240, 240)), 0) << "the line is drawn at its new place";

    g_UndoStack.Undo(1);
    valmis();
    // Undo takes back the key's step alone, so the zoom returns to 1.3 times the start and not to
    // the start.
    EXPECT_NEAR(double(g_State->KS->WZoom / z0), 1.3, 1e-9);
}

TEST_F(Kokonaisuus, TheLightOfARowHidesAndShowsItsLayer)
{
    avaa();
    ASSERT_GT(tummat(xy(300, 100)), 0);
    // Changes the light through the item, without a mouse click, so what hides the layer must
    // react to the item's change.
    W->TasoView->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
    valmis();
    EXPECT_EQ(g_Tasot->Taso(1)->Status, 0);
    EXPECT_EQ(W->TasoView->topLevelItem(1)->checkState(0), Qt::Unchecked);
    // No other layer draws near (300, 100): the line ends at (250, 250) and the point is at (150,
    // 300). A single dark pixel would therefore come from the hidden area.
    EXPECT_EQ(tummat(xy(300, 100)), 0) << "a hidden layer is not drawn";
    EXPECT_GT(tummat(xy(150, 150)), 0);

    W->TasoView->topLevelItem(1)->setCheckState(0, Qt::Checked);
    valmis();
    EXPECT_EQ(g_Tasot->Taso(1)->Status, 1);
    EXPECT_GT(tummat(xy(300, 100)), 0);

    // A light changed without a click leaves the next click on a name working.
    MessageRecorder viestit;
    W->TasoView->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
    valmis();
    // Row 2 must become the edit layer at the first click, though the light before it changed with
    // no click of its own.
    napsauta(W->TasoView, 2, false);
    valmis();
    EXPECT_EQ(W->MuokkausTaso(), 2);
}

TEST_F(Kokonaisuus, CloseWithChangesAsksAndYesWritesWhatReadsBackEqual)
{
    avaa();
    // 200.25 and 300.5 are exact in binary, so the equality checks after writing and reading are
    // not disturbed by rounding.
    siirraKaivo(xy(200.25L, 300.5L));
    MessageRecorder viestit;
    viestit.setDefaultAnswer(mrYes);
    EXPECT_TRUE(W->close());
    ASSERT_GE(viestit.count(), 1);
    EXPECT_TRUE(viestit.calls().front().Msg.contains(QStringLiteral("tila.V3K")));
    // Only the third layer was changed, so only its file may differ from the baseline.
    EXPECT_NE(lue(tied("tila_2.V3T")), Alkuperainen["tila_2.V3T"]);
    EXPECT_EQ(lue(tied("tila_0.V3T")), Alkuperainen["tila_0.V3T"]) << "an unchanged layer keeps its bytes";
    // The layers outlive the close and go with the window object. The reset is also needed before
    // avaa makes the next window.
    W.reset();
    EXPECT_EQ(g_Tasot, nullptr);

    // Opened again, the moved point reads back exactly.
    avaa();
    ASSERT_EQ(g_Tasot->Count(), 3);
    ASSERT_TRUE(kaivo());
    EXPECT_EQ(kaivo()->Param.XYZ.X, 200.25L);
    EXPECT_EQ(kaivo()->Param.XYZ.Y, 300.5L);
    EXPECT_GT(tummat(xy(200.25L, 300.5L), 5), 0);
}

TEST_F(Kokonaisuus, CancelOnTheCloseQuestionKeepsTheWindowAndTheFiles)
{
    avaa();
    siirraKaivo(xy(210, 310));
    MessageRecorder viestit;
    viestit.answer(mrCancel);
    EXPECT_FALSE(W->close());
    EXPECT_EQ(viestit.count(), 1);
    EXPECT_TRUE(W->isVisible());
    // Cancel must leave all four files byte for byte as they were, while the moved point stays in
    // memory.
    EXPECT_EQ(tiedostot(), Alkuperainen);
    EXPECT_EQ(kaivo()->Param.XYZ.X, 210.0L) << "the change is still there";

    // No, then: nothing is written and the window closes.
    viestit.setDefaultAnswer(mrNo);
    EXPECT_TRUE(W->close());
    EXPECT_EQ(tiedostot(), Alkuperainen);
}

TEST_F(Kokonaisuus, SaveAsWritesANewMapThatBecomesTheLastOneAndOpenReadsTheOldOneBack)
{
    avaa();
    siirraKaivo(xy(220, 320));
    QList<vl::TTiedostoDlgKutsu> kutsut;
    const QString uusi = Tila + QStringLiteral("/toinen");
    // One answerer serves both dialogs: a save dialog gets the new name and an open dialog the
    // first map. It records every call, so the test can check which kind was asked for and in what
    // order.
    vl::SetTiedostoDlgVastaaja([&](const vl::TTiedostoDlgKutsu &k) {
        kutsut << k;
        return k.Tallenna ? uusi : kartta();
    });
    W->mmi_talleta_kartta_nimella->trigger();
    ASSERT_EQ(kutsut.size(), 1);
    EXPECT_TRUE(kutsut[0].Tallenna);
    EXPECT_EQ(kutsut[0].Otsikko, QStringLiteral("Talleta kartta nimellä"));
    // The answer had no extension, and ".v3k" was added to it.
    EXPECT_EQ(g_State->KarttaFile, uusi + QStringLiteral(".v3k"));
    EXPECT_TRUE(QFileInfo(uusi + QStringLiteral(".v3k")).isFile());
    // The settings already name the new map while the window is still open, so the next start
    // would open that one.
    EXPECT_TRUE(lue(Kansio + QStringLiteral("/yhteiset.ini")).contains("Kartta=" + uusi.toUtf8() + ".v3k"));
    EXPECT_EQ(W->StatusPanelText(1), uusi + QStringLiteral(".v3k"));
    int merkityt = 0;
    bool puussa = false;
    for (int i = 0; i < W->KarttaView->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *n = W->KarttaView->topLevelItem(i);
        const bool auki = n->data(0, Qt::UserRole).toInt() == 3;
        // All marked rows are counted, not just the new one: the total of 1 below shows that the
        // former map lost its mark.
        merkityt += auki;
        if (n->text(0) == QLatin1String("toinen")) {
            puussa = true;
            EXPECT_TRUE(auki) << "the new map carries the open-map mark";
        }
    }
    EXPECT_TRUE(puussa) << "the map tree lists the new map";
    EXPECT_EQ(merkityt, 1);
    // Saving clears the layer's change mark, which is why opening another map next has nothing to
    // ask.
    EXPECT_FALSE(g_Tasot->Taso(2)->GetMuutosYN());

    // Open the first map: nothing to ask, its stored point comes back.
    MessageRecorder viestit;
    W->mmi_avaa_kartta->trigger();
    EXPECT_EQ(viestit.count(), 0);
    ASSERT_EQ(kutsut.size(), 2);
    EXPECT_FALSE(kutsut[1].Tallenna);
    EXPECT_EQ(g_State->KarttaFile, kartta());
    ASSERT_EQ(g_Tasot->Count(), 3);
    // 220 and not 150: a map refers to its layers by file name, and both maps lie in the same
    // folder. They share tila_2.V3T, which save as has just rewritten.
    EXPECT_EQ(kaivo()->Param.XYZ.X, 220.0L) << "save as wrote the layer files beside both maps";
    EXPECT_EQ(W->TasoView->topLevelItemCount(), 3);
}

TEST_F(Kokonaisuus, SaveCommandWritesAndRevertReadsTheStoredMap)
{
    avaa();
    MessageRecorder viestit;
    siirraKaivo(xy(230, 330));
    W->mmi_talleta_kartta->trigger();
    EXPECT_EQ(viestit.count(), 0);
    // Compared with the baseline, not with the point in memory, so this shows that the command
    // reached the disk.
    EXPECT_NE(lue(tied("tila_2.V3T")), Alkuperainen["tila_2.V3T"]);
    EXPECT_FALSE(g_Tasot->Taso(2)->GetMuutosYN());

    // The toolbar save also keeps the panel sizes in the settings file.
    siirraKaivo(xy(235, 335));
    W->TalletaButton->click();
    EXPECT_EQ(viestit.count(), 0);
    EXPECT_FALSE(g_Tasot->Taso(2)->GetMuutosYN());
    const QByteArray asetukset = lue(Kansio + QStringLiteral("/VL3.INI"));
    EXPECT_TRUE(asetukset.contains("[Ikkunakoko]"));
    EXPECT_TRUE(asetukset.contains("Tasokorkeus=120"));

    siirraKaivo(xy(240, 340));
    viestit.answer(mrYes);
    W->mmi_peruuta_toiminnot->trigger();
    EXPECT_EQ(viestit.count(), 1);
    ASSERT_EQ(g_Tasot->Count(), 3);
    // Revert goes back to the last save, not to the start: 230 was saved by the menu, 235 by the
    // toolbar, and 240 only existed in memory.
    EXPECT_EQ(kaivo()->Param.XYZ.X, 235.0L);
    EXPECT_EQ(W->TasoView->topLevelItemCount(), 3);
}

TEST_F(Kokonaisuus, WindowWiringAnswersTheModelsDialogsAndGoesWithTheWindow)
{
    avaa();
    QString kysytty;
    vl::TDialogiKasikirjoitus dialogit;
    // The script runs while the dialog is open. It first notes what the field was filled with,
    // then types the answer and presses OK, so both directions of the text are checked.
    dialogit.vastaa([&](QDialog &d) {
        kysytty = vl::Osa<QLineEdit>(d, "edit1")->text();
        vl::Kirjoita(d, "edit1", QStringLiteral("B"));
        vl::Paina(d, "OKBtn");
    });
    QString tunnus = QStringLiteral("A");
    EXPECT_TRUE(AlueIkkuna().TunnusDialogi(tunnus));
    EXPECT_EQ(kysytty, QStringLiteral("A"));
    // The same string carries the default in and the answer out.
    EXPECT_EQ(tunnus, QStringLiteral("B"));
    EXPECT_TRUE(AlueIkkuna().Rasterikuva(0).isNull()); // no legend pictures read
    QImage kuva(8, 8, QImage::Format_ARGB32);
    g_State->LINKKI_Kuvat = {kuva};
    // Equal cache keys mean the picture shares the data of the stored one; comparing pixels could
    // not tell it from a different picture of equal content.
    EXPECT_EQ(AlueIkkuna().Rasterikuva(0).cacheKey(), kuva.cacheKey());
    EXPECT_TRUE(AlueIkkuna().Rasterikuva(1).isNull());
    // An index below zero or past the end gives a null image. With one picture stored, only 0 is
    // valid.
    EXPECT_TRUE(AlueIkkuna().Rasterikuva(-1).isNull());
    g_State->LINKKI_Kuvat.clear();
    W->PLLisaaPage->setVisible(true);
    const int i = W->MenuPageControl->indexOf(W->PLLisaaPage);
    W->MenuPageControl->setTabVisible(i, true);
    EXPECT_TRUE(TasoYlos().LisaaPLSivuNakyy());
    PKLIkkuna().Status_Mitta(QStringLiteral("12 m"));
    EXPECT_EQ(W->Status_Mitta->text(), QStringLiteral("12 m"));

    W.reset();
    EXPECT_EQ(g_Tasot, nullptr);
    EXPECT_EQ(g_Kartta, nullptr);
    // The hook is empty again, so nothing can call into the destroyed window through it.
    EXPECT_FALSE(KarttaToiminnot.CanClose);
    EXPECT_FALSE(AlueIkkuna().TunnusDialogi(tunnus)) << "the default answers once the window is gone";
}

TEST_F(Kokonaisuus, AClickInTheMapTreeOpensThatMapAfterTheCloseQuestion)
{
    // A copy of the map file alone, so it refers to the same three layer files. It is made before
    // the window starts, so that the map tree has it from the beginning.
    ASSERT_TRUE(QFile::copy(kartta(), tied("toinen.V3K")));
    avaa();
    QTreeWidgetItem *toinen = nullptr;
    // The item found here is clicked and read again after a map has been opened, so opening must
    // update the rows in place and not rebuild the tree.
    for (int i = 0; i < W->KarttaView->topLevelItemCount(); ++i)
        if (W->KarttaView->topLevelItem(i)->text(0) == QLatin1String("toinen"))
            toinen = W->KarttaView->topLevelItem(i);
    ASSERT_TRUE(toinen);
    auto klikkaa = [&] {
        // The position is worked out anew for each click, after scrolling, because the row may
        // have moved.
        W->KarttaView->scrollToItem(toinen);
        QTest::mouseClick(W->KarttaView->viewport(), Qt::LeftButton, {},
                          W->KarttaView->visualItemRect(toinen).center());
        valmis();
    };

    siirraKaivo(xy(250, 350));
    MessageRecorder viestit;
    viestit.answer(mrCancel);
    klikkaa();
    EXPECT_EQ(viestit.count(), 1);
    EXPECT_EQ(g_State->KarttaFile, kartta()) << "Cancel keeps the open map";
    EXPECT_EQ(kaivo()->Param.XYZ.X, 250.0L);

    viestit.setDefaultAnswer(mrNo);
    klikkaa();
    EXPECT_EQ(g_State->KarttaFile, tied("toinen.V3K"));
    EXPECT_EQ(toinen->data(0, Qt::UserRole).toInt(), 3);
    EXPECT_TRUE(lue(Kansio + QStringLiteral("/yhteiset.ini")).contains("toinen.V3K"));
    ASSERT_EQ(g_Tasot->Count(), 3);
    // The new map reads the shared tila_2.V3T. 150 is the stored value, so the move to 250 was
    // dropped and not written on the way.
    EXPECT_EQ(kaivo()->Param.XYZ.X, 150.0L) << "No wrote nothing";
    EXPECT_EQ(tiedostot(), Alkuperainen);
    EXPECT_EQ(W->TasoView->topLevelItemCount(), 3);
}

TEST_F(Kokonaisuus, NewMapGetsFiveLayersWithFreeFileNumbersAndTheYearAsked)
{
    // With number 1 taken, the five layers must get 0, 2, 3, 4 and 5, and the file in the way must
    // keep its content.
    kirjoita(tied("uusi_1.V3T"), "X"); // a number already taken by a file
    struct Tapaus {
        bool vuosiOk;
        QString vuosi;
        int32_t laji;
    };
    // A typed year is used as it is. Cancelling the year dialog, or accepting "x", which is no
    // number, falls back to 1997 and still makes the map. The expected number serves twice below,
    // in the layer's name and as its kind.
    for (const Tapaus &c : {Tapaus{true, QStringLiteral("2025"), 2025}, Tapaus{false, QString(), 1997},
                            Tapaus{true, QStringLiteral("x"), 1997}}) {
        SCOPED_TRACE(c.vuosi.toStdString());
        avaa();
        vl::SetTiedostoDlgVastaaja([&](const vl::TTiedostoDlgKutsu &k) {
            EXPECT_EQ(k.Otsikko, QStringLiteral("Uusi kartta"));
            return Tila + QStringLiteral("/uusi");
        });
        vl::TDialogiKasikirjoitus dialogit;
        dialogit.vastaa([&](QDialog &dialogi) {
            auto *d = qobject_cast<Tvl_KLTasoTiedostoTyyppiform *>(&dialogi);
            ASSERT_TRUE(d);
            d->vuosi->setEditText(c.vuosi);
            if (c.vuosiOk)
                d->OKButton->click();
            else
                d->reject();
        });
        MessageRecorder viestit;
        viestit.setDefaultAnswer(mrYes); // the file exists from the row before
        W->mmi_uusi_kartta->trigger();
        valmis();
        // Exactly one dialog is shown, the one asking for the year.
        EXPECT_EQ(dialogit.Naytetyt, QStringList{QStringLiteral("vl_KLTasoTiedostoTyyppiform")});
        EXPECT_EQ(g_State->KarttaFile, Tila + QStringLiteral("/uusi.v3k"));
        EXPECT_TRUE(QFileInfo(tied("uusi.v3k")).isFile());
        ASSERT_EQ(g_Tasot->Count(), 5);
        const QStringList nimet = {QStringLiteral("Salaojat"), QStringLiteral("Tiet"), QStringLiteral("Tekstit"),
                                   QStringLiteral("Kasvulohkot %1").arg(c.laji), QStringLiteral("Peruslohkot")};
        const QStringList tiedostot = {QStringLiteral("uusi_0.V3T"), QStringLiteral("uusi_2.V3T"),
                                       QStringLiteral("uusi_3.V3T"), QStringLiteral("uusi_4.V3T"),
                                       QStringLiteral("uusi_5.V3T")};
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(g_Tasot->Taso(i)->Data.Nimi, nimet[i]);
            EXPECT_EQ(g_Tasot->Taso(i)->Data.Tied, tiedostot[i]);
        }
        EXPECT_EQ(g_Tasot->Taso(3)->Data.Tyyppi, c.laji);
        EXPECT_EQ(g_Tasot->Taso(4)->Data.Tyyppi, int32_t(Taso_PL));
        // The file that held number 1 was neither overwritten nor renamed.
        EXPECT_EQ(lue(tied("uusi_1.V3T")), "X");
        EXPECT_EQ(W->TasoView->topLevelItemCount(), 5);
        EXPECT_EQ(g_State->KS->WMinXYZ.X, 5000.0L);
        EXPECT_TRUE(g_Tasot->Muutos);
        // A new map counts as changed right after it is made; the mark is taken off by hand before
        // the window goes.
        g_Tasot->Muutos = false;
        W.reset();
        // The layer files are removed so that the next round finds the same free numbers.
        // uusi_1.V3T stays as the obstacle, and uusi.v3k stays too, which is why later rounds meet
        // an existing map.
        for (int i : {0, 2, 3, 4, 5})
            QFile::remove(tied(QStringLiteral("uusi_%1.V3T").arg(i)));
    }
}

TEST_F(Kokonaisuus, AChangedMapWithoutANameAsksForOneWhenTheWindowCloses)
{
    // The settings are rewritten without the line for the last map, so the window starts with an
    // empty map that has no name.
    kirjoita(Kansio + QStringLiteral("/yhteiset.ini"),
             "[Polkuasetukset]\r\nVelmora=" + Kansio.toUtf8() + "\r\nAsiakas=" + Tila.toUtf8() + "\r\n");
    avaa();
    ASSERT_TRUE(KarttaNimeton(g_State->KarttaFile));
    EXPECT_EQ(g_Tasot->Count(), 0);
    auto t = std::make_unique<TTaso>();
    t->Data.Nimi = QStringLiteral("Tiet");
    t->Data.Tyyppi = Taso_Yleinen;
    t->Data.Tied = QStringLiteral("nimetty_0.V3T");
    t->Status = 1;
    // The figure and the layer are both marked changed, because they are added past the editing
    // tools.
    t->AddKuvio(piste(xy(10, 10)))->Muutos = true;
    g_Tasot->AddTaso(std::move(t))->SetMuutos();

    QString vastaus; // the save dialog's answer; empty is Cancel
    int dialogit = 0;
    // The lambda holds vastaus by reference, so the second close gets the name set in between
    // without a new answerer.
    vl::SetTiedostoDlgVastaaja([&](const vl::TTiedostoDlgKutsu &k) {
        ++dialogit;
        EXPECT_TRUE(k.Tallenna);
        return vastaus;
    });
    MessageRecorder viestit;
    viestit.setDefaultAnswer(mrYes);
    // Yes to saving leads to the name dialog. Cancelling that dialog must stop the close, or the
    // changes would go with the window.
    EXPECT_FALSE(W->close()) << "no name given: the map is not lost";
    EXPECT_EQ(dialogit, 1);
    EXPECT_TRUE(W->isVisible());

    vastaus = Tila + QStringLiteral("/nimetty");
    EXPECT_TRUE(W->close());
    // One dialog for each close: the name is asked for again after the refusal, and only once.
    EXPECT_EQ(dialogit, 2);
    EXPECT_TRUE(QFileInfo(tied("nimetty.v3k")).isFile());
    EXPECT_TRUE(QFileInfo(tied("nimetty_0.V3T")).isFile());
    for (const TMessageDlgCall &c : viestit.calls())
        EXPECT_FALSE(c.DlgType == mtError) << c.Msg.toStdString();
}

// A page that is not in the control has index -1 and counts as not visible.
bool sivuNakyy(TVL4 &w, QWidget *sivu) { return w.MenuPageControl->isTabVisible(w.MenuPageControl->indexOf(sivu)); }

// A layer that cannot be written keeps the window open: close with Yes never counts it as saved.
TEST_F(Kokonaisuus, CloseWithYesKeepsTheWindowWhenALayerIsNotWritten)
{
    kirjoita(Kansio + QStringLiteral("/yhteiset.ini"),
             "[Polkuasetukset]\r\nVelmora=" + Kansio.toUtf8() + "\r\nAsiakas=" + Tila.toUtf8() + "\r\n");
    avaa();
    ASSERT_TRUE(KarttaNimeton(g_State->KarttaFile));
    auto t = std::make_unique<TTaso>();
    t->Data.Nimi = QStringLiteral("Tiet");
    t->Data.Tyyppi = Taso_Yleinen;
    t->Data.Tied = QStringLiteral("esto_0.V3T");
    t->Status = 1;
    t->AddKuvio(piste(xy(10, 10)))->Muutos = true;
    g_Tasot->AddTaso(std::move(t))->SetMuutos();
    // A folder cannot be opened as a file for writing, whatever rights the test runs with, which a
    // read-only file would not guarantee.
    ASSERT_TRUE(QDir(Tila).mkdir(QStringLiteral("esto_0.V3T"))); // a folder where the layer file goes
    vl::SetTiedostoDlgVastaaja([&](const vl::TTiedostoDlgKutsu &) { return Tila + QStringLiteral("/esto"); });
    MessageRecorder viestit;
    viestit.setDefaultAnswer(mrYes);
    EXPECT_FALSE(W->close());
    EXPECT_TRUE(W->isVisible());
    EXPECT_TRUE(g_Tasot->Taso(0)->GetMuutosYN()) << "the layer keeps its changes";
    QDir(Tila).rmdir(QStringLiteral("esto_0.V3T"));
    viestit.setDefaultAnswer(mrNo);
}

TEST_F(Kokonaisuus, ClickingALayersNameMakesItTheEditLayerWithThePagesOfItsKind)
{
    avaa();
    // Layers added this way exist only in memory and take the next indexes, 3, 4 and 5, as noted
    // beside the calls.
    auto lisaa = [](const char *nimi, int32_t laji, bool lukko) {
        auto t = std::make_unique<TTaso>();
        t->Data.Nimi = QString::fromUtf8(nimi);
        t->Data.Tyyppi = laji;
        t->Data.Lukko = lukko;
        t->Status = 1;
        g_Tasot->AddTaso(std::move(t));
    };
    lisaa("Peruslohkot", Taso_PL, false);     // 3
    lisaa("Kasvulohkot", 2024, false);        // 4
    lisaa("Lukittu", Taso_Yleinen, true);     // 5
    // The list does not learn of layers added straight to g_Tasot, so its rows are made again
    // before they are clicked.
    W->Update_TasoView();
    ASSERT_EQ(W->TasoView->topLevelItemCount(), 6);
    EXPECT_EQ(W->TasoView->topLevelItem(4)->text(1), QStringLiteral("Kasvulohkot 2024"));
    EXPECT_EQ(W->TasoView->topLevelItem(5)->data(0, TVL4::TasoKuvaRooli).toInt(), 5);
    MessageRecorder viestit;

    // Base parcels ask first; Cancel changes nothing.
    viestit.answer(mrCancel);
    napsauta(W->TasoView, 3, false);
    valmis();
    EXPECT_EQ(viestit.count(), 1);
    // -1 means that no layer is being edited. The ordinary add page is still shown, so Cancel left
    // the pages alone too.
    EXPECT_EQ(W->MuokkausTaso(), -1);
    EXPECT_TRUE(sivuNakyy(*W, W->LisaaPage));

    viestit.answer(mrOK);
    napsauta(W->TasoView, 3, false);
    valmis();
    // The edit layer is recorded in two ways that must agree: Status2 on the layer itself and the
    // index from MuokkausTaso.
    EXPECT_EQ(g_Tasot->Taso(3)->Status2, 1);
    EXPECT_EQ(W->MuokkausTaso(), 3);
    EXPECT_TRUE(sivuNakyy(*W, W->PLLisaaPage));
    EXPECT_EQ(W->MenuPageControl->currentWidget(), W->PLLisaaPage);
    EXPECT_FALSE(sivuNakyy(*W, W->LisaaPage));

    // Another layer takes the mark; the growth-parcel pages follow.
    napsauta(W->TasoView, 4, false);
    valmis();
    // Only one layer may hold the mark, so choosing layer 4 has to clear it on layer 3.
    EXPECT_EQ(g_Tasot->Taso(3)->Status2, 0);
    EXPECT_EQ(W->MuokkausTaso(), 4);
    EXPECT_TRUE(sivuNakyy(*W, W->KLLisaaPage));
    EXPECT_FALSE(sivuNakyy(*W, W->PLLisaaPage));

    // A locked layer is refused with its message.
    viestit.clear();
    napsauta(W->TasoView, 5, false);
    valmis();
    EXPECT_EQ(viestit.count(), 1);
    // The refusal leaves the present edit layer in force, not merely the locked one unchosen.
    EXPECT_EQ(W->MuokkausTaso(), 4);

    // A second click on the edit layer ends editing: the general pages come back.
    napsauta(W->TasoView, 4, false);
    valmis();
    EXPECT_EQ(W->MuokkausTaso(), -1);
    EXPECT_EQ(g_Tasot->Taso(4)->Status2, 0);
    EXPECT_TRUE(sivuNakyy(*W, W->LisaaPage));
    EXPECT_FALSE(sivuNakyy(*W, W->KLLisaaPage));

    // A click on the light hides the layer and makes no edit layer.
    napsauta(W->TasoView, 0, true);
    valmis();
    // Status is the light and Status2 the edit mark. A click on the check box may change the first
    // only.
    EXPECT_EQ(g_Tasot->Taso(0)->Status, 0);
    EXPECT_EQ(W->MuokkausTaso(), -1);
    EXPECT_EQ(tummat(xy(150, 150)), 0);
}

// Editing ends one way whichever control ends it: the edit layer's name, its light, or
// another layer's name. The undo stack is emptied every time (its items name figures the
// regeneration replaces).
TEST_F(Kokonaisuus, EditingEndsTheSameWayByTheNameTheLightOrAnotherLayer)
{
    avaa();
    // The three ways out: a second click on the same name, a click on the light, and a click on
    // another layer's name.
    enum Tapa { Nimi, Valo, Toinen };
    // A general layer: only the second click on the name empties the undo stack; after the
    // light or another layer Ctrl+Z still reaches what was done while editing.
    for (Tapa tapa : {Nimi, Valo, Toinen}) {
        SCOPED_TRACE(int(tapa));
        g_UndoStack.Clear();
        // The round that uses the light leaves its layer hidden, so every layer is shown again
        // before the next one.
        for (int i = 0; i < 3; ++i)
            g_Tasot->Taso(i)->Status = 1;
        W->Update_TasoView();
        valmis();
        napsauta(W->TasoView, 0, false);
        valmis();
        ASSERT_EQ(W->MuokkausTaso(), 0);
        QTest::keyClick(W->KarttaBox, Qt::Key_PageUp); // an undo item while editing
        valmis();
        ASSERT_EQ(g_UndoStack.Count(), 1);
        const long double zoom = g_State->KS->WZoom;

        // For Toinen the click goes to the name of row 1, for Valo to the light of row 0, and for
        // Nimi to the name of row 0 again.
        napsauta(W->TasoView, tapa == Toinen ? 1 : 0, tapa == Valo);
        valmis();
        EXPECT_EQ(g_Tasot->Taso(0)->Status2, 0);
        // Clicking another layer does not only end the editing: that layer becomes the edit layer
        // at once. The other two ways leave none.
        EXPECT_EQ(W->MuokkausTaso(), tapa == Toinen ? 1 : -1);
        EXPECT_EQ(g_UndoStack.Count(), tapa == Nimi ? 0 : 1);
        if (tapa != Nimi) {
            W->KumoaButton->click();
            valmis();
            EXPECT_NE(g_State->KS->WZoom, zoom) << "undo reached the zoom made while editing";
        }
        if (tapa == Toinen) {
            napsauta(W->TasoView, 1, false); // ends that one too
            valmis();
        }
    }

    // A growth-parcel layer: its figures are made again whichever way editing ends, so the undo
    // items that name the old ones go every time.
    g_Tasot->Taso(1)->Data.Tyyppi = 2024;
    for (Tapa tapa : {Nimi, Valo, Toinen}) {
        // The added 10 tells a failure in this loop from one in the loop above, whose traces are 0
        // to 2.
        SCOPED_TRACE(int(tapa) + 10);
        for (int i = 0; i < 3; ++i)
            g_Tasot->Taso(i)->Status = 1;
        W->Update_TasoView();
        valmis();
        napsauta(W->TasoView, 1, false);
        valmis();
        ASSERT_EQ(W->MuokkausTaso(), 1);
        QTest::keyClick(W->KarttaBox, Qt::Key_PageUp);
        valmis();
        // Not an exact count, since the stack is not cleared at the start of these rounds. It only
        // has to hold something for the emptying below to prove anything.
        ASSERT_GT(g_UndoStack.Count(), 0);
        napsauta(W->TasoView, tapa == Toinen ? 2 : 1, tapa == Valo);
        valmis();
        EXPECT_EQ(g_UndoStack.Count(), 0);
        if (tapa == Toinen) {
            napsauta(W->TasoView, 2, false);
            valmis();
        }
    }
}

// Only the second click on the name joins a base parcel's near vertices; and leaving the
// editing of a base-parcel layer with nothing to join leaves nothing to save.
TEST_F(Kokonaisuus, OnlyTheNameJoinsBaseParcelPointsAndAnUnchangedLayerAsksNoSave)
{
    avaa();
    MessageRecorder viestit;
    viestit.setDefaultAnswer(mrOK); // "Muokataanko peruslohkoja?"
    TTaso *pl = g_Tasot->Taso(1);
    pl->Data.Tyyppi = Taso_PL;
    TKuvio *k = pl->Kuviot.at(0).get();
    // The layer's kind and the figure's kind are changed together, so that the area stands as a
    // base parcel in a base-parcel layer.
    k->KuvioTyyppi = QStringLiteral("PERUSLOHKO");
    TAreaData *a = k->Part(0)->AsAreaData();
    ASSERT_TRUE(a);
    // A ring pinched at (310, 50): vertex 1 and vertex 5 lie 0.3 m apart after a 20 m detour.
    a->PointList.clear();
    for (auto [x, y] : std::initializer_list<std::pair<double, double>>{
             {300, 50}, {310, 50}, {310, 70}, {310.3, 70}, {310.3, 60}, {310.3, 50}, {400, 50}, {400, 150}, {300, 150}})
        a->PointList.push_back(xy(x, y));
    // A copy of the ring before any joining; each round compares vertex 1 with it.
    const auto alku = a->PointList;
    enum Tapa { Nimi, Valo, Toinen };
    // Nimi must come last. It really joins the points, and after that there would be nothing left
    // to show that the other two ways leave them alone.
    for (Tapa tapa : {Valo, Toinen, Nimi}) {
        SCOPED_TRACE(int(tapa));
        for (int i = 0; i < 3; ++i)
            g_Tasot->Taso(i)->Status = 1;
        W->Update_TasoView();
        valmis();
        // Cleared in every round, so a set mark comes from this round's clicks. Choosing the layer
        // and leaving it by the light must not set it.
        k->Muutos = false;
        napsauta(W->TasoView, 1, false);
        valmis();
        ASSERT_EQ(W->MuokkausTaso(), 1);
        napsauta(W->TasoView, tapa == Toinen ? 2 : 1, tapa == Valo);
        valmis();
        // Vertex 1 starts at x = 310, so a changed x tells that it was joined with its neighbour
        // at 310.3.
        const bool liitetty = a->PointList[1].X != alku[1].X;
        EXPECT_EQ(liitetty, tapa == Nimi);
        EXPECT_EQ(k->Muutos, tapa == Nimi);
        if (tapa == Toinen) {
            napsauta(W->TasoView, 2, false);
            valmis();
        }
    }
    // Joined once, the ring has nothing more to join: editing again and leaving changes nothing.
    for (int i = 0; i < 3; ++i)
        g_Tasot->Taso(i)->Status = 1;
    W->Update_TasoView();
    valmis();
    // The marks are cleared on the figure, the layer and the map, because the joining round set
    // the figure's, and an old mark at one level could pass for a new change.
    k->Muutos = false;
    pl->Muutos = false;
    g_Tasot->Muutos = false;
    napsauta(W->TasoView, 1, false);
    valmis();
    napsauta(W->TasoView, 1, false);
    valmis();
    EXPECT_FALSE(k->Muutos);
    EXPECT_FALSE(pl->GetMuutosYN()) << "closing would ask to save an unchanged layer";
}

// A map stored with a smaller window, opened in a larger box: zoom-all, the wheel and the
// paint work with the box's real size, not the stored one.
TEST_F(Kokonaisuus, AMapStoredWithASmallWindowOpensWithTheBoxsRealSize)
{
    avaa();
    // Sets the size in the view only; the box keeps its own. The save follows at once, before a
    // paint can put the real size back.
    g_State->KarttaKoko(1000, 700);
    W->mmi_talleta_kartta->trigger(); // the map file keeps 1000 x 700
    const QSize laatikko(1600, 1000);
    // The window grows by as much as the box lacks, and the ASSERT checks that the layout gave all
    // of it to the box. A box of 800 x 600 would need a window 800 wider and 400 higher.
    W->resize(W->size() + laatikko - W->KarttaBox->size());
    valmis();
    ASSERT_EQ(W->KarttaBox->size(), laatikko);

    auto tarkista = [&](const char *mika) {
        SCOPED_TRACE(mika);
        EXPECT_EQ(g_State->KS->WkokoXY, QPoint(1600, 1000));
    };
    // No events are processed between opening and the next check, so the stored size is still in
    // force when zoom-all starts.
    ASSERT_TRUE(W->AvaaKartta(kartta(), false));
    ASSERT_EQ(g_State->KS->WkokoXY, QPoint(1000, 700)) << "read as stored";
    W->ZoomAll();
    tarkista("zoom all");
    // The map's extent (50..400 east, 50..300 north) fills the box's width or height.
    const QPoint vasenAla = g_State->XYZ_to_XY(xy(50, 50)), oikeaYla = g_State->XYZ_to_XY(xy(400, 300));
    // The extent is 350 x 250 m, so in 1600 x 1000 the height sets the limit: 1000 / 250 = 4,
    // against 1600 / 350 = 4.57. A fit made with the stored 1000 x 700 would keep x within 1000
    // and y within 700, and fail both parts of this test.
    EXPECT_TRUE(oikeaYla.x() > 1500 || vasenAla.y() > 900) << oikeaYla.x() << " " << vasenAla.y();
    EXPECT_LE(oikeaYla.x(), 1600);
    EXPECT_LE(vasenAla.y(), 1000);

    for (const char *mika : {"wheel", "paint"}) {
        // Opened again for each case, since the case before has already replaced the stored size
        // with the real one. The "paint" round sends nothing and leaves the work to the queued
        // render.
        ASSERT_TRUE(W->AvaaKartta(kartta(), false));
        if (mika == std::string("wheel")) {
            const QPointF keski(800, 500);
            QWheelEvent rulla(keski, W->KarttaBox->mapToGlobal(keski), QPoint(), QPoint(0, 120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(W->KarttaBox, &rulla);
        }
        valmis();
        tarkista(mika);
    }
}

// The open, save-as and new-map dialogs start in the maps folder (its "kartat" when there
// is one), never in the working folder.
TEST_F(Kokonaisuus, MapDialogsStartInTheMapsFolder)
{
    avaa();
    QStringList kansiot;
    vl::SetTiedostoDlgVastaaja([&](const vl::TTiedostoDlgKutsu &k) {
        // Cleaned on both sides of the comparison, so a trailing or doubled slash makes no
        // difference.
        kansiot << QDir::cleanPath(k.Kansio);
        // An empty answer is Cancel, so the three commands show their dialogs but neither open nor
        // write a map.
        return QString();
    });
    const QString kartat = QDir::cleanPath(vl::localPath(g_State->Kartta_DIR));
    auto kaikki = [&] {
        kansiot.clear();
        W->mmi_avaa_kartta->trigger();
        W->mmi_talleta_kartta_nimella->trigger();
        W->mmi_uusi_kartta->trigger();
    };
    kaikki();
    EXPECT_EQ(kansiot, QStringList({kartat, kartat, kartat}));
    EXPECT_TRUE(QFileInfo(kartat).isAbsolute());

    // Made while the window is open: the dialogs must look for the subfolder each time, not once
    // at the start.
    ASSERT_TRUE(QDir(kartat).mkdir(QStringLiteral("kartat")));
    kaikki();
    const QString ali = kartat + QStringLiteral("/kartat");
    EXPECT_EQ(kansiot, QStringList({ali, ali, ali}));
    // The answerer refers to a list local to this test, so it is removed before that list goes out
    // of scope.
    vl::SetTiedostoDlgVastaaja(nullptr);
}

// The buffer-strip dialog is its own form: OK checks the width (over 3 m is warned of, the
// width is used all the same); the window's wiring hands the model its answer.
TEST_F(Kokonaisuus, BufferStripDialogChecksTheWidthAndAnswersTheModel)
{
    avaa();
    struct Tapaus {
        const char *teksti;
        bool ok;
        int varoitukset;
    };
    // 2,5 is within the limit. 3,5 is over it and gets one warning, yet is accepted. 7 is over it
    // as well but cancelled, and gets no warning, so the check belongs to OK alone. The widths use
    // a decimal comma.
    for (const Tapaus &c : {Tapaus{"2,5", true, 0}, Tapaus{"3,5", true, 1}, Tapaus{"7", false, 0}}) {
        SCOPED_TRACE(c.teksti);
        vl::TDialogiKasikirjoitus dialogit;
        dialogit.vastaa([&](QDialog &dialogi) {
            auto *d = qobject_cast<Tvl_suojakaistaForm *>(&dialogi);
            ASSERT_TRUE(d);
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Suojakaistan asetukset"));
            EXPECT_EQ(d->Label2->text(), QStringLiteral("m"));
            d->Leveys->setText(QString::fromUtf8(c.teksti));
            if (c.ok)
                d->OKButton->click();
            else
                d->PeruutaButton->click();
        });
        MessageRecorder viestit;
        QString leveys;
        EXPECT_EQ(PKLIkkuna().SuojakaistaDialogi(leveys), c.ok);
        EXPECT_EQ(viestit.count(), c.varoitukset);
        EXPECT_EQ(dialogit.Naytetyt, QStringList{QStringLiteral("vl_suojakaistaForm")});
        if (c.ok) {
            EXPECT_EQ(leveys, QString::fromUtf8(c.teksti));
        }
    }
}

// The picture progress shows its window with the bar, and the status line the caption once.
TEST_F(Kokonaisuus, PictureProgressShowsItsWindowAndThePercentageOnce)
{
    avaa();
    TasoYlos().Edistyminen(QStringLiteral("Avataan JPEG kuva  ( 50% )"), 50);
    // Looked up only after the first progress call and as a child of the main window, so its
    // lifetime is tied to that window.
    auto *ikkuna = W->findChild<Tvl_statusForm *>();
    ASSERT_TRUE(ikkuna);
    EXPECT_TRUE(ikkuna->isVisible());
    EXPECT_EQ(ikkuna->ProgressBar1->value(), 50);
    EXPECT_EQ(ikkuna->Panel1->text(), QStringLiteral("Avataan JPEG kuva  ( 50% )"));
    // Compared whole: the caption already carries its percentage, so a second one added from the
    // number 50 would fail here.
    EXPECT_EQ(W->StatusBar1->currentMessage(), QStringLiteral("Avataan JPEG kuva  ( 50% )"));
    TasoYlos().EdistyminenPois();
    // The progress window is hidden and not deleted, so the pointer found above can still be
    // asked.
    EXPECT_FALSE(ikkuna->isVisible());
    EXPECT_TRUE(W->StatusBar1->currentMessage().isEmpty());
}

// Needs no window: the text is worked out from a layer and the current language alone.
class TasoLista : public GlobalsTest {};

TEST_F(TasoLista, KindTextsInBothLanguages)
{
    struct Tapaus {
        int32_t laji;
        const char *tied;
        TKieli kieli;
        const char *teksti;
    };
    // Picture layers are told apart by the file's extension in either case, and the spaces at the
    // ends of some texts belong to them. 2024 is taken as a year and shown in the text, while 999
    // is not and gives dashes.
    const Tapaus tapaukset[] = {
        {Taso_Yleinen, "a.V3T", TKieli::Suomi, "Yleinen"},
        {Taso_Yleinen, "a.V3T", TKieli::Ruotsi, "Kartnivå"},
        {Taso_PL, "a.V3T", TKieli::Suomi, "Peruslohkot "},
        {Taso_Kuva, "k.jpg", TKieli::Suomi, "JPEG kuva "},
        {Taso_Kuva, "k.BMP", TKieli::Suomi, "BMP kuva "},
        {Taso_Kuva, "k.BMP", TKieli::Ruotsi, "-------"},
        {Taso_WMS2, "t", TKieli::Suomi, "Maastokartta"},
        {Taso_SHP, "s.shp", TKieli::Ruotsi, "ShapeFile "},
        {999, "a.V3T", TKieli::Suomi, "-------"},
        {2024, "a.V3T", TKieli::Suomi, "Kasvulohkot 2024"},
        {2024, "a.V3T", TKieli::Ruotsi, "Odlingsskiften2024"},
    };
    for (const Tapaus &c : tapaukset) {
        // The language is global, so it is set for every row and not inherited from the one
        // before.
        SetKieli(c.kieli);
        TTaso t;
        t.Data.Tyyppi = c.laji;
        t.Data.Tied = QString::fromLatin1(c.tied);
        EXPECT_EQ(TVL4::TasoTyyppiTeksti(t), QString::fromUtf8(c.teksti)) << c.laji << " " << c.tied;
    }
    // A soil layer: its analysis date (days from 30.12.1899) and name.
    SetKieli(TKieli::Suomi);
    TTaso v;
    v.Data.Tyyppi = Taso_Vilj;
    v.Data.Paivays = 45658; // 1.1.2025
    v.Data.Analyysi = QStringLiteral("PAP");
    // Day and month are written without leading zeros, and the analysis name follows in brackets.
    EXPECT_EQ(TVL4::TasoTyyppiTeksti(v), QStringLiteral("Viljavuus 1.1.2025 (PAP)"));
}

// The input is a run of pairs, description and pattern, separated by bars. Each pair becomes one
// Qt filter with the lower-case pattern added, so files are also found where names are
// case-sensitive. "*.*" has no letters and stays single, and an empty text gives no filters.
TEST(TiedostoDialogi, FilterTextsBecomeQtFiltersMatchingEitherCase)
{
    EXPECT_EQ(vl::QtSuodattimet(QStringLiteral("Velmora Pro 3 (*.V3K)|*.V3K")),
              QStringList{QStringLiteral("Velmora Pro 3 (*.V3K *.v3k)")});
    EXPECT_EQ(vl::QtSuodattimet(QStringLiteral("Kartan taso (*.V3K)|*.V3K|Kaikki tiedosto (*.*)|*.*")),
              (QStringList{QStringLiteral("Kartan taso (*.V3K *.v3k)"), QStringLiteral("Kaikki tiedosto (*.*)")}));
    EXPECT_TRUE(vl::QtSuodattimet(QString()).isEmpty());
}

} // namespace
