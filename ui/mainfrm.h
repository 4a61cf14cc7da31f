#pragma once
// The main window TVL4: menus, the wide and narrow button bars with the tool pages, the left
// panel (map tree, layer list, overview, info pages), the map paint box with its scroll bars
// and the status line. The controls carry the object names that the rest of the program and
// the caption routines (ui/vl_kieli) look them up by.
#include "model/vl_ohjeet.h"

#include <QFrame>
#include <QImage>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <memory>

class QAction;
class QComboBox;
class QCheckBox;
class QHeaderView;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QMouseEvent;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QStatusBar;
class QTabWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;
class TKytkenta;
class TState;
class TTaso;

// What the map paint box passes on: the re-render into its backing image and the mouse input.
// The map view controller installs its implementation; with none the box stays white.
class IKarttaBoxKasittelija {
public:
    virtual ~IKarttaBoxKasittelija() = default;
    virtual void KarttaBoxRender(QImage &kuva) = 0;       // re-render the whole image
    virtual void KarttaBoxMouseDown(QMouseEvent *e) = 0;
    virtual void KarttaBoxMouseMove(QMouseEvent *e) = 0;
    virtual void KarttaBoxMouseUp(QMouseEvent *e) = 0;
    virtual void KarttaBoxResize(int leveys, int korkeus) { (void)leveys; (void)korkeus; }
};

// A paint box with a backing image (RGB32, one image pixel per logical pixel). Invalidate()
// queues a re-render through the handler; tools draw straight into Kuva() between renders and
// call update(); paintEvent only copies the image to the screen.
class TKarttaBox : public QWidget {
    Q_OBJECT
public:
    explicit TKarttaBox(QWidget *parent = nullptr);
    void SetKasittelija(IKarttaBoxKasittelija *k) { Kasittelija = k; }
    IKarttaBoxKasittelija *GetKasittelija() const { return Kasittelija; }
    QImage &Kuva() { return Image; }
    void Invalidate();                       // queued re-render
    void RenderNow();                        // re-render at once (outside any paint)
    bool RenderPending() const { return Pending; }
    quint64 RenderCount() const { return Renders; }
protected:
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
private:
    IKarttaBoxKasittelija *Kasittelija = nullptr;
    QImage Image;
    bool Pending = false;
    quint64 Renders = 0;
};

// A splitter bar that sets the fixed size of one neighbouring panel while dragged.
// Vertical bars change the width of their panel, horizontal ones the height; Suunta is +1 when
// the panel lies before the bar (left or above), -1 when after it.
class TVLSplitter : public QFrame {
    Q_OBJECT
public:
    TVLSplitter(Qt::Orientation o, QWidget *kohde, int suunta, QWidget *parent);
    void SetKoko(int px);                   // thickness of the bar itself (0 hides it)
    int Koko() const { return Paksuus; }
    int MinKoko = 0;                        // smallest panel size a drag gives
protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
private:
    Qt::Orientation Suunta_o;
    QWidget *Kohde;
    int Suunta;
    int Paksuus = 0;
    int AlkuPos = 0;
    int AlkuKoko = 0;
};

// The layer list's part in opening and closing maps. The layer-list module installs these
// before the window is created (the window opens the last map while it is being created).
// Unset, a map closes without a question and reads as empty.
struct TKarttaToiminnot {
    std::function<bool(bool)> CanClose;               // may the open map close (may save)
    std::function<void()> Close_Tasot;                // release the open map's layers
    std::function<void(const QString &)> Read_Kartta; // read a map file (missing: empty map)
    std::function<void()> Read;                       // read the layers' files
};
extern TKarttaToiminnot KarttaToiminnot;

// Main window. One instance, VL4, created first by the main block.
class TVL4 : public QMainWindow, public IOhjePaneeli {
    Q_OBJECT
public:
    explicit TVL4(QWidget *parent = nullptr);
    ~TVL4() override;

    // ---- fields of the form ------------------------------------------------------------
    TState *State = nullptr;           // the central state (also g_State), lives with the window
    bool Kartta_Tied_reset = false;
    bool menu_cmd_SiirraOsa = false;
    bool menu_cmd_SiirraKoko = false;
    bool menu_cmd_PoistaOsa = false;
    bool menu_cmd_PoistaKoko = false;
    bool menu_cmd_Tyyppi = false;
    bool menu_cmd_Vari = false;

