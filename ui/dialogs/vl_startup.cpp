/*
 * Carries the settings between disk and program at start and close: it picks the program folder,
 * reads yhteiset.ini and VL3.INI, and applies language, mode and fonts. Lue_Asetukset_Tiedosto
 * writes most values straight into globals and returns just the status row flag and four fonts;
 * Kirjoita_Sulkuasetukset later writes a smaller set back to the same file. Folder names may be in
 * Windows or Unix form: LiitaPolku and TrimPathEnd keep that form, and vl::localPath is applied
 * before a name reaches TIniFile or std::filesystem.
 */
#include "ui/dialogs/vl_startup.h"

#include "exchange/vl_shape.h"
#include "exchange/vl_vunoFrm.h"
#include "exchange/vl_wms_tunnus.h"
#include "model/vl_asetukset.h"
#include "model/vl_global.h"
#include "model/vl_taso.h"
#include "platform/vl_ini.h"
#include "platform/vl_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QTranslator>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

namespace {

QString g_OhjelmaKansio; // fixed folder (tests); empty: the rule

// A backslash anywhere or a colon as the second character marks a Windows name, so both "c:" and
// "c:\X" count.
bool windowsNimi(const QString &s)
{
    return s.contains(u'\\') || (s.size() >= 2 && s[1] == u':');
}


} // namespace

QString TrimPathEnd(const QString &polku)
{
    qsizetype e = polku.size();
    while (e > 0 && polku[e - 1] == u' ') --e;
    QString r = polku.left(e);
    // A lone "/" is kept because it is the root. "c:\" becomes "c:", which LiitaPolku still takes
    // for a Windows folder and joins with a backslash.
    if (r.endsWith(u'\\') || (r.endsWith(u'/') && r.size() > 1)) r.chop(1);
    return r;
}

void AsetaOhjelmaKansio(const QString &kansio) { g_OhjelmaKansio = kansio; }

// A VL3.INI beside the program makes that folder the program folder; otherwise a per-user data
// folder is used and created.
QString Valitse_OhjelmaKansio(const QString &exeKansio)
{
    if (!exeKansio.isEmpty() && QFileInfo(vl::localPath(exeKansio + QStringLiteral("/VL3.INI"))).isFile())
        return exeKansio;
    // XDG: an unset or relative XDG_DATA_HOME means ~/.local/share.
    QString data = qEnvironmentVariable("XDG_DATA_HOME");
    if (data.isEmpty() || QDir::isRelativePath(data))
        data = QDir::homePath() + QStringLiteral("/.local/share");
    // cleanPath removes a doubled slash: "/data/" as XDG_DATA_HOME gives "/data/velmora".
    data = QDir::cleanPath(data + QStringLiteral("/velmora"));
    QDir().mkpath(data);
    return data;
}

QString OhjelmaKansio()
{
    // A fixed folder skips both the search and the folder creation. Without one the rule is
    // applied anew on each call.
    if (!g_OhjelmaKansio.isEmpty()) return g_OhjelmaKansio;
    return Valitse_OhjelmaKansio(QCoreApplication::applicationDirPath());
}

bool Lataa_Qt_Kaannokset()
{
    // installTranslator takes no ownership, so the translators must live here for as long as they
    // are installed.
    static std::vector<std::unique_ptr<QTranslator>> ladatut;
    static int ladattuKieli = -1;
    const int kieli = Kieli_Suomi ? 0 : Kieli_Ruotsi ? 1 : 2;
    // A repeated call for the same language returns the earlier result without loading again.
    if (kieli == ladattuKieli && QCoreApplication::instance())
        return !ladatut.empty();
    // Without an application nothing can be installed. The -1 matches no language, so the next
    // call tries again instead of trusting this one.
    ladattuKieli = QCoreApplication::instance() ? kieli : -1;
    // Uninstalled while still alive; clear then destroys them.
    for (auto &t : ladatut)
        QCoreApplication::removeTranslator(t.get());
    ladatut.clear();
    // Qt's own texts are English in the source, so the third language needs no translator.
    if (!QCoreApplication::instance() || Kieli_Muu)
        return false;
    const QString kansio = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // For Finnish both names are tried, and one that loads is enough for a true result.
    const QStringList nimet = Kieli_Ruotsi ? QStringList{QStringLiteral("qt_sv")}
                                           : QStringList{QStringLiteral("qt_fi"), QStringLiteral("qtbase_fi")};
    for (const QString &nimi : nimet) {
        auto t = std::make_unique<QTranslator>();
        // Moving the unique_ptr does not move the translator, so the pointer Qt holds stays valid.
        // One that fails to load is freed at the end of the round.
        if (t->load(nimi, kansio) && QCoreApplication::installTranslator(t.get()))
            ladatut.push_back(std::move(t));
    }
    return !ladatut.empty();
}

