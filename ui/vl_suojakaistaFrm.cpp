/*
 * Asks for the strip's width in a modal dialog: Kysy fills the field, runs the dialog or the
 * responder set for this class, and copies the text back only when the dialog was accepted.
 */
#include "ui/vl_suojakaistaFrm.h"

#include "model/vl_peruskasvulohko.h"
#include "ui/vl_lomake.h"

Tvl_suojakaistaForm::Tvl_suojakaistaForm(QWidget *parent) : QDialog(parent)
{
    setupUi(this);
    connect(OKButton, &QPushButton::clicked, this, [this] { OKButtonClick(); });
    connect(PeruutaButton, &QPushButton::clicked, this, &QDialog::reject);
}

void Tvl_suojakaistaForm::OKButtonClick()
{
    // The text is checked while the dialog is still open; accept() follows for any width.
    Suojakaista_OK_Tarkistus(Leveys->text());
    accept();
}

Tvl_suojakaistaForm::Vastaaja Tvl_suojakaistaForm::SetVastaaja(Vastaaja v)
{
    return TLomakeVastaaja<Tvl_suojakaistaForm>::Aseta(std::move(v));
}

bool Tvl_suojakaistaForm::Kysy(QString &leveys, QWidget *parent)
{
    Tvl_suojakaistaForm d(parent);
    d.Leveys->setText(leveys);
    d.Leveys->selectAll();
    if (!TLomakeVastaaja<Tvl_suojakaistaForm>::Aja(d, "buffer-strip dialog"))
        return false;
    leveys = d.Leveys->text();
    return true;
}
