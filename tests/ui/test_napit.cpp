// Every tool and mode button of the tool pages on the real window: without an edit layer, with
// one, released again, and the refusals of the soil layer and of a switched-off link.
#include "test_piirto_fixture.h"

#include "model/vl_asetukset.h"
#include "model/vl_ohjeet.h"
#include "model/vl_viestit.h"
#include "ui/window/mainfrm_kartat.h"
#include "ui/tools/vl_tyokalunapit.h"

#include <QAction>
#include <QLabel>
#include <QSet>
#include <QTabWidget>
#include <QToolButton>

using namespace vl_test;

namespace {

// The text a message shows (in the language now set).
QString viestinTeksti(void (*viesti)())
{
    // The expected text is read back by showing the message under a recorder of its own, not
    // written out here, so it follows the language and mode set at the call. A function that shows
    // nothing gives an empty string.
    MessageRecorder r;
    viesti();
    return r.count() ? r.last().Msg : QString();
}

// The title line of an instruction.
QString ohjeenOtsikko(void (*ohje)())
{
    // The last recorded text is cut at its first semicolon: "Otsikko;rivi" gives "Otsikko", and a
    // text without a semicolon comes back whole. That is the part the window puts in OhjeText[0],
    // which the tests compare it with.
    OhjeRecorder r;
    ohje();
    return r.count() ? r.texts().last().section(QLatin1Char(';'), 0, 0) : QString();
}

// Without an edit layer a button ...
enum TIlman {
    // These values pick the branch of the switch in the first test. For a mode button the tool
    // expected here is dtNone, the same as its table entry.
    Toimii,   // ... works as with one
    Viesti,   // ... shows Msg_Valitse_Muokattava_Taso and comes up
    // Shares its branch with Viesti and Viesti2, the one difference being that isChecked() must be
    // true afterwards.
    JaaAlas,  // ... shows the message and stays down, choosing no tool
    Viesti2,  // ... shows Msg_Lisaystaso_Ei_Valittu2 and comes up
    Hiljaa,   // ... comes up without a word
};

// One row drives three steps of the first test: a press without an edit layer, judged by ilman; a
// press with layer taso edited, judged by the remaining fields; and a second press that must undo
// the first.
struct TNappiTapaus {
    const char *nimi;
    // An index into the layer list as SetUp() leaves it. The same number is expected back from the
    // tool's SetTaso().
    int taso;                 // the edit layer of its page's kind (see the fixture)
    TIlman ilman;
    // Shown through ohjeenOtsikko() to get the expected title. With null the title check is
    // skipped, but the text must still be gone after the release.
    void (*ohje)();           // null: the measuring texts instead
    TDrawingToolList tyokalu; // dtNone: a mode button
    // Compared with GetTyyppi() of the current tool when it is 0 or more. It tells apart buttons
    // that share a tool: PLPiirraButton and MRPiirraButton both choose dtDrawPL, with kinds 1 and
    // 2.
    int tyyppi;               // -1: not given
};

// clang-format off
const TNappiTapaus kNapit[] = {
    {"LisaaPisteButton",          0, Viesti,  &Ohje_LisaaPiste,          dtDrawPiste,         1},
    {"LisaaViivaButton",          0, Viesti,  &Ohje_LisaaViiva,          dtDrawPolyLine,     -1},
    {"LisaaAlueButton",           0, Viesti,  &Ohje_LisaaAlue,           dtDrawAlue,         -1},
    {"LisaaTekstiButton",         0, Viesti,  &Ohje_LisaaTeksti,         dtDrawTeksti,        1},
    {"VALisaaPisteButton",        1, Viesti,  &Ohje_LisaaPiste,          dtDrawViljPiste,     1},
    {"PLPiirraButton",            2, JaaAlas, &Ohje_PLPiirra,            dtDrawPL,            1},
    {"MRPiirraButton",            4, JaaAlas, &Ohje_MRPiirra,            dtDrawPL,            2},
    {"PLMuodostaButton",          2, JaaAlas, &Ohje_PLMuodosta,          dtDraw_Hae_PL,      -1},
    {"MRMuodostaButton",          4, JaaAlas, &Ohje_MRMuodosta,          dtDraw_Hae_PL,      -1},
    {"PKLUusiButton",             3, Viesti2, &Ohje_PKLUusi,             dtDrawPKL,          -1},
    {"SKLisaaKierraButton",       3, Hiljaa,  &Ohje_SKLisaaKierra,       dtLisaaSK,          -1},
    {"SKPoistaKierraButton",      3, Hiljaa,  &Ohje_SKPoistaKierra,      dtPoistaSK,         -1},
    {"MittaaPituusButton",        0, Toimii,  nullptr,                   dtPituus,           -1},
    {"MittaaAlaButton",           0, Toimii,  nullptr,                   dtAla,              -1},
    {"MittaaAsetaEtaisyysButton", 0, Viesti,  &Ohje_MittaaAsetaEtaisyys, dtAsetaEtaisyys,    -1},
    {"BMEditKokoButton",          6, Toimii,  &Ohje_BMEditKoko,          dtEditBMP,          -1},
    {"AsetaBMPMittakaavaButton",  6, Viesti,  &Ohje_AsetaBMPMittakaava,  dtAsetaBMPEtaisyys, -1},

    {"PoistaKokoButton",                  0, Viesti, &Ohje_PoistaKoko,                 dtNone, -1},
    {"PoistaOsaButton",                   0, Viesti, &Ohje_PoistaOsa,                  dtNone, -1},
    {"EditKokoButton",                    0, Viesti, &Ohje_EditKoko,                   dtNone, -1},
    {"EditOsaButton",                     0, Viesti, &Ohje_SiirraPisteita,             dtNone, -1},
    {"TiedotTyyppiButton",                0, Viesti, &Ohje_TiedotTyyppi,               dtNone, -1},
    {"TiedotVariButton",                  0, Viesti, &Ohje_TiedotVari,                 dtNone, -1},
    {"ominaisuudet_kuvion_tiedot_Button", 0, Toimii, &Ohje_ominaisuudet_kuvion_tiedot, dtNone, -1},
    {"SRviljavuusButton",                 0, Toimii, &Ohje_SRviljavuus,                dtNone, -1},
    {"SRkasviButton",                     0, Toimii, &Ohje_SRkasvi,                    dtNone, -1},
    {"SRsuunnitteluButton",               0, Toimii, &Ohje_SRsuunnittelu,              dtNone, -1},
    {"SRtoteutetutButton",                0, Toimii, &Ohje_SRtoteutetut,               dtNone, -1},
    {"PKLPL_to_KLButton",                 3, Toimii, &Ohje_PKLPL_to_KL,                dtNone, -1},
    {"PKLJakoButton",                     3, Toimii, &Ohje_PKLJako,                    dtNone, -1},
    {"PKLLisaaTunnusButton",              3, Toimii, &Ohje_PKLLisaaTunnus,             dtNone, -1},
    {"PKLPoisViivaButton",                3, Toimii, &Ohje_PKLPoisViiva,               dtNone, -1},
    {"PKLPoisPisteButton",                3, Toimii, &Ohje_PKLPoisPiste,               dtNone, -1},
    {"PKLPoisTunnusButton",               3, Toimii, &Ohje_PoisTunnus,                 dtNone, -1},
    {"PKLpoiskokopeltoButton",            3, Toimii, &Ohje_PKLpoiskokopelto,           dtNone, -1},
    {"PKLSiirraButton",                   3, Toimii, &Ohje_SiirraPisteita,             dtNone, -1},
    {"PKLEditTunnusButton",               3, Toimii, &Ohje_PKLEditTunnus,              dtNone, -1},
    {"PKLMuutaTiedotButton",              3, Toimii, &Ohje_PKLMuutaTiedot,             dtNone, -1},
    {"PLLisaaTunnusButton",               2, Toimii, &Ohje_PKLLisaaTunnus,             dtNone, -1},
    {"PLPoisButton",                      2, Toimii, &Ohje_PLPois,                     dtNone, -1},
    {"PLPoisLohkoButton",                 2, Toimii, &Ohje_PLPoisLohko,                dtNone, -1},
    {"PLSiirraButton",                    2, Toimii, &Ohje_SiirraPisteita,             dtNone, -1},
    {"PLEditTunnusButton",                2, Toimii, &Ohje_PLEditTunnus,               dtNone, -1},
    {"PLMuutaTiedotButton",               2, Toimii, &Ohje_PLMuutaTiedot,              dtNone, -1},
    {"VAPoistaKokoButton",                1, Viesti, &Ohje_PoistaKoko,                 dtNone, -1},
    {"VAEditPisteButton",                 1, Viesti, &Ohje_VAEditKuva,                 dtNone, -1},
    {"VAEditKuvaButton",                  1, Viesti, &Ohje_VAEditKuva,                 dtNone, -1},
    {"VAEditNayteButton",                 1, Viesti, &Ohje_VAEditNayte,                dtNone, -1},
    {"MRLisaaTunnusButton",               4, Toimii, &Ohje_MRLisaaTunnus,              dtNone, -1},
    {"MRPoisButton",                      4, Toimii, &Ohje_MRPois,                     dtNone, -1},
    {"MRPoisLohkoButton",                 4, Toimii, &Ohje_MRPoisLohko,                dtNone, -1},
    {"MRSiirraButton",                    4, Toimii, &Ohje_SiirraPisteita,             dtNone, -1},
    {"MREditTunnusButton",                4, Toimii, &Ohje_MREditTunnus,               dtNone, -1},
    {"MRMuutaTiedotButton",               4, Toimii, &Ohje_MRMuutaTiedot,              dtNone, -1},
    {"PMKMR_to_MKButton",                 5, Toimii, &Ohje_PMKMR_to_MK,                dtNone, -1},
    {"PMKJakoButton",                     5, Toimii, &Ohje_PMKJako,                    dtNone, -1},
    {"PMKLisaaTunnusButton",              5, Toimii, &Ohje_PMKLisaaTunnus,             dtNone, -1},
    {"PMKPoisViivaButton",                5, Toimii, &Ohje_PMKPoisViiva,               dtNone, -1},
    {"PMKPoisPisteButton",                5, Toimii, &Ohje_PMKPoisPiste,               dtNone, -1},
    {"PMKPoisTunnusButton",               5, Toimii, &Ohje_PoisTunnus,                 dtNone, -1},
    {"PMKpoiskokometsaButton",            5, Toimii, &Ohje_PKLpoiskokopelto,           dtNone, -1},
    {"PMKSiirraButton",                   5, Toimii, &Ohje_SiirraPisteita,             dtNone, -1},
    {"PMKEditTunnusButton",               5, Toimii, &Ohje_PKLEditTunnus,              dtNone, -1},
    {"PMKMuutaTiedotButton",              5, Toimii, &Ohje_PMKMuutaTiedot,             dtNone, -1},
};
// clang-format on

// A tool that records the layer it is given.
class KirjaavaTool : public TTool {
public:
    // Takes the place of a real tool in g_Tools, so that a press shows which layer the button code
    // hands over without any drawing being set up.
    void SetTaso(int ATaso) override { Taso = ATaso; }
    // The start value is no layer index and not the -1 of "no edit layer" either, so a tool that
    // was never given a layer cannot pass for one that was.
    int Taso = -99;
};

// Layers 0 general, 1 soil, 2 base parcels (the drawing fixture's), 3 growth parcels, 4 forest
// edges, 5 forest figures, 6 a picture.
class Napit : public PiirtoTest {
protected:
    // The order of the taso() calls fixes the indexes 3 to 6 that kNapit refers to. A layer put in
    // between would shift the later ones and make the rows name the wrong kind of layer.
    void SetUp() override
    {
        PiirtoTest::SetUp();
        taso(2024, "Kasvulohkot 2024");
        taso(Taso_MR, "Metsänreunat");
        taso(Taso_MK, "Metsäkuviot");
        taso(Taso_Kuva, "Kuva")->Data.Tied = QStringLiteral("kuva.bmp");
        // The view's rows are rebuilt after the layers are added, because eiMuokattavaa() walks
        // the rows of TasoView as well as the list.
        W->Update_TasoView();
        // Both links are on from the start, since the buttons that ask for parcel information are
        // refused with a message when their link is off. The refusal test switches them off one at
        // a time.
        Asetus_Linkki = Asetus_Linkki_Honkamoon = true;
        YN_Peltomoodi = true;
    }
    // The lookup goes by object name and gives null when the window has no such button, hence the
    // check before the first click in the table test.
    QToolButton *nappi(const char *nimi) const { return W->findChild<QToolButton *>(QString::fromLatin1(nimi)); }
    // Takes the edit mark off both the layers and the rows of the view, then asks the window
    // whether it agrees. It returns void because ASSERT_EQ needs that.
    void eiMuokattavaa()
    {
        for (int j = 0; j < lista.Count(); ++j)
            lista.Taso(j)->Status2 = 0;
        for (int j = 0; j < W->TasoView->topLevelItemCount(); ++j)
            W->AsetaTasoRivi(W->TasoView->topLevelItem(j), 0, 2);
        // A failure here leaves this helper but not the test that called it; the test goes on with
        // its next statement.
        ASSERT_EQ(W->MuokkausTaso(), -1);
    }
    // Every button up and no tool, as between two uses.
    void alkuun()
    {
        // The buttons are released first and the recorder is emptied last, so that a message
        // caused by the release is not counted against the press that follows.
        W->ResetToolButton();
        W->SetOhjeTeksti(QString());
        viestit.clear();
    }
    // Looks at the title label alone; the tests clear it through SetOhjeTeksti() with an empty
    // text.
    bool ohjeNakyy() const { return !W->OhjeText[0]->text().isEmpty(); }

