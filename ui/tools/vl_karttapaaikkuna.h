#pragma once
// What the map tools and the view controller ask of the main window (IKarttaPaaikkuna): the window's controls they
// work, its one-shot menu flags, and the few window operations they start. The main window
// installs itself at start (InstallKarttaPaaikkuna) and hands itself to the view controller;
// with none installed KarttaPaaikkuna() is null and the tools leave the window alone.
#include "platform/vl_canvas.h"

#include <QPoint>
#include <QString>

#include <cstdint>
#include <functional>

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QScrollBar;
class QTabWidget;
class QToolButton;
class QTreeWidget;
class QWidget;
class TKarttaBox;
class TKuvio;

// The main window's controls that the tools and the view controller use, named as in the form.
// The window fills them when it is created; a control the form lacks stays null.
struct TKarttaOhjaimet {
    TKarttaBox *KarttaBox = nullptr, *KokoKarttaBox = nullptr;
    QScrollBar *PystyScrollBar = nullptr, *VaakaScrollBar = nullptr;
    QComboBox *ComboLinkki = nullptr, *MKComboBox = nullptr, *ZoomComboBox = nullptr;
    QTreeWidget *ListLohkot = nullptr, *TasoView = nullptr;
    QTabWidget *NaytaDataInfo = nullptr;
    QWidget *KasvuData = nullptr, *PisteData = nullptr, *ViivaData = nullptr;
    QFrame *Param_Panel = nullptr;
    QLabel *Alueentaso = nullptr, *Mitta = nullptr, *PisteX = nullptr, *PisteY = nullptr, *PisteZ = nullptr;
    QLabel *PisteenTaso = nullptr, *Status_Koordinaatit = nullptr, *Status_Mitta = nullptr;
    QLabel *ViivaData_pituus_Label = nullptr, *ViivaPituus = nullptr, *ViivanTaso = nullptr;
    QLineEdit *PisteSelite = nullptr, *ViivaSelite = nullptr;
    QCheckBox *PisteData_KorkeusNaytolle = nullptr, *PisteData_SeliteNaytolle = nullptr;
    QCheckBox *ViivaData_SeliteNaytolle = nullptr;
    QMenu *Kuva_PopupMenu = nullptr, *Kuvio_PopupMenu = nullptr;
    QAction *mmi_kartan_vierityspalkit = nullptr, *mmi_kokokartta_naytolla = nullptr;
    QAction *mmi_kumoa_toiminto = nullptr, *mmi_laajapainikevalikko = nullptr, *mmi_sarkamon_tiedot = nullptr;
    QAction *mmi_tee_uudelleen = nullptr, *pmi_anna_koordinaatit = nullptr, *pmi_edellinen_nakyma = nullptr;
    QAction *pmi_nayta_koko_kartta = nullptr, *pmi_nayta_koko_kartta2 = nullptr, *pmi_pienenna_karttaa = nullptr;
    QAction *pmi_pienenna_karttaa2 = nullptr, *pmi_poista_kokonaan = nullptr, *pmi_poista_piste = nullptr;
    QAction *pmi_siirra_koko_kuviota = nullptr, *pmi_siirra_kuvion_pistetta = nullptr;
    QAction *pmi_suurenna_karttaa = nullptr, *pmi_suurenna_karttaa2 = nullptr, *pmi_tyyppi_teksti = nullptr;
    QAction *pmi_vari = nullptr;
    QToolButton *AsetaBMPMittakaavaButton = nullptr, *BMEditKokoButton = nullptr;
    QToolButton *EdellinenNakymaButton = nullptr, *EdellinenNakymaButton2 = nullptr, *EditKokoButton = nullptr;
    QToolButton *EditOsaButton = nullptr, *KokoKarttaButton = nullptr, *KokoKarttaButton2 = nullptr;
    QToolButton *KumoaButton = nullptr, *LisaaPisteButton = nullptr, *MREditTunnusButton = nullptr;
    QToolButton *MRLisaaTunnusButton = nullptr, *MRMuodostaButton = nullptr, *MRMuutaTiedotButton = nullptr;
    QToolButton *MRPoisButton = nullptr, *MRPoisLohkoButton = nullptr, *MRSiirraButton = nullptr;
    QToolButton *MittaaAlaButton = nullptr, *MittaaAlaButton2 = nullptr, *MittaaAsetaEtaisyysButton = nullptr;
    QToolButton *MittaaPituusButton = nullptr, *MittaaPituusButton2 = nullptr, *PKLEditTunnusButton = nullptr;
    QToolButton *PKLJakoButton = nullptr, *PKLLisaaTunnusButton = nullptr, *PKLMuutaTiedotButton = nullptr;
    QToolButton *PKLPL_to_KLButton = nullptr, *PKLPoisPisteButton = nullptr, *PKLPoisTunnusButton = nullptr;
    QToolButton *PKLPoisViivaButton = nullptr, *PKLSiirraButton = nullptr, *PKLUusiButton = nullptr;
    QToolButton *PKLpoiskokopeltoButton = nullptr, *PLEditTunnusButton = nullptr, *PLLisaaTunnusButton = nullptr;
    QToolButton *PLMuodostaButton = nullptr, *PLMuutaTiedotButton = nullptr, *PLPoisButton = nullptr;
    QToolButton *PLPoisLohkoButton = nullptr, *PLSiirraButton = nullptr, *PMKEditTunnusButton = nullptr;
    QToolButton *PMKJakoButton = nullptr, *PMKLisaaTunnusButton = nullptr, *PMKMR_to_MKButton = nullptr;
    QToolButton *PMKMuutaTiedotButton = nullptr, *PMKPoisPisteButton = nullptr, *PMKPoisTunnusButton = nullptr;
    QToolButton *PMKPoisViivaButton = nullptr, *PMKSiirraButton = nullptr, *PMKpoiskokometsaButton = nullptr;
    QToolButton *PiirraButton = nullptr, *PiirraButton2 = nullptr, *PoistaKokoButton = nullptr;
    QToolButton *PoistaOsaButton = nullptr, *SKLisaaKierraButton = nullptr, *SKPoistaKierraButton = nullptr;
    QToolButton *SRkasviButton = nullptr, *SRsuunnitteluButton = nullptr, *SRtoteutetutButton = nullptr;
    QToolButton *SRviljavuusButton = nullptr, *SiirraKarttaButton = nullptr, *SpeedButton3 = nullptr;
    QToolButton *SpeedButton4 = nullptr, *Tee_uudelleenButton = nullptr, *TiedotTyyppiButton = nullptr;
    QToolButton *TiedotVariButton = nullptr, *VAEditKuvaButton = nullptr, *VAEditNayteButton = nullptr;
    QToolButton *VAEditPisteButton = nullptr, *VAPoistaKokoButton = nullptr, *ZoomMiinusButton = nullptr;
    QToolButton *ZoomMiinusButton2 = nullptr, *ZoomPlusButton = nullptr, *ZoomPlusButton2 = nullptr;
    QToolButton *Zoom_no_Button = nullptr, *Zoom_no_Button2 = nullptr, *Zoom_nv_Button = nullptr;
    QToolButton *Zoom_nv_Button2 = nullptr, *ominaisuudet_kuvion_tiedot_Button = nullptr;
};

