#include "model/vl_global.h"

bool YN_Tulostus = false;
bool YN_Esikatselu = false;
bool YN_Varit = true;
bool YN_KokoKartta_Piirto = false;
bool YN_Muokkaustaso_Piirto = false;
bool YN_uudempi_kartta = false;
bool YN_uudempi_taso = false;
bool YN_Metsamoodi = false;
bool YN_Peltomoodi = false;
bool YN_PAP_Naytto = false;
bool YN_Kuva_Siirto = false;
int32_t Viivaleveys = 1;
int32_t Viivaleveys2 = 1;

bool Kieli_Suomi = true;
bool Kieli_Ruotsi = false;
bool Kieli_Muu = false;

void SetKieli(TKieli kieli)
{
    Kieli_Suomi = kieli == TKieli::Suomi;
    Kieli_Ruotsi = kieli == TKieli::Ruotsi;
    Kieli_Muu = kieli == TKieli::Muu;
}
