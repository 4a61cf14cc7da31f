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

TKartta *g_Kartta = nullptr;
std::vector<QPoint> Muodostettu_Alue;
int32_t Muodostettu_Alue_Lkm = 0;
bool YN_Kumiviiva = false;

// The default layer access, over g_Tasot (ui/view/vl_kartta_tasot.cpp).
IKarttaTasot &Oletus_KarttaTasot();

namespace {

IKarttaTasot *g_tasot = nullptr;
std::unique_ptr<TKartta> g_omaKartta;
std::unique_ptr<TTools> g_omatTools;

QString kiintea(long double x) { return vl::formatFixed(x, 2); }

bool PKL(const TKuvio *k) { return k && k->CheckKuvioTyyppi_PKL(); }

void naytaSivu(QTabWidget *t, QWidget *sivu, bool nayta)
{
    const int i = t->indexOf(sivu);
    if (i >= 0)
        t->setTabVisible(i, nayta);
}

} // namespace

IKarttaTasot &KarttaTasot() { return g_tasot ? *g_tasot : Oletus_KarttaTasot(); }
void InstallKarttaTasot(IKarttaTasot *t) { g_tasot = t; }

uint64_t KarttaRenderLaskuri() { return g_Kartta ? g_Kartta->RenderLaskuri() : 0; }

void Luo_Kartta(TVL4 *w)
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
    g_omatTools.reset();
    g_Tools = nullptr;
    g_omaKartta.reset();
    g_Kartta = nullptr;
}

// ---------------------------------------------------------------------------------------------
// TKartta

namespace {
class KarttaKursori : public ITyokaluKursori {
public:
    void AsetaKursori(Qt::CursorShape c) override
    {
        if (g_Kartta && g_Kartta->Ikkuna())
            g_Kartta->Ikkuna()->KarttaBox->setCursor(c);
    }
};
KarttaKursori g_kursori;
} // namespace

TKartta::TKartta() : TKT(std::make_unique<TKuvio_tyypit>()), m_painallukset(LuoPainallukset())
{
    g_TKT = TKT.get();
}

TKartta::~TKartta()
{
    if (qApp)
        qApp->removeEventFilter(this);
    if (m_w && m_w->KarttaBox && m_w->KarttaBox->GetKasittelija() == this)
        m_w->KarttaBox->SetKasittelija(nullptr);
    if (&KarttaIkkuna() == this)
        InstallKarttaIkkuna(nullptr);
    AsetaTyokaluKursori(nullptr);
    m_C.SetDevice(nullptr);
    if (g_TKT == TKT.get())
        g_TKT = nullptr;
    if (g_Kartta == this)
        g_Kartta = nullptr;
}

void TKartta::Liita(TVL4 *w)
{
    if (!w || m_w == w)
        return;
    if (m_w) { // moving to another window: let go of the old one
        if (m_w->KarttaBox->GetKasittelija() == this)
            m_w->KarttaBox->SetKasittelija(nullptr);
        for (QObject *o : m_w->findChildren<QObject *>())
            disconnect(o, nullptr, this, nullptr);
    }
    m_w = w;
    w->KarttaBox->SetKasittelija(this);
    InstallKarttaIkkuna(this);
    AsetaTyokaluKursori(&g_kursori);
    qApp->removeEventFilter(this);
    qApp->installEventFilter(this);
    if (g_State && g_State->KS)
        g_State->KarttaKoko(w->KarttaBox->width(), w->KarttaBox->height());
    liitaKomennot();
    w->KarttaBox->Invalidate();
}

