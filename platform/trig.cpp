// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/trig.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string_view>

#include "platform/trig_lanes.h"

#if defined(__x86_64__) || defined(_M_X64)
// Left undefined on other targets, where #if reads the name as 0: the SSE2 code, the AVX2
// declaration and their switch cases drop out and the scalar run serves every request.
#define LUMIGRAM_TRIG_X86 1
#include <emmintrin.h>
#endif

namespace lumigram {

#if LUMIGRAM_TRIG_X86
namespace trig_lanes {
// In trig_avx2.cpp, built for AVX2 (without FMA).
void SinCosRunAvx2(const double* x, double* sines, double* cosines, std::size_t n);
}  // namespace trig_lanes
#endif

namespace {

using trig_lanes::kLargest;

// The bits of a double and back (std::bit_cast, which Emscripten's C++
// library lacks).
std::uint64_t BitsOf(double d) {
  std::uint64_t u;
  std::memcpy(&u, &d, sizeof u);
  return u;
}
double FromBits(std::uint64_t u) {
  double d;
  std::memcpy(&d, &u, sizeof d);
  return d;
}

// One lane: a plain double. The choices are bit operations, as in the
// wider lanes, not branches on the quadrant (which the CPU cannot predict).
struct ScalarBits {
  // The sum 1.5 * 2^52 + n has a unit of 1 in its last place, so the low bits of the word are
  // those of n, in two's complement when n is negative (n = -1 ends in binary 11). The bits above
  // belong to the shift constant, so callers mask.
  LUMIGRAM_TRIG_INLINE static std::uint64_t N(double shifted) { return BitsOf(shifted); }
  LUMIGRAM_TRIG_INLINE static double Select(double shifted, double odd, double even) {
    // 0 - 1 wraps to all ones for odd n, 0 - 0 stays zero for even n.
    const std::uint64_t mask = 0 - (N(shifted) & 1);
    return FromBits((BitsOf(odd) & mask) | (BitsOf(even) & ~mask));
  }
  LUMIGRAM_TRIG_INLINE static int Parity(double shifted) { return static_cast<int>(N(shifted) & 1); }
  LUMIGRAM_TRIG_INLINE static double Negate(double shifted, double v, int k) {
    // Moves bit 1 of n + k to the sign position and drops the rest. For the cosine (k = 1), n = 1
    // gives 2 and flips the sign; n = 3 gives 4 and leaves it.
    return FromBits(BitsOf(v) ^ ((N(shifted) + k) << 62 & (std::uint64_t{1} << 63)));
  }
  LUMIGRAM_TRIG_INLINE static double Valid(double x, double v) {
    // A NaN argument fails the comparison too, so it takes the NaN branch.
    return std::abs(x) <= kLargest ? v : std::numeric_limits<double>::quiet_NaN();
  }
};

// cosines may be null: then only the sines are stored.
void SinCosRunScalar(const double* x, double* sines, double* cosines, std::size_t n) {
  if (cosines == nullptr) {
    for (std::size_t k = 0; k < n; ++k) sines[k] = trig_lanes::SinOnly<double, ScalarBits>(x[k]);
    return;
  }
  for (std::size_t k = 0; k < n; ++k) {
    double s, c;
    trig_lanes::SinCos<double, ScalarBits>(x[k], s, c);
    sines[k] = s;
    if (cosines != nullptr) cosines[k] = c;
  }
}

#if LUMIGRAM_TRIG_X86
// Two lanes of SSE2, part of every x86-64.
struct F2 {
  LUMIGRAM_TRIG_INLINE F2() : v(_mm_setzero_pd()) {}
  LUMIGRAM_TRIG_INLINE F2(double d) : v(_mm_set1_pd(d)) {}  // NOLINT: constants convert implicitly
  LUMIGRAM_TRIG_INLINE F2(__m128d m) : v(m) {}              // NOLINT
  __m128d v;
};
// One intrinsic per operator, hence one rounding per operation as in the scalar lane; a fused
// multiply-add here would change the bits.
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
    // SSE2 has no 64-bit equality compare, so words 0 and 2 are each copied over their own lane.
    const __m128d mask = _mm_castsi128_pd(_mm_shuffle_epi32(low, _MM_SHUFFLE(2, 2, 0, 0)));
    return _mm_or_pd(_mm_and_pd(mask, odd.v), _mm_andnot_pd(mask, even.v));
  }
  LUMIGRAM_TRIG_INLINE static int Parity(F2 shifted) {
    // The shift brings each lane's parity bit to its sign, which movemask collects: n = 2 and 3
    // give mask 2, a mixed pair.
    const int odd = _mm_movemask_pd(_mm_castsi128_pd(_mm_slli_epi64(N(shifted), 63)));
    return odd == 0 ? 0 : odd == 3 ? 1 : -1;
  }
  LUMIGRAM_TRIG_INLINE static F2 Negate(F2 shifted, F2 v, int k) {
    const __m128i n = _mm_add_epi64(N(shifted), _mm_set1_epi64x(k));
    const __m128i sign = _mm_and_si128(_mm_slli_epi64(n, 62), _mm_set1_epi64x(INT64_MIN));
    return _mm_xor_pd(v.v, _mm_castsi128_pd(sign));
  }
  LUMIGRAM_TRIG_INLINE static F2 Valid(F2 x, F2 v) {
    // -0.0 is the sign bit alone, so and-not yields |x|.
    const __m128d magnitude = _mm_andnot_pd(_mm_set1_pd(-0.0), x.v);
    const __m128d mask = _mm_cmple_pd(magnitude, _mm_set1_pd(kLargest));
    const __m128d nan = _mm_castsi128_pd(_mm_set1_epi64x(0x7ff8000000000000));
    return _mm_or_pd(_mm_and_pd(mask, v.v), _mm_andnot_pd(mask, nan));
  }
};

