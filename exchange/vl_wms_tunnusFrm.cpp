/*
 * Fills the dialog and leaves the answer in its widgets; storing the password is left to the
 * caller. The public pointers alias widgets the dialog owns, so they are valid only while it
 * lives.
 */
#include "exchange/vl_wms_tunnusFrm.h"

#include "ui_vl_wms_tunnusFrm.h"

#include "model/vl_global.h"

Tvl_wms_tunnusForm::Tvl_wms_tunnusForm(const QString &osoite, const QString &kayttaja, bool voiMuistaa,
                                       QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::Tvl_wms_tunnusForm>())
{
    ui->setupUi(this);
    // The widgets exist only once setupUi has run.
    Kayttaja = ui->Kayttaja;
    Salasana = ui->Salasana;
    Muista = ui->Muista;
    const bool sv = Kieli_Ruotsi;
    if (sv) {
        setWindowTitle(QStringLiteral("WMS-serverns användarnamn"));
        ui->KayttajaLabel->setText(QStringLiteral("Användarnamn:"));
        ui->SalasanaLabel->setText(QStringLiteral("Lösenord:"));
        Muista->setText(QStringLiteral("Spara lösenordet i nyckelringen"));
        ui->CancelBtn->setText(QStringLiteral("Ångra"));
    }
    ui->PalvelinLabel->setText((sv ? QStringLiteral("Server: ") : QStringLiteral("Palvelin: ")) + osoite);
    Kayttaja->setText(kayttaja);
    Muista->setEnabled(voiMuistaa);
    Muista->setChecked(false);
    // With the name already filled in, typing starts at the password.
    if (!kayttaja.isEmpty()) Salasana->setFocus();
    connect(ui->OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

// Defined here because unique_ptr needs the complete Ui type to delete it.
Tvl_wms_tunnusForm::~Tvl_wms_tunnusForm() = default;
