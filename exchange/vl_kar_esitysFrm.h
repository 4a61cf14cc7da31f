#pragma once
// The code grid of the survey overlay: which codes of a KAR file are shown, as crosses
// ("Piste") or lines ("Viiva").
#include "exchange/vl_kar_luku.h"

#include "ui_vl_kar_esitysFrm.h"

#include <QDialog>
#include <QString>

#include <vector>

class Tvl_kar_esitysForm : public QDialog, public Ui::vl_kar_esitysForm {
    Q_OBJECT
public:
    explicit Tvl_kar_esitysForm(QWidget *parent = nullptr);

    int SelectRow = -1; // the grid row whose code is being chosen from the codes list

    // Adds to the codes list, first appearance first, each text of columns 14-18 of the file's
    // lines that it does not hold yet (codes of earlier files stay).
    void Lue_KAR_tiedosto_Lajit(const QString &tied);
    // The rows below the header that hold a code.
    std::vector<TKARLajiRivi> Rivit() const;
    // A click in the grid: "Näytä" and "Tyyppi" toggle, "Laji" shows the codes list.
    void SoluKlikattu(int rivi, int sarake);
    // A code chosen from the list goes into SelectRow, shown and as a line.
    void LajiValittu(const QString &laji);
    void FormActivate();

protected:
    void showEvent(QShowEvent *e) override;

private:
    void aseta(int rivi, int sarake, const QString &teksti);
    QString solu(int rivi, int sarake) const;
};
