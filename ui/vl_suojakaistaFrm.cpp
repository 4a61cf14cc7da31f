#include "ui/vl_suojakaistaFrm.h"

#include "model/vl_peruskasvulohko.h"

#include <QDebug>
#include <QGuiApplication>

namespace {
Tvl_suojakaistaForm::Vastaaja &vastaaja()
{
    static Tvl_suojakaistaForm::Vastaaja v;
    return v;
}
} // namespace

Tvl_suojakaistaForm::Tvl_suojakaistaForm(QWidget *parent) : QDialog(parent)
{
    setupUi(this);
    connect(OKButton, &QPushButton::clicked, this, [this] { OKButtonClick(); });
    connect(PeruutaButton, &QPushButton::clicked, this, &QDialog::reject);
}

void Tvl_suojakaistaForm::OKButtonClick()
{
    Suojakaista_OK_Tarkistus(Leveys->text());
    accept();
}

Tvl_suojakaistaForm::Vastaaja Tvl_suojakaistaForm::SetVastaaja(Vastaaja v)
{
    Vastaaja vanha = std::move(vastaaja());
    vastaaja() = std::move(v);
    return vanha;
}

bool Tvl_suojakaistaForm::Kysy(QString &leveys, QWidget *parent)
{
    Tvl_suojakaistaForm d(parent);
    d.Leveys->setText(leveys);
    d.Leveys->selectAll();
    if (vastaaja()) {
        vastaaja()(d);
    } else {
        const QString alusta = QGuiApplication::platformName();
        if (alusta == QLatin1String("offscreen") || alusta == QLatin1String("minimal")) {
            qInfo().noquote() << "buffer-strip dialog not shown:" << leveys;
            return false;
        }
        d.exec();
    }
    if (d.result() != QDialog::Accepted)
        return false;
    leveys = d.Leveys->text();
    return true;
}
