// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of the benchmarks: the canvas calls a stage makes, recorded
// from a real card and made again through QPainter on QImages (aliased, pen
// width 1): outlines with drawEllipse, lines with drawLine, single pixels
// through QImage::pixel and setPixel, erases with fillRect, pictures with
// drawImage. The stages' own arithmetic is not replayed, so the yardstick is
// the cheapest QPainter could do the same drawing in.
#pragma once

#include <QImage>
#include <QPainter>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "card/card.h"
#include "bench/card_observer.h"
#include "platform/canvas/canvas.h"

namespace lumigram::bench {

// Records every call on the six canvases of a card while it is attached.
class CallRecorder : public CardObserver {
 public:
  explicit CallRecorder(Card& card);

  void Observe(const Canvas& canvas, const CanvasCall& call) override;

  struct Call {
    CanvasCall::Op op;
    std::uint8_t canvas;  // 0..5 for Picture1..Picture6
    std::uint32_t extra;  // index into pictures or texts
    float x1, y1, x2, y2;
    Colour colour;
  };
  struct Text {
    std::string utf8;
    FontSpec font;
    Colour ink;
    float x, y;
  };

  std::vector<Call> calls;
  std::vector<QImage> pictures;
  std::vector<Text> texts;
  std::array<QSize, 6> sizes;
};

// Six QImages of the canvases' sizes and a painter on each, kept open.
class QPainterCanvases {
 public:
  QPainterCanvases(const std::array<QSize, 6>& sizes, const TextRenderer* text);

  // Makes the recorded calls again, in their order.
  void Replay(const CallRecorder& recording);

  const QImage& Image(int canvas) const { return images_[canvas]; }
  std::uint64_t sink() const { return sink_; }  // what the pixel reads returned, summed

 private:
  std::array<QImage, 6> images_;
  std::array<std::unique_ptr<QPainter>, 6> painters_;
  std::array<QRgb, 6> pen_{};
  std::array<QRgb, 6> back_{};
  std::array<const QImage*, 6> picture_{};
  const TextRenderer* text_;
  std::uint64_t sink_ = 0;
};

}  // namespace lumigram::bench
