// Tool instructions: the language rule, the wiring of every named instruction to its text,
// and the texts that the panel splits into items.
#include "model/vl_ohjeet.h"

#include "model/vl_global.h"
#include "support/vl_fake_messages.h"
#include "support/vl_testenv.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Pairs an instruction's id with the function that shows it, so a test can make the call and look
// up the expected text from the same row. Row order carries no meaning. A new instruction needs a
// row here, because the table's length is compared with OhjeidenMaara.
const struct {
    TOhje id;
    void (*call)();
} kAll[] = {
    {TOhje::Ohje_KokoKartta, &Ohje_KokoKartta},
    {TOhje::Ohje_LisaaPiste, &Ohje_LisaaPiste},
    {TOhje::Ohje_PKLUusi, &Ohje_PKLUusi},
    {TOhje::Ohje_SiirraPisteita, &Ohje_SiirraPisteita},
    {TOhje::Ohje_PKLPoisPiste, &Ohje_PKLPoisPiste},
    {TOhje::Ohje_PoisTunnus, &Ohje_PoisTunnus},
    {TOhje::Ohje_PKLEditTunnus, &Ohje_PKLEditTunnus},
    {TOhje::Ohje_LisaaAlue, &Ohje_LisaaAlue},
    {TOhje::Ohje_PLPiirra, &Ohje_PLPiirra},
    {TOhje::Ohje_LisaaViiva, &Ohje_LisaaViiva},
    {TOhje::Ohje_PKLPL_to_KL, &Ohje_PKLPL_to_KL},
    {TOhje::Ohje_PKLMuutaTiedot, &Ohje_PKLMuutaTiedot},
    {TOhje::Ohje_PLPois, &Ohje_PLPois},
    {TOhje::Ohje_PKLJako, &Ohje_PKLJako},
    {TOhje::Ohje_PLEditTunnus, &Ohje_PLEditTunnus},
    {TOhje::Ohje_PLMuutaTiedot, &Ohje_PLMuutaTiedot},
    {TOhje::Ohje_PoistaKoko, &Ohje_PoistaKoko},
    {TOhje::Ohje_PoistaOsa, &Ohje_PoistaOsa},
    {TOhje::Ohje_PKLPoisViiva, &Ohje_PKLPoisViiva},
    {TOhje::Ohje_EditKoko, &Ohje_EditKoko},
    {TOhje::Ohje_TiedotTyyppi, &Ohje_TiedotTyyppi},
    {TOhje::Ohje_TiedotVari, &Ohje_TiedotVari},
    {TOhje::Ohje_ominaisuudet_kuvion_tiedot, &Ohje_ominaisuudet_kuvion_tiedot},
    {TOhje::Ohje_edellinen_nakyma, &Ohje_edellinen_nakyma},
    {TOhje::Ohje_PLPoisLohko, &Ohje_PLPoisLohko},
    {TOhje::Ohje_SRkasvi, &Ohje_SRkasvi},
    {TOhje::Ohje_SRsuunnittelu, &Ohje_SRsuunnittelu},
    {TOhje::Ohje_SRtoteutetut, &Ohje_SRtoteutetut},
    {TOhje::Ohje_siirra_karttaa_naytolla, &Ohje_siirra_karttaa_naytolla},
    {TOhje::Ohje_LisaaTeksti, &Ohje_LisaaTeksti},
    {TOhje::Ohje_mmi_koko_kuvio, &Ohje_mmi_koko_kuvio},
    {TOhje::Ohje_mmi_kuvion_piste, &Ohje_mmi_kuvion_piste},
    {TOhje::Ohje_PKLpoiskokopelto, &Ohje_PKLpoiskokopelto},
    {TOhje::Ohje_PLMuodosta, &Ohje_PLMuodosta},
    {TOhje::Ohje_mmi_tyyppi_teksti, &Ohje_mmi_tyyppi_teksti},
    {TOhje::Ohje_mmi_vari, &Ohje_mmi_vari},
    {TOhje::Ohje_PKLLisaaTunnus, &Ohje_PKLLisaaTunnus},
    {TOhje::Ohje_ZoomPlus, &Ohje_ZoomPlus},
    {TOhje::Ohje_ZoomMiinus, &Ohje_ZoomMiinus},
    {TOhje::Ohje_TunnusTeksti, &Ohje_TunnusTeksti},
    {TOhje::Ohje_SRviljavuus, &Ohje_SRviljavuus},
    {TOhje::Ohje_VAEditKuva, &Ohje_VAEditKuva},
    {TOhje::Ohje_VAEditNayte, &Ohje_VAEditNayte},
    {TOhje::Ohje_BMEditKoko, &Ohje_BMEditKoko},
    {TOhje::Ohje_MittaaAsetaEtaisyys, &Ohje_MittaaAsetaEtaisyys},
    {TOhje::Ohje_SKLisaaKierra, &Ohje_SKLisaaKierra},
    {TOhje::Ohje_SKPoistaKierra, &Ohje_SKPoistaKierra},
    {TOhje::Ohje_MRPiirra, &Ohje_MRPiirra},
    {TOhje::Ohje_MRPois, &Ohje_MRPois},
    {TOhje::Ohje_MRLisaaTunnus, &Ohje_MRLisaaTunnus},
    {TOhje::Ohje_MRMuodosta, &Ohje_MRMuodosta},
    {TOhje::Ohje_MRPoisLohko, &Ohje_MRPoisLohko},
    {TOhje::Ohje_MREditTunnus, &Ohje_MREditTunnus},
    {TOhje::Ohje_MRMuutaTiedot, &Ohje_MRMuutaTiedot},
    {TOhje::Ohje_PMKMR_to_MK, &Ohje_PMKMR_to_MK},
    {TOhje::Ohje_PMKJako, &Ohje_PMKJako},
    {TOhje::Ohje_PMKLisaaTunnus, &Ohje_PMKLisaaTunnus},
    {TOhje::Ohje_PMKPoisViiva, &Ohje_PMKPoisViiva},
    {TOhje::Ohje_PMKPoisPiste, &Ohje_PMKPoisPiste},
    {TOhje::Ohje_PMKMuutaTiedot, &Ohje_PMKMuutaTiedot},
    {TOhje::Ohje_AsetaBMPMittakaava, &Ohje_AsetaBMPMittakaava},
    {TOhje::Ohje_NoudaHallinnonPeruslohkot, &Ohje_NoudaHallinnonPeruslohkot},
    {TOhje::Ohje_NoudaHallinnonKasvulohkot, &Ohje_NoudaHallinnonKasvulohkot},
};

