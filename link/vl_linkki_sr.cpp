/*
 * Reads the subsidy program's text files and legend pictures and puts their contents into TState.
 * Bytes come in through Lue_SRTiedosto, the Jasenna_ parsers and Yhdista_pat_pas turn them into
 * plain values without touching any state, and the functions that take a TState store the outcome.
 * Kirjoita_pat_pas sets LinkkiTied, the name of the file that a later Lue_Linkkitiedot opens, so a
 * merge has to come before the read that uses it.
 */
#include "link/vl_linkki_sr.h"

#include "model/vl_global.h"
#include "model/vl_taso.h"
#include "model/vl_tuonti.h"
#include "platform/vl_codec.h"
#include "platform/vl_messagedlg.h"
#include "platform/vl_paths.h"
#include "platform/vl_tallennus.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <map>
#include <tuple>

namespace {

// The lines of a file's bytes, each without its CR; nothing after a final line break makes no
// line.
QList<QByteArray> rivit(const QByteArray &tavut)
{
    // Empty input splits into one empty part, which is dropped below, so it gives no lines.
    // "a\r\nb\r\n" splits into "a\r", "b\r" and "" and ends as "a" and "b".
    QList<QByteArray> r = tavut.split('\n');
    if (!r.isEmpty() && r.back().isEmpty())
        r.pop_back();
    for (QByteArray &l : r)
        if (l.endsWith('\r'))
            l.chop(1);
    return r;
}

// A whole number of a field; what does not parse reads as 0.
int32_t luku(const QString &s)
{
    bool ok = false;
    const int v = s.trimmed().toInt(&ok);
    return ok ? v : 0;
}

bool rasteriSallittu(int32_t r) { return r >= 0 && r < LINKKI_Max; }

constexpr int kKentat = 16; // fixed fields of a record

QString liita(const QString &kansio, const QString &nimi)
{
    if (kansio.isEmpty() || vl::isUnsetFolder(kansio))
        return QString();
    const bool erotin = kansio.endsWith(QLatin1Char('\\')) || kansio.endsWith(QLatin1Char('/'));
    return vl::localPath(kansio + (erotin ? QString() : QStringLiteral("\\")) + nimi);
}

} // namespace

