#pragma once
// The hidden conversion test window: WGS84 and KKJ latitude and longitude, the KKJ grid and the
// Magellan receiver's degrees and minutes converted into each other.
#include <QDialog>

#include <memory>

class QLineEdit;
class QPushButton;

namespace Ui {
class Tvl_gps_test_form;
}

class Tvl_gps_test_form : public QDialog {
    Q_OBJECT
public:
    explicit Tvl_gps_test_form(QWidget *parent = nullptr);
    ~Tvl_gps_test_form() override;

    QLineEdit *w_la, *w_lo, *k_la, *k_lo, *k_x, *k_y, *Magellan_N, *Magellan_E;
    QPushButton *Button1, *Button2, *test, *Button4, *Button5;

    void Button1Click(); // WGS84 -> KKJ and its grid
    void Button2Click(); // KKJ grid -> KKJ -> WGS84
    void testClick();    // the KKJ test values
    void Button4Click(); // Magellan -> WGS84
    void Button5Click(); // the Magellan test values

private:
    std::unique_ptr<Ui::Tvl_gps_test_form> ui;
};
