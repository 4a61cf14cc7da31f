#pragma once
// The maps dialog "Kartat": the maps folder chosen in a folder tree (folders only), the mounted
// volumes in place of drive letters; "Hae kartta" opens a map and "Talleta kartta nimellä" saves
// the open one under a new name through the main window's hooks, each closing the dialog.
#include "ui_vl_KarttaMainFrm.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>

class QFileSystemModel;

class Tvl_KarttaMain_Form : public QDialog, public Ui::vl_KarttaMain_Form {
    Q_OBJECT
public:
    explicit Tvl_KarttaMain_Form(QWidget *parent = nullptr);

    // The volume holding kansio chosen in the drive list and kansio in the folder tree.
    void AsetaKansio(const QString &kansio);
    // The folder chosen in the tree (the volume's root when none is).
    QString Kansio() const;
    // The drive list: the root "/" first, then every other mounted volume, by path. Tests may
    // give their own list.
    static QStringList Levyt();
    void AsetaLevyt(const QStringList &levyt);

    void HaeKarttaClick();
    void VieKarttaClick();

    // The main window's part: open a map from a folder, save the open map under a new name.
    std::function<void(const QString &kansio)> Hae;
    std::function<void()> Vie;

    QFileSystemModel *Malli = nullptr;

protected:
    void showEvent(QShowEvent *e) override;

private:
    void LevyValittu(int i);
};
