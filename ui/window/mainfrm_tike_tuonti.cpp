/*
 * Binds two import menu items to handlers that first reset the window's tool button and then start
 * the importer, which takes no argument from the window.
 */
#include "ui/window/mainfrm_tike_tuonti.h"

#include "link/vl_tike_tuonti.h"
#include "ui/window/mainfrm.h"

#include <QAction>

void AsennaTikeTuonti(TVL4 &w)
{
    TVL4 *p = &w;
    QObject::connect(w.mmi_lue_DXF_tiedosto_TIKE, &QAction::triggered, p, [p] { LueDXFtiedostoTIKE1Click(*p); });
    QObject::connect(w.mmi_lue_shapefile_TIKE, &QAction::triggered, p, [p] { LueShapeFileTIKE1Click(*p); });
}

void LueDXFtiedostoTIKE1Click(TVL4 &w)
{
    w.ResetToolButton();
    Lue_TIKE_DXF();
}

void LueShapeFileTIKE1Click(TVL4 &w)
{
    w.ResetToolButton();
    Lue_TIKE_shape();
}
