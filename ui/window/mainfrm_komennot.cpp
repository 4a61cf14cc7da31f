/*
 * Carries out the commands of the figure popups, the info pages and the menus.
 * Liita_Valikkokomennot makes the shared dialogs and connects the signals once; from then on a
 * popup item takes the figure in g_Kartta->TK at the moment of the click, and an edit on an info
 * page takes g_Kartta->DataTK. A typical edit reads the old values, runs a modal dialog, writes
 * the new values into the figure, marks the figure and its layer changed, submits an undo item
 * with both sets of values and asks for a repaint. The tool items change no figure themselves but
 * hand it to g_Tools. Both figure pointers can be null, so the commands test them first.
 */
#include "ui/window/mainfrm_komennot.h"

#include "model/vl_kuviot.h"
#include "model/vl_kuviot_PTLA.h"
#include "model/vl_kuvio_tyyppi_viiva.h"
#include "model/vl_state.h"
#include "model/vl_tasot.h"
#include "model/vl_Undo.h"
#include "model/vl_undo_kartta.h"
#include "model/vl_viestit.h"
#include "platform/vl_format.h"
#include "platform/vl_messagedlg.h"
#include "platform/vl_paths.h"
#include "ui/dialogs/vl_AboutFrm.h"
#include "ui/dialogs/vl_aluetyyppi_valintaFrm.h"
#include "ui/dialogs/vl_dialogisauma.h"
#include "ui/dialogs/vl_koordinaattiFrm.h"
#include "ui/dialogs/vl_Piste_ValintaFrm.h"
#include "ui/dialogs/vl_startup.h"
#include "ui/dialogs/vl_TekstiMuokkausFrm.h"
#include "ui/dialogs/vl_viivatyyppi_valintaFrm.h"
#include "ui/tools/vl_tool.h"
#include "ui/view/vl_kartta.h"
#include "ui/window/mainfrm.h"

#include <QAction>
#include <QCheckBox>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QUrl>

TIkkunaKomennot IkkunaKomennot;
std::function<bool(const QUrl &)> OhjeenAvaaja;


