// SPDX-License-Identifier: GPL-3.0-or-later
// What a person watching the painting sees: the canvas being painted, which
// is not always the card canvas. The strip shows at the left of the cleared
// card while it is drawn, and whole until the first dab is drawn (the working
// pictures, erased for the dabs, are never shown bare); the dabs, the trails and the wave's pass across the
// columns show on the working picture; the pass down the rows shows the card
// canvas above the row being painted (with its stars) and the working picture
// below it; from the bubbles on, the card canvas.
#pragma once

#include "platform/canvas/canvas.h"

namespace lumigram {

struct Card;

// Fills frame (made card-sized when it is not) with the picture of card's
// painting as it stands. Reads the canvases only. At a card's scale above 1
// the frame is the device-pixel picture, from the canvases' scaled copies
// (the strip, which has none, enlarged).
void WatchedPicture(const Card& card, Raster& frame);

}  // namespace lumigram
