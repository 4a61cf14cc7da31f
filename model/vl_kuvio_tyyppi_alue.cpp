#include "model/vl_kuvio_tyyppi_alue.h"

#include "model/vl_state.h"

#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// The window pixels of the view's transform in double arithmetic, where that is certainly the
// pixel of the exact rule (TState::XYZ_to_XY); otherwise the caller takes the exact rule.
//
// The double values differ from the long-double ones the rule rounds by less than eps: the
// 80-bit coordinate is cut to 53 bits (2^-52 relative), the view's values rounded (2^-53),
// and each of the two or three operations rounds (2^-53), against the rule's own 2^-64 steps;
// all together below (|x| + |min|) * zoom * 2^-50 (plus the window height's share for y), and
// eps allows twice that. A value whose distance to the nearest integer is below 0.5 - eps
// rounds to that integer under both.
class TNopeaMuunnos {
public:
    explicit TNopeaMuunnos(const TState &st)
    {
        const TKarttaState &ks = *st.KS;
        m_mx = double(ks.WMinXYZ.X);
        m_my = double(ks.WMinXYZ.Y);
        m_z = double(ks.WZoom);
        m_h = double(ks.WkokoXY.y());
        m_kaytossa = std::isfinite(m_mx) && std::isfinite(m_my) && std::isfinite(m_z) && m_z > 0 && m_z < 1e300;
    }

    // False when the pixel must be taken by the exact rule.
    bool Pikseli(const uint8_t *p, QPoint &q) const
    {
        double x, y;
        if (!m_kaytossa || !kaksois(p, x) || !kaksois(p + 10, y))
            return false;
        constexpr double k = 1.0 / 562949953421312.0; // 2^-49
        const double vx = (x - m_mx) * m_z;
        const double vy = m_h - (y - m_my) * m_z;
        const double ex = (std::fabs(x) + std::fabs(m_mx)) * m_z * k;
        const double ey = ((std::fabs(y) + std::fabs(m_my)) * m_z + std::fabs(m_h) + std::fabs(vy)) * k;
        // Inside the range where the rule takes no clamp box (a NaN fails here too).
        if (!(vx > -1000.5 && vx < 2000.5 && vy > -1000.5 && vy < 2000.5 && ex < 0.25 && ey < 0.25))
            return false;
        const int ix = pyorista(vx), iy = pyorista(vy);
        if (!(std::fabs(vx - ix) < 0.5 - ex && std::fabs(vy - iy) < 0.5 - ey))
            return false;
        if (ix < -1000 || ix > 2000 || iy < -1000 || iy > 2000)
            return false;
        q = QPoint(ix, iy);
        return true;
    }

private:
    // The ten bytes of an 80-bit value as a double cut to 53 bits; false for zero, subnormal,
    // unnormal, infinite, NaN and out-of-range values.
    static bool kaksois(const uint8_t *p, double &d)
    {
        uint64_t m;
        uint16_t se;
        std::memcpy(&m, p, 8);
        std::memcpy(&se, p + 8, 2);
        const int e = int(se & 0x7FFF) - 16383 + 1023;
        if (e <= 0 || e >= 2047 || (m >> 63) == 0)
            return false;
        const uint64_t b = (uint64_t(se >> 15) << 63) | (uint64_t(e) << 52) | ((m >> 11) & ((uint64_t(1) << 52) - 1));
        std::memcpy(&d, &b, 8);
        return true;
    }
    // Some nearest integer (the test after it checks the distance, whatever the rounding mode).
    static int pyorista(double v)
    {
#if defined(__SSE2__)
        return _mm_cvtsd_si32(_mm_set_sd(v));
#else
        return int(std::nearbyint(v));
#endif
    }

    double m_mx = 0, m_my = 0, m_z = 1, m_h = 0;
    bool m_kaytossa = false;
};

} // namespace

bool TAlueParam::set_value(const TKuvioParam &p)
{
    return setFromSameClass(*this, p);
}

void TAlueParam::set_value(const TAlueParam &p)
{
    Color = p.Color;
    Tyyppi = p.Tyyppi;
    // Copies the pointer only: both objects then refer to the same vertices, which must outlive
    // them.
    Lista = p.Lista;
}

void TKuvio_tyyppi_alue::vakio_tyyppi_set(int32_t tyyppi)
{
    alue_tyyppi = tyyppi;
    if (tyyppi >= 1 && tyyppi <= 8) {
        // Relies on the order of TBrushStyle: type 1 becomes value 0 (solid), type 3 value 2
        // (horizontal).
        Style1 = TBrushStyle(tyyppi - 1);
        Style2 = bsClear;
    }
}

void TKuvio_tyyppi_alue::Draw(TCanvas &AC, const TKuvioParam &AParam)
{
    const auto *param = dynamic_cast<const TAlueParam *>(&AParam);
    if (!param)
        throw EKuvioTyyppi("area fill drawn with parameters of another kind");
    C = &AC;
    Param = param;
    AC.Pen.Color = clBlack;
    AC.Pen.Style = psSolid;
    if (!param->Lista)
        return;
    // The pixels go into room kept between calls (the canvas takes them as a span).
    static thread_local std::vector<QPoint> pts;
    pts.clear();
    pts.reserve(param->Lista->size());
    const TPisteLista &L = *param->Lista;
    if (const TState *st = g_State) {
        // This loop is most of painting a large map.
        const TNopeaMuunnos nopea(*st);
        // The list's cache lines asked for at once: their misses overlap instead of coming
        // one after another.
        const uint8_t *tavut = L.empty() ? nullptr : L.Tavut(0);
        for (size_t b = 0; b < L.size() * TPisteLista::Koko; b += 64)
            __builtin_prefetch(tavut + b);
        for (size_t i = 0; i < L.size(); ++i) {
            QPoint q;
            if (!nopea.Pikseli(L.Tavut(i), q))
                q = st->XYZ_to_XY(L[i]);
            pts.push_back(q);
        }
    } else {
        for (const XYZ_Type &v : *param->Lista)
            pts.push_back(KT_XYZ_to_XY(v));
    }
    if (!param->Kokonaan_Piirretty) {
        AC.Polyline(pts);
        return;
    }
    // White under the fill's pattern, the pattern, the second pattern; one outline.
    // Kept between calls: only colours and styles change, so no picture is made or dropped.
    static thread_local TBrush fills[3];
    fills[0].Color = clWhite;
    fills[0].Style = bsSolid;
    fills[1].Color = fills[2].Color = param->Color;
    fills[1].Style = Style1;
    fills[2].Style = Style2;
    AC.PolygonFills(pts, fills);
}