    // ---- operations other parts call ---------------------------------------------------
    void ZoomAll();
    void ResetToolButton();
    void ResetMittaTeksti();
    void SetOhjeTeksti(const QString &teksti) override;
    void Update_TasoView();
    // Adds the folders and maps of a folder under a node of the map tree (no node: the root).
    void Update_KarttaView(QTreeWidgetItem *solmu, const QString &kansio);
    void ResetToolPages();
    void SetYleisetSivut(bool nayta);
    void TalletaKarttaNimell1Click();
    // Map file commands: "&Avaa kartta", "Talleta &kartta", the toolbar save (action Talleta)
    // and "&Peruuta toiminnot".
    void UusiKarttaClick();
    void AvaaKarttaClick();
    void TalletaKarttaClick();
    void TalletaAction();
    void PeruutaToiminnotClick();
    // Records the map as the last one: [Polkuasetukset] "Kartta" of VL3_DIR's yhteiset.ini.
    void Talleta_Kartta_tiedosto(const QString &tied);
    // The kind text of a layer in the layer list (language of the program).
    static QString TasoTyyppiTeksti(const TTaso &t);
    // A layer-list row's state image (0 shown, 1 hidden) and image (2, 3 edit, 5 locked).
    void AsetaTasoRivi(QTreeWidgetItem *rivi, int tila, int kuva);
    void VL3DIR_Setup();
    void avaa_kartta(const QString &tied);
    void NaytaAsetukset();
    void FormCreate();
    void FormShow();
    void FormActivate();
    // The close handler: settings written, then the close question. false keeps the window open.
    bool FormClose();
    // The main window's key handler (it sees keys before its controls); true when consumed.
    bool FormKeyDown(int key, Qt::KeyboardModifiers mods);

    // ---- layout helpers (settings and menus) -------------------------------------------
    // Left panel: the given width with an 8-pixel splitter, or both 0 when leveys <= 0.
    void Aseta_Vasen_Paneeli(int leveys);
    int Vasen_Paneeli_Leveys() const;
    // Wide bar (true) or narrow bar (false); checks "&Laaja painikevalikko" to match.
    void Aseta_Painikevalikko(bool laaja);
    // Map scroll bars shown or hidden; checks "Kartan vierityspalkit" to match.
    void Aseta_Vierityspalkit(bool nakyvat);
    // Maps and layers panel heights (0 closes a panel); shows the matching on/off button.
    void Aseta_Kartat_Tasot(int karttaKorkeus, int tasoKorkeus);
    // Status bar panels: 0 the customer's name, 1 the open map file.
    void SetStatusPanel(int i, const QString &teksti);
    QString StatusPanelText(int i) const;
    // The window caption of the chosen language.
    void Aseta_Otsikko();


