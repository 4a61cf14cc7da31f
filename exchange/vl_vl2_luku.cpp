/*
 * Parses an older map's text, one value a line, into layers held in a TVanhaKartta, and then moves
 * them into g_Tasot. TRivit hands out the lines and remembers when one was asked for past the end;
 * TLukija takes them strictly by position, so each record reader must consume exactly the lines
 * its record has, used or not. Reading touches neither g_State nor g_Tasot; Vie_vanha_kartta alone
 * carries the result over. Lue_vanha_kartta_komento sets the order: convert or choose a file, read
 * it, ask to close the open map, empty the layer list, hand over, save.
 */
#include "exchange/vl_vl2_luku.h"

#include "exchange/vl_odotaFrm.h"
#include "exchange/vl_tuonti.h"
#include "model/vl_kuviot.h"
#include "model/vl_kuviot_PTLA.h"
#include "model/vl_state.h"
#include "model/vl_taso.h"
#include "model/vl_tasot.h"
#include "model/vl_viestit.h"
#include "platform/vl_codec.h"
#include "platform/vl_messagedlg.h"
#include "platform/vl_paths.h"
#include "platform/vl_tiedostodlg.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

TVanhaKartta::TVanhaKartta()
{
    // The box starts inside out, so the first point read replaces both ends of every axis.
    Min.X = Min.Y = Min.Z = 1e20L;
    Max.X = Max.Y = Max.Z = -1e20L;
}
// The destructor and the moves are defined here because the header only forward-declares TTaso,
// and destroying a unique_ptr to it needs the complete class.
TVanhaKartta::~TVanhaKartta() = default;
TVanhaKartta::TVanhaKartta(TVanhaKartta &&) noexcept = default;
TVanhaKartta &TVanhaKartta::operator=(TVanhaKartta &&) noexcept = default;

TColor Vari_koodista(int32_t koodi)
{
    // The constants are 0xBBGGRR, so 0xFF0000 is blue and 0x0000FF red. A code line that is no
    // number arrives as 0 and ends up black.
    switch (koodi) {
    case 1: return 0x800000;
    case 2: return 0x008000;
    case 3: return 0x808000;
    case 4:
    case 6: return 0x000080;
    case 5: return 0x800080;
    case 7:
    case 8: return 0x808080;
    case 9: return 0xFF0000;
    case 10: return 0x00FF00;
    case 11: return 0xFFFF00;
    case 12: return 0x0000FF;
    case 13: return 0xFF00FF;
    case 14: return Suojakaista_Vari;
    default: return 0;
    }
}

int32_t Viivatyyppi_koodista(int32_t k)
{
    // The tests run upwards, so each needs only its upper bound and their order matters. The bands
    // are 3–5, 6–8, 9–11, 12–13, 14–17 and 18–20; code 10, for example, passes the first three
    // tests and gives 2. Codes outside 3..20 give 0.
    if (k <= 2 || k > 20)
        return 0;
    if (k <= 5)
        return 2;
    if (k <= 8)
        return 1;
    if (k <= 11)
        return 2;
    if (k <= 13)
        return 1;
    if (k <= 17)
        return 3;
    return 4;
}

int32_t Aluetyyppi_koodista(int32_t k)
{
    // Codes 1 and 2 are swapped against the plain shift by one: 1 gives 1 and 2 gives 0, while
    // 3..7 give 2..6 (5 gives 4). Everything above 7 is held at 7, everything below 1 at 1.
    if (k <= 1)
        return 1;
    if (k == 2)
        return 0;
    if (k <= 7)
        return k - 1;
    return 7;
}

void Tee_viljavuus_kentat(TTaso &Taso)
{
    // The 25 names stand in the order of the 25 value lines that moni() reads for an area; the two
    // are matched by position only, so a change here must be made there too. The fields are
    // appended, so a second call on the same layer would double them.
    static const char *const nimet[] = {"ID", "X", "Y", "Vuosi", "Ala", "Tunnus", "Lohko", "Maalaji", "JL",
                                        "PH", "Ca", "K", "Mg", "P", "Cu", "Mn", "Zn", "Tark", "Torj",
                                        "Tulos", "Huom", "SieLan", "Kylvö", "Sato", "Ongelmia"};
    for (const char *n : nimet) {
        TDBF_table f;
        f.nimi = QString::fromUtf8(n);
        f.tyyppi = 'C';
        f.koko = 10;
        f.desim = 0;
        Taso.Shape.Data.push_back(f);
    }
}

