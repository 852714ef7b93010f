// SPDX-License-Identifier: GPL-3.0-or-later
// The bubble band: eleven wavy rows of 113 grey discs, each a stack of rings
// from a pale rim to a darker centre.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/layer_support.h"

namespace lumigram {
namespace {

using testing::CallWatch;
using testing::StagedCard;

class BubbleLayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    staged_.PaintThrough(StageId::kPattern);
    before_ = card().Picture6.Image();
    CallWatch watch([this](const Canvas&, const CanvasCall& call) {
      ASSERT_EQ(call.op, CanvasCall::Op::Circle);
      circles_.push_back(call);
    });
    watch.Watch(card().Picture6);
    staged_.PaintThrough(StageId::kBubbles);
  }
  Card& card() { return *staged_.card; }

  StagedCard staged_{"Mary", "John"};
  Raster before_;
  std::vector<CanvasCall> circles_;
};

TEST_F(BubbleLayerTest, discs_are_ring_stacks_of_three_circles_darkening_inwards) {
  std::size_t k = 0;
  int discs = 0;
  for (int row = 0; row < 11; ++row) {
    const float y0 = 450.0f + 20 * row;
    for (int column = 0; column < 113; ++column, ++discs) {
      ASSERT_LT(k, circles_.size());
      const CanvasCall& rim = circles_[k];
      // The first circle of a stack is its outermost ring, so its radius is the disc's size s, and
      // the stack takes 3 * (s + 1) calls.
      const int s = static_cast<int>(rim.x2);
      ASSERT_GE(s, 30);
      ASSERT_LE(s, 49);
      EXPECT_EQ(rim.x1, 1.0f + 8 * column);
      EXPECT_LE(std::abs(rim.y1 - y0), s + 0.001f) << "a disc swings by at most its size";
      for (int r = s; r >= 0; --r) {
        // The rim, r = s, gives 253 and each ring inwards is 2 darker; the centre is 255 - 2 * (s
        // + 1), so 193 for size 30 and 155 for size 49.
        const int level = 255 - 2 * (s - r + 1);
        const Colour grey = RGB(level, level, level);
        ASSERT_LE(k + 3, circles_.size());
        const CanvasCall* three = &circles_[k];
        k += 3;
        for (int c = 0; c < 3; ++c) {
          EXPECT_EQ(three[c].x2, r);
          EXPECT_EQ(three[c].y2, 1.0f) << "circles, not ellipses";
          EXPECT_EQ(three[c].colour, grey);
        }
        EXPECT_EQ(three[0].x1, rim.x1);
        EXPECT_EQ(three[0].y1, rim.y1);
        EXPECT_EQ(three[1].x1, rim.x1 + 1);
        EXPECT_EQ(three[1].y1, rim.y1);
        EXPECT_EQ(three[2].x1, rim.x1);
        EXPECT_NEAR(three[2].y1, rim.y1 + 1, 1e-4);
      }
    }
  }
  EXPECT_EQ(discs, 11 * 113);
  EXPECT_EQ(k, circles_.size());
}

TEST_F(BubbleLayerTest, band_pixels_are_odd_greys_from_155_to_253_below_row_351) {
  const Raster after = card().Picture6.Image();
  const auto changed = testing::Changed(before_, after);
  ASSERT_GT(changed.size(), 100000u);
  bool rim = false, darkCentre = false;
  for (const auto& [x, y] : changed) {
    const Colour c = static_cast<Colour>(after.At(x, y));
    const int level = RedOf(c);
    ASSERT_EQ(GreenOf(c), level) << x << "," << y;
    ASSERT_EQ(BlueOf(c), level) << x << "," << y;
    ASSERT_EQ(level % 2, 1) << x << "," << y;
    ASSERT_GE(level, 155);
    ASSERT_LE(level, 253);
    // The top row's centre line is at 450; a disc swings up by at most 49 and reaches 49 further,
    // which gives row 352.
    ASSERT_GE(y, 450 - 49 - 49) << x;
    rim |= level == 253;
    darkCentre |= level <= 193;
  }
  EXPECT_TRUE(rim);
  EXPECT_TRUE(darkCentre);
}

}  // namespace
}  // namespace lumigram
