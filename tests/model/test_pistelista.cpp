// The packed vertex list of line and area parts, and the one block a layer's lists are read into.
#include "model/vl_kuviot_PTLA.h"
#include "model/vl_kuviot_PTLA_apu.h"
#include "model/vl_pistelista.h"
#include "tests/model/test_taso_apu.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

using namespace vl_test;

namespace {

bool samaArvo(long double a, long double b)
{
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b) && std::signbit(a) == std::signbit(b);
    return a == b && std::signbit(a) == std::signbit(b);
}

class PisteLista : public TasoTest {};

} // namespace

TEST_F(PisteLista, EveryValueComesBackAsItWent)
{
    using L = std::numeric_limits<long double>;
    const long double arvot[] = {0.0L, -0.0L, 3400000.123456789L, -6800000.5L, L::denorm_min(), L::min(), L::max(),
                                 -L::max(), L::infinity(), -L::infinity(), L::quiet_NaN(), -L::quiet_NaN(), 1e-4000L};
    TPisteLista lista;
    int t = -7;
    for (long double a : arvot)
        lista.push_back(XYZ_Type{a, -a, a / 3, t++});
    ASSERT_EQ(lista.size(), std::size(arvot));
    t = -7;
    for (size_t i = 0; i < lista.size(); ++i) {
        const XYZ_Type v = lista[i];
        EXPECT_TRUE(samaArvo(v.X, arvot[i])) << i;
        EXPECT_TRUE(samaArvo(v.Y, -arvot[i])) << i;
        EXPECT_TRUE(samaArvo(v.Z, arvot[i] / 3)) << i;
        EXPECT_EQ(v.T, t++);
        EXPECT_TRUE(samaArvo(lista.X(i), arvot[i]));
    }
    // Edits in place, insertion and removal keep the others.
    lista.AsetaXY(1, 5, 6);
    lista.AsetaT(1, 99);
    lista.insert(0, XYZ_Type{1, 2, 3, 4});
    lista.erase(3);
    EXPECT_EQ(lista.size(), std::size(arvot));
    EXPECT_EQ(lista[0].T, 4);
    EXPECT_EQ(lista[2].X, 5);
    EXPECT_EQ(lista[2].Y, 6);
    EXPECT_TRUE(samaArvo(lista[2].Z, -0.0L / 3));
    EXPECT_EQ(lista[2].T, 99);
    EXPECT_TRUE(samaArvo(lista[3].X, arvot[3]));
}

// A layer's lists are read into one block; a copy shares it, an edit takes storage of its own
// and leaves the copy and the other lists as they were, and the file is written back byte for byte.
TEST_F(PisteLista, ALayerReadsItsListsIntoOneBlockAndAnEditCopiesOut)
{
    TTaso alku;
    for (int k = 0; k < 30; ++k) {
        TPisteLista L;
        for (int i = 0; i < 5 + k; ++i)
            L.push_back(XYZ_Type{1000.0L + k + i / 7.0L, 2000.0L - i / 3.0L, 0.25L * i, i % 4});
        auto kuvio = std::make_unique<TKuvio>();
        kuvio->KuvioTyyppi = QStringLiteral("ALUE");
        kuvio->AddNew<TAreaData>()->PointList = L;
        kuvio->AddNew<TPolyLineData>()->PointList = L;
        alku.AddKuvio(std::move(kuvio));
    }
    const QByteArray tavut = alku.TasoTiedostoBytes();

    TTaso t;
    ASSERT_TRUE(t.LueTasoTiedosto(tavut));
    ASSERT_EQ(t.Kuviot.size(), alku.Kuviot.size());
    const TPisteLohko *lohko = t.Kuviot[0]->Part(0)->AsAreaData()->PointList.Lohko();
    ASSERT_NE(lohko, nullptr);
    for (size_t k = 0; k < t.Kuviot.size(); ++k) {
        const TAreaData *a = t.Kuviot[k]->Part(0)->AsAreaData();
        const TPolyLineData *v = t.Kuviot[k]->Part(1)->AsPolyLineData();
        EXPECT_EQ(a->PointList.Lohko(), lohko);
        EXPECT_EQ(v->PointList.Lohko(), lohko);
        EXPECT_TRUE(a->PointList == alku.Kuviot[k]->Part(0)->AsAreaData()->PointList);
        // Lines carry no tags.
        for (size_t i = 0; i < v->PointList.size(); ++i)
            EXPECT_EQ(v->PointList.T(i), 0);
    }
    EXPECT_EQ(t.TasoTiedostoBytes(), tavut);

    TAreaData *a = t.Kuviot[3]->Part(0)->AsAreaData();
    const TPisteLista kopio = a->PointList;
    EXPECT_EQ(kopio.Lohko(), lohko);
    const XYZ_Type ennen = a->PointList[2];
    a->Set_osui_piste(2);
    a->point_set(XYZ_Type{-1, -2});
    EXPECT_EQ(a->PointList.Lohko(), nullptr);
    EXPECT_EQ(a->PointList[2].X, -1);
    EXPECT_EQ(kopio[2].X, ennen.X);
    EXPECT_EQ(t.Kuviot[4]->Part(0)->AsAreaData()->PointList[2].X, alku.Kuviot[4]->Part(0)->AsAreaData()->PointList[2].X);
    // The block goes with its last list.
    t.ClearPoints();
}

