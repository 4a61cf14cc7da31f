/*
 * Lets the user choose an area hatch by radio button and keeps the answer in YN_OK and AlueTyyppi.
 * OK stores the index before it accepts, while Cancel leaves AlueTyyppi as it was, so the caller
 * must look at YN_OK or the dialog result first.
 */
#include "ui/dialogs/vl_aluetyyppi_valintaFrm.h"

#include "model/vl_global.h"
#include "ui/dialogs/vl_radioryhma.h"
#include "ui_vl_aluetyyppi_valintaFrm.h"

#include <QPushButton>
#include <QShowEvent>

Tvl_aluetyyppi_valintaform *vl_aluetyyppi_valintaform = nullptr;

Tvl_aluetyyppi_valintaform::Tvl_aluetyyppi_valintaform(QWidget *parent) : QDialog(parent)
{
    Ui::Tvl_aluetyyppi_valintaform ui;
    ui.setupUi(this);
    AluetyyppiRadio = ui.AluetyyppiRadio;
    OKBtn = ui.OKBtn;
    CancelBtn = ui.CancelBtn;
    connect(OKBtn, &QPushButton::clicked, this, [this] {
        YN_OK = true;
        AlueTyyppi = ItemIndex();
        accept();
    });
    connect(CancelBtn, &QPushButton::clicked, this, [this] {
        YN_OK = false;
        reject();
    });
}

Tvl_aluetyyppi_valintaform::~Tvl_aluetyyppi_valintaform()
{
    // Only the instance the global points at clears it, so destroying another one does not lose
    // the shared chooser.
    if (vl_aluetyyppi_valintaform == this)
        vl_aluetyyppi_valintaform = nullptr;
}

int Tvl_aluetyyppi_valintaform::ItemIndex() const { return vl::RadioIndeksi(AluetyyppiRadio); }
void Tvl_aluetyyppi_valintaform::SetItemIndex(int i) { vl::AsetaRadioIndeksi(AluetyyppiRadio, i); }

void Tvl_aluetyyppi_valintaform::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    if (!e->spontaneous())
        Aktivoi();
}

void Tvl_aluetyyppi_valintaform::Aktivoi()
{
    // Cleared at each showing, because Escape and the window's close button reject the dialog
    // without running the Cancel handler above.
    YN_OK = false;
    static const char16_t *const fi[] = {u"Väri", u"Tyhjä", u"Vaakaviivat", u"Pystyviivat",
                                         u"Vinoviivat1", u"Vinoviivat´2", u"Ruudukko", u"Ristikko"};
    static const char16_t *const sv[] = {u"Färg", u"Tom", u"Vågräta linjer", u"Lodräta linjer",
                                         u"Diagonala linjer 1", u"Diagonala linjer 2", u"Rutfält", u"Diagonalt rutfält"};
    // Finnish wins if both flags are set; with neither, the designed texts stay.
    const char16_t *const *t = Kieli_Suomi ? fi : Kieli_Ruotsi ? sv : nullptr;
    if (!t)
        return;
    setWindowTitle(Kieli_Suomi ? QStringLiteral("Alueen rasterointi") : QStringLiteral("Områdets raster"));
    AluetyyppiRadio->setTitle(Kieli_Suomi ? QStringLiteral(" Rasterityyppit ") : QStringLiteral(" Rastertyper "));
    const auto napit = vl::RadioNapit(AluetyyppiRadio);
    // Both limits are needed: the group may hold fewer buttons than the eight texts, or more.
    for (int i = 0; i < napit.size() && i < 8; ++i)
        napit[i]->setText(QString::fromUtf16(t[i]));
    CancelBtn->setText(Kieli_Suomi ? QStringLiteral("Peruuta") : QStringLiteral("Ångra"));
}
