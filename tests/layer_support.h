// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers for the layer tests: a canvas observer that hands every call to a
// function, pixels read past the observer, and the card painted stage by
// stage (harness/staged_card.h).
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "card/card.h"
#include "harness/staged_card.h"
#include "painting/pipeline.h"
#include "painting/stages.h"

namespace lumigram::testing {

inline constexpr Colour kTopColour = 5 + 256 * 10 + 65536 * 150;
inline constexpr Colour kStarColour = 249 + 256 * 239 + 65536 * 177;

// Hands every call of the canvases it watches to a function; detaches itself
// when it goes.
class CallWatch : public CanvasObserver {
 public:
  using Handler = std::function<void(const Canvas&, const CanvasCall&)>;
  explicit CallWatch(Handler handler) : handler_(std::move(handler)) {}
  CallWatch(const CallWatch&) = delete;
  CallWatch& operator=(const CallWatch&) = delete;
  ~CallWatch() override {
    for (Canvas* c : watched_) c->SetObserver(nullptr);
  }
  void Watch(Canvas& canvas) {
    canvas.SetObserver(this);
    watched_.push_back(&canvas);
  }
  void Observe(const Canvas& canvas, const CanvasCall& call) override { handler_(canvas, call); }

 private:
  Handler handler_;
  std::vector<Canvas*> watched_;
};

// The pixel a call's coordinates select: nearest, halves to even.
inline std::pair<int, int> PixelOf(float x, float y) {
  return {static_cast<int>(RoundHalfEven(x)), static_cast<int>(RoundHalfEven(y))};
}

// What a canvas holds at a pixel, read without going through Point (and so
// without being seen by an observer). -1 off the canvas.
inline Colour Peek(const Canvas& canvas, int x, int y) {
  if (x < 0 || y < 0 || x >= canvas.Width() || y >= canvas.Height()) return -1;
  return static_cast<Colour>(canvas.Pixels()[static_cast<std::size_t>(y) * canvas.Width() + x]);
}

// The pixels where two images of one size differ, as (x, y).
inline std::vector<std::pair<int, int>> Changed(const Raster& before, const Raster& after) {
  std::vector<std::pair<int, int>> out;
  for (int y = 0; y < before.height; ++y) {
    for (int x = 0; x < before.width; ++x) {
      if (before.At(x, y) != after.At(x, y)) out.emplace_back(x, y);
    }
  }
  return out;
}

}  // namespace lumigram::testing
