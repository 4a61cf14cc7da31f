#pragma once
// The benchmark map: one layer of 20,000 area figures of 50 vertices each, rings of radius
// 20 m, 50 m apart in rows of 200 (the map of bench_map.cpp).
#include "model/vl_kuviot_PTLA.h"
#include "model/vl_taso.h"

#include <cmath>
#include <memory>

namespace vl_bench {

constexpr int kKuviot = 20000;
constexpr int kPisteet = 50;
constexpr int kRivi = 200;

inline std::unique_ptr<TTaso> TeeAlueTaso()
{
    auto t = std::make_unique<TTaso>();
    t->Data.Tyyppi = Taso_Yleinen;
    t->Data.Tied = QStringLiteral("bench.V3T");
    t->Status = 1;
    for (int i = 0; i < kKuviot; ++i) {
        auto k = std::make_unique<TKuvio>();
        k->KuvioTyyppi = QStringLiteral("ALUE");
        k->KuvioTunnus = QStringLiteral("Alue %1").arg(i);
        auto *a = k->AddNew<TAreaData>();
        a->type_set(i % 8);
        const long double cx = 3400000.0L + (i % kRivi) * 50.0L, cy = 6800000.0L + (i / kRivi) * 50.0L;
        for (int j = 0; j < kPisteet; ++j) {
            XYZ_Type p;
            p.X = cx + 20.0L * std::cos(j * 2 * M_PI / kPisteet);
            p.Y = cy + 20.0L * std::sin(j * 2 * M_PI / kPisteet);
            a->PointList.push_back(p);
        }
        t->AddKuvio(std::move(k));
    }
    return t;
}

} // namespace vl_bench
