/*
 * Places the legend window against the main window when it is first shown and leaves its position
 * alone after that.
 */
#include "ui/dialogs/vl_Linkki_TulkkiFrm.h"

Tvl_Linkki_TulkkiForm::Tvl_Linkki_TulkkiForm(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setupUi(this);
}

void Tvl_Linkki_TulkkiForm::showEvent(QShowEvent *e)
{
    if (m_ensimmainen && m_paa) {
        m_ensimmainen = false;
        const QRect p = m_paa->frameGeometry();
        // QRect::right() is left + width - 1, hence the + 1.
        move(p.right() + 1 - 5 - frameGeometry().width(), p.top() + 100);
    }
    QWidget::showEvent(e);
}
