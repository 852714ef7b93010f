// SPDX-License-Identifier: GPL-3.0-or-later
// The new-card pipeline: the stages of stages.h in their order, the card
// stamped with its moment.
#pragma once

#include <string>

#include "platform/runtime.h"

namespace lumigram {

struct Card;

// "GREETINGS" and the fourteen digits of the moment: GREETINGS20241224183005.
std::string PictureName(const DateTime& moment);

// Paints the picture, all but the greeting: base layer (which asks the names),
// ring trails, the hand-over of Picture2 into Picture5, pattern layer, bubble
// band, ornament tree. Exceptions pass through as from PaintCard.
void PaintPicture(Card& card);

// Writes the greeting on the painted picture; the card is finished.
void PaintGreeting(Card& card);

// Paints a whole card: the picture, then the greeting. Exceptions from a stage
// (a strip file that cannot be written or read, an abandoning yield) pass
// through; what is painted stays.
void PaintCard(Card& card);

// Stamps the card made at moment: imeslike its picture name, greeting its
// line (GreetingFor the card's greetingChoice).
void StampCard(Card& card, const DateTime& moment);

// Stamps the card from one reading of the clock, then paints it.
void NewCard(Card& card);

}  // namespace lumigram
