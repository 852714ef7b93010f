// SPDX-License-Identifier: GPL-3.0-or-later
// Every stage takes its random draws in a fixed number: one draw too many or
// too few shifts every later layer. Counted stage by stage on real cards.
#include <gtest/gtest.h>

#include "tests/layer_support.h"

namespace lumigram {
namespace {

using testing::CallWatch;
using testing::StagedCard;

constexpr std::uint64_t kStripDraws = 601;
constexpr std::uint64_t kBaseDraws = 1502;
constexpr std::uint64_t kTrailDraws = 12062;
constexpr std::uint64_t kPatternDraws = 9 + 289 * 800;
constexpr std::uint64_t kBubbleDraws = 1254;

struct Names {
  const char* friendName;
  const char* yours;
};

class DrawAccounting : public ::testing::TestWithParam<Names> {};

TEST_P(DrawAccounting, each_stage_takes_its_draws) {
  StagedCard staged(GetParam().friendName, GetParam().yours);
  Card& card = *staged.card;

  // The seeding follows the second answer; the strip ends with the notice
  // printed on Picture6.
  std::uint64_t atSeed = 0, atNotice = 0;
  staged.runtime.onAsk = [&](const testing::Prompt&) { atSeed = card.rnd.Draws(); };
  CallWatch notice([&](const Canvas&, const CanvasCall& call) {
    if (call.op == CanvasCall::Op::Print) atNotice = card.rnd.Draws();
  });
  notice.Watch(card.Picture6);
  const std::uint64_t start = card.rnd.Draws();
  staged.PaintThrough(StageId::kBase);
  card.Picture6.SetObserver(nullptr);
  EXPECT_EQ(atSeed, start) << "nothing is drawn before the seeding";
  EXPECT_EQ(atNotice - atSeed, kStripDraws) << "palette strip";
  EXPECT_EQ(staged.draws(StageId::kBase) - kStripDraws, kBaseDraws) << "base layer";

  staged.PaintThrough(StageId::kTrails);
  EXPECT_EQ(staged.draws(StageId::kTrails), kTrailDraws);

  staged.PaintThrough(StageId::kPattern);
  EXPECT_EQ(staged.draws(StageId::kHandOver), 0u);
  EXPECT_EQ(staged.draws(StageId::kPattern), kPatternDraws);
  EXPECT_EQ(staged.yields(StageId::kPattern), 800 + 600);

  staged.PaintThrough(StageId::kBubbles);
  EXPECT_EQ(staged.draws(StageId::kBubbles), kBubbleDraws);
  EXPECT_EQ(staged.yields(StageId::kBubbles), 11);

  // The tree yields once per try; a ball is 93 rings of three circles.
  int circles = 0, lines = 0;
  CallWatch tree([&](const Canvas&, const CanvasCall& call) {
    circles += call.op == CanvasCall::Op::Circle;
    lines += call.op == CanvasCall::Op::Line;
  });
  tree.Watch(card.Picture6);
  staged.PaintThrough(StageId::kTree);
  card.Picture6.SetObserver(nullptr);
  const std::uint64_t tries = staged.yields(StageId::kTree);
  ASSERT_EQ(circles % 93, 0);
  const std::uint64_t balls = circles / 93;
  EXPECT_EQ(lines, 400 * 150);
  EXPECT_GE(tries, 400u);
  EXPECT_GT(balls, 0u);
  EXPECT_LT(balls, 400u);
  EXPECT_EQ(staged.draws(StageId::kTree), 1 + 2 * tries + 453 * 400 + 400 + 3 * balls)
      << tries << " tries, " << balls << " balls";

  staged.PaintThrough(StageId::kGreeting);
  EXPECT_EQ(staged.draws(StageId::kGreeting), 0u);
  EXPECT_EQ(staged.yields(StageId::kGreeting), 0);
}

INSTANTIATE_TEST_SUITE_P(Cards, DrawAccounting,
                         ::testing::Values(Names{"Mary", "John"}, Names{"", ""}, Names{"Renée", "Jürgen"}),
                         [](const ::testing::TestParamInfo<Names>& info) {
                           return "card" + std::to_string(info.index);
                         });

// The tree's tries and balls, replayed from the random source alone: the
// counts above must agree with the rule that decides them.
TEST(DrawAccountingTree, tries_and_balls_follow_from_the_draws) {
  StagedCard staged("Mary", "John");
  staged.PaintThrough(StageId::kBubbles);
  RandomSource replay = staged.card->rnd;
  int circles = 0;
  CallWatch watch([&](const Canvas&, const CanvasCall& call) { circles += call.op == CanvasCall::Op::Circle; });
  watch.Watch(staged.card->Picture6);
  staged.PaintThrough(StageId::kTree);

  const float apex = static_cast<float>(replay.Next() * 40.0 + 70);
  const double h = 600 - apex;
  int tries = 0, balls = 0;
  for (int tuft = 0; tuft < 400; ++tuft) {
    double x, y;
    do {
      ++tries;
      x = (620 - h / 4) + (h / 2) * replay.Next();
      y = apex + h * replay.Next();
    } while (std::abs(x - 620) > (y - apex) / 4);
    for (int k = 0; k < 453; ++k) replay.Next();
    if (static_cast<int>(replay.Next() * 100.0) % 6 == 0) {
      ++balls;
      for (int k = 0; k < 3; ++k) replay.Next();
    }
  }
  EXPECT_EQ(staged.yields(StageId::kTree), tries);
  EXPECT_EQ(circles, 93 * balls);
  EXPECT_EQ(staged.card->rnd.Next(), replay.Next()) << "the sequence goes on in step";
}

}  // namespace
}  // namespace lumigram
