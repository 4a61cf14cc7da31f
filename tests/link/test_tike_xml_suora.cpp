// The agency XML scanner against Qt's general reader: the same parcels for generated and
// damaged documents and the fuzz seeds, or the document left to Qt's reader; the number parser
// against from_chars; the grid lookups of chaining, duplicates and open ends against plain scans.
#include "test_tike_xml_apu.h"

#include "link/vl_tike_xml.h"
#include "platform/vl_codec.h"
#include "support/vl_testenv.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <random>
#include <string>

using namespace vl_test;

namespace {

class TikeSuoraTest : public GlobalsTest {};

// NaN is unequal even to itself, so a plain == would fail when both readers deliver the same NaN;
// everything else is compared exactly, with no tolerance.
bool sama(long double a, long double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

// X and Y are cast to double only for the message, so two values that differ in the last bits of a
// long double can print alike and still fail.
void samat(const XYZ_Type &a, const XYZ_Type &b)
{
    EXPECT_TRUE(sama(a.X, b.X)) << double(a.X) << " " << double(b.X);
    EXPECT_TRUE(sama(a.Y, b.Y)) << double(a.Y) << " " << double(b.Y);
    EXPECT_EQ(a.Z, b.Z);
    EXPECT_EQ(a.T, b.T);
}

// The ASSERT lines return from this helper only, and the calling test runs on; a caller that wants
// to stop must look at HasFailure itself.
void samat(const TTikeLuku &a, const TTikeLuku &b)
{
    ASSERT_EQ(a.Tila, b.Tila);
    EXPECT_EQ(a.VirheTeksti, b.VirheTeksti);
    const TTikeTiedot &s = a.Tiedot, &t = b.Tiedot;
    // Member pointers let one loop compare all the text fields. A field added to TTikeTiedot is
    // not compared until it is listed here.
    const QString TTikeTiedot::*kentat[] = {
        &TTikeTiedot::Versio,        &TTikeTiedot::Paivays,        &TTikeTiedot::farmnumber,
        &TTikeTiedot::farmname,      &TTikeTiedot::farmdeliveryaddress, &TTikeTiedot::farmpostcode,
        &TTikeTiedot::farmlocality,  &TTikeTiedot::farmername,     &TTikeTiedot::farmerdeliveryaddress,
        &TTikeTiedot::farmerpostcode, &TTikeTiedot::farmerlocality, &TTikeTiedot::farmerphonenumber1,
        &TTikeTiedot::farmerphonenumber2, &TTikeTiedot::coordinatesystem, &TTikeTiedot::KeskusX,
        &TTikeTiedot::KeskusY,
    };
    for (auto k : kentat)
        EXPECT_EQ(s.*k, t.*k);
    // The sizes are asserted before the loop because b is indexed by the positions of a; the same
    // holds for the rings and points further in.
    ASSERT_EQ(a.Lohkot.size(), b.Lohkot.size());
    for (size_t i = 0; i < a.Lohkot.size(); ++i) {
        const Tperuslohko &p = a.Lohkot[i], &q = b.Lohkot[i];
        EXPECT_EQ(p.peruslohkotunnus, q.peruslohkotunnus);
        EXPECT_EQ(p.peruslohkonimi, q.peruslohkonimi);
        EXPECT_EQ(p.peruslohkoala, q.peruslohkoala);
        EXPECT_EQ(p.paivays, q.paivays);
        EXPECT_EQ(p.minX, q.minX);
        EXPECT_EQ(p.minY, q.minY);
        EXPECT_EQ(p.maxX, q.maxX);
        EXPECT_EQ(p.maxY, q.maxY);
        EXPECT_EQ(p.tunnusX, q.tunnusX);
        EXPECT_EQ(p.tunnusY, q.tunnusY);
        EXPECT_EQ(p.ylimaaraiset, q.ylimaaraiset);
        ASSERT_EQ(p.alueList.size(), q.alueList.size());
        for (size_t r = 0; r < p.alueList.size(); ++r) {
            ASSERT_EQ(p.alueList[r].size(), q.alueList[r].size());
            for (size_t j = 0; j < p.alueList[r].size(); ++j)
                samat(p.alueList[r][j], q.alueList[r][j]);
        }
    }
}

// Both readers of the bytes agree; true when the scanner read them itself.
bool vertaa(const QByteArray &b, bool ketjuta = true)
{
    // The general reader's answer is the reference for both checks below.
    const TTikeLuku yleinen = LueTikeXMLYleisesti(b, ketjuta);
    const std::optional<TTikeLuku> suora = LueTikeXMLSuoraan(b, ketjuta);
    // An answer from the scanner is accepted only where the general reader says OK. For a refused
    // or broken document the scanner has to return nothing, not a failure of its own.
    if (suora) {
        EXPECT_EQ(yleinen.Tila, TTikeTila::OK) << yleinen.VirheTeksti.toStdString();
        samat(*suora, yleinen);
    }
    // LueTikeXML is compared whether or not the scanner answered, so the hand-over to the general
    // reader is tested as well.
    samat(LueTikeXML(b, ketjuta), yleinen);
    return suora.has_value();
}

// The generator comes in by reference and every draw moves it on, so adding, removing or
// reordering a draw changes all later parcels of the tests that use it. The number n keeps the ids
// distinct: n = 2 gives 1000000002.
TikeLohko satunnainenLohko(std::mt19937 &g, int n)
{
    std::uniform_real_distribution<double> d(0, 1000);
    TikeLohko L;
    L.id = QString::number(1000000000 + n);
    L.nimi = QStringLiteral("Lohko %1 åäö €").arg(n);
    L.ala = QString::number(d(g) * 100, 'f', 1);
    if (g() % 4 == 0)
        L.ref.reset();
    // A ring cut into lines, some reversed, now and then a duplicate or a hole.
    const double x0 = d(g), y0 = d(g);
    // The ring has 4 to 23 points on a circle of radius 50 around (x0, y0).
    std::vector<std::pair<double, double>> p;
    const int m = 4 + int(g() % 20);
    for (int i = 0; i < m; ++i) {
        const double t = 6.283185307179586 * i / m;
        p.emplace_back(x0 + 50 * std::cos(t), y0 + 50 * std::sin(t));
    }
    // A piece takes the points a to l inclusive and the next one starts at l, so neighbours share
    // an end point. With m = 6, a first piece ending at l = 3 holds points 0 to 3 and the next
    // begins at 3. At l = m the index wraps to point 0, which closes the ring. Since l is at least
    // a + 1, the loop always ends.
    for (int a = 0; a < m;) {
        const int l = std::min(m, a + 1 + int(g() % 5));
        TikeViiva v;
        v.tyyppi = int(g() % 4);
        for (int i = a; i <= l; ++i)
            v.pisteet.push_back(p[size_t(i % m)]);
        // A reversed piece meets its neighbour with its last point instead of its first, so
        // chaining has to try both ends.
        if (g() % 3 == 0)
            std::reverse(v.pisteet.begin(), v.pisteet.end());
        L.reunat.push_back(v);
        a = l;
    }
    if (g() % 3 == 0)
        L.poisjaetyt.push_back(Nelio(x0 - 5, y0 - 5, 10, 2));
    if (g() % 5 == 0)
        L.reunat.push_back(Nelio(x0 + 200, y0, 30));
    // The line repeated is the last one listed, which can be the separate square added just above.
    if (g() % 7 == 0)
        L.reunat.push_back(L.reunat.back());
    return L;
}

// Every occurrence is replaced, in a copy. A pattern that does not occur leaves the document as it
// was.
QByteArray korvaa(QByteArray b, const char *mita, const char *milla)
{
    return b.replace(mita, milla);
}

} // namespace

TEST_F(TikeSuoraTest, NumbersAreTheDoublesOfFromChars)
{
    std::mt19937_64 g(7);
    // The reference gives 0 unless the whole text is one finite number. For "1.2.3" from_chars
    // stops after "1.2" with ".3" left over, so the result is 0; "1." is consumed whole and gives
    // 1.
    auto viite = [](const std::string &s) -> long double {
        long double x = 0;
        const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), x);
        return ec != std::errc() || p != s.data() + s.size() || !std::isfinite(x) ? 0 : x;
    };
    // The values around 18446744073709551615 lie on both sides of the largest unsigned 64-bit
    // integer, and the long ones have more digits than such an integer can hold.
    const char *kiinteat[] = {"", ".", "0", "000", "1.", ".5", "1.2.3", "..", "0.000", "00012.5000",
                              "18446744073709551615", "18446744073709551616", "9999999999999999999",
                              "0.0000000000000000000000000001", "3400012.345", "6.126105674500096815",
                              "123456789012345678901234567890.5"};
    for (const char *s : kiinteat)
        EXPECT_EQ(DigitsOnly(QString::fromLatin1(s)), viite(s)) << s;
    // Whether 400 nines fit depends on the platform's long double, so the expected value is
    // computed instead of written out.
    EXPECT_EQ(DigitsOnly(QString(400, QLatin1Char('9'))), viite(std::string(400, '9')));
    EXPECT_EQ(DigitsOnly(QStringLiteral("1") + QString(5000, QLatin1Char('0'))), 0); // beyond the range
    for (int i = 0; i < 200000; ++i) {
        std::string s;
        // Up to 21 digits before the point and 31 after it give values within and beyond 64 bits.
        // Both counts can be 0, so the empty text and a lone point come up too.
        const int kokonaisia = int(g() % 22), desimaaleja = int(g() % 32);
        for (int k = 0; k < kokonaisia; ++k)
            s.push_back(char('0' + g() % 10));
        if (g() % 8 != 0) {
            s.push_back('.');
            // Zeros are made more common than chance: a quarter of the digits are forced to 0 and
            // a tenth of the rest happen to be, about 32 percent in all.
            for (int k = 0; k < desimaaleja; ++k)
                s.push_back(char('0' + (g() % 4 == 0 ? 0 : g() % 10)));
        }
        ASSERT_EQ(DigitsOnly(QString::fromLatin1(s.data(), qsizetype(s.size()))), viite(s)) << s;
    }
}

