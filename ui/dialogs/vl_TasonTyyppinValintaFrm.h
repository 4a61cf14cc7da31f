#pragma once
// The kind chooser of a new layer "Tasotyypin valinta": the radio group Tasotyyppi, whose item
// index is the chosen kind (items 7 and 8 only in forest-subsidy mode).
#include "ui_vl_TasonTyyppinValintaFrm.h"

#include <QDialog>

class QRadioButton;

class Tvl_TasonTyyppinValintaForm : public QDialog, public Ui::vl_TasonTyyppinValintaForm {
    Q_OBJECT
public:
    explicit Tvl_TasonTyyppinValintaForm(QWidget *parent = nullptr);
    // The chosen item, -1 when none.
    int ItemIndex() const;
    void SetItemIndex(int i);
    // The items shown now.
    int Maara() const;
    // The activation: items in the chosen language, item 0 selected.
    void Aktivoi();

protected:
    void showEvent(QShowEvent *e) override;

private:
    QRadioButton *nappi(int i) const;
};