TLinkkiTiedosto Jasenna_Linkkitiedosto(const QByteArray &tavut)
{
    TLinkkiTiedosto t;
    const QList<QByteArray> r = rivit(tavut);
    // Records by Tunnus + Kirjain + Vuosi: the first record of each key takes the texts.
    std::map<std::tuple<QString, QString, int32_t>, TLinkki_SR *> avaimet;
    qsizetype i = SR_Otsikkorivit;
    for (; i < r.size() && !r[i].startsWith('@'); ++i) {
        QStringList k = vl::fromCp1252(r[i]).split(QLatin1Char(';'));
        // split gives one part more than there are ";", so a line whose 16 fields all end in ";"
        // has at least 17 parts. With 16 parts the last field is not ended, and the line is
        // skipped.
        if (k.size() <= kKentat)
            continue; // fewer than 16 fields
        auto e = std::make_unique<TLinkki_SR>();
        e->Tila = k[0];
        e->Tyyppi = k[1];
        e->Vuosi = luku(k[2]);
        e->Tunnus = k[3];
        e->Kirjain = k[4];
        e->Rasteri = luku(k[5]);
        // Text that is no number has already become 0, a valid hatch, so this step concerns only
        // parsed numbers such as 101 or -3.
        if (!rasteriSallittu(e->Rasteri))
            e->Rasteri = -1;
        e->v_PLtunnus = k[6];
        e->v_Kirjain = k[7];
        e->Omistus = k[8];
        e->LohkonNimi = k[9];
        e->sr_ala = k[10];
        e->Kasvi = k[11];
        e->Lajike = k[12];
        e->RavinneA = k[13];
        e->RavinneY = k[14];
        e->ViljavuusL = k[15];
        QStringList tekstit = k.mid(kKentat);
        // Fields end in ";", so "A;B;" after the fixed fields leaves "A", "B" and an empty part.
        // Only that one part is removed; empty texts before it stay.
        if (!tekstit.isEmpty() && tekstit.back().isEmpty())
            tekstit.pop_back();
        const auto avain = std::make_tuple(e->Tunnus, e->Kirjain, e->Vuosi);
        const auto loytyi = avaimet.find(avain);
        if (loytyi != avaimet.end())
            loytyi->second->Tekstit += tekstit;
        else {
            e->Tekstit = std::move(tekstit);
            // The map keeps plain pointers to records that Lista owns. They stay valid while Lista
            // grows, because moving a unique_ptr does not move the record it points to.
            avaimet.emplace(avain, e.get());
        }
        t.Lista.push_back(std::move(e));
    }
    for (; i < r.size() && r[i].startsWith('@'); ++i) {
        if (t.Tulkki_count >= LINKKI_Max)
            break;
        const QString rivi = vl::fromCp1252(r[i]);
        const qsizetype a = rivi.indexOf(QLatin1Char(';'));
        const qsizetype b = a < 0 ? -1 : rivi.indexOf(QLatin1Char(';'), a + 1);
        if (b < 0)
            continue;
        // In "@+;12;Ruis;x" the separators are at 2 and 5, so the hatch is the 2 characters from
        // 3, "12". The text is everything after the second separator, "Ruis;x", further ";"
        // included.
        const int32_t rasteri = luku(rivi.mid(a + 1, b - a - 1));
        if (!rasteriSallittu(rasteri))
            continue;
        TTulkki &tu = t.Tulkki[t.Tulkki_count++];
        tu.Piirra = rivi.size() > 1 && rivi[1] == QLatin1Char('+');
        tu.Rasteri = rasteri;
        tu.Teksti = rivi.mid(b + 1);
    }
    return t;
}

QList<TSRFilRivi> Jasenna_SRFil(const QByteArray &tavut)
{
    QList<TSRFilRivi> tulos;
    for (const QByteArray &b : rivit(tavut)) {
        const QString l = vl::fromCp1252(b);
        if (!l.startsWith(QStringLiteral("A-")))
            continue;
        qsizetype p = 2;
        while (p < l.size() && p < 5 && l[p].isDigit() && l[p].unicode() < 128)
            ++p;
        // At most three digits are taken: "A-12 x.bmp" stops at p = 4, the blank is the separator
        // and the name starts at 5. "A-1234" stops at 5 on a further digit and is refused.
        if (p == 2 || p >= l.size() || l[p].isDigit())
            continue; // no number, no separator, or more than three digits
        TSRFilRivi r;
        r.Rasteri = l.mid(2, p - 2).toInt();
        r.Kuva = l.mid(p + 1).trimmed();
        if (!rasteriSallittu(r.Rasteri) || r.Kuva.isEmpty() || r.Kuva.contains(QLatin1Char('\\')) ||
            r.Kuva.contains(QLatin1Char('/')) || r.Kuva.contains(QLatin1Char(':')) || r.Kuva.contains(QChar()) ||
            r.Kuva == QStringLiteral("..") || r.Kuva == QStringLiteral("."))
            continue;
        tulos.push_back(r);
    }
    return tulos;
}

QByteArray Yhdista_pat_pas(const QList<QByteArray> &tiedostot)
{
    QByteArray ulos;
    for (qsizetype f = 0; f < tiedostot.size(); ++f) {
        const QList<QByteArray> r = rivit(tiedostot[f]);
        for (qsizetype i = 0; i < r.size(); ++i) {
            if (i < SR_Otsikkorivit && f > 0)
                continue; // a later file's header
            const bool otsikko = i < SR_Otsikkorivit;
            // Jasenna_Linkkitiedosto stops reading records at the first "@" line, so one file's
            // legend left in the middle would hide the records of the files after it.
            if (!otsikko && r[i].startsWith('@'))
                continue;
            ulos += r[i].isEmpty() ? QByteArray(" ") : r[i];
            // The line end is written even when a file's last line had none, so the next file's
            // first record starts on its own line.
            ulos += "\r\n";
        }
        // A first file shorter than its header still gives five header lines, so that the
        // reader's skip never eats a later file's records.
        for (qsizetype i = r.size(); f == 0 && i < SR_Otsikkorivit; ++i)
            ulos += " \r\n";
    }
    return ulos;
}

