/*
 * Builds the main window in code and runs it: menus, a wide and a narrow button bar, the left
 * panel with map tree, layer list and info pages, and the map area. The constructor creates the
 * widgets first, then FormCreate reads the settings, applies them and opens the last map. Map work
 * goes out through the KarttaToiminnot hooks, g_Tasot, g_Kartta and g_Tools, which may be unset.
 * Opening a map asks CanClose, closes the layers, runs the two read hooks and rebuilds the lists.
 * Clicks on the layer list change layer statuses, and Update_TasoView then redraws the rows from
 * them.
 */
#include "ui/mainfrm.h"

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
#include "ui/vl_kartta.h"
#include "ui/vl_kieli.h"
#include "ui/vl_kytkenta.h"
#include "ui/vl_pkl_tunnusFrm.h"
#include "ui/vl_startup.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cmath>

// The living main window: set at the start of the constructor and cleared by the destructor, null
// otherwise.
TVL4 *VL4 = nullptr;
// FormCreate parses this in its step 16, so it has to be filled before the window is constructed.
QStringList VL4_Komentorivi;
// The hooks for closing and reading a map. The callers here test a hook before calling it, so an
// empty one is simply skipped.
TKarttaToiminnot KarttaToiminnot;

namespace {

constexpr int kSplitterKoko = 8;     // width of an open splitter bar
constexpr int kKarttaPuuSyvyys = 32; // deepest folder level the map tree descends to

// Finds the tab widget two levels above a page. The answer is null for a null page, for one
// without a parent and for one whose grandparent is no QTabWidget, and the two helpers below then
// do nothing.
QTabWidget *sivunValilehti(QWidget *sivu)
{
    // A page sits in the tab widget's stacked widget.
    QWidget *p = sivu ? sivu->parentWidget() : nullptr;
    return p ? qobject_cast<QTabWidget *>(p->parentWidget()) : nullptr;
}

// Hides the tab without removing the page, so the page keeps its index, its widgets and its place
// in the order when it is shown again.
void naytaValilehti(QWidget *sivu, bool nakyva)
{
    if (QTabWidget *t = sivunValilehti(sivu))
        t->setTabVisible(t->indexOf(sivu), nakyva);
}

void aktivoiSivu(QWidget *sivu)
{
    if (QTabWidget *t = sivunValilehti(sivu))
        t->setCurrentWidget(sivu);
}

QFrame *paneeli(QWidget *parent, const char *nimi)
{
    auto *f = new QFrame(parent);
    f->setObjectName(QString::fromLatin1(nimi));
    return f;
}

QLabel *nimike(QWidget *parent, const char *nimi, const QString &teksti)
{
    auto *l = new QLabel(teksti, parent);
    if (nimi)
        l->setObjectName(QString::fromLatin1(nimi));
    return l;
}

// The action is a child of its menu and is deleted with it. With valittava it becomes a check
// item, and its triggered signal then carries the new state.
QAction *toiminto(QMenu *m, const char *nimi, const QString &teksti, bool valittava = false)
{
    auto *a = new QAction(teksti, m);
    a->setObjectName(QString::fromLatin1(nimi));
    a->setCheckable(valittava);
    m->addAction(a);
    return a;
}

// Creates a submenu without placing it: the caller decides the position by calling addMenu at the
// right point between the other items. The menu's own action gets the name with "_item" added, so
// that menu and action can be told apart by object name.
QMenu *alivalikko(QWidget *omistaja, const char *nimi, const QString &teksti)
{
    auto *m = new QMenu(teksti, omistaja);
    m->setObjectName(QString::fromLatin1(nimi));
    m->menuAction()->setObjectName(QString::fromLatin1(nimi) + QStringLiteral("_item"));
    return m;
}

// A flat list built on QTreeWidget. Root decoration is off, as the rows have no children to open,
// and without edit triggers a double click cannot rename a row.
QTreeWidget *luettelo(QWidget *parent, const char *nimi, const QStringList &sarakkeet)
{
    auto *t = new QTreeWidget(parent);
    t->setObjectName(QString::fromLatin1(nimi));
    t->setColumnCount(sarakkeet.size());
    t->setHeaderLabels(sarakkeet);
    t->setRootIsDecorated(false);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return t;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// TKarttaBox

TKarttaBox::TKarttaBox(QWidget *parent) : QWidget(parent)
{
    // paintEvent covers the whole rectangle itself, so Qt can leave out erasing the background,
    // which would flicker before each drawing.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, move events would arrive just while a button is held down, and the handler
    // could not follow a free pointer.
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    // A white image of one pixel gives paintEvent something valid to draw until the first render
    // replaces it with one of the box's size.
    Image = QImage(1, 1, QImage::Format_RGB32);
    Image.fill(Qt::white);
}

// Gathers a burst of requests into one render. The first call sets Pending and queues a zero-delay
// timer, and further calls return at once until the event loop has run it. Three calls within one
// handler thus raise Renders by one.
void TKarttaBox::Invalidate()
{
    if (Pending)
        return;
    Pending = true;
    // RenderNow may be called directly before the timer fires; it clears Pending, and the queued
    // call then finds nothing to do. With this as context object the call is dropped if the box is
    // destroyed first.
    QTimer::singleShot(0, this, [this] {
        if (Pending)
            RenderNow();
    });
}

void TKarttaBox::RenderNow()
{
    // Cleared before the drawing, so that a handler calling Invalidate while it renders queues a
    // new pass instead of having its request swallowed.
    Pending = false;
    constexpr int kSuurin = 8192; // an image side never grows past this, whatever the box says
    // The lower bound matters too: a box collapsed to width 0 still gets an image one pixel wide,
    // as a null image could not be painted on. A box 10000 pixels wide gets 8192, and paintEvent
    // leaves the remainder white.
    const QSize s(qBound(1, width(), kSuurin), qBound(1, height(), kSuurin));
    // The buffer is allocated anew just for a changed size; a plain redraw reuses it, which is why
    // it has to be filled with white below.
    if (Image.size() != s)
        Image = QImage(s, QImage::Format_RGB32);
    // At ratio 1.0 one image pixel is one widget unit, so what is drawn at a point lies under the
    // mouse coordinates of the same point.
    Image.setDevicePixelRatio(1.0);
    Image.fill(Qt::white);
    ++Renders;
    if (Kasittelija)
        Kasittelija->KarttaBoxRender(Image);
    update();
}

void TKarttaBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // After the box has grown, the old, smaller image is still in use until the queued render
    // runs; the fill keeps the uncovered strip white meanwhile.
    p.fillRect(rect(), Qt::white);
    p.drawImage(QPoint(0, 0), Image);
}

void TKarttaBox::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    // The handler hears the new size before the render is queued, so it can fit its view to that
    // size first.
    if (Kasittelija)
        Kasittelija->KarttaBoxResize(width(), height());
    Invalidate();
}

// The three mouse handlers pass the event on as it came; without a Kasittelija the event has no
// effect here.
void TKarttaBox::mousePressEvent(QMouseEvent *e)
{
    if (Kasittelija)
        Kasittelija->KarttaBoxMouseDown(e);
}

void TKarttaBox::mouseMoveEvent(QMouseEvent *e)
{
    if (Kasittelija)
        Kasittelija->KarttaBoxMouseMove(e);
}

void TKarttaBox::mouseReleaseEvent(QMouseEvent *e)
{
    if (Kasittelija)
        Kasittelija->KarttaBoxMouseUp(e);
}

// ---------------------------------------------------------------------------------------------
// TVLSplitter

TVLSplitter::TVLSplitter(Qt::Orientation o, QWidget *kohde, int suunta, QWidget *parent)
    : QFrame(parent), Suunta_o(o), Kohde(kohde), Suunta(suunta)
{
    setFrameShape(QFrame::NoFrame);
    // Suunta_o is the direction of the bar itself. A vertical bar parts left from right and is
    // dragged sideways, hence the horizontal split cursor.
    setCursor(o == Qt::Vertical ? Qt::SplitHCursor : Qt::SplitVCursor);
    // The bar starts with thickness 0, invisible and out of the mouse's reach, until SetKoko opens
    // it.
    SetKoko(0);
}

// Sets the size across the bar; along its length the layout stretches it. Zero closes the bar, and
// a negative value counts as zero. The size is fixed so that the layout cannot widen the bar.
void TVLSplitter::SetKoko(int px)
{
    Paksuus = qMax(0, px);
    if (Suunta_o == Qt::Vertical)
        setFixedWidth(Paksuus);
    else
        setFixedHeight(Paksuus);
}

void TVLSplitter::mousePressEvent(QMouseEvent *e)
{
    // Global coordinates, since the bar itself moves while it is dragged: positions relative to
    // the bar would shift along with it and the panel would jump.
    const QPoint g = e->globalPosition().toPoint();
    AlkuPos = Suunta_o == Qt::Vertical ? g.x() : g.y();
    AlkuKoko = Suunta_o == Qt::Vertical ? Kohde->width() : Kohde->height();
}

void TVLSplitter::mouseMoveEvent(QMouseEvent *e)
{
    if (!(e->buttons() & Qt::LeftButton) || !Kohde)
        return;
    const QPoint g = e->globalPosition().toPoint();
    const int d = (Suunta_o == Qt::Vertical ? g.x() : g.y()) - AlkuPos;
    // The new size is reckoned from the size at the press, not from the last step, so passing the
    // lower limit and coming back leaves no offset. Suunta is +1 for a panel before the bar and -1
    // for one after it: from 200, a drag of 30 pixels to the right gives 230 with +1 and 170 with
    // -1. MinKoko is the floor.
    const int koko = qMax(MinKoko, AlkuKoko + Suunta * d);
    if (Suunta_o == Qt::Vertical)
        Kohde->setFixedWidth(koko);
    else
        Kohde->setFixedHeight(koko);
}

// ---------------------------------------------------------------------------------------------
// TVL4: the designed window

TVL4::TVL4(QWidget *parent) : QMainWindow(parent)
{
    // Published before the children are made, so that code reached from the constructor, such as
    // the reading of the last map, can already find the window.
    VL4 = this;
    setObjectName(QStringLiteral("VL4"));
    setWindowTitle(QStringLiteral("VELMORA PRO"));
    resize(800, 555);

    auto *keski = new QWidget(this);
    keski->setObjectName(QStringLiteral("VL4_keski"));
    auto *pysty = new QVBoxLayout(keski);
    pysty->setContentsMargins(0, 0, 0, 0);
    pysty->setSpacing(0);
    setCentralWidget(keski);

    // The handlers connected in LuoValikot look their widgets up when they run, so the menus can
    // be built first. LiitaMuokkaaValikko names tool buttons as receivers and therefore has to
    // wait until LuoPainikepalkit has made them.
    LuoValikot();
    LuoPainikepalkit();
    // The bars squeeze rather than hold the window wider than its stored size.
    Speed_Panel->setMinimumWidth(1);
    Suppea_panel->setMinimumWidth(1);
    pysty->addWidget(Speed_Panel);
    pysty->addWidget(Suppea_panel);

    auto *runko = new QWidget(keski);
    auto *vaaka = new QHBoxLayout(runko);
    vaaka->setContentsMargins(0, 0, 0, 0);
    vaaka->setSpacing(0);
    LuoVasenPaneeli();
    LuoKarttaPaneeli();
    LiitaMuokkaaValikko();
    Param_Panel->setParent(runko);
    Kartta_panel->setParent(runko);
    // The splitter keeps a pointer to the panel it resizes, so the panel must exist by now; +1
    // because that panel lies to the left of the bar.
    Param_Splitter = new TVLSplitter(Qt::Vertical, Param_Panel, +1, runko);
    Param_Splitter->setObjectName(QStringLiteral("Param_Splitter"));
    vaaka->addWidget(Param_Panel);
    vaaka->addWidget(Param_Splitter);
    // The map panel alone has a stretch factor, so it takes the width left over by the left panel
    // and its splitter.
    vaaka->addWidget(Kartta_panel, 1);
    pysty->addWidget(runko, 1);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    // Panel 0 shows the customer's name at its own width; panel 1 shows the path of the open map
    // and takes the rest of the bar.
    for (int i = 0; i < 2; ++i) {
        StatusBarPanels[i] = new QLabel(StatusBar1);
        StatusBarPanels[i]->setObjectName(QStringLiteral("StatusBar1_Panel%1").arg(i));
        StatusBar1->addWidget(StatusBarPanels[i], i == 0 ? 0 : 1);
    }
    StatusBarPanels[0]->setMinimumWidth(120);
    setStatusBar(StatusBar1);

    // Designed starting state: the wide bar, both side panels open.
    Speed_Panel->show();
    Suppea_panel->hide();
    Aseta_Vasen_Paneeli(200);
    Aseta_Kartat_Tasot(60, 120);

    // A filter on the application sees a key press before the focused widget does, which lets F11
    // and F12 work wherever the focus is within the window.
    qApp->installEventFilter(this);
    LiitaKarttaKomennot();
    // Last, because it writes settings into the finished widgets and may open a map. The signals
    // connected just above are live by then, so rows filled by code must be told apart from
    // clicks; TasoViewTaytto does that.
    FormCreate();
}

TVL4::~TVL4()
{
    // The view controller and the layer list go before the window's controls.
    Kytkenta.reset();
    // The application outlives the window, and the destruction of the children can still send
    // events through it; the filter must be gone before the window is half taken down.
    qApp->removeEventFilter(this);
    // Each of these globals is cleared just when it still refers to this window, so another window
    // that has registered itself since then keeps its place.
    if (OhjePaneeli() == this)
        SetOhjePaneeli(nullptr);
    if (g_State == State)
        g_State = nullptr;
    if (VL4 == this)
        VL4 = nullptr;
}

