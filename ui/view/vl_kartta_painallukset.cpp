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

// A null button counts as up, so a row whose button the window lacks cannot match through it.
bool alas(const QToolButton *b) { return b && b->isChecked(); }
// These kind tests read k without a null check; vasenPainallus calls them after the search has
// returned a figure.
bool pkl(const TKuvio *k) { return k->CheckKuvioTyyppi_PKL(); }
bool pmk(const TKuvio *k) { return k->CheckKuvioTyyppi_PMK(); }
bool pl(const TKuvio *k) { return k->CheckKuvioTyyppi_PL(); }
bool mr(const TKuvio *k) { return k->CheckKuvioTyyppi_MR(); }
bool kl(const TKuvio *k) { return k->CheckKuvioTyyppi_KL(); }
bool eiPkl(const TKuvio *k) { return !k->CheckKuvioTyyppi_PKL(); }

} // namespace

// Builds the rows in the order they are tried, so a row placed earlier wins when two buttons are
// down at once. The lambdas stored in the rows outlive this function, so the helpers below capture
// their arguments by value, never by reference.
std::vector<TPainallusRivi> TKartta::LuoPainallukset()
{
    using H = TPainallusHaku;
    using P = TPainallus;
    // The condition reads the window's buttons; Nappi(m) is "the button m is down".
    auto nappi = [](QToolButton *TKarttaOhjaimet::*m) { return [m](const IKarttaPaaikkuna &w) { return alas(w.Ohjaimet.*m); }; };
    // For rows that two buttons share: either one being down is enough.
    auto jompi = [](QToolButton *TKarttaOhjaimet::*a, QToolButton *TKarttaOhjaimet::*b) {
        return [a, b](const IKarttaPaaikkuna &w) { return alas(w.Ohjaimet.*a) || alas(w.Ohjaimet.*b); };
    };
    // Makes a handler that starts tool t on the figure the search found, at the pressed point.
    auto tyokalu = [](TDrawingToolList t) {
        return [t](P &p) { p.Kartta.aloitaTyokalu(p.C, t, p.K, p.AP); };
    };
    // Reads the Komento slot at press time, not when the table is built, so a module can fill it
    // later. While the slot is empty the press does nothing.
    auto komento = [](P &p) {
        if (p.Rivi.Komento)
            p.Rivi.Komento(p.K, p.AP);
    };
    // kysy is one of the message functions that ask the user; the figure is deleted on mrYes, and
    // another answer leaves it as it is.
    auto poistaKysyen = [](int (*kysy)()) {
        return [kysy](P &p) {
            if (kysy() == mrYes)
                p.Kartta.poistaKuvio(p.K);
        };
    };
    // Stores the type number of the layer LoytoTaso() gives, as decimal text. It is called inside
    // the handlers, thus after the hit search of the same press.
    auto vuosi = [] {
        DDELinkki().DDEviesti_vuosi = QString::number(KarttaTasot().TasoTyyppi(KarttaTasot().LoytoTaso()));
    };
    // Splitting rows: the message text is set and the button released before the tool starts.
    // tyyppi is handed on to the tool, 1 from row 14 and 2 from row 15.
    auto jako = [vuosi](QToolButton *TKarttaOhjaimet::*b, int tyyppi) {
        return [vuosi, b, tyyppi](P &p) {
            vuosi();
            p.Kartta.vapauta(p.W.Ohjaimet.*b);
            p.Kartta.aloitaTyokalu(p.C, dtLisaaPKL, p.K, p.AP, tyyppi);
        };
    };
    // Same order as jako, but with the dtKLTunnusPKL tool.
    auto tunnus = [vuosi](QToolButton *TKarttaOhjaimet::*b, int tyyppi) {
        return [vuosi, b, tyyppi](P &p) {
            vuosi();
            p.Kartta.vapauta(p.W.Ohjaimet.*b);
            p.Kartta.aloitaTyokalu(p.C, dtKLTunnusPKL, p.K, p.AP, tyyppi);
            // With type 1 (row 17) the tool is switched off as soon as it has been started; with
            // type 2 (row 18) it stays on for the next press.
            if (tyyppi == 1)
                g_Tools->SetTool(dtNone);
        };
    };
    // Only reads the menu flag. Clearing it is left to vasenPainallus, which needs the same member
    // again in the row's third column; a row with the flag in its condition alone would fire on
    // each press.
    auto flag = [](bool IKarttaPaaikkuna::*f) { return [f](const IKarttaPaaikkuna &w) { return w.*f; }; };
    // Joins two conditions of different lambda types, hence the auto parameters; b is not
    // evaluated when a holds.
    auto tai = [](auto a, auto b) { return [a, b](const IKarttaPaaikkuna &w) { return a(w) || b(w); }; };

    std::vector<TPainallusRivi> r;
    // After the handler a row may carry three more values: the Komento slot, whether that slot
    // must be filled, and a function called when the search finds no figure. No kind test
    // (nullptr) means a figure of whatever kind is accepted.
    r.push_back({1, nappi(&TKarttaOhjaimet::ominaisuudet_kuvion_tiedot_Button), nullptr, H::Kaikki, nullptr,
                 [](P &p) { p.Kartta.kuvionTiedot(p.K, p.AP); }});
    // The slot starts empty as {} and the true after it makes PuuttuvatPainallukset report the row
    // until a module fills it.
    r.push_back({2, tai(nappi(&TKarttaOhjaimet::TiedotTyyppiButton), flag(&IKarttaPaaikkuna::menu_cmd_Tyyppi)), &IKarttaPaaikkuna::menu_cmd_Tyyppi,
                 H::Kaikki, nullptr, komento, {}, true});
    r.push_back({3, tai(nappi(&TKarttaOhjaimet::TiedotVariButton), flag(&IKarttaPaaikkuna::menu_cmd_Vari)), &IKarttaPaaikkuna::menu_cmd_Vari, H::Kaikki,
                 nullptr, komento, {}, true});
    // Deletes at once, without the question that rows 31, 32, 40 and 41 ask first.
    r.push_back({4, tai(jompi(&TKarttaOhjaimet::PoistaKokoButton, &TKarttaOhjaimet::VAPoistaKokoButton), flag(&IKarttaPaaikkuna::menu_cmd_PoistaKoko)),
                 &IKarttaPaaikkuna::menu_cmd_PoistaKoko, H::Muokkaustaso, eiPkl, [](P &p) { p.Kartta.poistaKuvio(p.K); }});
    // Partial deletion also leaves out texts and points, on top of the PKL figures that rows 4, 6,
    // 7 and 8 refuse.
    r.push_back({5, tai(nappi(&TKarttaOhjaimet::PoistaOsaButton), flag(&IKarttaPaaikkuna::menu_cmd_PoistaOsa)), &IKarttaPaaikkuna::menu_cmd_PoistaOsa,
                 H::Muokkaustaso,
                 [](const TKuvio *k) {
                     return !k->CheckKuvioTyyppi_PKL() && !k->CheckKuvioTyyppi_TEKSTI() && !k->CheckKuvioTyyppi_PISTE();
                 },
                 tyokalu(dtOsaPoista)});
    r.push_back({6, tai(jompi(&TKarttaOhjaimet::EditKokoButton, &TKarttaOhjaimet::VAEditPisteButton), flag(&IKarttaPaaikkuna::menu_cmd_SiirraKoko)),
                 &IKarttaPaaikkuna::menu_cmd_SiirraKoko, H::Muokkaustaso, eiPkl, tyokalu(dtEdit)});
    r.push_back({7, tai(nappi(&TKarttaOhjaimet::EditOsaButton), flag(&IKarttaPaaikkuna::menu_cmd_SiirraOsa)), &IKarttaPaaikkuna::menu_cmd_SiirraOsa,
                 H::Muokkaustaso, eiPkl, tyokalu(dtOsaEdit)});
    r.push_back({8, nappi(&TKarttaOhjaimet::VAEditKuvaButton), nullptr, H::Muokkaustaso, eiPkl, tyokalu(dtKuvaEdit)});
    r.push_back({9, nappi(&TKarttaOhjaimet::VAEditNayteButton), nullptr, H::Muokkaustaso,
                 [](const TKuvio *k) { return k->CheckKuvioTyyppi_VILJPISTE(); }, komento, {}, true});
    // H::Ei skips the search, so p.K is null here and the handler must not use it.
    r.push_back({10, nappi(&TKarttaOhjaimet::BMEditKokoButton), nullptr, H::Ei, nullptr,
                 [](P &p) { p.Kartta.nykyinenTyokalu(p.C, p.AP); }});
    // 11, 12: the tool first, then the figure with a base-parcel graph at the point.
    auto suojakaista = [](P &p) {
        // The tool gets the press whether or not there is a figure under it.
        if (g_Tools->MouseDown(p.C, p.AP) == teReDraw)
            p.Kartta.Invalidate();
        // The search is made by hand because a search in the row itself would end the press on a
        // miss, before the tool had seen it. A miss here just leaves the tool without a new
        // figure.
        if (TKuvio *k = p.Hae(true); k && k->CheckKuvioTyyppi_PKL())
            g_Tools->SetKuvio(p.C, k);
    };
    r.push_back({11, nappi(&TKarttaOhjaimet::SKLisaaKierraButton), nullptr, H::Ei, nullptr, suojakaista});
    r.push_back({12, nappi(&TKarttaOhjaimet::SKPoistaKierraButton), nullptr, H::Ei, nullptr, suojakaista});
    // The reverse order of rows 11 and 12: the figure is set first, so the tool already has it
    // when MouseDown runs.
    r.push_back({13, nappi(&TKarttaOhjaimet::MittaaAsetaEtaisyysButton), nullptr, H::Muokkaustaso, nullptr, [](P &p) {
                     g_Tools->SetKuvio(p.C, p.K);
                     if (g_Tools->MouseDown(p.C, p.AP) == teReDraw)
                         p.Kartta.Invalidate();
                 }});
    r.push_back({14, nappi(&TKarttaOhjaimet::PKLJakoButton), nullptr, H::Muokkaustaso, pkl, jako(&TKarttaOhjaimet::PKLJakoButton, 1)});
    r.push_back({15, nappi(&TKarttaOhjaimet::PMKJakoButton), nullptr, H::Muokkaustaso, pmk, jako(&TKarttaOhjaimet::PMKJakoButton, 2)});
    // This search is not limited to the edit layer, so the handler itself has to check that an
    // edit layer is chosen.
    r.push_back({16, jompi(&TKarttaOhjaimet::PKLPL_to_KLButton, &TKarttaOhjaimet::PMKMR_to_MKButton), nullptr, H::Kaikki,
                 [](const TKuvio *k) { return k->CheckKuvioTyyppi_PL() || k->CheckKuvioTyyppi_MR(); },
                 [komento](P &p) {
                     // A negative layer number means none is chosen: the user gets a message and
                     // the command is not run.
                     if (p.Kartta.muokkausTaso() < 0)
                         Msg_Lisaystaso_Ei_Valittu();
                     else
                         komento(p);
                     // Both buttons are released, since the row doesn't know which was down, and
                     // also after the message. If the search misses or finds another kind, the
                     // handler is not reached and they stay down.
                     p.Kartta.vapauta(p.W.Ohjaimet.PKLPL_to_KLButton);
                     p.Kartta.vapauta(p.W.Ohjaimet.PMKMR_to_MKButton);
                 },
                 {}, true});
    // The message at the end is shown when no figure is hit. A hit on a figure of another kind
    // ends the press silently.
    r.push_back({17, nappi(&TKarttaOhjaimet::PKLLisaaTunnusButton), nullptr, H::Muokkaustaso, pkl,
                 tunnus(&TKarttaOhjaimet::PKLLisaaTunnusButton, 1), {}, false, [] { Msg_Napsauta_KL_Tunnuspiste(); }});
    r.push_back({18, nappi(&TKarttaOhjaimet::PMKLisaaTunnusButton), nullptr, H::Muokkaustaso, pmk,
                 tunnus(&TKarttaOhjaimet::PMKLisaaTunnusButton, 2), {}, false, [] { Msg_Napsauta_KL_Tunnuspiste(); }});
    r.push_back({19, nappi(&TKarttaOhjaimet::PKLMuutaTiedotButton), nullptr, H::Muokkaustaso, pkl,
                 [](P &p) { p.K->SRW_KL_MuutaTiedot(p.AP); }});
    r.push_back({20, nappi(&TKarttaOhjaimet::PMKMuutaTiedotButton), nullptr, H::Muokkaustaso, pmk,
                 [](P &p) { p.K->SRW_MK_MuutaTiedot(p.AP); }});
    // The figure handles the edit itself; the map is then redrawn whatever the outcome.
    r.push_back({21, nappi(&TKarttaOhjaimet::PLMuutaTiedotButton), nullptr, H::Muokkaustaso, pl, [](P &p) {
                     p.K->SRW_PL_MuutaTiedot(p.AP);
                     p.Kartta.Invalidate();
                 }});
    r.push_back({22, nappi(&TKarttaOhjaimet::MRMuutaTiedotButton), nullptr, H::Muokkaustaso, mr, [](P &p) {
                     p.K->SRW_MR_MuutaTiedot(p.AP);
                     p.Kartta.Invalidate();
                 }});
    r.push_back({23, nappi(&TKarttaOhjaimet::PKLPoisViivaButton), nullptr, H::Muokkaustaso, pkl, tyokalu(dtPKLPoistaViiva)});
    // The PMK rows 24 and 26 use the same tools as the PKL rows 23 and 25; only the button and the
    // accepted kind differ.
    r.push_back({24, nappi(&TKarttaOhjaimet::PMKPoisViivaButton), nullptr, H::Muokkaustaso, pmk, tyokalu(dtPKLPoistaViiva)});
    r.push_back({25, nappi(&TKarttaOhjaimet::PKLPoisPisteButton), nullptr, H::Muokkaustaso, pkl, tyokalu(dtPKLPoistaPiste)});
    r.push_back({26, nappi(&TKarttaOhjaimet::PMKPoisPisteButton), nullptr, H::Muokkaustaso, pmk, tyokalu(dtPKLPoistaPiste)});
    r.push_back({27, jompi(&TKarttaOhjaimet::PKLSiirraButton, &TKarttaOhjaimet::PMKSiirraButton), nullptr, H::Muokkaustaso, pkl,
                 tyokalu(dtPKLEdit)});
    // Redraws only when the figure reports that a point was really removed.
    auto poistaTunnus = [](P &p) {
        if (p.K->PoistaTunnusPiste(p.AP))
            p.Kartta.Invalidate();
    };
    r.push_back({28, nappi(&TKarttaOhjaimet::PKLPoisTunnusButton), nullptr, H::Muokkaustaso, pkl, poistaTunnus});
    r.push_back({29, nappi(&TKarttaOhjaimet::PMKPoisTunnusButton), nullptr, H::Muokkaustaso, pmk, poistaTunnus});
    r.push_back({30, jompi(&TKarttaOhjaimet::PKLEditTunnusButton, &TKarttaOhjaimet::PMKEditTunnusButton), nullptr, H::Muokkaustaso, pkl,
                 [](P &p) {
                     if (p.K->EditTunnusPiste(p.AP))
                         p.Kartta.Invalidate();
                 }});
    // The question is passed as a function pointer and is asked at the press, once a figure of the
    // right kind has been found.
    r.push_back({31, nappi(&TKarttaOhjaimet::PKLpoiskokopeltoButton), nullptr, H::Muokkaustaso, pkl,
                 poistaKysyen(&Msg_Poistetaanko_Kaikki_KL)});
    r.push_back({32, nappi(&TKarttaOhjaimet::PMKpoiskokometsaButton), nullptr, H::Muokkaustaso, pmk,
                 poistaKysyen(&Msg_Poistetaanko_Kaikki_MK)});
    r.push_back({33, nappi(&TKarttaOhjaimet::PLSiirraButton), nullptr, H::Muokkaustaso, pl, tyokalu(dtPLEdit)});
    r.push_back({34, nappi(&TKarttaOhjaimet::MRSiirraButton), nullptr, H::Muokkaustaso, mr, tyokalu(dtPLEdit)});
    // When the point has been edited, the change is passed on through the figure's link before the
    // redraw is queued, so that render already sees it. Without an edit neither step runs.
    r.push_back({35, nappi(&TKarttaOhjaimet::PLEditTunnusButton), nullptr, H::Muokkaustaso, pl, [](P &p) {
                     if (p.K->EditTunnusPiste(p.AP)) {
                         KarttaTasot().Muuta_PL_tunnus_of_PKL(p.AP, p.K->kuvioLinkki_get());
                         p.Kartta.Invalidate();
                     }
                 }});
    // The MR counterpart of row 35, with the change going to the PMK side.
    r.push_back({36, nappi(&TKarttaOhjaimet::MREditTunnusButton), nullptr, H::Muokkaustaso, mr, [](P &p) {
                     if (p.K->EditTunnusPiste(p.AP)) {
                         KarttaTasot().Muuta_MR_tunnus_of_PMK(p.AP, p.K->kuvioLinkki_get());
                         p.Kartta.Invalidate();
                     }
                 }});
    // Like row 16 this serves two buttons and needs its slot filled, but it searches the edit
    // layer, so no layer check is made.
    r.push_back({37, jompi(&TKarttaOhjaimet::PLLisaaTunnusButton, &TKarttaOhjaimet::MRLisaaTunnusButton), nullptr, H::Muokkaustaso,
                 [](const TKuvio *k) { return k->CheckKuvioTyyppi_PL() || k->CheckKuvioTyyppi_MR(); },
                 [komento](P &p) {
                     // Unlike row 16, the buttons are released before the command, so they are
                     // already up while it runs, and come up even if the slot is empty.
                     p.Kartta.vapauta(p.W.Ohjaimet.PLLisaaTunnusButton);
                     p.Kartta.vapauta(p.W.Ohjaimet.MRLisaaTunnusButton);
                     komento(p);
                 },
                 {}, true});
    // Uses the same tool as row 5, but for PL figures only.
    r.push_back({38, nappi(&TKarttaOhjaimet::PLPoisButton), nullptr, H::Muokkaustaso, pl, tyokalu(dtOsaPoista)});
    r.push_back({39, nappi(&TKarttaOhjaimet::MRPoisButton), nullptr, H::Muokkaustaso, mr, tyokalu(dtOsaPoista)});
    r.push_back({40, nappi(&TKarttaOhjaimet::PLPoisLohkoButton), nullptr, H::Muokkaustaso, pl,
                 poistaKysyen(&Msg_Poistetaanko_PL)});
    r.push_back({41, nappi(&TKarttaOhjaimet::MRPoisLohkoButton), nullptr, H::Muokkaustaso, mr,
                 poistaKysyen(&Msg_Poistetaanko_MR)});
    // Rows 42 to 45 accept KL figures outside the edit layer too, and leave the work to the
    // figure.
    r.push_back({42, nappi(&TKarttaOhjaimet::SRviljavuusButton), nullptr, H::Kaikki, kl,
                 [](P &p) { p.K->SRW_KL_viljavuus(p.AP); }});
    r.push_back({43, nappi(&TKarttaOhjaimet::SRkasviButton), nullptr, H::Kaikki, kl, [](P &p) { p.K->SRW_KL_kasvi(p.AP); }});
    r.push_back({44, nappi(&TKarttaOhjaimet::SRsuunnitteluButton), nullptr, H::Kaikki, kl,
                 [](P &p) { p.K->SRW_KL_suunnittelu(p.AP); }});
    r.push_back({45, nappi(&TKarttaOhjaimet::SRtoteutetutButton), nullptr, H::Kaikki, kl,
                 [](P &p) { p.K->SRW_KL_toteutetut(p.AP); }});
    // Must stay last: its condition is always true, so a row added after it would never be
    // reached. It gives the press to the current tool when no button or flag claims it.
    r.push_back({46, [](const IKarttaPaaikkuna &) { return true; }, nullptr, H::Ei, nullptr,
                 [](P &p) { p.Kartta.nykyinenTyokalu(p.C, p.AP); }});
    return r;
}

