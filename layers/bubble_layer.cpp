// SPDX-License-Identifier: GPL-3.0-or-later
#include "layers/bubble_layer.h"

#include <cmath>

#include "card/card.h"
#include "layers/band_drawing.h"
#include "platform/trig/trig.h"

namespace lumigram {

namespace {

constexpr int kFirstRow = 450, kLastRow = 650, kRowStep = 20;
constexpr int kFirstColumn = 1, kLastColumn = 900, kColumnStep = 8;
constexpr double kAngleStep = 0.1;  // radians per disc along a row
constexpr int kKeptStamps = 64;

}  // namespace

void PaintBubbleLayer(Card& card) {
  RandomSource& rnd = card.rnd;
  // A bubble's stamp depends on its size alone (and, rarely, on how its
  // centres round): a few dozen serve every card.
  static KeptStamps stamps(kKeptStamps);
  BandDrawing canvas(card.Picture6, BandThreads(card, {&card.Picture6}), {.kept = &stamps, .scaled = ScaledOf(card, card.Picture6)});
  DiscRings rings;
  for (card.j = kFirstRow; card.j <= kLastRow; card.j += kRowStep) {
    double theta = rnd.Next() * 6.28;
    card.runtime.Yield();
    for (card.i = kFirstColumn; card.i <= kLastColumn; card.i += kColumnStep) {
      theta += kAngleStep;
      card.ret = card.grt = card.blt = 255;
      const int s = static_cast<int>(std::floor(rnd.Next() * 20.0 + 30));
      const double d = Sin(theta) * s;
      rings.Start(1.0f);
      for (card.r = s; card.r >= 0; --card.r) {
        card.ret -= 2;
        card.grt -= 2;
        card.blt -= 2;
        rings.Add(static_cast<float>(card.r), RGB(card.ret, card.grt, card.blt));
      }
      canvas.Disc(card.i, card.j + d, rings);
    }
  }
  canvas.Finish();
}

}  // namespace lumigram
