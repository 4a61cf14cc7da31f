/*
 * Lets the user edit a title block file as plain text in a dialog. nimio_tied is the state the
 * steps share: it has to be set before Lataa, which fills Memo from it. OK and saving under a name
 * both write through kirjoita, which turns the memo text into CP1252 bytes. Saving under another
 * name and restoring the model also move nimio_tied, so a later OK writes to the new place.
 */
#include "ui/print/vl_nimioeditFrm.h"

#include "ui_vl_nimioeditFrm.h"

#include "model/vl_state.h"
#include "model/vl_taso.h"
#include "model/vl_viestit.h"
#include "platform/vl_codec.h"
#include "platform/vl_paths.h"
#include "platform/vl_tallennus.h"
#include "platform/vl_tiedostodlg.h"
#include "platform/vl_tallennus.h"
#include "ui/print/vl_nimio.h"
#include "ui/print/vl_print_tekstit.h"

#include <QFileInfo>

namespace {

constexpr TPrintTekstiRivi kTekstit[] = {
    {"", TOminaisuus::Caption, u"Nimiön muokkaaminen", u"Bearbetning av textruta"},
    {"CancelBtn", TOminaisuus::Caption, u"Peruuta", u"Ångra"},
    {"TalletaButton", TOminaisuus::Caption, u"Talleta nimellä", u"Spara med namn"},
    {"MalliNimioButton", TOminaisuus::Caption, u"Palauta mallinimiö", u"Återställ modelltextruta"},
};

} // namespace

Tvl_nimioeditForm::Tvl_nimioeditForm(QWidget *parent) : QDialog(parent), ui(std::make_unique<Ui::Tvl_nimioeditForm>())
{
    ui->setupUi(this);
    Memo = ui->Memo;
    OKBtn = ui->OKBtn;
    CancelBtn = ui->CancelBtn;
    TalletaButton = ui->TalletaButton;
    MalliNimioButton = ui->MalliNimioButton;
    QFont f(QStringLiteral("Courier New"), 10);
    f.setStyleHint(QFont::Monospace);
    Memo->setFont(f);
    connect(OKBtn, &QPushButton::clicked, this, &Tvl_nimioeditForm::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(TalletaButton, &QPushButton::clicked, this, &Tvl_nimioeditForm::TalletaClick);
    connect(MalliNimioButton, &QPushButton::clicked, this, &Tvl_nimioeditForm::MalliNimioClick);
}

Tvl_nimioeditForm::~Tvl_nimioeditForm() = default;

void Tvl_nimioeditForm::showEvent(QShowEvent *e)
{
    FormActivate();
    QDialog::showEvent(e);
}

void Tvl_nimioeditForm::FormActivate() { Aseta_Print_Tekstit(*this, kTekstit); }

bool Tvl_nimioeditForm::Lataa()
{
    QStringList rivit;
    const bool luettu = Lue_rivit(nimio_tied, rivit);
    Memo->setPlainText(rivit.join(u'\n'));
    return luettu || !QFileInfo::exists(nimio_tied);
}

bool Tvl_nimioeditForm::kirjoita(const QString &polku)
{
    QString teksti = Memo->toPlainText();
    // The last line gets its line end before the conversion below: "A\nB" is written as
    // "A\r\nB\r\n", while an empty memo gives a file of no bytes.
    if (!teksti.isEmpty() && !teksti.endsWith(u'\n'))
        teksti += u'\n';
    teksti.replace(u'\n', QStringLiteral("\r\n"));
    QString virhe;
    if (!vl::KirjoitaTiedosto(polku, vl::toCp1252(teksti), &virhe)) {
        VL_KirjoitusVirhe(polku, virhe);
        return false;
    }
    return true;
}

void Tvl_nimioeditForm::OKBtnClick()
{
    // With no file named there is nothing to write and the dialog just closes. A failed write
    // keeps it open, so the edited text is still there to be saved elsewhere.
    if (nimio_tied.isEmpty() || kirjoita(nimio_tied))
        accept();
}

void Tvl_nimioeditForm::TalletaClick()
{
    const QFileInfo fi(nimio_tied);
    const QString valittu = vl::TallennaTiedostoDialogi(TalletaButton->text(), fi.absolutePath(),
                                                        QStringLiteral("NIMIÖ -tiedostot (*.NIM)|*.nim"),
                                                        fi.fileName());
    if (valittu.isEmpty())
        return;
    if (vl::fileExists(valittu) && Msg_Korvataanko_Tiedosto(valittu) != mrYes)
        return;
    // The dialog moves to the chosen file after a successful write; a failed one leaves OK
    // pointing at the earlier file.
    if (kirjoita(valittu))
        nimio_tied = valittu;
}

void Tvl_nimioeditForm::MalliNimioClick()
{
    const QString kansio = g_State ? g_State->VL3_DIR : QString();
    const QString polku = Malli_Nimio_Polku(kansio);
    // The user's own changes to the model file are not lost unasked.
    if (vl::fileExists(polku) && Msg_Korvataanko_Tiedosto(polku) != mrYes)
        return;
    if (!Kirjoita_Malli_Nimio(kansio)) {
        VL_KirjoitusVirhe(polku, QString());
        return;
    }
    // Set before Lataa, which reads from nimio_tied. Text in the memo is replaced by the model.
    nimio_tied = polku;
    Lataa();
}
