// The Magellan text reader (see fuzz_gps.h).
#include "fuzz_gps.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return fuzz::GpsTiedosto(TGpsLaji::Magellan, data, size);
}
