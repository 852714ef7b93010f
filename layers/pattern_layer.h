// SPDX-License-Identifier: GPL-3.0-or-later
// The pattern layer: the wave distortion and its deep-blue sky band.
#pragma once

#include <cmath>

namespace lumigram {

struct Card;

// Draws the nine wave parameters, then resamples Picture5 through the wave
// field twice: pass 1 column by column into Picture2, which is handed on to
// Picture5; pass 2 row by row into Picture2 and Picture6, fading the top colour
// into the picture and giving every pixel of the upper rows a star chance.
// Yields once per column and once per row; takes 9 draws, then one per pixel
// of rows 1 to 289 in pass 2. The pixels are computed on card.threads threads
// and land, with the yields and stars, in the scan's order: the result is the
// same on any number, and at every yield the host sees what a single thread
// would have left. While a canvas is observed every step is a WarpPixel.
void PaintPatternLayer(Card& card);

// Computes and writes pixel (i, j) for the pass that deform names.
void WarpPixel(Card& card);

// Samples are kept this far inside the picture's edges.
inline constexpr double kFoldMargin = 5;

// Folds a sample coordinate into [kFoldMargin, extent - kFoldMargin]: below the
// margin it becomes its distance from 0 plus the margin, then above the far
// margin it is mirrored there. With extent 800: -3 -> 8, 2 -> 7, 800 -> 790.
inline double FoldIntoMargin(double v, double extent) {
  if (v < kFoldMargin) v = std::abs(v) + kFoldMargin;
  if (v > extent - kFoldMargin) v = 2 * (extent - kFoldMargin) - v;
  return v;
}

}  // namespace lumigram
