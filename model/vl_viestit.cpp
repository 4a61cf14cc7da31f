/*
 * Shows the program's fixed Finnish and Swedish messages from one constant table. Most message
 * functions near the end of the code name a row and pass its arguments to NaytaViesti; naytaRivi
 * then picks text, caption and buttons by the current language, fills the %1-style places and
 * opens the dialog. The table is indexed directly by the TViesti value, so its order is checked
 * when the program is built. The shared state is the global language flags and a few mode and
 * version flags, read afresh at each call. InstallMessageHooks hands two of these functions to the
 * dialog and stream code and must run before those can use them.
 */
#include "model/vl_viestit.h"

#include "model/vl_global.h"
#include "model/vl_stream.h"

#include <iterator>

namespace {

// Caption pointers shared by the table rows and by Msg_Huomio. They are constexpr so that the
// table itself can be a compile-time constant. A row whose Swedish reader gets Finnish text often
// gives kHuomio in the Swedish caption place too, so that caption and text stay in one language.
constexpr const char16_t *kHuomio = u"Huomio";
constexpr const char16_t *kObs = u"Obs";
// Used for both caption places of a row, because the word is spelled the same in Finnish and
// Swedish.
constexpr const char16_t *kVirhe = u"Virhe";

// Viesti, name, question, dialog type, buttons, caption fi, caption sv, language rule,
// focus fi, focus sv, Finnish text, Swedish text.
constexpr TViestiRivi kViestit[] = {
    {TViesti::Msg_Uusi_Kartta_Ensin, "Msg_Uusi_Kartta_Ensin", false, 2, mbOK, kHuomio, kObs,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Perusta ensimmäiseksi uusi kartta\r"
     u"toiminnolla Tiedostot/Uusi kartta.\r"
     u"Sen jälkeen voit aloittaa kartan piirtämisen.",
     u"Gör först en ny karta med funktionen\r"
     u"Editering/Ny karta.\r"
     u"Efter det kan du börja rita kartan."},
    {TViesti::Msg_Suojakaista_Yli_3m, "Msg_Suojakaista_Yli_3m", false, 2, mbOK, kHuomio, kObs,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Yleensä yli 3 metrin levyisestä suojakaistasta\r"
     u"tulee muodostaa oma kasvulohko.",
     u"I allmänhet måste man skapa ett eget odlingsskifte\r"
     u"för skyddsremsor som är över tre meter breda."},
    {TViesti::Msg_Kopiointi_Kuvataso, "Msg_Kopiointi_Kuvataso", false, 2, mbOK, kHuomio, kObs,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Kopiointia ei voi tehdä tasoille, jotka\r"
     u"sisältävät BMP tai JPEG tiedoston.",
     u"Kopiering kan inte göras till nivåer, som\r"
     u"innehåller BMP eller JPEG filer."},
    {TViesti::Msg_Kopiointi_Eri_Tyypit, "Msg_Kopiointi_Eri_Tyypit", false, 2, mbOK, kHuomio, kObs,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Et voi kopioida yhteen eri\r"
     u"tyyppisiä tasoja.",
     u"Du kan inte kopiera ihop\r"
     u"nivåer av olika typ."},
    {TViesti::Msg_Vilj_Tyyppi_Vari, "Msg_Vilj_Tyyppi_Vari", false, 2, mbOK, kHuomio, kObs,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Viljavuustasolla olevien pisteiden\r"
     u"tyyppiä tai väriä ei voi vaihtaa.",
     u"Typen eller färgen på punkter på nivån\r"
     u"för analysresultat kan inte bytas."},
    {TViesti::Msg_Vilj_Vain_Naytepisteet, "Msg_Vilj_Vain_Naytepisteet", false, 2, mbOK, kHuomio, kObs,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Viljavuustasolle voi lisätä\r"
     u"vain näytepisteitä.",
     u"Till nivån för analysresultat kan endast\r"
     u"läggas till punkter för markprover."},
    {TViesti::Msg_PL_Muodostus_Epaonnistui, "Msg_PL_Muodostus_Epaonnistui", false, 2, mbOK, kHuomio, kObs,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Peruslohkon muodostus ei onnistunut.\r"
     u"\r"
     u"Syynä voi olla esimerkiksi se,\r"
     u"että kaikki peruslohkoon kuuluvat pisteet\r"
     u"eivät olleet annetun alueen sisällä.",
     u"Uppgörande av ett basskifte lyckades inte.\r"
     u"Orsaken kan t.ex. vara den att samtliga\r"
     u"punkter som hör till basskiftet inte\r"
     u"finns inom området."},
    {TViesti::Msg_MR_Muodostus_Epaonnistui, "Msg_MR_Muodostus_Epaonnistui", false, 2, mbOK, kHuomio, kObs,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Metsänreunan muodostus ei onnistunut.\r"
     u"\r"
     u"Syynä voi olla esimerkiksi se,\r"
     u"että kaikki metsänreunaan kuuluvat pisteet\r"
     u"eivät olleet annetun alueen sisällä.",
     u"Bildande av skogskant lyckades inte.\r"
     u"\r"
     u"Orsaken kan t.e.x. var den, att alla till\r"
     u"skogskanten hörande punkter inte finns\r"
     u"inom det angivna området."},
    {TViesti::Msg_Ei_Toteutettu, "Msg_Ei_Toteutettu", false, 2, mbOK, kHuomio, kObs,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Toimintoa ei toteutettu!",
     u"Funktionen är inte utförd!"},
    {TViesti::Msg_Kartta_Ei_Avaudu, "Msg_Kartta_Ei_Avaudu", false, 2, mbOK, kHuomio, kObs,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Tiedostoa %1 ei voida avata automaattisesti.\r"
     u"Valitse avattava kartta vasemman reunan Kartat-ikkunasta.",
     u"Filen %1 hittas inte."},
    {TViesti::Msg_Valitse_Muokattava_Taso, "Msg_Valitse_Muokattava_Taso", false, 2, mbOK, kHuomio, kObs,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Valitse ensin muokattava taso tasoikkunasta.\r"
     u"Napsauta hiirellä muokattavan tason nimeä.",
     u"Välj först vilken nivå som ska bearbetas i planfönstret.\r"
     u"Klicka på namnet på den nivå som ska bearbetas."},
    {TViesti::Msg_Valitse_Taso, "Msg_Valitse_Taso", false, 2, mbOK, kHuomio, kObs,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Valitse ensin taso\r"
     u"napauttamalla tason nimeä.",
     u"Välj först nivå\r"
     u"genom att klicka på nivåns namn."},
    {TViesti::Msg_Napsauta_KL_Tunnuspiste, "Msg_Napsauta_KL_Tunnuspiste", false, 2, mbOK, kHuomio, kObs,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Napsauta kasvulohkoa paikasta,\r"
     u"jonne tehdään sen tunnuspiste.",
     u"Klicka på en plats på odlingsskiftet,\r"
     u"dit dess definitionspunkt ska göras."},
    {TViesti::Msg_Lisaystaso_Ei_Valittu, "Msg_Lisaystaso_Ei_Valittu", false, 2, mbOK, kHuomio, kObs,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Lisäystasoa ei ole valittu !\r"
     u"Napsauta hiirellä muokattavan tason nimeä.",
     u"Nivå för tillägg är inte vald !\r"
     u"Klicka på namnet på den nivå som ska bearbetas."},
    {TViesti::Msg_Lisaystaso_Ei_Valittu2, "Msg_Lisaystaso_Ei_Valittu2", false, 2, mbOK, kHuomio, kObs,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Lisäystasoa ei ole valittu !",
     u"Nivå för tillägg är inte vald !"},
    {TViesti::Msg_PL_Tyyppi_Ei_Muuteta, "Msg_PL_Tyyppi_Ei_Muuteta", false, 2, mbOK, kHuomio, kObs,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Et voi vaihtaa peruslohkon tyyppiä !",
     u"Du kan inte byta basskiftets typ !"},
    {TViesti::Msg_PL_Vari_Ei_Muuteta, "Msg_PL_Vari_Ei_Muuteta", false, 2, mbOK, kHuomio, kObs,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Et voi vaihtaa peruslohkon väriä !",
     u"Du kan inte byta basskiftets färg !"},
    {TViesti::Msg_Tiedot_Nakyvat_Myohemmin, "Msg_Tiedot_Nakyvat_Myohemmin", false, 2, mbOK, kHuomio, kObs,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Tiedot näkyvät vasta, kun poistut\r"
     u"muokkaustilasta napsauttamalla\r"
     u"muokattavan tason nimeä tasoikkunassa.",
     u"Data syns först när du går ut från\r"
     u"bearbetningsläget genom att klicka på\r"
     u"den bearbetade nivåns namn i nivåfönstret."},
    {TViesti::Msg_Avaa_KL_Taso, "Msg_Avaa_KL_Taso", false, 2, mbOK, kHuomio, kObs,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Avaa kasvulohkotaso kartalle.",
     u"Öppna nivån för odlingsskifte till kartan."},
    {TViesti::Msg_Avaa_Vilj_Taso, "Msg_Avaa_Vilj_Taso", false, 2, mbOK, kHuomio, kObs,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Avaa viljavuustaso kartalle.",
     u"Öppna nivån för analysresultat till kartan."},
    {TViesti::Msg_PL_Jo_KL, "Msg_PL_Jo_KL", false, 2, mbOK, kHuomio, kObs,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Tästä peruslohkosta on jo tehty kasvulohko.\r"
     u"Voit lisätä sille tarvittaessa kasvulohkon\r"
     u"tunnuspisteen tai jakaa sen kahdeksi\r"
     u"kasvulohkoksi",
     u"Från detta basskifte har redan gjorts ett\r"
     u"odlingsskifte.\r"
     u"Du kan vid behov lägga till en definierad punkt\r"
     u"till odlingsskiftet eller dela det i två\r"
     u"odlingsskiften."},
    {TViesti::Msg_PL_Tunnus_Puuttuu, "Msg_PL_Tunnus_Puuttuu", false, 2, mbOK, kHuomio, kObs,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Peruslohkon tunnus puuttuu.\r"
     u"Lisää peruslohkon tunnus ennen\r"
     u"kasvulohkon muodostamista.",
     u"Basskiftets signum saknas.\r"
     u"Lägg till basskiftets signum\r"
     u"före du gör ett odlingsskifte."},
    {TViesti::Msg_Virheellinen_Siirto, "Msg_Virheellinen_Siirto", false, 2, mbOK, kHuomio, kObs,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Virheellinen siirto ! ",
     u"Felaktig överföring ! "},
    {TViesti::Msg_Pinta_ala_Vertailu, "Msg_Pinta_ala_Vertailu", false, 2, mbOK, kHuomio, kObs,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Lohkon pinta-ala Sarkamossa  = %1\r"
     u"Lohkon pinta-ala Velmorassa    = %2",
     u"Skiftets areal i Sarkamo    = %1\r"
     u"Skiftets areal i Velmora      = %2"},
    {TViesti::Msg_KL_Tunnuspiste_Vaarassa_Paikassa, "Msg_KL_Tunnuspiste_Vaarassa_Paikassa", false, 2, mbOK, kHuomio, kObs,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Kasvulohkon tunnuspiste väärässä paikassa.\r"
     u"( Peruslohkolla %1 oleva kasvulohko %2 )",
     u"Odlingsskiftets definitionspunkt på fel plats.\r"
     u"( På basskiftet %1 Bef. odl.skifte %2 )"},
    {TViesti::Msg_Napsauta_Tason_Nimi, "Msg_Napsauta_Tason_Nimi", false, 2, mbOK, kHuomio, kObs,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Napsauta ensin sen tason nimeä, \r"
     u"jonka ominaisuuksia haluat muuttaa",
     u"Klicka först på den nivåns namn,\r"
     u"i vilken du vill ändra egenskaper."},
    {TViesti::Msg_Aseta_Mittakaavajana, "Msg_Aseta_Mittakaavajana", false, 2, mbOK, kHuomio, kObs,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Aseta mittakaavajanan pituus.",
     u"Ställ in skallinjens längd."},
    {TViesti::Msg_Haku_Vain_Piste_Viiva_KL, "Msg_Haku_Vain_Piste_Viiva_KL", false, 2, mbOK, kHuomio, kObs,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Voit hakea vain pisteiden, viivojen\r"
     u"ja kasvulohkojen tietoja",
     u"Du kan endast hämta data för punkter,\r"
     u"linjer och odlingsskiften."},
    {TViesti::Msg_Valitse_Siirrettava_Taso, "Msg_Valitse_Siirrettava_Taso", false, 2, mbOK, kHuomio, kObs,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Valitse ensin siirrettävä taso.",
     u"Välj först den nivå som ska flyttas."},
    {TViesti::Msg_KL_Taso_Vain_KL_Tasoksi, "Msg_KL_Taso_Vain_KL_Tasoksi", false, 2, mbOK, kHuomio, kObs,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Kasvulohkotason voi kopioida vain kasvulohkotasoksi.",
     u"En nivå för odlingsskifte kan endast kopieras\r"
     u"till nivå som odlingsskifte."},
    {TViesti::Msg_Kopiointi_Vain_Talletetut, "Msg_Kopiointi_Vain_Talletetut", false, 2, mbOK, kHuomio, kObs,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Kopiointi voidaan tehdä vain talletetuille tasoille.",
     u"Kopiering kan endast göras till sparade nivåer."},
    {TViesti::Msg_PL_Reunaviivavirhe, "Msg_PL_Reunaviivavirhe", false, 2, mbOK, kHuomio, kObs,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Virhe peruslohkolla %1.\r"
     u"Lohko sisältää kasvulohkon reunaviivoja,\r"
     u"joita ei ole yhdistetty peruslohkon reunaan.\r"
     u"Tämän johdosta pinta-ala ei täsmää",
     u"Fel i basskifte %1.\r"
     u"Skiftet innehåller kantlinjer för odlingsskiftet, som\r"
     u"inte är förenade med basskiftets kanter.\r"
     u"På grund av detta stämmer inte arealen."},
    {TViesti::Msg_Taso_Lukittu, "Msg_Taso_Lukittu", false, 2, mbOK, kHuomio, kObs,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Taso on lukittu. Avaa lukitus tarvittaessa tasojen\r"
     u"asetuksissa Ominaisuudet-toiminnolla.",
     u"Nivån är låst. Vid behov kan låsningen öppnas med\r"
     u"funktionen egenskaper under nivåns inställning."},
    {TViesti::Msg_Taso_Lukittu_Poisto, "Msg_Taso_Lukittu_Poisto", false, 2, mbOK, kHuomio, kObs,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Taso on lukittu.\r"
     u"Poista ensin lukitus, jos haluat poistaa tason.",
     u"Nivån är låst. Vid behov kan låsningen öppnas med\r"
     u"funktionen egenskaper under nivåns inställning."},
    {TViesti::Msg_Ei_Kirjoitinta, "Msg_Ei_Kirjoitinta", false, 1, mbOK, kVirhe, kVirhe,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Kirjoitinta ei ole asennettu.",
     nullptr},
    {TViesti::Msg_Oletko_Varma, "Msg_Oletko_Varma", true, 2, mbYesNo, kHuomio, kObs,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Oletko varma ?",
     u"Är du säker ?"},
    // The three questions that offer to save changes ask in the third language too (in Finnish,
    // with Finnish buttons): a silent 0 there would drop the changes without asking.
    {TViesti::Msg_Tasot_Muuttuneet, "Msg_Tasot_Muuttuneet", true, 2, mbYesNo, kHuomio, kObs,
     TViestiSaanto::Suomeksi_Kolmannessa, 0, 0,
     u"Tasojen tiedoissa on muutoksia. Talletetaanko ?",
     u"I nivåernas data finns förändringar. Spara ?"},
    {TViesti::Msg_Kartta_Muuttunut, "Msg_Kartta_Muuttunut", true, 2, mbYesNoAllCancel, kHuomio, kObs,
     TViestiSaanto::Suomeksi_Kolmannessa, 0, 0,
     u"Kartan  \" %1 \"\r"
     u"tiedoissa on muutoksia. Talletetaanko ?",
     u"I kartans  \" %1 \"\r"
     u"data finns förändringar. Vill du spara ?"},
    {TViesti::Msg_Kartan_Taso_Muuttunut, "Msg_Kartan_Taso_Muuttunut", true, 2, mbYesNoAll, kHuomio, kObs,
     TViestiSaanto::Suomeksi_Kolmannessa, 0, 0,
     u"Kartan %1\r"
     u"tasolla \" %2 \"\r"
     u"on muutoksia.  Talletetaanko ?",
     u"Kartan %1\r"
     u"har förändringar på\r"
     u"nivå \" %2 \"\r"
     u"Vill du spara ?"},
    {TViesti::Msg_Muokataanko_PL, "Msg_Muokataanko_PL", true, 2, mbOKCancel, kHuomio, kObs,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Viljelykartat perustuvat peruslohkoihin. \r"
     u"Haluatko varmasti muokata peruslohkojen tietoja?",
     u"Odlingskartorna baserar sig på basskiften. \r"
     u"Är du säker att du vill bearbeta basskiftens data?"},
    {TViesti::Msg_Muokataanko_MR, "Msg_Muokataanko_MR", true, 2, mbOKCancel, kHuomio, kObs,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Haluatko varmasti muokata metsänreuna viivoja?",
     nullptr},
    {TViesti::Msg_Kartta_On_Jo, "Msg_Kartta_On_Jo", true, 2, mbYesNo, kHuomio, kObs,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Saman niminen kartta olemassa !\r"
     u"Tuhotaanko vanha kartta?",
     u"Det finns en karta med samma namn !\r"
     u"Radera den gamla kartan?"},
    {TViesti::Msg_Peruuta_Kaikki, "Msg_Peruuta_Kaikki", true, 2, mbYesNo, kHuomio, kObs,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Peruutetaan KAIKKI toiminnot,\r"
     u"jotka on tehty edellisen\r"
     u"talletuksen jälkeen.",
     u"Ångra alla åtgärder som\r"
     u"utförts efter att du\r"
     u"sparade senaste gång."},
    {TViesti::Msg_Napsauta_Uusi_KL, "Msg_Napsauta_Uusi_KL", true, 2, mbOKCancel, kHuomio, kObs,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Napsauta seuraavaksi uutta kasvulohkoa\r"
     u"paikasta, jonne tehdään sen tunnuspiste.\r"
     u"\r"
     u"Jos et halua vielä tehdä tunnuspistettä\r"
     u"valitse peruuta.",
     u"Klicka sedan på det nya odlingsskiftet,\r"
     u"på en plats,dit det görs en ny definitions-\r"
     u"punkt.\r"
     u"Om du inte vill göra en ny definitionspunkt\r"
     u"ännu, välj då ångra."},
    {TViesti::Msg_Poistetaanko_Taso, "Msg_Poistetaanko_Taso", true, 2, mbYesNo, kHuomio, kObs,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Haluatko poistaa merkityn tason ?",
     u"Vill du ta bort den märkta nivån ?"},
    {TViesti::Msg_Kopioidaanko_Taso, "Msg_Kopioidaanko_Taso", true, 2, mbYesNo, kHuomio, kObs,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Kopioidaan valittuna oleva taso ?",
     u"Kopierar den valda nivån ?"},
    {TViesti::Msg_Kopioidaanko_Tasot_Samalle, "Msg_Kopioidaanko_Tasot_Samalle", true, 2, mbYesNo, kHuomio, kObs,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Kopioidaan samalle tasolle valittuna olevat tasot ?",
     u"Kopiera de valda nivåerna till samma nivå ?"},
    {TViesti::Msg_Uudempi_Versio, "Msg_Uudempi_Versio", true, 2, mbOKCancel, kHuomio, kObs,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Kartta on tehty uudemmalle\r"
     u"Velmora Pro -versiolle tai\r"
     u"jokin taso on vioittunut.\r"
     u"Ota yhteys Orvastoon.",
     u"Kartan är gjord för en nyare\r"
     u"version av Velmora Pro.\r"
     u"Ta kontakt med Orvasto."},
    {TViesti::Msg_Poistetaanko_PL, "Msg_Poistetaanko_PL", true, 2, mbYesNo, kHuomio, kObs,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Haluatko varmasti poistaa peruslohkon ?",
     u"Är du säker på att du vill ta bort ett basskifte ?"},
    {TViesti::Msg_Poistetaanko_MR, "Msg_Poistetaanko_MR", true, 2, mbYesNo, kHuomio, kObs,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Haluatko varmasti poistaa metsänreunan ?",
     u"Är du säker på att du vill ta bort skogskanten ?"},
    {TViesti::Msg_Poistetaanko_Kartta, "Msg_Poistetaanko_Kartta", true, 2, mbYesNo, kHuomio, kObs,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Tasoa ei saa poistaa,\r"
     u"jos se on myös jonkin muun kartan käytössä.\r"
     u"\r"
     u"Poistetaanko kartta ja kaikki sen tasot ?",
     u"Nivån får inte tas bort,\r"
     u"om den också används av någon annan karta.\r"
     u"\r"
     u"Vill du ta bort kartan och alla dess nivåer ?"},
    {TViesti::Msg_Poistetaanko_Kaikki_KL, "Msg_Poistetaanko_Kaikki_KL", true, 2, mbYesNo, kHuomio, kObs,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Poistetaanko tämän peruslohkon\r"
     u"kaikki kasvulohkot ?",
     u"Vill du ta bort alla odlingsskiften\r"
     u"från det här basskiftet ?"},
    {TViesti::Msg_Poistetaanko_Kaikki_MK, "Msg_Poistetaanko_Kaikki_MK", true, 2, mbYesNo, kHuomio, kObs,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Poistetaanko tämän metsänreunan\r"
     u"kaikki metsäkuviot ?",
     u"Vill du ta bort den här skogskantens\r"
     u"alla skogsfigurer ?"},
    {TViesti::Msg_Poistetaanko_Kuvatiedostot, "Msg_Poistetaanko_Kuvatiedostot", true, 2, mbYesNo, kHuomio, kObs,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Poistetaanko myös tähän tasoon liittyvät kuvatiedostot ?",
     nullptr},
    {TViesti::Msg_Sailytetaanko_Kuvatiedostot, "Msg_Sailytetaanko_Kuvatiedostot", true, 2, mbYesNo, kHuomio, kObs,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Turhat kuvatiedostot kasvattavat varmuuskopioiden kokoa huomattavasti.\r"
     u"Haluatko varmasti säilyttää vanhat kuvatiedostot,\r"
     u"vaikka taso poistetaan Velmoran kartalta ? ",
     nullptr},
    {TViesti::Msg_VX_EXE_Puuttuu, "Msg_VX_EXE_Puuttuu", false, 2, mbOK, kHuomio, kObs,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Ei löydy VX.EXE tiedostoa \r"
     u"Hakemistosta: \r"
     u"%1",
     u"Hittar inte filen VX.EXE \r"
     u"Från Biblioteket: \r"
     u"%1"},
    {TViesti::Msg_Hakemisto_Valilyonteja, "Msg_Hakemisto_Valilyonteja", false, 2, mbOK, kHuomio, kHuomio,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Karttoja ei voi noutaa hakemistosta,\r"
     u"joka sisältää välilyöntejä.",
     nullptr},
    {TViesti::Msg_Talletettava_Taso_Ei_Valittu, "Msg_Talletettava_Taso_Ei_Valittu", false, 2, mbOK, kHuomio, kObs,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Talletettavaa tasoa ei ole valittu !",
     u"Nivån till vilken det ska sparas är inte vald !"},
    {TViesti::Msg_GPX_Taso_Ei_Valittu, "Msg_GPX_Taso_Ei_Valittu", false, 2, mbOK, kHuomio, kHuomio,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Tasoa, josta GPX tiedosto tehdään, ei ole valittu !\r"
     u"Napsauta hiirellä talletettavan tason nimeä.",
     nullptr},
    {TViesti::Msg_Ei_EUREF_FIN, "Msg_Ei_EUREF_FIN", false, 2, mbOK, kHuomio, kHuomio,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Kartta ei ole EUREF-FIN koordinaatistossa.",
     nullptr},
    {TViesti::Msg_DXF_Ei_KL_Tasolle, "Msg_DXF_Ei_KL_Tasolle", false, 2, mbOK, kHuomio, kObs,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Et voi lisätä DXF tiedostoa kasvulohkotasolle !",
     u"Du kan inte lägga till en DXF-fil till\r"
     u"nivån odlingsskifte!"},
    {TViesti::Msg_KAR_Ei_KL_Tasolle, "Msg_KAR_Ei_KL_Tasolle", false, 2, mbOK, kHuomio, kObs,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Et voi lisätä KAR tiedostoa kasvulohkotasolle !",
     u"Du kan inte lägga till en KAR-fil till\r"
     u"nivån odlingsskifte!"},
    {TViesti::Msg_DXF_Ei_Vilj_Tasolle, "Msg_DXF_Ei_Vilj_Tasolle", false, 2, mbOK, kHuomio, kObs,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Et voi lisätä DXF tiedostoa viljavuustasolle !",
     u"Du kan inte lägga till en DXF-fil till\r"
     u"analysnivå !"},
    {TViesti::Msg_KAR_Ei_Vilj_Tasolle, "Msg_KAR_Ei_Vilj_Tasolle", false, 2, mbOK, kHuomio, kObs,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Et voi lisätä KAR tiedostoa viljavuustasolle !",
     u"Du kan inte lägga till en KAR-fil till\r"
     u"Analysnivå !"},
    {TViesti::Msg_Sarkamo_Ei_Kaynnissa, "Msg_Sarkamo_Ei_Kaynnissa", false, 2, mbOK, kHuomio, kObs,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Sarkamo-linkki on käytössä,\r"
     u"mutta Sarkamo ei ole käynnissä.\r"
     u"Käynnistä Sarkamo, jotta linkki toimii",
     u"Länken till Sarkamo är i bruk,\r"
     u"men Sarkamo körs inte.\r"
     u"Starta Sarkamo, så fungerarlänken"},
    {TViesti::Msg_Honkamo_Ei_Kaynnissa, "Msg_Honkamo_Ei_Kaynnissa", false, 2, mbOK, kHuomio, kObs,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Honkamo-linkki on käytössä,\r"
     u"mutta Honkamo ei ole käynnissä.\r"
     u"Käynnistä Honkamo, jotta linkki toimii",
     u"Länken till Honkamo är i bruk,\r"
     u"men Honkamo körs inte.\r"
     u"Starta Honkamo, så fungerarlänken"},
    {TViesti::Msg_Linkki_Sarkamo_Pois, "Msg_Linkki_Sarkamo_Pois", false, 2, mbOK, kHuomio, kObs,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Komentoa ei voi suorittaa, koska\r"
     u"linkki Sarkamoon ei ole käytössä.\r"
     u"Aseta linkki päälle Velmoran asetuksista.",
     u"Kommandot kan ej utföras, därför att\r"
     u"länken till Sarkamo inte är i bruk.\r"
     u"Ställ in länken via inställningar i VELMORA"},
    {TViesti::Msg_PL_Tunnukset_Ei_Kytketa, "Msg_PL_Tunnukset_Ei_Kytketa", false, 2, mbOK, kHuomio, kObs,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Peruslohkotunnuksia ei voida kytkeä automaattisesti,\r"
     u"koska linkki Sarkamoon ei ole käytössä.\r"
     u"Aseta linkki päälle Velmoran asetuksista.",
     u"Kommandot kan ej utföras, därför att\r"
     u"länken till Sarkamo inte är i bruk.\r"
     u"Ställ in länken via inställningar i VELMORA"},
    {TViesti::Msg_Linkki_Honkamo_Pois, "Msg_Linkki_Honkamo_Pois", false, 2, mbOK, kHuomio, kObs,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Komentoa ei voi suorittaa, koska\r"
     u"linkki Honkamoon ei ole käytössä.\r"
     u"Aseta linkki päälle Velmoran asetuksista.",
     u"Kommandot kan ej utföras, därför att\r"
     u"länken till Honkamo inte är i bruk.\r"
     u"Ställ in länken via inställningar i VELMORA"},
    {TViesti::Msg_Shape_Pisteita, "Msg_Shape_Pisteita", false, 2, mbOK, kHuomio, kObs,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Valitsemasi ShapeFile-tiedosto sisältää pisteitä.\r"
     u"Pisteitä (talouskeskuksen merkin) voi tuoda vain\r"
     u"yleiselle tasolle.",
     u"Den valda ShapeFile-filen innehåller punkter.\r"
     u"Punkter (märket för driftscentrum) kan endast  importeras\r"
     u"till den allmänna nivån."},
    {TViesti::Msg_Shape_Ei_Alueita, "Msg_Shape_Ei_Alueita", false, 2, mbOK, kHuomio, kObs,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Valitsemasi ShapeFile-tiedosto ei sisällä alueita.\r"
     u"Peruslohkotasolle voi tuoda vain aluekuvioita.",
     u"Den valda ShapeFile- filen innehåller inga områden.\r"
     u"Till nivån för basskiften kan endast importeras områdesfigurer."},
    {TViesti::Msg_Shape_Vain_PL_Yleinen, "Msg_Shape_Vain_PL_Yleinen", false, 2, mbOK, kHuomio, kObs,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Voit lisätä ShapeFile tiedoston vain\r"
     u"peruslohkotasolle tai yleiselle tasolle",
     u"Du kan lägga till ShapeFile-fil endast till\r"
     u"nivån för basskiften eller till den allmänna nivån."},
    {TViesti::Msg_Pistetiedosto_Vain_Yleinen_Vilj, "Msg_Pistetiedosto_Vain_Yleinen_Vilj", false, 1, mbOK, kVirhe, kVirhe,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Pistetiedosto voidaan viedä vain yleiselle tai viljavuus tasoille.",
     nullptr},
    {TViesti::Msg_Pistetiedosto_Muoto, "Msg_Pistetiedosto_Muoto", false, 2, mbOK, kHuomio, kHuomio,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Pistetiedostossa olevat rivit:\r"
     u"\"X\";\"Y\"\r"
     u"viedään kartta tasoille.",
     nullptr},
    {TViesti::Msg_Pistetiedosto_Muoto_Vilj, "Msg_Pistetiedosto_Muoto_Vilj", false, 2, mbOK, kHuomio, kHuomio,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Pistetiedostossa olevat rivit:\r"
     u"\"X\";\"Y\";\"viljavuusnäytenumero\"\r"
     u"viedään viljavuus tasoille.",
     nullptr},
    {TViesti::Msg_Hallinnon_Lohkot_Vain_PL, "Msg_Hallinnon_Lohkot_Vain_PL", false, 2, mbOK, kHuomio, kObs,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Voit tuoda hallinnon lohkotietoja\r"
     u"vain peruslohkotasolle.",
     u"Du kan lägga till TIKE:s XML-fil endast till\r"
     u"nivån för basskiften."},
    {TViesti::Msg_Hallinnon_KL_Vain_KL, "Msg_Hallinnon_KL_Vain_KL", false, 2, mbOK, kHuomio, kHuomio,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Voit tuoda hallinnon kasvulohkoja\r"
     u"vain kasvulohkotasolle.",
     nullptr},
    {TViesti::Msg_Garmin_Yleinen_Vilj, "Msg_Garmin_Yleinen_Vilj", false, 2, mbOK, kHuomio, kHuomio,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Voit lisätä Garmin GPS jälkiloki-tiedostosta\r"
     u"talletettuja pisteitä ja jälkilokeja yleiselle tasolle.\r"
     u"Pisteitä voit tallettaa myös Viljavuustasolle.",
     u"Voit lisätä Garmin GPS jälkiloki-tiedostosta\r"
     u"tietoja vain yleiselle tasolle."},
    {TViesti::Msg_Magellan_Jaljet_Yleinen, "Msg_Magellan_Jaljet_Yleinen", false, 2, mbOK, kHuomio, kHuomio,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Voit lisätä Magellan GPS jälkiloki-tiedostosta\r"
     u"jälkilokeja vain yleiselle tasolle.",
     u"Voit lisätä Magellan GPS jälkiloki-tiedostosta\r"
     u"tietoja vain yleiselle tasolle."},
    {TViesti::Msg_Magellan_Yleinen_Vilj, "Msg_Magellan_Yleinen_Vilj", false, 2, mbOK, kHuomio, kHuomio,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Voit lisätä Magellan GPS jälkiloki-tiedostosta\r"
     u"talletettuja pisteitä ja jälkilokeja yleiselle tasolle.\r"
     u"Pisteitä voit tallettaa myös Viljavuustasolle.",
     u"Voit lisätä Magellan GPS jälkiloki-tiedostosta\r"
     u"tietoja vain yleiselle tasolle."},
    {TViesti::Msg_GPSU_Jaljet_Yleinen, "Msg_GPSU_Jaljet_Yleinen", false, 2, mbOK, kHuomio, kHuomio,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Voit lisätä GPSU jälkiloki-tiedostosta\r"
     u"jälkilokeja vain yleiselle tasolle.",
     nullptr},
    {TViesti::Msg_GPSU_Yleinen_Vilj, "Msg_GPSU_Yleinen_Vilj", false, 2, mbOK, kHuomio, kHuomio,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Voit lisätä GPSU jälkiloki-tiedostosta\r"
     u"talletettuja pisteitä ja jälkilokeja yleiselle tasolle.\r"
     u"Pisteitä voit tallettaa myös Viljavuustasolle.",
     nullptr},
    {TViesti::Msg_Garmin_Jaljet_Yleinen, "Msg_Garmin_Jaljet_Yleinen", false, 2, mbOK, kHuomio, kHuomio,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Voit lisätä Garmin GPS jälkiloki-tiedostosta\r"
     u"jälkilokeja vain yleiselle tasolle.",
     u"Voit lisätä Garmin GPS jälkiloki-tiedostosta\r"
     u"tietoja vain yleiselle tasolle."},
    {TViesti::Msg_GPX_Yleinen_Vilj, "Msg_GPX_Yleinen_Vilj", false, 2, mbOK, kHuomio, kHuomio,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Voit lisätä GPX tiedoston pisteitä ja reittejä yleiselle tasolle.\r"
     u"Pisteitä voit tallettaa myös Viljavuustasolle.",
     nullptr},
    {TViesti::Msg_GPX_Vain_Vilj_Yleinen, "Msg_GPX_Vain_Vilj_Yleinen", false, 2, mbOK, kHuomio, kHuomio,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Voit tehdä GPX -tiedostostoja vain\r"
     u"viljavuustasolta ja yleiseltä tasolta.",
     nullptr},
    {TViesti::Msg_XML_Lohko_Jo_Tasolla, "Msg_XML_Lohko_Jo_Tasolla", false, 2, mbOK, kHuomio, kHuomio,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Et voi suorittaa tätä toimintoa, koska karttatasolla\r"
     u"on jo ennestään jokin XML-tiedostosta tuleva lohko.\r"
     u"Voit siirtää lohkoja nykyiselle tasolle vain yksi kerrallaan.\r"
     u"Jos luot uuden kartan tai uuden peruslohkotason,\r"
     u"voit käyttää tätä toimintoa",
     u"Du kan inte utföra denhär funktionen, därför att det på kartnivån\r"
     u"sedan tidigare finns något skifte som kommer från en XML- fil.\r"
     u"Du kan endast flytta ett skiftet i gången till nuvarande nivå.\r"
     u"Om du skapar en ny karta eller en ny basskiftesnivå,\r"
     u" kan du använda denna funktion."},
    // Swedish has no text of its own: the Finnish confirmation with "Huomio", as after the GPS
    // transfers.
    {TViesti::Msg_Lohkot_Siirretty, "Msg_Lohkot_Siirretty", false, 2, mbOK, kHuomio, kHuomio,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Lohkot on siirretty tasolle \"%1\"",
     nullptr},
    {TViesti::Msg_XML_Ei_Tike_Maaritys, "Msg_XML_Ei_Tike_Maaritys", false, 2, mbOK, kHuomio, kHuomio,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"XML-tiedosto ei vastaa Tiken karttamääritystä (content =\"VIPU_official_spatial_data\").\r"
     u"Tarkista, että olet valinnut oikean tiedoston.",
     nullptr},
    {TViesti::Msg_XML_Versio_Ei_Tuettu, "Msg_XML_Versio_Ei_Tuettu", false, 2, mbOK, kHuomio, kHuomio,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Tämä ohjelmaversio ei mahdollista %1-muotoisen Tiken karttaversion purkua.\r"
     u"Asenna tarvittaessa uudempi ohjelmaversio.",
     nullptr},
    {TViesti::Msg_XML_Ylimaarainen_Reunaviiva, "Msg_XML_Ylimaarainen_Reunaviiva", false, 2, mbOK, u"Virhe XML-tiedostossa", u"Virhe XML-tiedostossa",
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Ohjelma havaitsi purettavassa kartta-aineistossa\r"
     u"mahdollisen virheen. Lohkolta %1\r"
     u"poistettiin ylimääräinen lohkon sisällä oleva reunaviiva.",
     nullptr},
    {TViesti::Msg_Vaara_KL_Taso, "Msg_Vaara_KL_Taso", false, 2, mbOK, u"Väärä kasvulohkotaso ", u"Väärä kasvulohkotaso ",
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Hallinnon kasvulohkot voi tuoda vain tasolle,\r"
     u"jonka tyyppi on \"Kasvulohkot %1\"",
     nullptr},
    {TViesti::Msg_XML_OK, "Msg_XML_OK", false, 2, mbOK, u"XML-tiedosto OK", u"XML-tiedosto OK",
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Kartta-aineisto läpäisi tarkistuksen.",
     nullptr},
    {TViesti::Msg_XML_Virhe_Pisteessa, "Msg_XML_Virhe_Pisteessa", false, 2, mbOK, u"Virhe XML-tiedostossa", u"Virhe XML-tiedostossa",
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Ohjelma havaitsi kartta-aineistossa mahdollisen virheen.\r"
     u"Peruslohko: %1, %2\r"
     u"Pisteessä %3",
     nullptr},
    {TViesti::Msg_Ei_Garmin_TXT, "Msg_Ei_Garmin_TXT", false, 2, mbOK, kHuomio, kHuomio,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"TXT-tiedosto ei ole Garmin GPS-tiedosto tai koordinaatit\r"
     u"eivät ole yhtenäiskoordinaatistossa (KKJ-27).\r"
     u"Tarkista, että olet valinnut oikean tiedoston.",
     u"TXT-tiedosto ei ole Garmin GPS-tiedosto tai koordinaatit\r"
     u"eivät ole yhtenaiskoordinaatistossa (KKJ-27).\r"
     u"Tarkista, että olet valinnut oikean tiedoston."},
    {TViesti::Msg_Ei_GPX, "Msg_Ei_GPX", false, 2, mbOK, kHuomio, kHuomio,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Tiedosto ei ole GPX-tiedosto!\r"
     u"Tarkista, että olet valinnut oikean tiedoston.",
     nullptr},
    {TViesti::Msg_Garmin_Siirretty, "Msg_Garmin_Siirretty", false, 2, mbOK, kHuomio, kHuomio,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Garmin GPS-tiedostot on siirretty tasolle \"%1\"",
     nullptr},
    {TViesti::Msg_Siirto_Peruttu, "Msg_Siirto_Peruttu", false, 2, mbOK, kHuomio, kHuomio,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Siirto peruttu",
     nullptr},
    {TViesti::Msg_Ei_Magellan_TXT, "Msg_Ei_Magellan_TXT", false, 2, mbOK, kHuomio, kHuomio,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"TXT-tiedosto ei ole Magellan GPS-tiedosto.\r"
     u"Tarkista, että olet valinnut oikean tiedoston.",
     nullptr},
    {TViesti::Msg_Magellan_Siirretty, "Msg_Magellan_Siirretty", false, 2, mbOK, kHuomio, kHuomio,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Magellan GPS-tiedostot on siirretty tasolle \"%1\"",
     nullptr},
    {TViesti::Msg_Siirto_Peruttu2, "Msg_Siirto_Peruttu2", false, 2, mbOK, kHuomio, kHuomio,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Siirto peruttu",
     nullptr},
    {TViesti::Msg_Ei_GPSU_TXT, "Msg_Ei_GPSU_TXT", false, 2, mbOK, kHuomio, kHuomio,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"TXT-tiedosto ei ole GPSU-tiedosto tai koordinaatit\r"
     u"eivät ole yhtenäiskoordinaatistossa (KKJ-27).\r"
     u"Tarkista, että olet valinnut oikean tiedoston.",
     u"TXT-tiedosto ei ole GPSU-tiedosto tai koordinaatit\r"
     u"eivät ole yhtenaiskoordinaatistossa (KKJ-27).\r"
     u"Tarkista, että olet valinnut oikean tiedoston."},
    {TViesti::Msg_GPSU_Siirretty, "Msg_GPSU_Siirretty", false, 2, mbOK, kHuomio, kHuomio,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"GPSU-tiedostot on siirretty tasolle \"%1\"",
     nullptr},
    {TViesti::Msg_Siirto_Peruttu3, "Msg_Siirto_Peruttu3", false, 2, mbOK, kHuomio, kHuomio,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Siirto peruttu",
     nullptr},
    {TViesti::Msg_WMS_Hakemisto_Puuttuu, "Msg_WMS_Hakemisto_Puuttuu", false, 2, mbOK, kHuomio, kHuomio,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"WMS hakemistoa ei ole",
     nullptr},
    {TViesti::Msg_Ilmakuva_Noudettu, "Msg_Ilmakuva_Noudettu", false, 2, mbOK, kHuomio, kHuomio,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Ilmakuva noudettu",
     nullptr},
    {TViesti::Msg_Maastokartta_Noudettu, "Msg_Maastokartta_Noudettu", false, 2, mbOK, kHuomio, kHuomio,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Maastokartta noudettu",
     nullptr},
    {TViesti::Msg_Ilmakuvia_Liikaa, "Msg_Ilmakuvia_Liikaa", false, 2, mbOK, kHuomio, kHuomio,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Nykyisellä valinnalla ilmakuvapaloja pitäisi noutaa %1 kpl.\r"
     u"Suurin mahdollinen kertanoudon raja on 50 kpl.\r"
     u"\r"
     u"1. Valitse ruudulle sopiva osa koko kartasta\r"
     u"2. Nouda ilmakuva näytön alueelle\r"
     u"3. Vaihda näytölle uusi alue ja lisää uusi ilmakuvataso",
     nullptr},
    {TViesti::Msg_Maastokarttoja_Liikaa, "Msg_Maastokarttoja_Liikaa", false, 2, mbOK, kHuomio, kHuomio,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Nykyisellä valinnalla maastokartaa pitäisi noutaa %1 kpl.\r"
     u"Suurin mahdollinen kertanoudon raja on 50 kpl.\r"
     u"\r"
     u"1. Valitse ruudulle sopiva osa koko kartasta\r"
     u"2. Nouda maastokartta näytön alueelle\r"
     u"3. Vaihda näytölle uusi alue ja lisää uusi maastokartta",
     u"Maastokartta..."},
    {TViesti::Msg_Ilmakuva_Vain_ETRS, "Msg_Ilmakuva_Vain_ETRS", false, 2, mbOK, kHuomio, kHuomio,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Ilmakuvan hakeminen onnistuu vain ETRS-TM35FIN koordinaatistossa oleville kartoille",
     nullptr},
    {TViesti::Msg_Maastokartta_Vain_ETRS, "Msg_Maastokartta_Vain_ETRS", false, 2, mbOK, kHuomio, kHuomio,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Maastokartan hakeminen onnistuu vain ETRS-TM35FIN koordinaatistossa oleville kartoille",
     nullptr},
    {TViesti::Msg_Ilmakuva_PL_Puuttuu, "Msg_Ilmakuva_PL_Puuttuu", false, 2, mbOK, kHuomio, kHuomio,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Ilmakuvan voi hakea vasta kun peruslohkotasolla on vähintään yksi lohko",
     nullptr},
    {TViesti::Msg_Passivoidut_PL, "Msg_Passivoidut_PL", false, 2, mbOK, kHuomio, kHuomio,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Aineistossa olleita hallinnon passivoimia peruslohkoja ei\r"
     u"siirretty kartalle (%1 kpl). Voit halutessasi siirtää ne yksitellen,\r"
     u"jos noudat karttatiedot uudelleen",
     u"Passivoituja peruslohkoja ei siirrety"},
    {TViesti::Msg_Talletetaanko_Shape, "Msg_Talletetaanko_Shape", true, 2, mbYesNo, kHuomio, kObs,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Talletetaanko Shape-kuvion tiedot ?",
     u"Vill du spara Shape-figurens data ?"},
    {TViesti::Msg_Korvataanko_Tiedosto, "Msg_Korvataanko_Tiedosto", true, 2, mbYesNo, kHuomio, kObs,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Korvataanko tiedosto\r"
     u"%1 ?",
     u"Ersätt filen ?"},
    {TViesti::Msg_Tuodaanko_Shape, "Msg_Tuodaanko_Shape", true, 2, mbYesNo, kHuomio, kObs,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Tasolla on jo peruslohkoja.\r"
     u"Tuodaanko ShapeFile tasolle ?",
     u"På nivån finns redan basskiften.\r"
     u"Vill du importera en ShapeFile till nivån ?"},
    {TViesti::Msg_Siirretaanko_Uudelleen, "Msg_Siirretaanko_Uudelleen", true, 2, mbYesNo, kHuomio, kHuomio,
     TViestiSaanto::Kielen_Mukaan, 1, 0,
     u"Tiedosto on ehkä jo siirretty.\r"
     u"Siirretäänkö pisteet uudelleen ?",
     u"Filen är kanske redan flyttad.\r"
     u"Vill du läsa punkterna igen ?"},
    {TViesti::Msg_Korvataanko_PL, "Msg_Korvataanko_PL", true, 2, mbYesNo, kHuomio, kHuomio,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Korvataanko kartalla peruslohko %1 ?",
     u"Vill du ersätta med basskifte %1 ?"},
    {TViesti::Msg_Lue_PL_Tiedostosta, "Msg_Lue_PL_Tiedostosta", true, 2, mbYesNo, kHuomio, kHuomio,
     TViestiSaanto::Aina_Suomeksi, 0, 0,
     u"Tällä toiminnolla luetaan peruslohkoja karttatiedostosta,\r"
     u"joka on erikseen noudettu hallinnon VIPU-järjestelmästä\r"
     u"ja tallennettu omalle tietokoneelle.\r"
     u"\r"
     u"Haluatko jatkaa?",
     nullptr},
    {TViesti::Msg_Nouda_PL_VIPU, "Msg_Nouda_PL_VIPU", true, 2, mbYesNo, kHuomio, kHuomio,
     TViestiSaanto::Aina_Suomeksi, 0, 0,
     u"Noudetaan peruslohkoja hallinnon VIPU-järjestelmästä.\r"
     u"\r"
     u"Haluatko jatkaa?",
     nullptr},
    {TViesti::Msg_Valitse_Karttatilanne, "Msg_Valitse_Karttatilanne", true, 2, mbYesNo, u"Valitse noudettava karttatilanne", u"Valitse noudettava karttatilanne",
     TViestiSaanto::Aina_Suomeksi, 0, 0,
     u"Ohjelma voi hakea joko kevään tukihakutilanteen karttatiedot tai\r"
     u"kesän aikana mahdollisesti muuttuneet karttatiedot.\r"
     u"\r"
     u"Haluatko hakea kevään tiedot? Kyllä=kevät, Ei=kesä",
     nullptr},
    {TViesti::Msg_Nouda_KL_VIPU, "Msg_Nouda_KL_VIPU", true, 2, mbYesNo, kHuomio, kHuomio,
     TViestiSaanto::Aina_Suomeksi, 0, 0,
     u"Noudetaan kasvulohkoja hallinnon VIPU-järjestelmästä.\r"
     u"\r"
     u"Haluatko jatkaa?",
     nullptr},
    {TViesti::Msg_Korvataanko_Hallinnon_KL, "Msg_Korvataanko_Hallinnon_KL", true, 2, mbYesNo, kHuomio, kObs,
     TViestiSaanto::Kielen_Mukaan, 0, 0,
     u"Poistetaan tällä karttatasolla olevat kasvulohkot ja \r"
     u"noudetaan tasolle hallinnon kasvulohkot sellaisina \r"
     u"kuin ne ovat tällä hetkellä Vipu-palvelussa?",
     nullptr},
};

// Proves at compile time that row i holds the message whose enum value is i. Lookups cast a
// TViesti to int and use it as the index without searching, so two swapped rows would show each
// other's text. With the rows at 3 and 4 swapped, for example, the loop meets value 4 at i = 3 and
// returns false.
constexpr bool riviJarjestys()
{
    // The cast to int keeps the comparison with i between signed values, and it lets the row's
    // enum value be compared with the same variable.
    for (int i = 0; i < int(std::size(kViestit)); ++i)
        if (int(kViestit[i].Viesti) != i)
            return false;
    // An empty table would also get here, so this function alone does not prove that each message
    // has a row. The size comparison in the static_assert covers that half.
    return true;
}
// Both halves are needed: the size check catches a message left without a row at the end, and the
// order check catches a row in the wrong place. Adding, removing or moving a row without the same
// change to TViesti stops the build here, not at run time with a wrong text.
static_assert(std::size(kViestit) == ViestienMaara && riviJarjestys(),
              "one row per message, in the order of TViesti");

// Turns the two global language flags into one value. Nothing is cached, so a change of language
// shows from the next call on. naytaRivi uses the result for texts and buttons, and
// MsgDlgPainikkeet uses it for the buttons alone.
TMsgDlgKieli nykyinenKieli()
{
    // Finnish is tested first, so it wins here if both flags are set.
    if (Kieli_Suomi)
        return TMsgDlgKieli::Suomi;
    if (Kieli_Ruotsi)
        return TMsgDlgKieli::Ruotsi;
    // Neither flag set means a third language, for which the table has no texts. What happens then
    // is decided by each row's language rule in naytaRivi, not here.
    return TMsgDlgKieli::Muu;
}

// The language rule, once for every message. fiTeksti replaces the row's Finnish text.
int naytaRivi(const TViestiRivi &r, const QStringList &args, const char16_t *fiTeksti)
{
    // kieli chooses text, caption and focus, while painikkeet chooses the button captions. They
    // start out equal and are kept apart because a row can show Finnish text and still leave the
    // buttons in the third language.
    TMsgDlgKieli kieli = nykyinenKieli();
    TMsgDlgKieli painikkeet = kieli;
    // The row's rule matters in the third language only. In Finnish and Swedish the whole switch
    // is skipped, so a rule cannot override those two languages.
    if (kieli == TMsgDlgKieli::Muu) {
        switch (r.Saanto) {
        case TViestiSaanto::Kielen_Mukaan:
            // No dialog is opened at all, and a question comes back as mrNone, as if no button had
            // been pressed. A caller of such a question must therefore be ready for mrNone as well
            // as for the buttons on the dialog.
            return mrNone;
        case TViestiSaanto::Aina_Suomeksi:
            // Only kieli changes, so the text and caption are Finnish while the buttons keep the
            // captions of the third language. Compare the next case, which changes both.
            kieli = TMsgDlgKieli::Suomi;
            break;
        case TViestiSaanto::Suomeksi_Kolmannessa:
            // Text and buttons both become Finnish here. This is the rule for the questions about
            // saving changes, where returning mrNone unseen would lose the user's work.
            kieli = TMsgDlgKieli::Suomi;
            painikkeet = TMsgDlgKieli::Suomi;
            break;
        }
    }
    // The third language has either returned or been turned into Finnish by now, so one flag is
    // enough to choose between the two sets of row fields below.
    const bool ruotsi = kieli == TMsgDlgKieli::Ruotsi;
    // The replacement stands in for the Finnish text only. A Swedish user still gets the row's own
    // Swedish text when it has one, even if the caller passed fiTeksti.
    const char16_t *fi = fiTeksti ? fiTeksti : r.Fi;
    // A row with a null Swedish text falls back to Finnish. That makes the Finnish text the last
    // resort, so a new row must always have one. Take Msg_Siirto_Peruttu in Swedish: Sv is null,
    // so the text is the Finnish "Siirto peruttu", while the caption and buttons still follow the
    // Swedish choice.
    const char16_t *pohja = (ruotsi && r.Sv) ? r.Sv : fi;
    // The arguments are put in after the language has been chosen, so the Finnish and Swedish
    // texts of a row must give the same meaning to the same number. The caption goes to the dialog
    // as it stands; a %1 there would not be filled.
    const int tulos = MessageDlg(SijoitaArgumentit(QString::fromUtf16(pohja), args),
                                 QString::fromUtf16(ruotsi ? r.OtsikkoSv : r.OtsikkoFi), r.Tyyppi,
                                 r.Napit, ruotsi ? r.KohdistusSv : r.KohdistusFi,
                                 MsgDlgCaptions(painikkeet));
    // For a plain notice the button result is dropped, so callers get mrNone whether the notice
    // was shown or not. Only rows marked as questions pass on the user's answer. A new question
    // therefore needs the flag set in its row, or its answer would never reach the caller.
    return r.Kysymys ? tulos : mrNone;
}

} // namespace

