// The administration's WFS GML files: the reader, the letter rewrite, the folders and the
// growth-parcel fetch against the recording sibling link and main window.
#include "link/vl_hkl.h"
#include "link/vl_wfs.h"
#include "model/vl_asetukset.h"
#include "model/vl_kopiot.h"
#include "model/vl_kuviot.h"
#include "model/vl_peruskasvulohko.h"
#include "model/vl_state.h"
#include "model/vl_taso.h"
#include "model/vl_tasot.h"
#include "model/vl_Undo.h"
#include "model/vl_viestit.h"
#include "platform/vl_codec.h"
#include "support/vl_fake_link.h"
#include "support/vl_fake_messages.h"
#include "support/vl_testenv.h"

#include <QDir>
#include <QFile>

#include <functional>

#include <gtest/gtest.h>

using namespace vl_test;

namespace {

// The first corner is repeated at the end so that the ring is closed. nelio(200, 0, 50) gives
// "200,0 250,0 250,50 200,50 200,0", which is five points and not four.
QString nelio(int x, int y, int s)
{
    return QStringLiteral("%1,%2 %3,%2 %3,%4 %1,%4 %1,%2").arg(x).arg(y).arg(x + s).arg(y + s);
}

// One feature member with the properties (already as elements) and the rings given.
QString piirre(const QString &ominaisuudet, const QString &ulko, const QString &sisa = QString(),
               const QString &geometria = QStringLiteral("gml:Polygon"))
{
    // The texts go into the markup as they are, without escaping, so a caller can pass whole
    // elements but must not pass a bare & or < as a value.
    QString g = QStringLiteral("<gml:outerBoundaryIs><gml:LinearRing><gml:coordinates>") + ulko +
                QStringLiteral("</gml:coordinates></gml:LinearRing></gml:outerBoundaryIs>");
    // An empty inner ring leaves the whole innerBoundaryIs element out, so the default is a
    // feature with one ring and not one with an empty hole.
    if (!sisa.isEmpty())
        g += QStringLiteral("<gml:innerBoundaryIs><gml:LinearRing><gml:coordinates>") + sisa +
             QStringLiteral("</gml:coordinates></gml:LinearRing></gml:innerBoundaryIs>");
    // The geometry name goes into both the opening and the closing tag. Passing another name than
    // gml:Polygon therefore changes the kind of geometry and the XML stays well formed.
    return QStringLiteral("<gml:featureMember><mavi:F>") + ominaisuudet + QStringLiteral("<mavi:GEOLOC><") + geometria +
           u'>' + g + QStringLiteral("</") + geometria + QStringLiteral("></mavi:GEOLOC></mavi:F></gml:featureMember>\n");
}

QByteArray dokumentti(const QString &piirteet)
{
    // The root declares the wfs, gml and mavi prefixes that the features use. Tests that need
    // damaged input cut or edit the finished bytes.
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<wfs:FeatureCollection xmlns:wfs=\"w\" "
                           "xmlns:gml=\"g\" xmlns:mavi=\"m\">\n") +
            piirteet + QStringLiteral("</wfs:FeatureCollection>\n"))
        .toUtf8();
}

QString pl(const char *nro, const char *nimi, const char *ala, const char *vv, const char *lisa = "")
{
    QString s = QStringLiteral("<mavi:PLOHKONRO>%1</mavi:PLOHKONRO><mavi:PLOHKONIMI>%2</mavi:PLOHKONIMI>"
                               "<mavi:DIGIPALA>%3</mavi:DIGIPALA>")
                    .arg(QString::fromUtf8(nro), QString::fromUtf8(nimi), QString::fromUtf8(ala));
    // An empty vv leaves the VUOSIVAIHE element out altogether, as opposed to writing it empty.
    // The test of a feature without a state depends on this.
    if (*vv)
        s += QStringLiteral("<mavi:VUOSIVAIHE>%1</mavi:VUOSIVAIHE>").arg(QString::fromUtf8(vv));
    // The extra text is appended as raw elements after the standard ones, for properties such as
    // VIRHEKOODI that only some features have.
    return s + QString::fromUtf8(lisa);
}

QString teksti(const std::function<void()> &viesti)
{
    // The message function runs under a recorder of its own, so a test can compare with the text
    // the program really shows and need not repeat it here. If no message comes, the result is an
    // empty string.
    MessageRecorder r;
    viesti();
    return r.count() ? r.last().Msg : QString();
}

