#include "ui/vl_KLTasoTiedostoTyyppiFrm.h"

#include "model/vl_global.h"

#include <QDate>
#include <QDebug>
#include <QGuiApplication>

namespace {
Tvl_KLTasoTiedostoTyyppiform::Vastaaja &vastaaja()
{
    static Tvl_KLTasoTiedostoTyyppiform::Vastaaja v;
    return v;
}
} // namespace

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

Tvl_KLTasoTiedostoTyyppiform::Vastaaja Tvl_KLTasoTiedostoTyyppiform::SetVastaaja(Vastaaja v)
{
    Vastaaja vanha = std::move(vastaaja());
    vastaaja() = std::move(v);
    return vanha;
}

bool Tvl_KLTasoTiedostoTyyppiform::Kysy(QString &teksti, QWidget *parent)
{
    Tvl_KLTasoTiedostoTyyppiform d(parent);
    if (vastaaja()) {
        vastaaja()(d);
    } else {
        const QString alusta = QGuiApplication::platformName();
        if (alusta == QLatin1String("offscreen") || alusta == QLatin1String("minimal")) {
            qInfo().noquote() << "year dialog not shown";
            return false;
        }
        d.exec();
    }
    if (d.result() != QDialog::Accepted)
        return false;
    teksti = d.vuosi->currentText();
    return true;
}
