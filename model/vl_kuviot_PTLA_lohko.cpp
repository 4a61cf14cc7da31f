// The parcel role of the area part: identifier and label points, the area in hectares, the
// label and the sibling's data on a parcel, the parcel-list and soil-sample exchange lines, the
// sibling edits, the identifier dialog and the ring clean-ups.
#include "model/vl_kuviot_PTLA.h"

#include "model/vl_Undo.h"
#include "model/vl_asetukset.h"
#include "model/vl_hooks.h"
#include "model/vl_kuviot_PTLA_apu.h"
#include "model/vl_state.h"
#include "model/vl_taso.h"
#include "model/vl_tasot.h"
#include "model/vl_undo_kartta.h"
#include "platform/vl_codec.h"
#include "platform/vl_format.h"
#include "platform/vl_paths.h"
#include "platform/vl_tallennus.h"


#include <algorithm>
#include <array>
#include <cmath>
#include <set>

using namespace vl_ptla;

// ---- Window seam -----------------------------------------------------------------------------

namespace {

IAlueIkkuna g_oletusAlueIkkuna;
IAlueIkkuna *g_alueIkkuna = nullptr;

// A name in the customer's folder, joined with the Windows separator.
QString tilaTiedosto(const QString &nimi)
{
    const QString kansio = g_State ? g_State->Tila_DIR : QString();
    if (kansio.endsWith(QLatin1Char('\\')) || kansio.endsWith(QLatin1Char('/')))
        return kansio + nimi;
    return kansio + QLatin1Char('\\') + nimi;
}

bool tilaKansioKaytossa()
{
    if (!g_State)
        return false;
    const QString &k = g_State->Tila_DIR;
    return !k.isEmpty() && !vl::isUnsetFolder(k) && vl::folderExists(k);
}

// The map file as the parcel list names it: a full path as it stands, else under the maps folder.
QString karttaTiedosto()
{
    if (!g_State)
        return QString();
    const QString &f = g_State->KarttaFile;
    if (vl::isFullPath(f))
        return f;
    return g_State->Kartta_DIR + QLatin1Char('\\') + f;
}

// Appends one line to lohkot.tmp; the file is created when missing. A customer's folder that is
// not there was already warned of when the save emptied the list; a line that cannot be added
// leaves the list incomplete, and the user is told.
void lisaaLohkoriviin(const QString &rivi)
{
    if (!tilaKansioKaytossa())
        return;
    QString syy;
    if (!vl::LisaaTiedostoon(TTasot::LohkotTmp(), vl::toCp1252(rivi + QStringLiteral("\r\n")), &syy))
        TTasot::LohkoriviPuuttuu(syy);
}

// Any of the [Linkki näytä] settings that put the leader line on growth parcels and compartments.
bool linkkiNaytaJokin()
{
    return Asetus_LinkkiNayta_Teksti || Asetus_LinkkiNayta_Virallinen_PL || Asetus_LinkkiNayta_Virallinen_KL ||
           Asetus_LinkkiNayta_Nimi || Asetus_LinkkiNayta_Pinta_ala || Asetus_LinkkiNayta_Kasvi ||
           Asetus_LinkkiNayta_Lajike || Asetus_LinkkiNayta_Ravinne;
}

// The sibling's answer to an edit request sent with the link's answer flag cleared: on OK the
// areas are compared and the parcel takes the official identifier the sibling gave.
bool otaMuutosVastaan(TKuvio &k, const IDDELinkki &l)
{
    if (!l.DDEviesti_nappi)
        return false;
    Nayta_Pinta_ala_Ero(l.DDEviesti_sr_pa, l.DDEviesti_vl_pa);
    k.Kuvio_PL_tun = l.DDEviesti_viran;
    k.SetMuutos(true);
    return true;
}

long double tasoEtaisyys(const XYZ_Type &a, const XYZ_Type &b)
{
    return std::hypot(a.X - b.X, a.Y - b.Y);
}

} // namespace

IAlueIkkuna &AlueIkkuna()
{
    return g_alueIkkuna ? *g_alueIkkuna : g_oletusAlueIkkuna;
}

void InstallAlueIkkuna(IAlueIkkuna *i)
{
    g_alueIkkuna = i;
}

// ---- Points and area -------------------------------------------------------------------------

void TAreaData::AddTunnusPiste(const XYZ_Type &AXYZ1, const XYZ_Type &AXYZ2, int32_t /*ATyyppi*/,
                               const QString &ATunnus)
{
    ++g_KuvioMuutokset;
    TunnusPiste = AXYZ1;
    TekstiPiste = AXYZ2;
    if (TKuvio *k = Owner()) {
        k->SetXYZ(AXYZ1);
        k->SetXYZ(AXYZ2);
        k->Kuvio_PL_tun = ATunnus;
    }
}

