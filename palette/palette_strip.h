// SPDX-License-Identifier: GPL-3.0-or-later
// The palette strip: 150 shaded blobs of one randomly chosen palette on
// Picture4, from which the layers take their colours.
#pragma once

#include <filesystem>

namespace lumigram {

struct Card;

// The strip file in the output folder, a bitmap despite its extension.
std::filesystem::path StripFilePath(const Card& card);

// Picks a palette and paints 150 blobs of 21 to 30 rings (three offset ellipse
// outlines each) on Picture4, over what earlier cards left. Yields once per
// blob; takes 601 draws. Leaves re, gr, bl, i, j, nn at the last ring.
void DrawPaletteStrip(Card& card);

}  // namespace lumigram
