// SPDX-License-Identifier: GPL-3.0-or-later
// RepeatedSum gives the bits that adding the step one addition after the
// other gives: over the pattern layer's phases, from starts at and near
// binade edges, through ties that round to even, and value by value where
// runs of equal steps do not hold.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "layers/repeated_sum.h"
#include "platform/random_source.h"

namespace lumigram {
namespace {

// Holds After, Fill and Linear (in pieces of uneven sizes, across run edges)
// to the plain sum; returns the number of runs.
std::size_t ExpectSameAsAdding(double start, double step, std::int64_t count) {
  const RepeatedSum sum(start, step, count);
  std::vector<double> added(static_cast<std::size_t>(count) + 1);
  added[0] = start;
  for (std::int64_t n = 1; n <= count; ++n) added[n] = added[n - 1] + step;

  std::vector<double> filled(added.size());
  for (std::int64_t first = 0, piece = 1; first <= count; first += piece, piece = piece % 97 + 13) {
    const int n = static_cast<int>(std::min<std::int64_t>(piece, count + 1 - first));
    sum.Fill(first, n, filled.data() + first);
    double base = 0, from = 0, increment = 0;
    if (sum.Linear(first, n, base, from, increment)) {
      for (int k = 0; k < n && !::testing::Test::HasFailure(); ++k) {
        EXPECT_EQ(std::bit_cast<std::uint64_t>(base + (from + k) * increment),
                  std::bit_cast<std::uint64_t>(added[first + k]))
            << "Linear at " << first + k << " from " << start << " by " << step;
      }
    }
  }
  for (std::int64_t n = 0; n <= count; ++n) {
    EXPECT_EQ(std::bit_cast<std::uint64_t>(sum.After(n)), std::bit_cast<std::uint64_t>(added[n]))
        << "After(" << n << ") from " << start << " by " << step;
    EXPECT_EQ(std::bit_cast<std::uint64_t>(filled[n]), std::bit_cast<std::uint64_t>(added[n]))
        << "Fill at " << n << " from " << start << " by " << step;
    if (::testing::Test::HasFailure()) break;
  }
  return sum.Runs();
}

TEST(RepeatedSum, the_pattern_layers_phases_over_both_passes_in_few_runs) {
  RandomSource rnd;
  rnd.Seed(4403621);
  for (int card = 0; card < 8; ++card) {
    const double start = rnd.Next() * 6.283;
    const double step = (rnd.Next() * 9.0 + 5) / 1000000;
    EXPECT_LT(ExpectSameAsAdding(start, step, 2 * 800 * 600), 100u);
  }
}

struct Case {
  const char* what;
  double start, step;
  std::int64_t count;
};

TEST(RepeatedSum, starts_at_and_near_binade_edges_and_steps_of_every_size) {
  const Case cases[] = {
      {"the smallest draws", 0, 5e-6, 300000},
      {"the largest draws", 6.2829996, 1.4e-5, 300000},
      {"just below 4", std::nextafter(4.0, 0.0), 1e-5, 100000},
      {"exactly 4", 4.0, 1e-5, 100000},
      {"a subnormal start", 4.9e-324, 1e-5, 1000},
      {"a step below half an ulp: no change", 1e17, 1.0, 1000},
      {"a step of half an ulp", 1.0, 0x1p-53, 1000},
      {"whole numbers", 0, 1, 100000},
      {"a step wider than the binades", 0.5, 3.0, 1000},
      {"negative: value by value", -1.0, 1e-3, 3000},
      {"a negative step: value by value", 1.0, -1e-3, 3000},
      {"no additions", 2.5, 1e-5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectSameAsAdding(c.start, c.step, c.count);
  }
}

TEST(RepeatedSum, a_step_that_ties_on_the_grid_rounds_to_even_from_an_odd_start) {
  // In [1, 2) the grid is 2^-52 and in [2, 4) it is 2^-51: these steps are a
  // whole number and a half of grid points, so every addition is a tie.
  for (const double ulps : {1000.5, 1001.5}) {
    for (const double grid : {0x1p-52, 0x1p-51}) {
      const double step = ulps * grid;
      for (const double start : {1.0, 1.0 + 0x1p-52, 2.0 - 3 * 0x1p-52, 2.0 + 0x1p-51}) {
        SCOPED_TRACE(::testing::Message() << ulps << " ulps from " << start);
        ExpectSameAsAdding(start, step, 200000);
      }
    }
  }
}

}  // namespace
}  // namespace lumigram
