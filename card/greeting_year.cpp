// SPDX-License-Identifier: GPL-3.0-or-later
#include "card/greeting_year.h"

namespace lumigram {

namespace {

constexpr int kFirstMonthOfNextYear = 7;  // from July on, the coming New Year is the next one
constexpr char kGreetingWords[] = "Merry Christmas and Happy New Year ";

}  // namespace

int GreetingYear(const DateTime& moment) {
  return moment.month >= kFirstMonthOfNextYear ? moment.year + 1 : moment.year;
}

std::string GreetingLine(int year) { return kGreetingWords + std::to_string(year); }

std::string GreetingFor(const GreetingChoice& choice, const DateTime& moment) {
  if (choice.text) return *choice.text;
  return GreetingLine(choice.year ? *choice.year : GreetingYear(moment));
}

}  // namespace lumigram
