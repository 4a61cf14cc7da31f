#include "ui/window/vl_kytkenta.h"
#include "ui/dialogs/vl_suojakaistaFrm.h"

#include "exchange/vl_ShapeFrm.h"
#include "exchange/vl_kar_kasittelyFrm.h"
#include "exchange/vl_shape.h"

#include "model/vl_state.h"
#include "model/vl_tasot.h"
#include "model/vl_Undo.h"
#include "model/vl_viestit.h"
#include "platform/vl_messagedlg.h"
#include "ui/window/mainfrm.h"
#include "ui/window/mainfrm_mittaukset.h"
#include "ui/window/mainfrm_tike_tuonti.h"
#include "ui/window/mainfrm_srtiedot.h"
#include "ui/view/vl_kartta.h"
#include "ui/dialogs/vl_pkl_tunnusFrm.h"
#include "ui/print/vl_printFrm.h" // printing hook
#include "ui/dialogs/vl_startup.h"
#include "ui/tools/vl_tyokalunapit.h"

#include <QColor>
#include <QLabel>
#include <QPainter>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>

namespace {

bool alhaalla(const QToolButton *b) { return b && b->isChecked(); }

bool sivuNakyy(const TVL4 *w, QWidget *sivu)
{
    if (!w || !w->MenuPageControl || !sivu)
        return false;
    const int i = w->MenuPageControl->indexOf(sivu);
    return i >= 0 && w->MenuPageControl->isTabVisible(i);
}

} // namespace

TKytkenta::TKytkenta(TVL4 *w) : m_w(w)
{
    // The process-wide objects exist already (ui/window/vl_ohjelmaoliot.h): the view controller is
    // attached to the window, which the tools reach through IKarttaPaaikkuna.
    InstallKarttaPaaikkuna(w);
    if (g_Kartta)
        g_Kartta->Liita(w);
    Asenna_Tyokalunapit(w); // drawing, measuring and parcel tools with their buttons
    if (w)
        m_srtiedot = std::make_unique<TSRtiedot>(*w); // the sibling-data display
    // A click on a figure of a shapefile layer shows its attributes, without blocking.
    if (g_Kartta && !g_Kartta->Komennot.ShapeTiedot) {
        m_shapeTiedot = true;
        g_Kartta->Komennot.ShapeTiedot = [this](int taso, TKuvio *k) {
            Tvl_ShapeForm *f = ShapeForm();
            if (!f || !g_Tasot)
                return;
            f->SetData(g_Tasot->Taso(taso), k);
            f->show();
            f->raise();
        };
    }

    // Hooks a test or another module has set stay as they are.
    if (!KarttaToiminnot.CanClose) {
        m_canClose = true;
        KarttaToiminnot.CanClose = [this](bool srk) { return SaakoSulkea(srk); };
    }
    if (!KarttaToiminnot.Close_Tasot) {
        m_close = true;
        KarttaToiminnot.Close_Tasot = [] {
            if (g_Kartta)
                g_Kartta->KarttaSuljettu();
            if (!g_Tasot)
                return;
            // The close questions have been answered: the layers go, so reading the next map
            // does not ask about them a second time.
            g_Tasot->Close_Tasot();
            g_Tasot->Clear();
            g_Tasot->Muutos = false;
        };
    }
    if (!KarttaToiminnot.Read_Kartta) {
        m_readKartta = true;
        KarttaToiminnot.Read_Kartta = [](const QString &tied) {
            if (g_Kartta)
                g_Kartta->KarttaSuljettu();
            if (g_Tasot)
                g_Tasot->Read_Kartta(tied);
        };
    }
    if (!KarttaToiminnot.Read) {
        m_read = true;
        KarttaToiminnot.Read = [] {
            if (g_Tasot)
                g_Tasot->Read();
        };
    }
    InstallTasoYlos(this);
    InstallAlueIkkuna(this);
    InstallPKLIkkuna(this);
    if (w) {
        AsennaTulostus(*w); // printing hook: print buttons and menu items
        AsennaMittaukset(*w); // survey-file and DXF commands
        AsennaTikeTuonti(*w); // the agency DXF and shapefile imports
    }
}

TKytkenta::~TKytkenta()
{
    m_srtiedot.reset();
    if (m_shapeTiedot && g_Kartta)
        g_Kartta->Komennot.ShapeTiedot = nullptr;
    m_shape.reset();
    if (&PKLIkkuna() == this)
        InstallPKLIkkuna(nullptr);
    if (&AlueIkkuna() == this)
        InstallAlueIkkuna(nullptr);
    if (&TasoYlos() == this)
        InstallTasoYlos(nullptr);
    if (m_canClose)
        KarttaToiminnot.CanClose = nullptr;
    if (m_close)
        KarttaToiminnot.Close_Tasot = nullptr;
    if (m_readKartta)
        KarttaToiminnot.Read_Kartta = nullptr;
    if (m_read)
        KarttaToiminnot.Read = nullptr;
}

