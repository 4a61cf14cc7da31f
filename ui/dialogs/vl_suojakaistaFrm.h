#pragma once
// The buffer-strip dialog: the strip's width in metres.
#include "ui_vl_suojakaistaFrm.h"

#include <QDialog>
#include <QString>


class Tvl_suojakaistaForm : public QDialog, public Ui::vl_suojakaistaForm {
    Q_OBJECT
public:
    explicit Tvl_suojakaistaForm(QWidget *parent = nullptr);

    // OK: the width check (a width over 3 m is warned of), then the dialog closes with OK.
    void OKButtonClick();

    // Shows the dialog modally with leveys in the field; on OK leveys takes the text entered.
    // It runs through the dialog seam (ui/dialogs/vl_dialogisauma.h).
    static bool Kysy(QString &leveys, QWidget *parent = nullptr);
};
