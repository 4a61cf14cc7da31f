/*
 * Builds the main window, wires its menus, buttons and panels, and takes it down again. The
 * constructor makes the form's controls, finishes them, connects commands and runs FormCreate,
 * which creates the shared objects and reads folders and settings in numbered steps that build on
 * each other. Tool buttons, menu items and tabs share a few operations that keep the chosen tool,
 * the pressed buttons and the guidance text in step. An application-wide event filter sees key
 * presses ahead of the widgets. Closing writes the layout to the settings and then asks whether
 * the window may go.
 */
#include "ui/window/mainfrm.h"
#include "ui/window/mainfrm_sivut.h"
#include "ui/window/mainfrm_kartat.h"
#include "ui/window/mainfrm_asetukset.h"
#include "ui/window/mainfrm_nakyma.h"
#include "ui/window/mainfrm_vienti.h"
#include "ui/window/mainfrm_komennot.h"

#include "exchange/vl_Passifrm.h"
#include "exchange/vl_vunoFrm.h"
#include "link/vl_hkl.h"
#include "link/vl_wfs.h"
#include "model/vl_asetukset.h"
#include "model/vl_global.h"
#include "model/vl_ohjeet.h"
#include "model/vl_state.h"
#include "model/vl_tasot.h"
#include "model/vl_Undo.h"
#include "model/vl_viestit.h"
#include "platform/vl_ini.h"
#include "platform/vl_keyboard.h"
#include "platform/vl_messagedlg.h"
#include "platform/vl_paths.h"
#include "platform/vl_tiedostodlg.h"
#include "ui/view/vl_kartta.h"
#include "ui/window/vl_kieli.h"
#include "ui/window/vl_kytkenta.h"
#include "ui/window/vl_linkki_ikkuna.h"
#include "ui/window/vl_ohjelmaoliot.h"
#include "ui/dialogs/vl_startup.h"
#include "ui/dialogs/vl_tike_xmlFrm.h"
#include "ui/tools/vl_tyokalunapit.h"

#include <QAction>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QStandardItemModel>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>

#include <cmath>

// Set at the start of the constructor and cleared by the destructor, but only while it still
// points to the window being destroyed.
TVL4 *VL4 = nullptr;
// Read in step 16 of FormCreate, which runs inside the constructor, so it has to be filled before
// the window is created.
QStringList VL4_Komentorivi;
// Hooks that the window calls when they are set; FormClose asks CanClose through it.
TKarttaToiminnot KarttaToiminnot;

namespace {

constexpr int kSplitterKoko = 8;     // width of an open splitter bar

} // namespace

using namespace vl_mainfrm;

// ---------------------------------------------------------------------------------------------
// TVL4: the designed window

TVL4::TVL4(QWidget *parent) : QMainWindow(parent)
{
    VL4 = this;
    setupUi(this);
    // Copies pointers that setupUi has just created, so it cannot run earlier.
    TaytaOhjaimet();
    // Binds the splitters to their panels and fills the button and label lists. The layout calls
    // below and FormCreate rely on that.
    ViimeisteleLomake();

    // Designed starting state: the wide bar, both side panels open.
    Speed_Panel->show();
    Suppea_panel->hide();
    Aseta_Vasen_Paneeli(200);
    Aseta_Kartat_Tasot(60, 120);

    // Installed on the application object, the filter gets the events of every widget, which is
    // how the window sees a key before the focused control does. The destructor removes it again.
    qApp->installEventFilter(this);
    LiitaKarttaKomennot();
    Liita_Karttakomennot(*this); // removal, maps folder, layer settings, height buttons
    Liita_Vientikomennot(*this); // older maps, shapefile export
    FormCreate();
    Liita_Valikkokomennot(*this); // popups, info pages, "&Näytä", "T&yökalut", "&Ohje"
    Liita_Asetuskomennot(*this);  // the settings, calibration and window-size dialogs
    Liita_Nakymakomennot(*this);  // the overview map, docked or in its own window
}

TVL4::~TVL4()
{
    // The link with the sibling programs (made last, right after the window), the wiring, then
    // the process-wide objects go before the window's controls.
    Lopeta_DDElinkki(this);
    // Torn down in the reverse of the order in FormCreate: the wiring was made on top of the
    // shared objects, so it goes before them.
    Kytkenta.reset();
    // State was obtained from Oliot, so the comparison is made while Oliot still exists. g_State
    // is cleared only if it was this window's state, which leaves one installed by someone else in
    // place.
    const bool omaState = g_State == State;
    Oliot.reset();
    if (omaState)
        g_State = nullptr;
    State = nullptr;
    qApp->removeEventFilter(this);
    // This pointer and the two below are withdrawn only when they name this window; one that has
    // since been handed to another object is left as it is.
    if (OhjePaneeli() == this)
        SetOhjePaneeli(nullptr);
    if (KarttaPaaikkuna() == this)
        InstallKarttaPaaikkuna(nullptr);
    if (VL4 == this)
        VL4 = nullptr;
}

