/*
 * Connects the designed form's buttons to handlers and moves settings between the controls, the
 * globals and VL3.INI. Each showing rebuilds the title-block list and the captions; OK stores the
 * choices. Font, editor, print and setup actions run through the callbacks in m_tulostus, and
 * those for printing and editing also need Printer or Editori set from outside. The calibration
 * line is drawn by a free function that the print callback calls with the page canvas.
 */
#include "ui/print/vl_print_asetuksetFrm.h"

#include "ui_vl_print_asetuksetFrm.h"

#include "model/vl_asetukset.h"
#include "model/vl_global.h"
#include "model/vl_peruskasvulohko.h"
#include "model/vl_state.h"
#include "model/vl_taso.h"
#include "platform/vl_canvas.h"
#include "platform/vl_ini.h"
#include "platform/vl_messagedlg.h"
#include "platform/vl_paths.h"
#include "platform/vl_tiedostodlg.h"
#include "ui/print/vl_nimio.h"
#include "ui/print/vl_nimioeditFrm.h"
#include "ui/print/vl_print_tekstit.h"
#include "ui/dialogs/vl_startup.h"

#include <QFileInfo>
#include <QPrinter>

namespace {

// The names are plain strings looked up at run time, so a control renamed in the form needs its
// row renamed here by hand.
constexpr TPrintTekstiRivi kTekstit[] = {
    {"", TOminaisuus::Caption, u"Tulostusasetukset", u"Utskriftsinställningar"},
    {"Tulostus", TOminaisuus::Caption, u"Kartan tulostus", u"Utskrift av kartan"},
    {"OtsikkoGroup", TOminaisuus::Caption, u"Kartan otsikko", u"Kartans rubrik"},
    {"PiirraGroup", TOminaisuus::Caption, u" Piirrä: ", u" Rita: "},
    {"MK_Label", TOminaisuus::Caption, u"Mittakaava  1:", u"     Skala  1"},
    {"OtsikkoCheck", TOminaisuus::Caption, u"Otsikko", u"Rubrik"},
    {"PohjoisNuoliCheck", TOminaisuus::Caption, u"Pohj.nuoli", u"Nordpil"},
    {"MK_Check", TOminaisuus::Caption, u"Mittakaava", u"Skala"},
    {"SK", TOminaisuus::Caption, u"Suojakaista", u"skyddszon"},
    {"FonttiButton", TOminaisuus::Caption, u"Fontti", u"Fonter"},
    {"Nimio", TOminaisuus::Caption, u"Nimiö", u"Textruta"},
    {"KuntaLabel", TOminaisuus::Caption, u"Kunta :", u"Kommun :"},
    {"TilaLabel", TOminaisuus::Caption, u"Tila :", u"Lägenhet:"},
    {"PALabel", TOminaisuus::Caption, u"Pinta-ala :", u"Areal :"},
    {"AikaLabel", TOminaisuus::Caption, u"Päiväys :", u"Datum :"},
    {"NimiotLabel", TOminaisuus::Caption, u"Nimiö :", u"Textruta :"},
    {"Kir", TOminaisuus::Caption, u"Lue tiedot KIR -tiedostosta", u"Läs data från en KIR- fil"},
    {"muokkaa", TOminaisuus::Caption, u"Muokkaa", u"Bearbeta"},
    {"Tulostimen_asetukset", TOminaisuus::Caption, u"Kirjoitinasetukset", u"Skrivarens inställning"},
    {"MK_Group", TOminaisuus::Caption, u"Tulostimen mittakaava-asetukset", u"Skrivarens inställning för skalan"},
    {"JanaLabel", TOminaisuus::Caption, u"Janan pituus", u"Linjens längd"},
    {"Ohje1Label", TOminaisuus::Caption, u"Tulosta mittakaavan määritysjana", u"Skriv ut skalans bestämda linje"},
    {"Ohje2Label", TOminaisuus::Caption, u"ja mittaa janan pituus viivottimella", u"och mät linjens längd med linjal"},
    {"TulostaJanaButton", TOminaisuus::Caption, u"Tulosta mittakaavan määritysjana", u"Skrivarens inställning för skalan"},
    {"TulostimenAsetuksetButton", TOminaisuus::Caption, u"Kirjoittimen asetukset", u"Skrivarens inställning"},
    {"CancelBtn", TOminaisuus::Caption, u"Peruuta", u"Ångra"},
};

// Empty when there is no state; TaytaNimiot and OKBtnClick then skip their file work.
QString vl3Dir() { return g_State ? g_State->VL3_DIR : QString(); }

} // namespace

