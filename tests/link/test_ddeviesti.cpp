// The link's text: commands built from the fields, answers read into them, the sibling's
// commands while idle, and the transport's frames.
#include "link/vl_ddeviesti.h"
#include "platform/vl_dde.h"
#include "support/vl_testenv.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Sample field values shared by the tests. They all differ, so a command that took the wrong
// field, say plot number 12 instead of 3, shows up as different text. Fields that are left unset
// here, such as DDEviesti_sr_pa, can only get a value from an answer.
struct Kentat : IDDELinkki {
    Kentat()
    {
        DDEviesti_vl_pa = QStringLiteral("5.25");
        DDEviesti_PLNRO = QStringLiteral("12");
        DDEviesti_viran = QStringLiteral("1234567890");
        DDEviesti_KLNRO = QStringLiteral("3");
        DDEviesti_KLtun = QStringLiteral("B");
        DDEviesti_vuosi = QStringLiteral("2024");
        DDEviesti_MRNRO = QStringLiteral("7");
        DDEviesti_MKNRO = QStringLiteral("8");
        DDEviesti_MKtun = QStringLiteral("C");
    }
};

using DDEText = vl_test::GlobalsTest;

TEST_F(DDEText, CommandOfEveryEventFromItsFields)
{
    const Kentat l;
    // One event with the extra text handed to DDEKomento, the exact command expected, and whether
    // DDEOdottaa must report that the sender waits for an answer.
    struct Rivi {
        TDDEEvent e;
        const char *viesti;
        const char *komento;
        bool odottaa;
    };
    // Argument order is not uniform: MUUTAKASVULOHKO puts the year first (2024,5.25,3,B), while
    // MUUTAKASVI puts it last (3,B,2024). Plain LISAAPERUSLOHKO keeps its two trailing commas, so
    // the positions that the XML variant fills with DDEviesti_viran and the message stay in place
    // but empty. The command word can also differ from the enumerator, as in TOTEUTETUT and
    // TOTEUTUNUT.
    const Rivi rivit[] = {
        {TDDEEvent::LISAAPERUSLOHKO, "", "LISÄÄPERUSLOHKO,5.25,,", true},
        {TDDEEvent::LISAAPERUSLOHKO_XML, "Koti", "LISÄÄPERUSLOHKO,5.25,1234567890,Koti", true},
        {TDDEEvent::MUUTAPERUSLOHKO, "", "MUUTAPERUSLOHKO,5.25,12", true},
        {TDDEEvent::POISTAPERUSLOHKO, "", "POISTAPERUSLOHKO,12", true},
        {TDDEEvent::TARKISTAPERUSLOHKO, "", "TARKISTAPERUSLOHKO,5.25,12", false},
        {TDDEEvent::LISAAKASVULOHKO, "", "LISÄÄKASVULOHKO,2024,5.25,12", true},
        {TDDEEvent::MUUTAKASVULOHKO, "", "MUUTAKASVULOHKO,2024,5.25,3,B", true},
        {TDDEEvent::POISTAKASVULOHKO, "", "POISTAKASVULOHKO,2024,5.25,3,B", true},
        {TDDEEvent::TARKISTAKASVULOHKO, "", "TARKISTAKASVULOHKO,2024,5.25,3,B", false},
        {TDDEEvent::TARKISTALOHKOT, "/home/a/tila/lohkot.dat", "TARKISTALOHKOT,/home/a/tila/lohkot.dat", false},
        {TDDEEvent::MUUTAKASVI, "", "MUUTAKASVI,3,B,2024", false},
        {TDDEEvent::SUUNNITTELU, "", "SUUNNITTELU,3,B,2024", false},
        {TDDEEvent::TOTEUTETUT, "", "TOTEUTUNUT,3,B,2024", false},
        {TDDEEvent::VILJAVUUS, "", "VILJAVUUS,3,B,2024", false},
        {TDDEEvent::VALITSEMAANAYTE, "N5", "VALITSEMAANÄYTE,N5", true},
        {TDDEEvent::KIRJOITAPARTIED, "PAK,2024", "KIRJOITAPARTIEDOSTOT,PAK,2024", true},
        {TDDEEvent::NOUDAWFS, "", "NOUDAWFS", true},
        {TDDEEvent::KIRJOITAPERUSLOHKOT, "", "KIRJOITAPERUSLOHKOT", true},
        {TDDEEvent::NOUDAWFS2, "2024", "NOUDAWFS2,2024", true},
        {TDDEEvent::KIRJOITAKASVULOHKOT, "2024", "KIRJOITAKASVULOHKOT,2024", true},
        {TDDEEvent::NOUDAWMS, "1,2,3,4", "NOUDAWMS,1,2,3,4", true},
        {TDDEEvent::NOUDAWMS2, "1,2,3,4", "NOUDAWMS2,1,2,3,4", true},
    };
    for (const Rivi &r : rivit) {
        SCOPED_TRACE(DDEEventNimi(r.e));
        // The literals hold Ä as UTF-8, so both the message and the expected text are decoded
        // before comparing.
        EXPECT_EQ(DDEKomento(r.e, l, QString::fromUtf8(r.viesti), true), QString::fromUtf8(r.komento));
        EXPECT_EQ(DDEOdottaa(r.e), r.odottaa);
    }
    EXPECT_EQ(DDEKomento(TDDEEvent::TARKISTALOHKOT, l, QStringLiteral("x"), false), QString())
        << "nothing with the area check off";
    // The table above has 22 rows, so with enumerators counted from zero this is the first value
    // past them. An event without a command gives an empty string. A new event appended to the
    // enum would take this number, and then needs a row above and a higher value here.
    EXPECT_EQ(DDEKomento(static_cast<TDDEEvent>(22), l, QString(), true), QString());

    struct RiviHN {
        TDDEEvent_HN e;
        const char *viesti;
        const char *komento;
        bool odottaa;
    };
    // Adding a compartment sends the parent number 7, while changing, deleting or checking one
    // sends its own number and letter, 8 and C. As in the first table, the TARKISTA events are the
    // ones that do not wait.
    const RiviHN hn[] = {
        {TDDEEvent_HN::LISAAMETSA, "", "LISÄÄMETSÄ,5.25", true},
        {TDDEEvent_HN::MUUTAMETSA, "", "MUUTAMETSÄ,5.25,7", true},
        {TDDEEvent_HN::POISTAMETSA, "", "POISTAMETSÄ,7", true},
        {TDDEEvent_HN::TARKISTAMETSA, "", "TARKISTAMETSÄ,5.25,7", false},
        {TDDEEvent_HN::LISAAMETSAKUVIO, "", "LISÄÄMETSÄKUVIO,2024,5.25,7", true},
        {TDDEEvent_HN::MUUTAMETSAKUVIO, "", "MUUTAMETSÄKUVIO,2024,5.25,8,C", true},
        {TDDEEvent_HN::POISTAMETSAKUVIO, "", "POISTAMETSÄKUVIO,2024,5.25,8,C", true},
        {TDDEEvent_HN::TARKISTAMETSAKUVIO, "", "TARKISTAMETSÄKUVIO,2024,5.25,8,C", false},
        {TDDEEvent_HN::KIRJOITAPARTIED_HN, "HNP", "KIRJOITAPARTIEDOSTOT,HNP", true},
    };
    for (const RiviHN &r : hn) {
        SCOPED_TRACE(DDEEventNimi(r.e));
        EXPECT_EQ(DDEKomento_HN(r.e, l, QString::fromUtf8(r.viesti)), QString::fromUtf8(r.komento));
        EXPECT_EQ(DDEOdottaa_HN(r.e), r.odottaa);
    }
}