// The controls the tools and the view controller work (IKarttaPaaikkuna).
void TVL4::TaytaOhjaimet()
{
    // A table of plain pointers to the form's own controls, which the window keeps owning. A field
    // added to the table has to be filled here as well, after setupUi.
    TKarttaOhjaimet &o = Ohjaimet;
    o.KarttaBox = KarttaBox;
    o.KokoKarttaBox = KokoKarttaBox;
    o.PystyScrollBar = PystyScrollBar;
    o.VaakaScrollBar = VaakaScrollBar;
    o.ComboLinkki = ComboLinkki;
    o.MKComboBox = MKComboBox;
    o.ZoomComboBox = ZoomComboBox;
    o.ListLohkot = ListLohkot;
    o.TasoView = TasoView;
    o.NaytaDataInfo = NaytaDataInfo;
    o.KasvuData = KasvuData;
    o.PisteData = PisteData;
    o.ViivaData = ViivaData;
    o.Param_Panel = Param_Panel;
    o.Alueentaso = Alueentaso;
    o.Mitta = Mitta;
    o.PisteX = PisteX;
    o.PisteY = PisteY;
    o.PisteZ = PisteZ;
    o.PisteenTaso = PisteenTaso;
    o.Status_Koordinaatit = Status_Koordinaatit;
    o.Status_Mitta = Status_Mitta;
    o.ViivaData_pituus_Label = ViivaData_pituus_Label;
    o.ViivaPituus = ViivaPituus;
    o.ViivanTaso = ViivanTaso;
    o.PisteSelite = PisteSelite;
    o.ViivaSelite = ViivaSelite;
    o.PisteData_KorkeusNaytolle = PisteData_KorkeusNaytolle;
    o.PisteData_SeliteNaytolle = PisteData_SeliteNaytolle;
    o.ViivaData_SeliteNaytolle = ViivaData_SeliteNaytolle;
    o.Kuva_PopupMenu = Kuva_PopupMenu;
    o.Kuvio_PopupMenu = Kuvio_PopupMenu;
    o.mmi_kartan_vierityspalkit = mmi_kartan_vierityspalkit;
    o.mmi_kokokartta_naytolla = mmi_kokokartta_naytolla;
    o.mmi_kumoa_toiminto = mmi_kumoa_toiminto;
    o.mmi_laajapainikevalikko = mmi_laajapainikevalikko;
    o.mmi_sarkamon_tiedot = mmi_sarkamon_tiedot;
    o.mmi_tee_uudelleen = mmi_tee_uudelleen;
    o.pmi_anna_koordinaatit = pmi_anna_koordinaatit;
    o.pmi_edellinen_nakyma = pmi_edellinen_nakyma;
    o.pmi_nayta_koko_kartta = pmi_nayta_koko_kartta;
    o.pmi_nayta_koko_kartta2 = pmi_nayta_koko_kartta2;
    o.pmi_pienenna_karttaa = pmi_pienenna_karttaa;
    o.pmi_pienenna_karttaa2 = pmi_pienenna_karttaa2;
    o.pmi_poista_kokonaan = pmi_poista_kokonaan;
    o.pmi_poista_piste = pmi_poista_piste;
    o.pmi_siirra_koko_kuviota = pmi_siirra_koko_kuviota;
    o.pmi_siirra_kuvion_pistetta = pmi_siirra_kuvion_pistetta;
    o.pmi_suurenna_karttaa = pmi_suurenna_karttaa;
    o.pmi_suurenna_karttaa2 = pmi_suurenna_karttaa2;
    o.pmi_tyyppi_teksti = pmi_tyyppi_teksti;
    o.pmi_vari = pmi_vari;
    o.AsetaBMPMittakaavaButton = AsetaBMPMittakaavaButton;
    o.BMEditKokoButton = BMEditKokoButton;
    o.EdellinenNakymaButton = EdellinenNakymaButton;
    o.EdellinenNakymaButton2 = EdellinenNakymaButton2;
    o.EditKokoButton = EditKokoButton;
    o.EditOsaButton = EditOsaButton;
    o.KokoKarttaButton = KokoKarttaButton;
    o.KokoKarttaButton2 = KokoKarttaButton2;
    o.KumoaButton = KumoaButton;
    o.LisaaPisteButton = LisaaPisteButton;
    o.MREditTunnusButton = MREditTunnusButton;
    o.MRLisaaTunnusButton = MRLisaaTunnusButton;
    o.MRMuodostaButton = MRMuodostaButton;
    o.MRMuutaTiedotButton = MRMuutaTiedotButton;
    o.MRPoisButton = MRPoisButton;
    o.MRPoisLohkoButton = MRPoisLohkoButton;
    o.MRSiirraButton = MRSiirraButton;
    o.MittaaAlaButton = MittaaAlaButton;
    o.MittaaAlaButton2 = MittaaAlaButton2;
    o.MittaaAsetaEtaisyysButton = MittaaAsetaEtaisyysButton;
    o.MittaaPituusButton = MittaaPituusButton;
    o.MittaaPituusButton2 = MittaaPituusButton2;
    o.PKLEditTunnusButton = PKLEditTunnusButton;
    o.PKLJakoButton = PKLJakoButton;
    o.PKLLisaaTunnusButton = PKLLisaaTunnusButton;
    o.PKLMuutaTiedotButton = PKLMuutaTiedotButton;
    o.PKLPL_to_KLButton = PKLPL_to_KLButton;
    o.PKLPoisPisteButton = PKLPoisPisteButton;
    o.PKLPoisTunnusButton = PKLPoisTunnusButton;
    o.PKLPoisViivaButton = PKLPoisViivaButton;
    o.PKLSiirraButton = PKLSiirraButton;
    o.PKLUusiButton = PKLUusiButton;
    o.PKLpoiskokopeltoButton = PKLpoiskokopeltoButton;
    o.PLEditTunnusButton = PLEditTunnusButton;
    o.PLLisaaTunnusButton = PLLisaaTunnusButton;
    o.PLMuodostaButton = PLMuodostaButton;
    o.PLMuutaTiedotButton = PLMuutaTiedotButton;
    o.PLPoisButton = PLPoisButton;
    o.PLPoisLohkoButton = PLPoisLohkoButton;
    o.PLSiirraButton = PLSiirraButton;
    o.PMKEditTunnusButton = PMKEditTunnusButton;
    o.PMKJakoButton = PMKJakoButton;
    o.PMKLisaaTunnusButton = PMKLisaaTunnusButton;
    o.PMKMR_to_MKButton = PMKMR_to_MKButton;
    o.PMKMuutaTiedotButton = PMKMuutaTiedotButton;
    o.PMKPoisPisteButton = PMKPoisPisteButton;
    o.PMKPoisTunnusButton = PMKPoisTunnusButton;
    o.PMKPoisViivaButton = PMKPoisViivaButton;
    o.PMKSiirraButton = PMKSiirraButton;
    o.PMKpoiskokometsaButton = PMKpoiskokometsaButton;
    o.PiirraButton = PiirraButton;
    o.PiirraButton2 = PiirraButton2;
    o.PoistaKokoButton = PoistaKokoButton;
    o.PoistaOsaButton = PoistaOsaButton;
    o.SKLisaaKierraButton = SKLisaaKierraButton;
    o.SKPoistaKierraButton = SKPoistaKierraButton;
    o.SRkasviButton = SRkasviButton;
    o.SRsuunnitteluButton = SRsuunnitteluButton;
    o.SRtoteutetutButton = SRtoteutetutButton;
    o.SRviljavuusButton = SRviljavuusButton;
    o.SiirraKarttaButton = SiirraKarttaButton;
    o.SpeedButton3 = SpeedButton3;
    o.SpeedButton4 = SpeedButton4;
    o.Tee_uudelleenButton = Tee_uudelleenButton;
    o.TiedotTyyppiButton = TiedotTyyppiButton;
    o.TiedotVariButton = TiedotVariButton;
    o.VAEditKuvaButton = VAEditKuvaButton;
    o.VAEditNayteButton = VAEditNayteButton;
    o.VAEditPisteButton = VAEditPisteButton;
    o.VAPoistaKokoButton = VAPoistaKokoButton;
    o.ZoomMiinusButton = ZoomMiinusButton;
    o.ZoomMiinusButton2 = ZoomMiinusButton2;
    o.ZoomPlusButton = ZoomPlusButton;
    o.ZoomPlusButton2 = ZoomPlusButton2;
    o.Zoom_no_Button = Zoom_no_Button;
    o.Zoom_no_Button2 = Zoom_no_Button2;
    o.Zoom_nv_Button = Zoom_nv_Button;
    o.Zoom_nv_Button2 = Zoom_nv_Button2;
    o.ominaisuudet_kuvion_tiedot_Button = ominaisuudet_kuvion_tiedot_Button;
}

