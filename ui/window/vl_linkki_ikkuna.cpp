/*
 * Ties the sibling-program DDE link to one main window. Kaynnista_DDElinkki creates the seam
 * object, the call log and the link as children of the window, then installs the link;
 * Lopeta_DDElinkki deletes them early. In between, calls arriving through the seam are forwarded
 * to the window or its sibling-data display, and are dropped when that target is gone.
 */
#include "ui/window/vl_linkki_ikkuna.h"

#include "link/vl_DDEkutsutFrm.h"
#include "ui/window/mainfrm.h"
#include "ui/window/mainfrm_srtiedot.h"

#include <QShortcut>

namespace {

// These pointers own nothing: they turn null when the object is deleted, also by its parent
// window, so the null tests below stay valid.
QPointer<Tvl_DDElinkkiform> g_linkki;
QPointer<Tvl_DDEkutsutForm> g_loki;
QPointer<QWidget> g_testi;
QPointer<QObject> g_omistaja; // the main-window seam of the link

// Lives with the main window; takes the link's interfaces away when it goes.
class TLinkinOmistaja : public QObject {
public:
    TLinkinOmistaja(TVL4 *w) : QObject(w), ikkuna(w) { InstallLinkinPaaikkuna(&ikkuna); }
    ~TLinkinOmistaja() override
    {
        // Only its own seam is removed; one installed later by other code stays. The member still
        // exists while this body runs.
        if (&LinkinPaaikkuna() == &ikkuna) InstallLinkinPaaikkuna(nullptr);
    }
    TLinkkiIkkuna ikkuna;
};

} // namespace

void TLinkkiIkkuna::VL3DIR_Setup()
{
    if (m_w) m_w->VL3DIR_Setup();
}

void TLinkkiIkkuna::TuoEteen()
{
    if (!m_w) return;
    // Clears just the minimized bit, so a window minimized from maximized comes back maximized.
    m_w->setWindowState(m_w->windowState() & ~Qt::WindowMinimized);
    m_w->show();
    m_w->raise();
    m_w->activateWindow();
}

void TLinkkiIkkuna::Invalidate()
{
    if (m_w && m_w->KarttaBox) m_w->KarttaBox->Invalidate();
}

TSRtiedot *TLinkkiIkkuna::naytto() const
{
    // The display of this window only: a window that is going has none.
    TSRtiedot *s = SRtiedot();
    return m_w && s && s->parent() == m_w.data() ? s : nullptr;
}

void TLinkkiIkkuna::Linkki_Luku_Param_tiedostosta()
{
    if (TSRtiedot *s = naytto()) s->Linkki_Luku_Param_tiedostosta();
}
void TLinkkiIkkuna::Linkki_Valinta_PAR()
{
    if (TSRtiedot *s = naytto()) s->Linkki_Valinta_PAR();
}
void TLinkkiIkkuna::Linkki_Valinta_PAP()
{
    if (TSRtiedot *s = naytto()) s->Linkki_Valinta_PAP();
}
void TLinkkiIkkuna::Linkki_Valinta_PAK()
{
    if (TSRtiedot *s = naytto()) s->Linkki_Valinta_PAK();
}
void TLinkkiIkkuna::Linkki_Valinta_PAT()
{
    if (TSRtiedot *s = naytto()) s->Linkki_Valinta_PAT();
}

void Lopeta_DDElinkki(TVL4 *w)
{
    // Another window's call changes nothing, nor does a second call, since g_linkki is null by
    // then.
    if (!w || !g_linkki || g_linkki->parent() != w) return;
    // The link goes before the log it was given in Kaynnista_DDElinkki.
    delete g_linkki.data(); // uninstalls itself and stops its server
    delete g_loki.data();
    delete g_omistaja.data(); // puts the main-window seam back
}

Tvl_DDElinkkiform *DDElinkkiform() { return g_linkki; }
Tvl_DDEkutsutForm *DDEkutsutForm() { return g_loki; }
void AsetaTestiIkkuna(QWidget *w) { g_testi = w; }

void Kaynnista_DDElinkki(TVL4 *w)
{
    if (!w || g_linkki) return;
    g_omistaja = new TLinkinOmistaja(w);
    g_loki = new Tvl_DDEkutsutForm(w);
    g_linkki = new Tvl_DDElinkkiform(w);
    g_linkki->AsetaLoki(g_loki);
    // A failed start only warns; the link is installed regardless.
    if (!g_linkki->Kaynnista())
        qWarning("DDE: the service %s cannot be served; the siblings' answers cannot arrive",
                 qPrintable(Tvl_DDElinkkiform::OmaPalvelu()));
    InstallDDELinkki(g_linkki);

    auto *f9 = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F9), w);
    f9->setContext(Qt::ApplicationShortcut);
    QObject::connect(f9, &QShortcut::activated, w, [] {
        if (g_loki) g_loki->Vaihda();
    });
    auto *f8 = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F8), w);
    f8->setContext(Qt::ApplicationShortcut);
    QObject::connect(f8, &QShortcut::activated, w, [] {
        if (g_testi) g_testi->setVisible(!g_testi->isVisible());
    });
}
