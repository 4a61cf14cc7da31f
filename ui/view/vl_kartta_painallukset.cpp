// The view controller's left-press table: the first row whose condition holds handles a left
// press on the map.
//
// A row is (number, condition, one-shot flag, hit search, kinds, handler). The hit search runs
// before the handler; when it finds nothing, or a figure of another kind, the press is used up
// and nothing happens. A row whose handler is empty is missing: the press is used up, and the
// test of the table lists the row. Rows that run another module's command (the popup
// commands, the sample-number dialog, the copy into the edit layer, the identifier placing)
// have a Komento slot: that module fills the row in one place, e.g.
//     g_Kartta->Painallus(9)->Komento = [](TKuvio *k, QPoint AP) { ... };
// and a row with a handler of its own is filled by setting Kasittelija the same way.
#include "ui/view/vl_kartta.h"

#include "model/vl_global.h"
#include "model/vl_viestit.h"
#include "ui/tools/vl_tool.h"

#include <QToolButton>

namespace {

bool alas(const QToolButton *b) { return b && b->isChecked(); }
bool pkl(const TKuvio *k) { return k->CheckKuvioTyyppi_PKL(); }
bool pmk(const TKuvio *k) { return k->CheckKuvioTyyppi_PMK(); }
bool pl(const TKuvio *k) { return k->CheckKuvioTyyppi_PL(); }
bool mr(const TKuvio *k) { return k->CheckKuvioTyyppi_MR(); }
bool kl(const TKuvio *k) { return k->CheckKuvioTyyppi_KL(); }
bool eiPkl(const TKuvio *k) { return !k->CheckKuvioTyyppi_PKL(); }

} // namespace

