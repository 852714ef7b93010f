// SPDX-License-Identifier: GPL-3.0-or-later
// The stages of a new card in the order they run: the one list of them, which
// the pipeline runs and the tests and benchmarks paint stage by stage.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "card/paint_stage.h"

namespace lumigram {

struct Card;

enum class StageId { kBase, kTrails, kHandOver, kPattern, kBubbles, kTree, kGreeting };

struct Stage {
  StageId id;
  std::string_view name;
  // What card.stage says as the stage starts (the base layer moves it on to
  // the strip and the dabs itself); a watched painting shows by it.
  PaintStage paintStage;
  void (*paint)(Card& card);
};

// The base layer includes the name prompts, the seeding and the palette
// strip; the hand-over copies the working picture into the wave's source.
extern const std::array<Stage, 7> kStages;

// The row of kStages for id.
const Stage& StageOf(StageId id);

// Sets card.stage to the stage's and paints it.
void RunStage(Card& card, const Stage& stage);

}  // namespace lumigram
