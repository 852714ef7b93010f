// SPDX-License-Identifier: GPL-3.0-or-later
// The wave distortion and its stars: the sample fold, the top band and its
// fade, the drifting phases, and where stars go and what they look like.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cmath>
#include <cstdlib>
#include <set>

#include "layers/pattern_layer.h"
#include "layers/stars.h"
#include "tests/layer_support.h"

namespace lumigram {
namespace {

using testing::CallWatch;
using testing::kStarColour;
using testing::kTopColour;
using testing::Peek;
using testing::PixelOf;
using testing::StagedCard;

// Tests the wave distortion from two sides. FoldIntoMargin, DrawStar and StarOdds are called
// directly with chosen inputs, DrawStar on a freshly started card. The layer as a whole runs once
// per fixture test: SetUp paints up to the hand-over, keeps Picture2 and the random source as they
// stand there, and then records through canvas observers what the pattern stage reads and writes.
// The test bodies start after that painting and check the records, the finished canvases and the
// phases, which they replay from the kept random source.
struct FoldCase {
  double in, extent, out;
};

TEST(FoldIntoMargin, low_values_fold_to_their_distance_plus_the_margin_high_ones_mirror) {
  // Below 5 the result is the distance from 0 plus 5: -3 gives 8 and 4.5 gives 9.5. Above extent -
  // 5 the value is mirrored there: 796 gives 2 * 795 - 796 = 794. The two limits themselves stay
  // put.
  const FoldCase cases[] = {
      {-3, 800, 8}, {2, 800, 7},   {800, 800, 790}, {5, 800, 5},    {795, 800, 795},
      {4.5, 800, 9.5}, {796, 800, 794}, {600, 600, 590}, {-3, 600, 8}, {595, 600, 595},
  };
  for (const FoldCase& c : cases) {
    EXPECT_DOUBLE_EQ(FoldIntoMargin(c.in, c.extent), c.out) << c.in << " in " << c.extent;
  }
}

TEST(FoldIntoMargin, every_push_the_waves_can_give_lands_inside_the_margin) {
  // Three amplitudes of at most 59, each doubled: at most 354 pixels either way.
  for (double v = 1 - 354; v <= 800 + 354; v += 0.25) {
    // One fold has to be enough even at the ends: -353 becomes 358, and 1154 becomes 1590 - 1154 =
    // 436.
    const double folded = FoldIntoMargin(v, 800);
    EXPECT_GE(folded, 5) << v;
    EXPECT_LE(folded, 795) << v;
  }
}

// What pass 1 and pass 2 write for each pixel, next to the sample it read.
struct PixelStep {
  int pass;
  int x, y;
  Colour sample, written;
};

// Paints the pattern stage under observation in SetUp, so each test starts with the finished layer
// and the full record of its steps.
class PatternLayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    staged_.PaintThrough(StageId::kHandOver);
    before_ = card().Picture2.Image();
    // A copy of the generator from just before the layer draws its phases, amplitudes and drifts;
    // taken any later, the replay would start at the wrong draw.
    rndBefore_ = card().rnd;
    Colour sample = -1;
    watch_.reset(new CallWatch([&, this](const Canvas& canvas, const CanvasCall& call) {
      // A step reads Picture5 before it writes Picture2, so the last sample seen belongs to the
      // next write. The pairing rests on that order.
      if (&canvas == &card().Picture5 && call.op == CanvasCall::Op::Point) {
        const auto [x, y] = PixelOf(call.x1, call.y1);
        sample = Peek(canvas, x, y);
      } else if (&canvas == &card().Picture2 && call.op == CanvasCall::Op::PSet) {
        const auto [x, y] = PixelOf(call.x1, call.y1);
        steps_.push_back({card().deform, x, y, sample, call.colour});
      } else if (&canvas == &card().Picture6 && call.op == CanvasCall::Op::Line) {
        ++starLines_;
      }
    }));
    // Observing a canvas also makes the layer paint step by step instead of on threads, which
    // gives these calls their fixed order.
    watch_->Watch(card().Picture5);
    watch_->Watch(card().Picture2);
    watch_->Watch(card().Picture6);
    staged_.PaintThrough(StageId::kPattern);
    // The observer refers to the local variable sample, so it has to go before SetUp returns.
    watch_.reset();
  }
  Card& card() { return *staged_.card; }