void TAreaData::SetTuTePiste(const XYZ_Type &TuP, const XYZ_Type &TeP)
{
    ++g_KuvioMuutokset;
    TunnusPiste = TuP;
    TekstiPiste = TeP;
    if (OnTekstiPiste() && Owner()) {
        Owner()->SetXYZ(TuP);
        Owner()->SetXYZ(TeP);
    }
}

void TAreaData::GetTuTePiste(XYZ_Type &TuP, XYZ_Type &TeP) const
{
    TuP = TunnusPiste;
    TeP = TekstiPiste;
}

long double TAreaData::GetAla()
{
    const QString laji = kuvioTyyppi();
    long double ala;
    if ((laji == QStringLiteral("KASVULOHKO") || laji == QStringLiteral("TIKEXML_PL")) && pinta_ala != 0) {
        ala = pinta_ala;
    } else {
        // Fan of triangles from the first vertex; twice the area in square metres.
        long double s = 0;
        const size_t n = PointList.size();
        if (n >= 3) {
            const XYZ_Type &p0 = PointList[0];
            for (size_t i = 1; i + 1 < n; ++i)
                s += Cross3(p0, PointList[i], PointList[i + 1]);
        }
        ala = std::fabs(s) / 20000;
    }
    pinta_ala = std::nearbyint(ala * 100) / 100;
    return pinta_ala;
}

QString TAreaData::AlaTeksti()
{
    return vl::formatFixed(GetAla(), 2);
}

// ---- Drawing ---------------------------------------------------------------------------------

void TAreaData::DrawTunnus(TCanvas &C)
{
    const TKuvio *k = Owner();
    if (!k || !OnTekstiPiste() || YN_KokoKartta_Piirto)
        return;
    const bool pl = k->CheckKuvioTyyppi_PL();
    const bool kl = k->CheckKuvioTyyppi_KL();
    const bool mr = k->CheckKuvioTyyppi_MR();
    const bool mk = k->CheckKuvioTyyppi_MK();
    if (!(pl || kl || mr || mk))
        return;
    // Base parcels and forest edges carry the plain label; growth parcels and compartments add
    // their letter and follow the link-display settings.
    const bool paa = pl || mr;
    TColor vari = clBlack;
    if (pl)
        vari = YN_Varit ? clRed : clBlack;
    else if (mr)
        vari = clGreen;

    C.Pen.Width = Viivaleveys;
    C.Pen.Color = clBlack;
    C.Pen.Style = psSolid;
    C.Brush.Bitmap = QImage();
    C.Brush.Color = clBlack;
    C.Brush.Style = bsSolid;
    if (g_State)
        C.Font = TFont::fromQFont(g_State->Lohko_Font, vari);
    else
        C.Font.Color = vari;

    const QPoint tu = Pikseli(TunnusPiste);
    const QPoint te = Pikseli(TekstiPiste);
    if (paa || linkkiNaytaJokin()) {
        C.MoveTo(tu);
        C.LineTo(te);
    }
    if (OsuTekstiPiste)
        return; // the text point is being dragged
    C.Brush.Color = clWhite;
    C.Brush.Style = bsSolid;
    if (YN_Tulostus)
        C.SetBkMode(bkTransparent);
    const QString ala = QStringLiteral(" (") + AlaTeksti() + QStringLiteral(" ha)");
    if (paa) {
        C.TextOut(te.x() + 5, te.y() - 15, k->KuvioLinkki + ala);
        return;
    }
    if (!Asetus_LinkkiNayta_Teksti && g_State && g_State->LINKKI_ON)
        return;
    const QString s = k->KuvioLinkki + k->Kuvio_KL_kir + ala;
    C.TextOut(te.x() + 5, te.y() - C.TextHeight(s), s);
}

void TAreaData::DrawLinkkiAlue(TCanvas &C, int32_t Rasteri)
{
    if (!g_State || Rasteri < 0 || Rasteri >= LINKKI_Max)
        return;
    TLinkkiRasteri &r = g_State->LINKKI_Rasteri[Rasteri];
    if (r.KuvaIndex < 0)
        return;
    r.Naytetty = true;
    const QImage kuva = AlueIkkuna().Rasterikuva(r.KuvaIndex);
    if (kuva.isNull() || PointList.empty())
        return;
    const std::vector<QPoint> rengas = Pikselit(PointList);
    C.Pen.Color = clBlack;
    C.Pen.Style = psSolid;
    C.Brush.Bitmap = kuva;
    C.Polygon(rengas);
    C.Brush.Bitmap = QImage();
}

