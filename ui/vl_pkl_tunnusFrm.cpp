/*
 * Asks for an identifier in a dialog built in code, with captions in Swedish or Finnish. Kysy
 * tries the responder first, then answers Cancel on a platform without windows, and only after
 * that builds and runs the dialog. The responder is kept for the whole process until SetVastaaja
 * replaces it.
 */
#include "ui/vl_pkl_tunnusFrm.h"

#include "model/vl_global.h"

#include <QDebug>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
Tvl_pkl_tunnusForm::Vastaaja &vastaaja()
{
    // A function-local static is constructed at its first use, so a responder can be set at any
    // time, whatever the order of other globals. An empty one means that none is set.
    static Tvl_pkl_tunnusForm::Vastaaja v;
    return v;
}
} // namespace

Tvl_pkl_tunnusForm::Tvl_pkl_tunnusForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("vl_pkl_tunnusForm"));
    setModal(true);
    auto *pysty = new QVBoxLayout(this);
    TunnusLabel = new QLabel(Kieli_Ruotsi ? QStringLiteral("Beteckning:") : QStringLiteral("Tunnus:"), this);
    TunnusLabel->setObjectName(QStringLiteral("TunnusLabel"));
    TunnusEdit = new QLineEdit(this);
    TunnusEdit->setObjectName(QStringLiteral("TunnusEdit"));
    TunnusEdit->setMaxLength(251);
    TunnusLabel->setBuddy(TunnusEdit);
    pysty->addWidget(TunnusLabel);
    pysty->addWidget(TunnusEdit);
    auto *napit = new QHBoxLayout;
    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    CancelButton = new QPushButton(Kieli_Ruotsi ? QStringLiteral("Avbryt") : QStringLiteral("Peruuta"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    napit->addStretch(1);
    napit->addWidget(OKButton);
    napit->addWidget(CancelButton);
    pysty->addLayout(napit);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    resize(260, 110);
}

Tvl_pkl_tunnusForm::Vastaaja Tvl_pkl_tunnusForm::SetVastaaja(Vastaaja v)
{
    Vastaaja vanha = std::move(vastaaja());
    vastaaja() = std::move(v);
    return vanha;
}

bool Tvl_pkl_tunnusForm::Kysy(QString &tunnus, const QString &otsikko, QWidget *parent)
{
    if (vastaaja())
        return vastaaja()(tunnus, otsikko);
    const QString alusta = QGuiApplication::platformName();
    // exec() would wait here for a button that nobody can press. tunnus stays as it was.
    if (alusta == QLatin1String("offscreen") || alusta == QLatin1String("minimal")) {
        qInfo().noquote() << "identifier dialog not shown:" << otsikko << tunnus;
        return false;
    }
    Tvl_pkl_tunnusForm d(parent);
    d.setWindowTitle(otsikko);
    d.TunnusEdit->setText(tunnus);
    // With the old text selected, the first key typed replaces it.
    d.TunnusEdit->selectAll();
    if (d.exec() != QDialog::Accepted)
        return false;
    tunnus = d.TunnusEdit->text();
    return true;
}
