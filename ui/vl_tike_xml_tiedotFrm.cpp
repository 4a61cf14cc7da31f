/*
 * Shows lines of text in a memo window and tells whether the answer was OK. Nayta captions and
 * fills the window before it looks for a responder, so a responder sees what the user would see.
 * Without one the window runs modally, or counts as cancelled on a platform that shows no windows.
 */
#include "ui/vl_tike_xml_tiedotFrm.h"

#include "ui_vl_tike_xml_tiedotFrm.h"

#include "model/vl_global.h"

#include <QDebug>
#include <QGuiApplication>

namespace {
Tvl_tike_xml_tiedot_Form::Vastaaja &vastaaja()
{
    static Tvl_tike_xml_tiedot_Form::Vastaaja v;
    return v;
}
} // namespace

Tvl_tike_xml_tiedot_Form::Tvl_tike_xml_tiedot_Form(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::Tvl_tike_xml_tiedot_Form>())
{
    ui->setupUi(this);
    Memo1 = ui->Memo1;
    BitBtn1 = ui->BitBtn1;
    BitBtn2 = ui->BitBtn2;
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

// Defined here, where the Ui class is complete, because the unique_ptr member has to be able to
// delete it.
Tvl_tike_xml_tiedot_Form::~Tvl_tike_xml_tiedot_Form() = default;

void Tvl_tike_xml_tiedot_Form::AsetaKieli()
{
    if (Kieli_Suomi) {
        setWindowTitle(QStringLiteral("XML -tiedoston avaus"));
        BitBtn2->setText(QStringLiteral("Peruuta"));
    } else if (Kieli_Ruotsi) {
        setWindowTitle(QStringLiteral("Öppna XML-fil"));
        BitBtn2->setText(QStringLiteral("Ångra"));
    }
}

Tvl_tike_xml_tiedot_Form::Vastaaja Tvl_tike_xml_tiedot_Form::SetVastaaja(Vastaaja v)
{
    Vastaaja vanha = std::move(vastaaja());
    vastaaja() = std::move(v);
    return vanha;
}

bool Tvl_tike_xml_tiedot_Form::Nayta(const QStringList &rivit, QWidget *parent)
{
    Tvl_tike_xml_tiedot_Form d(parent);
    d.AsetaKieli();
    d.Memo1->setPlainText(rivit.join(QLatin1Char('\n')));
    // The responder's return value is the answer; the dialog's own result code is not read.
    if (vastaaja())
        return vastaaja()(d);
    const QString alusta = QGuiApplication::platformName();
    if (alusta == QLatin1String("offscreen") || alusta == QLatin1String("minimal")) {
        qInfo().noquote() << "farm data window not shown";
        return false;
    }
    return d.exec() == QDialog::Accepted;
}