// Gives read access to a row without showing anything. The reference points into the constant
// table, so it stays valid for the whole run and the caller must not free it.
const TViestiRivi &ViestiRivi(TViesti viesti)
{
    const int i = int(viesti);
    // A reference has to refer to something, so a value outside the table yields row 0, the
    // Msg_Uusi_Kartta_Ensin message. A caller cannot tell this from a real request for row 0.
    // NaytaViesti treats the same case differently and shows nothing.
    return kViestit[(i >= 0 && i < ViestienMaara) ? i : 0];
}

// Common entry for showing a message by its number. args fills the numbered places of the text:
// the first element replaces %1, the second %2 and so on. The result is the pressed button for a
// question, and mrNone for a notice, for a message that the language rule keeps silent and for a
// number outside the table.
int NaytaViesti(TViesti viesti, const QStringList &args)
{
    const int i = int(viesti);
    // A value cast from an int can lie outside the enum, and it must be stopped before it is used
    // as an index. Nothing is shown in that case, since any row picked instead would tell the user
    // something untrue.
    if (i < 0 || i >= ViestienMaara)
        return mrNone;
    // The null replacement text means that the row's own Finnish text is used. Msg_Uudempi_Versio
    // calls naytaRivi directly because it needs to pass a text there.
    return naytaRivi(kViestit[i], args, nullptr);
}

