/*
 * Builds the distance dialog on a base class that finds its controls by object name, so a form
 * using the base must keep those names. The constructor sets up the form and then LiitaOsat stores
 * the caption table and control pointers, which showEvent relies on at each showing. OKBtn accepts
 * without looking at the number; Luku does the conversion separately.
 */
#include "ui/dialogs/vl_etaisyysFrm.h"

#include "model/vl_global.h"
#include "ui/dialogs/vl_kielitekstit.h"
#include "ui_vl_etaisyysFrm.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>
#include <cmath>

namespace {

const std::array kTekstit = {
    TEtaisyysPohja::Kuvateksti{"vl_etaisyysForm", "Pisteiden välinen etäisyys", "Avstånd mellan punkterna"},
    TEtaisyysPohja::Kuvateksti{"Label1", "Etäisyys :", "Avstånd:"},
    TEtaisyysPohja::Kuvateksti{"Label2", "Anna kartalle merkitsemiesi pisteiden", "Ange avstånd i meter mellan punkterna"},
    TEtaisyysPohja::Kuvateksti{"Label3", "välinen etäisyys metreinä.", "som du markerat på kartan."},
    TEtaisyysPohja::Kuvateksti{"Label4", "Ohjelma siirtää ensin merkityn pisteen.", "Programmet flyttar den först angivna punkten."},
    TEtaisyysPohja::Kuvateksti{"CancelBtn", "Peruuta", "Ångra"},
};

} // namespace

bool TEtaisyysPohja::Luku(const QString &teksti, long double &arvo)
{
    bool ok = false;
    const double d = CommaToPoint(teksti.trimmed()).toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return false;
    arvo = d;
    return true;
}

// Call after setupUi, since before it findChild returns null for the controls. The span does not
// copy the table, so the table must outlive the dialog, as the static kTekstit does.
void TEtaisyysPohja::LiitaOsat(std::span<const Kuvateksti> tekstit)
{
    m_tekstit = tekstit;
    Label1 = findChild<QLabel *>(QStringLiteral("Label1"));
    Label2 = findChild<QLabel *>(QStringLiteral("Label2"));
    Label3 = findChild<QLabel *>(QStringLiteral("Label3"));
    Label4 = findChild<QLabel *>(QStringLiteral("Label4"));
    matka = findChild<QLineEdit *>(QStringLiteral("matka"));
    OKBtn = findChild<QPushButton *>(QStringLiteral("OKBtn"));
    CancelBtn = findChild<QPushButton *>(QStringLiteral("CancelBtn"));
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void TEtaisyysPohja::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    if (Kieli_Suomi || Kieli_Ruotsi)
        for (const Kuvateksti &t : m_tekstit) {
            // With both language flags set Swedish wins; with neither, the form's own captions
            // stay.
            const QString nimi = QString::fromLatin1(t.Ohjain), teksti = QString::fromUtf8(Kieli_Ruotsi ? t.Sv : t.Fi);
            if (nimi == objectName())
                setWindowTitle(teksti);
            else
                AsetaTeksti(this, nimi, TOminaisuus::Caption, -1, teksti);
        }
    matka->setFocus();
    matka->selectAll();
}

Tvl_etaisyysForm::Tvl_etaisyysForm(QWidget *parent) : TEtaisyysPohja(parent)
{
    // A local is enough: the widgets belong to the dialog through their parent and outlive ui.
    Ui::Tvl_etaisyysForm ui;
    ui.setupUi(this);
    LiitaOsat(kTekstit);
}

std::span<const TEtaisyysPohja::Kuvateksti> Tvl_etaisyysForm::Kuvatekstit() { return kTekstit; }