// What the form cannot hold: icons, the splitters' panels, the status bar's panels, the map
// tree's header, controls hidden at the start, and the window's own commands.
void TVL4::ViimeisteleLomake()
{
    // A menu and its action in the parent menu are separate objects. Naming the action after the
    // menu makes it possible to look it up: the action of mmi_toiminnot becomes
    // mmi_toiminnot_item.
    for (QMenu *m : findChildren<QMenu *>())
        m->menuAction()->setObjectName(m->objectName() + QStringLiteral("_item"));
    // Hiding the menu's action takes the whole submenu out of the menu bar.
    mmi_toiminnot->menuAction()->setVisible(false);

    // Pairs of object name and standard icon. The wide and the narrow bar have separate buttons,
    // so a command found in both has two rows, such as ZoomPlusButton and ZoomPlusButton2.
    static const struct {
        const char *nappi;
        QStyle::StandardPixmap kuvake;
    } kuvakkeet[] = {
        {"KarttaAsetuksetButton", QStyle::SP_DirOpenIcon},
        {"TasonAsetuksetButton", QStyle::SP_FileDialogDetailedView},
        {"TalletaButton", QStyle::SP_DialogSaveButton},
        {"TulostaButton", QStyle::SP_FileIcon},
        {"KumoaButton", QStyle::SP_ArrowBack},
        {"Tee_uudelleenButton", QStyle::SP_ArrowForward},
        {"ZoomPlusButton", QStyle::SP_TitleBarMaxButton},
        {"ZoomMiinusButton", QStyle::SP_TitleBarMinButton},
        {"Zoom_no_Button", QStyle::SP_ArrowUp},
        {"Zoom_nv_Button", QStyle::SP_ArrowDown},
        {"PiirraButton", QStyle::SP_BrowserReload},
        {"Kartat_Tasot_on_Button", QStyle::SP_TitleBarUnshadeButton},
        {"Kartat_Tasot_off_Button", QStyle::SP_TitleBarShadeButton},
        {"SRtiedotButton", QStyle::SP_FileDialogInfoView},
        {"SRK_Button", QStyle::SP_CommandLink},
        {"HN_Button", QStyle::SP_CommandLink},
        {"KarttaAsetukset2Button", QStyle::SP_DirOpenIcon},
        {"TasonAsetukset2Button", QStyle::SP_FileDialogDetailedView},
        {"Talleta2Button", QStyle::SP_DialogSaveButton},
        {"Tulosta2Button", QStyle::SP_FileIcon},
        {"SpeedButton3", QStyle::SP_ArrowBack},
        {"SpeedButton4", QStyle::SP_ArrowForward},
        {"ZoomPlusButton2", QStyle::SP_TitleBarMaxButton},
        {"ZoomMiinusButton2", QStyle::SP_TitleBarMinButton},
        {"Zoom_no_Button2", QStyle::SP_ArrowUp},
        {"Zoom_nv_Button2", QStyle::SP_ArrowDown},
        {"PiirraButton2", QStyle::SP_BrowserReload},
        {"EdellinenNakymaButton2", QStyle::SP_MediaSkipBackward},
        {"OhjeetButton", QStyle::SP_DialogHelpButton},
        {"SRK2_Button", QStyle::SP_CommandLink},
        {"HN2_Button", QStyle::SP_CommandLink},
    };
    // Buttons are looked up by name at run time: a name that matches no QToolButton is passed
    // over, so a button renamed in the form loses its icon without an error.
    for (const auto &k : kuvakkeet)
        if (auto *b = findChild<QToolButton *>(QString::fromLatin1(k.nappi)))
            b->setIcon(b->style()->standardIcon(k.kuvake));
    // Tool and mode buttons of a page release each other.
    for (QToolButton *b : findChildren<QToolButton *>())
        if (b->isCheckable())
            connect(b, &QToolButton::toggled, this, [this, b](bool alhaalla) { RyhmaNappiPainettu(b, alhaalla); });
    for (QWidget *w : std::initializer_list<QWidget *>{HN_Button, HN2_Button, PKLUusiButton, SKLisaaButton,
                                                       NoudaIlmakuvaButton, LinkkiTulkkiView,
                                                       Suunnittelu_Toteutunut_panel})
        w->hide();

    // Splitter bars and the panels they size.
    Param_Splitter->Aseta(Qt::Vertical, Param_Panel, +1);
    Param1_Splitter->Aseta(Qt::Horizontal, Param1_Panel, +1);
    Param1_Splitter->MinKoko = 20;
    Param2_Splitter->Aseta(Qt::Horizontal, Param2_Panel, +1);
    Param2_Splitter->MinKoko = 56;
    Split_KokoKartta_panel->Aseta(Qt::Horizontal, KokoKartta_panel, -1);
    Kartta_vasen_Splitter->Aseta(Qt::Vertical, Kartta_vasen_panel, +1);
    Kartta_oikea_Splitter->Aseta(Qt::Vertical, Kartta_oikea_Panel, -1);
    Kartta_ala_Splitter->Aseta(Qt::Horizontal, Kartta_ala_panel, -1);

    // The header "Kartat:" over the map tree.
    HC2 = new QHeaderView(Qt::Horizontal, Param1_Panel);
    // The header has the panel as its parent and the model has the header, so both are deleted
    // with the panel. setModel does not take ownership of a model.
    HC2->setObjectName(QStringLiteral("HC2"));
    auto *hc2Malli = new QStandardItemModel(0, 1, HC2);
    hc2Malli->setHeaderData(0, Qt::Horizontal, QStringLiteral("Kartat:"));
    HC2->setModel(hc2Malli);
    HC2->setStretchLastSection(true);
    HC2->setSectionsClickable(true);
    HC2->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The cast requires that the panel was designed with a box layout. Index 0 places the header
    // above what the layout already holds.
    static_cast<QBoxLayout *>(Param1_Panel->layout())->insertWidget(0, HC2);

    // The order matters: SetOhjeTeksti writes the pieces of a text to these labels by index, and
    // the label at index 10 takes the remainder.
    OhjeText = {OhjeText1, OhjeText2, OhjeText3, OhjeText4, OhjeText5, OhjeText6,
                OhjeText7, OhjeText8, OhjeText9, OhjeText10, OhjeText11};
    {
        QFont f = VelmoraPro_Label->font();
        f.setPointSize(f.pointSize() + 4);
        VelmoraPro_Label->setFont(f);
    }
    // Lets eventFilter follow the resizes of combotausta and fit ComboLinkki to them.
    combotausta->installEventFilter(this);
    // A child widget does not paint its palette background by default; without this the white
    // Window colour set below would not show.
    Kartta_panel->setAutoFillBackground(true);
    QPalette pal = Kartta_panel->palette();
    pal.setColor(QPalette::Window, Qt::white);
    Kartta_panel->setPalette(pal);

    // Stretch 0 keeps the first label at its own width, at least 120 pixels, and stretch 1 gives
    // the second one the rest of the bar. SetStatusPanel addresses them as 0 and 1.
    for (int i = 0; i < 2; ++i) {
        StatusBarPanels[i] = new QLabel(StatusBar1);
        StatusBarPanels[i]->setObjectName(QStringLiteral("StatusBar1_Panel%1").arg(i));
        StatusBar1->addWidget(StatusBarPanels[i], i == 0 ? 0 : 1);
    }
    StatusBarPanels[0]->setMinimumWidth(120);

    LiitaMuokkaaValikko();
    LiitaGPSKomennot();
    // The buttons that ResetToolButton takes up. A tool button left out of this list would stay
    // down when the tool is reset.
    TyokaluNapit = {
        LisaaPisteButton, LisaaViivaButton, LisaaAlueButton, LisaaTekstiButton, PKLUusiButton,
        PKLPL_to_KLButton, PMKMR_to_MKButton, PKLJakoButton, PMKJakoButton, PKLPoisViivaButton,
        PMKPoisViivaButton, PKLPoisPisteButton, PMKPoisPisteButton, PKLPoisTunnusButton, PMKPoisTunnusButton,
        PKLSiirraButton, PMKSiirraButton, PKLEditTunnusButton, PMKEditTunnusButton, PKLMuutaTiedotButton,
        PMKMuutaTiedotButton, PKLLisaaTunnusButton, PMKLisaaTunnusButton, PKLpoiskokopeltoButton,
        PMKpoiskokometsaButton, EditKokoButton, EditOsaButton, PoistaKokoButton, PoistaOsaButton,
        TiedotTyyppiButton, TiedotVariButton, ominaisuudet_kuvion_tiedot_Button, PLSiirraButton, MRSiirraButton,
        PLEditTunnusButton, MREditTunnusButton, PLMuutaTiedotButton, MRMuutaTiedotButton, PLPoisButton,
        MRPoisButton, PLPoisLohkoButton, MRPoisLohkoButton, PLPiirraButton, MRPiirraButton, PLLisaaTunnusButton,
        MRLisaaTunnusButton, VALisaaPisteButton, VAPoistaKokoButton, VAEditPisteButton, VAEditKuvaButton,
        VAEditNayteButton, BMEditKokoButton, AsetaBMPMittakaavaButton, SKLisaaButton, SKLisaaKierraButton,
        SKPoistaKierraButton, PLMuodostaButton, MRMuodostaButton, MittaaPituusButton, MittaaAlaButton,
        MittaaAsetaEtaisyysButton, SRviljavuusButton, SRkasviButton, SRsuunnitteluButton, SRtoteutetutButton};

    // From here on a change of page runs MenuPageControlChange, which goes through OhjeText and
    // TyokaluNapit; both are filled above.
    connect(MenuPageControl, &QTabWidget::currentChanged, this, [this] { MenuPageControlChange(); });
    // Only the press shows the measuring text. A release is ignored here and handled by the
    // button's own row in the tool table.
    connect(MittaaPituusButton, &QToolButton::toggled, this, [this](bool alhaalla) {
        if (alhaalla)
            NaytaMittausOhje(false);
    });
    connect(MittaaAlaButton, &QToolButton::toggled, this, [this](bool alhaalla) {
        if (alhaalla)
            NaytaMittausOhje(true);
    });

    // Commands that belong to the window itself.
    connect(mmi_lopeta, &QAction::triggered, this, [this] { close(); });
    // triggered comes from the user's choice and not from setChecked. The check marks can
    // therefore be set in code, as FormCreate and Aseta_Painikevalikko do, without running these
    // commands.
    connect(mmi_tilarivi, &QAction::triggered, this, [this](bool on) { StatusPanel->setVisible(on); });
    connect(mmi_laajapainikevalikko, &QAction::triggered, this, [this](bool on) {
        Aseta_Painikevalikko(on);
        ResetMittaTeksti();
    });
    // Width 0 closes the panel together with its splitter bar; opening uses the width from the
    // settings and not the width the panel had last.
    connect(mmi_kartta_ja_tasoikkunat, &QAction::triggered, this, [this](bool on) {
        Aseta_Vasen_Paneeli(on ? Asetus_Vasenreunaleveys : 0);
        ResetMittaTeksti();
    });
    connect(mmi_kartan_vierityspalkit, &QAction::triggered, this, [this](bool on) { Aseta_Vierityspalkit(on); });
    connect(mmi_lue_tike_xml, &QAction::triggered, this, [this] {
        ResetToolButton();
        NaytaTikeXMLIkkuna(this);
    });
    // The button works as a one-shot command: it is taken up again once the call returns. The
    // group handler ignores that release.
    connect(SpeedButton2, &QToolButton::clicked, this, [this] {
        Ohje_NoudaHallinnonPeruslohkot();
        NaytaTikeXMLIkkuna(this);
        SpeedButton2->setChecked(false);
    });
    // Two buttons share one command, and each connection keeps its own b, so the button that was
    // clicked is the one released.
    for (QToolButton *b : {SpeedButton5, SpeedButton6})
        connect(b, &QToolButton::clicked, this, [this, b] {
            Ohje_NoudaHallinnonKasvulohkot();
            if (g_hkl)
                g_hkl->nouda_hkl();
            b->setChecked(false);
        });
    // The menu item does the same fetch as the two buttons above, but first resets the tool, since
    // no button press has displaced the active one.
    connect(mmi_nouda_hallinnon_kasvulohkot, &QAction::triggered, this, [this] {
        ResetToolButton();
        if (g_hkl)
            g_hkl->nouda_hkl();
    });
    connect(mmi_nouda_hkl, &QAction::triggered, this, [this] {
        ResetToolButton();
        if (g_hkl)
            g_hkl->nouda_hkl2();
    });
    connect(mmi_nouda_hkl_tiedosto, &QAction::triggered, this, [this] {
        ResetToolButton();
        if (g_hkl)
            g_hkl->nouda_hkl_tiedosto();
    });
    connect(mmi_lue_hkl_tiedosto, &QAction::triggered, this, [this] {
        ResetToolButton();
        // An empty name means that the file dialog was cancelled, and nothing is read.
        const QString tied = vl::AvaaTiedostoDialogi(QStringLiteral("Lue hallinnon kasvulohkot tiedosto"), WFSKansio(2),
                                                     QStringLiteral("XML tiedosto (*.XML)|*.XML"), QStringLiteral("*.XML"));
        if (!tied.isEmpty() && g_hkl)
            g_hkl->lue_hkl_tiedosto(tied);
    });
    connect(mmi_VUNO_ohjelmisto, &QAction::triggered, this, &TVL4::VUNOohjelmisto1Click);
    connect(mmi_kartoitus, &QAction::triggered, this, &TVL4::Kartoitus1Click);
    // If either panel is open, both are closed; only with both at 0 are they opened to the heights
    // in the settings. With heights 0 and 120 a click gives 0 and 0, and the next click restores
    // the two set heights.
    connect(Kartat_Tasot_off_Button, &QToolButton::clicked, this, [this] {
        if (Param1_Panel->height() > 0 || Param2_Panel->height() > 0)
            Aseta_Kartat_Tasot(0, 0);
        else
            Aseta_Kartat_Tasot(Asetus_Karttakorkeus, Asetus_Tasokorkeus);
    });
    // The on button forwards to the off button, whose handler decides the direction from the
    // heights, so the two cannot disagree.
    connect(Kartat_Tasot_on_Button, &QToolButton::clicked, Kartat_Tasot_off_Button, &QToolButton::click);
    // (The narrow bar's measuring buttons are connected with the tool buttons.)
}

