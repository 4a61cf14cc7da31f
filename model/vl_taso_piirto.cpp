// Layer drawing (two passes) and the searches of the tools.
#include "model/vl_taso.h"

#include "model/vl_asetukset.h"
#include "model/vl_global.h"
#include "model/vl_kuviot_PTLA.h"
#include "model/vl_state.h"
#include "platform/vl_codec.h"
#include "platform/vl_paths.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace {

QPoint kuvaPiste(long double X, long double Y)
{
    XYZ_Type p;
    p.X = X;
    p.Y = Y;
    return g_State ? g_State->XYZ_to_XY(p) : QPoint();
}

void kahva(TCanvas &C, QPoint p)
{
    C.Rectangle(p.x() - 4, p.y() - 4, p.x() + 4, p.y() + 4);
}

} // namespace

TViljKuvaLista LueViljKuvat(const QString &analyysi)
{
    TViljKuvaLista lista;
    if (!g_State)
        return lista;
    QString tied = g_State->Tila_DIR;
    tied += (tied.endsWith(QLatin1Char('\\')) || tied.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("\\"));
    tied += g_State->LinkkiTied;
    QFile f(vl::localPath(tied));
    // The sibling's files are far below 16 MB; a larger one draws no bars (the choice told it).
    constexpr qint64 kEnintaan = 16 * 1024 * 1024;
    if (g_State->LinkkiTied.isEmpty() || !QFileInfo(f).isFile() || f.size() > kEnintaan ||
        !f.open(QIODevice::ReadOnly))
        return lista;
    const QList<QByteArray> rivit = f.read(kEnintaan).split('\n');
    Tvilj_kuva auki;
    bool onAuki = false;
    auto sulje = [&] {
        if (onAuki && auki.kpl >= 1)
            lista.push_back(auki);
        onAuki = false;
    };
    for (qsizetype i = 5; i < rivit.size(); ++i) {
        QByteArray rivi = rivit[i];
        if (rivi.endsWith('\r'))
            rivi.chop(1);
        if (rivi.isEmpty() && i == rivit.size() - 1)
            break;
        const QStringList k = vl::fromCp1252(rivi).split(QLatin1Char(';'));
        auto kentta = [&](int n) { return n - 1 < k.size() ? k[n - 1] : QString(); };
        QString a = kentta(3);
        a.remove(QLatin1Char(' '));
        if (a != analyysi) {
            sulje();
            continue;
        }
        const QString id = kentta(5);
        if (onAuki && id != auki.Tunnus)
            sulje();
        if (!onAuki) {
            auki = Tvilj_kuva();
            auki.Tunnus = id;
            auki.piste_nimi = kentta(6);
            onAuki = true;
        }
        for (int n = 7; n <= 10; ++n)
            auki.SL << kentta(n);
        ++auki.kpl;
    }
    // The last picture is kept even when it holds a single line.
    sulje();
    return lista;
}

namespace {

long double etaisyys(const XYZ_Type &a, const XYZ_Type &b) { return std::hypot(a.X - b.X, a.Y - b.Y); }

// Distance of C from the line through A and B.
long double suoraEtaisyys(const XYZ_Type &A, const XYZ_Type &B, const XYZ_Type &C)
{
    const long double ab = etaisyys(A, B);
    if (ab == 0)
        return etaisyys(A, C);
    return std::fabs(Cross3(A, B, C)) / ab;
}

} // namespace

// The boxes of a layer's figures in the order of Kuviot, with what they were taken from: the
// figure edit count and the figures themselves.
struct TKuvioHakuIndeksi {
    struct Laatikko {
        long double x0, y0, x1, y1;
        double dx0, dy0, dx1, dy1; // the same in double, for the quick test
        bool kaytettava;
        bool nopea; // the quick test may be used: coordinates within +-1e9
    };
    uint64_t muutokset = 0;
    uint64_t kuviot = 0;
    std::vector<Laatikko> laatikot;
};

