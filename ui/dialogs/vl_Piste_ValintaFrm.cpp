/*
 * Shows the point symbols as a grid of toggle buttons and returns the chosen symbol's type.
 * SetTyyppi presses the button of a type before showing, Painettu keeps at most one button down,
 * and OK turns the pressed button back into PisteType. Aktivoi draws the icons anew at each
 * opening. The caller reads YN_OK and PisteType after the dialog closes.
 */
#include "ui/dialogs/vl_Piste_ValintaFrm.h"

#include "model/vl_global.h"
#include "model/vl_kuvio_tyypit.h"
#include "model/vl_kuvio_tyyppi_piste.h"
#include "platform/vl_canvas.h"
#include "ui_vl_Piste_ValintaFrm.h"

#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>

#include <algorithm>

Tvl_Piste_ValintaForm *vl_Piste_ValintaForm = nullptr;

Tvl_Piste_ValintaForm::Tvl_Piste_ValintaForm(QWidget *parent) : QDialog(parent)
{
    Ui::Tvl_Piste_ValintaForm ui;
    ui.setupUi(this);
    OKBtn = ui.OKBtn;
    CancelBtn = ui.CancelBtn;
    // Takes in every tool button of the form, so one added there also becomes a symbol button and
    // needs its own "Tag".
    Napit = findChildren<QToolButton *>();
    std::sort(Napit.begin(), Napit.end(), [](const QToolButton *a, const QToolButton *b) { return Tag(a) < Tag(b); });
    for (QToolButton *b : Napit)
        connect(b, &QToolButton::toggled, this, [this, b](bool alas) { Painettu(b, alas); });
    connect(OKBtn, &QPushButton::clicked, this, [this] { OK(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { Peruuta(); });
}

Tvl_Piste_ValintaForm::~Tvl_Piste_ValintaForm()
{
    // Only the chooser held in the global pointer clears it; destroying another instance leaves
    // the pointer alone.
    if (vl_Piste_ValintaForm == this)
        vl_Piste_ValintaForm = nullptr;
}

// A button without the property counts as 0.
int Tvl_Piste_ValintaForm::Tag(const QToolButton *b) { return b->property("Tag").toInt(); }

void Tvl_Piste_ValintaForm::Painettu(QToolButton *b, bool alas)
{
    // A release needs no action, which is what lets all the buttons be up.
    if (!alas)
        return;
    for (QToolButton *toinen : Napit)
        if (toinen != b && toinen->isChecked()) {
            // Without the blocker each release would come back to Painettu as a signal of its own.
            const QSignalBlocker esto(toinen);
            toinen->setChecked(false);
        }
}

void Tvl_Piste_ValintaForm::SetTyyppi(int Tyyppi)
{
    PisteType = Tyyppi;
    for (QToolButton *b : Napit)
        if (Tag(b) == Tyyppi) {
            // Pressing a button that is up emits toggled, and Painettu then releases the others.
            b->setChecked(true);
            return;
        }
}

void Tvl_Piste_ValintaForm::OK()
{
    YN_OK = true;
    PisteType = 0;
    // The result is read from the buttons, not from what SetTyyppi stored: button 35 down gives
    // 35, none down gives 0. The limit leaves out buttons without a tag.
    for (QToolButton *b : Napit)
        if (b->isChecked() && Tag(b) > 30)
            PisteType = Tag(b);
    accept();
}

void Tvl_Piste_ValintaForm::Peruuta()
{
    YN_OK = false;
    reject();
}

void Tvl_Piste_ValintaForm::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    if (!e->spontaneous())
        Aktivoi();
}

void Tvl_Piste_ValintaForm::Aktivoi()
{
    // Closing with Esc does not go through Peruuta, so the flag has to be false from the start.
    YN_OK = false;
    // Each button shows its symbol as the renderer table draws it.
    {
        for (QToolButton *b : Napit) {
            QImage kuva(24, 24, QImage::Format_RGB32);
            kuva.fill(Qt::white);
            {
                // The inner block ends the canvas's life before the picture is turned into an
                // icon. A type without a renderer leaves a white icon.
                TQtCanvas C(&kuva);
                if (TKuvio_tyyppi_piste *kt = KuvioTyypit().KT_piste_hae(TKuvio_tyypit::piste_paikka(Tag(b))))
                    kt->DrawMalli(C, clBlack, QPoint(12, 12));
                C.Flush();
            }
            b->setIcon(QPixmap::fromImage(kuva));
            b->setIconSize(kuva.size());
        }
    }
    if (Kieli_Suomi) {
        setWindowTitle(QStringLiteral("Pistetyypin valinta"));
        CancelBtn->setText(QStringLiteral("Peruuta"));
    } else if (Kieli_Ruotsi) {
        setWindowTitle(QStringLiteral("Val av punkttyp"));
        CancelBtn->setText(QStringLiteral("Ångra"));
    }
}
