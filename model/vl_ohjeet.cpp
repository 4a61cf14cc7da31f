/*
 * Turns an instruction number into a text and hands it to the installed panel. The table kOhjeet
 * holds one row per TOhje value in enum order, checked at compile time, so rivi() can index it
 * directly instead of searching. A call such as Ohje_LisaaPiste() runs through NaytaOhje() to
 * OhjeTeksti(), which picks the language column, and then to naytaTeksti(), which passes the
 * string to the panel if there is one. The only mutable state kept here is the panel pointer, so
 * SetOhjePaneeli() has to come before the first instruction that is meant to be seen.
 */
#include "model/vl_ohjeet.h"

#include "model/vl_global.h"

#include <iterator>

namespace {

// One table row. The members are plain pointers to string literals, so the whole table can be a
// compile-time constant and a pointer into a row stays valid for the life of the program.
struct TOhjeRivi {
    // Repeats the row's own index as an enum value. Lookups do not read it; it is there so that
    // riviJarjestys() can prove that the row stands in the right place.
    TOhje Ohje;
    // The enumerator's spelling as plain text, returned by OhjeenNimi(). The compile-time check
    // does not compare it with Ohje, so a renamed enumerator needs this string changed by hand.
    const char *Nimi;
    // The Finnish text, filled in for every row. It also serves as the Swedish fallback, and
    // OhjeTeksti() uses it without a null check, so a new row must supply it.
    const char16_t *Fi;
    const char16_t *Sv; // nullptr: the Finnish text in Swedish too
};

// Adjacent literals are joined by the compiler, so the several lines of a text form one string,
// and the ';' inside the quotes is what separates the items. Leaving out a ';' merges two items
// into one. The comma between the Finnish and the Swedish block matters even more: without it both
// blocks become one long Fi string, Sv silently becomes nullptr, and the code still compiles. Rows
// must follow the order of TOhje, so a new row goes at the same position as its enumerator.
constexpr TOhjeRivi kOhjeet[] = {
    {TOhje::Ohje_KokoKartta, "Ohje_KokoKartta",
     u"Näytä koko kartta;"
     u"Näytetään kartta niin;"
     u"suurena kuin se;"
     u"mahtuu kuvaruutuun.",
     u"Visa hela kartan;"
     u"Visar kartan så stor att;"
     u"den ryms i skärmen."},
    {TOhje::Ohje_LisaaPiste, "Ohje_LisaaPiste",
     u"Lisää piste;"
     u"Napsauta hiiren vasemmalla;"
     u"näppäimellä paikkaa,;"
     u"jonne haluat lisätä pisteen.",
     u"Lägg till en punkt;"
     u"Klicka på musens vänstra;"
     u"tangent på den plats där du;"
     u"vill lägga till en punkt."},
    {TOhje::Ohje_PKLUusi, "Ohje_PKLUusi",
     u"Tehdään kasvulohko;"
     u"Vain testaukseen;"
     u"Ei lopullisessa;"
     u"versiossa !",
     u"Gör ett odlingsskifte;"
     u"Endast för testbruk;"
     u"Ej i den slutliga versionen!"},
    {TOhje::Ohje_SiirraPisteita, "Ohje_SiirraPisteita",
     u"Siirrä pisteitä;"
     u"Tartu hiiren vasemmalla;"
     u"näppäimellä siirrettävään;"
     u"pisteeseen ja vedä se;"
     u"uuteen paikkaan.;"
     u"Jos tartut viivaan,;"
     u"siihen lisätään uusi piste.",
     u"Flytta punkter;"
     u"Ta tag i den punkt du önskar;"
     u"flytta med musens vänstra;"
     u"tangent och dra den till;"
     u"önskat ställe.;"
     u"Om du tar tag i linjen, så läggs;"
     u"en ny punkt till på linjen."},
    {TOhje::Ohje_PKLPoisPiste, "Ohje_PKLPoisPiste",
     u"Poista viivan piste;"
     u"Napsauta kasvulohkoa;"
     u"rajaavaa poistettavaa;"
     u"pistettä hiiren;"
     u"vasemmalla näppäimellä.",
     u"Ta bort en punkt på linjen;"
     u"Klicka på den punkt som ska;"
     u"tas bort,som avgänsar;"
     u"odlingsskiftet,med musens;"
     u"vänstra tangent."},
    {TOhje::Ohje_PoisTunnus, "Ohje_PoisTunnus",
     u"Poista tunnuspiste;"
     u"Napsauta poistettavan;"
     u"tunnusviivan pistettä;"
     u"hiiren vasemmalla;"
     u"näppäimellä.",
     u"Ta bort en definierad punkt;"
     u"Klicka på en punkt på den;"
     u"definierade linjen, som ska,;"
     u"tas bort, med musens vänstra,tangent."},
    {TOhje::Ohje_PKLEditTunnus, "Ohje_PKLEditTunnus",
     u"Muuta lohkon tunnusta;"
     u"Tunnus linkittää lohkon;"
     u"Sarkamoon.;"
     u"Napsauta hiiren;"
     u"vasemmalla näppäimellä;"
     u"tunnusviivan pistettä.",
     u"Ändra skiftets definition;"
     u"Definitionen länkar skiftet till;"
     u"Sarkamo.;"
     u"Klicka med musens vänstra;"
     u"tangent på en punkt på;"
     u"den definierade linjen."},
    {TOhje::Ohje_LisaaAlue, "Ohje_LisaaAlue",
     u"Lisää alue;"
     u"Piirrä alue hiiren;"
     u"vasemmalla näppäimellä,;"
     u"lopeta hiiren oikealla.",
     u"Lägg till ett område;"
     u"Rita området med musens;"
     u"vänstra tangent,avsluta;"
     u"med musens högra."},
    {TOhje::Ohje_PLPiirra, "Ohje_PLPiirra",
     u"Piirrä peruslohko;"
     u"Piirrä uusi peruslohko;"
     u"hiiren vasemmalla näppäimellä;"
     u"myötäpäivään kiertämällä,;"
     u"lopeta hiiren oikealla.",
     u"Rita ett basskifte;"
     u"Rita ett nytt basskifte;"
     u"med musens vänstra tangent;"
     u"genom att gå medsols,avsluta;"
     u"med musens högra tangent."},
    {TOhje::Ohje_LisaaViiva, "Ohje_LisaaViiva",
     u"Lisää viiva;"
     u"Piirrä viiva hiiren;"
     u"vasemmalla näppäimellä,;"
     u"lopeta hiiren oikealla.",
     u"Lägg till en linje;"
     u"Rita linjen med musens;"
     u"vänstra tangent,avsluta;"
     u"med musens högra tangent."},
    {TOhje::Ohje_PKLPL_to_KL, "Ohje_PKLPL_to_KL",
     u"Perusl. -> Kasvul.;"
     u"Napsauta hiiren vasemmalla;"
     u"näppäimellä peruslohkoa,;"
     u"josta haluat luoda kasvulohkon.",
     u"Basskifte -> Odl.skifte.;"
     u"Klicka med musens vänstra;"
     u"tangent på det basskifte,;"
     u"från vilket du vill skapa;"
     u"ett odlingsskifte."},
    {TOhje::Ohje_PKLMuutaTiedot, "Ohje_PKLMuutaTiedot",
     u"Muuta lohkon tietoja;"
     u"Muokataan Sarkamon tietoja.;"
     u"Napsauta hiirellä;"
     u"muutettavan kasvulohkon;"
     u"tunnuspistettä.",
     u"Ändra skiftets data;"
     u"Bearbeta data i Sarkamo;"
     u"Klicka med musen på den;"
     u"definierade punkt i odlings-;"
     u"skiftet som ska ändras."},
    {TOhje::Ohje_PLPois, "Ohje_PLPois",
     u"Poista piste;"
     u"Napsauta hiiren vasemmalla;"
     u"näppäimellä poistettavaa;"
     u"peruslohkon reunapistettä.",
     u"Radera en punkt;"
     u"Klicka med musens vänstra;"
     u"tangent på den kantpunkt på;"
     u"basskiftet som ska tas bort."},
    {TOhje::Ohje_PKLJako, "Ohje_PKLJako",
     u"Jaa kasvulohko;"
     u"Piirrä hiiren vasemmalla;"
     u"näppäimellä viiva,;"
     u"joka jakaa kasvulohkon.;"
     u"Aloita ja lopeta lohkon;"
     u"reunaviivasta.",
     u"Dela ett odlingsskifte;"
     u"Rita en linje, som delar;"
     u"odlingsskiftet, med musens;"
     u"vänstra tangent;"
     u"Börja och avsluta på skiftets;"
     u"kantlinje."},
    {TOhje::Ohje_PLEditTunnus, "Ohje_PLEditTunnus",
     u"Muuta lohkon tunnusta;"
     u"Tunnus linkittää lohkon;"
     u"Sarkamoon.;"
     u"Napsauta hiiren vasemmalla;"
     u"näppäimellä muutettavaa;"
     u"peruslohkoa.",
     u"Ändra skiftets definition;"
     u"Definitionen länkar skiftet;"
     u"till Sarkamo.Klicka med musens vänstra;"
     u"tangent på det basskifte som;"
     u"ska ändras."},
    {TOhje::Ohje_PLMuutaTiedot, "Ohje_PLMuutaTiedot",
     u"Muuta lohkon tietoja;"
     u"Muokataan Sarkamon tietoja.;"
     u"Napsauta hiiren vasemmalla;"
     u"näppäimellä muutettavaa;"
     u"peruslohkoa.",
     u"Ändra skiftets data;"
     u"Bearbeta data i Sarkamo.;"
     u"Klicka med musens vänstra;"
     u"tangent på det basskifte;"
     u"som ska ändras."},
    {TOhje::Ohje_PoistaKoko, "Ohje_PoistaKoko",
     u"Poista kuvio;"
     u"Napsauta hiiren vasemmalla;"
     u"näppäimellä poistettavaa;"
     u"kuviota.;"
     u"Koko kuvio (piste, viiva,;"
     u"alue, teksti) poistetaan.",
     u"Radera en figur;"
     u"Klicka med musens vänstra;"
     u"tangent på den figur som;"
     u"ska tas bort.;"
     u"Hela figuren (punkt,linje,;"
     u"område,text) tas bort."},
    {TOhje::Ohje_PoistaOsa, "Ohje_PoistaOsa",
     u"Poista piste;"
     u"Napsauta hiiren vasemmalla;"
     u"näppäimellä poistettavaa;"
     u"pistettä.;"
     u"Poistetaan viivan tai;"
     u"alueen yksi osapiste,;"
     u"ei koko kuviota.",
     u"Radera en punkt;"
     u"Klicka med musens vänstra;"
     u"tangent på den punkt som;"
     u"ska tas bort.;"
     u"Radera en linje eller en;"
     u"delpunkt av ett område,;"
     u"inte hela figuren."},
    {TOhje::Ohje_PKLPoisViiva, "Ohje_PKLPoisViiva",
     u"Rajaviivan poisto;"
     u"Napsauta kasvulohkoa;"
     u"rajaavaa poistettavaa;"
     u"viivaa hiiren;"
     u"vasemmalla näppäimellä.",
     u"Radera en avgränsande linje;"
     u"Klicka med musens vänstra;"
     u"tangent på den avgränsande;"
     u"linje som ska tas bort i;"
     u"odlingsskiftet."},
    {TOhje::Ohje_EditKoko, "Ohje_EditKoko",
     u"Siirrä kuviota;"
     u"Tartu hiiren vasemmalla;"
     u"näppäimellä kuvioon ja;"
     u"vedä se uuteen paikkaan.",
     u"Flytta figuren;"
     u"Ta tag i figuren med;"
     u"musens vänstra tangent och;"
     u"dra den till en ny plats."},
    {TOhje::Ohje_TiedotTyyppi, "Ohje_TiedotTyyppi",
     u"Muuta kuvion tyyppi;"
     u"Napsauta hiiren vasemmalla;"
     u"näppäimellä muutettavaa;"
     u"kuvioita tai tekstiä.",
     u"Ändra figurens typ;"
     u"Klicka med musens vänstra;"
     u"tangent på den figur eller;"
     u"den text som ska ändras."},
    {TOhje::Ohje_TiedotVari, "Ohje_TiedotVari",
     u"Muuta kuvion väri;"
     u"Napsauta hiiren vasemmalla;"
     u"näppäimellä muutettavaa;"
     u"kuviota tai tekstiä.",
     u"Ändra figurens färg;"
     u"Klicka med musens vänstra;"
     u"tangent på den figur eller;"
     u"den text som ska ändras."},
    {TOhje::Ohje_ominaisuudet_kuvion_tiedot, "Ohje_ominaisuudet_kuvion_tiedot",
     u"Muuta kuvion tietoja;"
     u"Napsauta hiiren vasemmalla;"
     u"näppäimellä muutettavaa;"
     u"pistettä tai viivaa.",
     u"Ändra figurens data;"
     u"Klicka med musens vänstra;"
     u"tangent på den punkt eller;"
     u"linje som ska ändras."},
    {TOhje::Ohje_edellinen_nakyma, "Ohje_edellinen_nakyma",
     u"Edellinen näkymä;"
     u"Näytölle tulostuu;"
     u"edellinen näkymä",
     u"Föregående bild;"
     u"På skärmen visas;"
     u"föregående bild."},
    {TOhje::Ohje_PLPoisLohko, "Ohje_PLPoisLohko",
     u"Poista peruslohko;"
     u"Napsauta hiiren vasemmalla;"
     u"näppäimellä poistettavaa;"
     u"peruslohkoa.",
     u"Radera ett basskifte;"
     u"Klicka med musens vänstra;"
     u"tangent på det basskifte;"
     u"som ska tas bort."},
    {TOhje::Ohje_SRkasvi, "Ohje_SRkasvi",
     u"Kasvi;"
     u"Muokataan Sarkamon tietoja.;"
     u"Napsauta hiiren vasemmalla;"
     u"näppäimellä muutettavaa;"
     u"kasvulohkoa.",
     u"Växt;"
     u"Bearbeta data i Sarkamo.;"
     u"Klicka med musens vänstra;"
     u"tangent på det odlingsskifte;"
     u"som ska ändras."},
    {TOhje::Ohje_SRsuunnittelu, "Ohje_SRsuunnittelu",
     u"Suunnittelu;"
     u"Muokataan Sarkamon tietoja.;"
     u"Napsauta hiiren vasemmalla;"
     u"näppäimellä muutettavaa;"
     u"kasvulohkoa.",
     u"Planering;"
     u"Bearbeta data i Sarkamo.;"
     u"Klicka med musens vänstra;"
     u"tangent på det odlingsskifte;"
     u"som ska ändras."},
    {TOhje::Ohje_SRtoteutetut, "Ohje_SRtoteutetut",
     u"Toteutunut;"
     u"Muokataan Sarkamon tietoja.;"
     u"Napsauta hiiren vasemmalla;"
     u"näppäimellä muutettavaa;"
     u"kasvulohkoa.",
     u"Förverkligat;"
     u"Bearbeta data i Sarkamo.;"
     u"Klicka med musens vänstra;"
     u"tangent på det odlingsskifte;"
     u"som ska ändras."},
    {TOhje::Ohje_siirra_karttaa_naytolla, "Ohje_siirra_karttaa_naytolla",
     u"Siirrä karttaa;"
     u"Tartu hiiren vasemmalla;"
     u"näppäimellä siirrettävään;"
     u"kohtaan ja vedä viiva sen;"
     u"uuteen sijaintipaikkaan.;"
     u"Toiminto on käytössä;"
     u"koko ajan.",
     u"Flytta kartan;"
     u"Ta tag med musens vänstra;"
     u"tangent tag i den plats du;"
     u"vill flytta och dra en linje;"
     u"till dess nya plats.;"
     u"Funktionen kan användas;"
     u"hela tiden."},
    {TOhje::Ohje_LisaaTeksti, "Ohje_LisaaTeksti",
     u"Lisää teksti;"
     u"Napsauta hiiren vasemmalla;"
     u"näppäimellä paikkaa,;"
     u"jonne haluat lisätä tekstin.",
     u"Lägg till text;"
     u"Klicka med musens vänstra;"
     u"tangent på den plats där du;"
     u"vill lägga till text."},
    {TOhje::Ohje_mmi_koko_kuvio, "Ohje_mmi_koko_kuvio",
     u"Poista kuvio;"
     u"Napsauta hiiren vasemmalla;"
     u"näppäimellä poistettavaa kuviota.;"
     u"Koko kuvio esim. viiva poistetaan.",
     u"Radera en figur;"
     u"Klicka med musens vänstra;"
     u"tangent på den figur som ska;"
     u"tas bort.;"
     u"Hela figuren t.ex. en linje;"
     u"tas bort."},
    {TOhje::Ohje_mmi_kuvion_piste, "Ohje_mmi_kuvion_piste",
     u"Poista piste;"
     u"Napsauta hiiren vasemmalla;"
     u"näppäimellä poistettavaa pistettä.;"
     u"Kuvio yksi piste poistetaan.",
     u"Radera en punkt;"
     u"Klicka med musens vänstra;"
     u"tangent på den punkt som;"
     u"ska tas bort.;"
     u"Figur en punkt raderas."},
    {TOhje::Ohje_PKLpoiskokopelto, "Ohje_PKLpoiskokopelto",
     u"Koko pelto;"
     u"Napsauta peruslohkon;"
     u"reunaviivaa hiiren;"
     u"vasemmalla näppäimellä.;"
     u"Poistetaan koko pelto ja;"
     u"kaikki kasvulohkot, jotka;"
     u"siitä on muodostettu.",
     u"Hela åkern;"
     u"Klicka på basskiftets;"
     u"kantlinje med musens;"
     u"vänstra tangent.;"
     u"Hela åkern och alla;"
     u"odlingsskiften, som där;"
     u"skapats, raderas."},
    {TOhje::Ohje_PLMuodosta, "Ohje_PLMuodosta",
     u"Muodosta peruslohko;"
     u"Rajaa hiiren vasemmalla;"
     u"näppäimellä myötäpäivään;"
     u"kiertämällä alue,;"
     u"jolla olevista viivoista;"
     u"muodostetaan peruslohko.;"
     u"Lopeta hiiren oikealla.",
     u"Skapa ett basskifte;"
     u"Avgränsa området genom att;"
     u"med musen gå medsols runt;"
     u"området,;"
     u"så att ett basskifte skapas;"
     u"av rådande linjer."},
    {TOhje::Ohje_mmi_tyyppi_teksti, "Ohje_mmi_tyyppi_teksti",
     u"Muuta kuvion tyyppi;"
     u"Napsauta hiiren vasemmalla;"
     u"näppäimellä muutettavaa;"
     u"pistettä tai viivaa.",
     u"Ändra figurens typ;"
     u"Klicka med musens vänstra;"
     u"tangent på den punkt eller;"
     u"linje som ska ändras."},
    {TOhje::Ohje_mmi_vari, "Ohje_mmi_vari",
     u"Muuta kuvion väri;"
     u"Napsauta hiiren vasemmalla;"
     u"näppäimellä muutettavaa;"
     u"pistettä tai viivaa.",
     u"Ändra figurens färg;"
     u"Klicka med musens vänstra;"
     u"tangent på den punkt eller;"
     u"linje som ska ändras."},
    {TOhje::Ohje_PKLLisaaTunnus, "Ohje_PKLLisaaTunnus",
     u"Lisää tunnuspiste;"
     u"Valitse lohko napsauttamalla;"
     u"sitä ja sijoita sen jälkeen;"
     u"lohkon tunnuspisteen teksti.",
     u"Lägg till en definierad;"
     u"punkt;"
     u"Välj skifte genom att klicka;"
     u"på skiftet och placera sedan;"
     u"texten för skiftets;"
     u"definierade punkt."},
    {TOhje::Ohje_ZoomPlus, "Ohje_ZoomPlus",
     u"Alueen suurennus;"
     u"Paina hiiren vasen näppäin;"
     u"pohjaan suurennettavan;"
     u"alueen vasemmassa yläkulmassa.;"
     u"Vedä hiiri alueen oikeaan;"
     u"alakulmaan ja päästä näppäin.",
     u"Förstoring av ett område;"
     u"Tryck ner musens vänstra;"
     u"tangent på områdets övre;"
     u"hörn till vänster.;"
     u"Dra ner musen till områdets;"
     u"nedre hörn till höger ;"
     u"och släpp tangenten."},
    {TOhje::Ohje_ZoomMiinus, "Ohje_ZoomMiinus",
     u"Alueen pienennys;"
     u"Paina hiiren vasen näppäin;"
     u"pohjaan ja vedä hiirtä;"
     u"alas oikealle.;"
     u"Piirrä näin suorakaide,;"
     u"johon haluat sovittaa;"
     u"koko ruudun näkymän.",
     u"Förminskning av ett område;"
     u"Tryck ner musens vänstra ;"
     u"tangent i botten och dra musen;"
     u"neråt till höger.;"
     u"Rita så en rektangel till;"
     u"vilken du kan anpassa;"
     u"bilden till hela skärmen."},
    {TOhje::Ohje_TunnusTeksti, "Ohje_TunnusTeksti",
     u"Tunnuspisteen teksti;"
     u"Vedä tunnuspisteen viivan;"
     u"toinen pää haluamaasi ;"
     u"tunnustekstin paikkaan ja;"
     u"napsauta hiiren vasemmalla.",
     u"Text för definierad punkt;"
     u"Dra en linje från den defini-;"
     u"erade punkten till platsen;"
     u"där texten för den definierade;"
     u"punkten ska placeras och klicka;"
     u"med musens vänstra tangent."},
    {TOhje::Ohje_SRviljavuus, "Ohje_SRviljavuus",
     u"Viljavuus;"
     u"Muokataan Sarkamon tietoja.;"
     u"Napsauta hiiren vasemmalla;"
     u"näppäimellä muutettavaa;"
     u"kasvulohkoa.",
     u"Analysresultat;"
     u"Bearbeta data i Sarkamo.;"
     u"Klicka med musens vänstra;"
     u"tangent på det odlingsskifte;"
     u"som ska ändras."},
    {TOhje::Ohje_VAEditKuva, "Ohje_VAEditKuva",
     u"Siirrä kuviota;"
     u"Tartu hiiren vasemmalla;"
     u"näppäimellä kuvioon ja;"
     u"vedä se uuteen paikkaan.",
     u"Flytta figuren;"
     u"Ta tag i figuren med;"
     u"musens vänstra tangent och;"
     u"dra den till en ny plats."},
    {TOhje::Ohje_VAEditNayte, "Ohje_VAEditNayte",
     u"Muuta näytenumeroa;"
     u"Napsauta hiiren vasemmalla;"
     u"näppäimellä muutettavaa;"
     u"näytepistettä.",
     u"Ändra provnummer;"
     u"Klicka med musens vänstra;"
     u"tangent på den provpunkt;"
     u"som ska ändras."},
    {TOhje::Ohje_BMEditKoko, "Ohje_BMEditKoko",
     u"Siirrä kuvaa;"
     u"Tartu hiiren vasemmalla;"
     u"näppäimellä siirrettävään;"
     u"tartuntapisteeseen ja;"
     u"vedä se uuteen paikkaan.;"
     u"Jos tartut keskelle kuvaa,;"
     u"siirtyy koko kuva.",
     u"Flytta figuren;"
     u"Ta tag med musens vänstra;"
     u"tangent i den punkt du;"
     u"vill flytta och dra den;"
     u"till en ny plats.Om du tar;"
     u"tag i figurens mitt,;"
     u"flyttas hela figuren."},
    {TOhje::Ohje_MittaaAsetaEtaisyys, "Ohje_MittaaAsetaEtaisyys",
     u"Aseta etäisyys;"
     u"Paina hiiren nappi pohjaan;"
     u"siirrettävän pisteen päällä.;"
     u"Siirrä hiiri paikkaan,josta;"
     u"etäisyys mitataan.;"
     u"Päästä nappi ylös.",
     u"Ställ in avstånd;"
     u"Tryck musens knapp i botten;"
     u"på den punkt du vill flytta.;"
     u"Flytta musen till den plats,;"
     u"från vilken avståndet ska mätas.;"
     u"Släpp upp knappen."},
    {TOhje::Ohje_SKLisaaKierra, "Ohje_SKLisaaKierra",
     u"Lisää suojakaista;"
     u"Rajaa hiiren vasemmalla;"
     u"näppäimellä kiertämällä;"
     u"peruslohkon reunaviiva,;"
     u"jolle haluat luoda;"
     u"suojakaistan.;"
     u"Lopeta hiiren oikealla",
     u"Lägg till en skyddsremsa;"
     u"Du kan skapa en skyddsremsa;"
     u"genom att gå längs basskiftets;"
     u"kantlinje och avgränsa området;"
     u"genom att klicka på musens;"
     u"vänstra knapp.;"
     u"Avsluta med musens högra."},
    {TOhje::Ohje_SKPoistaKierra, "Ohje_SKPoistaKierra",
     u"Poista suojakaista;"
     u"Rajaa hiiren vasemmalla;"
     u"näppäimellä kiertämällä;"
     u"peruslohkon reunaviiva,;"
     u"jolta haluat poistaa;"
     u"suojakaistan.;"
     u"Lopeta hiiren oikealla",
     u"Ta bort en skyddsremsa;"
     u"Du kan ta bort en skyddsremsa;"
     u"genom att gå längs basskiftets;"
     u"kantlinje och avgränsa området;"
     u"genom att klicka på musens;"
     u"vänstra knapp.;"
     u"Avsluta med musens högra."},
    {TOhje::Ohje_MRPiirra, "Ohje_MRPiirra",
     u"Piirrä metsänreuna;"
     u"Piirrä uusi metsänreuna;"
     u"hiiren vasemmalla näppäimellä;"
     u"myötäpäivään kiertämällä,;"
     u"lopeta hiiren oikealla.",
     nullptr},
    {TOhje::Ohje_MRPois, "Ohje_MRPois",
     u"Poista piste;"
     u"Napsauta hiiren vasemmalla;"
     u"näppäimellä poistettavaa;"
     u"metsänreunan pistettä.",
     nullptr},
    {TOhje::Ohje_MRLisaaTunnus, "Ohje_MRLisaaTunnus",
     u"Lisää tunnuspiste;"
     u"Valitse lohko napsauttamalla;"
     u"sitä ja sijoita sen jälkeen;"
     u"lohkon tunnuspisteen teksti.",
     nullptr},
    {TOhje::Ohje_MRMuodosta, "Ohje_MRMuodosta",
     u"Muodosta metsänreuna;"
     u"Rajaa hiiren vasemmalla;"
     u"näppäimellä myötäpäivään;"
     u"kiertämällä alue,;"
     u"jolla olevista viivoista;"
     u"muodostetaan metsänreuna.;"
     u"Lopeta hiiren oikealla.",
     nullptr},
    {TOhje::Ohje_MRPoisLohko, "Ohje_MRPoisLohko",
     u"Poista metsänreuna;"
     u"Napsauta hiiren vasemmalla;"
     u"näppäimellä poistettavaa;"
     u"metsänreunaa.",
     nullptr},
    {TOhje::Ohje_MREditTunnus, "Ohje_MREditTunnus",
     u"Muuta metsän tunnusta;"
     u"Tunnus linkittää lohkon;"
     u"Honkamoon.;"
     u"Napsauta hiiren vasemmalla;"
     u"näppäimellä muutettavaa;"
     u"metsänreunaa.",
     nullptr},
    {TOhje::Ohje_MRMuutaTiedot, "Ohje_MRMuutaTiedot",
     u"Muuta metsän tietoja;"
     u"Muokataan Honkamon tietoja.;"
     u"Napsauta hiiren vasemmalla;"
     u"näppäimellä muutettavaa;"
     u"metsänreunaa.",
     nullptr},
    {TOhje::Ohje_PMKMR_to_MK, "Ohje_PMKMR_to_MK",
     u"Metsä -> Metsäkuvio.;"
     u"Napsauta hiiren vasemmalla;"
     u"näppäimellä metsänreunaa,;"
     u"josta haluat luoda metsäkuvion.",
     nullptr},
    {TOhje::Ohje_PMKJako, "Ohje_PMKJako",
     u"Jaa metsäkuvio;"
     u"Piirrä hiiren vasemmalla;"
     u"näppäimellä viiva,;"
     u"joka jakaa metsäkuvion.;"
     u"Aloita ja lopeta kuvion;"
     u"reunaviivasta.",
     nullptr},
    {TOhje::Ohje_PMKLisaaTunnus, "Ohje_PMKLisaaTunnus",
     u"Lisää tunnuspiste;"
     u"Valitse kuvio napsauttamalla;"
     u"sitä ja sijoita sen jälkeen;"
     u"kuvion tunnuspisteen teksti.",
     nullptr},
    {TOhje::Ohje_PMKPoisViiva, "Ohje_PMKPoisViiva",
     u"Rajaviivan poisto;"
     u"Napsauta metsäkuvio;"
     u"rajaavaa poistettavaa;"
     u"viivaa hiiren;"
     u"vasemmalla näppäimellä.",
     nullptr},
    {TOhje::Ohje_PMKPoisPiste, "Ohje_PMKPoisPiste",
     u"Poista viivan piste;"
     u"Napsauta metsäkuviota;"
     u"rajaavaa poistettavaa;"
     u"pistettä hiiren;"
     u"vasemmalla näppäimellä.",
     nullptr},
    {TOhje::Ohje_PMKMuutaTiedot, "Ohje_PMKMuutaTiedot",
     u"Muuta kuvion tietoja;"
     u"Muokataan Honkamon tietoja.;"
     u"Napsauta hiirellä;"
     u"muutettavan metsäkuvion;"
     u"tunnuspistettä.",
     nullptr},
    {TOhje::Ohje_AsetaBMPMittakaava, "Ohje_AsetaBMPMittakaava",
     u"Aseta kuvan mittakaava;"
     u"Kuvan mittakaava muutetaan;"
     u"merkitsemällä kaksi pistettä,;"
     u"joiden välinen etäisyys tiedetään.;"
     u"Painamalla hiiren napin pohjaan;"
     u"aloitat mittakaavajanan piirtämisen.;"
     u"Siirrä sitten hiiri kohtaan, jonne;"
     u"on tunnettu etäisyys alkupisteestä.;"
     u"Päästä nappi ylös ja;"
     u"anna syntyneen janan pituus.",
     u"Aseta kuvan mittakaava;"
     u"Painamalla hiiren nappin;"
     u"pohjaan aloitat mittakaavajanan;"
     u"piirtämisen.;"
     u"Siirrä hiiri kohtaan,johon on;"
     u"tunnettu etäisyys alkupisteestä.;"
     u"Päästä nappi ylös."},
    {TOhje::Ohje_NoudaHallinnonPeruslohkot, "Ohje_NoudaHallinnonPeruslohkot",
     u"Nouda hallinnon järjestelmästä;"
     u"Tuodaan hallinnon peruslohkoja;"
     u"suoraan VIPU-järjestelmästä tai;"
     u"sieltä omalle koneelle talletetusta;"
     u"XML-tiedostosta.",
     nullptr},
    {TOhje::Ohje_NoudaHallinnonKasvulohkot, "Ohje_NoudaHallinnonKasvulohkot",
     u"Nouda hallinnon järjestelmästä;"
     u"Tuodaan hallinnon kasvulohkoja;"
     u"suoraan VIPU-järjestelmästä.",
     nullptr},
};

// Checks at compile time that each row's Ohje equals its index. If the first two rows were
// swapped, kOhjeet[0].Ohje would be 1 and the result false. It is constexpr because the
// static_assert below has to evaluate it.
constexpr bool riviJarjestys()
{
    // The bound is the real length of the table, not OhjeidenMaara, so the loop stays inside the
    // array even when rows are missing. The length itself is compared separately in the assertion.
    for (int i = 0; i < int(std::size(kOhjeet)); ++i)
        if (int(kOhjeet[i].Ohje) != i)
            return false;
    // This also holds for a table that is cut short at the end, since the remaining rows still
    // match their indexes. That is why the order check is not enough alone.
    return true;
}
// Both conditions are needed. With 63 instructions the valid indexes are 0 to 62; dropping the
// last row leaves 62 rows in perfect order, which only the size test catches, while two swapped
// rows keep the size and only the order test catches them. OhjeidenMaara is derived from the last
// enumerator by name, so an enumerator added after it also requires that constant to be updated;
// without that, a new value 63 would have no reachable row.
static_assert(std::size(kOhjeet) == OhjeidenMaara && riviJarjestys(),
              "one row per instruction, in the order of TOhje");

// The one piece of shared state, null until a panel is installed. It is a plain pointer without
// locking or lifetime tracking, so the panel must be removed with SetOhjePaneeli(nullptr) before
// it is destroyed; otherwise the next instruction would call through a dangling pointer.
IOhjePaneeli *g_paneeli = nullptr;

// Finds the row by direct indexing, which is correct only because the static_assert ties row
// positions to enum values. It returns nullptr for a value outside the table, and both callers
// test for that.
const TOhjeRivi *rivi(TOhje ohje)
{
    // A scoped enum needs an explicit conversion. The type stays signed so that a negative value
    // can be recognised below rather than wrapping to a large index.
    const int i = int(ohje);
    // An enum with int as its underlying type can hold any int through a cast, so the range is
    // tested before the address is taken. Ohje_LisaaPiste has the value 1 and gives &kOhjeet[1];
    // -1 and 63 both give nullptr.
    return (i >= 0 && i < OhjeidenMaara) ? &kOhjeet[i] : nullptr;
}

// The single place where text leaves for the panel. NaytaOhje() and ClearToolInstruction() both go
// through it, so neither needs its own test for a missing panel.
void naytaTeksti(const QString &teksti)
{
    // Instructions may be requested while no panel is installed, for example before the main
    // window has registered itself. The text is then dropped, not queued.
    if (g_paneeli)
        g_paneeli->SetOhjeTeksti(teksti);
}

} // namespace

