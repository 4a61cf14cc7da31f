/*
 * Ties the map window to the layers, the drawing tools, the view state and the undo stack.
 * Luo_Kartta makes the shared g_Kartta and g_Tools, and Liita then hooks up one window: its paint
 * box, an application-wide event filter and its commands. Mouse events open the canvas on the
 * box's image, pass through MouseDown, MouseMove or MouseUp to g_Tools, and flush the canvas at
 * the end. The view itself lives in g_State->KS; commands change it there, ask for a repaint with
 * Invalidate and in many cases submit an undo item holding the view before and after. Pura_Kartta
 * takes the tools down before the map.
 */
#include "ui/view/vl_kartta.h"

#include "link/vl_srperuslohkot.h"

#include "model/vl_asetukset.h"
#include "model/vl_global.h"
#include "model/vl_ohjeet.h"
#include "model/vl_state.h"
#include "model/vl_Undo.h"
#include "model/vl_undo_kartta.h"
#include "model/vl_viestit.h"
#include "platform/vl_codec.h"
#include "platform/vl_format.h"
#include "platform/vl_keyboard.h"
#include "platform/vl_messagedlg.h"
#include "platform/vl_paths.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QWheelEvent>

#include <cmath>

// Does not own the map. Null means that there is none, so code outside the class tests it before
// use.
TKartta *g_Kartta = nullptr;

namespace {

// The owners of what Luo_Kartta creates. If g_Kartta or g_Tools was already set when it ran, the
// matching owner stays empty and the object belongs to someone else.
std::unique_ptr<TKartta> g_omaKartta;
std::unique_ptr<TTools> g_omatTools;

QString kiintea(long double x) { return vl::formatFixed(x, 2); }

bool PKL(const TKuvio *k) { return k && k->CheckKuvioTyyppi_PKL(); }

// A page that is not in the tab widget has index -1 and is passed over. Hiding keeps the page in
// the widget, so the indexes of the other pages do not shift.
void naytaSivu(QTabWidget *t, QWidget *sivu, bool nayta)
{
    const int i = t->indexOf(sivu);
    if (i >= 0)
        t->setTabVisible(i, nayta);
}

} // namespace


uint64_t KarttaRenderLaskuri() { return g_Kartta ? g_Kartta->RenderLaskuri() : 0; }

// Can be called again: it creates only what is missing, and Liita ignores a window that is already
// attached. A null window makes the objects without attaching them.
void Luo_Kartta(IKarttaPaaikkuna *w)
{
    if (!g_Kartta) {
        g_omaKartta = std::make_unique<TKartta>();
        g_Kartta = g_omaKartta.get();
    }
    if (!g_Tools) {
        g_omatTools = std::make_unique<TTools>();
        g_Tools = g_omatTools.get();
    }
    if (w)
        g_Kartta->Liita(w);
}

void Pura_Kartta()
{
    // The tools go first and g_Tools is nulled before the map's destructor runs, so code reached
    // from there finds no tools instead of destroyed ones.
    g_omatTools.reset();
    g_Tools = nullptr;
    g_omaKartta.reset();
    g_Kartta = nullptr;
}

// ---------------------------------------------------------------------------------------------
// TKartta

namespace {
// Passes a tool's cursor on to the paint box. The map and its window are looked up at each call,
// so the object keeps no pointer that could go stale when the window changes.
class KarttaKursori : public ITyokaluKursori {
public:
    void AsetaKursori(Qt::CursorShape c) override
    {
        if (g_Kartta && g_Kartta->Ikkuna())
            g_Kartta->Ikkuna()->Ohjaimet.KarttaBox->setCursor(c);
    }
};
KarttaKursori g_kursori;
} // namespace

// Makes the map reachable through g_TKT and KarttaNakyma() at once, before any window exists.
// Until Liita is called Ikkuna() gives null, which is why the methods test it.
TKartta::TKartta() : TKT(std::make_unique<TKuvio_tyypit>()), m_painallukset(LuoPainallukset())
{
    g_TKT = TKT.get();
    InstallKarttaNakyma(this);
}

// Takes back what the constructor and Liita installed. The handler, window, view, g_TKT and
// g_Kartta are cleared only if they still point to this map, so a successor installed meanwhile is
// left alone.
TKartta::~TKartta()
{
    // The map may be held by a static owner and so be destroyed after the application object; qApp
    // is null by then.
    if (qApp)
        qApp->removeEventFilter(this);
    if (Ikkuna() && Ikkuna()->Ohjaimet.KarttaBox && Ikkuna()->Ohjaimet.KarttaBox->GetKasittelija() == this)
        Ikkuna()->Ohjaimet.KarttaBox->SetKasittelija(nullptr);
    if (&KarttaIkkuna() == this)
        InstallKarttaIkkuna(nullptr);
    if (KarttaNakyma() == this)
        InstallKarttaNakyma(nullptr);
    AsetaTyokaluKursori(nullptr);
    m_C.SetDevice(nullptr);
    if (g_TKT == TKT.get())
        g_TKT = nullptr;
    if (g_Kartta == this)
        g_Kartta = nullptr;
}

// Attaching the same window twice returns at once; otherwise each button would be connected twice
// and one click would zoom two steps.
void TKartta::Liita(IKarttaPaaikkuna *w)
{
    if (!w || Ikkuna() == w)
        return;
    if (Ikkuna()) { // moving to another window: let go of the old one
        if (Ikkuna()->Ohjaimet.KarttaBox->GetKasittelija() == this)
            Ikkuna()->Ohjaimet.KarttaBox->SetKasittelija(nullptr);
        // Cuts every connection from the old window's child objects to this map, that is, those
        // made by liitaKomennot. Left in place, the old window's buttons would go on steering the
        // map.
        for (QObject *o : Ikkuna()->Lomake()->findChildren<QObject *>())
            disconnect(o, nullptr, this, nullptr);
    }
    m_ikkuna = w;
    m_lomake = w->Lomake();
    w->Ohjaimet.KarttaBox->SetKasittelija(this);
    InstallKarttaIkkuna(this);
    AsetaTyokaluKursori(&g_kursori);
    // Removed first, so that moving to a second window leaves one filter registration.
    qApp->removeEventFilter(this);
    qApp->installEventFilter(this);
    if (g_State && g_State->KS)
        g_State->KarttaKoko(w->Ohjaimet.KarttaBox->width(), w->Ohjaimet.KarttaBox->height());
    liitaKomennot();
    w->Ohjaimet.KarttaBox->Invalidate();
}

