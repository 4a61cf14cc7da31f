/*
 * Asks for a cultivation year in a modal dialog, preset to the current year when the chosen list
 * item is empty; Kysy lets a responder set for this class take the place of the modal run and
 * changes the caller's text only on OK.
 */
#include "ui/vl_KLTasoTiedostoTyyppiFrm.h"

#include "model/vl_global.h"
#include "ui/vl_lomake.h"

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
    // setEditText puts the year into the edit field without adding an item to the list.
    if (vuosi->currentText().isEmpty())
        vuosi->setEditText(QString::number(QDate::currentDate().year()));
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

Tvl_KLTasoTiedostoTyyppiform::Vastaaja Tvl_KLTasoTiedostoTyyppiform::SetVastaaja(Vastaaja v)
{
    return TLomakeVastaaja<Tvl_KLTasoTiedostoTyyppiform>::Aseta(std::move(v));
}

bool Tvl_KLTasoTiedostoTyyppiform::Kysy(QString &teksti, QWidget *parent)
{
    Tvl_KLTasoTiedostoTyyppiform d(parent);
    if (!TLomakeVastaaja<Tvl_KLTasoTiedostoTyyppiform>::Aja(d, "year dialog"))
        return false;
    teksti = d.vuosi->currentText();
    return true;
}
