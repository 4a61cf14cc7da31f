/*
 * Reads the agency's parcel XML into farm data and a list of parcels, and makes figures, captions
 * and messages from them. The bytes first go to a direct scanner that takes a plain subset of XML;
 * when it gives up, Qt's reader starts again from the beginning. Both drive the same element
 * walker through four operations, so the rules of the format are written once. A parcel's lines
 * pass a duplicate test and are chained into rings on request; Tee_alue later has RakennaRenkaat
 * join the holes and puts the figures on a layer. Three global flags tell the version and are
 * shared with the rest of the program.
 */
#include "link/vl_tike_xml.h"

#include "link/vl_srperuslohkot.h"
#include "model/vl_kuviot.h"
#include "model/vl_kuviot_PTLA.h"
#include "model/vl_taso.h"
#include "model/vl_viestit.h"
#include "platform/vl_codec.h"
#include "platform/vl_format.h"
#include "platform/vl_messagedlg.h"
#include "platform/vl_tallennus.h"

#include <QBuffer>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_map>

// At most one of these is true. Qt's reader clears them at the root element, before its checks, so
// a refused root leaves all three false; a fault before the root leaves them as they were.
// LueTikeXMLSuoraan alone does not touch them.
bool YN_Tike_XML_1_0 = false;
bool YN_Tike_XML_1_1 = false;
bool YN_Tike_XML_1_2 = false;

// ---- Text conversions --------------------------------------------------------------------------

namespace {

// Signs, decimal commas and spaces are thus dropped, not converted: "-12,5 m" becomes "125".
bool numeroTaiPiste(char16_t c) { return (c >= u'0' && c <= u'9') || c == u'.'; }

void lisaaNumerot(std::string &luku, QStringView s)
{
    for (QChar c : s)
        if (numeroTaiPiste(c.unicode()))
            luku.push_back(char(c.unicode()));
}

// Works on UTF-8 as it stands: the bytes of a multi-byte character are 0x80 or above and match no
// digit or point.
void lisaaNumerot(std::string &luku, const char *a, const char *b)
{
    for (; a < b; ++a)
        if ((*a >= '0' && *a <= '9') || *a == '.')
            luku.push_back(*a);
}

// The number that std::from_chars reads from the whole text; 0 when it reads none or stops
// early.
long double lueNumeroHitaasti(const char *s, size_t n)
{
    long double x = 0;
    const auto [p, ec] = std::from_chars(s, s + n, x);
    if (ec != std::errc() || p != s + n || !std::isfinite(x))
        return 0;
    return x;
}

// The same for a text of digits and points. Up to 19 significant digits and 27 decimals both
// the digits' integer and the power of ten are exact in the 64-bit significand, so their one
// rounded quotient is the nearest number, as from_chars gives it; longer texts go to from_chars.
long double lueNumero(const char *s, size_t n)
{
    // Nineteen digits stay below 10^19, which is less than 2^64, so a 64-bit significand holds
    // them exactly. Where long double is narrower the build must stop, since the quotient would be
    // rounded twice.
    static_assert(std::numeric_limits<long double>::digits >= 64);
    // Holds 10^0 to 10^27. The last is exact because 5^27 is below 2^63 and the factor 2^27 goes
    // to the exponent; 5^28 would need more than 64 bits.
    static constexpr auto kymmenet = [] {
        std::array<long double, 28> t{};
        long double k = 1;
        for (long double &x : t) {
            x = k;
            k *= 10;
        }
        return t;
    }();
    const char *a = s, *b = s + n;
    const char *piste = static_cast<const char *>(std::memchr(a, '.', n));
    const char *ie = piste ? piste : b; // the integer part [a, ie)
    const char *fa = piste ? piste + 1 : b, *fb = b;
    if (piste && std::memchr(fa, '.', size_t(fb - fa)))
        return 0; // from_chars stops at the second point
    if (ie == a && fa == fb)
        return 0; // "" or "."
    // Zeros at the end of the decimals would use up digits for nothing: "1234.500" becomes m =
    // 12345 with one decimal, 12345 / 10 = 1234.5.
    while (fb > fa && fb[-1] == '0')
        --fb;
    while (a < ie && *a == '0')
        ++a;
    uint64_t m = 0;
    int merkitsevia = 0;
    for (const char *q = a; q < ie; ++q) {
        m = m * 10 + uint64_t(*q - '0');
        // The twentieth digit may already have wrapped m, but m is then thrown away and the whole
        // text is read anew.
        if (++merkitsevia > 19)
            return lueNumeroHitaasti(s, n);
    }
    for (const char *q = fa; q < fb; ++q) {
        m = m * 10 + uint64_t(*q - '0');
        // Zeros before the first other digit are not significant: "0.00012" has two significant
        // digits and five decimals, 12 / 10^5.
        if (m != 0)
            ++merkitsevia;
        if (merkitsevia > 19)
            return lueNumeroHitaasti(s, n);
    }
    const ptrdiff_t desimaaleja = fb - fa;
    if (merkitsevia > 19 || desimaaleja > 27)
        return lueNumeroHitaasti(s, n);
    const long double x = static_cast<long double>(m);
    return desimaaleja ? x / kymmenet[size_t(desimaaleja)] : x;
}

long double digitsOnly(QStringView s)
{
    std::string luku;
    lisaaNumerot(luku, s);
    return lueNumero(luku.data(), luku.size());
}

// A tab is not in the list, so TrimText leaves it in place.
bool tyhja(char16_t c) { return c == u' ' || c == u'\r' || c == u'\n'; }

} // namespace

QString DigitsOnlyText(const QString &s)
{
    QString r;
    r.reserve(s.size());
    for (QChar c : s)
        if (numeroTaiPiste(c.unicode()))
            r.append(c);
    return r;
}

long double DigitsOnly(const QString &s) { return digitsOnly(s); }

QString TrimText(const QString &s)
{
    qsizetype a = 0, b = s.size();
    while (a < b && tyhja(s[a].unicode()))
        ++a;
    while (b > a && tyhja(s[b - 1].unicode()))
        --b;
    return s.mid(a, b - a);
}

QString TikePaivays(const QString &s)
{
    // "20040517" gives "17.05.2004". Parts beyond the end of a shorter text are empty: "" gives
    // "..".
    return s.mid(6, 2) + QLatin1Char('.') + s.mid(4, 2) + QLatin1Char('.') + s.left(4);
}

QString TikeAla(const QString &digitizedarea)
{
    // The number is rounded to a whole one before the division: "12345" gives 123.45. A text
    // without digits counts as 0.
    return vl::formatFixed(std::nearbyint(DigitsOnly(digitizedarea)) / 100, 2);
}

QString TikeComboTeksti(const Tperuslohko &L)
{
    QString t = L.peruslohkotunnus + QStringLiteral(" - ") + L.peruslohkonimi;
    // An empty date would show as "..", so the brackets are left out with it.
    if (!L.paivays.isEmpty())
        t += QStringLiteral("  ( ") + TikePaivays(L.paivays) + QStringLiteral(" )");
    return t;
}

// ---- Lines and rings ---------------------------------------------------------------------------

bool TikePisteetKohtaavat(const XYZ_Type &A, const XYZ_Type &B)
{
    // The tolerance is tested for X and Y apart, a square and not a circle, and the limit itself
    // counts as meeting. A coordinate that is NaN makes this false.
    return std::fabs(A.X - B.X) <= Tike_Toleranssi && std::fabs(A.Y - B.Y) <= Tike_Toleranssi;
}

namespace {

bool lahella(const XYZ_Type &A, const XYZ_Type &B)
{
    // Strictly below the tolerance, unlike TikePisteetKohtaavat: a difference equal to it is not
    // near.
    return std::fabs(A.X - B.X) < Tike_Ylimaarainen_Toleranssi && std::fabs(A.Y - B.Y) < Tike_Ylimaarainen_Toleranssi;
}

// Up to this many lines a plain scan is quicker than the grid.
constexpr size_t kRuudukkoRaja = 16;

// Line indices by the grid cell of a point. The cell side is a power of two no smaller than the
// tolerance, so points within the tolerance lie in the same or neighbouring cells (scaling by a
// power of two is exact). A point that is not a number is in no cell: it meets nothing.
class TRuudukko {
public:
    // kerroin is cells per metre, the inverse of the cell side: 32 makes cells of 1/32 m.
    explicit TRuudukko(long double kerroin) : m_kerroin(kerroin) {}

    // The grid stores indices and not points; the caller keeps the points and makes the exact test
    // itself.
    void lisaa(const XYZ_Type &P, uint32_t i)
    {
        if (!std::isnan(P.X) && !std::isnan(P.Y))
            m_solut[{solu(P.X), solu(P.Y)}].push_back(i);
    }
    // fn(list) for the lists of P's cell and its neighbours.
    template <class F> void naapurit(const XYZ_Type &P, F &&fn)
    {
        if (std::isnan(P.X) || std::isnan(P.Y))
            return;
        // With 8 cells a metre, X = 10.10 falls in cell 80 and X = 10.13 in cell 81, although they
        // are only 3 cm apart. That is why the cells on both sides are looked at too.
        const int64_t x = solu(P.X), y = solu(P.Y);
        for (int64_t dx = -1; dx <= 1; ++dx)
            for (int64_t dy = -1; dy <= 1; ++dy) {
                // find makes no cell for an empty place, as operator[] would. The list goes to fn
                // as it is stored, so fn may shorten it, as ChainLines does.
                const auto it = m_solut.find({x + dx, y + dy});
                if (it != m_solut.end())
                    fn(it->second);
            }
    }

private:
    struct Avain {
        int64_t x, y;
        bool operator==(const Avain &) const = default;
    };
    struct Tiiviste {
        size_t operator()(const Avain &a) const
        {
            // Spreads neighbouring cells over the buckets. Two cells with one hash are still told
            // apart by operator==, so a clash costs time and not correctness.
            return std::hash<uint64_t>()(uint64_t(a.x) * 0x9E3779B97F4A7C15ull ^ uint64_t(a.y));
        }
    };
    long double m_kerroin;
    std::unordered_map<Avain, std::vector<uint32_t>, Tiiviste> m_solut;