class IKarttaPaaikkuna {
public:
    virtual ~IKarttaPaaikkuna() = default;

    // The window itself (popups, dialogs' parent, buttons found by object name).
    virtual QWidget *Lomake() { return nullptr; }
    // The tool-instruction text of the left panel (empty hides it).
    virtual void SetOhjeTeksti(const QString &teksti) { (void)teksti; }
    // Status bar panels: 0 the customer's name, 1 the open map file.
    virtual void SetStatusPanel(int i, const QString &teksti) { (void)i, (void)teksti; }
    // The tool pages of the general state (no layer edited).
    virtual void ResetToolPages() {}
    // Every tool-page button released.
    virtual void ResetToolButton() {}
    // The row of the edit layer in the layer list, -1 when no layer is edited.
    virtual int MuokkausTaso() const { return -1; }
    // The whole map in view.
    virtual void ZoomAll() {}
    // The layer list filled again from the open map.
    virtual void Update_TasoView() {}
    // The map paint box shows its image again (what the tools drew into it).
    virtual void PaivitaKarttaBox() {}

    TKarttaOhjaimet Ohjaimet;

    // One-shot flags of the "Muokkaa" menu: the next press on the map runs the command.
    bool menu_cmd_SiirraOsa = false;
    bool menu_cmd_SiirraKoko = false;
    bool menu_cmd_PoistaOsa = false;
    bool menu_cmd_PoistaKoko = false;
    bool menu_cmd_Tyyppi = false;
    bool menu_cmd_Vari = false;

    // The scroll bars' positions remembered as the reference of a scroll.
    int VaakaScrollRef = 0, PystyScrollRef = 0;
};

// The installed main window (null when none).
IKarttaPaaikkuna *KarttaPaaikkuna();
// Installs w (not owned; nullptr: none).
void InstallKarttaPaaikkuna(IKarttaPaaikkuna *w);

// What the map tools ask of the map view controller, which installs itself when it is made.
class IKarttaNakyma {
public:
    virtual ~IKarttaNakyma() = default;

    // The map canvas (its device is the paint box's image while a handler runs).
    virtual TCanvas &Canvas() = 0;
    // How many times the map has been rendered (a tool's marks drawn before are gone).
    virtual uint64_t RenderLaskuri() const = 0;
    // A queued re-render of the map.
    virtual void Invalidate() {}
    // Every tool-page button released.
    virtual void ResetToolButton() {}
    // The figure of the last hit search.
    virtual void AsetaLoydetty(TKuvio *k) = 0;
    // The command a left-press row runs (null: no such row); the tools fill the ones they serve.
    virtual std::function<void(TKuvio *, QPoint)> *PainallusKomento(int nro) = 0;
    // Tracing from the fence (true: base parcel).
    virtual std::function<void(bool)> &Hae_PL() = 0;
};

// The installed view controller (null when none).
IKarttaNakyma *KarttaNakyma();
// Installs n (not owned; nullptr: none).
void InstallKarttaNakyma(IKarttaNakyma *n);
