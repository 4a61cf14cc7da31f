#pragma once
// The distance dialog of the set-distance tool (vl_etaisyysFrm.ui) and the base it shares with
// the scale-bar length dialog: the labels Label1-Label4, the edit box matka (focused with its
// whole text selected on activation), OKBtn and CancelBtn; captions by the language.
#include <QDialog>
#include <QString>

#include <span>

class QLabel;
class QLineEdit;
class QPushButton;

class TEtaisyysPohja : public QDialog {
    Q_OBJECT
public:
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
    QLineEdit *matka = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;

    // A decimal number with a point or a comma ("12,5"); false for anything else.
    static bool Luku(const QString &teksti, long double &arvo);

    // One caption: the control's object name, its Finnish and Swedish texts.
    struct Kuvateksti {
        const char *Ohjain;
        const char *Fi;
        const char *Sv;
    };

protected:
    explicit TEtaisyysPohja(QWidget *parent) : QDialog(parent) {}
    // Finds the controls of the form set up and connects the buttons.
    void LiitaOsat(std::span<const Kuvateksti> tekstit);
    void showEvent(QShowEvent *e) override;

private:
    std::span<const Kuvateksti> m_tekstit;
};

class Tvl_etaisyysForm : public TEtaisyysPohja {
    Q_OBJECT
public:
    explicit Tvl_etaisyysForm(QWidget *parent = nullptr);
    static std::span<const Kuvateksti> Kuvatekstit();
};
