#include "exchange/vl_kar_esitysFrm.h"

#include "model/vl_global.h"
#include "platform/vl_codec.h"

#include <QHeaderView>
#include <QTableWidgetItem>

namespace {

const QString Kylla = QStringLiteral("Kyllä");
const QString Ei = QStringLiteral("Ei");
const QString Viiva = QStringLiteral("Viiva");
const QString Piste = QStringLiteral("Piste");

} // namespace

Tvl_kar_esitysForm::Tvl_kar_esitysForm(QWidget *parent) : QDialog(parent)
{
    setupUi(this);
    lajit_kehys->hide();
    // Rows 1-7: the codes of the usual survey work.
    const struct {
        int koodi;
        bool piste;
    } alku[] = {{2, false}, {3, false}, {7, true}, {8, false}, {20, false}, {22, false}, {88, true}};
    int r = 0;
    for (const auto &a : alku) {
        aseta(r, 0, Kylla);
        aseta(r, 1, QString::number(a.koodi).rightJustified(5, u' '));
        aseta(r, 2, a.piste ? Piste : Viiva);
        ++r;
    }
    connect(KAR_lajit, &QTableWidget::cellClicked, this, [this](int rivi, int sarake) { SoluKlikattu(rivi, sarake); });
    connect(Lajit, &QListWidget::itemClicked, this, [this](QListWidgetItem *i) {
        if (i)
            LajiValittu(i->text());
    });
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(PeruutaButton, &QPushButton::clicked, this, &QDialog::reject);
}

void Tvl_kar_esitysForm::aseta(int rivi, int sarake, const QString &teksti)
{
    QTableWidgetItem *i = KAR_lajit->item(rivi, sarake);
    if (!i) {
        i = new QTableWidgetItem;
        KAR_lajit->setItem(rivi, sarake, i);
    }
    i->setText(teksti);
}

QString Tvl_kar_esitysForm::solu(int rivi, int sarake) const
{
    const QTableWidgetItem *i = KAR_lajit->item(rivi, sarake);
    return i ? i->text() : QString();
}

void Tvl_kar_esitysForm::Lue_KAR_tiedosto_Lajit(const QString &tied)
{
    QStringList rivit;
    if (!KAR_LueRivit(tied, rivit))
        return;
    QStringList olemassa;
    for (int i = 0; i < Lajit->count(); ++i)
        olemassa << Lajit->item(i)->text();
    for (const QString &r : rivit) {
        const QString laji = KAR_Sarakkeet(r, 14, 18);
        if (!olemassa.contains(laji)) {
            olemassa << laji;
            Lajit->addItem(laji);
        }
    }
}

std::vector<TKARLajiRivi> Tvl_kar_esitysForm::Rivit() const
{
    std::vector<TKARLajiRivi> out;
    for (int r = 0; r < KAR_lajit->rowCount(); ++r) {
        const QString laji = solu(r, 1);
        if (laji.trimmed().isEmpty())
            continue;
        TKARLajiRivi l;
        l.Nayta = solu(r, 0) != Ei;
        l.Laji = laji;
        l.Piste = solu(r, 2) == Piste;
        out.push_back(l);
    }
    return out;
}

void Tvl_kar_esitysForm::SoluKlikattu(int rivi, int sarake)
{
    if (rivi < 0 || rivi >= KAR_lajit->rowCount())
        return;
    switch (sarake) {
    case 0: aseta(rivi, 0, solu(rivi, 0) == Kylla ? Ei : Kylla); break;
    case 1:
        SelectRow = rivi;
        lajit_kehys->show();
        break;
    case 2: aseta(rivi, 2, solu(rivi, 2) == Viiva ? Piste : Viiva); break;
    default: break;
    }
}

void Tvl_kar_esitysForm::LajiValittu(const QString &laji)
{
    if (SelectRow >= 0 && SelectRow < KAR_lajit->rowCount()) {
        aseta(SelectRow, 0, Kylla);
        aseta(SelectRow, 1, laji);
        aseta(SelectRow, 2, Viiva);
    }
    lajit_kehys->hide();
}

void Tvl_kar_esitysForm::FormActivate()
{
    if (Kieli_Muu)
        return;
    const bool s = Kieli_Ruotsi;
    setWindowTitle(s ? QStringLiteral("KAR- filens visningsform") : QStringLiteral("KAR -tiedoston esitysmuoto"));
    PeruutaButton->setText(s ? QStringLiteral("Ångra") : QStringLiteral("Peruuta"));
    Lajit_text->setText(s ? QStringLiteral("Koder:") : QStringLiteral("LAJIT :"));
    KAR_lajit->setHorizontalHeaderLabels(s ? QStringList{QStringLiteral("Visa"), QStringLiteral("Kod"), QStringLiteral("Typ")}
                                           : QStringList{QStringLiteral("Näytä"), QStringLiteral("Laji"),
                                                         QStringLiteral("Tyyppi")});
}

void Tvl_kar_esitysForm::showEvent(QShowEvent *e)
{
    FormActivate();
    QDialog::showEvent(e);
}
