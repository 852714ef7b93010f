// SPDX-License-Identifier: GPL-3.0-or-later
// How many doubles lie between two doubles: their distance in units in the
// last place, for holding sine and cosine to their accuracy.
#pragma once

#include <bit>
#include <cstdint>

namespace lumigram::testing {

// A double's place on the number line counted in ulps.
inline std::int64_t OrderedDouble(double v) {
  const auto bits = std::bit_cast<std::int64_t>(v);
  return bits < 0 ? INT64_MIN - bits : bits;
}

inline std::int64_t UlpsApart(double a, double b) {
  const std::int64_t d = OrderedDouble(a) - OrderedDouble(b);
  return d < 0 ? -d : d;
}

}  // namespace lumigram::testing
