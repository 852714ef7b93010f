// SPDX-License-Identifier: GPL-3.0-or-later
#include "layers/stars.h"

#include "card/card.h"

namespace lumigram {

namespace {

constexpr int kArm = 10;         // arm length from the centre
constexpr int kQuarterLines = 9;  // lines joining the two arms in each quarter
constexpr int kRise = 15;         // the centre lies this many rows above the chance
constexpr int kSideMargin = 15;   // no star closer than this to either side
constexpr int kFirstRow = 20;     // chances above this row draw nothing

}  // namespace

void StarChance(Card& card) {
  if (StarOdds(card.j).Drawn(card.rnd.Next())) DrawStar(card);
}

StarOdds::StarOdds(double j) : divisor_(static_cast<int>(70 * j + 1000)) {
  if (divisor_ > 1) inverse_ = UINT64_MAX / static_cast<std::uint64_t>(divisor_) + 1;
}

void DrawStar(Card& card) {
  card.jj = card.j - kRise;
  if (card.j < kFirstRow) return;
  if (card.i < kSideMargin || card.i > card.sir2 - kSideMargin) return;
  const Colour c = RGB(card.rez, card.grz, card.blz);
  const double i = card.i, jj = card.jj;
  auto line = [&](double x1, double y1, double x2, double y2) {
    Line(card, card.Picture6, static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
         static_cast<float>(y2), c);
  };
  line(i, jj - kArm, i, jj + kArm);
  line(i - kArm, jj, i + kArm, jj);
  for (int k = 1; k <= kQuarterLines; ++k) {
    line(i - k, jj, i, jj + kQuarterLines - k);
    line(i - k, jj, i, jj - kQuarterLines + k);
    line(i + k, jj, i, jj + kQuarterLines - k);
    line(i + k, jj, i, jj - kQuarterLines + k);
  }
}

}  // namespace lumigram
