/*
 * Turns the lines of a title-block file into drawing calls, supplies a model file and picks field
 * values out of KIR lines. A path from Nimio_Tiedosto goes to Lue_rivit, whose line list suits
 * both Piirra_nimio and Lue_KIR. Lue_KIR fills the TNimioTiedot that Lue_teksti later puts in
 * place of the placeholders, so it has to run before drawing. Piirra_nimio hands each command line
 * to its reader and mirrors the scaled point about the lower-right corner. The canvas font carries
 * over from line to line, so the order of the lines matters.
 */
#include "ui/print/vl_nimio.h"

#include "model/vl_taso.h"
#include "platform/vl_codec.h"
#include "platform/vl_paths.h"
#include "platform/vl_tallennus.h"
#include "ui/dialogs/vl_startup.h"

#include <QFile>

#include <cmath>

namespace {

// v times x, halves to even; false when the result lies far beyond any page (NaN included), so
// that W - X stays an int.
bool skaalaa(int v, double x, int &tulos)
{
    constexpr double kRaja = 1e8;
    const double r = std::nearbyint(double(v) * x);
    // Written as a negated range test because a NaN fails both comparisons and is thus rejected.
    // The conversion to int below then always fits. With x = 0.5, 5 gives 2.5 and becomes 2, while
    // 7 gives 3.5 and becomes 4.
    if (!(r >= -kRaja && r <= kRaja))
        return false;
    tulos = int(r);
    return true;
}

// A null QChar for short lines and lines without a leading "#" matches no command, so Piirra_nimio
// passes over them. Just one letter is compared: "#L" works like "#LINE".
QChar komento(const QString &rivi)
{
    return rivi.size() >= 2 && rivi.at(0) == u'#' ? rivi.at(1) : QChar();
}

} // namespace

// Leaves arvo untouched on failure, so a caller's default survives. The first match in the line
// counts, and an empty value is a failure.
bool Nimio_Luku(const QString &rivi, const QString &nimi, int &arvo)
{
    const qsizetype i = rivi.indexOf(nimi + u'=');
    if (i < 0)
        return false;
    // In "#LINE X1=120 Y1=0" the name X1 starts at 6, so the value starts at 6 + 2 + 1 = 9 and the
    // scan stops at the blank at 12, giving "120".
    const qsizetype alku = i + nimi.size() + 1;
    qsizetype loppu = alku;
    while (loppu < rivi.size() && rivi.at(loppu) != u' ' && rivi.at(loppu) != u'\t')
        ++loppu;
    bool ok = false;
    const int v = rivi.mid(alku, loppu - alku).toInt(&ok);
    if (!ok)
        return false;
    arvo = v;
    return true;
}

// The quote is part of the key, so TEXT=:ZOOM: is not found here. An empty pair of quotes does
// count as found and gives an empty text.
bool Nimio_Teksti(const QString &rivi, const QString &nimi, QString &arvo)
{
    const QString avain = nimi + QStringLiteral("='");
    const qsizetype i = rivi.indexOf(avain);
    if (i < 0)
        return false;
    const qsizetype alku = i + avain.size();
    const qsizetype loppu = rivi.indexOf(u'\'', alku);
    arvo = loppu < 0 ? rivi.mid(alku) : rivi.mid(alku, loppu - alku);
    return true;
}

bool Lue_viiva(const QString &rivi, double x, QPoint &P1, QPoint &P2)
{
    int v[4];
    const char *nimet[] = {"X1", "Y1", "X2", "Y2"};
    for (int i = 0; i < 4; ++i) {
        // Nimio_Luku must come first, as it sets v[i] before the sign is tested. skaalaa takes its
        // input by value, so the same element can receive the result. The second sign test matters
        // for a negative x, where 10 times -0.5 would give -5.
        if (!Nimio_Luku(rivi, QString::fromLatin1(nimet[i]), v[i]) || v[i] < 0 || !skaalaa(v[i], x, v[i]) ||
            v[i] < 0)
            return false;
    }
    // Written after all four values have passed, so a rejected line leaves both points as they
    // were.
    P1 = QPoint(v[0], v[1]);
    P2 = QPoint(v[2], v[3]);
    return true;
}

