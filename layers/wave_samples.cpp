// SPDX-License-Identifier: GPL-3.0-or-later
#include "layers/wave_samples.h"

#include "layers/wave_sample_loops.h"
#include "platform/trig/trig.h"

namespace lumigram {

#if defined(__x86_64__) || defined(_M_X64)
namespace wave_loops {
// In wave_samples_avx2.cpp, built for AVX2 (without FMA).
void WaveArgumentsAvx2(const double* phases, const double* q, int n, double* waves);
void PhasesAndWaveArgumentsAvx2(double base, double from, double increment, const double* q, int n, double* phases,
                                double* waves);
void SampleIndicesAvx2(const WaveSampling& sampling, const WaveSteps& steps, int* index);
// In wave_samples_avx512.cpp, built for AVX-512F (without FMA).
void WaveArgumentsAvx512(const double* phases, const double* q, int n, double* waves);
void PhasesAndWaveArgumentsAvx512(double base, double from, double increment, const double* q, int n,
                                  double* phases, double* waves);
void SampleIndicesAvx512(const WaveSampling& sampling, const WaveSteps& steps, int* index);
}  // namespace wave_loops

namespace {
// The lanes the sines and cosines run in, which the CPU has.
TrigLanes Lanes() {
  // Asked once, on the first call, and kept for the life of the program, so the three functions
  // below agree on one build. C++ initialises a local static under a lock, so first calls from
  // several threads are in order.
  static const TrigLanes lanes = ActiveTrigLanes();
  return lanes;
}
}  // namespace
#endif

void WaveArguments(const double* phases, const double* q, int n, double* waves) {
#if defined(__x86_64__) || defined(_M_X64)
  // Both tests are for equality, so their order does not matter; any other TrigLanes value falls
  // through to the plain loop, which every CPU can run.
  if (Lanes() == TrigLanes::kAvx512) return wave_loops::WaveArgumentsAvx512(phases, q, n, waves);
  if (Lanes() == TrigLanes::kAvx2) return wave_loops::WaveArgumentsAvx2(phases, q, n, waves);
#endif
  wave_loops::Products(phases, q, n, waves);
}

// Each phase comes from its step number and not from the phase before it, so rounding errors do
// not pile up along the run. With base 1, from 4, increment 0.5 and n 2 the phases are 3 and 3.5.
// The output arrays must not overlap q or each other: the loops declare them __restrict.
void PhasesAndWaveArguments(double base, double from, double increment, const double* q, int n, double* phases,
                            double* waves) {
#if defined(__x86_64__) || defined(_M_X64)
  if (Lanes() == TrigLanes::kAvx512) {
    return wave_loops::PhasesAndWaveArgumentsAvx512(base, from, increment, q, n, phases, waves);
  }
  if (Lanes() == TrigLanes::kAvx2) {
    return wave_loops::PhasesAndWaveArgumentsAvx2(base, from, increment, q, n, phases, waves);
  }
#endif
  wave_loops::PhaseRun(base, from, increment, q, n, phases, waves);
}

// The three sine and cosine arrays hold 3 * n values each, and index needs room for n. In a source
// 800 wide, pixel (3, 2) gives 1603. Callers must test for -1 before they read a pixel.
void SampleIndices(const WaveSampling& sampling, const WaveSteps& steps, int* index) {
#if defined(__x86_64__) || defined(_M_X64)
  if (Lanes() == TrigLanes::kAvx512) return wave_loops::SampleIndicesAvx512(sampling, steps, index);
  if (Lanes() == TrigLanes::kAvx2) return wave_loops::SampleIndicesAvx2(sampling, steps, index);
#endif
  wave_loops::SampleIndexRun(sampling, steps, index);
}

}  // namespace lumigram
