#pragma once
// The picture scale dialog "Kuvan mittakaava": the scale denominator and scan resolution of a
// scanned picture, or one metre a pixel.
#include "ui_vl_kuvaMK_form.h"

#include <QDialog>

class Tvl_kuvaMK_form : public QDialog, public Ui::vl_kuvaMK_form {
    Q_OBJECT
public:
    explicit Tvl_kuvaMK_form(QWidget *parent = nullptr);
    // The item of the radio group metrikartallavalinta: 0 by scale and resolution, 1 one metre a pixel.
    int Valinta() const { return metrikartallavalinta1->isChecked() ? 1 : 0; }

protected:
    void showEvent(QShowEvent *e) override;
};
