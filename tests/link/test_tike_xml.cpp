// The agency parcel XML reader: acceptance, every field of both schema families, the text
// conversions, elements-only reading, refused and damaged documents, encodings.
#include "test_tike_xml_apu.h"

#include "link/vl_tike_xml.h"
#include "platform/vl_codec.h"
#include "support/vl_fake_messages.h"
#include "support/vl_testenv.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace vl_test;

namespace {

// Adds nothing to GlobalsTest, but the base is needed: the tests use its tempDir(), the reader
// sets the global version flags, and one test changes the language.
class TikeXMLTest : public GlobalsTest {};

// A square whose boundary comes as two open lines with different line types: the first ends at
// (100, 100), where the second begins, and the second ends at (0, 0), where the first began. The
// exclusion is a smaller square from 10 to 30 with line type 7.
TikeLohko kaksiViivaa()
{
    TikeLohko L;
    L.reunat = {{3, {{0, 0}, {100, 0}, {100, 100}}}, {4, {{100, 100}, {0, 100}, {0, 0}}}};
    L.poisjaetyt = {Nelio(10, 10, 20, 7)};
    return L;
}

} // namespace

TEST_F(TikeXMLTest, AcceptsTheThreeVersionsAndRefusesOthers)
{
    struct Rivi {
        QString versio, content;
        TTikeTila tila;
        bool v10, v11, v12;
    } rivit[] = {
        {QStringLiteral("1.0"), QStringLiteral("VIPU_official_spatial_data"), TTikeTila::OK, true, false, false},
        {QStringLiteral("1.1"), QStringLiteral("VIPU_official_spatial_data"), TTikeTila::OK, false, true, false},
        {QStringLiteral("1.2"), QStringLiteral("VIPU_official_spatial_data"), TTikeTila::OK, false, false, true},
        {QStringLiteral("1.3"), QStringLiteral("VIPU_official_spatial_data"), TTikeTila::VersioEiTuettu, false, false, false},
        {QStringLiteral("1.0"), QStringLiteral("VIPU_spatial_data"), TTikeTila::EiTike, false, false, false},
    };
    // The row order matters. The refused files come right after the accepted 1.2, so a flag left
    // standing from that reading would show in the next row.
    for (const Rivi &r : rivit) {
        SCOPED_TRACE(r.versio.toStdString() + " " + r.content.toStdString());
        const TTikeLuku L = LueTikeXML(TikeXML(r.versio, {kaksiViivaa()}, r.content));
        EXPECT_EQ(L.Tila, r.tila);
        // The version is filled in for refused files too, so "1.3" can be read from the result
        // although no parcel is.
        EXPECT_EQ(L.Tiedot.Versio, r.versio);
        EXPECT_EQ(L.Lohkot.size(), r.tila == TTikeTila::OK ? 1u : 0u);
        // A refused file has no version that the program knows.
        EXPECT_EQ(YN_Tike_XML_1_0, r.v10);
        EXPECT_EQ(YN_Tike_XML_1_1, r.v11);
        EXPECT_EQ(YN_Tike_XML_1_2, r.v12);
    }
}

