#pragma once
// Area fills: an area drawn as an open line while it is being drawn, and as a white ground,
// a fill of its type and a black outline when it is complete.
#include "model/vl_kuvio_tyyppi.h"
#include "model/vl_pistelista.h"

#include <vector>

// A vertex list of a part (the part owns the vertices).
using TXYZLista = std::vector<XYZ_Type>;

class TAlueParam : public TKuvioParam {
public:
    TColor Color = 0;
    int32_t Tyyppi = 0;                 // carried for the caller; not read by the renderer
    const TPisteLista *Lista = nullptr; // the part's vertices, not owned
    bool Kokonaan_Piirretty = false;    // the area is complete (not being drawn with the mouse)

    // Copies Color, Tyyppi and Lista (not Kokonaan_Piirretty).
    bool set_value(const TKuvioParam &p) override;
    void set_value(const TAlueParam &p);
    void lista_set(const TPisteLista *L) { Lista = L; }
};

class TKuvio_tyyppi_alue : public TKuvio_tyyppi {
public:
    TCanvas *C = nullptr;              // the canvas of the last draw
    const TAlueParam *Param = nullptr; // the last draw's parameters
    TBrushStyle Style1 = bsSolid;      // the fill pass
    TBrushStyle Style2 = bsClear;      // the outline pass
    int32_t alue_tyyppi = 0;           // the standard type it was configured as

    // 1..8: solid, clear, horizontal, vertical, forward diagonal, backward diagonal, cross,
    // diagonal cross; another value keeps the styles.
    void vakio_tyyppi_set(int32_t tyyppi) override;
    // Every vertex is drawn, however many there are.
    void Draw(TCanvas &AC, const TKuvioParam &AParam) override;
};