namespace {

uint64_t kuvioidenSormenjalki(const std::vector<std::unique_ptr<TKuvio>> &Kuviot)
{
    uint64_t h = 1469598103934665603ull ^ Kuviot.size();
    for (const auto &k : Kuviot)
        h = (h ^ reinterpret_cast<uintptr_t>(k.get())) * 1099511628211ull;
    return h;
}

const TKuvioHakuIndeksi &hakuIndeksi(const TTaso &t)
{
    const uint64_t sormenjalki = kuvioidenSormenjalki(t.Kuviot);
    std::shared_ptr<TKuvioHakuIndeksi> &ix = t.HakuIndeksi;
    if (ix && ix->muutokset == g_KuvioMuutokset && ix->kuviot == sormenjalki
        && ix->laatikot.size() == t.Kuviot.size())
        return *ix;
    if (!ix)
        ix = std::make_shared<TKuvioHakuIndeksi>();
    ix->muutokset = g_KuvioMuutokset;
    ix->kuviot = sormenjalki;
    ix->laatikot.resize(t.Kuviot.size());
    for (size_t i = 0; i < t.Kuviot.size(); ++i) {
        TKuvioHakuIndeksi::Laatikko &l = ix->laatikot[i];
        l.kaytettava = t.Kuviot[i]->HakuLaatikko(l.x0, l.y0, l.x1, l.y1);
        l.nopea = l.kaytettava && std::fabs(l.x0) < 1e9L && std::fabs(l.x1) < 1e9L && std::fabs(l.y0) < 1e9L
                  && std::fabs(l.y1) < 1e9L;
        l.dx0 = l.nopea ? double(l.x0) : 0;
        l.dy0 = l.nopea ? double(l.y0) : 0;
        l.dx1 = l.nopea ? double(l.x1) : 0;
        l.dy1 = l.nopea ? double(l.y1) : 0;
    }
    return *ix;
}

// The view a search tests the boxes against.
struct THakuNakyma {
    bool kaytossa = false; // a view to test against
    long double z = 1, minX = 0, minY = 0, H = 0;
    int lo = 0, hi = 0;
    bool nopea = false; // the quick test may be used: zoom in (0, 1e4], corner within +-1e9
    double dz = 1, dminX = 0, dminY = 0, dH = 0;
};

THakuNakyma hakuNakyma()
{
    THakuNakyma n;
    if (!g_State || !g_State->KS)
        return n;
    const TKarttaState &ks = *g_State->KS;
    n.kaytossa = true;
    n.z = ks.WZoom;
    n.minX = ks.WMinXYZ.X;
    n.minY = ks.WMinXYZ.Y;
    n.H = ks.WkokoXY.y();
    TState::ClampBox(n.lo, n.hi);
    n.nopea = n.z > 0 && n.z <= 1e4L && std::fabs(n.minX) < 1e9L && std::fabs(n.minY) < 1e9L;
    n.dz = double(n.z);
    n.dminX = double(n.minX);
    n.dminY = double(n.minY);
    n.dH = double(n.H);
    return n;
}

// True only when voiOsua is certainly false, found in double arithmetic: with the zoom and the
// coordinates bounded as nopea requires, each pixel edge is within 0.01 pixels of its
// long-double value, and the test keeps a margin of 0.25 pixels on every comparison.
bool varmastiOhi(const TKuvioHakuIndeksi::Laatikko &b, const THakuNakyma &n, QPoint P)
{
    if (!n.nopea || !b.nopea)
        return false;
    constexpr double e = 0.25;
    const double vasen = (b.dx0 - n.dminX) * n.dz, oikea = (b.dx1 - n.dminX) * n.dz;
    const double yla = n.dH - (b.dy1 - n.dminY) * n.dz;
    const double ala = n.dH - (b.dy0 - n.dminY) * n.dz;
    const double lo = n.lo + 1 + e, hi = n.hi - 1 - e;
    if (!(vasen > lo && vasen < hi && oikea > lo && oikea < hi && yla > lo && yla < hi && ala > lo && ala < hi))
        return false;
    constexpr double vara = 6 + e;
    return P.x() < vasen - vara || P.x() > oikea + vara || P.y() < yla - vara || P.y() > ala + vara;
}

// False only when the figure certainly has no hit at pixel P: every part is an area or a line
// part, and P lies more than 6 pixels outside the box of all points those parts test (vertices,
// identifier and label points). Their hits (a point within 4 pixels, an edge within 4 pixels,
// the inside of the ring) all lie inside that box widened by 5 pixels. Boxes that reach beyond
// the pixel clamp box are not used, since clamped points move to a corner.
bool voiOsua(const TKuvioHakuIndeksi::Laatikko &b, const THakuNakyma &n, QPoint P)
{
    if (!n.kaytossa || !b.kaytettava)
        return true;
    const long double z = n.z;
    const long double vasen = (b.x0 - n.minX) * z, oikea = (b.x1 - n.minX) * z;
    const long double yla = n.H - (b.y1 - n.minY) * z;
    const long double ala = n.H - (b.y0 - n.minY) * z;
    const int lo = n.lo, hi = n.hi;
    auto sisalla = [&](long double v) { return std::isfinite(double(v)) && v > lo + 1 && v < hi - 1; };
    if (!sisalla(vasen) || !sisalla(oikea) || !sisalla(yla) || !sisalla(ala))
        return true;
    constexpr long double vara = 6;
    return P.x() >= vasen - vara && P.x() <= oikea + vara && P.y() >= yla - vara && P.y() <= ala + vara;
}

// The device a layer is painted on, for passing over figures wholly outside it.
struct TPiirtoAlue {
    bool kaytossa = false;
    int W = 0, H = 0;
    bool nopea = false; // the view in double, as THakuNakyma has it
    double dz = 1, dminX = 0, dminY = 0, dH = 0;
};

TPiirtoAlue piirtoAlue(const TCanvas &C)
{
    TPiirtoAlue a;
    const QSize s = C.DeviceSize();
    if (!g_State || !g_State->KS || s.isEmpty())
        return a;
    a.kaytossa = true;
    a.W = s.width();
    a.H = s.height();
    const THakuNakyma n = hakuNakyma();
    a.nopea = n.nopea;
    a.dz = n.dz;
    a.dminX = n.dminX;
    a.dminY = n.dminY;
    a.dH = n.dH;
    return a;
}

// How far in pixels a figure's drawing may reach outside the pixels of its box's corners, or
// -1 when that is not known beforehand: texts, identifiers and double lines reach further.
// The rest draw their vertices' ring or segments with a pen of at most Viivaleveys + 2
// pixels, and the edit layer's squares 4 pixels round each vertex.
int piirtoVara(const TKuvio &k)
{
    if (k.seliteNaytolle_get() || k.CheckKuvioTyyppi_PL() || k.CheckKuvioTyyppi_KL() || k.CheckKuvioTyyppi_MR()
        || k.CheckKuvioTyyppi_MK())
        return -1;
    for (const auto &osa : k.Parts()) {
        if (osa->AsAreaData())
            continue;
        const TPolyLineData *v = osa->AsPolyLineData();
        if (!v)
            return -1;
        const long double w = v->Param.KaksoisviivaLeveys;
        if (w != 0 && std::fabs(w) < 100)
            return -1;
    }
    return 8 + std::clamp(Viivaleveys, 1, 1 << 20);
}

// True when the figure certainly draws nothing on the device. The transform is monotonic in
// each coordinate (its rounding and clamp included), so every vertex's pixel lies between the
// pixels of the box's corners.
bool nakymanUlkopuolella(const TKuvio &k, const TKuvioHakuIndeksi::Laatikko &b, const TPiirtoAlue &a)
{
    if (!a.kaytossa || !b.kaytettava)
        return false;
    const int vara = piirtoVara(k);
    if (vara < 0)
        return false;
    if (b.nopea && a.nopea) {
        // Certainly reaching the device by the box's pixels in double (each within 0.01 pixels
        // of its exact value, as in varmastiOhi): drawn, with no exact transform of the corners.
        const double x0 = (b.dx0 - a.dminX) * a.dz, x1 = (b.dx1 - a.dminX) * a.dz;
        const double y0 = a.dH - (b.dy1 - a.dminY) * a.dz, y1 = a.dH - (b.dy0 - a.dminY) * a.dz;
        if (x1 > 1 && y1 > 1 && x0 < a.W - 2 && y0 < a.H - 2)
            return false;
    }
    XYZ_Type p0, p1;
    p0.X = b.x0;
    p0.Y = b.y1;
    p1.X = b.x1;
    p1.Y = b.y0;
    const QPoint q0 = g_State->XYZ_to_XY(p0), q1 = g_State->XYZ_to_XY(p1); // top left, bottom right
    const int64_t x0 = std::min(q0.x(), q1.x()), x1 = std::max(q0.x(), q1.x());
    const int64_t y0 = std::min(q0.y(), q1.y()), y1 = std::max(q0.y(), q1.y());
    return x1 + vara < 0 || y1 + vara < 0 || x0 - vara >= a.W || y0 - vara >= a.H;
}

// The figures ahead of figure i asked into the cache a step at a time, each step from what the
// step before brought in: the figure, its parts, the parts' objects, the vertices. A large
// layer's figures lie anywhere in memory, and their misses would otherwise come one by one.
// The vertices of figure i + 1 only when `pisteet` (it is drawn, not passed over).
void esihae(const std::vector<std::unique_ptr<TKuvio>> &Kuviot, size_t i, bool pisteet)
{
    const size_t n = Kuviot.size();
    if (i + 4 < n) {
        const char *k = reinterpret_cast<const char *>(Kuviot[i + 4].get());
        for (size_t b = 0; b < sizeof(TKuvio); b += 64)
            __builtin_prefetch(k + b);
    }
    if (i + 3 < n)
        __builtin_prefetch(Kuviot[i + 3]->Parts().data());
    if (i + 2 < n)
        for (const auto &osa : Kuviot[i + 2]->Parts())
            __builtin_prefetch(osa.get());
    if (pisteet && i + 1 < n)
        for (const auto &osa : Kuviot[i + 1]->Parts())
            if (const TAreaData *a = osa->AsAreaData(); a && !a->PointList.empty()) {
                for (size_t b = 64; b < sizeof(TAreaData); b += 64)
                    __builtin_prefetch(reinterpret_cast<const char *>(a) + b);
                const uint8_t *p = a->PointList.Tavut(0);
                const size_t tavut = a->PointList.size() * TPisteLista::Koko;
                for (size_t b = 0; b < tavut + 63; b += 64)
                    __builtin_prefetch(p + b);
            }
}

} // namespace