// Replaces any earlier panel without notifying it or the new one. The new panel receives nothing
// until the next instruction or clear, because the last text is not remembered.
void SetOhjePaneeli(IOhjePaneeli *paneeli)
{
    // Ownership stays with the caller, so the previous panel is not deleted here and may still be
    // in use elsewhere.
    g_paneeli = paneeli;
}

// Returns the pointer as installed, so the result can be nullptr and the caller has to check it
// before use.
IOhjePaneeli *OhjePaneeli()
{
    return g_paneeli;
}

// The name does not depend on the language flags, which makes it usable as a stable identifier
// when the visible text varies or is empty.
const char *OhjeenNimi(TOhje ohje)
{
    const TOhjeRivi *r = rivi(ohje);
    // An out-of-range value yields an empty string rather than a null pointer, so the result can
    // be used as a C string without a check. In either case it points to a literal and must not be
    // freed or modified.
    return r ? r->Nimi : "";
}

// Chooses the column on each call, so a language change affects the next request but does not
// alter a text that the panel already shows. The result is a QString with its own copy of the
// characters, independent of the table.
QString OhjeTeksti(TOhje ohje)
{
    const TOhjeRivi *r = rivi(ohje);
    // An unknown instruction gives the same empty string as the third language does. A caller
    // cannot tell the two cases apart from the text; through NaytaOhje() both send the panel to
    // its general tab.
    if (!r)
        return QString();
    // Finnish is tested first and therefore wins if both flags are set. No length is passed to
    // fromUtf16(), so it reads up to the terminating zero that the literal carries.
    if (Kieli_Suomi)
        return QString::fromUtf16(r->Fi);
    // The fallback is decided per row. For Ohje_PLPois the Swedish "Radera en punkt;..." is used,
    // whereas Ohje_MRPois has nullptr in Sv and shows the Finnish "Poista piste;..." to a Swedish
    // user too.
    if (Kieli_Ruotsi)
        return QString::fromUtf16(r->Sv ? r->Sv : r->Fi);
    // Reached when neither flag is set. There is no fallback to Finnish here, unlike for a missing
    // Swedish text: the empty result is what makes the panel leave the instruction.
    return QString();
}

