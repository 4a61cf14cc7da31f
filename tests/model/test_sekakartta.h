#pragma once
// A mixed map of every point, line and area style, texts, a label and base parcels with their
// identifiers, on a 480 x 360 pixel view at 1 pixel a metre (the state's view: corner (0, 0)).
#include "model/vl_kuviot_PTLA.h"
#include "model/vl_taso.h"
#include "platform/vl_canvas.h"

#include <QImage>

#include <memory>
#include <vector>

namespace vl_test {

inline XYZ_Type sekaPiste(long double x, long double y)
{
    XYZ_Type p;
    p.X = x;
    p.Y = y;
    return p;
}

// The figures in their normal order.
inline std::vector<std::unique_ptr<TKuvio>> TeeSekakartta()
{
    constexpr TColor varit[] = {clRed, clGreen, clBlue, clFuchsia, clTeal, clMaroon, clBlack};
    std::vector<std::unique_ptr<TKuvio>> kuviot;
    auto uusi = [&](const char *laji) {
        kuviot.push_back(std::make_unique<TKuvio>());
        kuviot.back()->KuvioTyyppi = QString::fromUtf8(laji);
        kuviot.back()->KuvioTunnus = QStringLiteral("K%1").arg(kuviot.size());
        return kuviot.back().get();
    };
    auto rengas = [](TAreaData &a, long double cx, long double cy, long double r) {
        for (int j = 0; j < 7; ++j)
            a.PointList.push_back(sekaPiste(cx + r * std::cos(j * 0.9L), cy + r * std::sin(j * 0.9L)));
    };
    int n = 0;
    // Lines of every style, wider and doubled ones among them, one with its label.
    for (int t = 0; t <= 6; ++t) {
        for (int koko = 0; koko <= 3; koko += 3) {
            TKuvio *k = uusi("VIIVA");
            auto *v = k->AddNew<TPolyLineData>();
            v->type_set(t);
            v->Param.Color = varit[n++ % 7];
            v->Param.ViivaKoko = koko == 3 ? t % 3 : 0;
            v->Param.KaksoisviivaLeveys = koko == 3 ? (t % 2 ? 3 : -4) : 0;
            const long double y = 280 - t * 12 - koko;
            for (long double x : {10.0L, 120.0L, 150.0L, 300.0L})
                v->PointList.push_back(sekaPiste(x + koko * 20, y + (x == 120 ? 7 : 0)));
            if (t == 6 && koko == 3)
                k->seliteNaytolle_set(true);
        }
    }
    // Areas of every fill, one open.
    for (int t = 0; t <= 8; ++t) {
        TKuvio *k = uusi("ALUE");
        auto *a = k->AddNew<TAreaData>();
        a->type_set(t);
        a->Param.Color = varit[n++ % 7];
        rengas(*a, 30 + t * 50, 330, 22 + t % 3);
        a->isMouseDraw_set(t != 8);
    }
    // Points of every symbol.
    for (int t = 0; t <= 41; ++t) {
        TKuvio *k = uusi("PISTE");
        auto *p = k->AddNew<TPointData>();
        p->type_set(t);
        p->Param.Color = varit[n++ % 7];
        p->Param.XYZ = sekaPiste(20 + (t % 14) * 32, 170 - (t / 14) * 30);
    }
    // Texts, one of two lines.
    for (int i = 0; i < 3; ++i) {
        TKuvio *k = uusi("TEKSTI");
        auto *x = k->AddNew<TTextData>();
        x->Text = i == 1 ? QStringLiteral("Kaksi<rivi\u00E4") : QStringLiteral("Teksti %1").arg(i);
        x->Font.Color = varit[i];
        x->XYZ1 = sekaPiste(40 + i * 150, 90);
    }
    // Base parcels with their identifiers, then a dashed line after them.
    for (int i = 0; i < 3; ++i) {
        TKuvio *k = uusi("PERUSLOHKO");
        k->KuvioLinkki = QStringLiteral("12%1").arg(i);
        auto *a = k->AddNew<TAreaData>();
        a->type_set(i + 2);
        a->Param.Color = varit[i + 3];
        rengas(*a, 80 + i * 140, 40, 26);
        a->isMouseDraw_set(true);
        a->AddTunnusPiste(sekaPiste(80 + i * 140, 40), sekaPiste(95 + i * 140, 55), 0, QStringLiteral("T%1").arg(i));
    }
    {
        TKuvio *k = uusi("VIIVA");
        auto *v = k->AddNew<TPolyLineData>();
        v->type_set(2);
        v->PointList = {sekaPiste(5, 5), sekaPiste(470, 12)};
    }
    return kuviot;
}

inline QImage PiirraKuviot(TTaso &t)
{
    QImage kuva = TQtCanvas::MakeImage(480, 360);
    TQtCanvas C(&kuva);
    t.Draw(C);
    C.Flush();
    return kuva;
}

} // namespace vl_test
