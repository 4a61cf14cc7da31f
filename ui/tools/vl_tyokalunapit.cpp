/*
 * Runs the tool-page buttons of the map window from one constant table. Asenna_Tyokalunapit finds
 * each row's button by object name and connects its toggled signal to TyokaluNappiPainettu. That
 * handler tests the row's check bits against the current edit layer and the link settings, then
 * either refuses the press or passes tool, layer and type to the shared g_Tools. The connections
 * keep references into the table, which lives as long as the program. Releases made by the code
 * block the signal, so the handler runs for a real change of state and not for its own
 * corrections.
 */
#include "ui/tools/vl_tyokalunapit.h"

#include "model/vl_asetukset.h"
#include "model/vl_global.h"
#include "model/vl_ohjeet.h"
#include "model/vl_tasot.h"
#include "model/vl_viestit.h"
#include "ui/tools/vl_karttapaaikkuna.h"
#include "ui/tools/vl_lohkotyokalut.h"
#include "ui/tools/vl_mittaustyokalut.h"
#include "ui/tools/vl_muokkaustyokalut.h"
#include "ui/tools/vl_piirtotyokalut.h"
#include "ui/dialogs/vl_vilj_tunnusFrm.h"

#include <QAction>
#include <QLabel>
#include <QToolButton>

#include <array>

