// SPDX-License-Identifier: GPL-3.0-or-later
// Two lanes of SSE2, part of every x86-64: the lane type, its bit operations
// and the batch loop. Included only by trig.cpp, on x86-64; all of it has
// internal linkage.
#pragma once

#include <emmintrin.h>

#include <cstddef>
#include <cstdint>

#include "platform/trig/lanes_scalar.h"
#include "platform/trig/trig_kernels.h"

namespace lumigram::trig_lanes {
namespace {

struct F2 {
  LUMIGRAM_TRIG_INLINE F2() : v(_mm_setzero_pd()) {}
  LUMIGRAM_TRIG_INLINE F2(double d) : v(_mm_set1_pd(d)) {}  // NOLINT: constants convert implicitly
  LUMIGRAM_TRIG_INLINE F2(__m128d m) : v(m) {}              // NOLINT
  static constexpr int kLanes = 2;
  LUMIGRAM_TRIG_INLINE static F2 Load(const double* p) { return _mm_loadu_pd(p); }
  LUMIGRAM_TRIG_INLINE void Store(double* p) const { _mm_storeu_pd(p, v); }
  __m128d v;
};
LUMIGRAM_TRIG_INLINE F2 operator+(F2 a, F2 b) { return _mm_add_pd(a.v, b.v); }
LUMIGRAM_TRIG_INLINE F2 operator-(F2 a, F2 b) { return _mm_sub_pd(a.v, b.v); }
LUMIGRAM_TRIG_INLINE F2 operator*(F2 a, F2 b) { return _mm_mul_pd(a.v, b.v); }

struct Sse2Bits {
  LUMIGRAM_TRIG_INLINE static __m128i N(F2 shifted) { return _mm_castpd_si128(shifted.v); }
  LUMIGRAM_TRIG_INLINE static F2 Select(F2 shifted, F2 odd, F2 even) {
    const __m128i one = _mm_set1_epi64x(1);
    // Equal 32-bit halves: the low one says whether n is odd, the high one
    // is always equal; spread the low one over the lane.
    const __m128i low = _mm_cmpeq_epi32(_mm_and_si128(N(shifted), one), one);
    const __m128d mask = _mm_castsi128_pd(_mm_shuffle_epi32(low, _MM_SHUFFLE(2, 2, 0, 0)));
    return _mm_or_pd(_mm_and_pd(mask, odd.v), _mm_andnot_pd(mask, even.v));
  }
  LUMIGRAM_TRIG_INLINE static int Parity(F2 shifted) {
    const int odd = _mm_movemask_pd(_mm_castsi128_pd(_mm_slli_epi64(N(shifted), 63)));
    return odd == 0 ? 0 : odd == 3 ? 1 : -1;
  }
  LUMIGRAM_TRIG_INLINE static F2 Negate(F2 shifted, F2 v, int k) {
    const __m128i n = _mm_add_epi64(N(shifted), _mm_set1_epi64x(k));
    const __m128i sign = _mm_and_si128(_mm_slli_epi64(n, 62), _mm_set1_epi64x(INT64_MIN));
    return _mm_xor_pd(v.v, _mm_castsi128_pd(sign));
  }
  LUMIGRAM_TRIG_INLINE static F2 Valid(F2 x, F2 v) {
    const __m128d magnitude = _mm_andnot_pd(_mm_set1_pd(-0.0), x.v);
    const __m128d mask = _mm_cmple_pd(magnitude, _mm_set1_pd(kLargest));
    const __m128d nan = _mm_castsi128_pd(_mm_set1_epi64x(kQuietNaN));
    return _mm_or_pd(_mm_and_pd(mask, v.v), _mm_andnot_pd(mask, nan));
  }
};

// sines[k] = Sin(x[k]) and, where cosines is not null, cosines[k] = Cos(x[k]).
void SinCosRunSse2(const double* x, double* sines, double* cosines, std::size_t n) {
  SinCosRunIn<F2, Sse2Bits>(x, sines, cosines, n);
}

}  // namespace
}  // namespace lumigram::trig_lanes
