#include "exchange/vl_kar_luku.h"
#include "exchange/vl_vl2_luku.h"

#include "exchange/vl_tuonti.h"
#include "model/vl_asetukset.h"
#include "model/vl_hooks.h"
#include "model/vl_kuviot_PTLA.h"
#include "model/vl_state.h"
#include "model/vl_taso.h"
#include "model/vl_tasot.h"
#include "model/vl_viestit.h"
#include "platform/vl_codec.h"
#include "platform/vl_messagedlg.h"
#include "platform/vl_tiedostodlg.h"

#include <cmath>
#include <numbers>

namespace {

constexpr qsizetype KAR_MaxTavut = qsizetype(64) * 1024 * 1024;
const QString Avain_loppu = QStringLiteral("@@@&@@@");

QString ilmanValeja(QString s)
{
    s.remove(u' ');
    return s;
}

// The byte lines of a file, CR and LF stripped.
QList<QByteArray> tavuRivit(const QByteArray &tavut)
{
    QList<QByteArray> rivit = tavut.split('\n');
    if (!rivit.isEmpty() && rivit.back().isEmpty())
        rivit.pop_back();
    for (QByteArray &r : rivit)
        while (r.endsWith('\r'))
            r.chop(1);
    return rivit;
}

// Columns of one kind of survey file.
struct TMuoto {
    int koodi1, koodi2;
    int y1, y2, x1, x2, z1, z2;
    int avain;
};
constexpr TMuoto KAR_sarakkeet{14, 18, 36, 46, 47, 57, 58, 68, 59};
constexpr TMuoto KARTTA_sarakkeet{4, 8, 50, 59, 36, 45, 64, 73, 59};

XYZ_Type muunna(const QString &rivi, const TMuoto &m, const TKARSiirto &s)
{
    return KAR_XYZ(KAR_Luku(KAR_Sarakkeet(rivi, m.y1, m.y2)), KAR_Luku(KAR_Sarakkeet(rivi, m.x1, m.x2)),
                   KAR_Luku(KAR_Sarakkeet(rivi, m.z1, m.z2)), s);
}

bool tekstiOsaAlkaa(const QString &rivi) { return rivi.startsWith(u'T'); }

// Opens the file's bytes; false after telling the user when kerro.
bool lueTiedosto(const QString &tied, QByteArray &tavut, bool kerro = true)
{
    QString syy;
    if (Tuonti_LueTiedosto(tied, KAR_MaxTavut, tavut, syy))
        return true;
    if (kerro && !Kieli_Muu)
        MessageDlg((Kieli_Ruotsi ? QStringLiteral("Filen kunde inte läsas:\r%1\r%2")
                                 : QStringLiteral("Tiedostoa ei voitu lukea:\r%1\r%2"))
                       .arg(tied, syy),
                   Kieli_Ruotsi ? QStringLiteral("Obs") : QStringLiteral("Huomio"), mtInformation, mbOK, 0);
    return false;
}

bool tiedosto_luku(const QString &K2V, const QString &tied, TKARMuoto muoto, bool peruslohko, TTaso &taso,
                   const TKARSiirto &s)
{
    QByteArray k2v, kar;
    if (!lueTiedosto(K2V, k2v) || !lueTiedosto(tied, kar))
        return false;
    std::vector<std::unique_ptr<TKuvio>> kuviot;
    KAR_luku(k2v, kar, muoto, peruslohko, s, kuviot, &taso);
    Tuonti_Tasolle(taso, std::move(kuviot));
    return true;
}

bool tiedosto_Lue(TKARMuoto muoto, const QString &Tied, const TKARSiirto &s)
{
    KarttaIkkuna().ResetToolButton();
    const int i = g_Tasot ? g_Tasot->edit_taso() : -1;
    TTaso *taso = g_Tasot ? g_Tasot->Taso(i) : nullptr;
    if (!taso) {
        Msg_Lisaystaso_Ei_Valittu();
        return false;
    }
    if (taso->YN_KL()) {
        Msg_KAR_Ei_KL_Tasolle();
        return false;
    }
    if (taso->YN_VILJ()) {
        Msg_KAR_Ei_Vilj_Tasolle();
        return false;
    }
    const bool peruslohko = taso->YN_PL();
    const QString kansio = g_State ? g_State->VL3_DIR : QString();
    QString tied = Tied;
    if (tied.isEmpty()) {
        if (muoto == TKARMuoto::KAR)
            tied = KAR_Valitse_Tiedosto();
        else
            tied = vl::AvaaTiedostoDialogi(Kieli_Ruotsi ? QStringLiteral("Val av KARTTA-fil")
                                                        : QStringLiteral("KARTTA -tiedoston valinta"),
                                           kansio, QStringLiteral("KARTTA tiedosto (*.TXT)|*.TXT"),
                                           QStringLiteral("*.TXT"));
        if (tied.isEmpty())
            return false;
    }
    const QString k2v = vl::AvaaTiedostoDialogi(
        Kieli_Ruotsi ? QStringLiteral("Välj önskad konverteringsfil för flyttningen")
                     : QStringLiteral("Valitse siirrossa käytettävä muunnostiedosto"),
        kansio, QStringLiteral("Muunnostiedostot (*.K2V)|*.K2V"), QStringLiteral("*.K2V"));
    if (k2v.isEmpty())
        return false;
    return tiedosto_luku(k2v, tied, muoto, peruslohko, *taso, s);
}

} // namespace