// Builds the menu bar and the three popup menus. The bar is merely created here: FormCreate
// installs it with setMenuBar after the last map has been opened.
void TVL4::LuoValikot()
{
    MainMenu_VL4 = new QMenuBar(this);
    MainMenu_VL4->setObjectName(QStringLiteral("MainMenu_VL4"));

    mmi_tiedosto = alivalikko(this, "mmi_tiedosto", QStringLiteral("&Tiedosto"));
    mmi_uusi_kartta = toiminto(mmi_tiedosto, "mmi_uusi_kartta", QStringLiteral("&Uusi kartta"));
    mmi_uusi_kartta->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    mmi_avaa_kartta = toiminto(mmi_tiedosto, "mmi_avaa_kartta", QStringLiteral("&Avaa kartta"));
    mmi_avaa_kartta->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    mmi_talleta_kartta = toiminto(mmi_tiedosto, "mmi_talleta_kartta", QStringLiteral("Talleta &kartta"));
    mmi_talleta_kartta->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    mmi_talleta_kartta_nimella =
        toiminto(mmi_tiedosto, "mmi_talleta_kartta_nimella", QStringLiteral("Talleta kartta &nimellä"));
    mmi_tiedosto->addSeparator();
    mmi_tuo_muista_jarjestelmista =
        alivalikko(mmi_tiedosto, "mmi_tuo_muista_jarjestelmista", QStringLiteral("Tuo &muista järjestelmistä"));
    mmi_tiedosto->addMenu(mmi_tuo_muista_jarjestelmista);
    QMenu *tuo = mmi_tuo_muista_jarjestelmista;
    mmi_lue_velmora1 = toiminto(tuo, "mmi_lue_velmora1", QStringLiteral("Lue Velmora 1"));
    mmi_lue_vl2 = toiminto(tuo, "mmi_lue_vl2", QStringLiteral("Lue &Velmora Pro 2"));
    mmi_lue_KAR_tiedosto = toiminto(tuo, "mmi_lue_KAR_tiedosto", QStringLiteral("Lue &KAR-tiedosto"));
    mmi_lue_KARTTA_tiedosto = toiminto(tuo, "mmi_lue_KARTTA_tiedosto", QStringLiteral("Lue KAR2 -tiedosto"));
    mmi_lue_DXF_tiedosto = toiminto(tuo, "mmi_lue_DXF_tiedosto", QStringLiteral("Lue &DXF -tiedosto"));
    mmi_lue_DXF_tiedosto_TIKE =
        toiminto(tuo, "mmi_lue_DXF_tiedosto_TIKE", QStringLiteral("Lue DXF -tiedosto (TIKE)"));
    mmi_lue_shapefile_TIKE = toiminto(tuo, "mmi_lue_shapefile_TIKE", QStringLiteral("Lue ShapeFile"));
    mmi_lue_tike_xml = toiminto(tuo, "mmi_lue_tike_xml", QStringLiteral("Lue Vipu-XML (TIKE)"));
    mmi_tuo_hallinnon_ilmakuva =
        toiminto(tuo, "mmi_tuo_hallinnon_ilmakuva", QStringLiteral("Tuo hallinnon ilmakuva"));
    // Hidden rather than left out, here and below, so that the member pointer is valid and the
    // item can be shown later without rebuilding the menu.
    mmi_tuo_hallinnon_ilmakuva->setVisible(false);
    mmi_tiedosto->addSeparator();
    mmi_tulosta = toiminto(mmi_tiedosto, "mmi_tulosta", QStringLiteral("&Tulosta"));
    mmi_tulosta->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    mmi_tiedosto->addSeparator();
    mmi_lopeta = toiminto(mmi_tiedosto, "mmi_lopeta", QStringLiteral("&Lopeta"));
    MainMenu_VL4->addMenu(mmi_tiedosto);

    mmi_muokkaa = alivalikko(this, "mmi_muokkaa", QStringLiteral("&Muokkaa"));
    mmi_kumoa_toiminto = toiminto(mmi_muokkaa, "mmi_kumoa_toiminto", QStringLiteral("&Kumoa toiminto"));
    mmi_kumoa_toiminto->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    mmi_tee_uudelleen = toiminto(mmi_muokkaa, "mmi_tee_uudelleen", QStringLiteral("&Tee uudelleen"));
    mmi_tee_uudelleen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y));
    mmi_peruuta_toiminnot = toiminto(mmi_muokkaa, "mmi_peruuta_toiminnot", QStringLiteral("&Peruuta toiminnot"));
    mmi_muokkaa->addSeparator();
    mmi_lisaa_kuvio = alivalikko(mmi_muokkaa, "mmi_lisaa_kuvio", QStringLiteral("&Lisää kuvio"));
    mmi_piste = toiminto(mmi_lisaa_kuvio, "mmi_piste", QStringLiteral("&Piste"));
    mmi_viiva = toiminto(mmi_lisaa_kuvio, "mmi_viiva", QStringLiteral("&Viiva"));
    mmi_alue = toiminto(mmi_lisaa_kuvio, "mmi_alue", QStringLiteral("&Alue"));
    mmi_teksti = toiminto(mmi_lisaa_kuvio, "mmi_teksti", QStringLiteral("&Teksti"));
    mmi_muokkaa->addMenu(mmi_lisaa_kuvio);
    mmi_poista_kuvio = alivalikko(mmi_muokkaa, "mmi_poista_kuvio", QStringLiteral("&Poista kuvio"));
    mmi_koko_kuvio = toiminto(mmi_poista_kuvio, "mmi_koko_kuvio", QStringLiteral("Koko kuvio"));
    mmi_kuvion_piste = toiminto(mmi_poista_kuvio, "mmi_kuvion_piste", QStringLiteral("Kuvion piste"));
    mmi_muokkaa->addMenu(mmi_poista_kuvio);
    mmi_muokkaa_kuviota = alivalikko(mmi_muokkaa, "mmi_muokkaa_kuviota", QStringLiteral("&Muokkaa kuviota"));
    mmi_siirra_koko_kuviota =
        toiminto(mmi_muokkaa_kuviota, "mmi_siirra_koko_kuviota", QStringLiteral("Siirrä koko &kuviota"));
    mmi_siirra_kuvion_pistetta =
        toiminto(mmi_muokkaa_kuviota, "mmi_siirra_kuvion_pistetta", QStringLiteral("Siirrä kuvion &pistettä"));
    mmi_tyyppi_teksti = toiminto(mmi_muokkaa_kuviota, "mmi_tyyppi_teksti", QStringLiteral("&Tyyppi / Teksti"));
    mmi_vari = toiminto(mmi_muokkaa_kuviota, "mmi_vari", QStringLiteral("&Väri"));
    mmi_muokkaa->addMenu(mmi_muokkaa_kuviota);
    MainMenu_VL4->addMenu(mmi_muokkaa);

    mmi_nayta = alivalikko(this, "mmi_nayta", QStringLiteral("&Näytä"));
    mmi_tilarivi = toiminto(mmi_nayta, "mmi_tilarivi", QStringLiteral("&Tilarivi"), true);
    mmi_laajapainikevalikko =
        toiminto(mmi_nayta, "mmi_laajapainikevalikko", QStringLiteral("&Laaja painikevalikko"), true);
    // These marks are the designed starting values; FormCreate sets them again once the settings
    // file has been read.
    mmi_laajapainikevalikko->setChecked(true);
    mmi_kartta_ja_tasoikkunat =
        toiminto(mmi_nayta, "mmi_kartta_ja_tasoikkunat", QStringLiteral("&Vasemman reunan ikkunat"), true);
    mmi_kartta_ja_tasoikkunat->setChecked(true);
    mmi_kartan_vierityspalkit =
        toiminto(mmi_nayta, "mmi_kartan_vierityspalkit", QStringLiteral("Kartan vierityspalkit"), true);
    mmi_kartan_vierityspalkit->setChecked(true);
    mmi_kokokartta_naytolla = toiminto(mmi_nayta, "mmi_kokokartta_naytolla", QStringLiteral("Näkymäikkuna"), true);
    mmi_sarkamon_tiedot = toiminto(mmi_nayta, "mmi_sarkamon_tiedot", QStringLiteral("&Sarkamon tiedot"), true);
    mmi_sarkamon_tietojen_naytto =
        toiminto(mmi_nayta, "mmi_sarkamon_tietojen_naytto", QStringLiteral("Sarkamon tietojen näyttö"));
    mmi_sarkamon_tietojen_naytto->setVisible(false);
    mmi_lohkon_tekstin_fontti =
        toiminto(mmi_nayta, "mmi_lohkon_tekstin_fontti", QStringLiteral("Lohkon tekstin fontti"));
    mmi_lohkon_tekstin_fontti->setVisible(false);
    MainMenu_VL4->addMenu(mmi_nayta);

    mmi_toiminnot = alivalikko(this, "mmi_toiminnot", QStringLiteral("Toiminnot"));
    mmi_talleta_shapefile = toiminto(mmi_toiminnot, "mmi_talleta_shapefile", QStringLiteral("Talleta ShapeFile"));
    mmi_kartoitus = toiminto(mmi_toiminnot, "mmi_kartoitus", QStringLiteral("Kartoitus"));
    MainMenu_VL4->addMenu(mmi_toiminnot);
    // A menu disappears from the bar by hiding the action that stands for it there; hiding the
    // QMenu itself would not do it.
    mmi_toiminnot->menuAction()->setVisible(false);

    mmi_tyokalut = alivalikko(this, "mmi_tyokalut", QStringLiteral("T&yökalut"));
    mmi_Tasonasetukset = toiminto(mmi_tyokalut, "mmi_Tasonasetukset", QStringLiteral("&Tason asetukset"));
    mmi_ohjelman_asetukset =
        toiminto(mmi_tyokalut, "mmi_ohjelman_asetukset", QStringLiteral("&Ohjelman asetukset"));
    mmi_kartan_poisto = toiminto(mmi_tyokalut, "mmi_kartan_poisto", QStringLiteral("Kartan poisto"));
    mmi_tyokalut->addSeparator();
    mmi_Pisteidenlisaystiedostosta =
        toiminto(mmi_tyokalut, "mmi_Pisteidenlisaystiedostosta", QStringLiteral("Pisteiden lisäys tiedostosta"));
    mmi_KAR_tiedoston_kasittely =
        toiminto(mmi_tyokalut, "mmi_KAR_tiedoston_kasittely", QStringLiteral("KAR -tiedoston käsittely"));
    mmi_KARTTA_tiedoston_kasittely =
        toiminto(mmi_tyokalut, "mmi_KARTTA_tiedoston_kasittely", QStringLiteral("KARTTA -tiedoston käsittely"));
    mmi_shapefile_taso = toiminto(mmi_tyokalut, "mmi_shapefile_taso", QStringLiteral("ShapeFile -taso"));
    mmi_shapefile_taso->setVisible(false);
    mmi_shapefile_kaikki_tasot =
        toiminto(mmi_tyokalut, "mmi_shapefile_kaikki_tasot", QStringLiteral("Shapefile -kaikki tasot"));
    mmi_shapefile_kaikki_tasot->setVisible(false);
    mmi_VUNO_ohjelmisto = toiminto(mmi_tyokalut, "mmi_VUNO_ohjelmisto", QStringLiteral("VUNO -ohjelmisto"));
    mmi_velmora_asetukset = toiminto(mmi_tyokalut, "mmi_velmora_asetukset", QStringLiteral("Velmoran asetukset"));
    mmi_velmora_asetukset->setVisible(false);
    mmi_kuvioiden_oletusarvot =
        toiminto(mmi_tyokalut, "mmi_kuvioiden_oletusarvot", QStringLiteral("Kuvioiden oletusarvot"));
    mmi_kuvioiden_oletusarvot->setVisible(false);
    MainMenu_VL4->addMenu(mmi_tyokalut);

    mmi_ohje = alivalikko(this, "mmi_ohje", QStringLiteral("&Ohje"));
    mmi_ohje2 = toiminto(mmi_ohje, "mmi_ohje2", QStringLiteral("&Ohje"));
    mmi_tietoja_ohjelmasta = toiminto(mmi_ohje, "mmi_tietoja_ohjelmasta", QStringLiteral("&Tietoja ohjelmasta"));
    MainMenu_VL4->addMenu(mmi_ohje);

    // Figure popup menu.
    Kuvio_PopupMenu = new QMenu(this);
    Kuvio_PopupMenu->setObjectName(QStringLiteral("Kuvio_PopupMenu"));
    QMenu *km = Kuvio_PopupMenu;
    pmi_tyyppi_teksti = toiminto(km, "pmi_tyyppi_teksti", QStringLiteral("Tyyppi / Teksti"));
    pmi_vari = toiminto(km, "pmi_vari", QStringLiteral("Väri"));
    pmi_anna_koordinaatit = toiminto(km, "pmi_anna_koordinaatit", QStringLiteral("Anna koordinaatit"));
    pmi_siirra_kuvion_pistetta =
        toiminto(km, "pmi_siirra_kuvion_pistetta", QStringLiteral("Siirrä kuvion pistettä"));
    pmi_siirra_koko_kuviota = toiminto(km, "pmi_siirra_koko_kuviota", QStringLiteral("Siirrä koko kuviota"));
    pmi_poista_piste = toiminto(km, "pmi_poista_piste", QStringLiteral("Poista piste"));
    pmi_poista_kokonaan = toiminto(km, "pmi_poista_kokonaan", QStringLiteral("Poista kokonaan"));
    km->addSeparator();
    pmi_suurenna_karttaa = toiminto(km, "pmi_suurenna_karttaa", QStringLiteral("Suurenna karttaa"));
    pmi_pienenna_karttaa = toiminto(km, "pmi_pienenna_karttaa", QStringLiteral("Pienennä karttaa"));
    pmi_edellinen_nakyma = toiminto(km, "pmi_edellinen_nakyma", QStringLiteral("Edellinen näkymä"));
    pmi_nayta_koko_kartta = toiminto(km, "pmi_nayta_koko_kartta", QStringLiteral("Näytä koko kartta"));

    // Sample-point popup menu.
    Kuva_PopupMenu = new QMenu(this);
    Kuva_PopupMenu->setObjectName(QStringLiteral("Kuva_PopupMenu"));
    QMenu *vm = Kuva_PopupMenu;
    pmi_tekstin_fontti = toiminto(vm, "pmi_tekstin_fontti", QStringLiteral("Tekstin fontti"));
    pmi_vari2 = toiminto(vm, "pmi_vari2", QStringLiteral("Väri"));
    pmi_anna_koordinaatit2 = toiminto(vm, "pmi_anna_koordinaatit2", QStringLiteral("Anna koordinaatit"));
    pmi_siirra_viljavuuspalkkeja =
        toiminto(vm, "pmi_siirra_viljavuuspalkkeja", QStringLiteral("Siirrä viljavuuspalkkeja"));
    pmi_siirra_naytepistetta = toiminto(vm, "pmi_siirra_naytepistetta", QStringLiteral("Siirrä näytepistettä"));
    pmi_poista_naytepiste = toiminto(vm, "pmi_poista_naytepiste", QStringLiteral("Poista näytepiste"));
    vm->addSeparator();
    pmi_suurenna_karttaa2 = toiminto(vm, "pmi_suurenna_karttaa2", QStringLiteral("Suurenna karttaa"));
    pmi_pienenna_karttaa2 = toiminto(vm, "pmi_pienenna_karttaa2", QStringLiteral("Pienennä karttaa"));
    pmi_edellinen_nakyma2 = toiminto(vm, "pmi_edellinen_nakyma2", QStringLiteral("Edellinen näkymä"));
    pmi_nayta_koko_kartta2 = toiminto(vm, "pmi_nayta_koko_kartta2", QStringLiteral("Näytä koko kartta"));

    // Overview popup menu.
    nakyma_menu = new QMenu(this);
    nakyma_menu->setObjectName(QStringLiteral("nakyma_menu"));
    Ikkunaan = toiminto(nakyma_menu, "Ikkunaan", QStringLiteral("Näkymä ikkunaan"));
    Sulje_ikkuna = toiminto(nakyma_menu, "Sulje_ikkuna", QStringLiteral("Sulje näkymäikkuna"));

    // Commands that belong to the window itself.
    connect(mmi_lopeta, &QAction::triggered, this, [this] { close(); });
    // The handlers hang on triggered, which a user's choice raises but setChecked does not. Code
    // that sets one of these marks must therefore change the window as well, as the F11 branch of
    // FormKeyDown does.
    connect(mmi_tilarivi, &QAction::triggered, this, [this](bool on) { StatusPanel->setVisible(on); });
    connect(mmi_laajapainikevalikko, &QAction::triggered, this, [this](bool on) {
        Aseta_Painikevalikko(on);
        ResetMittaTeksti();
    });
    connect(mmi_kartta_ja_tasoikkunat, &QAction::triggered, this, [this](bool on) {
        // The panel opens at the stored width and not at the width it was last dragged to;
        // TalletaAction is what turns a dragged width into the stored one.
        Aseta_Vasen_Paneeli(on ? Asetus_Vasenreunaleveys : 0);
        ResetMittaTeksti();
    });
    connect(mmi_kartan_vierityspalkit, &QAction::triggered, this, [this](bool on) { Aseta_Vierityspalkit(on); });
}

// The "&Muokkaa" items that stand for tool buttons. Each one-shot flag is set before the edit
// layer is looked at, so it waits for the next press on the map even without one.
void TVL4::LiitaMuokkaaValikko()
{
    // Checking the button raises toggled, so the menu item runs the same handlers as a press on
    // the button. A button that is already down stays down and raises nothing.
    connect(mmi_piste, &QAction::triggered, LisaaPisteButton, [this] { LisaaPisteButton->setChecked(true); });
    connect(mmi_viiva, &QAction::triggered, LisaaViivaButton, [this] { LisaaViivaButton->setChecked(true); });
    connect(mmi_alue, &QAction::triggered, LisaaAlueButton, [this] { LisaaAlueButton->setChecked(true); });
    connect(mmi_teksti, &QAction::triggered, LisaaTekstiButton, [this] { LisaaTekstiButton->setChecked(true); });
    // The common part of the four one-shot commands: without an edit layer it lifts the command's
    // button and asks for a layer, otherwise it shows the guide text. lippu refers to a member of
    // the window, so the flag outlives the call. nappi is null for the command that passes no
    // button.
    auto muokkaus = [this](bool &lippu, QToolButton *nappi, void (*ohje)()) {
        lippu = true;
        if (MuokkausTaso() < 0) {
            if (nappi) {
                // The blocker keeps the release silent, so that the handlers on toggled do not
                // take it for the user ending a tool.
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
    // The type and colour commands do not look at the edit layer: the flag is set and the guide is
    // shown in either case.
    connect(mmi_tyyppi_teksti, &QAction::triggered, this, [this] {
        menu_cmd_Tyyppi = true;
        Ohje_mmi_tyyppi_teksti();
    });
    connect(mmi_vari, &QAction::triggered, this, [this] {
        menu_cmd_Vari = true;
        Ohje_mmi_vari();
    });
}

// Finds the row with image value 3, which Update_TasoView gives to at most one row. Rows are added
// in layer order, so the row number is also the layer's index in g_Tasot. The answer comes from
// the list and not from the layers, so a changed layer status shows here after the next rebuild.
// Without an edit layer it is -1.
int TVL4::MuokkausTaso() const
{
    for (int i = 0; i < TasoView->topLevelItemCount(); ++i)
        if (TasoView->topLevelItem(i)->data(0, TasoKuvaRooli).toInt() == 3)
            return i;
    return -1;
}

// Makes a button, stores it in the member passed by reference and adds it to the page's layout if
// the page has one. With tyokalu the button stays down when pressed, and its first toggled
// connection goes to RyhmaNappiPainettu. Slots run in the order they were connected, so the other
// buttons of the page are up before a handler connected later learns of the press.
QToolButton *TVL4::Nappi(QWidget *sivu, QToolButton *&jasen, const char *nimi, const QString &teksti,
                         bool tyokalu, const QString &vihje)
{
    auto *b = new QToolButton(sivu);
    b->setObjectName(QString::fromLatin1(nimi));
    b->setText(teksti);
    b->setToolTip(vihje);
    b->setAutoRaise(true);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // A click on the button leaves the keyboard focus where it was, for instance on the map.
    b->setFocusPolicy(Qt::NoFocus);
    if (tyokalu) {
        b->setCheckable(true);
        connect(b, &QToolButton::toggled, this, [this, b](bool alhaalla) { RyhmaNappiPainettu(b, alhaalla); });
    }
    if (sivu->layout())
        sivu->layout()->addWidget(b);
    jasen = b;
    return b;
}

// Buttons of one page share a group: one going down releases the others (without running
// their handlers); every button of a group may be up.
void TVL4::RyhmaNappiPainettu(QToolButton *b, bool alhaalla)
{
    // A button going up needs no action on the others.
    if (!alhaalla)
        return;
    // The group is the set of direct children of one parent, so a press does not release tools on
    // other pages; lifting the tools of several pages at once is the work of ResetToolButton.
    for (QToolButton *toinen : b->parentWidget()->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly)) {
        if (toinen != b && toinen->isCheckable() && toinen->isChecked()) {
            // Blocked signals keep this release from running the other button's handlers, which
            // could undo what the pressed button is about to start.
            const QSignalBlocker esto(toinen);
            toinen->setChecked(false);
        }
    }
}

namespace {
QToolButton *kuvakeNappi(QToolButton *b, QStyle::StandardPixmap kuvake)
{
    b->setIcon(b->style()->standardIcon(kuvake));
    b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    return b;
}

// The list is editable, so a scale that is not among the rows can be typed. It takes the focus by
// a click but not by the Tab key.
QComboBox *mittakaavaLista(QWidget *parent, const char *nimi, const QStringList &rivit)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(nimi));
    c->setEditable(true);
    c->addItems(rivit);
    c->setToolTip(QStringLiteral("Mittakaava"));
    c->setMinimumWidth(100);
    c->setFocusPolicy(Qt::ClickFocus);
    return c;
}
} // namespace