// Every connection has this map as its receiver, which lets Liita cut them and ends them with the
// map. The helpers kun and kunA skip null controls, so a window may lack some of the buttons.
void TKartta::liitaKomennot()
{
    IKarttaPaaikkuna *w = Ikkuna();
    auto kun = [this](QToolButton *b, auto f) {
        if (b)
            connect(b, &QToolButton::clicked, this, f);
    };
    auto kunA = [this](QAction *a, auto f) {
        if (a)
            connect(a, &QAction::triggered, this, f);
    };
    kun(w->Ohjaimet.Zoom_no_Button, [this] { Zoom_pos(); });
    kun(w->Ohjaimet.Zoom_no_Button2, [this] { Zoom_pos(); });
    kun(w->Ohjaimet.Zoom_nv_Button, [this] { Zoom_neg(); });
    kun(w->Ohjaimet.Zoom_nv_Button2, [this] { Zoom_neg(); });
    kun(w->Ohjaimet.KokoKarttaButton, [this] { koko_kartta(); });
    kun(w->Ohjaimet.KokoKarttaButton2, [this] { koko_kartta(); });
    kun(w->Ohjaimet.SiirraKarttaButton, [this] { siirra_karttaa_naytolla(); });
    kun(w->Ohjaimet.EdellinenNakymaButton2, [this] { edellinen_nakyma(); });
    kun(w->Ohjaimet.EdellinenNakymaButton, [this] { edellinen_nakyma(); });
    // Shared by the zoom tool buttons of both bars; ohje is true for the first pair only, so the
    // second pair chooses the tool without an instruction.
    auto zoomNappi = [this, &kun](QToolButton *b, TDrawingToolList t, bool ohje) {
        kun(b, [this, b, t, ohje] {
            if (ohje) {
                if (t == dtZoomPos)
                    Ohje_ZoomPlus();
                else
                    Ohje_ZoomMiinus();
            }
            ResetToolButton();
            if (g_Tools)
                g_Tools->SetTool(t);
            // ResetToolButton has just raised all zoom buttons, this one included. It goes down
            // again to show the chosen tool, with its signals blocked so that no toggled handler
            // runs.
            const QSignalBlocker esto(b);
            b->setChecked(true);
        });
    };
    zoomNappi(w->Ohjaimet.ZoomPlusButton, dtZoomPos, true);
    zoomNappi(w->Ohjaimet.ZoomMiinusButton, dtZoomNeg, true);
    zoomNappi(w->Ohjaimet.ZoomPlusButton2, dtZoomPos, false);
    zoomNappi(w->Ohjaimet.ZoomMiinusButton2, dtZoomNeg, false);
    // These menu items zoom without an undo item, unlike the buttons that go through Zoom_pos and
    // Zoom_neg.
    for (QAction *a : {w->Ohjaimet.pmi_suurenna_karttaa, w->Ohjaimet.pmi_suurenna_karttaa2})
        kunA(a, [this] {
            if (g_State)
                g_State->Zoom_I(0);
            Invalidate();
        });
    for (QAction *a : {w->Ohjaimet.pmi_pienenna_karttaa, w->Ohjaimet.pmi_pienenna_karttaa2})
        kunA(a, [this] {
            if (g_State)
                g_State->Zoom_P(0);
            Invalidate();
        });
    kunA(w->Ohjaimet.pmi_edellinen_nakyma, [this] { EdellinenNakymaPopup(); });
    for (QAction *a : {w->Ohjaimet.pmi_nayta_koko_kartta, w->Ohjaimet.pmi_nayta_koko_kartta2})
        kunA(a, [this] {
            ResetToolButton();
            ZoomAll();
        });
    kun(w->Ohjaimet.KumoaButton, [] { g_UndoStack.Undo(1); });
    kun(w->Ohjaimet.SpeedButton3, [] { g_UndoStack.Undo(1); });
    kunA(w->Ohjaimet.mmi_kumoa_toiminto, [] { g_UndoStack.Undo(1); });
    kun(w->Ohjaimet.Tee_uudelleenButton, [] { g_UndoStack.Redo(1); });
    kun(w->Ohjaimet.SpeedButton4, [] { g_UndoStack.Redo(1); });
    kunA(w->Ohjaimet.mmi_tee_uudelleen, [] { g_UndoStack.Redo(1); });
    kun(w->Ohjaimet.PiirraButton, [this] { PiirraUudelleen(); });
    kun(w->Ohjaimet.PiirraButton2, [this] { PiirraUudelleen(); });
    // textActivated comes from the user's choice only, so the scale text that each paint writes
    // into the list does not zoom.
    if (w->Ohjaimet.ZoomComboBox)
        connect(w->Ohjaimet.ZoomComboBox, &QComboBox::textActivated, this, [this](const QString &t) { ZoomValinta(t, true); });
    if (w->Ohjaimet.MKComboBox)
        connect(w->Ohjaimet.MKComboBox, &QComboBox::textActivated, this, [this](const QString &t) { ZoomValinta(t, false); });
    for (QScrollBar *s : {w->Ohjaimet.VaakaScrollBar, w->Ohjaimet.PystyScrollBar}) {
        if (!s)
            continue;
        auto loppu = [this, s] { VieritysLoppu(s->orientation()); };
        connect(s, &QScrollBar::sliderReleased, this, loppu);
        // sliderReleased covers dragging; this covers arrows, page clicks and keys. The SliderMove
        // steps of a drag are left out, because the release handles the whole move at once.
        connect(s, &QAbstractSlider::actionTriggered, this, [s, loppu](int action) {
            if (action != QAbstractSlider::SliderMove && !s->isSliderDown())
                loppu();
        });
    }
}

// ---- the paint box ---------------------------------------------------------------------------

void TKartta::alkaaKasittely()
{
    // Calls may nest: only the outermost one opens the canvas on the box's image. Each call needs
    // its paattyyKasittely, or the counter stays above zero and the canvas is not flushed.
    if (m_kasittelyssa++ == 0 && Ikkuna())
        m_C.SetDevice(&Ikkuna()->Ohjaimet.KarttaBox->Kuva());
}

void TKartta::paattyyKasittely()
{
    if (--m_kasittelyssa == 0) {
        m_C.Flush();
        if (Ikkuna())
            Ikkuna()->Ohjaimet.KarttaBox->update();
    }
}

namespace {
// The number of live pauses, and whether a paint or resize was skipped during them.
int g_piirtoTauot = 0;
bool g_piirtoOdottaa = false;
} // namespace

// Painting is held back while at least one such object lives, so a local variable pauses it to the
// end of its scope.
TNaytonPiirtoTauko::TNaytonPiirtoTauko() { ++g_piirtoTauot; }

TNaytonPiirtoTauko::~TNaytonPiirtoTauko()
{
    // With two nested pauses and a skipped paint, the inner end takes the count from 2 to 1 and
    // returns; the outer one reaches 0 and repaints once. If nothing was skipped, no repaint
    // follows.
    if (--g_piirtoTauot > 0 || !g_piirtoOdottaa)
        return;
    // Cleared before the repaint is asked for, so that a new pause can record its own skipped
    // paint.
    g_piirtoOdottaa = false;
    if (g_Kartta)
        g_Kartta->Invalidate();
}

bool TNaytonPiirtoTauko::Paalla() { return g_piirtoTauot > 0; }