// The separator follows the folder's form: "c:\X" gives "c:\X\kartat" and "/srv" gives
// "/srv/kartat". The folder should come without a trailing separator, or it is doubled.
QString LiitaPolku(const QString &kansio, const QString &nimi)
{
    return kansio + (windowsNimi(kansio) ? u'\\' : u'/') + nimi;
}

TPolkuasetukset Lue_Yhteiset(const QString &kansio, const QString &oletusKansio, bool lueKartta)
{
    const TIniFile ini(vl::localPath(LiitaPolku(kansio, QStringLiteral("yhteiset.ini"))));
    const QString sec = QStringLiteral("Polkuasetukset");
    TPolkuasetukset p;
    // The two arrays run in step: key i fills folder i. A new folder needs an entry in both and a
    // higher loop count.
    QString *kansiot[] = {&p.SRK_DIR, &p.HNK_DIR, &p.VL3_DIR, &p.Tila_DIR, &p.Kartta_DIR};
    const char *avaimet[] = {"Sarkamo", "Honkamo", "Velmora", "Asiakas", "Karttajuuri"};
    for (int i = 0; i < 5; ++i) {
        *kansiot[i] = ini.ReadString(sec, QString::fromLatin1(avaimet[i]), Kansio_Asettamatta);
        // The default goes in before the trimming, so it loses a trailing separator too.
        if (vl::isUnsetFolder(*kansiot[i])) *kansiot[i] = oletusKansio;
        *kansiot[i] = TrimPathEnd(*kansiot[i]);
    }
    if (lueKartta) p.Kartta = ini.ReadString(sec, QStringLiteral("Kartta"), QString());
    p.Asiakasnimi = DosToAnsiNordic(ini.ReadString(QStringLiteral("Asiakastiedot"), QStringLiteral("Asiakasnimi"), QString()));
    return p;
}

QString Kartat_Kansio(const QString &Kartta_DIR)
{
    const QString kartat = LiitaPolku(Kartta_DIR, QStringLiteral("kartat"));
    // Without a kartat subfolder the maps are looked for in the root folder itself.
    return vl::folderExists(kartat) ? kartat : Kartta_DIR;
}

QString Viimeinen_Kartta(const QString &Tila_DIR, const QString &nimi)
{
    // A name with a colon or a leading slash counts as complete and is returned untouched; any
    // other is trimmed and placed under Tila_DIR.
    if (nimi.contains(u':') || nimi.startsWith(u'/')) return nimi;
    return LiitaPolku(Tila_DIR, TrimPathEnd(nimi));
}

// True when the path gives no file name: it is empty, ends in a separator or is an existing
// folder.
bool KarttaNimeton(const QString &karttaFile)
{
    return karttaFile.isEmpty() || karttaFile.endsWith(u'\\') || karttaFile.endsWith(u'/') ||
           vl::folderExists(karttaFile);
}