XYZ_Type KAR_XYZ(long double Y, long double X, long double Z, const TKARSiirto &s)
{
    XYZ_Type P;
    if (s.kaanto == 0 && s.oX == 0 && s.oY == 0 && s.uoX == 0 && s.uoY == 0) {
        P.X = Y;
        P.Y = X;
        P.Z = Z;
        return P;
    }
    const long double k = s.kaanto * std::numbers::pi_v<long double> / 180.0L;
    const long double c = std::cos(k), si = std::sin(k);
    P.X = (Y - s.oY) * c + (X - s.oX) * si + s.uoY;
    P.Y = -(Y - s.oY) * si + (X - s.oX) * c + s.uoX;
    P.Z = Z;
    return P;
}

XYZ_Type KARTTA_XYZ(long double Y, long double X, long double Z, const TKARSiirto &s)
{
    return KAR_XYZ(Y, X, Z, s);
}

QString KAR_Sarakkeet(const QString &rivi, int eka, int vika)
{
    const int leveys = vika - eka + 1;
    if (leveys <= 0)
        return QString();
    return rivi.mid(eka - 1, leveys).leftJustified(leveys, u' ');
}

long double KAR_Luku(const QString &kentta)
{
    QString t = kentta.trimmed();
    t.replace(u' ', u'0');
    const long double v = TextToFloatOrZero(t);
    return std::isfinite(v) ? v : 0.0L;
}

bool K2V_Rivi(const QString &rivi, TK2VRivi &r)
{
    if (rivi.startsWith(u'/'))
        return false;
    const QString L = rivi.size() < 10 ? QString(24, u'-') : rivi;
    r.Koodi = KAR_Sarakkeet(L, 4, 8);
    r.Laji = KAR_Sarakkeet(L, 10, 10).at(0);
    const QChar t = KAR_Sarakkeet(L, 16, 16).at(0);
    r.Tyyppi = t.isDigit() ? t.digitValue() : 0;
    bool ok = false;
    const int vari = ilmanValeja(KAR_Sarakkeet(L, 18, 22)).toInt(&ok);
    r.Vari = Vari_koodista(ok ? vari : 0);
    r.Nimi = KAR_Sarakkeet(L, 24, 43).trimmed();
    return true;
}

QStringList KAR_Rivit(const QByteArray &tavut)
{
    QStringList out;
    for (const QByteArray &r : tavuRivit(tavut))
        out << vl::fromCp1252(r);
    return out;
}

bool KAR_LueRivit(const QString &tied, QStringList &rivit, bool kerro)
{
    rivit.clear();
    QByteArray tavut;
    if (!lueTiedosto(tied, tavut, kerro))
        return false;
    rivit = KAR_Rivit(tavut);
    return true;
}

