/*
 * Edits a line of text and, through a button, the font that goes with it. The constructor copies
 * the widget pointers out of a temporary Ui object, and the widgets themselves live on as children
 * of the dialog. The font button writes the choice through the caller's Font pointer and then
 * closes the dialog as accepted, just as OK does.
 */
#include "ui/dialogs/vl_TekstiMuokkausFrm.h"

#include "model/vl_global.h"
#include "ui/dialogs/vl_dialogisauma.h"
#include "ui_vl_TekstiMuokkausFrm.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

Tvl_TekstiMuokkausForm::Tvl_TekstiMuokkausForm(QWidget *parent) : QDialog(parent)
{
    Ui::Tvl_TekstiMuokkausForm ui;
    ui.setupUi(this);
    Label1 = ui.Label1;
    TextEdit = ui.TextEdit;
    BitBtn1 = ui.BitBtn1;
    OKBtn = ui.OKBtn;
    CancelBtn = ui.CancelBtn;
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { FonttiNappi(); });
}

void Tvl_TekstiMuokkausForm::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored; they must not move the focus.
    if (!e->spontaneous())
        Aktivoi();
}

void Tvl_TekstiMuokkausForm::Aktivoi()
{
    TextEdit->setFocus();
    // With neither language set, the designed captions stay.
    if (Kieli_Suomi) {
        setWindowTitle(QStringLiteral("Tekstin muokkaus"));
        Label1->setText(QStringLiteral("Teksti :"));
        BitBtn1->setText(QStringLiteral("Fontti"));
        CancelBtn->setText(QStringLiteral("Peruuta"));
    } else if (Kieli_Ruotsi) {
        setWindowTitle(QStringLiteral("Bearbeta texten"));
        Label1->setText(QStringLiteral("Text :"));
        BitBtn1->setText(QStringLiteral("Fonter"));
        CancelBtn->setText(QStringLiteral("Ångra"));
    }
}

void Tvl_TekstiMuokkausForm::FonttiNappi()
{
    // Name, size and style go to the font dialog and, when it is confirmed, back; the text is
    // placed either way.
    if (Font) {
        QFont f;
        f.setFamily(Font->family());
        // pointSize is -1 for a font sized in pixels, and setPointSize needs a positive value, so
        // such a size is not passed on.
        if (Font->pointSize() > 0)
            f.setPointSize(Font->pointSize());
        f.setBold(Font->bold());
        f.setItalic(Font->italic());
        f.setUnderline(Font->underline());
        f.setStrikeOut(Font->strikeOut());
        if (vl::ValitseFontti(f, this)) {
            Font->setFamily(f.family());
            if (f.pointSize() > 0)
                Font->setPointSize(f.pointSize());
            Font->setBold(f.bold());
            Font->setItalic(f.italic());
            Font->setUnderline(f.underline());
            Font->setStrikeOut(f.strikeOut());
        }
    }
    accept();
}
