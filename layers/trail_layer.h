// SPDX-License-Identifier: GPL-3.0-or-later
// The ring-trail layer: random walks of rings over the ground.
#pragma once

namespace lumigram {

struct Card;

// Lays 20 trails of 300 circle outlines on Picture2. Each takes its colour
// from Picture1 at its start point, raised by 70 and darkened by 1.5 per pixel
// of straight-line distance from there. Yields once per trail; takes 12,062
// draws (two for an opening sample whose values are not used, then 603 per
// trail).
void PaintTrailLayer(Card& card);

}  // namespace lumigram