// Deletes the marked subfolders of WMS and WMS2 and returns the ones removed. The mark is an
// ordinary file named poistahakemisto directly inside the subfolder.
QStringList Puhdista_Tilekansiot(const QString &Kartta_DIR)
{
    namespace fs = std::filesystem;
    QStringList poistetut;
    for (const char *osa : {"WMS", "WMS2"}) {
        const QString juuriNimi = vl::localPath(LiitaPolku(Kartta_DIR, QString::fromLatin1(osa)));
        std::error_code ec;
        // canonical resolves links and fails on a missing path, so the parent comparison below is
        // made against the real folder.
        const fs::path juuri = fs::canonical(fs::path(juuriNimi.toStdString()), ec);
        if (ec || !fs::is_directory(juuri, ec)) continue; // a missing folder is skipped
        // Collected first and deleted after the loop, because the standard leaves open whether a
        // running iterator notices changes in its folder.
        std::vector<fs::path> merkityt;
        fs::directory_iterator it(juuri, fs::directory_options::skip_permission_denied, ec);
        for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
            const fs::directory_entry &e = *it;
            // A separate error code, so that one unreadable entry is skipped without ending the
            // loop, which stops on ec.
            std::error_code e2;
            if (e.is_symlink(e2) || !e.is_directory(e2)) continue; // only real subfolders
            if (e.path().parent_path() != juuri) continue;
            const fs::path merkki = e.path() / "poistahakemisto";
            // symlink_status does not follow links, so a link named like the mark does not count;
            // nor does a folder of that name.
            if (fs::is_symlink(fs::symlink_status(merkki, e2)) || !fs::is_regular_file(fs::symlink_status(merkki, e2)))
                continue;
            merkityt.push_back(e.path());
        }
        for (const fs::path &k : merkityt) {
            std::error_code e3;
            fs::remove_all(k, e3); // removes links themselves, never their targets
            // A folder that could not be removed completely is left out of the result.
            if (!e3) poistetut << QString::fromStdString(k.string());
        }
    }
    return poistetut;
}

// Only the first argument decides, so the list must come without the program name, which would
// otherwise be taken as that argument.
TKomentorivi Lue_Komentorivi(const QStringList &argumentit)
{
    if (argumentit.isEmpty()) return TKomentorivi::Ei;
    QString sana = argumentit.first();
    // Lowers ASCII letters only, independent of the locale: "HONKAMO" becomes "honkamo".
    for (QChar &c : sana)
        if (c >= u'A' && c <= u'Z') c = QChar(c.unicode() + 32);
    return sana == u"honkamo" ? TKomentorivi::Honkamo : TKomentorivi::Muu;
}

void Aseta_Moodi(TKomentorivi k)
{
    // Ei changes nothing, so the modes keep the values they had.
    if (k == TKomentorivi::Honkamo) {
        YN_Metsamoodi = true;
        YN_Peltomoodi = false;
    } else if (k == TKomentorivi::Muu) {
        YN_Metsamoodi = false;
        // Lue_Asetukset_Tiedosto sets this same global from the file, so the mode has to be
        // applied after the settings are read or this is overwritten.
        Asetus_Linkki_Honkamoon = false;
        YN_Peltomoodi = true;
    }
}

QFont Asetusfontti(const QString &nimi, int koko, const QString &tyyli, int oletusKoko)
{
    QFont f(nimi);
    // Sizes outside 1 to Max_Fonttikoko fall back to the default; Qt does not accept a point size
    // of 0 or less.
    f.setPointSize(koko > 0 && koko <= Max_Fonttikoko ? koko : oletusKoko);
    // The style words are compared exactly, so an empty or unknown one gives a plain font.
    // FonttiTyyli produces the same words from a font.
    const bool lihava = tyyli == u"Bold" || tyyli == u"BoldItalic";
    const bool kursiivi = tyyli == u"Italic" || tyyli == u"BoldItalic";
    f.setBold(lihava);
    f.setItalic(kursiivi);
    f.setUnderline(false);
    f.setStrikeOut(false);
    return f;
}

QString FonttiTyyli(const QFont &f)
{
    if (f.bold() && f.italic()) return QStringLiteral("BoldItalic");
    if (f.bold()) return QStringLiteral("Bold");
    if (f.italic()) return QStringLiteral("Italic");
    return QStringLiteral("Normal");
}