// Builds both bars with largely the same commands in each. They exist side by side for the life of
// the window, and Aseta_Painikevalikko decides which one is seen.
void TVL4::LuoPainikepalkit()
{
    using SP = QStyle::StandardPixmap;
    // Wide bar: the file and view buttons, then the tool pages.
    Speed_Panel = paneeli(this, "Speed_Panel");
    auto *laaja = new QHBoxLayout(Speed_Panel);
    laaja->setContentsMargins(2, 2, 2, 2);
    laaja->setSpacing(1);
    auto *napit = new QWidget(Speed_Panel);
    napit->setObjectName(QStringLiteral("Speed_Panel_napit"));
    auto *nl = new QHBoxLayout(napit);
    nl->setContentsMargins(0, 0, 0, 0);
    nl->setSpacing(1);
    kuvakeNappi(Nappi(napit, KarttaAsetuksetButton, "KarttaAsetuksetButton", QString(), false,
                      QStringLiteral("Kartan valinta")), SP::SP_DirOpenIcon);
    kuvakeNappi(Nappi(napit, TasonAsetuksetButton, "TasonAsetuksetButton", QString(), false,
                      QStringLiteral("Tason asetukset")), SP::SP_FileDialogDetailedView);
    kuvakeNappi(Nappi(napit, TalletaButton, "TalletaButton", QString(), false,
                      QStringLiteral("Talleta käsiteltävä kartta")), SP::SP_DialogSaveButton);
    kuvakeNappi(Nappi(napit, TulostaButton, "TulostaButton", QString(), false,
                      QStringLiteral("Tulosta kartta paperille")), SP::SP_FileIcon);
    kuvakeNappi(Nappi(napit, KumoaButton, "KumoaButton", QString(), false, QStringLiteral("Kumoa")),
                SP::SP_ArrowBack);
    kuvakeNappi(Nappi(napit, Tee_uudelleenButton, "Tee_uudelleenButton", QString(), false,
                      QStringLiteral("Tee uudelleen")), SP::SP_ArrowForward);
    // The two zoom buttons are the tools of this row that stay down. They share napit as parent,
    // so pressing one releases the other, while the tool pages are left as they are.
    kuvakeNappi(Nappi(napit, ZoomPlusButton, "ZoomPlusButton", QString(), true,
                      QStringLiteral("Suurenna karttaa näytöllä")), SP::SP_TitleBarMaxButton);
    kuvakeNappi(Nappi(napit, ZoomMiinusButton, "ZoomMiinusButton", QString(), true,
                      QStringLiteral("Pienennä karttaa näytöllä")), SP::SP_TitleBarMinButton);
    kuvakeNappi(Nappi(napit, Zoom_no_Button, "Zoom_no_Button", QString(), false,
                      QStringLiteral("Suurennetaan karttaa ( Page Up )")), SP::SP_ArrowUp);
    kuvakeNappi(Nappi(napit, Zoom_nv_Button, "Zoom_nv_Button", QString(), false,
                      QStringLiteral("Pienennetään karttaa ( Page Down )")), SP::SP_ArrowDown);
    ZoomComboBox = mittakaavaLista(napit, "ZoomComboBox",
                                   {QStringLiteral("Kaikki"), QStringLiteral("1:500"), QStringLiteral("1:1000"),
                                    QStringLiteral("1:2000"), QStringLiteral("1:5000"), QStringLiteral("1:10000"),
                                    QStringLiteral("1:20000"), QStringLiteral("1:40000"),
                                    QStringLiteral("1:80000"), QStringLiteral("1:120000")});
    // The combo box is not made by Nappi, so it has to be added by hand, and at this point, for it
    // to land between the zoom and redraw buttons.
    nl->addWidget(ZoomComboBox);
    kuvakeNappi(Nappi(napit, PiirraButton, "PiirraButton", QString(), false,
                      QStringLiteral("Piirrä näyttö uudelleen")), SP::SP_BrowserReload);
    kuvakeNappi(Nappi(napit, Kartat_Tasot_on_Button, "Kartat_Tasot_on_Button", QString(), false,
                      QStringLiteral("Kartta ja tasoikkuna esiin")), SP::SP_TitleBarUnshadeButton);
    kuvakeNappi(Nappi(napit, Kartat_Tasot_off_Button, "Kartat_Tasot_off_Button", QString(), false,
                      QStringLiteral("Kartta ja tasoikkuna piiloon")), SP::SP_TitleBarShadeButton);
    kuvakeNappi(Nappi(napit, SRtiedotButton, "SRtiedotButton", QString(), false,
                      QStringLiteral("Näytä Sarkamon tiedot")), SP::SP_FileDialogInfoView);
    kuvakeNappi(Nappi(napit, SRK_Button, "SRK_Button", QString(), false, QStringLiteral("Siirry Sarkamoon")),
                SP::SP_CommandLink);
    kuvakeNappi(Nappi(napit, HN_Button, "HN_Button", QString(), false, QStringLiteral("Siirry Honkamoon")),
                SP::SP_CommandLink);
    // Starts hidden. FormCreate shows it in place of SRK_Button when the command line chooses
    // Honkamo.
    HN_Button->hide();
    laaja->addWidget(napit);
    // The pages are children of Speed_Panel, which therefore had to be made first.
    LuoTyokaluSivut();
    laaja->addWidget(MenuPageControl, 1);

    // Narrow bar.
    Suppea_panel = paneeli(this, "Suppea_panel");
    auto *kapea = new QHBoxLayout(Suppea_panel);
    kapea->setContentsMargins(2, 2, 2, 2);
    kapea->setSpacing(1);
    QWidget *s = Suppea_panel;
    kuvakeNappi(Nappi(s, KarttaAsetukset2Button, "KarttaAsetukset2Button", QString(), false,
                      QStringLiteral("Kartan valinta")), SP::SP_DirOpenIcon);
    kuvakeNappi(Nappi(s, TasonAsetukset2Button, "TasonAsetukset2Button", QString(), false,
                      QStringLiteral("Tason asetukset")), SP::SP_FileDialogDetailedView);
    kuvakeNappi(Nappi(s, Talleta2Button, "Talleta2Button", QString(), false,
                      QStringLiteral("Talleta käsiteltävä kartta")), SP::SP_DialogSaveButton);
    kuvakeNappi(Nappi(s, Tulosta2Button, "Tulosta2Button", QString(), false,
                      QStringLiteral("Tulosta kartta paperille")), SP::SP_FileIcon);
    kuvakeNappi(Nappi(s, SpeedButton3, "SpeedButton3", QString(), false, QStringLiteral("Kumoa")),
                SP::SP_ArrowBack);
    kuvakeNappi(Nappi(s, SpeedButton4, "SpeedButton4", QString(), false, QStringLiteral("Tee uudelleen")),
                SP::SP_ArrowForward);
    kuvakeNappi(Nappi(s, ZoomPlusButton2, "ZoomPlusButton2", QString(), true,
                      QStringLiteral("Suurenna karttaa näytöllä")), SP::SP_TitleBarMaxButton);
    kuvakeNappi(Nappi(s, ZoomMiinusButton2, "ZoomMiinusButton2", QString(), true,
                      QStringLiteral("Pienennä karttaa näytöllä")), SP::SP_TitleBarMinButton);
    kuvakeNappi(Nappi(s, Zoom_no_Button2, "Zoom_no_Button2", QString(), false,
                      QStringLiteral("Suurennetaan karttaa ( Page Up )")), SP::SP_ArrowUp);
    kuvakeNappi(Nappi(s, Zoom_nv_Button2, "Zoom_nv_Button2", QString(), false,
                      QStringLiteral("Pienennetään karttaa ( Page Down )")), SP::SP_ArrowDown);
    MKComboBox = mittakaavaLista(s, "MKComboBox",
                                 {QStringLiteral("Kaikki"), QStringLiteral("1:200"), QStringLiteral("1:500"),
                                  QStringLiteral("1:1000"), QStringLiteral("1:2000"), QStringLiteral("1:5000"),
                                  QStringLiteral("1:10000"), QStringLiteral("1:20000"), QStringLiteral("1:40000"),
                                  QStringLiteral("1:50000"), QStringLiteral("1:80000"),
                                  QStringLiteral("1:120000")});
    kapea->addWidget(MKComboBox);
    kuvakeNappi(Nappi(s, PiirraButton2, "PiirraButton2", QString(), false,
                      QStringLiteral("Piirrä näyttö uudelleen")), SP::SP_BrowserReload);
    Nappi(s, KokoKarttaButton2, "KokoKarttaButton2", QStringLiteral("Koko kartta"), false,
          QStringLiteral("Näytetään kaikki kartalla olevat kuviot"));
    kuvakeNappi(Nappi(s, EdellinenNakymaButton2, "EdellinenNakymaButton2", QString(), false,
                      QStringLiteral("Näytetään kartan edellinen näkymä")), SP::SP_MediaSkipBackward);
    // Plain buttons here: the pressed state of measuring lives on the wide bar's buttons, to which
    // the clicks are passed on at the end of this method.
    Nappi(s, MittaaPituusButton2, "MittaaPituusButton2", QStringLiteral("Pituus"), false,
          QStringLiteral("Pituuden mittaaminen"));
    Nappi(s, MittaaAlaButton2, "MittaaAlaButton2", QStringLiteral("Ala"), false,
          QStringLiteral("Alan mittaaminen"));
    kuvakeNappi(Nappi(s, OhjeetButton, "OhjeetButton", QString(), false, QStringLiteral("Ohjeet")),
                SP::SP_DialogHelpButton);
    kuvakeNappi(Nappi(s, SRK2_Button, "SRK2_Button", QString(), false, QStringLiteral("Siirry Sarkamoon")),
                SP::SP_CommandLink);
    kuvakeNappi(Nappi(s, HN2_Button, "HN2_Button", QString(), false, QStringLiteral("Siirry Honkamoon")),
                SP::SP_CommandLink);
    HN2_Button->hide();
    kapea->addStretch(1);

    // Looks at the real heights instead of a flag, so it also holds after the splitters have been
    // dragged: with either panel open both close, otherwise both open at their stored heights.
    connect(Kartat_Tasot_off_Button, &QToolButton::clicked, this, [this] {
        if (Param1_Panel->height() > 0 || Param2_Panel->height() > 0)
            Aseta_Kartat_Tasot(0, 0);
        else
            Aseta_Kartat_Tasot(Asetus_Karttakorkeus, Asetus_Tasokorkeus);
    });
    // The two buttons share one handler: this one clicks the other, even though that one is hidden
    // at the time. Aseta_Kartat_Tasot then shows the button that fits the new state.
    connect(Kartat_Tasot_on_Button, &QToolButton::clicked, Kartat_Tasot_off_Button, &QToolButton::click);
    // The narrow bar's measuring buttons press the wide bar's button.
    connect(MittaaPituusButton2, &QToolButton::clicked, this, [this] { MittaaPituusButton->setChecked(true); });
    connect(MittaaAlaButton2, &QToolButton::clicked, this, [this] { MittaaAlaButton->setChecked(true); });
}

