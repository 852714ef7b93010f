// SPDX-License-Identifier: GPL-3.0-or-later
#include "layers/trail_layer.h"

#include <cmath>

#include "card/card.h"
#include "layers/band_drawing.h"

namespace lumigram {

namespace {

constexpr int kTrails = 20;
constexpr int kSteps = 300;

// A start point inside the trail area and the colour of Picture1 there.
void SampleStart(Card& card) {
  card.i = std::floor((card.sir1 - 10) * card.rnd.Next() + 5);
  card.j = std::floor((card.vis1 - 10) * card.rnd.Next() + 5);
  card.barva = card.Picture1.Point(card.i, card.j);
  SplitColour(card);
}

}  // namespace

void PaintTrailLayer(Card& card) {
  RandomSource& rnd = card.rnd;
  SampleStart(card);  // the first trail sets it all again: only the draws count
  // The trails read Picture1 alone, which they do not draw on.
  BandDrawing picture2(card.Picture2, BandThreads(card, {&card.Picture1, &card.Picture2}),
                       {.scaled = ScaledOf(card, card.Picture2)});
  for (int trail = 0; trail < kTrails; ++trail) {
    card.runtime.Yield();
    SampleStart(card);
    card.r = std::floor(rnd.Next() * 50.0 + 50);
    const double x0 = card.i, y0 = card.j;
    for (card.nn = 1; card.nn <= kSteps; ++card.nn) {
      const double dx = std::floor(rnd.Next() * 9.0 - 4);
      const double dy = std::floor(rnd.Next() * 9.0 - 4);
      card.i += dx;
      card.j += dy;
      const double d = std::sqrt((card.i - x0) * (card.i - x0) + (card.j - y0) * (card.j - y0));
      double red = card.re - 1.5 * d, green = card.gr - 1.5 * d, blue = card.bl - 1.5 * d;
      ZeroFloor(red);
      ZeroFloor(green);
      ZeroFloor(blue);
      picture2.Circle(static_cast<float>(card.i), static_cast<float>(card.j), static_cast<float>(card.r),
                      RGB(red, green, blue));
    }
  }
  picture2.Finish();
}

}  // namespace lumigram
