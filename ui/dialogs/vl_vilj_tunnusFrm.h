#pragma once
// The sample-number dialog (vl_vilj_tunnusFrm.ui): the identifier dialog with the button
// Hae_sarkamosta_Button, which asks the field-subsidy program for the sample.
#include "ui/dialogs/vl_pkl_tunnusFrm.h"

class TKuvio;

class Tvl_vilj_tunnusForm : public Tvl_pkl_tunnusForm {
    Q_OBJECT
public:
    explicit Tvl_vilj_tunnusForm(QWidget *parent = nullptr);

    QPushButton *Hae_sarkamosta_Button = nullptr;
    QString text; // the edit box's text on activation
    int Taso = -1; // the layer whose analysis the sample belongs to

    // The argument of the sample request: "<analysis>,<number>" without line breaks, cut so
    // that the whole command stays within the link's 100 characters.
    static QString NayteKysely(const QString &analyysi, const QString &numero);
    // The sample-number edit of a sample point of layer Taso: on OK the figure takes the
    // number with an undo item (udVA_Tunnus_edit) and the map is repainted.
    static void MuutaNumero(TKuvio *k, int Taso, QWidget *parent = nullptr);

protected:
    void Aktivoi() override;

private:
    void HaeSarkamosta();
};