void kirjoita(const QString &tied, const QByteArray &b)
{
    // The parent folders are made first, so a test can write straight into a subfolder that does
    // not exist yet.
    QDir().mkpath(QFileInfo(tied).absolutePath());
    QFile f(tied);
    // A failed ASSERT returns from this helper only, and the calling test goes on. The file is
    // closed when f goes out of scope, so the content can be read as soon as the call returns.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
}

QByteArray lue(const QString &tied)
{
    QFile f(tied);
    // A missing file and an empty one both give an empty array. Comparing with non-empty content
    // therefore also proves that the file still exists.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class WFSTest : public GlobalsTest {};

TEST_F(WFSTest, BaseParcelsAreReadByTheMapStateWithTheirAreaNameAndRing)
{
    const QByteArray d = dokumentti(piirre(pl("1234567890", " Kotipelto ", "254", "2025.1"), nelio(0, 0, 100)) +
                                    piirre(pl("1234567891", "Aho", "1000", "2025.2", "<mavi:VIRHEKOODI>F</mavi:VIRHEKOODI>"),
                                           nelio(200, 0, 50)) +
                                    // No VUOSIVAIHE of its own: nothing carries over, so no state.
                                    piirre(pl("1234567892", "Niitty", "1000", ""), nelio(400, 0, 50)) +
                                    // Another geometry than a polygon first: skipped.
                                    piirre(pl("1234567893", "Viiva", "1000", "2025.2"), nelio(0, 0, 10), QString(),
                                           QStringLiteral("gml:LineString")));
    // The last argument picks the state by the digit after the point in VUOSIVAIHE: '1' takes
    // "2025.1" and drops the two features marked "2025.2" as well as the one with no state.
    const TTikeLuku kevat = LueWFSGML(d, TWFSLaji::Peruslohkot, QLatin1Char('1'));
    ASSERT_EQ(kevat.Tila, TTikeTila::OK);
    ASSERT_EQ(kevat.Lohkot.size(), 1u);
    const Tperuslohko &L = kevat.Lohkot[0];
    EXPECT_EQ(L.peruslohkotunnus, u"1234567890");
    // The name was written with a space on both sides, and the reader trims them.
    EXPECT_EQ(L.peruslohkonimi, u"Kotipelto");
    // DIGIPALA is a whole number that is shown divided by a hundred with two decimals: 254 becomes
    // 2.54, and 1000 further down becomes 10.00.
    EXPECT_EQ(L.peruslohkoala, u"2.54");
    EXPECT_EQ(L.paivays, u"2025.1");
    ASSERT_EQ(L.alueList.size(), 1u);
    // The closing point is kept, so a square has five points. The size is asserted before the
    // points are indexed below.
    ASSERT_EQ(L.alueList[0].size(), 5u);
    for (const XYZ_Type &p : L.alueList[0]) {
        EXPECT_EQ(p.T, 1);
        EXPECT_EQ(p.Z, 0);
    }
    EXPECT_EQ(L.alueList[0][2].X, 100);
    EXPECT_EQ(L.alueList[0][2].Y, 100);
    // The label point falls in the middle of the square: corners at 0 and 100 give 50 on both
    // axes.
    EXPECT_EQ(L.tunnusX, 50);
    EXPECT_EQ(L.tunnusY, 50);

    const TTikeLuku kesa = LueWFSGML(d, TWFSLaji::Peruslohkot, QLatin1Char('2'));
    // This count also guards the two skipped features. Niitty would appear here if it inherited
    // "2025.2" from Aho before it, and Viiva has the right state but the wrong geometry.
    ASSERT_EQ(kesa.Lohkot.size(), 1u);
    EXPECT_EQ(kesa.Lohkot[0].peruslohkotunnus, u"1234567891");
    // Error code F adds the suffix to the name, and the space at its end is part of the expected
    // text.
    EXPECT_EQ(kesa.Lohkot[0].peruslohkonimi, u"Aho (passivoitu) ");
    EXPECT_EQ(kesa.Lohkot[0].peruslohkoala, u"10.00");
}

TEST_F(WFSTest, EachFeatureStartsWithEmptyProperties)
{
    // A WFS leaves null properties out: the second feature's name, error code and growth
    // identifier must not come from the first.
    const QByteArray d = dokumentti(
        piirre(pl("1", "Eka", "100", "2025.2", "<mavi:VIRHEKOODI>F</mavi:VIRHEKOODI><mavi:KLTUNNUS>A</mavi:KLTUNNUS>"
                                               "<mavi:PLTUNNUS>1</mavi:PLTUNNUS><mavi:KASVI>Ohra</mavi:KASVI>"),
               nelio(0, 0, 10)) +
        piirre(QStringLiteral("<mavi:PLOHKONRO>2</mavi:PLOHKONRO><mavi:VUOSIVAIHE>2025.2</mavi:VUOSIVAIHE>"
                              "<mavi:PLTUNNUS>2</mavi:PLTUNNUS>"),
               nelio(20, 0, 10)));
    // No state is given here, and both features are read.
    const TTikeLuku P = LueWFSGML(d, TWFSLaji::Peruslohkot);
    ASSERT_EQ(P.Lohkot.size(), 2u);
    EXPECT_EQ(P.Lohkot[1].peruslohkonimi, u"");
    // A missing area gives "0.00" and not an empty text, unlike the missing name above.
    EXPECT_EQ(P.Lohkot[1].peruslohkoala, u"0.00");
    // The same bytes are read again as growth parcels, where the identifier is PLTUNNUS followed
    // by KLTUNNUS: "1" and "A" give "1A". The second feature has no KLTUNNUS, so a leftover "A"
    // would show up as "2A".
    const TTikeLuku K = LueWFSGML(d, TWFSLaji::Kasvulohkot);
    ASSERT_EQ(K.Lohkot.size(), 2u);
    EXPECT_EQ(K.Lohkot[0].peruslohkotunnus, u"1A");
    EXPECT_EQ(K.Lohkot[0].kasvi, u"Ohra");
    EXPECT_EQ(K.Lohkot[1].peruslohkotunnus, u"2");
    EXPECT_EQ(K.Lohkot[1].kasvi, u"");
}

TEST_F(WFSTest, GrowthParcelsJoinTheirIdentifiersAndKeepTheirFields)
{
    const QByteArray d = dokumentti(piirre(
        QStringLiteral("<mavi:PLTUNNUS>999</mavi:PLTUNNUS><mavi:PERUSLOHKO>1234567890</mavi:PERUSLOHKO>"
                       "<mavi:KLTUNNUS>A</mavi:KLTUNNUS><mavi:VUOSI>2024</mavi:VUOSI><mavi:TILTU>123</mavi:TILTU>"
                       "<mavi:KASVI>Kaura</mavi:KASVI><mavi:LAJIKE>Roope</mavi:LAJIKE><mavi:LUOMU>E</mavi:LUOMU>"
                       "<mavi:PINTA_ALA>5.20</mavi:PINTA_ALA><mavi:ONEKOLALA>0</mavi:ONEKOLALA><mavi:DIGIPALA>52000</mavi:DIGIPALA>"),
        nelio(0, 0, 100), nelio(40, 40, 10)));
    const TTikeLuku K = LueWFSGML(d, TWFSLaji::Kasvulohkot);
    ASSERT_EQ(K.Lohkot.size(), 1u);
    const Tperuslohko &L = K.Lohkot[0];
    EXPECT_EQ(L.peruslohkotunnus, u"1234567890A"); // the later of PLTUNNUS and PERUSLOHKO
    EXPECT_EQ(L.kasvulohkotunnus, u"A");
    EXPECT_EQ(L.vuosi, u"2024");
    EXPECT_EQ(L.tiltu, u"123");
    EXPECT_EQ(L.kasvi, u"Kaura");
    EXPECT_EQ(L.lajike, u"Roope");
    EXPECT_EQ(L.luomu, u"E");
    EXPECT_EQ(L.pinta_ala, u"5.20");
    EXPECT_EQ(L.onekolala, u"0");
    // Only DIGIPALA is scaled, from 52000 to 520.00. PINTA_ALA above already has its decimals and
    // is passed on as text.
    EXPECT_EQ(L.peruslohkoala, u"520.00");
    EXPECT_EQ(L.alueList.size(), 2u); // the outer ring and the hole, joined when built
}

TEST_F(WFSTest, CoordinatesSplitOnAnyWhiteSpaceAndKeepARepeatedLastVertex)
{
    // Besides the white space, the rows fix three rules. A third number in a tuple is dropped, a
    // part that is missing or not a number counts as 0 (so "7" gives 7,0), and an empty text gives
    // an empty ring and not a single point at the origin.
    struct Rivi {
        const char *teksti;
        std::vector<std::pair<int, int>> pisteet;
    } rivit[] = {
        {"0,0 100,0 100,100 0,0", {{0, 0}, {100, 0}, {100, 100}, {0, 0}}},
        {"  0,0  100,0\t100,100\n0,0 ", {{0, 0}, {100, 0}, {100, 100}, {0, 0}}},
        {"0,0,5 100,0,5 100,100,5", {{0, 0}, {100, 0}, {100, 100}}},
        {"0,0 100,0 100,0", {{0, 0}, {100, 0}, {100, 0}}},
        {"x,y 7", {{0, 0}, {7, 0}}},
        {"", {}},
    };
    for (const Rivi &r : rivit) {
        const TRengas R = WFSKoordinaatit(QString::fromUtf8(r.teksti));
        // The sizes must agree before the loop, which indexes the expected points by the length of
        // the result.
        ASSERT_EQ(R.size(), r.pisteet.size()) << r.teksti;
        for (size_t i = 0; i < R.size(); ++i) {
            EXPECT_EQ(R[i].X, r.pisteet[i].first) << r.teksti;
            EXPECT_EQ(R[i].Y, r.pisteet[i].second) << r.teksti;
        }
    }
}

TEST_F(WFSTest, DoctypeDamageAndAForeignPrefixGiveNoParcels)
{
    // The intact document is read first as a control, so that the empty results below come from
    // the change made to it and not from the document itself.
    const QByteArray hyva = dokumentti(piirre(pl("1", "A", "100", "2025.2"), nelio(0, 0, 10)));
    EXPECT_EQ(LueWFSGML(hyva, TWFSLaji::Peruslohkot).Lohkot.size(), 1u);
    const TTikeLuku doc = LueWFSGML("<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY e \"x\">]><r>&e;</r>", TWFSLaji::Peruslohkot);
    EXPECT_EQ(doc.Tila, TTikeTila::XMLVirhe);
    EXPECT_EQ(doc.VirheTeksti, u"DOCTYPE");
    // Half of the bytes end inside the only feature, before its geometry. The result must be an
    // error and not an OK with an empty list.
    const TTikeLuku katki = LueWFSGML(hyva.left(hyva.size() / 2), TWFSLaji::Peruslohkot);
    EXPECT_EQ(katki.Tila, TTikeTila::XMLVirhe);
    EXPECT_TRUE(katki.Lohkot.empty());
    QByteArray vieras = hyva;
    // The declaration xmlns:mavi has no colon after the name and is left as it was, so the ms
    // prefix is undeclared. The reader must still report OK and simply find no properties it
    // knows.
    vieras.replace("mavi:", "ms:");
    const TTikeLuku v = LueWFSGML(vieras, TWFSLaji::Peruslohkot);
    EXPECT_EQ(v.Tila, TTikeTila::OK);
    EXPECT_TRUE(v.Lohkot.empty());
}

TEST_F(WFSTest, LetterRewriteTouchesOnlyFilesThatAreNotUtf8)
{
    // The first six bytes each become one plain letter while FC and 8A stay, so the length remains
    // 10. The whole text counts as not UTF-8 as soon as its bytes do not form valid sequences.
    const QByteArray cp = QByteArray("\xE4\xE5\xC4\xC5\xF6\xD6\xFC\x8A x", 10);
    EXPECT_EQ(KorvaaSkanditTavut(cp), QByteArray("aaAAoO\xFC\x8A x", 10));
    const QByteArray utf8 = QStringLiteral("Šärkä Žč Öö").toUtf8();
    EXPECT_EQ(KorvaaSkanditTavut(utf8), utf8);
    EXPECT_EQ(KorvaaSkanditTavut("plain"), QByteArray("plain"));

    const QString kansio = tempDir();
    const QString a = kansio + QStringLiteral("/a.XML"), b = kansio + QStringLiteral("/b.XML");
    kirjoita(a, cp);
    kirjoita(b, utf8);
    // The result tells whether the file could be handled, not whether it was changed: the
    // rewritten a.XML and the untouched b.XML both give true, and only the missing file below
    // gives false.
    EXPECT_TRUE(Korvaa_skandit(a));
    EXPECT_TRUE(Korvaa_skandit(b));
    EXPECT_EQ(lue(a), QByteArray("aaAAoO\xFC\x8A x", 10));
    EXPECT_EQ(lue(b), utf8);
    QString syy;
    EXPECT_FALSE(Korvaa_skandit(kansio + QStringLiteral("/none.XML"), &syy));
}

TEST_F(WFSTest, FoldersFollowTheMapsFolderAndOnlyTheirXmlFilesAreEmptied)
{
    TState s;
    // The folder functions take the map folder from this global. It points to a local variable, so
    // it has to be cleared again before the test ends.
    g_State = &s;
    const QString juuri = tempDir();
    s.Kartta_DIR = juuri;
    EXPECT_EQ(WFSKansio(1), juuri + QStringLiteral("/WFS"));
    EXPECT_EQ(WFSKansio(2), juuri + QStringLiteral("/WFS2"));
    // Once a kartat subfolder exists, both WFS folders are placed under it. The same calls give
    // another path than before although Kartta_DIR has not changed.
    QDir().mkpath(juuri + QStringLiteral("/kartat"));
    EXPECT_EQ(WFSKansio(1), juuri + QStringLiteral("/kartat/WFS"));
    EXPECT_EQ(WFSKansio(2), juuri + QStringLiteral("/kartat/WFS2"));
    s.Kartta_DIR.clear();
    EXPECT_EQ(WFSKansio(1), QString()); // never the root's \WFS

    const QString wfs = juuri + QStringLiteral("/kartat/WFS");
    kirjoita(wfs + QStringLiteral("/b.XML"), "b");
    kirjoita(wfs + QStringLiteral("/A.xml"), "a");
    kirjoita(wfs + QStringLiteral("/muistio.txt"), "oma");
    kirjoita(wfs + QStringLiteral("/ala/c.XML"), "c");
    // The extension matches in either case and the list is in name order, although b.XML was
    // written first. The text file and the file in the subfolder are left out.
    EXPECT_EQ(WFSTiedostot(wfs), QStringList({wfs + QStringLiteral("/A.xml"), wfs + QStringLiteral("/b.XML")}));
    EXPECT_TRUE(TyhjennaWFSKansio(wfs));
    EXPECT_TRUE(WFSTiedostot(wfs).isEmpty());
    EXPECT_EQ(lue(wfs + QStringLiteral("/muistio.txt")), "oma");
    EXPECT_EQ(lue(wfs + QStringLiteral("/ala/c.XML")), "c");
    // A folder of another name is never emptied.
    kirjoita(juuri + QStringLiteral("/kartat/x.XML"), "x");
    EXPECT_FALSE(TyhjennaWFSKansio(juuri + QStringLiteral("/kartat")));
    EXPECT_EQ(lue(juuri + QStringLiteral("/kartat/x.XML")), "x");
    g_State = nullptr;
}

TEST_F(WFSTest, GrowthIdentifierMatchesWholeAndTheFirstLineWins)
{
    const QList<TSRKasvulohko> rivit = {{"7", "123456789", "0A"}, {"8", "1234567890", "A"}, {"9", "1234567890", "A"},
                                        {"10", "1234567890", "AB"}};
    // The two identifier fields of a row are joined and compared with the whole text. Rows 7, 8
    // and 9 all give "1234567890A", so the order of the list decides.
    const TSRKasvulohko *r = Hae_SRKasvulohko(rivit, QStringLiteral("1234567890A"));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Linkki, u"7"); // "123456789" + "0A" is the same identifier, and it comes first
    r = Hae_SRKasvulohko(rivit, QStringLiteral("1234567890AB"));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Linkki, u"10");
    EXPECT_EQ(Hae_SRKasvulohko(rivit, QStringLiteral("1234567890C")), nullptr);
}

