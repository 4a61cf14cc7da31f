/*
 * Keeps one replaceable pointer for the main window and one for the sibling link, and answers with
 * a built-in default while none is installed, so callers always get a usable reference. The fence
 * points and the event name tables live here too.
 */
#include "model/vl_hooks.h"

#include "model/vl_global.h"

#include <memory>

XYZ_Type Aita_Pisteet[Aita_Max + 1];
int32_t Aita_Lkm = 0;

namespace {

IKarttaIkkuna *g_ikkuna = nullptr;
IDDELinkki *g_linkki = nullptr;

IKarttaIkkuna &oletusIkkuna()
{
    static IKarttaIkkuna w;
    return w;
}

// Returned by reference so that the default can be swapped for a new one, which is how its fields
// are cleared. A reference got earlier from DDELinkki() to the default dangles after such a swap.
std::unique_ptr<IDDELinkki> &oletusLinkki()
{
    static std::unique_ptr<IDDELinkki> l = std::make_unique<IDDELinkki>();
    return l;
}

} // namespace

IKarttaIkkuna &KarttaIkkuna()
{
    return g_ikkuna ? *g_ikkuna : oletusIkkuna();
}

void InstallKarttaIkkuna(IKarttaIkkuna *w)
{
    g_ikkuna = w;
}

IDDELinkki &DDELinkki()
{
    return g_linkki ? *g_linkki : *oletusLinkki();
}

void InstallDDELinkki(IDDELinkki *l)
{
    g_linkki = l;
    if (!l)
        oletusLinkki() = std::make_unique<IDDELinkki>();
}

void ResetHookDefaults()
{
    oletusLinkki() = std::make_unique<IDDELinkki>();
    for (XYZ_Type &p : Aita_Pisteet)
        p = XYZ_Type{};
    Aita_Lkm = 0;
}

const char *DDEEventNimi(TDDEEvent e)
{
    // Indexed by the enum value, so the names must stay in the order of TDDEEvent.
    static const char *const nimet[] = {
        "LISAAPERUSLOHKO", "LISAAPERUSLOHKO_XML", "MUUTAPERUSLOHKO", "POISTAPERUSLOHKO",
        "TARKISTAPERUSLOHKO", "LISAAKASVULOHKO", "MUUTAKASVULOHKO", "POISTAKASVULOHKO",
        "TARKISTAKASVULOHKO", "TARKISTALOHKOT", "MUUTAKASVI", "SUUNNITTELU", "TOTEUTETUT",
        "VILJAVUUS", "VALITSEMAANAYTE", "KIRJOITAPARTIED", "NOUDAWFS", "KIRJOITAPERUSLOHKOT",
        "NOUDAWFS2", "KIRJOITAKASVULOHKOT", "NOUDAWMS", "NOUDAWMS2",
    };
    // A negative value turns into a huge unsigned one, so one comparison covers both ends.
    const auto i = static_cast<unsigned>(e);
    return i < std::size(nimet) ? nimet[i] : "";
}

const char *DDEEventNimi(TDDEEvent_HN e)
{
    static const char *const nimet[] = {
        "LISAAMETSA", "MUUTAMETSA", "POISTAMETSA", "TARKISTAMETSA", "LISAAMETSAKUVIO",
        "MUUTAMETSAKUVIO", "POISTAMETSAKUVIO", "TARKISTAMETSAKUVIO", "KIRJOITAPARTIED_HN",
    };
    const auto i = static_cast<unsigned>(e);
    return i < std::size(nimet) ? nimet[i] : "";
}

void Nayta_Pinta_ala_Ero(const QString &sibling, const QString &oma)
{
    // Text that is not a number counts as 0 here, while the box shows both texts as they were
    // given.
    const long double sr = TextToFloatOrZero(CommaToPoint(sibling.trimmed()));
    const long double vl = TextToFloatOrZero(oma);
    if (sr == vl)
        return;
    KarttaIkkuna().ShowMessage(QStringLiteral("Lohkon pinta-ala Sarkamossa  = ") + sibling + QStringLiteral("\n") +
                               QStringLiteral("Lohkon pinta-ala Velmorassa    = ") + oma);
}