// Vectors computed side by side.
constexpr int kSse2InFlight = 2;
using F2s = trig_lanes::InFlight<F2, kSse2InFlight>;

// Works from wide to narrow: blocks of four, then a pair, then the scalar lane. With n = 11 that
// is 4 + 4 + 2 + 1. Loads and stores are unaligned, so the arrays need no special alignment.
void SinCosRunSse2(const double* x, double* sines, double* cosines, std::size_t n) {
  std::size_t k = 0;
  if (cosines == nullptr) {
    for (; k + 2 * kSse2InFlight <= n; k += 2 * kSse2InFlight) {
      F2s in;
      for (int m = 0; m < kSse2InFlight; ++m) in.v[m] = _mm_loadu_pd(x + k + 2 * m);
      const F2s s = trig_lanes::SinOnly<F2s, trig_lanes::InFlightBits<F2, kSse2InFlight, Sse2Bits>>(in);
      for (int m = 0; m < kSse2InFlight; ++m) _mm_storeu_pd(sines + k + 2 * m, s.v[m].v);
    }
  }
  // Without cosines the loop above has left fewer than four elements, so this one does not run.
  for (; k + 2 * kSse2InFlight <= n; k += 2 * kSse2InFlight) {
    F2s in, s, c;
    for (int m = 0; m < kSse2InFlight; ++m) in.v[m] = _mm_loadu_pd(x + k + 2 * m);
    trig_lanes::SinCos<F2s, trig_lanes::InFlightBits<F2, kSse2InFlight, Sse2Bits>>(in, s, c);
    for (int m = 0; m < kSse2InFlight; ++m) {
      _mm_storeu_pd(sines + k + 2 * m, s.v[m].v);
      if (cosines != nullptr) _mm_storeu_pd(cosines + k + 2 * m, c.v[m].v);
    }
  }
  for (; k + 2 <= n; k += 2) {
    F2 s = 0.0, c = 0.0;
    trig_lanes::SinCos<F2, Sse2Bits>(_mm_loadu_pd(x + k), s, c);
    _mm_storeu_pd(sines + k, s.v);
    if (cosines != nullptr) _mm_storeu_pd(cosines + k, c.v);
  }
  // Null is passed on as null, not offset by k, because the scalar run tests it to choose its
  // sine-only path.
  SinCosRunScalar(x + k, sines + k, cosines != nullptr ? cosines + k : nullptr, n - k);
}
#endif