// Replaces %1 to %9 in a text with the matching arguments, in one pass from left to right. For
// example "( Peruslohkolla %1 oleva kasvulohko %2 )" with the arguments "12" and "A" becomes "(
// Peruslohkolla 12 oleva kasvulohko A )". An argument may be used several times or not at all, and
// surplus arguments are ignored, which lets one language leave out a value that the other shows.
QString SijoitaArgumentit(const QString &pohja, const QStringList &args)
{
    QString out;
    // The template's length is only a first estimate; the string still grows by itself when the
    // arguments are longer than their marks.
    out.reserve(pohja.size());
    for (qsizetype i = 0; i < pohja.size(); ++i) {
        const QChar c = pohja.at(i);
        // The second condition keeps the look at the next character inside the string. A percent
        // sign at the very end is therefore copied as ordinary text.
        if (c == QLatin1Char('%') && i + 1 < pohja.size()) {
            // The difference is an int and may be negative or large when the next character is not
            // a digit. '2' gives 50 - 48 = 2, while a space gives 32 - 48 = -16 and fails the
            // range test below. Just one digit is read, so "%12" means argument 1 followed by the
            // character 2.
            const int n = pohja.at(i + 1).unicode() - '0';
            // %0 and a number with no matching argument fail here, and the mark then stays visible
            // in the text as written. With a single argument, "%1 %2" keeps its "%2".
            if (n >= 1 && n <= 9 && n <= args.size()) {
                // The argument goes straight to the output and is never scanned again. A file or
                // map name that itself contains "%2" thus appears unchanged, which would not hold
                // if the marks were replaced one after another over the whole string.
                out += args.at(n - 1);
                // Steps over the digit, and the loop's own increment then moves on to the
                // character after it. Without this step the digit would be printed after the
                // argument.
                ++i;
                continue;
            }
        }
        // Reached by ordinary characters and by a percent sign that starts no valid mark. Only
        // that one character is copied, so the next one is examined afresh: "%%1" gives a percent
        // sign followed by argument 1.
        out += c;
    }
    return out;
}

