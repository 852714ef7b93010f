// SPDX-License-Identifier: GPL-3.0-or-later
// The loops of wave_samples.h (Products, PhaseRun, SampleIndexRun), written
// once for the three builds of them (wave_samples.cpp, wave_samples_avx2.cpp,
// wave_samples_avx512.cpp). Branch-free selects, so that the compiler runs
// the steps in SIMD lanes; nothing but plain operators and internal linkage,
// so that no AVX2 or AVX-512 copy of a shared inline function can reach the
// rest of the program.
#pragma once

#include "layers/wave_samples.h"

namespace lumigram::wave_loops {
namespace {

constexpr double kMargin = 5;  // kFoldMargin of pattern_layer.h
// RoundSmall of platform/canvas/canvas.h: nearest, halves to even, for |v| < 2^22.
constexpr float kShift = 12582912.0f;  // 1.5 * 2^23
// The card-sized canvases are narrower and lower than 2^22 pixels: a sample
// coordinate beyond that lies off them, as Point's far pixel does.
constexpr float kNear = 4194304.0f;  // 2^22

inline void Products(const double* __restrict a, const double* __restrict b, int n, double* __restrict out) {
  for (int k = 0; k < n; ++k) out[k] = a[k] * b[k];
}

inline void PhaseRun(double base, double from, double increment, const double* __restrict q, int n,
                     double* __restrict phases, double* __restrict waves) {
  for (int k = 0; k < n; ++k) {
    const double phase = base + (from + k) * increment;
    phases[k] = phase;
    waves[k] = phase * q[k];
  }
}

// FoldIntoMargin of pattern_layer.h.
inline double Fold(double v, double far, double twiceFar) {
  const double magnitude = v < 0 ? -v : v;
  const double low = magnitude + kMargin;
  v = v < kMargin ? low : v;
  const double high = twiceFar - v;
  return v > far ? high : v;
}

inline int Pixel(double v) {
  const float near = static_cast<float>(v);
  const float inRange = ((near > -kNear) & (near < kNear)) ? near : -1.0f;
  return static_cast<int>((inRange + kShift) - kShift);
}

inline void SampleIndexRun(const WaveSampling& f, const WaveSteps& steps, int* __restrict index) {
  const int n = steps.n;
  const double* __restrict i = steps.i;
  const double* __restrict j = steps.j;
  const double *__restrict s1 = steps.waveSines, *__restrict s2 = s1 + n, *__restrict s3 = s2 + n;
  const double *__restrict sin1 = steps.phaseSines, *__restrict sin2 = sin1 + n, *__restrict sin3 = sin2 + n;
  const double *__restrict cos1 = steps.phaseCosines, *__restrict cos2 = cos1 + n, *__restrict cos3 = cos2 + n;
  const double farI = f.sir2 - kMargin, farJ = f.vis2 - kMargin;
  const double twiceFarI = 2 * farI, twiceFarJ = 2 * farJ;
  const int width = f.width, height = f.height;
  for (int k = 0; k < n; ++k) {
    const double a1 = f.r1 * (s1[k] + 1);
    const double a2 = f.r2 * (s2[k] + 1);
    const double a3 = f.r3 * (s3[k] + 1);
    const double i2 = Fold(i[k] + a1 * cos1[k] + a2 * cos2[k] + a3 * cos3[k], farI, twiceFarI);
    const double j2 = Fold(j[k] + a1 * sin1[k] + a2 * sin2[k] + a3 * sin3[k], farJ, twiceFarJ);
    const int x = Pixel(i2), y = Pixel(j2);
    const bool inside = (x >= 0) & (x < width) & (y >= 0) & (y < height);
    index[k] = inside ? y * width + x : -1;
  }
}

}  // namespace
}  // namespace lumigram::wave_loops