void TAreaData::DrawLinkkiText(TCanvas &C, int32_t Tekstit)
{
    if (YN_KokoKartta_Piirto || !g_State || Tekstit < 0 || size_t(Tekstit) >= g_State->LINKKI_Lista.size())
        return;
    const TLinkki_SR *e = g_State->LINKKI_Lista[size_t(Tekstit)].get();
    if (!e)
        return;
    QStringList rivit;
    const auto lisaa = [&rivit](bool asetus, const QString &s) {
        if (asetus && !s.isEmpty())
            rivit << s;
    };
    QString viralliset;
    if (Asetus_LinkkiNayta_Virallinen_PL)
        viralliset += e->v_PLtunnus;
    if (Asetus_LinkkiNayta_Virallinen_KL)
        viralliset += e->v_Kirjain;
    lisaa(true, viralliset);
    lisaa(Asetus_LinkkiNayta_Nimi, e->LohkonNimi);
    if (!e->sr_ala.isEmpty())
        lisaa(Asetus_LinkkiNayta_Pinta_ala, e->sr_ala + QStringLiteral(" ha"));
    lisaa(Asetus_LinkkiNayta_Kasvi, e->Kasvi);
    lisaa(Asetus_LinkkiNayta_Lajike, e->Lajike);
    const QString ravinne = e->RavinneA + QLatin1Char(' ') + e->RavinneY;
    if (ravinne != QStringLiteral(" "))
        lisaa(Asetus_LinkkiNayta_Ravinne, ravinne);
    for (const QString &t : e->Tekstit)
        lisaa(true, t);
    if (rivit.isEmpty())
        return;

    C.Font = TFont::fromQFont(g_State->Linkki_Font, clBlack);
    C.Brush.Bitmap = QImage();
    C.Brush.Color = clWhite;
    C.Brush.Style = bsSolid;
    const QPoint te = Pikseli(TekstiPiste);
    int y = te.y();
    for (const QString &s : rivit) {
        C.TextOut(te.x() + 7, y, s);
        y += C.TextHeight(s);
    }
}

// ---- Exchange lines --------------------------------------------------------------------------

QString TAreaData::Lohkorivi_PL()
{
    const TKuvio *k = Owner();
    const QString linkki = k ? k->KuvioLinkki : QString();
    const QString tunnus = k ? k->Kuvio_PL_tun : QString();
    return QStringList{QString(), QStringLiteral("PL"), QString(), linkki, QString(), tunnus, QString(), AlaTeksti(),
                       karttaTiedosto()}
        .join(QLatin1Char(';'));
}

QString TAreaData::Lohkorivi_KL(int32_t vuosi)
{
    const TKuvio *k = Owner();
    return QStringList{QString(),
                       QStringLiteral("KL"),
                       QString::number(vuosi),
                       k ? k->KuvioLinkki : QString(),
                       k ? k->Kuvio_KL_kir : QString(),
                       QString(),
                       k ? k->Kuvio_KL_Vkir : QString(),
                       AlaTeksti(),
                       karttaTiedosto()}
        .join(QLatin1Char(';'));
}

void TAreaData::Draw_BMP_PL()
{
    const TKuvio *k = Owner();
    if (k && k->CheckKuvioTyyppi_PL())
        lisaaLohkoriviin(Lohkorivi_PL());
}

void TAreaData::Draw_BMP_KL(int32_t vuosi)
{
    const TKuvio *k = Owner();
    if (k && k->CheckKuvioTyyppi_KL())
        lisaaLohkoriviin(Lohkorivi_KL(vuosi));
}

