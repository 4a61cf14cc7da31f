/*
 * Shows lines of text in a read-only memo and reports whether the user accepted them. Nayta does
 * the whole job: it builds the dialog, sets the captions, fills the memo and runs the window
 * through the dialog seam.
 */
#include "ui/dialogs/vl_tike_xml_tiedotFrm.h"

#include "ui_vl_tike_xml_tiedotFrm.h"

#include "model/vl_global.h"
#include "ui/dialogs/vl_dialogisauma.h"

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

// The dialog lives on the stack for this one call, and a result other than Accepted, such as
// closing the window, returns false.
bool Tvl_tike_xml_tiedot_Form::Nayta(const QStringList &rivit, QWidget *parent)
{
    Tvl_tike_xml_tiedot_Form d(parent);
    d.AsetaKieli();
    d.Memo1->setPlainText(rivit.join(QLatin1Char('\n')));
    return vl::NaytaDialogi(d) == QDialog::Accepted;
}
