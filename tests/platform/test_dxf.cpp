// The DXF group reader: pairs of lines, checked codes and values, sections, entities and the
// code page of the texts.
#include "platform/vl_dxf.h"

#include <gtest/gtest.h>

using namespace vl;

namespace {

QByteArray ryhmat(std::initializer_list<std::pair<const char *, const char *>> pp, const char *ero = "\n")
{
    QByteArray b;
    for (const auto &[k, v] : pp)
        b += QByteArray(k) + ero + v + ero;
    return b;
}

} // namespace

TEST(DxfRyhmat, PairsAreCodeThenValueWhateverTheValueLooksLike)
{
    // A value "0", "  8", "EOF" or "POLYLINE" is a value: only code lines are codes.
    const QByteArray b = ryhmat({{"  0", "SECTION"}, {"  2", "ENTITIES"}, {"  0", "TEXT"}, {"  8", "8"},
                                 {"  1", "  0"}, {"  1", "EOF"}, {"  1", "POLYLINE"}, {"  0", "ENDSEC"},
                                 {"  0", "EOF"}, {"  0", "ignored after the end"}});
    const TDxfLuku L = LueDxfRyhmat(b);
    ASSERT_TRUE(L.Ok());
    // Ten pairs go in and eight groups come out: reading stops at the EOF pair, and neither it nor
    // what follows is stored. An ASSERT, since the indexing below needs the entries to exist.
    ASSERT_EQ(L.Ryhmat.size(), 8u);
    EXPECT_EQ(L.Ryhmat[3].Koodi, 8);
    EXPECT_EQ(L.Ryhmat[3].Arvo, "8");
    EXPECT_EQ(L.Ryhmat[4].Koodi, 1);
    EXPECT_EQ(L.Ryhmat[4].Arvo, "  0");
    EXPECT_EQ(L.Ryhmat[5].Arvo, "EOF");
    // Rivi is the line of the group's code, counted from 1: index 6 gives 2 * 6 + 1 = 13.
    EXPECT_EQ(L.Ryhmat[6].Rivi, 13);
}

TEST(DxfRyhmat, LineEndsByteOrderMarkAndTrailingBlankLines)
{
    for (const char *ero : {"\n", "\r\n", "\r"}) {
        SCOPED_TRACE(QByteArray(ero).toHex().constData());
        // The three bytes are the UTF-8 byte order mark. Left in place they would join the first
        // code line, which would then be no number.
        QByteArray b = "\xEF\xBB\xBF" + ryhmat({{"0", "SECTION"}, {"2", "HEADER"}, {"1", ""}, {"0", "ENDSEC"}}, ero);
        // Two blank lines after the last group are accepted, although a blank line with more data
        // behind it is refused as a bad code in the next test. The data has no EOF pair either and
        // is still Ok.
        b += QByteArray(ero) + ero;
        const TDxfLuku L = LueDxfRyhmat(b);
        ASSERT_TRUE(L.Ok()) << int(L.Virhe) << " line " << L.VirheRivi;
        ASSERT_EQ(L.Ryhmat.size(), 4u);
        EXPECT_EQ(L.Ryhmat[2].Arvo, ""); // an empty text value is a value
        EXPECT_EQ(L.Ryhmat[3].Rivi, 7);
    }
}

TEST(DxfRyhmat, DamagedFilesAreRefusedWithTheLineOfTheFault)
{
    struct Tapaus {
        const char *nimi;
        QByteArray tavut;
        TDxfVirhe virhe;
        int64_t rivi;
    };
    const QByteArray alku = ryhmat({{"  0", "SECTION"}, {"  2", "ENTITIES"}});
    const Tapaus tapaukset[] = {
        {"code not a number", alku + "POINT\n  8\n", TDxfVirhe::Koodi, 5},
        {"code beyond the range", alku + "1072\nx\n", TDxfVirhe::Koodi, 5},
        {"negative code", alku + "-1\nx\n", TDxfVirhe::Koodi, 5},
        {"blank code line", alku + "\n  0\nEOF\n", TDxfVirhe::Koodi, 5},
        {"real that is no number", alku + " 10\n1O0.5\n", TDxfVirhe::Arvo, 6},
        {"real that is not finite", alku + " 20\ninf\n", TDxfVirhe::Arvo, 6},
        {"integer that is no number", alku + " 70\n1.5\n", TDxfVirhe::Arvo, 6},
        {"integer that is empty", alku + " 70\n\n", TDxfVirhe::Arvo, 6},
        {"ends after a code line", alku + "  0\n", TDxfVirhe::Katkennut, 5},
        {"line beyond the bound", alku + "  1\n" + QByteArray(5000, 'x') + "\n", TDxfVirhe::LiianPitkaRivi, 6},
        {"binary DXF", QByteArray("AutoCAD Binary DXF\r\n\x1a\0", 22), TDxfVirhe::Binaarinen, 1},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        const TDxfLuku L = LueDxfRyhmat(t.tavut);
        EXPECT_EQ(L.Virhe, t.virhe);
        EXPECT_EQ(L.VirheRivi, t.rivi);
        EXPECT_FALSE(DxfVirheTeksti(L.Virhe, false).isEmpty());
        EXPECT_FALSE(DxfVirheTeksti(L.Virhe, true).isEmpty());
    }
    // alku is 4 + 8 + 4 + 9 = 25 bytes long, which is over a limit of 10.
    TDxfRajat pieni;
    pieni.MaxTavut = 10;
    EXPECT_EQ(LueDxfRyhmat(alku, pieni).Virhe, TDxfVirhe::LiianSuuri);
    // Integer groups written as whole reals are taken.
    const TDxfLuku L = LueDxfRyhmat(alku + " 70\n1.0\n");
    ASSERT_TRUE(L.Ok());
    int64_t n = 0;
    // "1.0" has no fraction and converts to 1, while the "1.5" in the table is refused already by
    // the reader.
    EXPECT_TRUE(DxfKokonais(L.Ryhmat.back(), n));
    EXPECT_EQ(n, 1);
}

