#pragma once
// User messages and questions, one operation per message.
//
// Each operation picks its text, caption and button captions by the language flags at the
// moment it is called and shows them through MessageDlg:
// - Finnish: the Finnish text and caption; Swedish: the Swedish text and caption as the row
//   gives them (some Swedish rows hold Finnish text, kept as the program shows it);
// - the third language: nothing is shown and a question returns 0, except that the four
//   questions on reading and fetching the agency's parcels show their Finnish text with blank
//   button captions, and the three questions that offer to save changes show their Finnish text
//   with Finnish button captions, so that no change is dropped without asking.
// Information messages return nothing; a question returns the button pressed (6 Yes, 7 No,
// 1 OK, 2 Cancel, 12 All) or 0. Arguments are put into the text unchanged, in one pass.
#include "platform/vl_messagedlg.h"

#include <QString>
#include <QStringList>

#include <cstdint>

enum class TViesti : int {
    Msg_Uusi_Kartta_Ensin,
    Msg_Suojakaista_Yli_3m,
    Msg_Kopiointi_Kuvataso,
    Msg_Kopiointi_Eri_Tyypit,
    Msg_Vilj_Tyyppi_Vari,
    Msg_Vilj_Vain_Naytepisteet,
    Msg_PL_Muodostus_Epaonnistui,
    Msg_MR_Muodostus_Epaonnistui,
    Msg_Ei_Toteutettu,
    Msg_Kartta_Ei_Avaudu,
    Msg_Valitse_Muokattava_Taso,
    Msg_Valitse_Taso,
    Msg_Napsauta_KL_Tunnuspiste,
    Msg_Lisaystaso_Ei_Valittu,
    Msg_Lisaystaso_Ei_Valittu2,
    Msg_PL_Tyyppi_Ei_Muuteta,
    Msg_PL_Vari_Ei_Muuteta,
    Msg_Tiedot_Nakyvat_Myohemmin,
    Msg_Avaa_KL_Taso,
    Msg_Avaa_Vilj_Taso,
    Msg_PL_Jo_KL,
    Msg_PL_Tunnus_Puuttuu,
    Msg_Virheellinen_Siirto,
    Msg_Pinta_ala_Vertailu,
    Msg_KL_Tunnuspiste_Vaarassa_Paikassa,
    Msg_Napsauta_Tason_Nimi,
    Msg_Aseta_Mittakaavajana,
    Msg_Haku_Vain_Piste_Viiva_KL,
    Msg_Valitse_Siirrettava_Taso,
    Msg_KL_Taso_Vain_KL_Tasoksi,
    Msg_Kopiointi_Vain_Talletetut,
    Msg_PL_Reunaviivavirhe,
    Msg_Taso_Lukittu,
    Msg_Taso_Lukittu_Poisto,
    Msg_Ei_Kirjoitinta,
    Msg_Oletko_Varma,
    Msg_Tasot_Muuttuneet,
    Msg_Kartta_Muuttunut,
    Msg_Kartan_Taso_Muuttunut,
    Msg_Muokataanko_PL,
    Msg_Muokataanko_MR,
    Msg_Kartta_On_Jo,
    Msg_Peruuta_Kaikki,
    Msg_Napsauta_Uusi_KL,
    Msg_Poistetaanko_Taso,
    Msg_Kopioidaanko_Taso,
    Msg_Kopioidaanko_Tasot_Samalle,
    Msg_Uudempi_Versio,
    Msg_Poistetaanko_PL,
    Msg_Poistetaanko_MR,
    Msg_Poistetaanko_Kartta,
    Msg_Poistetaanko_Kaikki_KL,
    Msg_Poistetaanko_Kaikki_MK,
    Msg_Poistetaanko_Kuvatiedostot,
    Msg_Sailytetaanko_Kuvatiedostot,
    Msg_VX_EXE_Puuttuu,
    Msg_Hakemisto_Valilyonteja,
    Msg_Talletettava_Taso_Ei_Valittu,
    Msg_GPX_Taso_Ei_Valittu,
    Msg_Ei_EUREF_FIN,
    Msg_DXF_Ei_KL_Tasolle,
    Msg_KAR_Ei_KL_Tasolle,
    Msg_DXF_Ei_Vilj_Tasolle,
    Msg_KAR_Ei_Vilj_Tasolle,
    Msg_Sarkamo_Ei_Kaynnissa,
    Msg_Honkamo_Ei_Kaynnissa,
    Msg_Linkki_Sarkamo_Pois,
    Msg_PL_Tunnukset_Ei_Kytketa,
    Msg_Linkki_Honkamo_Pois,
    Msg_Shape_Pisteita,
    Msg_Shape_Ei_Alueita,
    Msg_Shape_Vain_PL_Yleinen,
    Msg_Pistetiedosto_Vain_Yleinen_Vilj,
    Msg_Pistetiedosto_Muoto,
    Msg_Pistetiedosto_Muoto_Vilj,
    Msg_Hallinnon_Lohkot_Vain_PL,
    Msg_Hallinnon_KL_Vain_KL,
    Msg_Garmin_Yleinen_Vilj,
    Msg_Magellan_Jaljet_Yleinen,
    Msg_Magellan_Yleinen_Vilj,
    Msg_GPSU_Jaljet_Yleinen,
    Msg_GPSU_Yleinen_Vilj,
    Msg_Garmin_Jaljet_Yleinen,
    Msg_GPX_Yleinen_Vilj,
    Msg_GPX_Vain_Vilj_Yleinen,
    Msg_XML_Lohko_Jo_Tasolla,
    Msg_Lohkot_Siirretty,
    Msg_XML_Ei_Tike_Maaritys,
    Msg_XML_Versio_Ei_Tuettu,
    Msg_XML_Ylimaarainen_Reunaviiva,
    Msg_Vaara_KL_Taso,
    Msg_XML_OK,
    Msg_XML_Virhe_Pisteessa,
    Msg_Ei_Garmin_TXT,
    Msg_Ei_GPX,
    Msg_Garmin_Siirretty,
    Msg_Siirto_Peruttu,
    Msg_Ei_Magellan_TXT,
    Msg_Magellan_Siirretty,
    Msg_Siirto_Peruttu2,
    Msg_Ei_GPSU_TXT,
    Msg_GPSU_Siirretty,
    Msg_Siirto_Peruttu3,
    Msg_WMS_Hakemisto_Puuttuu,
    Msg_Ilmakuva_Noudettu,
    Msg_Maastokartta_Noudettu,
    Msg_Ilmakuvia_Liikaa,
    Msg_Maastokarttoja_Liikaa,
    Msg_Ilmakuva_Vain_ETRS,
    Msg_Maastokartta_Vain_ETRS,
    Msg_Ilmakuva_PL_Puuttuu,
    Msg_Passivoidut_PL,
    Msg_Talletetaanko_Shape,
    Msg_Korvataanko_Tiedosto,
    Msg_Tuodaanko_Shape,
    Msg_Siirretaanko_Uudelleen,
    Msg_Korvataanko_PL,
    Msg_Lue_PL_Tiedostosta,
    Msg_Nouda_PL_VIPU,
    Msg_Valitse_Karttatilanne,
    Msg_Nouda_KL_VIPU,
    Msg_Korvataanko_Hallinnon_KL,
};
constexpr int ViestienMaara = int(TViesti::Msg_Korvataanko_Hallinnon_KL) + 1;

