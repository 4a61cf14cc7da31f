// The field-subsidy program's data files: link and parameter files, SR.FIL, pat_pas.tmp, and
// reading them into the state's link tables.
#include "link/vl_linkki_sr.h"

#include "model/vl_global.h"
#include "model/vl_state.h"
#include "platform/vl_codec.h"
#include "support/vl_fake_messages.h"
#include "support/vl_testenv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>

#include <gtest/gtest.h>

using namespace vl_test;

namespace {

QString fixture(const QString &nimi) { return QStringLiteral(VL_TEST_DATA_DIR "/sarkamo/") + nimi; }

QByteArray lue(const QString &polku)
{
    QFile f(polku);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void kirjoita(const QString &polku, const QByteArray &tavut)
{
    QFile f(polku);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(tavut);
}

QByteArray otsake() { return "1\r\n2\r\n3\r\n4\r\n5\r\n"; }

// A state whose Tila_DIR and VL3_DIR are fresh folders, with the fixtures copied in.
class LinkkiSRTest : public GlobalsTest {
protected:
    void SetUp() override
    {
        GlobalsTest::SetUp();
        state.Tila_DIR = tempDir();
        state.VL3_DIR = tempDir();
        g_State = &state;
        const QDir d(QStringLiteral(VL_TEST_DATA_DIR "/sarkamo"));
        for (const QString &n : d.entryList(QDir::Files)) {
            const bool vl3 = n == u"SR.FIL" || n.endsWith(QStringLiteral(".bmp"));
            QFile::copy(d.filePath(n), (vl3 ? state.VL3_DIR : state.Tila_DIR) + QLatin1Char('/') + n);
        }
    }
    void TearDown() override { g_State = nullptr; }

    TState state;
    MessageRecorder viestit;
};

} // namespace

TEST(LinkkiTiedosto, RecordsMergeByKeyAndTheLegendEndsAtAnEmptyLine)
{
    const TLinkkiTiedosto t = Jasenna_Linkkitiedosto(lue(fixture(QStringLiteral("Pelto.par"))));
    // The short line "1234;KL;2024;14" is skipped; five records stay.
    ASSERT_EQ(t.Lista.size(), 5u);
    const TLinkki_SR &a = *t.Lista[0];
    EXPECT_EQ(a.Tila, QStringLiteral("1234"));
    EXPECT_EQ(a.Tyyppi, QStringLiteral("KL"));
    EXPECT_EQ(a.Vuosi, 2024);
    EXPECT_EQ(a.Tunnus + a.Kirjain, QStringLiteral("12A"));
    EXPECT_EQ(a.Rasteri, 5);
    EXPECT_EQ(a.v_PLtunnus, QStringLiteral("9990012345"));
    EXPECT_EQ(a.LohkonNimi, QStringLiteral("Kotipelto"));
    EXPECT_EQ(a.sr_ala, QStringLiteral("2.50"));
    EXPECT_EQ(a.Kasvi, QStringLiteral("Ohra"));
    EXPECT_EQ(a.Lajike, QStringLiteral("Vilde"));
    EXPECT_EQ(a.RavinneA, QStringLiteral("Hyvä")); // Windows-1252
    EXPECT_EQ(a.RavinneY, QStringLiteral("Tyydyttävä"));
    EXPECT_EQ(a.ViljavuusL, QStringLiteral("3"));
    // Its own texts (the last, empty one dropped), then those of the later record of its key.
    EXPECT_EQ(a.Tekstit, (QStringList{"Lannoitus 100 kg", QStringLiteral("Kylvö 20.5."), "Kasvinsuojelu"}));

    EXPECT_EQ(t.Lista[1]->LohkonNimi, QStringLiteral("Järvenranta"));
    EXPECT_TRUE(t.Lista[1]->Tekstit.isEmpty()); // ";;;;" at the end: the one last text is empty
    EXPECT_EQ(t.Lista[2]->Tunnus + t.Lista[2]->Kirjain, QStringLiteral("12A"));
    EXPECT_TRUE(t.Lista[2]->Tekstit.isEmpty()); // listed, its texts went to the first
    EXPECT_EQ(t.Lista[3]->Vuosi, 2023);         // another year is another key
    EXPECT_EQ(t.Lista[3]->Tekstit, QStringList{"vanha"});
    EXPECT_EQ(t.Lista[4]->Rasteri, -1); // hatch 150 is outside the table

    // "@-" is read but not drawn; hatch 250 and "@+" without fields are skipped; the empty
    // line ends the legend.
    ASSERT_EQ(t.Tulkki_count, 3);
    EXPECT_TRUE(t.Tulkki[0].Piirra);
    EXPECT_EQ(t.Tulkki[0].Rasteri, 5);
    EXPECT_EQ(t.Tulkki[0].Teksti, QStringLiteral("Ohra"));
    EXPECT_FALSE(t.Tulkki[1].Piirra);
    EXPECT_EQ(t.Tulkki[1].Teksti, QStringLiteral("Kaura ei näy"));
    EXPECT_EQ(t.Tulkki[2].Teksti, QStringLiteral("Nurmi – monivuotinen")); // 0x96, not Latin-1
}

TEST(LinkkiTiedosto, TablesStayWithinTheirBoundsWhateverTheFileSays)
{
    struct Rivi {
        const char *nimi;
        QByteArray tavut;
        size_t tietueet;
        int tulkit;
    };
    QByteArray monta = otsake();
    for (int i = 0; i < 150; ++i)
        monta += "@+;" + QByteArray::number(i % 101) + ";t" + QByteArray::number(i) + "\r\n";
    const QByteArray tietue = "t;KL;2024;1;A;3;v;a;o;n;1;k;l;r;y;v;x\r\n";
    const Rivi rivit[] = {
        {"empty", QByteArray(), 0, 0},
        {"header only", "a\r\nb\r\n", 0, 0},
        {"header cut short", "a\r\nb\r\nc\r\nd\r\n" + tietue, 0, 0},
        {"no final line break", otsake() + tietue.chopped(2), 1, 0},
        {"LF only and a CR alone", otsake() + "t;KL;2024;1;A;3;v;a;o;n;1;k;l;r;y;v;\n\r\n", 1, 0},
        {"legend lines beyond 101", monta, 0, LINKKI_Max},
        {"negative and huge hatches", otsake() + "@+;-1;a\r\n@+;101;b\r\n@+;99999999999;c\r\n@+;100;d\r\n", 0, 2},
        {"legend right after the header", otsake() + "@+;1;a\r\n" + tietue, 0, 1},
        {"damaged bytes", lue(fixture(QStringLiteral("rikki.par"))), 0, 0},
    };
    for (const Rivi &r : rivit) {
        const TLinkkiTiedosto t = Jasenna_Linkkitiedosto(r.tavut);
        EXPECT_EQ(t.Lista.size(), r.tietueet) << r.nimi;
        EXPECT_EQ(t.Tulkki_count, r.tulkit) << r.nimi;
        for (const auto &e : t.Lista)
            EXPECT_TRUE(e->Rasteri >= -1 && e->Rasteri < LINKKI_Max) << r.nimi;
    }
    EXPECT_EQ(Jasenna_Linkkitiedosto(monta).Tulkki[100].Teksti, QStringLiteral("t100"));
}

TEST(SRFil, HatchNumbersUpTo100AndPicturesOnlyInTheProgramsFolder)
{
    const QList<TSRFilRivi> r = Jasenna_SRFil(lue(fixture(QStringLiteral("SR.FIL"))));
    ASSERT_EQ(r.size(), 4);
    EXPECT_EQ(r[0].Rasteri, 5);
    EXPECT_EQ(r[0].Kuva, QStringLiteral("ohra.bmp"));
    EXPECT_EQ(r[1].Rasteri, 100); // the digits before the separator
    EXPECT_EQ(r[1].Kuva, QStringLiteral("sata.bmp"));
    EXPECT_EQ(r[2].Rasteri, 7);
    EXPECT_EQ(r[3].Rasteri, 6);
    EXPECT_EQ(r[3].Kuva, QStringLiteral("OHRA.BMP"));
    // "..\ulkona.bmp", "B-09", "A-1234" are not taken; nor are these:
    for (const char *rivi : {"A-05=/etc/passwd", "A-05=C:x.bmp", "A-05=..", "A-101=x.bmp", "A-=x.bmp", "A-05",
                             "A-05=", "a-05=x.bmp", "A-05=sub/x.bmp"})
        EXPECT_TRUE(Jasenna_SRFil(rivi).isEmpty()) << rivi;
}

TEST(PatPas, TheFirstFilesHeaderThenEveryFilesRecordsWithoutLegendLines)
{
    const QByteArray m = Yhdista_pat_pas(
        {lue(fixture(QStringLiteral("Kevät.pat"))), lue(fixture(QStringLiteral("Syksy.pat")))});
    const QList<QByteArray> l = m.split('\n');
    ASSERT_EQ(l.size(), 10); // 5 + 2 + 2 lines and the end after the last break
    EXPECT_EQ(l[0], vl::toCp1252(QStringLiteral("TOTEUTUNEET kevät\r")));
    EXPECT_TRUE(l[5].endsWith(vl::toCp1252(QStringLiteral("Kylvö 20.5.\r"))));
    EXPECT_EQ(l[6], " \r"); // an empty line is written as one blank
    EXPECT_TRUE(l[7].endsWith("Puinti 30.8.\r"));
    EXPECT_TRUE(l[8].endsWith(vl::toCp1252(QStringLiteral("Kyntö\r"))));
    EXPECT_FALSE(m.contains("TOTEUTUNEET syksy"));
    EXPECT_FALSE(m.contains("Versio;3\r\nVersio")); // no later header line
    EXPECT_FALSE(m.contains("\n@"));

    // Read back: exactly the records of both files, none made of a later file's header.
    const TLinkkiTiedosto t = Jasenna_Linkkitiedosto(m);
    ASSERT_EQ(t.Lista.size(), 3u);
    EXPECT_EQ(t.Lista[0]->Tekstit, (QStringList{QStringLiteral("Kylvö 20.5."), "Puinti 30.8."}));
    EXPECT_EQ(t.Lista[2]->Tekstit, QStringList{QStringLiteral("Kyntö")});
    EXPECT_EQ(t.Tulkki_count, 0);

    EXPECT_TRUE(Yhdista_pat_pas({}).isEmpty());
    // A short first file: its header is filled up, so the later file's records stay records.
    const QByteArray lyhyt = Yhdista_pat_pas({"a\nb", otsake() + "t;KL;2024;1;A;3;v;a;o;n;1;k;l;r;y;v;x\r\n"});
    EXPECT_TRUE(lyhyt.startsWith("a\r\nb\r\n \r\n \r\n \r\nt;KL;2024"));
    EXPECT_EQ(Jasenna_Linkkitiedosto(lyhyt).Lista.size(), 1u);
}

TEST_F(LinkkiSRTest, ReadingTheLinkFileFillsTheTablesAndTheLegendPictures)
{
    state.LinkkiTied = QStringLiteral("PELTO.PAR"); // the file is "Pelto.par"
    ASSERT_TRUE(Lue_Linkkitiedot(state, true));
    EXPECT_TRUE(state.LINKKI_ON);
    EXPECT_EQ(state.LINKKI_Lista.size(), 5u);
    EXPECT_EQ(state.LINKKI_Tulkki_count, 3);
    // SR.FIL: 5 -> ohra.bmp, 100 -> sata.bmp, 7 -> a missing picture, 6 -> OHRA.BMP as ohra.bmp.
    ASSERT_EQ(state.LINKKI_Kuvat.size(), 3u);
    EXPECT_EQ(state.LINKKI_Rasteri[5].KuvaIndex, 0);
    EXPECT_EQ(state.LINKKI_Rasteri[100].KuvaIndex, 1);
    EXPECT_EQ(state.LINKKI_Rasteri[7].KuvaIndex, -1); // never index 0, which is hatch 5's
    EXPECT_EQ(state.LINKKI_Rasteri[6].KuvaIndex, 2);
    EXPECT_EQ(state.LINKKI_Rasteri[8].KuvaIndex, -1); // outside the folder: not loaded
    // White is the mask; the diagonal keeps its colour.
    const QImage &k = state.LINKKI_Kuvat[0];
    EXPECT_EQ(k.size(), QSize(8, 8));
    EXPECT_EQ(qAlpha(k.pixel(1, 0)), 0);
    EXPECT_EQ(k.pixel(3, 3), qRgb(0, 128, 0));
    EXPECT_EQ(viestit.count(), 0);

    // Read again without SR.FIL (the measures choice): the hatch entries are reset.
    state.LINKKI_Rasteri[5].Naytetty = true;
    ASSERT_TRUE(Lue_Linkkitiedot(state, false));
    EXPECT_EQ(state.LINKKI_Rasteri[5].KuvaIndex, -1);
    EXPECT_FALSE(state.LINKKI_Rasteri[5].Naytetty);
}

TEST_F(LinkkiSRTest, AFileThatCannotBeReadIsToldAndShowsNothing)
{
    state.LinkkiTied.clear();
    EXPECT_FALSE(Lue_Linkkitiedot(state, true));
    EXPECT_EQ(viestit.count(), 0); // nothing chosen: nothing to tell

    state.LinkkiTied = QStringLiteral("Pelto.par");
    ASSERT_TRUE(Lue_Linkkitiedot(state, true));
    struct Rivi {
        const char *nimi;
        std::function<void()> tee;
        const char *syy;
    };
    const QString iso = state.Tila_DIR + QStringLiteral("/iso.par");
    const Rivi rivit[] = {
        {"missing", [&] { state.LinkkiTied = QStringLiteral("puuttuu.par"); }, "Tiedostoa ei löydy."},
        {"a folder", [&] {
             QDir(state.Tila_DIR).mkdir(QStringLiteral("kansio.par"));
             state.LinkkiTied = QStringLiteral("kansio.par");
         }, "Tiedostoa ei löydy."},
        {"beyond the cap", [&] {
             QFile f(iso);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write(otsake());
             ASSERT_TRUE(f.resize(SR_TiedostoEnintaan + 1));
             state.LinkkiTied = QStringLiteral("iso.par");
         }, "Tiedosto on liian suuri."},
    };
    for (const Rivi &r : rivit) {
        ASSERT_TRUE(Lue_Linkkitiedot(state, true)) << r.nimi; // the good file first
        viestit.clear();
        r.tee();
        EXPECT_FALSE(Lue_Linkkitiedot(state, true)) << r.nimi;
        EXPECT_FALSE(state.LINKKI_ON) << r.nimi;
        EXPECT_TRUE(state.LINKKI_Lista.empty()) << r.nimi;
        ASSERT_EQ(viestit.count(), 1) << r.nimi;
        EXPECT_TRUE(viestit.last().Msg.startsWith(QStringLiteral("Sarkamon tiedostoa ei voi lukea:\r"))) << r.nimi;
        EXPECT_TRUE(viestit.last().Msg.endsWith(QString::fromUtf8(r.syy))) << r.nimi;
        state.LinkkiTied = QStringLiteral("Pelto.par");
    }
    // Swedish.
    SetKieli(TKieli::Ruotsi);
    state.LinkkiTied = QStringLiteral("puuttuu.par");
    viestit.clear();
    EXPECT_FALSE(Lue_Linkkitiedot(state, true));
    EXPECT_TRUE(viestit.last().Msg.startsWith(QStringLiteral("Filen från Sarkamo kan inte läsas:\r")));
    EXPECT_EQ(viestit.last().Caption, QStringLiteral("Obs"));
}

TEST_F(LinkkiSRTest, ListingsAreSortedAndFoundWithoutRegardToCase)
{
    EXPECT_EQ(SR_Tiedostot(QStringLiteral("*.par")), (QStringList{"Kasvi.PAR", "Pelto.par", "rikki.par"}));
    EXPECT_EQ(SR_Tiedostot(QStringLiteral("*.pat")), (QStringList{QStringLiteral("Kevät.pat"), "Syksy.pat"}));
    EXPECT_TRUE(SR_Tiedostot(QStringLiteral("*.xyz")).isEmpty());
    EXPECT_TRUE(SR_Fil_Olemassa());
    for (const char *n : {"pelto.PAR", "PELTO.par", "Pelto.Par"})
        EXPECT_TRUE(QFileInfo(SR_TilaPolku(QString::fromLatin1(n))).isFile()) << n;
    QFile::remove(state.VL3_DIR + QStringLiteral("/SR.FIL"));
    EXPECT_FALSE(SR_Fil_Olemassa());
    state.Tila_DIR = QStringLiteral("C:\\XXXX");
    EXPECT_TRUE(SR_Tiedostot(QStringLiteral("*.par")).isEmpty());
}

TEST_F(LinkkiSRTest, PatPasIsWrittenInTheCustomersFolderOrToldAndTheOldOneKept)
{
    ASSERT_TRUE(Kirjoita_pat_pas(state, {QStringLiteral("Kevät"), QStringLiteral("Syksy")}, QStringLiteral(".pat")));
    EXPECT_EQ(state.LinkkiTied, QStringLiteral("pat_pas.tmp"));
    const QString tmp = state.Tila_DIR + QStringLiteral("/pat_pas.tmp");
    const QByteArray kirjoitettu = lue(tmp);
    EXPECT_EQ(kirjoitettu, Yhdista_pat_pas({lue(fixture(QStringLiteral("Kevät.pat"))),
                                            lue(fixture(QStringLiteral("Syksy.pat")))}));
    ASSERT_TRUE(Lue_Linkkitiedot(state, false));
    EXPECT_EQ(state.LINKKI_Lista.size(), 3u);

    // A ticked file that has gone: told, the old pat_pas.tmp kept, no link file.
    viestit.clear();
    EXPECT_FALSE(Kirjoita_pat_pas(state, {QStringLiteral("Kevät"), QStringLiteral("Poissa")}, QStringLiteral(".pat")));
    EXPECT_EQ(viestit.count(), 1);
    EXPECT_TRUE(state.LinkkiTied.isEmpty());
    EXPECT_EQ(lue(tmp), kirjoitettu);

    // Nothing ticked: a file of no lines.
    ASSERT_TRUE(Kirjoita_pat_pas(state, {}, QStringLiteral(".pas")));
    EXPECT_TRUE(lue(tmp).isEmpty());
}
