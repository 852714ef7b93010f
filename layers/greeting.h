// The greeting: four lines of text on the finished card.
#pragma once

#include "platform/canvas.h"

namespace lumigram {

struct Card;

// The card's own texts, font and ink.
inline constexpr const char* kSignatureText = "Generative Art by Quorventa";
inline constexpr const char* kGreetingFont = "Monotype corsiva";  // the renderer substitutes Z003 etc.
inline constexpr Colour kGreetingInk = 0 + 256 * 0 + 65536 * 150;  // RGB(0, 0, 150)

// Writes the friend's name, the greeting line (card.greeting), the user's own
// name and the signature line on Picture6.
void WriteGreeting(Card& card);

}  // namespace lumigram
