/*
 * Runs the registration routines of the map model's modules one after another and installs the
 * message hooks as the last step.
 */
#include "model/vl_alustus.h"

#include "model/vl_kuviot.h"
#include "model/vl_kuviot_PTLA.h"
#include "model/vl_peruskasvulohko.h"
#include "model/vl_state.h"
#include "model/vl_taso.h"
#include "model/vl_viestit.h"

void AlustaMalli()
{
    RegisterKarttaState();
    RegisterPTLAClasses();
    RegisterTasoClasses(); // the layer classes, the figure among them
    RegisterKuvioClasses();
    RegisterPKLClasses();
    InstallMessageHooks();
}
