// The shapefile and attribute-file loader of a shapefile layer, hostile input included.
#include "tests/model/test_taso_apu.h"

#include <gtest/gtest.h>

#include <QtEndian>
#include <cstring>

using namespace vl_test;

namespace {

// Builds a main file: header of 100 bytes, then records.
class Shp {
public:
    // The shape type goes little-endian at offset 32. The other header fields, file code and
    // length included, stay zero, so a loader that insisted on them would reject every file built
    // here.
    explicit Shp(int32_t tyyppi) : m_b(100, '\0')
    {
        qToLittleEndian<int32_t>(tyyppi, m_b.data() + 32);
    }
    Shp &piste(double x, double y)
    {
        QByteArray c = le32(1) + led(x) + led(y);
        return tietue(c);
    }
    Shp &null() { return tietue(le32(0)); }
    // The filler must be of even size, because the record header counts 16-bit words. With extra =
    // 36 the content is 40 bytes, written as 20.
    Shp &tuntematon(int32_t t, int extra)
    {
        return tietue(le32(t) + QByteArray(extra, '\x7f'));
    }
    // parts: ring/part start indices; points in order.
    Shp &moni(int32_t t, const std::vector<int32_t> &osat, const std::vector<std::pair<double, double>> &pts)
    {
        // Lines (3) and polygons (5) share this layout: type, 32 bytes of bounding box left at
        // zero, part count, point count, part starts, then points.
        QByteArray c = le32(t) + QByteArray(32, '\0') + le32(int32_t(osat.size())) + le32(int32_t(pts.size()));
        for (int32_t o : osat)
            c += le32(o);
        for (auto [x, y] : pts)
            c += led(x) + led(y);
        return tietue(c);
    }
    // A record whose counts claim far more than it holds.
    Shp &valheellinen()
    {
        // The content is 48 bytes: one part start and no points. Turning either count into a byte
        // size in 32 bits would overflow, so the counts have to be checked against the record
        // length first.
        QByteArray c = le32(5) + QByteArray(32, '\0') + le32(0x7fffffff) + le32(0x7fffffff) + le32(0);
        return tietue(c);
    }
    QByteArray bytes() const { return m_b; }

