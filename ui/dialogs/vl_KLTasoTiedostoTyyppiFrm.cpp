/*
 * Asks for the cultivation year and hands it back as text. Kysy finds or makes the dialog and runs
 * it modally; showing it calls FormActivate, so the captions follow the language in force at each
 * opening. The year field lives on in the reused dialog between calls.
 */
#include "ui/dialogs/vl_KLTasoTiedostoTyyppiFrm.h"

#include "model/vl_global.h"
#include "ui/dialogs/vl_dialogisauma.h"

#include <QDate>
#include <QShowEvent>

#include <memory>

Tvl_KLTasoTiedostoTyyppiform::Tvl_KLTasoTiedostoTyyppiform(QWidget *parent) : QDialog(parent)
{
    setupUi(this);
    // Created with an empty year: the current one. The list keeps what the user gave since.
    vuosi->setCurrentIndex(vuosi->count() - 1);
    if (vuosi->currentText().isEmpty())
        vuosi->setEditText(QString::number(QDate::currentDate().year()));
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

void Tvl_KLTasoTiedostoTyyppiform::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored, and need no new captions.
    if (!e->spontaneous())
        FormActivate();
}

void Tvl_KLTasoTiedostoTyyppiform::FormActivate()
{
    if (Kieli_Suomi) {
        setWindowTitle(QStringLiteral("Kasvulohkojen viljelysvuosi"));
        Label1->setText(QStringLiteral("Anna uuden kartan "));
        Label2->setText(QStringLiteral("kasvulohkotason viljelyvuosi"));
    } else if (Kieli_Ruotsi) {
        setWindowTitle(QStringLiteral("Odlingsskiftets brukningsår"));
        Label1->setText(QStringLiteral("Ange odlingsskiftets brukningsår"));
        Label2->setText(QStringLiteral("på den nya kartan"));
    }
}

bool Tvl_KLTasoTiedostoTyyppiform::Kysy(QString &teksti, QWidget *parent)
{
    // Made once beside its window and reused.
    Tvl_KLTasoTiedostoTyyppiform *d =
        parent ? parent->findChild<Tvl_KLTasoTiedostoTyyppiform *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    // Owns the dialog only when there is no parent. A parent deletes its children itself, so
    // holding such a dialog here too would delete it twice.
    std::unique_ptr<Tvl_KLTasoTiedostoTyyppiform> oma;
    if (!d) {
        d = new Tvl_KLTasoTiedostoTyyppiform(parent);
        d->setWindowFlags(Qt::Dialog);
        if (!parent)
            oma.reset(d);
    }
    // On cancel the caller's text stays untouched. On OK it gets the text as typed, with no check
    // that it is a number.
    if (vl::NaytaDialogi(*d) != QDialog::Accepted)
        return false;
    teksti = d->vuosi->currentText();
    return true;
}
