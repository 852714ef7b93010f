// SPDX-License-Identifier: GPL-3.0-or-later
// The card on the system clipboard.
#pragma once

namespace lumigram {

struct Card;

// Clears the clipboard and puts the card on it as an image, at the card's
// own scale (ScaledCard), so that other programs paste it as a picture. Needs a running QGuiApplication; throws
// OutputError when there is no clipboard or it did not take the image.
void CopyCardToClipboard(const Card& card);

}  // namespace lumigram
