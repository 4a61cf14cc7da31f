#include "exchange/vl_gpsu_frm.h"

#include "ui_vl_gpsu_frm.h"

#include "model/vl_global.h"

#include <QPointer>
#include <QPushButton>

Tvl_gpsu_form::Tvl_gpsu_form(QWidget *parent)
    : Tvl_gps_lukuform(TGpsLaji::GPSU, parent), ui(std::make_unique<Ui::Tvl_gpsu_form>())
{
    ui->setupUi(this);
    kytke(ui->Button1, ui->Button2, ui->Button3, ui->PaintBox1, ui->StatusBar1);
}

Tvl_gpsu_form::~Tvl_gpsu_form() = default;

Tvl_gpsu_form &vl_gpsu_form(QWidget *parent)
{
    static QPointer<Tvl_gpsu_form> ikkuna;
    if (!ikkuna)
        ikkuna = new Tvl_gpsu_form(parent);
    return *ikkuna;
}

void Tvl_gpsu_form::Kielet()
{
    if (Kieli_Suomi) {
        setWindowTitle(QStringLiteral("GPS-Utility tekstitiedoston siirto"));
        Button1->setText(QStringLiteral("Lue GPSU TXT-tiedosto"));
        Button2->setText(QStringLiteral("Siirrä kartalle"));
        Button3->setText(QStringLiteral("Sulje"));
    } else if (Kieli_Ruotsi) {
        setWindowTitle(QStringLiteral("GPS-Utility tekstitiedoston siirto"));
        Button1->setText(QStringLiteral("Läs GPSU TXT-fil"));
        Button2->setText(QStringLiteral("Flytta till kartan"));
        Button3->setText(QStringLiteral("Stäng"));
    }
}
