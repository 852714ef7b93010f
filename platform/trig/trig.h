// SPDX-License-Identifier: GPL-3.0-or-later
// Sine and cosine that give the same bits on every CPU, compiler and system.
//
// ABOUT
//   Plain IEEE double additions, subtractions and multiplications in a fixed
//   order (no fused multiply-add, no libm): argument reduction by pi/2 to
//   over 100 bits, then fdlibm's polynomials. At most 1 ulp from the
//   correctly rounded value for |x| <= 2^20 (measured by bench/trig_accuracy.cpp
//   against quad precision); the card's arguments stay below 56.
//
// LIMITATIONS
//   Beyond |x| = 2^20, and for infinities and NaN, the result is NaN.
//
// USAGE
//   double s = Sin(1.0), c = Cos(1.0);
//   SinMany(x, out, n);            // the same bits as Sin, element by element
//   SinCosMany(x, sines, cosines, n);
//
// The batch forms run in SIMD lanes where the CPU has them (SSE2, AVX2,
// AVX-512F on x86-64), picked once at first use;
// LUMIGRAM_TRIG_LANES=scalar|sse2|avx2|avx512 in the environment forces a
// width. Programs refuse to start when it names one the CPU lacks
// (TrigLanesRefusal); the library alone falls back to the widest it has.
// Every width gives the same bits.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace lumigram {

double Sin(double x);
double Cos(double x);
void SinCos(double x, double& sine, double& cosine);

// sines[k] = Sin(x[k]) for k < n.
void SinMany(const double* x, double* sines, std::size_t n);
// sines[k] = Sin(x[k]), cosines[k] = Cos(x[k]) for k < n.
void SinCosMany(const double* x, double* sines, double* cosines, std::size_t n);

// The lane widths the batch forms can run in.
enum class TrigLanes { kScalar, kSse2, kAvx2, kAvx512, kSimd128 };

// The environment variable that forces a width.
inline constexpr char kTrigLanesVariable[] = "LUMIGRAM_TRIG_LANES";

// Whether this CPU (and build) can run them.
bool TrigLanesSupported(TrigLanes lanes);
// The width the batch forms use: the environment's choice, else the widest.
TrigLanes ActiveTrigLanes();
std::string_view TrigLanesName(TrigLanes lanes);
// Why the program cannot run as the environment asks: it forces a width this
// CPU lacks (the message names it and what to do); empty otherwise.
std::string TrigLanesRefusal();

// The batch forms in the given width (which must be supported), for tests
// that hold the widths equal.
void SinCosManyIn(TrigLanes lanes, const double* x, double* sines, double* cosines, std::size_t n);

}  // namespace lumigram
