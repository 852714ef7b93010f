// SPDX-License-Identifier: GPL-3.0-or-later
// The New Year a card greets, from the moment it is made, and what the host
// may fix of the greeting's line.
#include <gtest/gtest.h>

#include "card/greeting_year.h"

namespace lumigram {
namespace {

struct YearCase {
  DateTime moment;
  int year;
};

TEST(GreetingYearTest, the_coming_new_year_from_1_july_on) {
  const YearCase cases[] = {
      {{2024, 12, 24, 18, 30, 5}, 2025},  // the example picture name's day
      {{2026, 12, 22, 10, 15, 2}, 2027},
      {{2027, 1, 3, 9, 0, 0}, 2027},
      {{2027, 1, 1, 0, 0, 0}, 2027},      // New Year's Day greets the year begun
      {{2026, 12, 31, 23, 59, 59}, 2027},
      {{2026, 6, 30, 23, 59, 59}, 2026},  // the last moment before July
      {{2026, 7, 1, 0, 0, 0}, 2027},      // the first moment of July
      {{9998, 8, 1, 12, 0, 0}, 9999},
  };
  for (const auto& [moment, year] : cases) {
    EXPECT_EQ(GreetingYear(moment), year) << moment.year << "-" << moment.month << "-" << moment.day;
  }
}

TEST(GreetingYearTest, the_line_follows_the_clock_unless_a_year_or_text_is_fixed) {
  const DateTime december2026{2026, 12, 22, 10, 15, 2};
  struct ChoiceCase {
    GreetingChoice choice;
    const char* line;
  } cases[] = {
      {{}, "Merry Christmas and Happy New Year 2027"},
      {{2025, std::nullopt, std::nullopt}, "Merry Christmas and Happy New Year 2025"},
      {{std::nullopt, "Sretni blagdani!", std::nullopt}, "Sretni blagdani!"},
      {{2030, "Frohe Weihnachten", std::nullopt}, "Frohe Weihnachten"},  // the whole line wins over the year
      {{std::nullopt, "", std::nullopt}, ""},                           // a line left empty on purpose
  };
  for (const auto& [choice, line] : cases) EXPECT_EQ(GreetingFor(choice, december2026), line);
  EXPECT_EQ(GreetingLine(2025), "Merry Christmas and Happy New Year 2025");
}

}  // namespace
}  // namespace lumigram
