#pragma once
// Shared fixture of the base-parcel graph tests: a view at zoom 1 whose lower-left corner is
// the map point (-100, -100) in a window of 1000 x 1000 pixels, so the map point (X, Y) is
// the pixel (X + 100, 900 - Y).
#include "model/vl_kuviot.h"
#include "model/vl_kuviot_PTLA.h"
#include "model/vl_peruskasvulohko.h"
#include "model/vl_state.h"
#include "support/vl_testenv.h"

#include <QString>

#include <deque>
#include <memory>
#include <utility>
#include <vector>

namespace vl_test {

inline XYZ_Type M(long double x, long double y)
{
    XYZ_Type p;
    p.X = x;
    p.Y = y;
    return p;
}
inline QPoint px(long double x, long double y) { return QPoint(int(x) + 100, 900 - int(y)); }

// Dialog answers in order: (OK?, text).
class FakePKLIkkuna : public IPKLIkkuna {
public:
    FakePKLIkkuna() { InstallPKLIkkuna(this); }
    ~FakePKLIkkuna() override { InstallPKLIkkuna(nullptr); }
    std::deque<std::pair<bool, QString>> Vastaukset;
    QStringList Kysytyt; // texts the dialogs were opened with
    QStringList Status;
    bool SK = false;
    bool Siirto = false;

    bool TunnusDialogi(QString &t) override { return vastaa(t); }
    bool SuojakaistaDialogi(QString &t) override { return vastaa(t); }
    bool SKKierraNappiAlhaalla() const override { return SK; }
    bool SiirraPisteNappiAlhaalla() const override { return Siirto; }
    void Status_Mitta(const QString &t) override { Status << t; }

private:
    bool vastaa(QString &t)
    {
        Kysytyt << t;
        if (Vastaukset.empty())
            return false;
        auto v = Vastaukset.front();
        Vastaukset.pop_front();
        if (v.first)
            t = v.second;
        return v.first;
    }
};

class PKLTest : public GlobalsTest {
protected:
    void SetUp() override
    {
        GlobalsTest::SetUp();
        RegisterPTLAClasses();
        RegisterKuvioClasses();
        RegisterPKLClasses();
        state.KS->WZoom = 1;
        state.KS->WMinXYZ = M(-100, -100);
        state.KS->WkokoXY = QPoint(1000, 1000);
        g_State = &state;
    }
    void TearDown() override { g_State = nullptr; }

    // A figure of kind laji with an empty graph part.
    static std::unique_ptr<TKuvio> graafiKuvio(TPerusKasvuLohko *&g, const QString &laji = "PERUSKASVU")
    {
        auto k = std::make_unique<TKuvio>();
        k->KuvioTyyppi = laji;
        g = k->AddNew<TPerusKasvuLohko>();
        return k;
    }

    // A figure holding an area part with the ring R.
    static std::unique_ptr<TKuvio> alueKuvio(const std::vector<XYZ_Type> &R, const QString &laji = "PERUSLOHKO")
    {
        auto k = std::make_unique<TKuvio>();
        k->KuvioTyyppi = laji;
        TAreaData *a = k->AddNew<TAreaData>();
        a->PointList = R;
        a->GetMinMaxXYZ();
        return k;
    }

    // The square A(0,0) B(100,0) C(100,100) D(0,100) divided by M(50,0)-N(50,100), built from the
    // ring A M B C N M N D: points A0 M1 B2 C3 N4 D5; lines 0 A-M, 1 M-B, 2 B-C, 3 C-N,
    // 4 N-M (dividing), 5 N-D, 6 A-D (closing).
    static void jaettuNelio(TPerusKasvuLohko &g)
    {
        TAreaData a;
        a.PointList = {M(0, 0), M(50, 0), M(100, 0), M(100, 100), M(50, 100), M(50, 0), M(50, 100), M(0, 100)};
        g.Make_PL_to_KL(&a);
    }

    TState state;
};

} // namespace vl_test