  // Declared before watch_ and so destroyed after it: the canvases outlive an observer that is
  // still attached.
  StagedCard staged_{"Mary", "John"};
  Raster before_;
  RandomSource rndBefore_;
  std::unique_ptr<CallWatch> watch_;
  std::vector<PixelStep> steps_;
  int starLines_ = 0;
};

TEST_F(PatternLayerTest, each_pass_visits_every_pixel_once_in_its_scan_order) {
  ASSERT_EQ(steps_.size(), 2u * 800 * 600);
  // Pass 1 runs down the columns, pass 2 along the rows, both from (1, 1).
  EXPECT_EQ(steps_[0].x, 1);
  EXPECT_EQ(steps_[0].y, 1);
  EXPECT_EQ(steps_[1].x, 1);
  EXPECT_EQ(steps_[1].y, 2);
  // Pass 1 takes 800 * 600 = 480000 steps, so this index is the first step of pass 2.
  EXPECT_EQ(steps_[480000].pass, 2);
  EXPECT_EQ(steps_[480001].x, 2);
  EXPECT_EQ(steps_[480001].y, 1);
  // The scan counts to 800 and 600 while the canvas ends at pixel 799, 599; the last column and
  // row are steps too, though they lie outside it.
  EXPECT_EQ(steps_.back().x, 800);
  EXPECT_EQ(steps_.back().y, 600);
  EXPECT_EQ(card().deform, 2);
}

TEST_F(PatternLayerTest, top_rows_take_the_top_colour_and_pass_2_fades_it_out) {
  const Colour top = kTopColour;
  // Row 240 lies halfway through the fade from row 90 to row 390: (240 - 90) / 300 = 0.5. The top
  // colour is 5, 10, 150.
  auto mix = [&](Colour sample) {  // half sample, half top colour
    return RGB(RedOf(sample) * 0.5 + 5 * 0.5, GreenOf(sample) * 0.5 + 10 * 0.5, BlueOf(sample) * 0.5 + 150 * 0.5);
  };
  int checked240 = 0, differs390 = 0;
  for (const PixelStep& s : steps_) {
    ASSERT_GE(s.sample, 0) << "a sample off the canvas at " << s.x << "," << s.y;
    if (s.y < 90) {
      ASSERT_EQ(s.written, top) << "pass " << s.pass << " at " << s.x << "," << s.y;
    } else if (s.pass == 1 || s.y >= 390) {
      ASSERT_EQ(s.written, s.sample) << "pass " << s.pass << " at " << s.x << "," << s.y;
      // Without a sample that differs from the top colour, the copy check above would also pass on
      // a canvas of one flat colour.
      differs390 += s.sample != top;
    } else if (s.y == 90) {
      ASSERT_EQ(s.written, top) << s.x;
    } else if (s.y == 240) {
      ASSERT_EQ(s.written, mix(s.sample)) << s.x;
      ++checked240;
    }
  }
  // Pass 1 goes through the copy branch at row 240, so the 800 checks come from pass 2, one per
  // column.
  EXPECT_EQ(checked240, 800);
  EXPECT_GT(differs390, 0);
}

TEST_F(PatternLayerTest, the_canvases_show_the_band_and_only_the_card_shows_stars) {
  const Raster p2 = card().Picture2.Image(), p6 = card().Picture6.Image();
  int starPixels = 0;
  for (int y = 1; y < 600; ++y) {
    for (int x = 1; x < 800; ++x) {
      if (y <= 90) {
        ASSERT_EQ(p2.At(x, y), static_cast<std::uint32_t>(kTopColour)) << x << "," << y;
      }
      ASSERT_NE(p2.At(x, y), static_cast<std::uint32_t>(kStarColour)) << x << "," << y;
      if (y < 90) {
        ASSERT_TRUE(p6.At(x, y) == static_cast<std::uint32_t>(kTopColour) ||
                    p6.At(x, y) == static_cast<std::uint32_t>(kStarColour))
            << x << "," << y;
      }
      if (p6.At(x, y) != p2.At(x, y)) {
        ASSERT_EQ(p6.At(x, y), static_cast<std::uint32_t>(kStarColour)) << "only stars differ: " << x << "," << y;
        // The last row with a chance is 289. Its star has its centre at 274 and its lowest arm
        // pixel at 284, the last row allowed here.
        ASSERT_LT(y, 289 - 5 + 1) << "stars lie 5 or more rows above their chance";
        ++starPixels;
      }
    }
  }
  EXPECT_GT(starPixels, 0);
  // A star takes 38 lines, so a remainder would mean one drawn in part.
  EXPECT_EQ(starLines_ % 38, 0);
  EXPECT_GT(starLines_ / 38, 5);
  EXPECT_LT(starLines_ / 38, 100);
}

