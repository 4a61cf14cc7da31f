// A figure's pixels do not depend on the figures drawn before it, and figures outside the
// device are passed over without changing the picture.
#include "test_sekakartta.h"
#include "test_taso_apu.h"

#include <QRandomGenerator>

#include <algorithm>
#include <random>

using namespace vl_test;

namespace {

class PiirtoJarjestys : public TasoTest {
protected:
    void SetUp() override
    {
        TasoTest::SetUp();
        state->KS->WkokoXY = QPoint(480, 360);
    }

    static std::unique_ptr<TTaso> taso(std::vector<std::unique_ptr<TKuvio>> kuviot)
    {
        auto t = std::make_unique<TTaso>();
        t->Data.Tyyppi = Taso_Yleinen;
        t->Status = 1;
        for (auto &k : kuviot)
            t->AddKuvio(std::move(k));
        return t;
    }
};

// The first pixels where two pictures differ, for the failure message.
std::string erot(const QImage &a, const QImage &b)
{
    std::string s;
    int n = 0;
    for (int y = 0; y < a.height() && n < 6; ++y)
        for (int x = 0; x < a.width() && n < 6; ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                s += " (" + std::to_string(x) + "," + std::to_string(y) + ") " + std::to_string(a.pixel(x, y) & 0xFFFFFF)
                     + "/" + std::to_string(b.pixel(x, y) & 0xFFFFFF);
                ++n;
            }
    return s;
}

QString viitekuva()
{
    return QStringLiteral(VL_TEST_DATA_DIR "/sekakartta.png");
}

} // namespace

// The mixed map in its normal order paints as it did before the figures set their own pens and
// brushes (the picture kept under tests/data).
TEST_F(PiirtoJarjestys, MixedMapPaintsAsBefore)
{
    auto t = taso(TeeSekakartta());
    const QImage kuva = PiirraKuviot(*t);
    if (qEnvironmentVariableIsSet("VL_KIRJOITA_SEKAKARTTA"))
        kuva.save(qEnvironmentVariable("VL_KIRJOITA_SEKAKARTTA"));
    const QImage viite = QImage(viitekuva()).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(viite.isNull());
    ASSERT_EQ(viite.size(), kuva.size());
    int eri = 0;
    for (int y = 0; y < kuva.height(); ++y)
        for (int x = 0; x < kuva.width(); ++x)
            eri += kuva.pixel(x, y) != viite.pixel(x, y);
    EXPECT_EQ(eri, 0) << erot(kuva, viite);
}

// Each figure paints the same pixels whichever figure was drawn on the canvas before it: the
// one before it in the normal order and others, of every kind.
TEST_F(PiirtoJarjestys, FigurePixelsDoNotDependOnTheFigureBefore)
{
    const size_t n = TeeSekakartta().size();
    std::vector<std::unique_ptr<TTaso>> yksin; // each figure alone in a layer
    for (size_t i = 0; i < n; ++i) {
        auto kaikki = TeeSekakartta();
        std::vector<std::unique_ptr<TKuvio>> yksi;
        yksi.push_back(std::move(kaikki[i]));
        yksin.push_back(taso(std::move(yksi)));
    }
    std::mt19937 rng(14);
    QImage roska = TQtCanvas::MakeImage(480, 360);
    for (size_t f = 0; f < n; ++f) {
        const QImage oma = PiirraKuviot(*yksin[f]);
        std::vector<size_t> edelliset = {f > 0 ? f - 1 : n - 1};
        for (int i = 0; i < 8; ++i)
            edelliset.push_back(rng() % n);
        for (size_t e : edelliset) {
            QImage kuva = TQtCanvas::MakeImage(480, 360);
            TQtCanvas C(&roska);
            yksin[e]->Draw(C);
            C.SetDevice(&kuva);
            yksin[f]->Draw(C);
            C.Flush();
            ASSERT_TRUE(kuva == oma) << "figure " << f << " after " << e << erot(kuva, oma);
        }
    }
}

// Painting passes over figures outside the picture by their boxes: the same pixels with and
// without, over random views of a random map, extreme zooms and far corners included.
TEST_F(PiirtoJarjestys, PassingOverOutsideFiguresKeepsThePicture)
{
    std::mt19937 rng(1414);
    auto sat = [&](long double a, long double b) {
        return a + (b - a) * (static_cast<long double>(rng()) / std::mt19937::max());
    };
    auto kuviot = TeeSekakartta();
    for (int i = 0; i < 60; ++i) {
        auto k = std::make_unique<TKuvio>();
        const int laji = int(rng() % 3);
        const long double cx = sat(-300, 800), cy = sat(-300, 700), r = sat(0.5L, 120);
        if (laji == 0) {
            k->KuvioTyyppi = QStringLiteral("ALUE");
            auto *a = k->AddNew<TAreaData>();
            a->type_set(int(rng() % 9));
            a->isMouseDraw_set(rng() % 4 != 0);
            for (int j = 0; j < 5; ++j)
                a->PointList.push_back(sekaPiste(cx + sat(-r, r), cy + sat(-r, r)));
        } else if (laji == 1) {
            k->KuvioTyyppi = QStringLiteral("VIIVA");
            auto *v = k->AddNew<TPolyLineData>();
            v->type_set(int(rng() % 6));
            v->Param.ViivaKoko = int(rng() % 4);
            for (int j = 0; j < 4; ++j)
                v->PointList.push_back(sekaPiste(cx + sat(-r, r), cy + sat(-r, r)));
        } else {
            k->KuvioTyyppi = QStringLiteral("PISTE");
            auto *p = k->AddNew<TPointData>();
            p->type_set(int(rng() % 42));
            p->Param.XYZ = sekaPiste(cx, cy);
        }
        kuviot.insert(kuviot.begin() + std::ptrdiff_t(rng() % kuviot.size()), std::move(k));
    }
    auto t = taso(std::move(kuviot));
    for (int v = 0; v < 150; ++v) {
        TKarttaState &ks = *state->KS;
        ks.WZoom = v < 10 ? std::pow(10.0L, v - 5) : std::pow(10.0L, sat(-3, 3));
        const long double leveys = 480 / ks.WZoom;
        ks.WMinXYZ.X = v % 7 == 0 ? sat(-1e7L, 1e7L) : sat(-200 - leveys, 700);
        ks.WMinXYZ.Y = v % 7 == 0 ? sat(-1e7L, 1e7L) : sat(-200 - leveys, 600);
        t->OhitaUlkopuoliset = false;
        const QImage kaikki = PiirraKuviot(*t);
        t->OhitaUlkopuoliset = true;
        const QImage ohittaen = PiirraKuviot(*t);
        ASSERT_TRUE(kaikki == ohittaen) << "view " << v << " zoom " << double(ks.WZoom) << erot(kaikki, ohittaen);
    }
}
