/*
 * Shows the distance warning used in Swedish, where BitBtn1 accepts and BitBtn2 rejects.
 */
#include "ui/dialogs/vl_tike_koord_ero_sweFrm.h"

#include "ui_vl_tike_koord_ero_sweFrm.h"

Tvl_tike_koord_ero_swe_Form::Tvl_tike_koord_ero_swe_Form(QWidget *parent) : QDialog(parent), ui(std::make_unique<Ui::Tvl_tike_koord_ero_swe_Form>())
{
    ui->setupUi(this);
    BitBtn1 = ui->BitBtn1;
    BitBtn2 = ui->BitBtn2;
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

// Defined here, where the Ui class is complete and can be deleted.
Tvl_tike_koord_ero_swe_Form::~Tvl_tike_koord_ero_swe_Form() = default;
