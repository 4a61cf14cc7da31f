/*
 * Drives the window that moves groups of a Garmin text file to the map, as a thin layer over
 * Tvl_gps_lukuform. The name chosen in ComboBox1 is kept in piirtoJalkitunnus, which both the
 * preview filter and the transfer of one group compare with the tunnus of the entries in jaljet.
 * Nimet fills the choice and picks the first name, so a group is chosen before the user touches
 * the list.
 */
#include "exchange/vl_garmin_gps_frm.h"

#include "ui_vl_garmin_gps_frm.h"

#include "model/vl_hooks.h"
#include "model/vl_taso.h"
#include "model/vl_tasot.h"
#include "model/vl_viestit.h"

#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

Tvl_garmin_gps_form::Tvl_garmin_gps_form(QWidget *parent)
    : Tvl_gps_lukuform(TGpsLaji::Garmin, parent), ui(std::make_unique<Ui::Tvl_garmin_gps_form>())
{
    ui->setupUi(this);
    kytke(ui->Button1, ui->Button2, ui->Button3, ui->PaintBox1, ui->StatusBar1);
    Button4 = ui->Button4;
    ComboBox1 = ui->ComboBox1;
    jalkiLabel = ui->jalkiLabel;
    connect(Button4, &QPushButton::clicked, this, &Tvl_garmin_gps_form::Button4Click);
    // textActivated comes only from a user's choice, not from clear or addItem, so Nimet has to
    // set piirtoJalkitunnus itself.
    connect(ComboBox1, &QComboBox::textActivated, this, [this](const QString &nimi) {
        piirtoJalkitunnus = nimi;
        PaivitaEsikatselu();
    });
}

// Stands here because unique_ptr needs the complete Ui type to delete it, and the header only
// declares that type.
Tvl_garmin_gps_form::~Tvl_garmin_gps_form() = default;

void Tvl_garmin_gps_form::Kielet()
{
    if (Kieli_Suomi) {
        setWindowTitle(QStringLiteral("Garmin GPS-tiedoston siirto"));
        jalkiLabel->setText(QStringLiteral("Osio"));
        Button1->setText(QStringLiteral("Lue TXT-tiedosto"));
        Button4->setText(QStringLiteral("Siirrä osio kartalle"));
        Button2->setText(QStringLiteral("Siirrä kaikki osiot kartalle"));
        Button3->setText(QStringLiteral("Sulje"));
    } else if (Kieli_Ruotsi) {
        setWindowTitle(QStringLiteral("Flyttning av Garmin GPS-fil"));
        jalkiLabel->setText(QStringLiteral("Track log"));
        Button1->setText(QStringLiteral("Läs TXT-fil"));
        Button4->setText(QStringLiteral("Flytta till kartan"));
        Button2->setText(QStringLiteral("Flytta allt till kartan"));
        Button3->setText(QStringLiteral("Stäng"));
    }
}

void Tvl_garmin_gps_form::putsaa()
{
    if (ComboBox1)
        ComboBox1->clear();
    Tvl_gps_lukuform::putsaa();
}

bool Tvl_garmin_gps_form::Esikatseltava(const Tjalki &J) const
{
    // A null QString equals an empty one, so without the null test a group with an empty name
    // would match when nothing is chosen.
    return !piirtoJalkitunnus.isNull() && J.tunnus == piirtoJalkitunnus;
}

void Tvl_garmin_gps_form::Nimet(const QStringList &nimet)
{
    ComboBox1->clear();
    for (const QString &n : nimet) {
        ComboBox1->addItem(n);
        if (ComboBox1->count() == 1)
            piirtoJalkitunnus = n;
    }
}

void Tvl_garmin_gps_form::Button4Click()
{
    TTaso *t = g_Tasot ? g_Tasot->Taso(Taso) : nullptr;
    if (piirtoJalkitunnus.isNull() || !t)
        return;
    KarttaIkkuna().ResetToolButton();
    bool siirretty = false;
    for (const Tjalki &J : jaljet) {
        if (J.tunnus != piirtoJalkitunnus)
            continue;
        // Groups sharing the chosen name are all moved. Every match takes the same branch, so the
        // refusal below comes before anything has been moved.
        if (J.tunnus == Gps_Reittipisteet) {
            siirretty |= SiirraReittipisteet(J, false);
        } else if (t->YN_VILJ()) {
            Msg_Garmin_Jaljet_Yleinen();
            return;
        } else {
            siirretty |= SiirraRaide(J, false);
        }
    }
    if (siirretty)
        Valmis();
    PaivitaEsikatselu();
}

Tvl_garmin_gps_form &vl_garmin_gps_form(QWidget *parent)
{
    static QPointer<Tvl_garmin_gps_form> ikkuna;
    // QPointer turns null when the window is destroyed, for instance with its parent, and the next
    // call then makes a new one. While a window exists, parent is ignored.
    if (!ikkuna)
        ikkuna = new Tvl_garmin_gps_form(parent);
    return *ikkuna;
}
