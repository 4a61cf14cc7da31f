// The main window's GPS, GPX and text-point commands.
#include "ui/window/mainfrm.h"

#include "exchange/vl_garmin_gps_frm.h"
#include "exchange/vl_gps_gpx_frm.h"
#include "exchange/vl_gps_test_frm.h"
#include "exchange/vl_gpsu_frm.h"
#include "exchange/vl_magellan_gps_frm.h"
#include "exchange/vl_pisteet_txt.h"
#include "model/vl_taso.h"
#include "model/vl_tasot.h"
#include "model/vl_viestit.h"
#include "ui/dialogs/vl_dialogisauma.h"

#include <QAction>
#include <QPointer>
#include <QToolButton>

namespace {

// The reader window, emptied and shown modally on the edit layer it accepts.
void naytaLukija(Tvl_gps_lukuform &w)
{
    w.putsaa();
    // When HaeTaso refuses, the window stays hidden, already emptied, and no message is given
    // here.
    if (w.HaeTaso())
        vl::NaytaDialogi(w);
}

// The GPX commands' edit layer (general or soil analysis), or nullptr after telling the user.
TTaso *gpxTaso(void (*vaaraLaji)())
{
    // A missing layer list and a missing edit layer both end in the same message below.
    TTaso *t = g_Tasot ? g_Tasot->Taso(g_Tasot->edit_taso()) : nullptr;
    if (!t) {
        Msg_GPX_Taso_Ei_Valittu();
        return nullptr;
    }
    // One matching kind is enough. The caller supplies the refusal message, since reading and
    // writing share this check but word it differently.
    if (!t->YN_NORM_KARTTA() && !t->YN_VILJ()) {
        vaaraLaji();
        return nullptr;
    }
    return t;
}

} // namespace

// Call once per window: a second call would double each connection and run every command twice per
// click.
void TVL4::LiitaGPSKomennot()
{
    connect(LueGarminGPS1, &QAction::triggered, this, &TVL4::LueGarminGPS1Click);
    connect(LueMagellanGPS, &QAction::triggered, this, &TVL4::LueMagellanGPSClick);
    connect(LueGPSUtiedosto1, &QAction::triggered, this, &TVL4::LueGPSUtiedosto1Click);
    connect(GPXlue, &QAction::triggered, this, &TVL4::GPXlueClick);
    connect(GPStiedosto1, &QAction::triggered, this, &TVL4::GPStiedosto1Click);
    connect(LuepisteetTXTtiedostosta1, &QAction::triggered, this, &TVL4::LuepisteetTXTtiedostosta1Click);
    connect(mmi_Pisteidenlisaystiedostosta, &QAction::triggered, this, &TVL4::PisteidenLisausTiedostostaButtonClick);
    connect(PisteidenLisausTiedostostaButton, &QToolButton::clicked, this, &TVL4::PisteidenLisausTiedostostaButtonClick);
    connect(GPStest, &QAction::triggered, this, &TVL4::GPStestClick);
}

void TVL4::LueGarminGPS1Click()
{
    ResetToolButton();
    naytaLukija(vl_garmin_gps_form(this));
}

void TVL4::LueMagellanGPSClick()
{
    ResetToolButton();
    naytaLukija(vl_magellan_gps_form(this));
}

void TVL4::LueGPSUtiedosto1Click()
{
    ResetToolButton();
    naytaLukija(vl_gpsu_form(this));
}

void TVL4::GPXlueClick()
{
    ResetToolButton();
    // The layer serves only as a test here; the pointer is not passed on.
    if (gpxTaso(Msg_GPX_Yleinen_Vilj))
        vl_gps_gpx_form().gpx_lueClick();
}

void TVL4::GPStiedosto1Click()
{
    ResetToolButton();
    TTaso *t = gpxTaso(Msg_GPX_Vain_Vilj_Yleinen);
    if (!t)
        return;
    XYZ_Type Min, Max;
    t->GetMinMaxXYZ(Min, Max);
    // The layer's whole extent must fit, limits included. X 385000 to 390000 with Y 6700000 to
    // 6710000 passes; a single point at X 2500000 raises Max.X above the limit, and the command
    // stops before gpx_teeClick.
    if (!(Min.X >= 0 && Max.X <= 2000000 && Min.Y >= 6000000 && Max.Y <= 8000000)) {
        Msg_Ei_EUREF_FIN();
        return;
    }
    vl_gps_gpx_form().gpx_teeClick();
}

void TVL4::LuepisteetTXTtiedostosta1Click() { PisteidenLisausTiedostostaButtonClick(); }

void TVL4::PisteidenLisausTiedostostaButtonClick()
{
    ResetToolButton();
    // No layer check is made at this level, unlike in the GPX commands.
    PisteidenLisaysTiedostosta();
}

void TVL4::GPStestClick()
{
    static QPointer<Tvl_gps_test_form> ikkuna;
    // Made on first use and kept for later calls. The main window owns it, and QPointer turns null
    // if it is deleted, so the next call makes a new one instead of using a dangling pointer.
    if (!ikkuna)
        ikkuna = new Tvl_gps_test_form(this);
    vl::NaytaDialogi(*ikkuna);
}