long double Lue_Mittakaavajana(const QString &teksti)
{
    bool ok = false;
    // The C locale makes the point the decimal mark whatever the system's language.
    const double v = QLocale::c().toDouble(teksti.trimmed(), &ok);
    // The parser accepts "nan" and "inf" as numbers, hence the finite check. Those, zero,
    // negatives and unreadable text all give 20.
    if (!ok || !std::isfinite(v) || v <= 0) return 20.0L;
    return static_cast<long double>(v);
}

TAsetusLuku Lue_Asetukset_Tiedosto(const QString &kansio)
{
    const TIniFile ini(vl::localPath(LiitaPolku(kansio, QStringLiteral("VL3.INI"))));
    // These helpers convert section and key names from UTF-8, which names such as "Näkymä_T" need.
    auto B = [&](const char *sec, const char *key, bool def) {
        return ini.ReadBool(QString::fromUtf8(sec), QString::fromUtf8(key), def);
    };
    auto I = [&](const char *sec, const char *key, int def) {
        return ini.ReadInteger(QString::fromUtf8(sec), QString::fromUtf8(key), def);
    };
    auto S = [&](const char *sec, const char *key, const QString &def) {
        return ini.ReadString(QString::fromUtf8(sec), QString::fromUtf8(key), def);
    };
    TAsetusLuku r;
    Asetus_Painikevalikko = B("Setup", "Painikevalikko", true);
    (void)B("Setup", "Vasenreunaikkunat", true); // read, but the left panel is always on
    Asetus_Vasenreunaikkunat = true;
    Asetus_WMS = B("Setup", "WMS", false);
    Asetus_WMS_URI = S("Setup", "WMS_URI", QString());
    Asetus_WMS_User = S("Setup", "WMS_User", QString());
    Asetus_VunoAccessArgument = S("Setup", "VunoAccessArgument", QStringLiteral("jyx"));
    Asetus_VunoHakemisto = S("Setup", "VunoHakemisto", QStringLiteral("c:\\vn\\exe"));
    Asetus_Shape_Kansio = S("Setup", "ShapeHakemisto", QStringLiteral("c:\\X\\tmp\\shape\\"));
    Asetus_Shapetesti_Kansio = S("Setup", "ShapeTestiHakemisto", QStringLiteral("c:\\tmp\\shapetest\\test\\"));
    // These three are not read from the file; they are on after every read.
    YN_Karttaikkuna_Auki = true;
    YN_Tasoikkuna_Auki = true;
    YN_Tike_XML = true;
    Asetus_Kokokartta = B("Setup", "Kokokartta", false);
    // Width and height 0 mean that no size is stored, and Tvl_nakymaForm then keeps its designed
    // size.
    Asetus_Nakyma_T = I("Setup", "Näkymä_T", 0);
    Asetus_Nakyma_L = I("Setup", "Näkymä_L", 0);
    Asetus_Nakyma_W = I("Setup", "Näkymä_W", 0);
    Asetus_Nakyma_H = I("Setup", "Näkymä_H", 0);
    Asetus_Vierityspalkit = B("Setup", "Vierityspalkit", true);
    Asetus_PL1 = I("Setup", "PL1", 1);
    Asetus_Tartuntapiste = B("Setup", "Tartuntapiste", true);
    Asetus_PL_lapinakyva = B("Setup", "PL läpinäkyvä", true);
    Asetus_Vilj_zoomall = B("Setup", "Vilj-zoomall", false);
    const QString kieli = S("Setup", "Kieli", QStringLiteral("Suomi"));
    // The match is exact, so any word other than Suomi or Ruotsi selects the third language.
    SetKieli(kieli == u"Suomi" ? TKieli::Suomi : kieli == u"Ruotsi" ? TKieli::Ruotsi : TKieli::Muu);
    // Must follow SetKieli, because it picks the translations from the language flags.
    Lataa_Qt_Kaannokset();
    r.Statusrivi = B("Setup", "Statusrivi", false);

    Asetus_Linkki = B("Linkki", "Linkki", true);
    Asetus_Linkki_Honkamoon = B("Linkki", "Linkki Honkamoon", true);
    Asetus_Pinta_ala_tarkistus = B("Linkki", "Pinta-ala tarkistus", true);
    Asetus_BMP_kuvat_Sarkamoon = B("Linkki", "BMP -kuvat Sarkamoon", true);

    Asetus_Naytonohjainlaatu = I("Näyttö", "Näytönohjainlaatu", 0);
    Asetus_Rasteritulkki_ikkuna = B("Näyttö", "Rasteritulkki ikkuna", true);
    Asetus_Nakyma_ikkuna = B("Näyttö", "Näkymä ikkuna", true);
    Asetus_KL_viivaleveys = B("Näyttö", "KL-viivaleveys", true);

    // Sizes beyond any screen would ask for window buffers that cannot be had.
    auto koko = [](int v) { return std::clamp(v, 0, Max_Ikkunakoko); };
    Asetus_Vasenreunaleveys = I("Ikkunakoko", "Vasenreunaleveys", 200);
    // The left panel may not vanish: 0 or -5 becomes 200 here, whereas the two heights below are
    // clamped to 0.
    if (Asetus_Vasenreunaleveys <= 0) Asetus_Vasenreunaleveys = 200;
    Asetus_Vasenreunaleveys = koko(Asetus_Vasenreunaleveys);
    Asetus_Karttakorkeus = koko(I("Ikkunakoko", "Karttakorkeus", 60));
    Asetus_Tasokorkeus = koko(I("Ikkunakoko", "Tasokorkeus", 120));
    Asetus_Talleta_koko = B("Ikkunakoko", "Talleta koko", true);
    Asetus_Velmora_leveys = koko(I("Ikkunakoko", "Velmora leveys", 800));
    Asetus_Velmora_korkeus = koko(I("Ikkunakoko", "Velmora korkeus", 555));
    Asetus_Velmora_tila = S("Ikkunakoko", "Velmora tila", QStringLiteral("Normal"));

    Asetus_Nimio = S("Tulostus", "Nimiö", QString());
    Asetus_Leveatviivat = B("Tulostus", "Leveatviivat", true);
    Asetus_Naytto_Mittakaavajana = Lue_Mittakaavajana(S("Näyttö", "Mittakaavajana", QStringLiteral("20.00")));
    Asetus_Printteri_Mittakaavajana = Lue_Mittakaavajana(S("Printteri", "Mittakaavajana", QStringLiteral("20.00")));
    // The print forms' own calibration, kept as its text (null when missing).
    Asetus_Printeri_Mittakaavajana = QString();
    if (ini.ValueExists(QStringLiteral("Printeri"), QStringLiteral("Mittakaavajana"))) {
        const QString v = S("Printeri", "Mittakaavajana", QString());
        Asetus_Printeri_Mittakaavajana = v.isNull() ? QString::fromLatin1("") : v; // empty, not missing
    }

    Asetus_Oletus_Vari = I("Oletusarvot", "Väri", 0);
    Asetus_Oletus_Pistetyyppi = I("Oletusarvot", "Pistetyyppi", 1);
    Asetus_Oletus_Viivatyyppi = I("Oletusarvot", "Viivatyyppi", 1);
    Asetus_Oletus_Rasteri = I("Oletusarvot", "Rasteri", 1);
    Asetus_Oletusfontti = Asetusfontti(S("Oletusarvot", "Fontti_Nimi", QStringLiteral("System")),
                                       I("Oletusarvot", "Fontti_Koko", 10), QString(), 10);

    Asetus_LinkkiNayta_Virallinen_PL = B("Linkki näytä", "Virallinen PL", true);
    Asetus_LinkkiNayta_Virallinen_KL = B("Linkki näytä", "Viralallinen KL", true);
    Asetus_LinkkiNayta_Nimi = B("Linkki näytä", "Nimi", true);
    Asetus_LinkkiNayta_Pinta_ala = B("Linkki näytä", "Pinta-ala", true);
    Asetus_LinkkiNayta_Kasvi = B("Linkki näytä", "Kasvi", true);
    Asetus_LinkkiNayta_Lajike = B("Linkki näytä", "Lajike", true);
    Asetus_LinkkiNayta_Ravinne = B("Linkki näytä", "Ravinne", true);
    Asetus_LinkkiNayta_Teksti = B("Linkki näytä", "Teksti", true);
    Asetus_LinkkiNayta_Rasteri = B("Linkki näytä", "Rasteri", true);
    Asetus_LinkkiNayta_Pylvaan_arvo = B("Linkki näytä", "Pylvään arvo", true);

    // Fonts and key prefixes run in step by index.
    QFont *fontit[] = {&r.Yleinen_Font, &r.Lohko_Font, &r.Linkki_Font, &r.VApalkki_Font};
    const char *etu[] = {"YT", "LT", "SR", "VP"};
    for (int i = 0; i < 4; ++i) {
        // "YT" gives the keys "YT Nimi", "YT Koko" and "YT Tyyli". Each joined name lives until
        // the end of the full expression, long enough for the helpers to convert it.
        const QByteArray e(etu[i]);
        *fontit[i] = Asetusfontti(S("Fontti", e + " Nimi", QStringLiteral("Arial")), I("Fontti", e + " Koko", 6),
                                  S("Fontti", e + " Tyyli", QStringLiteral("Normal")), 6);
    }
    return r;
}