// ---- First pass -----------------------------------------------------------------------------

QRect TTaso::KuvaRect() const
{
    const QPoint tl = kuvaPiste(Data.MinXYZ.X, Data.MaxXYZ.Y);
    const QPoint br = kuvaPiste(Data.MaxXYZ.X, Data.MinXYZ.Y);
    return QRect(tl.x(), tl.y(), br.x() - tl.x(), br.y() - tl.y());
}

void TTaso::piirraKuva(TCanvas &C)
{
    if (!QFileInfo(PaikallinenTied()).isFile())
        return; // the picture went away
    const QRect r = KuvaRect();
    const int l = r.left(), t = r.top(), oik = r.left() + r.width(), ala = r.top() + r.height();
    if (YN_BMP()) {
        if (BitMap && !BitMap->isNull())
            C.StretchDraw(r, *BitMap);
    } else if (JPGMap && l >= -7999 && t >= -7999 && oik < 8000 && ala < 8000) {
        const QImage &kuva = JPGMap->Image();
        if (!kuva.isNull())
            C.StretchDraw(r, kuva);
    }
    if (Muokattava() && TasoYlos().KuvaKokoNappiAlhaalla()) {
        C.Pen.Color = clBlack;
        C.Pen.Style = psSolid;
        C.Pen.Mode = pmCopy;
        C.Pen.Width = 1;
        C.Brush.Color = clWhite;
        C.Brush.Style = bsSolid;
        C.Brush.Bitmap = QImage();
        const int kx = (l + oik) / 2, ky = (t + ala) / 2;
        for (const QPoint p : {QPoint(l, t), QPoint(oik, t), QPoint(l, ala), QPoint(oik, ala), QPoint(kx, t),
                               QPoint(kx, ala), QPoint(l, ky), QPoint(oik, ky)})
            kahva(C, p);
    }
}

