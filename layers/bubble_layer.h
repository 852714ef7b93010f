// SPDX-License-Identifier: GPL-3.0-or-later
// The bubble band: eleven wavy rows of grey shaded discs on the card.
#pragma once

namespace lumigram {

struct Card;

// Paints 11 rows of 113 discs on Picture6. Yields once
// per row; takes 1,254 draws.
void PaintBubbleLayer(Card& card);

}  // namespace lumigram
