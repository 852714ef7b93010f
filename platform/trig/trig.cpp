// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/trig/trig.h"

#include <cstdlib>
#include <string_view>

#include "platform/trig/lanes_scalar.h"

#if defined(__x86_64__) || defined(_M_X64)
#define LUMIGRAM_TRIG_X86 1
#include "platform/trig/lanes_sse2.h"
#endif

namespace lumigram {

#if LUMIGRAM_TRIG_X86
namespace trig_lanes {
// In trig_avx2.cpp, built for AVX2 (without FMA).
void SinCosRunAvx2(const double* x, double* sines, double* cosines, std::size_t n);
}  // namespace trig_lanes
#endif

namespace {

using trig_lanes::ScalarBits;
using trig_lanes::SinCosRunScalar;

using Run = void (*)(const double*, double*, double*, std::size_t);

Run RunFor(TrigLanes lanes) {
  switch (lanes) {
#if LUMIGRAM_TRIG_X86
    case TrigLanes::kAvx2:
      return trig_lanes::SinCosRunAvx2;
    case TrigLanes::kSse2:
      return trig_lanes::SinCosRunSse2;
#endif
    default:
      return SinCosRunScalar;
  }
}

TrigLanes WidestSupported() {
  for (TrigLanes lanes : {TrigLanes::kAvx2, TrigLanes::kSse2}) {
    if (TrigLanesSupported(lanes)) return lanes;
  }
  return TrigLanes::kScalar;
}

TrigLanes PickLanes() {
  const char* forced = std::getenv("LUMIGRAM_TRIG_LANES");
  const std::string_view want = forced != nullptr ? forced : "";
  for (TrigLanes lanes : {TrigLanes::kScalar, TrigLanes::kSse2, TrigLanes::kAvx2}) {
    if (want == TrigLanesName(lanes) && TrigLanesSupported(lanes)) return lanes;
  }
  return WidestSupported();
}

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
      __builtin_cpu_init();
      return __builtin_cpu_supports("avx2");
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
    default:
      return "scalar";
  }
}

void SinCosManyIn(TrigLanes lanes, const double* x, double* sines, double* cosines, std::size_t n) {
  RunFor(lanes)(x, sines, cosines, n);
}

}  // namespace lumigram
