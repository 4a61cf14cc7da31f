#pragma once
// The screen-scale calibration "Näytön mittakaava-asetukset": a line 500 pixels long and the
// length the user measured of it on the screen, in centimetres.
#include "ui_vl_mk_jana_frm.h"

#include <QDialog>

class Tvl_mk_jana_form : public QDialog, public Ui::vl_mk_jana_form {
    Q_OBJECT
public:
    explicit Tvl_mk_jana_form(QWidget *parent = nullptr);

    // The box from Asetus_Naytto_Mittakaavajana (2 decimals), the captions by language.
    void FormActivate();
    // The box's text, a comma as a point, stored with SetScreenScaleLength; the dialog closes.
    void OKButtonClick();

    // The calibration line in the dialog's logical pixels: x 35..535 at this y.
    int JanaY() const;
    static constexpr int JanaAlku = 35, JanaLoppu = 535;

protected:
    void showEvent(QShowEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
};