void Lue_fontti(const QString &rivi, double x, TFont &F)
{
    // The comparison is exact: a factor of 1.0 selects the display keys whatever the canvas is.
    const bool esikatselu = x == 1.0;
    QString nimi;
    int koko = 0;
    // A line holding just the other device's keys keeps the current name and size. That lets the
    // model's two #FONT lines follow each other: in the preview the second one finds nothing and
    // the first one's font stays.
    if (Nimio_Teksti(rivi, esikatselu ? QStringLiteral("DISPLAY_FONT") : QStringLiteral("PRINTER_FONT"), nimi))
        F.Name = nimi;
    if (Nimio_Luku(rivi, esikatselu ? QStringLiteral("DISPLAY_SIZE") : QStringLiteral("PRINTER_SIZE"), koko) &&
        koko != 0)
        F.Size = koko;
    F.Style = 0;
    F.Color = clBlack;
}

// Two results are needed because a negative coordinate is not an error: loytyi is then true and
// the return value false, which Piirra_nimio draws with a transparent background. P is set only
// when loytyi is true, but teksti may change even if a coordinate is missing.
bool Lue_teksti(const QString &rivi, double x, const TNimioTiedot &t, QPoint &P, QString &teksti, bool &loytyi)
{
    loytyi = false;
    bool tunnistettu = true;
    // The placeholders are looked for in the whole line, so one inside a quoted literal replaces
    // the entire text. A placeholder whose field is empty still counts as found.
    if (rivi.contains(QStringLiteral(":ZOOM:")))
        teksti = QStringLiteral("1:") + t.mittakaava_text;
    else if (rivi.contains(QStringLiteral(":TEXT1:")))
        teksti = t.kunta;
    else if (rivi.contains(QStringLiteral(":TEXT2:")))
        teksti = t.tila;
    else if (rivi.contains(QStringLiteral(":TEXT3:")))
        teksti = t.pa;
    else if (rivi.contains(QStringLiteral(":TEXT4:")))
        teksti = t.aika;
    else
        tunnistettu = Nimio_Teksti(rivi, QStringLiteral("TEXT"), teksti);
    int X1 = 0, Y1 = 0;
    const bool x1 = Nimio_Luku(rivi, QStringLiteral("X1"), X1);
    const bool y1 = Nimio_Luku(rivi, QStringLiteral("Y1"), Y1);
    int sx = 0, sy = 0;
    if (!tunnistettu || !x1 || !y1 || !skaalaa(X1, x, sx) || !skaalaa(Y1, x, sy))
        return false;
    loytyi = true;
    P = QPoint(sx, sy);
    // The sign is judged on the values as written in the file, before scaling.
    return X1 >= 0 && Y1 >= 0;
}

void Piirra_nimio(int W, int H, TCanvas &C, double x, const QStringList &rivit, const TNimioTiedot &t)
{
    for (const QString &rivi : rivit) {
        const QChar k = komento(rivi);
        if (k == u'L' || k == u'A') {
            QPoint P1, P2;
            if (!Lue_viiva(rivi, x, P1, P2))
                continue;
            // With W = 800 and H = 600, the scaled point (120, 50) lands at (680, 550).
            const QPoint A(W - P1.x(), H - P1.y()), B(W - P2.x(), H - P2.y());
            if (k == u'L') {
                C.MoveTo(A);
                C.LineTo(B);
            } else {
                C.Brush.Color = clWhite;
                C.Brush.Style = bsSolid;
                // The file may give any two opposite corners, so they are sorted into left, top,
                // right and bottom.
                C.Rectangle(std::min(A.x(), B.x()), std::min(A.y(), B.y()), std::max(A.x(), B.x()),
                            std::max(A.y(), B.y()));
            }
        } else if (k == u'F') {
            // Changes the canvas font itself, which then holds for the following #TEXT lines until
            // the next #FONT.
            Lue_fontti(rivi, x, C.Font);
        } else if (k == u'T') {
            QPoint P;
            QString teksti;
            bool loytyi = false;
            const bool ok = Lue_teksti(rivi, x, t, P, teksti, loytyi);
            // A text without both coordinates has no place on the page.
            if (!loytyi)
                continue;
            if (ok) {
                C.Brush.Color = clWhite;
                C.Brush.Style = bsSolid;
                C.SetBkMode(bkOpaque);
            } else {
                C.SetBkMode(bkTransparent);
            }
            C.TextOut(W - P.x(), H - P.y(), teksti);
        }
    }
    C.Font = TFont{QStringLiteral("System"), 10, 0, clBlack};
    C.Brush.Color = clWhite;
    C.Brush.Style = bsSolid;
}