void TKartta::KokoKuntoon()
{
    // A map read after the window was laid out keeps the size stored in its file until the
    // box's next resize: the shown box's own size replaces it.
    if (!Ikkuna() || !g_State || !g_State->KS || !Ikkuna()->Ohjaimet.KarttaBox->isVisible())
        return;
    const QSize s = Ikkuna()->Ohjaimet.KarttaBox->size();
    // Compared first, so the state is told of the size only when it differs.
    if (g_State->KS->WkokoXY != QPoint(s.width(), s.height()))
        g_State->KarttaKoko(s.width(), s.height());
}

void TKartta::KarttaBoxRender(QImage &kuva)
{
    // The image keeps its old content during a pause; the flag makes the last pause repaint it.
    if (TNaytonPiirtoTauko::Paalla()) {
        g_piirtoOdottaa = true;
        return;
    }
    // The size must be right before painting, since the scroll bar positions are worked out from
    // WkokoXY.
    KokoKuntoon();
    m_C.SetDevice(&kuva);
    KarttaBoxPaint(m_C);
    m_C.Flush();
    // While a mouse handler is still open the canvas must stay on the image, because the handler
    // goes on drawing. Otherwise the image is let go.
    if (m_kasittelyssa == 0)
        m_C.SetDevice(nullptr);
}

void TKartta::KarttaBoxResize(int leveys, int korkeus)
{
    if (TNaytonPiirtoTauko::Paalla()) {
        g_piirtoOdottaa = true; // the render after takes the box's size
        return;
    }
    if (g_State && g_State->KS)
        g_State->KarttaKoko(leveys, korkeus);
}

void TKartta::KarttaBoxMouseDown(QMouseEvent *e)
{
    // Stored before the routing, so that code asking for Shift or Ctrl sees the keys of this very
    // event. The other two mouse handlers do the same.
    vl::setEventModifiers(e->modifiers());
    alkaaKasittely();
    MouseDown(m_C, e->button(), e->position().toPoint());
    paattyyKasittely();
}

void TKartta::KarttaBoxMouseMove(QMouseEvent *e)
{
    vl::setEventModifiers(e->modifiers());
    const QPoint AP = e->position().toPoint();
    // Turning a pixel into map units needs a loaded view state; without one the coordinate text
    // stays as it was.
    if (g_State && g_State->KS && Ikkuna())
        Ikkuna()->Ohjaimet.Status_Koordinaatit->setText(Koordinaatit(g_State->XY_to_XYZ(AP)));
    alkaaKasittely();
    MouseMove(m_C, AP);
    paattyyKasittely();
}

void TKartta::KarttaBoxMouseUp(QMouseEvent *e)
{
    vl::setEventModifiers(e->modifiers());
    alkaaKasittely();
    MouseUp(m_C, e->button(), e->position().toPoint());
    paattyyKasittely();
}

// The axes change places for display: the text after X is P.Y and the text after Y is P.X. A point
// with P.X = 100 and P.Y = 200 is shown as X 200 and Y 100, with two decimals. The point page in
// kuvionTiedot swaps them the same way.
QString TKartta::Koordinaatit(const XYZ_Type &P)
{
    return QStringLiteral("X= ") + kiintea(P.Y) + QStringLiteral("  Y= ") + kiintea(P.X);
}

// The counter rises with each drawing of the layers and can be read through KarttaRenderLaskuri.
bool TKartta::draw(TCanvas &C)
{
    KarttaTasot().Draw(C);
    ++m_renderit;
    return true;
}

void TKartta::KarttaBoxPaint(TCanvas &C)
{
    // 1. The layers.
    C.Pen.Width = 1;
    draw(C);
    // 2. The traced outline.
    const int n = std::min<int>(Muodostettu_Alue_Lkm, int(Muodostettu_Alue.size()));
    if (n > 0) {
        C.Brush.Color = clRed;
        C.Brush.Style = bsCross;
        C.Polygon(std::span<const QPoint>(Muodostettu_Alue.data(), size_t(n)));
    }
    // 3. The current tool draws again what it keeps on the map (a measurement).
    C.Pen.Width = 1;
    C.Pen.Color = clBlack;
    if (g_Tools)
        g_Tools->KarttaPiirretty(C);
    // The drawing is finished here. What follows needs the window's controls and a loaded view, so
    // a paint without them ends with a complete image.
    if (!Ikkuna() || !g_State || !g_State->KS)
        return;
    // 4. The scale lists.
    const long double s = 50000.0L / (g_State->KS->WZoom * Asetus_Naytto_Mittakaavajana);
    // The inverse of the sum in ZoomValinta. With WZoom 2.5 and the screen setting at 10 it gives
    // 50000 / 25 = 2000, shown as 1:2000 with two decimals.
    const QString mk = QStringLiteral("1:") + kiintea(s);
    for (QComboBox *c : {Ikkuna()->Ohjaimet.ZoomComboBox, Ikkuna()->Ohjaimet.MKComboBox}) {
        const QSignalBlocker esto(c);
        c->setEditText(mk);
    }
    // 5. A new map's set-up file: removed, and the user told, once the paint is over.
    if (!m_viestiJonossa && !g_State->Tila_DIR.isEmpty()) {
        const QString ini = vl::localPath(g_State->Tila_DIR + QStringLiteral("\\kartat\\perustamistiedot.ini"));
        if (QFileInfo(ini).isFile()) {
            // Further paints before the timer fires see the flag and do not queue a second
            // message.
            m_viestiJonossa = true;
            QTimer::singleShot(0, this, [this, ini] {
                m_viestiJonossa = false;
                if (QFileInfo(ini).isFile()) {
                    // Removed before the message, so that a paint while the message is open finds
                    // no file and queues nothing new.
                    QFile::remove(ini);
                    Msg_Uusi_Kartta_Ensin();
                }
            });
        }
    }
    // 6. The first paint is over.
    g_State->YN_ensimmainen_piirto = false;
    // 7. Scroll bars; 8. the sibling's base-parcel list; 9. the overview.
    paivitaVierityspalkit();
    paivitaPeruslohkot();
    if (Ikkuna()->Ohjaimet.KokoKarttaBox)
        Ikkuna()->Ohjaimet.KokoKarttaBox->Invalidate();
}

