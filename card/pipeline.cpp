/*
 * Runs the layers in a fixed order on the card's shared state, then adds the greeting.
 */
#include "card/pipeline.h"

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
  // Zero padding keeps the names in time order: 3 Jan 2027, 09:05:07 gives 20270103090507.
  std::snprintf(digits, sizeof digits, "%04d%02d%02d%02d%02d%02d", m.year, m.month, m.day, m.hour, m.minute,
                m.second);
  return std::string("GREETINGS") + digits;
}

void PaintPicture(Card& card) {
  PaintBaseLayer(card);
  PaintTrailLayer(card);
  card.Picture5.SetPictureOf(card.Picture2);
  PaintPatternLayer(card);
  // Comes after the pattern layer, whose rows on Picture6 would cover the bubbles.
  PaintBubbleLayer(card);
  PaintOrnaments(card);
}

void PaintCard(Card& card) {
  PaintPicture(card);
  WriteGreeting(card);
}

void NewCard(Card& card) {
  card.imeslike = PictureName(card.runtime.Now());
  PaintCard(card);
}

}  // namespace lumigram