TEST_F(WFSTest, NamesListsAndCommandNames)
{
    EXPECT_EQ(HKL_PL_TasonNimi(QDate(2025, 3, 5)), u"Peruslohkot (Vipu 5.3.2025)");
    EXPECT_EQ(HKL_KL_TasonNimi(2024, QDate(2025, 3, 5)), u"Kasvulohkot 2024 (Vipu 5.3.2025)");
    // The line breaks after each fourth identifier, and the comma stays at the end of the broken
    // line.
    EXPECT_EQ(HKL_Puuttuvat({"1A", "1B", "1C", "1D", "2A", "2B"}), u"1A, 1B, 1C, 1D,\n2A, 2B");
    EXPECT_EQ(HKL_Puuttuvat({"1A"}), u"1A");
    const QString etu = QStringLiteral("LISÄÄPERUSLOHKO,5.25,1234567890,");
    // Control characters are removed and not replaced by spaces, while the comma in the name is
    // kept.
    EXPECT_EQ(HKL_KomentoNimi(QStringLiteral("Pel\rto\n\t,2\x01"), etu), u"Pelto,2");
    const QString pitka = HKL_KomentoNimi(QString(200, QLatin1Char('x')), etu);
    // The limit covers the prefix and the name together. The prefix takes 32 characters, so the
    // 200 letters are cut to 68.
    EXPECT_EQ(etu.size() + pitka.size(), 100);
}

