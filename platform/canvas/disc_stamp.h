// SPDX-License-Identifier: GPL-3.0-or-later
// A shaded disc drawn as one stamp: the pixels that a run of rings leaves.
//
// The layers shade a disc by drawing rings one after another, each ring at
// three centres (Canvas::Circles), so that a pixel ends in the colour of the
// last ring over it. A stamp finds that last ring for every pixel once, by
// tracing each ring at one centre into a small map and taking, pixel by
// pixel, the latest of the three shifted maps; drawing it then writes each
// pixel once. The pixels are those the rings drawn one by one leave, on any
// canvas, clipped to it or to a band of rows.
//
// A stamp depends on the radii, the aspect and how the centres lie to one
// another, not on where it is drawn or in what colours: a layer that repeats
// a disc may keep its stamp, and one resolved in its colours (Resolve) draws
// as plain row copies.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/canvas/canvas.h"

namespace lumigram {

class DiscStamp {
 public:
  // The rings k = 0 .. count - 1, ring k of radius radii[k], each drawn at
  // the three centres with the aspect, in that order; of the rows, those
  // that fall in the canvas rows of band. False (and nothing to draw) when
  // the rings are too many or too large for a stamp, or the centres lie far
  // apart: draw those ring by ring.
  bool Trace(const Canvas::CircleCentre (&centres)[3], const float* radii, int count, float aspect,
             Canvas::Band band = {INT32_MIN / 2, INT32_MAX / 2});

  // Draws the stamp in colours[k] for ring k, on the canvas rows of band,
  // where Trace found it; on mirror too, when given (a canvas of the same
  // size).
  void Draw(Canvas& canvas, const Colour* colours, Canvas::Band band, Canvas* mirror = nullptr) const;

  // Draws, as Draw does, only the pixels that covered does not mark yet,
  // and marks them. covered holds a byte per pixel of the canvas rows of
  // band (cut to the canvas), row by row. Discs drawn so from the last to
  // the first leave each pixel as the last disc over it would.
  void DrawUncovered(Canvas& canvas, const Colour* colours, Canvas::Band band, std::uint8_t* covered,
                     Canvas* mirror = nullptr) const;

  // Makes room for a stamp of rings up to radius r on this thread, so that
  // Trace on another one allocates nothing (its memory then comes back to
  // the calling thread's heap).
  void Reserve(float r);

  // Whether Trace takes these rings at these centres.
  static bool Fits(const Canvas::CircleCentre (&centres)[3], const float* radii, int count, float aspect);

  // Fixes the colours: DrawResolved then copies each row's pixels as they
  // are, the first centre at the pixel (x, y): where Trace found it, or
  // where the same rings lie elsewhere with their centres the same way apart.
  void Resolve(const Colour* colours);
  void DrawResolved(Canvas& canvas, int x, int y, Canvas::Band band) const;

  // The first centre's pixel as Trace found it.
  int CentreX() const { return centreX_; }
  int CentreY() const { return centreY_; }
  // The second and third centres' pixels less the first's.
  int OffsetX(int k) const { return offsetX_[k]; }
  int OffsetY(int k) const { return offsetY_[k]; }

  // The most rings, the largest radius and the farthest centres a stamp takes.
  static constexpr int kMaxRings = 255;  // a byte a pixel
  static constexpr int kMaxRadius = 2048;
  static constexpr int kMaxOffset = 8;

 private:
  template <class Write>
  void DrawEach(Canvas& canvas, const Colour* colours, Canvas::Band band, Canvas* mirror, Write write) const;
  template <class Write>
  void EachRow(Canvas& canvas, int x, int y, Canvas::Band band, Write write) const;

  // The box the stamp covers, relative to the first centre's pixel; rows
  // [rowsFrom, rowsTo) of it are traced.
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  int rowsFrom_ = 0, rowsTo_ = 0;
  int rings_ = 0;  // the colours Draw takes
  int centreX_ = 0, centreY_ = 0;
  int offsetX_[2] = {}, offsetY_[2] = {};
  // Per pixel of the box: 1 + the last ring over it, or 0 for none (so that
  // the latest of several maps is their largest value).
  std::vector<std::uint8_t> last_;
  // Once resolved: per pixel its colour (or kUntouched), per row the
  // columns [from, to) that rings reach and whether they reach all of them.
  bool spans_ = false;
  std::vector<std::uint32_t> resolved_;
  std::vector<std::int32_t> from_, to_;
  std::vector<std::uint8_t> solid_;
};

}  // namespace lumigram