    // ---- menus -------------------------------------------------------------------------
    QMenuBar *MainMenu_VL4 = nullptr;
    QMenu *mmi_tiedosto = nullptr;
    QAction *mmi_uusi_kartta = nullptr, *mmi_avaa_kartta = nullptr, *mmi_talleta_kartta = nullptr,
            *mmi_talleta_kartta_nimella = nullptr;
    QMenu *mmi_tuo_muista_jarjestelmista = nullptr;
    QAction *mmi_lue_KAR_tiedosto = nullptr, *mmi_lue_velmora1 = nullptr, *mmi_lue_vl2 = nullptr,
            *mmi_lue_DXF_tiedosto = nullptr, *mmi_lue_KARTTA_tiedosto = nullptr,
            *mmi_lue_DXF_tiedosto_TIKE = nullptr, *mmi_lue_shapefile_TIKE = nullptr,
            *mmi_lue_tike_xml = nullptr, *mmi_tuo_hallinnon_ilmakuva = nullptr;
    QAction *mmi_tulosta = nullptr, *mmi_lopeta = nullptr;
    QMenu *mmi_muokkaa = nullptr;
    QAction *mmi_kumoa_toiminto = nullptr, *mmi_tee_uudelleen = nullptr, *mmi_peruuta_toiminnot = nullptr;
    QMenu *mmi_lisaa_kuvio = nullptr;
    QAction *mmi_piste = nullptr, *mmi_viiva = nullptr, *mmi_alue = nullptr, *mmi_teksti = nullptr;
    QMenu *mmi_poista_kuvio = nullptr;
    QAction *mmi_koko_kuvio = nullptr, *mmi_kuvion_piste = nullptr;
    QMenu *mmi_muokkaa_kuviota = nullptr;
    QAction *mmi_siirra_koko_kuviota = nullptr, *mmi_siirra_kuvion_pistetta = nullptr,
            *mmi_tyyppi_teksti = nullptr, *mmi_vari = nullptr;
    QMenu *mmi_nayta = nullptr;
    QAction *mmi_tilarivi = nullptr, *mmi_laajapainikevalikko = nullptr, *mmi_kartta_ja_tasoikkunat = nullptr,
            *mmi_kartan_vierityspalkit = nullptr, *mmi_kokokartta_naytolla = nullptr,
            *mmi_sarkamon_tiedot = nullptr, *mmi_sarkamon_tietojen_naytto = nullptr,
            *mmi_lohkon_tekstin_fontti = nullptr;
    QMenu *mmi_toiminnot = nullptr;
    QAction *mmi_talleta_shapefile = nullptr, *mmi_kartoitus = nullptr;
    QMenu *mmi_tyokalut = nullptr;
    QAction *mmi_Tasonasetukset = nullptr, *mmi_ohjelman_asetukset = nullptr, *mmi_kartan_poisto = nullptr,
            *mmi_Pisteidenlisaystiedostosta = nullptr, *mmi_KAR_tiedoston_kasittely = nullptr,
            *mmi_KARTTA_tiedoston_kasittely = nullptr, *mmi_shapefile_taso = nullptr,
            *mmi_shapefile_kaikki_tasot = nullptr, *mmi_VUNO_ohjelmisto = nullptr,
            *mmi_velmora_asetukset = nullptr, *mmi_kuvioiden_oletusarvot = nullptr;
    QMenu *mmi_ohje = nullptr;
    QAction *mmi_ohje2 = nullptr, *mmi_tietoja_ohjelmasta = nullptr;

    // Figure popup menus and the overview's menu.
    QMenu *Kuvio_PopupMenu = nullptr;
    QAction *pmi_tyyppi_teksti = nullptr, *pmi_vari = nullptr, *pmi_anna_koordinaatit = nullptr,
            *pmi_siirra_kuvion_pistetta = nullptr, *pmi_siirra_koko_kuviota = nullptr,
            *pmi_poista_piste = nullptr, *pmi_poista_kokonaan = nullptr,
            *pmi_suurenna_karttaa = nullptr, *pmi_pienenna_karttaa = nullptr,
            *pmi_edellinen_nakyma = nullptr, *pmi_nayta_koko_kartta = nullptr;
    QMenu *Kuva_PopupMenu = nullptr;
    QAction *pmi_tekstin_fontti = nullptr, *pmi_vari2 = nullptr, *pmi_anna_koordinaatit2 = nullptr,
            *pmi_siirra_viljavuuspalkkeja = nullptr, *pmi_siirra_naytepistetta = nullptr,
            *pmi_poista_naytepiste = nullptr, *pmi_suurenna_karttaa2 = nullptr,
            *pmi_pienenna_karttaa2 = nullptr, *pmi_edellinen_nakyma2 = nullptr,
            *pmi_nayta_koko_kartta2 = nullptr;
    QMenu *nakyma_menu = nullptr;
    QAction *Ikkunaan = nullptr, *Sulje_ikkuna = nullptr;

    // ---- wide button bar ---------------------------------------------------------------
    QFrame *Speed_Panel = nullptr;
    QToolButton *KarttaAsetuksetButton = nullptr, *TasonAsetuksetButton = nullptr, *TalletaButton = nullptr,
                *TulostaButton = nullptr, *KumoaButton = nullptr, *Tee_uudelleenButton = nullptr,
                *ZoomPlusButton = nullptr, *ZoomMiinusButton = nullptr, *Zoom_no_Button = nullptr,
                *Zoom_nv_Button = nullptr, *PiirraButton = nullptr, *SRK_Button = nullptr,
                *HN_Button = nullptr, *SRtiedotButton = nullptr, *Kartat_Tasot_on_Button = nullptr,
                *Kartat_Tasot_off_Button = nullptr;
    QComboBox *ZoomComboBox = nullptr;