// The recorder is a member, so each test gets a fresh one, built after the GlobalsTest base and
// destroyed before it.
class Ohjeet : public vl_test::GlobalsTest {
protected:
    vl_test::OhjeRecorder panel;
};

} // namespace

// The length check and the set of ids work together. If one id were listed twice and another left
// out, the length would still match, but the set would come out one short of OhjeidenMaara.
TEST_F(Ohjeet, EveryNamedInstructionHandsItsOwnTextInFinnishAndSwedish)
{
    ASSERT_EQ(std::size(kAll), size_t(OhjeidenMaara));
    // TKieli::Muu is left out because it yields empty texts, which the non-empty check below would
    // reject.
    for (TKieli kieli : {TKieli::Suomi, TKieli::Ruotsi}) {
        SetKieli(kieli);
        std::set<int> seen;
        for (const auto &e : kAll) {
            SCOPED_TRACE(OhjeenNimi(e.id));
            seen.insert(int(e.id));
            // Emptying the recorder before each call makes the count of 1 belong to this
            // instruction alone, not to a running total.
            panel.clear();
            e.call();
            ASSERT_EQ(panel.count(), 1);
            EXPECT_EQ(panel.last(), OhjeTeksti(e.id));
            // Needed beside the equality check, which would also pass if the panel's text and the
            // looked-up text were both empty.
            EXPECT_FALSE(panel.last().isEmpty());
        }
        EXPECT_EQ(seen.size(), size_t(OhjeidenMaara));
    }
}