    static QByteArray le32(int32_t v)
    {
        QByteArray b(4, '\0');
        qToLittleEndian<int32_t>(v, b.data());
        return b;
    }
    static QByteArray led(double d)
    {
        QByteArray b(8, '\0');
        // The double's bit pattern is copied to an integer so that the byte order can be set on
        // it.
        uint64_t u;
        std::memcpy(&u, &d, 8);
        qToLittleEndian<uint64_t>(u, b.data());
        return b;
    }

private:
    // Record headers are big-endian although the content is little-endian. Numbers start at 1 and
    // the length leaves out the 8 header bytes: a point's 20 bytes are written as 10 words.
    Shp &tietue(const QByteArray &c)
    {
        QByteArray h(8, '\0');
        qToBigEndian<int32_t>(++m_n, h.data());
        qToBigEndian<int32_t>(int32_t(c.size() / 2), h.data() + 4);
        m_b += h + c;
        return *this;
    }
    QByteArray m_b;
    int32_t m_n = 0;
};

// An attribute file with fields of the given name and length; extra bytes after the descriptors.
QByteArray dbf(const std::vector<std::pair<QByteArray, int>> &kentat, const std::vector<QByteArrayList> &rivit,
               int ylimaaraiset = 0)
{
    // The header length says where the rows begin. It counts the 32-byte head, 32 bytes a field,
    // the closing '\r' and the extra bytes.
    const int h = 32 + 32 * int(kentat.size()) + 1 + ylimaaraiset;
    QByteArray b(32, '\0');
    b[0] = 3;
    qToLittleEndian<uint16_t>(uint16_t(h), b.data() + 8);
    for (auto &[nimi, koko] : kentat) {
        QByteArray d(32, '\0');
        // At most 10 bytes are copied, so the 11-byte name field keeps a closing zero.
        std::memcpy(d.data(), nimi.constData(), size_t(std::min<qsizetype>(nimi.size(), 10)));
        d[11] = 'C';
        d[16] = char(koko);
        b += d;
    }
    b += '\r';
    b += QByteArray(ylimaaraiset, 'z');
    for (const QByteArrayList &r : rivit) {
        b += ' ';
        // Each row needs a value for every field. Values are padded or cut to the field width: "1"
        // in a field of 3 becomes "1" and two blanks.
        for (size_t i = 0; i < kentat.size(); ++i)
            b += r[qsizetype(i)].leftJustified(kentat[i].second, ' ', true);
    }
    return b;
}

class TasoShape : public TasoTest {};

TEST_F(TasoShape, RecordsBecomeFiguresWithTheirOwnAttributes)
{
    // The header says polygon while the records mix types, so each record's own type has to decide
    // its figure.
    Shp s(5);
    s.piste(10, 20)
        .moni(3, {0, 2}, {{0, 0}, {1, 1}, {5, 5}, {6, 6}})
        .moni(5, {0, 4, 8}, {{0, 0}, {10, 0}, {10, 10}, {0, 0}, {2, 2}, {3, 2}, {3, 3}, {2, 2}, {5, 5}, {6, 5}, {6, 6}})
        .null()
        .piste(7, 8);
    // h = 97: two field descriptors.
    const QByteArray d = dbf({{"NIMI", 4}, {"ALA", 3}},
                             {{"p1", "1"}, {"v1", "2"}, {"al", "3"}, {"nu", "4"}, {"p2", "5"}});
    ASSERT_EQ(d[8], char(97));

    TTaso t;
    t.LueShape(s.bytes(), d, true);
    EXPECT_EQ(t.Shape.ShapeType, 5);
    ASSERT_EQ(t.Shape.Data.size(), 2u);
    EXPECT_EQ(t.Shape.Data[0].nimi, QStringLiteral("NIMI       "));
    EXPECT_EQ(t.Shape.Data[1].koko, 3);
    EXPECT_EQ(t.Shape.Data[1].tyyppi, int('C'));

    ASSERT_EQ(t.Kuviot.size(), 6u); // point, line, three areas, point
    QStringList tyypit;
    for (auto &k : t.Kuviot)
        tyypit << k->KuvioTyyppi;
    EXPECT_EQ(tyypit, QStringList({"PISTE", "VIIVA", "ALUE", "ALUE", "ALUE", "PISTE"}));
    EXPECT_EQ(t.Kuviot[0]->KuvioTunnus, QStringLiteral("Piste"));
    EXPECT_EQ(t.Kuviot[0]->Part(0)->AsPointData()->Param.XYZ.Y, 20);
    // Both parts of the line stay in one figure of four points, whereas each polygon ring becomes
    // a figure of its own.
    EXPECT_EQ(t.Kuviot[1]->Part(0)->AsPolyLineData()->PointList.size(), 4u);
    // Starts 0, 4 and 8 of 11 points give rings of 4, 4 and 3 points.
    EXPECT_EQ(t.Kuviot[2]->Part(0)->AsAreaData()->PointList.size(), 4u);
    EXPECT_EQ(t.Kuviot[4]->Part(0)->AsAreaData()->PointList.size(), 3u);
    // Attributes: on the record's last figure only; the null record's go nowhere.
    EXPECT_EQ(t.Kuviot[0]->ShapeData, QStringList({"p1  ", "1  "}));
    EXPECT_EQ(t.Kuviot[1]->ShapeData, QStringList({"v1  ", "2  "}));
    EXPECT_TRUE(t.Kuviot[2]->ShapeData.isEmpty());
    EXPECT_TRUE(t.Kuviot[3]->ShapeData.isEmpty());
    EXPECT_EQ(t.Kuviot[4]->ShapeData, QStringList({"al  ", "3  "}));
    // The null record still uses up the row "nu". Otherwise the last point would get that row
    // instead of "p2".
    EXPECT_EQ(t.Kuviot[5]->ShapeData, QStringList({"p2  ", "5  "}));
}

TEST_F(TasoShape, AttributeRecordsStartAtTheHeaderLength)
{
    Shp s(1);
    s.piste(1, 1);
    TTaso t;
    // The header is 32 + 32 + 1 + 7 = 72 bytes. Reading rows straight after the '\r' at byte 64
    // would give 'z' filler instead of "ok".
    t.LueShape(s.bytes(), dbf({{"A", 2}}, {{"ok"}}, 7), true);
    ASSERT_EQ(t.Kuviot.size(), 1u);
    EXPECT_EQ(t.Kuviot[0]->ShapeData, QStringList({"ok"}));
}

TEST_F(TasoShape, HostileInputIsBounded)
{
    struct Tapaus {
        const char *nimi;
        QByteArray shp;
        size_t kuviot;
    };
    std::vector<int32_t> renkaat;
    std::vector<std::pair<double, double>> pisteet;
    for (int i = 0; i < 200; ++i) {
        renkaat.push_back(i * 3);
        for (int j = 0; j < 3; ++j)
            pisteet.push_back({double(i), double(j)});
    }
    const QByteArray kunnollinen = Shp(1).piste(1, 2).bytes();
    // A bad record must not cost the ones after it: the unknown type and the false counts are both
    // followed by a point that still loads. A record cut short gives no figure at all.
    const std::vector<Tapaus> tapaukset = {
        {"200 rings", Shp(5).moni(5, renkaat, pisteet).bytes(), 200},
        {"unknown type skipped by length", Shp(8).tuntematon(8, 36).piste(3, 4).bytes(), 1},
        {"counts beyond the record", Shp(5).valheellinen().piste(3, 4).bytes(), 1},
        {"bad ring starts", Shp(5).moni(5, {3, 1, 99}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}).bytes(), 1},
        {"truncated record", kunnollinen.left(kunnollinen.size() - 3), 0},
        {"header only", QByteArray(100, '\0'), 0},
        {"shorter than a header", QByteArray(40, '\0'), 0},
    };
    for (const Tapaus &c : tapaukset) {
        SCOPED_TRACE(c.nimi);
        TTaso t;
        t.LueShape(c.shp, dbf({{"A", 200}}, {{"x"}}), true); // the attribute file ends early too
        EXPECT_EQ(t.Kuviot.size(), c.kuviot);
    }
}

TEST_F(TasoShape, LayerLoadsShapefileBesideItsAttributes)
{
    ASSERT_TRUE(KirjoitaTiedosto(polku(QStringLiteral("lohkot.shp")), Shp(1).piste(5, 6).bytes()));
    ASSERT_TRUE(KirjoitaTiedosto(polku(QStringLiteral("lohkot.dbf")), dbf({{"ID", 3}}, {{"abc"}})));
    TTaso t;
    t.Data.Tyyppi = Taso_SHP;
    // The stored name is in capitals and the files are in small letters, so on a case-sensitive
    // file system both the shapefile and its .dbf must be found regardless of case.
    t.Data.Tied = QStringLiteral("LOHKOT.SHP");
    t.ReadKuviot(true);
    ASSERT_EQ(t.Kuviot.size(), 1u);
    EXPECT_EQ(t.Kuviot[0]->ShapeData, QStringList({"abc"}));
}

} // namespace
