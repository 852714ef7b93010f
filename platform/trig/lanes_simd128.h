// SPDX-License-Identifier: GPL-3.0-or-later
// Two lanes of WebAssembly's 128-bit SIMD (a build with -msimd128, as the
// web page's): the lane type, its bit operations and the batch loop.
// Included only by trig.cpp, in such a build; all of it has internal
// linkage.
#pragma once

#include <wasm_simd128.h>

#include <cstddef>
#include <cstdint>

#include "platform/trig/lanes_scalar.h"
#include "platform/trig/trig_kernels.h"

namespace lumigram::trig_lanes {
namespace {

struct W2 {
  LUMIGRAM_TRIG_INLINE W2() : v(wasm_f64x2_splat(0.0)) {}
  LUMIGRAM_TRIG_INLINE W2(double d) : v(wasm_f64x2_splat(d)) {}  // NOLINT: constants convert implicitly
  LUMIGRAM_TRIG_INLINE W2(v128_t m) : v(m) {}                    // NOLINT
  static constexpr int kLanes = 2;
  LUMIGRAM_TRIG_INLINE static W2 Load(const double* p) { return wasm_v128_load(p); }
  LUMIGRAM_TRIG_INLINE void Store(double* p) const { wasm_v128_store(p, v); }
  v128_t v;
};
LUMIGRAM_TRIG_INLINE W2 operator+(W2 a, W2 b) { return wasm_f64x2_add(a.v, b.v); }
LUMIGRAM_TRIG_INLINE W2 operator-(W2 a, W2 b) { return wasm_f64x2_sub(a.v, b.v); }
LUMIGRAM_TRIG_INLINE W2 operator*(W2 a, W2 b) { return wasm_f64x2_mul(a.v, b.v); }

struct Simd128Bits {
  // The shifted sum's bits: n in the low ones.
  LUMIGRAM_TRIG_INLINE static v128_t N(W2 shifted) { return shifted.v; }
  LUMIGRAM_TRIG_INLINE static W2 Select(W2 shifted, W2 odd, W2 even) {
    // Bit 0 of n moved to the top and spread over the lane.
    const v128_t mask = wasm_i64x2_shr(wasm_i64x2_shl(N(shifted), 63), 63);
    return wasm_v128_bitselect(odd.v, even.v, mask);
  }
  LUMIGRAM_TRIG_INLINE static int Parity(W2 shifted) {
    const int odd = static_cast<int>(wasm_i64x2_bitmask(wasm_i64x2_shl(N(shifted), 63)));
    return odd == 0 ? 0 : odd == 3 ? 1 : -1;
  }
  LUMIGRAM_TRIG_INLINE static W2 Negate(W2 shifted, W2 v, int k) {
    const v128_t n = wasm_i64x2_add(N(shifted), wasm_i64x2_splat(k));
    const v128_t sign = wasm_v128_and(wasm_i64x2_shl(n, 62), wasm_i64x2_splat(INT64_MIN));
    return wasm_v128_xor(v.v, sign);
  }
  LUMIGRAM_TRIG_INLINE static W2 Valid(W2 x, W2 v) {
    const v128_t magnitude = wasm_v128_andnot(x.v, wasm_f64x2_splat(-0.0));
    const v128_t mask = wasm_f64x2_le(magnitude, wasm_f64x2_splat(kLargest));
    return wasm_v128_bitselect(v.v, wasm_i64x2_splat(static_cast<std::int64_t>(kQuietNaN)), mask);
  }
};

// sines[k] = Sin(x[k]) and, where cosines is not null, cosines[k] = Cos(x[k]).
void SinCosRunSimd128(const double* x, double* sines, double* cosines, std::size_t n) {
  SinCosRunIn<W2, Simd128Bits>(x, sines, cosines, n);
}

}  // namespace
}  // namespace lumigram::trig_lanes
