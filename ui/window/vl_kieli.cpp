/*
 * Puts the main window's texts into Finnish or Swedish from two constant tables, one for texts
 * that also depend on the working mode and one for the rest. Both public switches lead to one
 * routine, which passes the table rows to AsetaTeksti by control name and then sets by hand what
 * the tables do not hold: the title, the sibling-data choices, two buttons and a tree heading. The
 * controls must exist before the call. As the compiler cannot check names held in strings,
 * Tekstit_Puuttuvat goes through the same tables and lists the names that find no control.
 */
#include "ui/window/vl_kieli.h"

#include "model/vl_global.h"
#include "ui/window/mainfrm.h"
#include "ui/dialogs/vl_startup.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

// One row sets one property of one control, so a button with both a caption and a hint takes two
// rows. The table fills the fields by position, which makes their order part of the contract:
// exchanging Fi and Sv here would still compile and would swap the two languages throughout the
// window. The pointers refer to string literals, which last as long as the program, so a row owns
// nothing and needs no clean-up.
struct TTekstiRivi {
    // The name by which the control is looked up at run time. A misspelt name compiles without a
    // word, so after adding or renaming a control run Tekstit_Puuttuvat and see that its list is
    // empty. The names are plain ASCII, as the conversion from Latin-1 expects.
    const char *Nimi;
    // Says which text of the control the row is for, Caption or Hint. The same name may come back
    // with the other value.
    TOminaisuus Ominaisuus;
    // The part of the control that the text belongs to, or -1 when the control is not divided.
    // TasoView shows both uses: its hint has -1, while its captions 0, 1 and 2 are the headings
    // Tasot, Tyyppi and Tiedosto. A new column there needs a row with the next number.
    int Index;
    // Finnish text as a UTF-16 literal, so that letters such as ä and ö do not depend on the
    // compiler's narrow character set. In menu texts an ampersand marks the access key: &Tiedosto
    // underlines the T and shows no ampersand.
    const char16_t *Fi;
    // Swedish text under the same rules. Either language may be nullptr, and Tekstit then passes
    // the row over; an empty literal is a different thing, as it would be set and would blank the
    // control.
    const char16_t *Sv;
};

// A row for a control whose text changes with the mode as well as the language, which makes two
// times two texts. There is no index field, because Tekstit gives -1 for these rows. All four
// texts have to be filled in: unlike the rows of the larger table, these go on without a test for
// nullptr.
struct TMoodiRivi {
    const char *Nimi;
    TOminaisuus Ominaisuus;
    // The pair used while YN_Peltomoodi is true. Fields are again filled by position, Finnish
    // before Swedish within the pair and this pair before the forest one.
    const char16_t *PeltoFi;
    const char16_t *PeltoSv;
    // The pair used while YN_Peltomoodi is false, so any mode other than the field one ends up
    // here.
    const char16_t *MetsaFi;
    const char16_t *MetsaSv;
};

// Texts chosen by the working mode: field-subsidy (Pelto) and forest-subsidy (Metsa).
constexpr TMoodiRivi kMoodiTekstit[] = {
    {"mmi_sarkamon_tiedot", TOminaisuus::Caption, u"&Sarkamon tiedot", u"&Data i Sarkamo", u"&Honkamon tiedot", u"&Data i Honkamo"},
    {"SRtiedotButton", TOminaisuus::Hint, u"Näytä Sarkamon tiedot", u"Visa data i Sarkamo", u"Näytä Honkamon tiedot", u"Visa data i Honkamo"},
};