TEST_F(DDEText, CommandStaysOneLineAndGoesAsSingleBytes)
{
    Kentat l;
    // The receiving side splits its text at line ends, so a break left inside a field would cut
    // the command in two. Breaks are dropped without a space in their place: 12\r\n34 becomes
    // 1234, and the message becomes AlaPelto.
    l.DDEviesti_viran = QStringLiteral("12\r\n34");
    EXPECT_EQ(DDEKomento(TDDEEvent::LISAAPERUSLOHKO_XML, l, QStringLiteral("Ala\nPelto"), true),
              QStringLiteral("LISÄÄPERUSLOHKO,5.25,1234,AlaPelto"));

    const QByteArray kehys = vl::DdeKehys(DDEKomento(TDDEEvent::LISAAPERUSLOHKO, l, QString(), true));
    // The frame is a four-byte length, lowest byte first, followed by the text. Fifteen letters of
    // the command word and seven characters of ",5.25,," make 22, which is hex 16, and 26 bytes
    // with the prefix. Ä counts as one byte, C4. The size is passed explicitly because the zero
    // bytes in the prefix would otherwise end the literal.
    EXPECT_EQ(kehys, QByteArray("\x16\x00\x00\x00LIS\xC4\xC4PERUSLOHKO,5.25,,", 26));
    EXPECT_EQ(DDEAktivointi(QStringLiteral("AKTIVOISARKAMO"), false), QStringLiteral("AKTIVOISARKAMO,ÄLÄTARKISTALOHKOJA"));

    // A long folder path is sent whole.
    const QString pitka = QStringLiteral("/home/") + QString(300, u'x') + QStringLiteral("/lohkot.dat");
    // The 15 is the 14 letters of TARKISTALOHKOT plus the comma. The path has 6 + 300 + 11 = 317
    // characters, so the whole command has 332.
    EXPECT_EQ(DDEKomento(TDDEEvent::TARKISTALOHKOT, l, pitka, true).size(), 15 + pitka.size());
    // One character over the limit gives an empty frame, not a shortened command.
    EXPECT_TRUE(vl::DdeKehys(QString(vl::DdeMaxKomento + 1, u'a')).isEmpty());
}

