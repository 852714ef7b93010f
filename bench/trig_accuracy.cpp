// SPDX-License-Identifier: GPL-3.0-or-later
// lumigram-trig-accuracy: measures platform/trig/trig.h against quad precision
// (libquadmath's sinq and cosq, rounded to double) and holds every lane width
// to the scalar bits. Prints, per set of arguments, how many results are not
// the correctly rounded double and the largest distance in ulps; exits 1 when
// a distance passes 1 ulp or a lane width differs from the scalar code.
//
//   lumigram-trig-accuracy [COUNT]     COUNT random arguments (default 10 million)
//
// The sets: the card's range [0, 56) (its arguments stay below 55.3),
// [-2^20, 2^20] uniform, magnitudes 2^-30 to 2^20 spread evenly by exponent,
// and the hardest arguments for the reduction: both doubles next to n * pi/2
// for every n up to 2^20 * 2/pi.
#include <quadmath.h>

#include <bit>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/trig/trig.h"
#include "harness/ulps_apart.h"

namespace {

using lumigram::TrigLanes;

using lumigram::testing::UlpsApart;

struct Tally {
  std::int64_t checked = 0, notRounded = 0, worst = 0;
  double worstAt = 0;
  void Add(double x, double got, double exact) {
    ++checked;
    const std::int64_t d = UlpsApart(got, exact);
    if (d != 0) ++notRounded;
    if (d > worst) worst = d, worstAt = x;
  }
};

struct SetResult {
  Tally sine, cosine;
  std::int64_t laneMismatches = 0;
};

// A 64-bit generator of its own, so the sets are the same on every run.
struct SplitMix {
  std::uint64_t state;
  std::uint64_t Next() {
    std::uint64_t z = (state += 0x9e3779b97f4a7c15);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
  }
  double Unit() { return static_cast<double>(Next() >> 11) * 0x1p-53; }
};

SetResult Measure(const std::vector<double>& x) {
  SetResult r;
  const std::size_t n = x.size();
  std::vector<double> s(n), c(n), ls(n), lc(n);
  lumigram::SinCosManyIn(TrigLanes::kScalar, x.data(), s.data(), c.data(), n);
  for (TrigLanes lanes : {TrigLanes::kSse2, TrigLanes::kAvx2, TrigLanes::kAvx512, TrigLanes::kSimd128}) {
    if (!lumigram::TrigLanesSupported(lanes)) continue;
    lumigram::SinCosManyIn(lanes, x.data(), ls.data(), lc.data(), n);
    for (std::size_t k = 0; k < n; ++k) {
      if (std::bit_cast<std::uint64_t>(ls[k]) != std::bit_cast<std::uint64_t>(s[k]) ||
          std::bit_cast<std::uint64_t>(lc[k]) != std::bit_cast<std::uint64_t>(c[k])) {
        ++r.laneMismatches;
      }
    }
  }
  for (std::size_t k = 0; k < n; ++k) {
    r.sine.Add(x[k], s[k], static_cast<double>(sinq(x[k])));
    r.cosine.Add(x[k], c[k], static_cast<double>(cosq(x[k])));
  }
  return r;
}

bool Report(const char* name, const std::vector<double>& x) {
  const SetResult r = Measure(x);
  for (const auto& [what, t] : {std::pair{"sin", r.sine}, std::pair{"cos", r.cosine}}) {
    std::printf("%-28s %s: %10" PRId64 " arguments, %9" PRId64 " not correctly rounded (%.4f %%), worst %" PRId64
                " ulp at %a\n",
                name, what, t.checked, t.notRounded, 100.0 * t.notRounded / t.checked, t.worst, t.worstAt);
  }
  if (r.laneMismatches != 0) std::printf("%-28s lanes differ from scalar: %" PRId64 "\n", name, r.laneMismatches);
  return r.sine.worst <= 1 && r.cosine.worst <= 1 && r.laneMismatches == 0;
}

// Both doubles next to n * pi/2, for n = 1 .. largest * 2/pi.
std::vector<double> NextToMultiplesOfHalfPi(double largest) {
  std::vector<double> x;
  const __float128 halfPi = acosq(0);
  const auto last = static_cast<std::int64_t>(largest * 2 / M_PI);
  for (std::int64_t n = 1; n <= last; ++n) {
    const __float128 exact = n * halfPi;
    const double near = static_cast<double>(exact);
    const double other = static_cast<__float128>(near) < exact ? std::nextafter(near, INFINITY)
                                                               : std::nextafter(near, -INFINITY);
    x.push_back(near);
    x.push_back(other);
  }
  return x;
}

}  // namespace

int main(int argc, char** argv) {
  const std::int64_t count = argc > 1 ? std::strtoll(argv[1], nullptr, 10) : 10'000'000;
  if (count < 3) {
    std::fprintf(stderr, "lumigram-trig-accuracy: COUNT must be a number of at least 3\n");
    return 2;
  }
  std::printf("batch lanes here: %s\n", std::string(lumigram::TrigLanesName(lumigram::ActiveTrigLanes())).c_str());
  SplitMix random{20261222};
  std::vector<double> card, wide, spread;
  for (std::int64_t k = 0; k < count / 2; ++k) card.push_back(random.Unit() * 56);
  for (std::int64_t k = 0; k < count / 4; ++k) wide.push_back((random.Unit() * 2 - 1) * 0x1p20);
  for (std::int64_t k = 0; k < count - count / 2 - count / 4; ++k) {
    const double v = std::ldexp(1 + random.Unit(), static_cast<int>(random.Next() % 50) - 30);
    spread.push_back(random.Next() & 1 ? -v : v);
  }
  bool ok = Report("[0, 56)", card);
  ok = Report("[-2^20, 2^20]", wide) && ok;
  ok = Report("2^-30 .. 2^20 by exponent", spread) && ok;
  ok = Report("next to n * pi/2, n < 2^20", NextToMultiplesOfHalfPi(0x1p20)) && ok;
  std::printf(ok ? "all within 1 ulp, lanes equal\n" : "FAILED\n");
  return ok ? 0 : 1;
}
