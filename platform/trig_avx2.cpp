// SPDX-License-Identifier: GPL-3.0-or-later
// The four-lane (AVX2) form of the batch sine and cosine. This file alone is
// built with -mavx2 (never with FMA), and platform/trig.cpp calls it only
// where the CPU has AVX2. It includes nothing but the intrinsics and the
// internal lane template, so no AVX2 copy of a shared inline function can
// reach the rest of the program. Empty off x86-64.
#if defined(__x86_64__) || defined(_M_X64)
#include <immintrin.h>

#include <cstddef>
#include <cstdint>

#include "platform/trig_lanes.h"

namespace lumigram::trig_lanes {

void SinCosRunAvx2(const double* x, double* sines, double* cosines, std::size_t n);

namespace {

struct F4 {
  LUMIGRAM_TRIG_INLINE F4() : v(_mm256_setzero_pd()) {}
  LUMIGRAM_TRIG_INLINE F4(double d) : v(_mm256_set1_pd(d)) {}  // NOLINT: constants convert implicitly
  LUMIGRAM_TRIG_INLINE F4(__m256d m) : v(m) {}                 // NOLINT
  __m256d v;
};
LUMIGRAM_TRIG_INLINE F4 operator+(F4 a, F4 b) { return _mm256_add_pd(a.v, b.v); }
LUMIGRAM_TRIG_INLINE F4 operator-(F4 a, F4 b) { return _mm256_sub_pd(a.v, b.v); }
LUMIGRAM_TRIG_INLINE F4 operator*(F4 a, F4 b) { return _mm256_mul_pd(a.v, b.v); }

struct Avx2Bits {
  LUMIGRAM_TRIG_INLINE static __m256i N(F4 shifted) { return _mm256_castpd_si256(shifted.v); }
  LUMIGRAM_TRIG_INLINE static F4 Select(F4 shifted, F4 odd, F4 even) {
    const __m256i one = _mm256_set1_epi64x(1);
    const __m256d mask = _mm256_castsi256_pd(_mm256_cmpeq_epi64(_mm256_and_si256(N(shifted), one), one));
    return _mm256_blendv_pd(even.v, odd.v, mask);
  }
  LUMIGRAM_TRIG_INLINE static F4 Negate(F4 shifted, F4 v, int k) {
    const __m256i n = _mm256_add_epi64(N(shifted), _mm256_set1_epi64x(k));
    const __m256i sign = _mm256_and_si256(_mm256_slli_epi64(n, 62), _mm256_set1_epi64x(INT64_MIN));
    return _mm256_xor_pd(v.v, _mm256_castsi256_pd(sign));
  }
  LUMIGRAM_TRIG_INLINE static int Parity(F4 shifted) {
    const int odd = _mm256_movemask_pd(_mm256_castsi256_pd(_mm256_slli_epi64(N(shifted), 63)));
    return odd == 0 ? 0 : odd == 0xf ? 1 : -1;
  }
  LUMIGRAM_TRIG_INLINE static F4 Valid(F4 x, F4 v) {
    const __m256d magnitude = _mm256_andnot_pd(_mm256_set1_pd(-0.0), x.v);
    const __m256d mask = _mm256_cmp_pd(magnitude, _mm256_set1_pd(kLargest), _CMP_LE_OQ);
    const __m256d nan = _mm256_castsi256_pd(_mm256_set1_epi64x(0x7ff8000000000000));
    return _mm256_blendv_pd(nan, v.v, mask);
  }
};

// The scalar lane for the tail, the same operations once more: trig.cpp's
// is not called from here, so that nothing it shares is built for AVX2.
struct ScalarBits {
  LUMIGRAM_TRIG_INLINE static std::uint64_t N(double shifted) {
    return static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_castpd_si128(_mm_set_sd(shifted))));
  }
  LUMIGRAM_TRIG_INLINE static double Select(double shifted, double odd, double even) { return (N(shifted) & 1) != 0 ? odd : even; }
  LUMIGRAM_TRIG_INLINE static int Parity(double shifted) { return static_cast<int>(N(shifted) & 1); }
  LUMIGRAM_TRIG_INLINE static double Negate(double shifted, double v, int k) { return ((N(shifted) + k) & 2) != 0 ? -v : v; }
  LUMIGRAM_TRIG_INLINE static double Valid(double x, double v) {
    const double magnitude = x < 0 ? -x : x;
    return magnitude <= kLargest ? v : _mm_cvtsd_f64(_mm_castsi128_pd(_mm_set1_epi64x(0x7ff8000000000000)));
  }
};

}  // namespace

// Vectors computed side by side.
constexpr int kInFlight = 2;
using F4s = InFlight<F4, kInFlight>;

void SinCosRunAvx2(const double* x, double* sines, double* cosines, std::size_t n) {
  std::size_t k = 0;
  if (cosines == nullptr) {
    for (; k + 4 * kInFlight <= n; k += 4 * kInFlight) {
      F4s in;
      for (int m = 0; m < kInFlight; ++m) in.v[m] = _mm256_loadu_pd(x + k + 4 * m);
      const F4s s = SinOnly<F4s, InFlightBits<F4, kInFlight, Avx2Bits>>(in);
      for (int m = 0; m < kInFlight; ++m) _mm256_storeu_pd(sines + k + 4 * m, s.v[m].v);
    }
  }
  for (; k + 4 * kInFlight <= n; k += 4 * kInFlight) {
    F4s in, s, c;
    for (int m = 0; m < kInFlight; ++m) in.v[m] = _mm256_loadu_pd(x + k + 4 * m);
    SinCos<F4s, InFlightBits<F4, kInFlight, Avx2Bits>>(in, s, c);
    for (int m = 0; m < kInFlight; ++m) {
      _mm256_storeu_pd(sines + k + 4 * m, s.v[m].v);
      if (cosines != nullptr) _mm256_storeu_pd(cosines + k + 4 * m, c.v[m].v);
    }
  }
  for (; k + 4 <= n; k += 4) {
    F4 s = 0.0, c = 0.0;
    SinCos<F4, Avx2Bits>(_mm256_loadu_pd(x + k), s, c);
    _mm256_storeu_pd(sines + k, s.v);
    if (cosines != nullptr) _mm256_storeu_pd(cosines + k, c.v);
  }
  for (; k < n; ++k) {
    double s, c;
    SinCos<double, ScalarBits>(x[k], s, c);
    sines[k] = s;
    if (cosines != nullptr) cosines[k] = c;
  }
}

}  // namespace lumigram::trig_lanes
#endif