TEST_F(DDEText, AnswerTable)
{
    // Puts eight characters in front of the answer word, which the reader skips. Their content may
    // vary but must not contain a comma: the last row of the table has one among its eight and is
    // not recognised. The LUE... lines come without this prefix.
    auto V = [](const char16_t *s) { return QStringLiteral("12345678") + QString::fromUtf16(s); };
    struct Rivi {
        QString vastaus;
        bool nappi;
        std::function<void(const IDDELinkki &)> tarkista;
    };
    // Only a capital O after the word sets the status; o and E leave it false, yet the fields that
    // follow are still read. A field counts once a comma closes it, except the last, which takes
    // the rest of the line: in MUUTAPERUSLOHKO,O,123,5,25 the owner is 123 and the area 5,25. A
    // WMS folder must be a single plain name, with at most one closing backslash. Paths with .., a
    // leading slash, a drive or a subfolder leave it empty, although the status stays true.
    const std::vector<Rivi> rivit = {
        {V(u"LISÄÄPERUSLOHKO,O,12,1234567890,5.25"), true,
         [](const IDDELinkki &l) {
             EXPECT_EQ(l.DDEviesti_PLNRO, u"12");
             EXPECT_EQ(l.DDEviesti_viran, u"1234567890");
             EXPECT_EQ(l.DDEviesti_sr_pa, u"5.25");
         }},
        {V(u"LISÄÄPERUSLOHKO,o,12,1234567890,5.25"), false,
         [](const IDDELinkki &l) { EXPECT_EQ(l.DDEviesti_sr_pa, u"5.25"); }},
        {V(u"LISÄÄPERUSLOHKO,E,12,1234567890,5.25"), false,
         [](const IDDELinkki &l) { EXPECT_EQ(l.DDEviesti_PLNRO, u"12"); }},
        {V(u"LISÄÄPERUSLOHKO,O,12"), true,
         [](const IDDELinkki &l) {
             EXPECT_EQ(l.DDEviesti_PLNRO, u"") << "no comma closes the field";
             EXPECT_EQ(l.DDEviesti_viran, u"");
             EXPECT_EQ(l.DDEviesti_sr_pa, u"");
         }},
        {V(u"LISÄÄPERUSLOHKO"), false, [](const IDDELinkki &l) { EXPECT_EQ(l.DDEviesti_PLNRO, u""); }},
        {V(u"MUUTAPERUSLOHKO,O,123,5,25"), true,
         [](const IDDELinkki &l) {
             EXPECT_EQ(l.DDEviesti_viran, u"123");
             EXPECT_EQ(l.DDEviesti_sr_pa, u"5,25") << "the last field runs to the end";
         }},
        {V(u"POISTAPERUSLOHKO,O"), true, [](const IDDELinkki &) {}},
        {V(u"LISÄÄKASVULOHKO,O,4,A,A1,1.5"), true,
         [](const IDDELinkki &l) {
             EXPECT_EQ(l.DDEviesti_KLNRO, u"4");
             EXPECT_EQ(l.DDEviesti_KLtun, u"A");
             EXPECT_EQ(l.DDEviesti_KL_VT, u"A1");
             EXPECT_EQ(l.DDEviesti_sr_pa, u"1.5");
         }},
        {V(u"MUUTAKASVULOHKO,O,A1,1.5"), true,
         [](const IDDELinkki &l) {
             EXPECT_EQ(l.DDEviesti_KL_VT, u"A1");
             EXPECT_EQ(l.DDEviesti_KLNRO, u"") << "an answer clears the argument fields too";
         }},
        {V(u"POISTAKASVULOHKO,E"), false, [](const IDDELinkki &) {}},
        {V(u"VALITSEMAANÄYTE,O,N7,b"), true, [](const IDDELinkki &l) { EXPECT_EQ(l.DDEviesti_nayte, u"N7,b"); }},
        {QStringLiteral("LUEPERUSLOHKOT"), true, [](const IDDELinkki &) {}},
        {QStringLiteral("LUEKASVULOHKOT,x"), true, [](const IDDELinkki &) {}},
        {QStringLiteral("LUEPARTIEDOSTOT,PAP"), false, [](const IDDELinkki &) {}},
        {V(u"NOUDAWFS,O,2025,WFS_TILTUNLOHKOT,WFS_PERUSLOHKOT"), true,
         [](const IDDELinkki &l) {
             EXPECT_EQ(l.DDEviesti_WFS_vuosi, u"2025");
             EXPECT_TRUE(l.DDEviesti_WFS_TILTUNLOHKOT);
             EXPECT_TRUE(l.DDEviesti_WFS_PERUSLOHKOT);
         }},
        {V(u"NOUDAWFS,O,2025,XXXXXXXXXXXXXXXX,WFS_PERUSLOHKOT"), true,
         [](const IDDELinkki &l) {
             // The flag was set before the call, so false here shows that the answer clears it.
             // The other name is still found after the filler.
             EXPECT_FALSE(l.DDEviesti_WFS_TILTUNLOHKOT);
             EXPECT_TRUE(l.DDEviesti_WFS_PERUSLOHKOT);
         }},
        // "NOUDAWFS," is tried first; "NOUDAWFS2" does not match it.
        {V(u"NOUDAWFS2,O,2024,WFS_TILTUNKASVULOHKOT"), true,
         [](const IDDELinkki &l) {
             EXPECT_EQ(l.DDEviesti_WFS2_vuosi, u"2024");
             EXPECT_TRUE(l.DDEviesti_WFS2_TILTUNKASVULOHKOT);
             EXPECT_EQ(l.DDEviesti_WFS_vuosi, u"");
         }},
        {V(u"NOUDAWMS2,O,2025_01\\"), true,
         [](const IDDELinkki &l) { EXPECT_EQ(l.DDEviesti_WMS_hakemisto, u"2025_01\\"); }},
        {V(u"NOUDAWMS,O,kuvat"), true, [](const IDDELinkki &l) { EXPECT_EQ(l.DDEviesti_WMS_hakemisto, u"kuvat"); }},
        {V(u"NOUDAWMS,O,..\\..\\x\\"), true, [](const IDDELinkki &l) { EXPECT_EQ(l.DDEviesti_WMS_hakemisto, u""); }},
        {V(u"NOUDAWMS,O,/tmp/x"), true, [](const IDDELinkki &l) { EXPECT_EQ(l.DDEviesti_WMS_hakemisto, u""); }},
        {V(u"NOUDAWMS,O,C:x"), true, [](const IDDELinkki &l) { EXPECT_EQ(l.DDEviesti_WMS_hakemisto, u""); }},
        {V(u"NOUDAWMS,O,a\\b\\"), true, [](const IDDELinkki &l) { EXPECT_EQ(l.DDEviesti_WMS_hakemisto, u""); }},
        // The forest program's answers of the same shape.
        {V(u"LISÄÄMETSÄ,O,21,,3.5"), true,
         [](const IDDELinkki &l) {
             // The empty middle field keeps its place, so 3.5 is still read as the third value.
             EXPECT_EQ(l.DDEviesti_MRNRO, u"21");
             EXPECT_EQ(l.DDEviesti_sr_pa, u"3.5");
         }},
        {V(u"LISÄÄMETSÄKUVIO,O,22,K,K1,1.25"), true,
         [](const IDDELinkki &l) {
             EXPECT_EQ(l.DDEviesti_MKNRO, u"22");
             EXPECT_EQ(l.DDEviesti_MKtun, u"K");
             EXPECT_EQ(l.DDEviesti_MRNRO, u"7") << "a compartment answer leaves the edge number";
         }},
        {V(u"MUUTAMETSÄ,O,,2.5"), true, [](const IDDELinkki &l) { EXPECT_EQ(l.DDEviesti_sr_pa, u"2.5"); }},
        {V(u"POISTAMETSÄKUVIO,O"), true, [](const IDDELinkki &) {}},
        {V(u"METSÄ,O,1"), false, [](const IDDELinkki &) {}},
        // Any other line: the wait ends with nothing set.
        {QStringLiteral("LUEYHTEISETINI"), false, [](const IDDELinkki &l) { EXPECT_EQ(l.DDEviesti_PLNRO, u""); }},
        {QString(), false, [](const IDDELinkki &) {}},
        {QStringLiteral("12,45678LISÄÄPERUSLOHKO,O,12"), false, [](const IDDELinkki &) {}},
    };
    for (const Rivi &r : rivit) {
        SCOPED_TRACE(r.vastaus.toStdString());
        // A fresh link for each row keeps one answer's fields from passing the next row's checks.
        Kentat l;
        // Starts from the opposite of the expected status, so a reader that never wrote it would
        // fail the row.
        l.DDEviesti_nappi = !r.nappi;
        l.DDEviesti_WFS_TILTUNLOHKOT = true;
        DDELueVastaus(r.vastaus, l);
        EXPECT_EQ(l.DDEviesti_nappi, r.nappi);
        EXPECT_EQ(l.DDEviesti_vl_pa, u"5.25") << "our area is never cleared";
        // Holds for unknown words and the empty line too, so the clearing does not depend on the
        // answer being recognised.
        EXPECT_EQ(l.DDEviesti_vuosi, u"");
        r.tarkista(l);
    }
}