QStringList TAreaData::Anapisterivit(const QString &vuosi, const QStringList &anal)
{
    QStringList rivit;
    const TKuvio *k = Owner();
    const QString alku = vuosi + QLatin1Char(';') + (k ? k->KuvioLinkki : QString()) + QLatin1Char(';') +
                         (k ? k->Kuvio_KL_kir : QString()) + QLatin1Char(';');
    const QString ala = AlaTeksti();
    // The hit test marks what it hits; the part's marks are put back afterwards.
    const int32_t osuPiste = OsuPiste, osuViiva = OsuViiva;
    const bool osuTunnus = OsuTunnusPiste, osuTeksti = OsuTekstiPiste;
    QString nimi, pvm;
    const qsizetype n = anal.size();
    for (qsizetype i = 0; i < n;) {
        if (anal[i] == QStringLiteral("TASO") && i + 2 < n) {
            nimi = anal[i + 1];
            pvm = anal[i + 2];
            i += 3;
        } else if (anal[i] == QStringLiteral("PISTE") && i + 3 < n) {
            XYZ_Type p;
            p.X = TextToFloatOrZero(anal[i + 1]);
            p.Y = TextToFloatOrZero(anal[i + 2]);
            XYZ_Type osuma;
            if (Osuiko(Pikseli(p), osuma) == osui_Alueeseen)
                rivit << alku + nimi + QLatin1Char(';') + pvm + QLatin1Char(';') + anal[i + 3] + QLatin1Char(';') + ala;
            i += 4;
        } else {
            ++i;
        }
    }
    OsuPiste = osuPiste;
    OsuViiva = osuViiva;
    OsuTunnusPiste = osuTunnus;
    OsuTekstiPiste = osuTeksti;
    return rivit;
}

QString TAreaData::tasonVuosi() const
{
    const TKuvio *k = Owner();
    if (!g_Tasot || !k)
        return QString();
    for (int i = 0; i < g_Tasot->Count(); ++i) {
        const TTaso *t = g_Tasot->Taso(i);
        for (const auto &f : t->Kuviot)
            if (f.get() == k)
                return QString::number(t->Data.Tyyppi);
    }
    return QString();
}

bool TAreaData::kirjoitaAnapiste()
{
    QStringList anal;
    if (g_Tasot)
        g_Tasot->Get_anal_pisteet(anal);
    QByteArray bytes;
    for (const QString &r : Anapisterivit(tasonVuosi(), anal))
        bytes += vl::toCp1252(r + QStringLiteral("\r\n"));
    const QString tied = tilaTiedosto(QStringLiteral("anapiste.dat"));
    QString syy;
    if (!tilaKansioKaytossa() || !vl::KirjoitaTiedosto(vl::localPath(tied), bytes, &syy)) {
        VL_KirjoitusVirhe(tied, syy);
        return false;
    }
    return true;
}

// ---- Sibling edits ---------------------------------------------------------------------------

bool TAreaData::SRW_PL_MuutaTiedot(QPoint /*P*/)
{
    TKuvio *k = Owner();
    bool tulos = false;
    IDDELinkki &l = DDELinkki();
    if (k) {
        l.DDEviesti_vl_pa = AlaTeksti();
        l.DDEviesti_PLNRO = k->KuvioLinkki;
        if (l.OpenDDE()) {
            // Only this request's answer counts, never the previous exchange's.
            l.DDEviesti_nappi = false;
            l.SendDDE(TDDEEvent::MUUTAPERUSLOHKO);
            tulos = otaMuutosVastaan(*k, l);
        }
    }
    OsuTekstiPiste = false;
    return tulos;
}

bool TAreaData::HN_MR_MuutaTiedot(QPoint /*P*/)
{
    TKuvio *k = Owner();
    bool tulos = false;
    IDDELinkki &l = DDELinkki();
    if (k) {
        l.DDEviesti_vl_pa = AlaTeksti();
        // The forest command reads the forest-edge number from this field.
        l.DDEviesti_MRNRO = k->KuvioLinkki;
        if (l.OpenDDE_HN()) {
            l.DDEviesti_nappi = false;
            l.SendDDE_HN(TDDEEvent_HN::MUUTAMETSA);
            tulos = otaMuutosVastaan(*k, l);
        }
    }
    OsuTekstiPiste = false;
    return tulos;
}

bool TAreaData::SRW_KL_MuutaTiedot(TDDEEvent event, QPoint /*P*/)
{
    TKuvio *k = Owner();
    if (!k)
        return false;
    IDDELinkki &l = DDELinkki();
    l.DDEviesti_vuosi = tasonVuosi();
    l.DDEviesti_KLNRO = k->KuvioLinkki;
    l.DDEviesti_KLtun = k->Kuvio_KL_kir;
    if (!l.OpenDDE())
        return false;
    switch (event) {
    case TDDEEvent::MUUTAKASVI:
    case TDDEEvent::SUUNNITTELU:
    case TDDEEvent::TOTEUTETUT:
        l.SendDDE(event);
        break;
    case TDDEEvent::VILJAVUUS:
        // The sibling reads the sample points from the file: no request on a file not written.
        if (!kirjoitaAnapiste())
            return false;
        l.SendDDE(event);
        break;
    default:
        break;
    }
    return true;
}

// ---- Identifier dialog -----------------------------------------------------------------------

