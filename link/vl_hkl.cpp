#include "link/vl_hkl.h"

#include "link/vl_wfs.h"
#include "model/vl_asetukset.h"
#include "model/vl_hooks.h"
#include "model/vl_kuviot.h"
#include "model/vl_taso.h"
#include "model/vl_tasot.h"
#include "model/vl_Undo.h"
#include "model/vl_viestit.h"
#include "platform/vl_messagedlg.h"

#include <QDir>
#include <QHash>
#include <QSet>
#include <QFileInfo>

Tvl_hkl *g_hkl = nullptr;

QString HKL_PL_TasonNimi(const QDate &p)
{
    return QStringLiteral("Peruslohkot (Vipu %1.%2.%3)").arg(p.day()).arg(p.month()).arg(p.year());
}

QString HKL_KL_TasonNimi(int vuosi, const QDate &p)
{
    return QStringLiteral("Kasvulohkot %1 (Vipu %2.%3.%4)").arg(vuosi).arg(p.day()).arg(p.month()).arg(p.year());
}

QString HKL_Puuttuvat(const QStringList &tunnukset)
{
    QString s;
    for (qsizetype i = 0; i < tunnukset.size(); ++i) {
        if (i > 0)
            s += i % 4 == 0 ? QStringLiteral(",\n") : QStringLiteral(", ");
        s += tunnukset[i];
    }
    return s;
}

QString HKL_KomentoNimi(const QString &nimi, const QString &etu)
{
    constexpr qsizetype kKomennonPituus = 100;
    QString s;
    s.reserve(nimi.size());
    for (const QChar c : nimi) {
        const auto k = c.category();
        if (k == QChar::Other_Control || k == QChar::Separator_Line || k == QChar::Separator_Paragraph)
            continue;
        s += c;
    }
    const qsizetype tilaa = std::max<qsizetype>(0, kKomennonPituus - etu.size());
    if (s.size() > tilaa) {
        s.truncate(tilaa);
        if (!s.isEmpty() && s.back().isHighSurrogate())
            s.chop(1);
    }
    return s;
}

// ---- Undo --------------------------------------------------------------------------------------

TKarttaNakyvyysUndoItem::TKarttaNakyvyysUndoItem(std::vector<Muutos> muutokset, TTaso *taso, QString nimiEnnen,
                                                 QString nimiJalkeen)
    : TKarttaLineItem(udPL_to_PKL_copy), Muutokset(std::move(muutokset)), Taso(taso), NimiEnnen(std::move(nimiEnnen)),
      NimiJalkeen(std::move(nimiJalkeen))
{
}

void TKarttaNakyvyysUndoItem::aseta(bool jalkeen)
{
    for (const Muutos &m : Muutokset) {
        if (m.Piiloon == jalkeen)
            m.TK->SetHide();
        else
            m.TK->SetNoHide();
        m.TK->SetMuutos(true);
    }
    if (Taso) {
        if (NimiEnnen != NimiJalkeen)
            Taso->Data.Nimi = jalkeen ? NimiJalkeen : NimiEnnen;
        Taso->SetMuutos();
    }
    KarttaIkkuna().Update_TasoView();
    Repaint();
}

void TKarttaNakyvyysUndoItem::Undo() { aseta(false); }
void TKarttaNakyvyysUndoItem::Redo() { aseta(true); }

// ---- The fetcher -------------------------------------------------------------------------------

namespace {

bool naytetyt(const TTaso &t)
{
    for (const auto &k : t.Kuviot)
        if (!k->GetHide())
            return true;
    return false;
}

void eiLohkoja(const QString &tied)
{
    if (!Kieli_Suomi && !Kieli_Ruotsi)
        return;
    MessageDlg((Kieli_Suomi ? QStringLiteral("Tiedostossa ei ollut hallinnon kasvulohkoja, joten karttatasoa ei muutettu:\r")
                            : QStringLiteral("Filen innehöll inga basskiften från förvaltningen, kartnivån ändrades inte:\r")) +
                   QDir::toNativeSeparators(tied),
               Kieli_Suomi ? QStringLiteral("Huomio") : QStringLiteral("Obs"), mtInformation, mbOK, 0);
}

} // namespace

