// SPDX-License-Identifier: GPL-3.0-or-later
// The greeting's second line, the language it is in and the New Year it names.
//
// A card greets the coming New Year: one made from 1 July on names the next
// year, one made before 1 July the current one (24 Dec 2024 -> 2025,
// 22 Dec 2026 -> 2027, 3 Jan 2027 -> 2027). The year is taken from the same
// clock reading as the picture name. The line is in one of the languages of
// GreetingLanguages() (translations/languages.json), English unless the host
// chooses another. The host may fix the year, the language or the whole line
// from its settings or options; the painting code only prints the line.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/runtime.h"

namespace lumigram {

inline constexpr int kMinGreetingYear = 1;
inline constexpr int kMaxGreetingYear = 9999;

// One language of the line: its code (a BCP 47 tag: "de", "pt-BR"), its name
// in itself ("Deutsch") and its line, with "{year}" where the year goes.
struct GreetingLanguage {
  std::string_view code;
  std::string_view name;
  std::string_view line;
};

// The code of the language a card greets in unless another is chosen.
inline constexpr std::string_view kDefaultGreetingLanguage = "en";

// Every language the line is offered in, the default first.
std::span<const GreetingLanguage> GreetingLanguages();

// The language of code, compared without regard to case and with "_" taken as
// "-" ("pt_br" finds "pt-BR"); nullptr when there is none.
const GreetingLanguage* FindGreetingLanguage(std::string_view code);

// "en, de, fr, ...": the codes, for messages that list the choice.
std::string GreetingLanguageCodes();

// What the host fixed of the line; unset parts follow the card's clock and
// the default language.
struct GreetingChoice {
  std::optional<int> year;              // kMinGreetingYear .. kMaxGreetingYear
  std::optional<std::string> text;      // the whole line, printed as it is
  std::optional<std::string> language;  // a code of GreetingLanguages()
};

// The New Year a card made at moment greets.
int GreetingYear(const DateTime& moment);

// The line of the language with the year in its place ("Merry Christmas and
// Happy New Year 2025"); an unknown code gives the default language's line.
std::string GreetingLine(int year, std::string_view language = kDefaultGreetingLanguage);

// The line for a card made at moment: the fixed text, else GreetingLine of the
// fixed year or of GreetingYear(moment), in the chosen language.
std::string GreetingFor(const GreetingChoice& choice, const DateTime& moment);

}  // namespace lumigram