// Fills the tool pages from left to right. The lambda sivu gives a page its layout at once,
// because Nappi adds a button to a page just when a layout is there. loppu closes the row with a
// stretch, which keeps the buttons packed to the left.
void TVL4::LuoTyokaluSivut()
{
    MenuPageControl = new QTabWidget(Speed_Panel);
    MenuPageControl->setObjectName(QStringLiteral("MenuPageControl"));
    MenuPageControl->setUsesScrollButtons(true);
    auto sivu = [this](QWidget *&jasen, const char *nimi, const QString &otsikko) {
        auto *w = new QWidget(MenuPageControl);
        w->setObjectName(QString::fromLatin1(nimi));
        auto *l = new QHBoxLayout(w);
        l->setContentsMargins(2, 1, 2, 1);
        l->setSpacing(1);
        MenuPageControl->addTab(w, otsikko);
        jasen = w;
        return w;
    };
    auto loppu = [](QWidget *w) { static_cast<QHBoxLayout *>(w->layout())->addStretch(1); };
    const bool T = true, A = false; // tool or mode button / plain action button
    QWidget *w;

    // The map page holds plain actions and no tools. It is the page the window returns to when the
    // editing of a special layer ends.
    w = sivu(ZoomPage, "ZoomPage", QStringLiteral("Kartta"));
    Nappi(w, SiirraKarttaButton, "SiirraKarttaButton", QStringLiteral("Siirrä karttaa näytöllä"), A,
          QStringLiteral("Siirretään kartan paikkaa näytöllä"));
    Nappi(w, EdellinenNakymaButton, "EdellinenNakymaButton", QStringLiteral("Edellinen näkymä"), A,
          QStringLiteral("Näytetään kartan edellinen näkymä"));
    Nappi(w, KokoKarttaButton, "KokoKarttaButton", QStringLiteral("Koko kartta"), A,
          QStringLiteral("Näytetään kaikki kartalla olevat kuviot"));
    loppu(w);

    // The pages from here to Sarkamo, apart from measuring, serve general layers; SetYleisetSivut
    // shows and hides their tabs as one.
    w = sivu(LisaaPage, "LisaaPage", QStringLiteral("Lisää"));
    Nappi(w, LisaaPisteButton, "LisaaPisteButton", QStringLiteral("Piste"), T, QStringLiteral("Lisää piste kartalle"));
    Nappi(w, LisaaViivaButton, "LisaaViivaButton", QStringLiteral("Viiva"), T, QStringLiteral("Lisää viiva kartalle"));
    Nappi(w, LisaaAlueButton, "LisaaAlueButton", QStringLiteral("Alue"), T, QStringLiteral("Lisää alue kartalle"));
    Nappi(w, LisaaTekstiButton, "LisaaTekstiButton", QStringLiteral("Teksti"), T,
          QStringLiteral("Lisää teksti kartalle"));
    loppu(w);

    w = sivu(PoistaPage, "PoistaPage", QStringLiteral("Poista"));
    Nappi(w, PoistaKokoButton, "PoistaKokoButton", QStringLiteral("Poista kuvio"), T, QStringLiteral("Poistetaan kuvio"));
    Nappi(w, PoistaOsaButton, "PoistaOsaButton", QStringLiteral("Poista kuvion piste"), T,
          QStringLiteral("Poistetaan kuvion piste"));
    loppu(w);

    w = sivu(EditoiPage, "EditoiPage", QStringLiteral("Muokkaa"));
    Nappi(w, EditKokoButton, "EditKokoButton", QStringLiteral("Siirrä koko kuviota"), T,
          QStringLiteral("Kuvion siirtäminen"));
    Nappi(w, EditOsaButton, "EditOsaButton", QStringLiteral("Siirrä kuvion pistettä"), T,
          QStringLiteral("Kuvion pisteen siirtäminen"));
    Nappi(w, TiedotTyyppiButton, "TiedotTyyppiButton", QStringLiteral("Tyyppi / Teksti"), T,
          QStringLiteral("Kuvion tyyppi / Teksti"));
    Nappi(w, TiedotVariButton, "TiedotVariButton", QStringLiteral("Väri"), T, QStringLiteral("Kuvion väri"));
    loppu(w);

    w = sivu(MittaaPage, "MittaaPage", QStringLiteral("Mittaa"));
    Nappi(w, MittaaPituusButton, "MittaaPituusButton", QStringLiteral("Pituus"), T,
          QStringLiteral("Pituuden mittaaminen"));
    Nappi(w, MittaaAlaButton, "MittaaAlaButton", QStringLiteral("Ala"), T, QStringLiteral("Alan mittaaminen"));
    Nappi(w, MittaaAsetaEtaisyysButton, "MittaaAsetaEtaisyysButton", QStringLiteral("Aseta etäisyys"), T,
          QStringLiteral("Asetetaan kahden pisteen välinen etäisyys"));
    loppu(w);

    w = sivu(InfoDataPage, "InfoDataPage", QStringLiteral("Ominaisuudet"));
    Nappi(w, ominaisuudet_kuvion_tiedot_Button, "ominaisuudet_kuvion_tiedot_Button", QStringLiteral("Kuvion_tiedot"),
          T, QStringLiteral("Muokataan pisteen / viivan tietoja"));
    loppu(w);

    w = sivu(Sarkamo, "Sarkamo", QStringLiteral("Sarkamo"));
    Nappi(w, SRviljavuusButton, "SRviljavuusButton", QStringLiteral("Viljavuus"), T,
          QStringLiteral("Sarkamon viljavuusnäyttö"));
    Nappi(w, SRkasviButton, "SRkasviButton", QStringLiteral("Kasvi"), T, QStringLiteral("Sarkamon kasvivalinta"));
    Nappi(w, SRsuunnitteluButton, "SRsuunnitteluButton", QStringLiteral("Suunnittelu"), T,
          QStringLiteral("Sarkamon suunnittelu-näyttö"));
    Nappi(w, SRtoteutetutButton, "SRtoteutetutButton", QStringLiteral("Toteutunut"), T,
          QStringLiteral("Sarkamon toteutunut-näyttö"));
    loppu(w);

    // This page gets no buttons here. SetYleisetSivut shows its tab when the general pages are
    // shown and YN_Metsamoodi is set.
    w = sivu(Honkamo, "Honkamo", QStringLiteral("Honkamo"));
    loppu(w);

    // From here on a page serves one kind of layer. FormCreate hides these tabs, and
    // NaytaTasonSivut brings out the set that fits the layer being edited.
    w = sivu(KLLisaaPage, "KLLisaaPage", QStringLiteral("Lisää KasvuL"));
    Nappi(w, PKLPL_to_KLButton, "PKLPL_to_KLButton", QStringLiteral("Peruslohkosta kasvulohko"), T,
          QStringLiteral("Kopioidaan peruslohkosta kasvulohko"));
    Nappi(w, PKLJakoButton, "PKLJakoButton", QStringLiteral("Jaa kasvulohko"), T,
          QStringLiteral("Jaetaan kasvulohko kahdeksi piirtämällä viiva kasvulohkon yli"));
    Nappi(w, PKLLisaaTunnusButton, "PKLLisaaTunnusButton", QStringLiteral("Lisää tunnus"), T,
          QStringLiteral("Lisää kasvulohkon tunnus"));
    Nappi(w, PKLUusiButton, "PKLUusiButton", QStringLiteral("Uusi kasvulohko"), T,
          QStringLiteral("Käytössä toistaiseksi  ( voit piirtää kasvulohkon suoraan)"));
    // A hidden tool is still listed in TyokaluNapit below, so ResetToolButton reaches it like the
    // others.
    PKLUusiButton->hide();
    Nappi(w, SpeedButton5, "SpeedButton5", QStringLiteral("Nouda hallinnon kasvulohkot"), A);
    loppu(w);

    w = sivu(KLPoistaPage, "KLPoistaPage", QStringLiteral("Poista KasvuL"));
    Nappi(w, PKLPoisViivaButton, "PKLPoisViivaButton", QStringLiteral("Rajaviiva"), T,
          QStringLiteral("Poistetaan kasvulohkoa rajaava viiva"));
    Nappi(w, PKLPoisPisteButton, "PKLPoisPisteButton", QStringLiteral("Rajaviivan piste"), T,
          QStringLiteral("Poistetaan kasvulohkoa rajaavassa viivassa oleva piste"));
    Nappi(w, PKLPoisTunnusButton, "PKLPoisTunnusButton", QStringLiteral("Kasvulohkon tunnus"), T,
          QStringLiteral("Poistetaan kasvulohkon tunnus"));
    Nappi(w, PKLpoiskokopeltoButton, "PKLpoiskokopeltoButton", QStringLiteral("Koko pelto"), T,
          QStringLiteral("Poistetaan koko pelto"));
    loppu(w);

    w = sivu(KLEditoiPage, "KLEditoiPage", QStringLiteral("Muokkaa KasvuL"));
    Nappi(w, PKLSiirraButton, "PKLSiirraButton", QStringLiteral("Siirrä / Lisää piste"), T,
          QStringLiteral("Siirretään kasvulohkon pistettä"));
    Nappi(w, PKLEditTunnusButton, "PKLEditTunnusButton", QStringLiteral("Muuta tunnusta"), T,
          QStringLiteral("Muuta lohkon tunnusta"));
    Nappi(w, PKLMuutaTiedotButton, "PKLMuutaTiedotButton", QStringLiteral("Muuta tietoja"), T,
          QStringLiteral("Muuta lohkon tietoja Sarkamoon"));
    Nappi(w, SpeedButton6, "SpeedButton6", QStringLiteral("Nouda hallinnon kasvulohkot"), A);
    loppu(w);

    w = sivu(SuojakaistaPage, "SuojakaistaPage", QStringLiteral("Suojakaista"));
    Nappi(w, SKLisaaKierraButton, "SKLisaaKierraButton", QStringLiteral("Lisää suojakaista "), T,
          QStringLiteral("Lisätään suojakaistaa"));
    Nappi(w, SKPoistaKierraButton, "SKPoistaKierraButton", QStringLiteral("Poista suojakaista"), T,
          QStringLiteral("Poistetaan suojakaistaa"));
    Nappi(w, SKLisaaButton, "SKLisaaButton", QStringLiteral("Suojakaista"), T);
    SKLisaaButton->hide();
    loppu(w);

    w = sivu(PLLisaaPage, "PLLisaaPage", QStringLiteral("Lisää PerusL"));
    Nappi(w, PLPiirraButton, "PLPiirraButton", QStringLiteral("Piirrä peruslohko"), T,
          QStringLiteral("Peruslohkon lisäys"));
    Nappi(w, PLMuodostaButton, "PLMuodostaButton", QStringLiteral("Muodosta peruslohko"), T,
          QStringLiteral("Peruslohkon muodostaminen rajaamalla alue, jolla on peruslohko"));
    Nappi(w, PLLisaaTunnusButton, "PLLisaaTunnusButton", QStringLiteral("Lisää tunnus"), T,
          QStringLiteral("Lisää peruslohkon tunnus"));
    Nappi(w, SpeedButton2, "SpeedButton2", QStringLiteral("Nouda hallinnon peruslohkot"), A);
    loppu(w);

    w = sivu(PLPoistaPage, "PLPoistaPage", QStringLiteral("Poista PerusL"));
    Nappi(w, PLPoisButton, "PLPoisButton", QStringLiteral("Poista piste"), T);
    Nappi(w, PLPoisLohkoButton, "PLPoisLohkoButton", QStringLiteral("Poista peruslohko"), T,
          QStringLiteral("Peruslohkon poistaminen"));
    loppu(w);

    w = sivu(PLEditoiPage, "PLEditoiPage", QStringLiteral("Muokkaa PerusL"));
    Nappi(w, PLSiirraButton, "PLSiirraButton", QStringLiteral("Siirrä pisteitä"), T,
          QStringLiteral("Siirrä lohkon pistettä"));
    Nappi(w, PLEditTunnusButton, "PLEditTunnusButton", QStringLiteral("Muuta tunnusta"), T,
          QStringLiteral("Muuta lohkon tunnusta"));
    Nappi(w, PLMuutaTiedotButton, "PLMuutaTiedotButton", QStringLiteral("Muuta tietoja"), T,
          QStringLiteral("Muuta lohkon tietoja Sarkamoon"));
    loppu(w);

    w = sivu(VALisaaPage, "VALisaaPage", QStringLiteral("Lisää"));
    Nappi(w, VALisaaPisteButton, "VALisaaPisteButton", QStringLiteral("Lisää näytepiste"), T,
          QStringLiteral("Lisää näytepiste kartalle"));
    loppu(w);

    w = sivu(VAPoistaPage, "VAPoistaPage", QStringLiteral("Poista"));
    Nappi(w, VAPoistaKokoButton, "VAPoistaKokoButton", QStringLiteral("Poista näytepiste"), T,
          QStringLiteral("Poista näytepiste kartalta"));
    loppu(w);

    w = sivu(VAEditoiPage, "VAEditoiPage", QStringLiteral("Muokkaa"));
    Nappi(w, VAEditPisteButton, "VAEditPisteButton", QStringLiteral("Siirrä näytepistettä"), T,
          QStringLiteral("Siirrä näytepisteen paikkaa"));
    Nappi(w, VAEditKuvaButton, "VAEditKuvaButton", QStringLiteral("Siirrä viljavuuspalkkeja"), T,
          QStringLiteral("Siirrä viljavuuspalkkeja"));
    Nappi(w, VAEditNayteButton, "VAEditNayteButton", QStringLiteral("Muuta näytenumero"), T,
          QStringLiteral("Muuta näytenumeroa"));
    loppu(w);

    w = sivu(BMEditoiPage, "BMEditoiPage", QStringLiteral("Muokkaa"));
    Nappi(w, BMTasonOminaisuudet, "BMTasonOminaisuudet", QStringLiteral("Tason ominaisuudet"), A);
    Nappi(w, BMEditKokoButton, "BMEditKokoButton", QStringLiteral("Siirrä/venytä kuvaa"), T);
    Nappi(w, AsetaBMPMittakaavaButton, "AsetaBMPMittakaavaButton", QStringLiteral("Aseta kuvan mittakaava"), T);
    Nappi(w, NoudaIlmakuvaButton, "NoudaIlmakuvaButton", QStringLiteral("Nouda hallinnon ilmakuva"), A);
    NoudaIlmakuvaButton->hide();
    loppu(w);

    w = sivu(MRLisaaPage, "MRLisaaPage", QStringLiteral("Lisää Metsänreuna"));
    Nappi(w, MRPiirraButton, "MRPiirraButton", QStringLiteral("Piirrä metsänreuna"), T);
    Nappi(w, MRMuodostaButton, "MRMuodostaButton", QStringLiteral("Muodosta metsänreuna"), T,
          QStringLiteral("Metsänreunan muodostaminen rajaamalla alue, jolla on metsänreuna"));
    Nappi(w, MRLisaaTunnusButton, "MRLisaaTunnusButton", QStringLiteral("Lisää tunnus"), T,
          QStringLiteral("Lisää metsän tunnus"));
    loppu(w);

    w = sivu(MRPoistaPage, "MRPoistaPage", QStringLiteral("Poista Metsänreuna"));
    Nappi(w, MRPoisButton, "MRPoisButton", QStringLiteral("Poista piste"), T,
          QStringLiteral("Poista metsänreunan reunapiste"));
    Nappi(w, MRPoisLohkoButton, "MRPoisLohkoButton", QStringLiteral("Poista metsänreuna"), T,
          QStringLiteral("Metsänreunan poistaminen"));
    loppu(w);

    w = sivu(MREditoiPage, "MREditoiPage", QStringLiteral("Muokkaa Metsänreuna"));
    Nappi(w, MRSiirraButton, "MRSiirraButton", QStringLiteral("Siirrä pisteitä"), T,
          QStringLiteral("Siirrä metsänreunan pistettä"));
    Nappi(w, MREditTunnusButton, "MREditTunnusButton", QStringLiteral("Muuta tunnusta"), T,
          QStringLiteral("Muuta metsän tunnusta"));
    Nappi(w, MRMuutaTiedotButton, "MRMuutaTiedotButton", QStringLiteral("Muuta tietoja"), T,
          QStringLiteral("Muuta metsän tietoja Sarkamoon"));
    loppu(w);

    w = sivu(MKLisaaPage, "MKLisaaPage", QStringLiteral("Lisää metsäkuvio"));
    Nappi(w, PMKMR_to_MKButton, "PMKMR_to_MKButton", QStringLiteral("Metsänreunasta metsäkuvio"), T,
          QStringLiteral("Kopioidaan metsänreunasta metsäkuvio"));
    Nappi(w, PMKJakoButton, "PMKJakoButton", QStringLiteral("Jaa metsäkuvio"), T,
          QStringLiteral("Jaetaan metsäkuvio kahdeksi piirtämällä viiva kuvion yli"));
    Nappi(w, PMKLisaaTunnusButton, "PMKLisaaTunnusButton", QStringLiteral("Lisää tunnus"), T,
          QStringLiteral("Lisää metsäkuvion tunnus"));
    loppu(w);

    w = sivu(MKPoistaPage, "MKPoistaPage", QStringLiteral("Poista Metsäkuvio"));
    Nappi(w, PMKPoisViivaButton, "PMKPoisViivaButton", QStringLiteral("Rajaviiva"), T,
          QStringLiteral("Poistetaan metsäkuvio rajaava viiva"));
    Nappi(w, PMKPoisPisteButton, "PMKPoisPisteButton", QStringLiteral("Rajaviivan piste"), T,
          QStringLiteral("Poistetaan metsäkuviota rajaavassa viivassa oleva piste"));
    Nappi(w, PMKPoisTunnusButton, "PMKPoisTunnusButton", QStringLiteral("Metsäkuvion tunnus"), T,
          QStringLiteral("Poistetaan metsäkuvion tunnus"));
    Nappi(w, PMKpoiskokometsaButton, "PMKpoiskokometsaButton", QStringLiteral("Koko metsäkuvio"), T,
          QStringLiteral("Poistetaan koko metsa"));
    loppu(w);

    w = sivu(MKEditoiPage, "MKEditoiPage", QStringLiteral("Muokkaa Metsäkuvio"));
    Nappi(w, PMKSiirraButton, "PMKSiirraButton", QStringLiteral("Siirrä / Lisää piste"), T,
          QStringLiteral("Siirretään metsäkuvion pistettä"));
    Nappi(w, PMKEditTunnusButton, "PMKEditTunnusButton", QStringLiteral("Muuta tunnusta"), T,
          QStringLiteral("Muuta kuvion tunnusta"));
    Nappi(w, PMKMuutaTiedotButton, "PMKMuutaTiedotButton", QStringLiteral("Muuta tietoja"), T,
          QStringLiteral("Muuta kuvion tietoja Honkamoon"));
    loppu(w);

    // The buttons that ResetToolButton lifts, gathered over the pages. The zoom buttons of the two
    // bars are not among them and keep their state. A new tool button has to be added here as
    // well, or it stays down when the tools are reset. The list is filled after the pages, when
    // the pointers are set.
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

    // Connected after the pages have been added: adding the first tab already changes the current
    // page, and MenuPageControlChange touches labels of the left panel, which is built later.
    connect(MenuPageControl, &QTabWidget::currentChanged, this, [this] { MenuPageControlChange(); });
    // Just the press shows the guide; the release leaves the text, and with it the measured
    // result, on the screen.
    connect(MittaaPituusButton, &QToolButton::toggled, this, [this](bool alhaalla) {
        if (alhaalla)
            NaytaMittausOhje(false);
    });
    connect(MittaaAlaButton, &QToolButton::toggled, this, [this](bool alhaalla) {
        if (alhaalla)
            NaytaMittausOhje(true);
    });
}

// The measuring page's four lines for a length or an area; with a narrow left panel the
// status line is opened instead, where the measuring tools write their result.
void TVL4::NaytaMittausOhje(bool ala)
{
    // A closed panel has width 0 and so takes the narrow branch as well.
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
        // With the third language rivit is empty and the four labels keep what they hold, while
        // the page is brought up all the same.
        if (!rivit.isEmpty()) {
            MittaText1->setText(rivit[0]);
            MittaText2->setText(rivit[1]);
            MittaText3->setText(rivit[2]);
            MittaText4->setText(rivit[3]);
        }
        aktivoiSivu(MittaData);
    } else {
        // Setting the mark does not raise triggered, so the status line is shown by hand and the
        // mark follows.
        StatusPanel->show();
        mmi_tilarivi->setChecked(true);
    }
}

