/*
 * Takes a DXF import from the command to figures on the layer being edited. LueDXFtiedosto turns
 * away unsuitable layers, lets the user pick a file, test-reads it and gives the form the file
 * name, a layer index and the layer names found. OKBtnClick then reads the file again with the
 * chosen options and hands over the figures only when the whole read succeeded. The form holds the
 * layer as an index that is looked up again at OK, so FileName and AsetaTaso must be set before
 * the dialog is shown.
 */
#include "exchange/vl_DXFlukuFrm.h"

#include "exchange/vl_tuonti.h"
#include "model/vl_global.h"
#include "model/vl_hooks.h"
#include "model/vl_state.h"
#include "model/vl_taso.h"
#include "model/vl_tasot.h"
#include "model/vl_viestit.h"
#include "platform/vl_dxf.h"
#include "platform/vl_tiedostodlg.h"

#include <QShowEvent>

namespace {

// 64 MiB, or 67,108,864 bytes: the size limit handed to Tuonti_LueTiedosto at both the test read
// and the read at OK.
constexpr qsizetype DXF_MaxTavut = qsizetype(64) * 1024 * 1024;

// The index comes back through i because the form stores an index, not the pointer. Without a map
// i becomes -1 and the result is null.
TTaso *muokkausTaso(int &i)
{
    i = g_Tasot ? g_Tasot->edit_taso() : -1;
    return g_Tasot ? g_Tasot->Taso(i) : nullptr;
}

// The file's bytes read and checked as groups; false after telling the user why not.
bool lueTarkistaen(const QString &tied, QByteArray &tavut)
{
    QString syy;
    if (!Tuonti_LueTiedosto(tied, DXF_MaxTavut, tavut, syy)) {
        // A reading failure is wrapped in a TDXFTulos so that it is told through the same message
        // as a fault in the DXF content.
        TDXFTulos t;
        t.Virhe = syy;
        Msg_DXF_Vaurioitunut(tied, t);
        return false;
    }
    return true;
}

} // namespace

