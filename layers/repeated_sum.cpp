// SPDX-License-Identifier: GPL-3.0-or-later
#include "layers/repeated_sum.h"

#include <algorithm>
#include <cmath>

namespace lumigram {

namespace {

// The most further additions after y, at most limit, whose inputs y + t *
// increment stay below top. Every such t * increment is below 2^53 ulps of y
// and so exact, as is y plus it.
std::int64_t StepsBelow(double y, double increment, double top, std::int64_t limit) {
  if (increment == 0) return limit;
  const double estimate = std::floor((top - y) / increment);
  std::int64_t t = estimate < static_cast<double>(limit) ? static_cast<std::int64_t>(estimate) : limit;
  while (t > 0 && y + static_cast<double>(t) * increment >= top) --t;
  while (t < limit && y + static_cast<double>(t + 1) * increment < top) ++t;
  return t;
}

}  // namespace

RepeatedSum::RepeatedSum(double start, double step, std::int64_t count) {
  runs_.push_back({0, 1, start, 0});
  const bool equalSteps = start >= 0 && step > 0 && std::isfinite(start) && std::isfinite(step);
  double x = start;
  std::int64_t n = 0;
  while (n < count) {
    const double y = x + step;
    ++n;
    // y came from an input in its own binade: on that binade's grid it holds
    // the even value of a tie too, so every further input below the binade's
    // top adds what y's first addition adds.
    std::int64_t further = 0;
    double increment = 0;
    if (equalSteps && x > 0 && std::ilogb(x) == std::ilogb(y)) {
      increment = (y + step) - y;
      further = StepsBelow(y, increment, std::ldexp(1.0, std::ilogb(y) + 1), count - n);
    }
    runs_.push_back({n, further + 1, y, increment});
    x = y + static_cast<double>(further) * increment;
    n += further;
  }
}

const RepeatedSum::Run& RepeatedSum::RunOf(std::int64_t n) const {
  const auto after = std::upper_bound(runs_.begin(), runs_.end(), n,
                                      [](std::int64_t v, const Run& run) { return v < run.first; });
  return *(after - 1);
}

double RepeatedSum::After(std::int64_t n) const {
  const Run& run = RunOf(n);
  const std::int64_t t = n - run.first;
  return t == 0 ? run.base : run.base + static_cast<double>(t) * run.increment;
}

bool RepeatedSum::Linear(std::int64_t first, int n, double& base, double& from, double& increment) const {
  const Run& run = RunOf(first);
  if (run.length == 1 || first + n > run.first + run.length) return false;
  base = run.base;
  from = static_cast<double>(first - run.first);
  increment = run.increment;
  return true;
}

void RepeatedSum::Fill(std::int64_t first, int n, double* out) const {
  int k = 0;
  while (k < n) {
    const Run& run = RunOf(first + k);
    const std::int64_t t0 = first + k - run.first;
    const int m = static_cast<int>(std::min<std::int64_t>(n - k, run.length - t0));
    if (run.length == 1) {
      out[k] = run.base;
    } else {
      const double base = run.base, increment = run.increment, from = static_cast<double>(t0);
      double* const to = out + k;
      for (int s = 0; s < m; ++s) to[s] = base + (from + s) * increment;
    }
    k += m;
  }
}

}  // namespace lumigram
