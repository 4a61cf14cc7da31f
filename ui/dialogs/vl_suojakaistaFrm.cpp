/*
 * Asks for the buffer strip's width in a modal dialog and hands the text back only after OK.
 */
#include "ui/dialogs/vl_suojakaistaFrm.h"

#include "model/vl_peruskasvulohko.h"
#include "ui/dialogs/vl_dialogisauma.h"

Tvl_suojakaistaForm::Tvl_suojakaistaForm(QWidget *parent) : QDialog(parent)
{
    setupUi(this);
    connect(OKButton, &QPushButton::clicked, this, [this] { OKButtonClick(); });
    connect(PeruutaButton, &QPushButton::clicked, this, &QDialog::reject);
}

void Tvl_suojakaistaForm::OKButtonClick()
{
    // Whatever the check reports, accept follows, so the entered width is returned unchanged.
    Suojakaista_OK_Tarkistus(Leveys->text());
    accept();
}

bool Tvl_suojakaistaForm::Kysy(QString &leveys, QWidget *parent)
{
    Tvl_suojakaistaForm d(parent);
    d.Leveys->setText(leveys);
    d.Leveys->selectAll();
    // Cancelling leaves the caller's leveys untouched.
    if (vl::NaytaDialogi(d) != QDialog::Accepted)
        return false;
    leveys = d.Leveys->text();
    return true;
}
