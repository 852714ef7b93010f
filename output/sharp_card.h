// SPDX-License-Identifier: GPL-3.0-or-later
// The card on screen at another scale, for what leaves the window: the
// printed page, the clipboard, Save As at a chosen size.
#pragma once

#include "platform/canvas/canvas.h"

namespace lumigram {

struct Card;

// The card's sizes, by scale: 800 x 600 times 1 to kMaxCardScale.
int CardWidthAt(int k);
int CardHeightAt(int k);

// The card that card shows, at scale k (1 to kMaxCardScale): its own
// device-pixel copy when it is at that scale; else the same names painted
// again at k, in memory, when that gives the card on screen again (the
// same greeting, the same pixels at 1x); else Picture6 enlarged, each pixel
// a k x k block (a card that no names painted).
Raster CardAtScale(const Card& card, int k);

// The smallest scale at which the card, printed widthInches wide, has at
// least kPrintDpi pixels an inch (kMaxCardScale at most).
inline constexpr double kPrintDpi = 300;
int PrintScale(double widthInches);

}  // namespace lumigram