    // Tool pages.
    QTabWidget *MenuPageControl = nullptr;
    QWidget *ZoomPage = nullptr, *LisaaPage = nullptr, *PoistaPage = nullptr, *EditoiPage = nullptr,
            *MittaaPage = nullptr, *InfoDataPage = nullptr, *Sarkamo = nullptr, *Honkamo = nullptr,
            *KLLisaaPage = nullptr, *KLPoistaPage = nullptr, *KLEditoiPage = nullptr,
            *SuojakaistaPage = nullptr, *PLLisaaPage = nullptr, *PLPoistaPage = nullptr,
            *PLEditoiPage = nullptr, *VALisaaPage = nullptr, *VAPoistaPage = nullptr,
            *VAEditoiPage = nullptr, *BMEditoiPage = nullptr, *MRLisaaPage = nullptr,
            *MRPoistaPage = nullptr, *MREditoiPage = nullptr, *MKLisaaPage = nullptr,
            *MKPoistaPage = nullptr, *MKEditoiPage = nullptr;
    QToolButton *SiirraKarttaButton = nullptr, *EdellinenNakymaButton = nullptr, *KokoKarttaButton = nullptr;
    QToolButton *LisaaPisteButton = nullptr, *LisaaViivaButton = nullptr, *LisaaAlueButton = nullptr,
                *LisaaTekstiButton = nullptr;
    QToolButton *PoistaKokoButton = nullptr, *PoistaOsaButton = nullptr;
    QToolButton *EditKokoButton = nullptr, *EditOsaButton = nullptr, *TiedotTyyppiButton = nullptr,
                *TiedotVariButton = nullptr;
    QToolButton *MittaaPituusButton = nullptr, *MittaaAlaButton = nullptr, *MittaaAsetaEtaisyysButton = nullptr;
    QToolButton *ominaisuudet_kuvion_tiedot_Button = nullptr;
    QToolButton *SRviljavuusButton = nullptr, *SRkasviButton = nullptr, *SRsuunnitteluButton = nullptr,
                *SRtoteutetutButton = nullptr;
    QToolButton *PKLPL_to_KLButton = nullptr, *PKLJakoButton = nullptr, *PKLLisaaTunnusButton = nullptr,
                *PKLUusiButton = nullptr, *SpeedButton5 = nullptr;
    QToolButton *PKLPoisViivaButton = nullptr, *PKLPoisPisteButton = nullptr, *PKLPoisTunnusButton = nullptr,
                *PKLpoiskokopeltoButton = nullptr;
    QToolButton *PKLSiirraButton = nullptr, *PKLEditTunnusButton = nullptr, *PKLMuutaTiedotButton = nullptr,
                *SpeedButton6 = nullptr;
    QToolButton *SKLisaaKierraButton = nullptr, *SKPoistaKierraButton = nullptr, *SKLisaaButton = nullptr;
    QToolButton *PLPiirraButton = nullptr, *PLMuodostaButton = nullptr, *PLLisaaTunnusButton = nullptr,
                *SpeedButton2 = nullptr;
    QToolButton *PLPoisButton = nullptr, *PLPoisLohkoButton = nullptr;
    QToolButton *PLSiirraButton = nullptr, *PLEditTunnusButton = nullptr, *PLMuutaTiedotButton = nullptr;
    QToolButton *VALisaaPisteButton = nullptr, *VAPoistaKokoButton = nullptr;
    QToolButton *VAEditPisteButton = nullptr, *VAEditKuvaButton = nullptr, *VAEditNayteButton = nullptr;
    QToolButton *BMTasonOminaisuudet = nullptr, *BMEditKokoButton = nullptr, *AsetaBMPMittakaavaButton = nullptr,
                *NoudaIlmakuvaButton = nullptr;
    QToolButton *MRPiirraButton = nullptr, *MRMuodostaButton = nullptr, *MRLisaaTunnusButton = nullptr;
    QToolButton *MRPoisButton = nullptr, *MRPoisLohkoButton = nullptr;
    QToolButton *MRSiirraButton = nullptr, *MREditTunnusButton = nullptr, *MRMuutaTiedotButton = nullptr;
    QToolButton *PMKMR_to_MKButton = nullptr, *PMKJakoButton = nullptr, *PMKLisaaTunnusButton = nullptr;
    QToolButton *PMKPoisViivaButton = nullptr, *PMKPoisPisteButton = nullptr, *PMKPoisTunnusButton = nullptr,
                *PMKpoiskokometsaButton = nullptr;
    QToolButton *PMKSiirraButton = nullptr, *PMKEditTunnusButton = nullptr, *PMKMuutaTiedotButton = nullptr;

