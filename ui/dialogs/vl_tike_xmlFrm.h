#pragma once
// The agency XML window: reading base parcels from the agency's parcel XML into a list of
// parcel records, the check command for support, and the figures of one parcel on the edit
// layer (the preview and the transfer commands build on these).
#include "link/vl_tike_xml.h"

#include <QDialog>
#include <QString>

#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QStatusBar;
class QWidget;
class TKuvio;

namespace Ui {
class Tvl_tike_xml_form;
}

// What the preview shows of a parcel against the parcel of the same identifier on the map.
struct TTikeEsikatselu {
    const Tperuslohko *Lohko = nullptr; // the first record of the identifier; nothing without
    bool Vanha = false;    // an old parcel was found (its last area part is compared)
    bool Kaukana = false;  // the minimum corners differ by more than 200 m in either axis
    bool Samat = false;    // every point of each has an exactly equal point in the other
    QString Km;            // the distance of the corners in km, one decimal
    QString VanhaTaso, VanhaAla;
    std::vector<XYZ_Type> VanhaPisteet;
    long double VanhaMinX = 0, VanhaMinY = 0;
    long double Mittakaava = 0; // 0: nothing drawn
    struct Teksti {
        int y;
        TColor Vari;
        QString Teksti;
    };
    std::vector<Teksti> Tekstit; // at x 10, in the order written
};
// The preview of the parcel tunnus of Lista on a box of W × H pixels; tasonNimi is the edit layer's.
TTikeEsikatselu TikeEsikatselu(const std::vector<Tperuslohko> &Lista, const QString &tunnus, const QString &tasonNimi,
                               int W, int H);

class Tvl_tike_xml_form : public QDialog {
    Q_OBJECT
public:
    explicit Tvl_tike_xml_form(QWidget *parent = nullptr);
    ~Tvl_tike_xml_form() override;

    QPushButton *Button6 = nullptr;   // "Nouda hallinnon järjestelmästä"
    QPushButton *Button1 = nullptr;   // "Lue tiedostosta"
    QPushButton *Button4 = nullptr;   // move the chosen parcel
    QPushButton *Button2 = nullptr;   // move all
    QPushButton *Button3 = nullptr;   // close
    QLabel *Label1 = nullptr;
    QPushButton *Button5 = nullptr;   // "Tarkista" (never shown)
    QComboBox *ComboBox1 = nullptr;   // the parcels read
    QWidget *PaintBox1 = nullptr;     // the preview
    QStatusBar *StatusBar1 = nullptr;

    QString FileName;                       // the file read
    std::vector<Tperuslohko> peruslohkoList; // the parcel records in file order
    int Taso = -1;                          // the edit layer's index, -1 when none
    QString piirtoPeruslohkotunnus_nimi;    // the combo text of the parcel to preview
    QString piirtoPeruslohkotunnus;         // that text up to its first blank
    QString piirtoPeruslohkonimi;           // the chosen parcel's name
    bool teeUusiKartta = false;             // the chosen parcel lies far from the old one
    std::vector<Tperuslohko> srPeruslohkot; // kept empty

    // The captions of the language (the third keeps the designed ones).
    void AsetaKieli();
    // The WFS fetch of the farm's base parcels through the field-subsidy program.
    void Button6Click();
    // Reads one WFS file: the first clears the window and checks the edit layer.
    bool LueWFS(const QString &tied, bool EkaKutsu_putsaa);
    // Maps the identifiers of the parcels read from WFS and shows the first.
    void wfsSarkamo();
    void ComboBox1Change();
    // The preview of the chosen parcel (also sets piirtoPeruslohkonimi and teeUusiKartta).
    TTikeEsikatselu Esikatselu();
    void Piirra_esikatselu();
    // Moves one parcel onto the layer Taso: its figures, registered with the field-subsidy
    // program when they have no link code. The figures made (hidden ones too).
    std::vector<TKuvio *> Siirra_lohko(const QString &tunnus, const QString &nimi);
    void Button4Click();
    void Button2Click();
    void Button3Click();

    // The read command: asks, checks the edit layer, reads the chosen file, shows the farm
    // data and lists the parcels, then maps the field-subsidy program's identifiers.
    void Button1Click();
    // The check command: reads FileName again and reports the first open line end of each
    // parcel, or that the file passed.
    void Button5Click();
    // The figures of the parcel tunnus on the layer Taso; the last one made, or nullptr.
    TKuvio *Tee_alue(const QString &tunnus);
    // Empties the parcel list, the combo box and the preview choice.
    void putsaa();
    // Asks the preview to be drawn again.
    void PaivitaEsikatselu();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

public:
    // The edit layer when it is a base-parcel layer, else -1 (after the message).
    int muokkausTaso();

private:
    bool varoitus();
    // Siirra_lohko for the records given (all of one identifier, in list order).
    std::vector<TKuvio *> siirra(const std::vector<const Tperuslohko *> &tietueet, const QString &tunnus,
                                 const QString &nimi);
    std::unique_ptr<Ui::Tvl_tike_xml_form> ui;
};

// The one agency XML window, made on first use.
Tvl_tike_xml_form &vl_tike_xml_form(QWidget *parent = nullptr);
// The main window's commands ("Lue Vipu-XML (TIKE)", "Nouda hallinnon peruslohkot"): clears
// the window, checks the edit layer and shows the window modally.
void NaytaTikeXMLIkkuna(QWidget *parent = nullptr);
