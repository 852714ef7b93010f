// SPDX-License-Identifier: GPL-3.0-or-later
// The ornament tree: 400 green tufts inside the triangle on the right, and
// shaded balls in colours of the palette strip.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "tests/layer_support.h"

namespace lumigram {
namespace {

using testing::CallWatch;
using testing::StagedCard;

// Paints a card for each name up to the bubbles, keeps a copy of the picture, then paints on
// through the tree while recording every drawing call. The tests read that record, or compare the
// copy with the finished picture, so they check the tree stage alone.
class OrnamentTreeTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    staged_ = std::make_unique<StagedCard>(GetParam(), "John");
    staged_->PaintThrough(StageId::kBubbles);
    // Taken between the two paintings: earlier, the bubbles would count as the tree's changes;
    // later, nothing would.
    before_ = card().Picture6.Image();
    CallWatch watch([this](const Canvas& canvas, const CanvasCall& call) {
      // A failed ASSERT leaves only this callback, so a call on another canvas is reported but not
      // recorded.
      ASSERT_EQ(&canvas, &card().Picture6) << "the tree draws on the card only";
      calls_.push_back(call);
    });
    watch.Watch(card().Picture6);
    watch.Watch(card().Picture1);
    watch.Watch(card().Picture2);
    watch.Watch(card().Picture5);
    // Picture4 is read once per ball: not watched, so its reads stay unseen.
    staged_->PaintThrough(StageId::kTree);
  }
  Card& card() { return *staged_->card; }

  std::unique_ptr<StagedCard> staged_;
  Raster before_;
  std::vector<CanvasCall> calls_;
};

TEST_P(OrnamentTreeTest, tufts_are_150_green_rays_from_a_point_inside_the_triangle) {
  int rays = 0, tufts = 0;
  float cx = -1, cy = -1;
  for (const CanvasCall& call : calls_) {
    if (call.op != CanvasCall::Op::Line) continue;
    ++rays;
    // Rays carry no tuft number, so a changed start point marks the next tuft; two in a row from
    // the same point would count as one.
    if (call.x1 != cx || call.y1 != cy) {
      ++tufts;
      cx = call.x1;
      cy = call.y1;
      // The apex lies between rows 70 and 110, the base at 600.
      EXPECT_GE(cy, 70);
      EXPECT_LT(cy, 600);
      // The half-width grows one pixel every 4 rows: at row 110 it is 10, so cx lies in 610 to
      // 630.
      EXPECT_LE(std::abs(cx - 620), (cy - 70) / 4 + 0.01f) << cx << "," << cy;
    }
    EXPECT_EQ(RedOf(call.colour), 0);
    EXPECT_EQ(BlueOf(call.colour), 0);
    EXPECT_GE(GreenOf(call.colour), 1);
    const double length = std::hypot(call.x2 - call.x1, call.y2 - call.y1);
    EXPECT_GE(length, 5 - 0.01);
    EXPECT_LT(length, 35);
  }
  EXPECT_EQ(rays, 400 * 150);
  EXPECT_EQ(tufts, 400);
}

TEST_P(OrnamentTreeTest, balls_are_31_rings_of_a_strip_colour_darkening_by_4) {
  // Strip colours at column 15, as the ring of radius 0 shows them: each
  // component raised by 70, lowered by 4.
  std::set<Colour> centres;
  for (int y = 0; y < 600; ++y) {
    const Colour s = testing::Peek(card().Picture4, 15, y);
    centres.insert(RGB(RedOf(s) + 66, GreenOf(s) + 66, BlueOf(s) + 66));
  }
  std::vector<CanvasCall> circles;
  for (const CanvasCall& call : calls_) {
    if (call.op == CanvasCall::Op::Circle) circles.push_back(call);
  }
  // 31 radii of 3 circles make 93; a remainder would send the last ball's indexing past the end.
  ASSERT_EQ(circles.size() % 93, 0u);
  ASSERT_GT(circles.size(), 0u);
  for (std::size_t b = 0; b < circles.size(); b += 93) {
    const CanvasCall& centre = circles[b];
    EXPECT_TRUE(centres.count(centre.colour)) << "ball " << b / 93 << " is no strip colour";
    for (int r = 0; r <= 30; ++r) {
      // Circles run by ball, then radius, three to a radius: radius 2 starts at b + 6.
      const CanvasCall* three = &circles[b + 3 * r];
      for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(three[c].x2, r);
        EXPECT_EQ(three[c].colour, three[0].colour);
      }
      EXPECT_EQ(three[0].x1, centre.x1);
      EXPECT_NEAR(three[1].x1, centre.x1 + 1, 1e-3);  // the centre is a real number
      EXPECT_NEAR(three[2].y1, centre.y1 + 1, 1e-3);
      if (r > 0) {
        const Colour inner = circles[b + 3 * (r - 1)].colour, outer = three[0].colour;
        for (auto part : {RedOf, GreenOf, BlueOf}) {
          const int step = part(inner) - part(outer);
          // Clamping shortens a step at either end: 3 falls to 0, a step of 3, and 255 may fall by
          // less than 4.
          EXPECT_TRUE(step == 4 || (step < 4 && (part(outer) == 0 || part(inner) == 255))) << r;
        }
      }
    }
  }
}

TEST_P(OrnamentTreeTest, never_reaches_left_of_column_453_or_above_row_36) {
  const auto changed = testing::Changed(before_, card().Picture6.Image());
  ASSERT_GT(changed.size(), 10000u);
  for (const auto& [x, y] : changed) {
    // The leftmost tuft centre is 620 - 530 / 4 = 487.5, and a ray under 35 long stays right of
    // 452.5; upwards, 70 - 35 gives row 35. The balls must keep within the same bounds.
    ASSERT_GE(x, 453) << y;
    ASSERT_GE(y, 36) << x;
  }
}

INSTANTIATE_TEST_SUITE_P(Names, OrnamentTreeTest, ::testing::Values("Mary", "Ann", "Zoë"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           // Named by index because GoogleTest allows only ASCII letters, digits
                           // and underscores here, which "Zoë" would break.
                           return "card" + std::to_string(info.index);
                         });

}  // namespace
}  // namespace lumigram
