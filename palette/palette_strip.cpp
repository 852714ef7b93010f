// SPDX-License-Identifier: GPL-3.0-or-later
#include "palette/palette_strip.h"

#include <array>
#include <cmath>

#include "card/card.h"
#include "platform/canvas/disc_ring.h"
#include "platform/canvas/disc_stamp.h"

namespace lumigram {

namespace {

// Paints the palette strip from the card's random source. DrawPaletteStrip picks one palette row,
// then for each blob draws a colour, height, ring count and aspect, gathers all its rings' radii
// and colours, and passes them to DrawBlob. The draws come from a seeded sequence, so adding or
// reordering one changes everything painted after it.
constexpr int kMostRings = 30;  // a blob's rings: 21 to 30

// The blob's rings as DiscRing draws them one after another: as one stamp,
// unless someone looks at every call.
void DrawBlob(Canvas& strip, double i, double j, const float* radii, const Colour* colours, int count, float aspect,
              DiscStamp& stamp) {
  const Canvas::CircleCentre centres[3] = {{i, j}, {i + 1, j}, {i, j + 1}};
  // An observed strip, or a blob the stamp cannot trace, falls through to the ring-by-ring loop.
  if (!strip.Observed() && stamp.Trace(centres, radii, count, aspect)) {
    stamp.Draw(strip, colours, {0, strip.Height()});
    return;
  }
  for (int k = 0; k < count; ++k) DiscRing(strip, i, j, radii[k], colours[k], aspect);
}

}  // namespace

std::filesystem::path StripFilePath(const Card& card) { return card.folder / "paleta00.jpg"; }

void DrawPaletteStrip(Card& card) {
  RandomSource& rnd = card.rnd;
  Canvas& strip = card.Picture4;
  card.stage = PaintStage::kStrip;
  // Palette rows count from 1: a draw of 0.5 gives floor(19.0), row 19.
  const int row = static_cast<int>(std::floor(rnd.Next() * 36.0 + 1));
  std::array<float, kMostRings> radii;
  std::array<Colour, kMostRings> colours;
  DiscStamp stamp;
  for (int blob = 0; blob < 150; ++blob) {
    card.runtime.Yield();
    const int c = static_cast<int>(std::floor(rnd.Next() * 10.0 + 1));
    card.re = card.pal[row][c][1] + 50;
    card.gr = card.pal[row][c][2] + 50;
    card.bl = card.pal[row][c][3] + 50;
    card.i = 12;
    card.j = std::floor(rnd.Next() * 655.0 + 10);
    // m is 20 to 29 and the loop below includes it, so 30 rings at most, just filling both arrays;
    // a wider range here needs a larger kMostRings.
    const int m = static_cast<int>(std::floor(rnd.Next() * 10.0 + 20));
    const double a = rnd.Next() + 0.5;
    for (card.nn = 0; card.nn <= m; ++card.nn) {
      radii[card.nn] = static_cast<float>(card.nn);
      colours[card.nn] = DarkerRing(card.re, card.gr, card.bl, 4);
    }
    DrawBlob(strip, card.i, card.j, radii.data(), colours.data(), m + 1, static_cast<float>(a), stamp);
  }
}

}  // namespace lumigram
