// SPDX-License-Identifier: GPL-3.0-or-later
// The one reader of the numbers a user types (options, settings): decimal
// digits alone. No sign, no blank, no "0x", no exponent or fraction: what
// is not digits is no number, rather than read as some other one.
#pragma once

#include <optional>
#include <string_view>

namespace lumigram {

// The number text writes in decimal digits, when it is from min to max
// (min >= 0); nullopt for anything else.
inline std::optional<long long> WholeNumber(std::string_view text, long long min, long long max) {
  if (text.empty() || text.size() > 18) return std::nullopt;
  long long value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value < min || value > max) return std::nullopt;
  return value;
}

}  // namespace lumigram
