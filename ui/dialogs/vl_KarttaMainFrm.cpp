/*
 * Chooses the maps folder from a list of volumes and a folder tree. LevyValittu ties the two
 * together by moving the tree's root to the chosen volume, and Kansio reads the result from the
 * tree or, with no folder chosen, from the list. OK and cancel just end the dialog, while the two
 * map buttons close it first and then call the hooks Hae and Vie.
 */
#include "ui/dialogs/vl_KarttaMainFrm.h"

#include "model/vl_global.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QShowEvent>
#include <QStorageInfo>

#include <algorithm>

Tvl_KarttaMain_Form::Tvl_KarttaMain_Form(QWidget *parent) : QDialog(parent)
{
    setupUi(this);
    Malli = new QFileSystemModel(this);
    Malli->setFilter(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Drives);
    // The model reads no folders until it has a root path.
    Malli->setRootPath(QStringLiteral("/"));
    DirectoryListBox1->setModel(Malli);
    // Column 0 is the name; the others (size, type, date) are hidden.
    for (int c = 1; c < Malli->columnCount(); ++c)
        DirectoryListBox1->hideColumn(c);
    AsetaLevyt(Levyt());
    // activated comes only from the user's own choice, not from setCurrentIndex, so AsetaKansio
    // has to call LevyValittu itself.
    connect(DriveComboBox1, &QComboBox::activated, this, &Tvl_KarttaMain_Form::LevyValittu);
    connect(HaeKartta, &QPushButton::clicked, this, &Tvl_KarttaMain_Form::HaeKarttaClick);
    connect(VieKartta, &QPushButton::clicked, this, &Tvl_KarttaMain_Form::VieKarttaClick);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(PeruutaButton, &QPushButton::clicked, this, &QDialog::reject);
}

QStringList Tvl_KarttaMain_Form::Levyt()
{
    QStringList levyt;
    for (const QStorageInfo &s : QStorageInfo::mountedVolumes())
        if (s.isValid() && s.isReady() && !levyt.contains(s.rootPath()))
            levyt << s.rootPath();
    std::sort(levyt.begin(), levyt.end());
    // Taking "/" out and putting it back makes it first and present exactly once: "/mnt/b", "/",
    // "/mnt/a" becomes "/", "/mnt/a", "/mnt/b".
    levyt.removeAll(QStringLiteral("/"));
    levyt.prepend(QStringLiteral("/"));
    return levyt;
}

void Tvl_KarttaMain_Form::AsetaLevyt(const QStringList &levyt)
{
    DriveComboBox1->clear();
    DriveComboBox1->addItems(levyt);
}

void Tvl_KarttaMain_Form::LevyValittu(int i)
{
    const QString juuri = DriveComboBox1->itemText(i);
    if (juuri.isEmpty())
        return;
    // The tree shows the volume's folders below its root.
    DirectoryListBox1->setRootIndex(Malli->index(juuri));
    // Forgets the folder of the previous volume, so that Kansio gives the new volume's root.
    DirectoryListBox1->setCurrentIndex(QModelIndex());
}

void Tvl_KarttaMain_Form::AsetaKansio(const QString &kansio)
{
    const QString polku = QDir::cleanPath(QFileInfo(kansio).absoluteFilePath());
    // The volume that holds the folder: the longest root that is a prefix at a separator.
    int paras = 0;
    for (int i = 0; i < DriveComboBox1->count(); ++i) {
        const QString j = DriveComboBox1->itemText(i);
        // The added separator keeps "/mnt/a" from matching "/mnt/ab". For "/mnt/a/x" both "/" and
        // "/mnt/a" match, and the longer one wins.
        const bool alla = polku == j || polku.startsWith(j.endsWith(u'/') ? j : j + u'/');
        if (alla && j.size() > DriveComboBox1->itemText(paras).size())
            paras = i;
    }
    DriveComboBox1->setCurrentIndex(paras);
    // Must come before the folder is selected below, because it clears the tree's current item.
    LevyValittu(paras);
    const QModelIndex k = Malli->index(polku);
    if (k.isValid()) {
        DirectoryListBox1->setCurrentIndex(k);
        DirectoryListBox1->scrollTo(k);
    }
}

QString Tvl_KarttaMain_Form::Kansio() const
{
    const QModelIndex k = DirectoryListBox1->currentIndex();
    if (k.isValid())
        return Malli->filePath(k);
    return DriveComboBox1->currentText();
}

void Tvl_KarttaMain_Form::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    if (e->spontaneous())
        return;
    if (Kieli_Suomi) {
        setWindowTitle(QStringLiteral("Kartat"));
        Label1->setText(QStringLiteral("Hakemisto, jonka alla olevat"));
        Label2->setText(QStringLiteral("kartat ovat karttanäytössä."));
        HaeKartta->setText(QStringLiteral("Hae kartta"));
        VieKartta->setText(QStringLiteral("Talleta kartta nimellä"));
        PeruutaButton->setText(QStringLiteral("Peruuta"));
    } else if (Kieli_Ruotsi) {
        setWindowTitle(QStringLiteral("Kartor"));
        Label1->setText(QStringLiteral("Kartor i biblioteket som finns"));
        Label2->setText(QStringLiteral("i kartbilden."));
        HaeKartta->setText(QStringLiteral("Hämta en karta"));
        VieKartta->setText(QStringLiteral("Spara kartan med namn"));
        PeruutaButton->setText(QStringLiteral("Ångra"));
    }
}

void Tvl_KarttaMain_Form::HaeKarttaClick()
{
    const QString kansio = Kansio();
    // The hook runs after the dialog has closed, and the caller of the dialog sees the same result
    // as from cancel.
    reject(); // the dialog closes in every case; the maps folder stays
    // An unset hook is skipped; calling an empty std::function would throw.
    if (Hae)
        Hae(kansio);
}

void Tvl_KarttaMain_Form::VieKarttaClick()
{
    reject();
    if (Vie)
        Vie();
}
