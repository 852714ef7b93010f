// SPDX-License-Identifier: GPL-3.0-or-later
// The window's pacing of the card being painted: at each yield it waits,
// handling events all the while, until the wall clock reaches the moment the
// painting has come to on its timeline (painting/paint_schedule.h, the film's
// pacing), so that a person can follow it: a whole card takes `seconds`. The
// painting itself runs as fast as ever between the waits; nothing it paints
// changes.
#pragma once

#include <QElapsedTimer>

#include "painting/paint_schedule.h"

namespace lumigram {

class WindowRuntime;
struct Card;

inline constexpr double kDefaultPaintSeconds = 8;

class PacedPainting {
 public:
  // seconds: a whole card's length; 0 = as fast as the machine can.
  explicit PacedPainting(double seconds = 0) { SetSeconds(seconds); }

  void SetSeconds(double seconds);
  double seconds() const { return seconds_; }

  // A new card's painting begins.
  void Start();
  // The rest of the card being painted goes as fast as the machine can.
  void Hurry() { hurry_ = true; }

  // At a yield of card: waits for its moment, refreshing the card on screen
  // through runtime as often as it refreshes and handling events; returns at
  // once after Hurry or while runtime abandons the card.
  void Wait(const Card& card, WindowRuntime& runtime);
  // The same once the picture is painted but for its text: the finished
  // picture stays until the timeline's end, and for the finished tree's
  // share of it at least.
  void WaitPictureFinished(WindowRuntime& runtime);

 private:
  void WaitUntil(double moment, WindowRuntime& runtime);

  double seconds_ = 0;
  PaintSchedule schedule_{1};
  QElapsedTimer clock_;  // from the card's first yield
  bool hurry_ = false;
};

}  // namespace lumigram
