#pragma once
// The memo window of the agency XML's farm data, shown before the parcels are read.
#include <QDialog>
#include <QStringList>

#include <functional>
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
    // the third), shows the window modally; true on OK. A test responder gets the filled window
    // instead of the modal loop; without one, a platform that cannot show windows answers Cancel.
    static bool Nayta(const QStringList &rivit, QWidget *parent = nullptr);

    using Vastaaja = std::function<bool(Tvl_tike_xml_tiedot_Form &)>;
    static Vastaaja SetVastaaja(Vastaaja v); // returns the one it replaces

    // Captions in the current language.
    void AsetaKieli();

private:
    std::unique_ptr<Ui::Tvl_tike_xml_tiedot_Form> ui;
};
