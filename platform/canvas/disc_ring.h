// SPDX-License-Identifier: GPL-3.0-or-later
// One ring of a shaded disc, as the palette strip and the layers draw them:
// the colour one ring darker, and the ring with the copies that close its
// pinholes.
#pragma once

#include "platform/canvas/canvas.h"

namespace lumigram {

// One ring darker: each component lowered by step, then raised to 0 where it
// fell below; returns the colour they compose.
inline Colour DarkerRing(double& red, double& green, double& blue, double step) {
  red -= step;
  green -= step;
  blue -= step;
  if (red < 0) red = 0;
  if (green < 0) green = 0;
  if (blue < 0) blue = 0;
  return RGB(red, green, blue);
}

// The disc ring centred at (i, j) with its two copies one pixel to the right
// and one down, which close the pinholes between consecutive rings.
inline void DiscRing(Canvas& canvas, double i, double j, float r, Colour c, float aspect = 1.0f) {
  canvas.Circles({{i, j}, {i + 1, j}, {i, j + 1}}, r, c, aspect);
}

}  // namespace lumigram
