/*
 * Finds a control by object name below a root object and writes or reads its caption or hint,
 * trying Qt classes in a fixed order until a cast succeeds. AsetaTeksti and LueTeksti walk the
 * same ladder of classes, so a branch added to one needs its twin in the other for a written text
 * to read back. Both look the object up through EtsiOhjain and recognise tab pages through
 * valilehti.
 */
#include "ui/dialogs/vl_kielitekstit.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

// QTabWidget keeps its pages in an inner stacked widget, so the tab widget is the page's
// grandparent. Null when the widget has no parent or sits somewhere else.
QTabWidget *valilehti(QWidget *sivu)
{
    QWidget *p = sivu->parentWidget();
    return p ? qobject_cast<QTabWidget *>(p->parentWidget()) : nullptr;
}

} // namespace

QObject *EtsiOhjain(QObject *juuri, const QString &nimi)
{
    // findChild never returns the object it is called on, so the root's own name is compared
    // first.
    return juuri->objectName() == nimi ? juuri : juuri->findChild<QObject *>(nimi);
}

bool AsetaTeksti(QObject *juuri, const QString &nimi, TOminaisuus ominaisuus, int index, const QString &t)
{
    QObject *o = EtsiOhjain(juuri, nimi);
    if (!o)
        return false;
    const bool otsikko = ominaisuus == TOminaisuus::Caption;
    if (auto *m = qobject_cast<QMenu *>(o)) {
        if (otsikko)
            m->setTitle(t);
        else
            m->menuAction()->setToolTip(t);
    } else if (auto *a = qobject_cast<QAction *>(o)) {
        if (otsikko)
            a->setText(t);
        else
            a->setToolTip(t);
    } else if (auto *tw = qobject_cast<QTreeWidget *>(o)) {
        // Index 0 and up is a column of the header item. With -1 a tree has only a hint: a caption
        // is not set, yet the result is true because the control exists.
        if (index >= 0) {
            if (otsikko)
                tw->headerItem()->setText(index, t);
            else
                tw->headerItem()->setToolTip(index, t);
        } else if (!otsikko) {
            tw->setToolTip(t);
        }
    } else if (auto *h = qobject_cast<QHeaderView *>(o)) {
        // A header has no text of its own, so -1 is taken as section 0.
        const int s = qMax(0, index);
        if (h->model() && otsikko)
            h->model()->setHeaderData(s, h->orientation(), t);
        else if (h->model())
            h->model()->setHeaderData(s, h->orientation(), t, Qt::ToolTipRole);
    } else if (auto *b = qobject_cast<QAbstractButton *>(o)) {
        if (otsikko)
            b->setText(t);
        else
            b->setToolTip(t);
    } else if (auto *l = qobject_cast<QLabel *>(o)) {
        if (otsikko)
            l->setText(t);
        else
            l->setToolTip(t);
    } else if (auto *w = qobject_cast<QWidget *>(o)) {
        // Plain widgets come last because menus, views, buttons and labels are QWidgets too and
        // would be caught here.
        QTabWidget *tab = valilehti(w);
        if (tab && otsikko)
            tab->setTabText(tab->indexOf(w), t);
        else if (tab)
            tab->setTabToolTip(tab->indexOf(w), t);
        else if (!otsikko)
            w->setToolTip(t);
        else
            return false;
    } else {
        return false;
    }
    return true;
}

QString LueTeksti(QObject *juuri, const QString &nimi, TOminaisuus ominaisuus, int index)
{
    QObject *o = EtsiOhjain(juuri, nimi);
    if (!o)
        return QString();
    const bool otsikko = ominaisuus == TOminaisuus::Caption;
    if (auto *m = qobject_cast<QMenu *>(o))
        return otsikko ? m->title() : m->menuAction()->toolTip();
    if (auto *a = qobject_cast<QAction *>(o))
        return otsikko ? a->text() : a->toolTip();
    if (auto *tw = qobject_cast<QTreeWidget *>(o)) {
        if (index >= 0)
            return otsikko ? tw->headerItem()->text(index) : tw->headerItem()->toolTip(index);
        return otsikko ? QString() : tw->toolTip();
    }
    if (auto *h = qobject_cast<QHeaderView *>(o))
        return h->model() ? h->model()->headerData(qMax(0, index), h->orientation(),
                                                   otsikko ? Qt::DisplayRole : Qt::ToolTipRole).toString()
                          : QString();
    if (auto *b = qobject_cast<QAbstractButton *>(o))
        return otsikko ? b->text() : b->toolTip();
    if (auto *l = qobject_cast<QLabel *>(o))
        return otsikko ? l->text() : l->toolTip();
    if (auto *w = qobject_cast<QWidget *>(o)) {
        if (QTabWidget *tab = valilehti(w))
            return otsikko ? tab->tabText(tab->indexOf(w)) : tab->tabToolTip(tab->indexOf(w));
        // A widget that is no tab page has no caption to read, matching the false that AsetaTeksti
        // returns for it.
        return otsikko ? QString() : w->toolTip();
    }
    return QString();
}