TEST(DxfRyhmat, SectionsAndEntities)
{
    // BLOCKS is left without its ENDSEC. That is no reading error: the section is still listed,
    // with Suljettu false.
    const QByteArray b = ryhmat({{"0", "SECTION"}, {"2", "HEADER"}, {"9", "$ACADVER"}, {"1", "AC1009"},
                                 {"0", "ENDSEC"}, {"0", "SECTION"}, {"2", "ENTITIES"}, {"0", "POINT"},
                                 {"8", "A"}, {"10", "1.5"}, {"20", "-2"}, {"0", "LINE"}, {"8", "B"},
                                 {"0", "ENDSEC"}, {"0", "SECTION"}, {"2", "BLOCKS"}, {"0", "BLOCK"}});
    const TDxfLuku L = LueDxfRyhmat(b);
    ASSERT_TRUE(L.Ok());
    const std::vector<TDxfOsio> osiot = DxfOsiot(L.Ryhmat);
    ASSERT_EQ(osiot.size(), 3u);
    const TDxfOsio *e = DxfOsio(osiot, "ENTITIES");
    ASSERT_TRUE(e);
    EXPECT_TRUE(e->Suljettu);
    EXPECT_FALSE(DxfOsio(osiot, "BLOCKS")->Suljettu);
    EXPECT_EQ(DxfOsio(osiot, "TABLES"), nullptr);
    const std::vector<TDxfEntiteetti> E = DxfEntiteetit(L.Ryhmat, e->Vali);
    ASSERT_EQ(E.size(), 2u);
    EXPECT_EQ(E[0].Nimi, "POINT");
    EXPECT_EQ(E[1].Nimi, "LINE");
    // The search stays within the range of the one entity and gives null when the code is not
    // there, hence the ASSERT before y is used.
    const TDxfRyhma *y = DxfRyhma(L.Ryhmat, E[0].Vali, 20);
    ASSERT_TRUE(y);
    double v = 0;
    EXPECT_TRUE(DxfReaali(*y, v));
    EXPECT_EQ(v, -2.0);
    EXPECT_EQ(DxfRyhma(L.Ryhmat, E[1].Vali, 10), nullptr); // never the next entity's
    // Group 8 holds the text "A", so the conversion reports false instead of giving a number.
    EXPECT_FALSE(DxfReaali(*DxfRyhma(L.Ryhmat, E[0].Vali, 8), v));
}

TEST(DxfRyhmat, CodePageOfTheTexts)
{
    // Builds a header with the given version. A null koodisivu leaves the $DWGCODEPAGE variable
    // out altogether, which is how the fallback to windows-1252 is reached.
    auto sivu = [](const char *versio, const char *koodisivu) {
        QByteArray b = "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\n" + QByteArray(versio) + "\n";
        if (koodisivu)
            b += "9\n$DWGCODEPAGE\n3\n" + QByteArray(koodisivu) + "\n";
        b += "0\nENDSEC\n";
        return DxfKoodisivu(LueDxfRyhmat(b).Ryhmat);
    };
    EXPECT_EQ(sivu("AC1009", nullptr).Tyyppi, TDxfKoodisivu::Ansi);
    EXPECT_EQ(sivu("AC1009", nullptr).Nimi, "windows-1252");
    EXPECT_EQ(sivu("AC1015", "ANSI_1252").Nimi, "windows-1252");
    EXPECT_EQ(sivu("AC1015", "ANSI_1250").Nimi, "windows-1250");
    EXPECT_EQ(sivu("AC1009", "dos850").Tyyppi, TDxfKoodisivu::Dos);
    EXPECT_EQ(sivu("AC1009", "DOS437").Nimi, "dos437");
    // For this version the texts are UTF-8 even though the header names ANSI_1252: the version
    // outranks the named page.
    EXPECT_EQ(sivu("AC1021", "ANSI_1252").Tyyppi, TDxfKoodisivu::Utf8);
    EXPECT_EQ(sivu("AC1032", nullptr).Tyyppi, TDxfKoodisivu::Utf8);
    // An escape with four hex digits becomes its character; one without valid digits stays in the
    // text as it was.
    EXPECT_EQ(DxfUnicodeEscapet(QStringLiteral("P\\U+00E4\\U+00F6 \\U+zz")), QStringLiteral("Päö \\U+zz"));
}