namespace {

// Asks for the figure's identifier; on OK ennen(k, uusi) runs while the figure still has the
// old one, then the figure takes the new one.
template <class Ennen>
bool kysyTunnus(TKuvio *k, Ennen ennen)
{
    if (!k)
        return false;
    QString teksti = k->KuvioLinkki;
    if (!AlueIkkuna().TunnusDialogi(teksti))
        return false;
    ennen(*k, teksti);
    k->KuvioLinkki = teksti;
    k->SetMuutos(true);
    return true;
}

} // namespace

bool TAreaData::EditTunnusPiste(QPoint P)
{
    ++g_KuvioMuutokset;
    const bool ok = kysyTunnus(Owner(), [&](TKuvio &k, const QString &uusi) {
        g_UndoStack.Submit(std::make_unique<TKartta_PL_Tunnus_UndoItem>(&k, P, k.KuvioLinkki, uusi, udPL_Tunnus_edit));
    });
    OsuTekstiPiste = false;
    return ok;
}

bool TAreaData::EditTunnusPiste_add_PL_tunnus()
{
    ++g_KuvioMuutokset;
    const bool ok = kysyTunnus(Owner(), [](TKuvio &, const QString &) {});
    OsuTekstiPiste = false;
    return ok;
}

// ---- Ring clean-ups --------------------------------------------------------------------------

bool TAreaData::yhdista_PL_pisteet()
{
    ++g_KuvioMuutokset;
    // A pair (i, j) is joined when the ring makes a detour between them: for j < i some vertex
    // of j..i lies more than 2 m from i, for j > i some vertex of i..j more than 10 m. A joined
    // vertex lies within 0.25 m of i's position, so joining never changes which vertices are
    // far: the detour flags can be gathered in one pass each, and a ring of n vertices costs
    // n * n distance tests.
    const int n = GetPointCount();
    bool yhdistetty = false; // a vertex moved
    std::vector<char> kaukanaTaakse(size_t(std::max(n, 0)));
    for (int i = 0; i < n; ++i) {
        // Vertex i as its turn began; j and the detour vertices are read as they stand.
        const XYZ_Type pi = PointList[size_t(i)];
        bool kaukana = false;
        for (int k = i; k >= 0; --k) {
            kaukana = kaukana || tasoEtaisyys(PointList[size_t(k)], pi) > 2;
            kaukanaTaakse[size_t(k)] = kaukana;
        }
        bool kaukanaEteen = false;
        for (int j = 0; j < n; ++j) {
            const XYZ_Type pj = PointList[size_t(j)];
            if (j > i)
                kaukanaEteen = kaukanaEteen || tasoEtaisyys(pj, pi) > 10;
            if (std::abs(i - j) < 4 || !(tasoEtaisyys(pi, pj) < 0.5L))
                continue;
            if (!(j < i ? kaukanaTaakse[size_t(j)] : kaukanaEteen))
                continue;
            const long double mx = (pi.X + pj.X) / 2;
            const long double my = (pi.Y + pj.Y) / 2;
            const XYZ_Type vi = PointList[size_t(i)];
            yhdistetty = yhdistetty || pj.X != mx || pj.Y != my || vi.X != mx || vi.Y != my;
            PointList.AsetaXY(size_t(j), mx, my);
            PointList.AsetaXY(size_t(i), mx, my);
        }
    }
    return yhdistetty;
}

bool TAreaData::etsi_turhat_KL_MK_viivat()
{
    const TKuvio *k = Owner();
    if (!k || !(k->CheckKuvioTyyppi_KL() || k->CheckKuvioTyyppi_MK()))
        return true;
    const size_t n = PointList.size();
    if (n < 2)
        return true;
    const std::vector<QPoint> p = Pikselit(PointList);
    using Jana = std::array<int, 4>;
    std::set<Jana> janat;
    for (size_t j = 0; j + 1 < n; ++j)
        janat.insert(Jana{p[j].x(), p[j].y(), p[j + 1].x(), p[j + 1].y()});
    for (size_t i = 1; i < n; ++i) {
        if (!janat.count(Jana{p[i].x(), p[i].y(), p[i - 1].x(), p[i - 1].y()}))
            continue;
        if (Piirretyt_Janat_Lkm >= 0 && Piirretyt_Janat_Lkm < 50) {
            Piirretyt_Janat[Piirretyt_Janat_Lkm].A = PointList[i - 1];
            Piirretyt_Janat[Piirretyt_Janat_Lkm].B = PointList[i];
            ++Piirretyt_Janat_Lkm;
        }
    }
    return true;
}
