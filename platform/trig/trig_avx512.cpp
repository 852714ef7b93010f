// SPDX-License-Identifier: GPL-3.0-or-later
// The eight-lane (AVX-512) form of the batch sine and cosine. This file alone
// is built with -mavx512f, and trig.cpp calls it only where the CPU has
// AVX-512F. It includes nothing but the intrinsics and the internal lane
// headers, so no AVX-512 copy of a shared inline function can reach the rest
// of the program. Empty off x86-64.
#if defined(__x86_64__) || defined(_M_X64)
#include "platform/trig/lanes_avx512.h"

namespace lumigram::trig_lanes {

void SinCosRunAvx512(const double* x, double* sines, double* cosines, std::size_t n) {
  SinCosRunAvx512Lanes(x, sines, cosines, n);
}

}  // namespace lumigram::trig_lanes
#endif
