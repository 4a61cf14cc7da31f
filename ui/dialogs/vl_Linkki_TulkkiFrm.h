#pragma once
// The legend of the field-subsidy program's data in a window of its own: a sizeable tool window
// that stays on top, with one list of the drawn legend entries and their hatch pictures.
#include "ui_vl_Linkki_TulkkiFrm.h"

#include <QWidget>

class Tvl_Linkki_TulkkiForm : public QWidget, public Ui::Tvl_Linkki_TulkkiForm {
    Q_OBJECT
public:
    explicit Tvl_Linkki_TulkkiForm(QWidget *parent = nullptr);
    // The window to place itself against on its first showing (the main window).
    void AsetaPaaikkuna(QWidget *w) { m_paa = w; }
    bool Sijoitettu() const { return !m_ensimmainen; }

protected:
    // On its first showing only: its right edge 5 pixels inside the main window's right edge,
    // its top 100 pixels below the main window's top.
    void showEvent(QShowEvent *e) override;

private:
    QWidget *m_paa = nullptr;
    bool m_ensimmainen = true;
};
