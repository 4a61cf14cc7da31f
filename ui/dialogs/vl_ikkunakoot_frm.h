#pragma once
// The window-size dialog "Velmoran ikkunoiden koot": the left panel's width and the maps and
// layers panels' heights, changed live through the main window's hook.
#include "ui_vl_ikkunakoot_frm.h"

#include <QDialog>

#include <functional>

class Tvl_ikkunakoot_form : public QDialog, public Ui::vl_ikkunakoot_form {
    Q_OBJECT
public:
    explicit Tvl_ikkunakoot_form(QWidget *parent = nullptr);

    // The bars from Asetus_Vasenreunaleveys, Asetus_Karttakorkeus, Asetus_Tasokorkeus; captions.
    void FormActivate();
    // "Alkuperäiset": 200, 60 and 120 on the bars, the panels and the variables at once.
    void AlkuperaisetButtonClick();
    // The variables from the bars; [Ikkunakoko] written. Cancel keeps the panels unstored.
    void OKButtonClick();

    // The main window: left panel width, maps panel height, layers panel height.
    std::function<void(int vasen, int kartta, int taso)> Koot;

protected:
    void showEvent(QShowEvent *e) override;

private:
    void Muuttui();
    bool m_asetetaan = false; // the bars set by code: no resizing
};
