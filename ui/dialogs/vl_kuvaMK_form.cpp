/*
 * Asks for the scale and scan resolution of a picture, with 5000 and 300 preset, and sets Finnish
 * or Swedish captions just before the base class handles the show.
 */
#include "ui/dialogs/vl_kuvaMK_form.h"

#include "model/vl_global.h"

Tvl_kuvaMK_form::Tvl_kuvaMK_form(QWidget *parent) : QDialog(parent)
{
    setupUi(this);
    // On a combo box that is not editable this picks the matching item and does nothing without
    // one, so the texts must be in the designed lists.
    MK_CBox->setCurrentText(QStringLiteral("5000"));
    Tarkkuus_CBox->setCurrentText(QStringLiteral("300"));
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void Tvl_kuvaMK_form::showEvent(QShowEvent *e)
{
    // In any other language the designed captions stay.
    if (Kieli_Suomi || Kieli_Ruotsi) {
        const bool sv = Kieli_Ruotsi;
        setWindowTitle(sv ? QStringLiteral("Scala för bild") : QStringLiteral("Kuvan mittakaava"));
        MKLabel->setText(windowTitle());
        MKohje->setText(sv ? QStringLiteral("Inställning av scala för skannad bild")
                           : QStringLiteral("Skannatun kuvan mittakaavan asettaminen :"));
        TarkkuusLabel->setText(sv ? QStringLiteral("Bilden upplösning") : QStringLiteral("Kuvan lukutarkkuus"));
        PisteetLabel->setText(sv ? QStringLiteral("punkt / tum") : QStringLiteral("pistettä / tuuma"));
        CancelBtn->setText(sv ? QStringLiteral("Ångra") : QStringLiteral("Peruuta"));
    }
    QDialog::showEvent(e);
}