namespace {

const QString Nimi_KL = QStringLiteral("Velmora Pro 2.1 kasvulohkot");

// The lines of the file, one value a line, line ends (CR LF, LF) removed.
class TRivit {
public:
    // Only a reference is kept: the byte array must outlive the reader.
    explicit TRivit(const QByteArray &b) : m_b(b) {}
    bool Loppu() const { return m_pos >= m_b.size(); }
    // The next line; at the end an empty text and Loppu().
    QString Rivi()
    {
        // Taking the last line makes Loppu() true but leaves Ohi() false; only a request beyond it
        // sets m_ohi. That tells a record that ends with the file from one that is cut short. The
        // line count does not grow here.
        if (Loppu()) {
            m_ohi = true;
            return QString();
        }
        qsizetype e = m_b.indexOf('\n', m_pos);
        if (e < 0)
            e = m_b.size();
        qsizetype n = e - m_pos;
        if (n > 0 && m_b[m_pos + n - 1] == '\r')
            --n;
        const QString r = vl::fromCp1252(m_b.constData() + m_pos, n);
        // When the last line has no line end this goes one past the size, which is why Loppu()
        // compares with >=.
        m_pos = e + 1;
        ++m_rivi;
        return r;
    }
    // The next line without taking it (empty at the end).
    QString Kurkista() const
    {
        // The copy shares the bytes and has its own position, line count and m_ohi, so peeking at
        // the end does not mark the reader as run out.
        TRivit kopio = *this;
        return kopio.Rivi();
    }
    void Ohita(int n)
    {
        for (int i = 0; i < n; ++i)
            Rivi();
    }
    // A line was asked for beyond the end.
    bool Ohi() const { return m_ohi; }
    int RiviNo() const { return m_rivi; }

private:
    const QByteArray &m_b;
    qsizetype m_pos = 0;
    int m_rivi = 0;
    bool m_ohi = false;
};

int32_t kokonaisluku(const QString &s)
{
    // Text that is not a whole number, or does not fit in 32 bits, gives 0; "12.5" is 0, not 12.
    bool ok = false;
    const int32_t v = s.trimmed().toInt(&ok);
    return ok ? v : 0;
}

// A plain file name from a line of the file: what follows the last separator, without drive
// colons or control characters; never "." or "..".
QString pelkkaNimi(const QString &rivi)
{
    QString n = rivi;
    // Without a separator both searches give -1 and the whole line is kept. "C:\maps\a" gives "a",
    // but "C:a" gives "Ca": only the colon goes, not the drive letter.
    const qsizetype s = std::max(n.lastIndexOf(QLatin1Char('\\')), n.lastIndexOf(QLatin1Char('/')));
    n = n.mid(s + 1);
    QString puhdas;
    for (QChar c : n)
        if (c != QLatin1Char(':') && c.unicode() >= 0x20)
            puhdas.append(c);
    puhdas = puhdas.trimmed();
    if (puhdas.isEmpty() || puhdas == QLatin1String(".") || puhdas == QLatin1String(".."))
        puhdas = QStringLiteral("taso");
    return puhdas;
}

// The name + ".V3T", or name + "_n.V3T" for the smallest n when another layer has it (case
// blind) or, once the map is known, a file of that name lies where the layer would be written.
QString vapaaNimi(const QString &nimi, QSet<QString> &kaytetyt, bool tiedostot)
{
    // Names are kept in upper case in kaytetyt, so after "A" the name "a" becomes "a_1.V3T". The
    // disk is looked at only when tiedostot is set and g_State exists.
    auto vapaa = [&](const QString &e) {
        return !kaytetyt.contains(e.toUpper()) && !(tiedostot && g_State && vl::fileExists(g_State->Tee_V3T_Tied(e)));
    };
    QString ehdokas = nimi + QStringLiteral(".V3T");
    for (int n = 1; !vapaa(ehdokas); ++n)
        ehdokas = nimi + QLatin1Char('_') + QString::number(n) + QStringLiteral(".V3T");
    kaytetyt.insert(ehdokas.toUpper());
    return ehdokas;
}

// Reads one file from start to end into m_k. A layer block is a file name, a title, a kind letter,
// four lines passed over, and then records up to "#_ET_#".
class TLukija {
public:
    TLukija(const QByteArray &b, int versio, TVanhaKartta &k) : r(b), m_versio(versio), m_k(k) {}