// Puts both bars where the view is, on a scale from 0 to 1000, and notes the positions for
// VieritysLoppu to measure from. The caller must have checked the window and g_State->KS.
void TKartta::paivitaVierityspalkit()
{
    if (!Ikkuna()->Ohjaimet.mmi_kartan_vierityspalkit || !Ikkuna()->Ohjaimet.mmi_kartan_vierityspalkit->isChecked())
        return;
    TKarttaState &ks = *g_State->KS;
    XYZ_Type mn, mx;
    KarttaTasot().GetMinMaxXYZ(mn, mx);
    // An mn.X of 1e31 is taken to mean that the layers gave no bounds, and the stored extent is
    // then left alone.
    if (ks.KarttaMaxXYZ.X == 0 && mn.X != 1e31L)
        g_State->kartta_min_max_update(mn, mx);
    const long double Max = 1000;
    // The span is the map's extent plus one window in map units. With X from 0 to 900, 500 pixels
    // and zoom 5, it is 900 + 100 = 1000. A view starting at X = 400 then puts the bar at 1000 -
    // 500 / 1000 * 1000 = 500.
    const long double lev = ks.KarttaMaxXYZ.X - ks.KarttaMinXYZ.X + ks.WkokoXY.x() / ks.WZoom;
    const long double kor = ks.KarttaMaxXYZ.Y - ks.KarttaMinXYZ.Y + ks.WkokoXY.y() / ks.WZoom;
    auto aseta = [](QScrollBar *s, long double v, int &ref) {
        // A NaN would pass through clamp unchanged and has no meaning as an int, so the bar and
        // its reference keep their old values.
        if (!std::isfinite(v))
            return;
        const int p = int(std::nearbyint(std::clamp(v, 0.0L, 1000.0L)));
        // Blocked, so that moving the bar from the paint is not heard as a scroll.
        const QSignalBlocker esto(s);
        s->setValue(p);
        ref = p;
    };
    if (lev > 0)
        aseta(Ikkuna()->Ohjaimet.VaakaScrollBar, Max - (ks.KarttaMaxXYZ.X - ks.WMinXYZ.X) / lev * Max, Ikkuna()->VaakaScrollRef);
    // Runs the other way from the horizontal bar: the position grows as WMinXYZ.Y falls, so the
    // thumb goes down when the view moves south.
    if (kor > 0)
        aseta(Ikkuna()->Ohjaimet.PystyScrollBar, (ks.KarttaMaxXYZ.Y - ks.WMinXYZ.Y) / kor * Max, Ikkuna()->PystyScrollRef);
}

void TKartta::paivitaPeruslohkot()
{
    QTreeWidget *l = Ikkuna()->Ohjaimet.ListLohkot;
    if (!l)
        return;
    // Every paint asks; the file is read again only when it has changed.
    const QString tied = g_State->Tila_DIR.isEmpty() ? QString() : SRPeruslohkotTiedosto();
    const QFileInfo fi(tied);
    // A missing file counts as -1 for both time and size, so a file that appears or vanishes also
    // changes the remembered key and refreshes the list.
    const qint64 aika = fi.isFile() ? fi.lastModified().toMSecsSinceEpoch() : -1;
    const qint64 koko = fi.isFile() ? fi.size() : -1;
    // The list widget is part of the key: after a move to another window the new, empty list is
    // filled even though the file is the same.
    if (m_pl.lista == l && m_pl.tied == tied && m_pl.aika == aika && m_pl.koko == koko)
        return;
    m_pl.lista = l;
    m_pl.tied = tied;
    m_pl.aika = aika;
    m_pl.koko = koko;
    l->clear();
    if (tied.isEmpty())
        return;
    // Only rows whose state is "käytössä" are shown. Number 7 with the name Niitty becomes "7 -
    // Niitty" in the first column, and the bare number is repeated in the fourth. The tree owns
    // the items, and clear() deletes them.
    for (const TSRPeruslohkoRivi &r : Lue_SRPeruslohkot(tied))
        if (r.Tila() == QStringLiteral("käytössä"))
            l->addTopLevelItem(new QTreeWidgetItem(
                QStringList{r.Nro() + QStringLiteral(" - ") + r.Nimi(), r.Tunnus(), r.Ala(), r.Nro()}));
}

// ---- the window's operations ----------------------------------------------------------------

void TKartta::Invalidate()
{
    if (Ikkuna())
        Ikkuna()->Ohjaimet.KarttaBox->Invalidate();
}

void TKartta::ResetToolButton()
{
    if (!Ikkuna())
        return;
    Ikkuna()->ResetToolButton();
    // The zoom buttons of both bars are tool buttons too.
    for (QToolButton *b : {Ikkuna()->Ohjaimet.ZoomPlusButton, Ikkuna()->Ohjaimet.ZoomMiinusButton, Ikkuna()->Ohjaimet.ZoomPlusButton2, Ikkuna()->Ohjaimet.ZoomMiinusButton2})
        vapauta(b);
}

void TKartta::Update_TasoView()
{
    if (Ikkuna())
        Ikkuna()->Update_TasoView();
}

bool TKartta::KuvaEditTyokalu() const { return g_Tools && g_Tools->GetTool() == dtKuvaEdit; }

void TKartta::ShowMessage(const QString &text)
{
    MessageDlg(text, ProgramTitle(), mtInformation, mbOK, 0);
}

// -1 stands for a missing window or list, the same value that Qt gives when nothing is selected.
int TKartta::ComboLinkkiIndex() const { return Ikkuna() && Ikkuna()->Ohjaimet.ComboLinkki ? Ikkuna()->Ohjaimet.ComboLinkki->currentIndex() : -1; }

// Reads the new view from the state, so call it after the change, with the old corner and zoom
// copied before it.
void TKartta::zoomUndo(const XYZ_Type &min0, long double zoom0)
{
    const TKarttaState &ks = *g_State->KS;
    g_UndoStack.Submit(std::make_unique<TKarttaZoom2UndoItem>(min0, zoom0, ks.WMinXYZ, ks.WZoom, udZoom));
}

void TKartta::ZoomAll()
{
    if (!g_State || !g_State->KS)
        return;
    // Done before the old view is copied and the new one computed, so that the map is fitted to
    // the size actually shown.
    KokoKuntoon();
    const XYZ_Type min0 = g_State->KS->WMinXYZ;
    const long double zoom0 = g_State->KS->WZoom;
    XYZ_Type mn, mx;
    KarttaTasot().GetMinMaxXYZ(mn, mx);
    // A map without bounds keeps its present view.
    if (mn.X != 1e31L)
        g_State->ZoomAll(mn, mx);
    Invalidate();
    zoomUndo(min0, zoom0);
}

// Zooms one step with undo: copy the corner and zoom, change the view, then submit both states.
// Zoom_neg and the pan keys follow the same order.
void TKartta::Zoom_pos()
{
    if (!g_State || !g_State->KS)
        return;
    const XYZ_Type min0 = g_State->KS->WMinXYZ;
    const long double zoom0 = g_State->KS->WZoom;
    g_State->Zoom_I(0);
    Invalidate();
    zoomUndo(min0, zoom0);
}

void TKartta::Zoom_neg()
{
    if (!g_State || !g_State->KS)
        return;
    const XYZ_Type min0 = g_State->KS->WMinXYZ;
    const long double zoom0 = g_State->KS->WZoom;
    g_State->Zoom_P(0);
    Invalidate();
    zoomUndo(min0, zoom0);
}

void TKartta::koko_kartta()
{
    Ohje_KokoKartta();
    ZoomAll();
}

void TKartta::siirra_karttaa_naytolla()
{
    if (g_Tools)
        g_Tools->SetTool(dtNone);
    Ohje_siirra_karttaa_naytolla();
}

