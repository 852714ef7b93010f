// SPDX-License-Identifier: GPL-3.0-or-later
// The card's settings, in the same file as the mail settings (MailSettingsPath):
//
//   [card]
//   year=2027                 ; the New Year the greeting names; missing or
//                             ; empty: from the card's clock (from 1 July the next)
//   greeting=Happy holidays!  ; the whole second line; missing: the line of
//                             ; the language below with the year
//   language=de               ; the line's language, a code of
//                             ; translations/languages.json; missing or empty:
//                             ; English, whatever the desktop's language
//
// The window reads them for every card, lumigram-card at start (its --year,
// --language and --greeting win over them), so both paint the same card for the same
// names and settings.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "card/greeting_year.h"

namespace lumigram {

// A year as the user writes it: kMinGreetingYear to kMaxGreetingYear in
// decimal digits alone; nullopt for anything else.
std::optional<int> ParseGreetingYear(std::string_view text);

// Reads card/year, card/greeting and card/language; a missing file or key
// leaves that part unset. Throws OutputError naming the file and key when
// card/year is no year or card/language no language of the card's.
GreetingChoice LoadGreetingChoice(const std::filesystem::path& file);

// Writes the three keys (an unset part removes its key), keeping the file's other
// settings. Throws OutputError when the file cannot be written.
void StoreGreetingChoice(const GreetingChoice& choice, const std::filesystem::path& file);

}  // namespace lumigram
