#pragma once
// The memo window of the agency XML's farm data, shown before the parcels are read.
#include <QDialog>
#include <QStringList>

#include <memory>

class QPlainTextEdit;
class QPushButton;

namespace Ui {
class Tvl_tike_xml_tiedot_Form;
}

class Tvl_tike_xml_tiedot_Form : public QDialog {
    Q_OBJECT
public:
    explicit Tvl_tike_xml_tiedot_Form(QWidget *parent = nullptr);
    ~Tvl_tike_xml_tiedot_Form() override;

    QPlainTextEdit *Memo1 = nullptr;
    QPushButton *BitBtn1 = nullptr; // OK
    QPushButton *BitBtn2 = nullptr; // cancel

    // Fills the memo with the lines (read-only), captions by the language (the designed ones in
    // the third), shows the window modally through the dialog seam (ui/dialogs/vl_dialogisauma.h); true
    // on OK.
    static bool Nayta(const QStringList &rivit, QWidget *parent = nullptr);

    // Captions in the current language.
    void AsetaKieli();

private:
    std::unique_ptr<Ui::Tvl_tike_xml_tiedot_Form> ui;
};
