#include "model/vl_asetukset.h"

int32_t Asetus_Naytonohjainlaatu = 0;