int Tvl_hkl::Hae_KL_taso()
{
    const int t = g_Tasot ? g_Tasot->edit_taso() : -1;
    if (t < 0) {
        Msg_Lisaystaso_Ei_Valittu();
        return -1;
    }
    if (!g_Tasot->Taso(t)->YN_KL()) {
        Msg_Hallinnon_KL_Vain_KL();
        return -1;
    }
    return t;
}

bool Tvl_hkl::kysyKorvaus(int taso)
{
    const TTaso *t = g_Tasot ? g_Tasot->Taso(taso) : nullptr;
    return t && (!naytetyt(*t) || Msg_Korvataanko_Hallinnon_KL() == mrYes);
}

void Tvl_hkl::nouda_hkl() { nouda(Tapa::Tuo); }
void Tvl_hkl::nouda_hkl2() { nouda(Tapa::KorvaaJaTuo); }
void Tvl_hkl::nouda_hkl_tiedosto() { nouda(Tapa::VainNouda); }

void Tvl_hkl::nouda(Tapa tapa)
{
    Taso = Hae_KL_taso();
    if (Taso < 0)
        return;
    const int vuosi = g_Tasot->Taso(Taso)->Data.Tyyppi;
    if (Msg_Nouda_KL_VIPU() != mrYes || !kysyKorvaus(Taso))
        return;
    if (!Asetus_Linkki)
        return;
    IDDELinkki &l = DDELinkki();
    if (!l.OpenDDE())
        return;
    l.DDEviesti_nappi = false;
    l.SendDDE(TDDEEvent::NOUDAWFS2, QString::number(vuosi));
    if (!l.DDEviesti_nappi)
        return;
    if (l.DDEviesti_WFS2_vuosi != QString::number(vuosi)) {
        Msg_Vaara_KL_Taso(l.DDEviesti_WFS2_vuosi);
        return;
    }
    if (!l.DDEviesti_WFS2_TILTUNKASVULOHKOT || tapa == Tapa::VainNouda)
        return;
    m_vuosi = l.DDEviesti_WFS2_vuosi;
    const QString tied = QDir(WFSKansio(2)).filePath(WFS_Tiltun_kasvulohkot(m_vuosi));
    tuo(tied, tapa == Tapa::KorvaaJaTuo);
}

void Tvl_hkl::lue_hkl_tiedosto(const QString &tied)
{
    // The file was not fetched now: the year is the layer's, the question is asked as for a fetch.
    Taso = Hae_KL_taso();
    if (Taso < 0 || !kysyKorvaus(Taso))
        return;
    m_vuosi = QString::number(g_Tasot->Taso(Taso)->Data.Tyyppi);
    tuo(tied, true);
}

void Tvl_hkl::tuo(const QString &tied, bool korvaa)
{
    if (korvaa) {
        QString syy;
        if (!Korvaa_skandit(tied, &syy)) {
            TTikeLuku L;
            L.Tila = TTikeTila::XMLVirhe;
            L.Tiedosto = TTikeTiedosto::EiAukea;
            L.VirheTeksti = syy;
            NaytaTikeXMLVirhe(L);
            return;
        }
    }
    if (!Lue_GML(tied))
        return;
    Hae_SR_tunnukset();
    Vie_tasolle();
}

bool Tvl_hkl::Lue_GML(const QString &tied)
{
    FileName = tied;
    peruslohkoList.clear();
    TTikeLuku L = LueWFSGMLTiedosto(tied, TWFSLaji::Kasvulohkot);
    if (L.Tila != TTikeTila::OK) {
        NaytaTikeXMLVirhe(L);
        return false;
    }
    if (L.Lohkot.empty()) {
        eiLohkoja(tied);
        return false;
    }
    for (Tperuslohko &p : L.Lohkot)
        for (int i = 0; i < p.ylimaaraiset; ++i)
            Msg_XML_Ylimaarainen_Reunaviiva(p.peruslohkonimi);
    peruslohkoList = std::move(L.Lohkot);
    return true;
}

