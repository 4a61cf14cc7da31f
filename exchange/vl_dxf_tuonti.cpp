/*
 * Turns the bytes of a DXF file into map figures in memory, all or nothing, without touching a
 * layer. LueDXF parses the bytes into groups, picks the BLOCKS or ENTITIES section, splits it into
 * entities and lets Lukija walk them once in file order. A missing or too large coordinate stops
 * the walk: the fault and its row pass from Lukija to the result, and the figures gathered so far
 * are dropped. DXF_Tasonimet draws the dialog's layer list from the same kind of groups, and
 * Msg_DXF_Vaurioitunut tells the user of a failure.
 */
#include "exchange/vl_dxf_tuonti.h"

#include "exchange/vl_tuonti.h"
#include "model/vl_asetukset.h"
#include "model/vl_global.h"
#include "platform/vl_codec.h"
#include "platform/vl_dxf.h"
#include "platform/vl_messagedlg.h"

#include <QStringDecoder>

#include <cmath>
#include <cstdlib>

namespace {

using vl::TDxfEntiteetti;
using vl::TDxfRyhma;

QString teksti(const QByteArray &arvo, const vl::TDxfKoodisivu &s)
{
    QString t;
    switch (s.Tyyppi) {
    case vl::TDxfKoodisivu::Utf8: t = QString::fromUtf8(arvo); break;
    case vl::TDxfKoodisivu::Dos:
        // The letters of the DOS code pages; code page 850 as a whole.
        t = s.Nimi == "dos850" ? vl::fromIbm850(arvo) : vl::fromCp1252(DosToAnsiNordic(arvo));
        break;
    case vl::TDxfKoodisivu::Ansi:
        if (s.Nimi == "windows-1252") {
            t = vl::fromCp1252(arvo);
        } else {
            QStringDecoder d(s.Nimi.constData());
            // A code page name that Qt does not know is read as windows-1252 instead of failing
            // the import.
            t = d.isValid() ? QString(d.decode(arvo)) : vl::fromCp1252(arvo);
        }
        break;
    }
    // Done last and for every code page, since the escapes are looked for in decoded text.
    return vl::DxfUnicodeEscapet(t);
}

QString virhe(const char *fi, const char *sv)
{
    return Kieli_Ruotsi ? QString::fromUtf8(sv) : QString::fromUtf8(fi);
}

// Keeps references to the groups, the settings and the code page, so all three must outlive it.
// The ranges in the entities point into R, so the entities must come from the same group list.
class Lukija {
public:
    Lukija(const std::vector<TDxfRyhma> &R, const TDXFAsetukset &a, const vl::TDxfKoodisivu &s)
        : R(R), A(a), S(s)
    {
    }

    bool lue(const TDxfEntiteetti *E, size_t n, bool blockit, TDXFTulos &T);

private:
    // The coordinate of the code in the entity; false (and the fault noted) when it is missing
    // or beyond the bound.
    bool koordinaatti(const TDxfEntiteetti &e, int32_t koodi, long double &v)
    {
        const TDxfRyhma *r = vl::DxfRyhma(R, e.Vali, koodi);
        double x = 0;
        if (!r || !vl::DxfReaali(*r, x)) {
            virhe_ = virhe("Kuviolta puuttuu koordinaatti.", "Figuren saknar en koordinat.");
            // A missing coordinate has no row of its own, so the entity's first row is reported;
            // one that is too large is reported at its own row.
            virheRivi_ = int64_t(R[e.Vali.Alku].Rivi);
            return false;
        }
        if (std::fabs(x) > DXF_MaxKoordinaatti) {
            virhe_ = virhe("Koordinaatti on liian suuri.", "Koordinaten är för stor.");
            virheRivi_ = r->Rivi;
            return false;
        }
        v = x;
        return true;
    }
    bool piste(const TDxfEntiteetti &e, int32_t kx, XYZ_Type &P)
    {
        P = XYZ_Type{};
        // In DXF the Y code is the X code plus 10: 10 pairs with 20, and 11 with 21.
        return koordinaatti(e, kx, P.X) && koordinaatti(e, kx + 10, P.Y);
    }
    // The layer filter: the entity's own group 8.
    bool tasolla(const TDxfEntiteetti &e) const
    {
        if (!A.VainTaso)
            return true;
        const TDxfRyhma *r = vl::DxfRyhma(R, e.Vali, 8);
        // An entity without group 8 does not pass the filter. The match is case-sensitive, and
        // only the chosen name is trimmed.
        return r && teksti(r->Teksti(), S) == A.Taso_nimi.trimmed();
    }
    int32_t liput(const TDxfEntiteetti &e) const
    {
        int64_t n = 0;
        const TDxfRyhma *r = vl::DxfRyhma(R, e.Vali, 70);
        // Missing or unreadable flags count as 0, which makes a polyline open.
        return r && vl::DxfKokonais(*r, n) ? int32_t(n & 0x7FFF) : 0;
    }

