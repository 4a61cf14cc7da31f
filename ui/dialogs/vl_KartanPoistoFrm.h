#pragma once
// The remove-map dialog (its layout is vl_KartanPoistoFrm.ui): the map's file name Poistokartta,
// the list Tasot_ListBox of its layers, the radio group PoistoRadio ("Poistetaan myös tasot",
// "Ei poisteta  tasotiedostoja") and the buttons PoistoBtn (OK) and PeruutaBtn. Every
// activation selects the second item; the captions follow the language.
#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

class Tvl_KartanPoistoform : public QDialog {
    Q_OBJECT
public:
    explicit Tvl_KartanPoistoform(QWidget *parent = nullptr);
    ~Tvl_KartanPoistoform() override;

    QLabel *Poistokartta = nullptr;
    QListWidget *Tasot_ListBox = nullptr;
    QRadioButton *PoistoRadio0 = nullptr; // "Poistetaan myös tasot"
    QRadioButton *PoistoRadio1 = nullptr; // "Ei poisteta  tasotiedostoja"
    QPushButton *PoistoBtn = nullptr;
    QPushButton *PeruutaBtn = nullptr;

    // The chosen item of PoistoRadio: 0 the layers too, 1 the map file only.
    int PoistoRadioIndex() const;

protected:
    void showEvent(QShowEvent *e) override;

private:
    void Aktivoi();
    QLabel *m_poistetaan = nullptr;
    QLabel *m_tasot = nullptr;
};