TEST_F(DDEText, PartFileAnswerNamesItsKind)
{
    Kentat l;
    TDDEVastaus v = DDELueVastaus(QStringLiteral("LUEPARTIEDOSTOT,PAKX"), l);
    EXPECT_TRUE(v.lajiPilkku);
    // The kind is the three characters after the comma; the X that follows is ignored.
    EXPECT_EQ(v.laji, u"PAK");
    v = DDELueVastaus(QStringLiteral("LUEPARTIEDOSTOT"), l);
    EXPECT_EQ(v.sana, u"LUEPARTIEDOSTOT");
    // Tells a bare word apart from one that is followed by a kind.
    EXPECT_FALSE(v.lajiPilkku);
}

TEST_F(DDEText, SiblingCommandsWhileIdle)
{
    const QString linkki = QStringLiteral("Pelto.PAR");
    struct Rivi {
        const char *rivi;
        TDDEKomento tulos;
    };
    // The word has to start the line, and LUEYHTEISETINI may have more text after a comma.
    // TEEPARLINKKI counts only when it names our own link file, compared without regard to case.
    const Rivi rivit[] = {
        {"LUEYHTEISETINI", TDDEKomento::LueYhteiset},
        {"LUEYHTEISETINI,x", TDDEKomento::LueYhteiset},
        {"TEEPARLINKKI,pelto.par", TDDEKomento::TeeParLinkki},
        {"TEEPARLINKKI,muu.par", TDDEKomento::Ei},
        {"TEEPARLINKKI", TDDEKomento::Ei},
        {"AKTIVOIVELMORA", TDDEKomento::AktivoiVelmora},
        {"xLUEYHTEISETINI", TDDEKomento::Ei},
        {"", TDDEKomento::Ei},
    };
    for (const Rivi &r : rivit)
        EXPECT_EQ(DDESisaanTuleva(QString::fromUtf8(r.rivi), linkki), r.tulos) << r.rivi;
    // The case-blind comparison has to cover Ä and Ö as well, not just the ASCII letters.
    EXPECT_EQ(DDESisaanTuleva(QStringLiteral("TEEPARLINKKI,ÄÖ.par"), QStringLiteral("äö.PAR")), TDDEKomento::TeeParLinkki);
}

