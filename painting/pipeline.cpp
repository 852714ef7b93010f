#include "painting/pipeline.h"

#include <cstdio>

#include "card/card.h"
#include "layers/base_layer.h"
#include "layers/bubble_layer.h"
#include "layers/greeting.h"
#include "layers/ornament_tree.h"
#include "layers/pattern_layer.h"
#include "layers/trail_layer.h"

namespace lumigram {

std::string PictureName(const DateTime& m) {
  char digits[32];
  std::snprintf(digits, sizeof digits, "%04d%02d%02d%02d%02d%02d", m.year, m.month, m.day, m.hour, m.minute,
                m.second);
  return std::string("GREETINGS") + digits;
}

void PaintPicture(Card& card) {
  card.stage = PaintStage::kNames;
  PaintBaseLayer(card);  // moves on to kStrip and kDabs
  card.stage = PaintStage::kTrails;
  PaintTrailLayer(card);
  card.Picture5.SetPictureOf(card.Picture2);
  card.stage = PaintStage::kWave;
  PaintPatternLayer(card);
  card.stage = PaintStage::kBubbles;
  PaintBubbleLayer(card);
  card.stage = PaintStage::kTree;
  PaintOrnaments(card);
}

void PaintGreeting(Card& card) {
  card.stage = PaintStage::kGreeting;
  WriteGreeting(card);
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
  StampCard(card, card.runtime.Now());
  PaintCard(card);
}

}  // namespace lumigram
