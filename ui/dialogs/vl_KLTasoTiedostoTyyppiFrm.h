#pragma once
// The cultivation-year dialog of a new map's growth-parcel layer.
#include "ui_vl_KLTasoTiedostoTyyppiFrm.h"

#include <QDialog>
#include <QString>



class Tvl_KLTasoTiedostoTyyppiform : public QDialog, public Ui::vl_KLTasoTiedostoTyyppiform {
    Q_OBJECT
public:
    explicit Tvl_KLTasoTiedostoTyyppiform(QWidget *parent = nullptr);

    // The captions of the language (the third keeps the designed ones).
    void FormActivate();

    // Shows the window's one year dialog (made on first use) modally through the dialog seam
    // (ui/dialogs/vl_dialogisauma.h); on OK vuosi takes the year text.
    static bool Kysy(QString &vuosi, QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *e) override;
};
