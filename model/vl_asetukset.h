#pragma once
// The settings of VL3.INI: one program-wide variable per key, named after the key.
// Filled at start by the settings reader (ui/dialogs/vl_startup) and written back by the settings
// dialogs, the window-size dialog, the print settings and the main window's close handler.
// The initial values are the defaults of a missing key.
#include <QFont>
#include <QString>
#include <cstdint>

// [Setup]
extern bool Asetus_Painikevalikko;      // "Painikevalikko": wide button bar (true) or narrow bar
extern bool Asetus_Vasenreunaikkunat;   // "Vasenreunaikkunat": always true after reading
extern bool Asetus_WMS;                 // "WMS"
extern QString Asetus_WMS_URI;          // "WMS_URI"
extern bool Asetus_Kokokartta;          // "Kokokartta": overview shown
extern int32_t Asetus_Nakyma_T;         // "Näkymä_T": top of the detached overview window
extern int32_t Asetus_Nakyma_L;         // "Näkymä_L": left
extern int32_t Asetus_Nakyma_W;         // "Näkymä_W": width
extern int32_t Asetus_Nakyma_H;         // "Näkymä_H": height
extern bool Asetus_Vierityspalkit;      // "Vierityspalkit": map scroll bars shown
extern int32_t Asetus_PL1;              // "PL1"
extern bool Asetus_Tartuntapiste;       // "Tartuntapiste": snapping on
extern bool Asetus_PL_lapinakyva;       // "PL läpinäkyvä": base parcels drawn transparent
extern bool Asetus_Vilj_zoomall;        // "Vilj-zoomall"

// Set true by the settings reader without a key.
extern bool YN_Karttaikkuna_Auki;       // the maps panel is open
extern bool YN_Tasoikkuna_Auki;         // the layers panel is open
extern bool YN_Tike_XML;                // agency XML import in use

// [Linkki]
extern bool Asetus_Linkki;              // "Linkki": DDE link with the field-subsidy program
extern bool Asetus_Linkki_Honkamoon;    // "Linkki Honkamoon": DDE link with the forest-subsidy program
extern bool Asetus_Pinta_ala_tarkistus; // "Pinta-ala tarkistus"
extern bool Asetus_BMP_kuvat_Sarkamoon; // "BMP -kuvat Sarkamoon"

// [Näyttö]
extern int32_t Asetus_Naytonohjainlaatu; // "Näytönohjainlaatu": display quality 0, 1 or 2: chooses the pixel clamp box
extern bool Asetus_Rasteritulkki_ikkuna; // "Rasteritulkki ikkuna"
extern bool Asetus_Nakyma_ikkuna;        // "Näkymä ikkuna": overview in a detached window
extern bool Asetus_KL_viivaleveys;       // "KL-viivaleveys"
extern long double Asetus_Naytto_Mittakaavajana; // "Mittakaavajana": on-screen scale-calibration length, always > 0

// [Ikkunakoko]
extern int32_t Asetus_Vasenreunaleveys; // "Vasenreunaleveys": left panel width (a stored 0 reads as 200)
extern int32_t Asetus_Karttakorkeus;    // "Karttakorkeus": maps panel height
extern int32_t Asetus_Tasokorkeus;      // "Tasokorkeus": layers panel height
extern bool Asetus_Talleta_koko;        // "Talleta koko": the close handler writes the window size
extern int32_t Asetus_Velmora_leveys;   // "Velmora leveys": main window width
extern int32_t Asetus_Velmora_korkeus;  // "Velmora korkeus": main window height
extern QString Asetus_Velmora_tila;     // "Velmora tila": "Maximized" or "Normal"

// [Tulostus]
extern QString Asetus_Nimio;            // "Nimiö": title-block file for printing
extern bool Asetus_Leveatviivat;        // "Leveatviivat": wide lines on prints

// [Printteri]
extern long double Asetus_Printteri_Mittakaavajana; // "Mittakaavajana"

// [Printeri] "Mittakaavajana": the printer's calibration as the print forms keep it, text as
// stored; null when the key is missing.
extern QString Asetus_Printeri_Mittakaavajana;

// [Oletusarvot]: defaults of new and imported figures
extern int32_t Asetus_Oletus_Vari;        // "Väri" (TColor)
extern int32_t Asetus_Oletus_Pistetyyppi; // "Pistetyyppi"
extern int32_t Asetus_Oletus_Viivatyyppi; // "Viivatyyppi"
extern int32_t Asetus_Oletus_Rasteri;     // "Rasteri"
extern QFont Asetus_Oletusfontti;         // "Fontti_Nimi", "Fontti_Koko": name and point size, no style

// [Linkki näytä]: which link data the map shows
extern bool Asetus_LinkkiNayta_Virallinen_PL; // "Virallinen PL"
extern bool Asetus_LinkkiNayta_Virallinen_KL; // "Viralallinen KL" (the key is spelled so)
extern bool Asetus_LinkkiNayta_Nimi;          // "Nimi"
extern bool Asetus_LinkkiNayta_Pinta_ala;     // "Pinta-ala"
extern bool Asetus_LinkkiNayta_Kasvi;         // "Kasvi"
extern bool Asetus_LinkkiNayta_Lajike;        // "Lajike"
extern bool Asetus_LinkkiNayta_Ravinne;       // "Ravinne"
extern bool Asetus_LinkkiNayta_Teksti;        // "Teksti"
extern bool Asetus_LinkkiNayta_Rasteri;       // "Rasteri"
extern bool Asetus_LinkkiNayta_Pylvaan_arvo;  // "Pylvään arvo"

// Puts every variable above back to its default (the value of a missing key).
void ResetAsetukset();
