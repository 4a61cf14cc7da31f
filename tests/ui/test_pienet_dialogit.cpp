// The small dialogs on their own: the cultivation-year dialog's list, its start year and its
// reuse, and the remove-map dialog's choice on every opening.
#include "support/vl_testenv.h"

#include "model/vl_global.h"
#include "ui/dialogs/vl_KLTasoTiedostoTyyppiFrm.h"
#include "ui/dialogs/vl_KartanPoistoFrm.h"
#include "ui/dialogs/vl_dialogisauma.h"

#include <QDate>
#include <QLabel>
#include <QRadioButton>
#include <QWidget>

namespace {

using PienetDialogit = vl_test::GlobalsTest;

TEST_F(PienetDialogit, YearDialogListsItsYearsStartsAtThisYearAndIsReused)
{
    QWidget ikkuna;
    vl::TDialogiKasikirjoitus k;
    Tvl_KLTasoTiedostoTyyppiform *eka = nullptr;
    k.vastaa([&](QDialog &d) {
        eka = qobject_cast<Tvl_KLTasoTiedostoTyyppiform *>(&d);
        ASSERT_TRUE(eka);
        ASSERT_EQ(eka->vuosi->count(), 14);
        EXPECT_EQ(eka->vuosi->itemText(0), QStringLiteral("2008"));
        EXPECT_EQ(eka->vuosi->itemText(12), QStringLiteral("2020"));
        EXPECT_EQ(eka->vuosi->itemText(13), QString());
        EXPECT_TRUE(eka->vuosi->isEditable());
        EXPECT_EQ(eka->vuosi->currentText(), QString::number(QDate::currentDate().year()));
        eka->vuosi->setEditText(QStringLiteral("2031")); // beyond the list: typed
        eka->OKButton->click();
    });
    QString v;
    ASSERT_TRUE(Tvl_KLTasoTiedostoTyyppiform::Kysy(v, &ikkuna));
    EXPECT_EQ(v, QStringLiteral("2031"));

    // The same dialog again, with what was given last; Swedish captions at its activation.
    SetKieli(TKieli::Ruotsi);
    k.vastaa([&](QDialog &d) {
        EXPECT_EQ(&d, eka);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Odlingsskiftets brukningsår"));
        EXPECT_EQ(eka->Label2->text(), QStringLiteral("på den nya kartan"));
        EXPECT_EQ(eka->vuosi->currentText(), QStringLiteral("2031"));
        d.close(); // closed without OK
    });
    v.clear();
    EXPECT_FALSE(Tvl_KLTasoTiedostoTyyppiform::Kysy(v, &ikkuna));
    EXPECT_TRUE(v.isEmpty());
    EXPECT_EQ(k.Naytetyt.size(), 2);
}

TEST_F(PienetDialogit, RemoveMapDialogOpensOnKeepingTheLayerFilesEveryTime)
{
    Tvl_KartanPoistoform d;
    for (int i = 0; i < 2; ++i) {
        d.show();
        EXPECT_EQ(d.PoistoRadioIndex(), 1);
        d.PoistoRadio0->setChecked(true);
        EXPECT_EQ(d.PoistoRadioIndex(), 0);
        d.hide();
    }
}

} // namespace
