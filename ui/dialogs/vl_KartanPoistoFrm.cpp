/*
 * Confirms the removal of a map and lets the user choose what happens to its layer files. The
 * dialog removes nothing itself: the caller fills the name and the layer list through the public
 * widgets, then reads the dialog result and PoistoRadioIndex. Each opening runs Aktivoi, which
 * resets the choice and sets the captions.
 */
#include "ui/dialogs/vl_KartanPoistoFrm.h"

#include "model/vl_global.h"
#include "ui_vl_KartanPoistoFrm.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>

Tvl_KartanPoistoform::Tvl_KartanPoistoform(QWidget *parent) : QDialog(parent)
{
    // The Ui object is only a set of pointers and may go at the end of the constructor. The
    // widgets belong to the dialog, and the members copied here are the way to reach them
    // afterwards.
    Ui::Tvl_KartanPoistoform ui;
    ui.setupUi(this);
    Poistokartta = ui.Poistokartta;
    Tasot_ListBox = ui.Tasot_ListBox;
    PoistoRadio0 = ui.PoistoRadio0;
    PoistoRadio1 = ui.PoistoRadio1;
    PoistoBtn = ui.PoistoBtn;
    PeruutaBtn = ui.PeruutaBtn;
    m_poistetaan = ui.PoistetaanLabel;
    m_tasot = ui.TasotLabel;
    connect(PoistoBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(PeruutaBtn, &QPushButton::clicked, this, &QDialog::reject);
}

Tvl_KartanPoistoform::~Tvl_KartanPoistoform() = default;

int Tvl_KartanPoistoform::PoistoRadioIndex() const
{
    if (PoistoRadio0->isChecked())
        return 0;
    // Gives -1 when neither button is down.
    return PoistoRadio1->isChecked() ? 1 : -1;
}

void Tvl_KartanPoistoform::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    if (!e->spontaneous())
        Aktivoi();
}

// Runs at each opening by the program, so a choice made before the dialog is shown is lost. With
// neither language flag set, the texts of the form stay.
void Tvl_KartanPoistoform::Aktivoi()
{
    // Layer files stay on disk unless the user chooses otherwise.
    PoistoRadio1->setChecked(true);
    if (Kieli_Suomi) {
        setWindowTitle(QStringLiteral("Kartan poisto"));
        m_poistetaan->setText(QStringLiteral(" Poistetaan kartta : "));
        m_tasot->setText(QStringLiteral("Karttaan liittyvät tasot"));
        PoistoRadio0->setText(QStringLiteral("Poistetaan myös tasot"));
        PoistoRadio1->setText(QStringLiteral("Ei poisteta  tasotiedostoja"));
        PoistoBtn->setText(QStringLiteral("Kartan poisto"));
        PeruutaBtn->setText(QStringLiteral("Peruuta"));
    } else if (Kieli_Ruotsi) {
        setWindowTitle(QStringLiteral("Ta bort en karta"));
        m_poistetaan->setText(QStringLiteral(" Tar bort kartan : "));
        m_tasot->setText(QStringLiteral("Nivåer som hör till kartan"));
        PoistoRadio0->setText(QStringLiteral("Ta bort nivåerna också"));
        PoistoRadio1->setText(QStringLiteral("Ta inte bort nivådata"));
        PoistoBtn->setText(QStringLiteral("Ta bort kartan"));
        PeruutaBtn->setText(QStringLiteral("Ångra"));
    }
}
