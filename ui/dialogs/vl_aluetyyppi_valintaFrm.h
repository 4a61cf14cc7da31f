#pragma once
// The area-hatch chooser (vl_aluetyyppi_valintaFrm.ui): the radio group AluetyyppiRadio in two
// columns whose item index is the hatch type, OKBtn and CancelBtn.
#include <QDialog>

class QGroupBox;
class QPushButton;

class Tvl_aluetyyppi_valintaform : public QDialog {
    Q_OBJECT
public:
    explicit Tvl_aluetyyppi_valintaform(QWidget *parent = nullptr);
    ~Tvl_aluetyyppi_valintaform() override;

    bool YN_OK = false;
    int AlueTyyppi = 0;

    QGroupBox *AluetyyppiRadio = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;

    int ItemIndex() const;
    void SetItemIndex(int i);

protected:
    void showEvent(QShowEvent *e) override;

private:
    void Aktivoi();
};

// The one chooser, made with the main window (null before and after it).
extern Tvl_aluetyyppi_valintaform *vl_aluetyyppi_valintaform;
