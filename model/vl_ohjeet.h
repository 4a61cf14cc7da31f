#pragma once
// Tool instructions: the short texts that the main window's instruction panel shows when a
// tool, a mode or a view command is chosen.
//
// A text is one string of ';'-separated items, the first item being the title. Each
// instruction picks its text by the language flags when it is called and hands it to the
// installed panel: Finnish, Swedish, or in the third language the empty text, which sends the
// panel back to its general tab. Nothing is stored between calls.
#include <QString>

// The panel as the model sees it; the main window implements it.
class IOhjePaneeli {
public:
    virtual ~IOhjePaneeli() = default;
    // Shows a ';'-separated instruction; an empty text shows the panel's general tab.
    virtual void SetOhjeTeksti(const QString &teksti) = 0;
};

// Installs the panel (not owned; nullptr removes it). Without a panel instructions go nowhere.
void SetOhjePaneeli(IOhjePaneeli *paneeli);
IOhjePaneeli *OhjePaneeli();

enum class TOhje : int {
    Ohje_KokoKartta,
    Ohje_LisaaPiste,
    Ohje_PKLUusi,
    Ohje_SiirraPisteita,
    Ohje_PKLPoisPiste,
    Ohje_PoisTunnus,
    Ohje_PKLEditTunnus,
    Ohje_LisaaAlue,
    Ohje_PLPiirra,
    Ohje_LisaaViiva,
    Ohje_PKLPL_to_KL,
    Ohje_PKLMuutaTiedot,
    Ohje_PLPois,
    Ohje_PKLJako,
    Ohje_PLEditTunnus,
    Ohje_PLMuutaTiedot,
    Ohje_PoistaKoko,
    Ohje_PoistaOsa,
    Ohje_PKLPoisViiva,
    Ohje_EditKoko,
    Ohje_TiedotTyyppi,
    Ohje_TiedotVari,
    Ohje_ominaisuudet_kuvion_tiedot,
    Ohje_edellinen_nakyma,
    Ohje_PLPoisLohko,
    Ohje_SRkasvi,
    Ohje_SRsuunnittelu,
    Ohje_SRtoteutetut,
    Ohje_siirra_karttaa_naytolla,
    Ohje_LisaaTeksti,
    Ohje_mmi_koko_kuvio,
    Ohje_mmi_kuvion_piste,
    Ohje_PKLpoiskokopelto,
    Ohje_PLMuodosta,
    Ohje_mmi_tyyppi_teksti,
    Ohje_mmi_vari,
    Ohje_PKLLisaaTunnus,
    Ohje_ZoomPlus,
    Ohje_ZoomMiinus,
    Ohje_TunnusTeksti,
    Ohje_SRviljavuus,
    Ohje_VAEditKuva,
    Ohje_VAEditNayte,
    Ohje_BMEditKoko,
    Ohje_MittaaAsetaEtaisyys,
    Ohje_SKLisaaKierra,
    Ohje_SKPoistaKierra,
    Ohje_MRPiirra,
    Ohje_MRPois,
    Ohje_MRLisaaTunnus,
    Ohje_MRMuodosta,
    Ohje_MRPoisLohko,
    Ohje_MREditTunnus,
    Ohje_MRMuutaTiedot,
    Ohje_PMKMR_to_MK,
    Ohje_PMKJako,
    Ohje_PMKLisaaTunnus,
    Ohje_PMKPoisViiva,
    Ohje_PMKPoisPiste,
    Ohje_PMKMuutaTiedot,
    Ohje_AsetaBMPMittakaava,
    Ohje_NoudaHallinnonPeruslohkot,
    Ohje_NoudaHallinnonKasvulohkot,
};
constexpr int OhjeidenMaara = int(TOhje::Ohje_NoudaHallinnonKasvulohkot) + 1;

// The instruction's name ("Ohje_LisaaPiste").
const char *OhjeenNimi(TOhje ohje);
// The text in the current language: Finnish, Swedish, or "" in the third language.
QString OhjeTeksti(TOhje ohje);
// Hands OhjeTeksti(ohje) to the panel.
void NaytaOhje(TOhje ohje);

// Hands the empty text to the panel (back to its general tab).
void ClearToolInstruction();

void Ohje_KokoKartta();
void Ohje_LisaaPiste();
void Ohje_PKLUusi();
void Ohje_SiirraPisteita();
void Ohje_PKLPoisPiste();
void Ohje_PoisTunnus();
void Ohje_PKLEditTunnus();
void Ohje_LisaaAlue();
void Ohje_PLPiirra();
void Ohje_LisaaViiva();
void Ohje_PKLPL_to_KL();
void Ohje_PKLMuutaTiedot();
void Ohje_PLPois();
void Ohje_PKLJako();
void Ohje_PLEditTunnus();
void Ohje_PLMuutaTiedot();
void Ohje_PoistaKoko();
void Ohje_PoistaOsa();
void Ohje_PKLPoisViiva();
void Ohje_EditKoko();
void Ohje_TiedotTyyppi();
void Ohje_TiedotVari();
void Ohje_ominaisuudet_kuvion_tiedot();
void Ohje_edellinen_nakyma();
void Ohje_PLPoisLohko();
void Ohje_SRkasvi();
void Ohje_SRsuunnittelu();
void Ohje_SRtoteutetut();
void Ohje_siirra_karttaa_naytolla();
void Ohje_LisaaTeksti();
void Ohje_mmi_koko_kuvio();
void Ohje_mmi_kuvion_piste();
void Ohje_PKLpoiskokopelto();
void Ohje_PLMuodosta();
void Ohje_mmi_tyyppi_teksti();
void Ohje_mmi_vari();
void Ohje_PKLLisaaTunnus();
void Ohje_ZoomPlus();
void Ohje_ZoomMiinus();
void Ohje_TunnusTeksti();
void Ohje_SRviljavuus();
void Ohje_VAEditKuva();
void Ohje_VAEditNayte();
void Ohje_BMEditKoko();
void Ohje_MittaaAsetaEtaisyys();
void Ohje_SKLisaaKierra();
void Ohje_SKPoistaKierra();
void Ohje_MRPiirra();
void Ohje_MRPois();
void Ohje_MRLisaaTunnus();
void Ohje_MRMuodosta();
void Ohje_MRPoisLohko();
void Ohje_MREditTunnus();
void Ohje_MRMuutaTiedot();
void Ohje_PMKMR_to_MK();
void Ohje_PMKJako();
void Ohje_PMKLisaaTunnus();
void Ohje_PMKPoisViiva();
void Ohje_PMKPoisPiste();
void Ohje_PMKMuutaTiedot();
void Ohje_AsetaBMPMittakaava();
void Ohje_NoudaHallinnonPeruslohkot();
void Ohje_NoudaHallinnonKasvulohkot();