// A name of blanks alone also means no title block. Lue_rivit answers the empty path with false.
QString Nimio_Tiedosto(const QString &VL3_DIR, const QString &nimi)
{
    if (nimi.trimmed().isEmpty() || nimi == Ei_Nimiota)
        return QString();
    return vl::localPath(LiitaPolku(VL3_DIR, nimi));
}

bool Lue_rivit(const QString &polku, QStringList &rivit)
{
    // Cleared before any test, so the list is empty whenever the result is false.
    rivit.clear();
    QFile f(polku);
    if (polku.isEmpty() || !vl::fileExists(polku) || !f.open(QIODevice::ReadOnly))
        return false;
    // Title blocks and KIR files are small; anything far larger is not one.
    constexpr qint64 kMax = 4 * 1024 * 1024;
    if (f.size() > kMax)
        return false;
    const QByteArray tavut = f.readAll();
    QString teksti = vl::fromCp1252(tavut);
    // The pairs go first; otherwise "\r\n" would turn into two line ends, and the extra empty
    // lines would shift the line counts in Lue_KIR.
    teksti.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    teksti.replace(u'\r', u'\n');
    rivit = teksti.split(u'\n');
    // A final line end leaves one empty piece after the split: "a\nb\n" gives "a", "b", "". Just
    // that one is dropped; earlier empty lines stay, since Lue_KIR counts them.
    if (!rivit.isEmpty() && rivit.back().isEmpty())
        rivit.removeLast();
    return true;
}

QString Malli_Nimio()
{
    // The help lines begin with "/", so the drawing ignores them although they mention the
    // commands. They describe the syntax in two languages, and both need changing when the readers
    // do. The sample block is 120 wide and 50 high, measured from the lower-right corner.
    static const char16_t *rivit[] = {
        u"//-----------------------------------------------------------",
        u"// NIMIÖN MÄÄRITTELY",
        u"// Xn ja Yn origo on kartan oikea alanurkka.",
        u"// Xn kuvaa siirtymistä vaakasuunnassa oikealta vasempaan",
        u"// Yn kuvaa siirtymistä pystysuunnassa alhaalta ylöspäin",
        u"// #LINE rivin alussa -> viiva",
        u"//       * X1, Y1 on viivan alkupää ja X2, Y2 viivan loppupää",
        u"// #A rivin alussa -> valkoinen suorakaide",
        u"//       * X1, Y1 ja X2, Y2 ovat vastakkaiset kulmat",
        u"// #FONT rivin alussa -> kirjasin",
        u"//       * DISPLAY_FONT ja DISPLAY_SIZE näytölle",
        u"//       * PRINTER_FONT ja PRINTER_SIZE tulostimelle",
        u"// #TEXT rivin alussa -> teksti",
        u"//       * X1, Y1 on tekstin vasen yläkulma",
        u"//       * TEXT='...' -> teksti sellaisenaan",
        u"//       * :ZOOM: -> mittakaava",
        u"//       * :TEXT1: -> kunta",
        u"//       * :TEXT2: -> tila",
        u"//       * :TEXT3: -> pinta-ala",
        u"//       * :TEXT4: -> päiväys",
        u"//-----------------------------------------------------------",
        u"// DEFINITION AV TEXTRUTA",
        u"// Xn och Yn origo finns i kartans nedre hörn till höger.",
        u"// Xn anger förflyttning vågrätt från höger till vänster",
        u"// Yn anger förflyttning lodrätt nerifrån uppåt",
        u"// #LINE i början av raden -> linje",
        u"//       * X1, Y1 är linjens början och X2, Y2 linjens slut",
        u"// #A i början av raden -> vit rektangel",
        u"//       * X1, Y1 och X2, Y2 är motsatta hörn",
        u"// #FONT i början av raden -> typsnitt",
        u"//       * DISPLAY_FONT och DISPLAY_SIZE för skärmen",
        u"//       * PRINTER_FONT och PRINTER_SIZE för skrivaren",
        u"// #TEXT i början av raden -> text",
        u"//       * X1, Y1 är textens övre vänstra hörn",
        u"//       * TEXT='...' -> texten som sådan",
        u"//       * :ZOOM: -> skala",
        u"//       * :TEXT1: -> kommun",
        u"//       * :TEXT2: -> lägenhet",
        u"//       * :TEXT3: -> areal",
        u"//       * :TEXT4: -> datum",
        u"//-----------------------------------------------------------",
        u"#LINE X1=120 Y1=0 X2=120 Y2=50",
        u"#LINE X1=120 Y1=50 X2=0 Y2=50",
        u"#LINE X1=120 Y1=40 X2=0 Y2=40",
        u"#LINE X1=120 Y1=10 X2=0 Y2=10",
        u"#LINE X1=40 Y1=50 X2=40 Y2=40",
        u"#LINE X1=60 Y1=10 X2=60 Y2=0",
        u"#FONT DISPLAY_FONT='Courier New' DISPLAY_SIZE=5",
        u"#FONT PRINTER_FONT='Courier New' PRINTER_SIZE=12",
        u"#TEXT X1=116 Y1=49 TEXT='VILJELYSKARTTA'",
        u"#TEXT X1=116 Y1=9 TEXT='ORVASTO'",
        u"#TEXT X1=56 Y1=9 TEXT='R.Pelkonsa'",
        u"#TEXT X1=36  Y1=49 TEXT=:ZOOM:",
        u"#TEXT X1=110 Y1=39 TEXT=:TEXT1:",
        u"#TEXT X1=110 Y1=29 TEXT=:TEXT2:",
        u"#TEXT X1=110 Y1=19 TEXT=:TEXT3:",
        u"#TEXT X1=56  Y1=19 TEXT=:TEXT4:",
    };
    QString s;
    for (const char16_t *r : rivit)
        s += QString::fromUtf16(r) + QStringLiteral("\r\n");
    return s;
}

