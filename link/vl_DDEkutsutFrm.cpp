/*
 * Keeps a running list of text lines in a dialog and saves them to a file on request. Lines enter
 * through Lisaa and leave through Rivit, which Tiedostoon uses to build the file. Hiding or
 * closing the dialog keeps the lines, since nothing here empties the list.
 */
#include "link/vl_DDEkutsutFrm.h"

#include "ui_vl_DDEkutsutFrm.h"

#include "model/vl_taso.h"
#include "platform/vl_codec.h"
#include "platform/vl_tallennus.h"
#include "platform/vl_tiedostodlg.h"

#include <QGuiApplication>
#include <QScreen>

Tvl_DDEkutsutForm::Tvl_DDEkutsutForm(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint), ui(std::make_unique<Ui::Tvl_DDEkutsutForm>())
{
    ui->setupUi(this);
    DDEBox = ui->DDEBox;
    OKButton = ui->OKButton;
    TiedostoonButton = ui->TiedostoonButton;
    setModal(false);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::close);
    connect(TiedostoonButton, &QPushButton::clicked, this, [this] { Tiedostoon(); });
    if (QScreen *s = QGuiApplication::primaryScreen()) move(s->availableGeometry().center() - rect().center());
}

Tvl_DDEkutsutForm::~Tvl_DDEkutsutForm() = default;

void Tvl_DDEkutsutForm::Lisaa(const QString &rivi)
{
    if (isVisible()) DDEBox->addItem(rivi);
}

QStringList Tvl_DDEkutsutForm::Rivit() const
{
    QStringList r;
    for (int i = 0; i < DDEBox->count(); ++i) r << DDEBox->item(i)->text();
    return r;
}

bool Tvl_DDEkutsutForm::Tiedostoon()
{
    const QString nimi = vl::TallennaTiedostoDialogi(windowTitle(), QString(), QStringLiteral("*.txt|*.txt"),
                                                     QStringLiteral("ddekutsut.txt"));
    // An empty name means the user cancelled, so this returns without an error message, unlike a
    // failed write.
    if (nimi.isEmpty()) return false;
    QByteArray tavut;
    // The whole content is built in memory before the file is touched; an empty list gives zero
    // bytes and is still written.
    for (const QString &r : Rivit()) tavut += vl::toCp1252(r) + "\r\n";
    QString syy;
    if (!vl::KirjoitaTiedosto(nimi, tavut, &syy)) {
        VL_KirjoitusVirhe(nimi, syy);
        return false;
    }
    return true;
}

void Tvl_DDEkutsutForm::Vaihda()
{
    if (isVisible()) {
        hide();
    } else {
        show();
        raise();
    }
}