void KAR_luku(const QByteArray &k2v, const QByteArray &kar, TKARMuoto muoto, bool peruslohko, const TKARSiirto &s,
              std::vector<std::unique_ptr<TKuvio>> &kuviot, TTaso *taso)
{
    const TMuoto &m = muoto == TKARMuoto::KAR ? KAR_sarakkeet : KARTTA_sarakkeet;
    const bool kartta = muoto == TKARMuoto::KARTTA;
    const QList<QByteArray> tavut = tavuRivit(kar);
    QStringList L;
    for (const QByteArray &r : tavut)
        L << vl::fromCp1252(r);
    qsizetype tekstit = L.size(); // the first line of the text section
    for (qsizetype i = 0; i < L.size(); ++i)
        if (tekstiOsaAlkaa(L[i])) {
            tekstit = i;
            break;
        }
    // KARTTA files have no terminator: every line is examined (the last one too).
    const qsizetype n = kartta ? L.size() : tekstit;
    const TFont fontti = TFont::fromQFont(Asetus_Oletusfontti, 0);

    for (const QString &k2vRivi : KAR_Rivit(k2v)) {
        TK2VRivi r;
        if (!K2V_Rivi(k2vRivi, r))
            continue;
        const QChar laji = r.Laji;
        qsizetype i = 0;
        while (i < n) {
            const QString &rivi = L[i];
            if (KAR_Sarakkeet(rivi, m.koodi1, m.koodi2) != r.Koodi) {
                ++i;
                continue;
            }
            if (laji == u'P' || laji == u'T') {
                if (!peruslohko || kartta) {
                    const XYZ_Type P = muunna(rivi, m, s);
                    if (laji == u'P') {
                        kuviot.push_back(Tuonti_Piste(r.Nimi, P, r.Vari, r.Tyyppi));
                    } else {
                        const QString avain = ilmanValeja(rivi.mid(m.avain - 1)) + Avain_loppu;
                        kuviot.push_back(Tuonti_Teksti(avain, P, r.Vari, fontti));
                    }
                }
                ++i;
                continue;
            }
            const bool ajo = laji == u'V' || laji == u'A' || (laji == u'X' && kartta);
            if (!ajo) {
                ++i;
                continue;
            }
            // A run: the following lines with the same columns 1-24.
            const QString tunniste = KAR_Sarakkeet(rivi, 1, 24);
            TXYZLista pisteet;
            qsizetype j = i;
            for (; j < n && KAR_Sarakkeet(L[j], 1, 24) == tunniste; ++j)
                pisteet.push_back(muunna(L[j], m, s));
            i = j;
            if (laji == u'A') {
                if (peruslohko)
                    kuviot.push_back(Tuonti_Alue(QStringLiteral("PERUSLOHKO"), QString(), pisteet, r.Vari, 1));
                else
                    kuviot.push_back(Tuonti_Alue(QStringLiteral("ALUE"), QString(), pisteet, r.Vari, r.Tyyppi));
            } else if (peruslohko && !kartta) {
                // lines are left out of a base-parcel layer
            } else if (laji == u'V') {
                kuviot.push_back(Tuonti_Viiva(r.Nimi, pisteet, r.Vari, r.Tyyppi));
            } else {
                for (size_t p = 1; p < pisteet.size(); ++p)
                    kuviot.push_back(Tuonti_Viiva(r.Nimi, TXYZLista{pisteet[p - 1], pisteet[p]}, r.Vari, r.Tyyppi));
            }
        }
    }

    // The text section: pairs of a key line and a text line (DOS letters).
    for (qsizetype i = tekstit + 1; i + 1 < L.size(); i += 2) {
        const QString avain = ilmanValeja(L[i].left(10)) + Avain_loppu;
        const QString teksti = vl::fromCp1252(DosToAnsiNordic(tavut[i + 1]));
        auto korvaa = [&](TKuvio &k) {
            if (k.KuvioTyyppi != QStringLiteral("TEKSTI") || k.PartCount() != 1)
                return;
            TTextData *t = k.Part(0)->AsTextData();
            if (t && t->Text == avain)
                t->text_set(teksti);
        };
        for (auto &k : kuviot)
            korvaa(*k);
        if (taso)
            for (auto &k : taso->Kuviot)
                korvaa(*k);
    }
}

bool KAR_tiedosto_luku(const QString &K2V, const QString &KAR, bool peruslohko, TTaso &taso, long double kaanto,
                       long double oX, long double oY, long double uoX, long double uoY)
{
    return tiedosto_luku(K2V, KAR, TKARMuoto::KAR, peruslohko, taso, TKARSiirto{kaanto, oX, oY, uoX, uoY});
}

bool KARTTA_tiedosto_luku(const QString &K2V, const QString &KARTTA, bool peruslohko, TTaso &taso,
                          long double kaanto, long double oX, long double oY, long double uoX, long double uoY)
{
    return tiedosto_luku(K2V, KARTTA, TKARMuoto::KARTTA, peruslohko, taso, TKARSiirto{kaanto, oX, oY, uoX, uoY});
}

bool KAR_tiedosto_Lue(const QString &Tied, long double kaanto, long double oX, long double oY, long double uoX,
                      long double uoY)
{
    return tiedosto_Lue(TKARMuoto::KAR, Tied, TKARSiirto{kaanto, oX, oY, uoX, uoY});
}

