/*
 * Reads import files with a size limit, builds figures from imported points and texts, and puts
 * them on a layer as one undoable step. The Tuonti_ builders return figures that the caller still
 * owns; Tuonti_Tasolle moves them into the layer and keeps plain pointers for the undo item. Undo
 * hides the figures instead of removing them, which lets redo show the same objects again.
 */
#include "model/vl_tuonti.h"

#include "model/vl_Undo.h"
#include "model/vl_global.h"
#include "model/vl_kuviot_PTLA.h"
#include "model/vl_taso.h"

#include <QFile>
#include <QFileInfo>

namespace {

std::unique_ptr<TKuvio> uusi(const QString &laji)
{
    auto k = std::make_unique<TKuvio>();
    k->kuvioID_set(1);
    k->kuvioTyyppi_set(laji);
    return k;
}

} // namespace

// tavut is cleared first and stays empty on failure; syy is written only on failure. An empty file
// that reads without error is a success.
bool Tuonti_LueTiedosto(const QString &polku, qsizetype max, QByteArray &tavut, QString &syy)
{
    tavut.clear();
    const QFileInfo fi(polku);
    QFile f(polku);
    if (!fi.isFile() || !f.open(QIODevice::ReadOnly)) {
        syy = Kieli_Ruotsi ? QStringLiteral("Filen kan inte öppnas.") : QStringLiteral("Tiedostoa ei voi avata.");
        return false;
    }
    if (f.size() > max) {
        syy = Kieli_Ruotsi ? QStringLiteral("Filen är för stor.") : QStringLiteral("Tiedosto on liian suuri.");
        return false;
    }
    // One byte more than allowed is requested, because the file may hold more than size() told.
    // With max 1000, getting 1001 bytes proves it too large without reading the rest.
    tavut = f.read(max + 1);
    if (tavut.size() > max || (tavut.isEmpty() && f.error() != QFileDevice::NoError)) {
        tavut.clear();
        syy = Kieli_Ruotsi ? QStringLiteral("Filen kan inte läsas.") : QStringLiteral("Tiedostoa ei voi lukea.");
        return false;
    }
    return true;
}

std::unique_ptr<TKuvio> Tuonti_Piste(const QString &tunnus, const XYZ_Type &P, TColor vari, int32_t tyyppi)
{
    auto k = uusi(QStringLiteral("PISTE"));
    k->kuvioTunnus_set(tunnus);
    auto *p = k->AddNew<TPointData>();
    p->type_set(tyyppi);
    p->color_set(vari);
    p->point_set(P);
    return k;
}

std::unique_ptr<TKuvio> Tuonti_Viiva(const QString &tunnus, const TXYZLista &pisteet, TColor vari, int32_t tyyppi)
{
    auto k = uusi(QStringLiteral("VIIVA"));
    k->kuvioTunnus_set(tunnus);
    auto *o = k->AddNew<TPolyLineData>();
    o->type_set(tyyppi);
    o->color_set(vari); // double-line width and line size stay 0
    // An empty list is accepted and leaves the figure with a line part that has no points.
    for (const XYZ_Type &p : pisteet)
        o->point_add(p);
    return k;
}

std::unique_ptr<TKuvio> Tuonti_Alue(const QString &kuviolaji, const QString &tunnus, const TXYZLista &pisteet,
                                    TColor vari, int32_t tyyppi)
{
    auto k = uusi(kuviolaji);
    k->kuvioTunnus_set(tunnus);
    auto *o = k->AddNew<TAreaData>();
    o->type_set(tyyppi);
    o->Param.Tyyppi = tyyppi;
    o->color_set(vari);
    for (const XYZ_Type &p : pisteet)
        o->point_add(p);
    return k;
}

std::unique_ptr<TKuvio> Tuonti_Teksti(const QString &teksti, const XYZ_Type &P, TColor vari, const TFont &fontti)
{
    auto k = uusi(QStringLiteral("TEKSTI"));
    auto *t = k->AddNew<TTextData>();
    t->font_set(fontti);
    t->color_set(vari);
    t->text_set(teksti);
    t->point_set(P);
    k->SetXYZ(P); // the figure's box holds its anchor, as for the other imports
    return k;
}

std::vector<TKuvio *> Tuonti_Tasolle(TTaso &taso, std::vector<std::unique_ptr<TKuvio>> kuviot)
{
    std::vector<TKuvio *> lisatyt;
    lisatyt.reserve(kuviot.size());
    for (auto &k : kuviot) {
        // The mark is set before the move, since k is null afterwards; from then on the pointer
        // returned by AddKuvio is the one to use.
        k->SetMuutos(true);
        lisatyt.push_back(taso.AddKuvio(std::move(k)));
    }
    // The layer is marked changed even when the list was empty, though no undo item is submitted
    // then.
    taso.SetMuutos();
    if (!lisatyt.empty())
        g_UndoStack.Submit(std::make_unique<TKartta_Tuonti_UndoItem>(lisatyt));
    return lisatyt;
}

// udNone is enough as the kind because this item's Undo and Redo do not look at KarttaTool.
TKartta_Tuonti_UndoItem::TKartta_Tuonti_UndoItem(std::vector<TKuvio *> kuviot)
    : TKarttaLineItem(udNone), Kuviot(std::move(kuviot))
{
}

void TKartta_Tuonti_UndoItem::Undo()
{
    for (TKuvio *k : Kuviot)
        k->SetHide();
    Repaint();
}

void TKartta_Tuonti_UndoItem::Redo()
{
    for (TKuvio *k : Kuviot)
        k->SetNoHide();
    Repaint();
}