namespace {

// The window's own dialogs, made once with the window.
struct TValikkoDialogit {
    QPointer<TkoordinaattiForm> Koordinaatit;
    QPointer<TAboutBox> Tietoja;
};
TValikkoDialogit g_dialogit;

// The one dialog of its kind: made with the window when missing.
template <class T> T &dialogi(T *&p, QWidget *w)
{
    if (!p)
        p = new T(w);
    return *p;
}
// For dialogs held by QPointer, which turns null when the window deletes its children, so a later
// call makes a new dialog instead of using a deleted one. The raw-pointer form above relies on the
// pointer being cleared when its dialog goes.
template <class T> T &dialogi(QPointer<T> &p, QWidget *w)
{
    if (!p)
        p = new T(w);
    return *p;
}

QString kiintea(long double x) { return vl::formatFixed(x, 2); }

// Runs a hook that another module fills. Calling an empty std::function would throw, so an unset
// hook leads to the message instead.
void kutsu(const std::function<void()> &f)
{
    if (f)
        f();
    else
        IkkunaEiSaatavilla();
}

void piirra()
{
    if (g_Kartta)
        g_Kartta->Invalidate();
}

// The figure and the layer that holds it marked changed, so that it is saved and the close
// question asks about it.
void merkitseMuuttunut(TKuvio *k)
{
    if (!k)
        return;
    k->SetMuutos(true);
    if (!g_Tasot)
        return;
    // The layer is found by comparing addresses through all layers, and the search stops at the
    // first holder. A figure that no layer holds gets only its own change mark.
    for (const auto &t : g_Tasot->TasoList)
        for (const auto &kuvio : t->Kuviot)
            if (kuvio.get() == k) {
                t->SetMuutos();
                return;
            }
}

// An area of type 999. VariKomento and alueTyyppi refuse to change such a figure and show a
// message instead.
bool pohjaAlue(TKuvio *k) { return k->edit_o_area_yn() && k->o_type_get() == 999; }

void pisteTyyppi(TVL4 &w, TKuvio *k)
{
    Tvl_Piste_ValintaForm &d = dialogi(vl_Piste_ValintaForm, &w);
    const int vanha = k->o_type_get();
    // The dialog is reused between calls, so the figure's type is set before each showing;
    // otherwise the choice made for the previous figure would still be there.
    d.SetTyyppi(vanha);
    vl::NaytaDialogi(d);
    if (!d.YN_OK || d.PisteType <= 0) // nothing pressed: the type stays
        return;
    k->o_type_set(d.PisteType);
    merkitseMuuttunut(k);
    // The undo item has places for type, line size and double-line width, old and new. Points and
    // areas have only a type, so the other places are zero.
    g_UndoStack.Submit(std::make_unique<TKarttaKuvioTyyppiUndoItem>(k, vanha, 0, 0, d.PisteType, 0, 0, udPisteTyyppiEdit));
    piirra();
}

void naytepisteenFontti(TVL4 &w, TKuvio *k)
{
    // A figure without a font of its own starts from a default TFont.
    TFont fontti;
    if (const TFont *f = k->o_font_get())
        fontti = *f;
    QFont q = fontti.toQFont();
    if (vl::ValitseFontti(q, &w)) {
        const TFont uusi = TFont::fromQFont(q, fontti.Color);
        // Only name, size and style are taken from the chooser, field by field, so whatever else
        // fontti holds, such as its colour, stays as it was.
        fontti.Name = uusi.Name;
        fontti.Size = uusi.Size;
        fontti.Style = uusi.Style;
    }
    k->o_font_set(fontti);
    piirra();
}

void tekstinMuokkaus(TVL4 &w, TKuvio *k)
{
    Tvl_TekstiMuokkausForm d(&w);
    TFont vanhaFontti;
    if (const TFont *f = k->o_font_get())
        vanhaFontti = *f;
    QFont fontti = vanhaFontti.toQFont();
    // The dialog works on this local QFont through the pointer, so the chosen font is read from
    // fontti after the dialog closes. The variable must stay alive while the dialog runs.
    d.Font = &fontti;
    const QString vanhaTeksti = k->o_text_get();
    d.TextEdit->setText(vanhaTeksti);
    if (vl::NaytaDialogi(d) != QDialog::Accepted)
        return;
    // The QFont does not carry the colour, so the old colour is passed along to the new TFont.
    TFont uusi = TFont::fromQFont(fontti, vanhaFontti.Color);
    const QString uusiTeksti = d.TextEdit->text();
    k->o_font_set(uusi);
    k->o_text_set(uusiTeksti);
    merkitseMuuttunut(k);
    // Font and text go into one undo item, so a single undo takes both back.
    g_UndoStack.Submit(
        std::make_unique<TKarttaTextUndoItem>(k, vanhaFontti, vanhaTeksti, uusi, uusiTeksti, udTextEdit));
    piirra();
}

void viivaTyyppi(TVL4 &w, TKuvio *k)
{
    Tvl_viivatyyppi_valintaform &d = dialogi(vl_viivatyyppi_valintaform, &w);
    // The size and the double-line width live in the line's parameters. A figure whose parameters
    // are of another kind is left alone.
    auto *vp = dynamic_cast<TViivaParam *>(k->o_param_get());
    if (!vp)
        return;
    // The old values are copied out before anything is written, because vp points into the figure
    // and may not show the old parameters after o_param_set.
    const int vanhaTyyppi = k->o_type_get();
    const int vanhaKoko = vp->ViivaKoko;
    const long double vanhaLeveys = vp->KaksoisviivaLeveys;
    d.SetViivaTyyppi(vanhaTyyppi);
    d.SetLeveysIndeksi(vanhaKoko);
    d.Kaksoisviiva_leveys_edit->setText(kiintea(vanhaLeveys));
    if (vl::NaytaDialogi(d) != QDialog::Accepted)
        return;
    // Works on a copy, so the figure keeps its parameters untouched until the dialog is accepted
    // and everything has been read from it.
    TViivaParam uusi = *vp;
    // A group with nothing chosen keeps what the line has.
    uusi.ViivaKoko = d.LeveysIndeksi() < 0 ? vanhaKoko : d.LeveysIndeksi();
    // CommaToPoint runs before the conversion, so a width typed as 1,5 is read like 1.5.
    uusi.KaksoisviivaLeveys = TextToFloatOrZero(CommaToPoint(d.Kaksoisviiva_leveys_edit->text()));
    const int uusiTyyppi = d.ViivaTyyppi() < 0 ? vanhaTyyppi : d.ViivaTyyppi();
    k->o_param_set(uusi);
    k->o_type_set(uusiTyyppi);
    merkitseMuuttunut(k);
    g_UndoStack.Submit(std::make_unique<TKarttaKuvioTyyppiUndoItem>(k, vanhaTyyppi, vanhaKoko, vanhaLeveys, uusiTyyppi,
                                                                    uusi.ViivaKoko, uusi.KaksoisviivaLeveys,
                                                                    udViivaTyyppiEdit));
    piirra();
}

void alueTyyppi(TVL4 &w, TKuvio *k)
{
    // Tested before the dialog is made or shown, so the user is told at once that this type is
    // fixed.
    if (pohjaAlue(k)) {
        Msg_PL_Tyyppi_Ei_Muuteta();
        return;
    }
    Tvl_aluetyyppi_valintaform &d = dialogi(vl_aluetyyppi_valintaform, &w);
    const int vanha = k->o_type_get();
    d.SetItemIndex(vanha);
    vl::NaytaDialogi(d);
    // Zero is a valid area type here, unlike in pisteTyyppi, where the chosen type must be above
    // zero.
    if (!d.YN_OK || d.AlueTyyppi < 0)
        return;
    k->o_type_set(d.AlueTyyppi);
    merkitseMuuttunut(k);
    g_UndoStack.Submit(std::make_unique<TKarttaKuvioTyyppiUndoItem>(k, vanha, 0, 0, d.AlueTyyppi, 0, 0, udAlueTyyppiEdit));
    piirra();
}

// The popup's tool items: the tool takes the figure and acts on the next left press.
void tyokalulle(TVL4 &w, TDrawingToolList t, TKuvio *k)
{
    if (!g_Tools || !k || !g_Kartta)
        return;
    // The tool is chosen first and then given the layer under edit and the figure, so that both
    // reach the tool that will use them.
    g_Tools->SetTool(t);
    g_Tools->SetTaso(w.MuokkausTaso());
    g_Tools->SetKuvio(g_Kartta->Canvas(), k);
}

// Read when an item is clicked, not when it is connected, so each command gets the figure of the
// latest right press. Null when there is no view.
TKuvio *popupKuvio() { return g_Kartta ? g_Kartta->TK : nullptr; }

} // namespace

