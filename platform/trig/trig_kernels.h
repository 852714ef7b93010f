// SPDX-License-Identifier: GPL-3.0-or-later
// The sine and cosine of trig.h written once for every lane width: a template
// over a lane type D that offers +, -, * (each one IEEE operation, rounded to
// nearest) and the few bit operations of the struct Bits<D>. Every lane type
// runs the very same operations in the very same order, so a lane gives the
// bits the scalar code gives. The lane types, one header per width:
// lanes_scalar.h, lanes_sse2.h, lanes_avx2.h, lanes_avx512.h, lanes_simd128.h.
// Included only by those; all of it has internal linkage, so the copy
// compiled for AVX2 never stands in for another.
#pragma once

// Every step is inlined into the batch loops: a call in between would keep
// the vectors in memory and the chains from overlapping.
#if defined(__GNUC__)
#define LUMIGRAM_TRIG_INLINE inline __attribute__((always_inline))
#else
#define LUMIGRAM_TRIG_INLINE inline
#endif

namespace lumigram::trig_lanes {
namespace {

// pi/2 cut into three 33-bit pieces and a 53-bit rest (152 bits in all): n
// times a 33-bit piece is exact for n < 2^20.
constexpr double kPio2Part1 = 0x1.921fb544p+0;
constexpr double kPio2Part2 = 0x1.0b4611a6p-34;
constexpr double kPio2Part3 = 0x1.3198a2ep-69;
constexpr double kPio2Rest = 0x1.b839a252049c1p-104;
constexpr double kTwoOverPi = 0x1.45f306dc9c883p-1;
// Adding and taking away 1.5 * 2^52 rounds to the nearest integer (halves to
// even) for |v| < 2^51; the sum's low bits are that integer's.
constexpr double kRoundShift = 0x1.8p+52;

// The minimax polynomials of fdlibm's __kernel_sin and __kernel_cos (Sun
// Microsystems, freely usable), on [-pi/4, pi/4].
constexpr double kS1 = -1.66666666666666324348e-01;
constexpr double kS2 = 8.33333333332248946124e-03;
constexpr double kS3 = -1.98412698298579493134e-04;
constexpr double kS4 = 2.75573137070700676789e-06;
constexpr double kS5 = -2.50507602534068634195e-08;
constexpr double kS6 = 1.58969099521155010221e-10;
constexpr double kC1 = 4.16666666666666019037e-02;
constexpr double kC2 = -1.38888888888741095749e-03;
constexpr double kC3 = 2.48015872894767294178e-05;
constexpr double kC4 = -2.75573143513906633035e-07;
constexpr double kC5 = 2.08757232129817482790e-09;
constexpr double kC6 = -1.13596475577881948265e-11;

// a + b = s + e exactly, whatever their sizes (six operations).
template <class D>
LUMIGRAM_TRIG_INLINE void TwoSum(D a, D b, D& s, D& e) {
  s = a + b;
  const D bb = s - a;
  e = (a - (s - bb)) + (b - bb);
}

// x = n * pi/2 + (hi + lo), |hi + lo| <= pi/4 + tiny, for |x| < 2^20; the
// shifted sum whose low bits hold n is left in shifted. The first step is
// exact (n * part1 is exact and lies within a factor 2 of x), the next two
// are kept exact by TwoSum, so hi + lo carries the reduced argument to well
// over 100 bits.
template <class D>
LUMIGRAM_TRIG_INLINE void Reduce(D x, D& hi, D& lo, D& shifted) {
  const D shift = D(kRoundShift);
  shifted = x * D(kTwoOverPi) + shift;
  const D n = shifted - shift;
  const D a = x - n * D(kPio2Part1);
  D s1 = 0.0, e1 = 0.0, s2 = 0.0, e2 = 0.0;
  TwoSum(a, n * D(-kPio2Part2), s1, e1);
  TwoSum(s1, n * D(-kPio2Part3), s2, e2);
  const D tail = (e1 + e2) + n * D(-kPio2Rest);
  hi = s2 + tail;
  lo = tail - (hi - s2);
}

// sin(x + y) for |x| <= pi/4, y the tail of x.
template <class D>
LUMIGRAM_TRIG_INLINE D SinKernel(D x, D y) {
  const D z = x * x;
  const D w = z * z;
  const D r = D(kS2) + z * (D(kS3) + z * D(kS4)) + z * w * (D(kS5) + z * D(kS6));
  const D v = z * x;
  return x - ((z * (D(0.5) * y - v * r) - y) - v * D(kS1));
}

// cos(x + y) for |x| <= pi/4, y the tail of x.
template <class D>
LUMIGRAM_TRIG_INLINE D CosKernel(D x, D y) {
  const D z = x * x;
  const D w = z * z;
  const D r = z * (D(kC1) + z * (D(kC2) + z * D(kC3))) + w * w * (D(kC4) + z * (D(kC5) + z * D(kC6)));
  const D hz = D(0.5) * z;
  const D one = D(1.0);
  const D u = one - hz;
  return u + (((one - u) - hz) + (z * r - x * y));
}

// Arguments up to this size are reduced exactly enough; beyond it (and for
// infinities and NaN) sine and cosine are NaN.
constexpr double kLargest = 0x1p+20;

// Sine and cosine of x. Bits<D> supplies, from the shifted sum of Reduce:
// Select(q, a, b): a in the lanes whose n is odd, else b; Negate(q, v, k):
// v with its sign flipped where bit 1 of n + k is set; and
// Valid(x, v): v where |x| <= kLargest, else NaN.
template <class D, class Bits>
LUMIGRAM_TRIG_INLINE void SinCos(D x, D& sine, D& cosine) {
  D hi = 0.0, lo = 0.0, shifted = 0.0;
  Reduce(x, hi, lo, shifted);
  const D s = SinKernel(hi, lo);
  const D c = CosKernel(hi, lo);
  // n mod 4 = 0: (s, c); 1: (c, -s); 2: (-s, -c); 3: (-c, s).
  sine = Bits::Valid(x, Bits::Negate(shifted, Bits::Select(shifted, c, s), 0));
  cosine = Bits::Valid(x, Bits::Negate(shifted, Bits::Select(shifted, s, c), 1));
}


// The sine alone, the same bits as SinCos's. Where the n of every lane has
// one parity (Bits::Parity: 0 all even, 1 all odd, else mixed), only the
// kernel that parity selects is run: arguments that change slowly from lane
// to lane share their quadrant nearly always.
template <class D, class Bits>
LUMIGRAM_TRIG_INLINE D SinOnly(D x) {
  D hi = 0.0, lo = 0.0, shifted = 0.0;
  Reduce(x, hi, lo, shifted);
  const int parity = Bits::Parity(shifted);
  const D v = parity == 0   ? SinKernel(hi, lo)
              : parity == 1 ? CosKernel(hi, lo)
                            : Bits::Select(shifted, CosKernel(hi, lo), SinKernel(hi, lo));
  return Bits::Valid(x, Bits::Negate(shifted, v, 0));
}

// K vectors of lane type D side by side, each operation done on each in
// turn: the same operations per lane, but K independent chains the CPU can
// overlap, where one chain alone waits on every result before the next step.
template <class D, int K>
struct InFlight {
  D v[K];
  LUMIGRAM_TRIG_INLINE InFlight(double d) {  // NOLINT: constants convert implicitly
    for (D& e : v) e = D(d);
  }
  LUMIGRAM_TRIG_INLINE InFlight() : InFlight(0.0) {}
};
#define LUMIGRAM_TRIG_EACH(op)                                                                      \
  template <class D, int K>                                                                          \
  LUMIGRAM_TRIG_INLINE InFlight<D, K> operator op(const InFlight<D, K>& a, const InFlight<D, K>& b) { \
    InFlight<D, K> r;                                                                                \
    for (int k = 0; k < K; ++k) r.v[k] = a.v[k] op b.v[k];                                           \
    return r;                                                                                        \
  }
LUMIGRAM_TRIG_EACH(+)
LUMIGRAM_TRIG_EACH(-)
LUMIGRAM_TRIG_EACH(*)
#undef LUMIGRAM_TRIG_EACH

// The bit operations of one vector's Bits, on each of the K.
template <class D, int K, class Bits>
struct InFlightBits {
  using V = InFlight<D, K>;
  LUMIGRAM_TRIG_INLINE static V Select(const V& shifted, const V& odd, const V& even) {
    V r;
    for (int k = 0; k < K; ++k) r.v[k] = Bits::Select(shifted.v[k], odd.v[k], even.v[k]);
    return r;
  }
  LUMIGRAM_TRIG_INLINE static V Negate(const V& shifted, const V& v, int n) {
    V r;
    for (int k = 0; k < K; ++k) r.v[k] = Bits::Negate(shifted.v[k], v.v[k], n);
    return r;
  }
  LUMIGRAM_TRIG_INLINE static V Valid(const V& x, const V& v) {
    V r;
    for (int k = 0; k < K; ++k) r.v[k] = Bits::Valid(x.v[k], v.v[k]);
    return r;
  }
  LUMIGRAM_TRIG_INLINE static int Parity(const V& shifted) {
    const int first = Bits::Parity(shifted.v[0]);
    for (int k = 1; k < K; ++k) {
      if (Bits::Parity(shifted.v[k]) != first) return -1;
    }
    return first;
  }
};

}  // namespace
}  // namespace lumigram::trig_lanes
