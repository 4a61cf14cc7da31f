/*
 * Lets the user pick a line type, a width for solid lines and a width for double lines. A caller
 * sets the radio indexes, runs the dialog and reads the controls back; the index methods all go
 * through the shared radio-group helpers. When the program shows the window, showEvent calls
 * Aktivoi, which writes the captions of the current language again.
 */
#include "ui/dialogs/vl_viivatyyppi_valintaFrm.h"

#include "model/vl_global.h"
#include "ui/dialogs/vl_radioryhma.h"
#include "ui_vl_viivatyyppi_valintaFrm.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

Tvl_viivatyyppi_valintaform *vl_viivatyyppi_valintaform = nullptr;

Tvl_viivatyyppi_valintaform::Tvl_viivatyyppi_valintaform(QWidget *parent) : QDialog(parent)
{
    // The Ui object is a local: setupUi makes the widgets children of the dialog, so the pointers
    // copied out stay valid after ui is gone.
    Ui::Tvl_viivatyyppi_valintaform ui;
    ui.setupUi(this);
    Viiva_Radio = ui.Viiva_Radio;
    Kaksoisviiva_leveys_edit = ui.Kaksoisviiva_leveys_edit;
    Viiva_leveys = ui.Viiva_leveys;
    OKBtn = ui.OKBtn;
    CancelBtn = ui.CancelBtn;
    m_kaksoisviiva = ui.Kaksoisviiva_Label;
    m_metria = ui.Metria_Label;
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

Tvl_viivatyyppi_valintaform::~Tvl_viivatyyppi_valintaform()
{
    // The global is cleared just when it points at this dialog, so destroying another instance
    // leaves it alone.
    if (vl_viivatyyppi_valintaform == this)
        vl_viivatyyppi_valintaform = nullptr;
}

int Tvl_viivatyyppi_valintaform::ViivaTyyppi() const { return vl::RadioIndeksi(Viiva_Radio); }
void Tvl_viivatyyppi_valintaform::SetViivaTyyppi(int i) { vl::AsetaRadioIndeksi(Viiva_Radio, i); }
int Tvl_viivatyyppi_valintaform::LeveysIndeksi() const { return vl::RadioIndeksi(Viiva_leveys); }
void Tvl_viivatyyppi_valintaform::SetLeveysIndeksi(int i) { vl::AsetaRadioIndeksi(Viiva_leveys, i); }

void Tvl_viivatyyppi_valintaform::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // A spontaneous show comes from the window system, such as a restore from minimised, and needs
    // no new captions.
    if (!e->spontaneous())
        Aktivoi();
}

void Tvl_viivatyyppi_valintaform::Aktivoi()
{
    struct Tekstit {
        const char16_t *otsikko, *tyypit, *leveys, *kaksoisviiva, *metria, *peruuta;
        const char16_t *viivat[5];
        const char16_t *leveydet[3];
    };
    static const Tekstit fi = {u"Viivatyyppi", u" Viivatyypit ", u" Viivan leveys  (viivatyyppi on yhtenäinen) ",
                               u"Kaksoisviivan leveys :", u"metriä", u"Peruuta",
                               {u"Yhtenäinen", u"Katkoviiva", u"Pisteviiva", u"PisteKatkoviiva", u"PistePisteKatkoviiva"},
                               {u"1 piste", u"2 pistettä", u"3 pistettä"}};
    static const Tekstit sv = {u"Linjetyp", u" Linjetyper ", u" Linjens bredd (heldragen linjetyp) ",
                               u"Bredd på dubbellinje :", u"meter", u"Ångra",
                               {u"Heldragen linje", u"Strecklinje", u"Punktlinje", u"PunktStrecklinje", u"PunktPunktStrecklinje"},
                               {u"1 punkt", u"2 punkter", u"3 punkter"}};
    // With the third language t is null and the captions stay as they are.
    const Tekstit *t = Kieli_Suomi ? &fi : Kieli_Ruotsi ? &sv : nullptr;
    if (!t)
        return;
    setWindowTitle(QString::fromUtf16(t->otsikko));
    Viiva_Radio->setTitle(QString::fromUtf16(t->tyypit));
    Viiva_leveys->setTitle(QString::fromUtf16(t->leveys));
    m_kaksoisviiva->setText(QString::fromUtf16(t->kaksoisviiva));
    m_metria->setText(QString::fromUtf16(t->metria));
    CancelBtn->setText(QString::fromUtf16(t->peruuta));
    const auto viivat = vl::RadioNapit(Viiva_Radio);
    // Both bounds count: the group may hold fewer buttons than the table has texts, or more.
    for (int i = 0; i < viivat.size() && i < 5; ++i)
        viivat[i]->setText(QString::fromUtf16(t->viivat[i]));
    const auto leveydet = vl::RadioNapit(Viiva_leveys);
    for (int i = 0; i < leveydet.size() && i < 3; ++i)
        leveydet[i]->setText(QString::fromUtf16(t->leveydet[i]));
}
