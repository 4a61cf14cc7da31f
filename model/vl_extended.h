#pragma once
// The 80-bit extended real of the map and layer files, converted field by field
// (sign, 15-bit biased exponent, 64-bit significand with its explicit integer bit).
#include <array>
#include <cstdint>

namespace vl {

using ExtendedBytes = std::array<uint8_t, 10>;

// The ten little-endian bytes of x: significand (8 bytes), then sign and exponent (2 bytes).
// Exact for every long double of the x86-64 format; NaN is written as the quiet NaN of its sign.
ExtendedBytes extendedToBytes(long double x);

// The value of ten bytes; unnormal encodings are read by their mathematical value,
// any NaN as a quiet NaN of its sign.
long double extendedFromBytes(const uint8_t *bytes);
inline long double extendedFromBytes(const ExtendedBytes &b) { return extendedFromBytes(b.data()); }

} // namespace vl