// Stacks, from the top, the map tree, the layer list, the info pages and the docked overview. The
// upper two and the overview have fixed heights that their splitters change; the info pages have
// the stretch and take what is left.
void TVL4::LuoVasenPaneeli()
{
    Param_Panel = paneeli(this, "Param_Panel");
    auto *pl = new QVBoxLayout(Param_Panel);
    pl->setContentsMargins(0, 0, 0, 0);
    pl->setSpacing(0);

    // Maps panel: the header "Kartat:" over the map tree.
    Param1_Panel = paneeli(Param_Panel, "Param1_Panel");
    auto *p1 = new QVBoxLayout(Param1_Panel);
    p1->setContentsMargins(0, 0, 0, 0);
    p1->setSpacing(0);
    HC2 = new QHeaderView(Qt::Horizontal, Param1_Panel);
    HC2->setObjectName(QStringLiteral("HC2"));
    // A header view shows nothing without a model. This one has no rows and a single column, which
    // is enough to carry the caption, and it is deleted with the header.
    auto *hc2Malli = new QStandardItemModel(0, 1, HC2);
    hc2Malli->setHeaderData(0, Qt::Horizontal, QStringLiteral("Kartat:"));
    HC2->setModel(hc2Malli);
    HC2->setStretchLastSection(true);
    HC2->setSectionsClickable(true);
    HC2->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    p1->addWidget(HC2);
    KarttaView = new QTreeWidget(Param1_Panel);
    KarttaView->setObjectName(QStringLiteral("KarttaView"));
    KarttaView->setHeaderHidden(true);
    KarttaView->setColumnCount(1);
    KarttaView->setToolTip(QStringLiteral("Määritellyt kartat"));
    p1->addWidget(KarttaView, 1);
    pl->addWidget(Param1_Panel);
    Param1_Splitter = new TVLSplitter(Qt::Horizontal, Param1_Panel, +1, Param_Panel);
    Param1_Splitter->setObjectName(QStringLiteral("Param1_Splitter"));
    // MinKoko limits dragging and nothing else: Aseta_Kartat_Tasot can still close the panel down
    // to height 0.
    Param1_Splitter->MinKoko = 20;
    pl->addWidget(Param1_Splitter);

    // Layers panel: the layer list with its (zero-width) height buttons.
    Param2_Panel = paneeli(Param_Panel, "Param2_Panel");
    auto *p2 = new QHBoxLayout(Param2_Panel);
    p2->setContentsMargins(0, 0, 0, 0);
    p2->setSpacing(0);
    TasoView = luettelo(Param2_Panel, "TasoView",
                        {QStringLiteral("Tasot"), QStringLiteral("Tyyppi"), QStringLiteral("Tiedosto")});
    TasoView->setToolTip(QStringLiteral("Näytä taso: napsauta valoa / Muokkaa: napsauta tason nimeä "));
    p2->addWidget(TasoView, 1);
    TasoSiirtoPanel = paneeli(Param2_Panel, "TasoSiirtoPanel");
    TasoSiirtoPanel->setFixedWidth(0);
    auto *ts = new QVBoxLayout(TasoSiirtoPanel);
    ts->setContentsMargins(0, 0, 0, 0);
    ts->setSpacing(0);
    Nappi(TasoSiirtoPanel, TasoYlosButton, "TasoYlosButton", QString(), false);
    Nappi(TasoSiirtoPanel, TasoAlasButton, "TasoAlasButton", QString(), false);
    p2->addWidget(TasoSiirtoPanel);
    pl->addWidget(Param2_Panel);
    Param2_Splitter = new TVLSplitter(Qt::Horizontal, Param2_Panel, +1, Param_Panel);
    Param2_Splitter->setObjectName(QStringLiteral("Param2_Splitter"));
    Param2_Splitter->MinKoko = 56;
    pl->addWidget(Param2_Splitter);

    // Info pages.
    NaytaDataInfo = new QTabWidget(Param_Panel);
    NaytaDataInfo->setObjectName(QStringLiteral("NaytaDataInfo"));
    NaytaDataInfo->setUsesScrollButtons(true);
    // Unlike the lambda of the tool pages this one sets no layout, since the pages below use
    // layouts of different kinds.
    auto sivu = [this](QWidget *&jasen, const char *nimi, const QString &otsikko) {
        auto *w = new QWidget(NaytaDataInfo);
        w->setObjectName(QString::fromLatin1(nimi));
        NaytaDataInfo->addTab(w, otsikko);
        jasen = w;
        return w;
    };
    QWidget *w = sivu(VelmoraProInfo, "VelmoraProInfo", QStringLiteral("Ohje"));
    {
        auto *l = new QVBoxLayout(w);
        Karttaohjelmisto_Label = nimike(w, "Karttaohjelmisto_Label", QStringLiteral("Karttaohjelmisto"));
        auto *nimi = nimike(w, "VelmoraPro_Label", QStringLiteral("VELMORA PRO"));
        QFont f = nimi->font();
        f.setBold(true);
        f.setPointSize(f.pointSize() + 4);
        nimi->setFont(f);
        l->addWidget(Karttaohjelmisto_Label);
        l->addWidget(nimi);
        l->addStretch(1);
    }
    w = sivu(OhjeInfo, "OhjeInfo", QStringLiteral("Ohje"));
    {
        auto *l = new QVBoxLayout(w);
        l->setSpacing(0);
        // Labels 1 to 11 land at indexes 0 to 10 of OhjeText. SetOhjeTeksti counts on that number
        // and order: the last label takes whatever text is left over, which is why it alone wraps
        // its lines.
        for (int i = 1; i <= 11; ++i) {
            const QByteArray nimi = "OhjeText" + QByteArray::number(i);
            QLabel *t = nimike(w, nimi.constData(), QString());
            if (i == 1) {
                QFont f = t->font();
                f.setBold(true);
                t->setFont(f);
            }
            if (i == 11)
                t->setWordWrap(true);
            OhjeText.push_back(t);
            l->addWidget(t);
        }
        l->addStretch(1);
    }
    w = sivu(SR_Nayta, "SR_Nayta", QStringLiteral("Näytä"));
    {
        auto *l = new QVBoxLayout(w);
        l->setContentsMargins(1, 1, 1, 1);
        combotausta = paneeli(w, "combotausta");
        auto *cl = new QHBoxLayout(combotausta);
        cl->setContentsMargins(0, 0, 0, 0);
        ComboLinkki = new QComboBox(combotausta);
        ComboLinkki->setObjectName(QStringLiteral("ComboLinkki"));
        ComboLinkki->addItems({QStringLiteral("Ei mitään"), QStringLiteral("Ravinteet"),
                               QStringLiteral("Viljavuuspalkit"), QStringLiteral("Viljelykasvit"),
                               QStringLiteral("Tapahtumat")});
        ButtonLinkkiAsetukset = new QPushButton(QStringLiteral("Asetukset"), combotausta);
        ButtonLinkkiAsetukset->setObjectName(QStringLiteral("ButtonLinkkiAsetukset"));
        cl->addWidget(ComboLinkki, 1);
        cl->addWidget(ButtonLinkkiAsetukset);
        l->addWidget(combotausta);
        SR_NaytaView = luettelo(w, "SR_NaytaView", {QString()});
        SR_NaytaView->setHeaderHidden(true);
        l->addWidget(SR_NaytaView, 1);
        Suunnittelu_Toteutunut_panel = paneeli(w, "Suunnittelu_Toteutunut_panel");
        auto *sl = new QHBoxLayout(Suunnittelu_Toteutunut_panel);
        sl->setContentsMargins(0, 0, 0, 0);
        SuunTot_suunnittelu = new QRadioButton(QStringLiteral("Suunnittelu"), Suunnittelu_Toteutunut_panel);
        SuunTot_suunnittelu->setObjectName(QStringLiteral("SuunTot_suunnittelu"));
        SuunTot_toteutunut = new QRadioButton(QStringLiteral("Toteutunut"), Suunnittelu_Toteutunut_panel);
        SuunTot_toteutunut->setObjectName(QStringLiteral("SuunTot_toteutunut"));
        // Checked in code so that one of the pair is chosen from the start, although their panel
        // is hidden until it is needed.
        SuunTot_toteutunut->setChecked(true);
        sl->addWidget(SuunTot_suunnittelu);
        sl->addWidget(SuunTot_toteutunut);
        Suunnittelu_Toteutunut_panel->hide();
        l->addWidget(Suunnittelu_Toteutunut_panel);
        LinkkiTulkkiView = luettelo(w, "LinkkiTulkkiView", {QString()});
        LinkkiTulkkiView->hide();
        l->addWidget(LinkkiTulkkiView, 1);
        ListLohkot = luettelo(w, "ListLohkot",
                              {QStringLiteral("Valitse kartalla näytettävä lohko"), QStringLiteral("Tunnus"),
                               QStringLiteral("Ala"), QStringLiteral("Nro")});
        l->addWidget(ListLohkot, 1);
        // The resize events of this strip are what eventFilter uses to fit the combo box beside
        // the settings button.
        combotausta->installEventFilter(this);
    }
    w = sivu(LinkkiData, "LinkkiData", QStringLiteral("Tiedot"));
    // An empty layout for now, ready for the content that is put on this page while the program
    // runs.
    new QVBoxLayout(w);
    w = sivu(MittaData, "MittaData", QStringLiteral("Tiedot"));
    {
        auto *l = new QVBoxLayout(w);
        l->setSpacing(0);
        MittaText1 = nimike(w, "MittaText1", QString());
        QFont f = MittaText1->font();
        f.setBold(true);
        MittaText1->setFont(f);
        MittaText2 = nimike(w, "MittaText2", QString());
        MittaText3 = nimike(w, "MittaText3", QString());
        MittaText4 = nimike(w, "MittaText4", QString());
        Mitta = nimike(w, "Mitta", QString());
        for (QLabel *t : {MittaText1, MittaText2, MittaText3, MittaText4, Mitta})
            l->addWidget(t);
        l->addStretch(1);
    }
    w = sivu(PisteData, "PisteData", QStringLiteral("Tiedot"));
    {
        auto *g = new QGridLayout(w);
        PisteData_Taso_Label = nimike(w, "PisteData_Taso_Label", QStringLiteral("Taso:"));
        PisteenTaso = nimike(w, "PisteenTaso", QString());
        PisteData_selite_Label = nimike(w, "PisteData_selite_Label", QStringLiteral("Selite:"));
        PisteSelite = new QLineEdit(w);
        PisteSelite->setObjectName(QStringLiteral("PisteSelite"));
        PisteData_SeliteNaytolle = new QCheckBox(QStringLiteral("Näytölle"), w);
        PisteData_SeliteNaytolle->setObjectName(QStringLiteral("PisteData_SeliteNaytolle"));
        PisteData_koord_Label = nimike(w, "PisteData_koord_Label", QStringLiteral("Pisteen koordinaatit"));
        PisteX = nimike(w, "PisteX", QString());
        PisteY = nimike(w, "PisteY", QString());
        PisteZ = nimike(w, "PisteZ", QString());
        g->addWidget(PisteData_Taso_Label, 0, 0);
        g->addWidget(PisteenTaso, 0, 1);
        g->addWidget(PisteData_selite_Label, 1, 0);
        g->addWidget(PisteSelite, 1, 1);
        g->addWidget(PisteData_SeliteNaytolle, 2, 1);
        g->addWidget(PisteData_koord_Label, 3, 0, 1, 2);
        g->addWidget(nimike(w, "PisteData_X_Label", QStringLiteral("X:")), 4, 0);
        g->addWidget(PisteX, 4, 1);
        g->addWidget(nimike(w, "PisteData_Y_Label", QStringLiteral("Y:")), 5, 0);
        g->addWidget(PisteY, 5, 1);
        g->addWidget(nimike(w, "PisteData_Z_Label", QStringLiteral("Z:")), 6, 0);
        g->addWidget(PisteZ, 6, 1);
        g->setRowStretch(7, 1);
    }
    w = sivu(ViivaData, "ViivaData", QStringLiteral("Tiedot"));
    {
        auto *g = new QGridLayout(w);
        ViivaData_taso_Label = nimike(w, "ViivaData_taso_Label", QStringLiteral("Taso:"));
        ViivanTaso = nimike(w, "ViivanTaso", QString());
        ViivaData_selite_Label = nimike(w, "ViivaData_selite_Label", QStringLiteral("Selite:"));
        ViivaSelite = new QLineEdit(w);
        ViivaSelite->setObjectName(QStringLiteral("ViivaSelite"));
        ViivaData_SeliteNaytolle = new QCheckBox(QStringLiteral("Näytölle"), w);
        ViivaData_SeliteNaytolle->setObjectName(QStringLiteral("ViivaData_SeliteNaytolle"));
        ViivaData_pituus_Label = nimike(w, "ViivaData_pituus_Label", QStringLiteral("Pituus"));
        ViivaPituus = nimike(w, "ViivaPituus", QString());
        g->addWidget(ViivaData_taso_Label, 0, 0);
        g->addWidget(ViivanTaso, 0, 1);
        g->addWidget(ViivaData_selite_Label, 1, 0);
        g->addWidget(ViivaSelite, 1, 1);
        g->addWidget(ViivaData_SeliteNaytolle, 2, 1);
        g->addWidget(ViivaData_pituus_Label, 3, 0);
        g->addWidget(ViivaPituus, 3, 1);
        g->setRowStretch(4, 1);
    }
    w = sivu(KasvuData, "KasvuData", QStringLiteral("Tiedot"));
    {
        auto *l = new QVBoxLayout(w);
        Alueentaso = nimike(w, "Alueentaso", QString());
        PA_txt = nimike(w, "PA_txt", QString());
        SK_ala = nimike(w, "SK_ala", QString());
        SK_pituus = nimike(w, "SK_pituus", QString());
        for (QLabel *t : {Alueentaso, PA_txt, SK_ala, SK_pituus})
            l->addWidget(t);
        l->addStretch(1);
    }
    pl->addWidget(NaytaDataInfo, 1);

    // Docked overview at the bottom of the left panel.
    KokoKartta_panel = paneeli(Param_Panel, "KokoKartta_panel");
    // The overview lies below its bar, hence -1: dragging 40 pixels up gives a movement of -40 and
    // makes the panel 40 pixels higher.
    Split_KokoKartta_panel = new TVLSplitter(Qt::Horizontal, KokoKartta_panel, -1, Param_Panel);
    Split_KokoKartta_panel->setObjectName(QStringLiteral("Split_KokoKartta_panel"));
    auto *kk = new QVBoxLayout(KokoKartta_panel);
    kk->setContentsMargins(0, 0, 0, 0);
    KokoKarttaBox = new TKarttaBox(KokoKartta_panel);
    KokoKarttaBox->setObjectName(QStringLiteral("KokoKarttaBox"));
    kk->addWidget(KokoKarttaBox);
    pl->addWidget(Split_KokoKartta_panel);
    pl->addWidget(KokoKartta_panel);
    // Closed until step 12 of FormCreate chooses between closed, detached and docked.
    KokoKartta_panel->setFixedHeight(0);
}

// Puts the map in the middle, with a side panel on the left and the right and another below it,
// and the status line at the bottom. The three panels are empty containers here, and FormCreate
// closes them to size 0 together with their splitters.
void TVL4::LuoKarttaPaneeli()
{
    Kartta_panel = paneeli(this, "Kartta_panel");
    // Without this flag the frame would not paint the white window colour set in the palette
    // below.
    Kartta_panel->setAutoFillBackground(true);
    QPalette pal = Kartta_panel->palette();
    pal.setColor(QPalette::Window, Qt::white);
    Kartta_panel->setPalette(pal);
    auto *h = new QHBoxLayout(Kartta_panel);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(0);

    Kartta_vasen_panel = paneeli(Kartta_panel, "Kartta_vasen_panel");
    Kartta_vasen_Splitter = new TVLSplitter(Qt::Vertical, Kartta_vasen_panel, +1, Kartta_panel);
    Kartta_vasen_Splitter->setObjectName(QStringLiteral("Kartta_vasen_Splitter"));
    Kartta_oikea_Panel = paneeli(Kartta_panel, "Kartta_oikea_Panel");
    Kartta_oikea_Splitter = new TVLSplitter(Qt::Vertical, Kartta_oikea_Panel, -1, Kartta_panel);
    Kartta_oikea_Splitter->setObjectName(QStringLiteral("Kartta_oikea_Splitter"));

    auto *keski = new QWidget(Kartta_panel);
    keski->setObjectName(QStringLiteral("Kartta_keski"));
    auto *v = new QVBoxLayout(keski);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    auto *ruudukko = new QGridLayout;
    ruudukko->setContentsMargins(0, 0, 0, 0);
    ruudukko->setSpacing(0);
    KarttaBox = new TKarttaBox(keski);
    KarttaBox->setObjectName(QStringLiteral("KarttaBox"));
    KarttaBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    VaakaScrollBar = new QScrollBar(Qt::Horizontal, keski);
    VaakaScrollBar->setObjectName(QStringLiteral("VaakaScrollBar"));
    PystyScrollBar = new QScrollBar(Qt::Vertical, keski);
    PystyScrollBar->setObjectName(QStringLiteral("PystyScrollBar"));
    // The designed range is 0 to 1000 with a page of 100, whatever the size of the map. The bars
    // refuse the focus, so a click on them does not take the arrow keys from the map.
    for (QScrollBar *s : {VaakaScrollBar, PystyScrollBar}) {
        s->setRange(0, 1000);
        s->setPageStep(100);
        s->setFocusPolicy(Qt::NoFocus);
    }
    // The box has an expanding size policy and the scroll bars sit in their own row and column, so
    // hiding them hands their space to the map.
    ruudukko->addWidget(KarttaBox, 0, 0);
    ruudukko->addWidget(PystyScrollBar, 0, 1);
    ruudukko->addWidget(VaakaScrollBar, 1, 0);
    v->addLayout(ruudukko, 1);

    Kartta_ala_panel = paneeli(keski, "Kartta_ala_panel");
    Kartta_ala_Splitter = new TVLSplitter(Qt::Horizontal, Kartta_ala_panel, -1, keski);
    Kartta_ala_Splitter->setObjectName(QStringLiteral("Kartta_ala_Splitter"));
    v->addWidget(Kartta_ala_Splitter);
    v->addWidget(Kartta_ala_panel);

    StatusPanel = paneeli(keski, "StatusPanel");
    auto *sl = new QHBoxLayout(StatusPanel);
    sl->setContentsMargins(4, 1, 4, 1);
    Status_Koordinaatit = nimike(StatusPanel, "Status_Koordinaatit", QString());
    Status_Mitta = nimike(StatusPanel, "Status_Mitta", QString());
    Status_Koordinaatit->setMinimumWidth(220);
    sl->addWidget(Status_Koordinaatit);
    sl->addWidget(Status_Mitta, 1);
    v->addWidget(StatusPanel);

    h->addWidget(Kartta_vasen_panel);
    h->addWidget(Kartta_vasen_Splitter);
    // The middle column alone stretches, so opening a side panel takes its width from the map and
    // not from the window.
    h->addWidget(keski, 1);
    h->addWidget(Kartta_oikea_Splitter);
    h->addWidget(Kartta_oikea_Panel);
}

// ---------------------------------------------------------------------------------------------
// Create, show, activate and close