std::vector<TPainallusRivi> TKartta::LuoPainallukset()
{
    using H = TPainallusHaku;
    using P = TPainallus;
    // The condition reads the window's buttons; Nappi(m) is "the button m is down".
    auto nappi = [](QToolButton *TVL4::*m) { return [m](const TVL4 &w) { return alas(w.*m); }; };
    auto jompi = [](QToolButton *TVL4::*a, QToolButton *TVL4::*b) {
        return [a, b](const TVL4 &w) { return alas(w.*a) || alas(w.*b); };
    };
    auto tyokalu = [](TDrawingToolList t) {
        return [t](P &p) { p.Kartta.aloitaTyokalu(p.C, t, p.K, p.AP); };
    };
    auto komento = [](P &p) {
        if (p.Rivi.Komento)
            p.Rivi.Komento(p.K, p.AP);
    };
    auto poistaKysyen = [](int (*kysy)()) {
        return [kysy](P &p) {
            if (kysy() == mrYes)
                p.Kartta.poistaKuvio(p.K);
        };
    };
    auto vuosi = [] {
        DDELinkki().DDEviesti_vuosi = QString::number(KarttaTasot().TasoTyyppi(KarttaTasot().LoytoTaso()));
    };
    auto jako = [vuosi](QToolButton *TVL4::*b, int tyyppi) {
        return [vuosi, b, tyyppi](P &p) {
            vuosi();
            p.Kartta.vapauta(p.W.*b);
            p.Kartta.aloitaTyokalu(p.C, dtLisaaPKL, p.K, p.AP, tyyppi);
        };
    };
    auto tunnus = [vuosi](QToolButton *TVL4::*b, int tyyppi) {
        return [vuosi, b, tyyppi](P &p) {
            vuosi();
            p.Kartta.vapauta(p.W.*b);
            p.Kartta.aloitaTyokalu(p.C, dtKLTunnusPKL, p.K, p.AP, tyyppi);
            if (tyyppi == 1)
                g_Tools->SetTool(dtNone);
        };
    };
    auto flag = [](bool TVL4::*f) { return [f](const TVL4 &w) { return w.*f; }; };
    auto tai = [](auto a, auto b) { return [a, b](const TVL4 &w) { return a(w) || b(w); }; };

    std::vector<TPainallusRivi> r;
    r.push_back({1, nappi(&TVL4::ominaisuudet_kuvion_tiedot_Button), nullptr, H::Kaikki, nullptr,
                 [](P &p) { p.Kartta.kuvionTiedot(p.K, p.AP); }});
    r.push_back({2, tai(nappi(&TVL4::TiedotTyyppiButton), flag(&TVL4::menu_cmd_Tyyppi)), &TVL4::menu_cmd_Tyyppi,
                 H::Kaikki, nullptr, komento, {}, true});
    r.push_back({3, tai(nappi(&TVL4::TiedotVariButton), flag(&TVL4::menu_cmd_Vari)), &TVL4::menu_cmd_Vari, H::Kaikki,
                 nullptr, komento, {}, true});
    r.push_back({4, tai(jompi(&TVL4::PoistaKokoButton, &TVL4::VAPoistaKokoButton), flag(&TVL4::menu_cmd_PoistaKoko)),
                 &TVL4::menu_cmd_PoistaKoko, H::Muokkaustaso, eiPkl, [](P &p) { p.Kartta.poistaKuvio(p.K); }});
    r.push_back({5, tai(nappi(&TVL4::PoistaOsaButton), flag(&TVL4::menu_cmd_PoistaOsa)), &TVL4::menu_cmd_PoistaOsa,
                 H::Muokkaustaso,
                 [](const TKuvio *k) {
                     return !k->CheckKuvioTyyppi_PKL() && !k->CheckKuvioTyyppi_TEKSTI() && !k->CheckKuvioTyyppi_PISTE();
                 },
                 tyokalu(dtOsaPoista)});
    r.push_back({6, tai(jompi(&TVL4::EditKokoButton, &TVL4::VAEditPisteButton), flag(&TVL4::menu_cmd_SiirraKoko)),
                 &TVL4::menu_cmd_SiirraKoko, H::Muokkaustaso, eiPkl, tyokalu(dtEdit)});
    r.push_back({7, tai(nappi(&TVL4::EditOsaButton), flag(&TVL4::menu_cmd_SiirraOsa)), &TVL4::menu_cmd_SiirraOsa,
                 H::Muokkaustaso, eiPkl, tyokalu(dtOsaEdit)});
    r.push_back({8, nappi(&TVL4::VAEditKuvaButton), nullptr, H::Muokkaustaso, eiPkl, tyokalu(dtKuvaEdit)});
    r.push_back({9, nappi(&TVL4::VAEditNayteButton), nullptr, H::Muokkaustaso,
                 [](const TKuvio *k) { return k->CheckKuvioTyyppi_VILJPISTE(); }, komento, {}, true});
    r.push_back({10, nappi(&TVL4::BMEditKokoButton), nullptr, H::Ei, nullptr,
                 [](P &p) { p.Kartta.nykyinenTyokalu(p.C, p.AP); }});
    // 11, 12: the tool first, then the figure with a base-parcel graph at the point.
    auto suojakaista = [](P &p) {
        if (g_Tools->MouseDown(p.C, p.AP) == teReDraw)
            p.Kartta.Invalidate();
        if (TKuvio *k = p.Hae(true); k && k->CheckKuvioTyyppi_PKL())
            g_Tools->SetKuvio(p.C, k);
    };
    r.push_back({11, nappi(&TVL4::SKLisaaKierraButton), nullptr, H::Ei, nullptr, suojakaista});
    r.push_back({12, nappi(&TVL4::SKPoistaKierraButton), nullptr, H::Ei, nullptr, suojakaista});
    r.push_back({13, nappi(&TVL4::MittaaAsetaEtaisyysButton), nullptr, H::Muokkaustaso, nullptr, [](P &p) {
                     g_Tools->SetKuvio(p.C, p.K);
                     if (g_Tools->MouseDown(p.C, p.AP) == teReDraw)
                         p.Kartta.Invalidate();
                 }});
    r.push_back({14, nappi(&TVL4::PKLJakoButton), nullptr, H::Muokkaustaso, pkl, jako(&TVL4::PKLJakoButton, 1)});
    r.push_back({15, nappi(&TVL4::PMKJakoButton), nullptr, H::Muokkaustaso, pmk, jako(&TVL4::PMKJakoButton, 2)});
    r.push_back({16, jompi(&TVL4::PKLPL_to_KLButton, &TVL4::PMKMR_to_MKButton), nullptr, H::Kaikki,
                 [](const TKuvio *k) { return k->CheckKuvioTyyppi_PL() || k->CheckKuvioTyyppi_MR(); },
                 [komento](P &p) {
                     if (p.Kartta.muokkausTaso() < 0)
                         Msg_Lisaystaso_Ei_Valittu();
                     else
                         komento(p);
                     p.Kartta.vapauta(p.W.PKLPL_to_KLButton);
                     p.Kartta.vapauta(p.W.PMKMR_to_MKButton);
                 },
                 {}, true});
    r.push_back({17, nappi(&TVL4::PKLLisaaTunnusButton), nullptr, H::Muokkaustaso, pkl,
                 tunnus(&TVL4::PKLLisaaTunnusButton, 1), {}, false, [] { Msg_Napsauta_KL_Tunnuspiste(); }});
    r.push_back({18, nappi(&TVL4::PMKLisaaTunnusButton), nullptr, H::Muokkaustaso, pmk,
                 tunnus(&TVL4::PMKLisaaTunnusButton, 2), {}, false, [] { Msg_Napsauta_KL_Tunnuspiste(); }});
    r.push_back({19, nappi(&TVL4::PKLMuutaTiedotButton), nullptr, H::Muokkaustaso, pkl,
                 [](P &p) { p.K->SRW_KL_MuutaTiedot(p.AP); }});
    r.push_back({20, nappi(&TVL4::PMKMuutaTiedotButton), nullptr, H::Muokkaustaso, pmk,
                 [](P &p) { p.K->SRW_MK_MuutaTiedot(p.AP); }});
    r.push_back({21, nappi(&TVL4::PLMuutaTiedotButton), nullptr, H::Muokkaustaso, pl, [](P &p) {
                     p.K->SRW_PL_MuutaTiedot(p.AP);
                     p.Kartta.Invalidate();
                 }});
    r.push_back({22, nappi(&TVL4::MRMuutaTiedotButton), nullptr, H::Muokkaustaso, mr, [](P &p) {
                     p.K->SRW_MR_MuutaTiedot(p.AP);
                     p.Kartta.Invalidate();
                 }});
    r.push_back({23, nappi(&TVL4::PKLPoisViivaButton), nullptr, H::Muokkaustaso, pkl, tyokalu(dtPKLPoistaViiva)});
    r.push_back({24, nappi(&TVL4::PMKPoisViivaButton), nullptr, H::Muokkaustaso, pmk, tyokalu(dtPKLPoistaViiva)});
    r.push_back({25, nappi(&TVL4::PKLPoisPisteButton), nullptr, H::Muokkaustaso, pkl, tyokalu(dtPKLPoistaPiste)});
    r.push_back({26, nappi(&TVL4::PMKPoisPisteButton), nullptr, H::Muokkaustaso, pmk, tyokalu(dtPKLPoistaPiste)});
    r.push_back({27, jompi(&TVL4::PKLSiirraButton, &TVL4::PMKSiirraButton), nullptr, H::Muokkaustaso, pkl,
                 tyokalu(dtPKLEdit)});
    auto poistaTunnus = [](P &p) {
        if (p.K->PoistaTunnusPiste(p.AP))
            p.Kartta.Invalidate();
    };
    r.push_back({28, nappi(&TVL4::PKLPoisTunnusButton), nullptr, H::Muokkaustaso, pkl, poistaTunnus});
    r.push_back({29, nappi(&TVL4::PMKPoisTunnusButton), nullptr, H::Muokkaustaso, pmk, poistaTunnus});
    r.push_back({30, jompi(&TVL4::PKLEditTunnusButton, &TVL4::PMKEditTunnusButton), nullptr, H::Muokkaustaso, pkl,
                 [](P &p) {
                     if (p.K->EditTunnusPiste(p.AP))
                         p.Kartta.Invalidate();
                 }});
    r.push_back({31, nappi(&TVL4::PKLpoiskokopeltoButton), nullptr, H::Muokkaustaso, pkl,
                 poistaKysyen(&Msg_Poistetaanko_Kaikki_KL)});
    r.push_back({32, nappi(&TVL4::PMKpoiskokometsaButton), nullptr, H::Muokkaustaso, pmk,
                 poistaKysyen(&Msg_Poistetaanko_Kaikki_MK)});
    r.push_back({33, nappi(&TVL4::PLSiirraButton), nullptr, H::Muokkaustaso, pl, tyokalu(dtPLEdit)});
    r.push_back({34, nappi(&TVL4::MRSiirraButton), nullptr, H::Muokkaustaso, mr, tyokalu(dtPLEdit)});
    r.push_back({35, nappi(&TVL4::PLEditTunnusButton), nullptr, H::Muokkaustaso, pl, [](P &p) {
                     if (p.K->EditTunnusPiste(p.AP)) {
                         KarttaTasot().Muuta_PL_tunnus_of_PKL(p.AP, p.K->kuvioLinkki_get());
                         p.Kartta.Invalidate();
                     }
                 }});
    r.push_back({36, nappi(&TVL4::MREditTunnusButton), nullptr, H::Muokkaustaso, mr, [](P &p) {
                     if (p.K->EditTunnusPiste(p.AP)) {
                         KarttaTasot().Muuta_MR_tunnus_of_PMK(p.AP, p.K->kuvioLinkki_get());
                         p.Kartta.Invalidate();
                     }
                 }});
    r.push_back({37, jompi(&TVL4::PLLisaaTunnusButton, &TVL4::MRLisaaTunnusButton), nullptr, H::Muokkaustaso,
                 [](const TKuvio *k) { return k->CheckKuvioTyyppi_PL() || k->CheckKuvioTyyppi_MR(); },
                 [komento](P &p) {
                     p.Kartta.vapauta(p.W.PLLisaaTunnusButton);
                     p.Kartta.vapauta(p.W.MRLisaaTunnusButton);
                     komento(p);
                 },
                 {}, true});
    r.push_back({38, nappi(&TVL4::PLPoisButton), nullptr, H::Muokkaustaso, pl, tyokalu(dtOsaPoista)});
    r.push_back({39, nappi(&TVL4::MRPoisButton), nullptr, H::Muokkaustaso, mr, tyokalu(dtOsaPoista)});
    r.push_back({40, nappi(&TVL4::PLPoisLohkoButton), nullptr, H::Muokkaustaso, pl,
                 poistaKysyen(&Msg_Poistetaanko_PL)});
    r.push_back({41, nappi(&TVL4::MRPoisLohkoButton), nullptr, H::Muokkaustaso, mr,
                 poistaKysyen(&Msg_Poistetaanko_MR)});
    r.push_back({42, nappi(&TVL4::SRviljavuusButton), nullptr, H::Kaikki, kl,
                 [](P &p) { p.K->SRW_KL_viljavuus(p.AP); }});
    r.push_back({43, nappi(&TVL4::SRkasviButton), nullptr, H::Kaikki, kl, [](P &p) { p.K->SRW_KL_kasvi(p.AP); }});
    r.push_back({44, nappi(&TVL4::SRsuunnitteluButton), nullptr, H::Kaikki, kl,
                 [](P &p) { p.K->SRW_KL_suunnittelu(p.AP); }});
    r.push_back({45, nappi(&TVL4::SRtoteutetutButton), nullptr, H::Kaikki, kl,
                 [](P &p) { p.K->SRW_KL_toteutetut(p.AP); }});
    r.push_back({46, [](const TVL4 &) { return true; }, nullptr, H::Ei, nullptr,
                 [](P &p) { p.Kartta.nykyinenTyokalu(p.C, p.AP); }});
    return r;
}