    int64_t solu(long double v) const
    {
        // A value beyond the range of int64_t must not be cast, so it is held at the limit first,
        // infinities included. At 2^62 there is room for the neighbour steps of 1. NaN passes both
        // comparisons, which is why the callers turn it away before.
        constexpr long double raja = 4611686018427387904.0L; // 2^62: far cells share the edge cells
        const long double s = std::floor(v * m_kerroin);
        return s > raja ? int64_t(raja) : s < -raja ? -int64_t(raja) : int64_t(s);
    }
};

constexpr long double kKetjuSolu = 32;       // 1/32 m ≥ Tike_Toleranssi
constexpr long double kYlimaarainenSolu = 8; // 1/8 m ≥ Tike_Ylimaarainen_Toleranssi

// The duplicate test over lines added one by one: lisaa(v) is false (v dropped) when
// CheckExtraBorderLine(the lines kept, v) would be true; a kept closed line's first point is
// remembered (in a grid once there are many).
class TYlimaaraisetViivat {
public:
    bool lisaa(const TRengas &v);

private:
    // First points of the closed lines kept, in the order of keeping. The indices in the grid
    // point here, so nothing may be removed or moved.
    std::vector<XYZ_Type> m_alut;
    // Null until there are more than kRuudukkoRaja points; from then on it holds the whole of
    // m_alut.
    std::unique_ptr<TRuudukko> m_ruudukko;
};

} // namespace

bool CheckExtraBorderLine(const std::vector<TRengas> &Viivat, const TRengas &Uusi)
{
    if (Uusi.empty())
        return false;
    for (const TRengas &v : Viivat) {
        // An open line can't make another one superfluous, so it is passed over.
        if (v.empty() || !lahella(v.front(), v.back()))
            continue;
        // Both ends of the new line must be near the closed line's first point, so the new line is
        // itself nearly closed. The points between the ends are not compared.
        if (lahella(Uusi.front(), v.front()) && lahella(Uusi.back(), v.front()))
            return true;
    }
    return false;
}

bool TYlimaaraisetViivat::lisaa(const TRengas &v)
{
    // An empty line is not kept either. The caller leaves such lines out beforehand, so they don't
    // add to its count of duplicates.
    if (v.empty())
        return false;
    auto kaksoiskappale = [&](const XYZ_Type &alku) {
        return lahella(v.front(), alku) && lahella(v.back(), alku);
    };
    bool on = false;
    if (m_ruudukko) {
        // Searching around the first point is enough: a duplicate has its first point near the
        // remembered one, and the test of the last point follows in kaksoiskappale.
        m_ruudukko->naapurit(v.front(), [&](const std::vector<uint32_t> &solu) {
            for (uint32_t i : solu)
                on = on || kaksoiskappale(m_alut[i]);
        });
    } else {
        for (const XYZ_Type &a : m_alut)
            if (kaksoiskappale(a)) {
                on = true;
                break;
            }
    }
    if (on)
        return false;
    // Open lines are kept too but not remembered, since they take no part in later tests.
    if (lahella(v.front(), v.back())) {
        m_alut.push_back(v.front());
        if (m_ruudukko) {
            m_ruudukko->lisaa(v.front(), uint32_t(m_alut.size() - 1));
        } else if (m_alut.size() > kRuudukkoRaja) {
            // At the 17th closed line the grid is made and filled with all the points so far;
            // later ones go in by the branch above.
            m_ruudukko = std::make_unique<TRuudukko>(kYlimaarainenSolu);
            for (size_t i = 0; i < m_alut.size(); ++i)
                m_ruudukko->lisaa(m_alut[i], uint32_t(i));
        }
    }
    return true;
}

std::vector<TRengas> ChainLines(std::vector<TRengas> Viivat)
{
    // Each ring starts from the first line left and grows at its end by the first line left that
    // meets it. Lines (0,0)-(10,0), (0,10)-(10,0) and (0,10)-(0,0) give one ring: the second is
    // added backwards, the third as it is. The meeting points stay in the ring twice. A chain that
    // meets no more lines is given back as it is, closed or not.
    std::vector<TRengas> renkaat;
    const size_t n = Viivat.size();
    std::vector<char> kaytetty(n, 0);
    // The grid of both ends of the lines left, for many lines.
    std::unique_ptr<TRuudukko> alut, loput;
    if (n > kRuudukkoRaja) {
        alut = std::make_unique<TRuudukko>(kKetjuSolu);
        loput = std::make_unique<TRuudukko>(kKetjuSolu);
        for (size_t i = 0; i < n; ++i)
            if (!Viivat[i].empty()) {
                alut->lisaa(Viivat[i].front(), uint32_t(i));
                loput->lisaa(Viivat[i].back(), uint32_t(i));
            }
    }
    auto kohtaa = [&](size_t i, const XYZ_Type &E) {
        return TikePisteetKohtaavat(Viivat[i].front(), E) || TikePisteetKohtaavat(Viivat[i].back(), E);
    };
    // The first line left that meets E (n when none).
    auto seuraava = [&](size_t ensimmainen, const XYZ_Type &E) {
        size_t paras = n;
        if (!alut) {
            // Lines up to ensimmainen are used or empty, so the scan starts after it.
            for (size_t i = ensimmainen + 1; i < n; ++i)
                if (!kaytetty[i] && !Viivat[i].empty() && kohtaa(i, E))
                    return i;
            return paras;
        }
        auto solu = [&](std::vector<uint32_t> &s) {
            size_t k = 0; // used lines leave the cell
            for (uint32_t i : s) {
                // Must come before kohtaa: a used line has been emptied, and there is no first
                // point to read.
                if (kaytetty[i])
                    continue;
                // k is never ahead of the place being read, so the list can be packed while it is
                // walked.
                s[k++] = i;
                // The cells are not visited in the order of the lines, so the smallest index is
                // sought. The grid then picks the same line as the plain scan.
                if (i < paras && kohtaa(i, E))
                    paras = i;
            }
            s.resize(k);
        };
        alut->naapurit(E, solu);
        loput->naapurit(E, solu);
        return paras;
    };
    size_t ensimmainen = 0; // no line before this one is left
    for (;;) {
        while (ensimmainen < n && (kaytetty[ensimmainen] || Viivat[ensimmainen].empty()))
            ++ensimmainen;
        if (ensimmainen >= n)
            break;
        TRengas rengas = std::move(Viivat[ensimmainen]);
        kaytetty[ensimmainen] = 1;
        for (;;) {
            // A copy, not a reference: the inserts below may move the points of rengas to another
            // place.
            const XYZ_Type E = rengas.back();
            const size_t i = seuraava(ensimmainen, E);
            if (i >= n)
                break;
            TRengas &v = Viivat[i];
            // A line that meets E with both ends is added in its own direction.
            if (TikePisteetKohtaavat(v.front(), E))
                rengas.insert(rengas.end(), v.begin(), v.end());
            else
                rengas.insert(rengas.end(), v.rbegin(), v.rend());
            kaytetty[i] = 1;
            // Gives the memory back at once; clear() would keep it until the end.
            TRengas().swap(v);
        }
        renkaat.push_back(std::move(rengas));
    }
    return renkaat;
}

std::optional<XYZ_Type> FindOpenEnd(const std::vector<TRengas> &Viivat)
{
    // Gives the first loose end in line order, a line's first point before its last. It is loose
    // when no other line has an end within the tolerance; nullopt means that each open line is met
    // at both ends.
    const size_t n = Viivat.size();
    std::unique_ptr<TRuudukko> paat;
    if (n > kRuudukkoRaja) {
        paat = std::make_unique<TRuudukko>(kKetjuSolu);
        for (size_t i = 0; i < n; ++i)
            if (!Viivat[i].empty()) {
                // Both ends go in one grid, so a line may stand twice in a cell. That does no harm
                // here, as the question is only whether some line meets the point.
                paat->lisaa(Viivat[i].front(), uint32_t(i));
                paat->lisaa(Viivat[i].back(), uint32_t(i));
            }
    }
    auto kohtaa = [&](size_t oma, size_t j, const XYZ_Type &P) {
        // The line itself is left out, or each end would meet itself.
        return j != oma && !Viivat[j].empty() &&
               (TikePisteetKohtaavat(P, Viivat[j].front()) || TikePisteetKohtaavat(P, Viivat[j].back()));
    };
    auto kohtaaMuun = [&](size_t oma, const XYZ_Type &P) {
        bool on = false;
        if (paat) {
            paat->naapurit(P, [&](const std::vector<uint32_t> &s) {
                for (uint32_t j : s)
                    on = on || kohtaa(oma, j, P);
            });
            return on;
        }
        for (size_t j = 0; j < n && !on; ++j)
            on = kohtaa(oma, j, P);
        return on;
    };
    for (size_t i = 0; i < n; ++i) {
        const TRengas &v = Viivat[i];
        // A line that closes on itself needs no other line and has no loose end.
        if (v.empty() || TikePisteetKohtaavat(v.front(), v.back()))
            continue;
        if (!kohtaaMuun(i, v.front()))
            return v.front();
        if (!kohtaaMuun(i, v.back()))
            return v.back();
    }
    return std::nullopt;
}