// How a message follows the language.
enum class TViestiSaanto : uint8_t {
    Kielen_Mukaan,        // Finnish or Swedish; nothing in the third language
    Aina_Suomeksi,        // Finnish text in every language; blank buttons in the third
    Suomeksi_Kolmannessa, // as Kielen_Mukaan, but the third language gets the Finnish dialog
};

// One row of the catalogue. Texts hold a CR for a line break and %1..%3 for the arguments.
struct TViestiRivi {
    TViesti Viesti;
    const char *Nimi;
    bool Kysymys;
    uint8_t Tyyppi;          // dialog type (1 error, 2 information)
    TMsgDlgButtons Napit;
    const char16_t *OtsikkoFi;
    const char16_t *OtsikkoSv;
    TViestiSaanto Saanto;
    uint8_t KohdistusFi;     // focus index in Finnish
    uint8_t KohdistusSv;     // focus index in Swedish
    const char16_t *Fi;
    const char16_t *Sv;      // nullptr: the Finnish text in Swedish too
};

const TViestiRivi &ViestiRivi(TViesti viesti);

// Shows a message of the catalogue by the language rule; the result of MessageDlg for a
// question (0 when nothing is shown), 0 for an information message.
int NaytaViesti(TViesti viesti, const QStringList &args = {});

