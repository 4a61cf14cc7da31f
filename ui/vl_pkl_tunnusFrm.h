#pragma once
// The identifier dialog of parcels and areas: one text field with OK and Cancel.
#include <QDialog>
#include <QString>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

class Tvl_pkl_tunnusForm : public QDialog {
    Q_OBJECT
public:
    explicit Tvl_pkl_tunnusForm(QWidget *parent = nullptr);

    QLabel *TunnusLabel = nullptr;
    QLineEdit *TunnusEdit = nullptr;
    QPushButton *OKButton = nullptr;
    QPushButton *CancelButton = nullptr;

    // Shows the dialog modally with tunnus in the field; on OK tunnus takes the text entered.
    // A test responder answers instead of the dialog; without one, on a platform that cannot
    // show windows, the answer is Cancel.
    static bool Kysy(QString &tunnus, const QString &otsikko, QWidget *parent = nullptr);

    // The responder gets the text shown and returns true for OK with the text entered.
    using Vastaaja = std::function<bool(QString &tunnus, const QString &otsikko)>;
    static Vastaaja SetVastaaja(Vastaaja v); // returns the one it replaces
};
