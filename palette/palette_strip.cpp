#include "palette/palette_strip.h"

#include <cmath>

#include "card/card.h"

namespace lumigram {

std::filesystem::path StripFilePath(const Card& card) { return card.folder / "paleta00.jpg"; }

void DrawPaletteStrip(Card& card) {
  RandomSource& rnd = card.rnd;
  Canvas& strip = card.Picture4;
  card.stage = PaintStage::kStrip;
  const int row = static_cast<int>(std::floor(rnd.Next() * 36.0 + 1));
  for (int blob = 0; blob < 150; ++blob) {
    card.runtime.Yield();
    const int c = static_cast<int>(std::floor(rnd.Next() * 10.0 + 1));
    card.re = card.pal[row][c][1] + 50;
    card.gr = card.pal[row][c][2] + 50;
    card.bl = card.pal[row][c][3] + 50;
    card.i = 12;
    card.j = std::floor(rnd.Next() * 655.0 + 10);
    const int m = static_cast<int>(std::floor(rnd.Next() * 10.0 + 20));
    const double a = rnd.Next() + 0.5;
    for (card.nn = 0; card.nn <= m; ++card.nn) {
      DiscRing(strip, card.i, card.j, card.nn, DarkerRing(card.re, card.gr, card.bl, 4), a);
    }
  }
}

}  // namespace lumigram
