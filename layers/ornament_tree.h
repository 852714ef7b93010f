// SPDX-License-Identifier: GPL-3.0-or-later
// The ornament tree: green tufts and coloured balls in a triangle on the right.
#pragma once

namespace lumigram {

struct Card;

// 400 tufts placed by rejection inside the tree's triangle, a yield per try;
// after a tuft, a ball when the q draw is divisible by 6.
void PaintOrnaments(Card& card);

// One tuft of 150 green rays centred at (i, j); 453 draws.
void PaintOrnamentRays(Card& card);

// One shaded ball centred at (i, j) in a colour of the palette strip; 3 draws.
void PaintOrnamentCircles(Card& card);

}  // namespace lumigram
