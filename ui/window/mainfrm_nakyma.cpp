/*
 * Moves the one overview box between the docked panel and the tool window, and turns the overview
 * off. No flag records where the box is: NakymaIrti reads it from the box's parent, so the box has
 * to be moved before the menu texts are set. Liita_Nakymakomennot makes the overview and its
 * window and fills the IkkunaKomennot hook through which the menu item arrives.
 */
#include "ui/window/mainfrm_nakyma.h"

#include "model/vl_asetukset.h"
#include "model/vl_global.h"
#include "ui/dialogs/vl_nakymaFrm.h"
#include "ui/view/vl_kokokartta.h"
#include "ui/window/mainfrm.h"
#include "ui/window/mainfrm_komennot.h"

#include <QAction>
#include <QMenu>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The Ikkunaan item names the place the box would go to next, so this runs after every move of the
// box.
void kuvatekstit(TVL4 &w)
{
    const bool irti = NakymaIrti(w);
    if (Kieli_Suomi)
        w.Ikkunaan->setText(irti ? QStringLiteral("Näkymäikkuna vasempaan alanurkkaan") : QStringLiteral("Näkymä ikkunaan"));
    else
        w.Ikkunaan->setText(irti ? QStringLiteral("Vyfönstret till hörnet nere till vänster")
                                 : QStringLiteral("Vyn till fönstret"));
    w.Sulje_ikkuna->setText(Kieli_Suomi ? QStringLiteral("Sulje näkymäikkuna") : QStringLiteral("Stäng vyfönstret"));
}

void paneeli(TVL4 &w, int minimi, int korkeus, int jakaja)
{
    w.KokoKartta_panel->setMinimumHeight(minimi);
    // setFixedHeight also sets the maximum height, which the overview reads to know whether it is
    // shown. Docked, a panel 60 wide gives 40 from telakoituKorkeus and is raised to the minimum
    // of 60.
    w.KokoKartta_panel->setFixedHeight(qMax(minimi, korkeus));
    w.Split_KokoKartta_panel->SetKoko(jakaja);
    w.Split_KokoKartta_panel->MinKoko = minimi;
}

void laatikkoPaneeliin(TVL4 &w)
{
    if (w.KokoKarttaBox->parentWidget() != w.KokoKartta_panel) {
        // setParent hides a widget that was visible, hence the show() after the box is in its new
        // layout.
        w.KokoKarttaBox->setParent(w.KokoKartta_panel);
        w.KokoKartta_panel->layout()->addWidget(w.KokoKarttaBox);
        w.KokoKarttaBox->show();
    }
}

void laatikkoIkkunaan(TVL4 &w)
{
    Tvl_nakymaForm *n = NakymaIkkuna(w);
    if (n && w.KokoKarttaBox->parentWidget() != n->OmaForm_Nakyma_Panel) {
        w.KokoKarttaBox->setParent(n->OmaForm_Nakyma_Panel);
        n->OmaForm_Nakyma_Panel->layout()->addWidget(w.KokoKarttaBox);
        w.KokoKarttaBox->show();
    }
}

// Two thirds of the parameter panel's width: 200 gives 133.33, rounded to 133.
int telakoituKorkeus(TVL4 &w) { return int(std::nearbyint(2.0 * w.Param_Panel->width() / 3.0)); }

void telakoi(TVL4 &w)
{
    laatikkoPaneeliin(w);
    if (Tvl_nakymaForm *n = NakymaIkkuna(w))
        n->hide();
    paneeli(w, 60, telakoituKorkeus(w), 10);
    w.KokoKarttaBox->Invalidate();
}

// The window shown with the box; placed by the panel when it has no place of its own.
void irrota(TVL4 &w, int alas, int alasKapea, bool panelinKorkeus)
{
    Tvl_nakymaForm *n = NakymaIkkuna(w);
    if (!n)
        return;
    // Measured before paneeli shrinks the panel below, since the tool window takes its size from
    // these.
    const int leveys = w.KokoKartta_panel->width();
    const int korkeus = w.KokoKartta_panel->height();
    laatikkoIkkunaan(w);
    // Negative positions are raised to zero first, so a window at -5, -8 also counts as having no
    // place of its own.
    n->move(qMax(0, n->x()), qMax(0, n->y()));
    if (n->x() == 0 && n->y() == 0) {
        const QPoint p = w.KokoKartta_panel->mapTo(&w, QPoint(0, 0));
        const int lisa = w.mmi_laajapainikevalikko->isChecked() ? alas : alasKapea;
        const int h = panelinKorkeus ? korkeus + 20 : leveys;
        // Without panelinKorkeus the window's bottom edge, not its top, is put at the panel's
        // position plus lisa: 100 + 400 + 90 with a height of 200 gives top 390.
        const int top = panelinKorkeus ? w.y() + p.y() + lisa : w.y() + p.y() + lisa - h;
        n->setGeometry(w.x() + p.x() + 4, qMax(0, top), qMax(60, leveys), qMax(80, h));
    }
    n->show();
    // Height 1 and not 0: the panel is practically gone, but its maximum height stays above zero,
    // so the overview still counts as shown.
    paneeli(w, 0, 1, 0);
    w.KokoKarttaBox->Invalidate();
}

