/*
 * Asks for one line of text. Kysy is the whole round trip: it fills the box, shows the dialog and
 * copies the text back on OK. LiitaOsat finds the controls by object name, which lets a derived
 * form supply its own layout, and Aktivoi sets captions and focus when the program shows the form.
 */
#include "ui/dialogs/vl_pkl_tunnusFrm.h"

#include "model/vl_global.h"
#include "ui/dialogs/vl_dialogisauma.h"
#include "ui_vl_pkl_tunnusFrm.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

Tvl_pkl_tunnusForm::Tvl_pkl_tunnusForm(QWidget *parent) : QDialog(parent)
{
    Ui::Tvl_pkl_tunnusForm ui;
    ui.setupUi(this);
    LiitaOsat();
}

// Leaves the control pointers null until the derived form calls LiitaOsat.
Tvl_pkl_tunnusForm::Tvl_pkl_tunnusForm(QWidget *parent, EiAsettelua) : QDialog(parent) {}

Tvl_pkl_tunnusForm::~Tvl_pkl_tunnusForm() = default;

void Tvl_pkl_tunnusForm::LiitaOsat()
{
    Tunnus = findChild<QLabel *>(QStringLiteral("Tunnus"));
    edit1 = findChild<QLineEdit *>(QStringLiteral("edit1"));
    OKBtn = findChild<QPushButton *>(QStringLiteral("OKBtn"));
    CancelBtn = findChild<QPushButton *>(QStringLiteral("CancelBtn"));
    // Q_ASSERT is compiled out of release builds, so a derived layout must use exactly these names
    // and types.
    Q_ASSERT(Tunnus && edit1 && OKBtn && CancelBtn);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void Tvl_pkl_tunnusForm::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    if (!e->spontaneous())
        Aktivoi();
}

void Tvl_pkl_tunnusForm::Aktivoi()
{
    edit1->setFocus();
    if (Kieli_Suomi) {
        setWindowTitle(QStringLiteral("Tunnuksen muokkaus"));
        CancelBtn->setText(QStringLiteral("Peruuta"));
        Tunnus->setText(QStringLiteral("Tunnus"));
    } else if (Kieli_Ruotsi) {
        setWindowTitle(QStringLiteral("Bearbetning av definition"));
        CancelBtn->setText(QStringLiteral("Ångra"));
        Tunnus->setText(QStringLiteral("Definition"));
    }
    // Comes after the language captions so that the caller's title wins.
    if (!Otsikko.isEmpty())
        setWindowTitle(Otsikko);
}

bool Tvl_pkl_tunnusForm::Kysy(QString &tunnus, const QString &otsikko, QWidget *parent)
{
    Tvl_pkl_tunnusForm d(parent);
    d.Otsikko = otsikko;
    d.edit1->setText(tunnus);
    d.edit1->selectAll();
    // Anything but OK leaves the caller's text untouched. An empty text entered with OK is still
    // returned with true.
    if (vl::NaytaDialogi(d) != QDialog::Accepted)
        return false;
    tunnus = d.edit1->text();
    return true;
}
