// SPDX-License-Identifier: GPL-3.0-or-later
// Our sine and cosine: within 1 ulp of the correctly rounded value (quad
// precision from libquadmath, rounded to double) over a fixed sample that
// reaches past the card's largest argument, the same bits in every lane width
// the CPU has, and NaN where the reduction is not exact.
#include <gtest/gtest.h>
#include <quadmath.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "card/card.h"
#include "platform/trig/trig.h"
#include "harness/ulps_apart.h"

namespace lumigram {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

using lumigram::testing::UlpsApart;

// The largest argument the card reaches: a phase starts below 6.283 and
// drifts below 0.000014 at each of the two passes' steps; the widest wave
// multiplies it by (i + j) / 500, i + j up to width + height.
double LargestCardArgument() {
  const double phase = 6.283 + 2.0 * kCardWidth * kCardHeight * 0.000014;
  return phase * (kCardWidth + kCardHeight) / 500;
}

// A fixed sample: evenly spread over the card's range and a margin past it,
// dense at the largest argument, both doubles next to n * pi/2 up to 2^20,
// and negatives of all of them.
std::vector<double> Sample() {
  std::vector<double> x;
  const double largest = LargestCardArgument();
  for (int k = 0; k < 20000; ++k) x.push_back(k * (4 * largest / 20000) + 0x1p-20 * (k % 7));
  for (int k = -500; k <= 500; ++k) x.push_back(largest + k * 0x1p-10);
  const __float128 halfPi = acosq(0);
  for (std::int64_t n = 1; n < 667000; n = n < 64 ? n + 1 : n * 5 / 4) {
    const double near = static_cast<double>(n * halfPi);
    x.push_back(near);
    x.push_back(std::nextafter(near, 0.0));
    x.push_back(std::nextafter(near, kInfinity));
  }
  for (double v : {0x1p-1074, 0x1p-30, 1e-8, 0.5, 0x1p20}) x.push_back(v);
  const std::size_t positives = x.size();
  for (std::size_t k = 0; k < positives; ++k) x.push_back(-x[k]);
  return x;
}

TEST(Trig, the_largest_card_argument_lies_far_inside_the_exact_range) {
  EXPECT_NEAR(LargestCardArgument(), 55.22, 0.01);
  EXPECT_LT(LargestCardArgument() * 16384, 0x1p20 + 1);
}

TEST(Trig, within_one_ulp_of_the_correctly_rounded_value) {
  int notRounded = 0;
  for (double x : Sample()) {
    const double s = Sin(x), c = Cos(x);
    const double exactSine = static_cast<double>(sinq(x)), exactCosine = static_cast<double>(cosq(x));
    ASSERT_LE(UlpsApart(s, exactSine), 1) << std::hexfloat << "sin at " << x;
    ASSERT_LE(UlpsApart(c, exactCosine), 1) << std::hexfloat << "cos at " << x;
    notRounded += (s != exactSine) + (c != exactCosine);
  }
  EXPECT_LT(notRounded, static_cast<int>(Sample().size()) / 10);  // mostly correctly rounded
}

TEST(Trig, exact_values_and_signs) {
  EXPECT_EQ(Sin(0.0), 0.0);
  EXPECT_EQ(Cos(0.0), 1.0);
  EXPECT_EQ(Sin(0x1p-1074), 0x1p-1074);
  EXPECT_EQ(Sin(-1.0), -Sin(1.0));
  EXPECT_EQ(Cos(-1.0), Cos(1.0));
  double s = 0, c = 0;
  SinCos(2.5, s, c);
  EXPECT_EQ(s, Sin(2.5));
  EXPECT_EQ(c, Cos(2.5));
}

TEST(Trig, nan_beyond_two_to_the_twenty_and_for_infinities_and_nan) {
  for (double x : {std::nextafter(0x1p20, kInfinity), -0x1.0000000000001p20, 1e300, kInfinity, -kInfinity,
                   std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_TRUE(std::isnan(Sin(x))) << x;
    EXPECT_TRUE(std::isnan(Cos(x))) << x;
  }
  EXPECT_FALSE(std::isnan(Sin(0x1p20)));
}

std::vector<std::uint64_t> Bits(const std::vector<double>& v) {
  std::vector<std::uint64_t> b;
  for (double d : v) b.push_back(std::bit_cast<std::uint64_t>(d));
  return b;
}

// The values of the batch checks below, and their scalar sines and cosines.
struct Expected {
  std::vector<double> x, sines, cosines;
};

Expected EveryKindOfArgument() {
  Expected e{Sample(), {}, {}};
  for (double v : {kInfinity, -kInfinity, std::numeric_limits<double>::quiet_NaN(), 0x1.0000000000001p20, -0.0}) {
    e.x.push_back(v);
  }
  for (double v : e.x) e.sines.push_back(Sin(v)), e.cosines.push_back(Cos(v));
  return e;
}

void ExpectScalarBitsIn(TrigLanes lanes, const Expected& e) {
  // Every length up to 17 from every start, for the tails of one and two
  // vectors of up to eight lanes, then all at once.
  for (std::size_t n = 0; n <= 17; ++n) {
    std::vector<double> s(n), c(n), alone(n);
    SinCosManyIn(lanes, e.x.data() + n, s.data(), c.data(), n);
    SinCosManyIn(lanes, e.x.data() + n, alone.data(), nullptr, n);
    for (std::size_t k = 0; k < n; ++k) {
      ASSERT_EQ(std::bit_cast<std::uint64_t>(s[k]), std::bit_cast<std::uint64_t>(e.sines[n + k]));
      ASSERT_EQ(std::bit_cast<std::uint64_t>(c[k]), std::bit_cast<std::uint64_t>(e.cosines[n + k]));
      ASSERT_EQ(std::bit_cast<std::uint64_t>(alone[k]), std::bit_cast<std::uint64_t>(e.sines[n + k]));
    }
  }
  std::vector<double> s(e.x.size()), c(e.x.size());
  SinCosManyIn(lanes, e.x.data(), s.data(), c.data(), e.x.size());
  EXPECT_EQ(Bits(s), Bits(e.sines)) << TrigLanesName(lanes);
  EXPECT_EQ(Bits(c), Bits(e.cosines)) << TrigLanesName(lanes);
  std::vector<double> alone(e.x.size());
  SinCosManyIn(lanes, e.x.data(), alone.data(), nullptr, e.x.size());
  EXPECT_EQ(Bits(alone), Bits(e.sines)) << TrigLanesName(lanes) << ", sines alone";
}

// Sines alone run one kernel where neighbouring lanes share a quadrant's
// parity: runs of slowly changing arguments, some crossing n * pi/2 between
// or inside the lanes, give the scalar bits in every width.
void ExpectScalarBitsAcrossQuadrantEdgesIn(TrigLanes lanes) {
  std::vector<double> x;
  for (double start : {0.1, 1.5707963, 3.1415926, 4.71238, 19.7, 55.2, -1.5707964, 1e5}) {
    for (int k = 0; k < 64; ++k) x.push_back(start + k * 1.3e-8);
  }
  for (int n = 0; n < 40; ++n) {  // each lane on either side of n * pi/2
    const double edge = n * 1.5707963267948966;
    x.push_back(std::nextafter(edge, -kInfinity));
    x.push_back(edge);
    x.push_back(std::nextafter(edge, kInfinity));
  }
  std::vector<double> sines;
  for (double v : x) sines.push_back(Sin(v));
  for (std::size_t from : {0, 1, 3, 5, 7}) {  // every alignment of the runs to the lanes
    std::vector<double> alone(x.size() - from);
    SinCosManyIn(lanes, x.data() + from, alone.data(), nullptr, alone.size());
    EXPECT_EQ(Bits(alone), Bits(std::vector<double>(sines.begin() + static_cast<std::ptrdiff_t>(from), sines.end())))
        << TrigLanesName(lanes) << " from " << from;
  }
}

TEST(Trig, every_lane_width_gives_the_scalar_bits) {
  const Expected e = EveryKindOfArgument();
  int widths = 0;
  for (TrigLanes lanes : {TrigLanes::kScalar, TrigLanes::kSse2, TrigLanes::kAvx2}) {
    if (!TrigLanesSupported(lanes)) continue;
    ++widths;
    ExpectScalarBitsIn(lanes, e);
    ExpectScalarBitsAcrossQuadrantEdgesIn(lanes);
  }
  // Every width this CPU runs was held to the scalar bits: the scalar lanes
  // everywhere, SSE2 on every x86-64, AVX2 where the CPU has it (AVX-512:
  // the test below).
  int runnable = 1;
#if defined(__x86_64__)
  __builtin_cpu_init();
  runnable += 1 + (__builtin_cpu_supports("avx2") ? 1 : 0);
#endif
  EXPECT_EQ(widths, runnable);
  std::vector<double> s(e.x.size()), s2(e.x.size()), c(e.x.size());
  SinMany(e.x.data(), s.data(), e.x.size());
  SinCosMany(e.x.data(), s2.data(), c.data(), e.x.size());
  EXPECT_EQ(Bits(s), Bits(e.sines));
  EXPECT_EQ(Bits(s2), Bits(e.sines));
  EXPECT_EQ(Bits(c), Bits(e.cosines));
}

// Run only on a CPU with AVX-512F; reported as skipped elsewhere.
TEST(Trig, the_eight_avx512_lanes_give_the_scalar_bits) {
  if (!TrigLanesSupported(TrigLanes::kAvx512)) GTEST_SKIP() << "this CPU lacks AVX-512F: the eight lanes are not run";
  ExpectScalarBitsIn(TrigLanes::kAvx512, EveryKindOfArgument());
  ExpectScalarBitsAcrossQuadrantEdgesIn(TrigLanes::kAvx512);
}

// The environment's width: one this CPU has is taken, one it lacks is
// refused by name, anything else leaves the choice to the CPU.
TEST(Trig, a_forced_width_the_cpu_lacks_is_refused_by_name) {
  for (TrigLanes lanes : {TrigLanes::kScalar, TrigLanes::kSse2, TrigLanes::kAvx2, TrigLanes::kAvx512, TrigLanes::kSimd128}) {
    const std::string name(TrigLanesName(lanes));
    ::setenv(kTrigLanesVariable, name.c_str(), 1);
    const std::string refusal = TrigLanesRefusal();
    if (TrigLanesSupported(lanes)) {
      EXPECT_EQ(refusal, "") << name;
    } else {
      EXPECT_NE(refusal.find(std::string(kTrigLanesVariable) + "=" + name + ": this CPU cannot run"),
                std::string::npos)
          << refusal;
      EXPECT_NE(refusal.find("scalar"), std::string::npos) << refusal;  // what it can run instead
    }
  }
  for (const char* other : {"", "avx1024", "AVX2"}) {
    ::setenv(kTrigLanesVariable, other, 1);
    EXPECT_EQ(TrigLanesRefusal(), "") << other;
  }
  ::unsetenv(kTrigLanesVariable);
}

}  // namespace
}  // namespace lumigram