TEST_F(DDEText, FramesAreReadWholeAndOversizedOnesRefused)
{
    vl::TDdeKehysLukija lukija;
    // Two frames back to back, 21 and 5 bytes long, as a stream may deliver them.
    const QByteArray kaksi = vl::DdeKehys(QStringLiteral("LUEYHTEISETINI\r\nX")) + vl::DdeKehys(QStringLiteral("Ä"));
    QString k;
    // Three bytes do not even complete the length prefix, so the reader must keep them and ask for
    // more.
    lukija.Lisaa(kaksi.left(3));
    EXPECT_EQ(lukija.Seuraava(k), vl::TDdeKehysLukija::Tulos::Kesken);
    lukija.Lisaa(kaksi.mid(3));
    ASSERT_EQ(lukija.Seuraava(k), vl::TDdeKehysLukija::Tulos::Valmis);
    // The pair \r\n counts as one line end, so no empty line appears between the two commands.
    EXPECT_EQ(vl::DdeRivit(k), QStringList({QStringLiteral("LUEYHTEISETINI"), QStringLiteral("X")}));
    // The second frame was already buffered by the same Lisaa call; Seuraava hands out one frame
    // per call, so a caller repeats it until Kesken.
    ASSERT_EQ(lukija.Seuraava(k), vl::TDdeKehysLukija::Tulos::Valmis);
    EXPECT_EQ(k, u"Ä");
    EXPECT_EQ(lukija.Seuraava(k), vl::TDdeKehysLukija::Tulos::Kesken);

    vl::TDdeKehysLukija iso;
    // Read lowest byte first, this is 1 + 65536. The length alone is enough to refuse the frame,
    // before any of its text has arrived.
    iso.Lisaa(QByteArray("\x01\x00\x01\x00", 4)); // 65537
    EXPECT_EQ(iso.Seuraava(k), vl::TDdeKehysLukija::Tulos::Virhe);
    // A lone \r also ends a line, and a closing \n adds no empty line after it.
    EXPECT_EQ(vl::DdeRivit(QStringLiteral("a\rb\n")), QStringList({QStringLiteral("a"), QStringLiteral("b")}));
}

} // namespace
