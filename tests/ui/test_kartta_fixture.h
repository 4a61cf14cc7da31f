/*
 * Builds the main window around a figure store that lives in the test, so that a test can add
 * figures, send mouse events and compare the painted image. The two figure builders make figures
 * from pixels or a map point, TestTasot owns, draws and hit-tests them, and the KarttaTest fixture
 * installs that store before it creates the window and its view. Mouse helpers deliver their
 * events straight to the paint box, while rendering is queued, so call flush before reading the
 * image with kuva. TearDown goes the other way: view, window, then the pointer to the store.
 */
#pragma once
// The main window offscreen with the view controller attached: the map paint box 800 x 600 at
// zoom 1 with the lower-left corner at (0, 0), so that map (X, Y) lies at pixel (X, 600 - Y).
// The layers are a small in-memory stand-in holding real figures.
#include "support/vl_fake_messages.h"
#include "support/vl_testenv.h"

#include "model/vl_asetukset.h"
#include "model/vl_global.h"
#include "model/vl_kuviot.h"
#include "model/vl_kuviot_PTLA.h"
#include "model/vl_state.h"
#include "model/vl_Undo.h"
#include "platform/vl_keyboard.h"
#include "ui/window/mainfrm.h"
#include "ui/view/vl_kartta.h"
#include "ui/dialogs/vl_startup.h"
#include "ui/tools/vl_tool.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <memory>
#include <vector>

namespace vl_test {

// Layers: each figure sits on a numbered layer; one layer number is the edit layer.
class TestTasot : public IKarttaTasot {
public:
    struct Rivi {
        std::unique_ptr<TKuvio> kuvio;
        int taso;
    };
    std::vector<Rivi> rivit;
    int muokattava = 0;
    int tyyppi = 1; // kind of every layer
    // Layer of the last figure found, -1 after a miss; each search resets it, so an old hit is not
    // reported again.
    int loyto = -1;

    // Takes ownership and returns a borrowed pointer. It stays valid while rivit grows, because
    // the vector moves the unique_ptrs and not the figures.
    TKuvio *lisaa(std::unique_ptr<TKuvio> k, int taso)
    {
        TKuvio *p = k.get();
        rivit.push_back({std::move(k), taso});
        return p;
    }
    void Draw(TCanvas &C) override
    {
        for (auto &r : rivit)
            r.kuvio->Draw(C);
    }
    // Searches in the order of adding and stops at the first hit. Where figures overlap, the
    // earliest one is found, though Draw paints it undermost.
    bool EtsiKuvio(TKuvio *&TK, QPoint P, bool YNEdit) override
    {
        TK = nullptr;
        loyto = -1;
        for (auto &r : rivit) {
            // Figures with YNitse set are never found; those off the edit layer are skipped only
            // when YNEdit is set.
            if (r.kuvio->YNitse || (YNEdit && r.taso != muokattava))
                continue;
            XYZ_Type q;
            if (r.kuvio->Osuiko(P, q) != osui_Ohi) {
                TK = r.kuvio.get();
                loyto = r.taso;
                return true;
            }
        }
        return false;
    }
    int LoytoTaso() const override { return loyto; }
    int TasoTyyppi(int) const override { return tyyppi; }
    bool GetMinMaxXYZ(XYZ_Type &Min, XYZ_Type &Max) override
    {
        // The loop only widens what this call leaves in Min and Max, so it must come first.
        IKarttaTasot::GetMinMaxXYZ(Min, Max);
        bool any = false;
        for (auto &r : rivit) {
            if (r.kuvio->GetHide())
                continue;
            any = true;
            Min.X = std::min(Min.X, r.kuvio->MinXYZ.X);
            Min.Y = std::min(Min.Y, r.kuvio->MinXYZ.Y);
            Max.X = std::max(Max.X, r.kuvio->MaxXYZ.X);
            Max.Y = std::max(Max.Y, r.kuvio->MaxXYZ.Y);
        }
        return any;
    }
};

// The map point of pixel (x, y) in the start view.
inline XYZ_Type mp(long double x, long double y) { return XYZ_Type{x, 600 - y, 0, 0}; }

// A figure of the given kind with one line through the pixels (a single pixel gives a point).
inline std::unique_ptr<TKuvio> viivaKuvio(const QString &laji, std::vector<QPoint> pikselit)
{
    auto k = std::make_unique<TKuvio>();
    k->KuvioTyyppi = laji;
    auto *v = k->AddNew<TPolyLineData>();
    v->type_set(0);
    // Pixels (10, 20) and (30, 40) become map points (10, 580) and (30, 560).
    for (QPoint p : pikselit)
        v->PointList.push_back(mp(p.x(), p.y()));
    k->Reset_MinMaxXYZ();
    for (const XYZ_Type &p : v->PointList)
        k->SetXYZ(p);
    return k;
}

// Takes a map point, not a pixel as viivaKuvio does; the extent shrinks to that point.
inline std::unique_ptr<TKuvio> pisteKuvio(const QString &laji, XYZ_Type p)
{
    auto k = std::make_unique<TKuvio>();
    k->KuvioTyyppi = laji;
    auto *d = k->AddNew<TPointData>();
    d->type_set(1);
    d->point_set(p);
    k->MinXYZ = k->MaxXYZ = p;
    return k;
}

class KarttaTest : public GlobalsTest {
protected:
    void SetUp() override
    {
        GlobalsTest::SetUp();
        RegisterPTLAClasses();
        RegisterKuvioClasses();
        Kansio = tempDir();
        AsetaOhjelmaKansio(Kansio);
        InstallKarttaTasot(&tasot);
        Ikkuna = std::make_unique<TVL4>();
        Luo_Kartta(Ikkuna.get());
        W = Ikkuna.get();
        W->KarttaBox->setFixedSize(800, 600);
        W->show();
        W->KarttaBox->resize(800, 600);
        QApplication::processEvents();
        g_UndoStack.Clear();
        alkuNakyma();
        flush();
    }
    void TearDown() override
    {
        Pura_Kartta();
        Ikkuna.reset();
        // The store is a member of the fixture, so the global pointer to it is cleared before the
        // fixture dies.
        InstallKarttaTasot(nullptr);
        AsetaOhjelmaKansio(QString());
        vl::ResetBeepCount();
    }

