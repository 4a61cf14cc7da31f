#include "exchange/vl_kar_kasittelyFrm.h"

#include "model/vl_global.h"
#include "model/vl_hooks.h"
#include "model/vl_state.h"
#include "platform/vl_canvas.h"
#include "platform/vl_format.h"

#include <QEvent>

namespace {

Tvl_kar_kasittelyForm *g_kasittely = nullptr;

long double luku(const QLineEdit *e) { return TextToFloatOrZero(CommaToPoint(e->text().trimmed())); }

void piirraUudelleen() { KarttaIkkuna().Invalidate(); }

// The pen of the overlay: its own, whatever the map drew last.
constexpr TColor Peite_Vari = 0x0000FF; // red

} // namespace

Tvl_kar_kasittelyForm::Tvl_kar_kasittelyForm(QWidget *parent) : QDialog(parent)
{
    setupUi(this);
    setWindowFlags(windowFlags() | Qt::Tool | Qt::WindowStaysOnTopHint);
    setModal(false);
    NaytaModaali = [](QDialog &d) { return d.exec(); };
    g_kasittely = this;

    connect(ylosButton, &QPushButton::clicked, this, [this] { siirra(oux, Askel()); });
    connect(alasButton, &QPushButton::clicked, this, [this] { siirra(oux, -Askel()); });
    connect(oikeaanButton, &QPushButton::clicked, this, [this] { siirra(ouy, Askel()); });
    connect(vasempaanButton, &QPushButton::clicked, this, [this] { siirra(ouy, -Askel()); });
    connect(mpButton, &QPushButton::clicked, this, [this] { kaanna(KulmaAskel()); });
    connect(vpButton, &QPushButton::clicked, this, [this] { kaanna(-KulmaAskel()); });
    connect(SpeedButton9, &QPushButton::clicked, this, [] { piirraUudelleen(); });
    connect(Kulma, &QLineEdit::textChanged, this, [this] {
        kaanto = luku(Kulma);
        piirraUudelleen();
    });
    for (QLineEdit *e : {ovx, ovy, oux, ouy})
        connect(e, &QLineEdit::textChanged, this, [] { piirraUudelleen(); });
    connect(Kartalle, &QCheckBox::toggled, this, [] { piirraUudelleen(); });
    connect(NaytaButton, &QPushButton::clicked, this, [this] {
        Esitys().Lue_KAR_tiedosto_Lajit(KAR_FileName);
        if (NaytaModaali(Esitys()) == QDialog::Accepted)
            Lue_Lista();
    });
    connect(KAR_Button, &QPushButton::clicked, this, [this] {
        Tiedosto().Lataa(KAR_FileName);
        NaytaModaali(Tiedosto());
    });
    connect(LueButton, &QPushButton::clicked, this, [this] { LueButtonClick(); });
}

Tvl_kar_kasittelyForm::~Tvl_kar_kasittelyForm()
{
    if (g_kasittely == this)
        g_kasittely = nullptr;
}

Tvl_kar_esitysForm &Tvl_kar_kasittelyForm::Esitys()
{
    if (!m_esitys)
        m_esitys = std::make_unique<Tvl_kar_esitysForm>(this);
    return *m_esitys;
}

Tvl_kar_tiedostoForm &Tvl_kar_kasittelyForm::Tiedosto()
{
    if (!m_tiedosto)
        m_tiedosto = std::make_unique<Tvl_kar_tiedostoForm>(this);
    return *m_tiedosto;
}

bool Tvl_kar_kasittelyForm::Avaa()
{
    const QString tied = KAR_Valitse_Tiedosto();
    return !tied.isEmpty() && AvaaTiedosto(tied);
}

bool Tvl_kar_kasittelyForm::AvaaTiedosto(const QString &tied)
{
    QStringList rivit;
    if (!KAR_LueRivit(tied, rivit, true))
        return false;
    KAR_FileName = tied;
    long double Y = 0, X = 0;
    KAR_Keskipiste(rivit, Y, X);
    ovx->setText(vl::formatFixed(X, 2));
    ovy->setText(vl::formatFixed(Y, 2));
    XYZ_Type P;
    if (g_State && g_State->KS)
        P = g_State->XY_to_XYZ(QPoint(100, 100));
    oux->setText(vl::formatFixed(P.Y, 2));
    ouy->setText(vl::formatFixed(P.X, 2));
    show();
    kaanto = 0;
    Kulma->setText(QStringLiteral("0.000"));
    FormActivate();
    return true;
}

bool Tvl_kar_kasittelyForm::Piirto_aktiivinen() const { return Kartalle->isChecked() && isVisible(); }

TKARSiirto Tvl_kar_kasittelyForm::Siirto() const
{
    return TKARSiirto{kaanto, luku(ovx), luku(ovy), luku(oux), luku(ouy)};
}

long double Tvl_kar_kasittelyForm::Askel() const
{
    const long double p = siirtosuuruus->value() + 1;
    return p * p / 100;
}