namespace {

// clang-format off
constexpr uint8_t T = ntMuokkausTaso;
// The array length follows from the rows, so a row can be added without changing a count. Object
// names must stay unique, because lookups stop at the first match. Two rows may share a tool and
// differ by type: PLPiirraButton and MRPiirraButton both choose dtDrawPL, with types 1 and 2.
const std::array kRivit = {
    // Tool buttons: they choose their tool at once.
    TTyokaluNappi{"LisaaPisteButton",          "LisaaPage",       T,            &Ohje_LisaaPiste,          dtDrawPiste,         1, 0},
    TTyokaluNappi{"LisaaViivaButton",          "LisaaPage",       T | ntEiVilj, &Ohje_LisaaViiva,          dtDrawPolyLine,     -1, 0},
    TTyokaluNappi{"LisaaAlueButton",           "LisaaPage",       T | ntEiVilj, &Ohje_LisaaAlue,           dtDrawAlue,         -1, 0},
    TTyokaluNappi{"LisaaTekstiButton",         "LisaaPage",       T | ntEiVilj, &Ohje_LisaaTeksti,         dtDrawTeksti,        1, 0},
    TTyokaluNappi{"VALisaaPisteButton",        "VALisaaPage",     T,            &Ohje_LisaaPiste,          dtDrawPiste,         1, neNaytepiste},
    TTyokaluNappi{"PLPiirraButton",            "PLLisaaPage",     T,            &Ohje_PLPiirra,            dtDrawPL,            1, neJaaAlas | neNollaaPLPiste},
    TTyokaluNappi{"MRPiirraButton",            "MRLisaaPage",     T,            &Ohje_MRPiirra,            dtDrawPL,            2, neJaaAlas | neNollaaPLPiste},
    TTyokaluNappi{"PLMuodostaButton",          "PLLisaaPage",     T,            &Ohje_PLMuodosta,          dtDraw_Hae_PL,      -1, neJaaAlas | neNollaaPLPiste},
    TTyokaluNappi{"MRMuodostaButton",          "MRLisaaPage",     T,            &Ohje_MRMuodosta,          dtDraw_Hae_PL,      -1, neJaaAlas | neNollaaPLPiste},
    TTyokaluNappi{"PKLUusiButton",             "KLLisaaPage",     T,            &Ohje_PKLUusi,             dtDrawPKL,          -1, neEiTasoaViesti2},
    TTyokaluNappi{"SKLisaaKierraButton",       "SuojakaistaPage", T,            &Ohje_SKLisaaKierra,       dtLisaaSK,          -1, neEiTasoaHiljaa | nePaivitaAlas},
    TTyokaluNappi{"SKPoistaKierraButton",      "SuojakaistaPage", T,            &Ohje_SKPoistaKierra,      dtPoistaSK,         -1, neEiTasoaHiljaa | nePaivitaAlas},
    TTyokaluNappi{"MittaaPituusButton",        "MittaaPage",      0,            nullptr,                   dtPituus,           -1, nePaivitaPois},
    TTyokaluNappi{"MittaaAlaButton",           "MittaaPage",      0,            nullptr,                   dtAla,              -1, nePaivitaPois},
    TTyokaluNappi{"MittaaAsetaEtaisyysButton", "MittaaPage",      T,            &Ohje_MittaaAsetaEtaisyys, dtAsetaEtaisyys,    -1, nePaivitaPois},
    TTyokaluNappi{"BMEditKokoButton",          "BMEditoiPage",    0,            &Ohje_BMEditKoko,          dtEditBMP,          -1, nePaivitaAlas | nePaivitaPois},
    TTyokaluNappi{"AsetaBMPMittakaavaButton",  "BMEditoiPage",    T,            &Ohje_AsetaBMPMittakaava,  dtAsetaBMPEtaisyys, -1, nePaivitaPois},

    // Mode buttons: only the instruction; the map press reads their down state.
    TTyokaluNappi{"PoistaKokoButton",                  "PoistaPage",   T,                  &Ohje_PoistaKoko,                 dtNone, -1, 0},
    TTyokaluNappi{"PoistaOsaButton",                   "PoistaPage",   T,                  &Ohje_PoistaOsa,                  dtNone, -1, 0},
    TTyokaluNappi{"EditKokoButton",                    "EditoiPage",   T,                  &Ohje_EditKoko,                   dtNone, -1, 0},
    TTyokaluNappi{"EditOsaButton",                     "EditoiPage",   T,                  &Ohje_SiirraPisteita,             dtNone, -1, 0},
    TTyokaluNappi{"TiedotTyyppiButton",                "EditoiPage",   T | ntEiViljTyyppi, &Ohje_TiedotTyyppi,               dtNone, -1, 0},
    TTyokaluNappi{"TiedotVariButton",                  "EditoiPage",   T | ntEiViljTyyppi, &Ohje_TiedotVari,                 dtNone, -1, 0},
    TTyokaluNappi{"ominaisuudet_kuvion_tiedot_Button", "InfoDataPage", 0,                  &Ohje_ominaisuudet_kuvion_tiedot, dtNone, -1, nePaivitaPois},
    TTyokaluNappi{"SRviljavuusButton",                 "Sarkamo",      0,                  &Ohje_SRviljavuus,                dtNone, -1, 0},
    TTyokaluNappi{"SRkasviButton",                     "Sarkamo",      0,                  &Ohje_SRkasvi,                    dtNone, -1, 0},
    TTyokaluNappi{"SRsuunnitteluButton",               "Sarkamo",      0,                  &Ohje_SRsuunnittelu,              dtNone, -1, 0},
    TTyokaluNappi{"SRtoteutetutButton",                "Sarkamo",      0,                  &Ohje_SRtoteutetut,               dtNone, -1, 0},
    TTyokaluNappi{"PKLPL_to_KLButton",                 "KLLisaaPage",  0,                  &Ohje_PKLPL_to_KL,                dtNone, -1, 0},
    TTyokaluNappi{"PKLJakoButton",                     "KLLisaaPage",  0,                  &Ohje_PKLJako,                    dtNone, -1, 0},
    TTyokaluNappi{"PKLLisaaTunnusButton",              "KLLisaaPage",  0,                  &Ohje_PKLLisaaTunnus,             dtNone, -1, 0},
    TTyokaluNappi{"PKLPoisViivaButton",                "KLPoistaPage", 0,                  &Ohje_PKLPoisViiva,               dtNone, -1, 0},
    TTyokaluNappi{"PKLPoisPisteButton",                "KLPoistaPage", 0,                  &Ohje_PKLPoisPiste,               dtNone, -1, 0},
    TTyokaluNappi{"PKLPoisTunnusButton",               "KLPoistaPage", 0,                  &Ohje_PoisTunnus,                 dtNone, -1, 0},
    TTyokaluNappi{"PKLpoiskokopeltoButton",            "KLPoistaPage", 0,                  &Ohje_PKLpoiskokopelto,           dtNone, -1, 0},
    TTyokaluNappi{"PKLSiirraButton",                   "KLEditoiPage", 0,                  &Ohje_SiirraPisteita,             dtNone, -1, neMittaPois},
    TTyokaluNappi{"PKLEditTunnusButton",               "KLEditoiPage", 0,                  &Ohje_PKLEditTunnus,              dtNone, -1, 0},
    TTyokaluNappi{"PKLMuutaTiedotButton",              "KLEditoiPage", ntLinkki,           &Ohje_PKLMuutaTiedot,             dtNone, -1, 0},
    TTyokaluNappi{"PLLisaaTunnusButton",               "PLLisaaPage",  0,                  &Ohje_PKLLisaaTunnus,             dtNone, -1, 0},
    TTyokaluNappi{"PLPoisButton",                      "PLPoistaPage", 0,                  &Ohje_PLPois,                     dtNone, -1, neVainOhjePois},
    TTyokaluNappi{"PLPoisLohkoButton",                 "PLPoistaPage", 0,                  &Ohje_PLPoisLohko,                dtNone, -1, 0},
    TTyokaluNappi{"PLSiirraButton",                    "PLEditoiPage", 0,                  &Ohje_SiirraPisteita,             dtNone, -1, 0},
    TTyokaluNappi{"PLEditTunnusButton",                "PLEditoiPage", 0,                  &Ohje_PLEditTunnus,               dtNone, -1, 0},
    TTyokaluNappi{"PLMuutaTiedotButton",               "PLEditoiPage", ntLinkki,           &Ohje_PLMuutaTiedot,              dtNone, -1, 0},
    TTyokaluNappi{"VAPoistaKokoButton",                "VAPoistaPage", T,                  &Ohje_PoistaKoko,                 dtNone, -1, 0},
    TTyokaluNappi{"VAEditPisteButton",                 "VAEditoiPage", T,                  &Ohje_VAEditKuva,                 dtNone, -1, 0},
    TTyokaluNappi{"VAEditKuvaButton",                  "VAEditoiPage", T,                  &Ohje_VAEditKuva,                 dtNone, -1, 0},
    TTyokaluNappi{"VAEditNayteButton",                 "VAEditoiPage", T,                  &Ohje_VAEditNayte,                dtNone, -1, 0},
    TTyokaluNappi{"MRLisaaTunnusButton",               "MRLisaaPage",  0,                  &Ohje_MRLisaaTunnus,              dtNone, -1, 0},
    TTyokaluNappi{"MRPoisButton",                      "MRPoistaPage", 0,                  &Ohje_MRPois,                     dtNone, -1, neVainOhjePois},
    TTyokaluNappi{"MRPoisLohkoButton",                 "MRPoistaPage", 0,                  &Ohje_MRPoisLohko,                dtNone, -1, 0},
    TTyokaluNappi{"MRSiirraButton",                    "MREditoiPage", 0,                  &Ohje_SiirraPisteita,             dtNone, -1, 0},
    TTyokaluNappi{"MREditTunnusButton",                "MREditoiPage", 0,                  &Ohje_MREditTunnus,               dtNone, -1, 0},
    TTyokaluNappi{"MRMuutaTiedotButton",               "MREditoiPage", ntMetsaLinkki,      &Ohje_MRMuutaTiedot,              dtNone, -1, 0},
    TTyokaluNappi{"PMKMR_to_MKButton",                 "MKLisaaPage",  0,                  &Ohje_PMKMR_to_MK,                dtNone, -1, 0},
    TTyokaluNappi{"PMKJakoButton",                     "MKLisaaPage",  0,                  &Ohje_PMKJako,                    dtNone, -1, 0},
    TTyokaluNappi{"PMKLisaaTunnusButton",              "MKLisaaPage",  0,                  &Ohje_PMKLisaaTunnus,             dtNone, -1, 0},
    TTyokaluNappi{"PMKPoisViivaButton",                "MKPoistaPage", 0,                  &Ohje_PMKPoisViiva,               dtNone, -1, 0},
    TTyokaluNappi{"PMKPoisPisteButton",                "MKPoistaPage", 0,                  &Ohje_PMKPoisPiste,               dtNone, -1, 0},
    TTyokaluNappi{"PMKPoisTunnusButton",               "MKPoistaPage", 0,                  &Ohje_PoisTunnus,                 dtNone, -1, 0},
    TTyokaluNappi{"PMKpoiskokometsaButton",            "MKPoistaPage", 0,                  &Ohje_PKLpoiskokopelto,           dtNone, -1, 0},
    TTyokaluNappi{"PMKSiirraButton",                   "MKEditoiPage", 0,                  &Ohje_SiirraPisteita,             dtNone, -1, neMittaPois},
    TTyokaluNappi{"PMKEditTunnusButton",               "MKEditoiPage", 0,                  &Ohje_PKLEditTunnus,              dtNone, -1, 0},
    TTyokaluNappi{"PMKMuutaTiedotButton",              "MKEditoiPage", ntMetsaLinkki,      &Ohje_PMKMuutaTiedot,             dtNone, -1, 0},
};
// clang-format on

void vapauta(QToolButton *b)
{
    if (b) {
        // Without the blocker, setChecked(false) would send toggled and run the release branch of
        // TyokaluNappiPainettu in the middle of its own refusal. A caller that wants the tool
        // dropped as well must therefore call SetTool(dtNone) itself.
        const QSignalBlocker esto(b);
        b->setChecked(false);
    }
}

void tyhjennaOhje()
{
    if (IOhjePaneeli *p = OhjePaneeli())
        p->SetOhjeTeksti(QString());
}

void paivita()
{
    if (IKarttaNakyma *n = KarttaNakyma())
        n->Invalidate();
}

// With no layer list or no such layer the answer is false, so the refusals built on it let the
// press through.
bool viljTaso(int taso)
{
    const TTaso *t = g_Tasot ? g_Tasot->Taso(taso) : nullptr;
    return t && t->YN_VILJ();
}

} // namespace