// The common route for the named functions below. It can also be called directly when the
// instruction is held as a value, and an out-of-range value then has the same effect as
// ClearToolInstruction().
void NaytaOhje(TOhje ohje)
{
    // The text is looked up before the panel is tested, so the lookup runs even when nothing is
    // there to receive it.
    naytaTeksti(OhjeTeksti(ohje));
}

// Needs no language flag, because the empty text means the same in every language.
void ClearToolInstruction()
{
    naytaTeksti(QString());
}

// The functions from here on are one-line entry points, one per enumerator, with no state or
// condition of their own. They can share their names with the enumerators because TOhje is a
// scoped enum, which is also why the argument must carry the TOhje:: prefix. A new instruction
// needs an enumerator, a table row, a declaration and a function here; the static_assert covers
// only the first two.
void Ohje_KokoKartta() { NaytaOhje(TOhje::Ohje_KokoKartta); }
void Ohje_LisaaPiste() { NaytaOhje(TOhje::Ohje_LisaaPiste); }
// The text shown here tells the user that the function is for testing only and does not belong in
// the final version.
void Ohje_PKLUusi() { NaytaOhje(TOhje::Ohje_PKLUusi); }
void Ohje_SiirraPisteita() { NaytaOhje(TOhje::Ohje_SiirraPisteita); }
void Ohje_PKLPoisPiste() { NaytaOhje(TOhje::Ohje_PKLPoisPiste); }
void Ohje_PoisTunnus() { NaytaOhje(TOhje::Ohje_PoisTunnus); }
// Shares its title and its first explanation with Ohje_PLEditTunnus(), but asks for a click on a
// point of the identifier line, whereas the other asks for a click on the base parcel itself.
void Ohje_PKLEditTunnus() { NaytaOhje(TOhje::Ohje_PKLEditTunnus); }
void Ohje_LisaaAlue() { NaytaOhje(TOhje::Ohje_LisaaAlue); }
void Ohje_PLPiirra() { NaytaOhje(TOhje::Ohje_PLPiirra); }
void Ohje_LisaaViiva() { NaytaOhje(TOhje::Ohje_LisaaViiva); }
void Ohje_PKLPL_to_KL() { NaytaOhje(TOhje::Ohje_PKLPL_to_KL); }
void Ohje_PKLMuutaTiedot() { NaytaOhje(TOhje::Ohje_PKLMuutaTiedot); }
void Ohje_PLPois() { NaytaOhje(TOhje::Ohje_PLPois); }
void Ohje_PKLJako() { NaytaOhje(TOhje::Ohje_PKLJako); }
void Ohje_PLEditTunnus() { NaytaOhje(TOhje::Ohje_PLEditTunnus); }
void Ohje_PLMuutaTiedot() { NaytaOhje(TOhje::Ohje_PLMuutaTiedot); }
// Announces removal of the whole figure. Ohje_PoistaOsa() is the counterpart for a single point of
// a line or area, so exchanging the two calls would misinform the user about how much is deleted.
void Ohje_PoistaKoko() { NaytaOhje(TOhje::Ohje_PoistaKoko); }
void Ohje_PoistaOsa() { NaytaOhje(TOhje::Ohje_PoistaOsa); }
void Ohje_PKLPoisViiva() { NaytaOhje(TOhje::Ohje_PKLPoisViiva); }
// The text is the same, in both languages, as that of Ohje_VAEditKuva(). They are separate rows
// with separate names, so a wording change in one does not reach the other.
void Ohje_EditKoko() { NaytaOhje(TOhje::Ohje_EditKoko); }
// Has the same title as Ohje_mmi_tyyppi_teksti(), but the body speaks of figures or text, while
// that one speaks of a point or a line.
void Ohje_TiedotTyyppi() { NaytaOhje(TOhje::Ohje_TiedotTyyppi); }
void Ohje_TiedotVari() { NaytaOhje(TOhje::Ohje_TiedotVari); }
void Ohje_ominaisuudet_kuvion_tiedot() { NaytaOhje(TOhje::Ohje_ominaisuudet_kuvion_tiedot); }
void Ohje_edellinen_nakyma() { NaytaOhje(TOhje::Ohje_edellinen_nakyma); }
void Ohje_PLPoisLohko() { NaytaOhje(TOhje::Ohje_PLPoisLohko); }
// This instruction and those of Ohje_SRsuunnittelu(), Ohje_SRtoteutetut() and Ohje_SRviljavuus()
// differ only in the title item. The remaining items are repeated in each row, so a change to the
// shared wording has to be made in all four.
void Ohje_SRkasvi() { NaytaOhje(TOhje::Ohje_SRkasvi); }
void Ohje_SRsuunnittelu() { NaytaOhje(TOhje::Ohje_SRsuunnittelu); }
void Ohje_SRtoteutetut() { NaytaOhje(TOhje::Ohje_SRtoteutetut); }
// Describes an operation that, by its own text, is available all the time, not only while a
// particular tool is selected.
void Ohje_siirra_karttaa_naytolla() { NaytaOhje(TOhje::Ohje_siirra_karttaa_naytolla); }
void Ohje_LisaaTeksti() { NaytaOhje(TOhje::Ohje_LisaaTeksti); }
void Ohje_mmi_koko_kuvio() { NaytaOhje(TOhje::Ohje_mmi_koko_kuvio); }
void Ohje_mmi_kuvion_piste() { NaytaOhje(TOhje::Ohje_mmi_kuvion_piste); }
// The text warns that the whole field goes together with all growth parcels formed from it, which
// is a wider effect than that of the other parcel removal instructions.
void Ohje_PKLpoiskokopelto() { NaytaOhje(TOhje::Ohje_PKLpoiskokopelto); }
void Ohje_PLMuodosta() { NaytaOhje(TOhje::Ohje_PLMuodosta); }
void Ohje_mmi_tyyppi_teksti() { NaytaOhje(TOhje::Ohje_mmi_tyyppi_teksti); }
void Ohje_mmi_vari() { NaytaOhje(TOhje::Ohje_mmi_vari); }
// The Finnish text equals that of Ohje_MRLisaaTunnus(), but this row has a Swedish version and the
// other does not, so the two differ on screen only when Swedish is in use.
void Ohje_PKLLisaaTunnus() { NaytaOhje(TOhje::Ohje_PKLLisaaTunnus); }
void Ohje_ZoomPlus() { NaytaOhje(TOhje::Ohje_ZoomPlus); }
void Ohje_ZoomMiinus() { NaytaOhje(TOhje::Ohje_ZoomMiinus); }
void Ohje_TunnusTeksti() { NaytaOhje(TOhje::Ohje_TunnusTeksti); }
void Ohje_SRviljavuus() { NaytaOhje(TOhje::Ohje_SRviljavuus); }
void Ohje_VAEditKuva() { NaytaOhje(TOhje::Ohje_VAEditKuva); }
void Ohje_VAEditNayte() { NaytaOhje(TOhje::Ohje_VAEditNayte); }
void Ohje_BMEditKoko() { NaytaOhje(TOhje::Ohje_BMEditKoko); }
void Ohje_MittaaAsetaEtaisyys() { NaytaOhje(TOhje::Ohje_MittaaAsetaEtaisyys); }
// Differs from Ohje_SKPoistaKierra() only in the words for adding and removing; the outlining
// gesture and the closing right click are described alike.
void Ohje_SKLisaaKierra() { NaytaOhje(TOhje::Ohje_SKLisaaKierra); }
void Ohje_SKPoistaKierra() { NaytaOhje(TOhje::Ohje_SKPoistaKierra); }
// From here to Ohje_PMKMuutaTiedot() the rows have nullptr in Sv, so with Swedish selected the
// user gets the Finnish text. Supplying a Swedish literal in a row is enough to change that; no
// code here needs to follow.
void Ohje_MRPiirra() { NaytaOhje(TOhje::Ohje_MRPiirra); }
void Ohje_MRPois() { NaytaOhje(TOhje::Ohje_MRPois); }
void Ohje_MRLisaaTunnus() { NaytaOhje(TOhje::Ohje_MRLisaaTunnus); }
void Ohje_MRMuodosta() { NaytaOhje(TOhje::Ohje_MRMuodosta); }
void Ohje_MRPoisLohko() { NaytaOhje(TOhje::Ohje_MRPoisLohko); }
void Ohje_MREditTunnus() { NaytaOhje(TOhje::Ohje_MREditTunnus); }
void Ohje_MRMuutaTiedot() { NaytaOhje(TOhje::Ohje_MRMuutaTiedot); }
void Ohje_PMKMR_to_MK() { NaytaOhje(TOhje::Ohje_PMKMR_to_MK); }
void Ohje_PMKJako() { NaytaOhje(TOhje::Ohje_PMKJako); }
void Ohje_PMKLisaaTunnus() { NaytaOhje(TOhje::Ohje_PMKLisaaTunnus); }
void Ohje_PMKPoisViiva() { NaytaOhje(TOhje::Ohje_PMKPoisViiva); }
void Ohje_PMKPoisPiste() { NaytaOhje(TOhje::Ohje_PMKPoisPiste); }
void Ohje_PMKMuutaTiedot() { NaytaOhje(TOhje::Ohje_PMKMuutaTiedot); }
// Its Finnish text is the longest in the table, with ten items including the title, so it is the
// one to try when the panel's layout changes.
void Ohje_AsetaBMPMittakaava() { NaytaOhje(TOhje::Ohje_AsetaBMPMittakaava); }
// Has the same title as the next function, so the two imports are told apart only by the body:
// this one names base parcels and also a saved XML file as a source.
void Ohje_NoudaHallinnonPeruslohkot() { NaytaOhje(TOhje::Ohje_NoudaHallinnonPeruslohkot); }
// Its enumerator is the last one and defines OhjeidenMaara, giving 62 + 1 = 63. Moving or removing
// it in the enum therefore affects the range check in rivi() as well as this text.
void Ohje_NoudaHallinnonKasvulohkot() { NaytaOhje(TOhje::Ohje_NoudaHallinnonKasvulohkot); }
