#pragma once
// Copies of parcels into base-parcel graphs of a growth-parcel layer: a base parcel
// ("PERUSKASVU" from its area ring), a forest edge ("PERUSKUVIO"), and an administration
// parcel whose growth-parcel identifier comes from the field-subsidy program's file
// srkasvulohkot.dat in the customer's folder.
//
// Each appends the new figure to the layer and submits it as an added figure
// (udPL_to_PKL_copy); TK2 then points to it. When nothing is copied the layer stays as it was,
// TK2 is null and the result is false.
#include "model/vl_kuviot.h"

#include <QString>

class TTaso;

bool Copy_PL_to_KL(TTaso &Taso, TKuvio *ATK, TKuvio *&TK2);
bool Copy_MR_to_MK(TTaso &Taso, TKuvio *ATK, TKuvio *&TK2);
// HKLala: the parcel's area as text. False also when srkasvulohkot.dat cannot be read or has
// no row for the parcel's base-parcel identifier and letter.
bool Copy_HKL_to_KL(TTaso &Taso, TKuvio *ATK, TKuvio *&TK2, const QString &HKLala);

// The label point of a copied administration parcel: the first of the fixed candidates that
// lies inside the ring (the last one when none does).
XYZ_Type HKL_Tunnuspiste(const TKuvio &ATK, const TXYZLista &Rengas);
