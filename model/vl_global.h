#pragma once
// Program-wide types, states and small helpers of the map model.
#include <cstdint>

// A map point: X easting, Y northing, Z height (metres, 80-bit extended), T the vertex tag of areas.
struct XYZ_Type {
    long double X = 0;
    long double Y = 0;
    long double Z = 0;
    int32_t T = 0;
};
using PXYZ_Type = XYZ_Type *;

// Program-wide yes/no states (GUI thread only).
extern bool YN_Tulostus;            // printing to the printer is under way
extern bool YN_Esikatselu;          // the print preview is being drawn
extern bool YN_Varit;               // printing in colour
extern bool YN_KokoKartta_Piirto;   // the overview map is being painted
extern bool YN_Muokkaustaso_Piirto; // the layer being drawn is the edit layer
extern bool YN_uudempi_kartta;      // the view state read had a negative window height
extern bool YN_uudempi_taso;        // a layer payload carried a newer version
extern bool YN_Metsamoodi;          // forest-subsidy mode
extern bool YN_Peltomoodi;          // field-subsidy mode
extern bool YN_PAP_Naytto;          // soil-analysis parameters are shown
extern bool YN_Kuva_Siirto;         // a picture is being moved
extern int32_t Viivaleveys;         // pen width factor while printing
extern int32_t Viivaleveys2;

// The language: exactly one of the three is set (Kieli_Suomi at start).
extern bool Kieli_Suomi;
extern bool Kieli_Ruotsi;
extern bool Kieli_Muu;
enum class TKieli { Suomi, Ruotsi, Muu };
void SetKieli(TKieli kieli);