// ---- The growth-parcel fetch -------------------------------------------------------------------

class HKLTest : public GlobalsTest {
protected:
    void SetUp() override
    {
        // The base class sets up first; the folder and the globals are put in place on top of
        // that, before any test calls hkl.
        GlobalsTest::SetUp();
        juuri = tempDir();
        state.Kartta_DIR = juuri;
        state.Tila_DIR = juuri + QStringLiteral("/tila");
        g_State = &state;
        g_Tasot = &tasot;
        KL = tasot.AddTaso(std::make_unique<TTaso>());
        KL->Data.Tyyppi = 2024;
        KL->Data.Nimi = QStringLiteral("Kasvulohkot 2024");
        // A nonzero Status2 makes this the layer that the parcels go to. With 0 the fetch stops at
        // once, as the last test shows.
        KL->Status2 = 1;
        vanha = KL->AddKuvio(std::make_unique<TKuvio>());
        Asetus_Linkki = true;
        // The date is fixed because it ends up in the layer's new name, which the tests compare as
        // text.
        hkl.Tanaan = [] { return QDate(2025, 3, 5); };
        // Five lines come before the records. In a record the first field is the link number that
        // a figure gets, and the next two make up the identifier: "1234567890" and "A" lead to 41.
        kirjoita(state.Tila_DIR + QStringLiteral("/srkasvulohkot.dat"), "1\n2\n3\n4\n5\n41;1234567890;A;x\n42;1234567890;B;x\n");
    }
    void TearDown() override
    {
        // The undo steps act on figures owned by tasot, so they are dropped while the layers still
        // exist. The globals are then reset because they point to members of this fixture.
        g_UndoStack.Clear();
        g_Tasot = nullptr;
        g_State = nullptr;
    }
    // The sibling's answers: NOUDAWFS2 of the year (the file written first), then the list.
    void vastaa(const QString &vuosi, const QByteArray &gml)
    {
        // The file is written when the answer is given and not when it is queued, so it appears
        // only after the request has been sent. The year and the content are captured by value
        // because the lambda runs after this function has returned.
        link.Vastaukset.push_back([this, vuosi, gml](IDDELinkki &l) {
            kirjoita(juuri + QStringLiteral("/WFS2/WFS_Tiltun_kasvulohkot_") + vuosi + QStringLiteral(".XML"), gml);
            FakeDDELinkki::Rivi(QStringLiteral("00000000NOUDAWFS2,O,") + vuosi + QStringLiteral(",WFS_TILTUNKASVULOHKOT"))(l);
        });
        link.Vastaukset.push_back(FakeDDELinkki::Rivi(QStringLiteral("LUEKASVULOHKOT")));
    }
    std::vector<TKuvio *> naytetyt() const
    {
        // A replaced figure stays in the layer as hidden, so the number of figures says nothing
        // about what the map shows. The pointers are borrowed from the layer, in its own order.
        std::vector<TKuvio *> k;
        for (const auto &K : KL->Kuviot)
            if (!K->GetHide())
                k.push_back(K.get());
        return k;
    }
    QByteArray kasvu(const char *kl, int x, const QString &lisarengas = QString()) const
    {
        const QString o = QStringLiteral("<mavi:PLTUNNUS>1234567890</mavi:PLTUNNUS><mavi:KLTUNNUS>%1</mavi:KLTUNNUS>"
                                         "<mavi:PINTA_ALA>1.00</mavi:PINTA_ALA>")
                              .arg(QString::fromUtf8(kl));
        // The extra ring becomes a second feature with the same identifiers, not a hole in the
        // first one.
        QString p = piirre(o, nelio(x, 0, 100));
        if (!lisarengas.isEmpty())
            p += piirre(o, lisarengas);
        return dokumentti(p);
    }