TPainallusRivi *TKartta::Painallus(int nro)
{
    for (TPainallusRivi &r : m_painallukset)
        if (r.Nro == nro)
            return &r;
    return nullptr;
}

QList<int> TKartta::PuuttuvatPainallukset() const
{
    QList<int> puuttuvat;
    for (const TPainallusRivi &r : m_painallukset)
        if (!r.Kasittelija || (r.KomentoTarpeen && !r.Komento))
            puuttuvat.push_back(r.Nro);
    return puuttuvat;
}

QStringList TKartta::PuuttuvatKomennot() const
{
    QStringList puuttuvat;
    auto lisaa = [&](bool tyhja, const char *nimi) {
        if (tyhja)
            puuttuvat.push_back(QLatin1String(nimi));
    };
    lisaa(!Komennot.KasvuData_tiedot, "KasvuData_tiedot");
    lisaa(!Komennot.ShapeTiedot, "ShapeTiedot");
    lisaa(!Komennot.Hae_PL, "Hae_PL");
    lisaa(!Komennot.ResetLinkkiDataInfo, "ResetLinkkiDataInfo");
    lisaa(!Komennot.ComboLinkkiChange, "ComboLinkkiChange");
    return puuttuvat;
}

TKuvio *TPainallus::Hae(bool muokkaustaso)
{
    TKuvio *k = nullptr;
    if (!KarttaTasot().EtsiKuvio(k, AP, muokkaustaso))
        k = nullptr;
    Kartta.TK = k;
    return k;
}

void TKartta::vasenPainallus(TCanvas &C, QPoint AP)
{
    if (!m_w) {
        nykyinenTyokalu(C, AP);
        return;
    }
    TVL4 &w = *m_w;
    for (const TPainallusRivi &r : m_painallukset) {
        if (!r.Ehto(w))
            continue;
        if (r.Lippu && w.*r.Lippu) {
            w.*r.Lippu = false;
            tyhjennaOhje();
        }
        TPainallus p{*this, w, C, AP, nullptr, r};
        if (r.Haku != TPainallusHaku::Ei) {
            p.K = p.Hae(r.Haku == TPainallusHaku::Muokkaustaso);
            if (!p.K) {
                if (r.EiOsumaa)
                    r.EiOsumaa();
                return;
            }
            if (r.Laji && !r.Laji(p.K))
                return;
        }
        if (r.Kasittelija)
            r.Kasittelija(p);
        return;
    }
}
