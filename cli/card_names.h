// The two names of a card as the command line takes them.
#pragma once

#include <string>
#include <string_view>

namespace lumigram {

// Why the names cannot make a card (together longer than kMaxJoinedNames
// characters, which the prompts would ask again for ever), in words for the
// user; empty when they can.
std::string NamesProblem(const std::string& friendName, const std::string& ownName);

// Whether the bytes are UTF-8 text: names must be, on the command line as in
// a batch file, so that none changes on its way to the card.
bool IsUtf8(std::string_view text);

}  // namespace lumigram