// An empty text must still arrive as one call. A panel that received nothing would keep showing
// its previous instruction, so the count is checked as well as the text.
TEST_F(Ohjeet, ThirdLanguageSendsThePanelToItsGeneralTab)
{
    SetKieli(TKieli::Muu);
    for (const auto &e : kAll) {
        SCOPED_TRACE(OhjeenNimi(e.id));
        panel.clear();
        e.call();
        ASSERT_EQ(panel.count(), 1);
        EXPECT_EQ(panel.last(), QString());
    }
    // With the third language still set, an empty text would prove nothing about clearing. In
    // Finnish the instructions have text, so the empty string must come from ClearToolInstruction
    // itself.
    SetKieli(TKieli::Suomi);
    panel.clear();
    ClearToolInstruction();
    EXPECT_EQ(panel.texts(), QStringList({QString()}));
}

TEST_F(Ohjeet, SpotTexts)
{
    // The items field counts the pieces between semicolons. The split keeps empty pieces, so a
    // stray semicolon at the end of a text would raise the count by one.
    const struct {
        TKieli kieli;
        TOhje id;
        int items;
        const char *first, *second;
    } cases[] = {
        {TKieli::Suomi, TOhje::Ohje_AsetaBMPMittakaava, 10, "Aseta kuvan mittakaava",
         "Kuvan mittakaava muutetaan"},
        {TKieli::Ruotsi, TOhje::Ohje_AsetaBMPMittakaava, 7, "Aseta kuvan mittakaava",
         "Painamalla hiiren nappin"},
        {TKieli::Ruotsi, TOhje::Ohje_PKLLisaaTunnus, 6, "Lägg till en definierad", "punkt"},
        {TKieli::Ruotsi, TOhje::Ohje_MRPiirra, 5, "Piirrä metsänreuna", "Piirrä uusi metsänreuna"},
        {TKieli::Ruotsi, TOhje::Ohje_KokoKartta, 3, "Visa hela kartan", "Visar kartan så stor att"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(OhjeenNimi(c.id));
        SetKieli(c.kieli);
        const QStringList items = OhjeTeksti(c.id).split(QLatin1Char(';'));
        EXPECT_EQ(items.size(), c.items);
        // The count check above lets the test go on after a mismatch, so this one stops it before
        // items[1] is read from a list that is too short.
        ASSERT_GE(items.size(), 2);
        EXPECT_EQ(items[0], QString::fromUtf8(c.first));
        EXPECT_EQ(items[1], QString::fromUtf8(c.second));
    }
    // Pins one text to its last character, where the table looks only at the first two items. Its
    // three semicolons give four items, against three for the Swedish text of the same id.
    SetKieli(TKieli::Suomi);
    EXPECT_EQ(OhjeTeksti(TOhje::Ohje_KokoKartta),
              "Näytä koko kartta;Näytetään kartta niin;suurena kuin se;mahtuu kuvaruutuun.");
}

// Without a panel an instruction is dropped: not shown in a panel that was taken away, not kept
// for the next panel, and not turned into a message box.
TEST(OhjeetIlmanPaneelia, InstructionsWithoutPanelGoNowhere)
{
    // Set up before the first instruction, so the zero count at the end covers the whole test,
    // including the calls made with no panel.
    vl_test::MessageRecorder viestit;
    vl_test::OhjeRecorder poistettu;
    Ohje_KokoKartta();
    // Shows that the recorder became the current panel just by being constructed. Without this, a
    // count that stays at 1 later could simply mean it was never connected.
    ASSERT_EQ(poistettu.count(), 1);
    IOhjePaneeli *old = OhjePaneeli();
    SetOhjePaneeli(nullptr);
    Ohje_LisaaPiste();
    ClearToolInstruction();
    EXPECT_EQ(poistettu.count(), 1) << "a panel taken away gets nothing";
    {
        vl_test::OhjeRecorder seuraava;
        // Checked before any new call, so an instruction held back while there was no panel would
        // show up here.
        EXPECT_EQ(seuraava.count(), 0) << "nothing was kept for a later panel";
        Ohje_LisaaPiste();
        // Comparing the whole list rules out extra entries, such as an empty text left from the
        // earlier clear.
        EXPECT_EQ(seuraava.texts(), QStringList({OhjeTeksti(TOhje::Ohje_LisaaPiste)}));
    }
    // Puts the pointer back while poistettu is still alive, so the recorders are destroyed with
    // the same panel current as after their setup.
    SetOhjePaneeli(old);
    EXPECT_EQ(viestit.count(), 0);
}