// The "&Muokkaa" items that stand for tool buttons. A delete or move flag waits for the next
// press on the map only while a layer is edited.
void TVL4::LiitaMuokkaaValikko()
{
    // The button set down runs its handler; one already down runs it again.
    for (auto [kohta, nappi] : {std::pair{mmi_piste, LisaaPisteButton}, std::pair{mmi_viiva, LisaaViivaButton},
                                std::pair{mmi_alue, LisaaAlueButton}, std::pair{mmi_teksti, LisaaTekstiButton}})
        connect(kohta, &QAction::triggered, nappi, [this, b = nappi] {
            // A button already down emits no toggled signal on setChecked(true), so its handler is
            // called directly with its row. With the button up, r is null and setting it down
            // starts the handler through the signal.
            const TTyokaluNappi *r = b->isChecked() ? TyokaluNappi(b->objectName()) : nullptr;
            if (r)
                TyokaluNappiPainettu(this, *r, b);
            else
                b->setChecked(true);
        });
    // Sets one of the one-shot flags for the next press on the map and shows its guidance text.
    // lippu refers to the flag itself, not to a copy. nappi may be null for a command without a
    // button.
    auto muokkaus = [this](bool &lippu, QToolButton *nappi, void (*ohje)()) {
        lippu = true;
        if (MuokkausTaso() < 0) {
            // Cleared again, so that a later press cannot delete or move a figure unasked.
            lippu = false;
            if (nappi) {
                // Blocked, because the release would otherwise run whatever is connected to the
                // button's toggled signal.
                const QSignalBlocker esto(nappi);
                nappi->setChecked(false);
            }
            Msg_Valitse_Muokattava_Taso();
        } else {
            ohje();
        }
    };
    connect(mmi_koko_kuvio, &QAction::triggered, this,
            [this, muokkaus] { muokkaus(menu_cmd_PoistaKoko, nullptr, &Ohje_mmi_koko_kuvio); });
    connect(mmi_kuvion_piste, &QAction::triggered, this,
            [this, muokkaus] { muokkaus(menu_cmd_PoistaOsa, PoistaOsaButton, &Ohje_mmi_kuvion_piste); });
    connect(mmi_siirra_koko_kuviota, &QAction::triggered, this,
            [this, muokkaus] { muokkaus(menu_cmd_SiirraKoko, EditKokoButton, &Ohje_EditKoko); });
    connect(mmi_siirra_kuvion_pistetta, &QAction::triggered, this,
            [this, muokkaus] { muokkaus(menu_cmd_SiirraOsa, EditOsaButton, &Ohje_SiirraPisteita); });
    // This command and the next set their flag and show the text without asking for an edited
    // layer.
    connect(mmi_tyyppi_teksti, &QAction::triggered, this, [this] {
        menu_cmd_Tyyppi = true;
        Ohje_mmi_tyyppi_teksti();
    });
    connect(mmi_vari, &QAction::triggered, this, [this] {
        menu_cmd_Vari = true;
        Ohje_mmi_vari();
    });
}

