#pragma once
// The view of a KAR file as text, and the COR writer.
#include "exchange/vl_kar_luku.h"

#include "ui_vl_kar_tiedostoFrm.h"

#include <QDialog>
#include <QString>

class Tvl_kar_tiedostoForm : public QDialog, public Ui::vl_kar_tiedostoForm {
    Q_OBJECT
public:
    explicit Tvl_kar_tiedostoForm(QWidget *parent = nullptr);

    // The file's lines into the memo; false (and the memo emptied) when it cannot be read.
    bool Lataa(const QString &tied);
    TCORKentat Kentat() const;
    // "Tee COR -tiedosto": a file name asked, an existing file replaced only after Yes.
    // False when nothing was written.
    bool TeeCOR();
    void FormActivate();

protected:
    void showEvent(QShowEvent *e) override;
};
