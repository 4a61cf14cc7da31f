// Numbers as text with a point, whatever the locale.
#include "platform/vl_format.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <cmath>
#include <limits>

TEST(Format, FixedNotation)
{
    const long double inf = std::numeric_limits<long double>::infinity();
    // The width is a minimum filled with blanks on the left: 3.14159 at 2 decimals gives four
    // characters, so 8 blanks bring it to 12. Rounding can add a digit, as when 999.96 at 1
    // decimal becomes 1000.0 and exactly fills its width of 6.
    const struct {
        long double x;
        int decimals, width;
        const char *want;
    } cases[] = {
        {3.14159L, 2, 12, "        3.14"},
        {2.675L, 2, 0, "2.68"},    // 18 digits hide the binary error of the extended value
        {2.675, 2, 0, "2.67"},     // the double lies visibly below 2.675
        {0.125L, 2, 0, "0.13"},    // half away from zero
        {-0.125L, 2, 0, "-0.13"},
        {2.5L, 0, 0, "3"},
        {0.5L, 0, 0, "1"},
        {0.4L, 0, 0, "0"},
        {-0.001L, 2, 0, "0.00"},   // no "-0.00"
        {-0.0L, 1, 0, "0.0"},
        {9.995L, 2, 0, "10.00"},
        {999.96L, 1, 6, "1000.0"},
        {1234567.891L, 3, 4, "1234567.891"}, // never cut to the width
        {0.00004L, 2, 0, "0.00"},
        {1e20L, 1, 0, "100000000000000000000.0"},
        {7000000.25L, 2, 0, "7000000.25"},
        {std::nanl(""), 2, 5, "  NAN"},
        {inf, 2, 0, "INF"},
        {-inf, 2, 0, "-INF"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(vl::formatFixed(c.x, c.decimals, c.width), QString::fromLatin1(c.want)) << c.want;
}

TEST(Format, GeneralNotation)
{
    // The rows pin down both switches to exponent form: 0.0001 and 1e14 are still written out,
    // 0.00001 and 1e15 are not. One third shows the limit of 15 significant digits, which also
    // hides the binary error of the double 0.1.
    const struct {
        long double x;
        const char *want;
    } cases[] = {
        {0, "0"},        {1.5L, "1.5"},     {-2, "-2"},          {0.0001L, "0.0001"},
        {0.00001L, "1E-5"}, {1.5e-5L, "1.5E-5"}, {1e14L, "100000000000000"}, {1e15L, "1E15"},
        {123.456L, "123.456"}, {0.1, "0.1"}, {1.0L / 3, "0.333333333333333"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(vl::formatGeneral(c.x), QString::fromLatin1(c.want)) << c.want;
}

TEST(Format, ParsingTakesOnlyWholeNumbersWithAPoint)
{
    QLocale::setDefault(QLocale(QLocale::Finnish)); // the system locale must not matter
    const struct {
        const char *text;
        bool ok;
        long double v;
    } cases[] = {
        {"1.5", true, 1.5L},  {" -2 ", true, -2}, {"+3.", true, 3},     {".5", true, 0.5L},
        {"1e3", true, 1000},  {"2.5E-1", true, 0.25L},                 {"1,5", false, 0},
        {"", false, 0},       {".", false, 0},    {"1e", false, 0},     {"abc", false, 0},
        {"1.5x", false, 0},   {"1 2", false, 0},  {"1e99999", false, 0}, {"nan", false, 0},
    };
    for (const auto &c : cases) {
        // A value that is in no row, so the check below also shows that a failed parse leaves the
        // caller's variable as it was.
        long double v = -7;
        EXPECT_EQ(vl::parseFloat(QString::fromLatin1(c.text), v), c.ok) << c.text;
        EXPECT_EQ(v, c.ok ? c.v : -7) << c.text;
    }
    // The default locale belongs to the whole process, so without this the tests that run later
    // would see the Finnish one.
    QLocale::setDefault(QLocale::c());
}
