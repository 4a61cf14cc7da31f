#pragma once
// The main window TVL4: menus, the wide and narrow button bars with the tool pages, the left
// panel (map tree, layer list, overview, info pages), the map paint box with its scroll bars
// and the status line. The controls carry the object names that the rest of the program and
// the caption routines (ui/window/vl_kieli) look them up by. The form is ui/window/mainfrm.ui (its controls
// are the members of Ui::TVL4); the behaviour is in ui/window/mainfrm.cpp (window, panels, tool
// pages, keys), ui/window/mainfrm_tasot.cpp (layer list and map tree) and ui/window/mainfrm_tiedosto.cpp
// (map file commands); the map paint box is ui/view/vl_karttabox.
#include "model/vl_ohjeet.h"
#include "ui/tools/vl_karttapaaikkuna.h"
#include "ui/view/vl_karttabox.h"
#include "ui/window/vl_splitter.h"
#include "ui_mainfrm.h"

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
class TKuvio;
class TKytkenta;
class TOhjelmaOliot;
class TState;
class TTaso;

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
class TVL4 : public QMainWindow, public Ui::TVL4, public IOhjePaneeli, public IKarttaPaaikkuna {
    Q_OBJECT
public:
    explicit TVL4(QWidget *parent = nullptr);
    ~TVL4() override;

    // ---- fields of the form ------------------------------------------------------------
    TState *State = nullptr;           // the central state (also g_State), lives with the window
    bool Kartta_Tied_reset = false;
    // The menu's one-shot flags (menu_cmd_*) and the scroll references are IKarttaPaaikkuna's.

    // ---- operations other parts call ---------------------------------------------------
    QWidget *Lomake() override { return this; }
    void ZoomAll() override;
    void ResetToolButton() override;
    void ResetMittaTeksti();
    void SetOhjeTeksti(const QString &teksti) override;
    void Update_TasoView() override;
    void PaivitaKarttaBox() override;
    // Adds the folders and maps of a folder under a node of the map tree (no node: the root).
    void Update_KarttaView(QTreeWidgetItem *solmu, const QString &kansio);
    void ResetToolPages() override;
    void SetYleisetSivut(bool nayta);
    void TalletaKarttaNimell1Click();
    // "Lue &Velmora Pro 2" and the hidden "Lue Velmora 1": a map of an earlier version read
    // into a new map (ui/window/mainfrm_vienti.cpp).
    void Lue1Click();
    void LueVelmora11Click();
    // Map file commands: "&Avaa kartta", "Talleta &kartta", the toolbar save (action Talleta)
    // and "&Peruuta toiminnot".
    void UusiKarttaClick();
    void AvaaKarttaClick();
    void TalletaKarttaClick();
    void TalletaAction();
    void PeruutaToiminnotClick();
    // "VUNO -ohjelmisto" (Työkalut) and the hidden "Kartoitus" (Toiminnot): the surveying-suite
    // launcher and the compass traverse, shown beside the main window.
    void VUNOohjelmisto1Click();
    void Kartoitus1Click();
    // GPS files, GPX and text points ("Tuo &muista järjestelmistä", "Vie muihin järjestelmiin").
    void LueGarminGPS1Click();
    void LueMagellanGPSClick();
    void LueGPSUtiedosto1Click();
    void GPXlueClick();
    void GPStiedosto1Click();
    void LuepisteetTXTtiedostosta1Click();
    void PisteidenLisausTiedostostaButtonClick();
    void GPStestClick();
    // Records the map as the last one: [Polkuasetukset] "Kartta" of VL3_DIR's yhteiset.ini.
    void Talleta_Kartta_tiedosto(const QString &tied);
    // The kind text of a layer in the layer list (language of the program).
    static QString TasoTyyppiTeksti(const TTaso &t);
    // A layer-list row's state image (0 shown, 1 hidden) and image (2, 3 edit, 5 locked).
    void AsetaTasoRivi(QTreeWidgetItem *rivi, int tila, int kuva);
    void VL3DIR_Setup();
    void avaa_kartta(const QString &tied);
    // The one way a map is opened: the open map is let go (its close question may save or
    // refuse: false, the open map stays), with muistiin the map is recorded as the last one,
    // then the map is read (LueKartta).
    bool AvaaKartta(const QString &tied, bool muistiin);
    // Reads tied as the open map with its layers (the old one already let go); the layer list,
    // the map tree's mark and the status line follow.
    void LueKartta(const QString &tied);
    // The one save: the open map under its name, else (no name, or with vainOlemassa a file
    // that is gone) "save as". true when the map was written.
    bool TalletaKartta(bool vainOlemassa);
    // The open map or one of its layers has changes not written yet.
    static bool KarttaMuuttunut();
    // The settings dialog on a page (TAsetusSivu, ui/window/mainfrm_komennot.h); on OK the
    // captions follow the chosen language at once; the map is repainted in every case.
    void NaytaAsetukset(int sivu = 0);
    // The growth-parcel info page from the area part at the point (only a hit inside an area).
    void Set_KasvuData_tiedot(TKuvio *k, QPoint AP);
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
    void SetStatusPanel(int i, const QString &teksti) override;
    QString StatusPanelText(int i) const;
    // The window caption of the chosen language.
    void Aseta_Otsikko();


