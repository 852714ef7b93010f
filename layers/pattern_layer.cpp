#include "layers/pattern_layer.h"

#include <cmath>

#include "app/card.h"
#include "layers/stars.h"

namespace lumigram {

namespace {

// Rows above this take the top colour outright, in both passes; pass 2 fades
// it out over the 300 rows below.
constexpr int kTopBand = 90;

}  // namespace

double FoldIntoMargin(double v, double extent) {
  if (v < kFoldMargin) v = std::abs(v) + kFoldMargin;
  if (v > extent - kFoldMargin) v = 2 * (extent - kFoldMargin) - v;
  return v;
}

void PaintPatternLayer(Card& card) {
  RandomSource& rnd = card.rnd;
  card.fi1 = rnd.Next() * 6.283;
  card.fi2 = rnd.Next() * 6.283;
  card.fi3 = rnd.Next() * 6.283;
  card.r1 = std::floor(rnd.Next() * 20.0 + 40);
  card.r2 = std::floor(rnd.Next() * 20.0 + 40);
  card.r3 = std::floor(rnd.Next() * 20.0 + 40);
  card.dfi1 = (rnd.Next() * 9.0 + 5) / 1000000;
  card.dfi2 = (rnd.Next() * 9.0 + 5) / 1000000;
  card.dfi3 = (rnd.Next() * 9.0 + 5) / 1000000;

  card.deform = 1;
  for (card.i = 1; card.i <= card.sir2; ++card.i) {
    card.runtime.Yield();
    for (card.j = 1; card.j <= card.vis2; ++card.j) WarpPixel(card);
  }
  card.Picture5.SetPicture(card.Picture2.Image());

  card.deform = 2;
  for (card.j = 1; card.j <= card.vis2; ++card.j) {
    card.runtime.Yield();
    for (card.i = 1; card.i <= card.sir2; ++card.i) WarpPixel(card);
  }
}

void WarpPixel(Card& card) {
  card.fi1 += card.dfi1;
  card.fi2 += card.dfi2;
  card.fi3 += card.dfi3;

  const double i = card.i, j = card.j;
  const double a1 = card.r1 * (std::sin(card.fi1 * (i / 500)) + 1);
  const double a2 = card.r2 * (std::sin(card.fi2 * (j / 500)) + 1);
  const double a3 = card.r3 * (std::sin(card.fi3 * ((i + j) / 500)) + 1);
  card.i2 = i + a1 * std::cos(card.fi1) + a2 * std::cos(card.fi2) + a3 * std::cos(card.fi3);
  card.j2 = j + a1 * std::sin(card.fi1) + a2 * std::sin(card.fi2) + a3 * std::sin(card.fi3);
  card.i2 = FoldIntoMargin(card.i2, card.sir2);
  card.j2 = FoldIntoMargin(card.j2, card.vis2);

  card.barva = card.Picture5.Point(card.i2, card.j2);
  SplitColour(card);
  card.re -= 70;
  card.gr -= 70;
  card.bl -= 70;

  if (j < kTopBand) {
    card.re = card.ren;
    card.gr = card.grn;
    card.bl = card.bln;
  } else if (card.deform != 1) {
    card.pr = (100 - (j - kTopBand) / 3) / 100;
    if (card.pr < 0) card.pr = 0;
    card.re = card.re * (1 - card.pr) + card.ren * card.pr;
    card.gr = card.gr * (1 - card.pr) + card.grn * card.pr;
    card.bl = card.bl * (1 - card.pr) + card.bln * card.pr;
  }

  const Colour c = RGB(card.re, card.gr, card.bl);  // rounds halves to even
  card.Picture2.PSet(i, j, c);
  if (card.deform == 2) {
    card.Picture6.PSet(i, j, c);
    if (j < card.vis2 / 3 + kTopBand) StarChance(card);
  }
}

}  // namespace lumigram
