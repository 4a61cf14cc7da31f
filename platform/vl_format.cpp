/*
 * Turns extended-precision numbers into text and back without depending on the locale's decimal
 * separator. Both formatters obtain a rounded digit string and a decimal exponent from one helper
 * and then place the point themselves. The parser checks the syntax by hand, builds a normalized
 * ASCII copy and leaves only the conversion to the standard library.
 */
#include "platform/vl_format.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

namespace vl {
namespace {

// The decimal digits of finite |x| rounded to `significant` digits, trailing zeros dropped:
// x = 0.d1d2... * 10^exponent. Returns false for zero.
bool decimalDigits(long double x, int significant, std::string &digits, int &exponent)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*Le", significant - 1, std::fabs(x)); // d.ddd...e±XX
    digits.clear();
    const char *p = buf;
    // Only digits are collected, so whatever separator snprintf writes is skipped.
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            digits.push_back(*p);
    if (*p != 'e')
        return false;
    // The printed exponent belongs to d.ddd, one place off from 0.ddd: 125 prints as 1.25e+02 and
    // gives digits "125" with exponent 3.
    exponent = std::atoi(p + 1) + 1;
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
    // Zero has lost all its digits to the loop above, which is how it is recognized.
    return !digits.empty();
}

QString nonFinite(long double x)
{
    if (std::isnan(x))
        return QStringLiteral("NAN");
    return x < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

} // namespace

QString formatFixed(long double x, int decimals, int width)
{
    if (decimals < 0)
        decimals = 0;
    if (decimals > 18)
        decimals = 18;
    QString out;
    if (!std::isfinite(x)) {
        out = nonFinite(x);
    } else {
        std::string digits;
        int exponent = 0;
        std::string intPart = "0";
        std::string frac(size_t(decimals), '0');
        bool nonZero = false;
        if (decimalDigits(x, 18, digits, exponent)) {
            // Keep exponent + decimals digits and round half away from zero on the next one.
            const int keep = exponent + decimals;
            // With a negative count the value lies below half of the last decimal and stays zero:
            // 0.001 at one decimal has exponent -2, so keep is -1.
            if (keep >= 0) {
                std::string kept = digits.substr(0, size_t(std::min<int>(keep, int(digits.size()))));
                kept.resize(size_t(keep), '0');
                // For 2.345 at two decimals keep is 3: "234" is kept, the next digit is 5, and the
                // result is 2.35.
                const bool roundUp = keep < int(digits.size()) && digits[size_t(keep)] >= '5';
                if (roundUp) {
                    int i = keep - 1;
                    // Carries through trailing nines. 9.99 at one decimal keeps "99", which turns
                    // to "00" and gains a leading 1, giving 10.0.
                    while (i >= 0 && kept[size_t(i)] == '9')
                        kept[size_t(i--)] = '0';
                    if (i >= 0)
                        ++kept[size_t(i)];
                    else
                        kept.insert(kept.begin(), '1');
                }
                // Ensures at least one digit before the point: 0.06 at one decimal rounds to "1",
                // is padded to "01" and gives 0.1.
                if (int(kept.size()) < decimals + 1)
                    kept.insert(kept.begin(), size_t(decimals + 1 - int(kept.size())), '0');
                intPart = kept.substr(0, kept.size() - size_t(decimals));
                frac = kept.substr(kept.size() - size_t(decimals));
                nonZero = kept.find_first_not_of('0') != std::string::npos;
            }
        }
        std::string s;
        // The sign depends on the rounded digits, so -0.001 at one decimal prints 0.0 without a
        // minus.
        if (nonZero && x < 0)
            s.push_back('-');
        s += intPart;
        if (decimals > 0) {
            s.push_back('.');
            s += frac;
        }
        out = QString::fromLatin1(s.data(), qsizetype(s.size()));
    }
    // The width is a minimum; longer text is never cut.
    if (out.size() < width)
        out.prepend(QString(width - out.size(), QLatin1Char(' ')));
    return out;
}

QString formatGeneral(long double x)
{
    if (!std::isfinite(x))
        return nonFinite(x);
    std::string digits;
    int exponent = 0;
    if (!decimalDigits(x, 15, digits, exponent))
        return QStringLiteral("0");
    std::string s = x < 0 ? "-" : "";
    // Plain notation covers exponents -3 to 15: 0.0001 stays as it is, while 0.00001 becomes 1E-5
    // and 1 followed by fifteen zeros becomes 1E15.
    if (exponent > 15 || exponent < -3) {
        s.push_back(digits[0]);
        if (digits.size() > 1) {
            s.push_back('.');
            s += digits.substr(1);
        }
        s += "E" + std::to_string(exponent - 1);
    } else if (exponent <= 0) {
        s += "0." + std::string(size_t(-exponent), '0') + digits;
    } else {
        // Integers get back the zeros that were stripped: 1200 has digits "12" and exponent 4, so
        // two zeros are appended.
        if (int(digits.size()) <= exponent) {
            s += digits + std::string(size_t(exponent - int(digits.size())), '0');
        } else {
            s += digits.substr(0, size_t(exponent)) + "." + digits.substr(size_t(exponent));
        }
    }
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

bool parseFloat(const QString &text, long double &out)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    std::string s;
    s.reserve(size_t(t.size()));
    int i = 0;
    const int n = int(t.size());
    // Reading past the end yields 0, which matches no accepted character, so the steps below need
    // no bounds checks.
    auto ch = [&](int k) { return k < n ? t.at(k).unicode() : char16_t(0); };
    // Copies a run of digits; true when there was at least one.
    auto digitRun = [&] {
        bool any = false;
        while (ch(i) >= '0' && ch(i) <= '9') {
            s.push_back(char(ch(i++)));
            any = true;
        }
        return any;
    };
    // A leading plus is accepted but not copied, because from_chars rejects it.
    if (ch(i) == '+' || ch(i) == '-') {
        if (ch(i) == '-')
            s.push_back('-');
        ++i;
    }
    bool digitsSeen = digitRun();
    if (ch(i) == '.') {
        s.push_back('.');
        ++i;
        if (digitRun())
            digitsSeen = true;
    }
    // Digits on one side of the point are enough: "5." and ".5" pass, a lone "." or "-" does not.
    if (!digitsSeen)
        return false;
    if (ch(i) == 'e' || ch(i) == 'E') {
        s.push_back('e');
        ++i;
        if (ch(i) == '+' || ch(i) == '-')
            s.push_back(char(ch(i++)));
        if (!digitRun())
            return false;
    }
    // Anything left over, as in "12abc", rejects the whole text.
    if (i != n)
        return false;
    long double v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size())
        return false; // also a value beyond the range of the extended type
    // Written only on success, so the caller's value survives a failed parse.
    out = v;
    return true;
}

} // namespace vl