void TTaso::piirraVilj(TCanvas &C)
{
    TViljKuvaLista lista;
    if (YN_PAP_Naytto)
        lista = LueViljKuvat(Data.Analyysi);
    g_ViljKuva = &lista;
    for (const auto &k : Kuviot) {
        if (!k->CheckKuvioTyyppi_VILJPISTE())
            continue;
        k->DrawTunnus(C);
        k->Draw(C);
    }
    g_ViljKuva = nullptr;
}

void TTaso::piirraMuut(TCanvas &C)
{
    const bool edit = Muokattava();
    const bool pkl = YN_PKL(), pmk = YN_PMK();
    if (pkl || pmk) {
        // Borders that a growth parcel or compartment runs both ways are registered first.
        Piirretyt_Janat_Lkm = 0;
        for (const auto &k : Kuviot) {
            if (k->GetHide() || !((pkl && k->CheckKuvioTyyppi_KL()) || (pmk && k->CheckKuvioTyyppi_MK())))
                continue;
            for (const auto &osa : k->Parts())
                if (TAreaData *a = osa->AsAreaData()) {
                    a->etsi_turhat_KL_MK_viivat();
                    break;
                }
        }
    }
    const TPiirtoAlue alue = piirtoAlue(C);
    const TKuvioHakuIndeksi *ix = alue.kaytossa ? &hakuIndeksi(*this) : nullptr;
    // Whether figure i is passed over as wholly outside the device.
    const auto ohi = [&](size_t i) {
        const TKuvio &k = *Kuviot[i];
        return ix && OhitaUlkopuoliset && !k.CheckKuvioTyyppi_PKL() && !k.CheckKuvioTyyppi_PMK()
               && !k.CheckKuvioTyyppi_KL() && !k.CheckKuvioTyyppi_MK() && nakymanUlkopuolella(k, ix->laatikot[i], alue);
    };
    bool tamaOhi = !Kuviot.empty() && ohi(0);
    for (size_t i = 0; i < Kuviot.size(); ++i) {
        const bool ohitetaan = tamaOhi;
        tamaOhi = i + 1 < Kuviot.size() && ohi(i + 1);
        esihae(Kuviot, i, !tamaOhi);
        TKuvio *k = Kuviot[i].get();
        if (k->CheckKuvioTyyppi_PKL() || k->CheckKuvioTyyppi_PMK()) {
            if (edit) {
                k->Draw(C);
                k->DrawTunnus(C);
            }
        } else if (k->CheckKuvioTyyppi_KL() || k->CheckKuvioTyyppi_MK()) {
            if (!edit) {
                k->Draw(C);
                k->DrawTunnus(C);
            }
        } else {
            YN_Muokkaustaso_Piirto = edit;
            if (ohitetaan)
                continue;
            k->Draw(C);
            k->DrawTunnus(C);
            if (edit)
                k->DrawNelio(C);
        }
    }
    YN_Muokkaustaso_Piirto = false;

    if (!g_State || !g_State->LINKKI_ON || edit)
        return;
    auto linkki = [&](TKuvio &k) -> int {
        for (size_t i = 0; i < g_State->LINKKI_Lista.size(); ++i) {
            const TLinkki_SR &e = *g_State->LINKKI_Lista[i];
            if (e.Vuosi == Data.Tyyppi && k.CheckKuvioLinkki(e.Tunnus + e.Kirjain))
                return int(i);
        }
        return -1;
    };
    for (const auto &k : Kuviot) {
        if (!k->CheckKuvioTyyppi_KL() && !k->CheckKuvioTyyppi_MK())
            continue;
        const int i = linkki(*k);
        if (i < 0)
            continue;
        if (Asetus_LinkkiNayta_Rasteri)
            k->DrawLinkkiAlue(C, g_State->LINKKI_Lista[size_t(i)]->Rasteri);
        k->DrawLinkkiText(C, i);
        k->DrawTunnus(C);
    }
    // Every text over every hatch.
    for (const auto &k : Kuviot) {
        if (!k->CheckKuvioTyyppi_KL())
            continue;
        const int i = linkki(*k);
        if (i < 0)
            continue;
        k->DrawLinkkiText(C, i);
        k->DrawTunnus(C);
    }
}