// Every other text, in the order of the routines: menus, popups, buttons and hints, pages,
// the layer list and the info labels. nullptr: that language leaves the text alone.
constexpr TTekstiRivi kTekstit[] = {
    {"mmi_tiedosto", TOminaisuus::Caption, -1, u"&Tiedosto", u"&Editering"},
    {"mmi_uusi_kartta", TOminaisuus::Caption, -1, u"&Uusi kartta", u"&Ny Karta"},
    {"mmi_avaa_kartta", TOminaisuus::Caption, -1, u"&Avaa kartta", u"&Öppna Karta"},
    {"mmi_talleta_kartta", TOminaisuus::Caption, -1, u"Talleta &kartta", u"&Spara Karta"},
    {"mmi_talleta_kartta_nimella", TOminaisuus::Caption, -1, u"Talleta kartta &nimellä", u"Spara Karta med &Namn"},
    {"mmi_tuo_muista_jarjestelmista", TOminaisuus::Caption, -1, u"Tuo &muista järjestelmistä", u"&Hämta från andra system"},
    {"mmi_lue_KAR_tiedosto", TOminaisuus::Caption, -1, u"Lue &KAR-tiedosto", u"Läs KAR-fil"},
    {"mmi_lue_velmora1", TOminaisuus::Caption, -1, u"Lue Velmora 1", u"Velmora1"},
    {"mmi_lue_vl2", TOminaisuus::Caption, -1, u"Lue &Velmora Pro 2", u"Läs Velmora Pro 2"},
    {"mmi_lue_DXF_tiedosto", TOminaisuus::Caption, -1, u"Lue &DXF -tiedosto", u"Läs DXF-fil"},
    {"mmi_lue_KARTTA_tiedosto", TOminaisuus::Caption, -1, u"Lue KAR2 -tiedosto", u"KARTTA"},
    {"mmi_lue_DXF_tiedosto_TIKE", TOminaisuus::Caption, -1, u"Lue DXF -tiedosto (TIKE)", u"Läs DXF-file (TIKE)"},
    {"mmi_lue_shapefile_TIKE", TOminaisuus::Caption, -1, u"Lue ShapeFile", u"Läs Shapefile"},
    {"mmi_lue_tike_xml", TOminaisuus::Caption, -1, u"Nouda hallinnon peruslohkorajat", u"Läs XML (TIKE)"},
    {"mmi_nouda_hallinnon_kasvulohkot", TOminaisuus::Caption, -1, u"Nouda hallinnon kasvulohkot", u"Hämta förvaltningens odlingsskiften"},
    {"mmi_nouda_hkl", TOminaisuus::Caption, -1, u"Nouda hkl", u"Hämta osk"},
    {"mmi_nouda_hkl_tiedosto", TOminaisuus::Caption, -1, u"Nouda hkl tiedosto", u"Hämta osk-fil"},
    {"mmi_lue_hkl_tiedosto", TOminaisuus::Caption, -1, u"Lue hkl tiedosto", u"Läs osk-fil"},
    {"mmi_tulosta", TOminaisuus::Caption, -1, u"&Tulosta", u"S&kriv ut"},
    {"mmi_lopeta", TOminaisuus::Caption, -1, u"&Lopeta", u"&Avsluta"},
    {"mmi_muokkaa", TOminaisuus::Caption, -1, u"&Muokkaa", u"&Bearbeta"},
    {"mmi_kumoa_toiminto", TOminaisuus::Caption, -1, u"&Kumoa toiminto", u"Undo"},
    {"mmi_tee_uudelleen", TOminaisuus::Caption, -1, u"&Tee uudelleen", u"Redo"},
    {"mmi_peruuta_toiminnot", TOminaisuus::Caption, -1, u"&Peruuta toiminnot", u"&Ångra funktioner"},
    {"mmi_lisaa_kuvio", TOminaisuus::Caption, -1, u"&Lisää kuvio", u"&Lägg till Figur"},
    {"mmi_piste", TOminaisuus::Caption, -1, u"&Piste", u"&Punkt"},
    {"mmi_viiva", TOminaisuus::Caption, -1, u"&Viiva", u"&Linje"},
    {"mmi_alue", TOminaisuus::Caption, -1, u"&Alue", u"&Område"},
    {"mmi_teksti", TOminaisuus::Caption, -1, u"&Teksti", u"&Text"},
    {"mmi_poista_kuvio", TOminaisuus::Caption, -1, u"&Poista kuvio", u"&Radera Figur"},
    {"mmi_koko_kuvio", TOminaisuus::Caption, -1, u"Koko kuvio", u"&Hela Figuren"},
    {"mmi_kuvion_piste", TOminaisuus::Caption, -1, u"Kuvion piste", u"&Punkt i Figuren"},
    {"mmi_muokkaa_kuviota", TOminaisuus::Caption, -1, u"&Muokkaa kuviota", u"&Bearbeta Figur"},
    {"mmi_siirra_koko_kuviota", TOminaisuus::Caption, -1, u"Siirrä koko &kuviota", u"&Flytta hela Figuren"},
    {"mmi_siirra_kuvion_pistetta", TOminaisuus::Caption, -1, u"Siirrä kuvion &pistettä", u"Flytta &Punkt i Figuren"},
    {"mmi_tyyppi_teksti", TOminaisuus::Caption, -1, u"&Tyyppi / Teksti", u"&Typ/Text"},
    {"mmi_vari", TOminaisuus::Caption, -1, u"&Väri", u"&Färg"},
    {"mmi_nayta", TOminaisuus::Caption, -1, u"&Näytä", u"&Visa"},
    {"mmi_tilarivi", TOminaisuus::Caption, -1, u"&Tilarivi", u"&Statusdata på Skärmen"},
    {"mmi_laajapainikevalikko", TOminaisuus::Caption, -1, u"&Laaja painikevalikko", u"S&tor Knappmeny"},
    {"mmi_kartta_ja_tasoikkunat", TOminaisuus::Caption, -1, u"&Vasemman reunan ikkunat", u"&Vänstra kantens fönster"},
    {"mmi_kartan_vierityspalkit", TOminaisuus::Caption, -1, u"&Kartan vierityspalkit", u"&Kartans rullningslist"},
    {"mmi_kokokartta_naytolla", TOminaisuus::Caption, -1, u"&Näkymäikkuna", u"&Vyfönster"},
    {"mmi_toiminnot", TOminaisuus::Caption, -1, u"Toiminnot", u"Funktioner"},
    {"mmi_talleta_shapefile", TOminaisuus::Caption, -1, u"Talleta ShapeFile", u"???"},
    {"mmi_kartoitus", TOminaisuus::Caption, -1, u"Kartoitus", u"???"},
    {"mmi_tyokalut", TOminaisuus::Caption, -1, u"T&yökalut", u"Ve&rktyg"},
    {"mmi_Tasonasetukset", TOminaisuus::Caption, -1, u"&Tason asetukset", u"&Nivåns inställning"},
    {"mmi_ohjelman_asetukset", TOminaisuus::Caption, -1, u"&Ohjelman asetukset", u"Programmets inställningar"},
    {"mmi_kartan_poisto", TOminaisuus::Caption, -1, u"Kartan poisto", u"Ta bort en karta"},
    {"mmi_Pisteidenlisaystiedostosta", TOminaisuus::Caption, -1, u"Pisteiden lisäys tiedostosta", u"Lägg till punkter från fil"},
    {"mmi_KAR_tiedoston_kasittely", TOminaisuus::Caption, -1, u"KAR -tiedoston käsittely", u"Behandling av en KAR- fil"},
    {"mmi_KARTTA_tiedoston_kasittely", TOminaisuus::Caption, -1, u"KARTTA -tiedoston käsittely", u"???"},
    {"mmi_shapefile_taso", TOminaisuus::Caption, -1, u"ShapeFile -taso", u"???"},
    {"mmi_shapefile_kaikki_tasot", TOminaisuus::Caption, -1, u"Shapefile -kaikki tasot", u"???"},
    {"mmi_VUNO_ohjelmisto", TOminaisuus::Caption, -1, u"VUNO -ohjelmisto", u"VUNO - programmet"},
    {"mmi_velmora_asetukset", TOminaisuus::Caption, -1, u"Velmoran asetukset", u"???"},
    {"mmi_kuvioiden_oletusarvot", TOminaisuus::Caption, -1, u"Kuvioiden oletusarvot", u"???"},
    {"mmi_ohje", TOminaisuus::Caption, -1, u"&Ohje", u"&Info"},
    {"mmi_ohje2", TOminaisuus::Caption, -1, u"&Ohje", u"&Info"},
    {"mmi_tietoja_ohjelmasta", TOminaisuus::Caption, -1, u"&Tietoja ohjelmasta", u"Info om &Programmet"},
    {"pmi_tyyppi_teksti", TOminaisuus::Caption, -1, u"Tyyppi / Teksti", u"Typ/Text"},
    {"pmi_vari", TOminaisuus::Caption, -1, u"Väri", u"Färg"},
    {"pmi_anna_koordinaatit", TOminaisuus::Caption, -1, u"Anna koordinaatit", u"Ange koordinater"},
    {"pmi_siirra_kuvion_pistetta", TOminaisuus::Caption, -1, u"Siirrä kuvion pistettä", u"Flytta en punkt i figuren"},
    {"pmi_siirra_koko_kuviota", TOminaisuus::Caption, -1, u"Siirrä koko kuviota", u"Flytta hela figuren"},
    {"pmi_poista_piste", TOminaisuus::Caption, -1, u"Poista piste", u"Ta bort en punkt"},
    {"pmi_poista_kokonaan", TOminaisuus::Caption, -1, u"Poista kokonaan", u"Ta bort allt"},
    {"pmi_suurenna_karttaa", TOminaisuus::Caption, -1, u"Suurenna karttaa", u"Förstora kartan"},
    {"pmi_pienenna_karttaa", TOminaisuus::Caption, -1, u"Pienennä karttaa", u"Förminska kartan"},
    {"pmi_edellinen_nakyma", TOminaisuus::Caption, -1, u"Edellinen näkymä", u"Föregående bild"},
    {"pmi_nayta_koko_kartta", TOminaisuus::Caption, -1, u"Näytä koko kartta", u"Visa hela kartan"},
    {"pmi_tekstin_fontti", TOminaisuus::Caption, -1, u"Tekstin fontti", u"Text fonter"},
    {"pmi_vari2", TOminaisuus::Caption, -1, u"Väri", u"Färg"},
    {"pmi_siirra_viljavuuspalkkeja", TOminaisuus::Caption, -1, u"Siirrä viljavuuspalkkeja", u"Flytta bild"},
    {"pmi_siirra_naytepistetta", TOminaisuus::Caption, -1, u"Siirrä näytepistettä", u"Fytta punkt"},
    {"pmi_poista_naytepiste", TOminaisuus::Caption, -1, u"Poista näytepiste", u"Ta bort en punkt"},
    {"pmi_suurenna_karttaa2", TOminaisuus::Caption, -1, u"Suurenna karttaa", u"Förstora kartan"},
    {"pmi_pienenna_karttaa2", TOminaisuus::Caption, -1, u"Pienennä karttaa", u"Förminska kartan"},
    {"pmi_edellinen_nakyma2", TOminaisuus::Caption, -1, u"Edellinen näkymä", u"Föregående bild"},
    {"pmi_nayta_koko_kartta2", TOminaisuus::Caption, -1, u"Näytä koko kartta", u"Visa hela kartan"},
    {"SRK_Button", TOminaisuus::Hint, -1, u"Siirry Sarkamoon", u"Flytta till Sarkamo"},
    {"SRK2_Button", TOminaisuus::Hint, -1, u"Siirry Sarkamoon", u"Flytta till Sarkamo"},
    {"HN_Button", TOminaisuus::Hint, -1, u"Siirry Honkamoon", u"Flytta till Honkamo"},
    {"HN2_Button", TOminaisuus::Hint, -1, u"Siirry Honkamoon", u"Flytta till Honkamo"},
    {"HC2", TOminaisuus::Caption, 0, u"Kartat:", u"Kartor:"},
    {"KarttaAsetuksetButton", TOminaisuus::Hint, -1, u"Kartan valinta", u"Val av karta"},
    {"KarttaAsetukset2Button", TOminaisuus::Hint, -1, u"Kartan valinta", u"Val av karta"},
    {"TasonAsetuksetButton", TOminaisuus::Hint, -1, u"Tason asetukset", u"Nivåns inställningar"},
    {"TasonAsetukset2Button", TOminaisuus::Hint, -1, u"Tason asetukset", u"Nivåns inställningar"},
    {"TalletaButton", TOminaisuus::Hint, -1, u"Talleta käsiteltävä kartta", u"Spara karta som behandlas"},
    {"Talleta2Button", TOminaisuus::Hint, -1, u"Talleta käsiteltävä kartta", u"Spara karta som behandlas"},
    {"TulostaButton", TOminaisuus::Hint, -1, u"Tulosta kartta paperille", u"Skriv ut kartan på papper"},
    {"Tulosta2Button", TOminaisuus::Hint, -1, u"Tulosta kartta paperille", u"Skriv ut kartan på papper"},
    {"KumoaButton", TOminaisuus::Hint, -1, u"Kumoa", u"Ångra"},
    {"Tee_uudelleenButton", TOminaisuus::Hint, -1, u"Tee uudelleen", u"Upprepa"},
    {"ZoomPlusButton", TOminaisuus::Hint, -1, u"Suurenna karttaa näytöllä", u"Förstora kartan i skärmen"},
    {"ZoomPlusButton2", TOminaisuus::Hint, -1, u"Suurenna karttaa näytöllä", u"Förstora kartan i skärmen"},
    {"ZoomMiinusButton", TOminaisuus::Hint, -1, u"Pienennä karttaa näytöllä", u"Förminska kartan i skärmen"},
    {"ZoomMiinusButton2", TOminaisuus::Hint, -1, u"Pienennä karttaa näytöllä", u"Förminska kartan i skärmen"},
    {"ZoomComboBox", TOminaisuus::Hint, -1, u"Mittakaava", u"Skala"},
    {"PiirraButton", TOminaisuus::Hint, -1, u"Piirrä näyttö uudelleen", u"Rita kartan på nytt"},
    {"PiirraButton2", TOminaisuus::Hint, -1, u"Piirrä näyttö uudelleen", u"Rita kartan på nytt"},
    {"Kartat_Tasot_on_Button", TOminaisuus::Hint, -1, u"Kartta ja tasoikkuna esiin", u"Karta och nivåfönster visa"},
    {"Kartat_Tasot_off_Button", TOminaisuus::Hint, -1, u"Kartta ja tasoikkuna piiloon", u"Karta och nivåfönster göm"},
    {"KarttaView", TOminaisuus::Hint, -1, u"Määritellyt kartat", u"Bestämda kartor"},
    {"MKComboBox", TOminaisuus::Hint, -1, u"Mittakaava", u"Skala"},
    {"OhjeetButton", TOminaisuus::Hint, -1, u"Ohjeet", u"Info"},
    {"ZoomPage", TOminaisuus::Caption, -1, u"Kartta", u"Karta"},
    {"SiirraKarttaButton", TOminaisuus::Caption, -1, u"Siirrä karttaa näytöllä", u"Flytta kartan i skärmen"},
    {"SiirraKarttaButton", TOminaisuus::Hint, -1, u"Siirretään kartan paikkaa näytöllä", u"Flytta kartans plats i skärmen"},
    {"EdellinenNakymaButton", TOminaisuus::Caption, -1, u"Edellinen näkymä", u"Föregående bild"},
    {"EdellinenNakymaButton", TOminaisuus::Hint, -1, u"Näytetään kartan edellinen näkymä", u"Visa kartans föregående bild"},
    {"KokoKarttaButton", TOminaisuus::Caption, -1, u"Koko kartta", u"Hela kartan"},
    {"KokoKarttaButton", TOminaisuus::Hint, -1, u"Näytetään kaikki kartalla olevat kuviot", u"Visar alla figurer som finns på kartan"},
    {"KokoKarttaButton2", TOminaisuus::Caption, -1, u"Koko kartta", u"Hela kartan"},
    {"KokoKarttaButton2", TOminaisuus::Hint, -1, u"Näytetään kaikki kartalla olevat kuviot", u"Visar alla figurer som finns på kartan"},
    {"Zoom_nv_Button", TOminaisuus::Hint, -1, u"Pienennetään karttaa ( Page Down )", u"Förminska kartan ( Page Down )"},
    {"Zoom_nv_Button2", TOminaisuus::Hint, -1, u"Pienennetään karttaa ( Page Down )", u"Förminska kartan ( Page Down )"},
    {"Zoom_no_Button", TOminaisuus::Hint, -1, u"Suurennetaan karttaa ( Page Up )", u"Förstora kartan ( Page Up )"},
    {"Zoom_no_Button2", TOminaisuus::Hint, -1, u"Suurennetaan karttaa ( Page Up )", u"Förstora kartan ( Page Up )"},
    {"KLLisaaPage", TOminaisuus::Caption, -1, u"Lisää KasvuL", u"Lägg till Odl.S"},
    {"PKLPL_to_KLButton", TOminaisuus::Caption, -1, u"Peruslohkosta kasvulohko", u"Gör ett odl.s av basskiftet"},
    {"PKLPL_to_KLButton", TOminaisuus::Hint, -1, u"Kopioidaan peruslohkosta kasvulohko", u"Kopiera ett odlingsskifte från basskiftet"},
    {"PMKMR_to_MKButton", TOminaisuus::Caption, -1, u"Metsänreunasta metsäkuvio", u"Metsänreunasta metsäkuvio"},
    {"PMKMR_to_MKButton", TOminaisuus::Hint, -1, u"Kopioidaan metsänreunasta metsäkuvio", u"Kopioidaan metsänreunasta metsäkuvio"},
    {"PKLJakoButton", TOminaisuus::Caption, -1, u"Jaa kasvulohko", u"Dela ett odlingsskifte"},
    {"PKLJakoButton", TOminaisuus::Hint, -1, u"Jaetaan kasvulohko kahdeksi piirtämällä viiva kasvulohkon yli", u"Dela ett odlingsskifte i två delar genom att rita en linje över odlingsskiftet"},
    {"PMKJakoButton", TOminaisuus::Caption, -1, u"Jaa metsäkuvio", u"Dela skogsfigur"},
    {"PMKJakoButton", TOminaisuus::Hint, -1, u"Jaetaan metsäkuvio kahdeksi piirtämällä viiva kuvion yli", u"Vill du dela en skogsfigur till två genom att rita en linje genom figuren"},
    {"PKLLisaaTunnusButton", TOminaisuus::Caption, -1, u"Lisää tunnus", u"Lägg till definition"},
    {"PKLLisaaTunnusButton", TOminaisuus::Hint, -1, u"Lisää kasvulohkon tunnus", u"Lägger till definition till odlingsskiftet"},
    {"PMKLisaaTunnusButton", TOminaisuus::Caption, -1, u"Lisää tunnus", u"Lägg till definition"},
    {"PMKLisaaTunnusButton", TOminaisuus::Hint, -1, u"Lisää metsäkuvion tunnus", u"Ange ett signum för skogsfiguren"},
    {"KLPoistaPage", TOminaisuus::Caption, -1, u"Poista KasvuL", u"Ta bort Odl.S"},
    {"PKLPoisViivaButton", TOminaisuus::Caption, -1, u"Rajaviiva", u"Gränslinje"},
    {"PKLPoisViivaButton", TOminaisuus::Hint, -1, u"Poistetaan kasvulohkoa rajaava viiva", u"Ta bort en avgränsande linje i odlingsskiftet"},
    {"PMKPoisViivaButton", TOminaisuus::Caption, -1, u"Rajaviiva", u"Gränslinje"},
    {"PMKPoisViivaButton", TOminaisuus::Hint, -1, u"Poistetaan metsäkuvio rajaava viiva", u"Ta bort en avgränsande linje i skogsfiguren"},
    {"PKLPoisPisteButton", TOminaisuus::Caption, -1, u"Rajaviivan piste", u"Punkt i linjen"},
    {"PKLPoisPisteButton", TOminaisuus::Hint, -1, u"Poistetaan kasvulohkoa rajaavassa viivassa oleva piste", u"Ta bort en punkt på den avgränsande linjen i odlingsskiftet"},
    {"PMKPoisPisteButton", TOminaisuus::Caption, -1, u"Rajaviivan piste", u"Punkt i linjen"},
    {"PMKPoisPisteButton", TOminaisuus::Hint, -1, u"Poistetaan metsäkuviota rajaavassa viivassa oleva piste", u"Ta bort en punkt på den avgränsande linjen i skogsfiguren"},
    {"PKLPoisTunnusButton", TOminaisuus::Caption, -1, u"Kasvulohkon tunnus", u"Odl.s definition"},
    {"PKLPoisTunnusButton", TOminaisuus::Hint, -1, u"Poistetaan kasvulohkon tunnus", u"Ta bort Odlingsskiftets definition"},
    {"PMKPoisTunnusButton", TOminaisuus::Caption, -1, u"Metsäkuvion tunnus", u"Skogsfigurens signum"},
    {"PMKPoisTunnusButton", TOminaisuus::Hint, -1, u"Poistetaan metsäkuvion tunnus", u"Ta bort skogsfigurens signum"},
    {"PKLpoiskokopeltoButton", TOminaisuus::Caption, -1, u"Koko pelto", u"Hela åkern"},
    {"PKLpoiskokopeltoButton", TOminaisuus::Hint, -1, u"Poistetaan koko pelto", u"Ta bort hela åkern"},
    {"PMKpoiskokometsaButton", TOminaisuus::Caption, -1, u"Koko metsa", u"Hela skogen"},
    {"PMKpoiskokometsaButton", TOminaisuus::Hint, -1, u"Poistetaan koko metsa", u"Ta bort hela skogen"},
    {"KLEditoiPage", TOminaisuus::Caption, -1, u"Muokkaa KasvuL", u"Bearbeta Odl.S"},
    {"PKLSiirraButton", TOminaisuus::Caption, -1, u"Siirrä / Lisää piste", u"Flytta en punkt"},
    {"PKLSiirraButton", TOminaisuus::Hint, -1, u"Siirretään kasvulohkon pistettä", u"Flytta en punkt i odlingsskiftet"},
    {"PMKSiirraButton", TOminaisuus::Caption, -1, u"Siirrä / Lisää piste", u"Flytta en punkt"},
    {"PMKSiirraButton", TOminaisuus::Hint, -1, u"Siirretään metsäkuvion pistettä", u"Vill du flytta skogsfigurens punkter"},
    {"PKLEditTunnusButton", TOminaisuus::Caption, -1, u"Muuta tunnusta", u"Bearbeta definition"},
    {"PKLEditTunnusButton", TOminaisuus::Hint, -1, u"Muuta lohkon tunnusta", u"Ändra skiftets definition"},
    {"PMKEditTunnusButton", TOminaisuus::Caption, -1, u"Muuta tunnusta", u"Bearbeta definition"},
    {"PMKEditTunnusButton", TOminaisuus::Hint, -1, u"Muuta kuvion tunnusta", u"Ändra skogens signum"},
    {"PKLMuutaTiedotButton", TOminaisuus::Caption, -1, u"Muuta tietoja", u"Ändra data"},
    {"PKLMuutaTiedotButton", TOminaisuus::Hint, -1, u"Muuta lohkon tietoja Sarkamoon", u"Ändra skiftets data till Sarkamo"},
    {"PMKMuutaTiedotButton", TOminaisuus::Caption, -1, u"Muuta tietoja", u"Ändra data"},
    {"PMKMuutaTiedotButton", TOminaisuus::Hint, -1, u"Muuta kuvion tietoja Honkamoon", u"Ändra figurens uppgifter i Honkamo"},
    {"PKLUusiButton", TOminaisuus::Caption, -1, u"Uusi kasvulohko", u"Uusi kasvulohko"},
    {"PKLUusiButton", TOminaisuus::Hint, -1, u"Käytössä toistaiseksi  ( voit piirtää kasvulohkon suoraan)", u"Käytössä toistaiseksi  ( voit piirtää kasvulohkon suoraan)"},
    {"SuojakaistaPage", TOminaisuus::Caption, -1, u"Suojakaista", u"Skyddszon"},
    {"SKLisaaKierraButton", TOminaisuus::Caption, -1, u"Lisää suojakaista", u"Lägg till en skyddsremsa"},
    {"SKLisaaKierraButton", TOminaisuus::Hint, -1, u"Lisätään suojakaistaa", nullptr},
    {"SKPoistaKierraButton", TOminaisuus::Caption, -1, u"Poista suojakaista", u"Ta bort en skyddsremsa"},
    {"SKPoistaKierraButton", TOminaisuus::Hint, -1, u"Poistetaan suojakaistaa", nullptr},
    {"LisaaPage", TOminaisuus::Caption, -1, u"Lisää", u"Lägg till"},
    {"LisaaPisteButton", TOminaisuus::Caption, -1, u"Piste", u"Punkt"},
    {"LisaaPisteButton", TOminaisuus::Hint, -1, u"Lisää piste kartalle", u"Lägg till en punkt på kartan"},
    {"LisaaViivaButton", TOminaisuus::Caption, -1, u"Viiva", u"Linje"},
    {"LisaaViivaButton", TOminaisuus::Hint, -1, u"Lisää viiva kartalle", u"Lägg till en linje på kartan"},
    {"LisaaAlueButton", TOminaisuus::Caption, -1, u"Alue", u"Område"},
    {"LisaaAlueButton", TOminaisuus::Hint, -1, u"Lisää alue kartalle", u"Lägg till ett område på kartan"},
    {"LisaaTekstiButton", TOminaisuus::Caption, -1, u"Teksti", u"Text"},
    {"LisaaTekstiButton", TOminaisuus::Hint, -1, u"Lisää teksti kartalle", u"Lägg till text på kartan"},
    {"PoistaPage", TOminaisuus::Caption, -1, u"Poista", u"Ta bort"},
    {"PoistaKokoButton", TOminaisuus::Caption, -1, u"Poista kuvio", u"Ta bort figur"},
    {"PoistaKokoButton", TOminaisuus::Hint, -1, u"Poistetaan kuvio", u"Tar bort en figur"},
    {"PoistaOsaButton", TOminaisuus::Caption, -1, u"Poista kuvion piste", u"Ta bort en punkt i figuren"},
    {"PoistaOsaButton", TOminaisuus::Hint, -1, u"Poistetaan kuvion piste", u"Ta bort en punkt i figuren"},
    {"EditoiPage", TOminaisuus::Caption, -1, u"Muokkaa", u"Bearbeta"},
    {"EditKokoButton", TOminaisuus::Caption, -1, u"Siirrä koko kuviota", u"Flytta hela figuren"},
    {"EditKokoButton", TOminaisuus::Hint, -1, u"Kuvion siirtäminen", u"Flyttning av figuren"},
    {"EditOsaButton", TOminaisuus::Caption, -1, u"Siirrä kuvion pistettä", u"Flytta en punkt i figuren"},
    {"EditOsaButton", TOminaisuus::Hint, -1, u"Kuvion pisteen siirtäminen", u"Flyttning av en punkt i figuren"},
    {"TiedotTyyppiButton", TOminaisuus::Caption, -1, u"Tyyppi / Teksti", u"Typ / Text"},
    {"TiedotTyyppiButton", TOminaisuus::Hint, -1, u"Kuvion tyyppi / Teksti", u"Figurens typ / Text"},
    {"TiedotVariButton", TOminaisuus::Caption, -1, u"Väri", u"Färg"},
    {"TiedotVariButton", TOminaisuus::Hint, -1, u"Kuvion väri", u"Figurens färg"},
    {"PLLisaaPage", TOminaisuus::Caption, -1, u"Lisaa PerusL", u"Lägg till BasS"},
    {"PLPiirraButton", TOminaisuus::Caption, -1, u"Piirrä peruslohko", u"Rita ett basskifte"},
    {"PLPiirraButton", TOminaisuus::Hint, -1, u"Peruslohkon lisäys", u"Lägg till ett basskifte"},
    {"PLLisaaTunnusButton", TOminaisuus::Caption, -1, u"Lisää tunnus", u"Lägg till definition"},
    {"PLLisaaTunnusButton", TOminaisuus::Hint, -1, u"Lisää peruslohkon tunnus", u"Lägg till definition på basskiftet"},
    {"MRLisaaTunnusButton", TOminaisuus::Caption, -1, u"Lisää tunnus", u"Lägg till definition"},
    {"MRLisaaTunnusButton", TOminaisuus::Hint, -1, u"Lisää metsän tunnus", u"Lisää metsän tunnus"},
    {"PLMuodostaButton", TOminaisuus::Caption, -1, u"Muodosta peruslohko", u"Skapa ett basskifte"},
    {"PLMuodostaButton", TOminaisuus::Hint, -1, u"Peruslohkon muodostaminen rajaamalla alue, jolla on peruslohko", u"Skapa ett basskifte genom att avgränsa ett område, som redan har ett basskifte"},
    {"MRMuodostaButton", TOminaisuus::Caption, -1, u"Muodosta metsänreuna", u"Muodosta metsänreuna"},
    {"MRMuodostaButton", TOminaisuus::Hint, -1, u"Metsänreunan muodostaminen rajaamalla alue, jolla on metsänreuna", u"Metsänreunan muodostaminen rajaamalla alue, jolla on metsänreuna"},
    {"PLPoistaPage", TOminaisuus::Caption, -1, u"Poista PerusL", u"Ta bort BasS"},
    {"PLPoisButton", TOminaisuus::Caption, -1, u"Poista piste", u"Ta bort en punkt"},
    {"PLPoisButton", TOminaisuus::Hint, -1, nullptr, u"Ta bort en kantpunkt på basskiftet"},
    {"MRPoisButton", TOminaisuus::Caption, -1, u"Poista piste", u"Ta bort en punkt"},
    {"MRPoisButton", TOminaisuus::Hint, -1, u"Poista metsänreunan reunapiste", u"Ta bort skogskantens kantpunkt"},
    {"PLPoisLohkoButton", TOminaisuus::Caption, -1, u"Poista peruslohko", u"Ta bort ett basskifte"},
    {"PLPoisLohkoButton", TOminaisuus::Hint, -1, u"Peruslohkon poistaminen", u"Tar bort ett basskifte"},
    {"MRPoisLohkoButton", TOminaisuus::Caption, -1, u"Poista metsänreuna", nullptr},
    {"MRPoisLohkoButton", TOminaisuus::Hint, -1, u"Metsänreunan poistaminen", nullptr},
    {"PLEditoiPage", TOminaisuus::Caption, -1, u"Muokkaa PerusL", u"Bearbeta BasS"},
    {"PLSiirraButton", TOminaisuus::Caption, -1, u"Siirrä pisteitä", u"Flytta en punkt"},
    {"PLSiirraButton", TOminaisuus::Hint, -1, u"Siirrä lohkon pistettä", u"Flytta en punkt i skiftet"},
    {"MRSiirraButton", TOminaisuus::Caption, -1, u"Siirrä pisteitä", u"Flytta en punkt"},
    {"MRSiirraButton", TOminaisuus::Hint, -1, u"Siirrä metsänreunan pistettä", u"Flytta skogskantens punkt"},
    {"PLEditTunnusButton", TOminaisuus::Caption, -1, u"Muuta tunnusta", u"Ändra definition"},
    {"PLEditTunnusButton", TOminaisuus::Hint, -1, u"Muuta lohkon tunnusta", u"Ändra skiftets definition"},
    {"MREditTunnusButton", TOminaisuus::Caption, -1, u"Muuta tunnusta", u"Ändra definition"},
    {"MREditTunnusButton", TOminaisuus::Hint, -1, u"Muuta metsän tunnusta", u"Ändra skogens signum"},
    {"PLMuutaTiedotButton", TOminaisuus::Caption, -1, u"Muuta tietoja", u"Ändra data"},
    {"PLMuutaTiedotButton", TOminaisuus::Hint, -1, u"Muuta lohkon tietoja Sarkamoon", u"Ändra skiftets data till Sarkamo"},
    {"MRMuutaTiedotButton", TOminaisuus::Caption, -1, u"Muuta tietoja", u"Ändra data"},
    {"MRMuutaTiedotButton", TOminaisuus::Hint, -1, u"Muuta metsän tietoja Sarkamoon", u"Ändra skogens uppgifter i Honkamo"},
    {"VALisaaPage", TOminaisuus::Caption, -1, u"Lisää", u"Lägg till"},
    {"VALisaaPisteButton", TOminaisuus::Caption, -1, u"Lisää näytepiste", u"Lägg till provpunkt"},
    {"VALisaaPisteButton", TOminaisuus::Hint, -1, u"Lisää näytepiste kartalle", u"Lägg till provpunkt på kartan"},
    {"VAPoistaPage", TOminaisuus::Caption, -1, u"Poista", u"Ta bort"},
    {"VAPoistaKokoButton", TOminaisuus::Caption, -1, u"Poista näytepiste", u"Ta bort provpunkt"},
    {"VAPoistaKokoButton", TOminaisuus::Hint, -1, u"Poista näytepiste kartalta", u"Tar bort provpunkt"},
    {"VAEditoiPage", TOminaisuus::Caption, -1, u"Muokkaa", u"Bearbeta"},
    {"VAEditPisteButton", TOminaisuus::Caption, -1, u"Siirrä näytepistettä", u"Flytta provpunkt"},
    {"VAEditPisteButton", TOminaisuus::Hint, -1, u"Siirrä näytepisteen paikkaa", u"Flyttning en punkt"},
    {"VAEditKuvaButton", TOminaisuus::Caption, -1, u"Siirrä viljavuuspalkkeja", u"Flytta lådorna för analysresultat"},
    {"VAEditKuvaButton", TOminaisuus::Hint, -1, u"Siirrä viljavuuspalkkeja", u"Flytta lådorna för analysresultat"},
    {"VAEditNayteButton", TOminaisuus::Caption, -1, u"Muuta näytenumeroa", u"Ändra provnummer"},
    {"VAEditNayteButton", TOminaisuus::Hint, -1, u"Muuta näytenumeroa", u"Ändra provnummer"},
    {"MittaaPage", TOminaisuus::Caption, -1, u"Mittaa", u"Mät"},
    {"MittaaPituusButton", TOminaisuus::Caption, -1, u"Pituus", u"Längd"},
    {"MittaaPituusButton", TOminaisuus::Hint, -1, u"Pituuden mittaaminen", u"Mätning av längd"},
    {"MittaaPituusButton2", TOminaisuus::Caption, -1, u"Pituus", u"Längd"},
    {"MittaaPituusButton2", TOminaisuus::Hint, -1, u"Pituuden mittaaminen", u"Mätning av längd"},
    {"MittaaAlaButton", TOminaisuus::Caption, -1, u"Ala", u"Areal"},
    {"MittaaAlaButton", TOminaisuus::Hint, -1, u"Alan mittaaminen", u"Mätning av areal"},
    {"MittaaAlaButton2", TOminaisuus::Caption, -1, u"Ala", u"Areal"},
    {"MittaaAlaButton2", TOminaisuus::Hint, -1, u"Alan mittaaminen", u"Mätning av areal"},
    {"MittaaAsetaEtaisyysButton", TOminaisuus::Caption, -1, u"Aseta etäisyys", u"Ställ in avstånd"},
    {"MittaaAsetaEtaisyysButton", TOminaisuus::Hint, -1, u"Asetetaan kahden pisteen välinen etäisyys", u"Ställ in avstånd mellan två punkter"},
    {"InfoDataPage", TOminaisuus::Caption, -1, u"Ominaisuudet", u"Data"},
    {"ominaisuudet_kuvion_tiedot_Button", TOminaisuus::Caption, -1, u"Kuvion tiedot", u"Figurens data"},
    {"ominaisuudet_kuvion_tiedot_Button", TOminaisuus::Hint, -1, u"Muokataan pisteen / viivan tietoja", u"Bearbeta punktens / linjens data"},
    {"Sarkamo", TOminaisuus::Caption, -1, u"Sarkamo", u"Sarkamo"},
    {"SRviljavuusButton", TOminaisuus::Caption, -1, u"Viljavuus", u"Analysresultat"},
    {"SRviljavuusButton", TOminaisuus::Hint, -1, u"Sarkamon viljavuusnäyttö", u"Visar analysresultat i Sarkamo"},
    {"SRkasviButton", TOminaisuus::Caption, -1, u"Kasvi", u"Växt"},
    {"SRkasviButton", TOminaisuus::Hint, -1, u"Sarkamon kasvivalinta", u"Val av växt i Sarkamo"},
    {"SRsuunnitteluButton", TOminaisuus::Caption, -1, u"Suunnittelu", u"Planering"},
    {"SRsuunnitteluButton", TOminaisuus::Hint, -1, u"Sarkamon suunnittelu-näyttö", u"Visar planering i Sarkamo"},
    {"SRtoteutetutButton", TOminaisuus::Caption, -1, u"Toteutunut", u"Förverkligat"},
    {"SRtoteutetutButton", TOminaisuus::Hint, -1, u"Sarkamon toteutunut-näyttö", u"Visar förverkligat i Sarkamo"},
    {"BMEditoiPage", TOminaisuus::Caption, -1, u"Muokkaa", u"Bearbeta"},
    {"BMTasonOminaisuudet", TOminaisuus::Caption, -1, u"Tason ominaisuudet", u"Nivåns egenskaper"},
    {"BMEditKokoButton", TOminaisuus::Caption, -1, u"Siirrä/venytä kuvaa", u"Flytta/dra figuren"},
    {"SR_Nayta", TOminaisuus::Caption, -1, u"Näytä", u"Visa"},
    {"LinkkiData", TOminaisuus::Caption, -1, u"Tiedot", u"Data"},
    {"MittaData", TOminaisuus::Caption, -1, u"Tiedot", u"Data"},
    {"PisteData", TOminaisuus::Caption, -1, u"Tiedot", u"Data"},
    {"ViivaData", TOminaisuus::Caption, -1, u"Tiedot", u"Data"},
    {"KasvuData", TOminaisuus::Caption, -1, u"Tiedot", u"Data"},
    {"VelmoraProInfo", TOminaisuus::Caption, -1, u"Ohje", u"Info"},
    {"OhjeInfo", TOminaisuus::Caption, -1, u"Ohje", u"Info"},
    {"TasoView", TOminaisuus::Hint, -1, u"Näytä taso: napsauta valoa / Muokkaa: napsauta tason nimeä ", u"Visa nivå: Klicka på ljusknappen/Bearbeta: Klicka på nivåns namn"},
    {"TasoView", TOminaisuus::Caption, 0, u"Tasot", u"Nivå"},
    {"TasoView", TOminaisuus::Caption, 1, u"Tyyppi", u"Type"},
    {"TasoView", TOminaisuus::Caption, 2, u"Tiedosto", u"File"},
    {"PisteData_Taso_Label", TOminaisuus::Caption, -1, u"Taso:", u"Nivå:"},
    {"PisteData_selite_Label", TOminaisuus::Caption, -1, u"Selite:", u"Förklaring:"},
    {"PisteData_SeliteNaytolle", TOminaisuus::Caption, -1, u"Näytölle", u"I skärmen"},
    {"PisteData_KorkeusNaytolle", TOminaisuus::Caption, -1, u"Näytölle", u"I skärmen"},
    {"PisteData_koord_Label", TOminaisuus::Caption, -1, u"Pisteen koordinaatit", u"Punktens koordinater"},
    {"ViivaData_taso_Label", TOminaisuus::Caption, -1, u"Taso:", u"Nivå:"},
    {"ViivaData_selite_Label", TOminaisuus::Caption, -1, u"Selite:", u"Förklaring:"},
    {"ViivaData_SeliteNaytolle", TOminaisuus::Caption, -1, u"Näytölle", u"I skärmen"},
    {"ViivaData_pituus_Label", TOminaisuus::Caption, -1, u"Pituus", u"Längd"},
    {"Karttaohjelmisto_Label", TOminaisuus::Caption, -1, u"Karttaohjelmisto", u"Kartprogram"},
    {"EdellinenNakymaButton2", TOminaisuus::Hint, -1, nullptr, u"Visa kartans föregående bild"},
};


