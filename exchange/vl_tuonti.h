#pragma once
// The imports' shared helpers live in the model, where the agency imports of link/ reach them too.
#include "model/vl_tuonti.h"
