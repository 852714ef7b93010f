#include "layers/ornament_tree.h"

#include "app/card.h"

namespace lumigram {

void PaintOrnaments(Card&) {}
void PaintOrnamentRays(Card&) {}
void PaintOrnamentCircles(Card&) {}

}  // namespace lumigram
