#include "ui/window/vl_sovellus.h"

#include "exchange/vl_wms_tunnus.h"
#include "platform/vl_messagedlg.h"
#include "ui/dialogs/vl_dialogisauma.h"

void AlustaSovellus()
{
    SetProgramTitle(Ohjelman_Nimi);
    // The WMS viewer's password dialog runs through the program's one dialog seam.
    vl::AsetaWmsDialogiNaytto([](QDialog &d) { return vl::NaytaDialogi(d); });
}
