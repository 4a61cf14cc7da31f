// The shapefile attribute window: fields and values, edits kept on a Yes when another figure is
// shown or the window hidden, a figure without values, and a figure whose map was closed.
#include "exchange/vl_ShapeFrm.h"
#include "tests/model/test_taso_apu.h"

#include "model/vl_viestit.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QTableWidgetItem>

using namespace vl_test;

namespace {

class ShapeIkkuna : public TasoTest {
protected:
    void SetUp() override
    {
        TasoTest::SetUp();
        t = uusiTaso(QStringLiteral("shape"), Taso_SHP, QStringLiteral("lohkot.shp"));
        for (const char *n : {"NIMI       ", "ALA        "}) {
            TDBF_table f;
            f.nimi = QString::fromLatin1(n);
            f.tyyppi = 'C';
            f.koko = 10;
            t->Shape.Data.push_back(f);
        }
        a = t->AddKuvio(PisteKuvio(1, 1));
        a->ShapeData = {QStringLiteral("Pelto"), QStringLiteral("1.5")};
        b = t->AddKuvio(PisteKuvio(2, 2));
        b->ShapeData = {QStringLiteral("Niitty"), QStringLiteral("2.0")};
    }
    QString solu(int r, int c) const { return f.ShapeDBFgrid->item(r, c)->text(); }

    Tvl_ShapeForm f;
    TTaso *t = nullptr;
    TKuvio *a = nullptr;
    TKuvio *b = nullptr;
};

TEST_F(ShapeIkkuna, ShowsTheFieldsAndTheFiguresValues)
{
    EXPECT_EQ(f.windowTitle(), QStringLiteral("vl_ShapeForm"));
    EXPECT_TRUE(f.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(f.ShapeDBFgrid->columnWidth(0), 100);
    EXPECT_EQ(f.ShapeDBFgrid->columnWidth(1), 192);
    f.SetData(t, a);
    EXPECT_EQ(f.ShapeDBFgrid->horizontalHeaderItem(0)->text(), QStringLiteral("Data"));
    EXPECT_EQ(f.ShapeDBFgrid->horizontalHeaderItem(1)->text(), QStringLiteral("Arvo"));
    ASSERT_EQ(f.ShapeDBFgrid->rowCount(), 2);
    EXPECT_EQ(solu(0, 0), QStringLiteral("NIMI       "));
    EXPECT_EQ(solu(1, 1), QStringLiteral("1.5"));
    EXPECT_EQ(msgs->count(), 0);

    // In a polygon of several rings only the last ring's figure has the values.
    TKuvio *tyhja = t->AddKuvio(PisteKuvio(3, 3));
    msgs->answer(mrOK);
    f.SetData(t, tyhja);
    ASSERT_EQ(msgs->count(), 1);
    EXPECT_EQ(msgs->last().Msg, QStringLiteral("useita alueita kuviossa..."));
    EXPECT_EQ(solu(0, 1), QString());
}

TEST_F(ShapeIkkuna, AnEditIsAskedAboutOnceWhenAnotherFigureIsShownOrTheWindowHides)
{
    f.show();
    f.SetData(t, a);
    f.ShapeDBFgrid->item(0, 1)->setText(QStringLiteral("Pelto 2"));
    msgs->answer(mrYes);
    f.SetData(t, b);
    ASSERT_EQ(msgs->count(), 1);
    EXPECT_EQ(msgs->last().Msg, QStringLiteral("Talletetaanko Shape-kuvion tiedot ?"));
    EXPECT_EQ(a->ShapeData, QStringList({QStringLiteral("Pelto 2"), QStringLiteral("1.5")}));
    EXPECT_TRUE(a->GetMuutos());
    EXPECT_TRUE(t->Muutos);
    EXPECT_EQ(solu(0, 1), QStringLiteral("Niitty"));

    // Showing the same values again asks nothing; an edit answered No is dropped on hiding.
    f.SetData(t, a);
    EXPECT_EQ(msgs->count(), 1);
    f.ShapeDBFgrid->item(1, 1)->setText(QStringLiteral("9"));
    msgs->answer(mrNo);
    f.hide();
    EXPECT_EQ(msgs->count(), 2);
    EXPECT_EQ(a->ShapeData.at(1), QStringLiteral("1.5"));
    EXPECT_EQ(f.Kuvio(), nullptr);
}

TEST_F(ShapeIkkuna, AFigureOfAClosedMapIsLeftAlone)
{
    f.show();
    f.SetData(t, a);
    f.ShapeDBFgrid->item(0, 1)->setText(QStringLiteral("muutettu"));
    tasot->Clear(); // the figure is freed
    f.hide();       // nothing to ask, nothing written
    EXPECT_EQ(msgs->count(), 0);
}

} // namespace
