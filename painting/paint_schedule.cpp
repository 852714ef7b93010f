// SPDX-License-Identifier: GPL-3.0-or-later
#include "painting/paint_schedule.h"

#include <algorithm>

#include "card/card.h"

namespace lumigram {

namespace {

using Part = PaintSchedule::Part;

// Each part's share of the timeline (they add up to 1; of 8 seconds: 0.8,
// 1.4, 1.0, 1.3, 1.6, 0.8, 1.1), the yields it takes (once per strip blob,
// dab, trail, column, row, bubble row and tree try) and the end of its share
// kept for its finished picture: the whole strip before the first dab, the
// finished tree before the text. The tree's tries vary with the card (400
// tufts, about half of the tries hit the tree): its share is spread over the
// 800 tries it takes on the average; a tree that takes more paints its last
// tries without waiting.
struct PartPace {
  double share;
  int yields;   // 0: the pattern area's width (columns) or height (rows)
  double hold;  // of share, the finished part's
};
constexpr std::array<PartPace, PaintSchedule::kParts> kPace{{
    {0.1, 150, 0.03125},
    {0.175, 300, 0},
    {0.125, 20, 0},
    {0.1625, 0, 0},
    {0.2, 0, 0},
    {0.1, 11, 0},
    {0.1375, 800, 0.05},
}};

int PartOf(const Card& card) {
  switch (card.stage) {
    case PaintStage::kNames:  // no yields
    case PaintStage::kStrip: return static_cast<int>(Part::kStrip);
    case PaintStage::kGround:  // the first dab's yield
    case PaintStage::kDabs: return static_cast<int>(Part::kDabs);
    case PaintStage::kTrails: return static_cast<int>(Part::kTrails);
    case PaintStage::kWave: return static_cast<int>(card.deform == 1 ? Part::kColumns : Part::kRows);
    case PaintStage::kBubbles: return static_cast<int>(Part::kBubbles);
    case PaintStage::kTree: return static_cast<int>(Part::kTree);
    case PaintStage::kGreeting:
    case PaintStage::kFinished: break;
  }
  return PaintSchedule::kParts;  // past the last part: the card's end
}

int YieldsOf(int part, const Card& card) {
  if (part == static_cast<int>(Part::kColumns)) return std::max(1, static_cast<int>(card.sir2));
  if (part == static_cast<int>(Part::kRows)) return std::max(1, static_cast<int>(card.vis2));
  return kPace[part].yields;
}

}  // namespace

PaintSchedule::PaintSchedule(double seconds) : seconds_(seconds) {}

void PaintSchedule::Restart() {
  part_ = -1;
  done_ = 0;
  reached_ = 0;
}

double PaintSchedule::StartOf(Part part) {
  double start = 0;
  for (int k = 0; k < static_cast<int>(part); ++k) start += kPace[k].share;
  return start;
}

double PaintSchedule::FinishedTreeSeconds() const { return kPace[static_cast<int>(Part::kTree)].hold * seconds_; }

double PaintSchedule::AtPictureFinished() {
  part_ = kParts;
  reached_ = seconds_;
  return reached_;
}

double PaintSchedule::AtYield(const Card& card) {
  const int part = PartOf(card);
  if (part == part_) {
    ++done_;
  } else {
    part_ = part;
    done_ = 0;
  }
  double at = 1;
  if (part < kParts) {
    // A part's yields end short of its share, and of the hold for its
    // finished picture: the share's end is where the next part (or the
    // finished picture) begins.
    const int yields = YieldsOf(part, card);
    const double within = static_cast<double>(std::min(done_, yields - 1)) / yields;
    at = StartOf(static_cast<Part>(part)) + (kPace[part].share - kPace[part].hold) * within;
  }
  reached_ = std::max(reached_, std::min(at, 1.0) * seconds_);
  return reached_;
}

}  // namespace lumigram