// ---- The reader ---------------------------------------------------------------------------------

namespace {

const QString kContent = QStringLiteral("VIPU_official_spatial_data");

// One form for each reader's kind of name; both match exactly, upper and lower case included.
bool sama(QStringView a, QLatin1StringView b) { return a == b; }
bool sama(std::string_view a, QLatin1StringView b)
{
    if (a.size() != size_t(b.size()))
        return false;
    for (size_t i = 0; i < a.size(); ++i) // short names: no call
        if (a[i] != b.data()[i])
            return false;
    return true;
}

// Walks the document's elements through a reader R. Element names are matched by their
// qualified names as written (a prefix is part of the name and needs no declaration); of
// several children of one name the first is read. Only elements count: whitespace, comments
// and processing instructions between them are skipped.
//
// R gives lapset(fn) (fn(name) for each child element of the current one; fn reads or skips
// the child), teksti() (the current element's text, its descendants' text included), luku()
// (DigitsOnly of that text) and ohita() (skips the current element).
template <class R> class TTikeJasennin {
public:
    // The reader is held by reference and must outlive this object. v10 picks the element names of
    // version 1.0; 1.1 and 1.2 share the other set.
    TTikeJasennin(R &r, bool ketjuta, bool v10) : r(r), m_ketjuta(ketjuta), m_v10(v10) {}

    void juuri(TTikeLuku &L)
    {
        bool pvm = false, tila = false, lohkot = false;
        const QLatin1StringView pvmNimi = m_v10 ? QLatin1StringView("FileCreationDate") : QLatin1StringView("filecreationdate");
        // Each branch has to use up its element to the end tag. A child left unread would have its
        // own children taken for children of the root.
        r.lapset([&](auto name) {
            if (ensimmainen(name, pvmNimi, pvm))
                L.Tiedot.Paivays = TrimText(r.teksti());
            else if (ensimmainen(name, QLatin1StringView("FarmEconomyCenter"), tila))
                farm(L.Tiedot);
            else if (ensimmainen(name, QLatin1StringView("ParcelCollection"), lohkot))
                parcels(L.Lohkot);
            else
                r.ohita();
        });
    }

private:
    R &r;
    bool m_ketjuta;
    bool m_v10;

    // Reads the child called nimi once (the first); true when name is that child's.
    template <class N> static bool ensimmainen(N name, QLatin1StringView nimi, bool &nahty)
    {
        if (nahty || !sama(name, nimi))
            return false;
        // The flag belongs to the caller's current element, so "first" is counted anew under each
        // parent.
        nahty = true;
        return true;
    }

    void farm(TTikeTiedot &T)
    {
        // A row ties an element name to the text it fills, so a further plain text field takes a
        // row here and a member in TTikeTiedot.
        struct Kentta {
            QLatin1StringView nimi;
            QString *arvo;
            bool nahty = false;
        };
        Kentta kentat[] = {
            {QLatin1StringView("farmnumber"), &T.farmnumber},
            {QLatin1StringView("farmname"), &T.farmname},
            {QLatin1StringView("farmdeliveryaddress"), &T.farmdeliveryaddress},
            {QLatin1StringView("farmpostcode"), &T.farmpostcode},
            {QLatin1StringView("farmlocality"), &T.farmlocality},
            {QLatin1StringView("farmername"), &T.farmername},
            {QLatin1StringView("farmerdeliveryaddress"), &T.farmerdeliveryaddress},
            {QLatin1StringView("farmerpostcode"), &T.farmerpostcode},
            {QLatin1StringView("farmerlocality"), &T.farmerlocality},
            {QLatin1StringView("farmerphonenumber1"), &T.farmerphonenumber1},
            {QLatin1StringView("farmerphonenumber2"), &T.farmerphonenumber2},
            {QLatin1StringView("coordinatesystem"), &T.coordinatesystem},
        };
        bool geom = false;
        const QLatin1StringView geomNimi =
            m_v10 ? QLatin1StringView("FarmEconomyCenterGeometry") : QLatin1StringView("PointGeometry");
        r.lapset([&](auto name) {
            for (Kentta &k : kentat)
                if (ensimmainen(name, k.nimi, k.nahty)) {
                    *k.arvo = TrimText(r.teksti());
                    // The element is read by now; going on would skip the one after it.
                    return;
                }
            if (!ensimmainen(name, geomNimi, geom)) {
                r.ohita();
                return;
            }
            // The centre lies two levels down, in coord and its X and Y. It is kept as text, not
            // as numbers, and TikeMuistio shows it as written.
            bool coord = false;
            r.lapset([&](auto n2) {
                if (!ensimmainen(n2, QLatin1StringView("coord"), coord)) {
                    r.ohita();
                    return;
                }
                bool x = false, y = false;
                r.lapset([&](auto n3) {
                    if (ensimmainen(n3, QLatin1StringView("X"), x))
                        T.KeskusX = TrimText(r.teksti());
                    else if (ensimmainen(n3, QLatin1StringView("Y"), y))
                        T.KeskusY = TrimText(r.teksti());
                    else
                        r.ohita();
                });
            });
        });
    }

    void parcels(std::vector<Tperuslohko> &Lohkot)
    {
        r.lapset([&](auto name) {
            // The prefix is compared as part of the name, so a parcel under another prefix is
            // skipped.
            if (sama(name, QLatin1StringView("ex:Parcel")))
                Lohkot.push_back(parcel());
            else
                r.ohita();
        });
    }

    // Reads X and Y from the current element's first children of those names.
    void piste(QLatin1StringView xNimi, QLatin1StringView yNimi, long double &X, long double &Y)
    {
        // A missing child leaves X or Y as the caller had it.
        bool x = false, y = false;
        r.lapset([&](auto name) {
            if (ensimmainen(name, xNimi, x))
                X = r.luku();
            else if (ensimmainen(name, yNimi, y))
                Y = r.luku();
            else
                r.ohita();
        });
    }

    // One line: linetype and the points of its geometry child.
    void viiva(std::vector<TRengas> &Viivat)
    {
        TRengas v;
        int32_t tyyppi = 0;
        bool lt = false, geom = false;
        const QLatin1StringView geomNimi = m_v10 ? QLatin1StringView("GeometryLineType") : QLatin1StringView("LineGeometry");
        r.lapset([&](auto name) {
            if (ensimmainen(name, QLatin1StringView("linetype"), lt)) {
                // A type number beyond the range of int32_t becomes 0, since such a cast would be
                // undefined.
                const long double t = std::nearbyint(r.luku());
                tyyppi = t <= 2147483647.0L ? int32_t(t) : 0; // DigitsOnly is never negative
            } else if (ensimmainen(name, geomNimi, geom)) {
                // Each child of the geometry counts as a point, whatever its name, so the order of
                // the points is that of the document.
                r.lapset([&](auto) {
                    XYZ_Type p;
                    piste(QLatin1StringView("X"), QLatin1StringView("Y"), p.X, p.Y);
                    v.push_back(p);
                });
            } else {
                r.ohita();
            }
        });
        // The type is set after reading because linetype may stand after the geometry in the file.
        for (XYZ_Type &p : v)
            p.T = tyyppi;
        // A line without points is passed on as well; parcel() drops it.
        Viivat.push_back(std::move(v));
    }

    // Lines of a 1.0 container: its children of the two line names.
    void viivat10(std::vector<TRengas> &Viivat)
    {
        r.lapset([&](auto name) {
            if (sama(name, QLatin1StringView("ex:ParcelLineGeometryCollection")) ||
                sama(name, QLatin1StringView("ex:ParcelExclusionLineGeometry")))
                viiva(Viivat);
            else
                r.ohita();
        });
    }

    // Lines of a 1.1 collection: its children called nimi.
    void viivat11(std::vector<TRengas> &Viivat, QLatin1StringView nimi)
    {
        r.lapset([&](auto name) {
            if (sama(name, nimi))
                viiva(Viivat);
            else
                r.ohita();
        });
    }

    void geometria(Tperuslohko &L, std::vector<TRengas> &Viivat)
    {
        bool ref = false;
        const QLatin1StringView refNimi = m_v10 ? QLatin1StringView("ex:ParcelReferencePoint") : QLatin1StringView("ex:PointGeometry");
        r.lapset([&](auto name) {
            if (ensimmainen(name, refNimi, ref)) {
                bool coord = false;
                r.lapset([&](auto n2) {
                    // The reference point has its own prefix gml: on coord, X and Y, unlike the
                    // points of the lines.
                    if (ensimmainen(n2, QLatin1StringView("gml:coord"), coord))
                        piste(QLatin1StringView("gml:X"), QLatin1StringView("gml:Y"), L.tunnusX, L.tunnusY);
                    else
                        r.ohita();
                });
            } else if (m_v10 && (sama(name, QLatin1StringView("ex:ParcelLineGeometryCollection")) ||
                                 sama(name, QLatin1StringView("ex:ParcelExclusionLineGeometry")))) {
                // In 1.0 the line element stands right here; in the later versions a collection
                // lies between, and its ex:ParcelLine children are the lines.
                viiva(Viivat);
            } else if (!m_v10 && (sama(name, QLatin1StringView("ex:ParcelLineCollection")) ||
                                  sama(name, QLatin1StringView("ex:ParcelExclusionLineCollection")))) {
                viivat11(Viivat, QLatin1StringView("ex:ParcelLine"));
            } else {
                r.ohita();
            }
        });
    }

    void poisjaetyt(std::vector<TRengas> &Viivat)
    {
        r.lapset([&](auto name) {
            // 1.0 and the later versions differ in both the container's and the line's name; a
            // container of the other version is skipped.
            if (m_v10 && sama(name, QLatin1StringView("ex:ParcelExclusionLineGeometryCollection")))
                viivat10(Viivat);
            else if (!m_v10 && sama(name, QLatin1StringView("ex:ParcelExclusionLineCollection")))
                viivat11(Viivat, QLatin1StringView("ex:ParcelExclusionLine"));
            else
                r.ohita();
        });
    }

    Tperuslohko parcel()
    {
        Tperuslohko L;
        // The two kinds are gathered apart because the elements may come in either order, while
        // the duplicate test below needs the boundary lines first.
        std::vector<TRengas> reunat, poisjaetytViivat;
        bool id = false, nimi = false, pvm = false, ala = false, geom = false, pois = false;
        const QLatin1StringView poisNimi =
            m_v10 ? QLatin1StringView("ParcelExclusionCollection") : QLatin1StringView("ParcelExclusionGeometryCollection");
        r.lapset([&](auto name) {
            if (ensimmainen(name, QLatin1StringView("parcelid"), id))
                L.peruslohkotunnus = DigitsOnlyText(r.teksti());
            else if (ensimmainen(name, QLatin1StringView("parcelname"), nimi))
                L.peruslohkonimi = TrimText(r.teksti());
            else if (ensimmainen(name, QLatin1StringView("vectordate"), pvm))
                L.paivays = TrimText(r.teksti());
            else if (ensimmainen(name, QLatin1StringView("digitizedarea"), ala))
                L.peruslohkoala = TikeAla(r.teksti());
            else if (ensimmainen(name, QLatin1StringView("ParcelGeometryCollection"), geom))
                geometria(L, reunat);
            else if (ensimmainen(name, poisNimi, pois))
                poisjaetyt(poisjaetytViivat);
            else
                r.ohita();
        });
        if (L.peruslohkoala.isEmpty())
            L.peruslohkoala = TikeAla(QString());
        // Boundary lines first, then the exclusion lines, each through the duplicate test;
        // every point widens the box, a dropped line's too.
        std::vector<TRengas> viivat;
        viivat.reserve(reunat.size() + poisjaetytViivat.size());
        TYlimaaraisetViivat ylimaaraiset;
        auto lisaa = [&](TRengas &v) {
            // Measured before the duplicate test, since a kept line is moved away below and has no
            // points left here.
            for (const XYZ_Type &p : v) {
                L.minX = std::min(L.minX, p.X);
                L.minY = std::min(L.minY, p.Y);
                L.maxX = std::max(L.maxX, p.X);
                L.maxY = std::max(L.maxY, p.Y);
            }
            if (v.empty())
                return;
            // The test depends on the order of the calls: of two lines that fall on each other the
            // earlier one stays.
            if (ylimaaraiset.lisaa(v))
                viivat.push_back(std::move(v));
            else
                ++L.ylimaaraiset;
        };
        for (TRengas &v : reunat)
            lisaa(v);
        for (TRengas &v : poisjaetytViivat)
            lisaa(v);
        // Without a reference point the identifier goes to the middle of the parcel, not to
        // the origin (which would stretch the map's extent).
        if (L.tunnusX == 0 && L.tunnusY == 0 && L.minX <= L.maxX) {
            // A box from 100 to 300 puts the identifier at 200.
            L.tunnusX = (L.minX + L.maxX) / 2;
            L.tunnusY = (L.minY + L.maxY) / 2;
        }
        // Without ketjuta alueList holds the single lines, not rings.
        L.alueList = m_ketjuta ? ChainLines(std::move(viivat)) : std::move(viivat);
        return L;
    }
};

// ---- Qt's general XML reader: any encoding it knows, every construct, its error messages.

class TQtLukija {
public:
    // Open to the caller, which has to give the input before lue is called.
    QXmlStreamReader r;

