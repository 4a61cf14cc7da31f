#pragma once
// The settings of VL3.INI: one program-wide variable per key, named after the key.
// Filled at start by the settings reader and by the settings dialogs.
#include <cstdint>

extern int32_t Asetus_Naytonohjainlaatu; // [Näyttö] display quality 0, 1 or 2: chooses the pixel clamp box