    QString juuri;
    TState state;
    TTasot tasot;
    // KL and vanha point into tasot, which owns the layer and its figures.
    TTaso *KL = nullptr;
    TKuvio *vanha = nullptr;
    Tvl_hkl hkl;
    FakeDDELinkki link;
    FakeKarttaIkkuna ikkuna;
};

TEST_F(HKLTest, FetchReplacesTheLayersParcelsAsOneUndoStep)
{
    QByteArray gml = kasvu("A", 0);
    // The closing tag is swapped for more features followed by the same tag, which adds them to
    // the collection and keeps the document well formed.
    gml.replace("</wfs:FeatureCollection>",
                piirre(QStringLiteral("<mavi:PLTUNNUS>1234567890</mavi:PLTUNNUS><mavi:KLTUNNUS>B</mavi:KLTUNNUS>"),
                       nelio(200, 0, 100), nelio(350, 0, 30)) // a second ring outside the first: two figures
                        .toUtf8() +
                    piirre(QStringLiteral("<mavi:PLTUNNUS>1234567890</mavi:PLTUNNUS><mavi:KLTUNNUS>B</mavi:KLTUNNUS>"),
                           nelio(500, 0, 50))
                        .toUtf8() +
                    piirre(QStringLiteral("<mavi:PLTUNNUS>55</mavi:PLTUNNUS><mavi:KLTUNNUS>C</mavi:KLTUNNUS>"),
                           nelio(900, 0, 50))
                        .toUtf8() +
                    "</wfs:FeatureCollection>");
    vastaa(QStringLiteral("2024"), gml);
    MessageRecorder viestit;
    viestit.answer({mrYes, mrYes}); // fetch? replace the layer's parcels?
    hkl.nouda_hkl();
    // The first request fetches the file for the layer's year, and the second asks for the parcel
    // list that the identifiers are looked up in.
    ASSERT_EQ(link.Lahetykset().size(), 2u);
    EXPECT_EQ(link.Lahetykset()[0].event, u"NOUDAWFS2");
    EXPECT_EQ(link.Lahetykset()[0].viesti, u"2024");
    EXPECT_EQ(link.Lahetykset()[1].event, u"KIRJOITAKASVULOHKOT");
    EXPECT_EQ(link.Lahetykset()[1].viesti, u"2024");
    EXPECT_EQ(viestit.texts(), QStringList({teksti([] { Msg_Nouda_KL_VIPU(); }), teksti([] { Msg_Korvataanko_Hallinnon_KL(); })}));
    ASSERT_EQ(ikkuna.Viestit.size(), 2);
    EXPECT_EQ(ikkuna.Viestit[0], u"Hallinnon lohkojen nouto onnistui");
    EXPECT_EQ(ikkuna.Viestit[1], u"Seuraavia kasvulohkoja ei tuoda kartalle,\nkoska niitä ei löydy Sarkamosta:\n\n55C\n\n"
                                 u"Nouda tarvittaessa hallinnon lohkotiedot ensin Sarkamoon.");
    EXPECT_EQ(KL->Data.Nimi, u"Kasvulohkot 2024 (Vipu 5.3.2025)");
    EXPECT_TRUE(vanha->GetHide());
    // A, both rings of the first record of B and the second record of B; not C.
    const std::vector<TKuvio *> uudet = naytetyt();
    // One figure for A, two for the first record of B and one for its second record make four.
    // Parcel 55C has no row in the list and is only named in the message.
    ASSERT_EQ(uudet.size(), 4u);
    QStringList linkit;
    for (TKuvio *k : uudet) {
        EXPECT_EQ(k->KuvioTyyppi, u"PERUSKASVU");
        linkit << k->KuvioLinkki;
    }
    EXPECT_EQ(linkit, QStringList({"41", "42", "42", "42"}));
    // Hiding the old figure, adding the four new ones and renaming the layer must go into a single
    // step, or one undo would leave the layer half replaced.
    ASSERT_EQ(g_UndoStack.Count(), 1);
    g_UndoStack.Undo();
    EXPECT_FALSE(vanha->GetHide());
    EXPECT_EQ(naytetyt(), std::vector<TKuvio *>{vanha});
    EXPECT_EQ(KL->Data.Nimi, u"Kasvulohkot 2024");
    g_UndoStack.Redo();
    // The pointers are compared, so redo has to bring back the same figure objects and not build
    // new ones.
    EXPECT_EQ(naytetyt(), uudet);
    EXPECT_EQ(KL->Data.Nimi, u"Kasvulohkot 2024 (Vipu 5.3.2025)");
}

