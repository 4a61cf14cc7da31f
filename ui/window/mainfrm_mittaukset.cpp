/*
 * Connects the survey-file and DXF menu items to the importers and shows the result: the KAR and
 * KARTTA reads zoom to the whole map only when the importer returns true. The shift window is made
 * on first need and then found again among the window's children.
 */
#include "ui/window/mainfrm_mittaukset.h"

#include "exchange/vl_DXFlukuFrm.h"
#include "exchange/vl_kar_kasittelyFrm.h"
#include "exchange/vl_kar_luku.h"
#include "ui/window/mainfrm.h"
#include "ui/dialogs/vl_dialogisauma.h"

#include <QAction>

void AsennaMittaukset(TVL4 &w)
{
    TVL4 *p = &w;
    QObject::connect(w.mmi_lue_KAR_tiedosto, &QAction::triggered, p, [p] { LueKARtiedosto1Click(*p); });
    QObject::connect(w.mmi_lue_KARTTA_tiedosto, &QAction::triggered, p, [p] { LueKARTTAtiedosto1Click(*p); });
    QObject::connect(w.mmi_KARTTA_tiedoston_kasittely, &QAction::triggered, p, [p] { LueKARTTAtiedosto1Click(*p); });
    QObject::connect(w.mmi_KAR_tiedoston_kasittely, &QAction::triggered, p, [p] { KARtiedosto1Click(*p); });
    QObject::connect(w.mmi_lue_DXF_tiedosto, &QAction::triggered, p, [p] { LueDXFtiedosto1Click(*p); });
}

void LueKARtiedosto1Click(TVL4 &w)
{
    if (KAR_tiedosto_Lue(QString(), 0, 0, 0, 0, 0))
        w.ZoomAll();
}

void LueKARTTAtiedosto1Click(TVL4 &w)
{
    if (KARTTA_tiedosto_Lue(QString(), 0, 0, 0, 0, 0))
        w.ZoomAll();
}

void KARtiedosto1Click(TVL4 &w)
{
    // The active tool is released before the shift window opens.
    w.ResetToolButton();
    KAR_Kasittely(w).Avaa();
}

void LueDXFtiedosto1Click(TVL4 &w)
{
    LueDXFtiedosto(vl::NaytaDialogi, &w); // zooms to the whole map after the dialog
}

Tvl_kar_kasittelyForm &KAR_Kasittely(TVL4 &w)
{
    // The form is looked up as a direct child instead of being kept in a variable, so no pointer
    // can outlive the window that owns it.
    auto *f = w.findChild<Tvl_kar_kasittelyForm *>(QString(), Qt::FindDirectChildrenOnly);
    if (!f) {
        f = new Tvl_kar_kasittelyForm(&w);
        f->NaytaModaali = vl::NaytaDialogi;
    }
    return *f;
}