    // The controls of the form (ui/window/mainfrm.ui) are the members of Ui::TVL4, named by object
    // name. What the form cannot hold:
    QHeaderView *HC2 = nullptr;                     // header "Kartat:" of the map tree
    QVector<QLabel *> OhjeText;                     // OhjeText1 .. OhjeText11 at 0 .. 10

    // The layer list's rows keep their image (2 plain, 3 edit layer, 5 locked) in this role of
    // column 0 and their state image (0 shown, 1 hidden) in the next one.
    static constexpr int TasoKuvaRooli = Qt::UserRole + 1;
    static constexpr int TasoTilaRooli = Qt::UserRole + 2;
    // The row of the edit layer: the first row with image 3, -1 when no layer is edited.
    int MuokkausTaso() const override;

    // Every tool-page button that ResetToolButton releases, in its order.
    QVector<QToolButton *> TyokaluNapit;

protected:
    void closeEvent(QCloseEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void changeEvent(QEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void TaytaOhjaimet();
    void ViimeisteleLomake();
    void LiitaMuokkaaValikko();
    void LiitaGPSKomennot();
    void RyhmaNappiPainettu(QToolButton *b, bool alhaalla);
    void MenuPageControlChange();
    void NaytaMittausOhje(bool ala);
    bool MerkitseAvoinKartta(const QString &tied, bool muutPois);
    void LiitaKarttaKomennot();
    void TasoViewValoMuuttui(QTreeWidgetItem *rivi);
    void TasoViewNimiPainettu(QTreeWidgetItem *rivi);
    void KarttaViewClick(QTreeWidgetItem *solmu);
    // How the editing of the edit layer ends.
    enum class TMuokkauksenLoppu {
        Nimi,       // a second click on its name
        Valo,       // its light (hidden)
        ToinenTaso, // another layer taken into editing or shown in its place
    };
    // Ends the editing of layer taso, one operation for every way: growth parcels and forest
    // figures regenerated and the tool pages back to the general ones. By its name also the
    // base-parcel and forest-edge points are joined and the undo stack is emptied; by the light
    // or another layer the undo stack is emptied only when figures were regenerated (their undo
    // items name the replaced figures).
    void LopetaMuokkaus(int taso, TMuokkauksenLoppu tapa = TMuokkauksenLoppu::Nimi);
    // Ends editing and hides: other shown growth-parcel layers (kasvu), other shown
    // forest-figure layers (metsa), and ends the edit layer's editing (muokkaus); paitsi is kept.
    void LopetaTasojenMuokkaus(bool kasvu, bool metsa, bool muokkaus, int paitsi);
    // The tool pages of the edit layer's kind.
    void NaytaTasonSivut(const TTaso &t);
    bool ValoPainettu = false;             // the last click changed a row's light
    QLabel *StatusBarPanels[2] = {nullptr, nullptr};
    std::unique_ptr<TOhjelmaOliot> Oliot; // the process-wide objects, made in FormCreate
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
