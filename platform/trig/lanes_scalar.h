// SPDX-License-Identifier: GPL-3.0-or-later
// One lane: a plain double, on every CPU. The lane of Sin, Cos and SinCos, and
// the tail of the wider lanes' batches, whose loop is here too. Included by every trig unit, the one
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

// The batch loop of a wider lane type F (F::kLanes doubles, F::Load,
// F::Store) with its bit operations Bits: kInFlight vectors side by side,
// then one, then the scalar lane for the rest.
constexpr int kInFlight = 2;
template <class F, class Bits>
LUMIGRAM_TRIG_INLINE void SinCosRunIn(const double* x, double* sines, double* cosines, std::size_t n) {
  using Fs = InFlight<F, kInFlight>;
  using FsBits = InFlightBits<F, kInFlight, Bits>;
  constexpr std::size_t kStep = F::kLanes * kInFlight;
  std::size_t k = 0;
  if (cosines == nullptr) {
    for (; k + kStep <= n; k += kStep) {
      Fs in;
      for (int m = 0; m < kInFlight; ++m) in.v[m] = F::Load(x + k + F::kLanes * m);
      const Fs s = SinOnly<Fs, FsBits>(in);
      for (int m = 0; m < kInFlight; ++m) s.v[m].Store(sines + k + F::kLanes * m);
    }
  }
  for (; k + kStep <= n; k += kStep) {
    Fs in, s, c;
    for (int m = 0; m < kInFlight; ++m) in.v[m] = F::Load(x + k + F::kLanes * m);
    SinCos<Fs, FsBits>(in, s, c);
    for (int m = 0; m < kInFlight; ++m) {
      s.v[m].Store(sines + k + F::kLanes * m);
      if (cosines != nullptr) c.v[m].Store(cosines + k + F::kLanes * m);
    }
  }
  for (; k + F::kLanes <= n; k += F::kLanes) {
    F s = 0.0, c = 0.0;
    SinCos<F, Bits>(F::Load(x + k), s, c);
    s.Store(sines + k);
    if (cosines != nullptr) c.Store(cosines + k);
  }
  SinCosRunScalar(x + k, sines + k, cosines != nullptr ? cosines + k : nullptr, n - k);
}

}  // namespace
}  // namespace lumigram::trig_lanes
