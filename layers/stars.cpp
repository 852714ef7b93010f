#include "layers/stars.h"

#include "app/card.h"

namespace lumigram {

void StarChance(Card&) {}
void DrawStar(Card&) {}

}  // namespace lumigram
