/*
 * Copies the area of a parcel figure into a new graph figure on a layer and, where asked, records
 * the addition for undo. Each route takes the figure's first area part, builds a detached figure
 * from it, and hands that over to the layer only after its checks, so a refused copy leaves the
 * layer unchanged. The administration-parcel route also reads a semicolon-separated file, matches
 * a row by identifier and places a label point inside the ring.
 */
#include "model/vl_kopiot.h"

#include "model/vl_kuviot_PTLA.h"
#include "model/vl_peruskasvulohko.h"
#include "model/vl_state.h"
#include "model/vl_taso.h"
#include "model/vl_undo_kartta.h"
#include "model/vl_viestit.h"
#include "platform/vl_codec.h"
#include "platform/vl_paths.h"

#include <QFile>

#include <memory>

namespace {

TAreaData *ensimmainenAlue(TKuvio *k)
{
    if (!k)
        return nullptr;
    for (const auto &p : k->Parts())
        if (TAreaData *a = p->AsAreaData())
            return a;
    return nullptr;
}

// The new graph figure of kind laji from ATK's area part a.
std::unique_ptr<TKuvio> uusiGraafi(const TKuvio &ATK, TAreaData *a, const QString &laji)
{
    // KuvioLinkki stays unset here because its source differs: kopioi takes the parcel's own code,
    // Copy_HKL_to_KL the code of the matched row.
    auto k = std::make_unique<TKuvio>();
    k->KuvioTunnus = ATK.KuvioTunnus;
    k->Kuvio_PL_tun = ATK.Kuvio_PL_tun;
    k->KuvioTyyppi = laji;
    TPerusKasvuLohko *g = k->AddNew<TPerusKasvuLohko>();
    g->Make_PL_to_KL(a);
    return k;
}

// The new figure is local until AddKuvio, so each early return simply drops it.
bool kopioi(TTaso &Taso, TKuvio *ATK, TKuvio *&TK2, const QString &laji)
{
    TK2 = nullptr;
    TAreaData *a = ensimmainenAlue(ATK);
    if (!a)
        return false;
    auto k = uusiGraafi(*ATK, a, laji);
    if (ATK->KuvioLinkki.isEmpty()) {
        Msg_PL_Tunnus_Puuttuu();
        return false;
    }
    // Hidden figures do not count, so a hidden graph with the same link code does not block a new
    // copy.
    for (const auto &f : Taso.Kuviot) {
        TPerusKasvuLohko *g = nullptr;
        if (!f->GetHide() && f->GetPKL(g) && g && f->KuvioLinkki == ATK->KuvioLinkki) {
            Msg_PL_Jo_KL();
            return false;
        }
    }
    // The graph takes the parcel's link code: its growth parcels and the check above use it.
    k->KuvioLinkki = ATK->KuvioLinkki;
    k->SetMuutos(true);
    // Ownership moves to the layer here; the undo item needs the resulting pointer, so it is
    // submitted afterwards.
    TK2 = Taso.AddKuvio(std::move(k));
    g_UndoStack.Submit(std::make_unique<TKartta_add_TK_UndoItem>(TK2, udPL_to_PKL_copy));
    return true;
}

} // namespace

bool Copy_PL_to_KL(TTaso &Taso, TKuvio *ATK, TKuvio *&TK2)
{
    return kopioi(Taso, ATK, TK2, QStringLiteral("PERUSKASVU"));
}

// The kind decides later use: PMK_to_MK regenerates from PERUSKUVIO only, PKL_to_KL from both
// kinds.
bool Copy_MR_to_MK(TTaso &Taso, TKuvio *ATK, TKuvio *&TK2)
{
    return kopioi(Taso, ATK, TK2, QStringLiteral("PERUSKUVIO"));
}

XYZ_Type HKL_Tunnuspiste(const TKuvio &ATK, const TXYZLista &R)
{
    const long double minX = ATK.MinXYZ.X, minY = ATK.MinXYZ.Y;
    // These become the Y of a vertex on the left edge and the X of one on the bottom edge; the
    // last match wins, and the box corner stands in when the loop finds none.
    long double vasenY = minY, alinX = minX;
    for (size_t i = 1; i < R.size(); ++i) {
        if (R[i].X == minX)
            vasenY = R[i].Y;
        if (R[i].Y == minY)
            alinX = R[i].X;
    }
    const long double kx = (ATK.MinXYZ.X + ATK.MaxXYZ.X) / 2;
    const long double ky = (ATK.MinXYZ.Y + ATK.MaxXYZ.Y) / 2;
    // For a box from (0, 0) to (100, 60) the first try is (50, 10), 20 m below the centre; later
    // ones hug the left and bottom edges ever closer.
    const long double ehdokkaat[][2] = {
        {kx, ky - 20},           {minX + 10, vasenY},    {minX + 10, minY + 10}, {minX + 5, minY + 15},
        {minX + 15, minY + 5},   {minX + 5, minY + 35},  {minX + 35, minY + 5},  {alinX, minY + 10},
        {minX + 1, vasenY},      {alinX, minY + 1},      {minX + 1, minY + 1},
    };
    XYZ_Type p;
    for (const auto &e : ehdokkaat) {
        p = XYZ_Type{};
        p.X = e[0];
        p.Y = e[1];
        if (PointInXYZPolygon(p, R))
            break;
    }
    return p;
}

