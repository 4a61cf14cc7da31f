#pragma once
// The identifier dialog of parcels and areas (its layout is vl_pkl_tunnusFrm.ui): the label
// Tunnus, the edit box edit1, OKBtn and CancelBtn. The captions follow the language when it is
// shown. The sample-number dialog derives from it.
#include <QDialog>
#include <QString>


class QLabel;
class QLineEdit;
class QPushButton;

class Tvl_pkl_tunnusForm : public QDialog {
    Q_OBJECT
public:
    explicit Tvl_pkl_tunnusForm(QWidget *parent = nullptr);
    ~Tvl_pkl_tunnusForm() override;

    QLabel *Tunnus = nullptr;
    QLineEdit *edit1 = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;
    // A window title that replaces the language's one (for callers that ask something else).
    QString Otsikko;

    // Shows the dialog modally (through the dialog seam) with tunnus in edit1; on OK tunnus
    // takes the text entered.
    static bool Kysy(QString &tunnus, const QString &otsikko, QWidget *parent = nullptr);

protected:
    struct EiAsettelua {};
    // For a derived form that builds its own layout holding the same controls; it calls
    // LiitaOsat once they exist.
    Tvl_pkl_tunnusForm(QWidget *parent, EiAsettelua);
    void LiitaOsat();
    void showEvent(QShowEvent *e) override;
    // On activation: captions by the language, the focus to edit1.
    virtual void Aktivoi();
};
