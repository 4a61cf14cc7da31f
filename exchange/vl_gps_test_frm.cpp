/*
 * Converts coordinates between the fields of a test dialog, which serve as both input and output.
 * Each button reads one set of fields and overwrites others, so results can be carried on: the
 * Magellan button fills the WGS84 fields, from which Button1 computes KKJ. No map or layer is
 * touched.
 */
#include "exchange/vl_gps_test_frm.h"

#include "ui_vl_gps_test_frm.h"

#include "exchange/vl_gps.h"
#include "model/vl_global.h"
#include "platform/vl_format.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// A number of the field (a decimal comma taken as a point), 0 when it is none.
long double arvo(const QLineEdit *e) { return TextToFloatOrZero(CommaToPoint(e->text().trimmed())); }

QString asteet(long double rad, int desimaalit) { return vl::formatFixed(Rad_to_Deg(rad), desimaalit); }

// In radians, as the grid conversions take it; the ETRS-TM35FIN central meridian is used for the
// KKJ grid too.
const long double CM = Deg_to_Rad(Gps_TM35FIN_CM);

} // namespace

Tvl_gps_test_form::Tvl_gps_test_form(QWidget *parent) : QDialog(parent), ui(std::make_unique<Ui::Tvl_gps_test_form>())
{
    ui->setupUi(this);
    // The pointers are copies of those in ui, which are set only once setupUi has run.
    w_la = ui->w_la;
    w_lo = ui->w_lo;
    k_la = ui->k_la;
    k_lo = ui->k_lo;
    k_x = ui->k_x;
    k_y = ui->k_y;
    Magellan_N = ui->Magellan_N;
    Magellan_E = ui->Magellan_E;
    Button1 = ui->Button1;
    Button2 = ui->Button2;
    test = ui->test;
    Button4 = ui->Button4;
    Button5 = ui->Button5;
    connect(Button1, &QPushButton::clicked, this, &Tvl_gps_test_form::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Tvl_gps_test_form::Button2Click);
    connect(test, &QPushButton::clicked, this, &Tvl_gps_test_form::testClick);
    connect(Button4, &QPushButton::clicked, this, &Tvl_gps_test_form::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &Tvl_gps_test_form::Button5Click);
}

// Defined here because unique_ptr needs the complete Ui type to delete it, and the header only
// declares that type.
Tvl_gps_test_form::~Tvl_gps_test_form() = default;

void Tvl_gps_test_form::Button1Click()
{
    long double la, lo, N, E;
    WGS84_to_KKJ(Deg_to_Rad(arvo(w_la)), Deg_to_Rad(arvo(w_lo)), la, lo);
    k_la->setText(asteet(la, 8));
    k_lo->setText(asteet(lo, 8));
    // Uses the unrounded la and lo, not the eight decimals shown. k_x takes the northing and k_y
    // the easting.
    KKJ_to_KKJxy(la, lo, CM, Gps_KKJ_Kaista, N, E);
    k_x->setText(vl::formatFixed(N, 0));
    k_y->setText(vl::formatFixed(E, 0));
}

void Tvl_gps_test_form::Button2Click()
{
    long double la, lo, wla, wlo;
    // Starts from the grid fields, so after Button1 the whole metres shown there limit how closely
    // the first values return.
    KKJxy_to_KKJ(arvo(k_x), arvo(k_y), CM, Gps_KKJ_Kaista, la, lo);
    k_la->setText(asteet(la, 8));
    k_lo->setText(asteet(lo, 8));
    KKJ_to_WGS84(la, lo, wla, wlo);
    w_la->setText(asteet(wla, 8));
    w_lo->setText(asteet(wlo, 8));
}

void Tvl_gps_test_form::testClick()
{
    k_x->setText(QStringLiteral("6972207"));
    k_y->setText(QStringLiteral("3288986"));
}

void Tvl_gps_test_form::Button4Click()
{
    // Start at 0 because the results of the two calls are not looked at. "6128.99700" means 61
    // degrees 28.997 minutes, so 61 + 28.997 / 60 gives 61.4832833333.
    long double n = 0, e = 0;
    Gps_AsteetMinuutit(Magellan_N->text(), n);
    Gps_AsteetMinuutit(Magellan_E->text(), e);
    w_la->setText(vl::formatFixed(n, 10));
    w_lo->setText(vl::formatFixed(e, 10));
}

void Tvl_gps_test_form::Button5Click()
{
    Magellan_N->setText(QStringLiteral("6128.99700"));
    Magellan_E->setText(QStringLiteral("02140.55900"));
}