void IkkunaEiSaatavilla()
{
    Msg_Huomio(QStringLiteral("Tämä ikkuna ei ole vielä käytettävissä tässä versiossa."),
           QStringLiteral("Detta fönster är inte ännu tillgängligt i den här versionen."));
}

// ---------------------------------------------------------------------------------------------
// Popup commands

void TyyppiTekstiKomento(TVL4 &w, TKuvio *k)
{
    if (!k)
        return;
    // The first kind that matches decides, so the order of the tests matters for a figure that
    // answers yes to more than one. A figure of no listed kind is left as it is.
    if (k->edit_o_point_yn())
        pisteTyyppi(w, k);
    else if (k->edit_o_point_line_yn())
        naytepisteenFontti(w, k);
    else if (k->edit_o_text_yn())
        tekstinMuokkaus(w, k);
    else if (k->edit_o_polyline_yn())
        viivaTyyppi(w, k);
    else if (k->edit_o_area_yn())
        alueTyyppi(w, k);
}

void VariKomento(TVL4 &w, TKuvio *k)
{
    if (!k)
        return;
    if (pohjaAlue(k)) {
        Msg_PL_Vari_Ei_Muuteta();
        return;
    }
    // The colour goes into the chooser as the starting value and comes back through the same
    // variable; a cancel returns before the figure is touched.
    TColor c = k->o_color_get();
    if (!vl::ValitseVari(c, &w))
        return;
    k->o_color_set(c);
    merkitseMuuttunut(k);
    piirra();
}

void AnnaKoordinaatitKomento(TVL4 &w, TKuvio *k)
{
    // There must be a part under edit, since the coordinates shown and changed are those of its
    // selected vertex.
    if (!k || !k->o_edit_get())
        return;
    TkoordinaattiForm &d = dialogi(g_dialogit.Koordinaatit, &w);
    const bool muutos = k->GetMuutos(); // reading the vertex marks the figure; only a move may
    XYZ_Type vanha;
    k->o_point_xy_get(vanha);
    k->Muutos = muutos;
    d.Aseta(vanha);
    if (vl::NaytaDialogi(d) != QDialog::Accepted)
        return;
    XYZ_Type uusi = d.Piste();
    // Only the coordinates come from the dialog; the vertex keeps its old T.
    uusi.T = vanha.T;
    // A zero in either coordinate counts as not given: X 0 with any Y leaves the figure where it
    // was, and no undo item is made.
    if (uusi.X == 0 || uusi.Y == 0)
        return;
    k->move(vanha, uusi);
    k->SetXYZ(uusi);
    merkitseMuuttunut(k);
    g_UndoStack.Submit(std::make_unique<TKarttaEditUndoItem>(k, vanha, uusi, udEdit));
    piirra();
}

