/*
 * Drives a small progress window that stays on top; repeated Nayta calls update it in place and
 * reopen it after a hide.
 */
#include "ui/dialogs/vl_statusFrm.h"

#include "model/vl_global.h"

Tvl_statusForm::Tvl_statusForm(QWidget *parent) : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setupUi(this);
    setAttribute(Qt::WA_ShowWithoutActivating);
    connect(PeruutaBtn, &QPushButton::clicked, this, [this] { Peruttu = true; });
}

void Tvl_statusForm::hideEvent(QHideEvent *e)
{
    // A cancel press lasts until the window hides, so it must be read before then.
    Peruttu = false;
    QWidget::hideEvent(e);
}

void Tvl_statusForm::Nayta(const QString &otsikko, int prosentti)
{
    setWindowTitle(otsikko);
    Panel1->setText(otsikko);
    PeruutaBtn->setText(Kieli_Ruotsi ? QStringLiteral("Ångra") : QStringLiteral("Peruuta"));
    ProgressBar1->setValue(qBound(0, prosentti, 100));
    if (!isVisible())
        show();
}
