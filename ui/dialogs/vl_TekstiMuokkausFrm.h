#pragma once
// The text dialog of the text tool (vl_TekstiMuokkausFrm.ui): the label Label1, the edit box
// TextEdit, the font button BitBtn1, OKBtn and CancelBtn. Font points at the font the text
// takes (the tool gives it the default text font itself, so a font chosen here stays the
// default).
#include <QDialog>
#include <QFont>

class QLabel;
class QLineEdit;
class QPushButton;

class Tvl_TekstiMuokkausForm : public QDialog {
    Q_OBJECT
public:
    explicit Tvl_TekstiMuokkausForm(QWidget *parent = nullptr);

    QLabel *Label1 = nullptr;
    QLineEdit *TextEdit = nullptr;
    QPushButton *BitBtn1 = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;
    QFont *Font = nullptr; // not owned

protected:
    void showEvent(QShowEvent *e) override;

private:
    void Aktivoi();
    void FonttiNappi();
};