bool TKytkenta::Talleta_shape_file(TTaso &Taso, int32_t ShapeType, QString &virheTied, QString &syy)
{
    const TShapeTulos t = ::Talleta_shape_file(Taso, ShapeType);
    if (t.Ok)
        return true;
    virheTied = t.VirheTied;
    syy = t.Syy;
    return false;
}

Tvl_ShapeForm *TKytkenta::ShapeForm()
{
    if (!m_shape && m_w)
        m_shape = std::make_unique<Tvl_ShapeForm>(m_w);
    return m_shape.get();
}

bool TKytkenta::SaakoSulkea(bool srk)
{
    if (!g_Tasot)
        return true;
    // A map without a file name (a start with no last map) is saved under a name the user
    // gives; writing it onto the folder name would only fail.
    const QString tied = g_State ? g_State->KarttaFile : QString();
    const bool muuttunut = TVL4::KarttaMuuttunut();
    if (!srk && m_w && muuttunut && !tied.isEmpty() && KarttaNimeton(tied)) {
        const int v = Msg_Kartta_Muuttunut(tied);
        if (v == mrNo) {
            g_Tasot->Muutos = false;
            for (auto &t : g_Tasot->TasoList)
                t->Muutos = false;
            g_UndoStack.Clear();
            return true;
        }
        if (v != mrYes && v != mrAll)
            return false;
        m_w->TalletaKarttaNimell1Click();
        // Saved only when the map now has a name of its own and every layer was written (a
        // layer that was not keeps its changed flag).
        return g_State && !KarttaNimeton(g_State->KarttaFile) && !TVL4::KarttaMuuttunut();
    }
    return g_Tasot->CanClose(srk);
}

void TKytkenta::Edistyminen(const QString &caption, int percent)
{
    // The caption already ends in the percentage: the status line shows it once.
    if (!m_w)
        return;
    if (!m_status)
        m_status = std::make_unique<Tvl_statusForm>(m_w);
    m_status->Nayta(caption, percent);
    if (m_w->StatusBar1)
        m_w->StatusBar1->showMessage(caption);
}

void TKytkenta::EdistyminenPois()
{
    if (m_status)
        m_status->hide();
    if (m_w && m_w->StatusBar1)
        m_w->StatusBar1->clearMessage();
}

bool TKytkenta::EdistyminenPeruttu() { return m_status && m_status->isVisible() && m_status->Peruttu; }

bool TKytkenta::KuvaKokoNappiAlhaalla() const { return m_w && alhaalla(m_w->BMEditKokoButton); }
bool TKytkenta::LisaaPLSivuNakyy() const { return m_w && sivuNakyy(m_w, m_w->PLLisaaPage); }
bool TKytkenta::LisaaMRSivuNakyy() const { return m_w && sivuNakyy(m_w, m_w->MRLisaaPage); }

void TKytkenta::TalletusSivut()
{
    if (!m_w)
        return;
    m_w->ResetToolPages();
    m_w->SetYleisetSivut(true);
    m_w->MenuPageControl->setCurrentWidget(m_w->ZoomPage);
    m_w->ResetToolButton();
}

void TKytkenta::EditMerkkiPois(int Taso)
{
    if (!m_w || !m_w->TasoView)
        return;
    QTreeWidgetItem *r = m_w->TasoView->topLevelItem(Taso);
    const TTaso *t = g_Tasot ? g_Tasot->Taso(Taso) : nullptr;
    if (r && t)
        m_w->AsetaTasoRivi(r, t->Naytetty() ? 0 : 1, t->Lukossa() ? 5 : 2);
}

void TKytkenta::PiirraMittaukset(TCanvas &C) { KAR_Peite_Piirra(C); }

bool TKytkenta::TunnusDialogi(QString &tunnus)
{
    return Tvl_pkl_tunnusForm::Kysy(tunnus, QString(), m_w); // the dialog's own captions
}

bool TKytkenta::SuojakaistaDialogi(QString &leveys)
{
    return Tvl_suojakaistaForm::Kysy(leveys, m_w);
}

bool TKytkenta::SKKierraNappiAlhaalla() const
{
    return m_w && (alhaalla(m_w->SKLisaaKierraButton) || alhaalla(m_w->SKPoistaKierraButton));
}

bool TKytkenta::SiirraPisteNappiAlhaalla() const
{
    return m_w && (alhaalla(m_w->PKLSiirraButton) || alhaalla(m_w->PMKSiirraButton));
}

void TKytkenta::Status_Mitta(const QString &teksti)
{
    if (m_w && m_w->Status_Mitta)
        m_w->Status_Mitta->setText(teksti);
}

QImage TKytkenta::Rasterikuva(int32_t i)
{
    // The legend pictures of the field-subsidy program's SR.FIL.
    if (!g_State || i < 0 || size_t(i) >= g_State->LINKKI_Kuvat.size())
        return QImage();
    return g_State->LINKKI_Kuvat[size_t(i)];
}