void TTaso::Draw(TCanvas &C)
{
    if (!Naytetty())
        return;
    if (YN_BMP() || YN_JPG()) {
        piirraKuva(C);
    } else if (YN_WMS()) {
        for (const auto &t : WMSKuva) {
            const QPoint tl = kuvaPiste(t->XYZ.X, t->XYZ.Y + 1000);
            const QPoint br = kuvaPiste(t->XYZ.X + 1000, t->XYZ.Y);
            const QImage &kuva = t->JPGMap.Image();
            if (!kuva.isNull())
                C.StretchDraw(QRect(tl.x(), tl.y(), br.x() - tl.x(), br.y() - tl.y()), kuva);
        }
    } else if (YN_VILJ()) {
        piirraVilj(C);
    } else {
        piirraMuut(C);
    }
}

void TTaso::Draw_PL_KL(TCanvas &C)
{
    if (!Naytetty() || Muokattava())
        return;
    if (YN_PL() || YN_KL()) {
        for (const auto &k : Kuviot) {
            k->Draw_PL_KL(C);
            k->DrawTunnus(C);
        }
    } else if (YN_MR() || YN_MK()) {
        for (const auto &k : Kuviot) {
            k->Draw_MR_MK(C);
            k->DrawTunnus(C);
        }
    }
}

