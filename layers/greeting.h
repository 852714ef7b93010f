// SPDX-License-Identifier: GPL-3.0-or-later
// The greeting: four lines of text on the finished card.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas/canvas.h"

namespace lumigram {

struct Card;

// The card's own texts, font and ink.
inline constexpr const char* kSignatureText = "Generative Art by Quorventa";
inline constexpr const char* kGreetingFont = "Monotype corsiva";  // the renderer substitutes Z003 etc.
inline constexpr Colour kGreetingInk = 0 + 256 * 0 + 65536 * 150;  // RGB(0, 0, 150)

// One line of the greeting as printed: the row it is printed at, its text and font.
struct PrintedLine {
  float y;
  std::string text;
  FontSpec font;
};

// The four lines WriteGreeting prints, top to bottom: the friend's name, the
// greeting line, the user's own name and the signature. A host may draw their
// text ahead of the painting.
std::vector<PrintedLine> GreetingLines(std::string_view friendName, std::string_view greeting,
                                        std::string_view ownName);

// Every text a card prints, in the order printed, with its font: the
// working notice (in the font of a new canvas), then the greeting's lines;
// at a scale above 1, then each again at that scale (as the scaled card
// prints them). For a host that has them drawn ahead of the painting
// (platform/qt/text_renderer_ahead.h).
std::vector<TextLine> CardTexts(std::string_view friendName, std::string_view greeting, std::string_view ownName,
                                int scale = 1);

// Writes the friend's name, the greeting line (card.greeting), the user's own
// name and the signature line on Picture6.
void WriteGreeting(Card& card);

}  // namespace lumigram