void TVL4::FormCreate()
{
    // 1. Numbers as text use a point.
    QLocale::setDefault(QLocale::c());
    // The bytes run blue, green, red from the top: 0x14 is 20, 0xCB is 203 and 0xEB is 235.
    Suojakaista_Vari = 0x0014CBEB; // RGB(235, 203, 20)

    // 2. Panels that start collapsed; the window centred on the screen.
    KokoKartta_panel->setMinimumHeight(0);
    KokoKartta_panel->setFixedHeight(0);
    Split_KokoKartta_panel->SetKoko(0);
    Kartta_ala_panel->setFixedHeight(0);
    Kartta_ala_Splitter->SetKoko(0);
    Kartta_oikea_Panel->setFixedWidth(0);
    Kartta_oikea_Splitter->SetKoko(0);
    Kartta_vasen_panel->setFixedWidth(0);
    Kartta_vasen_Splitter->SetKoko(0);
    // primaryScreen can be null when no screen is attached; the window then stays where it is.
    if (QScreen *ruutu = QGuiApplication::primaryScreen()) {
        const QRect r = ruutu->availableGeometry();
        move(r.center() - QPoint(width() / 2, height() / 2));
    }

    // 3. The central state and its fonts.
    OmaState = std::make_unique<TState>();
    // OmaState owns the object, while State and g_State are plain pointers to it. The destructor
    // clears g_State for that reason.
    State = OmaState.get();
    g_State = State;
    State->LINKKI_Lista.clear();
    State->Print_Otsikko_Font = QFont(QStringLiteral("Arial"), 14);
    // Default fonts for the time until step 6 puts in the ones from the settings file.
    State->Yleinen_Font = State->Lohko_Font = State->Linkki_Font = State->VApalkki_Font = QFont();
    SetOhjePaneeli(this);
    // The layer list, the view controller and the tools, wired to this window.
    Kytkenta = std::make_unique<TKytkenta>(this);

    // 4. Tool pages: the map page active, the special pages without tabs; info tabs hidden.
    MenuPageControl->setCurrentWidget(ZoomPage);
    // Hiding the tabs leaves the general pages, the map page and the measuring page, which is the
    // state without an edit layer.
    for (QWidget *p : {KLLisaaPage, KLPoistaPage, KLEditoiPage, SuojakaistaPage, PLLisaaPage, PLPoistaPage,
                       PLEditoiPage, VALisaaPage, VAPoistaPage, VAEditoiPage, BMEditoiPage, Honkamo, MRLisaaPage,
                       MRPoistaPage, MREditoiPage, MKLisaaPage, MKPoistaPage, MKEditoiPage})
        naytaValilehti(p, false);
    // VelmoraProInfo and SR_Nayta are the info pages that keep their tabs; step 10 makes the
    // former the current one.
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
        // The data folder is not known before this file has been read, so the first reading starts
        // from the program's own folder. VL3DIR_Setup reads again in step 15, from the folder
        // found here.
        const QString kansio = OhjelmaKansio();
        const TPolkuasetukset p = Lue_Yhteiset(kansio, kansio, false);
        State->SRK_DIR = p.SRK_DIR;
        State->HNK_DIR = p.HNK_DIR;
        State->VL3_DIR = p.VL3_DIR;
        State->Tila_DIR = p.Tila_DIR;
        State->Kartta_DIR = p.Kartta_DIR;
        SetStatusPanel(0, p.Asiakasnimi);
    }
    {
        // Steps 9 to 12 lean on the Asetus_ values, so the settings are read before sizes are
        // applied.
        const TAsetusLuku a = Lue_Asetukset_Tiedosto(State->VL3_DIR);
        mmi_laajapainikevalikko->setChecked(Asetus_Painikevalikko);
        // The left panel starts as open whatever the settings say, so step 10 uses the stored
        // width.
        mmi_kartta_ja_tasoikkunat->setChecked(true);
        mmi_kokokartta_naytolla->setChecked(Asetus_Kokokartta);
        Aseta_Vierityspalkit(Asetus_Vierityspalkit);
        // The mark and the line itself are set side by side, as setting the mark does not run the
        // menu handler.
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
    // Update_KarttaView appends, which is fine here because step 5 has emptied the tree.
    Update_KarttaView(nullptr, State->Kartta_DIR);
    LinkkiTulkkiView->clear();
    SR_NaytaView->clear();

    // 9. Window size and state.
    resize(Asetus_Velmora_leveys, Asetus_Velmora_korkeus);
    // The stored size has been set before the state, so leaving the maximised state returns the
    // window to that size. Any text other than "Maximized" gives a normal window.
    if (Asetus_Velmora_tila == QLatin1String("Maximized"))
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
    else
        setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));

    // 10. Left panel and its two upper panels; the "Ohje" info page.
    Aseta_Vasen_Paneeli(mmi_kartta_ja_tasoikkunat->isChecked() ? Asetus_Vasenreunaleveys : 0);
    ResetMittaTeksti();
    Aseta_Kartat_Tasot(YN_Karttaikkuna_Auki ? Asetus_Karttakorkeus : 0, YN_Tasoikkuna_Auki ? Asetus_Tasokorkeus : 0);
    NaytaDataInfo->setCurrentWidget(VelmoraProInfo);

    // 11. Wide or narrow button bar.
    Aseta_Painikevalikko(mmi_laajapainikevalikko->isChecked());

    // 12. Overview: collapsed, a 1-pixel stub for the detached window, or docked.
    if (mmi_kokokartta_naytolla->isChecked()) {
        // The detached window would show the overview elsewhere, so the docked panel needs no bar
        // and cannot be dragged open.
        if (Asetus_Nakyma_ikkuna) {
            KokoKartta_panel->setFixedHeight(1);
            Split_KokoKartta_panel->SetKoko(0);
            Ikkunaan->setText(Kieli_Suomi ? QStringLiteral("Näkymäikkuna vasempaan alanurkkaan")
                                          : QStringLiteral("Vyfönstret till hörnet nere till vänster"));
        } else {
            KokoKartta_panel->setMinimumHeight(60);
            Split_KokoKartta_panel->SetKoko(10);
            Split_KokoKartta_panel->MinKoko = 60;
            // The height is two thirds of the panel's width, rounded, with a floor of 60: a width
            // of 200 gives 133, while a width of 75 would give 50 and is raised to 60. Step 10
            // must have set the width already.
            KokoKartta_panel->setFixedHeight(qMax(60, int(std::nearbyint(2.0 * Param_Panel->width() / 3.0))));
            Ikkunaan->setText(Kieli_Suomi ? QStringLiteral("Näkymä ikkunaan") : QStringLiteral("Vyn till fönstret"));
        }
        Sulje_ikkuna->setText(Kieli_Suomi ? QStringLiteral("Sulje näkymäikkuna") : QStringLiteral("Stäng vyfönstret"));
    }

    // 14. One-shot flags cleared; keys seen first by the window (event filter).
    menu_cmd_SiirraOsa = menu_cmd_SiirraKoko = menu_cmd_PoistaOsa = menu_cmd_PoistaKoko = false;
    menu_cmd_Tyyppi = menu_cmd_Vari = false;
    State->YN_ensimmainen_piirto = true;
    // Emptied so that VL3DIR_Setup sees the last map as a different one and opens it; it skips a
    // map whose path equals KarttaFile.
    State->KarttaFile.clear();

    // 15. Folders again from the data folder, the last map; then the main menu.
    VL3DIR_Setup();
    setMenuBar(MainMenu_VL4);

    // 16. Command line.
    const TKomentorivi k = Lue_Komentorivi(VL4_Komentorivi);
    Aseta_Moodi(k);
    // Without a mode on the command line the designed state stands, with the SRK buttons shown and
    // the HN buttons hidden. With a mode one pair is shown in place of the other, in both bars
    // alike.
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
    setWindowTitle((Kieli_Ruotsi ? QStringLiteral("VELMORA PRO  version ") : QStringLiteral("VELMORA PRO  versio "))
                   + Versio_Teksti);
}

// Reads the shared paths again, now from the data folder, and opens the last map if it is not the
// open one. Holding Shift changes both halves: Lue_Yhteiset gets false as its third argument, and
// Viimeinen_Kartta gets an empty name instead of the stored map.
void TVL4::VL3DIR_Setup()
{
    const QString vanhaVL3 = State->VL3_DIR;
    const bool shift = vl::shiftDown();
    const TPolkuasetukset p = Lue_Yhteiset(vanhaVL3, vanhaVL3, !shift);
    State->SRK_DIR = p.SRK_DIR;
    State->HNK_DIR = p.HNK_DIR;
    State->VL3_DIR = p.VL3_DIR;
    State->Tila_DIR = p.Tila_DIR;
    State->Kartta_DIR = Kartat_Kansio(p.Kartta_DIR);
    SetStatusPanel(0, p.Asiakasnimi);

    const QString kartta = Viimeinen_Kartta(State->Tila_DIR, shift ? QString() : p.Kartta);
    if (kartta != State->KarttaFile) {
        // The tree has to be filled before avaa_kartta, which looks in it for the node of the
        // opened file.
        KarttaView->clear();
        Update_KarttaView(nullptr, State->Kartta_DIR);
        Update_TasoView();
        avaa_kartta(kartta);
    }
    Puhdista_Tilekansiot(State->Kartta_DIR);
}

void TVL4::avaa_kartta(const QString &tied)
{
    // The new file is checked before the open map is let go, so a missing file leaves the
    // open map as it was.
    if (!KarttaNimeton(tied) && !vl::fileExists(tied)) {
        Msg_Kartta_Ei_Avaudu(tied);
        return;
    }
    // Up to here nothing has been changed, so a refusal leaves the open map as it was. Close_Tasot
    // is the point of no return.
    if (KarttaToiminnot.CanClose && !KarttaToiminnot.CanClose(false))
        return;
    if (KarttaToiminnot.Close_Tasot)
        KarttaToiminnot.Close_Tasot();
    KarttaView->setCursor(Qt::WaitCursor);
    // Set before the reading, so that code run by the hooks already sees the path of the new map.
    State->KarttaFile = tied;
    if (KarttaToiminnot.Read_Kartta)
        KarttaToiminnot.Read_Kartta(tied);
    Update_TasoView();
    if (KarttaToiminnot.Read)
        KarttaToiminnot.Read();
    KarttaBox->Invalidate();
    KarttaView->unsetCursor();

    MerkitseAvoinKartta(tied, false);
    SetStatusPanel(1, State->KarttaFile);
}

void TVL4::FormShow()
{
    Update_TasoView();
}

void TVL4::FormActivate()
{
    // The detached overview window is placed here on the first activation once it exists.
    Ensimmainen_Aktivointi = false;
}

// Collects the window's measures and switches, writes them and only then asks CanClose. The
// settings are therefore stored even when the user goes on to keep the window open. False stops
// the closing.
bool TVL4::FormClose()
{
    TSulkuAsetukset s;
    s.Maksimoitu = isMaximized();
    s.Leveys = width();
    s.Korkeus = height();
    // The place and size of the overview pass through as they stand in the settings; the other
    // values are read from the window.
    s.Nakyma_T = Asetus_Nakyma_T;
    s.Nakyma_L = Asetus_Nakyma_L;
    s.Nakyma_W = Asetus_Nakyma_W;
    s.Nakyma_H = Asetus_Nakyma_H;
    // isHidden tells the line's own setting. isVisible would also be false whenever the window
    // around it is not on the screen.
    s.Statusrivi = !StatusPanel->isHidden();
    s.Painikevalikko = mmi_laajapainikevalikko->isChecked();
    s.Vasenreunaleveys = Vasen_Paneeli_Leveys();
    s.Karttakorkeus = Param1_Panel->height();
    s.Tasokorkeus = Param2_Panel->height();
    Kirjoita_Sulkuasetukset(State->VL3_DIR, s);
    if (KarttaToiminnot.CanClose && !KarttaToiminnot.CanClose(false))
        return false;
    return true;
}

// The menu's exit command comes this way too, since it calls close; ignoring the event keeps the
// window open.
void TVL4::closeEvent(QCloseEvent *e)
{
    if (FormClose())
        e->accept();
    else
        e->ignore();
}

void TVL4::showEvent(QShowEvent *e)
{
    QMainWindow::showEvent(e);
    // Show events come again, for instance when the window is restored, but FormShow is meant for
    // the first one.
    if (!NaytettyKerran) {
        NaytettyKerran = true;
        FormShow();
    }
}

void TVL4::changeEvent(QEvent *e)
{
    QMainWindow::changeEvent(e);
    // An activation change is reported both on gaining and on losing activation, hence the test of
    // isActiveWindow.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && Ensimmainen_Aktivointi)
        FormActivate();
}

bool TVL4::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::KeyPress) {
        // The filter hears the events of the whole application. The cast is null for receivers
        // that are no widgets, and a key pressed in a dialog belongs to another window, so both
        // pass by untouched.
        auto *w = qobject_cast<QWidget *>(o);
        if (w && w->window() == this) {
            // A key event not taken by a widget travels on to its parents: the window sees it
            // once, at the first widget that receives it.
            const bool jatkoa = e == ViimeisinNappain && ViimeisinVastaanottaja &&
                                ViimeisinVastaanottaja->parentWidget() == w;
            // An example: a key that the layer list does not take arrives again, as the same
            // event, at its parent Param2_Panel, and just the first arrival runs FormKeyDown. The
            // parent test is needed beside the pointer, because a later event can lie at the same
            // address. The stored pointer is compared here and not read through.
            ViimeisinNappain = w == this ? nullptr : e; // the window is the last stop
            ViimeisinVastaanottaja = w;
            if (!jatkoa) {
                auto *k = static_cast<QKeyEvent *>(e);
                // A true result would swallow the key. FormKeyDown returns false in all its
                // branches, so the focused widget still gets the press.
                return FormKeyDown(k->key(), k->modifiers());
            }
        }
    } else if (e->type() == QEvent::Resize && o == combotausta) {
        // A strip of 300 pixels with a button of 80 gives the combo box 300 - 80 - 2 = 218. At 50
        // pixels or less, as in a closed left panel, the box keeps its width, since the
        // subtraction could go below zero.
        if (combotausta->width() > 50)
            ComboLinkki->setFixedWidth(combotausta->width() - ButtonLinkkiAsetukset->width() - 2);
    }
    return QMainWindow::eventFilter(o, e);
}