TEST_F(TikeXMLTest, ReadsEveryFieldOfBothSchemaFamilies)
{
    // One version from each schema family. The expected values are the same for both, so any
    // difference in the element names has to end in the reader.
    for (const QString &versio : {QStringLiteral("1.0"), QStringLiteral("1.2")}) {
        SCOPED_TRACE(versio.toStdString());
        TikeLohko L = kaksiViivaa();
        // Blanks, line breaks and a hyphen are put in on purpose: the values below must come out
        // without them.
        L.id = QStringLiteral(" 0123-456.7 ");
        L.nimi = QStringLiteral("\r\n Iso pelto \n");
        const TTikeLuku luku = LueTikeXML(TikeXML(versio, {L}), false);
        ASSERT_EQ(luku.Tila, TTikeTila::OK);
        const TTikeTiedot &T = luku.Tiedot;
        EXPECT_EQ(T.Paivays, QStringLiteral("20240315"));
        EXPECT_EQ(T.farmnumber, QStringLiteral("123-456-789"));
        EXPECT_EQ(T.farmname, QStringLiteral("Mäkelä"));
        EXPECT_EQ(T.farmername, QStringLiteral("Väinö Viljelijä"));
        EXPECT_EQ(T.farmerphonenumber2, QStringLiteral("050 2"));
        EXPECT_EQ(T.coordinatesystem, QStringLiteral("ETRS-TM35FIN"));
        EXPECT_EQ(T.KeskusX, QStringLiteral("3400000.5"));
        EXPECT_EQ(T.KeskusY, QStringLiteral("6800000.25"));
        // The title drops the hyphens of the farm number, 123-456-789 to 123456789, and turns the
        // date 20240315 round to 15.03.2024. The stored fields above keep their raw form.
        EXPECT_EQ(TikeOtsikko(T), QStringLiteral("TIKE - XML : 123456789 - Väinö Viljelijä  ( 15.03.2024 )"));

        const Tperuslohko &P = luku.Lohkot.at(0);
        // The blanks and the hyphen go, while the point stays. The identifier is kept as text and
        // not as a number.
        EXPECT_EQ(P.peruslohkotunnus, QStringLiteral("0123456.7")); // leading zero kept
        EXPECT_EQ(P.peruslohkonimi, QStringLiteral("Iso pelto"));
        EXPECT_EQ(P.paivays, QStringLiteral("20230601"));
        EXPECT_EQ(P.peruslohkoala, QStringLiteral("1234.56"));
        EXPECT_EQ(P.tunnusX, 50);
        EXPECT_EQ(P.tunnusY, 50);
        EXPECT_TRUE(P.srPeruslohkotunnus.isEmpty());
        // Boundary lines in order, then the exclusion line; each point tagged with its linetype.
        ASSERT_EQ(P.alueList.size(), 3u);
        // The boundary lines stay apart as they were in the file: three points each, neither
        // joined to the other nor closed.
        EXPECT_EQ(P.alueList[0].size(), 3u);
        EXPECT_EQ(P.alueList[0][1].X, 100);
        EXPECT_EQ(P.alueList[0][1].Y, 0);
        EXPECT_EQ(P.alueList[0][1].T, 3);
        EXPECT_EQ(P.alueList[0][1].Z, 0);
        // The corner (100, 100) is in both lines, and each copy has the type of its own line: 3 at
        // the end of the first, 4 here.
        EXPECT_EQ(P.alueList[1][0].T, 4);
        EXPECT_EQ(P.alueList[2].size(), 5u);
        EXPECT_EQ(P.alueList[2][2].X, 30);
        EXPECT_EQ(P.alueList[2][2].T, 7);
        EXPECT_EQ(P.minX, 0);
        EXPECT_EQ(P.maxY, 100);
        EXPECT_EQ(TikeComboTeksti(P), QStringLiteral("0123456.7 - Iso pelto  ( 01.06.2023 )"));
    }
}

TEST_F(TikeXMLTest, ConversionsKeepDigitsAndPointsOnly)
{
    // Everything except digits and points is dropped before the conversion. So the minus sign
    // disappears, the comma of 12,5 leaves 125, and 1.5E6 becomes 1.56. What still is no number,
    // such as 1.2.3 with its two points, gives 0.
    const std::pair<const char *, long double> luvut[] = {
        {"-12.5", 12.5L}, {"12,5", 125}, {"1.5E6", 1.56L}, {" 7 ", 7}, {"", 0}, {".", 0}, {"1.2.3", 0}, {"abc", 0},
    };
    for (auto [s, odotettu] : luvut)
        EXPECT_EQ(DigitsOnly(QString::fromLatin1(s)), odotettu) << s;
    // The area is divided by 100 and shown with two decimals. An exact half goes to the even
    // digit: 1234.5 is 12.345 and gives 12.34, 1235.5 is 12.355 and gives 12.36. The minus sign is
    // dropped here as well, so -50 gives 0.50.
    const std::pair<const char *, const char *> alat[] = {
        {"123456", "1234.56"}, {"1234.5", "12.34"}, {"1235.5", "12.36"}, {"", "0.00"}, {"-50", "0.50"},
    };
    for (auto [s, odotettu] : alat)
        EXPECT_EQ(TikeAla(QString::fromLatin1(s)), QString::fromLatin1(odotettu)) << s;
    EXPECT_EQ(TikePaivays(QStringLiteral("20240315")), QStringLiteral("15.03.2024"));
    // Spaces, carriage returns and line feeds are cut from both ends. A tab is not: it stays
    // inside the text, and in the next line at its very edge.
    EXPECT_EQ(TrimText(QStringLiteral(" \r\n a\tb \n\r ")), QStringLiteral("a\tb"));
    EXPECT_EQ(TrimText(QStringLiteral("\ta ")), QStringLiteral("\ta"));

    Tperuslohko L;
    L.peruslohkotunnus = QStringLiteral("12");
    L.peruslohkonimi = QStringLiteral("Niitty");
    // With no date set, the brackets are left out altogether instead of being shown empty.
    EXPECT_EQ(TikeComboTeksti(L), QStringLiteral("12 - Niitty"));
}

