/*
 * Drives the tool buttons from a table whose rows name a button, the checks before its tool
 * starts, the guidance text, the tool and its special steps. Asenna_Tyokalunapit installs the
 * tools and connects the buttons it finds in the window; from then on a toggled button runs
 * TyokaluNappiPainettu with its row. That function returns to no tool, refuses with a message, or
 * starts the tool on the edited layer.
 */
#include "ui/vl_tyokalunapit.h"

#include "model/vl_asetukset.h"
#include "model/vl_global.h"
#include "model/vl_ohjeet.h"
#include "model/vl_tasot.h"
#include "model/vl_viestit.h"
#include "ui/mainfrm.h"
#include "ui/vl_kartta.h"
#include "ui/vl_mittaustyokalut.h"
#include "ui/vl_piirtotyokalut.h"
#include "ui/vl_vilj_tunnusFrm.h"

#include <QAction>
#include <QToolButton>

#include <array>

namespace {

// clang-format off
const std::array kRivit = {
    TTyokaluNappi{"LisaaPisteButton",   "LisaaPage",   ntMuokkausTaso,            &Ohje_LisaaPiste,  dtDrawPiste,     1, 0},
    TTyokaluNappi{"LisaaViivaButton",   "LisaaPage",   ntMuokkausTaso | ntEiVilj, &Ohje_LisaaViiva,  dtDrawPolyLine, -1, 0},
    TTyokaluNappi{"LisaaAlueButton",    "LisaaPage",   ntMuokkausTaso | ntEiVilj, &Ohje_LisaaAlue,   dtDrawAlue,     -1, 0},
    TTyokaluNappi{"LisaaTekstiButton",  "LisaaPage",   ntMuokkausTaso | ntEiVilj, &Ohje_LisaaTeksti, dtDrawTeksti,    1, 0},
    TTyokaluNappi{"VALisaaPisteButton", "VALisaaPage", ntMuokkausTaso,            &Ohje_LisaaPiste,  dtDrawPiste,     1, neNaytepiste},
    TTyokaluNappi{"PLPiirraButton",     "PLLisaaPage", ntMuokkausTaso,            &Ohje_PLPiirra,    dtDrawPL,        1, neJaaAlas | neNollaaPLPiste},
    TTyokaluNappi{"MRPiirraButton",     "MRLisaaPage", ntMuokkausTaso,            &Ohje_MRPiirra,    dtDrawPL,        2, neJaaAlas | neNollaaPLPiste},
    TTyokaluNappi{"PLMuodostaButton",   "PLLisaaPage", ntMuokkausTaso,            &Ohje_PLMuodosta,  dtDraw_Hae_PL,  -1, neJaaAlas | neNollaaPLPiste},
    TTyokaluNappi{"MRMuodostaButton",   "MRLisaaPage", ntMuokkausTaso,            &Ohje_MRMuodosta,  dtDraw_Hae_PL,  -1, neJaaAlas | neNollaaPLPiste},
    TTyokaluNappi{"PKLUusiButton",      "KLLisaaPage", ntMuokkausTaso,            &Ohje_PKLUusi,     dtDrawPKL,      -1, neEiTasoaViesti2},
    TTyokaluNappi{"MittaaPituusButton", "MittaaPage",  0,                         nullptr,           dtPituus,       -1, nePaivitaPois},
    TTyokaluNappi{"MittaaAlaButton",    "MittaaPage",  0,                         nullptr,           dtAla,          -1, nePaivitaPois},
};
// clang-format on

void vapauta(QToolButton *b)
{
    if (b) {
        // Unblocked, the release would re-enter TyokaluNappiPainettu, which would clear the tool
        // and the guidance text.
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
    if (g_Kartta)
        g_Kartta->Invalidate();
}

bool viljTaso(int taso)
{
    // A missing layer list or a null layer counts as false.
    const TTaso *t = g_Tasot ? g_Tasot->Taso(taso) : nullptr;
    return t && t->YN_VILJ();
}

} // namespace

std::span<const TTyokaluNappi> Tyokalunapit() { return kRivit; }

const TTyokaluNappi *TyokaluNappi(const QString &nimi)
{
    for (const TTyokaluNappi &r : kRivit)
        if (nimi == QLatin1String(r.Nimi))
            return &r;
    return nullptr;
}

void TyokaluNappiPainettu(TVL4 *w, const TTyokaluNappi &r, QToolButton *b)
{
    if (!w || !g_Tools)
        return;
    // A row with neNaytepiste also put LisaaPisteButton down, so its release takes that one up
    // too.
    if (!b->isChecked()) { // released: back to no tool
        g_Tools->SetTool(dtNone);
        tyhjennaOhje();
        if (r.Erikois & neNaytepiste)
            vapauta(w->LisaaPisteButton);
        if (r.Erikois & nePaivitaPois)
            paivita();
        return;
    }
    const int taso = w->MuokkausTaso();
    // A negative index means that no layer is being edited. PKLUusiButton is then released with
    // the second message, while PLPiirraButton, whose row has neJaaAlas, stays down with the usual
    // one.
    if ((r.Tarkistukset & ntMuokkausTaso) && taso < 0) {
        if (r.Erikois & neEiTasoaHiljaa) {
            vapauta(b);
            return;
        }
        if (!(r.Erikois & neJaaAlas))
            vapauta(b);
        if (r.Erikois & neEiTasoaViesti2)
            Msg_Lisaystaso_Ei_Valittu2();
        else
            Msg_Valitse_Muokattava_Taso();
        return;
    }
    // The row of LisaaPisteButton lacks ntEiVilj and passes here; a line, area or text is refused
    // on such a layer. The blocked release in vapauta does not reset the tool, so that is done
    // explicitly.
    if ((r.Tarkistukset & ntEiVilj) && viljTaso(taso)) {
        Msg_Vilj_Vain_Naytepisteet();
        g_Tools->SetTool(dtNone);
        vapauta(b);
        return;
    }
    if ((r.Tarkistukset & ntLinkki) && !Asetus_Linkki) {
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
    // The sample button takes dtDrawViljPiste instead of its row's dtDrawPiste when the layer
    // tests true in viljTaso. LisaaPisteButton goes down for display only: with its signal let
    // through, its own row would run as well and choose dtDrawPiste.
    if (r.Erikois & neNaytepiste) {
        if (viljTaso(taso))
            t = dtDrawViljPiste;
        if (w->LisaaPisteButton) {
            const QSignalBlocker esto(w->LisaaPisteButton);
            w->LisaaPisteButton->setChecked(true);
        }
    }
    if (r.Erikois & neNollaaPLPiste)
        PL_Tunnus_Piste = XYZ_Type{};
    if (t != dtNone) {
        g_Tools->SetTool(t);
        g_Tools->SetTaso(taso);
        // A type of -1 leaves the type alone. PLPiirraButton and MRPiirraButton share dtDrawPL and
        // are told apart by their types 1 and 2.
        if (r.Tyyppi >= 0)
            g_Tools->SetTyyppi(r.Tyyppi);
    }
    if (r.Erikois & nePaivitaAlas)
        paivita();
}

void Asenna_Tyokalunapit(TVL4 *w)
{
    if (g_Tools) {
        Asenna_Piirtotyokalut(*g_Tools);
        Asenna_Mittaustyokalut(*g_Tools);
    }
    if (!w)
        return;
    // The press row of the sample-number mode runs the sample dialog.
    if (g_Kartta)
        if (TPainallusRivi *r = g_Kartta->Painallus(9); r && !r->Komento)
            r->Komento = [w](TKuvio *k, QPoint) { Tvl_vilj_tunnusForm::MuutaNumero(k, w->MuokkausTaso(), w); };
    for (const TTyokaluNappi &r : kRivit) {
        // A name the window lacks is skipped. The rows live as long as the program, so the
        // connections may hold references to them.
        auto *b = w->findChild<QToolButton *>(QString::fromLatin1(r.Nimi));
        if (!b)
            continue;
        // toggled: the menu items that set a button down run its handler too; releases made
        // by the program block the signal.
        QObject::connect(b, &QToolButton::toggled, w, [w, &r, b] { TyokaluNappiPainettu(w, r, b); });
    }
    // The narrow bar's measuring buttons press the wide bar's.
    auto kapea = [w](QToolButton *kapea, QToolButton *laaja) {
        if (!kapea || !laaja)
            return;
        // setChecked emits toggled only on a change, so a wide button already down does not start
        // its tool again.
        QObject::connect(kapea, &QToolButton::clicked, w, [laaja] { laaja->setChecked(true); });
    };
    kapea(w->MittaaPituusButton2, w->MittaaPituusButton);
    kapea(w->MittaaAlaButton2, w->MittaaAlaButton);
}
