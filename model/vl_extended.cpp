/*
 * Converts long double values to and from the ten-byte extended format. The portable pair builds
 * and reads the fields by arithmetic, so it depends on neither the byte order nor the memory
 * layout of the machine. The other four functions copy the bytes directly where the layout matches
 * and turn to the portable pair for encodings that need normalizing, such as NaN.
 */
#include "model/vl_extended.h"

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>

namespace vl {
namespace {

constexpr int kBias = 16383;
constexpr int kSubnormalShift = kBias + 62; // a subnormal is significand * 2^-(bias + 62)
constexpr uint64_t kIntegerBit = uint64_t(1) << 63;

} // namespace

ExtendedBytes extendedToBytesPortable(long double x)
{
    const bool negative = std::signbit(x);
    uint64_t significand = 0;
    unsigned exponent = 0;
    if (std::isnan(x)) {
        exponent = 0x7FFF;
        // The integer bit and the bit below it together mark a quiet NaN; the payload of the
        // original is dropped and only its sign is kept.
        significand = kIntegerBit | (kIntegerBit >> 1);
    } else if (std::isinf(x)) {
        exponent = 0x7FFF;
        significand = kIntegerBit;
    } else if (x != 0) {
        const long double a = std::fabs(x);
        int e = 0;
        const long double m = std::frexp(a, &e); // a = m * 2^e, 0.5 <= m < 1
        // The format's significand lies in [1, 2) while frexp gives [0.5, 1), hence the -1: for
        // 1.0, m = 0.5 and e = 1, so biased is 16383 and the significand 2^63.
        const int biased = e + kBias - 1;
        if (biased >= 1) {
            exponent = unsigned(biased);
            significand = uint64_t(std::ldexp(m, 64));
        } else {
            // Below the normal range the exponent field stays 0 and the value is scaled directly,
            // so 2^-16445 is stored as significand 1.
            significand = uint64_t(std::ldexp(a, kSubnormalShift));
        }
    }
    ExtendedBytes b{};
    for (int i = 0; i < 8; ++i)
        b[size_t(i)] = uint8_t(significand >> (8 * i));
    const unsigned se = exponent | (negative ? 0x8000u : 0u);
    b[8] = uint8_t(se & 0xFF);
    b[9] = uint8_t(se >> 8);
    return b;
}

long double extendedFromBytesPortable(const uint8_t *bytes)
{
    uint64_t significand = 0;
    for (int i = 7; i >= 0; --i)
        significand = (significand << 8) | bytes[i];
    const unsigned se = unsigned(bytes[8]) | (unsigned(bytes[9]) << 8);
    const bool negative = (se & 0x8000u) != 0;
    const int exponent = int(se & 0x7FFFu);
    long double v;
    if (exponent == 0x7FFF) {
        // The integer bit is ignored here, so infinity is recognized with or without it.
        if ((significand & ~kIntegerBit) == 0)
            v = HUGE_VALL;
        else
            v = std::nanl("");
    } else if (exponent == 0) {
        v = std::ldexp(static_cast<long double>(significand), -kSubnormalShift);
    } else {
        // The significand is taken as a whole number, hence the extra 63: exponent 16383 with
        // significand 2^63 gives 2^0 = 1.
        v = std::ldexp(static_cast<long double>(significand), exponent - kBias - 63);
    }
    // Applied last so that negative zero and the sign of a NaN survive too.
    return std::copysign(v, negative ? -1.0L : 1.0L);
}

namespace {

constexpr bool kX87 = extendedFastPath();

} // namespace

void extendedStore(const long double &x, uint8_t *out)
{
    if constexpr (kX87) {
        // The bytes are examined through a pointer, so x is not loaded as a floating-point value
        // before the copy.
        const uint8_t *p = reinterpret_cast<const uint8_t *>(&x);
        if (extendedCanonical(p)) [[likely]] {
            std::memcpy(out, p, 10);
            return;
        }
    }
    const ExtendedBytes b = extendedToBytesPortable(x);
    std::memcpy(out, b.data(), 10);
}

void extendedLoad(const uint8_t *in, long double &x)
{
    if constexpr (kX87) {
        if (extendedCanonical(in)) [[likely]] {
            // Writes only the ten value bytes; any padding in x keeps its old content.
            std::memcpy(&x, in, 10);
            return;
        }
    }
    x = extendedFromBytesPortable(in);
}

ExtendedBytes extendedToBytes(long double x)
{
    if constexpr (kX87) {
        // The portable codec writes one quiet NaN per sign; the other values are their own bytes.
        if (x != x) [[unlikely]]
            return extendedToBytesPortable(x);
        ExtendedBytes b;
        std::memcpy(b.data(), &x, 10);
        return b;
    } else {
        return extendedToBytesPortable(x);
    }
}

long double extendedFromBytes(const uint8_t *bytes)
{
    if constexpr (kX87) {
        const unsigned se = unsigned(bytes[8]) | (unsigned(bytes[9]) << 8);
        const unsigned exponent = se & 0x7FFFu;
        // An explicit integer bit that matches the exponent is the normal encoding; the
        // others (unnormals, pseudo-denormals, NaN, infinity) go by value through the portable codec.
        const bool integerBit = (bytes[7] & 0x80) != 0;
        // Infinity also takes the portable way here, whereas extendedLoad copies its canonical
        // form directly; the value is the same.
        if (exponent == 0x7FFF || integerBit != (exponent != 0)) [[unlikely]]
            return extendedFromBytesPortable(bytes);
        long double v = 0;
        std::memcpy(&v, bytes, 10);
        return v;
    } else {
        return extendedFromBytesPortable(bytes);
    }
}

} // namespace vl
