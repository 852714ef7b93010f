// The two names of a card as the command line takes them.
#pragma once

#include <string>

namespace lumigram {

// Why the names cannot make a card (together longer than kMaxJoinedNames
// characters, which the prompts would ask again for ever), in words for the
// user; empty when they can.
std::string NamesProblem(const std::string& friendName, const std::string& ownName);

}  // namespace lumigram
