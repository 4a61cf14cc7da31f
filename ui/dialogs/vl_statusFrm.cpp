#include "ui/dialogs/vl_statusFrm.h"

Tvl_statusForm::Tvl_statusForm(QWidget *parent) : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setupUi(this);
    setAttribute(Qt::WA_ShowWithoutActivating);
}

void Tvl_statusForm::Nayta(const QString &otsikko, int prosentti)
{
    setWindowTitle(otsikko);
    Panel1->setText(otsikko);
    ProgressBar1->setValue(qBound(0, prosentti, 100));
    if (!isVisible())
        show();
}
