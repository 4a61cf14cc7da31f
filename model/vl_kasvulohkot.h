#pragma once
// Growth parcels from base-parcel graphs: the regeneration of a layer's "KASVULOHKO" figures
// (forest compartments: "METSÄKUVIO") from its "PERUSKASVU"/"PERUSKUVIO" graphs. Tracing,
// the area distribution and the buffer strips are members of TPerusKasvuLohko (implemented
// in vl_kasvulohkot.cpp).
#include "model/vl_peruskasvulohko.h"

class TTaso;

// The outcome of handling one identifier of a graph figure.
enum class TPKL_Tulos {
    Valmis,  // traced: A, TuP, TeP, the letters, KL_Ala, KL_SK_ala and KL_SK_pituus are set
    Hylatty, // the identifier could not be traced or lies outside its face (the message shown)
    Loppu,   // no identifier left (or no graph, or a hidden figure)
};

// Handles identifier K.PKL_to_KL_Piste of K's graph into A (emptied first) and moves on to the
// next. Past the last one, lines that no walk examined are reported (Msg_PL_Reunaviivavirhe)
// when tarkistaViivat is set.
TPKL_Tulos Kuvio_SetPKL_to_KL(TKuvio &K, TXYZLista &A, XYZ_Type &TuP, XYZ_Type &TeP, QString &UusiTunnus,
                              QString &VanhaTunnus, QString &VirallinenTunnus, bool tarkistaViivat = true);

// Regenerates the layer's growth parcels from its graphs (every "PERUSKASVU" and "PERUSKUVIO"):
// the areas are distributed first, the old "KASVULOHKO" figures hidden and a new one made per
// traced identifier. An identifier that cannot be traced is skipped with its message, and the
// old growth parcels of its letter are shown again. Always false.
bool PKL_to_KL(TTaso &Taso, TCanvas *C = nullptr);
// The same for forest figures: "METSÄKUVIO" from "PERUSKUVIO" only.
bool PMK_to_MK(TTaso &Taso, TCanvas *C = nullptr);