QList<TSRKasvulohko> Jasenna_SRKasvulohkot(const QByteArray &tavut)
{
    QList<TSRKasvulohko> rivit;
    int rivi = 0;
    qsizetype alku = 0;
    while (alku < tavut.size()) {
        qsizetype loppu = tavut.indexOf('\n', alku);
        // A last line without a newline still counts as a line.
        if (loppu < 0)
            loppu = tavut.size();
        QByteArrayView b(tavut.constData() + alku, loppu - alku);
        alku = loppu + 1;
        // Empty lines count towards the five as well.
        if (++rivi <= 5)
            continue;
        while (b.endsWith('\r'))
            b.chop(1);
        const QStringList kentat = vl::fromCp1252(b.constData(), b.size()).split(QLatin1Char(';'));
        if (kentat.size() < 3)
            continue;
        rivit.append({kentat[0].trimmed(), kentat[1].trimmed(), kentat[2].trimmed()});
    }
    return rivit;
}

QList<TSRKasvulohko> Lue_SRKasvulohkot()
{
    // An empty list also stands for a missing state, so callers cannot tell that from a file
    // without rows.
    if (!g_State)
        return {};
    QFile f(vl::localPath(g_State->Tila_DIR + QStringLiteral("\\srkasvulohkot.dat")));
    // The sibling's list is small; a file far beyond it is not read.
    constexpr qint64 kSuurin = 16 * 1024 * 1024;
    if (!f.open(QIODevice::ReadOnly) || f.size() > kSuurin)
        return {};
    // The read is bounded too, in case the file grows after the size check.
    return Jasenna_SRKasvulohkot(f.read(kSuurin));
}

const TSRKasvulohko *Hae_SRKasvulohko(const QList<TSRKasvulohko> &rivit, const QString &tunnus)
{
    // Equal total length makes prefix and suffix meet exactly: "12" and "AB" match "12AB", while
    // "12" and "B" do not (3 characters against 4). The result points into rivit, which must
    // outlive it.
    for (const TSRKasvulohko &r : rivit)
        if (!r.Kirjain.isEmpty() && r.Perus.size() + r.Kirjain.size() == tunnus.size() && tunnus.startsWith(r.Perus) &&
            tunnus.endsWith(r.Kirjain))
            return &r;
    return nullptr;
}

bool Copy_HKL_to_KL(TTaso &Taso, TKuvio *ATK, TKuvio *&TK2, const QString &HKLala)
{
    TK2 = nullptr;
    if (!ATK || ATK->Kuvio_PL_tun.isEmpty())
        return false;
    const QList<TSRKasvulohko> rivit = Lue_SRKasvulohkot();
    const TSRKasvulohko *r = Hae_SRKasvulohko(rivit, ATK->Kuvio_PL_tun);
    return r && Copy_HKL_to_KL(Taso, ATK, TK2, HKLala, *r);
}

// Unlike kopioi, this shows no message and does not look for an existing graph with the same link
// code.
bool Copy_HKL_to_KL(TTaso &Taso, TKuvio *ATK, TKuvio *&TK2, const QString &HKLala, const TSRKasvulohko &rivi,
                    bool kirjaa)
{
    TK2 = nullptr;
    TAreaData *a = ensimmainenAlue(ATK);
    if (!a)
        return false;
    auto k = uusiGraafi(*ATK, a, QStringLiteral("PERUSKASVU"));
    const XYZ_Type piste = HKL_Tunnuspiste(*ATK, a->PointList.Lista());
    k->KuvioLinkki = rivi.Linkki;
    TPerusKasvuLohko *g = nullptr;
    // Relies on uusiGraafi having just given the figure its graph part, so g is used without a
    // test.
    k->GetPKL(g);
    g->AddTunnusPiste(piste, piste, 1, rivi.Linkki, rivi.Kirjain, QStringLiteral("ala=") + HKLala);
    Taso.Data.HKL = true;
    k->SetMuutos(true);
    TK2 = Taso.AddKuvio(std::move(k));
    if (kirjaa)
        g_UndoStack.Submit(std::make_unique<TKartta_add_TK_UndoItem>(TK2, udPL_to_PKL_copy));
    return true;
}
