// Every menu item, popup item and button of the real main window runs a command: each is
// connected, except the ones listed here with the reason.
#include "test_kartta_fixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QCheckBox>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>

#include <memory>
#include <QToolButton>

using namespace vl_test;

namespace {

// Reads how many slots listen to a signal of an object. QObject::receivers is protected: its
// pointer to member, named through a derived class, has the type of QObject's own member.
struct Kuuntelija : QObject {
    static int maara(QObject *o, const char *signaali)
    {
        int (QObject::*receivers)(const char *) const = &Kuuntelija::receivers;
        return (o->*receivers)(signaali);
    }
};

int toiminnanKuuntelijat(QAction *a)
{
    return Kuuntelija::maara(a, SIGNAL(triggered(bool))) + Kuuntelija::maara(a, SIGNAL(toggled(bool)));
}

// The connections Qt itself makes to an action for each menu or button that shows it.
int omatKuuntelijat(QAction *a)
{
    auto mitattu = [](auto &&nayttaja) {
        QAction t;
        nayttaja(t);
        return toiminnanKuuntelijat(&t);
    };
    static const int valikko = mitattu([](QAction &t) {
        static QMenu m;
        m.addAction(&t);
    });
    static const int nappi = mitattu([](QAction &t) {
        static QToolButton b;
        b.setDefaultAction(&t);
    });
    int n = 0;
    for (QObject *o : a->associatedObjects())
        n += qobject_cast<QMenu *>(o) ? valikko : qobject_cast<QToolButton *>(o) ? nappi : 0;
    return n;
}

bool kytketty(QObject *o)
{
    if (auto *a = qobject_cast<QAction *>(o))
        return toiminnanKuuntelijat(a) > omatKuuntelijat(a);
    if (auto *b = qobject_cast<QToolButton *>(o); b && b->defaultAction())
        return kytketty(b->defaultAction());
    return Kuuntelija::maara(o, SIGNAL(clicked(bool))) + Kuuntelija::maara(o, SIGNAL(toggled(bool))) +
               Kuuntelija::maara(o, SIGNAL(pressed())) >
           0;
}

class Kytkennat : public KarttaTest {};

TEST_F(Kytkennat, EveryMenuItemAndButtonOfTheWindowRunsACommand)
{
    QStringList irti;
    QList<QMenu *> valikot = W->findChildren<QMenu *>();
    for (QMenu *m : valikot)
        for (QAction *a : m->actions()) {
            if (a->isSeparator() || a->menu())
                continue;
            if (!kytketty(a))
                irti << a->objectName();
        }
    for (QAbstractButton *b : W->findChildren<QAbstractButton *>()) {
        if (b->window() != W || b->objectName().isEmpty() || b->objectName().startsWith(QLatin1String("qt_")))
            continue;
        if (!kytketty(b))
            irti << b->objectName();
    }
    irti.sort();
    // The radio "Toteutunut" is served by its pair's toggled handler.
    const QStringList muut = {QStringLiteral("SuunTot_toteutunut")};
    // Items the design leaves without a command: none of them can be reached.
    const QStringList eiKomentoa = {QStringLiteral("mmi_kuvioiden_oletusarvot"), QStringLiteral("mmi_lohkon_tekstin_fontti"),
                                    QStringLiteral("mmi_sarkamon_tietojen_naytto"), QStringLiteral("mmi_talleta_shapefile"),
                                    QStringLiteral("mmi_tuo_hallinnon_ilmakuva")};
    for (const QString &n : eiKomentoa) {
        auto *a = W->findChild<QAction *>(n);
        ASSERT_NE(a, nullptr) << n.toStdString();
        bool nakyy = a->isVisible();
        for (QObject *o : a->associatedObjects())
            if (auto *m = qobject_cast<QMenu *>(o))
                nakyy = nakyy && m->menuAction()->isVisible();
        EXPECT_FALSE(nakyy) << n.toStdString();
    }
    QStringList odotetut = muut + eiKomentoa;
    odotetut.sort();
    EXPECT_EQ(irti, odotetut) << irti.join(QLatin1Char(' ')).toStdString();
}

int painallusKuuntelijat(QObject *b)
{
    return Kuuntelija::maara(b, SIGNAL(clicked(bool))) + Kuuntelija::maara(b, SIGNAL(pressed()));
}

// A fresh button of the same kind: the connections Qt itself makes to it.
std::unique_ptr<QObject> uusi(QObject *b)
{
    if (qobject_cast<QToolButton *>(b))
        return std::make_unique<QToolButton>();
    if (qobject_cast<QPushButton *>(b))
        return std::make_unique<QPushButton>();
    if (qobject_cast<QRadioButton *>(b))
        return std::make_unique<QRadioButton>();
    return std::make_unique<QCheckBox>();
}

// Each item and button runs one command: a second handler connected by another unit runs too.
TEST_F(Kytkennat, NoMenuItemOrButtonOfTheWindowRunsTwoCommands)
{
    QStringList kahdesti;
    QSet<QAction *> nahty;
    for (QMenu *m : W->findChildren<QMenu *>())
        for (QAction *a : m->actions()) {
            if (a->isSeparator() || a->menu() || nahty.contains(a))
                continue;
            nahty.insert(a);
            if (toiminnanKuuntelijat(a) - omatKuuntelijat(a) > 1)
                kahdesti << a->objectName();
        }
    for (QAbstractButton *b : W->findChildren<QAbstractButton *>()) {
        if (b->window() != W || b->objectName().isEmpty() || b->objectName().startsWith(QLatin1String("qt_")))
            continue;
        if (auto *t = qobject_cast<QToolButton *>(b); t && t->defaultAction())
            continue;
        if (painallusKuuntelijat(b) - painallusKuuntelijat(uusi(b).get()) > 1)
            kahdesti << b->objectName();
    }
    kahdesti.sort();
    EXPECT_EQ(kahdesti, QStringList()) << kahdesti.join(QLatin1Char(' ')).toStdString();
}

} // namespace
