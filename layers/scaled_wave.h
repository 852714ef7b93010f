// SPDX-License-Identifier: GPL-3.0-or-later
// The wave distortion in device pixels, for a card at scale k: every device
// pixel computed from its own position, not copied from its logical pixel.
//
// A pass of the pattern layer steps along its lines (the columns of pass 1,
// the rows of pass 2), and each step's phases are the running sums of the
// drifts up to it. Device pixel d across and e along of the logical pixel at
// (fixed, along) lies at the logical position fixed - 1/2 + (d + 1/2) / k,
// along - 1/2 + (e + 1/2) / k; its phases are the running sums at that point
// of the scan, taken between whole steps as the straight line between the
// two around it (between lines as well: a line further on is a whole line
// of steps further on). From there it takes the waves as a logical pixel
// does and samples the scaled source at the device pixel nearest the
// position the waves push it to. So the sweeps are smooth curves, and the
// k x k device pixels of a logical pixel average to close to its colour.
#pragma once

#include <cstdint>
#include <functional>

#include "layers/repeated_sum.h"
#include "layers/wave_samples.h"
#include "platform/canvas/scaled_canvas.h"

namespace lumigram {

struct ScaledWavePass {
  // The logical waves and extents; width and height are the scaled source's,
  // in device pixels.
  WaveSampling sampling;
  int k = 1;
  const RepeatedSum* phases[3] = {};  // fi1, fi2, fi3 after each step of both passes
  std::int64_t steps = 0;             // how many steps those sums hold
  std::int64_t firstStep = 0;         // the steps before this pass's
  int length = 0;                     // steps a line
  bool down = true;                   // pass 1: the lines are columns
};

// Turns the n samples at index (y * width + x in the scaled source, -1 off
// it) into colours, as the line's row shading says.
using ShadeScaledSamples = std::function<void(const int* index, int n, Colour* out)>;

// The device pixels of logical line `line` (0-based: column or row line + 1)
// for its steps [from, to) (0-based, step s being along coordinate s + 1):
// device line d (0 to k - 1) of it at out + d * k * length, its device pixel
// k * s + e (0 <= e < k) for step s. Other places are left as they are.
void ComputeScaledWaveLine(const ScaledWavePass& pass, int line, int from, int to,
                           const ShadeScaledSamples& shade, Colour* out);

}  // namespace lumigram