TEST_F(PatternLayerTest, row_0_and_column_0_keep_what_they_held) {
  const Raster after = card().Picture2.Image();
  for (int x = 0; x < 800; ++x) EXPECT_EQ(after.At(x, 0), before_.At(x, 0)) << x;
  for (int y = 0; y < 600; ++y) EXPECT_EQ(after.At(0, y), before_.At(0, y)) << y;
}

TEST_F(PatternLayerTest, phases_drift_at_every_step_of_both_passes_without_a_reset) {
  RandomSource replay = rndBefore_;
  double fi[3], r[3], dfi[3];
  // The draws have to come in the layer's order: three phases, three amplitudes, three drifts.
  for (double& v : fi) v = replay.Next() * 6.283;
  for (double& v : r) v = std::floor(replay.Next() * 20.0 + 40);
  for (double& v : dfi) v = (replay.Next() * 9.0 + 5) / 1000000;
  for (int k = 0; k < 3; ++k) {
    EXPECT_GE(r[k], 40);
    EXPECT_LE(r[k], 59);
    EXPECT_GE(dfi[k], 0.000005);
    EXPECT_LT(dfi[k], 0.000014);
  }
  EXPECT_EQ(card().r1, r[0]);
  EXPECT_EQ(card().r2, r[1]);
  EXPECT_EQ(card().r3, r[2]);
  EXPECT_EQ(card().dfi3, dfi[2]);
  // Added step by step, not multiplied out, because the sums are compared exactly and repeated
  // addition rounds differently from one product.
  for (int step = 0; step < 2 * 800 * 600; ++step) {
    for (int k = 0; k < 3; ++k) fi[k] += dfi[k];
  }
  EXPECT_EQ(card().fi1, fi[0]);
  EXPECT_EQ(card().fi2, fi[1]);
  EXPECT_EQ(card().fi3, fi[2]);
}

// A star drawn straight onto an empty card, and the lines it took.
struct Star {
  std::set<std::pair<int, int>> pixels;
  int lines = 0;
  double jj = 0;
};

Star DrawStarAt(int i, int j) {
  testing::ScriptedRuntime runtime;
  QTemporaryDir folder;
  Card card(runtime, nullptr, folder.path().toStdString());
  StartUp(card);
  card.i = i;
  card.j = j;
  Star star;
  // Attached after StartUp, so that the count holds the lines of DrawStar alone.
  CallWatch watch([&](const Canvas&, const CanvasCall& call) { star.lines += call.op == CanvasCall::Op::Line; });
  watch.Watch(card.Picture6);
  DrawStar(card);
  for (int y = 0; y < 600; ++y) {
    for (int x = 0; x < 800; ++x) {
      if (Peek(card.Picture6, x, y) == kStarColour) {
        star.pixels.insert({x, y});
      } else {
        EXPECT_EQ(Peek(card.Picture6, x, y), kDefaultBackColour);
      }
    }
  }
  star.jj = card.jj;
  return star;
}

struct StarCase {
  int i, j;
  bool drawn;
};

TEST(DrawStar, needs_room_at_the_sides_and_a_row_of_20_or_more) {
  // The pairs sit on both sides of each limit: columns 15 to 785 are allowed, and rows from 20 on.
  const StarCase cases[] = {{15, 100, true},  {785, 100, true}, {14, 100, false}, {786, 100, false},
                            {400, 19, false}, {400, 20, true},  {400, 289, true}};
  for (const StarCase& c : cases) {
    const Star star = DrawStarAt(c.i, c.j);
    EXPECT_EQ(star.jj, c.j - 15) << "jj is set even when nothing is drawn";
    EXPECT_EQ(star.lines, c.drawn ? 38 : 0) << c.i << "," << c.j;
    EXPECT_EQ(star.pixels.empty(), !c.drawn) << c.i << "," << c.j;
  }
}

