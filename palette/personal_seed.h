// SPDX-License-Identifier: GPL-3.0-or-later
// The personal seed: the two names asked at the start of every card, and the
// seed of the random source they give.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lumigram {

struct Card;

// Joined names longer than this (in characters) are asked again.
inline constexpr int kMaxJoinedNames = 100;

// The characters of UTF-8 text; a byte that starts no valid sequence counts as
// one character U+FFFD.
std::vector<char32_t> CodePoints(std::string_view utf8);

// A character's code in Windows-1252; 63 ('?') where that set has none.
int NameCode(char32_t c);

// The name-to-codes step: the code of each character of the joined names,
// one per character.
std::vector<std::int16_t> NameCodes(std::string_view joinedUtf8);

// 4396645 + n * (sum of the codes + n * n), n the number of characters.
std::int64_t PersonalSeed(std::string_view joinedUtf8);

// "Your two names are 104 characters together; at most 100 fit".
std::string TooLongNotice(std::size_t characters);

// What AskNamesAndSeed writes on Picture6 while the card paints, and its size
// in points (in the canvas's font and boldness).
inline constexpr char kWorkingNotice[] = "I'm working ...";
inline constexpr double kWorkingNoticeSize = 15;

// Clears Picture6, asks the friend's name and the user's own (again both while
// the two joined are longer than kMaxJoinedNames, the first prompt then led by
// TooLongNotice (or the card's tooLongNotice) and a line break, each holding
// the name typed before), stores t4, t5, t and codes,
// and restarts the random source from the seed. Then draws the palette strip,
// saves it as the strip file and writes "I'm working ..." on Picture6 (with
// bands, later: WritePendingNotice). Throws FileError when the strip file
// cannot be written.
void AskNamesAndSeed(Card& card);

// Writes the notice AskNamesAndSeed left pending, if any, as it would have
// written it: nothing touches Picture6 in between.
void WritePendingNotice(Card& card);

// Whether two names given up front can make a card: together at most
// kMaxJoinedNames characters, which the prompts would ask again for ever
// otherwise. For the hosts that take the names without prompts (the command
// line, the web page), each telling the user why in its own words.
bool NamesFit(std::string_view friendName, std::string_view ownName);

}  // namespace lumigram
