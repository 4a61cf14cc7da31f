/*
 * Shows a survey file's lines as text and writes chosen fields of them to a COR file. The memo is
 * the only store between the two steps: loading fills it and the COR writer takes its lines back
 * out of it, so what is written is the memo's text at that moment, with the fields ticked then.
 * Captions are set afresh whenever the window is shown.
 */
#include "exchange/vl_kar_tiedostoFrm.h"

#include "model/vl_global.h"
#include "model/vl_state.h"
#include "model/vl_taso.h"
#include "model/vl_viestit.h"
#include "platform/vl_messagedlg.h"
#include "platform/vl_tallennus.h"
#include "platform/vl_tiedostodlg.h"

#include <QFileInfo>
#include <QFontDatabase>

Tvl_kar_tiedostoForm::Tvl_kar_tiedostoForm(QWidget *parent) : QDialog(parent)
{
    setupUi(this);
    Memo1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    connect(CORButton, &QPushButton::clicked, this, [this] { TeeCOR(); });
    connect(SuljeButton, &QPushButton::clicked, this, &QDialog::accept);
}

bool Tvl_kar_tiedostoForm::Lataa(const QString &tied)
{
    Memo1->clear();
    QStringList rivit;
    // The reader's kerro argument is left at false, so it shows no message; the caller has to act
    // on the false result.
    if (!KAR_LueRivit(tied, rivit))
        return false;
    Memo1->setPlainText(rivit.join(u'\n'));
    return true;
}

TCORKentat Tvl_kar_tiedostoForm::Kentat() const
{
    TCORKentat k;
    k.No = Nokoodi->isChecked();
    k.Laji = Lajikoodi->isChecked();
    k.Viiva = Viivakoodi->isChecked();
    k.Alue = Aluekoodi->isChecked();
    k.Taso = Tasokoodi->isChecked();
    k.X = Xkoodi->isChecked();
    k.Y = Ykoodi->isChecked();
    k.Z = Zkoodi->isChecked();
    return k;
}

bool Tvl_kar_tiedostoForm::TeeCOR()
{
    const QString tied = vl::TallennaTiedostoDialogi(
        Kieli_Ruotsi ? QStringLiteral("Gör en COR- fil") : QStringLiteral("Tee COR -tiedosto"),
        g_State ? g_State->VL3_DIR : QString(), QStringLiteral("COR (*.cor)|*.cor"), QStringLiteral("*.cor"));
    if (tied.isEmpty())
        return false;
    if (QFileInfo::exists(tied) && Msg_Korvataanko_Tiedosto(tied) != mrYes)
        return false;
    QStringList rivit = Memo1->toPlainText().split(u'\n');
    // Text that ends in a line break splits into an empty last item, which would otherwise go to
    // the COR writer as a line. An empty memo gives an empty list this way.
    if (!rivit.isEmpty() && rivit.back().isEmpty())
        rivit.pop_back();
    QString syy;
    if (!vl::KirjoitaTiedosto(tied, KAR_COR_Tavut(KAR_COR_Rivit(rivit, Kentat())), &syy)) {
        VL_KirjoitusVirhe(tied, syy);
        return false;
    }
    return true;
}

void Tvl_kar_tiedostoForm::FormActivate()
{
    if (Kieli_Muu)
        return;
    const bool s = Kieli_Ruotsi;
    setWindowTitle(s ? QStringLiteral("KAR -fil") : QStringLiteral("KAR -tiedosto"));
    SuljeButton->setText(s ? QStringLiteral("Stäng") : QStringLiteral("Sulje"));
    CORButton->setText(s ? QStringLiteral("Gör en COR- fil") : QStringLiteral("Tee COR -tiedosto"));
}

void Tvl_kar_tiedostoForm::showEvent(QShowEvent *e)
{
    FormActivate();
    QDialog::showEvent(e);
}