// Takes one step back on the same stack as the undo buttons, whatever kind of item is on top.
void TKartta::edellinen_nakyma() { g_UndoStack.Undo(1); }

// Asks g_State to bring back the values it has stored, instead of stepping back on the undo stack.
void TKartta::EdellinenNakymaPopup()
{
    Ohje_edellinen_nakyma();
    if (g_State && g_State->KS)
        g_State->talletetut_arvot_palautetaan();
    Invalidate();
}

void TKartta::ZoomValinta(const QString &teksti, bool laaja)
{
    if (!g_State || !g_State->KS)
        return;
    const XYZ_Type min0 = g_State->KS->WMinXYZ;
    const long double zoom0 = g_State->KS->WZoom;
    if (teksti == QStringLiteral("Kaikki")) {
        ZoomAll(); // with its own undo item
        return;
    }
    static const int laajat[] = {100, 200, 500, 1000, 2000, 5000, 10000, 20000, 40000, 80000, 120000};
    // The two lists differ in one entry: 50000 is known only here, for the narrow bar's list.
    static const int kapeat[] = {100, 200, 500, 1000, 2000, 5000, 10000, 20000, 40000, 50000, 80000, 120000};
    int nimittaja = 0;
    auto etsi = [&](const auto &taulu) {
        for (int d : taulu)
            if (teksti == QStringLiteral("1:") + QString::number(d))
                nimittaja = d;
    };
    if (laaja)
        etsi(laajat);
    else
        etsi(kapeat);
    // Only the exact texts of the table count. "1:2000" zooms, while a typed "1:300", or the text
    // with decimals written by the paint, changes nothing.
    if (nimittaja == 0)
        return;
    // For 1:2000 and a screen setting of 10 the zoom becomes 50000 / (2000 * 10) = 2.5, which the
    // next paint shows as 1:2000 again.
    g_State->Zoom_mk(50000.0L / (nimittaja * Asetus_Naytto_Mittakaavajana));
    Invalidate();
    // A scale picked from the narrow list is not put on the undo stack; its "Kaikki" entry is,
    // through ZoomAll.
    if (laaja)
        zoomUndo(min0, zoom0);
}

// The end of a scroll pans the view by the bar's move as a share of the scroll span: the
// extent plus one window, in map units (the inverse of the paint's bar positions). Moving the
// vertical thumb down moves the view south.
void TKartta::VieritysLoppu(Qt::Orientation suunta)
{
    if (!Ikkuna() || !g_State || !g_State->KS)
        return;
    KokoKuntoon();
    const bool vaaka = suunta == Qt::Horizontal;
    QScrollBar *s = vaaka ? Ikkuna()->Ohjaimet.VaakaScrollBar : Ikkuna()->Ohjaimet.PystyScrollBar;
    int &ref = vaaka ? Ikkuna()->VaakaScrollRef : Ikkuna()->PystyScrollRef;
    // sliderPosition, not value: when actionTriggered is sent, Qt has moved the position but not
    // yet the value.
    const int pos = s->sliderPosition();
    const int d = vaaka ? pos - ref : ref - pos;
    // ref refers to the window's own field, so the next scroll is measured from here even if this
    // one pans nothing.
    ref = pos;
    const TKarttaState &ks = *g_State->KS;
    const long double span = vaaka ? ks.KarttaMaxXYZ.X - ks.KarttaMinXYZ.X + ks.WkokoXY.x() / ks.WZoom
                                   : ks.KarttaMaxXYZ.Y - ks.KarttaMinXYZ.Y + ks.WkokoXY.y() / ks.WZoom;
    // The bar's move as a share of 1000, times the span, in pixels. A move of 100 over a span of
    // 1000 units at zoom 5 gives 0.1 * 1000 * 5 = 500 pixels.
    const long double px = std::nearbyint(d / 1000.0L * span * ks.WZoom);
    // The limit keeps the value within int before the conversion below.
    if (d != 0 && std::isfinite(px) && std::fabs(px) < 1e9L) {
        // The points change places between the bars because d has the opposite sign for the
        // vertical one. Right by 500 pixels passes (500, 0) and (0, 0); down by 500 passes (0, 0)
        // and (0, -500).
        g_State->Pan(vaaka ? QPoint(int(px), 0) : QPoint(0, 0), vaaka ? QPoint(0, 0) : QPoint(0, int(px)));
        Invalidate();
    }
}

void TKartta::PiirraUudelleen()
{
    if (!Ikkuna())
        return;
    Ikkuna()->Ohjaimet.Status_Mitta->clear();
    ResetToolButton();
    if (Komennot.ResetLinkkiDataInfo)
        Komennot.ResetLinkkiDataInfo();
    if (g_Tools)
        g_Tools->SetTool(dtNone);
    bool naytetty = false;
    if (Ikkuna()->Ohjaimet.ComboLinkki && Ikkuna()->Ohjaimet.ComboLinkki->currentIndex() > 0 && Ikkuna()->Ohjaimet.mmi_sarkamon_tiedot &&
        Ikkuna()->Ohjaimet.mmi_sarkamon_tiedot->isChecked() && Komennot.ComboLinkkiChange)
        naytetty = Komennot.ComboLinkkiChange();
    // A true result from ComboLinkkiChange is taken to mean that the map needs no further repaint.
    if (!naytetty)
        Invalidate();
    tyhjennaOhje();
}

void TKartta::Rulla(int delta)
{
    if (!g_State || !g_State->KS || delta == 0)
        return;
    KokoKuntoon();
    // Zoom once per notch; touchpads send small steps that add up.
    if ((m_rullaKertyma > 0) != (delta > 0))
        m_rullaKertyma = 0;
    // Steps of 40, 40 and 40 add up to one zoom. A single step of 300 zooms twice and leaves 60
    // for the next event; turning the wheel the other way discards such a rest.
    m_rullaKertyma += delta;
    bool muuttui = false;
    while (std::abs(m_rullaKertyma) >= 120) {
        if (m_rullaKertyma < 0) {
            g_State->Zoom_P(0);
            m_rullaKertyma += 120;
        } else {
            g_State->Zoom_I(0);
            m_rullaKertyma -= 120;
        }
        muuttui = true;
    }
    if (muuttui)
        Invalidate();
}