bool TVL4::FormKeyDown(int key, Qt::KeyboardModifiers mods)
{
    (void)mods;
    switch (key) {
    // The mark is turned by hand along with the panel, because setChecked does not run the menu
    // item's handler.
    case Qt::Key_F11: {
        const bool auki = !mmi_kartta_ja_tasoikkunat->isChecked();
        mmi_kartta_ja_tasoikkunat->setChecked(auki);
        Aseta_Vasen_Paneeli(auki ? Asetus_Vasenreunaleveys : 0);
        return false;
    }
    // Couples the bar and the left panel: the wide bar opens the panel and the narrow one closes
    // it. The menu command for the wide bar leaves the panel alone.
    case Qt::Key_F12: {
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

void TVL4::ZoomAll()
{
    // A view controller that serves another window must not be zoomed from here, so without one of
    // its own the window asks for a plain redraw.
    if (g_Kartta && g_Kartta->Ikkuna() == this)
        g_Kartta->ZoomAll();
    else
        KarttaBox->Invalidate();
}

void TVL4::ResetMittaTeksti()
{
    Status_Mitta->clear();
}

// Lifts the buttons and clears the measured value, with signals blocked so that no tool handler
// runs. It changes the looks alone: a caller that also wants the tool itself put away calls
// g_Tools->SetTool(dtNone).
void TVL4::ResetToolButton()
{
    ResetMittaTeksti();
    for (QToolButton *b : TyokaluNapit) {
        const QSignalBlocker esto(b);
        b->setChecked(false);
    }
}

// Spreads a guide text over the eleven labels, split at semicolons, and swaps the start page for
// the guide page; an empty text swaps them back. "A;B;C" fills the first three labels and clears
// the rest.
void TVL4::SetOhjeTeksti(const QString &teksti)
{
    QWidget *nyt = NaytaDataInfo->currentWidget();
    // A user looking at one of these two pages stays there; the tabs are swapped in the
    // background.
    const bool pidaSivu = nyt == SR_Nayta || nyt == LinkkiData;
    if (!teksti.isEmpty()) {
        // The new tab is shown and made current before the old one is hidden. Hiding the current
        // tab first would make the tab widget choose a page by itself.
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
    for (int i = 0; i < 10; ++i) {
        if (alku < 0) {
            OhjeText[i]->clear();
            continue;
        }
        const int p = teksti.indexOf(QLatin1Char(';'), alku);
        OhjeText[i]->setText(p < 0 ? teksti.mid(alku) : teksti.mid(alku, p - alku));
        // The value -1 marks the text as used up, so the labels that follow are cleared.
        alku = p < 0 ? -1 : p + 1;
    }
    // With twelve pieces A to L the first ten labels take A to J and this one shows "K;L".
    OhjeText[10]->setText(alku < 0 ? QString() : teksti.mid(alku));
}

// Rebuilds the rows from g_Tasot and, on the way, settles which layers are shown and which one is
// edited, so it can change the Status of a layer. Without an edit layer at the end it also puts
// the general tool pages back. Code that changes layer statuses calls it afterwards.
void TVL4::Update_TasoView()
{
    // Tells TasoViewValoMuuttui that the rows are being filled by code: setting a check box raises
    // itemChanged, which would otherwise pass for a click on the light.
    TasoViewTaytto = true;
    TasoView->clear();
    if (!State) {
        TasoViewTaytto = false;
        return;
    }
    const QString juuri = UpperCaseNordic(QDir::cleanPath(vl::localPath(State->Kartta_DIR)));
    const QString avoin = UpperCaseNordic(QDir::cleanPath(vl::localPath(State->KarttaFile)));
    // Both paths are cleaned and put in capitals before the prefix test, so differences of case do
    // not count. An empty folder is left out because any text starts with an empty one. A map
    // outside the folder has no node to mark.
    if (!State->Kartta_DIR.isEmpty() && avoin.startsWith(juuri))
        MerkitseAvoinKartta(State->KarttaFile, true);
    SetStatusPanel(1, State->KarttaFile);

    // One row a layer. At most one growth-parcel layer stays shown: the first in list order.
    bool kasvuNahty = false, muokkausNahty = false;
    const int n = g_Tasot ? g_Tasot->Count() : 0;
    for (int i = 0; i < n; ++i) {
        TTaso &t = *g_Tasot->Taso(i);
        auto *r = new QTreeWidgetItem(TasoView);
        r->setText(0, t.Data.Nimi);
        // The third language has no texts for the layer types, so the file name moves up into
        // their column.
        if (Kieli_Muu) {
            r->setText(1, t.Data.Tied);
        } else {
            r->setText(1, TasoTyyppiTeksti(t));
            r->setText(2, t.Data.Tied);
        }
        // The image values are 2 for an ordinary layer, 5 for a locked one and 3 for the edit
        // layer; tila is 0 with the light on and 1 with it off.
        const int tavallinen = t.Lukossa() ? 5 : 2;
        int tila = 1, kuva = tavallinen;
        if (t.Naytetty()) {
            if (t.YN_KL() && kasvuNahty) {
                // A later growth-parcel layer is switched off in the layer itself and not just in
                // its row. With two of them shown, the first keeps its light and the second gets
                // Status 0 and a dark row.
                t.Status = 0;
            } else {
                kasvuNahty = kasvuNahty || t.YN_KL();
                tila = 0;
                // The first editable layer found becomes the edit layer of the list; a further one
                // is drawn like an ordinary row.
                if (t.Muokattava() && !muokkausNahty) {
                    kuva = 3;
                    muokkausNahty = true;
                }
            }
        } else if (t.Muokattava() && !(t.YN_KL() && kasvuNahty) && !muokkausNahty) {
            // A layer being edited cannot stay hidden: it is shown again, unless a growth-parcel
            // layer above it already holds that place or another edit layer has been found.
            t.Status = 1;
            tila = 0;
            kuva = 3;
            kasvuNahty = kasvuNahty || t.YN_KL();
            muokkausNahty = true;
        }
        AsetaTasoRivi(r, tila, kuva);
    }
    TasoViewTaytto = false;
    if (!muokkausNahty) {
        ResetToolButton();
        // The order counts: ResetToolPages hides the Honkamo tab, and SetYleisetSivut brings it
        // back in forest mode and enables the menu entries.
        ResetToolPages();
        SetYleisetSivut(true);
        MenuPageControl->setCurrentWidget(ZoomPage);
    }
}

QString TVL4::TasoTyyppiTeksti(const TTaso &t)
{
    const bool sv = Kieli_Ruotsi;
    const int32_t k = t.Data.Tyyppi;
    // A growth-parcel layer carries its year as its type, so 1997 gives "Kasvulohkot 1997". The
    // Taso_ constants tested below can be reached just because they are not above 1000.
    if (k > 1000)
        return (sv ? QStringLiteral("Odlingsskiften") : QStringLiteral("Kasvulohkot ")) + QString::number(k);
    switch (k) {
    case Taso_Vilj: {
        // The date counts days from 30 December 1899, with the time of day as a fraction that
        // floor drops: 36526.75 becomes 36526 and is shown as 1.1.2000.
        const QDate pvm = QDate(1899, 12, 30).addDays(qint64(std::floor(double(t.Data.Paivays))));
        return (sv ? QStringLiteral("Analysresultat ") : QStringLiteral("Viljavuus ")) +
               pvm.toString(QStringLiteral("d.M.yyyy")) + QStringLiteral(" (") + t.Data.Analyysi + QLatin1Char(')');
    }
    case Taso_Yleinen: return sv ? QStringLiteral("Kartnivå") : QStringLiteral("Yleinen");
    case Taso_PL: return sv ? QStringLiteral("Basskiften ") : QStringLiteral("Peruslohkot ");
    case Taso_Kuva:
        if (sv)
            return QStringLiteral("-------");
        return t.YN_JPG() ? QStringLiteral("JPEG kuva ") : QStringLiteral("BMP kuva ");
    case Taso_MR: return QStringLiteral("Metsänreunan viivat ");
    case Taso_MK: return QStringLiteral("Metsäkuviot ");
    case Taso_WMS: return sv ? QStringLiteral("-------") : QStringLiteral("Ilmakuva");
    case Taso_WMS2: return sv ? QStringLiteral("-------") : QStringLiteral("Maastokartta");
    case Taso_SHP: return QStringLiteral("ShapeFile ");
    default: return QStringLiteral("-------");
    }
}

void TVL4::AsetaTasoRivi(QTreeWidgetItem *rivi, int tila, int kuva)
{
    // The light is the row's check box; the image a small coloured mark.
    static const QColor varit[] = {Qt::gray, Qt::gray, QColor(0, 140, 0), QColor(220, 0, 0), Qt::gray,
                                   QColor(230, 180, 0)};
    // The earlier value is put back at the end. Setting false outright would end the filling mark
    // of Update_TasoView after its first row, and the rows after it would be taken for clicks.
    const bool vanha = TasoViewTaytto;
    TasoViewTaytto = true;
    rivi->setFlags(rivi->flags() | Qt::ItemIsUserCheckable);
    // Both values are kept on the row itself: MuokkausTaso finds the edit layer by the image
    // value, which cannot be read back from the icon.
    rivi->setData(0, TasoKuvaRooli, kuva);
    rivi->setData(0, TasoTilaRooli, tila);
    rivi->setCheckState(0, tila == 0 ? Qt::Checked : Qt::Unchecked);
    QPixmap merkki(10, 10);
    // Value 2 is green, 3 red and 5 yellow, and the others are grey. A value outside 0 to 5 takes
    // the green of an ordinary layer.
    merkki.fill(varit[kuva >= 0 && kuva < 6 ? kuva : 2]);
    rivi->setIcon(0, QIcon(merkki));
    TasoViewTaytto = vanha;
}

// Turns a changed check box into the status of a layer. Showing a growth-parcel or forest layer
// switches off others of its kind, and hiding the edit layer ends its editing. The list is not
// touched here but rebuilt later by the timer.
void TVL4::TasoViewValoMuuttui(QTreeWidgetItem *rivi)
{
    // A click on the light shows or hides the layer.
    if (TasoViewTaytto || !g_Tasot)
        return;
    const int i = TasoView->indexOfTopLevelItem(rivi);
    TTaso *t = g_Tasot->Taso(i);
    if (!t)
        return;
    SetOhjeTeksti(QString());
    if (g_Tools)
        g_Tools->SetTool(dtNone);
    ResetToolButton();
    const bool nayta = rivi->checkState(0) == Qt::Checked;
    // itemChanged says that something on the row changed, not what. A layer that already has the
    // wanted state ends the matter here, before ValoPainettu is set.
    if (t->Naytetty() == nayta)
        return;
    // For a click on the light itemChanged comes before itemClicked. The flag tells the handler of
    // the latter that the click has been dealt with and must not start or end editing.
    ValoPainettu = true;
    if (nayta && (t->YN_KL() || t->YN_MK())) {
        // Only one growth-parcel (forest-figure) layer is shown at a time.
        for (int j = 0; j < g_Tasot->Count(); ++j) {
            TTaso *m = g_Tasot->Taso(j);
            // Just layers of the same kind give way; a growth-parcel layer and a forest layer can
            // be shown together.
            if (j != i && m->Naytetty() && ((t->YN_KL() && m->YN_KL()) || (t->YN_MK() && m->YN_MK())))
                m->Status = 0;
        }
    }
    t->Status = nayta ? 1 : 0;
    // Editing must end along with the light: Update_TasoView shows a hidden layer again if it
    // finds it still editable.
    if (!nayta && t->Muokattava())
        LopetaMuokkaus(i);
    // The list is rebuilt after the signal that reported the click has returned; a light
    // changed from the keyboard brings no click, so the mark goes then too.
    QTimer::singleShot(0, this, [this] {
        ValoPainettu = false;
        Update_TasoView();
        KarttaBox->Invalidate();
    });
}

// Gives the map tree's node of the map file tied the open-map mark (state 3), opens the
// folders above it and names the map in the layer list's first column. With muutPois the
// mark leaves every other node first.
bool TVL4::MerkitseAvoinKartta(const QString &tied, bool muutPois)
{
    const QString haettu = UpperCaseNordic(QDir::cleanPath(vl::localPath(tied)));
    const QString juuri = State->Kartta_DIR;
    bool loytyi = false;
    // The walk visits the nodes depth first. The state under UserRole is 1 for a map, 2 for a
    // folder and 3 for the open map.
    std::function<void(QTreeWidgetItem *, const QString &)> kay = [&](QTreeWidgetItem *n, const QString &polku) {
        // The tree holds bare names, so the path is put together on the way down: "Pelto" in the
        // folder "Tila" becomes "Tila/Pelto", gets the maps folder in front and .V3K behind, and
        // is then compared in capitals.
        const QString oma = polku.isEmpty() ? n->text(0) : polku + QLatin1Char('/') + n->text(0);
        const int tila = n->data(0, Qt::UserRole).toInt();
        // Done before the comparison, so that the node of the searched map, if it had the mark
        // already, loses it here and gets it back below.
        if (muutPois && tila == 3)
            n->setData(0, Qt::UserRole, 1);
        if (!loytyi && tila != 2) {
            const QString tiedosto =
                QDir::cleanPath(vl::localPath(LiitaPolku(juuri, oma) + QStringLiteral(".V3K")));
            if (UpperCaseNordic(tiedosto) == haettu) {
                loytyi = true;
                // A node can be seen just when the folders above it are open, up to the top.
                for (QTreeWidgetItem *y = n->parent(); y; y = y->parent())
                    y->setExpanded(true);
                n->setData(0, Qt::UserRole, 3);
                TasoView->headerItem()->setText(0, (Kieli_Ruotsi ? QStringLiteral("Nivå: ") : QStringLiteral("Tasot: ")) +
                                                       QFileInfo(tied).fileName());
            }
        }
        // Without muutPois the walk can end at the hit. With it the remaining nodes must still be
        // visited, as one of them may carry the old mark.
        if (loytyi && !muutPois)
            return;
        for (int i = 0; i < n->childCount(); ++i)
            kay(n->child(i), oma);
    };
    for (int i = 0; i < KarttaView->topLevelItemCount() && !(loytyi && !muutPois); ++i)
        kay(KarttaView->topLevelItem(i), QString());
    // False means that the tree has no node for the map, and the caption of the layer list is then
    // unchanged.
    return loytyi;
}

// Adds the content of a folder below solmu, or at the top level when solmu is null. Nothing is
// removed first, so a caller that wants a fresh tree clears it.
void TVL4::Update_KarttaView(QTreeWidgetItem *solmu, const QString &kansio)
{
    // Depth first: folders (but not the log and tile folders), then the maps of the folder.
    // Links are not followed, so a folder that contains itself cannot loop.
    std::function<void(QTreeWidgetItem *, const QString &, int)> lisaa =
        [&](QTreeWidgetItem *ylempi, const QString &k, int syvyys) {
            if (syvyys > kKarttaPuuSyvyys)
                return;
            const QDir d(vl::localPath(k));
            const QFileInfoList kansiot =
                d.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name | QDir::IgnoreCase);
            auto uusi = [&](const QString &teksti, int tila) {
                // The item is attached to its parent or to the tree by its constructor, in the
                // order of creation; that order is what the user sees.
                auto *n = ylempi ? new QTreeWidgetItem(ylempi) : new QTreeWidgetItem(KarttaView);
                n->setText(0, teksti);
                n->setData(0, Qt::UserRole, tila);
                n->setIcon(0, style()->standardIcon(tila == 2 ? QStyle::SP_DirIcon : QStyle::SP_FileIcon));
                return n;
            };
            for (const QFileInfo &f : kansiot) {
                if (f.isSymLink())
                    continue;
                const QString iso = UpperCaseNordic(f.fileName());
                if (iso == QLatin1String("LOKI") || iso == QLatin1String("WFS") || iso == QLatin1String("WMS") ||
                    iso == QLatin1String("WMS2"))
                    continue;
                // The folder's node is made before descending, because its content needs it as
                // parent. A folder without maps still gets a node.
                QTreeWidgetItem *n = uusi(f.fileName(), 2);
                lisaa(n, f.filePath(), syvyys + 1);
            }
            const QFileInfoList tiedostot =
                d.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name | QDir::IgnoreCase);
            for (const QFileInfo &f : tiedostot) {
                const QString nimi = f.fileName();
                if (nimi.size() < 4)
                    continue;
                const int kohta = UpperCaseNordic(nimi).indexOf(QLatin1String(".V3K"));
                // The ending must stand at the very end, in any case of letters: "Pelto.v3k"
                // becomes the node "Pelto". indexOf finds the first occurrence, so a name such as
                // "a.V3K.V3K" is passed over.
                if (kohta >= 0 && kohta == nimi.size() - 4)
                    uusi(nimi.left(nimi.size() - 4), 1);
            }
        };
    // QDir takes an empty name for the current directory, which would fill the tree with whatever
    // lies there.
    if (!kansio.isEmpty())
        lisaa(solmu, kansio, 0);
}

// Switches the general editing pages and the matching entries of the edit menu together. The map
// and measuring pages are left alone, since they serve any layer.
void TVL4::SetYleisetSivut(bool nayta)
{
    for (QWidget *p : {LisaaPage, PoistaPage, EditoiPage, InfoDataPage, Sarkamo})
        naytaValilehti(p, nayta);
    naytaValilehti(Honkamo, nayta && YN_Metsamoodi);
    for (QMenu *m : {mmi_lisaa_kuvio, mmi_poista_kuvio, mmi_muokkaa_kuviota})
        m->menuAction()->setEnabled(nayta);
}

// Returns to the tabs of a window without an edit layer. The Honkamo tab is hidden too, so a
// caller that wants it back in forest mode follows with SetYleisetSivut(true).
void TVL4::ResetToolPages()
{
    for (QWidget *p : {ZoomPage, LisaaPage, PoistaPage, EditoiPage, MittaaPage, InfoDataPage, Sarkamo})
        naytaValilehti(p, true);
    for (QWidget *p : {KLLisaaPage, KLPoistaPage, KLEditoiPage, SuojakaistaPage, PLLisaaPage, PLPoistaPage,
                       PLEditoiPage, VALisaaPage, VAPoistaPage, VAEditoiPage, BMEditoiPage, Honkamo, MRLisaaPage,
                       MRPoistaPage, MREditoiPage, MKLisaaPage, MKPoistaPage, MKEditoiPage})
        naytaValilehti(p, false);
    MenuPageControl->setCurrentWidget(ZoomPage);
}

// Ends the editing of one layer and, for the kinds with tool pages of their own, puts the general
// pages back. An index without a layer does nothing. The list keeps its old look until
// Update_TasoView runs.
void TVL4::LopetaMuokkaus(int taso)
{
    TTaso *t = g_Tasot ? g_Tasot->Taso(taso) : nullptr;
    if (!t)
        return;
    const bool erikoinen = t->YN_KL() || t->YN_PL() || t->YN_MR() || t->YN_MK() || t->YN_VILJ() || t->YN_BMP() ||
                           t->YN_JPG();
    // The conversion back comes while Status2 still marks the layer as being edited.
    if (t->YN_KL())
        t->PKL_to_KL(nullptr);
    else if (t->YN_MK())
        t->PMK_to_MK(nullptr);
    t->Status2 = 0;
    if (erikoinen) {
        ResetToolPages();
        SetYleisetSivut(true);
        MenuPageControl->setCurrentWidget(ZoomPage);
        ResetToolButton();
    }
}

// Makes room before a layer is taken into editing. kasvu and metsa hide the shown layers of those
// kinds and end their editing; muokkaus ends the editing of the remaining ones, which stay
// visible. Hidden layers and the one at index paitsi are skipped.
void TVL4::LopetaTasojenMuokkaus(bool kasvu, bool metsa, bool muokkaus, int paitsi)
{
    if (!g_Tasot)
        return;
    for (int i = 0; i < g_Tasot->Count(); ++i) {
        TTaso *t = g_Tasot->Taso(i);
        if (i == paitsi || !t->Naytetty())
            continue;
        if ((kasvu && t->YN_KL()) || (metsa && t->YN_MK())) {
            t->Status = 0;
            if (t->Muokattava())
                LopetaMuokkaus(i);
        } else if (muokkaus && t->Muokattava()) {
            LopetaMuokkaus(i);
        }
    }
}

// Chooses the tool pages by the kind of layer. It adds tabs but does not hide those of another
// kind, so ResetToolPages has to run before it, as it does in TasoViewNimiPainettu.
void TVL4::NaytaTasonSivut(const TTaso &t)
{
    QList<QWidget *> sivut;
    QWidget *aktiivinen = nullptr;
    if (t.YN_KL()) {
        if (t.HKL())
            sivut = {KLEditoiPage};
        else
            sivut = {KLLisaaPage, KLPoistaPage, KLEditoiPage, SuojakaistaPage};
        aktiivinen = sivut.front();
        // An HKL layer gets the editing page alone, and the copying, splitting and labelling
        // buttons go with it. Other growth-parcel layers bring them back, which is why the call is
        // made for both cases.
        for (QToolButton *b : {PKLPL_to_KLButton, PKLJakoButton, PKLLisaaTunnusButton})
            b->setVisible(!t.HKL());
    } else if (t.YN_PL()) {
        sivut = {PLLisaaPage, PLPoistaPage, PLEditoiPage};
    } else if (t.YN_MR()) {
        sivut = {MRLisaaPage, MRPoistaPage, MREditoiPage};
    } else if (t.YN_MK()) {
        sivut = {MKLisaaPage, MKPoistaPage, MKEditoiPage};
    } else if (t.YN_VILJ()) {
        sivut = {VALisaaPage, VAPoistaPage, VAEditoiPage};
    } else if (t.YN_BMP() || t.YN_JPG()) {
        sivut = {BMEditoiPage};
        BMEditKokoButton->setVisible(true);
        AsetaBMPMittakaavaButton->setVisible(true);
    }
    if (sivut.isEmpty()) {
        // A general, shapefile or tile layer edits with the general pages.
        ResetToolPages();
        SetYleisetSivut(true);
        return;
    }
    SetYleisetSivut(false);
    for (QWidget *p : sivut)
        naytaValilehti(p, true);
    // Without a chosen page the first of the set comes up, which is the adding page where the
    // layer kind has one.
    MenuPageControl->setCurrentWidget(aktiivinen ? aktiivinen : sivut.front());
}

// A click on a name takes the layer into editing, or ends the editing if the layer is already the
// edited one. A locked layer and a declined question return before any layer status has changed,
// though the tool has been put away by then.
void TVL4::TasoViewNimiPainettu(QTreeWidgetItem *rivi)
{
    SetOhjeTeksti(QString());
    if (g_Tools)
        g_Tools->SetTool(dtNone);
    ResetToolButton();
    const int i = TasoView->indexOfTopLevelItem(rivi);
    TTaso *t = g_Tasot ? g_Tasot->Taso(i) : nullptr;
    // The selection colour would compete with the mark that shows the edit layer, so the row is
    // released at once.
    TasoView->clearSelection();
    if (!t)
        return;
    if (t->Muokattava()) {
        // A second click on the edit layer ends its editing.
        g_UndoStack.Clear();
        if (t->YN_PL() || t->YN_MR())
            t->PL_yhdista_pisteet();
        LopetaMuokkaus(i);
    } else {
        if (t->Lukossa()) {
            Msg_Taso_Lukittu();
            return;
        }
        if (t->YN_PL() && Msg_Muokataanko_PL() != mrOK)
            return;
        if (t->YN_MR() && Msg_Muokataanko_MR() != mrOK)
            return;
        // Other shown layers of the same special kind are hidden, while an edit layer of a
        // different kind merely stops being edited. The clicked layer is left out through its
        // index.
        LopetaTasojenMuokkaus(t->YN_KL(), t->YN_MK(), true, i);
        // Update_TasoView marks a row as the edit layer from these two values, so both are set
        // before the rebuild.
        t->Status = 1;
        t->Status2 = 1;
        // The tabs of the previously edited layer have to go before the new set is added.
        ResetToolPages();
        NaytaTasonSivut(*t);
        ResetToolButton();
    }
    // The list is rebuilt once the click's signal has returned.
    QTimer::singleShot(0, this, [this] {
        Update_TasoView();
        KarttaBox->Invalidate();
    });
}

namespace {

const QString kKarttaSuodatin = QStringLiteral("Velmora Pro 3 (*.V3K)|*.V3K");

// Where the map dialogs start: the maps folder's "kartat" when it exists.
QString karttaDialogiKansio(const TState &s)
{
    // localPath turns the stored path into one the file system knows, which the directory test
    // needs.
    const QString kartat = vl::localPath(LiitaPolku(s.Kartta_DIR, QStringLiteral("kartat")));
    return QFileInfo(kartat).isDir() ? kartat : vl::localPath(s.Kartta_DIR);
}

} // namespace

void TVL4::LiitaKarttaKomennot()
{
    connect(mmi_uusi_kartta, &QAction::triggered, this, [this] { UusiKarttaClick(); });
    connect(mmi_avaa_kartta, &QAction::triggered, this, [this] { AvaaKarttaClick(); });
    connect(mmi_talleta_kartta, &QAction::triggered, this, [this] { TalletaKarttaClick(); });
    connect(mmi_talleta_kartta_nimella, &QAction::triggered, this, [this] { TalletaKarttaNimell1Click(); });
    connect(mmi_peruuta_toiminnot, &QAction::triggered, this, [this] { PeruutaToiminnotClick(); });
    connect(TalletaButton, &QToolButton::clicked, this, [this] { TalletaAction(); });
    connect(Talleta2Button, &QToolButton::clicked, this, [this] { TalletaAction(); });
    // The light sits in column 0; changes of the type and file texts must not reach the handler.
    connect(TasoView, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem *r, int sarake) {
        if (sarake == 0)
            TasoViewValoMuuttui(r);
    });
    connect(KarttaView, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *n, int) { KarttaViewClick(n); });
    // A click that did not change the light is a click on the layer's name.
    connect(TasoView, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *r, int) {
        // Relies on itemChanged having come first for the same click. The flag is used up here, so
        // the next click is judged anew.
        if (ValoPainettu) {
            ValoPainettu = false;
            return;
        }
        TasoViewNimiPainettu(r);
    });
}