// Copies a zero-terminated UTF-16 literal into a QString. A null pointer would come out as an
// empty string rather than as a sign to leave the control alone, and that is why Tekstit tests the
// larger table's pointer before it calls this.
QString teksti(const char16_t *t)
{
    return QString::fromUtf16(t);
}

// The sibling-data choices; their order is what the sibling-data display acts on.
void TaytaComboLinkki(TVL4 &f, bool ruotsi)
{
    // The Finnish and the Swedish list of a mode must keep the same length and order, because the
    // choice is carried over by its position and not by its text. Position 3 in field mode is
    // Viljelykasvit in one language and Odlingsväxter in the other. An item added to one list only
    // would shift the meaning of those after it.
    QStringList rivit;
    // Field mode offers five choices and the other mode two. Position 0 means no sibling data in
    // all four lists, which lets it serve as the fallback further down.
    if (YN_Peltomoodi)
        rivit = ruotsi ? QStringList{QStringLiteral("Ingenting"), QStringLiteral("Näringsämnen"),
                                     QStringLiteral("Låda för analysresultat"), QStringLiteral("Odlingsväxter"),
                                     QStringLiteral("Händelser")}
                       : QStringList{QStringLiteral("Ei mitään"), QStringLiteral("Ravinteet"),
                                     QStringLiteral("Viljavuuspalkit"), QStringLiteral("Viljelykasvit"),
                                     QStringLiteral("Tapahtumat")};
    else
        rivit = ruotsi ? QStringList{QStringLiteral("Ingenting"), QStringLiteral("Trädslag")}
                       : QStringList{QStringLiteral("Ei mitään"), QStringLiteral("Puulajit")};
    // The choice shown stays: the sibling data on the map keep their item.
    const int nyt = f.ComboLinkki->currentIndex();
    // Keeps the combo silent until the function ends. Clearing, filling and choosing again would
    // each change the current index, and slots connected to the combo would otherwise act on
    // positions that are only passing, as if the user had picked them. It has to be created before
    // clear() to cover the whole exchange.
    const QSignalBlocker esto(f.ComboLinkki);
    // Clearing drops the current index to -1, so the old position must have been read before this
    // line.
    f.ComboLinkki->clear();
    f.ComboLinkki->addItems(rivit);
    // Puts the old position back if the new list still has it. Position 3 stays 3 when only the
    // language changes; position 4 from field mode does not fit the two forest items and becomes
    // 0; a combo that was empty gives -1 and also becomes 0. The size test matters, since an index
    // past the end would leave the combo with nothing chosen.
    f.ComboLinkki->setCurrentIndex(nyt > 0 && nyt < rivit.size() ? nyt : 0);
}

