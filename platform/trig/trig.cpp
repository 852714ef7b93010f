// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/trig/trig.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "platform/trig/lanes_scalar.h"

#if defined(__x86_64__) || defined(_M_X64)
// Set only for x86-64 targets; elsewhere the name stays undefined, which the later #if tests read
// as 0, so those cases drop out of the switches.
#define LUMIGRAM_TRIG_X86 1
#include "platform/trig/lanes_sse2.h"
#endif
#if defined(__wasm_simd128__)
#define LUMIGRAM_TRIG_SIMD128 1
#include "platform/trig/lanes_simd128.h"
#endif

namespace lumigram {

#if LUMIGRAM_TRIG_X86
namespace trig_lanes {
// In trig_avx2.cpp and trig_avx512.cpp, built for AVX2 and AVX-512F (without
// FMA).
void SinCosRunAvx2(const double* x, double* sines, double* cosines, std::size_t n);
void SinCosRunAvx512(const double* x, double* sines, double* cosines, std::size_t n);
}  // namespace trig_lanes
#endif

namespace {

using trig_lanes::ScalarBits;
using trig_lanes::SinCosRunScalar;

using Run = void (*)(const double*, double*, double*, std::size_t);

// A width that is not built in falls to default and runs the scalar loop. The CPU is not asked
// here, so callers check TrigLanesSupported first: a built-in width the CPU lacks would stop on an
// illegal instruction.
Run RunFor(TrigLanes lanes) {
  switch (lanes) {
#if LUMIGRAM_TRIG_X86
    case TrigLanes::kAvx512:
      return trig_lanes::SinCosRunAvx512;
    case TrigLanes::kAvx2:
      return trig_lanes::SinCosRunAvx2;
    case TrigLanes::kSse2:
      return trig_lanes::SinCosRunSse2;
#endif
#if LUMIGRAM_TRIG_SIMD128
    case TrigLanes::kSimd128:
      return trig_lanes::SinCosRunSimd128;
#endif
    default:
      return SinCosRunScalar;
  }
}

constexpr TrigLanes kEveryWidth[] = {TrigLanes::kScalar, TrigLanes::kSse2, TrigLanes::kAvx2, TrigLanes::kAvx512,
                                     TrigLanes::kSimd128};

TrigLanes WidestSupported() {
  // Widest first, since the first hit wins: a CPU with AVX-512F also passes the AVX2 and SSE2
  // tests.
  for (TrigLanes lanes : {TrigLanes::kAvx512, TrigLanes::kAvx2, TrigLanes::kSse2, TrigLanes::kSimd128}) {
    if (TrigLanesSupported(lanes)) return lanes;
  }
  return TrigLanes::kScalar;
}

// The width the environment names, if it names one.
std::optional<TrigLanes> Forced() {
  const char* forced = std::getenv(kTrigLanesVariable);
  // An unset variable becomes empty text, which equals no name. The match is exact, so "avx2" is
  // found, while "AVX2" counts as no choice.
  const std::string_view want = forced != nullptr ? forced : "";
  for (TrigLanes lanes : kEveryWidth) {
    if (want == TrigLanesName(lanes)) return lanes;
  }
  return std::nullopt;
}

TrigLanes PickLanes() {
  const std::optional<TrigLanes> forced = Forced();
  // A forced width that cannot run is passed over silently here; TrigLanesRefusal is what reports
  // it.
  return forced && TrigLanesSupported(*forced) ? *forced : WidestSupported();
}

Run ActiveRun() {
  // Initialised once, on the first batch call, and thread-safe as a function-local static.
  // Changing the environment afterwards does not change the width.
  static const Run run = RunFor(ActiveTrigLanes());
  return run;
}

}  // namespace

double Sin(double x) {
  double s, c;
  // Both kernels run and the cosine is dropped; SinOnly gives the same bits.
  trig_lanes::SinCos<double, ScalarBits>(x, s, c);
  return s;
}

double Cos(double x) {
  double s, c;
  trig_lanes::SinCos<double, ScalarBits>(x, s, c);
  return c;
}

void SinCos(double x, double& sine, double& cosine) { trig_lanes::SinCos<double, ScalarBits>(x, sine, cosine); }

// The null cosines pointer selects the sine-only loops, which can skip a kernel when the lanes
// share a parity.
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
      // Fills the CPU data that __builtin_cpu_supports reads, which matters if a static
      // constructor calls this early; repeating it is harmless.
      __builtin_cpu_init();
      return __builtin_cpu_supports("avx2");
    case TrigLanes::kAvx512:
      // The CPU's and the system's: the system must save the 512-bit registers.
      __builtin_cpu_init();
      return __builtin_cpu_supports("avx512f");
#endif
#if LUMIGRAM_TRIG_SIMD128
    case TrigLanes::kSimd128:
      return true;  // built for it: a browser without it does not load the module
#endif
    default:
      return false;
  }
}

TrigLanes ActiveTrigLanes() {
  static const TrigLanes lanes = PickLanes();
  return lanes;
}

std::string_view TrigLanesName(TrigLanes lanes) {
  switch (lanes) {
    case TrigLanes::kSse2:
      return "sse2";
    case TrigLanes::kAvx2:
      return "avx2";
    case TrigLanes::kAvx512:
      return "avx512";
    case TrigLanes::kSimd128:
      return "simd128";
    // Also the path for kScalar, so Forced can match "scalar".
    default:
      return "scalar";
  }
}

std::string TrigLanesRefusal() {
  // Reads the environment afresh rather than the cached choice. With avx512 forced on a CPU that
  // stops at AVX2, the list in brackets becomes "scalar, sse2, avx2".
  const std::optional<TrigLanes> forced = Forced();
  if (!forced || TrigLanesSupported(*forced)) return {};
  const std::string name(TrigLanesName(*forced));
  std::string others;
  for (TrigLanes lanes : kEveryWidth) {
    if (!TrigLanesSupported(lanes)) continue;
    others += (others.empty() ? "" : ", ") + std::string(TrigLanesName(lanes));
  }
  return std::string(kTrigLanesVariable) + "=" + name + ": this CPU cannot run the " + name +
         " lanes; unset it or name one it can run (" + others + ")";
}

void SinCosManyIn(TrigLanes lanes, const double* x, double* sines, double* cosines, std::size_t n) {
  // Bypasses the cached width, so one process can run several widths and compare them.
  RunFor(lanes)(x, sines, cosines, n);
}

}  // namespace lumigram