    template <class F> void lapset(F &&fn)
    {
        while (!r.atEnd()) {
            const auto t = r.readNext();
            // The name is a view into the reader and is good until the next token, so fn has to
            // compare it before it reads on.
            if (t == QXmlStreamReader::StartElement)
                fn(r.qualifiedName());
            else if (t == QXmlStreamReader::EndElement)
                return;
        }
    }
    // Without IncludeChildElements a child element inside the text would be an error.
    QString teksti() { return r.readElementText(QXmlStreamReader::IncludeChildElements); }
    long double luku()
    {
        m_numerot.clear();
        // syvyys counts the open children. In <X>12<b>3</b></X> it rises to 1 at b and falls to 0
        // at its end, so the end of X finds 0 and stops; the number is 123.
        for (int syvyys = 0; !r.atEnd();) {
            const auto t = r.readNext();
            if (t == QXmlStreamReader::Characters)
                lisaaNumerot(m_numerot, r.text());
            else if (t == QXmlStreamReader::StartElement)
                ++syvyys;
            else if (t == QXmlStreamReader::EndElement && syvyys-- == 0)
                break;
        }
        return lueNumero(m_numerot.data(), m_numerot.size());
    }
    void ohita() { r.skipCurrentElement(); }

    TTikeLuku lue(bool ketjuta)
    {
        TTikeLuku L;
        r.setNamespaceProcessing(false); // after the input is set: setting it resets the reader
        bool juuri = false;
        while (!r.atEnd()) {
            const auto t = r.readNext();
            if (t == QXmlStreamReader::DTD) {
                L.Tila = TTikeTila::XMLVirhe;
                // A mark and not a message: NaytaTikeXMLVirhe knows this word and shows a sentence
                // of its own.
                L.VirheTeksti = QStringLiteral("DOCTYPE");
                L.Rivi = r.lineNumber();
                L.Sarake = r.columnNumber();
                return L;
            }
            if (t != QXmlStreamReader::StartElement)
                continue;
            if (juuri) {
                // Raising the error makes LopetaXMLLuku refuse the document and clear the parcels
                // already read.
                r.raiseError(QStringLiteral("Extra content at the end of the document."));
                break;
            }
            juuri = true;
            YN_Tike_XML_1_0 = YN_Tike_XML_1_1 = YN_Tike_XML_1_2 = false;
            const auto a = r.attributes();
            // Read before the checks, so that a refusal can name the version it met.
            L.Tiedot.Versio = a.value(QStringLiteral("schemaversion")).toString();
            if (a.value(QStringLiteral("content")) != kContent) {
                L.Tila = TTikeTila::EiTike;
                return L;
            }
            const QString &v = L.Tiedot.Versio;
            if (v != QLatin1String("1.0") && v != QLatin1String("1.1") && v != QLatin1String("1.2")) {
                L.Tila = TTikeTila::VersioEiTuettu;
                return L;
            }
            YN_Tike_XML_1_0 = v == QLatin1String("1.0");
            YN_Tike_XML_1_1 = v == QLatin1String("1.1");
            YN_Tike_XML_1_2 = v == QLatin1String("1.2");
            // This reads up to the root's end tag; the loop then goes on, so faults after the root
            // are noticed too.
            TTikeJasennin<TQtLukija>(*this, ketjuta, YN_Tike_XML_1_0).juuri(L);
        }
        return LopetaXMLLuku(L, r, juuri);
    }

private:
    std::string m_numerot;
};

// ---- The scanner of the well-formed UTF-8 subset that agency files use: elements with
// attributes, character data with the predefined entities and character references, CDATA,
// comments, processing instructions and the XML declaration. It takes only what Qt's reader
// reads the same way; at anything else (an error, a DOCTYPE, a non-ASCII name, a C1 control, a
// refused root) it gives up, and the document goes to Qt's reader for its result and message.

enum : uint8_t {
    kMerkki = 0,   // an ordinary character of text
    kPienempi,     // <
    kEt,           // &
    kHakasulku,    // ]
    kCR,           // \r
    kMonitavu,     // the lead byte of a UTF-8 sequence
    kKielletty,    // a byte that is no character here
};

// Tab and line feed stay ordinary characters. CR has a class of its own because it has to become a
// line feed, and 0x7F is left to Qt's reader.
constexpr std::array<uint8_t, 256> teeLuokat()
{
    std::array<uint8_t, 256> t{};
    for (int c = 0; c < 256; ++c) {
        if (c >= 0x80)
            t[c] = kMonitavu;
        else if (c < 0x20 && c != '\t' && c != '\n' && c != '\r')
            t[c] = kKielletty;
        else if (c == 0x7F)
            t[c] = kKielletty;
    }
    t['<'] = kPienempi;
    t['&'] = kEt;
    t[']'] = kHakasulku;
    t['\r'] = kCR;
    return t;
}
constexpr std::array<uint8_t, 256> kLuokka = teeLuokat();

// Name characters: 1 a first character, 2 a later one (ASCII only; ':' apart).
constexpr std::array<uint8_t, 256> teeNimet()
{
    // The values are bits: a letter or '_' has both (3), a digit, '.' or '-' the second alone. So
    // "& 1" asks for a first character and non-zero for a later one. Bytes from 0x80 up stay 0.
    std::array<uint8_t, 256> t{};
    for (int c = 0; c < 256; ++c) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_')
            t[c] = 3;
        else if ((c >= '0' && c <= '9') || c == '.' || c == '-')
            t[c] = 2;
    }
    return t;
}
constexpr std::array<uint8_t, 256> kNimi = teeNimet();