// Shared by the writer and the existence test, so both mean the same file.
QString Malli_Nimio_Polku(const QString &VL3_DIR)
{
    return vl::localPath(LiitaPolku(VL3_DIR, QStringLiteral("malli.nim")));
}

bool Kirjoita_Malli_Nimio(const QString &VL3_DIR)
{
    return vl::KirjoitaTiedosto(Malli_Nimio_Polku(VL3_DIR), vl::toCp1252(Malli_Nimio()));
}

// An existing malli.nim is left alone, which preserves a user's edits. A failed write is not
// reported to the caller.
void Varmista_Malli_Nimio(const QString &VL3_DIR)
{
    if (VL3_DIR.isEmpty() || !vl::folderExists(vl::localPath(VL3_DIR)))
        return;
    const QString polku = Malli_Nimio_Polku(VL3_DIR);
    if (!QFile::exists(polku))
        Kirjoita_Malli_Nimio(VL3_DIR);
}

bool Lue_KIR(const QStringList &rivit, TNimioTiedot &t)
{
    // The search is case-sensitive and takes the first line starting with either letter; i then
    // serves as the base for the field offsets.
    qsizetype i = 0;
    while (i < rivit.size() && !rivit.at(i).startsWith(u'T') && !rivit.at(i).startsWith(u'B'))
        ++i;
    if (i >= rivit.size())
        return false;
    const bool B = rivit.at(i).startsWith(u'B');
    // Pairs a line offset from the marker line with the member it fills, so the layouts are plain
    // tables.
    struct Kentta {
        int rivi;
        QString TNimioTiedot::*arvo;
    };
    static const Kentta T_kentat[] = {{1, &TNimioTiedot::kunta}, {3, &TNimioTiedot::tila},
                                      {9, &TNimioTiedot::aika}, {10, &TNimioTiedot::pa}};
    // This layout has no entry for pa, which therefore keeps its earlier value.
    static const Kentta B_kentat[] = {{11, &TNimioTiedot::aika}, {12, &TNimioTiedot::kunta},
                                      {14, &TNimioTiedot::tila}};
    const int pudota = B ? 19 : 3;
    // Generic because the two tables differ in length and so in type. A field whose line lies past
    // the end keeps its old value, whereas a line no longer than the dropped prefix empties it.
    // With the marker at index 2, a "T" file's kunta comes from index 3 and its aika from index
    // 11.
    auto lue = [&](const auto &kentat) {
        for (const Kentta &k : kentat)
            if (i + k.rivi < rivit.size())
                t.*k.arvo = rivit.at(i + k.rivi).mid(pudota);
    };
    if (B)
        lue(B_kentat);
    else
        lue(T_kentat);
    return true;
}
