// The greeting: four lines of text on the finished card.
#pragma once

namespace lumigram {

struct Card;

// Writes the friend's name, the greeting, the user's own name and the
// signature line on Picture6.
void WriteGreeting(Card& card);

}  // namespace lumigram