    const std::vector<TDxfRyhma> &R;
    const TDXFAsetukset &A;
    const vl::TDxfKoodisivu &S;

public:
    QString virhe_;
    int64_t virheRivi_ = 0;
};

// Stops with false at the first bad coordinate and may leave figures in T; the caller clears them.
bool Lukija::lue(const TDxfEntiteetti *E, size_t n, bool blockit, TDXFTulos &T)
{
    const TColor vari = TColor(Asetus_Oletus_Vari);
    const TFont fontti = TFont::fromQFont(Asetus_Oletusfontti, vari);
    for (size_t i = 0; i < n; ++i) {
        const TDxfEntiteetti &e = E[i];
        const QByteArray &nimi = e.Nimi;
        if (nimi == "POLYLINE") {
            // Entities of the BLOCKS section bypass the layer filter. The vertices of a filtered
            // polyline are still walked, to step over them, and their coordinates are still
            // checked.
            const bool mukaan = blockit || tasolla(e);
            const int32_t f = liput(e);
            TXYZLista pisteet;
            size_t j = i + 1;
            for (; j < n && E[j].Nimi == "VERTEX"; ++j) {
                int64_t vliput = 0;
                const TDxfRyhma *lr = vl::DxfRyhma(R, E[j].Vali, 70);
                // Flags of 128 alone skip the vertex, while 192 (128 + 64) is an ordinary mesh
                // vertex and is kept.
                if (lr && vl::DxfKokonais(*lr, vliput) && (vliput & 128) && !(vliput & 64))
                    continue; // a face record of a polyface mesh: no point of its own
                XYZ_Type P;
                if (!piste(E[j], 10, P))
                    return false;
                if (mukaan)
                    pisteet.push_back(P);
            }
            i = j - 1; // the entity that ended the vertices (SEQEND) is examined next
            if (!mukaan || pisteet.empty())
                continue;
            bool suljettu = (f & 1) != 0;
            if (!suljettu && A.ViivastaAlue && pisteet.size() > 1) {
                const XYZ_Type &a = pisteet.front(), &b = pisteet.back();
                // X and Y are compared separately. With a limit of 2, ends at (100, 200) and
                // (101.5, 198.5) close the line, though they lie about 2.1 apart. The comparison
                // is strict, so a limit of 0 closes nothing.
                suljettu = std::fabs(double(a.X - b.X)) < A.Etaisyys && std::fabs(double(a.Y - b.Y)) < A.Etaisyys;
            }
            // A closed polyline can only become an area and an open one only a line; if that kind
            // is switched off, the polyline is dropped rather than turned into the other.
            if (suljettu && (A.AC || A.Peruslohko)) {
                if (A.Peruslohko)
                    T.Kuviot.push_back(Tuonti_Alue(QStringLiteral("PERUSLOHKO"), QString(), pisteet, vari, 1));
                else
                    T.Kuviot.push_back(
                        Tuonti_Alue(QStringLiteral("ALUE"), QString(), pisteet, vari, Asetus_Oletus_Rasteri));
            } else if (!suljettu && A.VC && !A.Peruslohko) {
                T.Kuviot.push_back(Tuonti_Viiva(QString(), pisteet, vari, Asetus_Oletus_Viivatyyppi));
            }
            continue;
        }
        // A base-parcel layer takes nothing but closed polylines, so the other entities are passed
        // over without checking their coordinates.
        if (A.Peruslohko)
            continue;
        if ((nimi == "INSERT" || nimi == "POINT") && !blockit && A.PC) {
            // The filters come before the coordinates here, so a faulty point on another layer
            // does not stop the import.
            if (!tasolla(e) || (nimi == "POINT" && A.PoistaPiste))
                continue;
            XYZ_Type P;
            if (!piste(e, 10, P))
                return false;
            if (P.Y != 0)
                T.Kuviot.push_back(Tuonti_Piste(QStringLiteral("Piste"), P, vari, Asetus_Oletus_Pistetyyppi));
        } else if (nimi == "TEXT" && A.TC) {
            if (!blockit && !tasolla(e))
                continue;
            XYZ_Type P;
            if (!piste(e, 10, P))
                return false;
            const TDxfRyhma *t = vl::DxfRyhma(R, e.Vali, 1);
            // A text entity needs valid coordinates even when its text is empty and no figure is
            // made.
            if (t && !t->Arvo.isEmpty())
                T.Kuviot.push_back(Tuonti_Teksti(teksti(t->Arvo, S), P, vari, fontti));
        } else if (nimi == "LINE" && A.LC) {
            if (!blockit && !tasolla(e))
                continue;
            XYZ_Type P1, P2;
            if (!piste(e, 10, P1) || !piste(e, 11, P2))
                return false;
            T.Kuviot.push_back(Tuonti_Viiva(QString(), TXYZLista{P1, P2}, vari, Asetus_Oletus_Viivatyyppi));
        }
    }
    return true;
}

} // namespace

