// SPDX-License-Identifier: GPL-3.0-or-later
// The floor the canvas is held against: the pixel writes a card makes, as
// plain stores into buffers, and the trigonometry of its pattern layer,
// without anything else a card does.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "card/card.h"
#include "bench/card_observer.h"
#include "platform/canvas/canvas.h"

namespace lumigram::bench {

// Records every pixel write on the six canvases of a card while attached:
// each call's canvas and colour, and the pixels it wrote, in order.
class WriteRecorder : public CardObserver {
 public:
  explicit WriteRecorder(Card& card);

  void Observe(const Canvas& canvas, const CanvasCall& call) override;
  bool WantsWrites() const override { return true; }
  void Wrote(const Canvas& canvas, std::size_t index) override;

  // The calls that wrote pixels: `count` of them from `first` in pixels.
  struct Run {
    std::uint8_t canvas;  // 0..5 for Picture1..Picture6
    std::uint32_t colour;
    std::uint32_t first, count;
  };
  std::vector<Run> runs;
  std::vector<std::uint32_t> pixels;  // y * width + x on the run's canvas
  std::array<std::size_t, 6> sizes{};  // pixels per canvas
};

// Makes the recorded writes again as plain stores into six buffers.
class PlainStores {
 public:
  explicit PlainStores(const WriteRecorder& recording);
  void Replay();
  std::uint32_t sink() const;  // a pixel of each buffer, summed

 private:
  const WriteRecorder& recording_;
  std::array<std::vector<std::uint32_t>, 6> buffers_;
};

// The wave parameters a card's pattern layer ran with.
struct WaveParameters {
  double fi1, fi2, fi3;     // the phases before the first step
  double dfi1, dfi2, dfi3;  // their drift per step
  double r1, r2, r3;
  int width, height;  // sir2, vis2
};

// The pattern layer's trigonometry alone: the phases summed over both passes
// and, for every pixel step, the three wave amplitudes and the push of the
// sample (three sines, three sines with cosines), a line at a time through
// the batch forms of platform/trig/trig.h. Returns a sum of the pushes.
double WaveTrigonometry(const WaveParameters& w);

}  // namespace lumigram::bench
