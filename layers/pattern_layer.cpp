#include "layers/pattern_layer.h"

#include "app/card.h"

namespace lumigram {

void PaintPatternLayer(Card&) {}
void WarpPixel(Card&) {}

}  // namespace lumigram
