// SPDX-License-Identifier: GPL-3.0-or-later
#include "layers/scaled_wave.h"

#include <algorithm>
#include <cmath>

#include "layers/pattern_layer.h"
#include "platform/canvas/canvas.h"
#include "platform/trig/trig.h"

namespace lumigram {

namespace {

// Device pixels whose samples are found at a time.
constexpr int kChunk = 64;

// out[t] = the running sum at the point first + t * step of the scan (t < n):
// within a run of equal steps its straight line, else between the whole
// steps around the point (beyond the ends, along the first or last step).
void PhasesAt(const RepeatedSum& sum, std::int64_t steps, double first, double step, int n, double* out) {
  const double last = first + step * (n - 1);
  const std::int64_t lo = static_cast<std::int64_t>(std::floor(first));
  const std::int64_t hi = static_cast<std::int64_t>(std::floor(last)) + 1;
  double base = 0, from = 0, increment = 0;
  if (lo >= 0 && hi <= steps && hi - lo < (1 << 30) && sum.Linear(lo, static_cast<int>(hi - lo + 1), base, from, increment)) {
    for (int t = 0; t < n; ++t) out[t] = base + (from + ((first - static_cast<double>(lo)) + t * step)) * increment;
    return;
  }
  for (int t = 0; t < n; ++t) {
    const double at = first + t * step;
    const std::int64_t whole = std::clamp<std::int64_t>(static_cast<std::int64_t>(std::floor(at)), 0, steps - 1);
    const double before = sum.After(whole), after = sum.After(whole + 1);
    out[t] = before + (at - static_cast<double>(whole)) * (after - before);
  }
}

// FoldIntoMargin, and the nearest device pixel of a logical coordinate:
// device pixel x covers the logical [(x / k) - 1/2, ((x + 1) / k) - 1/2).
int DevicePixel(double logical, double extent, int k) {
  const double folded = FoldIntoMargin(logical, extent);
  const double device = (folded + 0.5) * k - 0.5;
  if (!(device > -4194304.0 && device < 4194304.0)) return -1;
  return static_cast<int>(RoundSmall(device));
}

// Device pixels t < n of one device line, at logical positions (u[t], v[t])
// and scan points first + t / k: the indices of their samples.
void SampleRun(const ScaledWavePass& pass, const double* u, const double* v, double first, int n, int* index) {
  alignas(32) double phases[3 * kChunk], waves[3 * kChunk];
  alignas(32) double waveSines[3 * kChunk], phaseSines[3 * kChunk], phaseCosines[3 * kChunk];
  const double step = 1.0 / pass.k;
  for (int w = 0; w < 3; ++w) PhasesAt(*pass.phases[w], pass.steps, first, step, n, phases + w * n);
  for (int t = 0; t < n; ++t) {
    waves[t] = phases[t] * (u[t] / 500);
    waves[n + t] = phases[n + t] * (v[t] / 500);
    waves[2 * n + t] = phases[2 * n + t] * ((u[t] + v[t]) / 500);
  }
  SinMany(waves, waveSines, 3 * static_cast<std::size_t>(n));
  SinCosMany(phases, phaseSines, phaseCosines, 3 * static_cast<std::size_t>(n));
  const WaveSampling& f = pass.sampling;
  for (int t = 0; t < n; ++t) {
    const double a1 = f.r1 * (waveSines[t] + 1);
    const double a2 = f.r2 * (waveSines[n + t] + 1);
    const double a3 = f.r3 * (waveSines[2 * n + t] + 1);
    const double i2 = u[t] + a1 * phaseCosines[t] + a2 * phaseCosines[n + t] + a3 * phaseCosines[2 * n + t];
    const double j2 = v[t] + a1 * phaseSines[t] + a2 * phaseSines[n + t] + a3 * phaseSines[2 * n + t];
    const int x = DevicePixel(i2, f.sir2, pass.k), y = DevicePixel(j2, f.vis2, pass.k);
    const bool inside = x >= 0 && x < f.width && y >= 0 && y < f.height;
    index[t] = inside ? y * f.width + x : -1;
  }
}

}  // namespace

void ComputeScaledWaveLine(const ScaledWavePass& pass, int line, int from, int to,
                           const ShadeScaledSamples& shade, Colour* out) {
  const int k = pass.k;
  const int deviceLength = k * pass.length;
  double u[kChunk], v[kChunk];
  int index[kChunk];
  for (int d = 0; d < k; ++d) {
    // The line's fixed coordinate, and the scan point of its along
    // coordinate 0: the line is a whole line of steps past the first.
    const double fixed = (line + 1) - 0.5 + (d + 0.5) / k;
    const double lineStart = static_cast<double>(pass.firstStep) + (fixed - 1) * pass.length;
    Colour* const device = out + static_cast<std::size_t>(d) * deviceLength;
    for (int a0 = k * from; a0 < k * to; a0 += kChunk) {
      const int n = std::min(kChunk, k * to - a0);
      for (int t = 0; t < n; ++t) {
        // Device pixel a0 + t lies at along coordinate 1 - 1/2 + (a + 1/2) / k.
        const double along = 0.5 + (a0 + t + 0.5) / k;
        (pass.down ? u : v)[t] = fixed;
        (pass.down ? v : u)[t] = along;
      }
      SampleRun(pass, u, v, lineStart + 0.5 + (a0 + 0.5) / k, n, index);
      shade(index, n, device + a0);
    }
  }
}

}  // namespace lumigram
