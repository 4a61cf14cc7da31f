#pragma once
// The WMS server's user name and password, asked when the keyring has none.
#include <QDialog>

#include <memory>

namespace Ui {
class Tvl_wms_tunnusForm;
}
class QCheckBox;
class QLineEdit;

class Tvl_wms_tunnusForm : public QDialog {
    Q_OBJECT
public:
    // osoite: the server shown to the user; voiMuistaa: a keyring answered, so the password
    // may be stored there.
    Tvl_wms_tunnusForm(const QString &osoite, const QString &kayttaja, bool voiMuistaa, QWidget *parent = nullptr);
    ~Tvl_wms_tunnusForm() override;

    QLineEdit *Kayttaja = nullptr;
    QLineEdit *Salasana = nullptr;
    QCheckBox *Muista = nullptr;

private:
    std::unique_ptr<Ui::Tvl_wms_tunnusForm> ui;
};
