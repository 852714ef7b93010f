// SPDX-License-Identifier: GPL-3.0-or-later
// The pattern layer's arithmetic around the sines and cosines of a run of
// pixel steps, over arrays: the waves' arguments before them, and the sample
// each step reads after them. In eight SIMD lanes where the sines run in
// AVX-512, four where they run in AVX2 (platform/trig/trig.h), else as the
// compiler vectorizes it; the same operations in the same order either way, so the same bits as
// one step at a time (PositionFrom and Point in pattern_layer.cpp).
#pragma once

namespace lumigram {

// What the steps share: the waves' amplitudes, the extents the samples fold
// into, and the size of the card-sized source picture.
struct WaveSampling {
  double r1, r2, r3;
  double sir2, vis2;
  int width, height;
};

// n steps at pixels (i[k], j[k]); the sines lie in blocks of n: of fi1 i/500,
// fi2 j/500 and fi3 (i+j)/500, and of the phases fi1, fi2, fi3 with their
// cosines.
struct WaveSteps {
  int n;
  const double* i;
  const double* j;
  const double* waveSines;
  const double* phaseSines;
  const double* phaseCosines;
};

// waves[k] = phases[k] * q[k] for k < n.
void WaveArguments(const double* phases, const double* q, int n, double* waves);

// phases[k] = base + (from + k) * increment and waves[k] = phases[k] * q[k]
// for k < n: a run of a phase's running sum (RepeatedSum::Linear) and its
// waves' arguments at once.
void PhasesAndWaveArguments(double base, double from, double increment, const double* q, int n, double* phases,
                            double* waves);

// index[k] = y * width + x of the pixel step k samples, or -1 off the source.
void SampleIndices(const WaveSampling& sampling, const WaveSteps& steps, int* index);

}  // namespace lumigram
