// SPDX-License-Identifier: GPL-3.0-or-later
// The greeting's second line and the New Year it names.
//
// A card greets the coming New Year: one made from 1 July on names the next
// year, one made before 1 July the current one (24 Dec 2024 -> 2025,
// 22 Dec 2026 -> 2027, 3 Jan 2027 -> 2027). The year is taken from the same
// clock reading as the picture name. The host may fix the year, or the whole
// line, from its settings or options; the painting code only prints the line.
#pragma once

#include <optional>
#include <string>

#include "platform/runtime.h"

namespace lumigram {

inline constexpr int kMinGreetingYear = 1;
inline constexpr int kMaxGreetingYear = 9999;

// What the host fixed of the line; unset parts follow the card's clock.
struct GreetingChoice {
  std::optional<int> year;          // kMinGreetingYear .. kMaxGreetingYear
  std::optional<std::string> text;  // the whole line, printed as it is
};

// The New Year a card made at moment greets.
int GreetingYear(const DateTime& moment);

// "Merry Christmas and Happy New Year " and the year.
std::string GreetingLine(int year);

// The line for a card made at moment: the fixed text, else GreetingLine of the
// fixed year or of GreetingYear(moment).
std::string GreetingFor(const GreetingChoice& choice, const DateTime& moment);

}  // namespace lumigram
