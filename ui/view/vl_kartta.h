#pragma once
// The map view controller TKartta (one instance, g_Kartta): owns the renderer table, renders the
// map into the paint box's backing image, routes the map's mouse presses to the modes, popups
// and the current tool, and handles the view inputs of the main window (wheel, keys, scroll
// bars, scale lists, zoom and previous-view commands) with the coordinate read-out.
#include "model/vl_hooks.h"
#include "model/vl_kuvio_tyypit.h"
#include "model/vl_kuviot.h"
#include "platform/vl_canvas.h"
#include "ui/tools/vl_karttapaaikkuna.h"
#include "ui/tools/vl_tool.h"
#include "ui/view/vl_karttabox.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QMouseEvent;

// Commands of other modules that the view controller starts; unset ones do nothing. The
// commands of the left-press rows are the rows' Komento (TPainallusRivi).
struct TKarttaKomennot {
    std::function<void(TKuvio *, QPoint)> KasvuData_tiedot; // growth-parcel info page
    std::function<void(int, TKuvio *)> ShapeTiedot;         // shapefile attribute window (layer, figure)
    std::function<void(bool)> Hae_PL;                       // tracing from the fence (true: base parcel)
    std::function<void()> ResetLinkkiDataInfo;              // the link-data tabs reset
    std::function<bool()> ComboLinkkiChange;                // sibling data shown again (true: did)
};

class TKartta;

// The hit search of a left-press row: none, on the edit layer, on every shown layer.
enum class TPainallusHaku { Ei, Muokkaustaso, Kaikki };

struct TPainallusRivi;

// One left press being handled: the figure the row's hit search found (null without one).
struct TPainallus {
    TKartta &Kartta;
    IKarttaPaaikkuna &W;
    TCanvas &C;
    QPoint AP;
    TKuvio *K;
    const TPainallusRivi &Rivi;
    // A hit search at the point (on the edit layer only, or on every shown layer); sets TK.
    TKuvio *Hae(bool muokkaustaso);
};

// One row of the left-press table (ui/view/vl_kartta_painallukset.cpp, where the rules are).
struct TPainallusRivi {
    int Nro = 0;                                // the row's number in the routing table
    std::function<bool(const IKarttaPaaikkuna &)> Ehto; // buttons down, one-shot flags
    bool IKarttaPaaikkuna::*Lippu = nullptr;    // a one-shot flag the row clears first
    TPainallusHaku Haku = TPainallusHaku::Ei;
    std::function<bool(const TKuvio *)> Laji;   // the kinds the row accepts (empty: all)
    std::function<void(TPainallus &)> Kasittelija; // empty: the row's handler is missing
    std::function<void(TKuvio *, QPoint)> Komento; // another module's command the handler runs
    bool KomentoTarpeen = false;                // the row is missing while Komento is empty
    std::function<void()> EiOsumaa;             // run when the hit search finds nothing
};

class TKartta : public QObject, public IKarttaBoxKasittelija, public IKarttaIkkuna, public IKarttaNakyma {
    Q_OBJECT
public:
    TKartta();
    ~TKartta() override;

    std::unique_ptr<TKuvio_tyypit> TKT; // the renderer table (published in g_TKT)
    TKuvio *DataTK = nullptr;           // the figure of the point or line info page
    TKuvio *TK = nullptr;               // the figure of the last hit search
    TKarttaKomennot Komennot;

    // The left-press table in its order; a row by its number (null: no such row); the numbers
    // of the rows whose handler or command is still missing.
    const std::vector<TPainallusRivi> &Painallukset() const { return m_painallukset; }
    TPainallusRivi *Painallus(int nro);
    QList<int> PuuttuvatPainallukset() const;
    // The names of the Komennot hooks nobody has filled, in declaration order.
    QStringList PuuttuvatKomennot() const;

    bool MouseDown(TCanvas &C, Qt::MouseButton Button, QPoint AP);
    bool MouseMove(TCanvas &C, QPoint AP);
    bool MouseUp(TCanvas &C, Qt::MouseButton Button, QPoint AP);
    bool draw(TCanvas &C);
    // The open map's figures are gone (the map was closed): TK and DataTK are forgotten.
    void KarttaSuljettu() { TK = DataTK = nullptr; }
    // How many times the map has been rendered.
    uint64_t RenderLaskuri() const override { return m_renderit; }

    // IKarttaNakyma
    void AsetaLoydetty(TKuvio *k) override { TK = k; }
    std::function<void(TKuvio *, QPoint)> *PainallusKomento(int nro) override;
    std::function<void(bool)> &Hae_PL() override { return Komennot.Hae_PL; }

