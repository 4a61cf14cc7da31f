/*
 * Works out preview sizes, scales and scale bars by plain arithmetic, and draws the north arrow on
 * a given canvas. Mittakaava_N turns a calibration into a denominator, and Zoom_mittakaavasta goes
 * the other way for a preview. No state is shared; the functions that can fail return false.
 */
#include "ui/print/vl_print_apu.h"

#include "platform/vl_format.h"

#include <cmath>

QSize Esikatselun_koko(int PW, int PH, int x_PVW, int y_PVH)
{
    if (PW <= 0 || PH <= 0)
        return QSize(x_PVW, y_PVH);
    const double pw = PW, ph = PH;
    // A 2000 x 1000 page in 500 x 400 gives 2 > 1.25, so the preview is 500 x 250. The lower limit
    // of 1 keeps an extreme shape from rounding to an empty side.
    if (pw / x_PVW > ph / y_PVH)
        return QSize(x_PVW, std::max(1, int(std::nearbyint(x_PVW * ph / pw))));
    return QSize(std::max(1, int(std::nearbyint(y_PVH * pw / ph))), y_PVH);
}

bool Lue_kalibrointi(const QString &teksti, long double &c)
{
    QString t = teksti.trimmed();
    t.replace(u',', u'.');
    return !t.isEmpty() && vl::parseFloat(t, c) && std::isfinite(c);
}

bool Mittakaava_N(long double c, long double pz, long double &N)
{
    const long double d = c * pz;
    // Written as !(d > 0) so that NaN is refused too.
    if (!(d > 0) || !std::isfinite(d))
        return false;
    N = 1000000.0L / d;
    return std::isfinite(N);
}

QString Mittakaava_teksti(long double N) { return vl::formatFixed(N, 0); }

TJana Esikatselujana(long double z)
{
    // Above the last step the chosen bar is longer than 40 pixels: z = 5 takes 10 m, 50 pixels.
    if (z > 40)
        return {1, QStringLiteral("1 m")};
    if (z > 4)
        return {10, QStringLiteral("10 m")};
    if (z > 0.4L)
        return {100, QStringLiteral("100 m")};
    if (z > 0.04L)
        return {1000, QStringLiteral("1000 m")};
    return {10000, QStringLiteral("10 km")};
}

TJana Tulostusjana(long double N)
{
    if (N < 1500)
        return {50, QStringLiteral("50 m")};
    if (N < 3000)
        return {100, QStringLiteral("100 m")};
    if (N < 6000)
        return {200, QStringLiteral("200 m")};
    if (N < 12000)
        return {300, QStringLiteral("300 m")};
    // The limit is 18001 so that exactly 1:18000 still gets 600 m.
    if (N < 18001)
        return {600, QStringLiteral("600 m")};
    return {1000, QStringLiteral("1000 m")};
}

void Piirra_pohjoisnuoli(TCanvas &C, QPoint P, double q, bool paperilla)
{
    const int pieni = paperilla ? 1 : 2, iso = paperilla ? 2 : 4;
    auto skaalattu = [q](double v) { return int(std::nearbyint(v * q)); };
    auto viiva = [&](int dx, int y1, int y2) {
        C.MoveTo(skaalattu(P.x() + dx), skaalattu(P.y() + y1));
        C.LineTo(skaalattu(P.x() + dx), skaalattu(P.y() + y2));
    };
    viiva(0, 0, 100);
    for (int s : {-1, 1}) {
        viiva(s * pieni, 10, 40);
        viiva(s * iso, 20, 50);
        viiva(s * pieni, 80, 110);
        viiva(s * iso, 90, 120);
    }
}

bool Zoom_mittakaavasta(long double N, long double c, long double q, long double &z)
{
    const long double d = N * c;
    if (!(d > 0) || !(q > 0) || !std::isfinite(d))
        return false;
    // With N = 10000, c = 10 and q = 4, d is 100000 and z is 10 / 4 = 2.5.
    z = 1000000.0L / d / q;
    return std::isfinite(z) && z > 0;
}
