/*
 * Builds the dialog that asks for the distance between two marked points, leaving its behaviour to
 * TEtaisyysPohja and supplying the form and its texts.
 */
#include "ui/dialogs/vl_BMPetaisyysFrm.h"

#include "ui_vl_BMPetaisyysFrm.h"

#include <array>

namespace {

// Each row holds a name, the Finnish text and the Swedish one. Label2 and Label3 form one
// sentence, so translate them together.
const std::array kTekstit = {
    TEtaisyysPohja::Kuvateksti{"vl_BMPetaisyysForm", "Mittakaavajanan pituus", "Mittakaavajanan pituus"},
    TEtaisyysPohja::Kuvateksti{"Label1", "Etäisyys :", "Avstånd:"},
    TEtaisyysPohja::Kuvateksti{"Label2", "Anna kartalle merkitsemiesi pisteiden", "Ange avstånd i meter mellan punkterna"},
    TEtaisyysPohja::Kuvateksti{"Label3", "välinen etäisyys metreinä.", "som du markerat på kartan."},
    TEtaisyysPohja::Kuvateksti{"Label4", "Ohjelma ei siirrä ensin merkittyä pistettä.", "Programmet inte flyttar den först angivna punkten."},
    TEtaisyysPohja::Kuvateksti{"CancelBtn", "Peruuta", "Ångra"},
};

} // namespace

Tvl_BMPetaisyysForm::Tvl_BMPetaisyysForm(QWidget *parent) : TEtaisyysPohja(parent)
{
    Ui::Tvl_BMPetaisyysForm ui;
    ui.setupUi(this);
    // Comes after setupUi, which creates the widgets.
    LiitaOsat(kTekstit);
}

// The span stays valid because kTekstit has static storage.
std::span<const TEtaisyysPohja::Kuvateksti> Tvl_BMPetaisyysForm::Kuvatekstit() { return kTekstit; }