    // ---- narrow button bar -------------------------------------------------------------
    QFrame *Suppea_panel = nullptr;
    QToolButton *KarttaAsetukset2Button = nullptr, *TasonAsetukset2Button = nullptr, *Talleta2Button = nullptr,
                *Tulosta2Button = nullptr, *SpeedButton3 = nullptr, *SpeedButton4 = nullptr,
                *ZoomPlusButton2 = nullptr, *ZoomMiinusButton2 = nullptr, *Zoom_no_Button2 = nullptr,
                *Zoom_nv_Button2 = nullptr, *PiirraButton2 = nullptr, *KokoKarttaButton2 = nullptr,
                *EdellinenNakymaButton2 = nullptr, *MittaaPituusButton2 = nullptr, *MittaaAlaButton2 = nullptr,
                *OhjeetButton = nullptr, *SRK2_Button = nullptr, *HN2_Button = nullptr;
    QComboBox *MKComboBox = nullptr;

    // ---- left panel --------------------------------------------------------------------
    QFrame *Param_Panel = nullptr;
    TVLSplitter *Param_Splitter = nullptr;
    QFrame *Param1_Panel = nullptr;                 // maps panel
    TVLSplitter *Param1_Splitter = nullptr;
    QHeaderView *HC2 = nullptr;                     // header "Kartat:" of the map tree
    QTreeWidget *KarttaView = nullptr;
    QFrame *Param2_Panel = nullptr;                 // layers panel
    TVLSplitter *Param2_Splitter = nullptr;
    QTreeWidget *TasoView = nullptr;
    QFrame *TasoSiirtoPanel = nullptr;
    QToolButton *TasoYlosButton = nullptr, *TasoAlasButton = nullptr;
    QFrame *KokoKartta_panel = nullptr;             // docked overview
    TVLSplitter *Split_KokoKartta_panel = nullptr;
    TKarttaBox *KokoKarttaBox = nullptr;

    // Info pages.
    QTabWidget *NaytaDataInfo = nullptr;
    QWidget *VelmoraProInfo = nullptr, *OhjeInfo = nullptr, *SR_Nayta = nullptr, *LinkkiData = nullptr,
            *MittaData = nullptr, *PisteData = nullptr, *ViivaData = nullptr, *KasvuData = nullptr;
    QLabel *Karttaohjelmisto_Label = nullptr;
    QVector<QLabel *> OhjeText;                     // OhjeText1 .. OhjeText11 at 0 .. 10
    QLabel *MittaText1 = nullptr, *MittaText2 = nullptr, *MittaText3 = nullptr, *MittaText4 = nullptr,
           *Mitta = nullptr;
    QLabel *PisteData_Taso_Label = nullptr, *PisteenTaso = nullptr, *PisteData_selite_Label = nullptr,
           *PisteData_koord_Label = nullptr, *PisteX = nullptr, *PisteY = nullptr, *PisteZ = nullptr;
    QLineEdit *PisteSelite = nullptr;
    QCheckBox *PisteData_SeliteNaytolle = nullptr;
    QLabel *ViivaData_taso_Label = nullptr, *ViivanTaso = nullptr, *ViivaData_selite_Label = nullptr,
           *ViivaData_pituus_Label = nullptr, *ViivaPituus = nullptr;
    QLineEdit *ViivaSelite = nullptr;
    QCheckBox *ViivaData_SeliteNaytolle = nullptr;
    QLabel *Alueentaso = nullptr, *PA_txt = nullptr, *SK_ala = nullptr, *SK_pituus = nullptr;
    // Sibling data page "Näytä".
    QFrame *combotausta = nullptr;
    QComboBox *ComboLinkki = nullptr;
    QPushButton *ButtonLinkkiAsetukset = nullptr;
    QTreeWidget *SR_NaytaView = nullptr;
    QFrame *Suunnittelu_Toteutunut_panel = nullptr;
    QRadioButton *SuunTot_suunnittelu = nullptr, *SuunTot_toteutunut = nullptr;
    QTreeWidget *LinkkiTulkkiView = nullptr;
    QTreeWidget *ListLohkot = nullptr;