using Run = void (*)(const double*, double*, double*, std::size_t);

// Does not check the CPU: asking for a width it lacks returns code it cannot execute.
Run RunFor(TrigLanes lanes) {
  switch (lanes) {
#if LUMIGRAM_TRIG_X86
    case TrigLanes::kAvx2:
      return trig_lanes::SinCosRunAvx2;
    case TrigLanes::kSse2:
      return SinCosRunSse2;
#endif
    default:
      return SinCosRunScalar;
  }
}

// The order of the list matters, since the first supported width wins.
TrigLanes WidestSupported() {
  for (TrigLanes lanes : {TrigLanes::kAvx2, TrigLanes::kSse2}) {
    if (TrigLanesSupported(lanes)) return lanes;
  }
  return TrigLanes::kScalar;
}

// The variable must match a name exactly, in lower case. When it is unset, unknown or names an
// unsupported width, the widest supported one is taken.
TrigLanes PickLanes() {
  const char* forced = std::getenv("LUMIGRAM_TRIG_LANES");
  const std::string_view want = forced != nullptr ? forced : "";
  for (TrigLanes lanes : {TrigLanes::kScalar, TrigLanes::kSse2, TrigLanes::kAvx2}) {
    if (want == TrigLanesName(lanes) && TrigLanesSupported(lanes)) return lanes;
  }
  return WidestSupported();
}

// Resolved once, so batch calls after the first cost only an indirect call.
Run ActiveRun() {
  static const Run run = RunFor(ActiveTrigLanes());
  return run;
}

}  // namespace

double Sin(double x) {
  double s, c;
  trig_lanes::SinCos<double, ScalarBits>(x, s, c);
  return s;
}

double Cos(double x) {
  double s, c;
  trig_lanes::SinCos<double, ScalarBits>(x, s, c);
  return c;
}

void SinCos(double x, double& sine, double& cosine) { trig_lanes::SinCos<double, ScalarBits>(x, sine, cosine); }

// The null cosines select the sine-only path.
void SinMany(const double* x, double* sines, std::size_t n) { ActiveRun()(x, sines, nullptr, n); }

void SinCosMany(const double* x, double* sines, double* cosines, std::size_t n) {
  ActiveRun()(x, sines, cosines, n);
}

bool TrigLanesSupported(TrigLanes lanes) {
  switch (lanes) {
    case TrigLanes::kScalar:
      return true;
#if LUMIGRAM_TRIG_X86
    case TrigLanes::kSse2:
      return true;
    case TrigLanes::kAvx2:
      // Needed in case the first call comes from a static initialiser, before the CPU data is set
      // up; repeating it does no harm.
      __builtin_cpu_init();
      return __builtin_cpu_supports("avx2");
#endif
    default:
      return false;
  }
}

// Changing the environment after the first call has no effect.
TrigLanes ActiveTrigLanes() {
  static const TrigLanes lanes = PickLanes();
  return lanes;
}

// PickLanes compares the environment variable with these names, so renaming one changes the
// accepted setting.
std::string_view TrigLanesName(TrigLanes lanes) {
  switch (lanes) {
    case TrigLanes::kSse2:
      return "sse2";
    case TrigLanes::kAvx2:
      return "avx2";
    default:
      return "scalar";
  }
}

// Bypasses the cached choice, so one process can run several widths in turn.
void SinCosManyIn(TrigLanes lanes, const double* x, double* sines, double* cosines, std::size_t n) {
  RunFor(lanes)(x, sines, cosines, n);
}

}  // namespace lumigram
