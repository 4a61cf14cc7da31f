/*
 * Lets the user choose the kind of a new layer from nine radio buttons found by their numbered
 * object names. Each show event sets the captions in the current language, hides items 7 and 8
 * outside forest mode and selects item 0, so a selection made before showing does not last. The
 * caller reads ItemIndex after the dialog has closed.
 */
#include "ui/dialogs/vl_TasonTyyppinValintaFrm.h"

#include "model/vl_global.h"

#include <QRadioButton>

namespace {
// Entry i is the text of button Tasotyyppi i; both arrays need nine entries because Aktivoi reads
// 0 to 8.
const char16_t *const Fi[] = {u"Yleinen", u"Kasvulohko", u"Peruslohko", u"Viljavuus", u"Kuva",
                              u"Ilmakuva", u"Maastokartta", u"Metsäkuvio", u"Metsän reunaviiva"};
const char16_t *const Sv[] = {u"Allmän", u"Odlingsskifte", u"Basskifte", u"Analysresultat", u"Figur",
                              u"Ilmakuva", u"Maastokartta", u"Metsäkuvio", u"Metsän reunaviiva"};
} // namespace

Tvl_TasonTyyppinValintaForm::Tvl_TasonTyyppinValintaForm(QWidget *parent) : QDialog(parent)
{
    setupUi(this);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

QRadioButton *Tvl_TasonTyyppinValintaForm::nappi(int i) const
{
    return findChild<QRadioButton *>(QStringLiteral("Tasotyyppi%1").arg(i));
}

void Tvl_TasonTyyppinValintaForm::showEvent(QShowEvent *e)
{
    Aktivoi();
    QDialog::showEvent(e);
}

void Tvl_TasonTyyppinValintaForm::Aktivoi()
{
    const bool sv = Kieli_Ruotsi;
    for (int i = 0; i < 9; ++i) {
        QRadioButton *r = nappi(i);
        r->setText(QString::fromUtf16(sv ? Sv[i] : Fi[i]));
        r->setVisible(i < 7 || YN_Metsamoodi);
    }
    setWindowTitle(sv ? QStringLiteral("Val av nivåtyp") : QStringLiteral("Tasotyypin valinta"));
    Tasotyyppi->setTitle(sv ? QStringLiteral("Nivåtyper") : QStringLiteral("Tasotyypit"));
    CancelBtn->setText(sv ? QStringLiteral("Ångra") : QStringLiteral("Peruuta"));
    SetItemIndex(0);
}

int Tvl_TasonTyyppinValintaForm::Maara() const
{
    int n = 0;
    // isVisibleTo ignores whether the dialog itself is on screen, so the count also holds before
    // it is shown.
    for (int i = 0; i < 9; ++i)
        n += nappi(i)->isVisibleTo(const_cast<Tvl_TasonTyyppinValintaForm *>(this)) ? 1 : 0;
    return n;
}

int Tvl_TasonTyyppinValintaForm::ItemIndex() const
{
    // A checked item 7 or 8 counts only in forest mode.
    for (int i = 0; i < 9; ++i)
        if (nappi(i)->isChecked() && (i < 7 || YN_Metsamoodi))
            return i;
    return -1;
}

void Tvl_TasonTyyppinValintaForm::SetItemIndex(int i)
{
    if (QRadioButton *r = nappi(i))
        r->setChecked(true);
}