// Button captions for the current language, without any row's language rule. The function takes no
// arguments, so that its address can be given to the dialog code as a caption source.
TMsgDlgCaptions MsgDlgPainikkeet()
{
    return MsgDlgCaptions(nykyinenKieli());
}

// Connects this code to the dialogs and to the stream reader by handing over function addresses.
// It opens no dialog and reads no language flag itself, so the language may still change
// afterwards. Until it has run, neither side can reach these functions through its hook.
void InstallMessageHooks()
{
    // The function is passed, not its result, so the captions are worked out when the source is
    // called. Passing ready captions would freeze the language in use at start-up.
    SetMsgDlgCaptionSource(&MsgDlgPainikkeet);
    // The reader gets the question as a plain function returning the pressed button.
    // Msg_Uudempi_Versio therefore has to keep its form without parameters and learns the cause
    // from global flags instead.
    SetStreamFailureQuestion(&Msg_Uudempi_Versio);
}

// The Finnish text tells which file the reader found too new, as the flags stand now.
int Msg_Uudempi_Versio()
{
    // Stays null when neither flag is set. The row's general Finnish text is then shown, which
    // says that either the map is too new or one of its levels is damaged.
    const char16_t *fi = nullptr;
    // The map flag is tested before the level flag, so when both are set the user reads about the
    // map. These flags must hold the reader's findings before the question is asked.
    if (YN_uudempi_kartta)
        fi = u"Kartta on tehty uudemmalle\r"
             u"Velmora Pro -versiolle.\r"
             u"Ota yhteys Orvastoon.";
    else if (YN_uudempi_taso)
        fi = u"Tasotiedosto on tehty uudemmalle\r"
             u"Velmora Pro -versiolle.\r"
             u"Ota yhteys Orvastoon.";
    // The index needs no range check, because the enumerator is fixed and the static_assert has
    // proved that it has a row. The row follows the language, so the Swedish text does not vary
    // with the flags, and in the third language the result is mrNone with no dialog. No arguments
    // are given since none of these texts has a numbered place.
    return naytaRivi(kViestit[int(TViesti::Msg_Uudempi_Versio)], {}, fi);
}