    // Attaches to the main window: paint box, view controls and the wheel filter.
    void Liita(IKarttaPaaikkuna *w);
    IKarttaPaaikkuna *Ikkuna() const { return m_lomake ? m_ikkuna : nullptr; }

    // View operations of the main window.
    void ZoomAll() override;
    void Invalidate() override; // queued re-render
    void ResetToolButton() override;
    void Update_TasoView() override;
    bool KuvaEditTyokalu() const override;
    int ComboLinkkiIndex() const override;
    void ShowMessage(const QString &text) override; // information icon, OK, the program's title
    void Zoom_pos();
    void Zoom_neg();
    void koko_kartta();
    void siirra_karttaa_naytolla();
    void edellinen_nakyma();
    void EdellinenNakymaPopup();
    void ZoomValinta(const QString &teksti, bool laaja); // a scale list choice
    void VieritysLoppu(Qt::Orientation suunta); // the end of a scroll of either bar
    void PiirraUudelleen();
    // The window's key handler for the view keys (the window's key filter calls it first);
    // true when the key is consumed.
    bool KarttaKeyDown(int key, Qt::KeyboardModifiers mods);
    // A wheel turn over a paint box: delta in eighths of a degree (120 a notch).
    void Rulla(int delta);

    // The map canvas (its device is the paint box's image while a handler runs).
    TCanvas &Canvas() override { return m_C; }

    // "X= <northing>  Y= <easting>" with 2 decimals each.
    static QString Koordinaatit(const XYZ_Type &P);

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

    // IKarttaBoxKasittelija
    void KarttaBoxRender(QImage &kuva) override;
    void KarttaBoxMouseDown(QMouseEvent *e) override;
    void KarttaBoxMouseMove(QMouseEvent *e) override;
    void KarttaBoxMouseUp(QMouseEvent *e) override;
    void KarttaBoxResize(int leveys, int korkeus) override;

private:
    void KarttaBoxPaint(TCanvas &C);
    void KokoKuntoon(); // the state's window size from the shown map box
    void oikeaPainallus(TCanvas &C, QPoint AP);
    void vasenPainallus(TCanvas &C, QPoint AP);
    static std::vector<TPainallusRivi> LuoPainallukset();
    void nykyinenTyokalu(TCanvas &C, QPoint AP);
    void kuvionTiedot(TKuvio *k, QPoint AP);
    void aloitaTyokalu(TCanvas &C, TDrawingToolList t, TKuvio *k, QPoint AP, int tyyppi = -1);
    void lopetaTyokalu(); // dtNone, panel cleared, buttons released, repaint
    void poistaKuvio(TKuvio *k);
    bool alhaalla(const QToolButton *b) const;
    void vapauta(QToolButton *b);
    void tyhjennaOhje();
    void naytaIkkunassa();
    void zoomUndo(const XYZ_Type &min0, long double zoom0);
    void paivitaVierityspalkit();
    void paivitaPeruslohkot();
    void avaaPopup(QMenu *m, QPoint AP);
    int muokkausTaso() const;
    void liitaKomennot();
    void alkaaKasittely();
    void paattyyKasittely();

    QPointer<QWidget> m_lomake; // the attached window, while it lives
    IKarttaPaaikkuna *m_ikkuna = nullptr;
    std::vector<TPainallusRivi> m_painallukset;
    TQtCanvas m_C;
    uint64_t m_renderit = 0;
    int m_rullaKertyma = 0;
    int m_kasittelyssa = 0;
    bool m_viestiJonossa = false;
    // srperuslohkot.dat as last put in the list: refilled only when the file changes.
    struct {
        QPointer<QObject> lista;
        QString tied;
        qint64 aika = -1, koko = -1;
    } m_pl;
};

// The one view controller, null before the main window creates it.
extern TKartta *g_Kartta;

// While one lives (a print that has set the view to its page), the map box's renders and
// resizes leave the view alone and wait; when the last one goes, the box renders once if any
// waited. Made before the view is changed and gone after it is restored.
class TNaytonPiirtoTauko {
public:
    TNaytonPiirtoTauko();
    ~TNaytonPiirtoTauko();
    TNaytonPiirtoTauko(const TNaytonPiirtoTauko &) = delete;
    TNaytonPiirtoTauko &operator=(const TNaytonPiirtoTauko &) = delete;
    static bool Paalla();
};
// The render count of g_Kartta (0 without one).
uint64_t KarttaRenderLaskuri();
// Creates g_Kartta and g_Tools (when missing; the order of the process-wide objects is in
// ui/window/vl_ohjelmaoliot.h) and attaches them to the window (none: not yet); Pura_Kartta frees
// what it created.
void Luo_Kartta(IKarttaPaaikkuna *w);
void Pura_Kartta();
