// SPDX-License-Identifier: GPL-3.0-or-later
#include "card/greeting_year.h"

#include <algorithm>

namespace lumigram {

namespace {

// Composes the greeting's second line. GreetingFor returns a fixed text at once; otherwise it
// settles year and language and passes them to GreetingLine, which finds the language's line and
// puts the year in. The language table is fixed at compile time and shared by the lookups.
constexpr int kFirstMonthOfNextYear = 7;  // from July on, the coming New Year is the next one
constexpr std::string_view kYearPlace = "{year}";

constexpr GreetingLanguage kLanguages[] = {
#include "card/greeting_table.inc"
};
// GreetingLine falls back to entry 0 for an unknown code, which is right only while the default
// leads.
static_assert(kLanguages[0].code == kDefaultGreetingLanguage, "the default language leads the table");

char Folded(char c) {
  if (c == '_') return '-';
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameCode(std::string_view a, std::string_view b) {
  // Both ends are given, so codes of different length differ: "pt" does not find "pt-BR".
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return Folded(x) == Folded(y); });
}

}  // namespace

std::span<const GreetingLanguage> GreetingLanguages() { return kLanguages; }

const GreetingLanguage* FindGreetingLanguage(std::string_view code) {
  for (const GreetingLanguage& language : kLanguages) {
    if (SameCode(language.code, code)) return &language;
  }
  return nullptr;
}

std::string GreetingLanguageCodes() {
  std::string codes;
  for (const GreetingLanguage& language : kLanguages) codes += (codes.empty() ? "" : ", ") + std::string(language.code);
  return codes;
}

int GreetingYear(const DateTime& moment) {
  return moment.month >= kFirstMonthOfNextYear ? moment.year + 1 : moment.year;
}

std::string GreetingLine(int year, std::string_view language) {
  const GreetingLanguage* found = FindGreetingLanguage(language);
  std::string line(found ? found->line : kLanguages[0].line);
  const std::size_t place = line.find(kYearPlace);
  // A line without the place stays as it is, with no year.
  if (place != std::string::npos) line.replace(place, kYearPlace.size(), std::to_string(year));
  return line;
}

std::string GreetingFor(const GreetingChoice& choice, const DateTime& moment) {
  // Tests presence, not content: an empty fixed text still wins.
  if (choice.text) return *choice.text;
  return GreetingLine(choice.year ? *choice.year : GreetingYear(moment),
                      choice.language.value_or(std::string(kDefaultGreetingLanguage)));
}

}  // namespace lumigram