TEST_F(TikeSuoraTest, GeneratedDocumentsReadAsQtReadsThem)
{
    std::mt19937 g(11);
    // The round number picks both the version and the parcel count, from one to six: round 4 is
    // version 1.1 with five parcels.
    for (int kierros = 0; kierros < 40; ++kierros) {
        const QString versio = kierros % 3 == 0 ? QStringLiteral("1.0") : kierros % 3 == 1 ? QStringLiteral("1.1")
                                                                                           : QStringLiteral("1.2");
        std::vector<TikeLohko> lohkot;
        for (int n = 0; n < 1 + kierros % 6; ++n)
            lohkot.push_back(satunnainenLohko(g, n));
        const QByteArray b = TikeXML(versio, lohkot);
        SCOPED_TRACE(kierros);
        // True is required, not just agreement: a generated document that the scanner hands over
        // to Qt fails the test.
        EXPECT_TRUE(vertaa(b, true));
        EXPECT_TRUE(vertaa(b, false));
    }
}

TEST_F(TikeSuoraTest, TheSubsetReadsAsQtReadsIt)
{
    TikeLohko L;
    L.reunat = {Nelio(0, 0, 100), {3, {{0, 0}, {100, 0}}}};
    L.poisjaetyt = {Nelio(10, 10, 20, 7)};
    // The replacements below look for literal text of this document, such as "<X>100.000</X>" and
    // "Kotipelto". If the helper's output changes, a pattern may no longer match: a case in the
    // first list would then only repeat the plain document, while one in the second would fail,
    // because the scanner reads the plain document itself.
    const QByteArray b = TikeXML(QStringLiteral("1.2"), {L});
    // Forms the scanner reads itself.
    const QByteArray omat[] = {
        b,
        b.mid(b.indexOf('\n') + 1),                                      // no declaration
        "\xEF\xBB\xBF" + b,                                              // byte order mark
        korvaa(b, "UTF-8", "utf-8"),
        korvaa(b, "?>\n", " standalone='no' ?>\r\n<!-- c --><?pi x?>\n"),
        korvaa(b, "\n", "\r\n"),                                         // line ends in names too
        korvaa(b, "\n", "\r"),
        korvaa(b, "<X>100.000</X>", "<X>1&#48;0.0<!--c-->00<?p?></X>"),
        korvaa(b, "<X>100.000</X>", "<X><![CDATA[100]]>.0</X>"),
        korvaa(b, "<farmname>", "<farmname>\xEF\xBB\xBF"), // U+FEFF opening a text
        korvaa(b, "<farmname>", "<farmname>&#xFEFF;"),
        korvaa(b, "<X>100.000</X>", "<X>1<b>0</b>0</X>"),
        korvaa(b, "<parcelname>Kotipelto", "<parcelname>&lt;K&amp;o&#x74;&apos;&quot;&gt; \xE2\x82\xAC \xF0\x9F\x8C\xBE\r\n"
                                           "<![CDATA[<&]]]]>\r"),
        korvaa(b, "schemaversion=\"1.2\"", "schemaversion = '1.&#50;'  a:b=\"]]>\t\r\n&#9;\" "),
        korvaa(b, "<ParcelCollection>", "<ParcelCollection><x:y a='1' b=\"2\"/><Unknown>text</Unknown >"),
        korvaa(b, "</ex:VipuData>\n", "</ex:VipuData>\r\n<!-- end -->\t<?pi?> "),
        korvaa(b, "<farmname>M\xC3\xA4kel\xC3\xA4", "<farmname>\xEF\xB7\x90\xF4\x8F\xBF\xBF\xC2\xA0"),
        korvaa(b, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>", "<?xml version='1.0'?><?xml-stylesheet href='x'?>"),
        vl::toCp1252(QString::fromUtf8(korvaa(b, "UTF-8", "windows-1252"))),
    };
    for (const QByteArray &d : omat) {
        SCOPED_TRACE(d.left(200).toStdString());
        EXPECT_TRUE(vertaa(d));
    }
    // Forms left to Qt's reader: other encodings, a DOCTYPE, refusals, errors, names and
    // characters outside the subset. Whatever it says, LueTikeXML says too.
    const QByteArray muut[] = {
        korvaa(b, "UTF-8", "ISO-8859-1"),
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?><r/>").toUtf8(),
        "<?xml version=\"1.0\"?><!DOCTYPE r><r content=\"VIPU_official_spatial_data\" schemaversion=\"1.1\"/>",
        korvaa(b, "1.2", "1.3"),
        korvaa(b, "VIPU_official", "VIPU"),
        korvaa(b, "<ex:Parcel>", "<\xC3\xA4:Parcel>"),
        korvaa(b, "Kotipelto", "Koti\xC2\x85pelto"),
        korvaa(b, "Kotipelto", "Koti\xEF\xBF\xBEpelto"),
        korvaa(b, "Kotipelto", "Koti\x01pelto"),
        korvaa(b, "Kotipelto", "Koti\xC3pelto"),
        korvaa(b, "Kotipelto", "Koti]]>pelto"),
        korvaa(b, "Kotipelto", "Koti&nbsp;pelto"),
        korvaa(b, "Kotipelto", "Koti&#0;pelto"),
        korvaa(b, "Kotipelto", "<!-- a--b -->"),
        korvaa(b, "<ex:Parcel>", "<ex:Parcel a='1' a='2'>"),
        korvaa(b, "<ex:Parcel>", "<ex:Parcel a='<'>"),
        korvaa(b, "</ex:Parcel>", "</ex:parcel>"),
        korvaa(b, "<ex:Parcel>", "<a:b:c>"),
        korvaa(b, "version=\"1.0\"", "version=\"1.1\""),
        b + "<extra/>",
        b + "text",
        b.left(b.size() - 3),
        QByteArray(),
    };
    // False means that the scanner gave no answer at all; vertaa has by then checked that
    // LueTikeXML repeats the general reader's result, error text included.
    for (const QByteArray &d : muut) {
        SCOPED_TRACE(d.left(200).toStdString());
        EXPECT_FALSE(vertaa(d));
    }
}

TEST_F(TikeSuoraTest, DamagedDocumentsReadAsQtReadsThem)
{
    // Bytes cut, changed or put in at random: the scanner gives Qt's result or leaves it to Qt.
    std::mt19937 g(5);
    std::vector<TikeLohko> lohkot;
    for (int n = 0; n < 3; ++n)
        lohkot.push_back(satunnainenLohko(g, n));
    const QByteArray b = TikeXML(QStringLiteral("1.1"), lohkot);
    const char *palat[] = {"<", ">", "&", ";", "/", "]]>", "--", "<!--", "<![CDATA[", "?>", "\"", "'", "=",
                           ":", "\r", "\x01", "\xC3", "\xA4", "&#", "&#x", " ", "<a>", "</a>", "<a/>", "\xEF\xBF\xBF"};
    int suoraan = 0;
    for (int i = 0; i < 3000; ++i) {
        // Each round starts from the undamaged document, so damage never builds up beyond the one
        // to three changes of a single round.
        QByteArray d = b;
        const int muutoksia = 1 + int(g() % 3);
        for (int k = 0; k < muutoksia; ++k) {
            // The remainder needs a size above zero, which is why the loop is left as soon as a
            // change has emptied the document. The position is always that of an existing byte.
            const qsizetype kohta = qsizetype(g() % uint32_t(d.size()));
            switch (g() % 4) {
            case 0:
                d.truncate(kohta);
                break;
            case 1:
                d[kohta] = char(g() % 256);
                break;
            case 2:
                d.insert(kohta, palat[g() % std::size(palat)]);
                break;
            default:
                // A removal reaching past the end simply cuts the tail.
                d.remove(kohta, 1 + qsizetype(g() % 8));
                break;
            }
            // The empty document is still compared after the loop; only further changes are
            // skipped.
            if (d.isEmpty())
                break;
        }
        SCOPED_TRACE(i);
        // The result counts as 0 or 1, so the sum is the number of documents the scanner read
        // itself. Even rounds chain the lines and odd ones do not.
        suoraan += vertaa(d, i % 2 == 0);
        // The checks inside vertaa do not end the test, so it stops here, leaving the trace of the
        // first bad round only.
        if (HasFailure())
            break;
    }
    // Without a lower bound, a scanner that left every document to Qt would pass all the
    // comparisons above.
    EXPECT_GT(suoraan, 50); // harmless changes, in text or numbers, are read without Qt
}

TEST_F(TikeSuoraTest, FuzzSeedsReadAsQtReadsThem)
{
    const QDir kansio(QStringLiteral(VL_SOURCE_DIR "/fuzz/seeds/tike_xml"));
    const QStringList tiedostot = kansio.entryList(QDir::Files);
    // A wrong path gives an empty list, and the loop below would then pass without having compared
    // anything.
    ASSERT_FALSE(tiedostot.isEmpty());
    for (const QString &t : tiedostot) {
        SCOPED_TRACE(t.toStdString());
        QFile f(kansio.filePath(t));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray b = f.readAll();
        // The seeds that Qt's reader accepts are all of the subset: the scanner reads them.
        const bool hyvaksytty = LueTikeXMLYleisesti(b).Tila == TTikeTila::OK;
        // The expected answer comes from the seed itself, so a new seed needs no entry here; but
        // one that Qt's reader accepts and the scanner leaves to it fails.
        EXPECT_EQ(vertaa(b, true), hyvaksytty);
        EXPECT_EQ(vertaa(b, false), hyvaksytty);
    }
}

namespace {

// The plain scans that the grid lookups must answer as.
std::vector<TRengas> ketjutaSuoraan(std::vector<TRengas> V)
{
    std::vector<TRengas> renkaat;
    std::vector<bool> kaytetty(V.size());
    // Rings come out in the order of their first lines. Lines before a need no second look, as
    // each of them is already used or empty.
    for (size_t a = 0; a < V.size(); ++a) {
        if (kaytetty[a] || V[a].empty())
            continue;
        TRengas r = V[a];
        kaytetty[a] = true;
        // After each joined line the search starts again from a + 1, because the new end may meet
        // a line that was passed over earlier. The ring ends when a full pass adds nothing.
        for (bool jatkuu = true; jatkuu;) {
            jatkuu = false;
            for (size_t i = a + 1; i < V.size() && !jatkuu; ++i) {
                if (kaytetty[i] || V[i].empty())
                    continue;
                // Only the far end of the ring grows; its start is never extended. A line is
                // joined whole, so the meeting point stays in twice: two points joined with three
                // make five. When both ends of a line would fit, its front wins and it is not
                // reversed.
                const XYZ_Type E = r.back();
                if (TikePisteetKohtaavat(V[i].front(), E))
                    r.insert(r.end(), V[i].begin(), V[i].end());
                else if (TikePisteetKohtaavat(V[i].back(), E))
                    r.insert(r.end(), V[i].rbegin(), V[i].rend());
                else
                    continue;
                kaytetty[i] = jatkuu = true;
            }
        }
        renkaat.push_back(r);
    }
    return renkaat;
}

std::optional<XYZ_Type> avoinPaaSuoraan(const std::vector<TRengas> &V)
{
    // The line's own index is left out, since its end would otherwise meet itself and no end would
    // ever be open.
    auto kohtaa = [&](size_t oma, const XYZ_Type &P) {
        for (size_t j = 0; j < V.size(); ++j)
            if (j != oma && !V[j].empty() &&
                (TikePisteetKohtaavat(P, V[j].front()) || TikePisteetKohtaavat(P, V[j].back())))
                return true;
        return false;
    };
    // The first open end in list order is returned, the front of a line before its back. A line
    // whose own ends meet is closed and has none to report, but it can still serve as the partner
    // of another line.
    for (size_t i = 0; i < V.size(); ++i) {
        if (V[i].empty() || TikePisteetKohtaavat(V[i].front(), V[i].back()))
            continue;
        if (!kohtaa(i, V[i].front()))
            return V[i].front();
        if (!kohtaa(i, V[i].back()))
            return V[i].back();
    }
    return std::nullopt;
}

XYZ_Type piste(long double x, long double y)
{
    XYZ_Type p;
    p.X = x;
    p.Y = y;
    return p;
}

// The comparison goes by position, so the order of the rings and of the points within them has to
// agree, not only their contents.
void samatRenkaat(const std::vector<TRengas> &a, const std::vector<TRengas> &b)
{
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        ASSERT_EQ(a[i].size(), b[i].size()) << i;
        for (size_t j = 0; j < a[i].size(); ++j)
            samat(a[i][j], b[i][j]);
    }
}

} // namespace

