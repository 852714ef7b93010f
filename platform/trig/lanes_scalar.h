// SPDX-License-Identifier: GPL-3.0-or-later
// One lane: a plain double, on every CPU. The lane of Sin, Cos and SinCos, and
// the tail of the wider lanes' batches. Included by every trig unit, the one
// built for AVX2 too: it uses no inline function of the standard library (an
// AVX2 copy of one could stand in for the program's), and all of it has
// internal linkage.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/trig/trig_kernels.h"

namespace lumigram::trig_lanes {
namespace {

// The bits of a double and back (std::bit_cast is missing from Emscripten's
// C++ library, and std::memcpy's header brings inline functions).
LUMIGRAM_TRIG_INLINE std::uint64_t BitsOf(double d) {
  std::uint64_t u;
  __builtin_memcpy(&u, &d, sizeof u);
  return u;
}
LUMIGRAM_TRIG_INLINE double FromBits(std::uint64_t u) {
  double d;
  __builtin_memcpy(&d, &u, sizeof d);
  return d;
}

constexpr std::uint64_t kSignBit = std::uint64_t{1} << 63;
constexpr std::uint64_t kQuietNaN = 0x7ff8000000000000;

// The choices are bit operations, as in the wider lanes, not branches on the
// quadrant (which the CPU cannot predict).
struct ScalarBits {
  LUMIGRAM_TRIG_INLINE static std::uint64_t N(double shifted) { return BitsOf(shifted); }
  LUMIGRAM_TRIG_INLINE static double Select(double shifted, double odd, double even) {
    const std::uint64_t mask = 0 - (N(shifted) & 1);
    return FromBits((BitsOf(odd) & mask) | (BitsOf(even) & ~mask));
  }
  LUMIGRAM_TRIG_INLINE static int Parity(double shifted) { return static_cast<int>(N(shifted) & 1); }
  LUMIGRAM_TRIG_INLINE static double Negate(double shifted, double v, int k) {
    return FromBits(BitsOf(v) ^ ((N(shifted) + k) << 62 & kSignBit));
  }
  LUMIGRAM_TRIG_INLINE static double Valid(double x, double v) {
    const double magnitude = FromBits(BitsOf(x) & ~kSignBit);
    return magnitude <= kLargest ? v : FromBits(kQuietNaN);
  }
};

// sines[k] = Sin(x[k]) and, where cosines is not null, cosines[k] = Cos(x[k]).
void SinCosRunScalar(const double* x, double* sines, double* cosines, std::size_t n) {
  if (cosines == nullptr) {
    for (std::size_t k = 0; k < n; ++k) sines[k] = SinOnly<double, ScalarBits>(x[k]);
    return;
  }
  for (std::size_t k = 0; k < n; ++k) {
    double s, c;
    SinCos<double, ScalarBits>(x[k], s, c);
    sines[k] = s;
    cosines[k] = c;
  }
}

}  // namespace
}  // namespace lumigram::trig_lanes