long double Tvl_kar_kasittelyForm::KulmaAskel() const
{
    const long double p = siirtosuuruus->value() + 1;
    return p * p / 1000;
}

void Tvl_kar_kasittelyForm::siirra(QLineEdit *kentta, long double d)
{
    kentta->setText(vl::formatFixed(luku(kentta) + d, 2));
    piirraUudelleen();
}

void Tvl_kar_kasittelyForm::kaanna(long double d)
{
    Kulma->setText(vl::formatFixed(kaanto + d, 3)); // sets kaanto from the text
    piirraUudelleen();
}

void Tvl_kar_kasittelyForm::Piirra(TCanvas &C) const
{
    if (!Piirto_aktiivinen() || !g_State || !g_State->KS)
        return;
    const TPen vanha = C.Pen;
    C.Pen = TPen{};
    C.Pen.Color = Peite_Vari;
    const TKARSiirto s = Siirto();
    for (const TKARPeitePiste &p : List) {
        const QPoint xy = g_State->XYZ_to_XY(KAR_XYZ(p.Y, p.X, 0, s));
        switch (p.Laji) {
        case 1:
            C.MoveTo(xy.x() - 5, xy.y());
            C.LineTo(xy.x() + 6, xy.y());
            C.MoveTo(xy.x(), xy.y() - 5);
            C.LineTo(xy.x(), xy.y() + 6);
            C.MoveTo(xy);
            break;
        case 3: C.MoveTo(xy); break;
        default: C.LineTo(xy.x(), xy.y()); break;
        }
    }
    C.Pen = vanha;
}

void Tvl_kar_kasittelyForm::Lue_Lista()
{
    List.clear();
    QStringList rivit;
    if (!KAR_FileName.isEmpty() && KAR_LueRivit(KAR_FileName, rivit))
        List = KAR_Peite(rivit, Esitys().Rivit());
    piirraUudelleen();
}

bool Tvl_kar_kasittelyForm::LueButtonClick()
{
    const TKARSiirto s = Siirto();
    if (!KAR_tiedosto_Lue(KAR_FileName, s.kaanto, s.oX, s.oY, s.uoX, s.uoY))
        return false;
    piirraUudelleen();
    return true;
}

void Tvl_kar_kasittelyForm::FormActivate()
{
    if (!Kieli_Muu) {
        const bool s = Kieli_Ruotsi;
        setWindowTitle(s ? QStringLiteral("Behandling av en KAR- fil") : QStringLiteral("KAR -tiedoston käsittely"));
        KAR_siirto->setTitle(s ? QStringLiteral("KAR- flyttning") : QStringLiteral(" KAR -siirto "));
        NaytaButton->setText(s ? QStringLiteral("Koder som visas") : QStringLiteral("Näytettävät lajit"));
        KAR_Button->setText(s ? QStringLiteral("KAR- fil") : QStringLiteral("KAR -tiedosto"));
        const QString x = s ? QStringLiteral("X -koordinat") : QStringLiteral("X -koordinaatti");
        const QString y = s ? QStringLiteral("Y -koordinat") : QStringLiteral("Y -koordinaatti");
        ylosButton->setToolTip(x);
        alasButton->setToolTip(x);
        oikeaanButton->setToolTip(y);
        vasempaanButton->setToolTip(y);
        mpButton->setToolTip(s ? QStringLiteral("Medsols") : QStringLiteral("Myötäpäivään"));
        vpButton->setToolTip(s ? QStringLiteral("Motsols") : QStringLiteral("Vastapäivään"));
        Kulma_teksti->setText(s ? QStringLiteral("Vinkel:") : QStringLiteral("Kulma :"));
        Alkuperainen_teksti->setText(s ? QStringLiteral("Ursprunglig punkt") : QStringLiteral("Alkuperäinen piste:"));
        Siirretty_teksti->setText(s ? QStringLiteral("Flyttad punkt") : QStringLiteral("Siirretty piste:"));
        Origo->setTitle(s ? QStringLiteral("Flyttning av origopunkten") : QStringLiteral(" Origopisteen siirto "));
        Kartalle->setText(s ? QStringLiteral("Visa på kartan") : QStringLiteral("Näytä kartalla"));
        LueButton->setText(s ? QStringLiteral("Läs flyttad KAR -fil") : QStringLiteral("Lue siirretty KAR -tiedosto"));
    }
    Lue_Lista();
}

bool Tvl_kar_kasittelyForm::event(QEvent *e)
{
    if (e->type() == QEvent::WindowActivate)
        FormActivate();
    else if (e->type() == QEvent::WindowDeactivate || e->type() == QEvent::Hide)
        piirraUudelleen();
    return QDialog::event(e);
}

void KAR_Peite_Piirra(TCanvas &C)
{
    if (g_kasittely)
        g_kasittely->Piirra(C);
}
