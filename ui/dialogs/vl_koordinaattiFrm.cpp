/*
 * Edits a point in three text boxes: Aseta fills them and Piste parses them back. Both cross the
 * axes, so a change to one must be mirrored in the other. Captions and focus are set when the
 * program shows the dialog.
 */
#include "ui/dialogs/vl_koordinaattiFrm.h"

#include "platform/vl_format.h"
#include "ui_vl_koordinaattiFrm.h"

#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

TkoordinaattiForm::TkoordinaattiForm(QWidget *parent) : QDialog(parent)
{
    // The widgets belong to the dialog, so this holder of pointers may go once they are copied.
    Ui::TkoordinaattiForm ui;
    ui.setupUi(this);
    XEdit = ui.XEdit;
    YEdit = ui.YEdit;
    ZEdit = ui.ZEdit;
    OKBtn = ui.OKBtn;
    CancelBtn = ui.CancelBtn;
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

TkoordinaattiForm::~TkoordinaattiForm() = default;

void TkoordinaattiForm::Aseta(const XYZ_Type &P)
{
    // A point with X 100 and Y 200 shows 200.00 in XEdit and 100.00 in YEdit.
    XEdit->setText(vl::formatFixed(P.Y, 2));
    YEdit->setText(vl::formatFixed(P.X, 2));
    ZEdit->setText(vl::formatFixed(P.Z, 2));
}

XYZ_Type TkoordinaattiForm::Piste() const
{
    XYZ_Type P;
    P.X = TextToFloatOrZero(CommaToPoint(YEdit->text()));
    P.Y = TextToFloatOrZero(CommaToPoint(XEdit->text()));
    P.Z = TextToFloatOrZero(CommaToPoint(ZEdit->text()));
    return P;
}

void TkoordinaattiForm::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // A spontaneous show comes from the window system, such as a restore after minimising, and
    // must not move the user's focus.
    if (!e->spontaneous())
        Aktivoi();
}

void TkoordinaattiForm::Aktivoi()
{
    XEdit->setFocus();
    XEdit->selectAll();
    if (Kieli_Suomi) {
        setWindowTitle(QStringLiteral("Anna koordinaatit"));
        CancelBtn->setText(QStringLiteral("Peruuta"));
    } else if (Kieli_Ruotsi) {
        setWindowTitle(QStringLiteral("Ange koordinater"));
        CancelBtn->setText(QStringLiteral("Ångra"));
    }
}
