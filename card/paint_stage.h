// SPDX-License-Identifier: GPL-3.0-or-later
// The stage a card's painting has reached: the pipeline sets it before each
// stage, so that a host showing the painting as it grows (the window, a film)
// knows which canvas holds what is being painted. It changes no pixel.
#pragma once

#include <cstdint>

namespace lumigram {

enum class PaintStage : std::uint8_t {
  kNames,     // Picture6 cleared, the name prompts
  kStrip,     // the palette strip on Picture4
  kGround,    // Picture1 and Picture2 erased for the dabs, none drawn yet
  kDabs,      // the shaded dabs on Picture1 and Picture2
  kTrails,    // the ring trails on Picture2
  kWave,      // the pattern layer: columns into Picture2, then rows onto Picture6
  kBubbles,   // the bubble band on Picture6
  kTree,      // the ornament tree on Picture6
  kGreeting,  // the four lines of text on Picture6
  kFinished,  // Picture6 holds the card (also before the first card)
};

}  // namespace lumigram