void TVL4::RyhmaNappiPainettu(QToolButton *b, bool alhaalla)
{
    // Releases are ignored, so all buttons of a page may be up at once, unlike in an exclusive
    // button group.
    if (!alhaalla)
        return;
    // Only direct children of the same parent form a group, so buttons on other pages keep their
    // state.
    for (QToolButton *toinen : b->parentWidget()->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly)) {
        if (toinen != b && toinen->isCheckable() && toinen->isChecked()) {
            // With the signal let through, the released button would run its own release and
            // return to no tool. If LisaaViivaButton is down and LisaaAlueButton is pressed, the
            // line button goes up silently and the area tool remains chosen.
            const QSignalBlocker esto(toinen);
            toinen->setChecked(false);
        }
    }
}

// The measuring page's four lines for a length or an area; with a narrow left panel the
// status line is opened instead, where the measuring tools write their result.
void TVL4::NaytaMittausOhje(bool ala)
{
    // Below 60 pixels the panel cannot usefully show the lines. A closed panel has width 0 and
    // takes the status line branch too.
    if (Vasen_Paneeli_Leveys() >= 60) {
        Mitta->clear();
        QStringList rivit;
        if (Kieli_Suomi)
            rivit = ala ? QStringList{QStringLiteral("Mittaa pinta-ala"), QStringLiteral("Piirrä mitattava alue hiiren"),
                                      QStringLiteral("vasemmalla näppäimellä,"), QStringLiteral("lopeta hiiren oikealla.")}
                        : QStringList{QStringLiteral("Mittaa pituus"), QStringLiteral("Piirrä mittaviiva hiiren "),
                                      QStringLiteral("vasemmalla näppäimellä, "), QStringLiteral("lopeta hiiren oikealla. ")};
        else if (Kieli_Ruotsi)
            rivit = ala ? QStringList{QStringLiteral("Mäter arealen"), QStringLiteral("Rita området som ska mätas"),
                                      QStringLiteral("med musens vänstra tangent,"), QStringLiteral("avsluta med musens högra.")}
                        : QStringList{QStringLiteral("Mäter längd"), QStringLiteral("Rita mätlinjen med musens"),
                                      QStringLiteral("vänstra tangent, avsluta"), QStringLiteral("med musens högra.")};
        // In the third language the list is empty and the four labels keep the text they have;
        // indexing into an empty list would fail.
        if (!rivit.isEmpty()) {
            MittaText1->setText(rivit[0]);
            MittaText2->setText(rivit[1]);
            MittaText3->setText(rivit[2]);
            MittaText4->setText(rivit[3]);
        }
        aktivoiSivu(MittaData);
    } else {
        StatusPanel->show();
        mmi_tilarivi->setChecked(true);
    }
}

// ---------------------------------------------------------------------------------------------
// Create, show, activate and close

