// SPDX-License-Identifier: GPL-3.0-or-later
// The pacing of a watched painting: every part of the card gets its share of
// the timeline at its own yields, and the watcher sees the canvas being
// painted; neither changes a pixel.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "painting/paint_schedule.h"
#include "painting/watched_picture.h"
#include "tests/layer_support.h"

namespace lumigram {
namespace {

using testing::StagedCard;
using Part = PaintSchedule::Part;

// Paints whole cards with NewCard and looks at them from inside the runtime's yield hook, while
// the canvases are half done. The pacing test turns each yield into a Moment through a schedule of
// kSeconds, sorts the moments into schedule parts with PartAt, and compares their counts and their
// first and last times with the shares. The watching test lets WatchedPicture fill a frame at each
// yield, compares samples of it with the canvas in work, and then paints the same card unwatched
// to compare the pixels.
constexpr double kSeconds = 8;

struct Moment {
  PaintStage stage;
  int deform;
  double at;
};

// The wave stage covers two parts, told apart by deform: pass 1 counts as columns, anything else
// as rows. A stage not listed falls to the tree, so a new one would add to the tree's count.
Part PartAt(const Moment& m) {
  switch (m.stage) {
    case PaintStage::kStrip: return Part::kStrip;
    case PaintStage::kGround:  // the first dab's yield
    case PaintStage::kDabs: return Part::kDabs;
    case PaintStage::kTrails: return Part::kTrails;
    case PaintStage::kWave: return m.deform == 1 ? Part::kColumns : Part::kRows;
    case PaintStage::kBubbles: return Part::kBubbles;
    default: return Part::kTree;
  }
}

std::vector<Moment> MomentsOf(const std::string& friendName, const std::string& yours) {
  StagedCard staged(friendName, yours);
  PaintSchedule schedule(kSeconds);
  std::vector<Moment> moments;
  staged.runtime.onYield = [&] {
    const Card& card = *staged.card;
    moments.push_back({card.stage, card.deform, schedule.AtYield(card)});
  };
  NewCard(*staged.card);
  EXPECT_EQ(staged.card->stage, PaintStage::kFinished);
  return moments;
}

TEST(PaintSchedule, each_part_begins_at_its_share_and_takes_its_yields) {
  const std::map<Part, int> yields = {{Part::kStrip, 150},  {Part::kDabs, 300}, {Part::kTrails, 20},
                                      {Part::kColumns, 800}, {Part::kRows, 600}, {Part::kBubbles, 11}};
  for (const auto& [friendName, yours] : {std::pair{"Mary", "John"}, {"Ann", "Bob"}, {"", ""}}) {
    const std::vector<Moment> moments = MomentsOf(friendName, yours);
    ASSERT_FALSE(moments.empty());
    EXPECT_EQ(moments.front().at, 0);
    std::map<Part, int> counted;
    std::map<Part, double> first, last;
    for (std::size_t k = 0; k < moments.size(); ++k) {
      const Part part = PartAt(moments[k]);
      if (counted[part]++ == 0) first[part] = moments[k].at;
      last[part] = moments[k].at;
      if (k > 0) {
        ASSERT_GE(moments[k].at, moments[k - 1].at) << k;
      }
      ASSERT_LT(moments[k].at, kSeconds) << "the finished card alone reaches the end";
    }
    for (int p = 0; p < PaintSchedule::kParts; ++p) {
      const Part part = static_cast<Part>(p);
      // The map gives 0 for a part that had no yield, so a skipped part fails here unless its
      // share starts at 0.
      EXPECT_DOUBLE_EQ(first[part], PaintSchedule::StartOf(part) * kSeconds) << friendName << " part " << p;
      if (yields.count(part)) {
        EXPECT_EQ(counted[part], yields.at(part)) << friendName << " part " << p;
      }
    }
    // The tree: about 800 tries, and its share is used but for the finished
    // tree's 0.4 s; the whole strip has 0.25 s before the first dab.
    EXPECT_NEAR(counted[Part::kTree], 800, 120) << friendName;
    // With 8 s, the last tree yield has to lie between 7.36 s and 7.6 s.
    EXPECT_GT(last[Part::kTree], 0.92 * kSeconds) << friendName;
    EXPECT_LT(last[Part::kTree], kSeconds - 0.4) << friendName;
    EXPECT_LE(last[Part::kStrip], first[Part::kDabs] - 0.25) << friendName;
  }
}

TEST(WatchedPicture, shows_the_canvas_being_painted_and_changes_no_pixel) {
  StagedCard watched("Mary", "John");
  const Card& card = *watched.card;
  Raster frame;
  std::map<PaintStage, int> checked;
  int yield = 0;
  watched.runtime.onYield = [&] {
    WatchedPicture(card, frame);
    // A failed ASSERT leaves this hook only; the painting goes on to the next yield.
    ASSERT_EQ(frame.width, 800);
    ASSERT_EQ(frame.height, 600);
    if (++yield % 37 != 0) return;  // a sample of the yields, in every stage
    ++checked[card.stage];
    // In the second pass the rows above j come from the card itself. With j = 300, y = 294 expects
    // Picture6 and y = 301 Picture2; in the first pass row is -1, so the whole frame expects
    // Picture2.
    const int row = card.stage == PaintStage::kWave && card.deform == 2 ? static_cast<int>(card.j) : -1;
    for (int y = 0; y < 600; y += 7) {
      for (int x = 0; x < 800; x += 5) {
        const Canvas* expected = &card.Picture6;
        const bool strip = card.stage == PaintStage::kStrip || card.stage == PaintStage::kGround;
        if (strip && x < 25) expected = &card.Picture4;
        if (card.stage == PaintStage::kDabs || card.stage == PaintStage::kTrails) expected = &card.Picture2;
        if (card.stage == PaintStage::kWave && y >= row) expected = &card.Picture2;
        ASSERT_EQ(frame.At(x, y), static_cast<std::uint32_t>(testing::Peek(*expected, x, y)))
            << static_cast<int>(card.stage) << " at " << x << "," << y;
      }
    }
  };
  NewCard(*watched.card);
  // The trails have 20 yields and the bubbles 11, so both can fall between two samples 37 yields
  // apart and are not demanded here.
  for (const PaintStage stage : {PaintStage::kStrip, PaintStage::kDabs, PaintStage::kWave, PaintStage::kTree}) {
    EXPECT_GT(checked[stage], 0) << static_cast<int>(stage);
  }

  StagedCard plain("Mary", "John");
  NewCard(*plain.card);
  for (const auto& [a, b] : {std::pair{&card.Picture6, &plain.card->Picture6}, {&card.Picture2, &plain.card->Picture2},
                             {&card.Picture4, &plain.card->Picture4}}) {
    EXPECT_TRUE(a->Image() == b->Image());
  }
}

}  // namespace
}  // namespace lumigram
