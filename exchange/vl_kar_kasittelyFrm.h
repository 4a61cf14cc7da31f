#pragma once
// The shift and rotation window of a KAR file: the file's points drawn over the map as an
// overlay while the window is shown, moved with the arrows and turned with the angle, then
// read into the edit layer as moved.
#include "exchange/vl_kar_esitysFrm.h"
#include "exchange/vl_kar_luku.h"
#include "exchange/vl_kar_tiedostoFrm.h"

#include "ui_vl_kar_kasittelyFrm.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class TCanvas;

class Tvl_kar_kasittelyForm : public QDialog, public Ui::vl_kar_kasittelyForm {
    Q_OBJECT
public:
    explicit Tvl_kar_kasittelyForm(QWidget *parent = nullptr);
    ~Tvl_kar_kasittelyForm() override;

    std::vector<TKARPeitePiste> List; // the overlay's points as read
    long double kaanto = 0;           // degrees
    QString KAR_FileName;

    // How the window shows its modal dialogs (the caller gives the program's dialog seam).
    std::function<int(QDialog &)> NaytaModaali;

    // The code grid and the file view it shows.
    Tvl_kar_esitysForm &Esitys();
    Tvl_kar_tiedostoForm &Tiedosto();

    // The main window's "KAR -tiedoston käsittely": a KAR file chosen, the data's centre as the
    // source point, the map point of pixel (100, 100) as the moved point, and the window shown.
    // False when no file was chosen or it cannot be read (the user told).
    bool Avaa();
    // Opens the window on the file (Avaa without the dialog).
    bool AvaaTiedosto(const QString &tied);

    // The overlay is drawn: "Näytä kartalla" is checked and the window is shown.
    bool Piirto_aktiivinen() const;
    // Draws the overlay on the map canvas: crosses of 5 pixels each side, lines point to point.
    void Piirra(TCanvas &C) const;
    // The shift and rotation of the fields.
    TKARSiirto Siirto() const;
    // The step of the arrows in metres and of the turn buttons in degrees.
    long double Askel() const;
    long double KulmaAskel() const;

    // Rebuilds the overlay list from the file and the code grid.
    void Lue_Lista();
    // "Lue siirretty KAR -tiedosto".
    bool LueButtonClick();
    void FormActivate();

protected:
    bool event(QEvent *e) override;

private:
    void siirra(QLineEdit *kentta, long double d);
    void kaanna(long double d);
    std::unique_ptr<Tvl_kar_esitysForm> m_esitys;
    std::unique_ptr<Tvl_kar_tiedostoForm> m_tiedosto;
};

// The overlay of the shift window that exists (none: nothing), drawn last in the map paint.
void KAR_Peite_Piirra(TCanvas &C);
