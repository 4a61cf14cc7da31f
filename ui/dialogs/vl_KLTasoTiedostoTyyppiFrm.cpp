#include "ui/dialogs/vl_KLTasoTiedostoTyyppiFrm.h"

#include "model/vl_global.h"
#include "ui/dialogs/vl_dialogisauma.h"

#include <QDate>

Tvl_KLTasoTiedostoTyyppiform::Tvl_KLTasoTiedostoTyyppiform(QWidget *parent) : QDialog(parent)
{
    setupUi(this);
    if (Kieli_Ruotsi) {
        setWindowTitle(QStringLiteral("Odlingsskiftets brukningsår"));
        Label1->setText(QStringLiteral("Ange odlingsskiftets brukningsår"));
        Label2->setText(QStringLiteral("på den nya kartan"));
    }
    // The list starts on its empty item: the current year.
    vuosi->setCurrentIndex(vuosi->count() - 1);
    if (vuosi->currentText().isEmpty())
        vuosi->setEditText(QString::number(QDate::currentDate().year()));
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

bool Tvl_KLTasoTiedostoTyyppiform::Kysy(QString &teksti, QWidget *parent)
{
    Tvl_KLTasoTiedostoTyyppiform d(parent);
    if (vl::NaytaDialogi(d) != QDialog::Accepted)
        return false;
    teksti = d.vuosi->currentText();
    return true;
}
