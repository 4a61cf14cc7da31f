// The measuring tools on the real main window: lengths and areas in both directions and both
// languages, the narrow panel's status text, snapping, a repaint mid-measure and long
// measurements.
#include "test_piirto_fixture.h"

#include "ui/tools/vl_mittaustyokalut.h"

#include <QFrame>
#include <QLabel>
#include <QToolButton>

using namespace vl_test;

namespace {

// Drives the window's measuring buttons with simulated mouse input and reads the outcome from the
// label, the status line, the current tool and the painted pixels. A measurement starts with a
// button press, takes its fixed points from left clicks and counts the leg to the cursor as a
// provisional one, so the shown value depends on the last move too. A right press ends it and
// leaves the value on show. One pixel is one metre here, which is how the expected numbers follow
// from the pixel coordinates.
class Mittaus : public PiirtoTest {
protected:
    void mittaa(QToolButton *nappi, std::initializer_list<QPoint> klikit, QPoint kursori)
    {
        nappi->click();
        for (QPoint p : klikit)
            klikkaa(p);
        liiku(kursori);
    }
};

TEST_F(Mittaus, LengthKeepsItsValueAfterTheRightClick)
{
    // The fixed leg is 30 by 40 pixels, so 50 m, and the provisional leg to the cursor adds 60 m:
    // 110.00 m.
    mittaa(W->MittaaPituusButton, {{100, 100}, {130, 140}}, {130, 200});
    EXPECT_EQ(tyokalu(), dtPituus);
    EXPECT_EQ(W->Mitta->text(), QStringLiteral("Pituus: 110.00 m"));
    oikea({130, 200});
    EXPECT_EQ(W->Mitta->text(), QStringLiteral("Pituus: 110.00 m"));
    EXPECT_EQ(tyokalu(), dtNone);
    EXPECT_FALSE(W->MittaaPituusButton->isChecked());
    // Measuring changes no figure, so it must not leave an undo item.
    EXPECT_EQ(g_UndoStack.Count(), 0);

    // The narrow bar's buttons press the wide bar's.
    W->MittaaAlaButton2->click();
    EXPECT_TRUE(W->MittaaAlaButton->isChecked());
    EXPECT_EQ(tyokalu(), dtAla);
    W->MittaaPituusButton2->click();
    EXPECT_TRUE(W->MittaaPituusButton->isChecked());
    EXPECT_FALSE(W->MittaaAlaButton->isChecked());
    EXPECT_EQ(tyokalu(), dtPituus);
}

TEST_F(Mittaus, AreasInBothDirectionsAndBothLanguages)
{
    struct Tapaus {
        TKieli kieli;
        bool ala;
        std::vector<QPoint> klikit;
        QPoint kursori;
        const char *teksti;
    };
    // Three squares of 100 by 100 m and one rectangle of 200 by 50 m all give 10000 m², or 1.00
    // ha. The second row goes round the other way, where a signed area would come out negative.
    // The length rows add 50 m and 60 m.
    const Tapaus tapaukset[] = {
        {TKieli::Suomi, true, {{100, 100}, {200, 100}, {200, 200}}, {100, 200}, "Ala: 1.00 ha"},
        {TKieli::Suomi, true, {{100, 200}, {200, 200}, {200, 100}}, {100, 100}, "Ala: 1.00 ha"},
        {TKieli::Ruotsi, true, {{100, 100}, {200, 100}, {200, 200}}, {100, 200}, "Areal: 1.00 ha"},
        {TKieli::Suomi, true, {{100, 100}, {300, 100}, {300, 150}}, {100, 150}, "Ala: 1.00 ha"},
        {TKieli::Ruotsi, false, {{100, 100}, {130, 140}}, {130, 200}, "Längd: 110.00 m"},
        {TKieli::Muu, false, {{130, 140}, {100, 100}}, {100, 40}, "Pituus: 110.00 m"},
    };
    for (const Tapaus &c : tapaukset) {
        SCOPED_TRACE(c.teksti);
        SetKieli(c.kieli);
        (c.ala ? W->MittaaAlaButton : W->MittaaPituusButton)->click();
        for (QPoint p : c.klikit)
            klikkaa(p);
        liiku(c.kursori);
        EXPECT_EQ(W->Mitta->text(), QString::fromUtf8(c.teksti));
        oikea(c.kursori);
        EXPECT_EQ(W->Mitta->text(), QString::fromUtf8(c.teksti));
        EXPECT_EQ(tyokalu(), dtNone);
    }
}

TEST_F(Mittaus, NarrowPanelShowsTheResultOnTheStatusLineAfterTheEnd)
{
    W->Aseta_Vasen_Paneeli(40);
    QApplication::processEvents();
    // The panel must really be narrow, otherwise the texts below would test the wrong layout.
    ASSERT_LT(W->Param_Panel->width(), 60);
    for (TKieli kieli : {TKieli::Suomi, TKieli::Ruotsi}) {
        SetKieli(kieli);
        const QString odotus = kieli == TKieli::Suomi
                                   ? QStringLiteral("Pituus: 110.00 m  ( hiiren oikea lopettaa )")
                                   : QStringLiteral("Längd: 110.00 m  ( avsluta med musens högra )");
        mittaa(W->MittaaPituusButton, {{100, 100}, {130, 140}}, {130, 200});
        EXPECT_TRUE(W->Status_Mitta->text().startsWith(odotus)) << W->Status_Mitta->text().toStdString();
        oikea({130, 200});
        EXPECT_TRUE(W->Status_Mitta->text().startsWith(odotus)) << W->Status_Mitta->text().toStdString();
    }
}

TEST_F(Mittaus, ClicksSnapToAVertexWithABeep)
{
    // The vertex is off the pixel grid on purpose: from (100, 500) on the map it is 30.4 and 40.3
    // m away, 50.48 m. Measuring to the mouse at (133, 137) would give 49.58 m.
    Viiva->Part(0)->AsPolyLineData()->PointList.Aseta(1, XYZ_Type{130.4L, 459.7L, 0, 0}); // pixel (130, 140)
    W->MittaaPituusButton->click();
    klikkaa({100, 100});
    vl::ResetBeepCount();
    klikkaaM({133, 137}, Qt::ShiftModifier);
    EXPECT_EQ(vl::BeepCount(), 1);
    liiku({133, 137}, Qt::ShiftModifier);
    EXPECT_EQ(W->Mitta->text(), QStringLiteral("Pituus: 50.48 m"));
    // The right press that snaps measures to the vertex too.
    W->MittaaPituusButton->click();
    W->MittaaPituusButton->click();
    klikkaa({100, 100});
    liiku({140, 150});
    vl::setScrollLock(true);
    oikea({133, 137});
    vl::setScrollLock(false);
    EXPECT_EQ(W->Mitta->text(), QStringLiteral("Pituus: 50.48 m"));
}

TEST_F(Mittaus, ARepaintMidMeasureBringsTheFixedLinesBackAndErasesNothingStale)
{
    mittaa(W->MittaaPituusButton, {{100, 100}, {200, 100}}, {200, 200});
    W->KarttaBox->Invalidate();
    flush();
    const QImage kartta = kuva();
    EXPECT_EQ(kartta.pixel(150, 100), qRgb(255, 0, 255)); // the fixed segment, fuchsia again
    // A line drawn by XOR vanishes when drawn again. If the old line to (200, 200) were erased
    // after the repaint had already removed it, it would appear instead.
    liiku({300, 250});
    // Only the new rubber line differs from the repainted map.
    EXPECT_EQ(xorViiva(kuva(), QPoint(200, 100), QPoint(300, 250)), kartta);
    oikea({300, 250});
    flush();
    EXPECT_EQ(kuva().pixel(150, 100), qRgb(255, 0, 255)); // the result stays on the map...
    W->KarttaBox->Invalidate();
    flush();
    EXPECT_NE(kuva().pixel(150, 100), qRgb(255, 0, 255)); // ...until the next repaint
}

TEST_F(Mittaus, LongMeasurementsKeepAddingAndStayJoined)
{
    W->MittaaPituusButton->click();
    // The clicks run from x 10 to 530 in steps of 5, which makes 104 legs of 5 m.
    for (int i = 0; i < 105; ++i)
        klikkaa({10 + 5 * i, 300});
    liiku({530, 300});
    EXPECT_EQ(W->Mitta->text(), QStringLiteral("Pituus: 520.00 m"));
    auto *t = static_cast<TPituusTool *>(g_Tools->Current());
    EXPECT_EQ(t->ind, 104);
    EXPECT_EQ(kuva().pixel(527, 300), qRgb(255, 0, 255)); // the last fixed segment is drawn
    oikea({530, 300});
    // The right press adds its own point even on top of the last click, so the index grows while
    // the length would not.
    EXPECT_EQ(t->ind, 105);
    EXPECT_EQ(t->list.size(), 106u);
}

} // namespace