TEST_F(HKLTest, AWrongYearAnEmptyOrDamagedFileLeaveTheLayerAsItWas)
{
    // An empty viesti means that the text is not compared, only that a message came. In the first
    // row the sibling answers with 2023 while the layer is for 2024.
    struct Tapaus {
        const char *nimi;
        QString vuosi;
        QByteArray gml;
        std::function<QString()> viesti;
    } tapaukset[] = {
        {"wrong year", QStringLiteral("2023"), kasvu("A", 0), [] { return teksti([] { Msg_Vaara_KL_Taso(QStringLiteral("2023")); }); }},
        {"exception report", QStringLiteral("2024"), "<?xml version=\"1.0\"?><ServiceExceptionReport/>", {}},
        {"damaged", QStringLiteral("2024"), kasvu("A", 0).left(200), {}},
        {"doctype", QStringLiteral("2024"), "<?xml version=\"1.0\"?><!DOCTYPE r><r/>", {}},
    };
    for (Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        link.Kutsut.clear();
        // A case that stops early can leave the list answer in the queue, where the next case
        // would take it as the reply to its first request.
        link.Vastaukset.clear();
        vastaa(t.vuosi, t.gml);
        MessageRecorder viestit;
        viestit.answer({mrYes, mrYes});
        hkl.nouda_hkl();
        EXPECT_EQ(naytetyt(), std::vector<TKuvio *>{vanha});
        // This counts hidden figures too, so a figure that was added and then hidden again would
        // also be noticed.
        EXPECT_EQ(KL->Kuviot.size(), 1u);
        EXPECT_EQ(KL->Data.Nimi, u"Kasvulohkot 2024");
        EXPECT_EQ(g_UndoStack.Count(), 0);
        ASSERT_EQ(viestit.count(), 3); // the two questions, then why nothing was imported
        if (t.viesti)
            EXPECT_EQ(viestit.last().Msg, t.viesti());
    }
}