// Reads an optional minus and the digits up to the first other character: "-12,7" gives -12 and
// "abc" gives 0. At most nine digits are taken, so the result fits an int.
int DXF_Etaisyys(const QString &teksti)
{
    const QString t = CommaToPoint(teksti.trimmed());
    qsizetype n = 0;
    const bool miinus = t.startsWith(u'-');
    qsizetype i = miinus ? 1 : 0;
    long long v = 0;
    for (; i < t.size() && t[i].isDigit() && n < 9; ++i, ++n)
        v = v * 10 + (t[i].unicode() - '0');
    if (n == 0)
        return 0;
    return int(miinus ? -v : v);
}

TDXFTulos LueDXF(const QByteArray &tavut, const TDXFAsetukset &a)
{
    TDXFTulos T;
    const vl::TDxfLuku L = vl::LueDxfRyhmat(tavut);
    if (!L.Ok()) {
        T.Virhe = vl::DxfVirheTeksti(L.Virhe, Kieli_Ruotsi);
        T.VirheRivi = L.VirheRivi;
        return T;
    }
    const std::vector<vl::TDxfOsio> osiot = vl::DxfOsiot(L.Ryhmat);
    // Only one section is read: the block definitions or the drawing's own entities, not both.
    const char *nimi = a.KarttaBlockeina ? "BLOCKS" : "ENTITIES";
    const vl::TDxfOsio *o = vl::DxfOsio(osiot, nimi);
    if (!o) {
        T.Virhe = Kieli_Ruotsi ? QStringLiteral("Filen har ingen %1-sektion.").arg(QLatin1String(nimi))
                               : QStringLiteral("Tiedostossa ei ole %1-osaa.").arg(QLatin1String(nimi));
        return T;
    }
    // A section without its end mark means the file was cut off; the row of the last group is
    // reported.
    if (!o->Suljettu) {
        T.Virhe = vl::DxfVirheTeksti(vl::TDxfVirhe::Katkennut, Kieli_Ruotsi);
        T.VirheRivi = L.Ryhmat.empty() ? 0 : L.Ryhmat.back().Rivi;
        return T;
    }
    const vl::TDxfKoodisivu S = vl::DxfKoodisivu(L.Ryhmat);
    // A copy, so that a base-parcel import can force areas on and the rest off. The layer filter
    // and the closing distance still apply.
    TDXFAsetukset A = a;
    if (A.Peruslohko) {
        A.AC = true;
        A.PC = A.TC = A.VC = A.LC = false;
    }
    const std::vector<vl::TDxfEntiteetti> E = vl::DxfEntiteetit(L.Ryhmat, o->Vali);
    Lukija lukija(L.Ryhmat, A, S);
    if (!lukija.lue(E.data(), E.size(), a.KarttaBlockeina, T)) {
        T.Kuviot.clear();
        T.Virhe = lukija.virhe_;
        T.VirheRivi = lukija.virheRivi_;
        return T;
    }
    T.Ok = true;
    return T;
}

// Collects each distinct group 8 value in order of first appearance, from the whole file and not
// just the section to be imported. Stops at max names; an unreadable file gives an empty list.
QStringList DXF_Tasonimet(const QByteArray &tavut, int max)
{
    QStringList nimet;
    const vl::TDxfLuku L = vl::LueDxfRyhmat(tavut);
    if (!L.Ok())
        return nimet;
    const vl::TDxfKoodisivu S = vl::DxfKoodisivu(L.Ryhmat);
    for (const TDxfRyhma &r : L.Ryhmat) {
        if (nimet.size() >= max)
            break;
        if (r.Koodi != 8)
            continue;
        // Decoded by the same function as in the layer filter, so a name picked from the list
        // matches its entities.
        const QString n = teksti(r.Teksti(), S);
        if (!nimet.contains(n))
            nimet << n;
    }
    return nimet;
}

void Msg_DXF_Vaurioitunut(const QString &tied, const TDXFTulos &t)
{
    if (Kieli_Muu)
        return;
    QString syy = t.Virhe;
    // Row 0 means that no row is known, and the reason is then shown without a row prefix.
    if (t.VirheRivi > 0)
        syy = (Kieli_Ruotsi ? QStringLiteral("Rad %1: %2") : QStringLiteral("Rivi %1: %2")).arg(t.VirheRivi).arg(syy);
    const QString teksti = Kieli_Ruotsi ? QStringLiteral("DXF-filen kunde inte läsas, inget lades till kartan.\r%1\r%2")
                                        : QStringLiteral("DXF-tiedostoa ei voitu lukea, kartalle ei lisätty mitään.\r%1\r%2");
    // Both values go in with one arg call, so a "%2" inside a file name is not taken for a
    // placeholder.
    MessageDlg(teksti.arg(tied, syy), Kieli_Ruotsi ? QStringLiteral("Obs") : QStringLiteral("Huomio"), mtInformation,
               mbOK, 0);
}
