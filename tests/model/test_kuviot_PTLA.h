#pragma once
// Shared fixture of the geometry-part tests: a view at zoom 1 with origin (0, 0) and a window
// of 1000 x 1000 pixels, so that pixel (x, y) is the map point (x, 1000 - y).
#include "model/vl_kuviot_PTLA.h"
#include "model/vl_state.h"
#include "support/vl_fake_link.h"
#include "support/vl_testenv.h"

#include <QByteArray>

namespace vl_test {

// The map point of the pixel (x, y) in the view of PTLATest.
inline XYZ_Type px(int x, int y, int32_t T = 0)
{
    XYZ_Type p;
    p.X = x;
    p.Y = 1000 - y;
    p.T = T;
    return p;
}

class PTLATest : public GlobalsTest {
protected:
    void SetUp() override
    {
        GlobalsTest::SetUp();
        RegisterPTLAClasses();
        RegisterKuvioClasses();
        state.KS->WZoom = 1;
        state.KS->WMinXYZ = XYZ_Type{0, 0};
        state.KS->WkokoXY = QPoint(1000, 1000);
        g_State = &state;
    }
    void TearDown() override
    {
        g_State = nullptr;
        g_ViljKuva = nullptr;
    }

    template <class Osa> static QByteArray payload(const Osa &o)
    {
        TStreamWriter w;
        o.WriteData(w);
        return w.Data();
    }
    // Reads the payload bytes into o; every byte must be taken.
    template <class Osa> static void lue(Osa &o, const QByteArray &bytes)
    {
        TStreamReader r(bytes);
        o.ReadData(r);
        EXPECT_TRUE(r.AtEnd());
    }

    TState state;
};

} // namespace vl_test