    bool Lue()
    {
        QSet<QString> kaytetyt;
        while (!r.Loppu()) {
            const QString tied = r.Rivi();
            if (tied == QLatin1String("#_EOF_#"))
                break;
            auto t = std::make_unique<TTaso>();
            t->Status = 1;
            t->Data.Tyyppi = Taso_Yleinen;
            // Only clashes within the file are settled here; Vie_vanha_kartta chooses the names
            // again against the disk, once the new map is named.
            t->Data.Tied = vapaaNimi(pelkkaNimi(tied), kaytetyt, false);
            t->Data.Nimi = r.Rivi();
            QString kirjain = r.Rivi();
            // An empty line has no first character, so blanks stand in and at(0) stays valid; the
            // layer is then a general one.
            if (kirjain.isEmpty())
                kirjain = QStringLiteral("   ");
            const QChar c = kirjain.at(0);
            // The kind letter means different things in the two versions. In version 2 'P' sets
            // Taso_PL, while 'L' and 'S' only change the title. In version 1 'P' and 'L' make a
            // Taso_SHP layer with the attribute fields, and 'L' and 'S' set the title.
            if (m_versio == 2) {
                if (c == QLatin1Char('P')) {
                    t->Data.Tyyppi = Taso_PL;
                } else if (c == QLatin1Char('L') || c == QLatin1Char('S')) {
                    t->Data.Nimi = Nimi_KL;
                }
            } else if (c == QLatin1Char('P') || c == QLatin1Char('L')) {
                t->Data.Tyyppi = Taso_SHP;
                Tee_viljavuus_kentat(*t);
                if (c == QLatin1Char('L'))
                    t->Data.Nimi = Nimi_KL;
            } else if (c == QLatin1Char('S')) {
                t->Data.Nimi = Nimi_KL;
            }
            r.Ohita(4);
            TTaso &taso = *t;
            // The layer joins the map before its records are read, so a file that ends in the
            // middle keeps the figures made so far. The reference stays good because the vector
            // owns the layer through a pointer.
            m_k.Tasot.push_back(std::move(t));
            if (!lueTietueet(taso))
                return false;
        }
        return true;
    }

private:
    // Records until "#_ET_#" or the end of the file; false for a damaged record.
    bool lueTietueet(TTaso &t)
    {
        QString merkki = r.Rivi();
        // Ohi() is tested rather than Loppu(), which is already true once the last line has been
        // taken, before that line is handled. A line that is no known marker is passed over.
        while (!r.Ohi() && merkki != QLatin1String("#_ET_#")) {
            if (merkki == QLatin1String("#_P_#")) {
                if (!piste(t))
                    return false;
            } else if (merkki == QLatin1String("#_T_#")) {
                teksti(t);
            } else if (merkki == QLatin1String("#_L_#") || merkki == QLatin1String("#_A_#")) {
                moni(t, merkki == QLatin1String("#_A_#"));
            }
            merkki = r.Rivi();
        }
        return true;
    }

    // The three coordinate lines of a point as read (first version).
    XYZ_Type Lue_XYZ_versio1()
    {
        XYZ_Type p;
        // Each coordinate is its own statement, which fixes the order the lines are taken in: X,
        // Y, Z.
        p.X = TextToFloatOrZero(r.Rivi().trimmed());
        p.Y = TextToFloatOrZero(r.Rivi().trimmed());
        p.Z = TextToFloatOrZero(r.Rivi().trimmed());
        otaHuomioon(p);
        return p;
    }
    // The three coordinate lines of the second version, unscrambled.
    XYZ_Type Lue_XYZ_versio2()
    {
        XYZ_Type p;
        // A stored X of 600000 gives 600000 · 0.5 + 3000000 = 3300000, and a stored Y of 400000
        // gives 400000 · 0.25 + 6600000 = 6700000. The box is updated with the unscrambled values.
        p.X = VL2_X.Pura(TextToFloatOrZero(r.Rivi().trimmed()));
        p.Y = VL2_Y.Pura(TextToFloatOrZero(r.Rivi().trimmed()));
        p.Z = VL2_Z.Pura(TextToFloatOrZero(r.Rivi().trimmed()));
        otaHuomioon(p);
        return p;
    }
    XYZ_Type xyz() { return m_versio == 2 ? Lue_XYZ_versio2() : Lue_XYZ_versio1(); }

