// The map view controller on the real main window: wheel, keys, scale lists, scroll bars,
// zoom to all, previous view, the read-out, point info, the figure popups, delete mode, the
// right press that ends a tool, the paint's deferred message and the base-parcel list.
#include "test_kartta_fixture.h"

#include "link/vl_srperuslohkot.h"
#include "model/vl_taso.h"
#include "model/vl_tasot.h"
#include "model/vl_undo_kartta.h"
#include "model/vl_viestit.h"
#include "platform/vl_codec.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QWheelEvent>

using namespace vl_test;

namespace {

// Helpers for the tests that drive the real main window. The expected numbers rest on the start
// view of the base fixture: an 800 by 600 pixel map box, one metre a pixel, lower left corner at
// (0, 0). Figures built with viivaKuvio take pixel positions of that view, so a figure at pixel y
// 100 lies at northing 600 - 100 = 500 and a click at the same pixel hits it.
class KarttaOhjausTest : public KarttaTest {
protected:
    // Sends one vertical wheel step to the middle of the widget; 120 is one notch and a positive
    // delta turns away from the user. The pixel delta stays empty, so the receiver has the angle
    // delta alone to work from.
    void rulla(QWidget *w, int delta)
    {
        const QPointF p(w->width() / 2.0, w->height() / 2.0);
        QWheelEvent e(p, w->mapToGlobal(p), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        // sendEvent delivers before it returns, so the event may live on the stack and the caller
        // can check the result on its next line.
        QApplication::sendEvent(w, &e);
    }
    // Writes a whole file and creates its folder first, as QFile::open makes no directories. The
    // file is closed when f goes out of scope, so the content is on disk before the caller paints.
    void kirjoita(const QString &nimi, const QByteArray &sisalto)
    {
        QDir().mkpath(QFileInfo(nimi).path());
        QFile f(nimi);
        // A failed ASSERT leaves this helper only; the calling test records the failure but runs
        // on.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(sisalto);
    }
    // Closes the popup that a right click left open, so that the next activePopupWidget() in a
    // loop reports the new menu and not the old one. With no popup open it does nothing.
    void suljePopup()
    {
        if (QWidget *p = QApplication::activePopupWidget())
            p->close();
    }
    // The window's layer list marks an edit layer, as the stand-in layers have one: the mode
    // buttons that need an edit layer stay down.
    void muokkausRivi()
    {
        auto *r = new QTreeWidgetItem(W->TasoView, QStringList{QStringLiteral("Taso")});
        W->AsetaTasoRivi(r, 0, 3);
    }
};

// One notch scales by 1.3 and keeps the centre of the box in place: the centre is at (400, 300)
// and half the new width is 400 / 1.3 = 307.69 m, so the left edge moves to 92.31. The wheel
// leaves no undo item.
TEST_F(KarttaOhjausTest, WheelZoomsAboutTheCentreOverTheMapOnly)
{
    rulla(W->KarttaBox, 120);
    EXPECT_NEAR(double(zoom()), 1.3, 1e-12);
    EXPECT_NEAR(double(wmin().X), 400 - 400 / 1.3, 1e-9); // 92.31
    EXPECT_NEAR(double(wmin().Y), 300 - 300 / 1.3, 1e-9); // 69.23
    rulla(W->KarttaBox, -120);
    EXPECT_NEAR(double(zoom()), 1.0, 1e-12);
    EXPECT_EQ(g_UndoStack.Count(), 0);
    // A touchpad's small steps add up to one notch.
    for (int i = 0; i < 3; ++i)
        rulla(W->KarttaBox, 40);
    // 3 * 40 = 120, so the remainders must be kept between events; rounding each step by itself
    // would give no zoom at all.
    EXPECT_NEAR(double(zoom()), 1.3, 1e-12);
    rulla(W->KarttaBox, 0);
    EXPECT_NEAR(double(zoom()), 1.3, 1e-12);
    // As the window system delivers it: to the window, which hands it to the box.
    {
        // This event goes to the QWindow, so its position must be in window coordinates; the box's
        // centre (400, 300) is mapped up through the widget tree.
        const QPointF p = W->KarttaBox->mapTo(W, QPointF(400, 300));
        QWheelEvent e(p, W->mapToGlobal(p), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(W->windowHandle(), &e);
        EXPECT_NEAR(double(zoom()), 1.0, 1e-12);
    }

    // Over the layer list: no zoom, no scrolling.
    W->TasoView->clear();
    // 200 rows in a list 80 pixels high make a scroll range certain. The ASSERT on the maximum
    // below guards the test: with nothing to scroll, a value of 0 would prove nothing.
    for (int i = 0; i < 200; ++i)
        W->TasoView->addTopLevelItem(new QTreeWidgetItem(QStringList{QString::number(i)}));
    W->TasoView->setFixedHeight(80);
    QApplication::processEvents();
    QWidget *vp = W->TasoView->viewport();
    ASSERT_GT(W->TasoView->verticalScrollBar()->maximum(), 0);
    rulla(vp, -120);
    EXPECT_EQ(W->TasoView->verticalScrollBar()->value(), 0);
    EXPECT_NEAR(double(zoom()), 1.0, 1e-12);

    // Another window (a dialog's list, the file dialog) keeps its wheel.
    QTreeWidget muu;
    for (int i = 0; i < 200; ++i)
        muu.addTopLevelItem(new QTreeWidgetItem(QStringList{QString::number(i)}));
    // This tree has no parent and so is a window of its own, which sets it apart from the layer
    // list inside the main window. It must scroll and the map must keep its zoom.
    muu.resize(200, 80);
    muu.show();
    QApplication::processEvents();
    ASSERT_GT(muu.verticalScrollBar()->maximum(), 0);
    rulla(muu.viewport(), -120);
    EXPECT_GT(muu.verticalScrollBar()->value(), 0);
    EXPECT_NEAR(double(zoom()), 1.0, 1e-12);
}

// A pan key moves the view by a fifth of its size: 0.2 * 800 = 160 m to the right, 0.2 * 600 = 120
// m up. Unlike the wheel, each pan or zoom made here by key adds one undo item.
TEST_F(KarttaOhjausTest, ViewKeysPanAndZoomWithUndo)
{
    QTest::keyClick(W, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_DOUBLE_EQ(double(wmin().X), 160.0);
    ASSERT_EQ(g_UndoStack.Count(), 1);
    // The cast is not checked at run time; it rests on the count of 1 above, since the key press
    // is what put the single item on the stack. A pan is filed under the same udZoom kind as a
    // zoom.
    EXPECT_EQ(static_cast<const TKarttaUndoItem *>(g_UndoStack.Items(0))->KarttaTool, udZoom);
    g_UndoStack.Undo(1);
    EXPECT_DOUBLE_EQ(double(wmin().X), 0.0);

    g_UndoStack.Clear();
    QTest::keyClick(W, Qt::Key_Right); // wide bar, no Shift: nothing
    EXPECT_DOUBLE_EQ(double(wmin().X), 0.0);
    EXPECT_EQ(g_UndoStack.Count(), 0);

    W->Aseta_Painikevalikko(false); // the narrow bar: plain arrows pan
    QTest::keyClick(W, Qt::Key_Up);
    EXPECT_DOUBLE_EQ(double(wmin().Y), 120.0);
    EXPECT_EQ(g_UndoStack.Count(), 1);

    QTest::keyClick(W, Qt::Key_PageUp);
    EXPECT_NEAR(double(zoom()), 1.3, 1e-12);
    EXPECT_EQ(g_UndoStack.Count(), 2);
    QTest::keyClick(W, Qt::Key_PageDown);
    EXPECT_NEAR(double(zoom()), 1.0, 1e-12);
    EXPECT_EQ(g_UndoStack.Count(), 3);

    // Scroll Lock, pressed anywhere in the window, toggles snapping.
    EXPECT_FALSE(SnapModifierDown());
    // The key is sent to the layer list and not to the window, so the toggle has to work whichever
    // child has the focus. The second press returns snapping to off, the state the test began
    // with.
    QTest::keyClick(W->TasoView, Qt::Key_ScrollLock);
    EXPECT_TRUE(SnapModifierDown());
    QTest::keyClick(W, Qt::Key_ScrollLock);
    EXPECT_FALSE(SnapModifierDown());
}

// With the calibration at 20 the expected zooms follow 50000 / (scale * 20): 1:2000 gives 1.25 and
// 1:50000 gives 0.05. The centre stays put, so at 1.25 the corner is at 400 - 400 / 1.25 = 80 and
// 300 - 300 / 1.25 = 60.
TEST_F(KarttaOhjausTest, ScaleListsSetTheZoomFromTheCalibration)
{
    Asetus_Naytto_Mittakaavajana = 20;
    // textActivated is the signal for a choice made by the user; setting the current text from
    // code would not emit it, so the test emits it directly.
    emit W->ZoomComboBox->textActivated(QStringLiteral("1:2000"));
    EXPECT_DOUBLE_EQ(double(zoom()), 1.25);
    EXPECT_DOUBLE_EQ(double(wmin().X), 80.0);
    EXPECT_DOUBLE_EQ(double(wmin().Y), 60.0);
    EXPECT_EQ(g_UndoStack.Count(), 1);
    flush();
    // After the paint both lists show the scale in use with two decimals, including the one that
    // was not touched.
    EXPECT_EQ(W->ZoomComboBox->currentText(), QStringLiteral("1:2000.00"));
    EXPECT_EQ(W->MKComboBox->currentText(), QStringLiteral("1:2000.00"));

    alkuNakyma();
    emit W->MKComboBox->textActivated(QStringLiteral("1:2000"));
    EXPECT_DOUBLE_EQ(double(zoom()), 1.25);
    EXPECT_EQ(g_UndoStack.Count(), 1);
    emit W->MKComboBox->textActivated(QStringLiteral("1:50000"));
    EXPECT_DOUBLE_EQ(double(zoom()), 1.0 / 20);
    // A text that is not on the list changes nothing.
    emit W->ZoomComboBox->textActivated(QStringLiteral("1:2500"));
    EXPECT_DOUBLE_EQ(double(zoom()), 1.0 / 20);
    // Still 1, the same as after the 1:2000 choice, although 1:50000 has been applied in between:
    // that choice added no item, and neither did the unknown text.
    EXPECT_EQ(g_UndoStack.Count(), 1);
}

TEST_F(KarttaOhjausTest, ZoomAllAndPreviousView)
{
    // In metres the line spans 100 to 500 both ways, a square of 400 by 400. The height is the
    // tighter side of the box: (600 - 17) / 400 = 1.4575. The lower left corner of the extent
    // becomes the corner of the view.
    tasot.lisaa(viivaKuvio(QStringLiteral("VIIVA"), {{100, 500}, {500, 100}}), 0);
    g_Kartta->ZoomAll();
    EXPECT_NEAR(double(zoom()), 583.0 / 400.0, 1e-12); // the height less 17 pixels decides
    EXPECT_DOUBLE_EQ(double(wmin().X), 100.0);
    EXPECT_DOUBLE_EQ(double(wmin().Y), 100.0);
    EXPECT_EQ(g_UndoStack.Count(), 1);

    // The popup's previous view swaps the two views and adds no undo item.
    W->pmi_edellinen_nakyma->trigger();
    EXPECT_DOUBLE_EQ(double(zoom()), 1.0);
    EXPECT_DOUBLE_EQ(double(wmin().X), 0.0);
    W->pmi_edellinen_nakyma->trigger();
    EXPECT_NEAR(double(zoom()), 583.0 / 400.0, 1e-12);
    EXPECT_EQ(g_UndoStack.Count(), 1);
    // The narrow bar's previous view is one undo step.
    W->EdellinenNakymaButton2->click();
    EXPECT_DOUBLE_EQ(double(zoom()), 1.0);
    // ZoomAll left one item on the stack and this button undoes it, so the position falls to -1,
    // where nothing is left to undo. The popup command above swapped the views without touching
    // the stack.
    EXPECT_EQ(g_UndoStack.CurrentUndo(), -1);
}

// Follows the same zoom through three routes: bar buttons that add undo items, undo and redo that
// walk over them, and popup commands that change the view alone.
TEST_F(KarttaOhjausTest, ViewCommandsOfTheBarsAndPopups)
{
    OhjeRecorder ohje;
    W->Zoom_no_Button->click();
    EXPECT_NEAR(double(zoom()), 1.3, 1e-12);
    W->Zoom_nv_Button2->click();
    EXPECT_NEAR(double(zoom()), 1.0, 1e-12);
    // Undo and redo below move within these two items, so the count is still 2 when the popup
    // zooms are checked.
    EXPECT_EQ(g_UndoStack.Count(), 2);
    W->KumoaButton->click();
    EXPECT_NEAR(double(zoom()), 1.3, 1e-12);
    W->Tee_uudelleenButton->click();
    EXPECT_NEAR(double(zoom()), 1.0, 1e-12);
    // The popup zooms add no undo item.
    W->pmi_suurenna_karttaa->trigger();
    W->pmi_suurenna_karttaa2->trigger();
    W->pmi_pienenna_karttaa->trigger();
    // Two steps in and one out from 1.0: 1.3 * 1.3 / 1.3 = 1.3.
    EXPECT_NEAR(double(zoom()), 1.3, 1e-12);
    EXPECT_EQ(g_UndoStack.Count(), 2);
    // Zoom buttons choose the zoom tools; the narrow bar's twins show no instruction.
    ohje.clear();
    W->ZoomMiinusButton2->click();
    EXPECT_EQ(g_Tools->GetTool(), dtZoomNeg);
    // The tool and its button must agree: choosing another zoom tool raises the old button, and
    // PiirraButton at the end returns to dtNone and raises the last one.
    EXPECT_TRUE(W->ZoomMiinusButton2->isChecked());
    EXPECT_EQ(ohje.count(), 0);
    W->ZoomPlusButton->click();
    EXPECT_EQ(g_Tools->GetTool(), dtZoomPos);
    EXPECT_FALSE(W->ZoomMiinusButton2->isChecked());
    EXPECT_EQ(ohje.count(), 1);
    W->PiirraButton->click();
    EXPECT_EQ(g_Tools->GetTool(), dtNone);
    EXPECT_FALSE(W->ZoomPlusButton->isChecked());
}

// The bar covers the map extent plus one view, and its value is the place of the view's centre in
// 1000 steps. Across: the span starts at 0 - 400, the centre 400 is 800 m into 2000 m, so the
// value is 400. Down the side it counts from the north: the centre is 600 m of 1500 m from the
// bottom, so 1000 - 400 = 600.
TEST_F(KarttaOhjausTest, ScrollBarsPanByTheirShareOfTheSpan)
{
    W->Aseta_Vierityspalkit(true);
    g_State->KS->KarttaMinXYZ = XYZ_Type{0, 0, 0, 0};
    g_State->KS->KarttaMaxXYZ = XYZ_Type{1200, 900, 0, 0};
    W->KarttaBox->Invalidate();
    flush();
    // Horizontal span 1200 + 800 = 2000 m, vertical 900 + 600 = 1500 m.
    EXPECT_EQ(W->VaakaScrollBar->value(), 400);
    EXPECT_EQ(W->PystyScrollBar->value(), 600);
    // 50 steps of 2 m each move the view 100 m east. On the vertical bar a step is 1.5 m, and 100
    // steps down move the view 150 m south.
    W->VaakaScrollBar->setSliderPosition(450);
    W->VaakaScrollBar->triggerAction(QAbstractSlider::SliderNoAction);
    // The release is emitted by hand because setSliderPosition alone does not report that the user
    // let go. Panning with the bars adds no undo item.
    emit W->VaakaScrollBar->sliderReleased();
    EXPECT_DOUBLE_EQ(double(wmin().X), 100.0);
    W->PystyScrollBar->setSliderPosition(700); // thumb down: the view goes south
    emit W->PystyScrollBar->sliderReleased();
    EXPECT_DOUBLE_EQ(double(wmin().Y), -150.0);
    EXPECT_EQ(g_UndoStack.Count(), 0);

    // An extent not known yet is taken from the layers at the next paint.
    g_State->KS->KarttaMaxXYZ = XYZ_Type{};
    tasot.lisaa(viivaKuvio(QStringLiteral("VIIVA"), {{10, 590}, {310, 90}}), 0);
    W->KarttaBox->Invalidate();
    flush();
    EXPECT_DOUBLE_EQ(double(g_State->KS->KarttaMaxXYZ.X), 310.0);
    EXPECT_DOUBLE_EQ(double(g_State->KS->KarttaMaxXYZ.Y), 510.0);
    EXPECT_DOUBLE_EQ(double(g_State->KS->KarttaMinXYZ.X), 10.0);
}

// The read-out puts the northing under X and the easting under Y, the other way round from
// XYZ_Type. Pixel (100, 100) is 600 - 100 = 500 m above the lower edge, hence 6700500 and 3400100.
TEST_F(KarttaOhjausTest, ReadOutAndPointInfo)
{
    g_State->KS->WMinXYZ = XYZ_Type{3400000, 6700000, 0, 0};
    liiku(QPoint(100, 100));
    EXPECT_EQ(W->Status_Koordinaatit->text(), QStringLiteral("X= 6700500.00  Y= 3400100.00"));

    struct ZCase {
        long double z;
        const char *teksti;
    };
    // Heights at the limits: 30000 and -1000 count as no height and show as 0, while -999.99, just
    // inside the lower limit, is shown as it is.
    const ZCase zs[] = {{150.5L, "150.50"}, {30000, "0"}, {-1000, "0"}, {-999.99L, "-999.99"}};
    W->ominaisuudet_kuvion_tiedot_Button->setChecked(true);
    int n = 0;
    for (const ZCase &c : zs) {
        SCOPED_TRACE(c.teksti);
        tasot.rivit.clear();
        XYZ_Type p{3400100, 6700500, c.z, 0};
        TKuvio *k = tasot.lisaa(pisteKuvio(QStringLiteral("PISTE"), p), 0);
        k->MinXYZ = k->MaxXYZ = p;
        // The two "Näytölle" boxes follow the identifier's and the height's own bits.
        const bool selite = n % 2 == 0, korkeus = n++ % 3 == 0;
        k->seliteNaytolle_set(selite);
        k->korkeusNaytolle_set(korkeus);
        klikkaa(QPoint(100, 100));
        EXPECT_EQ(W->PisteData_SeliteNaytolle->isChecked(), selite);
        EXPECT_EQ(W->PisteData_KorkeusNaytolle->isChecked(), korkeus);
        // The page's fields and DataTK must refer to the same figure, the one added in this round.
        EXPECT_EQ(g_Kartta->DataTK, k);
        EXPECT_EQ(W->PisteX->text(), QStringLiteral("6700500.00"));
        EXPECT_EQ(W->PisteY->text(), QStringLiteral("3400100.00"));
        EXPECT_EQ(W->PisteZ->text(), QString::fromLatin1(c.teksti));
        EXPECT_EQ(W->NaytaDataInfo->currentWidget(), W->PisteData);
    }
    // A line shows its length; a kind without an info page gets the message.
    alkuNakyma();
    tasot.rivit.clear();
    // The sides are 30 and 40 m, so the length is 50.00. The view was moved to 3400000 above and
    // had to be reset first, or the click would miss a line near the origin.
    tasot.lisaa(viivaKuvio(QStringLiteral("VIIVA"), {{100, 100}, {130, 140}}), 0);
    klikkaa(QPoint(100, 100));
    EXPECT_EQ(W->ViivaData_pituus_Label->text(), QStringLiteral("Pituus:"));
    EXPECT_EQ(W->ViivaPituus->text(), QStringLiteral("50.00"));
    tasot.rivit.clear();
    tasot.lisaa(viivaKuvio(QStringLiteral("PERUSLOHKO"), {{100, 100}, {130, 140}}), 0);
    MessageRecorder viestit;
    klikkaa(QPoint(100, 100));
    ASSERT_EQ(viestit.count(), 1);
    EXPECT_TRUE(viestit.last().Msg.startsWith(QStringLiteral("Voit hakea vain pisteiden")));
}

// One row of the popup table: the kind of figure under the click, which menu entries must be
// enabled for it, and which of the two menus opens.
struct PopupCase {
    const char *laji; // nullptr: empty map
    bool anna, siirraPiste, siirraKoko, poistaPiste, poistaKoko, tyyppi, vari;
    bool kuvaMenu;
};

TEST_F(KarttaOhjausTest, RightPressPreparesTheFigurePopup)
{
    // The rows differ where the kind matters: a point cannot lose a single vertex, a base parcel
    // can neither be moved nor deleted from here, and the sample point VILJPISTE gets the picture
    // menu with type and colour disabled.
    const PopupCase cases[] = {
        {nullptr, false, false, false, false, false, false, false, false},
        {"PISTE", true, false, true, false, true, true, true, false},
        {"TEKSTI", false, false, true, false, true, true, true, false},
        {"PERUSLOHKO", false, false, false, false, false, true, true, false},
        {"VILJPISTE", true, true, true, true, true, false, false, true},
        {"VIIVA", false, true, true, true, true, true, true, false},
    };
    for (const PopupCase &c : cases) {
        SCOPED_TRACE(c.laji ? c.laji : "empty");
        tasot.rivit.clear();
        if (c.laji)
            tasot.lisaa(viivaKuvio(QString::fromLatin1(c.laji), {{300, 300}, {340, 300}}), 0);
        // (320, 300) is the middle of the segment, away from both ends, so the figure is found by
        // its line and not by a vertex.
        klikkaa(QPoint(320, 300), Qt::RightButton);
        QWidget *auki = QApplication::activePopupWidget();
        ASSERT_NE(auki, nullptr);
        EXPECT_EQ(auki, c.kuvaMenu ? static_cast<QWidget *>(W->Kuva_PopupMenu) : W->Kuvio_PopupMenu);
        EXPECT_EQ(W->pmi_anna_koordinaatit->isEnabled(), c.anna);
        EXPECT_EQ(W->pmi_siirra_kuvion_pistetta->isEnabled(), c.siirraPiste);
        EXPECT_EQ(W->pmi_siirra_koko_kuviota->isEnabled(), c.siirraKoko);
        EXPECT_EQ(W->pmi_poista_piste->isEnabled(), c.poistaPiste);
        EXPECT_EQ(W->pmi_poista_kokonaan->isEnabled(), c.poistaKoko);
        EXPECT_EQ(W->pmi_tyyppi_teksti->isEnabled(), c.tyyppi);
        EXPECT_EQ(W->pmi_vari->isEnabled(), c.vari);
        // TK must be reset to null when the press finds nothing; a pointer left from an earlier
        // press would let the menu act on the wrong figure.
        EXPECT_EQ(g_Kartta->TK == nullptr, c.laji == nullptr);
        suljePopup();
    }
    // The same through the window system's path.
    QTest::mouseClick(W->KarttaBox, Qt::RightButton, Qt::NoModifier, QPoint(320, 300));
    EXPECT_EQ(QApplication::activePopupWidget(), W->Kuvio_PopupMenu);
    EXPECT_TRUE(W->pmi_poista_kokonaan->isEnabled());
    suljePopup();
}

// Three lines tell the conditions apart: one that may go, one on another layer, and a PERUSKASVU
// figure that is on the edit layer but of a kind this mode leaves alone. The refused clicks come
// first, so a count of 0 covers them both.
TEST_F(KarttaOhjausTest, DeleteModeHidesOnlyEditLayerFiguresThatMayGo)
{
    TKuvio *oma = tasot.lisaa(viivaKuvio(QStringLiteral("VIIVA"), {{100, 100}, {200, 100}}), 0);
    TKuvio *muu = tasot.lisaa(viivaKuvio(QStringLiteral("VIIVA"), {{100, 300}, {200, 300}}), 1);
    TKuvio *graafi = tasot.lisaa(viivaKuvio(QStringLiteral("PERUSKASVU"), {{100, 500}, {200, 500}}), 0);
    muokkausRivi();
    W->PoistaKokoButton->setChecked(true);
    klikkaa(QPoint(150, 300));
    klikkaa(QPoint(150, 500));
    EXPECT_FALSE(muu->GetHide());
    EXPECT_FALSE(graafi->GetHide());
    EXPECT_EQ(g_UndoStack.Count(), 0);
    klikkaa(QPoint(150, 100));
    // Deleting hides the figure and records an udPoista item; the object stays alive, which is why
    // the pointer can still be read here and undo only has to show it again.
    EXPECT_TRUE(oma->GetHide());
    ASSERT_EQ(g_UndoStack.Count(), 1);
    EXPECT_EQ(static_cast<const TKarttaUndoItem *>(g_UndoStack.Items(0))->KarttaTool, udPoista);
    g_UndoStack.Undo(1);
    EXPECT_FALSE(oma->GetHide());

    // The one-shot menu flag acts once, then the press goes to the tool again.
    W->PoistaKokoButton->setChecked(false);
    // The button is up now, so the flag alone causes the deletion. The press must clear it, or the
    // next click would delete as well.
    W->menu_cmd_PoistaKoko = true;
    klikkaa(QPoint(150, 100));
    EXPECT_TRUE(oma->GetHide());
    EXPECT_FALSE(W->menu_cmd_PoistaKoko);
}

// A tool that finishes on a right press and keeps a figure of its own.
class LopetusTool : public TMagneettiTool {
public:
    // What MouseDown returns to the controller. teNone asks for nothing more; a test sets another
    // value to play a tool that has just finished a step.
    TToolEvent answer = teNone;
    int downs = 0, ends = 0, rdowns = 0;
    // TK belongs to the base class and is what Kuvio() gives out; this sets it without drawing
    // anything. The tool does not own the figure.
    void SetKuvioOma(TKuvio *k) { TK = k; }
    TToolEvent MouseDown(TCanvas &, QPoint) override
    {
        ++downs;
        return answer;
    }
    TToolEvent MouseRDown(TCanvas &, QPoint) override
    {
        ++rdowns;
        return teNone;
    }
    void DrawEnd() override { ++ends; }
};

// A measuring tool gets the right press itself, then the tool is dropped and its button raised. A
// drawing tool is closed through DrawEnd, which must run exactly once. In the first case no popup
// may open on top.
TEST_F(KarttaOhjausTest, RightPressEndsDrawingAndMeasuringTools)
{
    auto mitta = std::make_unique<LopetusTool>();
    // The raw pointer is taken before the unique_ptr is moved into g_Tools and is valid for as
    // long as that tool stays installed there.
    LopetusTool *m = mitta.get();
    g_Tools->AsetaTyokalu(dtPituus, std::move(mitta));
    W->MittaaPituusButton->setChecked(true);
    g_Tools->SetTool(dtPituus);
    W->Status_Mitta->setText(QStringLiteral("Pituus 12.00 m"));
    klikkaa(QPoint(10, 10), Qt::RightButton);
    EXPECT_EQ(m->rdowns, 1);
    EXPECT_EQ(g_Tools->GetTool(), dtNone);
    EXPECT_FALSE(W->MittaaPituusButton->isChecked());
    EXPECT_EQ(W->Status_Mitta->text(), QStringLiteral("Pituus 12.00 m")); // the result stays
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    auto viiva = std::make_unique<LopetusTool>();
    LopetusTool *v = viiva.get();
    g_Tools->AsetaTyokalu(dtDrawPolyLine, std::move(viiva));
    W->LisaaViivaButton->setChecked(true);
    g_Tools->SetTool(dtDrawPolyLine);
    klikkaa(QPoint(200, 200), Qt::RightButton);
    EXPECT_EQ(v->ends, 1);
    EXPECT_EQ(g_Tools->GetTool(), dtNone);
    EXPECT_FALSE(W->LisaaViivaButton->isChecked());
}

// Records how the routing starts a tool on a figure.
class AloitusTool : public TMagneettiTool {
public:
    // The start values -1 and -2 lie outside what the calls are expected to pass, so a setter that
    // was not called can be told from one that was.
    int downs = 0, tyyppi = -1, taso = -2;
    QPoint piste;
    void SetTyyppi(int t) override
    {
        tyyppi = t;
        TTool::SetTyyppi(t);
    }
    void SetTaso(int t) override { taso = t; }
    TToolEvent MouseDown(TCanvas &, QPoint AP) override
    {
        ++downs;
        piste = AP;
        return teNone;
    }
};

// One row of the routing table. The button is a pointer to member, so the table can name it
// without a window and the test applies it to W later.
struct ReittiCase {
    QToolButton *TVL4::*nappi;
    const char *laji;
    int taso;                 // the figure's layer; 0 is the edit layer
    TDrawingToolList tyokalu; // dtNone: no tool starts
    int tyyppi;               // -1: none given
    bool kertakaytto;         // back to dtNone on release
};

// Each row presses one mode button and clicks one figure, and the row says which tool must start.
// Rows with dtNone show the conditions: wrong layer, wrong kind, or a kind with no part to remove.
// PKLJakoButton and PMKJakoButton start the same tool and differ in the type given, 1 or 2.
TEST_F(KarttaOhjausTest, LeftPressModesStartTheirToolsOnFittingFigures)
{
    const ReittiCase cases[] = {
        {&TVL4::EditKokoButton, "VIIVA", 0, dtEdit, -1, true},
        {&TVL4::EditKokoButton, "VIIVA", 1, dtNone, -1, false},       // not the edit layer
        {&TVL4::EditKokoButton, "PERUSKASVU", 0, dtNone, -1, false},  // a graph
        {&TVL4::VAEditPisteButton, "VILJPISTE", 0, dtEdit, -1, true},
        {&TVL4::EditOsaButton, "ALUE", 0, dtOsaEdit, -1, true},
        {&TVL4::PoistaOsaButton, "VIIVA", 0, dtOsaPoista, -1, true},
        {&TVL4::PoistaOsaButton, "PISTE", 0, dtNone, -1, false},
        {&TVL4::PoistaOsaButton, "TEKSTI", 0, dtNone, -1, false},
        {&TVL4::VAEditKuvaButton, "VILJPISTE", 0, dtKuvaEdit, -1, true},
        {&TVL4::PKLJakoButton, "PERUSKASVU", 0, dtLisaaPKL, 1, false},
        {&TVL4::PKLJakoButton, "PERUSLOHKO", 0, dtNone, -1, false},
        {&TVL4::PMKJakoButton, "PERUSKUVIO", 0, dtLisaaPKL, 2, false},
        {&TVL4::PKLPoisViivaButton, "PERUSKASVU", 0, dtPKLPoistaViiva, -1, false},
        {&TVL4::PMKPoisPisteButton, "PERUSKUVIO", 0, dtPKLPoistaPiste, -1, false},
        {&TVL4::PMKPoisPisteButton, "PERUSKASVU", 0, dtNone, -1, false},
        {&TVL4::PLSiirraButton, "PERUSLOHKO", 0, dtPLEdit, -1, false},
        {&TVL4::MRSiirraButton, "METSÄREUNA", 0, dtPLEdit, -1, false},
        {&TVL4::MRPoisButton, "METSÄREUNA", 0, dtOsaPoista, -1, true},
        {&TVL4::PMKLisaaTunnusButton, "PERUSKUVIO", 0, dtKLTunnusPKL, 2, false},
    };
    muokkausRivi();
    for (const ReittiCase &c : cases) {
        SCOPED_TRACE(testing::Message() << (W->*c.nappi)->objectName().toStdString() << " " << c.laji << " "
                                        << c.taso);
        tasot.rivit.clear();
        // fromUtf8 is needed for METSÄREUNA: read as Latin-1, the two bytes of the Ä would become
        // two characters and the kind would match nothing.
        TKuvio *k = tasot.lisaa(viivaKuvio(QString::fromUtf8(c.laji), {{300, 300}, {340, 300}}), c.taso);
        tasot.tyyppi = 2026;
        // Cleared for each row, because a year left by an earlier dividing row would let a later
        // one pass without having set it. The expected "2026" is the layer's type number as text.
        DDELinkki().DDEviesti_vuosi.clear();
        AloitusTool *t = nullptr;
        if (c.tyokalu != dtNone) {
            auto oma = std::make_unique<AloitusTool>();
            t = oma.get();
            g_Tools->AsetaTyokalu(c.tyokalu, std::move(oma));
        }
        // Tools that are not one-shot are still active from the row before, and a press would go
        // to them instead of to the mode button.
        g_Tools->SetTool(dtNone);
        (W->*c.nappi)->setChecked(true);
        liiku(QPoint(320, 300));
        paina(QPoint(320, 300));
        EXPECT_EQ(g_Tools->GetTool(), c.tyokalu);
        if (t) {
            EXPECT_EQ(t->downs, 1);
            // The tool must hold the figure by the time of the press, and it receives the click
            // point unchanged.
            EXPECT_EQ(t->Kuvio(), k);
            EXPECT_EQ(t->piste, QPoint(320, 300));
            EXPECT_EQ(t->tyyppi, c.tyyppi);
        }
        if (c.tyokalu == dtLisaaPKL) {
            EXPECT_EQ(DDELinkki().DDEviesti_vuosi, QStringLiteral("2026"));
        }
        paasta(QPoint(320, 300));
        if (c.tyokalu != dtNone) {
            // One-shot tools give way on release, while the dividing and identifier tools stay
            // active for the next press.
            EXPECT_EQ(g_Tools->GetTool(), c.kertakaytto ? dtNone : c.tyokalu);
        }
        EXPECT_FALSE(k->GetHide());
        EXPECT_EQ(g_UndoStack.Count(), 0); // nothing panned
        (W->*c.nappi)->setChecked(false);
    }
}

// The left-press table: one row a number, in order; the rows still waiting for another
// module's command are listed; a filled command gets the fitting figure and the click.
TEST_F(KarttaOhjausTest, PressTableListsItsMissingRowsAndRunsAFilledCommand)
{
    // The row numbers must run from 1 to 46 without gaps, repeats or changes of order. These
    // checks stand before the loop because the loop leaves rows 2, 9 and 37 with no command.
    QList<int> numerot;
    for (const TPainallusRivi &r : g_Kartta->Painallukset())
        numerot.push_back(r.Nro);
    QList<int> odotetut;
    for (int i = 1; i <= 46; ++i)
        odotetut.push_back(i);
    EXPECT_EQ(numerot, odotetut);
    EXPECT_EQ(g_Kartta->PuuttuvatPainallukset(), QList<int>());
    // The view's hooks into other modules that nobody fills yet.
    EXPECT_EQ(g_Kartta->PuuttuvatKomennot(), QStringList());

    struct Tapaus {
        int rivi;
        QToolButton *TVL4::*nappi;
        const char *laji;
        int taso;
        bool ajetaan;
    };
    const Tapaus tapaukset[] = {
        {2, &TVL4::TiedotTyyppiButton, "VIIVA", 1, true},          // any shown layer
        {9, &TVL4::VAEditNayteButton, "VILJPISTE", 0, true},
        {9, &TVL4::VAEditNayteButton, "PISTE", 0, false},           // not a sample point
        {9, &TVL4::VAEditNayteButton, "VILJPISTE", 1, false},       // not the edit layer
        {37, &TVL4::PLLisaaTunnusButton, "PERUSLOHKO", 0, true},
    };
    muokkausRivi();
    for (const Tapaus &c : tapaukset) {
        SCOPED_TRACE(testing::Message() << c.rivi << " " << c.laji << " " << c.taso);
        tasot.rivit.clear();
        TKuvio *k = tasot.lisaa(viivaKuvio(QString::fromUtf8(c.laji), {{300, 300}, {340, 300}}), c.taso);
        TKuvio *saatu = nullptr;
        QPoint piste;
        g_Kartta->Painallus(c.rivi)->Komento = [&](TKuvio *kuvio, QPoint AP) {
            saatu = kuvio;
            piste = AP;
        };
        (W->*c.nappi)->setChecked(true);
        paina(QPoint(320, 300));
        paasta(QPoint(320, 300));
        // A row that does not fit must not run its command at all, so saatu is still null then.
        EXPECT_EQ(saatu, c.ajetaan ? k : nullptr);
        if (c.ajetaan) {
            EXPECT_EQ(piste, QPoint(320, 300));
        }
        (W->*c.nappi)->setChecked(false);
        g_Kartta->Painallus(c.rivi)->Komento = nullptr;
    }
    EXPECT_EQ(g_UndoStack.Count(), 0); // a consumed press does not pan
    EXPECT_FALSE(W->PLLisaaTunnusButton->isChecked());
}

// Answering no keeps the parcel and yes hides it with one undo item. The last click falls on a
// VIIVA in a mode for another kind, so the count of questions stays at 2.
TEST_F(KarttaOhjausTest, WholeParcelDeletesAskFirst)
{
    MessageRecorder viestit;
    TKuvio *pl = tasot.lisaa(viivaKuvio(QStringLiteral("PERUSLOHKO"), {{300, 300}, {340, 300}}), 0);
    W->PLPoisLohkoButton->setChecked(true);
    viestit.answer(mrNo);
    klikkaa(QPoint(320, 300));
    EXPECT_EQ(viestit.count(), 1);
    EXPECT_FALSE(pl->GetHide());
    viestit.answer(mrYes);
    klikkaa(QPoint(320, 300));
    EXPECT_TRUE(pl->GetHide());
    EXPECT_EQ(g_UndoStack.Count(), 1);
    // A kind that does not fit asks nothing.
    W->PLPoisLohkoButton->setChecked(false);
    W->MRPoisLohkoButton->setChecked(true);
    tasot.lisaa(viivaKuvio(QStringLiteral("VIIVA"), {{300, 400}, {340, 400}}), 0);
    klikkaa(QPoint(320, 400));
    EXPECT_EQ(viestit.count(), 2);
}

class EscTool : public TMagneettiTool {
public:
    int peru = 0;
    void Esc_peru() override { ++peru; }
};

// Esc goes to Esc_peru once and drops the tool for the line, area and dividing tools. The point
// tool is the contrast: it gets no call and stays chosen.
TEST_F(KarttaOhjausTest, EscCancelsTheLineAndDividingTools)
{
    struct EscCase {
        TDrawingToolList tool;
        bool peruu;
    };
    const EscCase cases[] = {{dtDrawPolyLine, true}, {dtDrawAlue, true}, {dtLisaaPKL, true}, {dtDrawPiste, false}};
    for (const EscCase &c : cases) {
        SCOPED_TRACE(int(c.tool));
        auto t = std::make_unique<EscTool>();
        EscTool *e = t.get();
        g_Tools->AsetaTyokalu(c.tool, std::move(t));
        g_Tools->SetTool(c.tool);
        QTest::keyClick(W, Qt::Key_Escape);
        EXPECT_EQ(e->peru, c.peruu ? 1 : 0);
        EXPECT_EQ(g_Tools->GetTool(), c.peruu ? dtNone : c.tool);
    }
}

// The controller has to tell a figure drawn in this use of the tool from one left over. The order
// of calls stands for that: SetKuvioOma before SetTool is a leftover, SetKuvioOma after SetTool is
// a new figure. Only the new one is handed to the identifier tool.
TEST_F(KarttaOhjausTest, ParcelRightPressGivesAnIdentifierOnlyToTheFigureJustDrawn)
{
    auto piirto = std::make_unique<LopetusTool>();
    LopetusTool *p = piirto.get();
    g_Tools->AsetaTyokalu(dtDrawPL, std::move(piirto));
    auto tunnus = std::make_unique<LopetusTool>();
    LopetusTool *t = tunnus.get();
    g_Tools->AsetaTyokalu(dtPLTunnusPKL, std::move(tunnus));
    TKuvio *vanha = tasot.lisaa(viivaKuvio(QStringLiteral("PERUSLOHKO"), {{100, 100}, {300, 100}}), 0);

    // Nothing drawn: the existing parcel under the click is left alone, even when it is the
    // one the tool drew the last time it was used.
    for (TKuvio *edellinen : {static_cast<TKuvio *>(nullptr), vanha}) {
        p->SetKuvioOma(edellinen);
        g_Tools->SetTool(dtDrawPL);
        klikkaa(QPoint(200, 100), Qt::RightButton);
        // The identifier tool is installed and would count a press, so 0 shows that it was not
        // started on the parcel under the click.
        EXPECT_EQ(t->downs, 0);
        EXPECT_EQ(g_Tools->GetTool(), dtNone);
    }

    // The figure the tool has just drawn goes to the identifier tool.
    TKuvio *uusi = tasot.lisaa(viivaKuvio(QStringLiteral("PERUSLOHKO"), {{100, 400}, {300, 400}}), 0);
    g_Tools->SetTool(dtDrawPL);
    p->SetKuvioOma(uusi); // drawn after the tool was chosen
    klikkaa(QPoint(200, 400), Qt::RightButton);
    EXPECT_EQ(t->downs, 1);
    EXPECT_EQ(t->Kuvio(), uusi);
    EXPECT_EQ(g_Tools->GetTool(), dtPLTunnusPKL);
    EXPECT_NE(t->Kuvio(), vanha);

    // The divided base parcel's tool the same way, on any shown layer.
    auto pkl = std::make_unique<LopetusTool>();
    LopetusTool *pp = pkl.get();
    g_Tools->AsetaTyokalu(dtDrawPKL, std::move(pkl));
    auto kl = std::make_unique<LopetusTool>();
    LopetusTool *kt = kl.get();
    g_Tools->AsetaTyokalu(dtKLTunnusPKL, std::move(kl));
    // Layer 1 is not the edit layer. The leftover figure is refused for its age, not for its
    // layer, as the new one below is on layer 1 too and is accepted.
    TKuvio *graafi = tasot.lisaa(viivaKuvio(QStringLiteral("PERUSKASVU"), {{100, 550}, {300, 550}}), 1);
    pp->SetKuvioOma(graafi);
    g_Tools->SetTool(dtDrawPKL);
    klikkaa(QPoint(200, 550), Qt::RightButton);
    EXPECT_EQ(kt->downs, 0);
    EXPECT_EQ(g_Tools->GetTool(), dtNone);
    g_Tools->SetTool(dtDrawPKL);
    TKuvio *uusiGraafi = tasot.lisaa(viivaKuvio(QStringLiteral("PERUSKASVU"), {{100, 580}, {300, 580}}), 1);
    pp->SetKuvioOma(uusiGraafi);
    klikkaa(QPoint(200, 580), Qt::RightButton);
    EXPECT_EQ(kt->downs, 1);
    EXPECT_EQ(kt->Kuvio(), uusiGraafi);
    EXPECT_EQ(g_Tools->GetTool(), dtKLTunnusPKL);
}

// When the dividing tool answers teKLTunnusAdd, the controller shows the prompt and passes on the
// tool's own figure. TK is null here, so taking the figure from the last search would fail.
TEST_F(KarttaOhjausTest, SplitAsksForTheNewParcelOfTheDividingToolsOwnFigure)
{
    auto jako = std::make_unique<LopetusTool>();
    LopetusTool *j = jako.get();
    j->answer = teKLTunnusAdd;
    g_Tools->AsetaTyokalu(dtLisaaPKL, std::move(jako));
    TKuvio graafi;
    j->SetKuvioOma(&graafi);
    g_Kartta->TK = nullptr; // a popup search found nothing meanwhile
    MessageRecorder viestit;
    viestit.answer(mrOK);
    g_Tools->SetTool(dtLisaaPKL);
    klikkaa(QPoint(50, 50));
    ASSERT_EQ(viestit.count(), 1);
    EXPECT_TRUE(viestit.last().Msg.startsWith(QStringLiteral("Napsauta seuraavaksi uutta kasvulohkoa")));
    EXPECT_EQ(g_Tools->GetTool(), dtKLTunnusPKL);
    EXPECT_EQ(g_Tools->Current()->Kuvio(), &graafi);

    // Without a figure of its own there is nothing to ask about.
    j->SetKuvioOma(nullptr);
    g_Tools->SetTool(dtLisaaPKL);
    klikkaa(QPoint(50, 50));
    EXPECT_EQ(viestit.count(), 1);
    // Without a figure the same answer ends the tool and shows no second prompt.
    EXPECT_EQ(g_Tools->GetTool(), dtNone);
}

// The file has five header lines, then one parcel a line with fields split by semicolons. Of the
// rows below only the first is listed: the second has its status with a capital K, and the others
// are short, empty or blank.
TEST_F(KarttaOhjausTest, BaseParcelListIsReadRobustly)
{
    g_State->Tila_DIR = Kansio;
    QByteArray data = "otsake\r\n1\r\n2\r\n3\r\n4\r\n";
    // The reader expects code page 1252, where ä is one byte; the plain ASCII parts read the same
    // either way.
    data += vl::toCp1252(QStringLiteral("12;FI123;Koti;2.50;käytössä;\r\n"));
    data += vl::toCp1252(QStringLiteral("13;FI124;Niitty;1.00;Käytössä;\r\n"));
    data += "14;x\r\n;;;;\r\n\r\n";
    kirjoita(Kansio + QStringLiteral("/srperuslohkot.dat"), data);
    W->KarttaBox->Invalidate();
    flush();
    ASSERT_EQ(W->ListLohkot->topLevelItemCount(), 1);
    const QTreeWidgetItem *r = W->ListLohkot->topLevelItem(0);
    EXPECT_EQ(r->text(0), QStringLiteral("12 - Koti"));
    EXPECT_EQ(r->text(1), QStringLiteral("FI123"));
    EXPECT_EQ(r->text(2), QStringLiteral("2.50"));
    EXPECT_EQ(r->text(3), QStringLiteral("12"));
    // Fewer lines than the header, or no file: an empty list.
    kirjoita(Kansio + QStringLiteral("/srperuslohkot.dat"), "a\nb\n");
    W->KarttaBox->Invalidate();
    flush();
    EXPECT_EQ(W->ListLohkot->topLevelItemCount(), 0);
    EXPECT_TRUE(Lue_SRPeruslohkot(Kansio + QStringLiteral("/puuttuu.dat")).isEmpty());
}

// The paint finds the ini file but only schedules the notice, since a modal box would run an event
// loop inside the paint. The file is removed when the notice is handled, which is why a second
// paint stays silent.
TEST_F(KarttaOhjausTest, NewMapNoticeComesAfterThePaint)
{
    g_State->Tila_DIR = Kansio;
    const QString ini = Kansio + QStringLiteral("/kartat/perustamistiedot.ini");
    kirjoita(ini, "[x]\n");
    MessageRecorder viestit;
    W->KarttaBox->RenderNow();
    EXPECT_EQ(viestit.count(), 0); // nothing modal inside the paint
    EXPECT_TRUE(QFile::exists(ini));
    QApplication::processEvents();
    EXPECT_FALSE(QFile::exists(ini));
    ASSERT_EQ(viestit.count(), 1);
    EXPECT_TRUE(viestit.last().Msg.startsWith(QStringLiteral("Perusta ensimmäiseksi uusi kartta")));
    W->KarttaBox->RenderNow();
    QApplication::processEvents();
    EXPECT_EQ(viestit.count(), 1);
    EXPECT_FALSE(g_State->YN_ensimmainen_piirto);
}

} // namespace

namespace {

// The default layer access works on the open map's layer list.
class KarttaTasolistaTest : public KarttaTest {
protected:
    // The base SetUp comes first and the default layer access is installed over what it set; the
    // other way round the base would undo this choice.
    void SetUp() override
    {
        KarttaTest::SetUp();
        InstallKarttaTasot(nullptr);
        g_Tasot = &lista;
    }
    // lista is a member and lives until the fixture is destroyed, so the base can close down while
    // g_Tasot still points to it. The pointer is then cleared, so that it does not outlive the
    // list.
    void TearDown() override
    {
        KarttaTest::TearDown();
        g_Tasot = nullptr;
    }
    // Adds a layer and returns the pointer that the list gives back; the list owns the layer.
    // Status2 is the one value that sets an edit layer apart from the other here.
    TTaso *taso(bool muokattava)
    {
        auto t = std::make_unique<TTaso>();
        t->Data.Tyyppi = Taso_Yleinen;
        t->Data.Nimi = QStringLiteral("Yleinen");
        t->Status = 1;
        t->Status2 = muokattava ? 1 : 0;
        return lista.AddTaso(std::move(t));
    }
    TTasot lista;
};

// Uses real layers from painting through hit search and deletion to the extent. Pixel (200, 100)
// is on the first line, so it is coloured before the deletion and white after it.
TEST_F(KarttaTasolistaTest, DrawsSearchesAndFitsTheLayers)
{
    TTaso *muokattava = taso(true);
    TTaso *muu = taso(false);
    TKuvio *oma = muokattava->AddKuvio(viivaKuvio(QStringLiteral("VIIVA"), {{100, 100}, {300, 100}}));
    TKuvio *toinen = muu->AddKuvio(viivaKuvio(QStringLiteral("VIIVA"), {{100, 400}, {300, 500}}));
    W->Update_TasoView(); // the list shows the edit layer
    W->KarttaBox->Invalidate();
    flush();
    EXPECT_NE(kuva().pixel(200, 100), QColor(Qt::white).rgb());

    W->PoistaKokoButton->setChecked(true);
    klikkaa(QPoint(200, 450)); // another layer: not deleted
    EXPECT_FALSE(toinen->GetHide());
    klikkaa(QPoint(200, 100));
    EXPECT_TRUE(oma->GetHide());
    flush();
    EXPECT_EQ(kuva().pixel(200, 100), QColor(Qt::white).rgb());
    W->PoistaKokoButton->setChecked(false);

    g_Kartta->ZoomAll(); // the hidden line is left out of the extent
    EXPECT_DOUBLE_EQ(double(wmin().X), 100.0);
    EXPECT_DOUBLE_EQ(double(wmin().Y), 100.0);
    // The remaining line spans 200 by 100 m, so the width decides: 800 / 200 = 4, against 583 /
    // 100 = 5.83 for the height. With the hidden line at northing 500 the extent would be 400 m
    // high and the zoom smaller.
    EXPECT_DOUBLE_EQ(double(zoom()), 4.0); // 200 m wide, 100 m high
}

} // namespace

namespace {

// Model code sees the window only through the IKarttaIkkuna interface. Each call is checked by its
// effect: a pending paint, an undo item, the active tool, a message with an OK button.
TEST_F(KarttaOhjausTest, ModelCallsReachTheWindowThroughTheController)
{
    IKarttaIkkuna &ikkuna = KarttaIkkuna();
    ikkuna.Invalidate();
    EXPECT_TRUE(W->KarttaBox->RenderPending());
    flush();
    ikkuna.ZoomAll();
    EXPECT_EQ(g_UndoStack.Count(), 1);
    EXPECT_FALSE(ikkuna.KuvaEditTyokalu());
    g_Tools->SetTool(dtKuvaEdit);
    EXPECT_TRUE(ikkuna.KuvaEditTyokalu());
    MessageRecorder viestit;
    ikkuna.ShowMessage(QStringLiteral("Alat eroavat"));
    ASSERT_EQ(viestit.count(), 1);
    EXPECT_EQ(viestit.last().Msg, QStringLiteral("Alat eroavat"));
    EXPECT_EQ(viestit.last().Buttons, mbOK);
    // Without the controller the model's calls fall back to doing nothing.
    flush();
    Pura_Kartta();
    // The interface is asked for again, because the reference taken above belongs to the time
    // before Pura_Kartta. The flush before that call left no paint pending, so a false here shows
    // that this Invalidate did nothing.
    KarttaIkkuna().Invalidate();
    EXPECT_FALSE(W->KarttaBox->RenderPending());
}

} // namespace