// Shown only in forest-subsidy mode.
void Msg_Linkki_Honkamo_Pois()
{
    // The test sits here so that callers may report a switched-off Honkamo link without checking
    // the mode themselves. Outside that mode the call does nothing and gives no sign of it. The
    // enumerator has the same name as this function, but the call goes to the table and is not
    // recursive.
    if (YN_Metsamoodi)
        NaytaViesti(TViesti::Msg_Linkki_Honkamo_Pois);
}

// Shows a notice whose texts come from the caller, not from the table. The texts are shown as they
// are: percent marks are not replaced, so the caller must put any values in beforehand.
void Msg_Huomio(const QString &fi, const QString &sv)
{
    // Only the Swedish flag is read here, so any other language gets the Finnish text and caption.
    // A notice sent this way therefore still appears in the third language, where most table rows
    // stay silent. If both language flags were set, this would choose Swedish, while nykyinenKieli
    // would choose Finnish.
    MessageDlg(Kieli_Ruotsi ? sv : fi, QString::fromUtf16(Kieli_Ruotsi ? kObs : kHuomio), mtInformation, mbOK, 0);
}

// From here down each function forwards to the row of the same name. Void functions belong to
// notices, and functions returning int belong to questions and hand back the pressed button. The
// TViesti:: prefix is needed, since the bare name would mean the function itself. A change between
// notice and question has to be made both in the row and in the function's return type.
void Msg_Uusi_Kartta_Ensin() { NaytaViesti(TViesti::Msg_Uusi_Kartta_Ensin); }
void Msg_Suojakaista_Yli_3m() { NaytaViesti(TViesti::Msg_Suojakaista_Yli_3m); }
void Msg_Kopiointi_Kuvataso() { NaytaViesti(TViesti::Msg_Kopiointi_Kuvataso); }
void Msg_Kopiointi_Eri_Tyypit() { NaytaViesti(TViesti::Msg_Kopiointi_Eri_Tyypit); }
void Msg_Vilj_Tyyppi_Vari() { NaytaViesti(TViesti::Msg_Vilj_Tyyppi_Vari); }
void Msg_Vilj_Vain_Naytepisteet() { NaytaViesti(TViesti::Msg_Vilj_Vain_Naytepisteet); }
void Msg_PL_Muodostus_Epaonnistui() { NaytaViesti(TViesti::Msg_PL_Muodostus_Epaonnistui); }
void Msg_MR_Muodostus_Epaonnistui() { NaytaViesti(TViesti::Msg_MR_Muodostus_Epaonnistui); }
void Msg_Ei_Toteutettu() { NaytaViesti(TViesti::Msg_Ei_Toteutettu); }
// The name goes into both languages, but the advice differs: Finnish tells the user to choose the
// map from the Kartat window, while Swedish only says that the file was not found.
void Msg_Kartta_Ei_Avaudu(const QString &Tiedosto) { NaytaViesti(TViesti::Msg_Kartta_Ei_Avaudu, {Tiedosto}); }
void Msg_Valitse_Muokattava_Taso() { NaytaViesti(TViesti::Msg_Valitse_Muokattava_Taso); }
void Msg_Valitse_Taso() { NaytaViesti(TViesti::Msg_Valitse_Taso); }
void Msg_Napsauta_KL_Tunnuspiste() { NaytaViesti(TViesti::Msg_Napsauta_KL_Tunnuspiste); }
void Msg_Lisaystaso_Ei_Valittu() { NaytaViesti(TViesti::Msg_Lisaystaso_Ei_Valittu); }
// The same statement as the message before it, but without the hint to click the name of the level
// to be edited.
void Msg_Lisaystaso_Ei_Valittu2() { NaytaViesti(TViesti::Msg_Lisaystaso_Ei_Valittu2); }
void Msg_PL_Tyyppi_Ei_Muuteta() { NaytaViesti(TViesti::Msg_PL_Tyyppi_Ei_Muuteta); }
void Msg_PL_Vari_Ei_Muuteta() { NaytaViesti(TViesti::Msg_PL_Vari_Ei_Muuteta); }
void Msg_Tiedot_Nakyvat_Myohemmin() { NaytaViesti(TViesti::Msg_Tiedot_Nakyvat_Myohemmin); }
void Msg_Avaa_KL_Taso() { NaytaViesti(TViesti::Msg_Avaa_KL_Taso); }
void Msg_Avaa_Vilj_Taso() { NaytaViesti(TViesti::Msg_Avaa_Vilj_Taso); }
void Msg_PL_Jo_KL() { NaytaViesti(TViesti::Msg_PL_Jo_KL); }
void Msg_PL_Tunnus_Puuttuu() { NaytaViesti(TViesti::Msg_PL_Tunnus_Puuttuu); }
void Msg_Virheellinen_Siirto() { NaytaViesti(TViesti::Msg_Virheellinen_Siirto); }
// The order matters and the compiler cannot check it, as both values are strings: first the area
// known to Sarkamo, then the one computed in Velmora. The values appear exactly as given, so
// rounding and units are up to the caller.
void Msg_Pinta_ala_Vertailu(const QString &SR_Pinta_ala, const QString &VL_Pinta_ala) { NaytaViesti(TViesti::Msg_Pinta_ala_Vertailu, {SR_Pinta_ala, VL_Pinta_ala}); }
// The base parcel's identifier comes first and the growth parcel's second, in both languages.
// Swapping them would still give a believable but wrong sentence.
void Msg_KL_Tunnuspiste_Vaarassa_Paikassa(const QString &PL_Tunnus, const QString &KL_Tunnus) { NaytaViesti(TViesti::Msg_KL_Tunnuspiste_Vaarassa_Paikassa, {PL_Tunnus, KL_Tunnus}); }
void Msg_Napsauta_Tason_Nimi() { NaytaViesti(TViesti::Msg_Napsauta_Tason_Nimi); }
void Msg_Aseta_Mittakaavajana() { NaytaViesti(TViesti::Msg_Aseta_Mittakaavajana); }
void Msg_Haku_Vain_Piste_Viiva_KL() { NaytaViesti(TViesti::Msg_Haku_Vain_Piste_Viiva_KL); }
void Msg_Valitse_Siirrettava_Taso() { NaytaViesti(TViesti::Msg_Valitse_Siirrettava_Taso); }
void Msg_KL_Taso_Vain_KL_Tasoksi() { NaytaViesti(TViesti::Msg_KL_Taso_Vain_KL_Tasoksi); }
void Msg_Kopiointi_Vain_Talletetut() { NaytaViesti(TViesti::Msg_Kopiointi_Vain_Talletetut); }
// The single argument names the base parcel. The text blames an area mismatch on growth-parcel
// border lines not joined to the parcel's edge, so it suits only a caller that has found that very
// case.
void Msg_PL_Reunaviivavirhe(const QString &PL_Tunnus) { NaytaViesti(TViesti::Msg_PL_Reunaviivavirhe, {PL_Tunnus}); }
void Msg_Taso_Lukittu() { NaytaViesti(TViesti::Msg_Taso_Lukittu); }
// Separate from Msg_Taso_Lukittu because the Finnish text speaks of removal: it tells the user to
// unlock the level first and then remove it. The notice changes nothing itself, so the caller must
// also stop the removal.
void Msg_Taso_Lukittu_Poisto() { NaytaViesti(TViesti::Msg_Taso_Lukittu_Poisto); }
// The row has no Swedish text, so a Swedish user reads it in Finnish under a caption that is the
// same in both languages. In the third language nothing is shown.
void Msg_Ei_Kirjoitinta() { NaytaViesti(TViesti::Msg_Ei_Kirjoitinta); }
// A general yes/no confirmation that does not say what is about to happen, so the context must
// make it clear. In the third language it returns mrNone unasked, which a caller must not take for
// consent.
int Msg_Oletko_Varma() { return NaytaViesti(TViesti::Msg_Oletko_Varma); }
// One of the three questions that are also asked in the third language, in Finnish and with
// Finnish buttons. The caller can thus rely on a real answer in every language before changes are
// dropped.
int Msg_Tasot_Muuttuneet() { return NaytaViesti(TViesti::Msg_Tasot_Muuttuneet); }
// Offers an answer for all and a cancel besides yes and no, so the caller has to handle four
// outcomes. The argument is the map's name, shown between quotation marks.
int Msg_Kartta_Muuttunut(const QString &Kartta) { return NaytaViesti(TViesti::Msg_Kartta_Muuttunut, {Kartta}); }
// Takes the map first and then the level. Unlike Msg_Kartta_Muuttunut it has no cancel button, so
// a caller cannot offer to break off the closing or saving at this point.
int Msg_Kartan_Taso_Muuttunut(const QString &Kartta, const QString &Taso) { return NaytaViesti(TViesti::Msg_Kartan_Taso_Muuttunut, {Kartta, Taso}); }
// Asks with OK and Cancel, not Yes and No, so the answer has to be compared with the OK result. A
// test for a yes answer would never succeed.
int Msg_Muokataanko_PL() { return NaytaViesti(TViesti::Msg_Muokataanko_PL); }
int Msg_Muokataanko_MR() { return NaytaViesti(TViesti::Msg_Muokataanko_MR); }
// The text asks whether the old map with the same name should be destroyed, so yes means losing
// that map. The function only asks; the deleting is left to the caller.
int Msg_Kartta_On_Jo() { return NaytaViesti(TViesti::Msg_Kartta_On_Jo); }
int Msg_Peruuta_Kaikki() { return NaytaViesti(TViesti::Msg_Peruuta_Kaikki); }
// Partly an instruction and partly a question: OK means that the next click places the identifier
// point of the new growth parcel, and Cancel means that the user does not want to make the point
// yet. Cancel here is not a request to undo the new parcel.
int Msg_Napsauta_Uusi_KL() { return NaytaViesti(TViesti::Msg_Napsauta_Uusi_KL); }
int Msg_Poistetaanko_Taso() { return NaytaViesti(TViesti::Msg_Poistetaanko_Taso); }
int Msg_Kopioidaanko_Taso() { return NaytaViesti(TViesti::Msg_Kopioidaanko_Taso); }
int Msg_Kopioidaanko_Tasot_Samalle() { return NaytaViesti(TViesti::Msg_Kopioidaanko_Tasot_Samalle); }
int Msg_Poistetaanko_PL() { return NaytaViesti(TViesti::Msg_Poistetaanko_PL); }
int Msg_Poistetaanko_MR() { return NaytaViesti(TViesti::Msg_Poistetaanko_MR); }
// The question covers the map together with all its levels, and it warns that a level used by
// another map must not be removed. The code does not check for such shared use here; the warning
// is all the protection this function gives.
int Msg_Poistetaanko_Kartta() { return NaytaViesti(TViesti::Msg_Poistetaanko_Kartta); }
int Msg_Poistetaanko_Kaikki_KL() { return NaytaViesti(TViesti::Msg_Poistetaanko_Kaikki_KL); }
int Msg_Poistetaanko_Kaikki_MK() { return NaytaViesti(TViesti::Msg_Poistetaanko_Kaikki_MK); }
// Yes means that the image files belonging to the level are to be deleted as well. Note that the
// next question is worded the other way round.
int Msg_Poistetaanko_Kuvatiedostot() { return NaytaViesti(TViesti::Msg_Poistetaanko_Kuvatiedostot); }
// Here yes means that the old image files are kept although the level goes, so the same button has
// the opposite effect from Msg_Poistetaanko_Kuvatiedostot. Code that handles both answers alike
// would delete files the user wanted to keep. Both rows lack Swedish text and are asked in Finnish
// there.
int Msg_Sailytetaanko_Kuvatiedostot() { return NaytaViesti(TViesti::Msg_Sailytetaanko_Kuvatiedostot); }
// The directory is shown on a line of its own, so a long path does not break up the sentence.
void Msg_VX_EXE_Puuttuu(const QString &Hakemisto) { NaytaViesti(TViesti::Msg_VX_EXE_Puuttuu, {Hakemisto}); }
void Msg_Hakemisto_Valilyonteja() { NaytaViesti(TViesti::Msg_Hakemisto_Valilyonteja); }
void Msg_Talletettava_Taso_Ei_Valittu() { NaytaViesti(TViesti::Msg_Talletettava_Taso_Ei_Valittu); }
void Msg_GPX_Taso_Ei_Valittu() { NaytaViesti(TViesti::Msg_GPX_Taso_Ei_Valittu); }
void Msg_Ei_EUREF_FIN() { NaytaViesti(TViesti::Msg_Ei_EUREF_FIN); }
void Msg_DXF_Ei_KL_Tasolle() { NaytaViesti(TViesti::Msg_DXF_Ei_KL_Tasolle); }
void Msg_KAR_Ei_KL_Tasolle() { NaytaViesti(TViesti::Msg_KAR_Ei_KL_Tasolle); }
void Msg_DXF_Ei_Vilj_Tasolle() { NaytaViesti(TViesti::Msg_DXF_Ei_Vilj_Tasolle); }
void Msg_KAR_Ei_Vilj_Tasolle() { NaytaViesti(TViesti::Msg_KAR_Ei_Vilj_Tasolle); }
// For the case where the link is switched on but the other program is not running.
// Msg_Linkki_Sarkamo_Pois is for the link being switched off, and the user needs a different
// remedy in each case.
void Msg_Sarkamo_Ei_Kaynnissa() { NaytaViesti(TViesti::Msg_Sarkamo_Ei_Kaynnissa); }
// Unlike Msg_Linkki_Honkamo_Pois this one does not look at the forest mode, so a caller that wants
// it only in that mode must test for it.
void Msg_Honkamo_Ei_Kaynnissa() { NaytaViesti(TViesti::Msg_Honkamo_Ei_Kaynnissa); }
void Msg_Linkki_Sarkamo_Pois() { NaytaViesti(TViesti::Msg_Linkki_Sarkamo_Pois); }
// In Finnish this explains that base parcel identifiers cannot be connected automatically. In
// Swedish it gives the same general text as Msg_Linkki_Sarkamo_Pois, that the command cannot be
// carried out because the link is off.
void Msg_PL_Tunnukset_Ei_Kytketa() { NaytaViesti(TViesti::Msg_PL_Tunnukset_Ei_Kytketa); }
void Msg_Shape_Pisteita() { NaytaViesti(TViesti::Msg_Shape_Pisteita); }
void Msg_Shape_Ei_Alueita() { NaytaViesti(TViesti::Msg_Shape_Ei_Alueita); }
void Msg_Shape_Vain_PL_Yleinen() { NaytaViesti(TViesti::Msg_Shape_Vain_PL_Yleinen); }
void Msg_Pistetiedosto_Vain_Yleinen_Vilj() { NaytaViesti(TViesti::Msg_Pistetiedosto_Vain_Yleinen_Vilj); }
// Describes the expected line format, two quoted values separated by a semicolon, for points that
// go to map levels. The text is only a description: if the point file reader changes its format,
// this row has to be changed by hand.
void Msg_Pistetiedosto_Muoto() { NaytaViesti(TViesti::Msg_Pistetiedosto_Muoto); }
// The variant for fertility levels, whose lines carry a third quoted value, the sample number,
// after the two coordinates.
void Msg_Pistetiedosto_Muoto_Vilj() { NaytaViesti(TViesti::Msg_Pistetiedosto_Muoto_Vilj); }
void Msg_Hallinnon_Lohkot_Vain_PL() { NaytaViesti(TViesti::Msg_Hallinnon_Lohkot_Vain_PL); }
void Msg_Hallinnon_KL_Vain_KL() { NaytaViesti(TViesti::Msg_Hallinnon_KL_Vain_KL); }
void Msg_Garmin_Yleinen_Vilj() { NaytaViesti(TViesti::Msg_Garmin_Yleinen_Vilj); }
void Msg_Magellan_Jaljet_Yleinen() { NaytaViesti(TViesti::Msg_Magellan_Jaljet_Yleinen); }
void Msg_Magellan_Yleinen_Vilj() { NaytaViesti(TViesti::Msg_Magellan_Yleinen_Vilj); }
void Msg_GPSU_Jaljet_Yleinen() { NaytaViesti(TViesti::Msg_GPSU_Jaljet_Yleinen); }
void Msg_GPSU_Yleinen_Vilj() { NaytaViesti(TViesti::Msg_GPSU_Yleinen_Vilj); }
void Msg_Garmin_Jaljet_Yleinen() { NaytaViesti(TViesti::Msg_Garmin_Jaljet_Yleinen); }
void Msg_GPX_Yleinen_Vilj() { NaytaViesti(TViesti::Msg_GPX_Yleinen_Vilj); }
void Msg_GPX_Vain_Vilj_Yleinen() { NaytaViesti(TViesti::Msg_GPX_Vain_Vilj_Yleinen); }
void Msg_XML_Lohko_Jo_Tasolla() { NaytaViesti(TViesti::Msg_XML_Lohko_Jo_Tasolla); }
// Confirms a finished transfer, so it belongs after the parcels have been added. The level's name
// is put between quotation marks by the text itself and should be passed without them.
void Msg_Lohkot_Siirretty(const QString &Taso) { NaytaViesti(TViesti::Msg_Lohkot_Siirretty, {Taso}); }
void Msg_XML_Ei_Tike_Maaritys() { NaytaViesti(TViesti::Msg_XML_Ei_Tike_Maaritys); }
// The argument is the map format version found in the file, shown as given. The user is advised to
// install a newer program version if needed.
void Msg_XML_Versio_Ei_Tuettu(const QString &Versio) { NaytaViesti(TViesti::Msg_XML_Versio_Ei_Tuettu, {Versio}); }
// Reports something already done: the text says that the extra border line inside the parcel was
// removed. It must therefore be called after the removal and leaves the user no choice.
void Msg_XML_Ylimaarainen_Reunaviiva(const QString &Lohko) { NaytaViesti(TViesti::Msg_XML_Ylimaarainen_Reunaviiva, {Lohko}); }
// The argument completes the name of a level type in the text, so "2020" makes it read
// "Kasvulohkot 2020". Its caption is not one of the shared ones but names the problem directly.
void Msg_Vaara_KL_Taso(const QString &Vuosi) { NaytaViesti(TViesti::Msg_Vaara_KL_Taso, {Vuosi}); }
void Msg_XML_OK() { NaytaViesti(TViesti::Msg_XML_OK); }
// Three arguments in the order of the text: the base parcel's identifier and its name on one line,
// then the point on the next. A missing one would leave its %-mark visible to the user.
void Msg_XML_Virhe_Pisteessa(const QString &PL_Tunnus, const QString &Nimi, const QString &Piste) { NaytaViesti(TViesti::Msg_XML_Virhe_Pisteessa, {PL_Tunnus, Nimi, Piste}); }
void Msg_Ei_Garmin_TXT() { NaytaViesti(TViesti::Msg_Ei_Garmin_TXT); }
void Msg_Ei_GPX() { NaytaViesti(TViesti::Msg_Ei_GPX); }
void Msg_Garmin_Siirretty(const QString &Taso) { NaytaViesti(TViesti::Msg_Garmin_Siirretty, {Taso}); }
// Three rows carry this same text, and this one stands among the Garmin messages. Since each has
// its own number, the wording for one kind of transfer can be changed without touching the others.
void Msg_Siirto_Peruttu() { NaytaViesti(TViesti::Msg_Siirto_Peruttu); }
void Msg_Ei_Magellan_TXT() { NaytaViesti(TViesti::Msg_Ei_Magellan_TXT); }
void Msg_Magellan_Siirretty(const QString &Taso) { NaytaViesti(TViesti::Msg_Magellan_Siirretty, {Taso}); }
void Msg_Siirto_Peruttu2() { NaytaViesti(TViesti::Msg_Siirto_Peruttu2); }
void Msg_Ei_GPSU_TXT() { NaytaViesti(TViesti::Msg_Ei_GPSU_TXT); }
void Msg_GPSU_Siirretty(const QString &Taso) { NaytaViesti(TViesti::Msg_GPSU_Siirretty, {Taso}); }
void Msg_Siirto_Peruttu3() { NaytaViesti(TViesti::Msg_Siirto_Peruttu3); }
void Msg_WMS_Hakemisto_Puuttuu() { NaytaViesti(TViesti::Msg_WMS_Hakemisto_Puuttuu); }
void Msg_Ilmakuva_Noudettu() { NaytaViesti(TViesti::Msg_Ilmakuva_Noudettu); }
void Msg_Maastokartta_Noudettu() { NaytaViesti(TViesti::Msg_Maastokartta_Noudettu); }
// The argument is the number of image tiles the present choice would need, already turned into
// text. The limit of 50 is written into the message and is not checked here, so the caller must do
// the comparison, and a change of the limit must be made in this text as well.
void Msg_Ilmakuvia_Liikaa(const QString &Maara) { NaytaViesti(TViesti::Msg_Ilmakuvia_Liikaa, {Maara}); }
void Msg_Maastokarttoja_Liikaa(const QString &Maara) { NaytaViesti(TViesti::Msg_Maastokarttoja_Liikaa, {Maara}); }
void Msg_Ilmakuva_Vain_ETRS() { NaytaViesti(TViesti::Msg_Ilmakuva_Vain_ETRS); }
void Msg_Maastokartta_Vain_ETRS() { NaytaViesti(TViesti::Msg_Maastokartta_Vain_ETRS); }
void Msg_Ilmakuva_PL_Puuttuu() { NaytaViesti(TViesti::Msg_Ilmakuva_PL_Puuttuu); }
// The count of passive parcels left out appears only in Finnish. The Swedish place has a shorter
// text without %1, and the argument is then simply ignored.
void Msg_Passivoidut_PL(const QString &Maara) { NaytaViesti(TViesti::Msg_Passivoidut_PL, {Maara}); }
int Msg_Talletetaanko_Shape() { return NaytaViesti(TViesti::Msg_Talletetaanko_Shape); }
// Only the Finnish text names the file; the Swedish one asks about replacing it without the name.
// A caller that needs the user to know which file is meant cannot rely on this dialog alone.
int Msg_Korvataanko_Tiedosto(const QString &Tiedosto) { return NaytaViesti(TViesti::Msg_Korvataanko_Tiedosto, {Tiedosto}); }
int Msg_Tuodaanko_Shape() { return NaytaViesti(TViesti::Msg_Tuodaanko_Shape); }
// The one row with a focus value other than 0: the dialog gets 1 in Finnish and 0 in Swedish. Two
// separate fields make this difference between the languages possible.
int Msg_Siirretaanko_Uudelleen() { return NaytaViesti(TViesti::Msg_Siirretaanko_Uudelleen); }
int Msg_Korvataanko_PL(const QString &Lohko) { return NaytaViesti(TViesti::Msg_Korvataanko_PL, {Lohko}); }
// First of four questions under the Aina_Suomeksi rule, which makes them appear in the third
// language with Finnish text. In Swedish they are Finnish only because their rows have no Swedish
// text; adding one would be enough to change that.
int Msg_Lue_PL_Tiedostosta() { return NaytaViesti(TViesti::Msg_Lue_PL_Tiedostosta); }
int Msg_Nouda_PL_VIPU() { return NaytaViesti(TViesti::Msg_Nouda_PL_VIPU); }
// Not a question of whether to go on: yes fetches the spring situation and no fetches the summer
// one, as the text explains. A caller must not treat no as a refusal, and there is no cancel
// button for giving up.
int Msg_Valitse_Karttatilanne() { return NaytaViesti(TViesti::Msg_Valitse_Karttatilanne); }
int Msg_Nouda_KL_VIPU() { return NaytaViesti(TViesti::Msg_Nouda_KL_VIPU); }
// Yes means that the growth parcels on this level are removed and then fetched anew from the
// authority's service. Unlike Msg_Nouda_KL_VIPU it follows the language, so in the third language
// it returns mrNone without asking, and the caller must then leave the existing parcels alone.
int Msg_Korvataanko_Hallinnon_KL() { return NaytaViesti(TViesti::Msg_Korvataanko_Hallinnon_KL); }
