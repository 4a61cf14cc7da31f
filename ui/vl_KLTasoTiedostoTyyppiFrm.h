#pragma once
// The cultivation-year dialog of a new map's growth-parcel layer.
#include "ui_vl_KLTasoTiedostoTyyppiFrm.h"

#include <QDialog>
#include <QString>

#include <functional>

class Tvl_KLTasoTiedostoTyyppiform : public QDialog, public Ui::vl_KLTasoTiedostoTyyppiform {
    Q_OBJECT
public:
    explicit Tvl_KLTasoTiedostoTyyppiform(QWidget *parent = nullptr);

    // Shows the dialog modally; on OK vuosi takes the year text. Without a responder, on a
    // platform that cannot show windows, the answer is Cancel.
    static bool Kysy(QString &vuosi, QWidget *parent = nullptr);
    // Tests: the responder gets the dialog instead of its modal run (ui/vl_lomake.h).
    using Vastaaja = std::function<void(Tvl_KLTasoTiedostoTyyppiform &)>;
    static Vastaaja SetVastaaja(Vastaaja v); // returns the one it replaces
};