bool KARTTA_tiedosto_Lue(const QString &Tied, long double kaanto, long double oX, long double oY,
                         long double uoX, long double uoY)
{
    return tiedosto_Lue(TKARMuoto::KARTTA, Tied, TKARSiirto{kaanto, oX, oY, uoX, uoY});
}

QString KAR_Valitse_Tiedosto()
{
    return vl::AvaaTiedostoDialogi(
        Kieli_Ruotsi ? QStringLiteral("Val av KAR-fil") : QStringLiteral("KAR -tiedoston valinta"),
        g_State ? g_State->VL3_DIR : QString(), QStringLiteral("VUNO tiedosto (*.KAR)|*.KAR"),
        QStringLiteral("*.KAR"));
}

QStringList KAR_COR_Rivit(const QStringList &rivit, const TCORKentat &k)
{
    QStringList out;
    for (const QString &r : rivit) {
        if (tekstiOsaAlkaa(r))
            break;
        auto kentta = [&](int a, int b) { return ilmanValeja(KAR_Sarakkeet(r, a, b)); };
        QString s;
        if (k.No)
            s += QStringLiteral("5=") + kentta(26, 35) + u' ';
        if (k.Laji)
            s += QStringLiteral("4=") + kentta(14, 18) + u' ';
        if (k.Viiva)
            s += QStringLiteral("88=") + kentta(20, 24) + u' ';
        if (k.Alue)
            s += QStringLiteral("85=") + kentta(2, 6) + u' ';
        if (k.Taso)
            s += QStringLiteral("86=") + kentta(8, 12) + u' ';
        if (k.X)
            s += QStringLiteral("37=") + kentta(47, 57);
        if (k.Y)
            s += QStringLiteral(" 38=") + kentta(36, 46);
        if (k.Z)
            s += QStringLiteral(" 39=") + kentta(58, 68);
        out << s;
    }
    return out;
}

QByteArray KAR_COR_Tavut(const QStringList &corRivit)
{
    QByteArray b;
    for (const QString &r : corRivit)
        b += vl::toCp1252(r) + "\r\n";
    return b;
}

std::vector<TKARPeitePiste> KAR_Peite(const QStringList &rivit, const std::vector<TKARLajiRivi> &lajit)
{
    std::vector<TKARPeitePiste> out;
    auto piste = [](const QString &r, int laji) {
        TKARPeitePiste p;
        p.Y = KAR_Luku(KAR_Sarakkeet(r, 36, 46));
        p.X = KAR_Luku(KAR_Sarakkeet(r, 47, 57));
        p.Laji = laji;
        return p;
    };
    qsizetype i = 0;
    while (i < rivit.size()) {
        const QString &r = rivit[i];
        const QString koodi = KAR_Sarakkeet(r, 14, 18).trimmed();
        const TKARLajiRivi *rivi = nullptr;
        for (const TKARLajiRivi &l : lajit)
            if (!l.Laji.trimmed().isEmpty() && l.Laji.trimmed() == koodi) {
                rivi = &l;
                break;
            }
        if (!rivi || !rivi->Nayta) {
            ++i;
            continue;
        }
        if (rivi->Piste) {
            out.push_back(piste(r, 1));
            ++i;
            continue;
        }
        out.push_back(piste(r, 3));
        const QString viiva = KAR_Sarakkeet(r, 20, 24);
        qsizetype j = i + 1;
        for (; j < rivit.size() && KAR_Sarakkeet(rivit[j], 14, 18).trimmed() == koodi
               && KAR_Sarakkeet(rivit[j], 20, 24) == viiva;
             ++j)
            out.push_back(piste(rivit[j], 2));
        i = j;
    }
    return out;
}

bool KAR_Keskipiste(const QStringList &rivit, long double &Y, long double &X)
{
    long double minY = 1e20L, maxY = -1e20L, minX = 1e20L, maxX = -1e20L;
    bool jokin = false;
    for (const QString &r : rivit) {
        if (tekstiOsaAlkaa(r))
            break;
        const long double y = KAR_Luku(KAR_Sarakkeet(r, 36, 46));
        const long double x = KAR_Luku(KAR_Sarakkeet(r, 47, 57));
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        jokin = true;
    }
    Y = jokin ? (minY + maxY) / 2 : 0;
    X = jokin ? (minX + maxX) / 2 : 0;
    return jokin;
}
