#pragma once
// The picture progress window: the caption of the picture being opened and a progress bar.
#include "ui_vl_statusFrm.h"

#include <QString>
#include <QWidget>

class Tvl_statusForm : public QWidget, public Ui::vl_statusForm {
    Q_OBJECT
public:
    explicit Tvl_statusForm(QWidget *parent = nullptr);
    // Shows the window (without taking the focus) with the caption and the percentage.
    void Nayta(const QString &otsikko, int prosentti);
    // "Peruuta" was pressed since the window was last hidden.
    bool Peruttu = false;

protected:
    void hideEvent(QHideEvent *e) override;
};