TEST_F(TikeXMLTest, ReadsElementsOnlyAndTheFirstOfAName)
{
    // A comment or text between points is no point; a second parcelid or linetype is ignored;
    // prefixes need no declaration; unknown elements are skipped with their content.
    const QByteArray xml =
        "<?xml version=\"1.0\"?>\n<root content=\"VIPU_official_spatial_data\" schemaversion=\"1.1\">"
        "<ParcelCollection><!-- c --><other:Thing><ex:Parcel/></other:Thing>"
        "<ex:Parcel><parcelid>11</parcelid><parcelid>22</parcelid><parcelname>A<b>B</b></parcelname>"
        "<ParcelGeometryCollection><ex:ParcelLineCollection><ex:ParcelLine>"
        "<linetype>5</linetype><linetype>6</linetype><LineGeometry> x <!-- no point -->"
        "<p><X>1</X><X>9</X><Y>2</Y></p><?pi ?><p><Y>4</Y><X>3</X></p></LineGeometry>"
        "</ex:ParcelLine></ex:ParcelLineCollection></ParcelGeometryCollection></ex:Parcel>"
        "</ParcelCollection><ParcelCollection><ex:Parcel/></ParcelCollection></root>";
    const TTikeLuku L = LueTikeXML(xml, false);
    ASSERT_EQ(L.Tila, TTikeTila::OK);
    // Two other parcels must not count: the one inside the unknown element and the one in the
    // second ParcelCollection.
    ASSERT_EQ(L.Lohkot.size(), 1u);
    const Tperuslohko &P = L.Lohkot[0];
    EXPECT_EQ(P.peruslohkotunnus, QStringLiteral("11"));
    // The text of a child element is added to that of its parent, so A and the B inside it read as
    // AB.
    EXPECT_EQ(P.peruslohkonimi, QStringLiteral("AB"));
    ASSERT_EQ(P.alueList.size(), 1u);
    ASSERT_EQ(P.alueList[0].size(), 2u);
    EXPECT_EQ(P.alueList[0][0].X, 1);
    EXPECT_EQ(P.alueList[0][0].Y, 2);
    // The second point has its Y before its X. The coordinates are found by name, so their order
    // does not matter.
    EXPECT_EQ(P.alueList[0][1].X, 3);
    EXPECT_EQ(P.alueList[0][1].Y, 4);
    EXPECT_EQ(P.alueList[0][1].T, 5);
    // Missing elements read as empty: no area, no date.
    EXPECT_EQ(P.peruslohkoala, QStringLiteral("0.00"));
    EXPECT_TRUE(P.paivays.isEmpty());
}

TEST_F(TikeXMLTest, WithoutReferencePointTheIdentifierGoesToTheMiddle)
{
    TikeLohko L;
    // Takes away the reference point, so the identifier's place has to be worked out from the
    // boundary.
    L.ref.reset();
    L.reunat = {Nelio(1000, 2000, 100)};
    const TTikeLuku luku = LueTikeXML(TikeXML(QStringLiteral("1.0"), {L}));
    ASSERT_EQ(luku.Lohkot.size(), 1u);
    // The middle of the box: (1000 + 1100) / 2 = 1050. An average of the ring's points would be
    // pulled towards the corner that is repeated to close it.
    EXPECT_EQ(luku.Lohkot[0].tunnusX, 1050);
    EXPECT_EQ(luku.Lohkot[0].tunnusY, 2050);
}

TEST_F(TikeXMLTest, RefusesDoctypeAndDamagedDocuments)
{
    // A good document to damage: one entry below cuts it in half, another adds a second root
    // element after its end.
    const QByteArray hyva = TikeXML(QStringLiteral("1.1"), {kaksiViivaa()});
    const QByteArray pahat[] = {
        // An entity that would expand, or be fetched from outside.
        "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]>"
        "<r content=\"VIPU_official_spatial_data\" schemaversion=\"1.1\">&b;</r>",
        "<?xml version=\"1.0\"?><!DOCTYPE r SYSTEM \"http://example.invalid/x.dtd\">"
        "<r content=\"VIPU_official_spatial_data\" schemaversion=\"1.1\"/>",
        hyva.left(hyva.size() / 2),
        hyva + "<extra/>",
        "",
        "<r content=\"VIPU_official_spatial_data\" schemaversion=\"1.1\">&undefined;</r>",
    };
    for (const QByteArray &b : pahat) {
        SCOPED_TRACE(b.left(60).toStdString());
        const TTikeLuku L = LueTikeXML(b);
        EXPECT_EQ(L.Tila, TTikeTila::XMLVirhe);
        // Nothing may be left over from a partial reading. In the document with the extra root,
        // the whole parcel comes before the error and must still be dropped.
        EXPECT_TRUE(L.Lohkot.empty());
        EXPECT_FALSE(L.VirheTeksti.isEmpty());
    }
    // The reason is the DOCTYPE itself, so the reading stops there and not at the use of the
    // entity further on.
    EXPECT_EQ(LueTikeXML(pahat[0]).VirheTeksti, QStringLiteral("DOCTYPE"));
    EXPECT_EQ(LueTikeXMLTiedosto(tempDir() + QStringLiteral("/puuttuu.xml")).Tila, TTikeTila::XMLVirhe);
}