// Replaces %1..%9 by the arguments in one pass: text coming from an argument is never
// scanned again. A placeholder without an argument stays as it is.
QString SijoitaArgumentit(const QString &pohja, const QStringList &args);

// The dialog's button captions in the current language (none in the third).
TMsgDlgCaptions MsgDlgPainikkeet();

// Wires the messages into the lower layers: MessageDlg's default button captions follow the
// language, and the stream reader's failure question is Msg_Uudempi_Versio. Called once at
// start (and by the test environment); calling it again is harmless.
void InstallMessageHooks();

// Maps, layers, figures, parcels and printing: information.
void Msg_Uusi_Kartta_Ensin();
void Msg_Suojakaista_Yli_3m();
void Msg_Kopiointi_Kuvataso();
void Msg_Kopiointi_Eri_Tyypit();
void Msg_Vilj_Tyyppi_Vari();
void Msg_Vilj_Vain_Naytepisteet();
void Msg_PL_Muodostus_Epaonnistui();
void Msg_MR_Muodostus_Epaonnistui();
void Msg_Ei_Toteutettu();
void Msg_Kartta_Ei_Avaudu(const QString &Tiedosto);
void Msg_Valitse_Muokattava_Taso();
void Msg_Valitse_Taso();
void Msg_Napsauta_KL_Tunnuspiste();
void Msg_Lisaystaso_Ei_Valittu();
void Msg_Lisaystaso_Ei_Valittu2();
void Msg_PL_Tyyppi_Ei_Muuteta();
void Msg_PL_Vari_Ei_Muuteta();
void Msg_Tiedot_Nakyvat_Myohemmin();
void Msg_Avaa_KL_Taso();
void Msg_Avaa_Vilj_Taso();
void Msg_PL_Jo_KL();
void Msg_PL_Tunnus_Puuttuu();
void Msg_Virheellinen_Siirto();
void Msg_Pinta_ala_Vertailu(const QString &SR_Pinta_ala, const QString &VL_Pinta_ala);
void Msg_KL_Tunnuspiste_Vaarassa_Paikassa(const QString &PL_Tunnus, const QString &KL_Tunnus);
void Msg_Napsauta_Tason_Nimi();
void Msg_Aseta_Mittakaavajana();
void Msg_Haku_Vain_Piste_Viiva_KL();
void Msg_Valitse_Siirrettava_Taso();
void Msg_KL_Taso_Vain_KL_Tasoksi();
void Msg_Kopiointi_Vain_Talletetut();
void Msg_PL_Reunaviivavirhe(const QString &PL_Tunnus);
void Msg_Taso_Lukittu();
void Msg_Taso_Lukittu_Poisto();
void Msg_Ei_Kirjoitinta();

// A message of the caller's own, Swedish or else Finnish, as information under "Huomio"/"Obs".
void Msg_Huomio(const QString &fi, const QString &sv);

// Maps, layers, figures, parcels and printing: questions.
int Msg_Oletko_Varma();
int Msg_Tasot_Muuttuneet();
int Msg_Kartta_Muuttunut(const QString &Kartta);
int Msg_Kartan_Taso_Muuttunut(const QString &Kartta, const QString &Taso);
int Msg_Muokataanko_PL();
int Msg_Muokataanko_MR();
int Msg_Kartta_On_Jo();
int Msg_Peruuta_Kaikki();
int Msg_Napsauta_Uusi_KL();
int Msg_Poistetaanko_Taso();
int Msg_Kopioidaanko_Taso();
int Msg_Kopioidaanko_Tasot_Samalle();
int Msg_Uudempi_Versio();
int Msg_Poistetaanko_PL();
int Msg_Poistetaanko_MR();
int Msg_Poistetaanko_Kartta();
int Msg_Poistetaanko_Kaikki_KL();
int Msg_Poistetaanko_Kaikki_MK();
int Msg_Poistetaanko_Kuvatiedostot();
int Msg_Sailytetaanko_Kuvatiedostot();