void TVL4::FormCreate()
{
    // 1. Numbers as text use a point.
    QLocale::setDefault(QLocale::c());
    // The red part is in the lowest byte: 0xEB is 235, 0xCB is 203 and 0x14 is 20, so the bytes
    // read blue, green, red from the left.
    Suojakaista_Vari = 0x0014CBEB; // RGB(235, 203, 20)

    // 2. Panels that start collapsed; the window centred on the screen.
    KokoKartta_panel->setMinimumHeight(0);
    // setFixedHeight sets the minimum and the maximum together, so the panel stays closed whatever
    // its contents ask for. The splitter bar beside each closed panel is set to 0 as well.
    KokoKartta_panel->setFixedHeight(0);
    Split_KokoKartta_panel->SetKoko(0);
    Kartta_ala_panel->setFixedHeight(0);
    Kartta_ala_Splitter->SetKoko(0);
    Kartta_oikea_Panel->setFixedWidth(0);
    Kartta_oikea_Splitter->SetKoko(0);
    Kartta_vasen_panel->setFixedWidth(0);
    Kartta_vasen_Splitter->SetKoko(0);
    if (QScreen *ruutu = QGuiApplication::primaryScreen()) {
        // availableGeometry leaves out the taskbar. With an available area of 1920 by 1040 at the
        // origin the centre is (959, 519), and a window of 1000 by 700 is moved to (459, 169).
        const QRect r = ruutu->availableGeometry();
        move(r.center() - QPoint(width() / 2, height() / 2));
    }

    // 3. The central state and its fonts.
    // The process-wide objects in their order (ui/window/vl_ohjelmaoliot.h).
    Oliot = std::make_unique<TOhjelmaOliot>();
    // Everything below that reads or writes State depends on this line, as does the comparison in
    // the destructor.
    State = Oliot->State();
    State->LINKKI_Lista.clear();
    State->Print_Otsikko_Font = QFont(QStringLiteral("Arial"), 14);
    // The default application font stands in until step 6 replaces these four with the fonts from
    // the settings file.
    State->Yleinen_Font = State->Lohko_Font = State->Linkki_Font = State->VApalkki_Font = QFont();
    // From here on guidance texts reach SetOhjeTeksti of this window. It is set before the wiring,
    // and the destructor withdraws it.
    SetOhjePaneeli(this);
    // The layer list, the view controller and the tools, wired to this window.
    Kytkenta = std::make_unique<TKytkenta>(this);

    // 4. Tool pages: the map page active, the special pages without tabs; info tabs hidden.
    MenuPageControl->setCurrentWidget(ZoomPage);
    // The same pages are hidden again in ResetToolPages, so a new special page has to be added to
    // both lists.
    for (QWidget *p : {KLLisaaPage, KLPoistaPage, KLEditoiPage, SuojakaistaPage, PLLisaaPage, PLPoistaPage,
                       PLEditoiPage, VALisaaPage, VAPoistaPage, VAEditoiPage, BMEditoiPage, Honkamo, MRLisaaPage,
                       MRPoistaPage, MREditoiPage, MKLisaaPage, MKPoistaPage, MKEditoiPage})
        naytaValilehti(p, false);
    for (QWidget *p : {LinkkiData, MittaData, PisteData, ViivaData, KasvuData, OhjeInfo})
        naytaValilehti(p, false);

    // 5. Empty texts, no status line, an empty map tree.
    for (QLabel *t : {MittaText1, MittaText2, MittaText3, MittaText4, Mitta})
        t->clear();
    for (int i = 0; i < 8; ++i)
        OhjeText[i]->clear();
    StatusPanel->hide();
    KarttaView->clear();

    // 6. The shared path file, then the settings file.
    {
        // The path file comes first because it gives VL3_DIR, the folder in which the settings
        // file is looked for below, and Kartta_DIR, from which step 8 fills the map tree.
        const QString kansio = OhjelmaKansio();
        const TPolkuasetukset p = Lue_Yhteiset(kansio, kansio, false);
        State->SRK_DIR = p.SRK_DIR;
        State->HNK_DIR = p.HNK_DIR;
        State->VL3_DIR = p.VL3_DIR;
        State->Tila_DIR = p.Tila_DIR;
        State->Kartta_DIR = p.Kartta_DIR;
        SetStatusPanel(0, p.Asiakasnimi);
    }
    // No settings file yet: the first start.
    const bool ensiKaynnistys =
        !vl::fileExists(vl::localPath(LiitaPolku(State->VL3_DIR, QStringLiteral("VL3.INI"))));
    {
        // Reading fills the Asetus_ globals used from here to step 12; the status line flag and
        // the fonts come back in the returned value. The lines below therefore cannot move above
        // it.
        const TAsetusLuku a = Lue_Asetukset_Tiedosto(State->VL3_DIR);
        // This only sets the check mark. The bars themselves are switched in step 11 from the same
        // mark.
        mmi_laajapainikevalikko->setChecked(Asetus_Painikevalikko);
        mmi_kartta_ja_tasoikkunat->setChecked(true);
        mmi_kokokartta_naytolla->setChecked(Asetus_Kokokartta);
        Aseta_Vierityspalkit(Asetus_Vierityspalkit);
        StatusPanel->setVisible(a.Statusrivi);
        mmi_tilarivi->setChecked(a.Statusrivi);
        State->Yleinen_Font = a.Yleinen_Font;
        State->Lohko_Font = a.Lohko_Font;
        State->Linkki_Font = a.Linkki_Font;
        State->VApalkki_Font = a.VApalkki_Font;
    }

    // 7. Caption.
    Aseta_Otsikko();

    // 8. The map tree from the maps folder; empty sibling lists.
    State->LINKKI_ON = false;
    Update_KarttaView(nullptr, State->Kartta_DIR);
    LinkkiTulkkiView->clear();
    SR_NaytaView->clear();

    // 9. Window size and state.
    // The first start is wide enough for the wide bar's buttons, scale list and tool tabs.
    const int leveys = ensiKaynnistys ? qMax(Asetus_Velmora_leveys, Speed_Panel->sizeHint().width())
                                      : Asetus_Velmora_leveys;
    // With a stored width of 800 and a wide bar that asks for 1100, the first start gets 1100 and
    // later starts get the stored 800.
    resize(leveys, Asetus_Velmora_korkeus);
    // The size is set before the window is maximized, which leaves it as the size to return to.
    // The mask changes only the named state bits and keeps the others.
    if (Asetus_Velmora_tila == QLatin1String("Maximized"))
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
    else
        setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));

    // 10. Left panel and its two upper panels; the "Ohje" info page.
    Aseta_Vasen_Paneeli(mmi_kartta_ja_tasoikkunat->isChecked() ? Asetus_Vasenreunaleveys : 0);
    ResetMittaTeksti();
    // A panel marked closed gets height 0 here while its setting keeps the real height, which
    // Kartat_Tasot_off_Button uses when it opens the panels.
    Aseta_Kartat_Tasot(YN_Karttaikkuna_Auki ? Asetus_Karttakorkeus : 0, YN_Tasoikkuna_Auki ? Asetus_Tasokorkeus : 0);
    NaytaDataInfo->setCurrentWidget(VelmoraProInfo);

    // 11. Wide or narrow button bar.
    Aseta_Painikevalikko(mmi_laajapainikevalikko->isChecked());

    // 12. Overview: collapsed, a 1-pixel stub for the detached window, or docked.
    if (mmi_kokokartta_naytolla->isChecked()) {
        // The panel's height tells the three cases apart: 0 is off, 1 stands for the detached
        // window, and 60 or more is docked.
        if (Asetus_Nakyma_ikkuna) {
            KokoKartta_panel->setFixedHeight(1);
            Split_KokoKartta_panel->SetKoko(0);
            Ikkunaan->setText(Kieli_Suomi ? QStringLiteral("Näkymäikkuna vasempaan alanurkkaan")
                                          : QStringLiteral("Vyfönstret till hörnet nere till vänster"));
        } else {
            KokoKartta_panel->setMinimumHeight(60);
            Split_KokoKartta_panel->SetKoko(10);
            Split_KokoKartta_panel->MinKoko = 60;
            // Two thirds of the left panel's width, but at least 60: a width of 200 gives 133, and
            // a width of 80 gives 53, which is raised to 60. The width was fixed in step 10, so
            // this step has to follow it.
            KokoKartta_panel->setFixedHeight(qMax(60, int(std::nearbyint(2.0 * Param_Panel->width() / 3.0))));
            Ikkunaan->setText(Kieli_Suomi ? QStringLiteral("Näkymä ikkunaan") : QStringLiteral("Vyn till fönstret"));
        }
        Sulje_ikkuna->setText(Kieli_Suomi ? QStringLiteral("Sulje näkymäikkuna") : QStringLiteral("Stäng vyfönstret"));
    }

    // 14. One-shot flags cleared; keys seen first by the window (event filter).
    menu_cmd_SiirraOsa = menu_cmd_SiirraKoko = menu_cmd_PoistaOsa = menu_cmd_PoistaKoko = false;
    menu_cmd_Tyyppi = menu_cmd_Vari = false;
    State->YN_ensimmainen_piirto = true;
    State->KarttaFile.clear();

    // 15. Folders again from the data folder, the last map; then the main menu.
    VL3DIR_Setup();
    // The window takes ownership of the menu bar given to it.
    setMenuBar(MainMenu_VL4);

    // 16. Command line.
    const TKomentorivi k = Lue_Komentorivi(VL4_Komentorivi);
    Aseta_Moodi(k);
    // Without a mode on the command line the four link buttons stay as ViimeisteleLomake left
    // them, with the HN pair hidden. A mode shows exactly one of the pairs, in both the wide and
    // the narrow bar.
    if (k != TKomentorivi::Ei) {
        const bool metsa = k == TKomentorivi::Honkamo;
        SRK_Button->setVisible(!metsa);
        SRK2_Button->setVisible(!metsa);
        HN_Button->setVisible(metsa);
        HN2_Button->setVisible(metsa);
    }

    // 17. Captions of the chosen language (the third language keeps the designed ones).
    if (Kieli_Suomi)
        Tekstit_Suomeksi(*this);
    else if (Kieli_Ruotsi)
        Tekstit_Ruotsiksi(*this);

    // 18.
    Ensimmainen_Aktivointi = true;
}

void TVL4::Aseta_Otsikko()
{
    // Called again after the settings dialog, since the wording depends on the language chosen
    // there.
    setWindowTitle((Kieli_Ruotsi ? QStringLiteral("VELMORA PRO  version ") : QStringLiteral("VELMORA PRO  versio "))
                   + Versio_Teksti);
}

