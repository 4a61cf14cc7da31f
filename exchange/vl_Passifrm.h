#pragma once
// The compass-traverse window "Kompassi-kartoitus": bearings and distances in a grid, the
// traverse drawn in a 204-pixel box with its closing error and area, the compass-rule
// adjustment, and the row file. It does not touch the map.
#include "exchange/vl_passi.h"

#include <QDialog>
#include <QImage>

#include <memory>

namespace Ui {
class TPassiForm;
}
class QAction;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;

class TPassiForm : public QDialog {
    Q_OBJECT
public:
    explicit TPassiForm(QWidget *parent = nullptr);
    ~TPassiForm() override;

    // "Piirrä" and "Tasoita": the traverse of the grid, as read or adjusted.
    void Piirra(bool tasoita);
    // "Lue": a row file into the grid (a file dialog when nimi is empty). False when nothing
    // was read.
    bool Lue(const QString &nimi = QString());
    // "Kirjoita": the grid into a row file (a file dialog when nimi is empty). False when
    // nothing was written; a value that does not fit its field is told and nothing is written.
    bool Kirjoita(const QString &nimi = QString());
    // "Poista rivi" and "Lisää rivi" at Sel_Row.
    void PoistaRivi();
    void LisaaRivi();

    vl::TKulmaYksikko Yksikko() const;
    // The grid's data rows as typed (row 1 first).
    std::vector<vl::TPassiSolut> Solut() const;
    // What the box shows.
    const QImage &Kuva() const { return m_kuva; }

    QTableWidget *MittaGrid = nullptr;
    QRadioButton *Kulma60 = nullptr;
    QRadioButton *Kulma360 = nullptr;
    QRadioButton *Kulma400 = nullptr;
    QPushButton *BitBtn1 = nullptr; // Ulos
    QPushButton *BitBtn2 = nullptr; // Piirrä
    QPushButton *Button1 = nullptr; // Tasoita
    QPushButton *BitBtn3 = nullptr; // Lue
    QPushButton *BitBtn4 = nullptr; // Kirjoita
    QLabel *arvo = nullptr;
    QLabel *AlaArvo = nullptr;
    QLabel *Kartta = nullptr;
    QAction *Poista1 = nullptr;
    QAction *Lis1 = nullptr;
    int Sel_Row = 1; // the data row last clicked, 1..99

private:
    QString kansio() const;
    void tyhjennaKuva();

    std::unique_ptr<Ui::TPassiForm> ui;
    QImage m_kuva;
};

// The window, made once as a child window of owner and shown without blocking it.
TPassiForm *Nayta_PassiForm(QWidget *owner);
