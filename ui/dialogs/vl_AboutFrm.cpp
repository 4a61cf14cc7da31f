/*
 * Shows the program's name, version and user: the constructor builds the form once, and the texts
 * are filled in at each showing, so they follow the language and names of that moment.
 */
#include "ui/dialogs/vl_AboutFrm.h"

#include "ui/dialogs/vl_startup.h"
#include "model/vl_global.h"
#include "platform/vl_kayttaja.h"
#include "ui_vl_AboutFrm.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>

TAboutBox::TAboutBox(QWidget *parent) : QDialog(parent)
{
    // ui only holds pointers and may go out of scope; the widgets belong to the dialog, and the
    // members keep pointing at them.
    Ui::TAboutBox ui;
    ui.setupUi(this);
    ProgramIcon = ui.ProgramIcon;
    ProductName = ui.ProductName;
    Version = ui.Version;
    UserText = ui.UserText;
    CompanyText = ui.CompanyText;
    Comments = ui.Comments;
    OKButton = ui.OKButton;
    ProgramIcon->setPixmap(style()->standardIcon(QStyle::SP_DriveNetIcon).pixmap(48, 48));
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

TAboutBox::~TAboutBox() = default;

void TAboutBox::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // A spontaneous event comes from the window system, as when a minimised window is restored,
    // and needs no new texts.
    if (!e->spontaneous())
        Aktivoi();
}

void TAboutBox::Aktivoi()
{
    auto taiPisteet = [](const QString &s) { return s.isEmpty() ? QStringLiteral("...") : s; };
    UserText->setText(taiPisteet(vl::KayttajanNimi()));
    CompanyText->setText(taiPisteet(vl::YrityksenNimi()));
    ProductName->setText(QStringLiteral("Velmora Pro"));
    if (Kieli_Suomi) {
        setWindowTitle(QStringLiteral("Tietoja ohjelmasta"));
        Version->setText(QStringLiteral("Versio ") + Versio_Teksti);
        Comments->setText(QStringLiteral("Karttaohjelma maatiloille"));
    } else if (Kieli_Ruotsi) {
        setWindowTitle(QStringLiteral("Info om programmet"));
        Version->setText(QStringLiteral("Version ") + Versio_Teksti);
        Comments->setText(QStringLiteral("Kartprogram för gårdar"));
    } else {
        // With neither language set, the title and Comments keep what they had.
        Version->setText(Versio_Teksti);
    }
}
