#pragma once
// The program settings dialog "Velmoran asetukset": every setting of VL3.INI the user may
// change, on four pages; OK writes them to VL3.INI in VL3_DIR. What the dialog changes in the
// main window at once ("Alkuperäiset asetukset") and the figure-type choosers reach it through
// the hooks below, which the main window fills.
#include "platform/vl_canvas.h"
#include "ui_vl_asetus_frm.h"

#include <QDialog>
#include <QFont>
#include <QString>

#include <functional>

class QRadioButton;

class Tvl_asetus_form : public QDialog, public Ui::vl_asetus_form {
    Q_OBJECT
public:
    explicit Tvl_asetus_form(QWidget *parent = nullptr);

    // The figure defaults from Asetus_Oletus_* and Asetus_Oletusfontti (called before showing).
    void Set_Oletusarvot();
    // Every control from its variable, the sample texts from the state's fonts, the captions.
    void FormActivate();
    // Variables from the controls, then VL3.INI written; the dialog closes with OK. A file that
    // cannot be written is told to the user and the dialog still closes (the variables hold).
    void OKButtonClick();
    // "Alkuperäiset asetukset": boxes, seven variables and the main window at once, and [Setup]
    // Vierityspalkit and Painikevalikko written at once. Cancel keeps all of it.
    void AlkuperaisetButtonClick();
    // "Näytön mittakaava": the screen-scale calibration dialog.
    void MittakaavaButtonClick();
    // The hidden "Ikkunoiden koot": the window-size dialog.
    void IkkunakootButtonClick();

    // The figure defaults being edited.
    TColor vari = 0;
    int PisteT = 1, ViivaT = 1, Rasteri = 1;
    QFont Fontti;

    // Hooks of the main window. Alkuperaiset: the overview off and hidden at (0, 0), the scroll
    // bars and the wide button bar shown. The choosers start at the value and change it on OK
    // (true); an unset chooser leaves its button disabled. Dialogit: the calibration and
    // window-size dialogs.
    std::function<void()> Alkuperaiset_Paaikkunaan;
    std::function<bool(int &)> ValitsePistetyyppi, ValitseViivatyyppi, ValitseRasteri;
    std::function<void()> NaytaMittakaava, NaytaIkkunakoot;

    // The text of a setting's item index in a radio group (-1 when none is chosen).
    static int RadioIndex(const QList<QRadioButton *> &ryhma);

protected:
    void showEvent(QShowEvent *e) override;

private:
    void Tekstit();
    void NaytaVari();
    void NaytaFontti();
    void ValitseMallifontti(QLabel *malli);
    QList<QRadioButton *> Naytonohjain() const;
    QList<QRadioButton *> Kieli() const;
};

// The settings file's text of the calibration ("12.20": 2 decimals, a point).
QString Mittakaavajana_Teksti(long double arvo);
