#pragma once
// The Garmin MapSource text file window: groups listed in a choice, the chosen group previewed
// and transferred alone, or every group at once.
#include "exchange/vl_gps_luku_frm.h"

#include <memory>

class QComboBox;
class QLabel;

namespace Ui {
class Tvl_garmin_gps_form;
}

class Tvl_garmin_gps_form : public Tvl_gps_lukuform {
    Q_OBJECT
public:
    explicit Tvl_garmin_gps_form(QWidget *parent = nullptr);
    ~Tvl_garmin_gps_form() override;

    QPushButton *Button4 = nullptr; // transfer the chosen group
    QComboBox *ComboBox1 = nullptr; // the groups' names
    QLabel *jalkiLabel = nullptr;

    void putsaa() override;
    // Transfers the chosen group; the window stays open.
    void Button4Click();

protected:
    void Kielet() override;
    bool Esikatseltava(const Tjalki &J) const override;
    void Nimet(const QStringList &nimet) override;

private:
    std::unique_ptr<Ui::Tvl_garmin_gps_form> ui;
};

// The one Garmin window, made on first use.
Tvl_garmin_gps_form &vl_garmin_gps_form(QWidget *parent = nullptr);