    // Lives as long as the test, so it also picks up what happens between presses. The counts mean
    // something only after alkuun() has cleared it.
    MessageRecorder viestit;
};

// Runs the whole table through the three steps, then compares the table with the window's own two
// lists of buttons, so that a new button cannot be added without a row here.
TEST_F(Napit, EveryButtonChecksTheEditLayerChoosesItsToolAndIsReleased)
{
    // Both texts are fetched once before the loop, which works because the language stays the same
    // throughout the test.
    const QString valitse = viestinTeksti(&Msg_Valitse_Muokattava_Taso);
    const QString valitse2 = viestinTeksti(&Msg_Lisaystaso_Ei_Valittu2);
    for (const TNappiTapaus &c : kNapit) {
        SCOPED_TRACE(c.nimi);
        QToolButton *b = nappi(c.nimi);
        // Being in the test body, this ends the test at a missing button instead of going on to
        // click through a null pointer.
        ASSERT_NE(b, nullptr);

        // No edit layer.
        eiMuokattavaa();
        // Comes after the edit mark is taken off, so that the press starts with the buttons up and
        // no messages left from the change of layer.
        alkuun();
        b->click();
        switch (c.ilman) {
        case Toimii:
            EXPECT_EQ(viestit.count(), 0);
            EXPECT_TRUE(b->isChecked());
            // For a measuring button this is its tool, for instance dtPituus; for a mode button it
            // is dtNone, so the check then says that no tool was chosen.
            EXPECT_EQ(tyokalu(), c.tyokalu);
            break;
        case Viesti:
        case Viesti2:
        case JaaAlas:
            ASSERT_EQ(viestit.count(), 1);
            // PKLUusiButton is the one row with the second message; the other rows of this branch
            // expect the first.
            EXPECT_EQ(viestit.last().Msg, c.ilman == Viesti2 ? valitse2 : valitse);
            EXPECT_EQ(b->isChecked(), c.ilman == JaaAlas);
            EXPECT_EQ(tyokalu(), dtNone);
            EXPECT_FALSE(ohjeNakyy());
            break;
        case Hiljaa:
            EXPECT_EQ(viestit.count(), 0);
            EXPECT_FALSE(b->isChecked());
            EXPECT_EQ(tyokalu(), dtNone);
            break;
        }

        // A layer of the page's kind edited: the tool on that layer, its kind, the instruction.
        KirjaavaTool *kirjaava = nullptr;
        // The recording tool replaces the registered one before the press. Each tool row gets a
        // new object, so a layer recorded for PLPiirraButton cannot satisfy the check for
        // MRPiirraButton, although both use dtDrawPL.
        if (c.tyokalu != dtNone) {
            auto t = std::make_unique<KirjaavaTool>();
            // The plain pointer has to be taken before the move, which leaves t empty and hands
            // the ownership to g_Tools.
            kirjaava = t.get();
            g_Tools->AsetaTyokalu(c.tyokalu, std::move(t));
        }
        // The layer is chosen before alkuun(), so that whatever the choice shows or sets is
        // cleared away before the press.
        muokkaa(c.taso);
        alkuun();
        b->click();
        EXPECT_EQ(viestit.count(), 0);
        EXPECT_TRUE(b->isChecked());
        EXPECT_EQ(tyokalu(), c.tyokalu);
        if (kirjaava) {
            EXPECT_EQ(kirjaava->Taso, c.taso);
        }
        // The kind is read from the recording tool, which keeps the base class's own handling of
        // it.
        if (c.tyyppi >= 0) {
            EXPECT_EQ(g_Tools->Current()->GetTyyppi(), c.tyyppi);
        }
        if (c.ohje) {
            EXPECT_EQ(W->OhjeText[0]->text(), ohjeenOtsikko(c.ohje));
        }

        // A second press releases: no tool, no instruction.
        b->click();
        // The buttons are checkable, so the same click that put the button down has to bring it up
        // and take tool and instruction with it, without a word to the user.
        EXPECT_FALSE(b->isChecked());
        EXPECT_EQ(tyokalu(), dtNone);
        EXPECT_FALSE(ohjeNakyy());
        EXPECT_EQ(viestit.count(), 0);
    }

    // The table names every button that the release of all buttons covers, and every row of
    // the window's button table (the hidden "Suojakaista" button has no effect).
    QSet<QString> taulukossa;
    // The names are gathered in a set for the two comparisons below, one for each list of the
    // window.
    for (const TNappiTapaus &c : kNapit)
        taulukossa.insert(QString::fromLatin1(c.nimi));
    for (QToolButton *b : W->TyokaluNapit)
        if (b != W->SKLisaaButton) {
            EXPECT_TRUE(taulukossa.contains(b->objectName())) << b->objectName().toStdString();
        }
    for (const TTyokaluNappi &r : Tyokalunapit()) {
        EXPECT_TRUE(taulukossa.contains(QString::fromLatin1(r.Nimi))) << r.Nimi;
    }
    // Equal lengths complete the check above: if the window's table names n different buttons, all
    // found here, then n rows here leave no room for an extra or repeated one.
    EXPECT_EQ(Tyokalunapit().size(), std::size(kNapit));
}

// The first five rows are refused because of the layer, the last four because of a setting. In
// both groups one message is shown, the button comes up and no instruction stays.
TEST_F(Napit, SoilLayerAndSwitchedOffLinksRefuseAndReleaseTheButton)
{
    struct Tapaus {
        const char *nimi;
        int taso;
        // Points at the global itself, so the loop can switch off just that link. Null marks a
        // soil-layer row.
        bool *pois; // the link setting switched off, or null
        void (*viesti)();
    };
    const Tapaus tapaukset[] = {
        {"LisaaViivaButton", 1, nullptr, &Msg_Vilj_Vain_Naytepisteet},
        {"LisaaAlueButton", 1, nullptr, &Msg_Vilj_Vain_Naytepisteet},
        {"LisaaTekstiButton", 1, nullptr, &Msg_Vilj_Vain_Naytepisteet},
        {"TiedotTyyppiButton", 1, nullptr, &Msg_Vilj_Tyyppi_Vari},
        {"TiedotVariButton", 1, nullptr, &Msg_Vilj_Tyyppi_Vari},
        {"PKLMuutaTiedotButton", 0, &Asetus_Linkki, &Msg_Linkki_Sarkamo_Pois},
        {"PLMuutaTiedotButton", 2, &Asetus_Linkki, &Msg_Linkki_Sarkamo_Pois},
        {"MRMuutaTiedotButton", 0, &Asetus_Linkki_Honkamoon, &Msg_Linkki_Honkamo_Pois},
        {"PMKMuutaTiedotButton", 0, &Asetus_Linkki_Honkamoon, &Msg_Linkki_Honkamo_Pois},
    };
    for (const Tapaus &c : tapaukset) {
        SCOPED_TRACE(c.nimi);
        // Each round starts with both links on again, since the round before may have switched one
        // off.
        Asetus_Linkki = Asetus_Linkki_Honkamoon = true;
        if (c.pois)
            *c.pois = false;
        YN_Metsamoodi = c.pois == &Asetus_Linkki_Honkamoon; // that message is of the forest mode
        // Fetched after the mode is set, because the text depends on it, and before alkuun(),
        // which empties the recorder again.
        const QString odotettu = viestinTeksti(c.viesti);
        muokkaa(c.taso);
        alkuun();
        // A tool is put in place by hand first. Without it, the later check for dtNone would hold
        // even if the refusal left the current tool alone.
        g_Tools->SetTool(dtDrawPiste);
        nappi(c.nimi)->click();
        ASSERT_EQ(viestit.count(), 1);
        EXPECT_EQ(viestit.last().Msg, odotettu);
        EXPECT_FALSE(nappi(c.nimi)->isChecked());
        // The tool's end is checked for the soil-layer rows; for a switched-off link the test
        // leaves it open.
        if (!c.pois) {
            EXPECT_EQ(tyokalu(), dtNone);
        }
        EXPECT_FALSE(ohjeNakyy());
    }
    // The settings are globals and the last row leaves one off, so they are put back before the
    // sample-point steps.
    Asetus_Linkki = Asetus_Linkki_Honkamoon = true;
    YN_Metsamoodi = false;

    // The sample-point button: the sample tool on the soil layer, the point tool (with "Piste"
    // down too) on another; its release lets "Piste" up again.
    muokkaa(1);
    alkuun();
    W->VALisaaPisteButton->click();
    EXPECT_EQ(tyokalu(), dtDrawViljPiste);
    muokkaa(0);
    alkuun();
    W->VALisaaPisteButton->click();
    EXPECT_EQ(tyokalu(), dtDrawPiste);
    EXPECT_TRUE(W->LisaaPisteButton->isChecked());
    W->VALisaaPisteButton->click();
    // "Piste" went down without being pressed, so the release of the other button has to bring it
    // up too.
    EXPECT_FALSE(W->LisaaPisteButton->isChecked());
}

// Follows three ways out of a button: the common release, a change of page and a second press,
// with what each clears and what it leaves.
TEST_F(Napit, ReleasingEveryButtonEndsTheToolAndMoveButtonsClearTheMeasure)
{
    muokkaa(0);
    alkuun();
    W->LisaaViivaButton->click();
    ASSERT_EQ(tyokalu(), dtDrawPolyLine);
    W->ResetToolButton();
    EXPECT_EQ(tyokalu(), dtNone);
    EXPECT_FALSE(W->LisaaViivaButton->isChecked());

    // A page change releases through the same routine.
    W->LisaaAlueButton->click();
    ASSERT_EQ(tyokalu(), dtDrawAlue);
    // QTabWidget reports a change only when the current page really changes, so the tools must not
    // already be on EditoiPage at this point.
    W->MenuPageControl->setCurrentWidget(W->EditoiPage);
    EXPECT_EQ(tyokalu(), dtNone);
    EXPECT_FALSE(W->LisaaAlueButton->isChecked());

    // "Siirrä / Lisää piste" clears the measure on its release; "Poista piste" keeps the tool.
    for (QToolButton *b : {W->PKLSiirraButton, W->PMKSiirraButton}) {
        alkuun();
        b->click();
        // The measure is written by hand between the two presses, so an empty label afterwards can
        // only come from the release.
        W->Status_Mitta->setText(QStringLiteral("12.00 m"));
        b->click();
        EXPECT_TRUE(W->Status_Mitta->text().isEmpty()) << b->objectName().toStdString();
    }
    alkuun();
    W->PLPoisButton->click();
    // Chosen directly in g_Tools while the button stays down. The release then removes the
    // instruction but must leave this tool, unlike the release of a drawing button.
    g_Tools->SetTool(dtOsaPoista); // as the press on the map chooses it
    W->PLPoisButton->click();
    EXPECT_EQ(tyokalu(), dtOsaPoista);
    EXPECT_FALSE(ohjeNakyy());
}

// A delete or move item raises a flag that the next press on the map uses up. The test makes sure
// that a refused item leaves no such flag behind.
TEST_F(Napit, MenuDeleteWithoutAnEditLayerLeavesNoFlagForALaterPress)
{
    const QString valitse = viestinTeksti(&Msg_Valitse_Muokattava_Taso);
    // Pointers to members let the table name a menu item and its flag without an object;
    // W->*c.kohta fetches them from the window.
    struct Tapaus {
        QAction *TVL4::*kohta;
        bool TVL4::*lippu;
    };
    const Tapaus tapaukset[] = {
        {&TVL4::mmi_koko_kuvio, &TVL4::menu_cmd_PoistaKoko},
        {&TVL4::mmi_kuvion_piste, &TVL4::menu_cmd_PoistaOsa},
        {&TVL4::mmi_siirra_koko_kuviota, &TVL4::menu_cmd_SiirraKoko},
        {&TVL4::mmi_siirra_kuvion_pistetta, &TVL4::menu_cmd_SiirraOsa},
    };
    // Done once, as no round chooses a layer.
    eiMuokattavaa();
    for (const Tapaus &c : tapaukset) {
        alkuun();
        (W->*c.kohta)->trigger();
        ASSERT_EQ(viestit.count(), 1);
        EXPECT_EQ(viestit.last().Msg, valitse);
        // A flag left up would make the next press on the map delete or move a figure, long after
        // the user was told that no layer was chosen.
        EXPECT_FALSE(W->*c.lippu) << (W->*c.kohta)->objectName().toStdString();
    }

    // A layer chosen afterwards: a press on its line deletes nothing.
    muokkaa(0);
    // The press is on the corner of the fixture's line, so a leftover flag would have something to
    // act on.
    klikkaa(QPoint(200, 200));
    EXPECT_FALSE(Viiva->GetHide());
    EXPECT_EQ(g_UndoStack.Count(), 0);

    // With the layer edited the item does delete the figure pressed next.
    alkuun();
    W->mmi_koko_kuvio->trigger();
    EXPECT_EQ(viestit.count(), 0);
    EXPECT_EQ(W->OhjeText[0]->text(), ohjeenOtsikko(&Ohje_mmi_koko_kuvio));
    klikkaa(QPoint(200, 200));
    // Deleting hides the figure and leaves it in the layer, which is what lets the one undo item
    // bring it back. The flag is used up by the press.
    EXPECT_TRUE(Viiva->GetHide());
    EXPECT_EQ(g_UndoStack.Count(), 1);
    EXPECT_FALSE(W->menu_cmd_PoistaKoko);
}

} // namespace