Tvl_DXFlukuForm::Tvl_DXFlukuForm(QWidget *parent) : QDialog(parent)
{
    setupUi(this);
    infotxt->hide();
    // OK is not tied straight to accept(): the import runs first, and OKBtnClick decides between
    // accept() and reject().
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void Tvl_DXFlukuForm::AsetaTaso(int taso, bool peruslohko)
{
    Taso = taso;
    PeruslohkoTaso = peruslohko;
    // The entity choices and the note replace each other, since LueDXF ignores those choices on a
    // base-parcel layer and takes areas only.
    Siirrettavat->setVisible(!peruslohko);
    infotxt->setVisible(peruslohko);
}

TDXFAsetukset Tvl_DXFlukuForm::Asetukset() const
{
    TDXFAsetukset a;
    a.KarttaBlockeina = KarttaBlockeina->isChecked();
    a.PoistaPiste = PoistaPiste->isChecked();
    a.ViivastaAlue = ViivastaAlue->isChecked();
    // Only the leading whole number counts: "2,5" gives 2 and an empty field gives 0.
    a.Etaisyys = DXF_Etaisyys(EtaisyysEdit->text());
    a.VainTaso = VainTaso->isChecked();
    a.Taso_nimi = Taso_nimi->currentText();
    a.PC = PC->isChecked();
    a.TC = TC->isChecked();
    a.VC = VC->isChecked();
    a.AC = AC->isChecked();
    a.LC = LC->isChecked();
    a.Peruslohko = PeruslohkoTaso;
    // AutoCad_CheckBox chose which code lines were taken for vertex coordinates; groups are
    // read as pairs, so it has nothing left to choose.
    return a;
}

void Tvl_DXFlukuForm::OKBtnClick()
{
    TTaso *taso = g_Tasot ? g_Tasot->Taso(Taso) : nullptr;
    QByteArray tavut;
    // A layer that is gone closes the dialog without a message; lueTarkistaen has already told its
    // own failure.
    if (!taso || !lueTarkistaen(FileName, tavut)) {
        reject();
        return;
    }
    TDXFTulos t = LueDXF(tavut, Asetukset());
    if (!t.Ok) {
        Msg_DXF_Vaurioitunut(FileName, t);
        reject();
        return;
    }
    // The figures are moved out, so t.Kuviot must not be used after this call.
    Tuonti_Tasolle(*taso, std::move(t.Kuviot));
    accept();
}

void Tvl_DXFlukuForm::FormActivate()
{
    if (Kieli_Muu)
        return; // designed captions
    const bool s = Kieli_Ruotsi;
    setWindowTitle(s ? QStringLiteral("Inställning för flyttning av DXF") : QStringLiteral("DXF -tiedoston siirto"));
    Otsikko->setText(s ? QStringLiteral("DXF -siirron asetukset:") : QStringLiteral("DXF -siirron asetukset:"));
    KarttaBlockeina->setText(s ? QStringLiteral("Kartan som block") : QStringLiteral("Kartta blockeina"));
    PoistaPiste->setText(s ? QStringLiteral("Ta bort \" POINT\" punkter") : QStringLiteral("Poista \" POINT\" pisteet"));
    ViivastaAlue->setText(s ? QStringLiteral("Areal från linjen, om avståndet mellan")
                            : QStringLiteral("Viivasta alue,jos pääpisteiden"));
    ViivastaAlue2->setText(s ? QStringLiteral("huvudpunkt. finns under") : QStringLiteral("välinen etäisyys alle"));
    ViivastaAlue3->setText(QStringLiteral("m"));
    VainTaso->setText(s ? QStringLiteral("Läs endast från nivå") : QStringLiteral("Luetaan vain tasolta"));
    Siirrettavat->setTitle(s ? QStringLiteral("Figurer som ska flyttas") : QStringLiteral("Siirrettävat kuviot"));
    PC->setText(s ? QStringLiteral("Punkter") : QStringLiteral("Pisteet"));
    TC->setText(s ? QStringLiteral("Texter") : QStringLiteral("Tekstit"));
    VC->setText(s ? QStringLiteral("Linjer") : QStringLiteral("Viivat"));
    AC->setText(s ? QStringLiteral("Områden") : QStringLiteral("Alueet"));
    LC->setText(s ? QStringLiteral("DXF:s \" LINE\" figur") : QStringLiteral("DXF:n \" LINE\"  kuvio"));
    AutoCad_CheckBox->setText(s ? QStringLiteral("DXF -fil som passar AutoCad")
                                : QStringLiteral("AutoCad yhteensopiva  DXF -tiedosto"));
    infotxt->setText(s ? QStringLiteral("Basskiftesnivå, endast områdena flyttas")
                       : QStringLiteral("Peruslohkotaso, vain alueet siirretään"));
    OKBtn->setText(QStringLiteral("OK"));
    CancelBtn->setText(s ? QStringLiteral("Ångra") : QStringLiteral("Peruuta"));
}

void Tvl_DXFlukuForm::showEvent(QShowEvent *e)
{
    // Captions are set before the base class handles the event, so each showing follows the
    // language then in force.
    FormActivate();
    QDialog::showEvent(e);
}

void LueDXFtiedosto(const std::function<int(QDialog &)> &nayta, QWidget *parent)
{
    KarttaIkkuna().ResetToolButton();
    int i = -1;
    TTaso *taso = muokkausTaso(i);
    if (!taso) {
        Msg_Lisaystaso_Ei_Valittu();
        return;
    }
    // The layer kind is tested before the file dialog, so nobody picks a file that the layer would
    // refuse.
    if (taso->YN_KL()) {
        Msg_DXF_Ei_KL_Tasolle();
        return;
    }
    if (taso->YN_VILJ()) {
        Msg_DXF_Ei_Vilj_Tasolle();
        return;
    }
    const QString tied = vl::AvaaTiedostoDialogi(
        Kieli_Ruotsi ? QStringLiteral("Läs DXF-fil") : QStringLiteral("Lue DXF-tiedosto"),
        g_State ? g_State->VL3_DIR : QString(), QStringLiteral("DXF tiedosto (*.DXF)|*.DXF"), QStringLiteral("*.DXF"));
    if (tied.isEmpty())
        return;
    QByteArray tavut;
    if (!lueTarkistaen(tied, tavut))
        return;
    {
        // A trial parse that stops a damaged file before the options appear. The inner block frees
        // the groups before the dialog runs; LueDXF parses again at OK, and only there are the
        // section and the coordinates checked.
        const vl::TDxfLuku L = vl::LueDxfRyhmat(tavut);
        if (!L.Ok()) {
            TDXFTulos t;
            t.Virhe = vl::DxfVirheTeksti(L.Virhe, Kieli_Ruotsi);
            t.VirheRivi = L.VirheRivi;
            Msg_DXF_Vaurioitunut(tied, t);
            return;
        }
    }
    // The form lives on the stack, so nayta must be finished with it when it returns.
    Tvl_DXFlukuForm d(parent);
    d.FileName = tied;
    d.AsetaTaso(i, taso->YN_PL());
    d.Taso_nimi->clear();
    d.Taso_nimi->addItems(DXF_Tasonimet(tavut));
    d.Taso_nimi->setCurrentText(QStringLiteral("0"));
    nayta(d);
    // The result of nayta is not looked at: the view is zoomed after a cancel too.
    KarttaIkkuna().ZoomAll();
}