TEST_F(HKLTest, ReadingAChosenFileAsksBeforeReplacingAndSendsTheLayersYear)
{
    const QString tied = juuri + QStringLiteral("/oma.XML");
    QByteArray gml = kasvu("A", 0);
    // A lone E4 byte before < is not valid UTF-8, so the file has to go through the letter rewrite
    // before it is parsed. The last line of the test finds the plain letter in the file itself.
    gml.replace("<mavi:PINTA_ALA>", "<mavi:KASVI>\xE4</mavi:KASVI><mavi:PINTA_ALA>"); // not UTF-8: rewritten
    kirjoita(tied, gml);
    // One answer is enough, since the file is already on disk and only the list is requested. It
    // is still in the queue after the refused round, which sends nothing.
    link.Vastaukset.push_back(FakeDDELinkki::Rivi(QStringLiteral("LUEKASVULOHKOT")));
    {
        MessageRecorder viestit;
        viestit.answer(mrNo);
        hkl.lue_hkl_tiedosto(tied);
        EXPECT_EQ(viestit.texts(), QStringList({teksti([] { Msg_Korvataanko_Hallinnon_KL(); })}));
        EXPECT_EQ(naytetyt(), std::vector<TKuvio *>{vanha});
        EXPECT_TRUE(link.Lahetykset().empty());
    }
    MessageRecorder viestit;
    viestit.answer(mrYes);
    hkl.lue_hkl_tiedosto(tied);
    ASSERT_EQ(link.Lahetykset().size(), 1u);
    EXPECT_EQ(link.Lahetykset()[0].event, u"KIRJOITAKASVULOHKOT");
    // The file carries no year of its own here, so the 2024 comes from the layer's Tyyppi.
    EXPECT_EQ(link.Lahetykset()[0].viesti, u"2024");
    ASSERT_EQ(naytetyt().size(), 1u);
    EXPECT_EQ(naytetyt()[0]->KuvioLinkki, u"41");
    EXPECT_TRUE(lue(tied).contains("<mavi:KASVI>a</mavi:KASVI>"));
}

TEST_F(HKLTest, AnEditLayerOfAnotherKindIsRefused)
{
    KL->Data.Tyyppi = Taso_PL;
    MessageRecorder viestit;
    hkl.nouda_hkl();
    EXPECT_EQ(viestit.texts(), QStringList({teksti([] { Msg_Hallinnon_KL_Vain_KL(); })}));
    // The layer still has the wrong kind, yet the message changes, so the check for a chosen layer
    // comes before the check of its kind.
    KL->Status2 = 0;
    viestit.clear();
    hkl.nouda_hkl();
    EXPECT_EQ(viestit.texts(), QStringList({teksti([] { Msg_Lisaystaso_Ei_Valittu(); })}));
    // Both refusals come before any contact with the sibling program, so the link has recorded no
    // call at all.
    EXPECT_TRUE(link.Kutsut.empty());
}

} // namespace
