// The pattern layer: the wave distortion and its deep-blue sky band.
#pragma once

namespace lumigram {

struct Card;

// Draws the nine wave parameters, then resamples Picture5 through the wave
// field twice: pass 1 column by column into Picture2, which is handed on to
// Picture5; pass 2 row by row into Picture2 and Picture6, fading the top colour
// into the picture and giving every pixel of the upper rows a star chance.
// Yields once per column and once per row.
void PaintPatternLayer(Card& card);

// Computes and writes pixel (i, j) for the pass that deform names.
void WarpPixel(Card& card);

}  // namespace lumigram
