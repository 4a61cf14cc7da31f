#pragma once
// The Magellan text file window: every group previewed and transferred at once.
#include "exchange/vl_gps_luku_frm.h"

#include <memory>

namespace Ui {
class Tvl_magellan_gps_form;
}

class Tvl_magellan_gps_form : public Tvl_gps_lukuform {
    Q_OBJECT
public:
    explicit Tvl_magellan_gps_form(QWidget *parent = nullptr);
    ~Tvl_magellan_gps_form() override;

protected:
    void Kielet() override;

private:
    std::unique_ptr<Ui::Tvl_magellan_gps_form> ui;
};

// The one Magellan window, made on first use.
Tvl_magellan_gps_form &vl_magellan_gps_form(QWidget *parent = nullptr);