void PoistaKokonaanKomento(TVL4 &w, TKuvio *k)
{
    (void)w;
    if (!k)
        return;
    // The figure is hidden, not erased. It stays in its layer's list, so the pointer kept by the
    // undo item still leads to it.
    k->SetHide();
    merkitseMuuttunut(k);
    g_UndoStack.Submit(std::make_unique<TKarttaPoistaUndoItem>(k, udPoista));
    piirra();
}

void PoistaNaytepisteKomento(TVL4 &w, TKuvio *k)
{
    (void)w;
    if (!k)
        return;
    k->SetHide();
    merkitseMuuttunut(k);
    piirra();
}

// ---------------------------------------------------------------------------------------------
// The growth-parcel info page

QString PA_teksti(long double ha) { return kiintea(ha) + QStringLiteral(" ha"); }

QString SK_ala_teksti(long double m2)
{
    // The limit is 1000, not 10000: 1500 is divided by 10000 and shown as 0.15 in hectares, while
    // exactly 1000 is still shown in whole square metres.
    if (m2 > 1000)
        return kiintea(m2 / 10000) + QStringLiteral(" ha");
    return vl::formatFixed(m2, 0) + QStringLiteral(" m^2");
}

QString SK_pituus_teksti(long double m) { return kiintea(m) + QStringLiteral(" m"); }

void TVL4::Set_KasvuData_tiedot(TKuvio *k, QPoint AP)
{
    if (!k)
        return;
    XYZ_Type p;
    // Only a hit inside the area fills the page; any other result leaves the texts as they are.
    // The hit search runs before o_edit_get, because the part read there is the one the search
    // selected.
    if (k->o_find(AP, p) != osui_Alueeseen)
        return;
    auto *a = dynamic_cast<TAreaData *>(k->o_edit_get());
    if (!a)
        return;
    PA_txt->setText(PA_teksti(a->GetAla()));
    SK_ala->setText(SK_ala_teksti(a->SK_ala));
    SK_pituus->setText(SK_pituus_teksti(a->SK_pituus));
}

// ---------------------------------------------------------------------------------------------
// Help

QString OhjeTiedosto(const QString &vl3Dir, bool ruotsi)
{
    return LiitaPolku(vl3Dir, ruotsi ? QStringLiteral("velmora_sve.chm") : QStringLiteral("velmora.chm"));
}

void AvaaOhje(const QString &tiedosto)
{
    // The converted path is used for the existence test, the URL and the messages, so the user is
    // told the very path that was tried.
    const QString polku = vl::localPath(tiedosto);
    if (!vl::fileExists(polku)) {
        Msg_Huomio(QStringLiteral("Ohjetiedostoa ei löydy: %1").arg(polku),
               QStringLiteral("Hjälpfilen hittades inte: %1").arg(polku));
        return;
    }
    const QUrl url = QUrl::fromLocalFile(polku);
    // An installed opener takes the place of the desktop's; in both cases false leads to the
    // message below.
    const bool avattu = OhjeenAvaaja ? OhjeenAvaaja(url) : QDesktopServices::openUrl(url);
    if (!avattu)
        Msg_Huomio(QStringLiteral("Ohjetiedostoa ei voitu avata: %1").arg(polku),
               QStringLiteral("Hjälpfilen kunde inte öppnas: %1").arg(polku));
}

// ---------------------------------------------------------------------------------------------
// Wiring

