// Layer record, layer file, kinds, flags, extents and the load paths of a layer.
#include "model/vl_asetukset.h"
#include "model/vl_peruskasvulohko.h"
#include "model/vl_stream.h"
#include "platform/vl_codec.h"
#include "tests/model/test_taso_apu.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>

using namespace vl_test;

namespace {

// fromHex skips characters that are not hex digits, so the spaces in the expected bytes serve just
// to separate fields.
QByteArray hex(const char *h) { return QByteArray::fromHex(h); }

// The length goes into a single byte in front of the text, so the text can be at most 255 bytes.
// The argument must already be in cp1252, where ä is the one byte E4.
QByteArray raw(const QByteArray &cp1252) { return QByteArray(1, char(cp1252.size())) + cp1252; }

const QByteArray kExtNolla = hex("05") + QByteArray(10, '\0');

QByteArray rootBytes(const TStreamable &o)
{
    TStreamWriter w;
    w.WriteRootObject(o);
    return w.TakeData();
}

class TasoRecord : public TasoTest {};

// The expected bytes are written out by hand, so any change in field order, number width or text
// encoding fails here even if reading back still works. Files already stored depend on this
// layout.
TEST_F(TasoRecord, PayloadBytesAreExactAndRoundTrip)
{
    TTaso t;
    t.Data.Nimi = QStringLiteral("Pellot ä");
    t.Data.Alias = QStringLiteral("A");
    t.Data.Tied = QStringLiteral("pellot.V3T");
    t.Data.Tila = QStringLiteral("T");
    t.Data.Tyyppi = 2;
    t.Data.MinTex = 300;
    t.Data.Lukko = true;
    t.Data.HKL = true;
    t.Data.Kartat = {QStringLiteral("k1"), QStringLiteral("k2")};
    t.Data.LINKKI = true;
    t.Status = 1;

    // Numbers take the shortest form: 2 is stored as 02 02, but 300 needs two bytes, low byte
    // first, and becomes 03 2c 01. The flags field 02 11 is 17, the lock bit 1 plus the HKL bit
    // 16. The list of maps has a length byte before each name and a zero at its end.
    QByteArray odotus = hex("045441534f") // "TASO"
                        + hex("0200") + raw("Pellot \xe4") + raw("A") + raw("pellot.V3T") + raw("T") + raw("") +
                        raw("") + hex("0202") + hex("032c01") + hex("0200 0200 0200") + hex("0202") + hex("0211") +
                        kExtNolla + kExtNolla + hex("01 02 6b31 02 6b32 00") + hex("0100");
    for (int i = 0; i < 6; ++i)
        odotus += kExtNolla;
    odotus += hex("09") + hex("0201") + hex("0200");

    const QByteArray b = rootBytes(t);
    // The root object's header surrounds these bytes, so the test looks for them inside the record
    // instead of comparing the whole.
    EXPECT_TRUE(b.contains(odotus)) << b.toHex().constData();

    TTaso luettu;
    TStreamReader r(b);
    r.ReadRootObject(luettu);
    EXPECT_EQ(luettu.Data.Nimi, t.Data.Nimi);
    EXPECT_TRUE(luettu.Data.Lukko);
    EXPECT_TRUE(luettu.Data.HKL);
    EXPECT_EQ(luettu.Data.Kartat, t.Data.Kartat);
    EXPECT_EQ(luettu.Status, 1);
    // Writing the layer that was read must give the same bytes again, which also covers the fields
    // not compared one by one above.
    EXPECT_EQ(rootBytes(luettu), b);
    EXPECT_FALSE(YN_uudempi_taso);
}

// Status is the shown mark and Status2 the edit mark. An ordinary layer keeps Status 1 through the
// record, as the test above shows, but a tile layer comes back with 0, and the edit mark is
// dropped on the way.
TEST_F(TasoRecord, EditMarkIsNeverRestoredAndTileLayersAreStoredHidden)
{
    TTaso t;
    t.Data.Tyyppi = Taso_WMS;
    t.Status = 1;
    t.Status2 = 1;
    TTaso luettu;
    TStreamReader r(rootBytes(t));
    r.ReadRootObject(luettu);
    EXPECT_EQ(luettu.Status, 0);
    EXPECT_EQ(luettu.Status2, 0);
}

// Names are cut to 251 characters, even one of 255 that a length byte could still express. The cut
// takes the end of the text, so the file name loses its extension here. No damage question may
// come up when the record is read back.
TEST_F(TasoRecord, LongNamesAreCutSoTheRecordReadsBack)
{
    TTaso t;
    t.Data.Nimi = QString(255, QLatin1Char('n'));
    t.Data.Tied = QString(300, QLatin1Char('t')) + QStringLiteral(".V3T");
    TTaso luettu;
    TStreamReader r(rootBytes(t));
    ASSERT_NO_THROW(r.ReadRootObject(luettu));
    EXPECT_EQ(luettu.Data.Nimi, QString(251, QLatin1Char('n')));
    EXPECT_EQ(luettu.Data.Tied.size(), 251);
    EXPECT_EQ(kysymykset, 0);
}

// Flags in the map record and in the layer-file header.
TEST_F(TasoRecord, FlagBitsTable)
{
    // The lock is bit 1 and HKL is bit 16. The map record stores both, so together they make 17.
    // The layer file stores the lock alone as 1, but leaves it out when HKL is set, hence 16 in
    // the last row.
    struct Rivi {
        bool lukko, hkl;
        int32_t kartta, tiedosto;
    };
    for (const Rivi &rv : {Rivi{false, false, 0, 0}, Rivi{true, false, 1, 1}, Rivi{false, true, 16, 16},
                           Rivi{true, true, 17, 16}}) {
        SCOPED_TRACE(rv.kartta);
        TTaso t;
        t.Data.Lukko = rv.lukko;
        t.Data.HKL = rv.hkl;
        TTaso luettu;
        TStreamReader r(rootBytes(t));
        r.ReadRootObject(luettu);
        EXPECT_EQ(luettu.Data.Bitit, rv.kartta);
        EXPECT_EQ(luettu.Data.Lukko, rv.lukko);
        EXPECT_EQ(luettu.Data.HKL, rv.hkl);

        // The same layer is written once more as a layer file, and just its header is read, since
        // the flags there follow a different rule from the map record.
        TTasoTiedostoData h;
        TStreamReader rh(t.TasoTiedostoBytes());
        rh.ReadRootObject(h);
        EXPECT_EQ(h.Bitit, rv.tiedosto);
    }
}

TEST_F(TasoRecord, StoredVersionZeroClearsTheFlags)
{
    TTaso t;
    t.Data.Tyyppi = 1;
    t.Data.Lukko = true;
    QByteArray b = t.TasoTiedostoBytes();
    // Type 1, version 2 and flags 1 stand next to each other in the header. Setting the middle
    // number to 0 makes the file claim a stored version of zero, for which the flags must not be
    // believed.
    const QByteArray tyyppiVersioBitit = hex("0201 0202 0201");
    // The replacement below changes every match, so the pattern must occur exactly once or other
    // data would be altered too.
    ASSERT_EQ(b.count(tyyppiVersioBitit), 1);
    b.replace(tyyppiVersioBitit, hex("0201 0200 0201"));
    TTaso l;
    ASSERT_TRUE(l.LueTasoTiedosto(b));
    EXPECT_EQ(l.Data.Bitit, 0);
    EXPECT_FALSE(l.Lukossa());
}

class TasoFile : public TasoTest {};

TEST_F(TasoFile, OnlyVisibleFiguresAreWrittenAndALowerCaseExtensionCounts)
{
    TTaso *t = uusiTaso(QStringLiteral("Yleinen"), 1, QStringLiteral("yleinen.v3t"));
    t->AddKuvio(PisteKuvio(1, 2));
    t->AddKuvio(PisteKuvio(3, 4))->SetHide();
    t->AddKuvio(PisteKuvio(5, 6));
    // Both the layer and one figure are marked as changed, because a successful save has to clear
    // the mark at both levels.
    t->Kuviot[0]->Muutos = true;
    t->Muutos = true;
    ASSERT_TRUE(t->Talleta());
    EXPECT_FALSE(t->Muutos);
    EXPECT_FALSE(t->Kuviot[0]->Muutos);

    TTaso l;
    l.Data.Tied = QStringLiteral("YLEINEN.V3T"); // found without regard to case
    l.ReadKuviot(true);
    ASSERT_EQ(l.Kuviot.size(), 2u);
    // The hidden figure was the second of three, so the second one read back is the point with X
    // 5, not 3.
    EXPECT_EQ(l.Kuviot[1]->Part(0)->AsPointData()->Param.XYZ.X, 5);
    EXPECT_EQ(l.Data.Nimi, QStringLiteral("Yleinen"));
    EXPECT_EQ(l.Data.Tyyppi, 1);
    // Writing the layer that was read gives the file's own bytes, so opening and saving without
    // edits does not alter a file.
    EXPECT_EQ(l.TasoTiedostoBytes(), LueTiedosto(polku(QStringLiteral("yleinen.v3t"))));
}

// One figure of each part kind goes through a file and back. The last comparison of bytes catches
// a field that is lost or changed without being checked by name.
TEST_F(TasoFile, EveryPartKindReadsBackAndWritesTheSameBytes)
{
    TTaso *t = uusiTaso(QStringLiteral("Kaikki"), 2024, QStringLiteral("kaikki.V3T"));
    // One third has no exact binary form, so the equality check further down holds just when the
    // coordinate is stored at full long double precision.
    t->AddKuvio(PisteKuvio(3400000.0L + 1.0L / 3.0L, 6800000.25L));
    auto n = std::make_unique<TKuvio>();
    n->KuvioTyyppi = QStringLiteral("VILJPISTE");
    TPointLineData *pl = n->AddNew<TPointLineData>();
    pl->Param.XYZ1.X = 12.5L;
    pl->Param.XYZ2.Y = -7.25L;
    pl->type_set(TPointLineData::UusiTyyppi);
    t->AddKuvio(std::move(n));
    auto teksti = std::make_unique<TKuvio>();
    teksti->KuvioTyyppi = QStringLiteral("TEKSTI");
    TTextData *td = teksti->AddNew<TTextData>();
    td->Text = QStringLiteral("Pelto ä;toinen rivi");
    td->XYZ1.X = 5;
    t->AddKuvio(std::move(teksti));
    t->AddKuvio(ViivaKuvio({{0, 0}, {1.5, 2.5}, {3, 1}}));
    // The helper takes the kind as an argument: with ALUE the same list of points becomes an area
    // part, which is checked after reading.
    t->AddKuvio(ViivaKuvio({{0, 0}, {10, 0}, {10, 10}}, QStringLiteral("ALUE")));
    auto g = std::make_unique<TKuvio>();
    g->KuvioTyyppi = QStringLiteral("PERUSKASVU");
    g->AddNew<TPerusKasvuLohko>();
    t->AddKuvio(std::move(g));
    ASSERT_TRUE(t->Talleta());
    const QByteArray b = LueTiedosto(polku(QStringLiteral("kaikki.V3T")));

    TTaso l;
    l.Data.Tied = QStringLiteral("kaikki.V3T");
    l.ReadKuviot(true);
    EXPECT_FALSE(l.Vaurioitunut());
    ASSERT_EQ(l.Kuviot.size(), 6u);
    EXPECT_NE(l.Kuviot[1]->Part(0)->AsPointLineData(), nullptr);
    EXPECT_EQ(l.Kuviot[2]->Part(0)->AsTextData()->Text, QStringLiteral("Pelto ä;toinen rivi"));
    EXPECT_EQ(l.Kuviot[3]->Part(0)->AsPolyLineData()->PointList.size(), 3u);
    EXPECT_NE(l.Kuviot[4]->Part(0)->AsAreaData(), nullptr);
    EXPECT_NE(l.Kuviot[5]->Part(0)->AsPerusKasvuLohko(), nullptr);
    EXPECT_EQ(l.Kuviot[0]->Part(0)->AsPointData()->Param.XYZ.X, 3400000.0L + 1.0L / 3.0L);
    EXPECT_EQ(l.TasoTiedostoBytes(), b);
    EXPECT_EQ(kysymykset, 0);
}

// Saving a layer whose figures are all hidden still succeeds and replaces the file. The expected
// bytes come from a header with just the name and type filled in, so nothing may follow the
// header.
TEST_F(TasoFile, AllHiddenWritesTheHeaderAlone)
{
    TTaso *t = uusiTaso(QStringLiteral("Tyhja"), 1, QStringLiteral("tyhja.V3T"));
    t->AddKuvio(PisteKuvio(1, 2))->SetHide();
    ASSERT_TRUE(t->Talleta());
    TTasoTiedostoData h;
    h.Nimi = QStringLiteral("Tyhja");
    h.Tyyppi = 1;
    EXPECT_EQ(LueTiedosto(polku(QStringLiteral("tyhja.V3T"))), rootBytes(h));
}

// The type and the analysis come from the file even when the map record says otherwise. The name
// is different: one already given in the map stays, and the file's name is used when the record
// has none, as in the first test of this group.
TEST_F(TasoFile, HeaderOverridesTheRecordButKeepsAGivenName)
{
    TTaso *t = uusiTaso(QStringLiteral("Tiedostossa"), 3, QStringLiteral("v.V3T"));
    t->Data.Analyysi = QStringLiteral("AN1");
    ASSERT_TRUE(t->Talleta());
    TTaso l;
    l.Data.Tied = QStringLiteral("v.V3T");
    l.Data.Nimi = QStringLiteral("Kartalla");
    l.Data.Tyyppi = 1;
    l.ReadKuviot(true);
    EXPECT_EQ(l.Data.Nimi, QStringLiteral("Kartalla"));
    EXPECT_EQ(l.Data.Tyyppi, 3);
    EXPECT_EQ(l.Data.Analyysi, QStringLiteral("AN1"));
}

// A file that is not there is not damage. The figure added beforehand must survive the read, which
// shows that the list is not emptied before the file has been found.
TEST_F(TasoFile, MissingFileLeavesTheLayerAsItWasWithoutAMessage)
{
    TTaso l;
    l.Data.Tied = QStringLiteral("puuttuu.V3T");
    l.AddKuvio(PisteKuvio(1, 1));
    l.ReadKuviot(true);
    EXPECT_EQ(l.Kuviot.size(), 1u);
    EXPECT_EQ(msgs->count(), 0);
    EXPECT_EQ(kysymykset, 0);
}

TEST_F(TasoFile, FailedWriteKeepsTheFlagsAndTellsTheUser)
{
    // On Linux no ordinary file or folder can be created under /proc, whatever rights the user
    // has, so the write is sure to fail. The marks must stay set, or the changes would count as
    // saved and could be lost on closing.
    TTaso *t = uusiTaso(QStringLiteral("A"), 1, QStringLiteral("/proc/ei_voi/a.V3T"));
    t->AddKuvio(PisteKuvio(1, 1))->Muutos = true;
    t->Muutos = true;
    EXPECT_FALSE(t->Talleta());
    EXPECT_TRUE(t->Muutos);
    EXPECT_TRUE(t->Kuviot[0]->Muutos);
    EXPECT_EQ(msgs->count(), 1);
}

TEST_F(TasoFile, DamagedFileKeepsWhatWasReadAndIsBackedUpBeforeTheFirstWrite)
{
    TTaso *t = uusiTaso(QStringLiteral("A"), 1, QStringLiteral("a.V3T"));
    t->AddKuvio(PisteKuvio(1, 1));
    t->AddKuvio(PisteKuvio(2, 2));
    ASSERT_TRUE(t->Talleta());
    const QByteArray koko = LueTiedosto(polku(QStringLiteral("a.V3T")));
    // Five bytes off the end break the second figure and leave the first whole, so reading keeps
    // one figure.
    const QByteArray katkaistu = koko.left(koko.size() - 5);
    ASSERT_TRUE(KirjoitaTiedosto(polku(QStringLiteral("a.V3T")), katkaistu));

    TTaso l;
    l.Data.Tied = QStringLiteral("a.V3T");
    l.ReadKuviot(true);
    EXPECT_EQ(kysymykset, 1);
    EXPECT_TRUE(l.Vaurioitunut());
    EXPECT_EQ(l.Kuviot.size(), 1u);
    EXPECT_EQ(LueTiedosto(polku(QStringLiteral("a.V3T"))), katkaistu); // reading writes nothing

    // The save would replace the damaged file with the one figure that could be read, so the old
    // bytes are first copied to a .bak file. After that the layer no longer counts as damaged.
    ASSERT_TRUE(l.Talleta());
    EXPECT_EQ(LueTiedosto(polku(QStringLiteral("a.V3T.bak"))), katkaistu);
    EXPECT_FALSE(l.Vaurioitunut());
    // Later saves leave the kept original alone.
    l.AddKuvio(PisteKuvio(3, 3));
    // A second copy would overwrite the original with the file just saved, which is why the backup
    // is made by the first save alone.
    ASSERT_TRUE(l.Talleta());
    EXPECT_EQ(LueTiedosto(polku(QStringLiteral("a.V3T.bak"))), katkaistu);
}

// A layer file that is a folder is told as unreadable, and no save replaces the folder; a layer
// whose file does not exist yet reads as empty without a word.
TEST_F(TasoFile, ALayerFileThatIsAFolderIsToldLikeAnUnreadableFile)
{
    ASSERT_TRUE(QDir().mkpath(polku(QStringLiteral("kansio.V3T"))));
    TTaso l;
    l.Data.Tied = QStringLiteral("kansio.V3T");
    l.ReadKuviot(true);
    EXPECT_EQ(kysymykset, 1);
    EXPECT_TRUE(l.Vaurioitunut());
    // The figure is marked as changed so that the save has something to write and must refuse
    // because of the folder.
    l.AddKuvio(PisteKuvio(1, 1))->Muutos = true;
    EXPECT_FALSE(l.Talleta());
    EXPECT_GE(msgs->count(), 1);
    EXPECT_TRUE(QFileInfo(polku(QStringLiteral("kansio.V3T"))).isDir());

    TTaso uusi;
    uusi.Data.Tied = QStringLiteral("ei_viela.V3T");
    uusi.ReadKuviot(true);
    // The counter runs on from the folder above, so 1 means that the missing file raised no
    // question of its own.
    EXPECT_EQ(kysymykset, 1);
    EXPECT_FALSE(uusi.Vaurioitunut());
}

// The kind is stored as UTF-8, where Ä takes two bytes. A broken sequence must stop the reading
// there, since a replacement character would change the kind and the next save would make that
// permanent.
TEST_F(TasoFile, BrokenUtf8KindIsDamageNotASilentReplacement)
{
    TTaso *t = uusiTaso(QStringLiteral("A"), Taso_MR, QStringLiteral("mr.V3T"));
    t->AddKuvio(PisteKuvio(1, 1));
    t->AddKuvio(PisteKuvio(2, 2, QStringLiteral("METS\u00C4REUNA")));
    ASSERT_TRUE(t->Talleta());
    QByteArray vaurio = LueTiedosto(polku(QStringLiteral("mr.V3T")));
    const qsizetype i = vaurio.indexOf("METS\xC3\x84REUNA");
    ASSERT_GT(i, 0);
    // Position 5 is the second byte of Ä: M, E, T, S and the first byte come before it. The value
    // 04 cannot continue a UTF-8 character, while the length of the text stays right, so the
    // encoding alone is wrong.
    vaurio[i + 5] = '\x04'; // one broken byte
    ASSERT_TRUE(KirjoitaTiedosto(polku(QStringLiteral("mr.V3T")), vaurio));

    TTaso l;
    l.Data.Tied = QStringLiteral("mr.V3T");
    l.ReadKuviot(true);
    EXPECT_EQ(kysymykset, 1);
    EXPECT_TRUE(l.Vaurioitunut());
    EXPECT_EQ(l.Kuviot.size(), 1u); // the figure before the damage
    ASSERT_TRUE(l.Talleta());
    EXPECT_EQ(LueTiedosto(polku(QStringLiteral("mr.V3T.bak"))), vaurio);
}

TEST_F(TasoFile, OkToTheDamageQuestionEndsTheProgram)
{
    int loput = 0;
    SetStreamFailureQuestion([] { return 1; });
    // The replaced handler just counts and returns, so the code after it still runs here and the
    // load must report failure by returning false.
    SetStreamEndProgram([&] { ++loput; });
    TTaso l;
    // The data ends right after the class name, whose length is the byte 11 hex, 17 characters.
    // The reader recognises the object and then runs out of input.
    EXPECT_FALSE(l.LueTasoTiedosto(QByteArrayLiteral("TPF0\x11TTasoTiedostoData")));
    EXPECT_EQ(loput, 1);
}

class TasoKind : public TasoTest {};

// The extension matters just for picture layers: kuva.bmp counts as a bitmap with type 4 but not
// with type 1. Types 7 and 8 both count as tile layers whatever the name is, and 2024 is the KL
// type.
TEST_F(TasoKind, KindQueriesFollowTypeAndUpperCasedExtension)
{
    struct Rivi {
        int32_t tyyppi;
        const char *tied;
        bool bmp, jpg, wms, kl;
    };
    for (const Rivi &r : {Rivi{4, "kuva.bmp", true, false, false, false}, Rivi{4, "K.JPG", false, true, false, false},
                          Rivi{1, "kuva.bmp", false, false, false, false}, Rivi{7, "tiilet", false, false, true, false},
                          Rivi{8, "t", false, false, true, false}, Rivi{2024, "kl.V3T", false, false, false, true}}) {
        TTaso t;
        t.Data.Tyyppi = r.tyyppi;
        t.Data.Tied = QString::fromLatin1(r.tied);
        EXPECT_EQ(t.YN_BMP(), r.bmp) << r.tied;
        EXPECT_EQ(t.YN_JPG(), r.jpg) << r.tied;
        EXPECT_EQ(t.YN_WMS(), r.wms) << r.tied;
        EXPECT_EQ(t.YN_KL(), r.kl) << r.tied;
        EXPECT_FALSE(t.YN_SHP());
    }
}

TEST_F(TasoKind, CanCloseIgnoresPictureLayerFlagAndHiddenFigures)
{
    TTaso kuva;
    kuva.Data.Tyyppi = Taso_Kuva;
    // CanClose passes over the changed mark of a picture layer, though GetMuutosYN still reports
    // it.
    kuva.Muutos = true;
    EXPECT_TRUE(kuva.CanClose());
    EXPECT_TRUE(kuva.GetMuutosYN());

    TTaso t;
    t.Data.Tyyppi = 1;
    TKuvio *k = t.AddKuvio(PisteKuvio(1, 1));
    // The layer's own mark is not set, so it is the figure's mark alone that prevents closing.
    k->Muutos = true;
    EXPECT_FALSE(t.CanClose());
    k->SetHide();
    // The mark is set again after hiding, so that CanClose passes because the figure is hidden and
    // not because hiding may have cleared the mark.
    k->Muutos = true;
    EXPECT_TRUE(t.CanClose());
}

TEST_F(TasoKind, ExtentOfShownLayersOnly)
{
    TTaso t;
    t.Data.Tyyppi = 1;
    t.AddKuvio(PisteKuvio(10, 20));
    t.AddKuvio(PisteKuvio(30, 5));
    t.AddKuvio(PisteKuvio(1000, 1000))->SetHide();
    XYZ_Type mn, mx;
    // These values tell two things: a layer that is not shown leaves them untouched, and a shown
    // one overwrites them. Merging with them would keep the minimum 7 instead of 10. The hidden
    // point at 1000 must not widen the extent either.
    mn.X = 7;
    mx.X = 8;
    t.Status = 0;
    EXPECT_FALSE(t.GetMinMaxXYZ(mn, mx));
    EXPECT_EQ(mn.X, 7);
    EXPECT_EQ(mx.X, 8);
    t.Status = 1;
    ASSERT_TRUE(t.GetMinMaxXYZ(mn, mx));
    EXPECT_EQ(mn.X, 10);
    EXPECT_EQ(mn.Y, 5);
    EXPECT_EQ(mx.X, 30);
    EXPECT_EQ(mx.Y, 20);
}

class TasoRaster : public TasoTest {};

TEST_F(TasoRaster, TileNames)
{
    // A tile name needs some text before the first underscore and then two numbers of seven
    // digits. Six digits, a missing second number or an empty start is refused. The coordinates
    // are compared just for accepted names.
    struct Rivi {
        const char *nimi;
        bool ok;
        long double x, y;
    };
    for (const Rivi &r : {Rivi{"x_1234567_7654321.jpg", true, 1234567, 7654321},
                          Rivi{"_1234567_7654321.jpg", false, 0, 0}, Rivi{"poistahakemisto", false, 0, 0},
                          Rivi{"x_123456_7654321.jpg", false, 0, 0}, Rivi{"x_1234567.jpg", false, 0, 0}}) {
        long double x = 0, y = 0;
        EXPECT_EQ(TiiliNimiXY(QString::fromLatin1(r.nimi), x, y), r.ok) << r.nimi;
        if (r.ok) {
            EXPECT_EQ(x, r.x);
            EXPECT_EQ(y, r.y);
        }
    }
}

TEST_F(TasoRaster, TileFolderLoadsTilesAndShortensAFullName)
{
    const QString kansio = polku(QStringLiteral("WMS/alue1"));
    ASSERT_TRUE(QDir().mkpath(kansio));
    QImage kuva(8, 8, QImage::Format_RGB32);
    kuva.fill(Qt::red);
    // The first number in the name becomes X and the second Y, as the checks below show.
    ASSERT_TRUE(kuva.save(kansio + QStringLiteral("/i_6800000_3400000.jpg"), "JPG"));
    // A file whose name is not a tile name lies in the same folder and must be passed over, so
    // exactly one tile is loaded.
    ASSERT_TRUE(KirjoitaTiedosto(kansio + QStringLiteral("/poistahakemisto"), "x"));

    // The layer may hold the bare folder name or a full path with either kind of slash. All three
    // find the folder, and the stored name becomes the bare one.
    for (const QString &tied : {QStringLiteral("alue1"), kansio, dir + QStringLiteral("\\WMS\\alue1")}) {
        SCOPED_TRACE(tied.toStdString());
        TTaso t;
        t.Data.Tyyppi = Taso_WMS;
        t.Data.Tied = tied;
        t.ReadKuviot(true);
        ASSERT_EQ(t.WMSKuva.size(), 1u);
        EXPECT_EQ(t.WMSKuva[0]->XYZ.X, 6800000);
        EXPECT_EQ(t.WMSKuva[0]->XYZ.Y, 3400000);
        EXPECT_EQ(t.Data.Tied, QStringLiteral("alue1"));
    }
}

TEST_F(TasoRaster, JpegOptionsComeFromTheLayer)
{
    QImage kuva(64, 32, QImage::Format_RGB32);
    kuva.fill(QColor(200, 30, 30));
    ASSERT_TRUE(kuva.save(polku(QStringLiteral("k.jpg")), "JPG"));
    struct Rivi {
        int32_t minTex;
        int w;
        bool harmaa;
    };
    // MinTex carries the options in separate bits. The 3 in the top byte halves the picture three
    // times, 64 / 8 = 8 pixels wide, and bit 8 asks for a grey picture at full size.
    for (const Rivi &r : {Rivi{0, 64, false}, Rivi{3 << 24, 8, false}, Rivi{1 << 8, 64, true}}) {
        TTaso t;
        t.Data.Tyyppi = Taso_Kuva;
        t.Data.Tied = QStringLiteral("K.JPG");
        t.Data.MinTex = r.minTex;
        t.ReadKuviot(true);
        ASSERT_TRUE(t.JPGMap);
        const QImage &i = t.JPGMap->Image();
        EXPECT_EQ(i.width(), r.w) << r.minTex;
        EXPECT_EQ(i.format() == QImage::Format_Grayscale8, r.harmaa) << r.minTex;
    }
}

// A picture that cannot be decoded within the memory budget is refused at loading, with a
// message in the chosen language; the stored scale is applied before the check.
TEST_F(TasoRaster, OversizedJpegIsRefusedWithAMessageUnlessTheStoredScaleFits)
{
    QImage kuva(16, 16, QImage::Format_RGB32);
    kuva.fill(Qt::green);
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    ASSERT_TRUE(kuva.save(&b, "JPG"));
    QByteArray jpg = b.data();
    // The header claims 20000 x 20000 pixels; the padding makes the data length plausible.
    qsizetype sof = 2;
    while (sof + 1 < jpg.size() && !(uchar(jpg[sof]) == 0xFF && uchar(jpg[sof + 1]) == 0xC0))
        ++sof;
    // Fails if the marker was not found, and keeps the four writes below inside the data.
    ASSERT_LT(sof + 9, jpg.size());
    jpg[sof + 5] = jpg[sof + 7] = char(20000 >> 8);
    jpg[sof + 6] = jpg[sof + 8] = char(20000 & 0xFF);
    ASSERT_TRUE(KirjoitaTiedosto(polku(QStringLiteral("iso.jpg")), jpg + QByteArray(1 << 20, '\0')));

    vl_test::FakeKarttaIkkuna ikkuna;
    struct Rivi {
        TKieli kieli;
        int32_t minTex;
        // An empty text means that no message is expected, not that the picture loads: the Muu row
        // is refused in silence.
        const char *viesti; // empty: loads
    } rivit[] = {{TKieli::Suomi, 0, "JPEG kuvaa ei voi avata:\r"},
                 {TKieli::Ruotsi, 0, "JPEG bilden kan inte öppnas:\r"},
                 {TKieli::Muu, 0, ""},
                 {TKieli::Suomi, 3 << 24, ""}};
    for (const Rivi &r : rivit) {
        SetKieli(r.kieli);
        ikkuna.Viestit.clear();
        TTaso t;
        t.Data.Tyyppi = Taso_Kuva;
        t.Data.Tied = QStringLiteral("iso.JPG");
        t.Data.MinTex = r.minTex;
        t.ReadKuviot(true);
        ASSERT_TRUE(t.JPGMap);
        // The stored scale decides whether the picture loads. With 3 in the top byte each side is
        // 20000 / 8 = 2500 pixels, which fits the budget; at full size it is refused, yet JPGMap
        // still exists and is empty.
        const bool ladattu = r.minTex != 0;
        EXPECT_EQ(t.JPGMap->Empty(), !ladattu) << r.minTex;
        if (*r.viesti) {
            ASSERT_EQ(ikkuna.Viestit.size(), 1);
            EXPECT_TRUE(ikkuna.Viestit[0].startsWith(QString::fromUtf8(r.viesti)));
            // The message names the file as it is on disk, in lower case, and not as the layer
            // spells it.
            EXPECT_TRUE(ikkuna.Viestit[0].endsWith(QStringLiteral("iso.jpg")));
        } else {
            EXPECT_TRUE(ikkuna.Viestit.isEmpty());
        }
    }
    // The language is a global setting, so it is put back for the tests that run after this one.
    SetKieli(TKieli::Suomi);
}

TEST_F(TasoRaster, BitmapLoadsAndReportsProgress)
{
    QImage kuva(10, 6, QImage::Format_RGB32);
    kuva.fill(Qt::blue);
    ASSERT_TRUE(kuva.save(polku(QStringLiteral("k.bmp")), "BMP"));
    TTaso t;
    t.Data.Tyyppi = Taso_Kuva;
    t.Data.Tied = QStringLiteral("k.bmp");
    t.ReadKuviot(true);
    ASSERT_TRUE(t.BitMap);
    EXPECT_EQ(t.BitMap->size(), QSize(10, 6));
    // The last caption shown for a picture this small still says 0 %, so the check proves that
    // progress was reported, not that it advanced.
    EXPECT_EQ(ylos.ViimeOtsikko, QStringLiteral("Avataan BMP kuva  ( 0% )"));
    // Closing the layer releases the bitmap, so a closed layer does not go on holding the
    // picture's memory.
    t.Close_Taso();
    EXPECT_FALSE(t.BitMap);
}

} // namespace
