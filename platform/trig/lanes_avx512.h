// SPDX-License-Identifier: GPL-3.0-or-later
// Eight lanes of AVX-512 (the foundation set alone): the lane type, its bit
// operations and the batch loop. Included only by trig_avx512.cpp, the one
// unit built with -mavx512f; contraction is off for the whole build, so no
// fused multiply-add stands in for a multiplication and an addition. All of
// it has internal linkage.
#pragma once

#include <immintrin.h>

#include <cstddef>
#include <cstdint>

#include "platform/trig/lanes_scalar.h"
#include "platform/trig/trig_kernels.h"

namespace lumigram::trig_lanes {
namespace {

struct F8 {
  LUMIGRAM_TRIG_INLINE F8() : v(_mm512_setzero_pd()) {}
  LUMIGRAM_TRIG_INLINE F8(double d) : v(_mm512_set1_pd(d)) {}  // NOLINT: constants convert implicitly
  LUMIGRAM_TRIG_INLINE F8(__m512d m) : v(m) {}                 // NOLINT
  static constexpr int kLanes = 8;
  LUMIGRAM_TRIG_INLINE static F8 Load(const double* p) { return _mm512_loadu_pd(p); }
  LUMIGRAM_TRIG_INLINE void Store(double* p) const { _mm512_storeu_pd(p, v); }
  __m512d v;
};
LUMIGRAM_TRIG_INLINE F8 operator+(F8 a, F8 b) { return _mm512_add_pd(a.v, b.v); }
LUMIGRAM_TRIG_INLINE F8 operator-(F8 a, F8 b) { return _mm512_sub_pd(a.v, b.v); }
LUMIGRAM_TRIG_INLINE F8 operator*(F8 a, F8 b) { return _mm512_mul_pd(a.v, b.v); }

// The bitwise operations on doubles are integer ones here: those on __m512d
// belong to AVX-512DQ, which not every AVX-512 CPU has.
struct Avx512Bits {
  LUMIGRAM_TRIG_INLINE static __m512i N(F8 shifted) { return _mm512_castpd_si512(shifted.v); }
  LUMIGRAM_TRIG_INLINE static __mmask8 Odd(F8 shifted) {
    return _mm512_test_epi64_mask(N(shifted), _mm512_set1_epi64(1));
  }
  LUMIGRAM_TRIG_INLINE static F8 Select(F8 shifted, F8 odd, F8 even) {
    return _mm512_mask_blend_pd(Odd(shifted), even.v, odd.v);
  }
  LUMIGRAM_TRIG_INLINE static F8 Negate(F8 shifted, F8 v, int k) {
    const __m512i n = _mm512_add_epi64(N(shifted), _mm512_set1_epi64(k));
    const __m512i sign = _mm512_and_si512(_mm512_slli_epi64(n, 62), _mm512_set1_epi64(INT64_MIN));
    return _mm512_castsi512_pd(_mm512_xor_si512(_mm512_castpd_si512(v.v), sign));
  }
  LUMIGRAM_TRIG_INLINE static int Parity(F8 shifted) {
    const unsigned odd = Odd(shifted);
    return odd == 0 ? 0 : odd == 0xff ? 1 : -1;
  }
  LUMIGRAM_TRIG_INLINE static F8 Valid(F8 x, F8 v) {
    const __m512d magnitude =
        _mm512_castsi512_pd(_mm512_and_si512(_mm512_castpd_si512(x.v), _mm512_set1_epi64(INT64_MAX)));
    const __mmask8 inside = _mm512_cmp_pd_mask(magnitude, _mm512_set1_pd(kLargest), _CMP_LE_OQ);
    const __m512d nan = _mm512_castsi512_pd(_mm512_set1_epi64(kQuietNaN));
    return _mm512_mask_blend_pd(inside, nan, v.v);
  }
};

// sines[k] = Sin(x[k]) and, where cosines is not null, cosines[k] = Cos(x[k]).
void SinCosRunAvx512Lanes(const double* x, double* sines, double* cosines, std::size_t n) {
  SinCosRunIn<F8, Avx512Bits>(x, sines, cosines, n);
}

}  // namespace
}  // namespace lumigram::trig_lanes
