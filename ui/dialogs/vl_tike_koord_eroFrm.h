#pragma once
// The warning shown before agency parcels are moved onto a map whose parcel of the same
// identifier lies far away: OK goes on, cancel (the default button) stops.
#include <QDialog>

#include <memory>

class QPushButton;

namespace Ui {
class Tvl_tike_koord_ero_Form;
}

class Tvl_tike_koord_ero_Form : public QDialog {
    Q_OBJECT
public:
    explicit Tvl_tike_koord_ero_Form(QWidget *parent = nullptr);
    ~Tvl_tike_koord_ero_Form() override;

    QPushButton *BitBtn1 = nullptr; // OK
    QPushButton *BitBtn2 = nullptr; // cancel

private:
    std::unique_ptr<Ui::Tvl_tike_koord_ero_Form> ui;
};
