// The tile helpers: the area in 1 km tiles, the request text, the folder names the sibling may
// answer, the marker file, the confined removal and the tiles loaded on worker threads.
#include "test_taso_apu.h"

#include "model/vl_tiilet.h"

#include <QImage>

#include <gtest/gtest.h>

using namespace vl_test;

namespace {

// Checks the tile helpers from the area calculation to the decoded images, using a tile root under
// the test folder. The calculation, request and name tests work on values alone, while the others
// create folders, links and images and look at what is left on disk. Folder names pass through
// Tiilikansion_nimi before a marker is placed, and a layer then reads its tiles from the folder
// named in Data.Tied. The loading tests also use the fake behind ylos for progress and cancelling.
class Tiilet : public TasoTest {
protected:
    QString juuri() const { return dir + QStringLiteral("/WMS"); }
};

// Sizes are rounded to whole metres and grow to the next full kilometre, less one metre. A width
// of 2000 gives 2999 and a height of 1500 gives 1999, so 3 * 2 tiles. The growth is split evenly
// between the sides: 500 over in height moves X by 250, and 1000 over in width moves Y by 500. X
// thus follows the height and Y the width.
TEST_F(Tiilet, AreaAndCountFollowTheKilometreGrid)
{
    struct Rivi {
        long double w, h; // extent already widened by 200 m
        int64_t maara;
        long double W, H, X, Y;
    };
    // X, Y for the lower-left corner (7000000, 400000) with the 100 m margin.
    for (const Rivi &r : {
             Rivi{2000, 1500, 3 * 2, 2999, 1999, 7000000 - 250 - 100, 400000 - 500 - 100},
             Rivi{5100, 7900, 48, 5999, 7999, 7000000 - 50 - 100, 400000 - 450 - 100},
             Rivi{5200, 8000, 54, 5999, 8999, 7000000 - 500 - 100, 400000 - 400 - 100},
             Rivi{4200, 9200, 50, 4999, 9999, 7000000 - 400 - 100, 400000 - 400 - 100},
             Rivi{1000.5L, 999.5L, 4, 1999, 1999, 7000000 - 500 - 100, 400000 - 500 - 100}, // halves to even
         }) {
        SCOPED_TRACE(double(r.w));
        const TTiilialue a = Laske_Tiilialue(r.w, r.h, 7000000, 400000, true);
        EXPECT_EQ(a.Maara, r.maara);
        EXPECT_EQ(a.W, r.W);
        EXPECT_EQ(a.H, r.H);
        EXPECT_EQ(a.X, r.X);
        EXPECT_EQ(a.Y, r.Y);
        // The count must also follow from W and H alone: 2999 and 1999 give 3 and 2 tiles.
        EXPECT_EQ(Tiilimaara(a.W, a.H), r.maara);
    }
}

// The last two numbers are sizes and not corners: 400000 + 2999 gives 402999 and 7000000 + 1999
// gives 7001999.
TEST_F(Tiilet, RequestTextIsMadeOfParsedWholeNumbers)
{
    QString p;
    int64_t n = 0;
    ASSERT_TRUE(Tiilipyynto(QStringLiteral("400000"), QStringLiteral("7000000"), QStringLiteral("2999"),
                            QStringLiteral("1999"), p, n));
    EXPECT_EQ(p, QStringLiteral("400000,7000000,402999,7001999"));
    EXPECT_EQ(n, 6);
    // A decimal comma no longer changes the number of fields the sibling reads.
    ASSERT_TRUE(Tiilipyynto(QStringLiteral("400000,4"), QStringLiteral(" 7000000 "), QStringLiteral("999"),
                            QStringLiteral("999"), p, n));
    EXPECT_EQ(p, QStringLiteral("400000,7000000,400999,7000999"));
    EXPECT_EQ(p.count(u','), 3);
    // inf and nan are refused too, although common number parsers take them; they have no whole
    // number to put in the text.
    for (const char *huono : {"abc", "", "1,2,3", "inf", "nan"})
        EXPECT_FALSE(Tiilipyynto(QString::fromLatin1(huono), QStringLiteral("1"), QStringLiteral("1"),
                                 QStringLiteral("1"), p, n))
            << huono;
}

// One closing separator of either kind is dropped, and what remains must be a single plain name.
// Two separators, a path, a drive colon, dots alone or a control character give an empty name,
// which stands for refusal.
TEST_F(Tiilet, OnlyOnePlainFolderNameIsTaken)
{
    struct Rivi {
        const char16_t *teksti, *nimi;
    };
    for (const Rivi &r : {Rivi{u"2025_07\\", u"2025_07"}, Rivi{u"2025_07/", u"2025_07"}, Rivi{u"2025_07", u"2025_07"},
                          Rivi{u"..", u""}, Rivi{u"..\\..\\x\\", u""}, Rivi{u"a\\b", u""}, Rivi{u"a/b", u""},
                          Rivi{u"C:x", u""}, Rivi{u"/etc", u""}, Rivi{u"", u""}, Rivi{u"\\", u""}, Rivi{u".", u""},
                          Rivi{u"2025\x01", u""}, Rivi{u"2025_07\\\\", u""}}) {
        EXPECT_EQ(Tiilikansion_nimi(QString::fromUtf16(r.teksti)), QString::fromUtf16(r.nimi))
            << QString::fromUtf16(r.teksti).toStdString();
    }
}

TEST_F(Tiilet, MarkerLiesInsideTheAnsweredFolder)
{
    // With and without the closing separator the marker goes into the folder, never beside it.
    for (const QString &vastaus : {QStringLiteral("2025_07\\"), QStringLiteral("2025_08")}) {
        // The dated folder is not made by the test, so the call has to create it along with the
        // marker.
        ASSERT_TRUE(Tee_Tiilimerkki(Taso_WMS, vastaus));
        const QString nimi = Tiilikansion_nimi(vastaus);
        EXPECT_TRUE(QFileInfo(juuri() + u'/' + nimi + QStringLiteral("/poistahakemisto")).isFile());
        EXPECT_FALSE(QFileInfo(juuri() + u'/' + nimi + QStringLiteral("poistahakemisto")).exists());
    }
    ASSERT_TRUE(Tee_Tiilimerkki(Taso_WMS2, QStringLiteral("2025_09\\")));
    EXPECT_TRUE(QFileInfo(dir + QStringLiteral("/WMS2/2025_09/poistahakemisto")).isFile());
    for (const QString &huono : {QStringLiteral("..\\..\\x\\"), QStringLiteral("a/b"), QString()})
        EXPECT_FALSE(Tee_Tiilimerkki(Taso_WMS, huono));
    EXPECT_FALSE(QFileInfo(dir + QStringLiteral("/x")).exists());
}

TEST_F(Tiilet, RemovalTakesOnlyADirectTileFolderAndFollowsNoLink)
{
    const QString muu = dir + QStringLiteral("/Documents");
    ASSERT_TRUE(QDir().mkpath(muu));
    ASSERT_TRUE(KirjoitaTiedosto(muu + QStringLiteral("/tarkea.txt"), "x"));
    for (const char *n : {"WMS/2025_07", "WMS/x2025", "WMS/2x", "WMS/2025_07/ali", "muualla/2025"})
        ASSERT_TRUE(QDir().mkpath(dir + u'/' + QString::fromLatin1(n)));
    ASSERT_TRUE(KirjoitaTiedosto(juuri() + QStringLiteral("/2025_07/t_7000000_400000.jpg"), "x"));
    // A link inside the folder to the other tree, and a tile-looking link to it.
    ASSERT_TRUE(QFile::link(muu, juuri() + QStringLiteral("/2025_07/linkki")));
    ASSERT_TRUE(QFile::link(muu, juuri() + QStringLiteral("/2linkki")));

    // Each path breaks one rule: a name unlike a tile folder, another parent, a way out through
    // "..", a link, a folder too deep, the root itself and an unrelated folder. The third one
    // leads back to Documents.
    for (const QString &kansio : {juuri() + QStringLiteral("/x2025"), dir + QStringLiteral("/muualla/2025"),
                                  juuri() + QStringLiteral("/2x/../../Documents"), juuri() + QStringLiteral("/2linkki"),
                                  juuri() + QStringLiteral("/2025_07/ali"), juuri(), muu}) {
        EXPECT_FALSE(Poista_Tiilikansio(Taso_WMS, kansio)) << kansio.toStdString();
        EXPECT_TRUE(QFileInfo(kansio).exists()) << kansio.toStdString();
    }
    // The folder is a valid one for Taso_WMS, as the next call shows, so the refusal here comes
    // from the layer kind alone.
    EXPECT_FALSE(Poista_Tiilikansio(Taso_WMS2, juuri() + QStringLiteral("/2025_07"))); // the other kind's root
    EXPECT_TRUE(Poista_Tiilikansio(Taso_WMS, juuri() + QStringLiteral("/2025_07")));
    EXPECT_FALSE(QFileInfo(juuri() + QStringLiteral("/2025_07")).exists());
    // The removed folder held a link to this tree. The file survives only if the link itself was
    // deleted and not followed.
    EXPECT_TRUE(QFileInfo(muu + QStringLiteral("/tarkea.txt")).isFile());
    EXPECT_TRUE(QFileInfo(juuri() + QStringLiteral("/2x")).isDir());
}

TEST_F(Tiilet, TilesDecodeOnWorkersWithTheLayersOptionsAndProgress)
{
    const QString kansio = juuri() + QStringLiteral("/2025_07");
    ASSERT_TRUE(QDir().mkpath(kansio));
    QImage kuva(64, 64, QImage::Format_RGB32);
    kuva.fill(QColor(10, 200, 10));
    for (int i = 0; i < 12; ++i)
        ASSERT_TRUE(kuva.save(kansio + QStringLiteral("/t_%1_%2.jpg").arg(7000000 + i * 1000).arg(3400000), "JPG"));
    ASSERT_TRUE(KirjoitaTiedosto(kansio + QStringLiteral("/poistahakemisto"), ""));
    ASSERT_TRUE(KirjoitaTiedosto(kansio + QStringLiteral("/t_7100000_3400000.jpg"), "no jpeg"));
    TTaso t;
    t.Data.Tyyppi = Taso_WMS;
    t.Data.Tied = QStringLiteral("2025_07");
    // The decoding scale travels packed in Data.MinTex. A quarter of 64 pixels gives the width of
    // 16 expected below.
    t.Data.MinTex = vl::TJpegOptions{vl::TJpegScale::jsQuarter}.Packed();
    t.ReadKuviot(true);
    ASSERT_EQ(t.WMSKuva.size(), 12u); // the damaged one left out
    for (const auto &k : t.WMSKuva) {
        EXPECT_EQ(k->JPGMap.Options().Scale, vl::TJpegScale::jsQuarter);
        EXPECT_EQ(k->JPGMap.Image().width(), 16);
    }
    // Workers may finish in any order, yet the first place must hold the first tile.
    EXPECT_EQ(t.WMSKuva[0]->XYZ.X, 7000000);
    EXPECT_GE(ylos.Edistymiset, 1);
}

// Reports a cancel at every query, so loading is stopped from the first time it asks.
class PeruvaYlos : public FakeTasoYlos {
public:
    bool EdistyminenPeruttu() override { return true; }
};

TEST_F(Tiilet, CancelledLoadingKeepsNoTiles)
{
    const QString kansio = juuri() + QStringLiteral("/2025_07");
    ASSERT_TRUE(QDir().mkpath(kansio));
    QImage kuva(600, 600, QImage::Format_RGB32);
    kuva.fill(QColor(10, 20, 200));
    for (int i = 0; i < 40; ++i)
        ASSERT_TRUE(kuva.save(kansio + QStringLiteral("/t_%1_%2.jpg").arg(7000000 + i * 1000).arg(3400000), "JPG"));
    PeruvaYlos peruva;
    InstallTasoYlos(&peruva);
    TTaso t;
    t.Data.Tyyppi = Taso_WMS;
    t.Data.Tied = QStringLiteral("2025_07");
    t.ReadKuviot(true);
    // The fixture's own fake is put back before the check, because peruva is local and the
    // installed pointer must not outlive it.
    InstallTasoYlos(&ylos);
    // A cancelled load drops the tiles already decoded as well, so the layer never holds a partial
    // set.
    EXPECT_TRUE(t.WMSKuva.empty());
}

} // namespace
