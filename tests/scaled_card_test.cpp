// SPDX-License-Identifier: GPL-3.0-or-later
// Cards at a whole scale k: the same card as at 1x with k x k device pixels
// for each pixel, drawn sharp, not enlarged; the same bits in every run and
// on any number of threads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "card/card_scale.h"
#include "output/sharp_card.h"
#include "platform/canvas/raster_hash.h"
#include "tests/layer_support.h"

namespace lumigram {
namespace {

using testing::StagedCard;

// How a card is painted: the window's way (at once, the pattern layer on
// threads), lumigram-card's (in bands), or call by call (observed).
struct Painting {
  int threads;
  bool bands;
  bool observed;
};

struct Painted {
  Raster card;    // Picture6 at 1x
  Raster scaled;  // its device-pixel copy
};

Painted Paint(const std::string& friendName, const std::string& yours, int k, Painting how = {0, true, false}) {
  StagedCard staged(friendName, yours);
  Card& card = *staged.card;
  card.threads = how.threads;
  card.bands = how.bands;
  SetCardScale(card, k);
  testing::CallWatch watch([](const Canvas&, const CanvasCall&) {});
  if (how.observed) {
    for (Canvas* c : {&card.Picture1, &card.Picture2, &card.Picture6}) watch.Watch(*c);
  }
  NewCard(card);
  return {card.Picture6.Image(), ScaledCard(card)};
}

// The k x k blocks averaged (rounded), one pixel each.
Raster Reduced(const Raster& fine, int k) {
  Raster out(fine.width / k, fine.height / k, 0);
  for (int y = 0; y < out.height; ++y) {
    for (int x = 0; x < out.width; ++x) {
      int sum[3] = {0, 0, 0};
      for (int dy = 0; dy < k; ++dy) {
        for (int dx = 0; dx < k; ++dx) {
          const auto c = static_cast<Colour>(fine.At(k * x + dx, k * y + dy));
          sum[0] += RedOf(c);
          sum[1] += GreenOf(c);
          sum[2] += BlueOf(c);
        }
      }
      const int n = k * k;
      out.pixels[static_cast<std::size_t>(y) * out.width + x] =
          PixelOf(RGB(static_cast<double>(sum[0]) / n, static_cast<double>(sum[1]) / n, static_cast<double>(sum[2]) / n));
    }
  }
  return out;
}

// Peak signal to noise ratio over the three components, in dB.
double Psnr(const Raster& a, const Raster& b) {
  double squares = 0;
  for (std::size_t p = 0; p < a.pixels.size(); ++p) {
    const auto ca = static_cast<Colour>(a.pixels[p]), cb = static_cast<Colour>(b.pixels[p]);
    for (int d : {RedOf(ca) - RedOf(cb), GreenOf(ca) - GreenOf(cb), BlueOf(ca) - BlueOf(cb)}) squares += d * d;
  }
  const double mean = squares / (3.0 * static_cast<double>(a.pixels.size()));
  return 10 * std::log10(255.0 * 255.0 / mean);
}

// The share of pixels whose three components are all within 8 levels.
double ShareWithin8(const Raster& a, const Raster& b) {
  std::size_t close = 0;
  for (std::size_t p = 0; p < a.pixels.size(); ++p) {
    const auto ca = static_cast<Colour>(a.pixels[p]), cb = static_cast<Colour>(b.pixels[p]);
    close += std::abs(RedOf(ca) - RedOf(cb)) <= 8 && std::abs(GreenOf(ca) - GreenOf(cb)) <= 8 &&
             std::abs(BlueOf(ca) - BlueOf(cb)) <= 8;
  }
  return static_cast<double>(close) / static_cast<double>(a.pixels.size());
}

// Of the 1x card's edge pixels (those unlike a neighbour to the right or
// below), the share whose k x k block in the scaled card is not that pixel
// repeated.
double EdgesNotRepeated(const Raster& card, const Raster& fine, int k) {
  std::size_t edges = 0, finer = 0;
  for (int y = 0; y + 1 < card.height; ++y) {
    for (int x = 0; x + 1 < card.width; ++x) {
      const std::uint32_t c = card.At(x, y);
      if (c == card.At(x + 1, y) && c == card.At(x, y + 1)) continue;
      ++edges;
      bool repeated = true;
      for (int dy = 0; dy < k && repeated; ++dy) {
        for (int dx = 0; dx < k && repeated; ++dx) repeated = fine.At(k * x + dx, k * y + dy) == c;
      }
      finer += !repeated;
    }
  }
  return static_cast<double>(finer) / static_cast<double>(edges);
}

TEST(ScaledCard, scale_1_keeps_no_copy_and_paints_the_card_as_ever) {
  StagedCard staged("Mary", "John");
  SetCardScale(*staged.card, 1);
  EXPECT_FALSE(staged.card->scaled.has_value());
  EXPECT_EQ(CardScale(*staged.card), 1);
  SetCardScale(*staged.card, 9);  // clamped
  EXPECT_EQ(CardScale(*staged.card), kMaxCardScale);
  SetCardScale(*staged.card, 1);
  NewCard(*staged.card);
  EXPECT_EQ(ScaledCard(*staged.card), Paint("Mary", "John", 1).card);
}

// The 1x canvases are the same whatever the scale: every read and draw is
// the 1x card's.
TEST(ScaledCard, the_1x_card_is_the_same_at_every_scale) {
  const Raster plain = Paint("Ann", "Bob", 1).card;
  for (int k = 2; k <= kMaxCardScale; ++k) EXPECT_EQ(Paint("Ann", "Bob", k).card, plain) << "k = " << k;
}

TEST(ScaledCard, the_same_bits_in_every_run_on_any_threads_and_painted_any_way) {
  const Painted first = Paint("Mary", "John", 2, {1, false, false});
  EXPECT_EQ(first.scaled.width, 1600);
  EXPECT_EQ(first.scaled.height, 1200);
  const Painting ways[] = {{1, false, false}, {4, false, false}, {1, true, false},
                           {3, true, false},  {0, true, false},  {1, false, true}};
  for (const Painting& how : ways) {
    EXPECT_EQ(RasterHash(Paint("Mary", "John", 2, how).scaled), RasterHash(first.scaled))
        << how.threads << " threads, bands " << how.bands << ", observed " << how.observed;
  }
}

// Measured at k = 2, 3 and 4 for these names: PSNR 23.6 to 26.7 dB (the
// tree's one-pixel rays differ most), 82.4 to 90.7 % of pixels within 8
// levels, 60.7 to 88.3 % of the edge pixels not repeated (fewest at k = 2).
// The bounds keep a margin below the lowest.
TEST(ScaledCard, reduced_by_averaging_it_is_close_to_the_1x_card_and_no_enlargement) {
  const std::pair<const char*, const char*> names[] = {
      {"Mary", "John"}, {"Ann", "Bob"}, {"Renée", "Jürgen"}, {"Σοφία", "Ζήσης"}};
  for (const auto& [friendName, yours] : names) {
    for (int k = 2; k <= kMaxCardScale; ++k) {
      const Painted painted = Paint(friendName, yours, k);
      ASSERT_EQ(painted.scaled.width, 800 * k);
      const Raster reduced = Reduced(painted.scaled, k);
      const double psnr = Psnr(reduced, painted.card), within = ShareWithin8(reduced, painted.card);
      const double finer = EdgesNotRepeated(painted.card, painted.scaled, k);
      std::printf("%s+%s k=%d: PSNR %.2f dB, within 8 levels %.2f %%, edges not repeated %.1f %%\n", friendName,
                  yours, k, psnr, 100 * within, 100 * finer);
      EXPECT_GT(psnr, 22.0) << friendName << " k=" << k;
      EXPECT_GT(within, 0.78) << friendName << " k=" << k;
      EXPECT_GT(finer, 0.55) << friendName << " k=" << k;
    }
  }
}

// The device shift (dx, dy), each within k, at which the scaled card's box
// around the logical box [x0, x1] x [y0, y1] is most like the 1x card's box
// enlarged (the least sum of differences).
std::pair<int, int> BestShift(const Raster& card, const Raster& fine, int k, int x0, int y0, int x1, int y1) {
  long long best = -1;
  std::pair<int, int> at{0, 0};
  for (int sy = -k; sy <= k; ++sy) {
    for (int sx = -k; sx <= k; ++sx) {
      long long sum = 0;
      for (int Y = k * y0; Y < k * (y1 + 1); ++Y) {
        for (int X = k * x0; X < k * (x1 + 1); ++X) {
          const int fx = std::clamp(X + sx, 0, fine.width - 1), fy = std::clamp(Y + sy, 0, fine.height - 1);
          const auto a = static_cast<Colour>(fine.At(fx, fy));
          const auto b = static_cast<Colour>(card.At(std::clamp(X / k, 0, card.width - 1), std::clamp(Y / k, 0, card.height - 1)));
          sum += std::abs(RedOf(a) - RedOf(b)) + std::abs(GreenOf(a) - GreenOf(b)) + std::abs(BlueOf(a) - BlueOf(b));
        }
      }
      if (best < 0 || sum < best || (sum == best && std::abs(sx) + std::abs(sy) < std::abs(at.first) + std::abs(at.second))) {
        best = sum;
        at = {sx, sy};
      }
    }
  }
  return at;
}

// Where the card drew its stars, its tree's top tuft and its balls, as the
// calls on Picture6 show them.
struct Drawn {
  std::vector<std::pair<float, float>> stars, balls;
  std::pair<float, float> apex{0, 1e9f};
};

TEST(ScaledCard, stars_tree_and_balls_lie_at_k_times_their_1x_places) {
  for (int k : {2, 3}) {
    StagedCard staged("Mary", "John");
    Card& card = *staged.card;
    SetCardScale(card, k);
    Drawn drawn;
    testing::CallWatch watch([&](const Canvas&, const CanvasCall& call) {
      if (call.op == CanvasCall::Op::Line && call.colour == testing::kStarColour && call.x1 == call.x2 &&
          call.y2 - call.y1 == 20) {
        drawn.stars.emplace_back(call.x1, call.y1 + 10);  // a star's upright arm
      } else if (call.op == CanvasCall::Op::Line && card.stage == PaintStage::kTree && call.y1 < drawn.apex.second) {
        drawn.apex = {call.x1, call.y1};  // a tuft's rays start at its centre
      } else if (call.op == CanvasCall::Op::Circle && card.stage == PaintStage::kTree && call.x2 == 0 &&
                 (drawn.balls.empty() || drawn.balls.back() != std::pair{call.x1, call.y1})) {
        drawn.balls.emplace_back(call.x1, call.y1);  // a ball's innermost ring, at its first centre
      }
    });
    watch.Watch(card.Picture6);
    NewCard(card);
    const Raster plain = card.Picture6.Image(), fine = ScaledCard(card);
    ASSERT_GT(drawn.stars.size(), 10u);
    ASSERT_GT(drawn.balls.size(), 10u);
    auto expectAligned = [&](const char* what, std::pair<float, float> centre, int reach) {
      const int x = static_cast<int>(RoundHalfEven(centre.first)), y = static_cast<int>(RoundHalfEven(centre.second));
      EXPECT_EQ(BestShift(plain, fine, k, x - reach, y - reach, x + reach, y + reach), (std::pair{0, 0}))
          << what << " at " << x << ", " << y << ", k = " << k;
    };
    for (const auto& star : drawn.stars) expectAligned("star", star, 10);
    for (const auto& ball : drawn.balls) expectAligned("ball", ball, 30);
    expectAligned("apex", drawn.apex, 35);
  }
}

// What leaves the window at another scale: the card on screen painted again
// at that scale; a picture no names painted, enlarged.
TEST(ScaledCard, the_card_at_another_scale_is_the_card_on_screen_painted_again) {
  StagedCard onScreen("Mary", "John");
  NewCard(*onScreen.card);
  EXPECT_EQ(RasterHash(CardAtScale(*onScreen.card, 2)), RasterHash(Paint("Mary", "John", 2).scaled));
  EXPECT_EQ(CardAtScale(*onScreen.card, 1), onScreen.card->Picture6.Image());

  onScreen.card->Picture6.PSet(10, 10, RGB(255, 0, 0));  // no longer the names' card
  const Raster enlarged = CardAtScale(*onScreen.card, 2);
  EXPECT_EQ(enlarged.At(20, 20), PixelOf(RGB(255, 0, 0)));
  EXPECT_EQ(enlarged.At(21, 21), PixelOf(RGB(255, 0, 0)));
  EXPECT_EQ(Reduced(enlarged, 2), onScreen.card->Picture6.Image());

  EXPECT_EQ(PrintScale(8000 / 1440.0), 3);  // 141 mm: 432 dpi
  EXPECT_EQ(PrintScale(800 / 300.0), 1);
  EXPECT_EQ(PrintScale(7.5), 3);   // fit to A4: 320 dpi
  EXPECT_EQ(PrintScale(10.0), 4);  // A3: 320 dpi
  EXPECT_EQ(PrintScale(20.0), 4);  // at most 4
}

}  // namespace
}  // namespace lumigram
