/*
 * Builds the three settings dialogs as children of the main window, wires their callbacks and
 * shows them modally on request. No pointer to them is stored: the show functions find each dialog
 * again by its type, so Liita_Asetuskomennot has to run first, and until then they do nothing. The
 * callbacks carry the dialogs' choices back to the window, and one shared hook lets other code
 * open the settings page.
 */
#include "ui/window/mainfrm_asetukset.h"

#include "model/vl_asetukset.h"
#include "model/vl_global.h"
#include "ui/dialogs/vl_asetus_frm.h"
#include "ui/dialogs/vl_dialogisauma.h"
#include "ui/dialogs/vl_ikkunakoot_frm.h"
#include "ui/dialogs/vl_mk_jana_frm.h"
#include "ui/window/mainfrm.h"
#include "ui/window/mainfrm_komennot.h"
#include "ui/window/mainfrm_nakyma.h"
#include "ui/dialogs/vl_Piste_ValintaFrm.h"
#include "ui/dialogs/vl_aluetyyppi_valintaFrm.h"
#include "ui/dialogs/vl_viivatyyppi_valintaFrm.h"
#include "ui/dialogs/vl_nakymaFrm.h"

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

Tvl_asetus_form *AsetusDialogi(TVL4 &w) { return w.findChild<Tvl_asetus_form *>(QString(), Qt::FindDirectChildrenOnly); }
Tvl_mk_jana_form *MittakaavaDialogi(TVL4 &w) { return w.findChild<Tvl_mk_jana_form *>(QString(), Qt::FindDirectChildrenOnly); }
Tvl_ikkunakoot_form *IkkunakootDialogi(TVL4 &w)
{
    return w.findChild<Tvl_ikkunakoot_form *>(QString(), Qt::FindDirectChildrenOnly);
}

void Liita_Asetuskomennot(TVL4 &w)
{
    // The callbacks run long after this call has returned, so they capture a copy of this pointer.
    TVL4 *p = &w;
    auto *asetus = new Tvl_asetus_form(p);
    auto *jana = new Tvl_mk_jana_form(p);
    auto *koot = new Tvl_ikkunakoot_form(p);
    for (QDialog *d : std::initializer_list<QDialog *>{asetus, jana, koot})
        d->setWindowFlags(Qt::Dialog);
    asetus->Alkuperaiset_Paaikkunaan = [p] {
        // The overview off and its detached window's place forgotten; scroll bars and wide bar on.
        p->mmi_kokokartta_naytolla->setChecked(false);
        p->KokoKartta_panel->setMinimumHeight(0);
        // A fixed height sets both minimum and maximum, so the layout gives the panel no room
        // until the limits are changed again.
        p->KokoKartta_panel->setFixedHeight(0);
        p->Split_KokoKartta_panel->SetKoko(0);
        if (Tvl_nakymaForm *n = NakymaIkkuna(*p)) {
            n->hide();
            n->move(0, 0);
        }
        // Zeroed outside the test above, so the stored place is forgotten even when no detached
        // window exists.
        Asetus_Nakyma_T = 0;
        Asetus_Nakyma_L = 0;
        p->Aseta_Vierityspalkit(true);
        p->Aseta_Painikevalikko(true);
    };
    asetus->NaytaMittakaava = [p] { NaytaMittakaavaDialogi(*p); };
    asetus->NaytaIkkunakoot = [p] { NaytaIkkunakootDialogi(*p); };
    koot->Koot = [p](int vasen, int kartta, int taso) {
        p->Aseta_Vasen_Paneeli(vasen);
        p->Aseta_Kartat_Tasot(kartta, taso);
    };
    // The figure-type choosers start at the default and give it back on OK; a chooser
    // confirmed with nothing chosen keeps the default.
    asetus->ValitsePistetyyppi = [](int &t) {
        Tvl_Piste_ValintaForm *d = vl_Piste_ValintaForm;
        if (!d)
            return false;
        d->SetTyyppi(t);
        vl::NaytaDialogi(*d);
        // The dialog's result code is not used; YN_OK and the chosen type decide. Here 0 counts as
        // nothing chosen, while the line and area choosers below accept 0 and refuse only negative
        // types.
        if (!d->YN_OK || d->PisteType <= 0)
            return false;
        t = d->PisteType;
        return true;
    };
    asetus->ValitseViivatyyppi = [](int &t) {
        Tvl_viivatyyppi_valintaform *d = vl_viivatyyppi_valintaform;
        if (!d)
            return false;
        // Only the line type: the width controls are hidden meanwhile.
        const QList<QWidget *> piilossa = {d->Kaksoisviiva_leveys_edit, d->Viiva_leveys};
        for (QWidget *x : piilossa)
            x->hide();
        d->SetViivaTyyppi(t);
        const bool ok = vl::NaytaDialogi(*d) == QDialog::Accepted && d->ViivaTyyppi() >= 0;
        // Shown again before returning, whether confirmed or cancelled, because the same chooser
        // object serves other callers too.
        for (QWidget *x : piilossa)
            x->show();
        if (ok)
            t = d->ViivaTyyppi();
        return ok;
    };
    asetus->ValitseRasteri = [](int &t) {
        Tvl_aluetyyppi_valintaform *d = vl_aluetyyppi_valintaform;
        if (!d)
            return false;
        d->SetItemIndex(t);
        vl::NaytaDialogi(*d);
        if (!d->YN_OK || d->AlueTyyppi < 0)
            return false;
        t = d->AlueTyyppi;
        return true;
    };
    // The menu items and the sibling-data button reach the dialog through the window's hooks.
    IkkunaKomennot.AsetusDialogi = [p](int sivu) { return NaytaAsetusDialogi(*p, sivu); };
    // The hook is global and holds the raw window pointer, so it is emptied when the window goes;
    // otherwise a later call would use a dead window.
    QObject::connect(p, &QObject::destroyed, [] { IkkunaKomennot.AsetusDialogi = nullptr; });
}

bool NaytaAsetusDialogi(TVL4 &w, int sivu)
{
    Tvl_asetus_form *d = AsetusDialogi(w);
    if (!d)
        return false;
    d->Set_Oletusarvot();
    // The forest program's page is never shown: its data go to the sibling-data page.
    d->PageControl1->setCurrentWidget(sivu == 0 ? d->Perusasetukset : d->Sarkamo);
    const bool ok = vl::NaytaDialogi(*d) == QDialog::Accepted;
    // A cancelled dialog leaves the window's wide bar as it was.
    if (ok)
        w.Aseta_Painikevalikko(Asetus_Painikevalikko);
    return ok;
}

void NaytaMittakaavaDialogi(TVL4 &w)
{
    if (Tvl_mk_jana_form *d = MittakaavaDialogi(w))
        vl::NaytaDialogi(*d);
}

void NaytaIkkunakootDialogi(TVL4 &w)
{
    if (Tvl_ikkunakoot_form *d = IkkunakootDialogi(w))
        vl::NaytaDialogi(*d);
}