TEST(DrawStar, arms_of_10_and_pinched_sides_symmetric_about_its_centre_15_rows_up) {
  const int i = 300, j = 200, jj = j - 15;
  const Star star = DrawStarAt(i, j);
  for (int d = -10; d <= 10; ++d) {
    EXPECT_TRUE(star.pixels.count({i, jj + d})) << "vertical arm " << d;
    EXPECT_TRUE(star.pixels.count({i + d, jj})) << "horizontal arm " << d;
  }
  for (const auto& [x, y] : star.pixels) {
    const int dx = x - i, dy = y - jj;
    // Testing both mirror images of each pixel makes all four quarters alike, so counting a single
    // quarter is enough further down.
    EXPECT_TRUE(star.pixels.count({i - dx, y}) && star.pixels.count({x, jj - dy})) << dx << "," << dy;
    const bool onArm = (dx == 0 || dy == 0) && std::abs(dx) + std::abs(dy) <= 10;
    EXPECT_TRUE(onArm || std::abs(dx) + std::abs(dy) <= 9) << "sides bend inwards: " << dx << "," << dy;
  }
  // Each quarter holds the curve of its nine lines, off the arms.
  int inQuarter = 0;
  for (const auto& [x, y] : star.pixels) inQuarter += x < i && y > jj;
  EXPECT_GE(inQuarter, 10);
}

TEST(DrawStar, at_row_20_the_top_rows_are_clipped) {
  const Star star = DrawStarAt(400, 20);
  int top = 600, bottom = -1;
  for (const auto& p : star.pixels) {
    top = std::min(top, p.second);
    bottom = std::max(bottom, p.second);
  }
  // The centre is at row 5, so the arm would span rows -5 to 15; the five rows above the canvas
  // are lost.
  EXPECT_EQ(top, 0);
  EXPECT_EQ(bottom, 15);
}

// The row's odds hold to the rule itself: d = floor(u * 10000 + 1) leaves 1
// divided by 70 j + 1000; also the star table's row counts.
TEST(StarOdds, a_draw_draws_a_star_where_d_leaves_1_and_as_often_as_the_table_says) {
  struct Row {
    int j, starDraws;  // of the 10,000 values of d
  };
  // For row 1 the divisor is 1070, and d = 1, 1071, ... 9631 makes 10 hits. For row 129 it is
  // 10030, more than 10,000, so d = 1 alone is left.
  const Row rows[] = {{1, 10}, {3, 9}, {4, 8}, {14, 6}, {21, 5}, {57, 3}, {58, 2}, {128, 2}, {129, 1}, {289, 1}};
  for (const Row& row : rows) {
    const StarOdds odds(row.j);
    int starDraws = 0;
    for (int d = 1; d <= 10000; ++d) {
      // A draw u just above (d - 1) / 10000 gives that d.
      const float u = std::nextafter(static_cast<float>((d - 1) / 10000.0), 1.0f);
      // Makes sure that rounding to float has not moved u into a neighbouring d, which would test
      // the wrong case.
      ASSERT_EQ(static_cast<int>(std::floor(u * 10000.0 + 1)), d);
      const bool star = d % (70 * row.j + 1000) == 1;
      ASSERT_EQ(odds.Drawn(u), star) << "row " << row.j << ", d " << d;
      starDraws += star;
    }
    EXPECT_EQ(starDraws, row.starDraws) << "row " << row.j;
  }
  // Walks the 24-bit fractions that Next can return, in steps of 101. Row 200 has the divisor
  // 15000, so only a draw with d = 1 may give a star.
  for (std::uint32_t k = 0; k < (1u << 24); k += 101) {
    const float u = static_cast<float>(k) / 16777216.0f;
    const int d = static_cast<int>(std::floor(u * 10000.0 + 1));
    ASSERT_EQ(StarOdds(200).Drawn(u), d % 15000 == 1) << u;
  }
}

}  // namespace
}  // namespace lumigram