// The box stays in whichever parent it has; the panel is closed to zero height and the tool window
// hidden.
void pois(TVL4 &w)
{
    w.mmi_kokokartta_naytolla->setChecked(false);
    paneeli(w, 0, 0, 0);
    if (Tvl_nakymaForm *n = NakymaIkkuna(w))
        n->hide();
}

} // namespace

Tvl_nakymaForm *NakymaIkkuna(TVL4 &w) { return w.findChild<Tvl_nakymaForm *>(QString(), Qt::FindDirectChildrenOnly); }

bool NakymaIrti(TVL4 &w)
{
    Tvl_nakymaForm *n = NakymaIkkuna(w);
    return n && w.KokoKarttaBox->parentWidget() == n->OmaForm_Nakyma_Panel;
}

void Kokokartta_ItemClick(TVL4 &w)
{
    if (!w.mmi_kokokartta_naytolla->isChecked()) {
        pois(w);
    } else if (Asetus_Nakyma_ikkuna) {
        irrota(w, 90, 65, false);
    } else {
        telakoi(w);
    }
    kuvatekstit(w);
}

void NaytaNakymaIkkuna(TVL4 &w)
{
    // setChecked does not emit triggered, so the menu item's handler does not run a second time.
    w.mmi_kokokartta_naytolla->setChecked(!w.mmi_kokokartta_naytolla->isChecked());
    Kokokartta_ItemClick(w);
}

void IkkunaanClick(TVL4 &w)
{
    if (NakymaIrti(w))
        telakoi(w);
    else
        irrota(w, 70, 45, true);
    kuvatekstit(w);
}

void Sulje_ikkunaClick(TVL4 &w) { pois(w); }

void Liita_Nakymakomennot(TVL4 &w)
{
    TVL4 *p = &w;
    auto *kk = new TKokoKartta(w.KokoKarttaBox, p);
    // The panel's maximum height is the sign: 0 when off, 1 when detached, at least 60 when
    // docked.
    kk->Naytetaan = [p] { return p->KokoKartta_panel->maximumHeight() > 0; };
    kk->Paivita = [p] { p->KarttaBox->Invalidate(); };
    auto *n = new Tvl_nakymaForm(p);
    n->setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint);
    n->FormClose = [p] {
        p->mmi_kokokartta_naytolla->setChecked(false);
        paneeli(*p, 0, 0, 0);
    };
    n->OmaForm_Nakyma_PanelDblClick = [p] {
        // Back into the panel, which keeps its height.
        laatikkoPaneeliin(*p);
        if (Tvl_nakymaForm *m = NakymaIkkuna(*p))
            m->hide();
        kuvatekstit(*p);
    };
    w.mmi_kokokartta_naytolla->setCheckable(true);
    // "Näkymäikkuna" (its check already toggled) through the window's hook.
    IkkunaKomennot.NakymaIkkuna = [p] { Kokokartta_ItemClick(*p); };
    // The hook captures the window, so it is emptied when the window goes; the menu command then
    // falls back to its message.
    QObject::connect(p, &QObject::destroyed, [] { IkkunaKomennot.NakymaIkkuna = nullptr; });
    QObject::connect(w.Ikkunaan, &QAction::triggered, p, [p] { IkkunaanClick(*p); });
    QObject::connect(w.Sulje_ikkuna, &QAction::triggered, p, [p] { Sulje_ikkunaClick(*p); });
    w.KokoKarttaBox->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(w.KokoKarttaBox, &QWidget::customContextMenuRequested, p,
                     [p](const QPoint &kohta) { p->nakyma_menu->popup(p->KokoKarttaBox->mapToGlobal(kohta)); });
    // Detached at the start: the box goes into its window, shown at its stored place.
    if (w.mmi_kokokartta_naytolla->isChecked() && Asetus_Nakyma_ikkuna) {
        laatikkoIkkunaan(w);
        n->show();
    }
    kuvatekstit(w);
}