Tvl_print_asetuksetForm::Tvl_print_asetuksetForm(QWidget *parent, TAsetustenTulostus tulostus)
    : QDialog(parent), ui(std::make_unique<Ui::Tvl_print_asetuksetForm>()), m_tulostus(std::move(tulostus))
{
    ui->setupUi(this);
    // setupUi creates the controls, so these pointers can be copied only after it. The widgets
    // belong to the dialog and must not be deleted through them.
    Sivut = ui->Sivut;
    Tulostus = ui->Tulostus;
    Nimio = ui->Nimio;
    Tulostimen_asetukset = ui->Tulostimen_asetukset;
    OtsikkoEdit = ui->OtsikkoEdit;
    MK_edit = ui->MK_edit;
    FonttiButton = ui->FonttiButton;
    OtsikkoCheck = ui->OtsikkoCheck;
    PohjoisNuoliCheck = ui->PohjoisNuoliCheck;
    MK_Check = ui->MK_Check;
    SK = ui->SK;
    leveaviiva_print_check = ui->leveaviiva_print_check;
    ei_laser_check = ui->ei_laser_check;
    kunta = ui->kunta;
    tila = ui->tila;
    pa = ui->pa;
    aika = ui->aika;
    Kir = ui->Kir;
    muokkaa = ui->muokkaa;
    Nimiot = ui->Nimiot;
    mkm_edit = ui->mkm_edit;
    TulostaJanaButton = ui->TulostaJanaButton;
    TulostimenAsetuksetButton = ui->TulostimenAsetuksetButton;
    OKBtn = ui->OKBtn;
    CancelBtn = ui->CancelBtn;

    // Read once, when the dialog is made; FormActivate does not refresh this box.
    leveaviiva_print_check->setChecked(Asetus_Leveatviivat);
    connect(OKBtn, &QPushButton::clicked, this, &Tvl_print_asetuksetForm::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(FonttiButton, &QPushButton::clicked, this, &Tvl_print_asetuksetForm::FonttiButtonClick);
    connect(Kir, &QPushButton::clicked, this, &Tvl_print_asetuksetForm::KirClick);
    connect(muokkaa, &QPushButton::clicked, this, &Tvl_print_asetuksetForm::muokkaaClick);
    connect(TulostaJanaButton, &QPushButton::clicked, this, &Tvl_print_asetuksetForm::TulostaJanaButtonClick);
    connect(TulostimenAsetuksetButton, &QPushButton::clicked, this,
            &Tvl_print_asetuksetForm::TulostimenAsetuksetButtonClick);
}

// Defined here because unique_ptr needs the complete Ui class to destroy it, and the header only
// declares that class.
Tvl_print_asetuksetForm::~Tvl_print_asetuksetForm() = default;

void Tvl_print_asetuksetForm::showEvent(QShowEvent *e)
{
    // The contents are filled before the base class handles the event. Every show event comes
    // through here, so the first page and the stored title block are selected anew each time.
    FormActivate();
    QDialog::showEvent(e);
}

void Tvl_print_asetuksetForm::TaytaNimiot(const QString &nimi)
{
    Nimiot->clear();
    Nimiot->addItem(Ei_Nimiota);
    const QString kansio = vl3Dir();
    if (!kansio.isEmpty())
        Nimiot->addItems(vl::listFiles(vl::localPath(kansio), {QStringLiteral("*.nim")}));
    const QString n = nimi.isEmpty() ? Ei_Nimiota : nimi;
    // MatchFixedString ignores case, so a stored "A.NIM" finds "a.nim" in the list and is not
    // added a second time.
    int i = Nimiot->findText(n, Qt::MatchFixedString);
    if (i < 0) {
        // A name the folder no longer holds is kept as it is, not swapped for another.
        Nimiot->addItem(n);
        i = Nimiot->count() - 1;
    }
    Nimiot->setCurrentIndex(i);
}

void Tvl_print_asetuksetForm::FormActivate()
{
    TaytaNimiot(Asetus_Nimio);
    Sivut->setCurrentIndex(0);
    Aseta_Print_Tekstit(*this, kTekstit);
}

void Tvl_print_asetuksetForm::OKBtnClick()
{
    // The comma is replaced in the box itself, so code that reads the box after OK finds 10.11
    // where the user typed 10,11.
    mkm_edit->setText(mkm_edit->text().replace(u',', u'.'));
    Tulostus_Suojakaista = SK->isChecked();
    Asetus_Nimio = Nimiot->currentText();
    Asetus_Leveatviivat = leveaviiva_print_check->isChecked();
    const QString kansio = vl3Dir();
    // Without a data folder the globals still change and the dialog still closes as accepted, but
    // nothing is written to disk.
    if (!kansio.isEmpty()) {
        TIniFile ini(vl::localPath(LiitaPolku(kansio, QStringLiteral("VL3.INI"))));
        ini.WriteString(QStringLiteral("Tulostus"), QStringLiteral("Nimiö"), Asetus_Nimio);
        ini.WriteBool(QStringLiteral("Tulostus"), QStringLiteral("Leveatviivat"), Asetus_Leveatviivat);
        Kirjoita_Asetustiedosto(ini);
    }
    accept();
}

void Tvl_print_asetuksetForm::FonttiButtonClick()
{
    if (!g_State)
        return;
    // The font dialog works on a copy, so a cancelled choice leaves the stored font alone. An
    // accepted one takes effect at once and does not wait for this dialog's OK.
    QFont f = g_State->Print_Otsikko_Font;
    if (m_tulostus.FonttiDialogi && m_tulostus.FonttiDialogi(f, this))
        g_State->Print_Otsikko_Font = f;
}

void Tvl_print_asetuksetForm::KirClick()
{
    // The dialog starts in Tila_DIR when that is set, otherwise in the data folder.
    QString kansio = g_State && !g_State->Tila_DIR.isEmpty() ? g_State->Tila_DIR : vl3Dir();
    const QString tied = vl::AvaaTiedostoDialogi(
        Kir->text(), vl::localPath(kansio), QStringLiteral("KIR -tiedostot (*.KIR)|*.kir|Kaikki tiedosto (*.*)|*.*"),
        QStringLiteral("*.kir"));
    if (tied.isEmpty())
        return;
    QStringList rivit;
    if (!Lue_rivit(tied, rivit))
        return;
    // Seeded with the current texts, so a field that Lue_KIR leaves untouched keeps what its box
    // shows. The boxes are written only after both the reading and the parsing have succeeded; a
    // failure in either changes nothing.
    TNimioTiedot t{kunta->text(), tila->text(), pa->text(), aika->text(), QString()};
    if (!Lue_KIR(rivit, t))
        return;
    kunta->setText(t.kunta);
    tila->setText(t.tila);
    pa->setText(t.pa);
    aika->setText(t.aika);
}

void Tvl_print_asetuksetForm::muokkaaClick()
{
    // The "no title block" entry is not a file, so there is nothing to edit.
    if (!Editori || Nimiot->currentText() == Ei_Nimiota)
        return;
    // The path must be set before Lataa, which takes no argument; the error message below shows
    // the same path.
    Editori->nimio_tied = vl::localPath(LiitaPolku(vl3Dir(), Nimiot->currentText()));
    if (!Editori->Lataa()) {
        // A title-block file that is there but unreadable is not opened for editing.
        if (!Kieli_Muu)
            MessageDlg((Kieli_Ruotsi ? QStringLiteral("Filen kan inte läsas:\r")
                                     : QStringLiteral("Tiedostoa ei voi lukea:\r")) +
                           Editori->nimio_tied,
                       QString(), mtError, mbOK, 0);
        return;
    }
    if (!m_tulostus.Nayta || m_tulostus.Nayta(*Editori) != QDialog::Accepted)
        return;
    // The path is read back from the editor because it may differ from the one set above. Only the
    // file name is kept, as the list holds names without folders, and an empty path selects the
    // "no title block" entry.
    const QString nimi = Editori->nimio_tied.isEmpty() ? QString() : QFileInfo(Editori->nimio_tied).fileName();
    TaytaNimiot(nimi);
}

void Piirra_Mittakaavajana(TCanvas &C, int PW)
{
    C.Pen = TPen{};
    C.Font = TFont{QStringLiteral("System"), 10, 0, clBlack};
    C.SetBkMode(bkTransparent);
    // The line runs from x = 100, so it is 500 pixels long on a page narrower than 1201 and 1000
    // pixels otherwise. The calibration is the length of 1000 pixels, which is why the short
    // line's text asks for doubling: a measured 42 mm is entered as 84.
    const int loppu = PW < 1201 ? 600 : 1100;
    C.MoveTo(100, 200);
    C.LineTo(100, 250);
    C.MoveTo(loppu, 200);
    C.LineTo(loppu, 250);
    C.MoveTo(100, 225);
    C.LineTo(loppu, 225);
    // This limit must stay equal to the one that chose the line length, or the instructions would
    // give a calibration wrong by a factor of two.
    if (PW < 1201) {
        if (Kieli_Ruotsi) {
            C.TextOut(200, 300, QStringLiteral("Mät den här linjens längd,"));
            C.TextOut(200, 350, QStringLiteral("multiplicera den med två och"));
            C.TextOut(200, 400, QStringLiteral("skriv in resultatet under punkten \"linjens längd\""));
        } else {
            C.TextOut(200, 300, QStringLiteral("Mittaa tämän janan pituus"));
            C.TextOut(200, 350, QStringLiteral("kerro se kahdella ja"));
            C.TextOut(200, 400, QStringLiteral("kirjaa tulos kohtaan \"janan pituus\""));
        }
    } else {
        C.TextOut(200, 300, Kieli_Ruotsi
                                ? QStringLiteral("Mät den här linjens längd och skriv in den under punkten \"linjens längd\"")
                                : QStringLiteral("Mittaa tämän janan pituus ja kirjaa se kohtaan \"janan pituus\""));
    }
}

void Tvl_print_asetuksetForm::TulostaJanaButtonClick()
{
    if (!Printer || !m_tulostus.TulostusDialogi || !m_tulostus.Tulosta)
        return;
    // The printer is shared with the print window, so its orientation is remembered here and put
    // back at the end, also when the print dialog is cancelled or the job fails.
    const QPageLayout::Orientation ennen = Printer->pageLayout().orientation();
    Printer->setPageOrientation(QPageLayout::Landscape);
    Printer->setFromTo(1, 1);
    if (m_tulostus.TulostusDialogi(*Printer, this)) {
        // The flag is raised only when the job reports success; a cancelled or failed print leaves
        // it as it was. The page height is not needed, since the drawing depends on the width
        // alone.
        if (m_tulostus.Tulosta(*Printer, [](TCanvas &C, int PW, int) {
                Piirra_Mittakaavajana(C, PW);
                return true;
            }))
            JanaTulostettu = true;
    }
    Printer->setPageOrientation(ennen);
}

void Tvl_print_asetuksetForm::TulostimenAsetuksetButtonClick()
{
    // The printer goes in by reference, so changes made in the setup stay on the print window's
    // printer.
    if (Printer && m_tulostus.SivuAsetukset)
        m_tulostus.SivuAsetukset(*Printer, this);
}
