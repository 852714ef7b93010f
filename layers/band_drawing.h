// SPDX-License-Identifier: GPL-3.0-or-later
// A layer's disc rings and lines on one canvas, drawn at once or in bands.
//
// In bands, the shapes are kept in order and drawn when the layer is done:
// the rows they reach are cut into bands, and threads draw the bands side by
// side, each band every shape in order, clipped to its rows. A pixel then
// ends as the last shape over it leaves it, as when drawn at once: the same
// pixels. Meanwhile the host sees the canvas as it was before the layer.
#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <vector>

#include "platform/canvas.h"

namespace lumigram {

struct Card;

class BandDrawing {
 public:
  // Draws on canvas at once when threads <= 1, else in bands on that many.
  BandDrawing(Canvas& canvas, int threads);

  // The disc ring centred at (i, j) with its copies one pixel right and one
  // down, as DiscRing draws it.
  void DiscRing(double i, double j, float r, Colour c, float aspect = 1.0f);
  void Line(float x1, float y1, float x2, float y2, Colour c);
  // Lines from (x, y) to each of the n ends, as Canvas::Fan draws them.
  void Fan(float x, float y, const float* ends, int n, Colour c);

  // Draws the shapes kept (in bands); then, when mirror is given (a canvas of
  // the same size that held what canvas held), copies the rows they reached
  // to it. Drawn at once, there is nothing left to draw or copy.
  void Finish(Canvas* mirror = nullptr);

  // Draws the shapes kept, each clipped to the band, on the calling thread:
  // what Finish runs for each band.
  void DrawBand(Canvas::Band band);

  bool InBands() const { return threads_ > 1; }

 private:
  // A disc ring's three centres as the canvas takes them (x0, y0), (x1, y0),
  // (x0, y1), its radius a and aspect b; or a fan of lines from (x0, y0) to
  // the next `ends` ends kept (a line is a fan of one). top and bottom: the
  // rows it may reach, [top, bottom), cut to the canvas.
  struct Shape {
    float x0, y0, x1, y1;
    float a, b;
    Colour colour;
    std::int16_t top, bottom;
    std::uint16_t ends;  // 0: a disc ring
  };
  void Keep(Shape s, int top, int bottom);
  void Draw(const Shape& s, const float* ends, Canvas::Band band);

  Canvas& canvas_;
  const int threads_;
  std::deque<Shape> shapes_;  // grows without copying what it holds
  std::vector<float> ends_;   // the fans' ends in order, x and y of each
};

// The threads the card's layers draw their bands on: those of card.threads
// when the card paints in bands (card.bands) and none of the canvases is
// observed, else 1 (drawn at once).
int BandThreads(const Card& card, std::initializer_list<const Canvas*> canvases);

}  // namespace lumigram
