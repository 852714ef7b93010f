// The bubble band: eleven wavy rows of grey shaded discs on the card.
#pragma once

namespace lumigram {

struct Card;

// Sets FillStyle 1 on Picture6 and paints 11 rows of 113 discs. Yields once
// per row; takes 1,254 draws.
void PaintBubbleLayer(Card& card);

}  // namespace lumigram
