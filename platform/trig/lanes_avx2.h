// SPDX-License-Identifier: GPL-3.0-or-later
// Four lanes of AVX2: the lane type, its bit operations and the batch loop.
// Included only by trig_avx2.cpp, the one unit built with -mavx2 (never with
// FMA); all of it has internal linkage.
#pragma once

#include <immintrin.h>

#include <cstddef>
#include <cstdint>

#include "platform/trig/lanes_scalar.h"
#include "platform/trig/trig_kernels.h"

namespace lumigram::trig_lanes {
namespace {

struct F4 {
  LUMIGRAM_TRIG_INLINE F4() : v(_mm256_setzero_pd()) {}
  LUMIGRAM_TRIG_INLINE F4(double d) : v(_mm256_set1_pd(d)) {}  // NOLINT: constants convert implicitly
  LUMIGRAM_TRIG_INLINE F4(__m256d m) : v(m) {}                 // NOLINT
  static constexpr int kLanes = 4;
  LUMIGRAM_TRIG_INLINE static F4 Load(const double* p) { return _mm256_loadu_pd(p); }
  LUMIGRAM_TRIG_INLINE void Store(double* p) const { _mm256_storeu_pd(p, v); }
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
    const __m256d nan = _mm256_castsi256_pd(_mm256_set1_epi64x(kQuietNaN));
    return _mm256_blendv_pd(nan, v.v, mask);
  }
};

// sines[k] = Sin(x[k]) and, where cosines is not null, cosines[k] = Cos(x[k]).
void SinCosRunAvx2Lanes(const double* x, double* sines, double* cosines, std::size_t n) {
  SinCosRunIn<F4, Avx2Bits>(x, sines, cosines, n);
}

}  // namespace
}  // namespace lumigram::trig_lanes
