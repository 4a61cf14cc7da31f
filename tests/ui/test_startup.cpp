// Start-up readers: yhteiset.ini, VL3.INI, last-map rules, tile-folder purge, command line,
// the settings written at close.
#include "ui/dialogs/vl_startup.h"

#include "model/vl_asetukset.h"
#include "model/vl_global.h"
#include "platform/vl_codec.h"
#include "platform/vl_ini.h"
#include "support/vl_fake_messages.h"
#include "support/vl_testenv.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QPushButton>
#include <QFile>
#include <QFileInfo>

#include <filesystem>

namespace {

// Writes the bytes unchanged, for files whose encoding the test itself decides. Missing parent
// folders are made first, so a path such as WMS/2024a/tile1.jpg builds its own tree. An existing
// file is replaced, not appended to. A failed ASSERT leaves only this helper, not the calling
// test, which goes on without the file. The function must return void for ASSERT to compile.
void kirjoitaTavut(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

// Stores the text in code page 1252, so that keys such as "Näkymä" stand in the file as
// single-byte letters. An empty text still makes the file, which is enough where its mere
// existence counts.
void kirjoita(const QString &path, const QString &text) { kirjoitaTavut(path, vl::toCp1252(text)); }

// A file that cannot be opened and an empty file give the same empty result, so compare against
// expected content rather than testing for emptiness.
QByteArray lue(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Gives the tests a folder to build their files in. Many of the functions under test leave their
// results in global variables, hence the GlobalsTest base.
class StartupTest : public vl_test::GlobalsTest {
protected:
    void SetUp() override
    {
        GlobalsTest::SetUp();
        dir = vl_test::tempDir();
    }
    QString dir;
};

} // namespace

// The order of the two steps is the rule here: trailing blanks go first, then at most one
// separator, and nothing after that.
TEST(TrimPathEndTest, BlanksThenOneSeparator)
{
    const std::pair<QString, QString> cases[] = {
        {"C:\\a\\  ", "C:\\a"}, {"C:\\a\\\\", "C:\\a\\"}, {"", ""},       {"   ", ""},
        {"/home/u/", "/home/u"}, {"/", "/"},               {"C:\\a", "C:\\a"}, {"a\\ \\", "a\\ "},
    };
    for (const auto &[in, out] : cases) EXPECT_EQ(TrimPathEnd(in), out) << in.toStdString();
}

// The second argument of Lue_Yhteiset stands in for every folder the file leaves unset; the third
// says whether the last map's name is read too.
TEST_F(StartupTest, SharedPathFileUnsetFoldersAndTheTwoReadings)
{
    // Missing file: every folder is the default, no last map.
    TPolkuasetukset p = Lue_Yhteiset(dir, "/opt/velmora", true);
    for (const QString &k : {p.SRK_DIR, p.HNK_DIR, p.VL3_DIR, p.Tila_DIR, p.Kartta_DIR}) EXPECT_EQ(k, "/opt/velmora");
    EXPECT_EQ(p.Kartta, "");

    // Raw bytes are needed because the customer's name is in the DOS code page, where \x84 is ä,
    // \x8E is Ä and \x94 is ö; kirjoita would store other bytes. A hex escape runs on through
    // following hex digits, so when changing the name keep any letter a to f from directly
    // following one.
    kirjoitaTavut(dir + "/yhteiset.ini",
             "[POLKUASETUKSET]\r\nsarkamo=C:\\XXXX\r\nHonkamo=/srv/honkamo/  \r\nVelmora=/srv/velmora\\\r\n"
             "Asiakas=/farms/Tila1\r\nKarttajuuri=C:\\XXXX\r\nKartta=farm.V3K\r\n"
             "[Asiakastiedot]\r\nAsiakasnimi=M\x84kel\x84 \x8Eij\x94\r\n");
    p = Lue_Yhteiset(dir, "/exe", false); // first reading: the last map is not read
    // The file has C:\XXXX for this folder, which counts as not set, so the default is used and
    // not that text.
    EXPECT_EQ(p.SRK_DIR, "/exe");
    // The stored value ends in a slash and two blanks; both are gone, as with TrimPathEnd.
    EXPECT_EQ(p.HNK_DIR, "/srv/honkamo");
    EXPECT_EQ(p.VL3_DIR, "/srv/velmora");
    EXPECT_EQ(p.Tila_DIR, "/farms/Tila1");
    EXPECT_EQ(p.Kartta_DIR, "/exe");
    EXPECT_EQ(p.Kartta, "");
    EXPECT_EQ(p.Asiakasnimi, QStringLiteral("Mäkelä Äijö")); // DOS Nordic letters
    // The default differs from the previous call's, which shows that an unset folder takes the
    // default of the current call: SRK_DIR goes from "/exe" to "/old".
    p = Lue_Yhteiset(dir, "/old", true);
    EXPECT_EQ(p.Kartta, "farm.V3K");
    EXPECT_EQ(p.SRK_DIR, "/old");
}

// Viimeinen_Kartta puts the customer's folder before a bare map name and leaves a full path alone,
// whether it starts with a drive letter or a slash. KarttaNimeton then tells whether such a path
// names a file at all.
TEST_F(StartupTest, LastMapAndMapFolderRules)
{
    EXPECT_EQ(Viimeinen_Kartta("/farms/T", "farm.V3K"), "/farms/T/farm.V3K");
    // With no map name the result ends in the separator, the form that KarttaNimeton below reports
    // as unnamed.
    EXPECT_EQ(Viimeinen_Kartta("/farms/T", ""), "/farms/T/");
    // Trailing blanks are dropped, but a backslash inside the name is not turned into a slash.
    EXPECT_EQ(Viimeinen_Kartta("/farms/T", "sub\\x.V3K  "), "/farms/T/sub\\x.V3K");
    // The joining separator follows the folder's own style, so a Windows folder gets a backslash
    // on any platform.
    EXPECT_EQ(Viimeinen_Kartta("C:\\Tilat", "x.V3K"), "C:\\Tilat\\x.V3K");
    EXPECT_EQ(Viimeinen_Kartta("/farms/T", "D:\\m\\x.V3K"), "D:\\m\\x.V3K");
    EXPECT_EQ(Viimeinen_Kartta("/farms/T", "/maps/x.V3K"), "/maps/x.V3K");

    // The customer's folder itself is the map folder until a subfolder "kartat" exists; the same
    // call then returns the subfolder.
    EXPECT_EQ(Kartat_Kansio(dir), dir);
    QDir(dir).mkdir("kartat");
    EXPECT_EQ(Kartat_Kansio(dir), dir + "/kartat");

    // A name that ends in a separator or names a folder is no file to save into.
    kirjoita(dir + "/farm.V3K", "x");
    EXPECT_TRUE(KarttaNimeton(""));
    EXPECT_TRUE(KarttaNimeton(dir + "/"));
    EXPECT_TRUE(KarttaNimeton("C:\\Tila\\"));
    EXPECT_TRUE(KarttaNimeton(dir + "/kartat"));
    EXPECT_FALSE(KarttaNimeton(dir + "/farm.V3K"));
    // A file that does not exist yet still counts as a name, otherwise the first save of a new map
    // would be refused.
    EXPECT_FALSE(KarttaNimeton(dir + "/not-yet.V3K"));
}

// Builds one folder for each way a marker can or cannot count, then runs the purge once over the
// whole tree. Only 2024a and 2025x qualify. The deletion is recursive, so an error in these rules
// would cost whole folders.
TEST_F(StartupTest, PurgeDeletesOnlyMarkedDirectSubfoldersAndFollowsNoLink)
{
    namespace fs = std::filesystem;
    const QString kd = dir + "/maps";
    // The marker is an empty file: its name alone marks the folder.
    kirjoita(kd + "/WMS/2024a/poistahakemisto", "");
    kirjoita(kd + "/WMS/2024a/tile1.jpg", "j");
    kirjoita(kd + "/WMS/2024b/tile1.jpg", "j");
    kirjoita(kd + "/WMS/2024c/poistahakemisto_old.jpg", "");   // a similar name is no marker
    kirjoita(kd + "/WMS/2024d/deep/poistahakemisto", "");      // only the folder's own files count
    kirjoita(kd + "/WMS/poistahakemisto", "");                 // a marker in the root marks nothing
    kirjoita(kd + "/WMS2/2025x/poistahakemisto", "");
    kirjoita(kd + "/WMS2/2025y/POISTAHAKEMISTO", "");          // the name is exact
    // A link inside a marked folder goes, its target stays.
    kirjoita(dir + "/precious/keep.txt", "k");
    // The target comes first and the link second. The link's parent folder must exist already;
    // writing the marker into 2025x above has made it.
    fs::create_directory_symlink((dir + "/precious").toStdString(), (kd + "/WMS2/2025x/link").toStdString());
    // A linked folder is not a real subfolder, even when its target is marked.
    kirjoita(dir + "/outside/poistahakemisto", "");
    fs::create_directory_symlink((dir + "/outside").toStdString(), (kd + "/WMS/linked").toStdString());

    const QStringList pois = Puhdista_Tilekansiot(kd);
    // One folder from WMS and one from WMS2, so both roots are searched. The joined list in the
    // message shows which extra folder went.
    EXPECT_EQ(pois.size(), 2) << pois.join(", ").toStdString();
    EXPECT_FALSE(QFileInfo::exists(kd + "/WMS/2024a"));
    EXPECT_FALSE(QFileInfo::exists(kd + "/WMS2/2025x"));
    // QFileInfo::exists follows links, so for /WMS/linked this holds only while both the link and
    // its target are there.
    for (const char *jaa : {"/WMS/2024b/tile1.jpg", "/WMS/2024c", "/WMS/2024d/deep", "/WMS/poistahakemisto",
                            "/WMS2/2025y", "/WMS/linked"})
        EXPECT_TRUE(QFileInfo::exists(kd + jaa)) << jaa;
    // A recursive delete that went through the link in 2025x would have removed this file.
    EXPECT_TRUE(QFileInfo::exists(dir + "/precious/keep.txt"));
    EXPECT_TRUE(QFileInfo::exists(dir + "/outside/poistahakemisto"));

    // Missing WMS folders are no error.
    EXPECT_TRUE(Puhdista_Tilekansiot(dir + "/nothing-here").isEmpty());
}

// Only the first argument decides, compared as a whole word without regard to case: "honkamo" with
// a further "x" still selects forest mode, while "honkamoo" is just some other word. No argument
// and an unknown word both give field mode, but only the unknown word turns the Honkamo link off.
TEST_F(StartupTest, CommandLineWordChoosesTheMode)
{
    struct Case { QStringList args; TKomentorivi k; bool metsa, pelto, linkkiHonkamoon; } cases[] = {
        {{}, TKomentorivi::Ei, false, true, true},
        {{"HONKAMO"}, TKomentorivi::Honkamo, true, false, true},
        {{"honkamo", "x"}, TKomentorivi::Honkamo, true, false, true},
        {{"x"}, TKomentorivi::Muu, false, true, false},
        {{"honkamoo"}, TKomentorivi::Muu, false, true, false},
    };
    for (const Case &c : cases) {
        // Aseta_Moodi works on global flags, so without this reset a case could pass on what the
        // previous one left behind.
        vl_test::resetGlobals();
        YN_Peltomoodi = true; // the start state
        const TKomentorivi k = Lue_Komentorivi(c.args);
        EXPECT_EQ(k, c.k) << c.args.join(' ').toStdString();
        Aseta_Moodi(k);
        EXPECT_EQ(YN_Metsamoodi, c.metsa);
        EXPECT_EQ(YN_Peltomoodi, c.pelto);
        EXPECT_EQ(Asetus_Linkki_Honkamoon, c.linkkiHonkamoon);
    }
}

// Checks that the defaults are actually assigned when there is no VL3.INI, not merely that the
// variables happened to hold them.
TEST_F(StartupTest, MissingSettingsFileGivesTheDefaults)
{
    // These three values differ from the defaults on purpose. If the reader returned early on a
    // missing file, the width would still be 1 and the language Swedish.
    Asetus_Velmora_leveys = 1;
    Asetus_Naytto_Mittakaavajana = 3;
    SetKieli(TKieli::Ruotsi);
    const TAsetusLuku r = Lue_Asetukset_Tiedosto(dir);
    EXPECT_EQ(Asetus_Velmora_leveys, 800);
    EXPECT_EQ(Asetus_Velmora_korkeus, 555);
    EXPECT_EQ(Asetus_Velmora_tila, "Normal");
    EXPECT_EQ(Asetus_Vasenreunaleveys, 200);
    EXPECT_EQ(Asetus_Karttakorkeus, 60);
    EXPECT_EQ(Asetus_Tasokorkeus, 120);
    EXPECT_TRUE(Kieli_Suomi);
    EXPECT_EQ(Asetus_Naytto_Mittakaavajana, 20.0L);
    EXPECT_EQ(Asetus_Oletusfontti.family(), "System");
    EXPECT_EQ(Asetus_Oletusfontti.pointSize(), 10);
    EXPECT_FALSE(r.Statusrivi);
    // The status bar flag and these four fonts come back in the returned TAsetusLuku, unlike the
    // settings above, which go to global variables.
    for (const QFont &f : {r.Yleinen_Font, r.Lohko_Font, r.Linkki_Font, r.VApalkki_Font}) {
        EXPECT_EQ(f.family(), "Arial");
        EXPECT_EQ(f.pointSize(), 6);
        EXPECT_FALSE(f.bold() || f.italic());
    }
    EXPECT_TRUE(YN_Karttaikkuna_Auki && YN_Tasoikkuna_Auki && YN_Tike_XML);
}

// One file sets a value for nearly every key and the checks follow it to its variable. A new
// setting needs both a line in the text and a check below.
TEST_F(StartupTest, SettingsTableValuesReachTheirVariables)
{
    // The spelling varies deliberately: [SETUP], "näkymä_t" and "NÄKYMÄ_L" must all be found, so
    // names are matched without regard to case, the letter ä included. The value of WMS_URI
    // contains an equals sign itself, so only the first one on a line separates key and value.
    kirjoita(dir + "/VL3.INI",
             "[SETUP]\r\nPainikevalikko=0\r\nVasenreunaikkunat=0\r\nWMS=1\r\nWMS_URI=http://x/wms?a=b\r\n"
             "Kokokartta=1\r\nnäkymä_t=11\r\nNÄKYMÄ_L=12\r\nNäkymä_W=13\r\nNäkymä_H=14\r\nVierityspalkit=0\r\n"
             "PL1=3\r\nTartuntapiste=0\r\nPL läpinäkyvä=0\r\nVilj-zoomall=1\r\nKieli=Ruotsi\r\nStatusrivi=1\r\n"
             "[Linkki]\r\nLinkki=0\r\nLinkki Honkamoon=0\r\nPinta-ala tarkistus=0\r\nBMP -kuvat Sarkamoon=0\r\n"
             "[Näyttö]\r\nNäytönohjainlaatu=2\r\nRasteritulkki ikkuna=0\r\nNäkymä ikkuna=0\r\nKL-viivaleveys=0\r\n"
             "Mittakaavajana=19.50\r\n"
             "[Ikkunakoko]\r\nVasenreunaleveys=0\r\nKarttakorkeus=70\r\nTasokorkeus=130\r\nTalleta koko=0\r\n"
             "Velmora leveys=1024\r\nVelmora korkeus=700\r\nVelmora tila=Maximized\r\n"
             "[Tulostus]\r\nNimiö=malli.nim\r\n[Printteri]\r\nMittakaavajana=abc\r\n"
             "[Oletusarvot]\r\nVäri=255\r\nPistetyyppi=4\r\nViivatyyppi=5\r\nRasteri=6\r\n"
             "Fontti_Nimi=Courier New\r\nFontti_Koko=12\r\n"
             "[Linkki näytä]\r\nVirallinen PL=0\r\nViralallinen KL=0\r\nNimi=0\r\nPinta-ala=0\r\nKasvi=0\r\n"
             "Lajike=0\r\nRavinne=0\r\nTeksti=0\r\nRasteri=0\r\nPylvään arvo=0\r\n"
             "[Fontti]\r\nYT Nimi=Times New Roman\r\nYT Koko=9\r\nYT Tyyli=BoldItalic\r\nLT Tyyli=Bold\r\n"
             "SR Tyyli=Italic\r\nVP Tyyli=bold\r\n");
    const TAsetusLuku r = Lue_Asetukset_Tiedosto(dir);
    EXPECT_FALSE(Asetus_Painikevalikko);
    EXPECT_TRUE(Asetus_Vasenreunaikkunat); // always true
    EXPECT_TRUE(Asetus_WMS);
    EXPECT_EQ(Asetus_WMS_URI, "http://x/wms?a=b");
    EXPECT_TRUE(Asetus_Kokokartta);
    // The extra parentheses keep the preprocessor from splitting the macro's arguments at the
    // commas inside the braces. Comparing arrays also catches two of the four values being
    // swapped.
    EXPECT_EQ((std::array{Asetus_Nakyma_T, Asetus_Nakyma_L, Asetus_Nakyma_W, Asetus_Nakyma_H}),
              (std::array{11, 12, 13, 14}));
    EXPECT_FALSE(Asetus_Vierityspalkit);
    EXPECT_EQ(Asetus_PL1, 3);
    EXPECT_FALSE(Asetus_Tartuntapiste);
    EXPECT_FALSE(Asetus_PL_lapinakyva);
    EXPECT_TRUE(Asetus_Vilj_zoomall);
    EXPECT_TRUE(Kieli_Ruotsi && !Kieli_Suomi && !Kieli_Muu);
    EXPECT_TRUE(r.Statusrivi);
    // The joined condition is false only if each of the flags is false, so a failure here does not
    // say which key was missed.
    EXPECT_FALSE(Asetus_Linkki || Asetus_Linkki_Honkamoon || Asetus_Pinta_ala_tarkistus || Asetus_BMP_kuvat_Sarkamoon);
    EXPECT_EQ(Asetus_Naytonohjainlaatu, 2);
    EXPECT_FALSE(Asetus_Rasteritulkki_ikkuna || Asetus_Nakyma_ikkuna || Asetus_KL_viivaleveys);
    // The exact comparison works because 19.5 has an exact binary form; a value such as 19.6 could
    // differ in its last bits.
    EXPECT_EQ(Asetus_Naytto_Mittakaavajana, 19.5L);
    // The printer's scale bar has the same key name in another section. Its text "abc" is no
    // number, so it gets 20 and does not take the screen's 19.5.
    EXPECT_EQ(Asetus_Printteri_Mittakaavajana, 20.0L);
    // Zero is no usable width, so the default replaces it, while the 70 and 130 below are taken as
    // stored.
    EXPECT_EQ(Asetus_Vasenreunaleveys, 200); // a stored 0
    EXPECT_EQ(Asetus_Karttakorkeus, 70);
    EXPECT_EQ(Asetus_Tasokorkeus, 130);
    EXPECT_FALSE(Asetus_Talleta_koko);
    EXPECT_EQ(Asetus_Velmora_leveys, 1024);
    EXPECT_EQ(Asetus_Velmora_korkeus, 700);
    EXPECT_EQ(Asetus_Velmora_tila, "Maximized");
    EXPECT_EQ(Asetus_Nimio, "malli.nim");
    EXPECT_EQ((std::array{Asetus_Oletus_Vari, Asetus_Oletus_Pistetyyppi, Asetus_Oletus_Viivatyyppi, Asetus_Oletus_Rasteri}),
              (std::array{255, 4, 5, 6}));
    EXPECT_EQ(Asetus_Oletusfontti.family(), "Courier New");
    EXPECT_EQ(Asetus_Oletusfontti.pointSize(), 12);
    EXPECT_FALSE(Asetus_LinkkiNayta_Virallinen_PL || Asetus_LinkkiNayta_Virallinen_KL || Asetus_LinkkiNayta_Nimi ||
                 Asetus_LinkkiNayta_Pinta_ala || Asetus_LinkkiNayta_Kasvi || Asetus_LinkkiNayta_Lajike ||
                 Asetus_LinkkiNayta_Ravinne || Asetus_LinkkiNayta_Teksti || Asetus_LinkkiNayta_Rasteri ||
                 Asetus_LinkkiNayta_Pylvaan_arvo);
    EXPECT_EQ(r.Yleinen_Font.family(), "Times New Roman");
    EXPECT_EQ(r.Yleinen_Font.pointSize(), 9);
    // BoldItalic sets both properties, whereas Bold and Italic each set just one. Unlike key
    // names, these style texts are case-sensitive.
    EXPECT_TRUE(r.Yleinen_Font.bold() && r.Yleinen_Font.italic());
    EXPECT_TRUE(r.Lohko_Font.bold() && !r.Lohko_Font.italic());
    EXPECT_TRUE(!r.Linkki_Font.bold() && r.Linkki_Font.italic());
    EXPECT_FALSE(r.VApalkki_Font.bold() || r.VApalkki_Font.italic()); // "bold" is no style text
    EXPECT_EQ(r.VApalkki_Font.family(), "Arial");
}

// Unlike key names, the language's value must match exactly: "suomi" is not Finnish but falls to
// Muu, as do an unknown and an empty text.
TEST_F(StartupTest, LanguageAndScaleBarTextsAreExact)
{
    const std::pair<const char *, TKieli> kielet[] = {
        {"Suomi", TKieli::Suomi}, {"Ruotsi", TKieli::Ruotsi}, {"suomi", TKieli::Muu}, {"English", TKieli::Muu}, {"", TKieli::Muu}};
    for (const auto &[teksti, kieli] : kielet) {
        // Each round replaces the whole file, so no earlier Kieli line remains. The lines end in a
        // bare line feed here, which the reader accepts as well.
        kirjoita(dir + "/VL3.INI", QStringLiteral("[Setup]\nKieli=%1\n").arg(teksti));
        Lue_Asetukset_Tiedosto(dir);
        EXPECT_EQ(Kieli_Suomi, kieli == TKieli::Suomi) << teksti;
        EXPECT_EQ(Kieli_Ruotsi, kieli == TKieli::Ruotsi) << teksti;
        EXPECT_EQ(Kieli_Muu, kieli == TKieli::Muu) << teksti;
    }
    // Accepted are finite numbers above zero with a decimal point, blanks around them allowed: " 7
    // " gives 7. Everything else gives 20, including "12,5" with its comma, and "inf" and "nan",
    // which many number parsers would let through.
    const std::pair<const char *, long double> janat[] = {
        {"20.00", 20.0L}, {"12.5", 12.5L}, {"0", 20.0L}, {"-4", 20.0L}, {"12,5", 20.0L}, {"x", 20.0L},
        {"inf", 20.0L},   {"nan", 20.0L},  {"", 20.0L},  {" 7 ", 7.0L},
    };
    for (const auto &[teksti, arvo] : janat) EXPECT_EQ(Lue_Mittakaavajana(teksti), arvo) << teksti;
}

// The same settings are written three times under changing conditions, and each stage relies on
// what the one before left in the file.
TEST_F(StartupTest, CloseWritesSizeAndLayoutAndKeepsOtherLines)
{
    const QString ini = dir + "/VL3.INI";
    // The text holds a comment, a key and a section that do not belong to the written settings, to
    // show that saving edits the file rather than rebuilding it.
    kirjoita(ini, "; own notes\r\n[Setup]\r\nKieli=Ruotsi\r\nOma=1\r\n[Ikkunakoko]\r\nVelmora leveys=640\r\n"
                  "Velmora korkeus=480\r\n[Muu]\r\nx=y\r\n");
    TSulkuAsetukset s;
    // Maximized together with a new width of 1000: the file must keep its 640, so that the window
    // has a normal size to return to.
    s.Maksimoitu = true;
    s.Leveys = 1000;
    s.Korkeus = 900;
    s.Nakyma_T = 5;
    s.Statusrivi = true;
    s.Painikevalikko = false;
    s.Vasenreunaleveys = 250;
    s.Karttakorkeus = 80;
    s.Tasokorkeus = 90;
    ASSERT_TRUE(Kirjoita_Sulkuasetukset(dir, s));
    const TIniFile luettu(ini);
    EXPECT_EQ(luettu.ReadString("Ikkunakoko", "Velmora tila", ""), "Maximized");
    EXPECT_EQ(luettu.ReadInteger("Ikkunakoko", "Velmora leveys", 0), 640); // maximized: the size stays
    EXPECT_EQ(luettu.ReadInteger("Setup", "Näkymä_T", 0), 5);
    EXPECT_TRUE(luettu.ReadBool("Setup", "Statusrivi", false));
    EXPECT_FALSE(luettu.ReadBool("Setup", "Painikevalikko", true));
    EXPECT_EQ(luettu.ReadInteger("Ikkunakoko", "Vasenreunaleveys", 0), 250);
    EXPECT_EQ(luettu.ReadString("Setup", "Kieli", ""), "Ruotsi");
    EXPECT_EQ(luettu.ReadString("Setup", "Oma", ""), "1");
    EXPECT_EQ(luettu.ReadString("Muu", "x", ""), "y");
    // Checked on the raw bytes because reading by key would not show a lost comment or a changed
    // order. New keys of the section must come after its existing lines.
    EXPECT_TRUE(lue(ini).startsWith("; own notes\r\n[Setup]\r\nKieli=Ruotsi\r\nOma=1\r\n"));
    // Saving also copies the three pane sizes into the global settings, so the running program and
    // the file agree.
    EXPECT_EQ((std::array{Asetus_Vasenreunaleveys, Asetus_Karttakorkeus, Asetus_Tasokorkeus}), (std::array{250, 80, 90}));

    s.Maksimoitu = false;
    ASSERT_TRUE(Kirjoita_Sulkuasetukset(dir, s));
    const TIniFile normaali(ini);
    EXPECT_EQ(normaali.ReadString("Ikkunakoko", "Velmora tila", ""), "Normal");
    // With the window not maximized the size is written too: 640 by 480 becomes 1000 by 900.
    EXPECT_EQ(normaali.ReadInteger("Ikkunakoko", "Velmora leveys", 0), 1000);
    EXPECT_EQ(normaali.ReadInteger("Ikkunakoko", "Velmora korkeus", 0), 900);

    // "Talleta koko" off: the window keys are left alone.
    Asetus_Talleta_koko = false;
    s.Maksimoitu = true;
    // A width that nobody would store: if the window keys were written after all, the 1000 checked
    // below would have become 1.
    s.Leveys = 1;
    ASSERT_TRUE(Kirjoita_Sulkuasetukset(dir, s));
    const TIniFile ennallaan(ini);
    EXPECT_EQ(ennallaan.ReadString("Ikkunakoko", "Velmora tila", ""), "Normal");
    EXPECT_EQ(ennallaan.ReadInteger("Ikkunakoko", "Velmora leveys", 0), 1000);

    // A folder that cannot be written is told to the user, with the file's name.
    vl_test::MessageRecorder viestit;
    // The folder does not exist and is not created; the failure shows both as the return value and
    // as one message.
    EXPECT_FALSE(Kirjoita_Sulkuasetukset(dir + "/no/such", s));
    ASSERT_EQ(viestit.count(), 1);
    EXPECT_TRUE(viestit.last().Msg.startsWith("Tiedostoa " + dir + "/no/such/VL3.INI ei voitu kirjoittaa."))
        << viestit.last().Msg.toStdString();
}

// The data folder: a portable install (VL3.INI beside the executable) keeps its folder; any
// other start uses the per-user XDG data folder, made on the first start.
TEST_F(StartupTest, DataFolderIsThePortableFolderOrTheUsersXdgFolder)
{
    // A folder set explicitly is returned as it is. It is cleared again before the automatic
    // choice is tested.
    AsetaOhjelmaKansio(dir);
    EXPECT_EQ(OhjelmaKansio(), dir);
    AsetaOhjelmaKansio(QString());

    // Environment variables belong to the whole process, so the old values are kept and put back
    // at the end. Use EXPECT rather than ASSERT in between: an early return would leave later
    // tests with a changed HOME.
    const QByteArray vanhaXdg = qgetenv("XDG_DATA_HOME"), vanhaKoti = qgetenv("HOME");
    const QString koti = dir + "/koti", exe = dir + "/bin", portable = dir + "/portable";
    QDir().mkpath(koti);
    QDir().mkpath(exe);
    kirjoita(portable + "/vl3.ini", "[Setup]\r\n"); // a Windows copy's lower-case name
    qputenv("HOME", koti.toLocal8Bit());
    // The portable case wins although XDG_DATA_HOME is set as well. Where that variable is unset
    // or holds a relative path, which the XDG rules call invalid, the folder under HOME is used.
    struct Tapaus {
        const char *nimi;
        QByteArray xdg; // empty: unset
        QString exeKansio, odotettu;
    } tapaukset[] = {
        {"portable", (dir + "/xdg").toLocal8Bit(), portable, portable},
        {"xdg", (dir + "/xdg").toLocal8Bit(), exe, dir + "/xdg/velmora"},
        {"unset", {}, exe, koti + "/.local/share/velmora"},
        {"relative is ignored", "suhteellinen", exe, koti + "/.local/share/velmora"},
    };
    for (const Tapaus &t : tapaukset) {
        if (t.xdg.isEmpty())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", t.xdg);
        EXPECT_EQ(Valitse_OhjelmaKansio(t.exeKansio), t.odotettu) << t.nimi;
        // Nothing in the test makes the xdg or .local folders, so their existence shows that the
        // choice itself created them, parents included.
        EXPECT_TRUE(QFileInfo(t.odotettu).isDir()) << t.nimi;
    }
    // The executable's folder itself gets nothing.
    EXPECT_EQ(QDir(exe).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    qputenv("HOME", vanhaKoti);
    if (vanhaXdg.isEmpty())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", vanhaXdg);
}

// Qt's own dialogs speak the language read from the settings file.
TEST_F(StartupTest, QtsOwnTextsFollowTheLanguage)
{
    const QDir qm(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // The expected texts come from these catalogues; without them the comparison would fail for a
    // reason outside the program.
    if (!qm.exists("qtbase_fi.qm") || !qm.exists("qt_sv.qm"))
        GTEST_SKIP() << "Qt's translations are not installed";
    // A new button box is built on every call, so its text is looked up with the translations
    // loaded at that moment. The ampersand only marks the shortcut letter and is removed before
    // comparing.
    auto peruuta = [] {
        QDialogButtonBox b(QDialogButtonBox::Cancel);
        return b.button(QDialogButtonBox::Cancel)->text().remove(u'&');
    };
    auto tiedostonimi = [] { // the label of Qt's own file dialog
        QFileDialog d;
        // A native dialog would not contain Qt's own label. The label is found by Qt's internal
        // object name; if that is missing, the empty result fails the comparison instead of
        // crashing.
        d.setOption(QFileDialog::DontUseNativeDialog);
        const QLabel *l = d.findChild<QLabel *>("fileNameLabel");
        return l ? l->text().remove(u'&') : QString();
    };
    // Debian's Swedish catalogue is the older one, without the button-box texts of Qt 6.
    const struct {
        const char *kieli;
        QString cancel, nimi;
    } tapaukset[] = {{"Suomi", "Peru", "Tiedostonimi:"},
                     {"Ruotsi", "Cancel", "Filnamn:"},
                     {"Muu", "Cancel", "File name:"},
                     {"Suomi", "Peru", "Tiedostonimi:"}};
    // Finnish comes first and last: the final round shows that switching back works after the
    // other languages. Where a catalogue lacks a text, Qt shows the English source text, hence
    // "Cancel" for Swedish.
    for (const auto &t : tapaukset) {
        kirjoita(dir + "/VL3.INI", QString("[Setup]\r\nKieli=%1\r\n").arg(t.kieli));
        // Reading the settings is enough to change Qt's texts; the loop needs no separate call to
        // load the translations.
        Lue_Asetukset_Tiedosto(dir);
        EXPECT_EQ(peruuta(), t.cancel) << t.kieli;
        EXPECT_EQ(tiedostonimi(), t.nimi) << t.kieli;
    }
    SetKieli(TKieli::Muu);
    // Loads the translations directly for the language just set. The loop ended in Finnish, so
    // "Cancel" proves that the Finnish texts were removed.
    Lataa_Qt_Kaannokset();
    EXPECT_EQ(peruuta(), "Cancel");
    SetKieli(TKieli::Suomi);
}
