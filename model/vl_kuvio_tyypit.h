#pragma once
// The registry of renderers: 40 point symbols, 5 line styles and 8 area fills, where list
// position k holds standard type k + 1. The map view controller owns it (its TKT) and
// publishes it in g_TKT; parts take their renderer from KuvioTyypit().
#include "model/vl_kuvio_tyyppi.h"
#include "model/vl_kuvio_tyyppi_alue.h"
#include "model/vl_kuvio_tyyppi_piste.h"
#include "model/vl_kuvio_tyyppi_viiva.h"

#include <memory>
#include <vector>

class TKuvio_tyypit {
public:
    static constexpr int Piste_lkm = 40;
    static constexpr int Viiva_lkm = 5;
    static constexpr int Alue_lkm = 8;

    TKuvio_tyypit();
    TKuvio_tyypit(const TKuvio_tyypit &) = delete;
    TKuvio_tyypit &operator=(const TKuvio_tyypit &) = delete;
    ~TKuvio_tyypit();

    std::vector<std::unique_ptr<TKuvio_tyyppi_piste>> L_TKT_piste;
    std::vector<std::unique_ptr<TKuvio_tyyppi_viiva>> L_TKT_viiva;
    std::vector<std::unique_ptr<TKuvio_tyyppi_alue>> L_TKT_alue;

    // Lookups by list position. Point positions are 0..39 with no clamping; a line position
    // above 4 is taken as 4 and an area position above 7 as 7. A negative position, or a
    // point position above 39, throws EKuvioTyyppi (a stream reader treats it as a damaged
    // stream).
    TKuvio_tyyppi_piste *KT_piste_get(int32_t tyyppi) const;
    TKuvio_tyyppi_viiva *KT_viiva_get(int32_t tyyppi) const;
    TKuvio_tyyppi_alue *KT_alue_get(int32_t tyyppi) const;

    // Lookups that never fail, for types from settings, tools and imports: a point position
    // outside 0..39 gives the default cross; a negative line or area position gives position 0.
    TKuvio_tyyppi_piste *KT_piste_hae(int32_t tyyppi) const;
    TKuvio_tyyppi_viiva *KT_viiva_hae(int32_t tyyppi) const;
    TKuvio_tyyppi_alue *KT_alue_hae(int32_t tyyppi) const;

    // The list position of a point part's stored type t: t - 32 for 32 <= t <= 71, else t.
    static int32_t piste_paikka(int32_t t) { return t >= 32 && t <= 71 ? t - 32 : t; }

private:
    std::unique_ptr<TKuvio_tyyppi_piste> m_risti; // the default cross, outside the list
};

// The registry of the map view controller; null until it is created.
extern TKuvio_tyypit *g_TKT;
// g_TKT, or while there is none a registry kept by this module (tests, tools run without a map
// window).
TKuvio_tyypit &KuvioTyypit();