TEST_F(TikeSuoraTest, ManyLinesChainAndShowOpenEndsAsThePlainScan)
{
    // End points on a lattice finer than twice the tolerance, jittered, so that ends meet just
    // within and just beyond it; far coordinates, empty lines and NaN ends as well.
    std::mt19937 g(3);
    // Steps 0 to 12 of 0.025 span 0.3. Along one axis, two neighbouring lattice points with jitter
    // of up to 0.012 each end up between 0.001 and 0.049 apart.
    std::uniform_int_distribution<int> solu(0, 12);
    std::uniform_real_distribution<double> heilunta(-0.012, 0.012);
    for (int kierros = 0; kierros < 60; ++kierros) {
        SCOPED_TRACE(kierros);
        // At 1e30 a long double with a 64-bit mantissa cannot hold the small offsets, so there the
        // ends without NaN all fall on the same point; at 6.8e6 and 0 they stay distinct.
        const long double pohja = kierros % 3 == 0 ? 6.8e6L : kierros % 3 == 1 ? 1e30L : 0;
        auto paa = [&] {
            return piste(pohja + solu(g) * 0.025L + heilunta(g), pohja + solu(g) * 0.025L + heilunta(g));
        };
        std::vector<TRengas> V;
        const int n = 17 + int(g() % 150);
        for (int i = 0; i < n; ++i) {
            TRengas v;
            // About one line in forty stays empty, and both scans have to pass over it without
            // reading its ends.
            if (g() % 40 != 0) {
                v.push_back(paa());
                if (g() % 2)
                    v.push_back(piste(pohja + 5, pohja + 5));
                // About one line in ten ends exactly where it starts, which makes it closed and
                // exempt from the search for open ends.
                v.push_back(g() % 10 == 0 ? v.front() : paa());
            }
            // A NaN end stays in the chained result, where samat accepts it only if the other scan
            // has NaN in the same place.
            if (g() % 60 == 0 && !v.empty())
                v.back().X = std::numeric_limits<long double>::quiet_NaN();
            V.push_back(v);
        }
        samatRenkaat(ChainLines(V), ketjutaSuoraan(V));
        const auto a = FindOpenEnd(V), b = avoinPaaSuoraan(V);
        ASSERT_EQ(a.has_value(), b.has_value());
        if (a) {
            samat(*a, *b);
        }
    }
}