std::span<const TTyokaluNappi> Tyokalunapit() { return kRivit; }

// Exact, case-sensitive search from the first row on. The pointer leads into the constant table:
// it stays valid for the whole run and must not be deleted.
const TTyokaluNappi *TyokaluNappi(const QString &nimi)
{
    for (const TTyokaluNappi &r : kRivit)
        if (nimi == QLatin1String(r.Nimi))
            return &r;
    return nullptr;
}

// Called after the button has changed, so isChecked() is already the new state. The checks run in
// a fixed order (edit layer, soil layer, links) and the first that fails ends the press before the
// instruction or the tool is touched. The caller must pass a live button; a missing window or
// g_Tools makes the call do nothing.
void TyokaluNappiPainettu(IKarttaPaaikkuna *w, const TTyokaluNappi &r, QToolButton *b)
{
    if (!w || !g_Tools)
        return;
    if (!b->isChecked()) { // released: back to no tool
        if (!(r.Erikois & neVainOhjePois))
            g_Tools->SetTool(dtNone);
        tyhjennaOhje();
        if ((r.Erikois & neMittaPois) && w->Ohjaimet.Status_Mitta)
            w->Ohjaimet.Status_Mitta->clear();
        // The press branch put LisaaPisteButton down along with this row's button, so it has to
        // come up here too. The silent release keeps that button's own row from running.
        if (r.Erikois & neNaytepiste)
            vapauta(w->Ohjaimet.LisaaPisteButton);
        if (r.Erikois & nePaivitaPois)
            paivita();
        return;
    }
    // Negative means that no edit layer is chosen. Rows without ntMuokkausTaso go on with that
    // value: MittaaPituusButton, for example, hands -1 to SetTaso when no layer is chosen.
    const int taso = w->MuokkausTaso();
    if ((r.Tarkistukset & ntMuokkausTaso) && taso < 0) {
        if (r.Erikois & neEiTasoaHiljaa) {
            vapauta(b);
            return;
        }
        // A button left down here has chosen no tool; the next click takes the release branch,
        // which sets dtNone and clears the instruction. PLPiirraButton behaves so, while
        // LisaaPisteButton comes up at once.
        if (!(r.Erikois & neJaaAlas))
            vapauta(b);
        if (r.Erikois & neEiTasoaViesti2)
            Msg_Lisaystaso_Ei_Valittu2();
        else
            Msg_Valitse_Muokattava_Taso();
        return;
    }
    if ((r.Tarkistukset & ntEiVilj) && viljTaso(taso)) {
        Msg_Vilj_Vain_Naytepisteet();
        // Set by hand because the blocked release below does not reach the branch that would do
        // it. A tool chosen earlier is dropped as well, unlike in the refusal for a missing edit
        // layer.
        g_Tools->SetTool(dtNone);
        vapauta(b);
        return;
    }
    if ((r.Tarkistukset & ntEiViljTyyppi) && viljTaso(taso)) {
        Msg_Vilj_Tyyppi_Vari();
        g_Tools->SetTool(dtNone);
        vapauta(b);
        return;
    }
    if ((r.Tarkistukset & ntLinkki) && !Asetus_Linkki) {
        // The button is up before the message appears, and the tool in use is left as it was.
        vapauta(b);
        Msg_Linkki_Sarkamo_Pois();
        return;
    }
    if ((r.Tarkistukset & ntMetsaLinkki) && !Asetus_Linkki_Honkamoon) {
        vapauta(b);
        Msg_Linkki_Honkamo_Pois();
        return;
    }
    if (r.Ohje)
        r.Ohje();
    TDrawingToolList t = r.Tyokalu;
    if (r.Erikois & neNaytepiste) {
        // The row demands an edit layer, so taso is at least 0 here. On a soil-analysis layer
        // VALisaaPisteButton gives dtDrawViljPiste, elsewhere the dtDrawPiste of its row, both
        // with type 1.
        if (viljTaso(taso))
            t = dtDrawViljPiste;
        if (w->Ohjaimet.LisaaPisteButton) {
            // An unblocked setChecked(true) would run the whole row of LisaaPisteButton, with its
            // checks, instruction and tool, inside this one.
            const QSignalBlocker esto(w->Ohjaimet.LisaaPisteButton);
            w->Ohjaimet.LisaaPisteButton->setChecked(true);
        }
    }
    // Zeroed before the tool is chosen, so a new construction does not begin with the point of an
    // earlier one.
    if (r.Erikois & neNollaaPLPiste)
        PL_Tunnus_Piste = XYZ_Type{};
    // The tool is set first, then its layer and type, the same order as in TKartta::aloitaTyokalu.
    // A mode row (dtNone) skips the block, so a tool chosen earlier stays in g_Tools. A negative
    // type is not passed on.
    if (t != dtNone) {
        g_Tools->SetTool(t);
        g_Tools->SetTaso(taso);
        if (r.Tyyppi >= 0)
            g_Tools->SetTyyppi(r.Tyyppi);
    }
    if (r.Erikois & nePaivitaAlas)
        paivita();
}