    void otaHuomioon(const XYZ_Type &p)
    {
        m_k.Min.X = std::min(m_k.Min.X, p.X);
        m_k.Min.Y = std::min(m_k.Min.Y, p.Y);
        m_k.Min.Z = std::min(m_k.Min.Z, p.Z);
        m_k.Max.X = std::max(m_k.Max.X, p.X);
        m_k.Max.Y = std::max(m_k.Max.Y, p.Y);
        m_k.Max.Z = std::max(m_k.Max.Z, p.Z);
        m_k.Koordinaatteja = true;
    }

    bool piste(TTaso &t)
    {
        const int rivi = r.RiviNo() + 3;
        const int32_t id = kokonaisluku(r.Rivi());
        const TColor vari = Vari_koodista(kokonaisluku(r.Rivi()));
        const int32_t tyyppi = kokonaisluku(r.Rivi());
        const QString tunnus = r.Rivi();
        r.Ohita(3);
        const XYZ_Type p = xyz();
        // Returns true because a short file is not damage; the caller's loop then ends on Ohi().
        // The test comes before the type check, so a cut record is not reported as damaged.
        if (r.Ohi())
            return true; // cut short: the point is not whole
        // A type line that is no number has become 0 and passes as type 0.
        if (tyyppi < 0 || tyyppi > VL_Pistetyyppi_Max) {
            m_k.Virhe = Kieli_Ruotsi
                            ? QStringLiteral("Filen är skadad: punkttypen %1 på rad %2 finns inte.").arg(tyyppi).arg(rivi)
                            : QStringLiteral("Tiedosto on vaurioitunut: pistetyyppiä %1 rivillä %2 ei ole.")
                                  .arg(tyyppi)
                                  .arg(rivi);
            return false;
        }
        auto k = Tuonti_Piste(tunnus, p, vari, tyyppi);
        k->kuvioID_set(id);
        t.AddKuvio(std::move(k));
        return true;
    }

    void teksti(TTaso &t)
    {
        const int32_t id = kokonaisluku(r.Rivi());
        r.Ohita(2);
        const QString tunnus = r.Rivi();
        const QString teksti = r.Rivi();
        r.Ohita(1);
        const XYZ_Type p = xyz();
        // As with a point, a text whose lines run out is dropped without an error. No value in a
        // text record counts as damage, so nothing is returned.
        if (r.Ohi())
            return;
        auto k = Tuonti_Teksti(teksti, p, 0, TTextData().Font);
        k->kuvioID_set(id);
        k->kuvioTunnus_set(tunnus);
        t.AddKuvio(std::move(k));
    }

    // A line or an area: its points until "#_E_#".
    void moni(TTaso &t, bool alue)
    {
        const int32_t id = kokonaisluku(r.Rivi());
        const TColor vari = Vari_koodista(kokonaisluku(r.Rivi()));
        const int32_t koodi = kokonaisluku(r.Rivi());
        const QString tunnus = r.Rivi();
        QStringList arvot;
        if (alue) {
            // Both versions have these 25 lines and they must be taken in both, or the first of
            // them would be read as a coordinate. Only version 1 keeps the values.
            for (int i = 0; i < 25; ++i) {
                const QString a = r.Rivi();
                if (m_versio == 1)
                    arvot << a + QString(10, QLatin1Char(' '));
            }
        }
        TXYZLista L;
        for (;;) {
            // The line is only peeked at, since it may be the X of the next point, which xyz()
            // must take itself. The end marker is taken here; at the end of the file the same call
            // sets Ohi(), which also ends the layer's loop.
            const QString x = r.Kurkista();
            if (r.Loppu() || x == QLatin1String("#_E_#")) {
                r.Rivi();
                break;
            }
            const XYZ_Type p = xyz();
            // The half-read point is left out, but the points before it still make a figure.
            if (r.Ohi())
                break;
            L.push_back(p);
        }
        if (L.empty())
            return; // a figure without points is not made
        if (!alue) {
            auto k = Tuonti_Viiva(tunnus, L, vari, Viivatyyppi_koodista(koodi)); // single line, size 0
            k->kuvioID_set(id);
            t.AddKuvio(std::move(k));
            return;
        }
        // When YN_PL() holds for the layer the area is a "PERUSLOHKO" of type 1 and its code is
        // ignored; otherwise the code is translated.
        auto k = Tuonti_Alue(t.YN_PL() ? QStringLiteral("PERUSLOHKO") : QStringLiteral("ALUE"), tunnus, L, vari,
                             t.YN_PL() ? 1 : Aluetyyppi_koodista(koodi));
        k->kuvioID_set(id);
        // The values line up with the fields of Tee_viljavuus_kentat by position; for version 2
        // the list is empty.
        k->ShapeData = arvot;
        t.AddKuvio(std::move(k));
    }

