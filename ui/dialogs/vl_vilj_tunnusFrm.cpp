/*
 * Edits the number of a sample, typed by hand or fetched over the program link. MuutaNumero seeds
 * the dialog with the figure's link text, runs it and, on acceptance, submits an undo item and
 * writes the new text. The fetch button sends the analysis and the number over the link; a
 * confirmed reply fills the box and accepts the dialog, so both ways end in the same undo step.
 */
#include "ui/dialogs/vl_vilj_tunnusFrm.h"

#include "model/vl_global.h"
#include "model/vl_hooks.h"
#include "model/vl_kuviot.h"
#include "model/vl_tasot.h"
#include "model/vl_Undo.h"
#include "model/vl_undo_kartta.h"
#include "ui/dialogs/vl_dialogisauma.h"
#include "ui_vl_vilj_tunnusFrm.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// A command the program sends holds at most this many characters.
constexpr int KomentoMax = 100;
} // namespace

Tvl_vilj_tunnusForm::Tvl_vilj_tunnusForm(QWidget *parent) : Tvl_pkl_tunnusForm(parent, EiAsettelua{})
{
    Ui::Tvl_vilj_tunnusForm ui;
    ui.setupUi(this);
    LiitaOsat();
    Hae_sarkamosta_Button = ui.Hae_sarkamosta_Button;
    connect(Hae_sarkamosta_Button, &QPushButton::clicked, this, [this] { HaeSarkamosta(); });
    text.clear();
}

void Tvl_vilj_tunnusForm::Aktivoi()
{
    edit1->setFocus();
    edit1->setText(text);
    if (Kieli_Suomi) {
        setWindowTitle(QStringLiteral("Viljavuusnäyteen numero"));
        CancelBtn->setText(QStringLiteral("Peruuta"));
        Tunnus->setText(QStringLiteral("Näytenumero"));
        Hae_sarkamosta_Button->setText(QStringLiteral("Hae Sarkamosta"));
    } else if (Kieli_Ruotsi) {
        setWindowTitle(QStringLiteral("Analysprovets nummer"));
        CancelBtn->setText(QStringLiteral("Ångra"));
        Tunnus->setText(QStringLiteral("Provnummer"));
        Hae_sarkamosta_Button->setText(QStringLiteral("Hämta från Sarkamo"));
    }
}

QString Tvl_vilj_tunnusForm::NayteKysely(const QString &analyysi, const QString &numero)
{
    // The peer splits the command at commas and knows no escapes: only the line breaks, which
    // would end the command, go; the rest is cut to the limit.
    QString a = analyysi + QLatin1Char(',') + numero;
    a.remove(QLatin1Char('\r'));
    a.remove(QLatin1Char('\n'));
    // The command word and its comma take 16 characters, so 100 - 16 = 84 remain for the argument.
    const int tila = KomentoMax - int(QStringLiteral("VALITSEMAANÄYTE,").size());
    return a.left(tila);
}

void Tvl_vilj_tunnusForm::HaeSarkamosta()
{
    IDDELinkki &l = DDELinkki();
    if (!l.OpenDDE())
        return; // the link has told the user why
    const TTaso *t = g_Tasot ? g_Tasot->Taso(Taso) : nullptr;
    l.SendDDE(TDDEEvent::VALITSEMAANAYTE, NayteKysely(t ? t->Data.Analyysi : QString(), edit1->text()));
    // Without the flag the dialog stays open and the box keeps the typed number.
    if (!l.DDEviesti_nappi)
        return;
    edit1->setText(l.DDEviesti_nayte);
    accept();
}

void Tvl_vilj_tunnusForm::MuutaNumero(TKuvio *k, int Taso, QWidget *parent)
{
    if (!k)
        return;
    Tvl_vilj_tunnusForm d(parent);
    d.Taso = Taso;
    d.text = k->kuvioLinkki_get();
    if (vl::NaytaDialogi(d) != QDialog::Accepted)
        return;
    // The undo item is given the old link text, so it must be built before kuvioLinkki_set
    // overwrites that text.
    g_UndoStack.Submit(std::make_unique<TKartta_VA_Tunnus_UndoItem>(k, k->kuvioLinkki_get(), d.edit1->text(), udVA_Tunnus_edit));
    k->kuvioLinkki_set(d.edit1->text());
    KarttaIkkuna().Invalidate();
}