// Returns true only for a pan or zoom that was carried out. Escape ends the tool but still returns
// false, so the key is not reported as used.
bool TKartta::KarttaKeyDown(int key, Qt::KeyboardModifiers mods)
{
    if (!Ikkuna() || !g_State || !g_State->KS)
        return false;
    const XYZ_Type min0 = g_State->KS->WMinXYZ;
    const long double zoom0 = g_State->KS->WZoom;
    // With the wide button menu switched off, the arrows pan without Shift. If the menu item is
    // missing, Shift is required.
    const bool kapea = Ikkuna()->Ohjaimet.mmi_laajapainikevalikko && !Ikkuna()->Ohjaimet.mmi_laajapainikevalikko->isChecked();
    bool toimi = false;
    if ((mods & Qt::ShiftModifier) || kapea) {
        switch (key) {
        case Qt::Key_Up: g_State->Pan_Y(0); toimi = true; break;
        case Qt::Key_Down: g_State->Pan_A(0); toimi = true; break;
        case Qt::Key_Left: g_State->Pan_V(0); toimi = true; break;
        case Qt::Key_Right: g_State->Pan_O(0); toimi = true; break;
        default: break;
        }
    }
    if (!toimi) {
        if (key == Qt::Key_PageUp) {
            g_State->Zoom_I(0);
            toimi = true;
        } else if (key == Qt::Key_PageDown) {
            g_State->Zoom_P(0);
            toimi = true;
        }
    }
    if (toimi) {
        Invalidate();
        zoomUndo(min0, zoom0);
        return true;
    }
    if (key == Qt::Key_Escape && g_Tools) {
        const TDrawingToolList t = g_Tools->GetTool();
        if (t == dtLisaaPKL) {
            // The tool must still be the current one when it cancels its drawing, so Esc_peru
            // comes before SetTool(dtNone).
            g_Tools->Esc_peru();
            g_Tools->SetTool(dtNone);
            Invalidate();
        } else if (t == dtDrawPolyLine || t == dtDrawAlue) {
            g_Tools->Esc_peru();
            ResetToolButton();
            g_Tools->SetTool(dtNone);
            Invalidate();
        }
    }
    return false;
}

// Installed on the application, so it sees the events of every object and must pick out its own.
// True swallows an event; false lets it go on to its receiver.
bool TKartta::eventFilter(QObject *o, QEvent *e)
{
    if (!Ikkuna())
        return false;
    switch (e->type()) {
    case QEvent::Wheel: {
        // The window passes the wheel on to the widget under the cursor: act there. Other
        // windows (dialogs, the file dialog) keep their own wheel.
        if (!o->isWidgetType() || static_cast<QWidget *>(o)->window() != Ikkuna()->Lomake())
            return false;
        // No control takes the wheel; over a paint box it zooms.
        if (o == Ikkuna()->Ohjaimet.KarttaBox || o == Ikkuna()->Ohjaimet.KokoKarttaBox)
            Rulla(static_cast<QWheelEvent *>(e)->angleDelta().y());
        return true;
    }
    case QEvent::Resize:
        // The box's image is about to be made anew: no painter may stay open on the old one.
        if (o == Ikkuna()->Ohjaimet.KarttaBox)
            m_C.Flush();
        return false;
    case QEvent::Enter:
        // The next horizontal scroll is measured from where the bar stands when the pointer enters
        // it.
        if (o == Ikkuna()->Ohjaimet.VaakaScrollBar)
            Ikkuna()->VaakaScrollRef = Ikkuna()->Ohjaimet.VaakaScrollBar->value();
        return false;
    default:
        return false;
    }
}

// ---- press routing --------------------------------------------------------------------------

bool TKartta::alhaalla(const QToolButton *b) const { return b && b->isChecked(); }

// Raises the button without toggled, so its handler does not drop the tool or clear the
// instruction. Callers here do that themselves where it is wanted.
void TKartta::vapauta(QToolButton *b)
{
    if (b) {
        const QSignalBlocker esto(b);
        b->setChecked(false);
    }
}

void TKartta::tyhjennaOhje()
{
    if (IOhjePaneeli *p = OhjePaneeli())
        p->SetOhjeTeksti(QString());
}

// Without a window the result is -1, which is negative like the value for no chosen edit layer.
int TKartta::muokkausTaso() const { return Ikkuna() ? Ikkuna()->MuokkausTaso() : -1; }

void TKartta::lopetaTyokalu()
{
    if (g_Tools)
        g_Tools->SetTool(dtNone);
    tyhjennaOhje();
    ResetToolButton();
    Invalidate();
}

// Starts a tool on an existing figure and feeds it the first press at once. Tool, layer, type and
// figure are set in that order before the press, because the tool works on them. g_Tools must
// exist; a negative type is not passed on.
void TKartta::aloitaTyokalu(TCanvas &C, TDrawingToolList t, TKuvio *k, QPoint AP, int tyyppi)
{
    g_Tools->SetTool(t);
    g_Tools->SetTaso(muokkausTaso());
    if (tyyppi >= 0)
        g_Tools->SetTyyppi(tyyppi);
    g_Tools->SetKuvio(C, k);
    const TToolEvent r = g_Tools->MouseDown(C, AP);
    if (r == teReDraw)
        Invalidate();
    else if (r == teReDrawEnd)
        lopetaTyokalu();
}

// The figure is hidden, not deleted: the undo item holds the same pointer, so the object must stay
// alive.
void TKartta::poistaKuvio(TKuvio *k)
{
    k->SetHide();
    g_UndoStack.Submit(std::make_unique<TKarttaPoistaUndoItem>(k, udPoista));
    Invalidate();
}

bool TKartta::MouseDown(TCanvas &C, Qt::MouseButton Button, QPoint AP)
{
    if (!g_Tools)
        return true;
    // Every button other than the left one, the middle one included, takes the right-button path.
    if (Button == Qt::LeftButton)
        vasenPainallus(C, AP);
    else
        oikeaPainallus(C, AP);
    return true;
}

bool TKartta::MouseMove(TCanvas &C, QPoint AP)
{
    if (g_Tools)
        g_Tools->MouseMove(C, AP);
    return true;
}

bool TKartta::MouseUp(TCanvas &C, Qt::MouseButton Button, QPoint AP)
{
    if (!g_Tools || Button != Qt::LeftButton)
        return true;
    const TToolEvent r = g_Tools->MouseUp(C, AP);
    const TDrawingToolList t = g_Tools->GetTool();
    // These tools last for one press and release. The event r was fetched first, so the repaint it
    // asks for still happens below.
    if (t == dtOsaPoista || t == dtEdit || t == dtOsaEdit || t == dtKuvaEdit) {
        g_Tools->SetTool(dtNone);
    } else if (t == dtAsetaBMPEtaisyys) {
        if (Ikkuna())
            vapauta(Ikkuna()->Ohjaimet.AsetaBMPMittakaavaButton);
        g_Tools->SetTool(dtNone);
        Invalidate();
    }
    if (r == teReDraw) {
        // Asked again, because the branches above may just have set dtNone. A zoom tool ends here
        // after one zoom; if the release asked for no redraw, it stays chosen.
        const TDrawingToolList nyt = g_Tools->GetTool();
        if (nyt == dtZoomPos || nyt == dtZoomNeg) {
            tyhjennaOhje();
            g_Tools->SetTool(dtNone);
            if (Ikkuna())
                for (QToolButton *b : {Ikkuna()->Ohjaimet.ZoomPlusButton, Ikkuna()->Ohjaimet.ZoomMiinusButton, Ikkuna()->Ohjaimet.ZoomPlusButton2,
                                       Ikkuna()->Ohjaimet.ZoomMiinusButton2})
                    vapauta(b);
        }
        Invalidate();
    }
    return true;
}