// Call it after Luo_Kartta has made the map and the tools, since it reads g_Tools and
// KarttaNakyma(). Call it once per window: connections to lambdas are not merged, so a second call
// would run the handler twice for each toggle.
void Asenna_Tyokalunapit(IKarttaPaaikkuna *w)
{
    if (g_Tools) {
        Asenna_Piirtotyokalut(*g_Tools);
        Asenna_Mittaustyokalut(*g_Tools);
        Asenna_Muokkaustyokalut(*g_Tools);
        Asenna_Lohkotyokalut(*g_Tools, KarttaNakyma());
    }
    // The tools above are put in place even without a window; the rest needs one.
    if (!w)
        return;
    // The press row of the sample-number mode runs the sample dialog.
    if (IKarttaNakyma *n = KarttaNakyma())
        if (auto *komento = n->PainallusKomento(9); komento && !*komento)
            *komento = [w](TKuvio *k, QPoint) { Tvl_vilj_tunnusForm::MuutaNumero(k, w->MuokkausTaso(), w->Lomake()); };
    for (const TTyokaluNappi &r : kRivit) {
        // findChild searches all levels below the window and goes by name and class alone. A row
        // whose button is not there is skipped and the others still get connected.
        auto *b = w->Lomake()->findChild<QToolButton *>(QString::fromLatin1(r.Nimi));
        if (!b)
            continue;
        // toggled: the menu items that set a button down run its handler too; releases made
        // by the program block the signal.
        QObject::connect(b, &QToolButton::toggled, w->Lomake(), [w, &r, b] { TyokaluNappiPainettu(w, r, b); });
    }
    // The narrow bar's measuring buttons press the wide bar's.
    auto kapea = [w](QToolButton *kapea, QToolButton *laaja) {
        if (!kapea || !laaja)
            return;
        // Only a click counts, and setChecked(true) sends toggled only when the wide button was
        // up. Clicking the narrow button again during a measurement therefore does not restart the
        // tool.
        QObject::connect(kapea, &QToolButton::clicked, w->Lomake(), [laaja] { laaja->setChecked(true); });
    };
    kapea(w->Ohjaimet.MittaaPituusButton2, w->Ohjaimet.MittaaPituusButton);
    kapea(w->Ohjaimet.MittaaAlaButton2, w->Ohjaimet.MittaaAlaButton);
}