void Tvl_hkl::Hae_SR_tunnukset()
{
    m_rivit.clear();
    if (!Asetus_Linkki) {
        Msg_PL_Tunnukset_Ei_Kytketa();
        return;
    }
    IDDELinkki &l = DDELinkki();
    if (!l.OpenDDE())
        return;
    KarttaIkkuna().ShowMessage(QStringLiteral("Hallinnon lohkojen nouto onnistui"));
    l.DDEviesti_nappi = false;
    l.SendDDE(TDDEEvent::KIRJOITAKASVULOHKOT, m_vuosi);
    if (!l.DDEviesti_nappi)
        return;
    m_rivit = Lue_SRKasvulohkot();
    for (Tperuslohko &p : peruslohkoList)
        if (const TSRKasvulohko *r = Hae_SRKasvulohko(m_rivit, p.peruslohkotunnus))
            p.srPeruslohkotunnus = r->Linkki;
}

std::vector<std::unique_ptr<TKuvio>> Tvl_hkl::Tee_alue(const QString &tunnus) const
{
    std::vector<std::unique_ptr<TKuvio>> kuviot;
    for (const Tperuslohko &L : peruslohkoList) {
        if (L.peruslohkotunnus != tunnus)
            continue;
        for (auto &k : RakennaRenkaat(L.alueList, TikePolitiikka(L)))
            kuviot.push_back(std::move(k));
    }
    return kuviot;
}

bool Tvl_hkl::Vie_tasolle()
{
    Taso = Hae_KL_taso();
    if (Taso < 0)
        return false;
    TTaso &T = *g_Tasot->Taso(Taso);
    std::vector<TKarttaNakyvyysUndoItem::Muutos> muutokset;
    QStringList puuttuvat;
    std::vector<TKuvio *> uudet;
    // The records of each identifier, in list order; each identifier is built once.
    QHash<QString, std::vector<const Tperuslohko *>> tietueet;
    for (const Tperuslohko &L : peruslohkoList)
        tietueet[L.peruslohkotunnus].push_back(&L);
    QSet<QString> tehdyt;
    for (const Tperuslohko &L : peruslohkoList) {
        if (tehdyt.contains(L.peruslohkotunnus))
            continue;
        tehdyt.insert(L.peruslohkotunnus);
        const TSRKasvulohko *r = Hae_SRKasvulohko(m_rivit, L.peruslohkotunnus);
        if (!r) {
            puuttuvat << L.peruslohkotunnus;
            continue;
        }
        for (const Tperuslohko *P : tietueet.value(L.peruslohkotunnus))
            for (const auto &k : RakennaRenkaat(P->alueList, TikePolitiikka(*P))) {
                TKuvio *TK2 = nullptr;
                if (Copy_HKL_to_KL(T, k.get(), TK2, P->pinta_ala, *r, false))
                    uudet.push_back(TK2);
            }
    }
    if (!uudet.empty()) {
        // The old parcels are hidden, not removed: the step can be undone and nothing that
        // refers to them is left dangling.
        for (const auto &k : T.Kuviot) {
            if (k->GetHide() || std::find(uudet.begin(), uudet.end(), k.get()) != uudet.end())
                continue;
            k->SetHide();
            muutokset.push_back({k.get(), true});
        }
        for (TKuvio *k : uudet)
            muutokset.push_back({k, false});
        const QString ennen = T.Data.Nimi;
        T.Data.Nimi = HKL_KL_TasonNimi(T.Data.Tyyppi, Tanaan());
        T.SetMuutos();
        g_UndoStack.Submit(std::make_unique<TKarttaNakyvyysUndoItem>(std::move(muutokset), &T, ennen, T.Data.Nimi));
        KarttaIkkuna().Update_TasoView();
        KarttaIkkuna().Invalidate();
    }
    if (!puuttuvat.isEmpty())
        KarttaIkkuna().ShowMessage(QStringLiteral("Seuraavia kasvulohkoja ei tuoda kartalle,\nkoska niitä ei löydy Sarkamosta:\n\n") +
                                   HKL_Puuttuvat(puuttuvat) +
                                   QStringLiteral("\n\nNouda tarvittaessa hallinnon lohkotiedot ensin Sarkamoon."));
    return !uudet.empty();
}
