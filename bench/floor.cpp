// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/floor.h"

#include <utility>
#include <vector>

#include "platform/trig/trig.h"

namespace lumigram::bench {

// Captures the pixel writes of a card's canvas calls, repeats them as bare stores, and separately
// runs the sines and cosines of the pattern layer. Observe opens a run for a call and Wrote then
// fills it, so the counts of the runs, in order, divide up the pixel list. PlainStores refers to
// the recorder instead of copying it, so the recorder must outlive it.
WriteRecorder::WriteRecorder(Card& card) : CardObserver(card) {
  for (int k = 0; k < 6; ++k) sizes[k] = static_cast<std::size_t>(canvas(k).Width()) * canvas(k).Height();
}

void WriteRecorder::Observe(const Canvas& canvas, const CanvasCall& call) {
  const std::uint8_t index = IndexOf(canvas);
  const Colour colour = call.op == CanvasCall::Op::Print ? canvas.ForeColor : call.colour;
  // Calls with 3, 0 and 2 writes leave two runs, starting at 0 and 3.
  if (!runs.empty() && runs.back().count == 0) runs.pop_back();  // a call that wrote nothing
  runs.push_back({index, static_cast<std::uint32_t>(colour) & 0xffffffu,
                  static_cast<std::uint32_t>(pixels.size()), 0});
}

// Needs an open run, so Observe must have come first for the call.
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
    // The pixel pointer carries on from run to run, so the runs must stay in recorded order.
    for (const std::uint32_t* end = pixel + run.count; pixel != end; ++pixel) buffer[*pixel] = run.colour;
  }
}

std::uint32_t PlainStores::sink() const {
  std::uint32_t sum = 0;
  for (const auto& b : buffers_) sum += b.empty() ? 0 : b[b.size() / 2];
  return sum;
}

// A line of steps at a time, through the batch sine and cosine as the
// pattern layer takes them.
double WaveTrigonometry(const WaveParameters& w) {
  double fi1 = w.fi1, fi2 = w.fi2, fi3 = w.fi3, sum = 0;
  std::vector<double> waves, phases, waveSines, sines, cosines;
  // The phases are captured by reference and drift on through both passes; each step fills three
  // neighbouring slots.
  auto line = [&](int count, auto pixel) {
    waves.resize(3 * static_cast<std::size_t>(count));
    phases.resize(waves.size());
    waveSines.resize(waves.size());
    sines.resize(waves.size());
    cosines.resize(waves.size());
    for (int k = 0; k < count; ++k) {
      fi1 += w.dfi1;
      fi2 += w.dfi2;
      fi3 += w.dfi3;
      const auto [i, j] = pixel(k);
      double* wave = &waves[3 * static_cast<std::size_t>(k)];
      // i and j are doubles, so i = 250 gives 0.5 here, not an integer quotient of 0.
      wave[0] = fi1 * (i / 500);
      wave[1] = fi2 * (j / 500);
      wave[2] = fi3 * ((i + j) / 500);
      double* phase = &phases[3 * static_cast<std::size_t>(k)];
      phase[0] = fi1;
      phase[1] = fi2;
      phase[2] = fi3;
    }
    SinMany(waves.data(), waveSines.data(), waves.size());
    SinCosMany(phases.data(), sines.data(), cosines.data(), phases.size());
    for (std::size_t k = 0; k < waves.size(); k += 3) {
      // A sine plus 1 lies in 0..2, so r1 = 3 gives amplitudes from 0 to 6.
      const double a1 = w.r1 * (waveSines[k] + 1), a2 = w.r2 * (waveSines[k + 1] + 1),
                   a3 = w.r3 * (waveSines[k + 2] + 1);
      sum += a1 * cosines[k] + a2 * cosines[k + 1] + a3 * cosines[k + 2];
      sum += a1 * sines[k] + a2 * sines[k + 1] + a3 * sines[k + 2];
    }
  };
  for (int i = 1; i <= w.width; ++i) line(w.height, [i](int k) { return std::pair<double, double>(i, k + 1); });
  for (int j = 1; j <= w.height; ++j) line(w.width, [j](int k) { return std::pair<double, double>(k + 1, j); });
  return sum;
}

}  // namespace lumigram::bench
