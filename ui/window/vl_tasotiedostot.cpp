#include "ui/window/vl_tasotiedostot.h"

#include "model/vl_state.h"
#include "model/vl_tasot.h"
#include "platform/vl_paths.h"

bool Taso_Tiedosto_Kaytossa(const QString &tied)
{
    if (!g_Tasot)
        return false;
    for (const auto &t : g_Tasot->TasoList)
        if (t->Data.Tied.compare(tied, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString Seuraava_Tasotiedosto(const QString &karttaTied, const QString &paate)
{
    const QString nimi = vl::extractFileName(karttaTied);
    const qsizetype piste = nimi.indexOf(QLatin1Char('.'));
    const QString runko = piste < 0 ? nimi : nimi.left(piste);
    for (int n = 0;; ++n) {
        const QString ehdokas = runko + QLatin1Char('_') + QString::number(n) + paate;
        // vl::fileExists finds a name written in another case too.
        const bool olemassa = g_State && vl::fileExists(g_State->Tee_V3T_Tied(ehdokas));
        if (!olemassa && !Taso_Tiedosto_Kaytossa(ehdokas))
            return ehdokas;
    }
}
