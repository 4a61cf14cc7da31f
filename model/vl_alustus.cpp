#include "model/vl_alustus.h"

#include "model/vl_kuviot.h"
#include "model/vl_kuviot_PTLA.h"
#include "model/vl_peruskasvulohko.h"
#include "model/vl_state.h"
#include "model/vl_taso.h"
#include "model/vl_viestit.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void AlustaMalli()
{
    RegisterKarttaState();
    RegisterPTLAClasses();
    RegisterTasoClasses(); // the layer classes, the figure among them
    RegisterKuvioClasses();
    RegisterPKLClasses();
    InstallMessageHooks();
}

void AsetaMuistinhallinta()
{
#if defined(__GLIBC__)
    // Large blocks from the heap, not from mappings of their own that are unmapped when freed;
    // the heap's free top is given back only beyond 256 MiB.
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_TOP_PAD, 16 << 20);
#endif
}