void TVL4::FormShow()
{
    // The layer tree is filled at the first showing and not during construction; showEvent sees to
    // it that this happens once.
    Update_TasoView();
}

void TVL4::FormActivate()
{
    // The detached overview window is placed here on the first activation once it exists.
    Ensimmainen_Aktivointi = false;
}

bool TVL4::FormClose()
{
    // Gathers the layout as it is now, writes it, and then tells whether the window may close.
    // closeEvent calls it once for each attempt.
    TSulkuAsetukset s;
    s.Maksimoitu = isMaximized();
    s.Leveys = width();
    s.Korkeus = height();
    // The overview window's place and size are taken from the settings and not measured here,
    // unlike the main window's.
    s.Nakyma_T = Asetus_Nakyma_T;
    s.Nakyma_L = Asetus_Nakyma_L;
    s.Nakyma_W = Asetus_Nakyma_W;
    s.Nakyma_H = Asetus_Nakyma_H;
    // isHidden tells only whether the line itself was hidden. isVisible would also be false
    // whenever the window around it is not on the screen.
    s.Statusrivi = !StatusPanel->isHidden();
    s.Painikevalikko = mmi_laajapainikevalikko->isChecked();
    s.Vasenreunaleveys = Vasen_Paneeli_Leveys();
    s.Karttakorkeus = Param1_Panel->height();
    s.Tasokorkeus = Param2_Panel->height();
    // Written before the question below, so the layout is stored even if the answer keeps the
    // window open.
    Kirjoita_Sulkuasetukset(State->VL3_DIR, s);
    // With no hook set the window may close at once.
    if (KarttaToiminnot.CanClose && !KarttaToiminnot.CanClose(false))
        return false;
    return true;
}

void TVL4::closeEvent(QCloseEvent *e)
{
    // An ignored close event leaves the window open.
    if (FormClose())
        e->accept();
    else
        e->ignore();
}

void TVL4::showEvent(QShowEvent *e)
{
    QMainWindow::showEvent(e);
    // Show events also come when the window is shown again after being hidden, and the flag keeps
    // FormShow to the first of them.
    if (!NaytettyKerran) {
        NaytettyKerran = true;
        FormShow();
    }
}

void TVL4::changeEvent(QEvent *e)
{
    QMainWindow::changeEvent(e);
    // ActivationChange is sent both when the window becomes active and when it stops being so;
    // isActiveWindow picks out the first case.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && Ensimmainen_Aktivointi)
        FormActivate();
}

bool TVL4::eventFilter(QObject *o, QEvent *e)
{
    // The filter sees the whole application, so the test on window() lets keys typed in dialogs
    // and other top-level windows pass untouched.
    if (e->type() == QEvent::KeyPress) {
        auto *w = qobject_cast<QWidget *>(o);
        if (w && w->window() == this) {
            // A key event not taken by a widget travels on to its parents: the window sees it
            // once, at the first widget that receives it.
            const bool jatkoa = e == ViimeisinNappain && ViimeisinVastaanottaja &&
                                ViimeisinVastaanottaja->parentWidget() == w;
            // Qt offers the same event object to a widget and then to its parents, so an equal
            // pointer and a parent of the last receiver mean the same key press. Forgetting it at
            // the window keeps a later event that happens to have the same address from being
            // taken for a continuation.
            ViimeisinNappain = w == this ? nullptr : e; // the window is the last stop
            ViimeisinVastaanottaja = w;
            if (!jatkoa) {
                auto *k = static_cast<QKeyEvent *>(e);
                // The key and modifiers are recorded before any handler runs, so that the handlers
                // find the state of this press.
                vl::noteKeyPress(k->key());
                vl::setEventModifiers(k->modifiers());
                // The view keys first: a key the view takes goes no further.
                if (g_Kartta && g_Kartta->Ikkuna() == this && g_Kartta->KarttaKeyDown(k->key(), k->modifiers())) {
                    // Returning true ends the delivery here: neither the focused widget nor its
                    // parents get the key.
                    k->accept();
                    return true;
                }
                // FormKeyDown returns false for each key, so F11 and F12 also go on to the focused
                // widget after acting here.
                return FormKeyDown(k->key(), k->modifiers());
            }
        }
    } else if (e->type() == QEvent::Resize && o == combotausta) {
        // ComboLinkki fills the width left by its settings button and a gap of 2: a background of
        // 200 with a button of 25 leaves 173. At 50 or less the width is left alone, since the
        // result could become useless or negative.
        if (combotausta->width() > 50)
            ComboLinkki->setFixedWidth(combotausta->width() - ButtonLinkkiAsetukset->width() - 2);
    }
    return QMainWindow::eventFilter(o, e);
}

bool TVL4::FormKeyDown(int key, Qt::KeyboardModifiers mods)
{
    (void)mods;
    switch (key) {
    case Qt::Key_F11: {
        // setChecked does not emit triggered, so the panel has to be set here as well as the mark.
        const bool auki = !mmi_kartta_ja_tasoikkunat->isChecked();
        mmi_kartta_ja_tasoikkunat->setChecked(auki);
        Aseta_Vasen_Paneeli(auki ? Asetus_Vasenreunaleveys : 0);
        return false;
    }
    case Qt::Key_F12: {
        // Aseta_Painikevalikko sets the check mark itself. Changing to the narrow bar also closes
        // the left panel, and changing back opens it to the width in the settings.
        const bool laaja = !mmi_laajapainikevalikko->isChecked();
        Aseta_Painikevalikko(laaja);
        Aseta_Vasen_Paneeli(laaja ? Asetus_Vasenreunaleveys : 0);
        ResetMittaTeksti();
        return false;
    }
    default:
        return false;
    }
}

// ---------------------------------------------------------------------------------------------
// Operations of the window

void TVL4::PaivitaKarttaBox() { KarttaBox->update(); }

void TVL4::ZoomAll()
{
    // The view controller is used only when it works this window; otherwise the paint box is just
    // asked to draw itself again.
    if (g_Kartta && g_Kartta->Ikkuna() == this)
        g_Kartta->ZoomAll();
    else
        KarttaBox->Invalidate();
}

void TVL4::ResetMittaTeksti()
{
    Status_Mitta->clear();
}

void TVL4::VUNOohjelmisto1Click()
{
    ResetToolButton();
    Nayta_VunoForm(this);
}

void TVL4::Kartoitus1Click()
{
    ResetToolButton();
    Nayta_PassiForm(this);
}

void TVL4::ResetToolButton()
{
    // Back to no tool as well as every button up.
    if (g_Tools)
        g_Tools->SetTool(dtNone);
    // The tool is reset directly above because the blocked releases below do not reach the
    // buttons' handlers. The measuring result in the status line goes with the tool.
    ResetMittaTeksti();
    for (QToolButton *b : TyokaluNapit) {
        // Unblocked, a release would run its handler, which also clears the guidance text and may
        // repaint the map.
        const QSignalBlocker esto(b);
        b->setChecked(false);
    }
}