// ---- Searches -------------------------------------------------------------------------------

bool TTaso::EtsiKuvio(TKuvio *&TK, QPoint P, bool YNEdit)
{
    if (!Naytetty() || (YNEdit && !Muokattava()))
        return false;
    const bool graafit = YN_PKL();
    const bool edit = Muokattava();
    const TKuvioHakuIndeksi &ix = hakuIndeksi(*this);
    const THakuNakyma nakyma = hakuNakyma();
    for (size_t i = Kuviot.size(); i-- > 0;) {
        if (varmastiOhi(ix.laatikot[i], nakyma, P) || !voiOsua(ix.laatikot[i], nakyma, P))
            continue;
        TKuvio &k = *Kuviot[i];
        XYZ_Type xyz;
        if (k.YNitse || k.o_find(P, xyz) == osui_Ohi)
            continue;
        bool otetaan;
        if (graafit && edit)
            otetaan = !k.CheckKuvioTyyppi_KL() && !k.CheckKuvioTyyppi_MK();
        else if (graafit)
            otetaan = !k.CheckKuvioTyyppi_PKL() && !k.CheckKuvioTyyppi_PMK();
        else
            otetaan = !k.CheckKuvioTyyppi_PKL();
        if (otetaan) {
            TK = &k;
            return true;
        }
    }
    return false;
}

bool TTaso::EtsiKuvio_PKL(TKuvio *&TK, QPoint P, QPoint, XYZ_Type &XYZ_osumakohta, XYZ_Type &)
{
    for (auto it = Kuviot.rbegin(); it != Kuviot.rend(); ++it) {
        TKuvio &k = **it;
        if (k.GetHide() || !k.CheckKuvioTyyppi_PKL())
            continue;
        XYZ_Type xyz;
        const TOsuiko o = k.Osuiko(P, xyz);
        if (o == osui_Ohi)
            continue;
        XYZ_osumakohta = xyz;
        if (o == osui_Alueeseen)
            XYZ_osumakohta.X = -1;
        TK = &k;
        return true;
    }
    return false;
}

