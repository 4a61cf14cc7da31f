#include "ui/dialogs/vl_tike_xmlFrm.h"

#include "ui_vl_tike_xmlFrm.h"

#include "link/vl_srperuslohkot.h"
#include "model/vl_asetukset.h"
#include "model/vl_hooks.h"
#include "model/vl_state.h"
#include "model/vl_taso.h"
#include "model/vl_tasot.h"
#include "model/vl_viestit.h"
#include "platform/vl_format.h"
#include "platform/vl_paths.h"
#include "platform/vl_tiedostodlg.h"
#include "ui/dialogs/vl_tike_xml_tiedotFrm.h"

#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>

Tvl_tike_xml_form::Tvl_tike_xml_form(QWidget *parent) : QDialog(parent), ui(std::make_unique<Ui::Tvl_tike_xml_form>())
{
    ui->setupUi(this);
    Button1 = ui->Button1;
    Button5 = ui->Button5;
    ComboBox1 = ui->ComboBox1;
    PaintBox1 = ui->PaintBox1;
    StatusBar1 = ui->StatusBar1;
    connect(Button1, &QPushButton::clicked, this, &Tvl_tike_xml_form::Button1Click);
    connect(Button5, &QPushButton::clicked, this, &Tvl_tike_xml_form::Button5Click);
}

Tvl_tike_xml_form::~Tvl_tike_xml_form() = default;

void Tvl_tike_xml_form::putsaa()
{
    peruslohkoList.clear();
    ComboBox1->clear();
    piirtoPeruslohkotunnus_nimi.clear();
    piirtoPeruslohkotunnus.clear();
    PaivitaEsikatselu();
}

void Tvl_tike_xml_form::PaivitaEsikatselu()
{
    if (PaintBox1)
        PaintBox1->update();
}

void Tvl_tike_xml_form::Button1Click()
{
    if (Msg_Lue_PL_Tiedostosta() != mrYes)
        return;
    putsaa();
    Taso = g_Tasot ? g_Tasot->edit_taso() : -1;
    if (Taso < 0) {
        Msg_Lisaystaso_Ei_Valittu();
        return;
    }
    if (!g_Tasot->Taso(Taso)->YN_PL()) {
        Msg_Hallinnon_Lohkot_Vain_PL();
        return;
    }
    const QString kansio = g_State && !g_State->Tila_DIR.isEmpty() ? vl::localPath(g_State->Tila_DIR) : QString();
    const QString tied = vl::AvaaTiedostoDialogi(Kieli_Ruotsi ? QStringLiteral("Öppna") : QStringLiteral("Avaa"), kansio,
                                                 QStringLiteral("Tiken XML-tiedostot (*.XML)|*.XML"));
    if (!tied.isEmpty()) {
        FileName = tied;
        StatusBar1->showMessage(tied);
        TTikeLuku L = LueTikeXMLTiedosto(tied, true);
        if (NaytaTikeHylkays(L))
            return;
        setWindowTitle(TikeOtsikko(L.Tiedot));
        if (Tvl_tike_xml_tiedot_Form::Nayta(TikeMuistio(L.Tiedot), this)) {
            for (Tperuslohko &lohko : L.Lohkot) {
                ComboBox1->addItem(TikeComboTeksti(lohko));
                for (int i = 0; i < lohko.ylimaaraiset; ++i)
                    Msg_XML_Ylimaarainen_Reunaviiva(lohko.peruslohkonimi);
                peruslohkoList.push_back(std::move(lohko));
            }
        }
    }
    if (ComboBox1->count() == 0)
        return;
    if (!Asetus_Linkki) {
        Msg_PL_Tunnukset_Ei_Kytketa();
    } else {
        IDDELinkki &l = DDELinkki();
        if (l.OpenDDE()) {
            // Only this request's answer counts.
            l.DDEviesti_nappi = false;
            l.SendDDE(TDDEEvent::KIRJOITAPERUSLOHKOT);
            if (l.DDEviesti_nappi)
                KytkeSRPeruslohkot(peruslohkoList, SRPeruslohkotTiedosto());
        }
    }
    piirtoPeruslohkotunnus_nimi = ComboBox1->currentText();
    piirtoPeruslohkotunnus = piirtoPeruslohkotunnus_nimi.section(QLatin1Char(' '), 0, 0);
    PaivitaEsikatselu();
}

void Tvl_tike_xml_form::Button5Click()
{
    if (FileName.isEmpty())
        return;
    const TTikeLuku L = LueTikeXMLTiedosto(FileName, false);
    if (NaytaTikeHylkays(L))
        return;
    setWindowTitle(TikeOtsikko(L.Tiedot));
    bool virhe = false;
    for (const Tperuslohko &lohko : L.Lohkot) {
        for (int i = 0; i < lohko.ylimaaraiset; ++i)
            Msg_XML_Ylimaarainen_Reunaviiva(lohko.peruslohkonimi);
        if (const auto p = FindOpenEnd(lohko.alueList)) {
            virhe = true;
            Msg_XML_Virhe_Pisteessa(lohko.peruslohkotunnus, lohko.peruslohkonimi,
                                    QStringLiteral("x = ") + vl::formatFixed(p->X, 2) + QStringLiteral(", y = ") +
                                        vl::formatFixed(p->Y, 2));
        }
    }
    if (!virhe)
        Msg_XML_OK();
}

TKuvio *Tvl_tike_xml_form::Tee_alue(const QString &tunnus)
{
    return ::Tee_alue(peruslohkoList, tunnus, g_Tasot ? g_Tasot->Taso(Taso) : nullptr);
}

Tvl_tike_xml_form &vl_tike_xml_form(QWidget *parent)
{
    static QPointer<Tvl_tike_xml_form> ikkuna;
    if (!ikkuna)
        ikkuna = new Tvl_tike_xml_form(parent);
    return *ikkuna;
}

void NaytaTikeXMLIkkuna(QWidget *parent)
{
    Tvl_tike_xml_form &w = vl_tike_xml_form(parent);
    w.show();
    w.raise();
    w.activateWindow();
}