// char may be signed, and a byte from 0x80 up would then be a negative index into the tables.
inline uint8_t u8(char c) { return uint8_t(c); }
inline bool valilyonti(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

bool xmlMerkki(uint32_t c)
{
    // The characters that XML 1.0 allows; the surrogates, U+FFFE and U+FFFF are out.
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

void lisaaUtf8(std::string &s, uint32_t c)
{
    if (c < 0x80) {
        s.push_back(char(c));
    } else if (c < 0x800) {
        // U+00E4 becomes C3 A4: 0xE4 >> 6 is 3, and its low six bits are 0x24.
        s.push_back(char(0xC0 | (c >> 6)));
        s.push_back(char(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        s.push_back(char(0xE0 | (c >> 12)));
        s.push_back(char(0x80 | ((c >> 6) & 0x3F)));
        s.push_back(char(0x80 | (c & 0x3F)));
    } else {
        s.push_back(char(0xF0 | (c >> 18)));
        s.push_back(char(0x80 | ((c >> 12) & 0x3F)));
        s.push_back(char(0x80 | ((c >> 6) & 0x3F)));
        s.push_back(char(0x80 | (c & 0x3F)));
    }
}

// UTF-8 as text, a leading U+FEFF kept (QString::fromUtf8 would drop it as a byte order mark).
QString utf8Teksti(const std::string &s)
{
    if (s.size() >= 3 && u8(s[0]) == 0xEF && u8(s[1]) == 0xBB && u8(s[2]) == 0xBF)
        return QChar(0xFEFF) + QString::fromUtf8(s.data() + 3, qsizetype(s.size() - 3));
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

class TSuoraLukija {
public:
    // The bytes are not copied. Names and texts are views into them, so the buffer must live as
    // long as the reader.
    TSuoraLukija(const char *alku, const char *loppu) : p(alku), e(loppu) {}

    bool kesken() const { return m_luovutettu; }

    template <class F> void lapset(F &&fn)
    {
        for (;;) {
            const Tok t = seuraava();
            if (t == Tok::Alku)
                fn(m_nimi);
            else if (t == Tok::Loppu || t == Tok::Luovutus)
                return;
        }
    }
    QString teksti()
    {
        // The pieces are joined as UTF-8 and decoded once at the end.
        m_apu.clear();
        for (int syvyys = 0;;) {
            const Tok t = seuraava();
            if (t == Tok::Teksti)
                tekstiUtf8(m_apu);
            else if (t == Tok::Alku)
                ++syvyys;
            else if (t == Tok::Luovutus || (t == Tok::Loppu && syvyys-- == 0))
                break;
        }
        return utf8Teksti(m_apu);
    }
    long double luku()
    {
        // Most often the element holds only the number's characters: read it in place.
        if (!m_tyhja && !m_luovutettu) {
            const char *q = p;
            while (q < e && ((*q >= '0' && *q <= '9') || *q == '.'))
                ++q;
            if (e - q >= 2 && q[0] == '<' && q[1] == '/' && loppuTagi(q + 2)) {
                const long double x = lueNumero(p, size_t(q - p));
                // p moves only when the end tag has been found; otherwise the slower way below
                // starts from the same place, for example when a comment or a reference breaks the
                // number.
                p = q + 2;
                loppuTagi_();
                return x;
            }
        }
        m_numerot.clear();
        for (int syvyys = 0;;) {
            const Tok t = seuraava();
            if (t == Tok::Teksti)
                numerotTekstista();
            else if (t == Tok::Alku)
                ++syvyys;
            else if (t == Tok::Luovutus || (t == Tok::Loppu && syvyys-- == 0))
                break;
        }
        return lueNumero(m_numerot.data(), m_numerot.size());
    }
    void ohita()
    {
        for (int syvyys = 0;;) {
            const Tok t = seuraava();
            if (t == Tok::Alku)
                ++syvyys;
            else if (t == Tok::Luovutus || (t == Tok::Loppu && syvyys-- == 0))
                break;
        }
    }

    // The whole document: nothing when it is left to Qt's reader.
    std::optional<TTikeLuku> lue(bool ketjuta)
    {
        if (e - p >= 3 && u8(p[0]) == 0xEF && u8(p[1]) == 0xBB && u8(p[2]) == 0xBF)
            p += 3;
        // White space after "<?xml" tells the declaration from an instruction such as
        // "<?xml-stylesheet", which muuta() takes.
        if (e - p >= 6 && std::memcmp(p, "<?xml", 5) == 0 && valilyonti(p[5]) && !julistus())
            return std::nullopt;
        // Before the root: white space, comments and processing instructions.
        if (!muuta() || p >= e || !alkuTagi())
            return std::nullopt;
        TTikeLuku L;
        L.Tiedot.Versio = m_versio;
        const QString &v = L.Tiedot.Versio;
        if (m_content != kContent ||
            (v != QLatin1String("1.0") && v != QLatin1String("1.1") && v != QLatin1String("1.2")))
            return std::nullopt; // refusals carry Qt's reading of the root
        TTikeJasennin<TSuoraLukija>(*this, ketjuta, v == QLatin1String("1.0")).juuri(L);
        // A fault at any depth shows here, as does text or a second root after the first. L is
        // then dropped whole, so a half-read document does not get out.
        if (m_luovutettu || !muuta() || p != e)
            return std::nullopt;
        L.Tila = TTikeTila::OK;
        return L;
    }

    // Takes the declaration's encoding as it stands: the text was decoded already.
    void ohitaKoodaus() { m_koodausTehty = true; }

private:
    enum class Tok { Alku, Loppu, Teksti, Muu, Luovutus };
    // How the text turns into characters: Suora is used as it stands, Muunnos has references or
    // CRs to convert, and in CDATA only the CRs are converted, an '&' being itself.
    enum class Tapa { Suora, Muunnos, CDATA };

    const char *p;
    const char *e;
    // Once true it stays true, and what has been read so far is not to be used.
    bool m_luovutettu = false;
    bool m_koodausTehty = false;
    bool m_tyhja = false;              // the start tag just read was empty: its end comes next
    // The names of the open elements, the innermost last. An end tag has to match the last one.
    std::vector<std::string_view> m_pino;
    std::string_view m_nimi;           // the element just started
    // The two pointers and m_tapa describe one piece of text and hold until the next token.
    const char *m_ta = nullptr;        // the text just read, as in the document
    const char *m_tl = nullptr;
    Tapa m_tapa = Tapa::Suora;
    std::vector<std::string_view> m_attrNimet;
    QString m_content, m_versio;
    std::string m_apu, m_apu2, m_numerot;

    Tok luovu()
    {
        m_luovutettu = true;
        // Moving to the end stops the loops that watch p.
        p = e;
        return Tok::Luovutus;
    }

    Tok seuraava()
    {
        if (m_luovutettu)
            return Tok::Luovutus;
        if (m_tyhja) {
            m_tyhja = false;
            // An empty element was put on the stack like the others, so its end, which has no tag
            // of its own, takes it off here.
            m_pino.pop_back();
            return Tok::Loppu;
        }
        if (p >= e)
            return luovu(); // the document ends inside an element
        if (*p != '<')
            return teksti_(p) ? Tok::Teksti : luovu();
        if (e - p < 2)
            return luovu();
        switch (p[1]) {
        case '/':
            // The name is checked before p moves, so loppuTagi_ can pass the tag without testing
            // it again.
            if (m_pino.empty() || !loppuTagi(p + 2))
                return luovu();
            p += 2;
            loppuTagi_();
            return Tok::Loppu;
        case '!':
            if (e - p >= 4 && p[2] == '-' && p[3] == '-')
                return kommentti() ? Tok::Muu : luovu();
            if (e - p >= 9 && std::memcmp(p, "<![CDATA[", 9) == 0)
                return cdata() ? Tok::Teksti : luovu();
            // A DOCTYPE ends up here and goes to Qt's reader, which reports it.
            return luovu();
        case '?':
            return ohje() ? Tok::Muu : luovu();
        default:
            ++p;
            return alkuTagi_() ? Tok::Alku : luovu();
        }
    }

    // True when the end tag of the current element starts at q (after its "</").
    bool loppuTagi(const char *q) const
    {
        const std::string_view n = m_pino.back();
        // "<=" keeps at least one byte after the name, for the '>'.
        if (size_t(e - q) <= n.size() || std::memcmp(q, n.data(), n.size()) != 0)
            return false;
        q += n.size();
        while (q < e && valilyonti(*q))
            ++q;
        // Only white space may stand between the name and '>': for the element X, "</X >" fits and
        // "</Xy>" does not.
        return q < e && *q == '>';
    }
    // Passes the end tag that loppuTagi found at p.
    void loppuTagi_()
    {
        p += m_pino.back().size();
        // Needs no test against e, because loppuTagi has already seen the '>'.
        while (*p != '>')
            ++p;
        ++p;
        m_pino.pop_back();
    }

    void ohitaValit()
    {
        while (p < e && valilyonti(*p))
            ++p;
    }

    // An ASCII name with at most one colon between two parts.
    bool nimi(std::string_view &n)
    {
        const char *a = p;
        if (p >= e || !(kNimi[u8(*p)] & 1))
            return false;
        ++p;
        while (p < e && kNimi[u8(*p)])
            ++p;
        if (p < e && *p == ':') {
            ++p;
            if (p >= e || !(kNimi[u8(*p)] & 1))
                return false;
            ++p;
            while (p < e && kNimi[u8(*p)])
                ++p;
        }
        // "ex:Parcel" passes; "a:b:c" and a name that goes on with a non-ASCII letter do not.
        if (p < e && (*p == ':' || u8(*p) >= 0x80))
            return false;
        n = std::string_view(a, size_t(p - a));
        return true;
    }

    // One UTF-8 sequence at p that is a character Qt reads as such (C1 controls, U+FFFE and
    // U+FFFF are left to it).
    bool monitavu()
    {
        const uint8_t c0 = u8(*p);
        int n;
        uint32_t c;
        // 0x80 to 0xBF are continuation bytes, and 0xC0 and 0xC1 could only start an overlong
        // form.
        if (c0 < 0xC2)
            return false;
        if (c0 < 0xE0) {
            n = 1;
            c = c0 & 0x1F;
        } else if (c0 < 0xF0) {
            n = 2;
            c = c0 & 0x0F;
        } else if (c0 < 0xF5) {
            n = 3;
            c = c0 & 0x07;
        } else {
            return false;
        }
        // The lead byte and its n followers must fit, which takes n + 1 bytes.
        if (e - p <= n)
            return false;
        for (int i = 1; i <= n; ++i) {
            const uint8_t k = u8(p[i]);
            if ((k & 0xC0) != 0x80)
                return false;
            // Each follower brings six bits: E2 82 AC gives 2, then 0x82, then 0x20AC.
            c = (c << 6) | (k & 0x3F);
        }
        // A value that would fit in a shorter form is refused by its lower limit for the length,
        // and the surrogates are refused too. p has not moved on a refusal.
        if ((n == 1 && c < 0xA0) || (n == 2 && (c < 0x800 || (c >= 0xD800 && c <= 0xDFFF) || c >= 0xFFFE)) ||
            (n == 3 && (c < 0x10000 || c > 0x10FFFF)))
            return false;
        p += n + 1;
        return true;
    }

    // A reference at q ('&'): its character in c; q after the ';'.
    bool viittaus(const char *&q, uint32_t &c) const
    {
        const char *a = q + 1;
        // Looks at most 12 bytes ahead, so a lone '&' in a long text doesn't cause a search to its
        // end. The longest form taken, "#x" with eight digits and ';', is 11 bytes.
        const char *s = static_cast<const char *>(std::memchr(a, ';', size_t(std::min<ptrdiff_t>(e - a, 12))));
        if (!s)
            return false;
        const std::string_view n(a, size_t(s - a));
        if (n.size() >= 2 && n[0] == '#') {
            const bool hex = n[1] == 'x';
            const std::string_view d = n.substr(hex ? 2 : 1);
            // Eight digits, hexadecimal or decimal, fit in 32 bits, so c can't overflow below.
            if (d.empty() || d.size() > 8)
                return false;
            c = 0;
            for (char ch : d) {
                unsigned v;
                if (ch >= '0' && ch <= '9')
                    v = unsigned(ch - '0');
                else if (hex && ch >= 'a' && ch <= 'f')
                    v = unsigned(ch - 'a' + 10);
                else if (hex && ch >= 'A' && ch <= 'F')
                    v = unsigned(ch - 'A' + 10);
                else
                    return false;
                c = c * (hex ? 16 : 10) + v;
            }
            if (!xmlMerkki(c))
                return false;
        } else if (n == "lt") {
            c = '<';
        } else if (n == "gt") {
            c = '>';
        } else if (n == "amp") {
            c = '&';
        } else if (n == "apos") {
            c = '\'';
        } else if (n == "quot") {
            c = '"';
        } else {
            return false;
        }
        // q moves on success alone; a caller that gets false still stands at the '&'.
        q = s + 1;
        return true;
    }

    // Character data from p up to the next '<'.
    bool teksti_(const char *a)
    {
        m_tapa = Tapa::Suora;
        for (;;) {
            while (p < e && kLuokka[u8(*p)] == kMerkki)
                ++p;
            // Text that runs to the end of the document is accepted here; the next call of
            // seuraava then gives up, because the element is still open.
            if (p >= e)
                break;
            switch (kLuokka[u8(*p)]) {
            case kPienempi:
                m_ta = a;
                m_tl = p;
                return true;
            case kEt: {
                uint32_t c;
                // The character is checked and thrown away. It is decoded later if the text is
                // wanted, so a skipped element costs no conversion.
                if (!viittaus(p, c))
                    return false;
                m_tapa = Tapa::Muunnos;
                break;
            }
            case kHakasulku:
                // XML does not allow "]]>" in ordinary text; a lone ']' is a character like the
                // others.
                if (e - p >= 3 && p[1] == ']' && p[2] == '>')
                    return false;
                ++p;
                break;
            case kCR:
                m_tapa = Tapa::Muunnos;
                ++p;
                break;
            case kMonitavu:
                if (!monitavu())
                    return false;
                break;
            default:
                return false;
            }
        }
        m_ta = a;
        m_tl = p;
        return true;
    }

    // Characters up to the end mark; p after it.
    bool merkitYlos(std::string_view loppu, bool &cr)
    {
        for (;;) {
            if (p >= e)
                return false;
            const uint8_t c = u8(*p);
            // The end mark is looked for before the character is judged, so p stops right after
            // the first one.
            if (c == u8(loppu[0]) && size_t(e - p) >= loppu.size() && std::memcmp(p, loppu.data(), loppu.size()) == 0) {
                p += loppu.size();
                return true;
            }
            if (c >= 0x80) {
                if (!monitavu())
                    return false;
                continue;
            }
            if (kLuokka[c] == kKielletty)
                return false;
            // Remembers a CR anywhere in the stretch, which tells cdata() whether line ends must
            // be converted.
            cr |= c == '\r';
            ++p;
        }
    }

    bool kommentti()
    {
        p += 4;
        for (;;) {
            if (p >= e)
                return false;
            const uint8_t c = u8(*p);
            // "--" may stand in a comment only as the start of "-->"; elsewhere it is an error and
            // is left to Qt's reader.
            if (c == '-' && e - p >= 2 && p[1] == '-') {
                if (e - p >= 3 && p[2] == '>') {
                    p += 3;
                    return true;
                }
                return false;
            }
            if (c >= 0x80) {
                if (!monitavu())
                    return false;
                continue;
            }
            if (kLuokka[c] == kKielletty)
                return false;
            ++p;
        }
    }

    bool cdata()
    {
        if (m_pino.empty())
            return false;
        p += 9;
        const char *a = p;
        bool cr = false;
        if (!merkitYlos("]]>", cr))
            return false;
        m_ta = a;
        // p is after the "]]>", so the text ends three bytes before it.
        m_tl = p - 3;
        m_tapa = cr ? Tapa::CDATA : Tapa::Suora;
        return true;
    }

    // A processing instruction other than the declaration.
    bool ohje()
    {
        p += 2;
        std::string_view n;
        if (!nimi(n) || n.find(':') != std::string_view::npos)
            return false;
        // The bit 0x20 turns a capital into a small letter, so "XML" and "Xml" are caught too. The
        // name is reserved, and a declaration in the wrong place goes to Qt's reader.
        if (n.size() == 3 && (n[0] | 0x20) == 'x' && (n[1] | 0x20) == 'm' && (n[2] | 0x20) == 'l')
            return false;
        if (e - p >= 2 && p[0] == '?' && p[1] == '>') {
            p += 2;
            return true;
        }
        if (p >= e || !valilyonti(*p))
            return false;
        bool cr = false;
        return merkitYlos("?>", cr);
    }

    // White space, comments and processing instructions outside the root.
    bool muuta()
    {
        for (;;) {
            ohitaValit();
            // True means the end of the document or the '<' of a tag; the caller decides which of
            // them it accepts. Before the root a tag is needed, after it the end.
            if (p >= e)
                return true;
            if (*p != '<' || e - p < 2)
                return false;
            if (p[1] == '?') {
                if (!ohje())
                    return false;
            } else if (p[1] == '!') {
                if (!(e - p >= 4 && p[2] == '-' && p[3] == '-') || !kommentti())
                    return false;
            } else {
                return true;
            }
        }
    }

    // The XML declaration: version 1.0, then an optional encoding and standalone.
    bool julistus()
    {
        p += 5;
        auto arvo = [&](std::string_view &v) {
            ohitaValit();
            if (p >= e || *p != '=')
                return false;
            ++p;
            ohitaValit();
            if (p >= e || (*p != '"' && *p != '\''))
                return false;
            const char q = *p++;
            const char *a = p;
            // Values are limited to name characters, which is enough for versions, encodings and
            // yes or no; others make the scanner give up.
            while (p < e && *p != q && kNimi[u8(*p)])
                ++p;
            if (p >= e || *p != q)
                return false;
            v = std::string_view(a, size_t(p - a));
            ++p;
            return true;
        };
        auto avain = [&](std::string_view k) {
            const char *a = p;
            ohitaValit();
            // White space is required before the word, and the word must not go on: "encodings" is
            // not "encoding".
            if (p == a || size_t(e - p) < k.size() || std::memcmp(p, k.data(), k.size()) != 0 ||
                (size_t(e - p) > k.size() && kNimi[u8(p[k.size()])])) {
                // Back to where it was, so that the next optional part can be tried from the same
                // place.
                p = a;
                return false;
            }
            p += k.size();
            return true;
        };
        std::string_view v;
        if (!avain("version") || !arvo(v) || v != "1.0")
            return false;
        if (avain("encoding")) {
            if (!arvo(v) || v.empty() || !(kNimi[u8(v[0])] & 1) || v.find(':') != std::string_view::npos)
                return false;
            // The scanner reads UTF-8, so another declared encoding is taken only when the text
            // has been decoded beforehand.
            if (!m_koodausTehty && QByteArrayView(v.data(), qsizetype(v.size())).compare("UTF-8", Qt::CaseInsensitive) != 0)
                return false;
        }
        if (avain("standalone") && (!arvo(v) || (v != "yes" && v != "no")))
            return false;
        ohitaValit();
        if (e - p < 2 || p[0] != '?' || p[1] != '>')
            return false;
        p += 2;
        return true;
    }

    // The root's start tag, at its '<'.
    bool alkuTagi()
    {
        if (*p != '<' || e - p < 2 || !(kNimi[u8(p[1])] & 1))
            return false;
        ++p;
        return alkuTagi_();
    }

    // A start tag after its '<': the name and attributes; the root's content and
    // schemaversion are kept.
    bool alkuTagi_()
    {
        // Asked before the name goes on the stack: an empty stack means that this tag is the root.
        const bool juuri = m_pino.empty();
        std::string_view n;
        if (!nimi(n))
            return false;
        m_attrNimet.clear();
        for (;;) {
            const char *a = p;
            ohitaValit();
            if (p >= e)
                return false;
            if (*p == '>') {
                ++p;
                break;
            }
            if (*p == '/') {
                if (e - p < 2 || p[1] != '>')
                    return false;
                p += 2;
                m_tyhja = true;
                break;
            }
            std::string_view an;
            // p == a means that no white space came before the attribute, as in a="1"b="2", which
            // is an error.
            if (p == a || !nimi(an))
                return false;
            // A repeated attribute is an error in XML. A plain scan does, as a tag has few
            // attributes.
            for (std::string_view m : m_attrNimet)
                if (m == an)
                    return false;
            m_attrNimet.push_back(an);
            ohitaValit();
            if (p >= e || *p != '=')
                return false;
            ++p;
            ohitaValit();
            if (p >= e || (*p != '"' && *p != '\''))
                return false;
            const char q = *p++;
            const char *va = p;
            // The value is checked for each element but decoded for the root's two attributes
            // alone. A '>' is allowed in it, a '<' is not.
            while (p < e && *p != q) {
                const uint8_t c = u8(*p);
                if (c == '<')
                    return false;
                if (c == '&') {
                    uint32_t r;
                    if (!viittaus(p, r))
                        return false;
                } else if (c >= 0x80) {
                    if (!monitavu())
                        return false;
                } else if (kLuokka[c] == kKielletty) {
                    return false;
                } else {
                    ++p;
                }
            }
            if (p >= e)
                return false;
            ++p;
            if (juuri) {
                if (an == "content")
                    m_content = attribuutti(va, p - 1);
                else if (an == "schemaversion")
                    m_versio = attribuutti(va, p - 1);
            }
        }
        m_pino.push_back(n);
        m_nimi = n;
        return true;
    }

    // An attribute's value: references resolved, each white space character of the document
    // (a CR LF pair as one) a space.
    QString attribuutti(const char *a, const char *b)
    {
        std::string s;
        for (const char *q = a; q < b;) {
            const char c = *q;
            if (c == '&') {
                uint32_t m = 0;
                viittaus(q, m); // checked when scanned
                // A character given as a reference stays what it is: "&#10;" is a line feed in the
                // result, while a line feed typed in the value becomes a space.
                lisaaUtf8(s, m);
            } else if (c == '\r' || c == '\n' || c == '\t') {
                s.push_back(' ');
                q += (c == '\r' && q + 1 < b && q[1] == '\n') ? 2 : 1;
            } else {
                s.push_back(c);
                ++q;
            }
        }
        return utf8Teksti(s);
    }

    // The text just read as UTF-8: references resolved, line ends as LF.
    void tekstiUtf8(std::string &s)
    {
        if (m_tapa == Tapa::Suora) {
            // Added to what s holds already, so that teksti() can join several pieces; the caller
            // clears s.
            s.append(m_ta, size_t(m_tl - m_ta));
            return;
        }
        for (const char *q = m_ta; q < m_tl;) {
            const char c = *q;
            if (c == '&' && m_tapa == Tapa::Muunnos) {
                uint32_t m = 0;
                viittaus(q, m); // checked when scanned
                lisaaUtf8(s, m);
            } else if (c == '\r') {
                s.push_back('\n');
                q += (q + 1 < m_tl && q[1] == '\n') ? 2 : 1;
            } else {
                s.push_back(c);
                ++q;
            }
        }
    }

    void numerotTekstista()
    {
        // A digit may be written as a reference: "&#53;" counts as 5, but its own characters must
        // not be read as 53. The other two kinds can be filtered as they stand, since a CR is no
        // digit.
        if (m_tapa == Tapa::Muunnos) {
            m_apu2.clear();
            tekstiUtf8(m_apu2);
            lisaaNumerot(m_numerot, m_apu2.data(), m_apu2.data() + m_apu2.size());
        } else {
            lisaaNumerot(m_numerot, m_ta, m_tl);
        }
    }
};

// The encoding named by the XML declaration at the start of the bytes ("" when none).
QString julistettuKoodaus(const QByteArray &alku)
{
    // The declaration itself is ASCII, so the bytes can be searched as Latin-1, where a byte order
    // mark shows as three characters. "[^>]" keeps the search inside the declaration.
    static const QRegularExpression re(QStringLiteral("^(?:\\xEF\\xBB\\xBF)?<\\?xml[^>]*?encoding\\s*=\\s*[\"']([A-Za-z0-9._-]+)[\"']"));
    const auto m = re.match(QString::fromLatin1(alku));
    return m.hasMatch() ? m.captured(1) : QString();
}

bool onCp1252(const QString &koodaus)
{
    // Encoding names are compared without regard to case.
    const QString k = koodaus.toLower();
    return k == QLatin1String("windows-1252") || k == QLatin1String("cp1252") || k == QLatin1String("x-cp1252");
}

void asetaVersio(const TTikeLuku &L)
{
    const QString &v = L.Tiedot.Versio;
    YN_Tike_XML_1_0 = v == QLatin1String("1.0");
    YN_Tike_XML_1_1 = v == QLatin1String("1.1");
    YN_Tike_XML_1_2 = v == QLatin1String("1.2");
}

} // namespace

std::optional<TTikeLuku> LueTikeXMLSuoraan(const QByteArray &tavut, bool ketjuta)
{
    // The declaration stands at the start, so the first 256 bytes are searched and not the whole
    // file.
    if (onCp1252(julistettuKoodaus(tavut.left(256)))) {
        // The program's own Windows-1252 codec; the declaration then names a decoded text.
        const QByteArray utf8 = vl::fromCp1252(tavut).toUtf8();
        TSuoraLukija s(utf8.constData(), utf8.constData() + utf8.size());
        // Must come before lue: the text still declares Windows-1252, and julistus() would
        // otherwise give up on it.
        s.ohitaKoodaus();
        return s.lue(ketjuta);
    }
    // tavut has to stay unchanged while the scanner works; the result holds copies and no views.
    TSuoraLukija s(tavut.constData(), tavut.constData() + tavut.size());
    return s.lue(ketjuta);
}

TTikeLuku LueTikeXMLYleisesti(const QByteArray &tavut, bool ketjuta)
{
    TQtLukija j;
    if (onCp1252(julistettuKoodaus(tavut.left(256)))) {
        // The program's own Windows-1252 codec; the reader then ignores the declaration.
        j.r.addData(vl::fromCp1252(tavut));
        return j.lue(ketjuta);
    }
    QByteArray kopio = tavut;
    // The reader fetches its bytes from the buffer while it parses, so kopio and b must live until
    // lue returns.
    QBuffer b(&kopio);
    b.open(QIODevice::ReadOnly);
    j.r.setDevice(&b);
    return j.lue(ketjuta);
}

TTikeLuku LueTikeXML(const QByteArray &tavut, bool ketjuta)
{
    if (std::optional<TTikeLuku> L = LueTikeXMLSuoraan(tavut, ketjuta)) {
        // The direct way leaves the global flags alone, so they are set here, after success; Qt's
        // way sets them itself.
        asetaVersio(*L);
        return std::move(*L);
    }
    return LueTikeXMLYleisesti(tavut, ketjuta);
}

TTikeLuku LueTikeXML(QIODevice &laite, bool ketjuta) { return LueTikeXML(laite.readAll(), ketjuta); }

bool LueXMLTavut(const QString &tied, QByteArray &tavut, TTikeLuku &L)
{
    // The whole file is held while it is read (and once more decoded): far beyond any farm's
    // parcel file, a file is refused instead.
    constexpr qint64 kSuurin = 512LL * 1024 * 1024;
    QFile f(tied);
    const bool auki = f.open(QIODevice::ReadOnly);
    // The size is tested before reading, so a file that is too large takes no memory. L is changed
    // on a refusal alone.
    if (!auki || f.size() > kSuurin) {
        L.Tila = TTikeTila::XMLVirhe;
        L.Tiedosto = auki ? TTikeTiedosto::LiianSuuri : TTikeTiedosto::EiAukea;
        // The system's reason exists only when the opening failed; LiianSuuri speaks for itself.
        if (!auki) L.VirheTeksti = vl::TiedostonVirhe(f);
        return false;
    }
    tavut = f.readAll();
    return true;
}

TTikeLuku &LopetaXMLLuku(TTikeLuku &L, const QXmlStreamReader &r, bool juuri)
{
    // Input without a root element is refused even when the reader itself reports no error.
    if (r.hasError() || !juuri) {
        L.Tila = TTikeTila::XMLVirhe;
        L.VirheTeksti = r.hasError() ? r.errorString() : QStringLiteral("No root element.");
        L.Rivi = r.lineNumber();
        L.Sarake = r.columnNumber();
        // Parcels read before the fault are dropped, so nobody can import half a file; the farm
        // data stays in L.Tiedot.
        L.Lohkot.clear();
        return L;
    }
    L.Tila = TTikeTila::OK;
    return L;
}

void AsetaXMLSyote(QXmlStreamReader &r, const QByteArray &tavut)
{
    if (onCp1252(julistettuKoodaus(tavut.left(256))))
        r.addData(vl::fromCp1252(tavut)); // the reader then ignores the declaration
    else
        r.addData(tavut);
}

TTikeLuku LueTikeXMLTiedosto(const QString &tied, bool ketjuta)
{
    TTikeLuku L;
    QByteArray tavut;
    if (!LueXMLTavut(tied, tavut, L))
        return L;
    return LueTikeXML(tavut, ketjuta);
}

// ---- Captions, memo and messages --------------------------------------------------------------

QString TikeOtsikko(const TTikeTiedot &T)
{
    return QStringLiteral("TIKE - XML : ") + DigitsOnlyText(T.farmnumber) + QStringLiteral(" - ") + T.farmername +
           QStringLiteral("  ( ") + TikePaivays(T.Paivays) + QStringLiteral(" )");
}

QStringList TikeMuistio(const TTikeTiedot &T)
{
    // The labels exist in two languages; in another one the list is empty.
    if (!Kieli_Suomi && !Kieli_Ruotsi)
        return {};
    const bool fi = Kieli_Suomi;
    auto rivi = [&](const char16_t *s, const char16_t *r, const QString &arvo) {
        // The Finnish label comes first in each call, the Swedish second; a missing value leaves
        // the label alone on its line.
        return QString::fromUtf16(fi ? s : r) + arvo;
    };
    return {
        rivi(u"  Tiedoston päiväys = ", u"  Filens datering = ", TikePaivays(T.Paivays)),
        rivi(u"  VIPU tiedoston versio = ", u"  VIPU = ", T.Versio),
        QString(),
        rivi(u"  Tilatunnus = ", u"  Lägenhetssignum = ", T.farmnumber),
        rivi(u"  Tilan nimi = ", u"  Lägenhetsnamn = ", T.farmname),
        rivi(u"  Tilan lähiosoite = ", u"  Lägenhetens näradress = ", T.farmdeliveryaddress),
        rivi(u"  Tilan postinumero = ", u"  Lägenhetens postnummer = ", T.farmpostcode),
        rivi(u"  Tilan postitoimipaikka = ", u"  Lägenhetens postanstalt = ", T.farmlocality),
        QString(),
        rivi(u"  Viljelijän nimi = ", u"  Odlarens namn = ", T.farmername),
        rivi(u"  Lähiosoite = ", u"  Näradress = ", T.farmerdeliveryaddress),
        rivi(u"  Postinumero = ", u"  Postnummer = ", T.farmerpostcode),
        rivi(u"  Postitoimipaikka = ", u"  Postanstalt = ", T.farmerlocality),
        rivi(u"  Puhelinnumero = ", u"  Telefonnummer = ", T.farmerphonenumber1),
        rivi(u"  Puhelinnumero2 = ", u"  Telefonnummer2 = ", T.farmerphonenumber2),
        QString(),
        rivi(u"  Koordinaattijarjestelmä = ", u"  Koordinatsystem = ", T.coordinatesystem),
        rivi(u"  Talouskeskuksen koordinaatit:", u"  Lägenhets koord:", QString()),
        // Shown as the national convention has it: X north, Y east.
        QStringLiteral("     X = ") + T.KeskusY,
        QStringLiteral("     Y = ") + T.KeskusX,
    };
}

void NaytaTikeXMLVirhe(const TTikeLuku &L)
{
    if (!Kieli_Suomi && !Kieli_Ruotsi)
        return;
    QString syy = L.VirheTeksti;
    if (syy == QLatin1String("DOCTYPE"))
        syy = Kieli_Suomi ? QStringLiteral("Tiedostossa on DOCTYPE-määrittely, jota ei lueta.")
                          : QStringLiteral("Filen har en DOCTYPE-definition, som inte läses.");
    // A file that was not read has no line or column, so these two cases come first. In the last
    // one the reason is filled in after the numbers, so that a percent sign in it is not taken for
    // a place to fill.
    QString teksti;
    if (L.Tiedosto == TTikeTiedosto::LiianSuuri)
        teksti = Kieli_Suomi ? QStringLiteral("XML-tiedostoa ei voitu lukea, koska se on liian suuri (yli 512 Mt).")
                             : QStringLiteral("XML-filen kunde inte läsas, eftersom den är för stor (över 512 MB).");
    else if (L.Tiedosto == TTikeTiedosto::EiAukea)
        teksti = (Kieli_Suomi ? QStringLiteral("XML-tiedostoa ei voitu avata.\r")
                              : QStringLiteral("XML-filen kunde inte öppnas.\r")) + syy;
    else
        teksti = (Kieli_Suomi ? QStringLiteral("XML-tiedostoa ei voitu lukea (rivi %1, sarake %2).\r%3")
                              : QStringLiteral("XML-filen kunde inte läsas (rad %1, kolumn %2).\r%3"))
                     .arg(L.Rivi)
                     .arg(L.Sarake)
                     .arg(syy);
    MessageDlg(teksti, Kieli_Suomi ? QStringLiteral("Virhe XML-tiedostossa") : QStringLiteral("Fel i XML-filen"),
               mtError, mbOK, 0);
}

bool NaytaTikeHylkays(const TTikeLuku &L)
{
    // True tells the caller to stop. It is returned for each refusal, even when the language has
    // no message to show.
    switch (L.Tila) {
    case TTikeTila::OK:
        return false;
    case TTikeTila::XMLVirhe:
        NaytaTikeXMLVirhe(L);
        break;
    case TTikeTila::EiTike:
        Msg_XML_Ei_Tike_Maaritys();
        break;
    case TTikeTila::VersioEiTuettu:
        Msg_XML_Versio_Ei_Tuettu(L.Tiedot.Versio);
        break;
    }
    return true;
}

// ---- Figures -----------------------------------------------------------------------------------

std::unique_ptr<TKuvio> TikeKuvio(const Tperuslohko &L, const TRengas &R)
{
    auto k = std::make_unique<TKuvio>();
    k->KuvioTyyppi = QStringLiteral("PERUSLOHKO");
    k->kuvioID_set(Tike_KuvioID);
    auto *a = k->AddNew<TAreaData>();
    a->type_set(Tike_AlueTyyppi);
    a->Param.Tyyppi = Tike_AlueTyyppi;
    a->Param.Color = Tike_Vari;
    // The area is the one told in the file and is not computed from R, so the figures of a parcel
    // with several rings carry the same value.
    a->SetAla(TextToFloatOrZero(L.peruslohkoala));
    a->PointList.reserve(R.size());
    for (const XYZ_Type &p : R)
        a->point_add(p);
    const XYZ_Type t{L.tunnusX, L.tunnusY, 0, 0};
    // The identifier goes to the same point on each figure of the parcel, not to the middle of the
    // ring.
    a->AddTunnusPiste(t, t, 1, L.peruslohkotunnus);
    // Empty unless KytkeSRPeruslohkot has filled it, so that has to run before the figures are
    // made.
    k->kuvioLinkki_set(L.srPeruslohkotunnus);
    return k;
}

TRengasPolitiikka TikePolitiikka(const Tperuslohko &L)
{
    TRengasPolitiikka P;
    P.SisaTesti = TSisaTesti::EnsimmainenPiste;
    // L is captured by reference: the parcel must outlive the policy and stay where it is.
    P.Kuvio = [&L](const TRengas &R) { return TikeKuvio(L, R); };
    return P;
}

TKuvio *Tee_alue(const std::vector<Tperuslohko> &Lista, const QString &tunnus, TTaso *Taso)
{
    TKuvio *viimeinen = nullptr;
    if (!Taso)
        return nullptr;
    for (const Tperuslohko &L : Lista) {
        // The search goes on after a match, so parcels that share the identifier are all made.
        if (L.peruslohkotunnus != tunnus)
            continue;
        for (auto &k : RakennaRenkaat(L.alueList, TikePolitiikka(L))) {
            // Has to be done before the move below, after which k is empty.
            k->SetMuutos(true);
            viimeinen = Taso->AddKuvio(std::move(k));
            Taso->SetMuutos();
        }
    }
    // The figure added last, or nullptr when no parcel matched or none of its rings gave a figure.
    return viimeinen;
}

void KytkeSRPeruslohkot(std::vector<Tperuslohko> &Lista, const QString &tied)
{
    for (const TSRPeruslohkoRivi &r : Lue_SRPeruslohkot(tied)) {
        // A row without an identifier would give "" and match the parcels whose own identifier is
        // empty.
        if (r.Kentat.size() < 2)
            continue;
        for (Tperuslohko &L : Lista)
            if (L.peruslohkotunnus == r.Tunnus())
                L.srPeruslohkotunnus = r.Nro();
    }
}
