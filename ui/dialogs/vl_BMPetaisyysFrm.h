#pragma once
// The scale-bar length dialog of the picture-scale tool (vl_BMPetaisyysFrm.ui).
#include "ui/dialogs/vl_etaisyysFrm.h"

class Tvl_BMPetaisyysForm : public TEtaisyysPohja {
    Q_OBJECT
public:
    explicit Tvl_BMPetaisyysForm(QWidget *parent = nullptr);
    static std::span<const Kuvateksti> Kuvatekstit();
};
