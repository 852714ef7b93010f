// SPDX-License-Identifier: GPL-3.0-or-later
// Star figures: small four-pointed stars on the card during pass 2.
#pragma once

#include <cstdint>

namespace lumigram {

struct Card;

// One draw; now and then a star above the pixel (i, j) just written.
void StarChance(Card& card);

// Which draws of StarChance in row j draw a star: d = floor(u * 10000 + 1)
// leaves 1 divided by 70 j + 1000. For taking a row's chances at speed.
class StarOdds {
 public:
  explicit StarOdds(double j);
  bool Drawn(float u) const {
    // u * 10000 + 1 lies in [1, 10001): its whole part is its floor.
    const int d = static_cast<int>(u * 10000.0 + 1);
    if (divisor_ > 1) {
      // d leaves 1 when d - 1 (at least 0) is a multiple: a multiple n of
      // the divisor is one whose product with the divisor's 64-bit inverse
      // fits below it (Lemire, Kaser, Kurz: faster remainder by direct
      // computation, 2019).
      return static_cast<std::uint64_t>(d - 1) * inverse_ <= inverse_ - 1;
    }
    return d % divisor_ == 1;
  }

 private:
  int divisor_;
  std::uint64_t inverse_ = 0;  // 2^64 / divisor_, rounded up
};

// A star of 38 lines in the star colour centred 15 rows above (i, j), when the
// row and column leave room for it.
void DrawStar(Card& card);

}  // namespace lumigram
