#pragma once
// The title-block editor: a memo of the file nimio_tied with OK (write and close), "Talleta
// nimellä" (write under another name) and "Palauta mallinimiö" (the model title block back
// into malli.nim, after asking when the file exists).
#include <QDialog>
#include <QString>

#include <memory>

class QPlainTextEdit;
class QPushButton;
namespace Ui {
class Tvl_nimioeditForm;
}

class Tvl_nimioeditForm : public QDialog {
    Q_OBJECT
public:
    explicit Tvl_nimioeditForm(QWidget *parent = nullptr);
    ~Tvl_nimioeditForm() override;

    QString nimio_tied; // local path of the edited file

    QPlainTextEdit *Memo = nullptr;
    QPushButton *OKBtn = nullptr, *CancelBtn = nullptr, *TalletaButton = nullptr, *MalliNimioButton = nullptr;

    // Loads nimio_tied into the memo (empty for a file that is not there); false when the file is
    // there but cannot be read, so that OK can never write an empty text over it.
    bool Lataa();
    void FormActivate();
    void OKBtnClick();
    void TalletaClick();
    void MalliNimioClick();

protected:
    void showEvent(QShowEvent *e) override;

private:
    bool kirjoita(const QString &polku);
    std::unique_ptr<Ui::Tvl_nimioeditForm> ui;
};