    TRivit r;
    int m_versio;
    TVanhaKartta &m_k;
};

void kerro(const QString &fi, const QString &sv)
{
    // With Kieli_Muu set nothing is shown; the callers still return false.
    if (Kieli_Muu)
        return;
    Msg_Huomio(fi, sv);
}

// Reads and checks the file; false after telling the user.
bool lueTiedosto(const QString &tied, int versio, TVanhaKartta &kartta)
{
    QByteArray tavut;
    QString syy;
    if (!Tuonti_LueTiedosto(tied, VL_Vanha_Kartta_Max, tavut, syy)) {
        kerro(syy + QLatin1Char('\r') + tied, syy + QLatin1Char('\r') + tied);
        return false;
    }
    if (!Lue_vanha_kartta(tavut, versio, kartta)) {
        // Virhe was already written in the chosen language, so the same text serves as both the
        // Finnish and the Swedish one.
        kerro(kartta.Virhe + QLatin1Char('\r') + tied, kartta.Virhe + QLatin1Char('\r') + tied);
        return false;
    }
    return true;
}

bool lueVersio(const QString &tied, int versio)
{
    // The map is local: when reading fails it is dropped here and the layer list has not been
    // touched.
    TVanhaKartta k;
    if (!lueTiedosto(tied, versio, k))
        return false;
    Vie_vanha_kartta(k);
    return true;
}

void poista(const QString &polku)
{
    // A missing file is no error, and a folder of that name is left alone.
    if (QFileInfo(polku).isFile())
        QFile::remove(polku);
}

} // namespace

bool Lue_vanha_kartta(const QByteArray &tavut, int versio, TVanhaKartta &kartta)
{
    TLukija l(tavut, versio, kartta);
    if (l.Lue())
        return true;
    // The layers read before the damage are dropped, while Virhe stays for the caller to show.
    kartta.Tasot.clear();
    return false;
}

void Tyhjenna_tasolista()
{
    if (!g_Tasot)
        return;
    // The layers are closed while the list still owns them; Clear comes after.
    for (auto &t : g_Tasot->TasoList)
        t->Close_Taso();
    g_Tasot->Clear();
}

void Vie_vanha_kartta(TVanhaKartta &kartta)
{
    // The name is set first because the free-name search below asks g_State where each layer would
    // be written.
    if (g_State)
        g_State->KarttaFile = QStringLiteral("UUSI");
    // Where the new map's layers would be written, an existing file keeps its content: such a
    // layer takes the next free name.
    QSet<QString> kaytetyt;
    for (auto &t : kartta.Tasot) {
        const QString tied = t->Data.Tied;
        // vapaaNimi adds the extension itself, so it is taken off first: "A.V3T" becomes "A", and
        // then "A_1.V3T" if a file A.V3T already lies there.
        const QString runko = tied.endsWith(QLatin1String(".V3T")) ? tied.chopped(4) : tied;
        t->Data.Tied = vapaaNimi(runko, kaytetyt, true);
    }
    if (g_Tasot) {
        for (auto &t : kartta.Tasot) {
            // Ownership moves to the list and t is empty afterwards, so the layer is reached
            // through the returned pointer.
            TTaso *taso = g_Tasot->AddTaso(std::move(t));
            taso->SetMuutos();
            for (auto &k : taso->Kuviot)
                k->SetMuutos(true);
        }
        g_Tasot->SetMuutos(true);
    }
    // Drops the emptied pointers; without g_Tasot this frees the layers themselves.
    kartta.Tasot.clear();
    // Without coordinates Min is still 1e20, which is no place to move the view to.
    if (g_State && kartta.Koordinaatteja)
        g_State->AsetaPiirto(1.0L, kartta.Min.X, kartta.Min.Y);
}

