// SPDX-License-Identifier: GPL-3.0-or-later
// The AVX2 build of wave_samples.h's loops. This file alone is built with
// -mavx2 (never with FMA), and wave_samples.cpp calls it only where the sines
// run in AVX2. It includes nothing but the loops' internal header. Empty off
// x86-64.
#if defined(__x86_64__) || defined(_M_X64)
#include "layers/wave_sample_lanes.h"

namespace lumigram::wave_lanes {

void WaveArgumentsAvx2(const double* phases, const double* qi, const double* qj, const double* qij, int n,
                       double* waves) {
  WaveArgumentRun(phases, qi, qj, qij, n, waves);
}

void SampleIndicesAvx2(const WaveSampling& sampling, const WaveSteps& steps, int* index) {
  SampleIndexRun(sampling, steps, index);
}

}  // namespace lumigram::wave_lanes
#endif
