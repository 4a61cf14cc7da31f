/*
 * Runs a floating window whose place and size live in the Asetus_Nakyma_ globals. The constructor
 * applies them through FormCreate, so they must be read before the form is built; moves, resizes
 * and closing write them back through Talteen. The owner listens through two callbacks, either of
 * which may be empty.
 */
#include "ui/dialogs/vl_nakymaFrm.h"

#include "model/vl_asetukset.h"
#include "model/vl_global.h"

#include <QCloseEvent>
#include <QShowEvent>

Tvl_nakymaForm::Tvl_nakymaForm(QWidget *parent) : QWidget(parent)
{
    setupUi(this);
    // Qt::Tool makes this a window of its own even when it has a parent.
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint);
    QPalette p = OmaForm_Nakyma_Panel->palette();
    p.setColor(QPalette::Window, Qt::white);
    OmaForm_Nakyma_Panel->setPalette(p);
    OmaForm_Nakyma_Panel->installEventFilter(this);
    FormCreate();
}

void Tvl_nakymaForm::FormCreate()
{
    const int w = Asetus_Nakyma_W > 0 ? Asetus_Nakyma_W : width();
    const int h = Asetus_Nakyma_H > 0 ? Asetus_Nakyma_H : height();
    setGeometry(Asetus_Nakyma_L, Asetus_Nakyma_T, w, h);
}

void Tvl_nakymaForm::FormActivate()
{
    setWindowTitle(Kieli_Ruotsi ? QStringLiteral("Vyn") : QStringLiteral("Näkymä"));
}

void Tvl_nakymaForm::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    FormActivate();
}

void Tvl_nakymaForm::closeEvent(QCloseEvent *e)
{
    Talteen();
    QWidget::closeEvent(e);
    // Called last, so the owner's handler finds the final geometry already stored.
    if (FormClose)
        FormClose();
}

void Tvl_nakymaForm::Talteen()
{
    // The place the main window's close writes.
    Asetus_Nakyma_T = y();
    Asetus_Nakyma_L = x();
    Asetus_Nakyma_W = width();
    Asetus_Nakyma_H = height();
}

void Tvl_nakymaForm::moveEvent(QMoveEvent *e)
{
    QWidget::moveEvent(e);
    // Geometry changes made while the window is hidden, such as those in the constructor, do not
    // touch the stored values.
    if (isVisible())
        Talteen();
}

void Tvl_nakymaForm::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    if (isVisible())
        Talteen();
}

bool Tvl_nakymaForm::eventFilter(QObject *o, QEvent *e)
{
    // True ends the double click here; with no callback set it goes on to the base class.
    if (o == OmaForm_Nakyma_Panel && e->type() == QEvent::MouseButtonDblClick && OmaForm_Nakyma_PanelDblClick) {
        OmaForm_Nakyma_PanelDblClick();
        return true;
    }
    return QWidget::eventFilter(o, e);
}
