/*
 * Holds the storage and default values of the program's settings as plain globals that other code
 * reads and assigns directly. Each default stands twice: in the initialiser that applies at
 * program start and in ResetAsetukset, which brings a running program back to the same state. The
 * two lists must be changed together, or a reset would give other values than a fresh start.
 * Nothing here loads, saves or range-checks a value, or tells a window that one changed.
 */
#include "model/vl_asetukset.h"

bool Asetus_Painikevalikko = true;
bool Asetus_Vasenreunaikkunat = true;
bool Asetus_WMS = false;
QString Asetus_WMS_URI;
bool Asetus_Kokokartta = false;
int32_t Asetus_Nakyma_T = 0;
int32_t Asetus_Nakyma_L = 0;
int32_t Asetus_Nakyma_W = 0;
int32_t Asetus_Nakyma_H = 0;
bool Asetus_Vierityspalkit = true;
int32_t Asetus_PL1 = 1;
bool Asetus_Tartuntapiste = true;
bool Asetus_PL_lapinakyva = true;
bool Asetus_Vilj_zoomall = false;

bool YN_Karttaikkuna_Auki = true;
bool YN_Tasoikkuna_Auki = true;
bool YN_Tike_XML = true;

bool Asetus_Linkki = true;
bool Asetus_Linkki_Honkamoon = true;
bool Asetus_Pinta_ala_tarkistus = true;
bool Asetus_BMP_kuvat_Sarkamoon = true;

int32_t Asetus_Naytonohjainlaatu = 0;
bool Asetus_Rasteritulkki_ikkuna = true;
bool Asetus_Nakyma_ikkuna = true;
bool Asetus_KL_viivaleveys = true;
long double Asetus_Naytto_Mittakaavajana = 20.0L;

int32_t Asetus_Vasenreunaleveys = 200;
int32_t Asetus_Karttakorkeus = 60;
int32_t Asetus_Tasokorkeus = 120;
bool Asetus_Talleta_koko = true;
int32_t Asetus_Velmora_leveys = 800;
int32_t Asetus_Velmora_korkeus = 555;
QString Asetus_Velmora_tila = QStringLiteral("Normal");

QString Asetus_Nimio;
bool Asetus_Leveatviivat = true;

long double Asetus_Printteri_Mittakaavajana = 20.0L;
// Differs from the long double above by one letter (Printeri, Printteri) and is a variable of its
// own. It stays text and starts null, so a missing key can be told from a stored empty one with
// isNull().
QString Asetus_Printeri_Mittakaavajana;

int32_t Asetus_Oletus_Vari = 0;
int32_t Asetus_Oletus_Pistetyyppi = 1;
int32_t Asetus_Oletus_Viivatyyppi = 1;
int32_t Asetus_Oletus_Rasteri = 1;
// A class object built during static initialisation, whose order between source files is not
// fixed; the static initialisers of other files must not read it.
QFont Asetus_Oletusfontti(QStringLiteral("System"), 10);

bool Asetus_LinkkiNayta_Virallinen_PL = true;
bool Asetus_LinkkiNayta_Virallinen_KL = true;
bool Asetus_LinkkiNayta_Nimi = true;
bool Asetus_LinkkiNayta_Pinta_ala = true;
bool Asetus_LinkkiNayta_Kasvi = true;
bool Asetus_LinkkiNayta_Lajike = true;
bool Asetus_LinkkiNayta_Ravinne = true;
bool Asetus_LinkkiNayta_Teksti = true;
bool Asetus_LinkkiNayta_Rasteri = true;
bool Asetus_LinkkiNayta_Pylvaan_arvo = true;

// Plain assignments in the order of the definitions above. A setting added there but not here
// would keep its old value through a reset.
void ResetAsetukset()
{
    Asetus_Painikevalikko = true;
    Asetus_Vasenreunaikkunat = true;
    Asetus_WMS = false;
    Asetus_WMS_URI.clear();
    Asetus_Kokokartta = false;
    Asetus_Nakyma_T = 0;
    Asetus_Nakyma_L = 0;
    Asetus_Nakyma_W = 0;
    Asetus_Nakyma_H = 0;
    Asetus_Vierityspalkit = true;
    Asetus_PL1 = 1;
    Asetus_Tartuntapiste = true;
    Asetus_PL_lapinakyva = true;
    Asetus_Vilj_zoomall = false;
    YN_Karttaikkuna_Auki = true;
    YN_Tasoikkuna_Auki = true;
    YN_Tike_XML = true;
    Asetus_Linkki = true;
    Asetus_Linkki_Honkamoon = true;
    Asetus_Pinta_ala_tarkistus = true;
    Asetus_BMP_kuvat_Sarkamoon = true;
    Asetus_Naytonohjainlaatu = 0;
    Asetus_Rasteritulkki_ikkuna = true;
    Asetus_Nakyma_ikkuna = true;
    Asetus_KL_viivaleveys = true;
    Asetus_Naytto_Mittakaavajana = 20.0L;
    Asetus_Vasenreunaleveys = 200;
    Asetus_Karttakorkeus = 60;
    Asetus_Tasokorkeus = 120;
    Asetus_Talleta_koko = true;
    Asetus_Velmora_leveys = 800;
    Asetus_Velmora_korkeus = 555;
    Asetus_Velmora_tila = QStringLiteral("Normal");
    Asetus_Nimio.clear();
    Asetus_Leveatviivat = true;
    Asetus_Printteri_Mittakaavajana = 20.0L;
    Asetus_Printeri_Mittakaavajana = QString();
    Asetus_Oletus_Vari = 0;
    Asetus_Oletus_Pistetyyppi = 1;
    Asetus_Oletus_Viivatyyppi = 1;
    Asetus_Oletus_Rasteri = 1;
    // Assigns a whole new font rather than changing name and size, so a bold or italic set on the
    // old one goes too.
    Asetus_Oletusfontti = QFont(QStringLiteral("System"), 10);
    Asetus_LinkkiNayta_Virallinen_PL = true;
    Asetus_LinkkiNayta_Virallinen_KL = true;
    Asetus_LinkkiNayta_Nimi = true;
    Asetus_LinkkiNayta_Pinta_ala = true;
    Asetus_LinkkiNayta_Kasvi = true;
    Asetus_LinkkiNayta_Lajike = true;
    Asetus_LinkkiNayta_Ravinne = true;
    Asetus_LinkkiNayta_Teksti = true;
    Asetus_LinkkiNayta_Rasteri = true;
    Asetus_LinkkiNayta_Pylvaan_arvo = true;
}
