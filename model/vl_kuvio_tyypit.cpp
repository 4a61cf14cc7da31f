/*
 * Creates every standard renderer once and lends it out by raw pointer, so all parts of one type
 * share an object that lives as long as the registry. The _get lookups throw on a bad position,
 * while the _hae lookups substitute a usable renderer. KuvioTyypit chooses between the published
 * registry and a local fallback on each call.
 */
#include "model/vl_kuvio_tyypit.h"

#include <QString>

#include <algorithm>

TKuvio_tyypit *g_TKT = nullptr;

TKuvio_tyypit::TKuvio_tyypit()
{
    // Types count from 1 and list positions from 0, so type 1 lands at position 0 and type 40 at
    // 39. The order of creation is therefore what the lookups depend on.
    for (int n = 1; n <= Piste_lkm; ++n) {
        L_TKT_piste.push_back(std::make_unique<TKuvio_tyyppi_piste>());
        L_TKT_piste.back()->vakio_tyyppi_set(n);
    }
    for (int n = 1; n <= Viiva_lkm; ++n) {
        L_TKT_viiva.push_back(std::make_unique<TKuvio_tyyppi_viiva>());
        L_TKT_viiva.back()->vakio_tyyppi_set(n);
    }
    for (int n = 1; n <= Alue_lkm; ++n) {
        L_TKT_alue.push_back(std::make_unique<TKuvio_tyyppi_alue>());
        L_TKT_alue.back()->vakio_tyyppi_set(n);
    }
    // Type 0 has no case of its own in the point renderer and falls to its default, the cross of
    // radius 6.
    m_risti = std::make_unique<TKuvio_tyyppi_piste>();
    m_risti->vakio_tyyppi_set(0);
}

TKuvio_tyypit::~TKuvio_tyypit()
{
    // Only the published registry withdraws itself; destroying another one must not clear the
    // pointer.
    if (g_TKT == this)
        g_TKT = nullptr;
}

namespace {

[[noreturn]] void indexError(int32_t tyyppi)
{
    throw EKuvioTyyppi(QStringLiteral("List index out of bounds (%1)").arg(tyyppi).toStdString());
}

} // namespace

TKuvio_tyyppi_piste *TKuvio_tyypit::KT_piste_get(int32_t tyyppi) const
{
    if (tyyppi < 0 || tyyppi >= int32_t(L_TKT_piste.size()))
        indexError(tyyppi);
    return L_TKT_piste[size_t(tyyppi)].get();
}

TKuvio_tyyppi_viiva *TKuvio_tyypit::KT_viiva_get(int32_t tyyppi) const
{
    if (tyyppi < 0)
        indexError(tyyppi);
    // Position 9 becomes 4. The clamp uses the constant, not the list size, so the list must keep
    // at least Viiva_lkm entries.
    return L_TKT_viiva[size_t(std::min(tyyppi, Viiva_lkm - 1))].get();
}

TKuvio_tyyppi_alue *TKuvio_tyypit::KT_alue_get(int32_t tyyppi) const
{
    if (tyyppi < 0)
        indexError(tyyppi);
    return L_TKT_alue[size_t(std::min(tyyppi, Alue_lkm - 1))].get();
}

TKuvio_tyyppi_piste *TKuvio_tyypit::KT_piste_hae(int32_t tyyppi) const
{
    if (tyyppi < 0 || tyyppi >= int32_t(L_TKT_piste.size()))
        return m_risti.get();
    return L_TKT_piste[size_t(tyyppi)].get();
}

TKuvio_tyyppi_viiva *TKuvio_tyypit::KT_viiva_hae(int32_t tyyppi) const
{
    // Raising negatives to 0 removes the only case in which KT_viiva_get throws; its own clamp
    // handles the upper end.
    return KT_viiva_get(std::max(tyyppi, 0));
}

TKuvio_tyyppi_alue *TKuvio_tyypit::KT_alue_hae(int32_t tyyppi) const
{
    return KT_alue_get(std::max(tyyppi, 0));
}

TKuvio_tyypit &KuvioTyypit()
{
    if (g_TKT)
        return *g_TKT;
    // Built on the first call that finds no g_TKT, and kept until the program ends, so renderers
    // taken from it stay valid after a registry is published.
    static TKuvio_tyypit own;
    return own;
}
