// Star figures: small four-pointed stars on the card during pass 2.
#pragma once

namespace lumigram {

struct Card;

// One draw; now and then a star above the pixel (i, j) just written.
void StarChance(Card& card);

// Whether the draw u of StarChance in row j draws a star.
bool StarDrawn(float u, double j);

// A star of 38 lines in the star colour centred 15 rows above (i, j), when the
// row and column leave room for it.
void DrawStar(Card& card);

}  // namespace lumigram
