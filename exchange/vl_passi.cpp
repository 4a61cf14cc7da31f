/*
 * Turns typed bearings and distances into a traverse with its extents, area and closing error, and
 * converts rows to and from the lines of a text file. The calculation passes over the legs first
 * for their components and total misclosure, then chains them from the origin after any
 * adjustment. The file functions handle bytes only; opening files and limiting their size is left
 * to the caller.
 */
#include "exchange/vl_passi.h"

#include "model/vl_global.h"
#include "platform/vl_format.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vl {

// A quarter turn is 15, 90 or 100 units: 15 / 30, 90 / 180 and 100 / 200 all give half of pi.
double KulmaRadiaaneina(double kulma, TKulmaYksikko yksikko)
{
    switch (yksikko) {
    case TKulmaYksikko::Kulma60: return kulma / 30.0 * std::numbers::pi;
    case TKulmaYksikko::Kulma400: return kulma / 200.0 * std::numbers::pi;
    case TKulmaYksikko::Kulma360: break;
    }
    return kulma / 180.0 * std::numbers::pi;
}

namespace {

double luku(const QString &s)
{
    const double v = double(TextToFloatOrZero(CommaToPoint(s.trimmed())));
    return std::isfinite(v) ? v : 0.0;
}

} // namespace

std::vector<TPassiRivi> PassiRivit(const std::vector<TPassiSolut> &solut)
{
    std::vector<TPassiRivi> r;
    for (const TPassiSolut &s : solut) {
        if (s.Kulma.trimmed().isEmpty()) break;
        r.push_back({luku(s.Kulma), luku(s.Pituus), luku(s.Koodi) == 1.0});
        if (int(r.size()) == Passi_Rivit) break;
    }
    return r;
}

bool TPassiTulos::Piirrettava() const
{
    const double laajuus = std::max(MaxN - MinN, MaxE - MinE);
    return std::isfinite(laajuus) && laajuus > 1e-9;
}

TPassiTulos LaskePassi(const std::vector<TPassiRivi> &rivit, TKulmaYksikko yksikko, bool tasoita)
{
    struct Osa {
        double dN, dE;
        bool sivu;
    };
    std::vector<Osa> osat;
    double L = 0, sN = 0, sE = 0;
    for (const TPassiRivi &r : rivit) {
        const double a = KulmaRadiaaneina(r.Kulma, yksikko);
        const Osa o{std::cos(a) * r.Pituus, std::sin(a) * r.Pituus, r.Sivumittaus};
        osat.push_back(o);
        if (!o.sivu) {
            L += r.Pituus;
            sN += o.dN;
            sE += o.dE;
        }
    }
    if (tasoita && L != 0) {
        // osat holds one item for each row in the same order, so index i serves both. With station
        // legs of 100 and 300 m and sN = 0.4, they lose 0.1 and 0.3 and the sum becomes zero; side
        // shots keep their measured components.
        for (size_t i = 0; i < osat.size(); ++i) {
            if (osat[i].sivu) continue;
            const double d = rivit[i].Pituus;
            osat[i].dN -= sN / L * d;
            osat[i].dE -= sE / L * d;
        }
    }
    TPassiTulos t;
    TPassiPiste p;
    auto laajenna = [&t](const TPassiPiste &q) {
        t.MinN = std::min(t.MinN, q.N);
        t.MaxN = std::max(t.MaxN, q.N);
        t.MinE = std::min(t.MinE, q.E);
        t.MaxE = std::max(t.MaxE, q.E);
    };
    for (const Osa &o : osat) {
        const TPassiPiste q{p.N + o.dN, p.E + o.dE};
        laajenna(q);
        if (!o.sivu) {
            // The start is the origin, so the term from the last station back to it is zero and
            // needs no step of its own. Legs of 10 m north, east and south give 0 + 50 + 50 = 100.
            t.Ala += (p.N * q.E - q.N * p.E) / 2.0;
            t.Osat.push_back({p, q, false, std::hypot(q.N, q.E)});
            p = q;
        } else {
            t.Osat.push_back({p, q, true, std::hypot(p.N, p.E)});
        }
    }
    t.Virhe = std::hypot(p.N, p.E);
    return t;
}

std::optional<QByteArray> PassiTiedostoRivi(double kulma, double pituus, double koodi)
{
    QByteArray r;
    const std::pair<double, int> arvot[] = {{kulma, 2}, {pituus, 2}, {koodi, 0}};
    for (const auto &[x, desimaalit] : arvot) {
        if (!std::isfinite(x)) return std::nullopt;
        const QString s = formatFixed(x, desimaalit, 10);
        // 1234567.89 just fills the field; 12345678.90 would take 11 characters and push the later
        // columns out of place.
        if (s.size() > 10) return std::nullopt;
        r += s.toLatin1();
    }
    return r + "\r\n";
}

TPassiLuettu LuePassiRivi(const QByteArray &rivi)
{
    auto arvo = [](const QByteArray &b) { return luku(QString::fromLatin1(b)); };
    const QList<QByteArray> osat = rivi.simplified().split(' ');
    if (osat.size() == 3) return {arvo(osat[0]), arvo(osat[1]), arvo(osat[2])};
    // Full columns leave no blank between them: 90.00 followed by 1234567.89 runs together and
    // gives too few fields, so the raw line is cut by position.
    return {arvo(rivi.mid(0, 10)), arvo(rivi.mid(10, 10)), arvo(rivi.mid(20, 10))};
}

std::vector<TPassiLuettu> LuePassiTiedosto(const QByteArray &tiedosto)
{
    std::vector<TPassiLuettu> r;
    for (QByteArray rivi : tiedosto.split('\n')) {
        while (rivi.endsWith('\r')) rivi.chop(1);
        if (rivi.trimmed().isEmpty()) continue;
        r.push_back(LuePassiRivi(rivi));
    }
    return r;
}

} // namespace vl