TEST_F(TikeSuoraTest, ManyDuplicateLinesAreDroppedAsOneByOne)
{
    // A parcel of many closed squares, some listed again from near their start: the lines kept
    // and the count dropped are those of CheckExtraBorderLine over the lines kept so far.
    std::mt19937 g(9);
    std::uniform_real_distribution<double> siirto(-0.12, 0.12);
    for (int kierros = 0; kierros < 10; ++kierros) {
        SCOPED_TRACE(kierros);
        TikeLohko L;
        std::uniform_real_distribution<double> osa(0, 0.125);
        for (int i = 0; i < 30; ++i)
            L.reunat.push_back(Nelio(1000 + i + osa(g), 2000 + osa(g), 10 + i));
        // Only the first 30 lines are drawn from, so a repeat is never a repeat of another repeat.
        // The whole line moves by one common offset of at most 0.12 on each axis.
        for (int i = 0; i < 30; ++i) {
            TikeViiva v = L.reunat[g() % 30];
            const double dx = siirto(g), dy = siirto(g);
            for (auto &p : v.pisteet)
                p = {p.first + dx, p.second + dy};
            // The last point is set anew within 0.04 of the first on each axis, so the repeated
            // square closes only approximately.
            v.pisteet.back() = {v.pisteet.front().first + siirto(g) / 3, v.pisteet.front().second + siirto(g) / 3};
            L.reunat.push_back(v);
        }
        // Chaining is off, so that alueList holds the kept lines one by one and can be matched
        // with the expected list.
        const TTikeLuku luku = LueTikeXML(TikeXML(QStringLiteral("1.1"), {L}), false);
        ASSERT_EQ(luku.Lohkot.size(), 1u);
        std::vector<TRengas> odotettu;
        int pois = 0;
        // Each line is checked against the kept ones alone, so the outcome depends on the order: a
        // line already dropped cannot cause a later one to be dropped.
        for (const TikeViiva &v : L.reunat) {
            TRengas r;
            for (auto [x, y] : v.pisteet) {
                // The coordinates go through the document's text form and back, to get the same
                // rounding as the values read from the XML; samat compares exactly, so the raw
                // doubles could differ.
                XYZ_Type p = piste(DigitsOnly(tikeLuku(x)), DigitsOnly(tikeLuku(y)));
                p.T = v.tyyppi;
                r.push_back(p);
            }
            if (CheckExtraBorderLine(odotettu, r))
                ++pois;
            else
                odotettu.push_back(r);
        }
        // At least one line has to be dropped, or the comparisons below would say nothing about
        // duplicates.
        EXPECT_GT(pois, 0);
        EXPECT_EQ(luku.Lohkot[0].ylimaaraiset, pois);
        samatRenkaat(luku.Lohkot[0].alueList, odotettu);
    }
}
