// SPDX-License-Identifier: GPL-3.0-or-later
// The AVX-512 build of wave_samples.h's loops: eight lanes. This file alone is
// built with -mavx512f (never contracted into FMA: the build's
// -ffp-contract=off), and wave_samples.cpp calls it only where the sines run
// in AVX-512. It includes nothing but the loops' internal header. Empty off
// x86-64.
#if defined(__x86_64__) || defined(_M_X64)
#include "layers/wave_sample_loops.h"

namespace lumigram::wave_loops {

void WaveArgumentsAvx512(const double* phases, const double* q, int n, double* waves) {
  Products(phases, q, n, waves);
}

void PhasesAndWaveArgumentsAvx512(double base, double from, double increment, const double* q, int n,
                                  double* phases, double* waves) {
  PhaseRun(base, from, increment, q, n, phases, waves);
}

void SampleIndicesAvx512(const WaveSampling& sampling, const WaveSteps& steps, int* index) {
  SampleIndexRun(sampling, steps, index);
}

}  // namespace lumigram::wave_loops
#endif