void TKartta::avaaPopup(QMenu *m, QPoint AP)
{
    if (!m || !Ikkuna())
        return;
    // popup() returns at once, without waiting for a choice. AP is in the box's own coordinates
    // and is converted to the screen's.
    m->popup(Ikkuna()->Ohjaimet.KarttaBox->mapToGlobal(AP));
}

namespace {
// The figure a drawing tool has made since it was chosen, if any.
TKuvio *uusiKuvio(const TTool *piirto)
{
    // Null when nothing has been drawn, when the figure is the one already held as the tool was
    // chosen, or when it is hidden.
    TKuvio *k = piirto->Kuvio();
    return k && k != g_Tools->KuvioValittaessa() && !k->GetHide() ? k : nullptr;
}
} // namespace

// A right press finishes the drawing or measuring tool in use; with any other tool it opens the
// menu for the figure under the pointer. The caller has checked g_Tools.
void TKartta::oikeaPainallus(TCanvas &C, QPoint AP)
{
    const TDrawingToolList t = g_Tools->GetTool();
    switch (t) {
    case dtDrawPiste: case dtDrawPolyLine: case dtDrawAlue: case dtAsetaEtaisyys:
        C.Pen.Width = 1;
        g_Tools->MouseUp(C, AP);
        g_Tools->DrawEnd();
        Invalidate();
        g_Tools->SetTool(dtNone);
        ResetToolButton();
        return;
    case dtDrawPL: {
        C.Pen.Width = 1;
        // Kept from before the drawing ends, so that the new figure and its type are asked of the
        // tool that drew it.
        TTool *piirto = g_Tools->Current();
        g_Tools->MouseUp(C, AP);
        g_Tools->DrawEnd();
        // Only the figure this construction has just drawn gets its identifier; an existing
        // parcel under the click is left alone.
        TKuvio *oma = uusiKuvio(piirto);
        TKuvio *k = nullptr;
        if (oma && KarttaTasot().EtsiKuvio(k, AP, true) && k == oma) {
            // The type goes along to the identifier tool: 1 if the drawing began with
            // PLPiirraButton, 2 if with MRPiirraButton.
            aloitaTyokalu(C, dtPLTunnusPKL, oma, QPoint(0, 0), piirto->GetTyyppi());
        } else {
            g_Tools->SetTool(dtNone);
            ResetToolButton();
            Invalidate();
        }
        return;
    }
    case dtDraw_Hae_PL: {
        C.Pen.Width = 1;
        g_Tools->MouseUp(C, AP);
        g_Tools->SetTool(dtNone);
        // Both PLMuodostaButton and MRMuodostaButton use this tool, so the button's state tells
        // them apart. It must be read before the buttons are raised below.
        const bool pl = Ikkuna() && alhaalla(Ikkuna()->Ohjaimet.PLMuodostaButton);
        if (Komennot.Hae_PL)
            Komennot.Hae_PL(pl);
        if (Ikkuna()) {
            vapauta(Ikkuna()->Ohjaimet.PLMuodostaButton);
            vapauta(Ikkuna()->Ohjaimet.MRMuodostaButton);
        }
        return;
    }
    case dtDrawPKL: {
        C.Pen.Width = 1;
        if (Ikkuna())
            vapauta(Ikkuna()->Ohjaimet.PKLUusiButton);
        TTool *piirto = g_Tools->Current();
        g_Tools->MouseUp(C, AP);
        g_Tools->DrawEnd();
        Invalidate();
        // The identifier tool starts only if a new figure was drawn and it is the one found under
        // the pointer. Otherwise the tool simply ends.
        TKuvio *oma = uusiKuvio(piirto);
        TKuvio *k = nullptr;
        if (oma && KarttaTasot().EtsiKuvio(k, AP, false) && k == oma)
            aloitaTyokalu(C, dtKLTunnusPKL, oma, QPoint(0, 0));
        else
            g_Tools->SetTool(dtNone);
        return;
    }
    case dtPituus: case dtAla: {
        C.Pen.Width = 1;
        g_Tools->MouseRDown(C, AP);
        // The result stays readable where it is shown.
        const QString mitta = Ikkuna() ? Ikkuna()->Ohjaimet.Status_Mitta->text() : QString();
        // The measured text was copied first and is written back afterwards, so it survives even
        // if the reset empties the label.
        ResetToolButton();
        if (Ikkuna())
            Ikkuna()->Ohjaimet.Status_Mitta->setText(mitta);
        g_Tools->SetTool(dtNone);
        return;
    }
    case dtLisaaSK: case dtPoistaSK:
        C.Pen.Width = 1;
        g_Tools->MouseDown(C, AP);
        g_Tools->DrawEnd();
        g_Tools->MouseRDown(C, AP);
        if (Ikkuna()) {
            vapauta(Ikkuna()->Ohjaimet.SKLisaaKierraButton);
            vapauta(Ikkuna()->Ohjaimet.SKPoistaKierraButton);
        }
        ResetToolButton();
        Invalidate();
        g_Tools->SetTool(dtNone);
        return;
    default:
        break;
    }
    if (!Ikkuna())
        return;
    TKuvio *k = nullptr;
    KarttaTasot().EtsiKuvio(k, AP, false);
    // Set even when nothing was hit, so that the figure of an earlier click does not linger.
    TK = k;
    IKarttaPaaikkuna *w = Ikkuna();
    QAction *kohteet[] = {w->Ohjaimet.pmi_anna_koordinaatit, w->Ohjaimet.pmi_siirra_kuvion_pistetta, w->Ohjaimet.pmi_siirra_koko_kuviota,
                          w->Ohjaimet.pmi_poista_piste, w->Ohjaimet.pmi_poista_kokonaan, w->Ohjaimet.pmi_tyyppi_teksti, w->Ohjaimet.pmi_vari};
    if (!k) {
        for (QAction *a : kohteet)
            a->setEnabled(false);
        avaaPopup(w->Ohjaimet.Kuvio_PopupMenu, AP);
        return;
    }
    // Everything except entering coordinates starts enabled, and the tests below then adjust that
    // by figure type. The order matters, since later tests overwrite earlier ones.
    for (QAction *a : kohteet)
        a->setEnabled(a != w->Ohjaimet.pmi_anna_koordinaatit);
    if (k->CheckKuvioTyyppi_PISTE()) {
        w->Ohjaimet.pmi_siirra_kuvion_pistetta->setEnabled(false);
        w->Ohjaimet.pmi_poista_piste->setEnabled(false);
        w->Ohjaimet.pmi_anna_koordinaatit->setEnabled(true);
    } else if (k->CheckKuvioTyyppi_TEKSTI()) {
        w->Ohjaimet.pmi_siirra_kuvion_pistetta->setEnabled(false);
        w->Ohjaimet.pmi_poista_piste->setEnabled(false);
    }
    // For these parcel types moving and deleting are switched off, both for the whole figure and
    // for one point.
    if (k->CheckKuvioTyyppi_PL() || k->CheckKuvioTyyppi_PKL() || k->CheckKuvioTyyppi_KL()) {
        w->Ohjaimet.pmi_siirra_koko_kuviota->setEnabled(false);
        w->Ohjaimet.pmi_poista_kokonaan->setEnabled(false);
        w->Ohjaimet.pmi_siirra_kuvion_pistetta->setEnabled(false);
        w->Ohjaimet.pmi_poista_piste->setEnabled(false);
    }
    if (k->CheckKuvioTyyppi_VILJPISTE()) {
        w->Ohjaimet.pmi_anna_koordinaatit->setEnabled(true);
        w->Ohjaimet.pmi_tyyppi_teksti->setEnabled(false);
        w->Ohjaimet.pmi_vari->setEnabled(false);
        avaaPopup(w->Ohjaimet.Kuva_PopupMenu, AP);
    } else {
        avaaPopup(w->Ohjaimet.Kuvio_PopupMenu, AP);
    }
}

