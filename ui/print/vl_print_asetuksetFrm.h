#pragma once
// The print settings dialog: the title and what the page shows, the title-block fields and
// file, and the printer calibration with its test print and the printer setup.
#include <QDialog>
#include <QString>

#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPrinter;
class QPushButton;
class QTabWidget;
class QWidget;
class Tvl_nimioeditForm;
namespace Ui {
class Tvl_print_asetuksetForm;
}

class Tvl_print_asetuksetForm : public QDialog {
    Q_OBJECT
public:
    explicit Tvl_print_asetuksetForm(QWidget *parent = nullptr);
    ~Tvl_print_asetuksetForm() override;

    QTabWidget *Sivut = nullptr;
    QWidget *Tulostus = nullptr, *Nimio = nullptr, *Tulostimen_asetukset = nullptr;
    QLineEdit *OtsikkoEdit = nullptr, *MK_edit = nullptr;
    QPushButton *FonttiButton = nullptr;
    QCheckBox *OtsikkoCheck = nullptr, *PohjoisNuoliCheck = nullptr, *MK_Check = nullptr, *SK = nullptr,
              *leveaviiva_print_check = nullptr, *ei_laser_check = nullptr;
    QLineEdit *kunta = nullptr, *tila = nullptr, *pa = nullptr, *aika = nullptr;
    QPushButton *Kir = nullptr, *muokkaa = nullptr;
    QComboBox *Nimiot = nullptr;
    QLineEdit *mkm_edit = nullptr;
    QPushButton *TulostaJanaButton = nullptr, *TulostimenAsetuksetButton = nullptr;
    QPushButton *OKBtn = nullptr, *CancelBtn = nullptr;

    // The printer of the print window (not owned); the editor of title blocks.
    QPrinter *Printer = nullptr;
    Tvl_nimioeditForm *Editori = nullptr;

    // The calibration text as the settings command put it into mkm_edit; OK writes the box only
    // when it differs from this or the calibration was printed meanwhile.
    QString LadattuMittakaavajana;
    bool JanaTulostettu = false;

    void FormActivate();
    void OKBtnClick();
    void FonttiButtonClick();
    void KirClick();
    void muokkaaClick();
    void TulostaJanaButtonClick();
    void TulostimenAsetuksetButtonClick();
    // "Ei nimiötä" and the *.nim files of the data folder; then the list shows nimi.
    void TaytaNimiot(const QString &nimi);

protected:
    void showEvent(QShowEvent *e) override;

private:
    std::unique_ptr<Ui::Tvl_print_asetuksetForm> ui;
};

// The calibration print on the device: a 500 or 1000 pixel line with its instructions.
class TCanvas;
void Piirra_Mittakaavajana(TCanvas &C, int PW);
