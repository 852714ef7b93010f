#include "layers/bubble_layer.h"

#include "app/card.h"

namespace lumigram {

void PaintBubbleLayer(Card&) {}

}  // namespace lumigram