namespace {

// A menu item must end with its button down whatever the button's state was. Simply clicking the
// button would release one that is already down, so each item is triggered twice.
TEST_F(Napit, EditMenuItemsSetTheirButtonDownAndRunItsHandler)
{
    muokkaa(0);
    struct Tapaus {
        QAction *TVL4::*kohta;
        QToolButton *TVL4::*nappi;
        TDrawingToolList tyokalu;
    };
    const Tapaus tapaukset[] = {
        {&TVL4::mmi_piste, &TVL4::LisaaPisteButton, dtDrawPiste},
        {&TVL4::mmi_viiva, &TVL4::LisaaViivaButton, dtDrawPolyLine},
        {&TVL4::mmi_alue, &TVL4::LisaaAlueButton, dtDrawAlue},
        {&TVL4::mmi_teksti, &TVL4::LisaaTekstiButton, dtDrawTeksti},
    };
    for (const Tapaus &c : tapaukset) {
        SCOPED_TRACE((W->*c.nappi)->objectName().toStdString());
        alkuun();
        (W->*c.kohta)->trigger();
        EXPECT_TRUE((W->*c.nappi)->isChecked());
        EXPECT_EQ(tyokalu(), c.tyokalu);
        // Already down (its tool ended meanwhile): the item chooses the tool again.
        g_Tools->SetTool(dtNone);
        // The instruction is emptied by hand, so that its return shows that the button's handler
        // ran a second time and not just that the button stayed down.
        W->SetOhjeTeksti(QString());
        (W->*c.kohta)->trigger();
        EXPECT_TRUE((W->*c.nappi)->isChecked());
        EXPECT_EQ(tyokalu(), c.tyokalu);
        EXPECT_TRUE(ohjeNakyy());
    }
}

TEST_F(Napit, PicturePropertiesReleaseThePictureToolsAndNeedAnEditLayer)
{
    std::vector<int> avatut;
    // Stands in for the properties dialog and notes the layer asked for. It holds a reference to
    // avatut, so it is taken away again before that vector goes.
    KuvatasonOminaisuudet = [&](int taso) { avatut.push_back(taso); };
    // First no edit layer, then an ordinary one: the button asks for an edit layer, not for a
    // picture layer.
    for (int taso : {-1, 2}) {
        if (taso < 0)
            eiMuokattavaa();
        else
            muokkaa(taso);
        alkuun();
        W->BMEditKokoButton->click();
        // This button works without an edit layer, so both rounds have a picture tool in use for
        // the properties button to end.
        ASSERT_EQ(tyokalu(), dtEditBMP);
        W->BMTasonOminaisuudet->click();
        EXPECT_FALSE(W->BMEditKokoButton->isChecked());
        EXPECT_FALSE(W->AsetaBMPMittakaavaButton->isChecked());
        EXPECT_EQ(tyokalu(), dtNone);
        EXPECT_FALSE(ohjeNakyy());
    }
    KuvatasonOminaisuudet = nullptr;
    // The round without a layer adds nothing, so the list holds the single 2 of the second round.
    // The tools are released in both rounds all the same.
    EXPECT_EQ(avatut, std::vector<int>{2});
    // "1:4", "8 bit", "Harmaasävy", "Nopeus".
    EXPECT_EQ(Pakkaa_MinTex(2, 1, 1, 1), 33620225);
    // With the four values in a byte each, the first one highest, the sum above is 2 * 16777216 +
    // 65536 + 256 + 1 = 33620225, and four zeros give 0.
    EXPECT_EQ(Pakkaa_MinTex(0, 0, 0, 0), 0);
}

} // namespace