// Finds a row by its number, not its position. The pointer refers into m_painallukset, so it is
// valid only while that vector is neither rebuilt nor resized. An unknown number, such as 47,
// gives null, which a caller must check before it uses the row.
TPainallusRivi *TKartta::Painallus(int nro)
{
    for (TPainallusRivi &r : m_painallukset)
        if (r.Nro == nro)
            return &r;
    return nullptr;
}

// Gives the address of the slot for each existing row, also for rows whose handler never calls it:
// a command put into row 10 would not run.
std::function<void(TKuvio *, QPoint)> *TKartta::PainallusKomento(int nro)
{
    TPainallusRivi *r = Painallus(nro);
    return r ? &r->Komento : nullptr;
}

// Lists row numbers in table order. Rows 2, 3, 9, 16 and 37 are built with an empty slot that must
// be filled, so they appear here until it is, although they have a handler.
QList<int> TKartta::PuuttuvatPainallukset() const
{
    QList<int> puuttuvat;
    for (const TPainallusRivi &r : m_painallukset)
        if (!r.Kasittelija || (r.KomentoTarpeen && !r.Komento))
            puuttuvat.push_back(r.Nro);
    return puuttuvat;
}

// Covers the separate slots in Komennot, not the table rows. The names are written out by hand, so
// a new slot shows up here only after a line is added for it.
QStringList TKartta::PuuttuvatKomennot() const
{
    QStringList puuttuvat;
    // tyhja is the negated slot, true while no function has been set.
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

// Searches at the pressed point and also records the result in the map's TK, so a miss clears the
// figure remembered from an earlier press.
TKuvio *TPainallus::Hae(bool muokkaustaso)
{
    TKuvio *k = nullptr;
    // On failure k is set back to null whatever the search left in it, so callers can test the
    // pointer alone.
    if (!KarttaTasot().EtsiKuvio(k, AP, muokkaustaso))
        k = nullptr;
    Kartta.TK = k;
    return k;
}

// Runs at most one row for each press: each path after the first matching condition ends in a
// return, so a press that misses its figure never falls through to the current tool in row 46.
void TKartta::vasenPainallus(TCanvas &C, QPoint AP)
{
    // The conditions read the window's buttons, so without a window the table can't be used and
    // the current tool takes the press.
    if (!Ikkuna()) {
        nykyinenTyokalu(C, AP);
        return;
    }
    IKarttaPaaikkuna &w = *Ikkuna();
    for (const TPainallusRivi &r : m_painallukset) {
        if (!r.Ehto(w))
            continue;
        // The flag is cleared before the search, so a menu command lasts for one press even if
        // that press hits nothing. If the row matched through its button and the flag is down, the
        // hint text is left alone.
        if (r.Lippu && w.*r.Lippu) {
            w.*r.Lippu = false;
            tyhjennaOhje();
        }
        // K starts as null and stays so for rows with H::Ei.
        TPainallus p{*this, w, C, AP, nullptr, r};
        if (r.Haku != TPainallusHaku::Ei) {
            p.K = p.Hae(r.Haku == TPainallusHaku::Muokkaustaso);
            if (!p.K) {
                // Only a complete miss calls this; the kind test below has no message of its own.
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