// A file that is not read at all has no line and column to tell: its message gives the reason
// alone, in the chosen language.
TEST_F(TikeXMLTest, AFileTooLargeOrUnreadableIsToldWithoutAPosition)
{
    const QString iso = tempDir() + QStringLiteral("/iso.xml");
    {
        // The inner block closes the file before the reader opens it.
        QFile f(iso);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // One megabyte over the limit of 512 that the message names.
        ASSERT_TRUE(f.resize(513LL * 1024 * 1024)); // sparse: no disk used
    }
    vl_test::MessageRecorder viestit;
    // The start ends with a line break where the file could not be opened, because the reason
    // follows on the next line. The last row gives a folder as the file, which exists but cannot
    // be opened for reading.
    struct Rivi {
        TKieli kieli;
        QString tied;
        const char16_t *alku;
    } rivit[] = {
        {TKieli::Suomi, iso, u"XML-tiedostoa ei voitu lukea, koska se on liian suuri (yli 512 Mt)."},
        {TKieli::Ruotsi, iso, u"XML-filen kunde inte läsas, eftersom den är för stor (över 512 MB)."},
        {TKieli::Suomi, tempDir() + QStringLiteral("/puuttuu.xml"), u"XML-tiedostoa ei voitu avata.\r"},
        {TKieli::Ruotsi, tempDir(), u"XML-filen kunde inte öppnas.\r"},
    };
    for (const Rivi &r : rivit) {
        SCOPED_TRACE(r.tied.toStdString());
        SetKieli(r.kieli);
        viestit.clear();
        const TTikeLuku L = LueTikeXMLTiedosto(r.tied);
        EXPECT_TRUE(NaytaTikeHylkays(L));
        ASSERT_EQ(viestit.count(), 1);
        const QString teksti = viestit.texts()[0];
        EXPECT_TRUE(teksti.startsWith(QString::fromUtf16(r.alku))) << qPrintable(teksti);
        // The words for line in Finnish and Swedish, an untranslated English reason, and the
        // opening of a bracketed position that starts from zero.
        for (const char *vieras : {"rivi", "rad ", "file too large", "(0"})
            EXPECT_FALSE(teksti.contains(QLatin1String(vieras))) << qPrintable(teksti);
        // The text must go on past the fixed start, so the reason is really there. A file that is
        // too large has no such second part.
        if (L.Tiedosto == TTikeTiedosto::EiAukea) EXPECT_GT(teksti.size(), QString::fromUtf16(r.alku).size());
    }
}

TEST_F(TikeXMLTest, FollowsTheDeclaredEncoding)
{
    // Windows-1252 through the program's codec: 0x80 is the euro sign (Latin-1 would differ).
    const QString nimi = QStringLiteral("Äijälä €");
    for (const char *koodaus : {"windows-1252", "ISO-8859-1", "UTF-8"}) {
        SCOPED_TRACE(koodaus);
        const QString teksti = QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>"
                                              "<r content=\"VIPU_official_spatial_data\" schemaversion=\"1.0\">"
                                              "<ParcelCollection><ex:Parcel><parcelname>%2</parcelname></ex:Parcel>"
                                              "</ParcelCollection></r>")
                                   .arg(QLatin1String(koodaus), nimi);
        const bool utf8 = qstrcmp(koodaus, "UTF-8") == 0;
        const bool latin1 = qstrcmp(koodaus, "ISO-8859-1") == 0;
        // The ISO-8859-1 document gets Windows-1252 bytes on purpose. The two agree on the letters
        // of the name, but the euro sign becomes the byte 0x80, which they read differently.
        QByteArray tavut = utf8 ? teksti.toUtf8() : vl::toCp1252(teksti);
        const TTikeLuku L = LueTikeXML(tavut);
        ASSERT_EQ(L.Lohkot.size(), 1u);
        // Under ISO-8859-1 the byte 0x80 is the control character U+0080, so a reader that took
        // one encoding for the other would give the euro sign here.
        EXPECT_EQ(L.Lohkot[0].peruslohkonimi, latin1 ? QStringLiteral("Äijälä \u0080") : nimi);
    }
}
