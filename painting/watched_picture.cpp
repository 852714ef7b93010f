// SPDX-License-Identifier: GPL-3.0-or-later
#include "painting/watched_picture.h"

#include <algorithm>
#include <cstring>

#include "card/card.h"

namespace lumigram {

namespace {

// A picture to copy rows from: a canvas, or a scaled copy.
struct Rows {
  const std::uint32_t* pixels;
  int width, height;
};
Rows RowsOf(const Canvas& canvas) { return {canvas.Pixels(), canvas.Width(), canvas.Height()}; }
Rows RowsOf(const ScaledCanvas& canvas) { return {canvas.Pixels(), canvas.Width(), canvas.Height()}; }

// Rows [from, to) of the picture into the same rows of frame.
void CopyRows(const Rows& picture, int from, int to, Raster& frame) {
  const int width = std::min(picture.width, frame.width);
  to = std::min({to, picture.height, frame.height});
  for (int y = std::max(from, 0); y < to; ++y) {
    std::memcpy(&frame.pixels[static_cast<std::size_t>(y) * frame.width],
                picture.pixels + static_cast<std::size_t>(y) * picture.width, width * sizeof(std::uint32_t));
  }
}

}  // namespace

void WatchedPicture(const Card& card, Raster& frame) {
  const int k = CardScale(card);
  const Rows card6 = card.scaled ? RowsOf(card.scaled->picture6) : RowsOf(card.Picture6);
  const Rows card2 = card.scaled ? RowsOf(card.scaled->picture2) : RowsOf(card.Picture2);
  if (frame.width != card6.width || frame.height != card6.height) {
    frame = Raster(card6.width, card6.height, kDefaultBackColour);
  }
  switch (card.stage) {
    case PaintStage::kStrip:
    case PaintStage::kGround: {
      CopyRows(card6, 0, frame.height, frame);
      // The strip over the card's left edge, as wide as it is.
      const Canvas& strip = card.Picture4;
      for (int y = 0; y < std::min(k * strip.Height(), frame.height); ++y) {
        for (int x = 0; x < std::min(k * strip.Width(), frame.width); ++x) {
          frame.pixels[static_cast<std::size_t>(y) * frame.width + x] =
              strip.Pixels()[static_cast<std::size_t>(y / k) * strip.Width() + x / k];
        }
      }
      return;
    }
    case PaintStage::kDabs:
    case PaintStage::kTrails:
      CopyRows(card2, 0, frame.height, frame);
      return;
    case PaintStage::kWave: {
      // Pass 2 writes row card.j next; the rows above it are on Picture6.
      const int row = card.deform == 2 ? k * static_cast<int>(card.j) : 0;
      CopyRows(card6, 0, row, frame);
      CopyRows(card2, row, frame.height, frame);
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