// Collects the closing state in the ini object and leaves the saving, and the report of a failure,
// to Kirjoita_Asetustiedosto.
bool Kirjoita_Sulkuasetukset(const QString &kansio, const TSulkuAsetukset &s)
{
    TIniFile ini(vl::localPath(LiitaPolku(kansio, QStringLiteral("VL3.INI"))));
    const QString ik = QStringLiteral("Ikkunakoko");
    const QString su = QStringLiteral("Setup");
    // This setting governs only the main window's state and size; the values after the block are
    // written regardless.
    if (Asetus_Talleta_koko) {
        // When maximised the width and height are not written, so the last normal size stays in
        // the file.
        if (s.Maksimoitu) {
            ini.WriteString(ik, QStringLiteral("Velmora tila"), QStringLiteral("Maximized"));
        } else {
            ini.WriteString(ik, QStringLiteral("Velmora tila"), QStringLiteral("Normal"));
            ini.WriteInteger(ik, QStringLiteral("Velmora leveys"), s.Leveys);
            ini.WriteInteger(ik, QStringLiteral("Velmora korkeus"), s.Korkeus);
        }
    }
    ini.WriteInteger(su, QStringLiteral("Näkymä_T"), s.Nakyma_T);
    ini.WriteInteger(su, QStringLiteral("Näkymä_L"), s.Nakyma_L);
    ini.WriteInteger(su, QStringLiteral("Näkymä_W"), s.Nakyma_W);
    ini.WriteInteger(su, QStringLiteral("Näkymä_H"), s.Nakyma_H);
    ini.WriteBool(su, QStringLiteral("Statusrivi"), s.Statusrivi);
    ini.WriteBool(su, QStringLiteral("Painikevalikko"), s.Painikevalikko);
    ini.WriteInteger(ik, QStringLiteral("Vasenreunaleveys"), s.Vasenreunaleveys);
    ini.WriteInteger(ik, QStringLiteral("Karttakorkeus"), s.Karttakorkeus);
    ini.WriteInteger(ik, QStringLiteral("Tasokorkeus"), s.Tasokorkeus);
    // The globals follow the written values before the file is saved, so they hold the new sizes
    // even if saving fails.
    Asetus_Vasenreunaleveys = s.Vasenreunaleveys;
    Asetus_Karttakorkeus = s.Karttakorkeus;
    Asetus_Tasokorkeus = s.Tasokorkeus;
    return Kirjoita_Asetustiedosto(ini);
}

bool Kirjoita_Asetustiedosto(TIniFile &ini)
{
    // The caller has already put its changes in the object. A failure is passed on with the file
    // name and error text, and the false result lets the caller react.
    if (ini.UpdateFile())
        return true;
    VL_KirjoitusVirhe(ini.FileName(), ini.ErrorString());
    return false;
}
