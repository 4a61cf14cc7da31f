/*
 * Reads points from a coordinate text file and adds them to the edit layer. The command picks the
 * layer and the file, the parser turns the bytes into points without touching the layer, and the
 * transfer compares each point with the layer's visible figures before adding it. Whether the
 * layer is a soil-analysis one decides the meaning of the third field, the comparison and the
 * messages, so the parser and the summary must be given the same vilj value as the transfer takes
 * from the layer.
 */
#include "exchange/vl_pisteet_txt.h"

#include "exchange/vl_gps_jalki.h"
#include "model/vl_asetukset.h"
#include "model/vl_hooks.h"
#include "model/vl_kuviot.h"
#include "model/vl_state.h"
#include "model/vl_taso.h"
#include "model/vl_tasot.h"
#include "model/vl_Undo.h"
#include "model/vl_undo_kartta.h"
#include "model/vl_viestit.h"
#include "platform/vl_codec.h"
#include "platform/vl_format.h"
#include "platform/vl_messagedlg.h"
#include "platform/vl_paths.h"
#include "platform/vl_tiedostodlg.h"

#include <QDir>

#include <cmath>

namespace {

bool tyhja(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

// The field of s from i up to the next blank; i moves past it.
QString kentta(const QString &s, qsizetype &i)
{
    while (i < s.size() && tyhja(s[i]))
        ++i;
    const qsizetype alku = i;
    while (i < s.size() && !tyhja(s[i]))
        ++i;
    return s.mid(alku, i - alku);
}

bool luku(const QString &s, long double &x) { return vl::parseFloat(s, x) && std::isfinite(x); }

// A figure is at the place only when its whole box has shrunk to that point, so a line or an area
// passing through it does not count. The comparison is exact, without a tolerance.
bool samaPaikka(const TKuvio &k, long double X, long double Y)
{
    const XYZ_Type a = k.GetMinXYZ(), b = k.GetMaxXYZ();
    return a.X == X && a.Y == Y && b.X == X && b.Y == Y;
}

} // namespace

TTekstiPisteet LueTekstiPisteet(const QByteArray &tavut, bool vilj)
{
    TTekstiPisteet L;
    if (tavut.size() > Gps_Tiedosto_Max)
        return L;
    for (QString s : vl::fromCp1252(tavut).split(QLatin1Char('\n'))) {
        if (s.endsWith(QLatin1Char('\r')))
            s.chop(1);
        if (s.isEmpty() || s.startsWith(QLatin1Char('#')))
            continue;
        // The comma turns into a decimal point before the fields are split, so it cannot separate
        // fields. 6712345,5;2412345,25:12,5 becomes 6712345.5 2412345.25 12.5, read as Y, X and Z.
        // The replacements cover the whole line and so reach the sample number too.
        s.replace(QLatin1Char(','), QLatin1Char('.'));
        s.replace(QLatin1Char(';'), QLatin1Char(' '));
        s.replace(QLatin1Char(':'), QLatin1Char(' '));
        qsizetype i = 0;
        TTekstiPiste P;
        if (!luku(kentta(s, i), P.Y) || !luku(kentta(s, i), P.X)) {
            // A line of separators alone is blank by now and is not counted as skipped.
            if (!s.trimmed().isEmpty())
                ++L.ohitetut;
            continue;
        }
        const QString loput = s.mid(i);
        // The whole rest of the line is the sample number, closed up: 12 A becomes 12A.
        if (vilj) {
            P.Numero = loput;
            P.Numero.remove(QLatin1Char(' '));
            P.Numero.remove(QLatin1Char('\t'));
        } else if (!luku(loput.trimmed(), P.Z)) {
            // luku gets P.Z by reference, so after a failed read the height is set back to 0.
            P.Z = 0;
        }
        L.Pisteet.push_back(P);
    }
    return L;
}

TTekstiSiirto SiirraTekstiPisteet(const TTekstiPisteet &L, TTaso &T)
{
    TTekstiSiirto S;
    const bool vilj = T.YN_VILJ();
    bool kysytty = false;
    for (const TTekstiPiste &p : L.Pisteet) {
        XYZ_Type P;
        P.X = p.X;
        P.Y = p.Y;
        if (vilj) {
            bool hylatty = false;
            for (const auto &k : T.Kuviot) {
                if (k->GetHide())
                    continue;
                const bool paikka = samaPaikka(*k, p.X, p.Y);
                const bool numero = k->kuvioLinkki_get() == p.Numero;
                // Only place and number together make the point a repeat. Sample 12 where 12
                // already stands is dropped; sample 13 there, or 12 elsewhere, is added. The
                // search runs on after a partial match, because the full match may be a later
                // figure.
                if (paikka && numero) {
                    ++S.jatetyt;
                    hylatty = true;
                    break;
                }
                if (paikka)
                    ++S.samaPaikka;
                else if (numero)
                    ++S.samaNumero;
            }
            if (hylatty)
                continue;
            TKuvio *k = Gps_Uusi_ViljPiste(T, P, p.Numero, QString());
            g_UndoStack.Submit(std::make_unique<TKartta_add_TK_UndoItem>(k, udDrawPisteViiva));
        } else {
            P.Z = p.Z;
            for (const auto &k : T.Kuviot) {
                if (k->GetHide() || !samaPaikka(*k, p.X, p.Y))
                    continue;
                // A yes holds for the rest of the file. Any other answer ends the transfer here;
                // points added before it stay on the layer with their undo items and are counted
                // in lisatyt.
                if (!kysytty) {
                    kysytty = true;
                    if (Msg_Siirretaanko_Uudelleen() != mrYes) {
                        S.keskeytetty = true;
                        return S;
                    }
                }
                ++S.samaPaikka;
            }
            TKuvio *k = Gps_Uusi_Piste(T, P, QString());
            g_UndoStack.Submit(std::make_unique<TKartta_add_TK_UndoItem>(k, udDrawPiste));
        }
        ++S.lisatyt;
    }
    return S;
}

void Msg_TekstiPisteet_Yhteenveto(const TTekstiSiirto &S, bool vilj)
{
    // jatetyt and samaNumero rise only on soil layers, so the general branch has nothing to say of
    // them.
    if (vilj) {
        Gps_Tiedota(S.jatetyt, u" maanäytepistettä jätettiin lisäämättä tiedostosta,", u"koska ne olivat ennestään karttatasolla.",
                   u" jordprovspunkten lades inte till i filen, för de fanns", u"sedan tidigare på kartnivån.");
        Gps_Tiedota(S.samaPaikka, u" maanäytepistettä lisättiin paikkaan,", u"jossa oli karttatasolla ennestään piste.",
                   u" jordprovspunkten lades till på platsen där det,", u"sedan tidigare fanns en punkt på kartnivån.");
        Gps_Tiedota(S.samaNumero, u" maanäytepistettä lisättiin tiedostosta näytenumerolla,",
                   u"joka on ennestään käytössä karttatasolla.", u" jordprovspunkten lades till filen med ett provnummer,",
                   u"som sedan tidigare finns i användning på kartnivån.");
    } else {
        Gps_Tiedota(S.samaPaikka, u" pistettä lisättiin paikkaan,", u"jossa oli karttatasolla ennestään piste.",
                   u" punkten lades till på platsen, där det sedan", u"tidigare finns en punkt på kartnivån.");
    }
}

void PisteidenLisaysTiedostosta()
{
    const int i = g_Tasot ? g_Tasot->edit_taso() : -1;
    TTaso *t = g_Tasot ? g_Tasot->Taso(i) : nullptr;
    if (!t) {
        Msg_Valitse_Muokattava_Taso();
        return;
    }
    if (!t->YN_NORM_KARTTA() && !t->YN_VILJ()) {
        Msg_Pistetiedosto_Vain_Yleinen_Vilj();
        return;
    }
    if (t->YN_VILJ())
        Msg_Pistetiedosto_Muoto_Vilj();
    else
        Msg_Pistetiedosto_Muoto();
    const QString kansio = g_State && !g_State->Tila_DIR.isEmpty() ? vl::localPath(g_State->Tila_DIR) : QDir::homePath();
    const QString tied = Kieli_Ruotsi
                             ? vl::AvaaTiedostoDialogi(QStringLiteral("Ange koordinat fil"), kansio,
                                                       QStringLiteral("Koordinater (*.TXT)|*.TXT"))
                             : vl::AvaaTiedostoDialogi(QStringLiteral("Anna koordinaatti tiedosto"), kansio,
                                                       QStringLiteral("Koordinaatit (*.TXT)|*.TXT"));
    if (tied.isEmpty() || tied.contains(QLatin1Char('*')))
        return;
    PisteidenLisaysTiedostosta(tied);
}

void PisteidenLisaysTiedostosta(const QString &tied)
{
    TTaso *t = g_Tasot ? g_Tasot->Taso(g_Tasot->edit_taso()) : nullptr;
    // Checked again because this overload can be called without the command before it; here an
    // unsuitable layer ends it without a message.
    if (!t || (!t->YN_NORM_KARTTA() && !t->YN_VILJ()))
        return;
    QByteArray tavut;
    if (!Gps_LueTiedosto(tied, tavut))
        return;
    const bool vilj = t->YN_VILJ();
    const TTekstiPisteet L = LueTekstiPisteet(tavut, vilj);
    const TTekstiSiirto S = SiirraTekstiPisteet(L, *t);
    // One zoom for the whole file: a view undo item after every point would push the points'
    // own undo items off the stack.
    if (S.lisatyt > 0) {
        // The setting is global, so it is switched on for this one zoom of a soil layer and put
        // back straight after.
        const bool vanha = Asetus_Vilj_zoomall;
        if (vilj)
            Asetus_Vilj_zoomall = true;
        KarttaIkkuna().ZoomAll();
        Asetus_Vilj_zoomall = vanha;
        KarttaIkkuna().Invalidate();
    }
    // After a declined question neither the summary nor the count of skipped lines is shown,
    // though points added before it have been zoomed to.
    if (S.keskeytetty)
        return;
    Msg_TekstiPisteet_Yhteenveto(S, vilj);
    Msg_Gps_Ohitetut(L.ohitetut);
}
