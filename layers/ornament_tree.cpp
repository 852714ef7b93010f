// SPDX-License-Identifier: GPL-3.0-or-later
#include "layers/ornament_tree.h"

#include <array>
#include <cmath>

#include "card/card.h"
#include "layers/band_drawing.h"
#include "platform/canvas/disc_ring.h"
#include "platform/trig/trig.h"

namespace lumigram {

namespace {

constexpr int kTufts = 400;
constexpr double kTreeCentre = 620;  // column of the apex, fixed whatever the width
constexpr int kRays = 150;
constexpr int kRaysReach = 35;       // rows from a tuft's centre its rays (up to 34) and ball reach
constexpr int kBallRings = 30;       // radii 0 to 30
constexpr double kBallDarkening = 4; // per ring, outwards
constexpr int kBallEvery = 6;        // a ball when the q draw is divisible by this
constexpr float kStripColumn = 15;   // where the balls sample the palette strip

void PaintRays(Card& card, BandDrawing& canvas);
void PaintBall(Card& card, BandDrawing& canvas);

}  // namespace

void PaintOrnaments(Card& card) {
  RandomSource& rnd = card.rnd;
  const float apex = static_cast<float>(rnd.Next() * 40.0 + 70);
  const double height = card.vis1 - apex;
  BandDrawing canvas(card.Picture6, BandThreads(card, {&card.Picture6, &card.Picture4}),
                     {.fanEnds = kTufts * kRays,
                      .whileComing = card.bands,
                      .rows = {static_cast<int>(apex) - kRaysReach, static_cast<int>(card.vis1) + kRaysReach},
                      .scaled = ScaledOf(card, card.Picture6)});
  for (int tuft = 0; tuft < kTufts; ++tuft) {
    do {
      card.runtime.Yield();
      card.i = (kTreeCentre - height / 4) + (height / 2) * rnd.Next();
      card.j = apex + height * rnd.Next();
    } while (std::abs(card.i - kTreeCentre) > (card.j - apex) / 4);
    PaintRays(card, canvas);
    const int q = static_cast<int>(std::floor(rnd.Next() * 100.0));
    if (q % kBallEvery == 0) PaintBall(card, canvas);
  }
  canvas.Finish();
}

void PaintOrnamentRays(Card& card) {
  BandDrawing canvas(card.Picture6, 1, {.scaled = ScaledOf(card, card.Picture6)});
  PaintRays(card, canvas);
}

void PaintOrnamentCircles(Card& card) {
  BandDrawing canvas(card.Picture6, 1, {.scaled = ScaledOf(card, card.Picture6)});
  PaintBall(card, canvas);
}

namespace {

void PaintRays(Card& card, BandDrawing& canvas) {
  RandomSource& rnd = card.rnd;
  // The results are dropped, but the draws still move the sequence on.
  rnd.Next();
  rnd.Next();
  const double g = std::floor(rnd.Next() * 255.0 + 1);
  card.ret = 0;
  card.grt = g;
  card.blt = 0;
  // The rays' draws come first, then their sines and cosines in one batch:
  // drawing takes no draws, so the sequence is the same.
  std::array<double, kRays> theta, length, sines, cosines;
  for (int ray = 0; ray < kRays; ++ray) {
    theta[ray] = rnd.Next() * 6.28;
    rnd.Next();
    length[ray] = std::floor(rnd.Next() * 30.0 + 5);
  }
  SinCosMany(theta.data(), sines.data(), cosines.data(), kRays);
  // Column and row alternate: ray 3 fills places 6 and 7.
  std::array<float, 2 * kRays> ends;
  for (int ray = 0; ray < kRays; ++ray) {
    ends[2 * ray] = static_cast<float>(card.i + cosines[ray] * length[ray]);
    ends[2 * ray + 1] = static_cast<float>(card.j + sines[ray] * length[ray]);
  }
  canvas.Fan(static_cast<float>(card.i), static_cast<float>(card.j), ends.data(), kRays,
             RGB(card.ret, card.grt, card.blt));
}

void PaintBall(Card& card, BandDrawing& canvas) {
  RandomSource& rnd = card.rnd;
  rnd.Next();
  rnd.Next();
  // Stays 10 clear of both ends of vis4: with vis4 = 400, a draw of 0.5 gives 200.
  const double v = (card.vis4 - 20) * rnd.Next() + 10;
  card.barva = card.Picture4.Point(kStripColumn, v);
  SplitColour(card);
  card.ret = card.re;
  card.grt = card.gr;
  card.blt = card.bl;
  DiscRings rings;
  // The counter is card state, left at 31 afterwards.
  for (card.r = 0; card.r <= kBallRings; ++card.r) {
    rings.Add(static_cast<float>(card.r), DarkerRing(card.ret, card.grt, card.blt, kBallDarkening));
  }
  canvas.Disc(card.i, card.j, rings);
}

}  // namespace

}  // namespace lumigram