QImage Lataa_Rasterikuva(const QString &polku)
{
    if (!QFileInfo(polku).isFile() || QFileInfo(polku).size() > SR_TiedostoEnintaan)
        return QImage();
    QImageReader lukija(polku, "bmp");
    // The size comes from the picture's header, so a picture beyond the limit is refused before
    // its pixels are decoded.
    const QSize koko = lukija.size();
    if (!koko.isValid() || koko.width() > SR_KuvaEnintaan || koko.height() > SR_KuvaEnintaan)
        return QImage();
    QImage kuva = lukija.read();
    if (kuva.isNull())
        return QImage();
    kuva = kuva.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < kuva.height(); ++y) {
        QRgb *rivi = reinterpret_cast<QRgb *>(kuva.scanLine(y));
        // The mask leaves out alpha. Only pure white becomes 0, which is fully transparent; a near
        // white such as 0xFEFEFE stays.
        for (int x = 0; x < kuva.width(); ++x)
            if ((rivi[x] & 0xFFFFFF) == 0xFFFFFF)
                rivi[x] = 0;
    }
    return kuva;
}

QString SR_TilaPolku(const QString &nimi) { return g_State ? liita(g_State->Tila_DIR, nimi) : QString(); }
QString SR_VL3Polku(const QString &nimi) { return g_State ? liita(g_State->VL3_DIR, nimi) : QString(); }

bool Lue_SRTiedosto(const QString &polku, QByteArray &tavut, QString *syy)
{
    tavut.clear();
    QString s;
    if (polku.isEmpty() || !QFileInfo(polku).isFile())
        s = Kieli_Ruotsi ? QStringLiteral("Filen hittas inte.") : QStringLiteral("Tiedostoa ei löydy.");
    else if (Tuonti_LueTiedosto(polku, SR_TiedostoEnintaan, tavut, s))
        return true;
    if (syy)
        *syy = s;
    return false;
}

void Msg_SR_Tiedosto_Ei_Luettavissa(const QString &tied, const QString &syy)
{
    if (Kieli_Muu)
        return;
    const QString teksti = Kieli_Ruotsi ? QStringLiteral("Filen från Sarkamo kan inte läsas:\r")
                                        : QStringLiteral("Sarkamon tiedostoa ei voi lukea:\r");
    MessageDlg(teksti + tied + (syy.isEmpty() ? QString() : QStringLiteral("\r") + syy),
               Kieli_Ruotsi ? QStringLiteral("Obs") : QStringLiteral("Huomio"), mtInformation, mbOK, 0);
}

bool SR_Fil_Olemassa()
{
    const QString p = SR_VL3Polku(QStringLiteral("SR.FIL"));
    return !p.isEmpty() && QFileInfo(p).isFile();
}

QStringList SR_Tiedostot(const QString &kuvio)
{
    if (!g_State || g_State->Tila_DIR.isEmpty() || vl::isUnsetFolder(g_State->Tila_DIR))
        return {};
    return vl::listFiles(g_State->Tila_DIR, {kuvio});
}