    // ---- map panel ---------------------------------------------------------------------
    QFrame *Kartta_panel = nullptr;
    QFrame *Kartta_vasen_panel = nullptr, *Kartta_oikea_Panel = nullptr, *Kartta_ala_panel = nullptr;
    TVLSplitter *Kartta_vasen_Splitter = nullptr, *Kartta_oikea_Splitter = nullptr,
                *Kartta_ala_Splitter = nullptr;
    TKarttaBox *KarttaBox = nullptr;
    QScrollBar *VaakaScrollBar = nullptr;           // horizontal map scroll bar, 0 .. 1000
    QScrollBar *PystyScrollBar = nullptr;           // vertical map scroll bar, 0 .. 1000
    int VaakaScrollRef = 0, PystyScrollRef = 0;     // positions remembered as reference
    QFrame *StatusPanel = nullptr;                  // status line under the map
    QLabel *Status_Koordinaatit = nullptr, *Status_Mitta = nullptr;
    QStatusBar *StatusBar1 = nullptr;

    // The layer list's rows keep their image (2 plain, 3 edit layer, 5 locked) in this role of
    // column 0 and their state image (0 shown, 1 hidden) in the next one.
    static constexpr int TasoKuvaRooli = Qt::UserRole + 1;
    static constexpr int TasoTilaRooli = Qt::UserRole + 2;
    // The row of the edit layer: the first row with image 3, -1 when no layer is edited.
    int MuokkausTaso() const;

    // Every tool-page button that ResetToolButton releases, in its order.
    QVector<QToolButton *> TyokaluNapit;

protected:
    void closeEvent(QCloseEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void changeEvent(QEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void LuoValikot();
    void LuoPainikepalkit();
    void LuoTyokaluSivut();
    void LuoVasenPaneeli();
    void LuoKarttaPaneeli();
    void LiitaMuokkaaValikko();
    QToolButton *Nappi(QWidget *sivu, QToolButton *&jasen, const char *nimi, const QString &teksti,
                       bool tyokalu, const QString &vihje = QString());
    void RyhmaNappiPainettu(QToolButton *b, bool alhaalla);
    void MenuPageControlChange();
    void NaytaMittausOhje(bool ala);
    bool MerkitseAvoinKartta(const QString &tied, bool muutPois);
    void LiitaKarttaKomennot();
    void TasoViewValoMuuttui(QTreeWidgetItem *rivi);
    void TasoViewNimiPainettu(QTreeWidgetItem *rivi);
    void KarttaViewClick(QTreeWidgetItem *solmu);
    // Ends the editing of the edit layer by its kind (undo stack kept).
    void LopetaMuokkaus(int taso);
    // Ends editing and hides: other shown growth-parcel layers (kasvu), other shown
    // forest-figure layers (metsa), and ends the edit layer's editing (muokkaus); paitsi is kept.
    void LopetaTasojenMuokkaus(bool kasvu, bool metsa, bool muokkaus, int paitsi);
    // The tool pages of the edit layer's kind.
    void NaytaTasonSivut(const TTaso &t);
    bool ValoPainettu = false;             // the last click changed a row's light
    QLabel *StatusBarPanels[2] = {nullptr, nullptr};
    std::unique_ptr<TState> OmaState;
    std::unique_ptr<TKytkenta> Kytkenta;   // the map model's wiring, made in FormCreate
    bool TasoViewTaytto = false;           // rows being filled: check changes are not clicks
    bool Ensimmainen_Aktivointi = true;
    bool NaytettyKerran = false;
    QEvent *ViimeisinNappain = nullptr;          // the key event last seen, and where
    QPointer<QWidget> ViimeisinVastaanottaja;
};

extern TVL4 *VL4;

// The command-line words the window reads when it is created (without the program name).
// The main block sets them from the real command line; empty means no word.
extern QStringList VL4_Komentorivi;
