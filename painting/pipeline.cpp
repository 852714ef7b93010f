// SPDX-License-Identifier: GPL-3.0-or-later
#include "painting/pipeline.h"

#include <cstdio>

#include "card/card.h"
#include "layers/base_layer.h"
#include "layers/bubble_layer.h"
#include "layers/greeting.h"
#include "layers/ornament_tree.h"
#include "layers/pattern_layer.h"
#include "layers/trail_layer.h"
#include "painting/stages.h"

namespace lumigram {

namespace {

// Runs a card through a fixed table of stages, each pairing a paint function with the stage value
// the card shows meanwhile. NewCard stamps the card from the clock, then paints it: PaintPicture
// walks the rows but leaves out the greeting, which PaintGreeting runs afterwards on the finished
// picture. The stages share one Card and pass canvases on through it, so their order matters: the
// hand-over here gives Picture5 the working picture before the pattern stage runs.
void HandOver(Card& card) { SetPictureOf(card, card.Picture5, card.Picture2); }

}  // namespace

constexpr std::array<Stage, 7> kStages{{
    {StageId::kBase, "base", PaintStage::kNames, PaintBaseLayer},
    {StageId::kTrails, "trails", PaintStage::kTrails, PaintTrailLayer},
    {StageId::kHandOver, "hand-over", PaintStage::kTrails, HandOver},
    {StageId::kPattern, "pattern", PaintStage::kWave, PaintPatternLayer},
    {StageId::kBubbles, "bubbles", PaintStage::kBubbles, PaintBubbleLayer},
    {StageId::kTree, "tree", PaintStage::kTree, PaintOrnaments},
    {StageId::kGreeting, "greeting", PaintStage::kGreeting, WriteGreeting},
}};

// Each row at its id's place, and the card's stage never going back.
constexpr bool InOrder() {
  for (std::size_t k = 0; k < kStages.size(); ++k) {
    if (static_cast<std::size_t>(kStages[k].id) != k) return false;
    // Equal neighbours pass, as trails and hand-over both show kTrails.
    if (k > 0 && kStages[k].paintStage < kStages[k - 1].paintStage) return false;
  }
  return true;
}
// StageOf indexes by id without a check, so a misplaced row must stop the build.
static_assert(InOrder());

const Stage& StageOf(StageId id) { return kStages[static_cast<std::size_t>(id)]; }

void RunStage(Card& card, const Stage& stage) {
  // Set before painting, so a watcher looking in mid-stage is shown the right canvas.
  card.stage = stage.paintStage;
  stage.paint(card);
}

std::string PictureName(const DateTime& m) {
  char digits[32];
  std::snprintf(digits, sizeof digits, "%04d%02d%02d%02d%02d%02d", m.year, m.month, m.day, m.hour, m.minute,
                m.second);
  return std::string("GREETINGS") + digits;
}

void PaintPicture(Card& card) {
  for (const Stage& stage : kStages) {
    if (stage.id != StageId::kGreeting) RunStage(card, stage);
  }
}

void PaintGreeting(Card& card) {
  RunStage(card, StageOf(StageId::kGreeting));
  card.runtime.Files().Flush();  // a card is finished with its strip's file on disk
  // Comes after the flush: if that throws, the card still stands at kGreeting.
  card.stage = PaintStage::kFinished;
}

void PaintCard(Card& card) {
  PaintPicture(card);
  PaintGreeting(card);
}

void StampCard(Card& card, const DateTime& moment) {
  card.imeslike = PictureName(moment);
  card.greeting = GreetingFor(card.greetingChoice, moment);
}

void NewCard(Card& card) {
  // One reading serves both name and greeting, so they agree even across midnight.
  StampCard(card, card.runtime.Now());
  PaintCard(card);
}

}  // namespace lumigram