void TKartta::liitaKomennot()
{
    TVL4 *w = m_w;
    auto kun = [this](QToolButton *b, auto f) {
        if (b)
            connect(b, &QToolButton::clicked, this, f);
    };
    auto kunA = [this](QAction *a, auto f) {
        if (a)
            connect(a, &QAction::triggered, this, f);
    };
    kun(w->Zoom_no_Button, [this] { Zoom_pos(); });
    kun(w->Zoom_no_Button2, [this] { Zoom_pos(); });
    kun(w->Zoom_nv_Button, [this] { Zoom_neg(); });
    kun(w->Zoom_nv_Button2, [this] { Zoom_neg(); });
    kun(w->KokoKarttaButton, [this] { koko_kartta(); });
    kun(w->KokoKarttaButton2, [this] { koko_kartta(); });
    kunA(w->mmi_kokokartta_naytolla, [this] { koko_kartta(); });
    kun(w->SiirraKarttaButton, [this] { siirra_karttaa_naytolla(); });
    kun(w->EdellinenNakymaButton2, [this] { edellinen_nakyma(); });
    kun(w->EdellinenNakymaButton, [this] { edellinen_nakyma(); });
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
            const QSignalBlocker esto(b);
            b->setChecked(true);
        });
    };
    zoomNappi(w->ZoomPlusButton, dtZoomPos, true);
    zoomNappi(w->ZoomMiinusButton, dtZoomNeg, true);
    zoomNappi(w->ZoomPlusButton2, dtZoomPos, false);
    zoomNappi(w->ZoomMiinusButton2, dtZoomNeg, false);
    for (QAction *a : {w->pmi_suurenna_karttaa, w->pmi_suurenna_karttaa2})
        kunA(a, [this] {
            if (g_State)
                g_State->Zoom_I(0);
            Invalidate();
        });
    for (QAction *a : {w->pmi_pienenna_karttaa, w->pmi_pienenna_karttaa2})
        kunA(a, [this] {
            if (g_State)
                g_State->Zoom_P(0);
            Invalidate();
        });
    kunA(w->pmi_edellinen_nakyma, [this] { EdellinenNakymaPopup(); });
    for (QAction *a : {w->pmi_nayta_koko_kartta, w->pmi_nayta_koko_kartta2})
        kunA(a, [this] {
            ResetToolButton();
            ZoomAll();
        });
    kun(w->KumoaButton, [] { g_UndoStack.Undo(1); });
    kun(w->SpeedButton3, [] { g_UndoStack.Undo(1); });
    kunA(w->mmi_kumoa_toiminto, [] { g_UndoStack.Undo(1); });
    kun(w->Tee_uudelleenButton, [] { g_UndoStack.Redo(1); });
    kun(w->SpeedButton4, [] { g_UndoStack.Redo(1); });
    kunA(w->mmi_tee_uudelleen, [] { g_UndoStack.Redo(1); });
    kun(w->PiirraButton, [this] { PiirraUudelleen(); });
    kun(w->PiirraButton2, [this] { PiirraUudelleen(); });
    if (w->ZoomComboBox)
        connect(w->ZoomComboBox, &QComboBox::textActivated, this, [this](const QString &t) { ZoomValinta(t, true); });
    if (w->MKComboBox)
        connect(w->MKComboBox, &QComboBox::textActivated, this, [this](const QString &t) { ZoomValinta(t, false); });
    for (QScrollBar *s : {w->VaakaScrollBar, w->PystyScrollBar}) {
        if (!s)
            continue;
        auto loppu = [this, s] { VieritysLoppu(s->orientation()); };
        connect(s, &QScrollBar::sliderReleased, this, loppu);
        connect(s, &QAbstractSlider::actionTriggered, this, [s, loppu](int action) {
            if (action != QAbstractSlider::SliderMove && !s->isSliderDown())
                loppu();
        });
    }
}

// ---- the paint box ---------------------------------------------------------------------------

void TKartta::alkaaKasittely()
{
    if (m_kasittelyssa++ == 0 && m_w)
        m_C.SetDevice(&m_w->KarttaBox->Kuva());
}

void TKartta::paattyyKasittely()
{
    if (--m_kasittelyssa == 0) {
        m_C.Flush();
        if (m_w)
            m_w->KarttaBox->update();
    }
}

namespace {
int g_piirtoTauot = 0;
bool g_piirtoOdottaa = false;
} // namespace

TNaytonPiirtoTauko::TNaytonPiirtoTauko() { ++g_piirtoTauot; }

TNaytonPiirtoTauko::~TNaytonPiirtoTauko()
{
    if (--g_piirtoTauot > 0 || !g_piirtoOdottaa)
        return;
    g_piirtoOdottaa = false;
    if (g_Kartta)
        g_Kartta->Invalidate();
}

