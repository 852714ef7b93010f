// SPDX-License-Identifier: GPL-3.0-or-later
// The card at a whole scale k (1 to 4): k x k device pixels for each of its
// pixels, drawn sharp rather than enlarged.
//
// The card is painted at 1x as ever, and every colour and draw comes from its
// canvases; the canvases that make the visible card (the working picture
// Picture2, the wave's source Picture5 and the card Picture6) each carry a
// write-only copy at k x (platform/scaled_canvas.h), on which the stages
// repeat their drawing in device pixels, and the wave computes every device
// pixel from its own position. At scale 1 there are none, and nothing
// differs.
#pragma once

#include <string_view>

#include "platform/canvas/canvas.h"
#include "platform/canvas/scaled_canvas.h"

namespace lumigram {

struct Card;

// The largest scale a card takes.
inline constexpr int kMaxCardScale = ScaledCanvas::kMaxScale;

// The device-pixel copies of a card's visible canvases.
struct ScaledPictures {
  ScaledPictures(int width, int height, int k, const TextRenderer* text);

  ScaledCanvas picture2, picture5, picture6;
};

// Paints the card's later pictures at scale k (clamped to 1 .. kMaxCardScale;
// 1 removes the copies). Set before a card is painted.
void SetCardScale(Card& card, int k);
int CardScale(const Card& card);

// The device-pixel copy of one of card's canvases, or null (at scale 1, or
// for a canvas that has none).
ScaledCanvas* ScaledOf(Card& card, const Canvas& canvas);

// The finished card at its scale: Picture6's copy, or Picture6 itself at 1.
Raster ScaledCard(const Card& card);

// Canvas calls that a card's scaled copies repeat: on canvas, then on its
// copy, when it has one.
void SetBackColor(Card& card, Canvas& canvas, Colour c);
void Cls(Card& card, Canvas& canvas);
// The copy of source becomes the copy of canvas too (or the enlargement of
// source, when source has none).
void SetPictureOf(Card& card, Canvas& canvas, const Canvas& source);
// Prints utf8 at the canvas's print position, in its font and ink.
void Print(Card& card, Canvas& canvas, std::string_view utf8);
void Line(Card& card, Canvas& canvas, float x1, float y1, float x2, float y2, Colour c);

}  // namespace lumigram
