#pragma once
// The detached overview "Näkymä": a small stay-on-top tool window holding the white panel
// OmaForm_Nakyma_Panel that the main window moves the overview's paint box into.
#include "ui_vl_nakymaFrm.h"

#include <QWidget>

#include <functional>

class Tvl_nakymaForm : public QWidget, public Ui::vl_nakymaForm {
    Q_OBJECT
public:
    explicit Tvl_nakymaForm(QWidget *parent = nullptr);

    // Top, left, height and width from Asetus_Nakyma_* (a stored 0 size keeps the designed one).
    void FormCreate();
    // The caption: "Vyn" in Swedish, else "Näkymä".
    void FormActivate();

    // The main window's part: the window closed by the user; a double click on the panel.
    std::function<void()> FormClose;
    std::function<void()> OmaForm_Nakyma_PanelDblClick;

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void moveEvent(QMoveEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void Talteen();
};
