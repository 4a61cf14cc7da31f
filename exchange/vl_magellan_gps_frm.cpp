/*
 * Puts the Magellan form and its Finnish or Swedish captions on the shared GPS reading window, and
 * keeps one such window for the program.
 */
#include "exchange/vl_magellan_gps_frm.h"

#include "ui_vl_magellan_gps_frm.h"

#include "model/vl_global.h"

#include <QPointer>
#include <QPushButton>

Tvl_magellan_gps_form::Tvl_magellan_gps_form(QWidget *parent)
    : Tvl_gps_lukuform(TGpsLaji::Magellan, parent), ui(std::make_unique<Ui::Tvl_magellan_gps_form>())
{
    ui->setupUi(this);
    // The widgets exist only after setupUi, so the base class can be handed them no earlier than
    // this.
    kytke(ui->Button1, ui->Button2, ui->Button3, ui->PaintBox1, ui->StatusBar1);
}

// Out of line because unique_ptr needs the complete Ui class to delete it.
Tvl_magellan_gps_form::~Tvl_magellan_gps_form() = default;

Tvl_magellan_gps_form &vl_magellan_gps_form(QWidget *parent)
{
    static QPointer<Tvl_magellan_gps_form> ikkuna;
    // The QPointer turns null when the window is destroyed, so the next call makes a new one;
    // parent counts only then.
    if (!ikkuna)
        ikkuna = new Tvl_magellan_gps_form(parent);
    return *ikkuna;
}

void Tvl_magellan_gps_form::Kielet()
{
    if (Kieli_Suomi) {
        setWindowTitle(QStringLiteral("Magellan GPS-tiedoston siirto (Koordinaattimuunnos WGS84 --> YKJ) "));
        Button1->setText(QStringLiteral("Lue Magellan TXT-tiedosto"));
        Button2->setText(QStringLiteral("Siirrä kartalle"));
        Button3->setText(QStringLiteral("Sulje"));
    } else if (Kieli_Ruotsi) {
        setWindowTitle(QStringLiteral("Flyttning av Magellan GPS-fil, Koordinaattimuunnos WGS84 --> YKJ"));
        Button1->setText(QStringLiteral("Läs Magellan TXT-fil"));
        Button2->setText(QStringLiteral("Flytta till kartan"));
        Button3->setText(QStringLiteral("Stäng"));
    }
}
