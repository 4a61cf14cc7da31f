/*
 * Shows a line of fixed pixel length and takes the length the user measured for it, which ties
 * logical pixels to centimetres. FormActivate fills the box from the stored value when the program
 * shows the dialog, paintEvent draws the line, and OKButtonClick hands the parsed text to
 * SetScreenScaleLength. Cancelling stores nothing.
 */
#include "ui/dialogs/vl_mk_jana_frm.h"

#include "model/vl_asetukset.h"
#include "model/vl_global.h"
#include "ui/dialogs/vl_asetus_frm.h"

#include <QPainter>
#include <QShowEvent>

#include <cmath>

Tvl_mk_jana_form::Tvl_mk_jana_form(QWidget *parent) : QDialog(parent)
{
    setupUi(this);
    connect(OKButton, &QPushButton::clicked, this, &Tvl_mk_jana_form::OKButtonClick);
    connect(PeruutaButton, &QPushButton::clicked, this, &QDialog::reject);
}

void Tvl_mk_jana_form::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    if (!e->spontaneous())
        FormActivate();
}

int Tvl_mk_jana_form::JanaY() const
{
    // Two thirds down the bevel, to the nearest pixel: y 20 and height 100 give 20 + 67 = 87.
    return Bevel1->y() + int(std::nearbyint(2.0 * Bevel1->height() / 3.0));
}

void Tvl_mk_jana_form::paintEvent(QPaintEvent *e)
{
    QDialog::paintEvent(e);
    // Logical pixels, as the map's zoom is.
    QPainter p(this);
    p.setPen(QPen(Qt::black, 1));
    const int y = JanaY();
    // The ends are 535 - 35 = 500 pixels apart. The stored length is a measurement of this line,
    // so other end points would make earlier calibrations wrong. Child widgets are painted over
    // the dialog, so one with an opaque background would hide it.
    p.drawLine(JanaAlku, y, JanaLoppu, y);
    p.drawLine(JanaAlku, y - 10, JanaAlku, y + 10);
    p.drawLine(JanaLoppu, y - 10, JanaLoppu, y + 10);
}

void Tvl_mk_jana_form::FormActivate()
{
    mk_jana_pituus_edit->setText(Mittakaavajana_Teksti(Asetus_Naytto_Mittakaavajana));
    // Every language other than Finnish gets the Swedish captions here.
    const bool fi = Kieli_Suomi;
    setWindowTitle(fi ? QStringLiteral("Näytön mittakaava-asetukset") : QStringLiteral("Inställningar för skalan på skärmen"));
    Label1->setText(fi ? QStringLiteral("Janan pituus:") : QStringLiteral("Skallinjens längd:"));
    Label1->move(fi ? 184 : 160, Label1->y());
    Label3->setText(fi ? QStringLiteral("Huom !  Janan pituus näytöllä riippuu näytön koosta sekä käytetystä resoluutiosta.")
                       : QStringLiteral("Obs ! Skallinjens längd på skärmen är beroende av skärmens storlek och av använd resolution."));
    Label4->setText(fi ? QStringLiteral("Janan pituudeksi annettava luku ( oletuksena 12.2 cm ) ei muuta näytöllä olevan janan pituutta")
                       : QStringLiteral("Angivet tal för skallinjens längd (antaget tal 12.2 cm) förändrar inte skallinjens längd i skärmen men talet "));
    Label5->setText(fi ? QStringLiteral("vaan luvulla yksinkertaisesti kerrotaan ohjelmalle mikä on tämän janan pituus.")
                       : QStringLiteral("anger för programmet vad som är skallinjens längd. På detta sätt kan kartorna ses skalenliga i skärmen"));
    // The Swedish sentence already ends in Label5, so the last label is emptied.
    Label6->setText(fi ? QStringLiteral("Näin kartat näkyvät ruudulla oikeassa mittakaavassa.") : QString());
    for (QLabel *l : {Label3, Label4, Label5, Label6})
        l->move(fi ? 64 : 30, l->y());
    PeruutaButton->setText(fi ? QStringLiteral("Peruuta") : QStringLiteral("Ångra"));
}

// The text is trimmed and its comma replaced before parsing, so " 12,2 " is read as 12.2.
void Tvl_mk_jana_form::OKButtonClick()
{
    // A text that is no positive number leaves the calibration as it was.
    SetScreenScaleLength(TextToFloatOrZero(CommaToPoint(mk_jana_pituus_edit->text().trimmed())));
    // The dialog closes whatever the text was; a rejected one does not keep it open.
    accept();
}
