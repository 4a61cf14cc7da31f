// The shapefile writer: byte layout of the three files, prefixing, rings, attributes, the export
// folders, a failed write, and a read-back by shapelib's tools and by the layer's own reader.
#include "exchange/vl_shape.h"
#include "tests/model/test_taso_apu.h"

#include "model/vl_shapefile.h"
#include "platform/vl_codec.h"
#include "platform/vl_format.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QtEndian>

#include <cstring>
#include <random>

using namespace vl_test;

namespace {

// The shapefile format mixes byte orders: file code, lengths and record numbers are big-endian,
// the rest little-endian. These helpers take any byte position, aligned or not, but do not check
// it, so the caller must know that the bytes are there.
int32_t be(const QByteArray &b, int pos) { return qFromBigEndian<int32_t>(b.constData() + pos); }
int32_t le(const QByteArray &b, int pos) { return qFromLittleEndian<int32_t>(b.constData() + pos); }
uint16_t le16(const QByteArray &b, int pos) { return qFromLittleEndian<uint16_t>(b.constData() + pos); }
// The bytes are put in order as an integer and then copied into the double. The copy keeps the bit
// pattern; a cast would convert the value.
double led(const QByteArray &b, int pos)
{
    const uint64_t u = qFromLittleEndian<uint64_t>(b.constData() + pos);
    double d;
    std::memcpy(&d, &u, 8);
    return d;
}

class ShapeKirjoitus : public TasoTest {
protected:
    // The base must be set up first, since it provides dir. Plain exports go to one folder and the
    // test sets to another, so a file in the wrong one shows up as missing. The date is fixed
    // because it is stored in the attribute file's header.
    void SetUp() override
    {
        TasoTest::SetUp();
        ulos = dir + QStringLiteral("/shape");
        testi = dir + QStringLiteral("/shapetest");
        QDir().mkpath(ulos);
        QDir().mkpath(testi);
        Asetus_Shape_Kansio = ulos;
        Asetus_Shapetesti_Kansio = testi;
        Shape_Paivays = [] { return QDate(2024, 5, 17); };
    }
    QByteArray tiedosto(const QString &kansio, const QString &nimi) const
    {
        return LueTiedosto(kansio + QLatin1Char('/') + nimi);
    }
    // A layer of kind 16 read from "<nimi>.shp".
    TTaso *shapeTaso(const QString &nimi, int32_t ShapeType)
    {
        TTaso *t = uusiTaso(nimi, Taso_SHP, nimi + QStringLiteral(".shp"));
        t->Shape.ShapeType = ShapeType;
        return t;
    }
    static QString shapelib(const QString &ohjelma, const QStringList &arg)
    {
        QProcess p;
        p.start(ohjelma, arg);
        // A tool that does not start or hangs for ten seconds gives an empty string, so the
        // caller's contains() checks fail instead of the test run standing still.
        if (!p.waitForFinished(10000)) {
            p.kill();
            p.waitForFinished();
            return QString();
        }
        return QString::fromLatin1(p.readAllStandardOutput()); // bytes as they are
    }
    QString ulos, testi;
};

TEST_F(ShapeKirjoitus, PointLayerWritesTheFileLengthsPrefixedPointsAndTheirAttributes)
{
    TTaso *t = shapeTaso(QStringLiteral("pisteet"), Shape_Point);
    // The prefix is put before the digits as text and is not added as an offset: 123456.78 becomes
    // 24123456.78, but 1 becomes 241.00.
    const std::pair<double, double> pisteet[] = {{123456.78, 12345.67}, {1, 2}, {3, 4}};
    for (auto [x, y] : pisteet) {
        TKuvio *k = t->AddKuvio(PisteKuvio(x, y));
        // The blanks around the number are there on purpose: the value has to be read and written
        // anew, right-aligned with two decimals.
        k->ShapeData = {QStringLiteral("kaivo"), QStringLiteral("  %1  ").arg(x, 0, 'f', 2),
                        QStringLiteral("%1").arg(y, 0, 'f', 2), QStringLiteral("5")};
    }
    t->AddKuvio(PisteKuvio(9, 9))->SetHide(); // hidden: not exported
    t->AddKuvio(ViivaKuvio({{0, 0}, {1, 1}})); // another kind: not in the point set

    const TShapeTulos r = Talleta_shape_file(*t, t->Shape.ShapeType);
    ASSERT_TRUE(r.Ok);
    const QByteArray shp = tiedosto(ulos, QStringLiteral("pisteet.shp"));
    const QByteArray shx = tiedosto(ulos, QStringLiteral("pisteet.shx"));
    // Lengths are in 16-bit words. The main file has 50 for the header and 4 + 10 for each of
    // three points, 92 in all; the index has 50 + 3 * 4 = 62. The header fields checked below hold
    // these same numbers.
    ASSERT_EQ(shp.size(), 92 * 2);
    ASSERT_EQ(shx.size(), 62 * 2);
    EXPECT_EQ(be(shp, 0), 9994);
    EXPECT_EQ(be(shp, 24), 92);
    EXPECT_EQ(be(shx, 24), 62);
    EXPECT_EQ(le(shp, 28), 1000);
    EXPECT_EQ(le(shp, 32), 1);
    EXPECT_EQ(shp.mid(68, 32), QByteArray(32, '\0'));
    // Record 1: number, content length 10, type, the prefixed point.
    EXPECT_EQ(be(shp, 100), 1);
    EXPECT_EQ(be(shp, 104), 10);
    // The X value is at byte 112: 100 of file header, 8 of record header and 4 of shape type.
    EXPECT_DOUBLE_EQ(led(shp, 112), 24123456.78);
    EXPECT_DOUBLE_EQ(led(shp, 120), 6712345.67);
    // Box over the prefixed points; index entries at words 50, 64, 78.
    EXPECT_DOUBLE_EQ(led(shp, 36), 241.0);
    EXPECT_DOUBLE_EQ(led(shp, 52), 24123456.78);
    EXPECT_EQ(shp.mid(36, 32), shx.mid(36, 32));
    EXPECT_EQ(be(shx, 100), 50);
    EXPECT_EQ(be(shx, 108), 64);
    EXPECT_EQ(be(shx, 116), 78);
    EXPECT_EQ(be(shx, 120), 10);

    const QByteArray dbf = tiedosto(ulos, QStringLiteral("pisteet.dbf"));
    // The version byte is followed by the date as years since 1900, month and day: 2024 is 124, or
    // 7c, then 05 and 11 for the 17th.
    EXPECT_EQ(dbf.left(4), QByteArray("\x03\x7c\x05\x11", 4));
    EXPECT_EQ(le(dbf, 4), 3);
    // The header is 32 bytes, four field descriptors of 32 and a closing byte, 161. A record is
    // the deletion mark, a text of 50 and three numbers of 12, 87.
    EXPECT_EQ(le16(dbf, 8), 161);
    EXPECT_EQ(le16(dbf, 10), 87);
    EXPECT_EQ(uint8_t(dbf[29]), 0x03); // Windows ANSI
    EXPECT_EQ(dbf.size(), 161 + 3 * 87); // no end-of-file byte
    // A descriptor has the name padded to 11 bytes, the type letter, four bytes of zero, the width
    // and the decimals. The length 18 is given because the literal holds zero bytes and would
    // otherwise end at the first one.
    EXPECT_EQ(dbf.mid(32, 32), QByteArray("TYYPPI\0\0\0\0\0C\0\0\0\0\x32\0", 18) + QByteArray(14, '\0'));
    EXPECT_EQ(dbf.mid(64, 32), QByteArray("X\0\0\0\0\0\0\0\0\0\0N\0\0\0\0\x0c\x02", 18) + QByteArray(14, '\0'));
    EXPECT_EQ(dbf[160], '\r');
    // The leading blank is the mark of a record that is not deleted. It belongs to the 87 bytes,
    // so the text field starts at byte 1.
    EXPECT_EQ(dbf.mid(161, 87), " " + QByteArray("kaivo").leftJustified(50, ' ') + " 24123456.78"
                                    + "  6712345.67" + "        5.00");
    EXPECT_EQ(tiedosto(ulos, QStringLiteral("pisteet.cpg")), QByteArray("1252"));
}

TEST_F(ShapeKirjoitus, PolylinePartsAndTheTestWriterKeepCoordinatesAsTheyAre)
{
    TTaso *t = uusiTaso(QStringLiteral("yleinen"), Taso_Yleinen, QStringLiteral("yleinen.V3T"));
    // The figure gets two parts of different length, 3 and 4 points, so that a mix-up of part and
    // point counts cannot cancel out.
    TKuvio *k = t->AddKuvio(ViivaKuvio({{0, 0}, {1, 0}, {2, 1}}));
    auto *toinen = k->AddNew<TPolyLineData>();
    for (int i = 0; i < 4; ++i) {
        XYZ_Type p;
        p.X = 10 + i;
        p.Y = 20;
        toinen->PointList.push_back(p);
    }
    k->KuvioTunnus = QStringLiteral("oja");
    t->AddKuvio(PisteKuvio(123456.78, 12345.67));

    // Type 0 makes one set each for points, lines and areas, with p_, l_ or a_ before the layer's
    // name, in the test folder and without the number prefix.
    const TShapeTulos r = Talleta_shape_file(*t, 0); // no shape type: the three test sets
    ASSERT_TRUE(r.Ok);
    EXPECT_EQ(r.Sarjoja, 3);
    const QByteArray l = tiedosto(testi, QStringLiteral("l_yleinen.shp"));
    ASSERT_GE(l.size(), 108 + 164);
    // The fixed 22 words are the type, the box and the two counts: 2 + 16 + 2 + 2. Then come 8
    // words for a point and 2 for the start index of a part.
    EXPECT_EQ(be(l, 104), 82); // 22 + (3·8 + 2) + (4·8 + 2)
    EXPECT_EQ(le(l, 144), 2);  // parts
    EXPECT_EQ(le(l, 148), 7);  // points
    EXPECT_EQ(le(l, 152), 0);
    EXPECT_EQ(le(l, 156), 3);
    // With two parts the points begin at byte 152 + 2 * 4 = 160. Skipping the three points of the
    // first part, 16 bytes each, leads to the second part's first X.
    EXPECT_DOUBLE_EQ(led(l, 160 + 3 * 16), 10.0);
    const QByteArray p = tiedosto(testi, QStringLiteral("p_yleinen.shp"));
    ASSERT_EQ(p.size(), 128);
    EXPECT_DOUBLE_EQ(led(p, 112), 123456.78);
    EXPECT_DOUBLE_EQ(led(p, 120), 12345.67);
    // The polyline's attributes: its identifier and its box.
    const QByteArray d = tiedosto(testi, QStringLiteral("l_yleinen.dbf"));
    // Here the box takes four number fields instead of three: 32 + 5 * 32 + 1 = 193 and 1 + 50 + 4
    // * 12 = 99.
    EXPECT_EQ(le16(d, 8), 193);
    EXPECT_EQ(le16(d, 10), 99);
    EXPECT_EQ(d.mid(193, 99), " " + QByteArray("oja").leftJustified(50, ' ') + "        0.00" + "        0.00"
                                  + "       13.00" + "       20.00");
    // No area figure: a header-only set with an empty attribute file.
    const QByteArray a = tiedosto(testi, QStringLiteral("a_yleinen.shp"));
    ASSERT_EQ(a.size(), 100);
    EXPECT_EQ(be(a, 24), 50);
    EXPECT_EQ(le(a, 32), 5);
    // With no point to widen it, the box keeps its starting values, a minimum above and a maximum
    // below any real coordinate.
    EXPECT_DOUBLE_EQ(led(a, 36), 1e21);
    EXPECT_DOUBLE_EQ(led(a, 52), -1e21);
    const QByteArray ad = tiedosto(testi, QStringLiteral("a_yleinen.dbf"));
    EXPECT_EQ(le(ad, 4), 0);
    EXPECT_EQ(ad.size(), 193);
}

TEST_F(ShapeKirjoitus, RingsAreClosedAndDegenerateRingsAreLeftOutAndCounted)
{
    TTaso *t = shapeTaso(QStringLiteral("alueet"), Shape_Polygon);
    // The ring is given open, with three corners. The writer adds the first point again, hence the
    // four points found below.
    TKuvio *k = t->AddKuvio(ViivaKuvio({{0, 0}, {10, 0}, {10, 10}}, QStringLiteral("ALUE")));
    auto *viiva = k->AddNew<TAreaData>(); // two distinct points only
    for (auto [x, y] : {std::pair{1.0, 1.0}, {2.0, 2.0}, {1.0, 1.0}}) {
        XYZ_Type p;
        p.X = x;
        p.Y = y;
        viiva->PointList.push_back(p);
    }
    t->AddKuvio(ViivaKuvio({{5, 5}, {5, 5}}, QStringLiteral("ALUE"))); // wholly degenerate: no record
    msgs->answer(mrOK);
    const TShapeTulos r = Talleta_shape_file(*t, Shape_Polygon);
    ASSERT_TRUE(r.Ok);
    // One is the flat second ring of the first figure, the other the lone ring of the second
    // figure. Both are told in a single message.
    EXPECT_EQ(r.Renkaita_pois, 2);
    ASSERT_EQ(msgs->count(), 1);
    EXPECT_TRUE(msgs->last().Msg.contains(QStringLiteral("2 alueen rengasta"))) << msgs->last().Msg.toStdString();

    const QByteArray s = tiedosto(ulos, QStringLiteral("alueet.shp"));
    // The length leaves room for one record with one ring of four points. A record for the
    // degenerate figure, even an empty one, would make the file longer.
    ASSERT_EQ(be(s, 24), 50 + 4 + 22 + 4 * 8 + 2);
    EXPECT_EQ(le(s, 144), 1);
    EXPECT_EQ(le(s, 148), 4);
    EXPECT_DOUBLE_EQ(led(s, 156 + 3 * 16), 240.0); // the first point again: "24" + "0.00"
    EXPECT_DOUBLE_EQ(led(s, 156 + 3 * 16 + 8), 670.0);
}

TEST_F(ShapeKirjoitus, AttributeTextsAndNumbersThatDoNotFit)
{
    TTaso *t = shapeTaso(QStringLiteral("p"), Shape_Point);
    TKuvio *k = t->AddKuvio(PisteKuvio(-5, 2e9));
    // The text has 10 + 60 = 70 characters and the field 50, so 40 of the x's remain. The expected
    // bytes are cut by characters before conversion, which gives the same result because the code
    // page uses one byte for each.
    k->ShapeData = {QStringLiteral("Pellon ä€ ") + QString(60, QLatin1Char('x')), QStringLiteral("-5"),
                    QStringLiteral("2000000000")}; // no Z value
    ASSERT_TRUE(Talleta_shape_file(*t, Shape_Point).Ok);
    const QByteArray shp = tiedosto(ulos, QStringLiteral("p.shp"));
    EXPECT_DOUBLE_EQ(led(shp, 112), 0.0); // a negative X has no prefixed number
    // "67" before "2000000000.00" reads as 672000000000. The main file can hold that as a double,
    // while the attribute field of 12 characters cannot.
    EXPECT_DOUBLE_EQ(led(shp, 120), 672000000000.0);
    const QByteArray d = tiedosto(ulos, QStringLiteral("p.dbf"));
    const QByteArray rivi = d.mid(161, 87);
    ASSERT_EQ(rivi.size(), 87);
    EXPECT_EQ(rivi.mid(1, 50), vl::toCp1252(QStringLiteral("Pellon ä€ ") + QString(40, QLatin1Char('x'))));
    EXPECT_EQ(uint8_t(rivi[8]), 0xE4); // ä and € in Windows-1252 (not the low byte of U+20AC)
    EXPECT_EQ(uint8_t(rivi[9]), 0x80);
    EXPECT_EQ(rivi.mid(51, 12), QByteArray("        0.00"));
    // A number that is too wide leaves the field blank; cut digits would look like a valid but
    // wrong value.
    EXPECT_EQ(rivi.mid(63, 12), QByteArray(12, ' ')); // 672000000000.00 is wider than the field
    EXPECT_EQ(rivi.mid(75, 12), QByteArray("        0.00"));
}

// The prefixed number is the text "24" (or "67") and the value with two decimals, read back as
// the nearest double, and
// an N field's text is FloatToText12: the fast arithmetic agrees with both rules everywhere,
// ties at half a hundredth included.
TEST(ShapeLuvut, PrefixAndFieldTextsAgreeWithTheTextRules)
{
    auto teksti = [](long double v, const char *e) {
        // The lambda returns a value, so it can use EXPECT but not ASSERT, which returns without
        // one.
        bool ok = false;
        const double d = (QString::fromLatin1(e) + vl::formatFixed(v, 2)).toDouble(&ok);
        EXPECT_TRUE(ok);
        return d;
    };
    // The seed is fixed, so a failing value turns up again on the next run.
    std::mt19937_64 g(33);
    // The hand-picked values lie at half-hundredths, at changes in the number of digits such as
    // 9.995, and at sizes where the field gets too narrow.
    std::vector<long double> arvot = {0, 0.004L, 0.005L, 0.015L, 1.005L, 2.675L, 9.995L, 99.995L, 123456.78L,
                                      6712345.675L, 3400000, 7.2e6L, 999999999.995L, 1e12L, 123456789012.345L};
    for (int i = 0; i < 20000; ++i) {
        const int suuruus = int(g() % 13);
        // The shift leaves 53 random bits, which ldexp turns into a fraction from 0 up to but not
        // including 1. The power spreads the values over sizes up to 10^12.
        const long double v = std::ldexp((long double)(g() >> 11), -53) * std::pow(10.0L, suuruus);
        arvot.push_back(v);
        arvot.push_back(std::nearbyint(v * 200) / 200); // on a half-hundredth, as exactly as it goes
    }
    for (long double v : arvot) {
        for (const char *e : {"24", "67"})
            ASSERT_EQ(Shape_Etuliite(v, e), teksti(v, e)) << double(v) << " " << e;
        // The attribute numbers likewise agree with the fixed format.
        for (long double n : {v, -v, v * 1e6L})
            ASSERT_EQ(Shape_Numero(n), FloatToText12(n).toLatin1()) << double(n);
    }
    // A value that rounds to zero must not keep its minus sign.
    EXPECT_EQ(Shape_Numero(-0.004L), QByteArray("        0.00"));
    EXPECT_EQ(Shape_Numero(std::numeric_limits<long double>::infinity()), QByteArray());
    // A negative value gives 0 and not 240, which is what a true zero gives: "24" before "0.00".
    EXPECT_EQ(Shape_Etuliite(-0.001L, "24"), 0.0);
    EXPECT_EQ(Shape_Etuliite(std::numeric_limits<long double>::quiet_NaN(), "24"), 0.0);
}

TEST_F(ShapeKirjoitus, MissingFolderWritesNothingAndAFailedFileKeepsTheEarlierSet)
{
    TTaso *t = shapeTaso(QStringLiteral("s"), Shape_Point);
    t->AddKuvio(PisteKuvio(1, 2));
    Asetus_Shape_Kansio = dir + QStringLiteral("/puuttuu");
    const TShapeTulos r = Talleta_shape_file(*t, Shape_Point);
    // A missing folder is not an error: the call succeeds with no set written, shows no message
    // and does not create the folder.
    EXPECT_TRUE(r.Ok);
    EXPECT_EQ(r.Sarjoja, 0);
    EXPECT_FALSE(QFileInfo::exists(dir + QStringLiteral("/puuttuu")));
    EXPECT_EQ(msgs->count(), 0);

    // An earlier export, then the attribute file's name is taken by a folder: the new main and
    // index files must not stay beside the old attribute file.
    Asetus_Shape_Kansio = ulos;
    ASSERT_TRUE(Talleta_shape_file(*t, Shape_Point).Ok);
    const QByteArray vanhaShp = tiedosto(ulos, QStringLiteral("s.shp"));
    const QByteArray vanhaShx = tiedosto(ulos, QStringLiteral("s.shx"));
    // A folder with the file's name makes the attribute file impossible to write, while the other
    // two could still be.
    ASSERT_TRUE(QFile::remove(ulos + QStringLiteral("/s.dbf")));
    ASSERT_TRUE(QDir().mkdir(ulos + QStringLiteral("/s.dbf")));
    // The extra point makes the new main and index files differ from the old ones. Without it the
    // comparisons below would hold even if both had been overwritten.
    t->AddKuvio(PisteKuvio(3, 4));
    const TShapeTulos f = Talleta_shape_file(*t, Shape_Point);
    EXPECT_FALSE(f.Ok);
    EXPECT_TRUE(f.VirheTied.endsWith(QStringLiteral("s.dbf")));
    EXPECT_EQ(tiedosto(ulos, QStringLiteral("s.shp")), vanhaShp);
    EXPECT_EQ(tiedosto(ulos, QStringLiteral("s.shx")), vanhaShx);
}

TEST_F(ShapeKirjoitus, ShapelibAndTheLayerReaderReadBackWhatWasWritten)
{
    if (QStandardPaths::findExecutable(QStringLiteral("shpdump")).isEmpty())
        GTEST_SKIP() << "shapelib's tools are not installed (make deps installs them)";
    TTaso *t = uusiTaso(QStringLiteral("kaikki"), Taso_Yleinen, QStringLiteral("kaikki.V3T"));
    t->AddKuvio(PisteKuvio(1.25, 2.5))->KuvioTunnus = QStringLiteral("Kivi ö");
    t->AddKuvio(ViivaKuvio({{0, 0}, {3, 4}, {6, 0}}))->KuvioTunnus = QStringLiteral("oja");
    // The corners go up, right and down, which is clockwise, the direction the format asks of an
    // outer ring. The "wrong direction" check below relies on it.
    t->AddKuvio(ViivaKuvio({{0, 0}, {0, 10}, {10, 10}, {10, 0}}, QStringLiteral("ALUE")))->KuvioTunnus =
        QStringLiteral("pelto");
    ASSERT_TRUE(Talleta_shape_file(*t, 0).Ok);

    const QString a = testi + QStringLiteral("/a_kaikki");
    // Five vertices are expected for the four corners, because the ring is closed with its first
    // point.
    const QString dump = shapelib(QStringLiteral("shpdump"), {QStringLiteral("-validate"), a});
    EXPECT_TRUE(dump.contains(QStringLiteral("# of Shapes: 1"))) << dump.toStdString();
    EXPECT_TRUE(dump.contains(QStringLiteral("nVertices=5, nParts=1"))) << dump.toStdString();
    for (const char *v : {"(0,0, 0) Ring", "(0,10, 0)", "(10,10, 0)", "(10,0, 0)"})
        EXPECT_TRUE(dump.contains(QLatin1String(v))) << v;
    EXPECT_FALSE(dump.contains(QStringLiteral("wrong direction"))) << dump.toStdString();
    const QString l = shapelib(QStringLiteral("shpdump"), {testi + QStringLiteral("/l_kaikki")});
    EXPECT_TRUE(l.contains(QStringLiteral("nVertices=3, nParts=1"))) << l.toStdString();
    EXPECT_TRUE(l.contains(QStringLiteral("(3,4, 0)"))) << l.toStdString();
    const QString pd = shapelib(QStringLiteral("dbfdump"), {QStringLiteral("-m"), testi + QStringLiteral("/p_kaikki")});
    // dbfdump prints the stored bytes: ö is the Windows-1252 byte 0xF6.
    EXPECT_TRUE(pd.toLatin1().contains(QByteArray("TYYPPI: Kivi \xf6"))) << pd.toStdString();
    EXPECT_TRUE(pd.contains(QStringLiteral("X:         1.25"))) << pd.toStdString();
    EXPECT_TRUE(pd.contains(QStringLiteral("Y:         2.50"))) << pd.toStdString();

    // The layer's own reader gets the figures and attributes back exactly.
    TTaso luettu;
    luettu.LueShape(tiedosto(testi, QStringLiteral("a_kaikki.shp")), tiedosto(testi, QStringLiteral("a_kaikki.dbf")),
                    true);
    ASSERT_EQ(luettu.Kuviot.size(), 1u);
    const TXYZLista &L = luettu.Kuviot[0]->Part(0)->AsAreaData()->PointList;
    ASSERT_EQ(L.size(), 5u);
    EXPECT_EQ(L[2].X, 10);
    EXPECT_EQ(L[2].Y, 10);
    // The text comes back padded to the field's width of 50, so it is trimmed before it is
    // compared.
    EXPECT_EQ(luettu.Kuviot[0]->ShapeData.first().trimmed(), QStringLiteral("pelto"));
    TTaso p;
    p.LueShape(tiedosto(testi, QStringLiteral("p_kaikki.shp")), tiedosto(testi, QStringLiteral("p_kaikki.dbf")), true);
    ASSERT_EQ(p.Kuviot.size(), 1u);
    EXPECT_EQ(p.Kuviot[0]->ShapeData.first().trimmed(), QStringLiteral("Kivi ö"));
    // The test sets carry no prefix, and 1.25 is exact in binary, so the coordinate must come back
    // equal to the last bit.
    EXPECT_EQ(p.Kuviot[0]->Part(0)->AsPointData()->Param.XYZ.X, 1.25L);
}

TEST_F(ShapeKirjoitus, AShapelibPolygonOfThreeRingsGivesThreeAreasWithTheAttributesOnTheLast)
{
    if (QStandardPaths::findExecutable(QStringLiteral("shpcreate")).isEmpty())
        GTEST_SKIP() << "shapelib's tools are not installed (make deps installs them)";
    const QString n = dir + QStringLiteral("/renkaat");
    shapelib(QStringLiteral("shpcreate"), {n, QStringLiteral("polygon")});
    // Each + begins a new ring of the same polygon. The whole string is split at blanks, the path
    // included, so the path must not hold one.
    shapelib(QStringLiteral("shpadd"), QStringLiteral("%1 0 0 10 0 10 10 0 0 + 2 2 3 2 3 3 2 2 + 5 5 6 5 6 6 5 5")
                                             .arg(n)
                                             .split(QLatin1Char(' ')));
    shapelib(QStringLiteral("dbfcreate"), {n, QStringLiteral("-s"), QStringLiteral("NIMI"), QStringLiteral("8")});
    shapelib(QStringLiteral("dbfadd"), {n, QStringLiteral("lohko")});
    // The type is left at 0 so that the later check shows it was taken from the file.
    TTaso *t = shapeTaso(QStringLiteral("renkaat"), 0);
    t->ReadKuviot(true);
    EXPECT_EQ(t->Shape.ShapeType, Shape_Polygon);
    ASSERT_EQ(t->Kuviot.size(), 3u);
    for (const auto &k : t->Kuviot)
        EXPECT_EQ(k->KuvioTyyppi, QStringLiteral("ALUE"));
    EXPECT_TRUE(t->Kuviot[1]->ShapeData.isEmpty());
    // One record has become three figures, and its attributes go with the last. The text keeps its
    // padding to eight characters, as the reader does not trim it.
    EXPECT_EQ(t->Kuviot[2]->ShapeData, QStringList({QStringLiteral("lohko   ")}));
}

} // namespace
