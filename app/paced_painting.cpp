// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/paced_painting.h"

#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cmath>

#include "app/window_runtime.h"

namespace lumigram {

namespace {

// The longest stretch the wait sleeps without looking at the clock again.
constexpr qint64 kSliceMs = 1000 / WindowRuntime::kRefreshesPerSecond / 2;

}  // namespace

void PacedPainting::SetSeconds(double seconds) {
  seconds_ = std::max(0.0, seconds);
  // At 0 seconds the schedule is still built, for a length of 1, but Wait returns before it uses
  // the moment.
  schedule_ = PaintSchedule(seconds_ > 0 ? seconds_ : 1);
}

void PacedPainting::Start() {
  schedule_.Restart();
  clock_.invalidate();
  hurry_ = false;
}

void PacedPainting::Wait(const Card& card, WindowRuntime& runtime) { WaitUntil(schedule_.AtYield(card), runtime); }

void PacedPainting::WaitPictureFinished(WindowRuntime& runtime) {
  runtime.Refresh();  // the finished picture, whatever the pace
  // Behind the timeline (a slow machine), the tree is still seen a while.
  const double now = clock_.isValid() ? clock_.elapsed() / 1000.0 : 0;
  WaitUntil(std::max(schedule_.AtPictureFinished(), now + schedule_.FinishedTreeSeconds()), runtime);
}

void PacedPainting::WaitUntil(double moment, WindowRuntime& runtime) {
  if (!clock_.isValid()) clock_.start();
  if (seconds_ <= 0) return;
  for (;;) {
    runtime.RefreshIfDue();
    const qint64 left = std::llround(moment * 1000) - clock_.elapsed();
    if (left <= 0 || hurry_ || runtime.abandoning()) return;
    QEventLoop loop;
    QTimer::singleShot(std::min(left, kSliceMs), &loop, &QEventLoop::quit);
    loop.exec();
  }
}

}  // namespace lumigram