// Imports, agency data, aerial photos and the sibling link: information.
void Msg_VX_EXE_Puuttuu(const QString &Hakemisto);
void Msg_Hakemisto_Valilyonteja();
void Msg_Talletettava_Taso_Ei_Valittu();
void Msg_GPX_Taso_Ei_Valittu();
void Msg_Ei_EUREF_FIN();
void Msg_DXF_Ei_KL_Tasolle();
void Msg_KAR_Ei_KL_Tasolle();
void Msg_DXF_Ei_Vilj_Tasolle();
void Msg_KAR_Ei_Vilj_Tasolle();
void Msg_Sarkamo_Ei_Kaynnissa();
void Msg_Honkamo_Ei_Kaynnissa();
void Msg_Linkki_Sarkamo_Pois();
void Msg_PL_Tunnukset_Ei_Kytketa();
void Msg_Linkki_Honkamo_Pois();
void Msg_Shape_Pisteita();
void Msg_Shape_Ei_Alueita();
void Msg_Shape_Vain_PL_Yleinen();
void Msg_Pistetiedosto_Vain_Yleinen_Vilj();
void Msg_Pistetiedosto_Muoto();
void Msg_Pistetiedosto_Muoto_Vilj();
void Msg_Hallinnon_Lohkot_Vain_PL();
void Msg_Hallinnon_KL_Vain_KL();
void Msg_Garmin_Yleinen_Vilj();
void Msg_Magellan_Jaljet_Yleinen();
void Msg_Magellan_Yleinen_Vilj();
void Msg_GPSU_Jaljet_Yleinen();
void Msg_GPSU_Yleinen_Vilj();
void Msg_Garmin_Jaljet_Yleinen();
void Msg_GPX_Yleinen_Vilj();
void Msg_GPX_Vain_Vilj_Yleinen();
void Msg_XML_Lohko_Jo_Tasolla();
void Msg_Lohkot_Siirretty(const QString &Taso);
void Msg_XML_Ei_Tike_Maaritys();
void Msg_XML_Versio_Ei_Tuettu(const QString &Versio);
void Msg_XML_Ylimaarainen_Reunaviiva(const QString &Lohko);
void Msg_Vaara_KL_Taso(const QString &Vuosi);
void Msg_XML_OK();
void Msg_XML_Virhe_Pisteessa(const QString &PL_Tunnus, const QString &Nimi, const QString &Piste);
void Msg_Ei_Garmin_TXT();
void Msg_Ei_GPX();
void Msg_Garmin_Siirretty(const QString &Taso);
void Msg_Siirto_Peruttu();
void Msg_Ei_Magellan_TXT();
void Msg_Magellan_Siirretty(const QString &Taso);
void Msg_Siirto_Peruttu2();
void Msg_Ei_GPSU_TXT();
void Msg_GPSU_Siirretty(const QString &Taso);
void Msg_Siirto_Peruttu3();
void Msg_WMS_Hakemisto_Puuttuu();
void Msg_Ilmakuva_Noudettu();
void Msg_Maastokartta_Noudettu();
void Msg_Ilmakuvia_Liikaa(const QString &Maara);
void Msg_Maastokarttoja_Liikaa(const QString &Maara);
void Msg_Ilmakuva_Vain_ETRS();
void Msg_Maastokartta_Vain_ETRS();
void Msg_Ilmakuva_PL_Puuttuu();
void Msg_Passivoidut_PL(const QString &Maara);

// Imports, agency data, aerial photos and the sibling link: questions.
int Msg_Talletetaanko_Shape();
int Msg_Korvataanko_Tiedosto(const QString &Tiedosto);
int Msg_Tuodaanko_Shape();
int Msg_Siirretaanko_Uudelleen();
int Msg_Korvataanko_PL(const QString &Lohko);
int Msg_Lue_PL_Tiedostosta();
int Msg_Nouda_PL_VIPU();
int Msg_Valitse_Karttatilanne();
int Msg_Nouda_KL_VIPU();
int Msg_Korvataanko_Hallinnon_KL();
