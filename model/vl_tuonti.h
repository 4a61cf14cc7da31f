#pragma once
// What the imports share: the new figures they make, and handing them to
// the edit layer in one step (appended, marked changed with their layer, one undo item that
// hides them all and shows them again).
#include "model/vl_kuviot.h"
#include "model/vl_undo_kartta.h"
#include "platform/vl_canvas.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

class TTaso;

// The bytes of an outside file of at most max bytes; false with the reason (in the chosen
// language) when it cannot be read or is larger.
bool Tuonti_LueTiedosto(const QString &polku, qsizetype max, QByteArray &tavut, QString &syy);

// Figures with figure ID 1 and the kind keyword, each with its one part.
std::unique_ptr<TKuvio> Tuonti_Piste(const QString &tunnus, const XYZ_Type &P, TColor vari, int32_t tyyppi);
std::unique_ptr<TKuvio> Tuonti_Viiva(const QString &tunnus, const TXYZLista &pisteet, TColor vari, int32_t tyyppi);
// kuviolaji "ALUE" or "PERUSLOHKO".
std::unique_ptr<TKuvio> Tuonti_Alue(const QString &kuviolaji, const QString &tunnus, const TXYZLista &pisteet,
                                    TColor vari, int32_t tyyppi);
std::unique_ptr<TKuvio> Tuonti_Teksti(const QString &teksti, const XYZ_Type &P, TColor vari, const TFont &fontti);

// Appends the figures to the layer, marks them and the layer changed and submits one undo item
// for all of them (none for an empty list). Returns the figures as they now are on the layer.
std::vector<TKuvio *> Tuonti_Tasolle(TTaso &taso, std::vector<std::unique_ptr<TKuvio>> kuviot);

// The undo item of one import: undo hides every figure of it, redo shows them again.
class TKartta_Tuonti_UndoItem : public TKarttaLineItem {
public:
    explicit TKartta_Tuonti_UndoItem(std::vector<TKuvio *> kuviot);
    void Undo() override;
    void Redo() override;

    std::vector<TKuvio *> Kuviot;
};