// A list that does not fit the block's room takes storage of its own, with the same vertices.
TEST_F(PisteLista, AListBeyondTheBlocksRoomTakesItsOwnStorage)
{
    TAreaData a;
    for (int i = 0; i < 10; ++i)
        a.PointList.push_back(XYZ_Type{i * 1.5L, -i * 0.5L, 0, i});
    TStreamWriter w;
    w.WriteRootObject(a);
    const QByteArray tavut = w.TakeData();
    for (size_t tila : {size_t(0), size_t(4 * TPisteLista::Koko), size_t(10 * TPisteLista::Koko)}) {
        TPisteLohkoTaytto taytto(tila);
        TAreaData b;
        TStreamReader r(tavut);
        r.ReadRootObject(b);
        EXPECT_TRUE(b.PointList == a.PointList) << tila;
        EXPECT_EQ(b.PointList.Lohko() != nullptr, tila >= 10 * TPisteLista::Koko) << tila;
        taytto.Valmis([&] { taytto.Siirretty(b.PointList); });
        EXPECT_TRUE(b.PointList == a.PointList) << tila;
    }
}

// Written over the file being read, a list goes only behind the reader's position: vertices
// stored in fewer bytes than they take in the block (small integers) would otherwise overwrite
// the bytes still to be read. A list with room behind the reader lies in the file's memory.
TEST_F(PisteLista, ListsWrittenOverTheFileNeverOvertakeItsReader)
{
    struct Tapaus {
        int etumatka; // bytes of text read before the lists
        bool pienet;  // vertices as small integers (8 bytes each in the stream)
        bool lohkossa; // the first list lies in the file's memory
    };
    // With 3000 bytes ahead, small integers fit at first and run out during the third list.
    for (const Tapaus c : {Tapaus{0, true, false}, Tapaus{3000, true, true}, Tapaus{3000, false, true},
                           Tapaus{0, false, false}}) {
        std::vector<XYZ_Type> odotettu[3];
        TStreamWriter w;
        w.WriteText(QString(c.etumatka, QLatin1Char('x')));
        for (int l = 0; l < 3; ++l) {
            w.WriteListBegin();
            for (int i = 0; i < 40; ++i) {
                const XYZ_Type v{static_cast<long double>(i + l), static_cast<long double>(-i), static_cast<long double>(l), i % 3};
                odotettu[l].push_back(v);
                if (c.pienet) {
                    w.WriteInteger(int32_t(v.X));
                    w.WriteInteger(int32_t(v.Y));
                    w.WriteInteger(int32_t(v.Z));
                } else {
                    w.WriteFloat(v.X);
                    w.WriteFloat(v.Y);
                    w.WriteFloat(v.Z);
                }
                w.WriteInteger(v.T);
            }
            w.WriteListEnd();
        }
        const QByteArray tavut = w.TakeData();
        char *oma = static_cast<char *>(std::malloc(size_t(tavut.size())));
        ASSERT_NE(oma, nullptr);
        std::memcpy(oma, tavut.constData(), size_t(tavut.size()));
        TStreamReader r(oma, tavut.size());
        TPisteLista L[3];
        {
            TPisteLohkoTaytto taytto(oma, size_t(tavut.size()), r);
            (void)r.ReadText();
            for (TPisteLista &l : L)
                vl_ptla::LuePisteet(r, true, l);
            EXPECT_TRUE(r.AtEnd());
            EXPECT_EQ(L[0].Lohko() != nullptr, c.lohkossa) << c.etumatka << c.pienet;
            taytto.Valmis([&] {
                for (TPisteLista &l : L)
                    taytto.Siirretty(l);
            });
        }
        for (int l = 0; l < 3; ++l)
            EXPECT_TRUE(L[l] == odotettu[l]) << c.etumatka << c.pienet << l;
    }
}
