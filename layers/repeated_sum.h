// SPDX-License-Identifier: GPL-3.0-or-later
// The values that adding one step to a start again and again gives, in double
// precision, each found without adding through all the ones before it.
//
// ABOUT
//   While x and x + step lie in one binade [2^e, 2^(e+1)) the sum rounds to
//   the same grid every time, so each addition adds the same amount D: a run
//   of such additions is x + t * D, exact for every t. Only the few additions
//   that cross into the next binade are made one by one (and the first one in
//   a binade, which may round a tie the other way). The values are the bits
//   the additions give, one after the other, in the default rounding mode.
//
// LIMITATIONS
//   Runs of equal steps need a start >= 0 and a step > 0, both finite; other
//   sums are kept value by value (32 bytes each).
//
// USAGE
//   RepeatedSum fi(start, step, 960000);
//   double v = fi.After(1234);   // start + step + ... + step, 1234 additions
//   fi.Fill(100, 64, out);       // out[k] = fi.After(100 + k)
//   fi.Linear(100, 64, base, from, step);  // true: the same as base + (from + k) * step
#pragma once

#include <cstdint>
#include <vector>

namespace lumigram {

class RepeatedSum {
 public:
  // The sums of up to `count` additions of step onto start.
  RepeatedSum(double start, double step, std::int64_t count);

  // The value after n additions, 0 <= n <= count (0: the start).
  double After(std::int64_t n) const;

  // out[k] = After(first + k) for k < n; first + n - 1 <= count.
  void Fill(std::int64_t first, int n, double* out) const;

  // Whether After(first + k) = base + (from + k) * increment for every k < n,
  // the values lying in one run of equal steps; then sets the three.
  bool Linear(std::int64_t first, int n, double& base, double& from, double& increment) const;

  // Runs the values are kept in (a few dozen for a pass of the pattern layer).
  std::size_t Runs() const { return runs_.size(); }

 private:
  // After(first + t) = base + t * increment for t < length.
  struct Run {
    std::int64_t first;
    std::int64_t length;
    double base;
    double increment;
  };
  const Run& RunOf(std::int64_t n) const;

  std::vector<Run> runs_;
};

}  // namespace lumigram
