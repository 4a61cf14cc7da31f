#pragma once
// Tabs of the main window's tool and info pages, for the window's own units.
#include <QTabWidget>
#include <QWidget>

namespace vl_mainfrm {

inline QTabWidget *sivunValilehti(QWidget *sivu)
{
    // A page sits in the tab widget's stacked widget.
    QWidget *p = sivu ? sivu->parentWidget() : nullptr;
    return p ? qobject_cast<QTabWidget *>(p->parentWidget()) : nullptr;
}

inline void naytaValilehti(QWidget *sivu, bool nakyva)
{
    if (QTabWidget *t = sivunValilehti(sivu))
        t->setTabVisible(t->indexOf(sivu), nakyva);
}

inline void aktivoiSivu(QWidget *sivu)
{
    if (QTabWidget *t = sivunValilehti(sivu))
        t->setCurrentWidget(sivu);
}

} // namespace vl_mainfrm
