#pragma once
// The print window: a preview of one printer page with the map, the frame, the scale bar,
// the north arrow, the title block and the title; moving and zooming the map (or moving the
// arrow) in the preview, the print settings and the print itself.
//
// The preview and the page draw the layers through the same canvas code as the screen, with
// YN_Esikatselu set for the preview and YN_Tulostus (with YN_Varit and Viivaleveys) for the
// page. A page printed to a file is a PDF at 600 dpi, written through the checked file writer: a cancelled
// or failed print leaves any earlier file as it was. Its scale comes from its resolution; a
// physical printer's from the stored calibration, reminded of at every print while unmeasured.
#include <QDialog>
#include <QImage>
#include <QPoint>
#include <QPrinter>
#include <QString>

#include <functional>
#include <memory>

class QFont;
class QFrame;
class QPushButton;
class QRadioButton;
class QSlider;
class QGroupBox;
class QWidget;
class TCanvas;
class Tvl_print_asetuksetForm;
class Tvl_nimioeditForm;
namespace Ui {
class Tvl_printForm;
}

// The outside dialogs and the progress of printing; tests replace them so that nothing waits
// on a modal loop.
struct TTulostusSaumat {
    std::function<bool()> KirjoitinSaatavilla;                  // a printer (or the PDF writer) can be used
    std::function<bool(QPrinter &, QWidget *)> TulostusDialogi; // the print dialog; false = cancelled
    std::function<bool(QPrinter &, QWidget *)> SivuAsetukset;   // the printer setup dialog
    std::function<bool(QFont &, QWidget *)> FonttiDialogi;      // the font dialog
    std::function<int(QDialog &)> Nayta;                        // a dialog shown modally
    // Progress of a long print in percent; false cancels. -1 ends the job (close the display).
    std::function<bool(int)> Edistyminen;
};
TTulostusSaumat &TulostusSaumat();
// Back to the real dialogs.
void ResetTulostusSaumat();

// The resolution of pages printed to a PDF file.
constexpr int Pdf_Resoluutio = 600;
// A printer that prints to a PDF file: Pdf_Resoluutio and the whole sheet as the page.
void PdfAsetukset(QPrinter &P);

// One print job on the printer, or into its output file when it prints to PDF. piirra draws
// the page of PW x PH device pixels; when it returns false, or the user cancels the progress
// (shown when arvio, the expected number of drawing calls, is above 0), the job is aborted.
// True when the page was printed.
using TSivunPiirto = std::function<bool(TCanvas &C, int PW, int PH)>;
bool Tulosta_Tyo(QPrinter &P, int arvio, const TSivunPiirto &piirra);

class Tvl_printForm : public QDialog {
    Q_OBJECT
public:
    // The settings dialog and the editor are the program's ones when they exist, else its own.
    explicit Tvl_printForm(QWidget *parent = nullptr);
    ~Tvl_printForm() override;

    QPoint PohjNuoli{30, 30}; // top of the north arrow, preview pixels
    int x_PVW = 500, y_PVH = 400;
    QString mittakaava_text;  // the scale denominator last worked out
    QPrinter Printer{QPrinter::HighResolution};

    Tvl_print_asetuksetForm *Asetukset = nullptr;
    Tvl_nimioeditForm *Editori = nullptr;

    QFrame *Kehys = nullptr, *Kehys2 = nullptr;
    QWidget *PrintView = nullptr;
    QGroupBox *Siirra = nullptr;
    QRadioButton *SiirraKartta = nullptr, *SiirraNuoli = nullptr;
    QSlider *Maara = nullptr;
    QPushButton *ylosButton = nullptr, *alasButton = nullptr, *vasemmalleButton = nullptr, *OikealleButton = nullptr,
                *suurennaButton = nullptr, *pienennaButton = nullptr, *AsetuksetButton = nullptr,
                *TulostaButton = nullptr, *SuljeButton = nullptr, *MittakaavaButton = nullptr;

    void FormCreate();
    void FormActivate();
    void Sovita_esikatselu();
    // Renders the preview image (never inside a paint) and repaints the box.
    void PrintViewPaint();
    void TulostaButtonClick();
    void AsetuksetButtonClick();
    void SuljeButtonClick();
    // The arrow buttons: dx, dy of -1, 0 or 1 (dy -1 is up).
    void SiirraClick(int dx, int dy);
    void suurennaClick();
    void pienennaClick();
    // The window's keys; true when consumed.
    bool KeyDown(int key);

    // Draws the page: the map, the frame and the overlays. False when the job is to be dropped.
    // tiedostonDpi above 0: the page goes to a file of that resolution, whose scale is exact
    // (1000 pixels are 25 400 / dpi mm) and never the stored calibration of a physical printer.
    bool PiirraSivu(TCanvas &C, int PW, int PH, int tiedostonDpi = 0);
    // The page in device pixels of the printer as it is set up.
    int SivuLeveys() const;
    int SivuKorkeus() const;
    const QImage &Esikatselu() const { return m_kuva; }

protected:
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    struct TKalibrointi {
        QString teksti;      // as the box shows it
        bool luku = false;   // the text is a number
        long double c = 0;   // mm for 1000 printer pixels
        bool muistutus = false;
    };
    TKalibrointi lueKalibrointi();
    void muistuta();
    void piirraPaalle(TCanvas &C, int W, int H, double q, bool paperilla, long double pz, int tiedostonDpi = 0);

    std::unique_ptr<Ui::Tvl_printForm> ui;
    std::unique_ptr<Tvl_print_asetuksetForm> m_omaAsetukset;
    std::unique_ptr<Tvl_nimioeditForm> m_omaEditori;
    QImage m_kuva;
    bool m_muistutettu = false; // the preview's calibration reminder was shown in this opening
    bool m_muistutusJonossa = false;
};

// The process-wide windows: the print window (made on the first print command) and the
// settings dialog and editor (made when printing is installed).
extern Tvl_printForm *vl_printForm;
extern Tvl_print_asetuksetForm *vl_print_asetuksetForm;
extern Tvl_nimioeditForm *vl_nimioeditForm;

// The print command: with a printer, the print window (made the first time) shown modally and
// the map repainted afterwards; without one Msg_Ei_Kirjoitinta.
void TulostaKomento(QWidget *parent);
// Connects the main window's print buttons ("TulostaButton", "Tulosta2Button") and menu items
// ("mmi_tulosta", the action "Tulosta") to the print command and makes the settings dialog and
// the editor; all of them go with the window.
void AsennaTulostus(QWidget &w);
// Frees the print windows.
void PuraTulostus();