// Opens the map of a tree node. The path is put together from the texts up to the top, so "Pelto"
// below "Tila" gives "Tila/Pelto.V3K" under the maps folder. The steps match avaa_kartta, but the
// path is also written to the shared file.
void TVL4::KarttaViewClick(QTreeWidgetItem *solmu)
{
    if (!State || !solmu)
        return;
    KarttaView->clearSelection();
    QStringList osat;
    for (QTreeWidgetItem *n = solmu; n; n = n->parent())
        osat.prepend(n->text(0));
    const QString polku = osat.join(QLatin1Char('/'));
    const QString tied = LiitaPolku(State->Kartta_DIR, polku + QStringLiteral(".V3K"));
    // A folder node, or a map removed outside the program, opens nothing.
    if (!vl::fileExists(tied))
        return;
    // Asked after the existence test, so a click on a folder does not trouble the user with a
    // question about the open map.
    if (KarttaToiminnot.CanClose && !KarttaToiminnot.CanClose(false))
        return;
    if (KarttaToiminnot.Close_Tasot)
        KarttaToiminnot.Close_Tasot();
    TasoView->headerItem()->setText(0, (Kieli_Ruotsi ? QStringLiteral("Nivå: ") : QStringLiteral("Tasot: ")) + polku);
    KarttaView->setCursor(Qt::WaitCursor);
    Talleta_Kartta_tiedosto(tied);
    State->KarttaFile = tied;
    if (KarttaToiminnot.Read_Kartta)
        KarttaToiminnot.Read_Kartta(tied);
    if (KarttaToiminnot.Read)
        KarttaToiminnot.Read();
    // Set a second time, so that the new path stands whatever the reading hooks have done to it.
    State->KarttaFile = tied;
    Update_TasoView();
    KarttaBox->Invalidate();
    KarttaView->unsetCursor();
    // The mark can sit on the previously opened map, so it is taken from the other nodes as well.
    MerkitseAvoinKartta(tied, true);
    SetStatusPanel(1, tied);
}

// Makes a new map file with five starting layers. Until CanClose has agreed, a way out leaves the
// open map untouched; after that the old layers are cleared, the new ones are saved, and the saved
// map is read back through the hooks like an opened one.
void TVL4::UusiKarttaClick()
{
    if (!State || !g_Tasot)
        return;
    QString tied = vl::TallennaTiedostoDialogi(Kieli_Ruotsi ? QStringLiteral("Ny karta") : QStringLiteral("Uusi kartta"),
                                              karttaDialogiKansio(*State),
                                              QStringLiteral("Kartan taso (*.V3K)|*.V3K|Kaikki tiedosto (*.*)|*.*"),
                                              QStringLiteral("*.V3K"));
    // An empty name means a cancelled dialog, and an asterisk means that the file pattern was left
    // standing as the name.
    if (tied.isEmpty() || tied.contains(QLatin1Char('*')))
        return;
    // The ending is added before the existence test, so that the question concerns the file that
    // will be written: "pelto" is tested as "pelto.v3k".
    if (!UpperCaseNordic(tied).contains(QLatin1String(".V3K")))
        tied += QStringLiteral(".v3k");
    if (vl::fileExists(tied) && Msg_Kartta_On_Jo() != mrYes)
        return;
    if (KarttaToiminnot.CanClose && !KarttaToiminnot.CanClose(false))
        return;
    // The view is told before Clear removes the layers, while what it may still point to is there.
    if (g_Kartta)
        g_Kartta->KarttaSuljettu();
    g_Tasot->Clear();
    g_Tasot->Muutos = false;
    Update_TasoView();
    Talleta_Kartta_tiedosto(tied);
    State->KarttaFile = tied;
    SetStatusPanel(1, tied);

    // The growth-parcel layer's year: a cancelled dialog, or a text that is no year, gives 1997.
    int32_t vuosi = 1997;
    if (!Kieli_Muu) {
        QString teksti;
        bool ok = false;
        if (Tvl_pkl_tunnusForm::Kysy(teksti, Kieli_Ruotsi ? QStringLiteral("Odlingsskiftenas år")
                                                          : QStringLiteral("Kasvulohkojen vuosi"),
                                     this)) {
            // The limit is the same as in TasoTyyppiTeksti, where a type above 1000 is a year. "
            // 2004 " gives 2004, while "99" and "abc" leave 1997 in force.
            const int v = teksti.trimmed().toInt(&ok);
            if (ok && v > 1000)
                vuosi = v;
        }
    }
    struct Uusi {
        QString fi, sv;
        int32_t laji;
    };
    const QString kasvuFi = QStringLiteral("Kasvulohkot ") + QString::number(vuosi);
    const QString kasvuSv = QStringLiteral("Odlingsskiften ") + QString::number(vuosi);
    const Uusi uudet[] = {{QStringLiteral("Salaojat"), QStringLiteral("Täckdiken"), Taso_Yleinen},
                          {QStringLiteral("Tiet"), QStringLiteral("Vägar"), Taso_Yleinen},
                          {QStringLiteral("Tekstit"), QStringLiteral("Texter"), Taso_Yleinen},
                          {kasvuFi, kasvuSv, vuosi},
                          {QStringLiteral("Peruslohkot"), QStringLiteral("Basskiften"), Taso_PL}};
    const QString nimi = QFileInfo(vl::localPath(tied)).fileName();
    // Cut at the first dot: "pelto.vanha.v3k" gives layer files that start with "pelto". A dot is
    // there, as the ending has been added above.
    const QString runko = nimi.left(nimi.indexOf(QLatin1Char('.')));
    // The counter runs on from layer to layer, so numbers already found taken are not tried again.
    // For "pelto.v3k" in an empty folder the five files become pelto_0.V3T to pelto_4.V3T.
    int n = 0;
    for (const Uusi &u : uudet) {
        auto t = std::make_unique<TTaso>();
        t->Data.Nimi = Kieli_Muu ? QString() : (Kieli_Ruotsi ? u.sv : u.fi);
        // With the third language the five are general layers without a name.
        t->Data.Tyyppi = Kieli_Muu ? Taso_Yleinen : u.laji;
        t->Status = 1;
        // The first free number: no such file and no layer of the list with that name.
        for (;; ++n) {
            const QString ehdokas = runko + QLatin1Char('_') + QString::number(n) + QStringLiteral(".V3T");
            bool kaytossa = vl::fileExists(State->Tee_V3T_Tied(ehdokas));
            // The list is searched too, because the layers made in this loop have no files yet and
            // the test on the disk would miss them.
            for (int i = 0; i < g_Tasot->Count() && !kaytossa; ++i)
                kaytossa = UpperCaseNordic(g_Tasot->Taso(i)->Data.Tied) == UpperCaseNordic(ehdokas);
            if (!kaytossa) {
                t->Data.Tied = ehdokas;
                break;
            }
        }
        g_Tasot->AddTaso(std::move(t));
    }
    Update_TasoView();
    // The map file has to be on the disk before the tree is rebuilt from the folder and before the
    // hooks read the map.
    g_Tasot->SaveAs_Kartta(tied);
    KarttaView->clear();
    Update_KarttaView(nullptr, State->Kartta_DIR);
    if (KarttaToiminnot.Read_Kartta)
        KarttaToiminnot.Read_Kartta(tied);
    if (KarttaToiminnot.Read)
        KarttaToiminnot.Read();
    State->KarttaFile = tied;
    // An empty map has no figures to fit the view to, so the view is given a window of 500 by 500
    // map units, from 5000 to 5500 on both axes.
    if (State->KS) {
        State->KS->WZoom = 1;
        State->KS->WMinXYZ = XYZ_Type{5000, 5000, 0, 0};
        State->KS->WMaxXYZ = XYZ_Type{5500, 5500, 0, 0};
    }
    KarttaBox->Invalidate();
    g_Tasot->SetMuutos(true);
    Update_TasoView();
}

void TVL4::AvaaKarttaClick()
{
    if (!State)
        return;
    const QString tied = vl::AvaaTiedostoDialogi(Kieli_Ruotsi ? QStringLiteral("Öppna karta") : QStringLiteral("Avaa kartta"),
                                                karttaDialogiKansio(*State), kKarttaSuodatin);
    if (tied.isEmpty() || tied.contains(QLatin1Char('*')))
        return;
    // A cancelled dialog and a refusal both return before a layer is closed or a path is recorded.
    if (KarttaToiminnot.CanClose && !KarttaToiminnot.CanClose(false))
        return;
    if (KarttaToiminnot.Close_Tasot)
        KarttaToiminnot.Close_Tasot();
    KarttaView->setCursor(Qt::WaitCursor);
    Talleta_Kartta_tiedosto(tied);
    State->KarttaFile = tied;
    if (KarttaToiminnot.Read_Kartta)
        KarttaToiminnot.Read_Kartta(tied);
    if (KarttaToiminnot.Read)
        KarttaToiminnot.Read();
    KarttaBox->Invalidate();
    KarttaView->unsetCursor();
    Update_TasoView();
}

void TVL4::TalletaKarttaClick()
{
    // The tool is put away before saving, in this and the two following save commands alike.
    if (g_Tools)
        g_Tools->SetTool(dtNone);
    const QString tied = State ? State->KarttaFile : QString();
    // A map read from an older file is named "UUSI"; a folder name names no file either.
    if (g_Tasot && !KarttaNimeton(tied) && tied != QLatin1String("UUSI") && vl::fileExists(tied))
        g_Tasot->Talleta();
    else
        TalletaKarttaNimell1Click();
}

void TVL4::TalletaAction()
{
    // Unlike the menu's save, the button also keeps the present panel sizes. They go into the
    // Asetus_ values, to which the panels reopen, and into VL3.INI.
    Asetus_Vasenreunaleveys = Vasen_Paneeli_Leveys();
    Asetus_Karttakorkeus = Param1_Panel->height();
    Asetus_Tasokorkeus = Param2_Panel->height();
    if (State) {
        TIniFile ini(vl::localPath(LiitaPolku(State->VL3_DIR, QStringLiteral("VL3.INI"))));
        // A settings file that could not be read is not written, so a few lines do not replace its
        // whole content; the sizes then hold for this run.
        if (ini.Loaded()) {
            ini.WriteInteger(QStringLiteral("Ikkunakoko"), QStringLiteral("Vasenreunaleveys"), Asetus_Vasenreunaleveys);
            ini.WriteInteger(QStringLiteral("Ikkunakoko"), QStringLiteral("Karttakorkeus"), Asetus_Karttakorkeus);
            ini.WriteInteger(QStringLiteral("Ikkunakoko"), QStringLiteral("Tasokorkeus"), Asetus_Tasokorkeus);
            ini.UpdateFile();
        }
    }
    if (g_Tools)
        g_Tools->SetTool(dtNone);
    const QString tied = State ? State->KarttaFile : QString();
    // No test that the file exists: a removed map is written again under its name.
    if (g_Tasot && !KarttaNimeton(tied) && tied != QLatin1String("UUSI"))
        g_Tasot->Talleta();
    else
        TalletaKarttaNimell1Click();
}

void TVL4::TalletaKarttaNimell1Click()
{
    if (g_Tools)
        g_Tools->SetTool(dtNone);
    if (State && g_Tasot) {
        // A map without a name of its own gives no suggestion, so the user has to type one.
        const QString ehdotus = KarttaNimeton(State->KarttaFile) || State->KarttaFile == QLatin1String("UUSI")
                                    ? QString()
                                    : QFileInfo(vl::localPath(State->KarttaFile)).fileName();
        QString tied = vl::TallennaTiedostoDialogi(
            Kieli_Ruotsi ? QStringLiteral("Spara kartan som") : QStringLiteral("Talleta kartta nimellä"),
            karttaDialogiKansio(*State), kKarttaSuodatin, ehdotus);
        if (!tied.isEmpty() && !tied.contains(QLatin1Char('*'))) {
            if (!UpperCaseNordic(tied).contains(QLatin1String(".V3K")))
                tied += QStringLiteral(".V3K");
            // Absolute paths are compared, so the same file written in two ways is still
            // recognised as the open map, and saving onto it needs no question.
            const bool sama = QFileInfo(vl::localPath(tied)).absoluteFilePath() ==
                              QFileInfo(vl::localPath(State->KarttaFile)).absoluteFilePath();
            // The tests run from left to right: another existing file is overwritten after mrYes
            // alone, and SaveAs_Kartta is not called otherwise. The path is recorded just when the
            // saving succeeded.
            if ((sama || !vl::fileExists(tied) || Msg_Kartta_On_Jo() == mrYes) && g_Tasot->SaveAs_Kartta(tied))
                Talleta_Kartta_tiedosto(tied);
        }
    }
    // The tree and the list follow the result.
    KarttaView->clear();
    if (State)
        Update_KarttaView(nullptr, State->Kartta_DIR);
    Update_TasoView();
}

void TVL4::PeruutaToiminnotClick()
{
    // Anything but mrYes leaves the map alone, including a closed message box.
    if (!g_Tasot || Msg_Peruuta_Kaikki() != mrYes)
        return;
    // The view lets go before UnDo_Kartta changes the layers it shows.
    if (g_Kartta)
        g_Kartta->KarttaSuljettu();
    g_Tasot->UnDo_Kartta();
    Update_TasoView();
    ResetToolPages();
    ResetToolButton();
    KarttaBox->Invalidate();
}

// Records the path of the map in the shared path file of the data folder. Without a state there is
// no folder to write to and nothing happens.
void TVL4::Talleta_Kartta_tiedosto(const QString &tied)
{
    if (!State)
        return;
    TIniFile ini(vl::localPath(LiitaPolku(State->VL3_DIR, QStringLiteral("yhteiset.ini"))));
    if (!ini.Loaded())
        return; // a file that could not be read whole is left alone
    ini.WriteString(QStringLiteral("Polkuasetukset"), QStringLiteral("Kartta"), tied);
    ini.UpdateFile();
}

void TVL4::NaytaAsetukset()
{
    // The settings dialog fills and reads the settings; on OK the captions follow the language.
    if (Kieli_Suomi)
        Tekstit_Suomeksi(*this);
    else if (Kieli_Ruotsi)
        Tekstit_Ruotsiksi(*this);
    KarttaBox->Invalidate();
}

// Runs for changes made by code too, as when NaytaTasonSivut brings up the page of a layer. A
// change of page therefore lifts the tools and clears the guide whoever made it.
void TVL4::MenuPageControlChange()
{
    for (QLabel *t : {Mitta, MittaText1, MittaText2, MittaText3, MittaText4})
        t->clear();
    QWidget *info = NaytaDataInfo->currentWidget();
    // The point and line pages belong to something shown on the map, so the map is drawn again
    // when one of them is current.
    if (info == PisteData || info == ViivaData)
        KarttaBox->Invalidate();
    SetOhjeTeksti(QString());
    ResetToolButton();
}

// ---------------------------------------------------------------------------------------------
// Layout helpers

void TVL4::Aseta_Vasen_Paneeli(int leveys)
{
    // The splitter opens and closes with the panel; a bar left beside a closed panel would be a
    // handle for something that is not there. Negative widths count as closed.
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

// Keeps the menu mark and the two bars in step, so that one bar is shown and the other hidden.
// Callers can pass the wanted state without touching the mark.
void TVL4::Aseta_Painikevalikko(bool laaja)
{
    mmi_laajapainikevalikko->setChecked(laaja);
    Speed_Panel->setVisible(laaja);
    Suppea_panel->setVisible(!laaja);
}

void TVL4::Aseta_Vierityspalkit(bool nakyvat)
{
    mmi_kartan_vierityspalkit->setChecked(nakyvat);
    // The mark is set in both cases above, as the settings reader calls this without a click on
    // the menu.
    if (nakyvat) {
        VaakaScrollRef = VaakaScrollBar->value();
        VaakaScrollBar->show();
        PystyScrollBar->show();
    } else {
        VaakaScrollBar->hide();
        PystyScrollBar->hide();
    }
}

// Sets the heights of the map tree and the layer list; zero or less closes a panel together with
// its splitter. With 60 and 120 both are open behind 8-pixel bars, with 0 and 120 just the layer
// list is.
void TVL4::Aseta_Kartat_Tasot(int karttaKorkeus, int tasoKorkeus)
{
    Param1_Panel->setMinimumHeight(0);
    Param2_Panel->setMinimumHeight(0);
    Param1_Panel->setFixedHeight(qMax(0, karttaKorkeus));
    Param2_Panel->setFixedHeight(qMax(0, tasoKorkeus));
    Param1_Splitter->SetKoko(karttaKorkeus > 0 ? kSplitterKoko : 0);
    Param2_Splitter->SetKoko(tasoKorkeus > 0 ? kSplitterKoko : 0);
    // One open panel is enough for the button that closes them; the opening button shows when both
    // are closed.
    const bool auki = karttaKorkeus > 0 || tasoKorkeus > 0;
    Kartat_Tasot_off_Button->setVisible(auki);
    Kartat_Tasot_on_Button->setVisible(!auki);
}

// An index other than 0 or 1 is ignored here and gives an empty text in StatusPanelText, so
// callers need no check of their own.
void TVL4::SetStatusPanel(int i, const QString &teksti)
{
    if (i >= 0 && i < 2)
        StatusBarPanels[i]->setText(teksti);
}

QString TVL4::StatusPanelText(int i) const
{
    return i >= 0 && i < 2 ? StatusBarPanels[i]->text() : QString();
}