void TTaso::Hae_PL_Kuviot(std::vector<TKuvio *> &Lista)
{
    for (auto it = Kuviot.rbegin(); it != Kuviot.rend(); ++it)
        if (!(*it)->GetHide())
            Lista.push_back(it->get());
}

void TTaso::EtsiKuvio_Hae_PL(TXYZLista &Lista)
{
    if (!Naytetty())
        return;
    std::vector<TVClass> viivat;
    for (auto it = Kuviot.rbegin(); it != Kuviot.rend(); ++it) {
        TKuvio &k = **it;
        if (k.GetHide() || (!k.CheckKuvioTyyppi_VIIVA() && !k.CheckKuvioTyyppi_ALUE()))
            continue;
        const TPisteLista *L = nullptr;
        if (!k.Osuiko_Hae_PL(L) || !L || L->empty())
            continue;
        TVClass v;
        v.PL = L->Lista();
        if (k.CheckKuvioTyyppi_ALUE()) {
            const XYZ_Type &a = v.PL.front(), &b = v.PL.back();
            if (!(std::fabs(a.X - b.X) < 0.1L && std::fabs(a.Y - b.Y) < 0.1L))
                v.PL.push_back(a);
        }
        viivat.push_back(std::move(v));
    }

    const long double tol = Asetus_PL1;
    auto lisaa = [&](XYZ_Type p) {
        for (auto it = Lista.rbegin(); it != Lista.rend(); ++it) {
            if (std::fabs(it->X - p.X) < tol && std::fabs(it->Y - p.Y) < tol) {
                p.X = it->X;
                p.Y = it->Y;
                break;
            }
        }
        Lista.push_back(p);
    };
    struct Kohta {
        XYZ_Type p;
        long double d;
    };
    std::vector<Kohta> kohdat; // grows as needed
    for (size_t li = 0; li < viivat.size(); ++li) {
        const TXYZLista &L = viivat[li].PL;
        for (size_t j = 0; j + 1 < L.size(); ++j) {
            const XYZ_Type &A = L[j], &B = L[j + 1];
            const long double ab = etaisyys(A, B);
            kohdat.clear();
            auto koskee = [&](const XYZ_Type &C) {
                return suoraEtaisyys(A, B, C) < tol && etaisyys(C, A) < ab && etaisyys(C, B) < ab;
            };
            auto kohtaAB = [&](long double d) {
                XYZ_Type p = A;
                if (ab > 0) {
                    p.X = A.X + (B.X - A.X) * d / ab;
                    p.Y = A.Y + (B.Y - A.Y) * d / ab;
                }
                p.Z = 0;
                p.T = 0;
                return p;
            };
            for (size_t lk = 0; lk < viivat.size(); ++lk) {
                if (lk == li)
                    continue;
                const TXYZLista &M = viivat[lk].PL;
                for (size_t m = 0; m + 1 < M.size(); ++m) {
                    const XYZ_Type &Cp = M[m], &Dp = M[m + 1];
                    if (koskee(Cp)) {
                        const long double d = etaisyys(A, Cp);
                        kohdat.push_back({kohtaAB(d), d});
                    } else if (koskee(Dp)) {
                        const long double d = etaisyys(A, Dp);
                        kohdat.push_back({kohtaAB(d), d});
                    } else {
                        XYZ_Type S;
                        long double d = 0;
                        if (SegmentIntersection(Cp, Dp, A, B, S, d))
                            kohdat.push_back({S, d});
                    }
                }
            }
            std::stable_sort(kohdat.begin(), kohdat.end(), [](const Kohta &a, const Kohta &b) { return a.d < b.d; });
            XYZ_Type alku = A;
            long double edellinen = 0;
            for (const Kohta &k : kohdat) {
                if (!(k.d > edellinen))
                    continue; // each point once, positive distances only
                edellinen = k.d;
                lisaa(alku);
                lisaa(k.p);
                alku = Lista.back();
            }
            lisaa(alku);
            lisaa(B);
        }
    }
}
