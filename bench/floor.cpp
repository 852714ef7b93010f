#include "bench/floor.h"

#include <cmath>

namespace lumigram::bench {

WriteRecorder::WriteRecorder(Card& card) : CardObserver(card) {
  for (int k = 0; k < 6; ++k) sizes[k] = static_cast<std::size_t>(canvas(k).Width()) * canvas(k).Height();
}

void WriteRecorder::Observe(const Canvas& canvas, const CanvasCall& call) {
  const std::uint8_t index = IndexOf(canvas);
  const Colour colour = call.op == CanvasCall::Op::Print ? canvas.ForeColor : call.colour;
  if (!runs.empty() && runs.back().count == 0) runs.pop_back();  // a call that wrote nothing
  runs.push_back({index, static_cast<std::uint32_t>(colour) & 0xffffffu,
                  static_cast<std::uint32_t>(pixels.size()), 0});
}

void WriteRecorder::Wrote(const Canvas&, std::size_t index) {
  pixels.push_back(static_cast<std::uint32_t>(index));
  ++runs.back().count;
}

PlainStores::PlainStores(const WriteRecorder& recording) : recording_(recording) {
  for (std::size_t k = 0; k < buffers_.size(); ++k) buffers_[k].assign(recording.sizes[k], 0);
}

void PlainStores::Replay() {
  const std::uint32_t* pixel = recording_.pixels.data();
  for (const WriteRecorder::Run& run : recording_.runs) {
    std::uint32_t* const buffer = buffers_[run.canvas].data();
    for (const std::uint32_t* end = pixel + run.count; pixel != end; ++pixel) buffer[*pixel] = run.colour;
  }
}

std::uint32_t PlainStores::sink() const {
  std::uint32_t sum = 0;
  for (const auto& b : buffers_) sum += b.empty() ? 0 : b[b.size() / 2];
  return sum;
}

double WaveTrigonometry(const WaveParameters& w) {
  double fi1 = w.fi1, fi2 = w.fi2, fi3 = w.fi3, sum = 0;
  auto step = [&](double i, double j) {
    fi1 += w.dfi1;
    fi2 += w.dfi2;
    fi3 += w.dfi3;
    const double a1 = w.r1 * (std::sin(fi1 * (i / 500)) + 1);
    const double a2 = w.r2 * (std::sin(fi2 * (j / 500)) + 1);
    const double a3 = w.r3 * (std::sin(fi3 * ((i + j) / 500)) + 1);
    sum += a1 * std::cos(fi1) + a2 * std::cos(fi2) + a3 * std::cos(fi3);
    sum += a1 * std::sin(fi1) + a2 * std::sin(fi2) + a3 * std::sin(fi3);
  };
  for (int i = 1; i <= w.width; ++i) {
    for (int j = 1; j <= w.height; ++j) step(i, j);
  }
  for (int j = 1; j <= w.height; ++j) {
    for (int i = 1; i <= w.width; ++i) step(i, j);
  }
  return sum;
}

}  // namespace lumigram::bench
