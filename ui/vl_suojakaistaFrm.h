#pragma once
// The buffer-strip dialog: the strip's width in metres.
#include "ui_vl_suojakaistaFrm.h"

#include <QDialog>
#include <QString>

#include <functional>

class Tvl_suojakaistaForm : public QDialog, public Ui::vl_suojakaistaForm {
    Q_OBJECT
public:
    explicit Tvl_suojakaistaForm(QWidget *parent = nullptr);

    // OK: the width check (a width over 3 m is warned of), then the dialog closes with OK.
    void OKButtonClick();

    // Shows the dialog modally with leveys in the field; on OK leveys takes the text entered.
    // Without a responder, on a platform that cannot show windows, the answer is Cancel.
    static bool Kysy(QString &leveys, QWidget *parent = nullptr);
    // Tests: the responder gets the dialog instead of its modal run (ui/vl_lomake.h).
    using Vastaaja = std::function<void(Tvl_suojakaistaForm &)>;
    static Vastaaja SetVastaaja(Vastaaja v); // returns the one it replaces
};
