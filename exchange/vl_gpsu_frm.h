#pragma once
// The GPSU text file window: every group previewed and transferred at once.
#include "exchange/vl_gps_luku_frm.h"

#include <memory>

namespace Ui {
class Tvl_gpsu_form;
}

class Tvl_gpsu_form : public Tvl_gps_lukuform {
    Q_OBJECT
public:
    explicit Tvl_gpsu_form(QWidget *parent = nullptr);
    ~Tvl_gpsu_form() override;

protected:
    void Kielet() override;

private:
    std::unique_ptr<Ui::Tvl_gpsu_form> ui;
};

// The one GPSU window, made on first use.
Tvl_gpsu_form &vl_gpsu_form(QWidget *parent = nullptr);
