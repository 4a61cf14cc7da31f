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
class QPushButton;
class QStatusBar;
class QWidget;
class TKuvio;

namespace Ui {
class Tvl_tike_xml_form;
}

class Tvl_tike_xml_form : public QDialog {
    Q_OBJECT
public:
    explicit Tvl_tike_xml_form(QWidget *parent = nullptr);
    ~Tvl_tike_xml_form() override;

    QPushButton *Button1 = nullptr;   // "Lue tiedostosta"
    QPushButton *Button5 = nullptr;   // "Tarkista" (never shown)
    QComboBox *ComboBox1 = nullptr;   // the parcels read
    QWidget *PaintBox1 = nullptr;     // the preview
    QStatusBar *StatusBar1 = nullptr;

    QString FileName;                       // the file read
    std::vector<Tperuslohko> peruslohkoList; // the parcel records in file order
    int Taso = -1;                          // the edit layer's index, -1 when none
    QString piirtoPeruslohkotunnus_nimi;    // the combo text of the parcel to preview
    QString piirtoPeruslohkotunnus;         // that text up to its first blank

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

private:
    std::unique_ptr<Ui::Tvl_tike_xml_form> ui;
};

// The one agency XML window, made on first use.
Tvl_tike_xml_form &vl_tike_xml_form(QWidget *parent = nullptr);
// The main window's command: shows the agency XML window.
void NaytaTikeXMLIkkuna(QWidget *parent = nullptr);
