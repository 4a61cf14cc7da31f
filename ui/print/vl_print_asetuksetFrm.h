#pragma once
// The print settings dialog: the title and what the page shows, the title-block fields and
// file, and the printer calibration with its test print and the printer setup.
#include <QDialog>
#include <QString>

#include <functional>
#include <memory>

class QCheckBox;
class QFont;
class QComboBox;
class QLineEdit;
class QPrinter;
class QPushButton;
class QTabWidget;
class QWidget;
class TCanvas;
class Tvl_nimioeditForm;
namespace Ui {
class Tvl_print_asetuksetForm;
}

// What the dialog uses of the print window's module: its outside dialogs and one print job. The
// print window hands them over; unset, the font, title-block, print and setup buttons do nothing.
struct TAsetustenTulostus {
    std::function<bool(QFont &, QWidget *)> FonttiDialogi;
    std::function<int(QDialog &)> Nayta;
    std::function<bool(QPrinter &, QWidget *)> TulostusDialogi;
    std::function<bool(QPrinter &, QWidget *)> SivuAsetukset;
    // One page printed on the printer (into a PDF when it prints to a file); true when printed.
    std::function<bool(QPrinter &, const std::function<bool(TCanvas &C, int PW, int PH)> &)> Tulosta;
};

class Tvl_print_asetuksetForm : public QDialog {
    Q_OBJECT
public:
    explicit Tvl_print_asetuksetForm(QWidget *parent = nullptr, TAsetustenTulostus tulostus = {});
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
    TAsetustenTulostus m_tulostus;
};

// The calibration print on the device: a 500 or 1000 pixel line with its instructions.
class TCanvas;
void Piirra_Mittakaavajana(TCanvas &C, int PW);
