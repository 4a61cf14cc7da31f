#pragma once
// The about box (vl_AboutFrm.ui): the program's picture ProgramIcon, ProductName "Velmora Pro",
// the version label Version, UserText and CompanyText ("..." when the name is not known), the
// comment label Comments and OKButton. Its activation fills the labels.
#include <QDialog>

class QLabel;
class QPushButton;

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget *parent = nullptr);
    ~TAboutBox() override;

    QLabel *ProgramIcon = nullptr;
    QLabel *ProductName = nullptr;
    QLabel *Version = nullptr;
    QLabel *UserText = nullptr;
    QLabel *CompanyText = nullptr;
    QLabel *Comments = nullptr;
    QPushButton *OKButton = nullptr;

protected:
    void showEvent(QShowEvent *e) override;

private:
    void Aktivoi();
};
