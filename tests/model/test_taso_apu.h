/*
 * Builds a fresh state and layer list for each test and publishes both through the globals g_State
 * and g_Tasot. The fakes are members of the fixture, installed by address in SetUp and taken out
 * again in TearDown, so a test steers them through their public fields and reads back what they
 * logged. Figures come from free helpers as loose unique_ptrs and belong to a layer once a test
 * adds them.
 */
#pragma once
// Shared fixture of the layer and layer-list tests: a central state over a temporary customer
// folder, a layer list, recording stand-ins for the window, the link and the messages.
#include "model/vl_Undo.h"
#include "model/vl_hooks.h"
#include "model/vl_kuviot_PTLA.h"
#include "model/vl_state.h"
#include "model/vl_taso.h"
#include "model/vl_tasot.h"
#include "support/vl_fake_link.h"
#include "support/vl_fake_messages.h"
#include "support/vl_testenv.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <memory>

namespace vl_test {

class FakeTasoYlos : public ITasoYlos {
public:
    // Calls in order, as text. Edistyminen is counted on its own instead, so progress reports do
    // not disturb a comparison of the whole list.
    QStringList Kutsut;
    bool KuvaNappi = false;
    bool PLSivu = false;
    bool MRSivu = false;
    bool ShapeTulos = true;
    int Edistymiset = 0;
    QString ViimeOtsikko;

    void Edistyminen(const QString &caption, int) override
    {
        ++Edistymiset;
        ViimeOtsikko = caption;
    }
    bool KuvaKokoNappiAlhaalla() const override { return KuvaNappi; }
    bool LisaaPLSivuNakyy() const override { return PLSivu; }
    bool LisaaMRSivuNakyy() const override { return MRSivu; }
    bool Talleta_shape_file(TTaso &t, int32_t st, QString &, QString &) override
    {
        Kutsut << QStringLiteral("shape %1 %2").arg(t.Data.Nimi).arg(st);
        return ShapeTulos;
    }
    void TalletusSivut() override { Kutsut << QStringLiteral("sivut"); }
    void EditMerkkiPois(int t) override { Kutsut << QStringLiteral("merkki %1").arg(t); }
    void PiirraMittaukset(TCanvas &) override { Kutsut << QStringLiteral("mittaukset"); }
};

// A part that adds one line to the parcel list when its layer is written, as parcel parts do.
class TLohkoRiviOsa : public TPointData {
public:
    using TPointData::TPointData;
    QString Rivi = QStringLiteral("PL");
    void Draw_BMP_PL() override { lisaa(Rivi); }
    void Draw_BMP_KL(int32_t vuosi) override { lisaa(QStringLiteral("KL %1").arg(vuosi)); }

private:
    // Opens the file anew in append mode for each line, so lines of several parts follow one
    // another in writing order; a file that does not open gets nothing.
    static void lisaa(const QString &rivi)
    {
        QFile f(TTasot::LohkotTmp());
        if (f.open(QIODevice::Append))
            f.write(rivi.toLatin1() + "\r\n");
    }
};

inline std::unique_ptr<TKuvio> PisteKuvio(long double x, long double y, const QString &tyyppi = QStringLiteral("PISTE"))
{
    auto k = std::make_unique<TKuvio>();
    k->KuvioTyyppi = tyyppi;
    k->KuvioTunnus = QStringLiteral("P");
    auto *p = k->AddNew<TPointData>();
    p->Param.XYZ.X = x;
    p->Param.XYZ.Y = y;
    p->type_set(1);
    return k;
}

// Only the exact type ALUE gives an area part, any other text a polyline. The points are stored as
// given: an area's closing edge, last point to first, is not in the list.
inline std::unique_ptr<TKuvio> ViivaKuvio(std::initializer_list<std::pair<double, double>> pts,
                                          const QString &tyyppi = QStringLiteral("VIIVA"))
{
    auto k = std::make_unique<TKuvio>();
    k->KuvioTyyppi = tyyppi;
    TXYZLista L;
    for (auto [x, y] : pts) {
        XYZ_Type p;
        p.X = x;
        p.Y = y;
        L.push_back(p);
    }
    if (tyyppi == QLatin1String("ALUE")) {
        auto *a = k->AddNew<TAreaData>();
        a->PointList = L;
    } else {
        auto *v = k->AddNew<TPolyLineData>();
        v->PointList = L;
    }
    return k;
}

inline QByteArray LueTiedosto(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool KirjoitaTiedosto(const QString &path, const QByteArray &b)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(b) == b.size();
}

class TasoTest : public GlobalsTest {
protected:
    void SetUp() override
    {
        GlobalsTest::SetUp();
        RegisterTasoClasses();
        dir = tempDir();
        state = std::make_unique<TState>();
        g_State = state.get();
        state->Tila_DIR = dir;
        state->Kartta_DIR = dir;
        // Zoom 1, the corner at 0,0 and a window 1000 high put map (150, 150) at pixel (150, 850):
        // one pixel per metre with Y turned round. The pixel numbers in the tests rest on this.
        state->KS->WZoom = 1;
        state->KS->WMinXYZ.X = 0;
        state->KS->WMinXYZ.Y = 0;
        state->KS->WkokoXY = QPoint(1000, 1000);
        tasot = std::make_unique<TTasot>();
        g_Tasot = tasot.get();
        state->KarttaFile = dir + QStringLiteral("/kartta.V3K");
        InstallTasoYlos(&ylos);
        InstallDDELinkki(&link);
        InstallKarttaIkkuna(&ikkuna);
        msgs = std::make_unique<MessageRecorder>();
        SetStreamFailureQuestion([this] {
            ++kysymykset;
            return 2; // Cancel
        });
        SetStreamEndProgram([] {});
    }
    // Each global is cleared before its object is destroyed, and the list goes before the state,
    // so g_State still points to a live state while the layers are destroyed.
    void TearDown() override
    {
        msgs.reset();
        InstallTasoYlos(nullptr);
        InstallDDELinkki(nullptr);
        InstallKarttaIkkuna(nullptr);
        g_Tasot = nullptr;
        tasot.reset();
        g_State = nullptr;
        state.reset();
    }

    QString polku(const QString &nimi) const { return dir + QLatin1Char('/') + nimi; }

    // Status 1 makes the layer visible; Status2, the edit mark, keeps its default. The first layer
    // added gets index 0, the topmost.
    TTaso *uusiTaso(const QString &nimi, int32_t tyyppi, const QString &tied)
    {
        auto t = std::make_unique<TTaso>();
        t->Data.Nimi = nimi;
        t->Data.Tyyppi = tyyppi;
        t->Data.Tied = tied;
        t->Status = 1;
        return tasot->AddTaso(std::move(t));
    }

    QString dir;
    std::unique_ptr<TState> state;
    std::unique_ptr<TTasot> tasot;
    FakeTasoYlos ylos;
    FakeDDELinkki link;
    FakeKarttaIkkuna ikkuna;
    std::unique_ptr<MessageRecorder> msgs;
    int kysymykset = 0;
};

} // namespace vl_test
