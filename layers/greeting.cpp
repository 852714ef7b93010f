#include "layers/greeting.h"

#include "app/card.h"

namespace lumigram {

void WriteGreeting(Card&) {}

}  // namespace lumigram