void TVL4::SetOhjeTeksti(const QString &teksti)
{
    QWidget *nyt = NaytaDataInfo->currentWidget();
    // A user reading one of these two pages is not moved away from it; only the tabs beside it
    // change.
    const bool pidaSivu = nyt == SR_Nayta || nyt == LinkkiData;
    if (!teksti.isEmpty()) {
        // The tab to show is brought in and chosen before the other one is hidden, so the current
        // page is not the one taken away.
        naytaValilehti(OhjeInfo, true);
        if (!pidaSivu)
            NaytaDataInfo->setCurrentWidget(OhjeInfo);
        naytaValilehti(VelmoraProInfo, false);
    } else {
        naytaValilehti(VelmoraProInfo, true);
        if (!pidaSivu)
            NaytaDataInfo->setCurrentWidget(VelmoraProInfo);
        naytaValilehti(OhjeInfo, false);
    }
    // Ten pieces one to a label; the eleventh label takes the rest, separators included.
    int alku = 0;
    // alku is the start of the next piece, or -1 once the text has run out, which clears the
    // remaining labels. For "a;b;" the first labels get "a", "b" and an empty text, and then alku
    // is -1. An empty text clears all eleven.
    for (int i = 0; i < 10; ++i) {
        if (alku < 0) {
            OhjeText[i]->clear();
            continue;
        }
        const int p = teksti.indexOf(QLatin1Char(';'), alku);
        OhjeText[i]->setText(p < 0 ? teksti.mid(alku) : teksti.mid(alku, p - alku));
        alku = p < 0 ? -1 : p + 1;
    }
    // With twelve pieces "a" to "l" the last label shows "k;l".
    OhjeText[10]->setText(alku < 0 ? QString() : teksti.mid(alku));
}

void TVL4::SetYleisetSivut(bool nayta)
{
    // Shows or hides the general editing pages as a set; the Honkamo page also needs YN_Metsamoodi
    // to be shown.
    for (QWidget *p : {LisaaPage, PoistaPage, EditoiPage, InfoDataPage, Sarkamo})
        naytaValilehti(p, nayta);
    naytaValilehti(Honkamo, nayta && YN_Metsamoodi);
    // The menus that offer the same work are enabled and disabled together with the pages, so
    // neither route stays open alone.
    for (QMenu *m : {mmi_lisaa_kuvio, mmi_poista_kuvio, mmi_muokkaa_kuviota})
        m->menuAction()->setEnabled(nayta);
}

void TVL4::ResetToolPages()
{
    // Returns the tabs to their general set: these pages are shown, the special ones hidden as in
    // step 4 of FormCreate, and the map page is chosen last.
    for (QWidget *p : {ZoomPage, LisaaPage, PoistaPage, EditoiPage, MittaaPage, InfoDataPage, Sarkamo})
        naytaValilehti(p, true);
    for (QWidget *p : {KLLisaaPage, KLPoistaPage, KLEditoiPage, SuojakaistaPage, PLLisaaPage, PLPoistaPage,
                       PLEditoiPage, VALisaaPage, VAPoistaPage, VAEditoiPage, BMEditoiPage, Honkamo, MRLisaaPage,
                       MRPoistaPage, MREditoiPage, MKLisaaPage, MKPoistaPage, MKEditoiPage})
        naytaValilehti(p, false);
    MenuPageControl->setCurrentWidget(ZoomPage);
}

void TVL4::NaytaAsetukset(int sivu)
{
    // The settings dialog fills and reads the settings; on OK the captions follow the language
    // and the map panel is painted white.
    ResetToolButton();
    // Stays false if no dialog is installed; the user then gets a message and the captions are
    // left as they are.
    bool ok = false;
    if (IkkunaKomennot.AsetusDialogi) {
        ok = IkkunaKomennot.AsetusDialogi(sivu);
    } else {
        IkkunaEiSaatavilla();
    }
    if (ok) {
        if (Kieli_Suomi)
            Tekstit_Suomeksi(*this);
        else if (Kieli_Ruotsi)
            Tekstit_Ruotsiksi(*this);
        Aseta_Otsikko();
        Kartta_panel->update();
    }
    // Asked for after a cancelled dialog too.
    KarttaBox->Invalidate();
}

void TVL4::MenuPageControlChange()
{
    for (QLabel *t : {Mitta, MittaText1, MittaText2, MittaText3, MittaText4})
        t->clear();
    // The page is read before SetOhjeTeksti below, which can move to another info page. If it
    // showed the data of a point or line, the map is drawn again.
    QWidget *info = NaytaDataInfo->currentWidget();
    if (info == PisteData || info == ViivaData)
        KarttaBox->Invalidate();
    SetOhjeTeksti(QString());
    // Changing the page drops the tool in use, so a tool does not stay active while its button is
    // on a tab out of sight.
    ResetToolButton();
}

// ---------------------------------------------------------------------------------------------
// Layout helpers

void TVL4::Aseta_Vasen_Paneeli(int leveys)
{
    // Zero or less closes the panel. The splitter bar is opened and closed with it, so no bar is
    // left beside a closed panel.
    if (leveys > 0) {
        Param_Panel->setFixedWidth(leveys);
        Param_Splitter->SetKoko(kSplitterKoko);
    } else {
        Param_Panel->setFixedWidth(0);
        Param_Splitter->SetKoko(0);
    }
}

int TVL4::Vasen_Paneeli_Leveys() const
{
    return Param_Panel->width();
}

void TVL4::Aseta_Painikevalikko(bool laaja)
{
    // Sets the mark and both bars together, so exactly one bar is open and the mark agrees with
    // it. setChecked does not emit triggered, so the menu command does not call back here.
    mmi_laajapainikevalikko->setChecked(laaja);
    Speed_Panel->setVisible(laaja);
    Suppea_panel->setVisible(!laaja);
}

void TVL4::Aseta_Vierityspalkit(bool nakyvat)
{
    mmi_kartan_vierityspalkit->setChecked(nakyvat);
    if (nakyvat) {
        // The bar's value at the moment of showing is remembered as the reference; hiding the bars
        // leaves it unchanged.
        VaakaScrollRef = VaakaScrollBar->value();
        VaakaScrollBar->show();
        PystyScrollBar->show();
    } else {
        VaakaScrollBar->hide();
        PystyScrollBar->hide();
    }
}

void TVL4::Aseta_Kartat_Tasot(int karttaKorkeus, int tasoKorkeus)
{
    Param1_Panel->setMinimumHeight(0);
    Param2_Panel->setMinimumHeight(0);
    // Negative heights count as 0. setFixedHeight pins both limits, and each panel's splitter bar
    // is shown only while that panel has a height.
    Param1_Panel->setFixedHeight(qMax(0, karttaKorkeus));
    Param2_Panel->setFixedHeight(qMax(0, tasoKorkeus));
    Param1_Splitter->SetKoko(karttaKorkeus > 0 ? kSplitterKoko : 0);
    Param2_Splitter->SetKoko(tasoKorkeus > 0 ? kSplitterKoko : 0);
    // One open panel is enough to count as open: heights 0 and 120 show the off button, and only 0
    // and 0 show the on button.
    const bool auki = karttaKorkeus > 0 || tasoKorkeus > 0;
    Kartat_Tasot_off_Button->setVisible(auki);
    Kartat_Tasot_on_Button->setVisible(!auki);
}

void TVL4::SetStatusPanel(int i, const QString &teksti)
{
    // An index other than 0 or 1 is ignored here, and StatusPanelText answers it with an empty
    // text.
    if (i >= 0 && i < 2)
        StatusBarPanels[i]->setText(teksti);
}

QString TVL4::StatusPanelText(int i) const
{
    return i >= 0 && i < 2 ? StatusBarPanels[i]->text() : QString();
}
