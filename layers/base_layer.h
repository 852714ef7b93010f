// SPDX-License-Identifier: GPL-3.0-or-later
// The base layer: the ground of the card.
#pragma once

namespace lumigram {

struct Card;

// Asks the names and draws the strip (AskNamesAndSeed), then erases Picture1
// and Picture2 to the background colour of Picture3, reloads the strip file
// into Picture4 and paints 300 shaded dabs in strip colours on both canvases
// alike. Yields once per dab; takes 1,502 draws after the seeding.
void PaintBaseLayer(Card& card);

}  // namespace lumigram