void TKartta::nykyinenTyokalu(TCanvas &C, QPoint AP)
{
    const TToolEvent r = g_Tools->MouseDown(C, AP);
    const TDrawingToolList t = g_Tools->GetTool();
    switch (r) {
    case teReDraw:
        // Point and text tools end after one placed figure; with other tools teReDraw only
        // repaints and the tool goes on.
        if (t == dtDrawPiste || t == dtDrawTeksti) {
            tyhjennaOhje();
            ResetToolButton();
            g_Tools->SetTool(dtNone);
        }
        Invalidate();
        break;
    case teKLTunnusAdd: {
        // The parcel being split is the dividing-line tool's own figure, not the last hit.
        TKuvio *jaettava = g_Tools->Current()->Kuvio();
        // Figure and type are read before SetTool below changes the current tool, and are then
        // handed to the identifier tool. No press is passed on with them, so that tool waits for
        // the next click.
        const int jakotyyppi = g_Tools->Current()->GetTyyppi(); // parcel tools: growth parcel or compartment
        if (jaettava && Msg_Napsauta_Uusi_KL() == mrOK) {
            g_Tools->SetTool(dtKLTunnusPKL);
            g_Tools->SetTaso(muokkausTaso());
            g_Tools->SetTyyppi(jakotyyppi); // parcel tools
            g_Tools->SetKuvio(C, jaettava);
        } else {
            g_Tools->SetTool(dtNone);
            Invalidate();
        }
        break;
    }
    case teReDrawEnd:
        lopetaTyokalu();
        break;
    default:
        break;
    }
}

// Fills the data page that fits the figure's type and shows only that page. k must not be null, as
// its type is asked directly.
void TKartta::kuvionTiedot(TKuvio *k, QPoint AP)
{
    IKarttaPaaikkuna *w = Ikkuna();
    const int taso = KarttaTasot().LoytoTaso();
    // Layers of this type have a callback of their own, and the pages below are not used for them.
    if (KarttaTasot().TasoTyyppi(taso) == 16) {
        if (Komennot.ShapeTiedot)
            Komennot.ShapeTiedot(taso, k);
        return;
    }
    if (PKL(k))
        return;
    QString tasonNimi;
    // The layer number is used as the row of the tree; outside its range the name stays empty.
    if (w->Ohjaimet.TasoView && taso >= 0 && taso < w->Ohjaimet.TasoView->topLevelItemCount())
        tasonNimi = w->Ohjaimet.TasoView->topLevelItem(taso)->text(0);
    auto vainSivu = [&](QWidget *sivu) {
        for (QWidget *s : {w->Ohjaimet.PisteData, w->Ohjaimet.ViivaData, w->Ohjaimet.KasvuData})
            naytaSivu(w->Ohjaimet.NaytaDataInfo, s, s == sivu);
        w->Ohjaimet.NaytaDataInfo->setCurrentWidget(sivu);
    };
    if (k->CheckKuvioTyyppi_PISTE() || k->CheckKuvioTyyppi_VILJPISTE()) {
        // Set before the fields are filled, so that a handler set off by setChecked or setText
        // already finds the right figure.
        DataTK = k;
        if (Komennot.ResetLinkkiDataInfo)
            Komennot.ResetLinkkiDataInfo();
        vainSivu(w->Ohjaimet.PisteData);
        w->Ohjaimet.PisteSelite->setText(k->kuvioTunnus_get());
        w->Ohjaimet.PisteenTaso->setText(tasonNimi);
        w->Ohjaimet.PisteData_SeliteNaytolle->setChecked(k->seliteNaytolle_get());
        w->Ohjaimet.PisteData_KorkeusNaytolle->setChecked(k->korkeusNaytolle_get());
        const XYZ_Type mn = k->GetMinXYZ();
        w->Ohjaimet.PisteX->setText(kiintea(mn.Y));
        w->Ohjaimet.PisteY->setText(kiintea(mn.X));
        // A height outside the range from -1000 to 30000 is not shown as such; 1e31, for example,
        // becomes 0.
        w->Ohjaimet.PisteZ->setText(mn.Z > -1000 && mn.Z < 30000 ? kiintea(mn.Z) : QStringLiteral("0"));
    } else if (k->KuvioTyyppi == QStringLiteral("VIIVA") || k->KuvioTyyppi == QStringLiteral("ALUE")) {
        // Lines and areas share one page and one value field: a line gets its length, an area its
        // size in hectares, with the label changed to match.
        const bool viiva = k->KuvioTyyppi == QStringLiteral("VIIVA");
        DataTK = k;
        vainSivu(w->Ohjaimet.ViivaData);
        w->Ohjaimet.ViivaSelite->setText(k->kuvioTunnus_get());
        w->Ohjaimet.ViivanTaso->setText(tasonNimi);
        w->Ohjaimet.ViivaData_SeliteNaytolle->setChecked(k->seliteNaytolle_get());
        if (viiva) {
            w->Ohjaimet.ViivaData_pituus_Label->setText(Kieli_Suomi ? QStringLiteral("Pituus:") : QStringLiteral("Längd:"));
            w->Ohjaimet.ViivaPituus->setText(kiintea(k->GetPituus()));
        } else {
            w->Ohjaimet.ViivaData_pituus_Label->setText(Kieli_Suomi ? QStringLiteral("  Ala:") : QStringLiteral("Areal:"));
            w->Ohjaimet.ViivaPituus->setText(kiintea(k->GetAla()) + QStringLiteral(" ha"));
        }
    } else if (k->CheckKuvioTyyppi_KL()) {
        // Only the page and the layer name are set here; the callback gets the figure and the
        // click position to fill in the rest.
        vainSivu(w->Ohjaimet.KasvuData);
        w->Ohjaimet.Alueentaso->setText(tasonNimi);
        if (Komennot.KasvuData_tiedot)
            Komennot.KasvuData_tiedot(k, AP);
    } else {
        Msg_Haku_Vain_Piste_Viiva_KL();
    }
}