void Liita_Valikkokomennot(TVL4 &w)
{
    TVL4 *p = &w;
    // The dialogs are made once, with the window (each forgets itself when it goes).
    dialogi(vl_Piste_ValintaForm, p);
    dialogi(vl_aluetyyppi_valintaform, p);
    dialogi(vl_viivatyyppi_valintaform, p);
    dialogi(g_dialogit.Koordinaatit, p);
    dialogi(g_dialogit.Tietoja, p);

    // The window is the context object of the connections, so Qt drops them when the window is
    // destroyed and no handler runs with a dangling p.
    auto kun = [p](QAction *a, auto f) { QObject::connect(a, &QAction::triggered, p, f); };
    // The two popups work on the figure of the right press.
    kun(w.pmi_tyyppi_teksti, [p] { TyyppiTekstiKomento(*p, popupKuvio()); });
    kun(w.pmi_tekstin_fontti, [p] { TyyppiTekstiKomento(*p, popupKuvio()); });
    kun(w.pmi_vari, [p] { VariKomento(*p, popupKuvio()); });
    kun(w.pmi_vari2, [p] { VariKomento(*p, popupKuvio()); });
    kun(w.pmi_anna_koordinaatit, [p] { AnnaKoordinaatitKomento(*p, popupKuvio()); });
    kun(w.pmi_anna_koordinaatit2, [p] { AnnaKoordinaatitKomento(*p, popupKuvio()); });
    kun(w.pmi_siirra_kuvion_pistetta, [p] { tyokalulle(*p, dtOsaEdit, popupKuvio()); });
    kun(w.pmi_siirra_koko_kuviota, [p] { tyokalulle(*p, dtEdit, popupKuvio()); });
    kun(w.pmi_siirra_naytepistetta, [p] { tyokalulle(*p, dtEdit, popupKuvio()); });
    kun(w.pmi_poista_piste, [p] { tyokalulle(*p, dtOsaPoista, popupKuvio()); });
    kun(w.pmi_siirra_viljavuuspalkkeja, [p] { tyokalulle(*p, dtKuvaEdit, popupKuvio()); });
    kun(w.pmi_poista_kokonaan, [p] { PoistaKokonaanKomento(*p, popupKuvio()); });
    kun(w.pmi_poista_naytepiste, [p] { PoistaNaytepisteKomento(*p, popupKuvio()); });
    // The sample-point popup's "Edellinen näkymä" does what the figure popup's does.
    kun(w.pmi_edellinen_nakyma2, [] {
        if (g_Kartta)
            g_Kartta->EdellinenNakymaPopup();
    });

    // Left-press rows 2 and 3 (the type and colour buttons, the "&Muokkaa" items) and the
    // growth-parcel info of row 1.
    if (g_Kartta && g_Kartta->Ikkuna() == p) {
        // A row that already has a command keeps it, so this wiring never replaces a handler
        // installed earlier. The rows are filled only when the view belongs to this window.
        if (auto *r = g_Kartta->Painallus(2); r && !r->Komento)
            r->Komento = [p](TKuvio *k, QPoint) { TyyppiTekstiKomento(*p, k); };
        if (auto *r = g_Kartta->Painallus(3); r && !r->Komento)
            r->Komento = [p](TKuvio *k, QPoint) { VariKomento(*p, k); };
        if (!g_Kartta->Komennot.KasvuData_tiedot)
            g_Kartta->Komennot.KasvuData_tiedot = [p](TKuvio *k, QPoint AP) { p->Set_KasvuData_tiedot(k, AP); };
    }

    // The info pages write into the figure they show.
    auto dataKuvio = [] { return g_Kartta ? g_Kartta->DataTK : nullptr; };
    // textEdited fires for typing but not for setText, so filling the page from a figure does not
    // mark that figure changed.
    for (QLineEdit *e : {w.PisteSelite, w.ViivaSelite})
        QObject::connect(e, &QLineEdit::textEdited, p, [dataKuvio](const QString &t) {
            if (TKuvio *k = dataKuvio()) {
                k->kuvioTunnus_set(t);
                merkitseMuuttunut(k);
                piirra();
            }
        });
    // clicked, unlike toggled, does not fire when the program sets the check, so showing another
    // figure's state writes nothing back.
    for (QCheckBox *c : {w.PisteData_SeliteNaytolle, w.ViivaData_SeliteNaytolle})
        QObject::connect(c, &QCheckBox::clicked, p, [dataKuvio](bool on) {
            if (TKuvio *k = dataKuvio()) {
                k->seliteNaytolle_set(on);
                merkitseMuuttunut(k);
                piirra();
            }
        });
    QObject::connect(w.PisteData_KorkeusNaytolle, &QCheckBox::clicked, p, [dataKuvio](bool on) {
        if (TKuvio *k = dataKuvio()) {
            k->korkeusNaytolle_set(on);
            merkitseMuuttunut(k);
            piirra();
        }
    });

    // Menus.
    kun(w.mmi_ohjelman_asetukset, [p] { p->NaytaAsetukset(AsetusSivu_Perus); });
    kun(w.mmi_velmora_asetukset, [p] { p->NaytaAsetukset(AsetusSivu_Perus); });
    // The hook is read at the click, so the module that owns the window may fill it after this
    // wiring has run.
    kun(w.mmi_kokokartta_naytolla, [] { kutsu(IkkunaKomennot.NakymaIkkuna); });
    kun(w.mmi_ohje2, [p] { AvaaOhje(OhjeTiedosto(p->State ? p->State->VL3_DIR : QString(), Kieli_Ruotsi)); });
    QObject::connect(w.OhjeetButton, &QToolButton::clicked, p,
                     [p] { AvaaOhje(OhjeTiedosto(p->State ? p->State->VL3_DIR : QString(), false)); });
    kun(w.mmi_tietoja_ohjelmasta, [p] { vl::NaytaDialogi(dialogi(g_dialogit.Tietoja, p)); });
}
