#include "link/vl_tike_tuonti.h"

#include "model/vl_asetukset.h"
#include "model/vl_global.h"
#include "model/vl_hooks.h"
#include "model/vl_kuviot.h"
#include "model/vl_kuviot_PTLA.h"
#include "model/vl_state.h"
#include "model/vl_taso.h"
#include "model/vl_tasot.h"
#include "model/vl_tuonti.h"
#include "model/vl_viestit.h"
#include "platform/vl_dxf.h"
#include "platform/vl_messagedlg.h"
#include "platform/vl_tiedostodlg.h"

#include <QDir>

#include <cmath>

namespace {

bool kelpaa(double x) { return std::isfinite(x) && std::fabs(x) <= Tike_MaxKoordinaatti; }

QString koordinaattiVirhe()
{
    return Kieli_Ruotsi ? QStringLiteral("En koordinat är inget tal eller ligger utanför kartan.")
                        : QStringLiteral("Koordinaatti ei ole luku tai on kartan ulkopuolella.");
}

// The edit layer; nullptr after telling the user there is none.
TTaso *muokkaustaso()
{
    TTaso *t = g_Tasot ? g_Tasot->Taso(g_Tasot->edit_taso()) : nullptr;
    if (!t)
        Msg_Lisaystaso_Ei_Valittu();
    return t;
}

QString aloituskansio() { return g_State ? g_State->VL3_DIR : QString(); }

} // namespace

// ---- DXF ----------------------------------------------------------------------------------------

TTikeDXFLuku TikeDXF_Renkaat(const QByteArray &tavut)
{
    TTikeDXFLuku T;
    const vl::TDxfLuku L = vl::LueDxfRyhmat(tavut);
    if (!L.Ok()) {
        T.Virhe = vl::DxfVirheTeksti(L.Virhe, Kieli_Ruotsi);
        T.VirheRivi = L.VirheRivi;
        return T;
    }
    const auto osiot = vl::DxfOsiot(L.Ryhmat);
    const vl::TDxfOsio *E = vl::DxfOsio(osiot, "ENTITIES");
    if (!E) {
        T.Ok = true; // no entities, no rings
        return T;
    }
    const auto ent = vl::DxfEntiteetit(L.Ryhmat, E->Vali);
    size_t i = 0;
    while (i < ent.size()) {
        if (ent[i].Nimi != "POLYLINE") {
            ++i;
            continue;
        }
        TRengas R;
        size_t j = i + 1;
        for (; j < ent.size() && ent[j].Nimi == "VERTEX"; ++j) {
            const vl::TDxfRyhma *gx = vl::DxfRyhma(L.Ryhmat, ent[j].Vali, 10);
            const vl::TDxfRyhma *gy = vl::DxfRyhma(L.Ryhmat, ent[j].Vali, 20);
            double x = 0, y = 0;
            if (!gx || !gy) {
                T.Virhe = Kieli_Ruotsi ? QStringLiteral("En VERTEX saknar sin koordinat (grupp 10 eller 20).")
                                       : QStringLiteral("VERTEX-pisteeltä puuttuu koordinaatti (ryhmä 10 tai 20).");
                T.VirheRivi = L.Ryhmat[ent[j].Vali.Alku].Rivi;
                T.Renkaat.clear();
                return T;
            }
            if (!vl::DxfReaali(*gx, x) || !vl::DxfReaali(*gy, y) || !kelpaa(x) || !kelpaa(y)) {
                T.Virhe = koordinaattiVirhe();
                T.VirheRivi = (!vl::DxfReaali(*gx, x) || !kelpaa(x)) ? gx->Rivi : gy->Rivi;
                T.Renkaat.clear();
                return T;
            }
            R.push_back(XYZ_Type{x, y, 0, 0});
        }
        if (R.size() >= 3)
            T.Renkaat.push_back(std::move(R));
        i = j; // the entity that ended the ring may start the next one
    }
    T.Ok = true;
    return T;
}

std::unique_ptr<TKuvio> TikeDXF_Kuvio(const TRengas &R)
{
    return Tuonti_Alue(QStringLiteral("PERUSLOHKO"), QString(), R, TColor(Asetus_Oletus_Vari), 1);
}

TRengasPolitiikka TikeDXF_Politiikka()
{
    TRengasPolitiikka P;
    P.SisaTesti = TSisaTesti::EnsimmainenPiste;
    P.Kuvio = TikeDXF_Kuvio;
    return P;
}

void Lue_TIKE_DXF()
{
    TTaso *taso = muokkaustaso();
    if (!taso || !taso->YN_PL())
        return; // another kind of layer: nothing happens, as designed
    const QString tied = vl::AvaaTiedostoDialogi(
        Kieli_Ruotsi ? QStringLiteral("Läs DXF-fil") : QStringLiteral("Lue DXF-tiedosto"), aloituskansio(),
        QStringLiteral("DXF tiedosto (*.DXF)|*.DXF"), QStringLiteral("*.DXF"));
    if (tied.isEmpty())
        return;
    QByteArray tavut;
    QString syy;
    if (!Tuonti_LueTiedosto(tied, TikeDXF_MaxTavut, tavut, syy)) {
        Msg_TIKE_Tiedosto_Vaurioitunut(tied, syy);
        return;
    }
    const TTikeDXFLuku L = TikeDXF_Renkaat(tavut);
    if (!L.Ok) {
        QString s = L.Virhe;
        if (L.VirheRivi > 0)
            s = (Kieli_Ruotsi ? QStringLiteral("Rad %1: %2") : QStringLiteral("Rivi %1: %2")).arg(L.VirheRivi).arg(s);
        Msg_TIKE_Tiedosto_Vaurioitunut(tied, s);
        return;
    }
    auto kuviot = RakennaRenkaat(L.Renkaat, TikeDXF_Politiikka());
    if (kuviot.empty())
        Msg_TIKE_Ei_Peruslohkoja(tied);
    else
        Tuonti_Tasolle(*taso, std::move(kuviot));
    KarttaIkkuna().ZoomAll();
}

// ---- Messages -------------------------------------------------------------------------------------

void Msg_TIKE_Tiedosto_Vaurioitunut(const QString &tied, const QString &syy)
{
    if (Kieli_Muu)
        return;
    const QString teksti = Kieli_Ruotsi ? QStringLiteral("Filen kunde inte läsas, inget lades till kartan.\r%1\r%2")
                                        : QStringLiteral("Tiedostoa ei voitu lukea, kartalle ei lisätty mitään.\r%1\r%2");
    MessageDlg(teksti.arg(QDir::toNativeSeparators(tied), syy),
               Kieli_Ruotsi ? QStringLiteral("Obs") : QStringLiteral("Huomio"), mtInformation, mbOK, 0);
}

void Msg_TIKE_Ei_Peruslohkoja(const QString &tied)
{
    if (Kieli_Muu)
        return;
    const QString teksti = Kieli_Ruotsi ? QStringLiteral("Filen innehåller inga basskiften.\r%1")
                                        : QStringLiteral("Tiedostossa ei ole peruslohkoja.\r%1");
    MessageDlg(teksti.arg(QDir::toNativeSeparators(tied)), Kieli_Ruotsi ? QStringLiteral("Obs") : QStringLiteral("Huomio"),
               mtInformation, mbOK, 0);
}