// The one routine behind both languages. It sets whole texts and adds to none, so it can be run
// again at any time, for a change of language or of mode. The mode is read from YN_Peltomoodi
// during the run, not handed in, so the global must already have its new value when this is
// called.
void Tekstit(TVL4 &f, bool ruotsi)
{
    for (const TMoodiRivi &r : kMoodiTekstit) {
        // Picks one of the four texts, the mode first and then the language. In forest mode with
        // ruotsi true, the row for mmi_sarkamon_tiedot gives MetsaSv, which is "&Data i Honkamo";
        // in field mode with ruotsi false it gives PeltoFi, "&Sarkamon tiedot".
        const char16_t *t = YN_Peltomoodi ? (ruotsi ? r.PeltoSv : r.PeltoFi) : (ruotsi ? r.MetsaSv : r.MetsaFi);
        AsetaTeksti(&f, QString::fromLatin1(r.Nimi), r.Ominaisuus, -1, teksti(t));
    }
    // The two tables share no control name, so the order of the loops does not matter now. If a
    // name and property were entered in both, this later loop would win and the text would stop
    // following the mode.
    for (const TTekstiRivi &r : kTekstit) {
        const char16_t *t = ruotsi ? r.Sv : r.Fi;
        // A row without a text for this language leaves the control as it stands, which may be the
        // text set by an earlier run in the other language. The Swedish hint of
        // SKLisaaKierraButton is such a case: after Finnish, a change to Swedish keeps "Lisätään
        // suojakaistaa".
        if (t)
            AsetaTeksti(&f, QString::fromLatin1(r.Nimi), r.Ominaisuus, r.Index, teksti(t));
    }
    // The blank at the end of each literal parts the word from the version text, which is the same
    // in both languages.
    f.setWindowTitle((ruotsi ? QStringLiteral("VELMORA PRO  version ") : QStringLiteral("VELMORA PRO  versio ")) +
                     Versio_Teksti);
    // The combo's items are a list and not a single text, so they do not fit a table row and have
    // a routine of their own.
    TaytaComboLinkki(f, ruotsi);
    // These two are reached through the window's members and not by name. The compiler therefore
    // checks that they exist, and Tekstit_Puuttuvat does not cover them. Being set here, they must
    // not wait in the tables for a second text.
    f.SuunTot_suunnittelu->setText(ruotsi ? QStringLiteral("Planering") : QStringLiteral("Suunnittelu"));
    f.SuunTot_toteutunut->setText(ruotsi ? QStringLiteral("Verkställt") : QStringLiteral("Toteutunut"));
    // The heading is blank in both languages. A tree widget given no heading shows the column's
    // number there instead.
    f.LinkkiTulkkiView->headerItem()->setText(0, QString());
}

} // namespace

