#pragma once
// The 80-bit extended real of the map and layer files, converted field by field
// (sign, 15-bit biased exponent, 64-bit significand with its explicit integer bit).
#include <array>
#include <cstdint>
#include <cstring>
#include <limits>

namespace vl {

using ExtendedBytes = std::array<uint8_t, 10>;

// The portable codec (sign, exponent and significand by arithmetic) and, where long double is
// the x87 80-bit format, a fast path that copies the ten bytes; extendedToBytes and
// extendedFromBytes take the fast path when it exists. Both give the same bytes and values.
#if defined(__x86_64__) || defined(__i386__)
#define VL_EXTENDED_X87 1
#else
#define VL_EXTENDED_X87 0
#endif

ExtendedBytes extendedToBytesPortable(long double x);
long double extendedFromBytesPortable(const uint8_t *bytes);
// False where there is no fast path (the portable codec is then used).
constexpr bool extendedFastPath()
{
    return VL_EXTENDED_X87 && std::numeric_limits<long double>::digits == 64
           && std::numeric_limits<long double>::max_exponent == 16384 && sizeof(long double) >= 10;
}

// The same conversions between memory and memory: the ten bytes of x into out, and the value
// of in into x. On the fast path a canonical value is copied without passing through the
// floating-point unit.
void extendedStore(const long double &x, uint8_t *out);
void extendedLoad(const uint8_t *in, long double &x);

// True when the ten bytes at p are an encoding the processor itself produces for a value that
// is not NaN: an integer bit that matches the exponent, or infinity.
inline bool extendedCanonical(const uint8_t *p)
{
    const unsigned exponent = (unsigned(p[8]) | (unsigned(p[9]) << 8)) & 0x7FFFu;
    uint64_t significand;
    std::memcpy(&significand, p, 8);
    constexpr uint64_t integerBit = uint64_t(1) << 63;
    if (exponent == 0x7FFF)
        return significand == integerBit;
    return ((significand & integerBit) != 0) == (exponent != 0);
}

// The ten little-endian bytes of x: significand (8 bytes), then sign and exponent (2 bytes).
// Exact for every long double of the x86-64 format; NaN is written as the quiet NaN of its sign.
ExtendedBytes extendedToBytes(long double x);

// The value of ten bytes; unnormal encodings are read by their mathematical value,
// any NaN as a quiet NaN of its sign.
long double extendedFromBytes(const uint8_t *bytes);
inline long double extendedFromBytes(const ExtendedBytes &b) { return extendedFromBytes(b.data()); }

} // namespace vl