bool Lue_versio2_tiedosto(const QString &tied) { return lueVersio(tied, 2); }
bool Lue_versio1_tiedosto(const QString &tied) { return lueVersio(tied, 1); }

bool Lue_vanha_kartta_komento(int versio, IVanhaKarttaIkkuna &ikkuna)
{
    if (!g_State || !g_Tasot)
        return false;
    const QString kartat = vl::localPath(g_State->Kartta_DIR);
    const QString vl3 = vl::localPath(g_State->VL3_DIR);
    const QString muunnin = vl::localPath(g_State->SRK_DIR + QStringLiteral("\\vx.exe"));
    // The converter runs in the program folder with "tmp.vl3" as its second argument; this is the
    // full path of that file. The wait window watches for the marker tmp.vl_ beside it.
    const QString tmp = QDir(vl3).filePath(QStringLiteral("tmp.vl3"));
    const QString merkki = QDir(vl3).filePath(QStringLiteral("tmp.vl_"));
    QString tied;
    bool muunnettu = false;
    if (!g_State->SRK_DIR.isEmpty() && QFileInfo(muunnin).isFile()) {
        const QString nimi = vl::AvaaTiedostoDialogi(
            Kieli_Ruotsi ? QStringLiteral("Velmoras VMR-filer -> Velmora Pro")
                         : QStringLiteral("Velmoran VMR-tiedosto -> Velmora Pro"),
            kartat, QStringLiteral("Velmora Pro 2 -> 97 siirto(*.VMR)|*.VMR"), QStringLiteral("*.VMR"));
        // Cancelling here ends the command; the direct *.VL3 route is only for a converter that is
        // missing or does not start.
        if (nimi.isEmpty() || !UpperCaseNordic(nimi).contains(QLatin1String(".VMR")))
            return false;
        // A path with a space is refused before anything is deleted or started.
        if (nimi.contains(QLatin1Char(' '))) {
            Msg_Hakemisto_Valilyonteja();
            return false;
        }
        // A marker or output left from an earlier run would end the wait at once or be read.
        poista(merkki);
        poista(tmp);
        Tvl_odotaForm odota;
        odota.odota_tiedostoa = merkki;
        // The copy found is started, with the chosen name as it is (case kept), in the program
        // folder. A converter that cannot start here (a Windows program) is as good as missing.
        if (odota.Kaynnista(muunnin, {nimi, QStringLiteral("tmp.vl3")}, vl3)) {
            ikkuna.NaytaOdotus(odota);
            poista(merkki);
            tied = tmp;
            muunnettu = true;
        }
    }
    // Also reached when the converter was found but did not start; the user then chooses a second
    // time, now a *.VL3 file.
    if (!muunnettu) {
        Msg_VX_EXE_Puuttuu(g_State->SRK_DIR);
        const QString nimi = vl::AvaaTiedostoDialogi(QStringLiteral("Velmora Pro 2 -> 97"), kartat,
                                                     QStringLiteral("Velmora Pro 2 -> 3 siirto(*.VL3)|*.VL3"),
                                                     QStringLiteral("*.VL3"));
        if (nimi.isEmpty() || !UpperCaseNordic(nimi).contains(QLatin1String(".VL3")))
            return false;
        tied = nimi;
    }

    // The open map goes only when the new one has been read and checked.
    TVanhaKartta kartta;
    const bool luettu = lueTiedosto(tied, versio, kartta);
    bool tuotu = false;
    // The close question is asked only after a successful read, so a bad file does not make the
    // user answer it.
    if (luettu && ikkuna.SaakoSulkea()) {
        // The order matters: the window lets go of the figures before they are freed, the list is
        // emptied before the new layers go in, and the window is refreshed once they are there.
        ikkuna.KarttaSuljetaan();
        Tyhjenna_tasolista();
        Vie_vanha_kartta(kartta);
        ikkuna.KarttaVaihtui();
        tuotu = true;
    }
    // Runs whether the import succeeded, failed or was refused, so the converted file does not
    // stay behind.
    poista(tmp);
    // Saving comes last, with the new map in place. Its outcome is not reported back, so the
    // import counts as done even if the map was not saved.
    if (tuotu)
        ikkuna.TalletaNimella();
    return tuotu;
}