bool Lue_SRFil(TState &s)
{
    const QString polku = liita(s.VL3_DIR, QStringLiteral("SR.FIL"));
    QByteArray tavut;
    QString syy;
    if (!QFileInfo(polku).isFile())
        return false;
    if (!Lue_SRTiedosto(polku, tavut, &syy)) {
        Msg_SR_Tiedosto_Ei_Luettavissa(polku, syy);
        return false;
    }
    // The old pictures go only after the file has been read, so a failed read keeps them together
    // with the indexes that point to them.
    s.LINKKI_Kuvat.clear();
    for (const TSRFilRivi &r : Jasenna_SRFil(tavut)) {
        const QImage kuva = Lataa_Rasterikuva(liita(s.VL3_DIR, r.Kuva));
        if (kuva.isNull()) {
            s.LINKKI_Rasteri[r.Rasteri].KuvaIndex = -1;
            continue;
        }
        s.LINKKI_Kuvat.push_back(kuva);
        // KuvaIndex is the position just appended. If hatches 5, 7 and 9 are listed and 7's
        // picture fails, they get 0, -1 and 1. For a hatch listed twice the later line wins.
        s.LINKKI_Rasteri[r.Rasteri].KuvaIndex = int32_t(s.LINKKI_Kuvat.size() - 1);
    }
    return true;
}

bool Lue_Linkkitiedot(TState &s, bool srfil)
{
    if (s.LinkkiTied.isEmpty())
        return false;
    s.LINKKI_Lista.clear();
    // The reset comes before Lue_SRFil, which writes KuvaIndex into these same entries.
    for (TLinkkiRasteri &r : s.LINKKI_Rasteri)
        r = TLinkkiRasteri();
    for (TTulkki &t : s.LINKKI_Tulkki)
        t = TTulkki();
    s.LINKKI_Tulkki_count = 0;
    s.LINKKI_ON = true;
    if (srfil)
        Lue_SRFil(s);
    const QString polku = liita(s.Tila_DIR, s.LinkkiTied);
    QByteArray tavut;
    QString syy;
    if (!Lue_SRTiedosto(polku, tavut, &syy)) {
        Msg_SR_Tiedosto_Ei_Luettavissa(polku.isEmpty() ? s.LinkkiTied : polku, syy);
        s.LINKKI_ON = false;
        return false;
    }
    TLinkkiTiedosto t = Jasenna_Linkkitiedosto(tavut);
    s.LINKKI_Lista = std::move(t.Lista);
    for (int i = 0; i < t.Tulkki_count; ++i)
        s.LINKKI_Tulkki[i] = t.Tulkki[i];
    s.LINKKI_Tulkki_count = t.Tulkki_count;
    return true;
}

bool Kirjoita_pat_pas(TState &s, const QStringList &kuvatekstit, const QString &paate)
{
    QList<QByteArray> tiedostot;
    // All files are read before anything is written, so one that can't be read leaves the old
    // pat_pas.tmp as it was.
    for (const QString &k : kuvatekstit) {
        const QString polku = liita(s.Tila_DIR, k + paate);
        QByteArray tavut;
        QString syy;
        if (!Lue_SRTiedosto(polku, tavut, &syy)) {
            Msg_SR_Tiedosto_Ei_Luettavissa(polku.isEmpty() ? k + paate : polku, syy);
            s.LinkkiTied.clear();
            return false;
        }
        tiedostot.push_back(std::move(tavut));
    }
    const QByteArray yhdistetty = Yhdista_pat_pas(tiedostot);
    const QString kohde = liita(s.Tila_DIR, QStringLiteral("pat_pas.tmp"));
    // Files that each fit the cap can exceed it together, and Lue_SRTiedosto would then refuse the
    // merged file.
    if (yhdistetty.size() > SR_TiedostoEnintaan) {
        Msg_SR_Tiedosto_Ei_Luettavissa(kohde, Kieli_Ruotsi ? QStringLiteral("Filen är för stor.")
                                                           : QStringLiteral("Tiedosto on liian suuri."));
        s.LinkkiTied.clear();
        return false;
    }
    QString virhe;
    if (kohde.isEmpty() || !vl::KirjoitaTiedosto(kohde, yhdistetty, &virhe)) {
        VL_KirjoitusVirhe(kohde.isEmpty() ? QStringLiteral("pat_pas.tmp") : kohde, virhe);
        s.LinkkiTied.clear();
        return false;
    }
    // Set only after the write has succeeded, so LinkkiTied does not name a merge that was not
    // written.
    s.LinkkiTied = QStringLiteral("pat_pas.tmp");
    return true;
}
