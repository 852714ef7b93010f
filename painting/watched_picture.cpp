// SPDX-License-Identifier: GPL-3.0-or-later
#include "painting/watched_picture.h"

#include <algorithm>
#include <cstring>

#include "card/card.h"

namespace lumigram {

namespace {

// Rows [from, to) of canvas into the same rows of frame.
void CopyRows(const Canvas& canvas, int from, int to, Raster& frame) {
  const int width = std::min(canvas.Width(), frame.width);
  to = std::min({to, canvas.Height(), frame.height});
  for (int y = std::max(from, 0); y < to; ++y) {
    std::memcpy(&frame.pixels[static_cast<std::size_t>(y) * frame.width],
                canvas.Pixels() + static_cast<std::size_t>(y) * canvas.Width(), width * sizeof(std::uint32_t));
  }
}

}  // namespace

void WatchedPicture(const Card& card, Raster& frame) {
  const Canvas& card6 = card.Picture6;
  if (frame.width != card6.Width() || frame.height != card6.Height()) {
    frame = Raster(card6.Width(), card6.Height(), kDefaultBackColour);
  }
  switch (card.stage) {
    case PaintStage::kStrip:
    case PaintStage::kGround:
      CopyRows(card6, 0, frame.height, frame);
      // The strip over the card's left edge, as wide as it is.
      for (int y = 0; y < std::min(card.Picture4.Height(), frame.height); ++y) {
        for (int x = 0; x < std::min(card.Picture4.Width(), frame.width); ++x) {
          frame.pixels[static_cast<std::size_t>(y) * frame.width + x] =
              card.Picture4.Pixels()[static_cast<std::size_t>(y) * card.Picture4.Width() + x];
        }
      }
      return;
    case PaintStage::kDabs:
    case PaintStage::kTrails:
      CopyRows(card.Picture2, 0, frame.height, frame);
      return;
    case PaintStage::kWave: {
      // Pass 2 writes row card.j next; the rows above it are on Picture6.
      const int row = card.deform == 2 ? static_cast<int>(card.j) : 0;
      CopyRows(card6, 0, row, frame);
      CopyRows(card.Picture2, row, frame.height, frame);
      return;
    }
    case PaintStage::kNames:
    case PaintStage::kBubbles:
    case PaintStage::kTree:
    case PaintStage::kGreeting:
    case PaintStage::kFinished:
      CopyRows(card6, 0, frame.height, frame);
      return;
  }
}

}  // namespace lumigram