// Changes only what the window shows. The global Kieli_Ruotsi is neither read nor set here, while
// other commands, such as the file dialogs for new and open, choose their language by it; the
// caller has to keep the two in step.
void Tekstit_Suomeksi(TVL4 &f)
{
    Tekstit(f, false);
}

// The Swedish counterpart, with the same duty for the caller. Rows without a Swedish text keep
// what they had, so the result can depend on which language was shown before.
void Tekstit_Ruotsiksi(TVL4 &f)
{
    Tekstit(f, true);
}

// A check on the tables that changes nothing in the window. It returns the names for which
// EtsiOhjain finds no control, in table order with the mode table first, and an empty list means
// that all were found. It looks at names only: whether a control can take the row's property or
// index is not tested, and neither are the texts themselves.
QStringList Tekstit_Puuttuvat(TVL4 &f)
{
    QStringList puuttuvat;
    // Captures by reference, which holds because the lambda is used only inside this function,
    // while the window and the list are both alive.
    auto tarkista = [&](const char *nimi) {
        const QString n = QString::fromLatin1(nimi);
        // A name is reported once however many rows it has. TasoView has four rows, one hint and
        // three headings, so if it were missing it would be met four times and listed only the
        // first time.
        if (!EtsiOhjain(&f, n) && !puuttuvat.contains(n))
            puuttuvat << n;
    };
    // Any further table of texts needs a loop of its own here as well as in Tekstit, or its names
    // would go unchecked.
    for (const TMoodiRivi &r : kMoodiTekstit)
        tarkista(r.Nimi);
    for (const TTekstiRivi &r : kTekstit)
        tarkista(r.Nimi);
    return puuttuvat;
}