bool TNaytonPiirtoTauko::Paalla() { return g_piirtoTauot > 0; }

void TKartta::KokoKuntoon()
{
    // A map read after the window was laid out keeps the size stored in its file until the
    // box's next resize: the shown box's own size replaces it.
    if (!m_w || !g_State || !g_State->KS || !m_w->KarttaBox->isVisible())
        return;
    const QSize s = m_w->KarttaBox->size();
    if (g_State->KS->WkokoXY != QPoint(s.width(), s.height()))
        g_State->KarttaKoko(s.width(), s.height());
}

void TKartta::KarttaBoxRender(QImage &kuva)
{
    if (TNaytonPiirtoTauko::Paalla()) {
        g_piirtoOdottaa = true;
        return;
    }
    KokoKuntoon();
    m_C.SetDevice(&kuva);
    KarttaBoxPaint(m_C);
    m_C.Flush();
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
    vl::setEventModifiers(e->modifiers());
    alkaaKasittely();
    MouseDown(m_C, e->button(), e->position().toPoint());
    paattyyKasittely();
}

void TKartta::KarttaBoxMouseMove(QMouseEvent *e)
{
    vl::setEventModifiers(e->modifiers());
    const QPoint AP = e->position().toPoint();
    if (g_State && g_State->KS && m_w)
        m_w->Status_Koordinaatit->setText(Koordinaatit(g_State->XY_to_XYZ(AP)));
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

QString TKartta::Koordinaatit(const XYZ_Type &P)
{
    return QStringLiteral("X= ") + kiintea(P.Y) + QStringLiteral("  Y= ") + kiintea(P.X);
}

bool TKartta::draw(TCanvas &C)
{
    KarttaTasot().Draw(C);
    ++m_renderit;
    Piirretty = true;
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
    // 3. The measurement of a measuring tool is drawn again.
    C.Pen.Width = 1;
    C.Pen.Color = clBlack;
    YN_Kumiviiva = false;
    if (g_Tools && (g_Tools->GetTool() == dtPituus || g_Tools->GetTool() == dtAla))
        g_Tools->MouseMove(C, QPoint(0, 0));
    if (!m_w || !g_State || !g_State->KS)
        return;
    // 4. The scale lists.
    const long double s = 50000.0L / (g_State->KS->WZoom * Asetus_Naytto_Mittakaavajana);
    const QString mk = QStringLiteral("1:") + kiintea(s);
    for (QComboBox *c : {m_w->ZoomComboBox, m_w->MKComboBox}) {
        const QSignalBlocker esto(c);
        c->setEditText(mk);
    }
    // 5. A new map's set-up file: removed, and the user told, once the paint is over.
    if (!m_viestiJonossa && !g_State->Tila_DIR.isEmpty()) {
        const QString ini = vl::localPath(g_State->Tila_DIR + QStringLiteral("\\kartat\\perustamistiedot.ini"));
        if (QFileInfo(ini).isFile()) {
            m_viestiJonossa = true;
            QTimer::singleShot(0, this, [this, ini] {
                m_viestiJonossa = false;
                if (QFileInfo(ini).isFile()) {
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
    if (m_w->KokoKarttaBox)
        m_w->KokoKarttaBox->Invalidate();
}

void TKartta::paivitaVierityspalkit()
{
    if (!m_w->mmi_kartan_vierityspalkit || !m_w->mmi_kartan_vierityspalkit->isChecked())
        return;
    TKarttaState &ks = *g_State->KS;
    XYZ_Type mn, mx;
    KarttaTasot().GetMinMaxXYZ(mn, mx);
    if (ks.KarttaMaxXYZ.X == 0 && mn.X != 1e31L)
        g_State->kartta_min_max_update(mn, mx);
    const long double Max = 1000;
    const long double lev = ks.KarttaMaxXYZ.X - ks.KarttaMinXYZ.X + ks.WkokoXY.x() / ks.WZoom;
    const long double kor = ks.KarttaMaxXYZ.Y - ks.KarttaMinXYZ.Y + ks.WkokoXY.y() / ks.WZoom;
    auto aseta = [](QScrollBar *s, long double v, int &ref) {
        if (!std::isfinite(v))
            return;
        const int p = int(std::nearbyint(std::clamp(v, 0.0L, 1000.0L)));
        const QSignalBlocker esto(s);
        s->setValue(p);
        ref = p;
    };
    if (lev > 0)
        aseta(m_w->VaakaScrollBar, Max - (ks.KarttaMaxXYZ.X - ks.WMinXYZ.X) / lev * Max, m_w->VaakaScrollRef);
    if (kor > 0)
        aseta(m_w->PystyScrollBar, (ks.KarttaMaxXYZ.Y - ks.WMinXYZ.Y) / kor * Max, m_w->PystyScrollRef);
}

void TKartta::paivitaPeruslohkot()
{
    QTreeWidget *l = m_w->ListLohkot;
    if (!l)
        return;
    l->clear();
    if (g_State->Tila_DIR.isEmpty())
        return;
    for (const TSRPeruslohkoRivi &r : Lue_SRPeruslohkot(SRPeruslohkotTiedosto()))
        if (r.Tila() == QStringLiteral("käytössä"))
            l->addTopLevelItem(new QTreeWidgetItem(
                QStringList{r.Nro() + QStringLiteral(" - ") + r.Nimi(), r.Tunnus(), r.Ala(), r.Nro()}));
}

// ---- the window's operations ----------------------------------------------------------------

void TKartta::Invalidate()
{
    if (m_w)
        m_w->KarttaBox->Invalidate();
}

void TKartta::ResetToolButton()
{
    if (!m_w)
        return;
    m_w->ResetToolButton();
    // The zoom buttons of both bars are tool buttons too.
    for (QToolButton *b : {m_w->ZoomPlusButton, m_w->ZoomMiinusButton, m_w->ZoomPlusButton2, m_w->ZoomMiinusButton2})
        vapauta(b);
}

void TKartta::Update_TasoView()
{
    if (m_w)
        m_w->Update_TasoView();
}

bool TKartta::KuvaEditTyokalu() const { return g_Tools && g_Tools->GetTool() == dtKuvaEdit; }

void TKartta::ShowMessage(const QString &text)
{
    MessageDlg(text, ProgramTitle(), mtInformation, mbOK, 0);
}

int TKartta::ComboLinkkiIndex() const { return m_w && m_w->ComboLinkki ? m_w->ComboLinkki->currentIndex() : -1; }

void TKartta::zoomUndo(const XYZ_Type &min0, long double zoom0)
{
    const TKarttaState &ks = *g_State->KS;
    g_UndoStack.Submit(std::make_unique<TKarttaZoom2UndoItem>(min0, zoom0, ks.WMinXYZ, ks.WZoom, udZoom));
}

void TKartta::ZoomAll()
{
    if (!g_State || !g_State->KS)
        return;
    KokoKuntoon();
    const XYZ_Type min0 = g_State->KS->WMinXYZ;
    const long double zoom0 = g_State->KS->WZoom;
    XYZ_Type mn, mx;
    KarttaTasot().GetMinMaxXYZ(mn, mx);
    if (mn.X != 1e31L)
        g_State->ZoomAll(mn, mx);
    Invalidate();
    zoomUndo(min0, zoom0);
}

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

void TKartta::edellinen_nakyma() { g_UndoStack.Undo(1); }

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
    if (nimittaja == 0)
        return;
    g_State->Zoom_mk(50000.0L / (nimittaja * Asetus_Naytto_Mittakaavajana));
    Invalidate();
    if (laaja)
        zoomUndo(min0, zoom0);
}

// The end of a scroll pans the view by the bar's move as a share of the scroll span: the
// extent plus one window, in map units (the inverse of the paint's bar positions). Moving the
// vertical thumb down moves the view south.
void TKartta::VieritysLoppu(Qt::Orientation suunta)
{
    if (!m_w || !g_State || !g_State->KS)
        return;
    KokoKuntoon();
    const bool vaaka = suunta == Qt::Horizontal;
    QScrollBar *s = vaaka ? m_w->VaakaScrollBar : m_w->PystyScrollBar;
    int &ref = vaaka ? m_w->VaakaScrollRef : m_w->PystyScrollRef;
    const int pos = s->sliderPosition();
    const int d = vaaka ? pos - ref : ref - pos;
    ref = pos;
    const TKarttaState &ks = *g_State->KS;
    const long double span = vaaka ? ks.KarttaMaxXYZ.X - ks.KarttaMinXYZ.X + ks.WkokoXY.x() / ks.WZoom
                                   : ks.KarttaMaxXYZ.Y - ks.KarttaMinXYZ.Y + ks.WkokoXY.y() / ks.WZoom;
    const long double px = std::nearbyint(d / 1000.0L * span * ks.WZoom);
    if (d != 0 && std::isfinite(px) && std::fabs(px) < 1e9L) {
        g_State->Pan(vaaka ? QPoint(int(px), 0) : QPoint(0, 0), vaaka ? QPoint(0, 0) : QPoint(0, int(px)));
        Invalidate();
    }
}

void TKartta::PiirraUudelleen()
{
    if (!m_w)
        return;
    m_w->Status_Mitta->clear();
    ResetToolButton();
    if (Komennot.ResetLinkkiDataInfo)
        Komennot.ResetLinkkiDataInfo();
    if (g_Tools)
        g_Tools->SetTool(dtNone);
    bool naytetty = false;
    if (m_w->ComboLinkki && m_w->ComboLinkki->currentIndex() > 0 && m_w->mmi_sarkamon_tiedot &&
        m_w->mmi_sarkamon_tiedot->isChecked() && Komennot.ComboLinkkiChange)
        naytetty = Komennot.ComboLinkkiChange();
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

bool TKartta::KarttaKeyDown(int key, Qt::KeyboardModifiers mods)
{
    if (!m_w || !g_State || !g_State->KS)
        return false;
    const XYZ_Type min0 = g_State->KS->WMinXYZ;
    const long double zoom0 = g_State->KS->WZoom;
    const bool kapea = m_w->mmi_laajapainikevalikko && !m_w->mmi_laajapainikevalikko->isChecked();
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

bool TKartta::eventFilter(QObject *o, QEvent *e)
{
    if (!m_w)
        return false;
    switch (e->type()) {
    case QEvent::Wheel: {
        // The window passes the wheel on to the widget under the cursor: act there. Other
        // windows (dialogs, the file dialog) keep their own wheel.
        if (!o->isWidgetType() || static_cast<QWidget *>(o)->window() != m_w)
            return false;
        // No control takes the wheel; over a paint box it zooms.
        if (o == m_w->KarttaBox || o == m_w->KokoKarttaBox)
            Rulla(static_cast<QWheelEvent *>(e)->angleDelta().y());
        return true;
    }
    case QEvent::Resize:
        // The box's image is about to be made anew: no painter may stay open on the old one.
        if (o == m_w->KarttaBox)
            m_C.Flush();
        return false;
    case QEvent::Enter:
        if (o == m_w->VaakaScrollBar)
            m_w->VaakaScrollRef = m_w->VaakaScrollBar->value();
        return false;
    default:
        return false;
    }
}

// ---- press routing --------------------------------------------------------------------------

bool TKartta::alhaalla(const QToolButton *b) const { return b && b->isChecked(); }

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

int TKartta::muokkausTaso() const { return m_w ? m_w->MuokkausTaso() : -1; }

void TKartta::lopetaTyokalu()
{
    if (g_Tools)
        g_Tools->SetTool(dtNone);
    tyhjennaOhje();
    ResetToolButton();
    Invalidate();
}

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
    if (t == dtOsaPoista || t == dtEdit || t == dtOsaEdit || t == dtKuvaEdit) {
        g_Tools->SetTool(dtNone);
    } else if (t == dtAsetaBMPEtaisyys) {
        if (m_w)
            vapauta(m_w->AsetaBMPMittakaavaButton);
        g_Tools->SetTool(dtNone);
        Invalidate();
    }
    if (r == teReDraw) {
        const TDrawingToolList nyt = g_Tools->GetTool();
        if (nyt == dtZoomPos || nyt == dtZoomNeg) {
            tyhjennaOhje();
            g_Tools->SetTool(dtNone);
            if (m_w)
                for (QToolButton *b : {m_w->ZoomPlusButton, m_w->ZoomMiinusButton, m_w->ZoomPlusButton2,
                                       m_w->ZoomMiinusButton2})
                    vapauta(b);
        }
        Invalidate();
    }
    return true;
}

void TKartta::avaaPopup(QMenu *m, QPoint AP)
{
    if (!m || !m_w)
        return;
    m->popup(m_w->KarttaBox->mapToGlobal(AP));
}

namespace {
// The figure a drawing tool has made since it was chosen, if any.
TKuvio *uusiKuvio(const TTool *piirto)
{
    TKuvio *k = piirto->Kuvio();
    return k && k != g_Tools->KuvioValittaessa() && !k->GetHide() ? k : nullptr;
}
} // namespace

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
        TTool *piirto = g_Tools->Current();
        g_Tools->MouseUp(C, AP);
        g_Tools->DrawEnd();
        // Only the figure this construction has just drawn gets its identifier; an existing
        // parcel under the click is left alone.
        TKuvio *oma = uusiKuvio(piirto);
        TKuvio *k = nullptr;
        if (oma && KarttaTasot().EtsiKuvio(k, AP, true) && k == oma) {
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
        const bool pl = m_w && alhaalla(m_w->PLMuodostaButton);
        if (Komennot.Hae_PL)
            Komennot.Hae_PL(pl);
        if (m_w) {
            vapauta(m_w->PLMuodostaButton);
            vapauta(m_w->MRMuodostaButton);
        }
        return;
    }
    case dtDrawPKL: {
        C.Pen.Width = 1;
        if (m_w)
            vapauta(m_w->PKLUusiButton);
        TTool *piirto = g_Tools->Current();
        g_Tools->MouseUp(C, AP);
        g_Tools->DrawEnd();
        Invalidate();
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
        const QString mitta = m_w ? m_w->Status_Mitta->text() : QString();
        ResetToolButton();
        if (m_w)
            m_w->Status_Mitta->setText(mitta);
        g_Tools->SetTool(dtNone);
        return;
    }
    case dtLisaaSK: case dtPoistaSK:
        C.Pen.Width = 1;
        g_Tools->MouseDown(C, AP);
        g_Tools->DrawEnd();
        g_Tools->MouseRDown(C, AP);
        if (m_w) {
            vapauta(m_w->SKLisaaKierraButton);
            vapauta(m_w->SKPoistaKierraButton);
        }
        ResetToolButton();
        Invalidate();
        g_Tools->SetTool(dtNone);
        return;
    default:
        break;
    }
    if (!m_w)
        return;
    TKuvio *k = nullptr;
    KarttaTasot().EtsiKuvio(k, AP, false);
    TK = k;
    TVL4 *w = m_w;
    QAction *kohteet[] = {w->pmi_anna_koordinaatit, w->pmi_siirra_kuvion_pistetta, w->pmi_siirra_koko_kuviota,
                          w->pmi_poista_piste, w->pmi_poista_kokonaan, w->pmi_tyyppi_teksti, w->pmi_vari};
    if (!k) {
        for (QAction *a : kohteet)
            a->setEnabled(false);
        avaaPopup(w->Kuvio_PopupMenu, AP);
        return;
    }
    for (QAction *a : kohteet)
        a->setEnabled(a != w->pmi_anna_koordinaatit);
    if (k->CheckKuvioTyyppi_PISTE()) {
        w->pmi_siirra_kuvion_pistetta->setEnabled(false);
        w->pmi_poista_piste->setEnabled(false);
        w->pmi_anna_koordinaatit->setEnabled(true);
    } else if (k->CheckKuvioTyyppi_TEKSTI()) {
        w->pmi_siirra_kuvion_pistetta->setEnabled(false);
        w->pmi_poista_piste->setEnabled(false);
    }
    if (k->CheckKuvioTyyppi_PL() || k->CheckKuvioTyyppi_PKL() || k->CheckKuvioTyyppi_KL()) {
        w->pmi_siirra_koko_kuviota->setEnabled(false);
        w->pmi_poista_kokonaan->setEnabled(false);
        w->pmi_siirra_kuvion_pistetta->setEnabled(false);
        w->pmi_poista_piste->setEnabled(false);
    }
    if (k->CheckKuvioTyyppi_VILJPISTE()) {
        w->pmi_anna_koordinaatit->setEnabled(true);
        w->pmi_tyyppi_teksti->setEnabled(false);
        w->pmi_vari->setEnabled(false);
        avaaPopup(w->Kuva_PopupMenu, AP);
    } else {
        avaaPopup(w->Kuvio_PopupMenu, AP);
    }
}

void TKartta::nykyinenTyokalu(TCanvas &C, QPoint AP)
{
    const TToolEvent r = g_Tools->MouseDown(C, AP);
    const TDrawingToolList t = g_Tools->GetTool();
    switch (r) {
    case teReDraw:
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

void TKartta::kuvionTiedot(TKuvio *k, QPoint AP)
{
    TVL4 *w = m_w;
    const int taso = KarttaTasot().LoytoTaso();
    if (KarttaTasot().TasoTyyppi(taso) == 16) {
        if (Komennot.ShapeTiedot)
            Komennot.ShapeTiedot(taso, k);
        return;
    }
    if (PKL(k))
        return;
    QString tasonNimi;
    if (w->TasoView && taso >= 0 && taso < w->TasoView->topLevelItemCount())
        tasonNimi = w->TasoView->topLevelItem(taso)->text(0);
    auto vainSivu = [&](QWidget *sivu) {
        for (QWidget *s : {w->PisteData, w->ViivaData, w->KasvuData})
            naytaSivu(w->NaytaDataInfo, s, s == sivu);
        w->NaytaDataInfo->setCurrentWidget(sivu);
    };
    if (k->CheckKuvioTyyppi_PISTE() || k->CheckKuvioTyyppi_VILJPISTE()) {
        DataTK = k;
        if (Komennot.ResetLinkkiDataInfo)
            Komennot.ResetLinkkiDataInfo();
        vainSivu(w->PisteData);
        w->PisteSelite->setText(k->kuvioTunnus_get());
        w->PisteenTaso->setText(tasonNimi);
        w->PisteData_SeliteNaytolle->setChecked(k->seliteNaytolle_get());
        w->PisteData_KorkeusNaytolle->setChecked(k->korkeusNaytolle_get());
        const XYZ_Type mn = k->GetMinXYZ();
        w->PisteX->setText(kiintea(mn.Y));
        w->PisteY->setText(kiintea(mn.X));
        w->PisteZ->setText(mn.Z > -1000 && mn.Z < 30000 ? kiintea(mn.Z) : QStringLiteral("0"));
    } else if (k->KuvioTyyppi == QStringLiteral("VIIVA") || k->KuvioTyyppi == QStringLiteral("ALUE")) {
        const bool viiva = k->KuvioTyyppi == QStringLiteral("VIIVA");
        DataTK = k;
        vainSivu(w->ViivaData);
        w->ViivaSelite->setText(k->kuvioTunnus_get());
        w->ViivanTaso->setText(tasonNimi);
        w->ViivaData_SeliteNaytolle->setChecked(k->seliteNaytolle_get());
        if (viiva) {
            w->ViivaData_pituus_Label->setText(Kieli_Suomi ? QStringLiteral("Pituus:") : QStringLiteral("Längd:"));
            w->ViivaPituus->setText(kiintea(k->GetPituus()));
        } else {
            w->ViivaData_pituus_Label->setText(Kieli_Suomi ? QStringLiteral("  Ala:") : QStringLiteral("Areal:"));
            w->ViivaPituus->setText(kiintea(k->GetAla()) + QStringLiteral(" ha"));
        }
    } else if (k->CheckKuvioTyyppi_KL()) {
        vainSivu(w->KasvuData);
        w->Alueentaso->setText(tasonNimi);
        if (Komennot.KasvuData_tiedot)
            Komennot.KasvuData_tiedot(k, AP);
    } else {
        Msg_Haku_Vain_Piste_Viiva_KL();
    }
}