    void alkuNakyma()
    {
        TKarttaState &ks = *g_State->KS;
        g_State->KarttaKoko(800, 600);
        ks.WZoom = 1;
        ks.WMinXYZ = XYZ_Type{0, 0, 0, 0};
        ks.WMaxXYZ = XYZ_Type{800, 600, 0, 0};
        g_State->v_KS->WZoom = -1;
    }

    // Runs the queued render (and anything else queued).
    void flush()
    {
        // Events are processed at least once even with no render pending. The limit of 20 rounds
        // keeps a render that queues itself again from hanging the test.
        for (int i = 0; i < 20; ++i) {
            QApplication::processEvents();
            if (!W->KarttaBox->RenderPending())
                break;
        }
    }
    // A deep copy, so a later render does not change an image kept for comparison.
    QImage kuva() const { return W->KarttaBox->Kuva().copy(); }

    void hiiri(QEvent::Type t, QPoint p, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = {})
    {
        // Moves and releases report no button held, so a drag step is known as one only from the
        // press before it.
        const Qt::MouseButtons napit = t == QEvent::MouseButtonRelease || t == QEvent::MouseMove ? Qt::MouseButtons()
                                                                                               : Qt::MouseButtons(b);
        QMouseEvent e(t, QPointF(p), W->KarttaBox->mapToGlobal(QPointF(p)), t == QEvent::MouseMove ? Qt::NoButton : b,
                      napit, m);
        QApplication::sendEvent(W->KarttaBox, &e);
    }
    void liiku(QPoint p, Qt::KeyboardModifiers m = {}) { hiiri(QEvent::MouseMove, p, Qt::NoButton, m); }
    void paina(QPoint p, Qt::MouseButton b = Qt::LeftButton) { hiiri(QEvent::MouseButtonPress, p, b); }
    void paasta(QPoint p, Qt::MouseButton b = Qt::LeftButton) { hiiri(QEvent::MouseButtonRelease, p, b); }
    void klikkaa(QPoint p, Qt::MouseButton b = Qt::LeftButton)
    {
        liiku(p);
        paina(p, b);
        paasta(p, b);
    }
    // Multiplying before dividing puts the last step exactly on b. From (0, 0) to (10, 0) in 4
    // steps the x values are 3, 5, 8 and 10, as QPoint rounds the halves up.
    void veda(QPoint a, QPoint b, int askeleet = 4)
    {
        liiku(a);
        paina(a);
        for (int i = 1; i <= askeleet; ++i)
            liiku(a + (b - a) * i / askeleet);
        paasta(b);
    }

    long double zoom() const { return g_State->KS->WZoom; }
    XYZ_Type wmin() const { return g_State->KS->WMinXYZ; }

    QString Kansio;
    TestTasot tasot;
    std::unique_ptr<TVL4> Ikkuna;
    TVL4 *W = nullptr;
};

} // namespace vl_test
