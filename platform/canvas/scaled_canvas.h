// SPDX-License-Identifier: GPL-3.0-or-later
// A canvas's picture at a whole scale: k x k device pixels for each logical
// pixel, drawn call by call as the canvas is, and never read back by the
// painting.
//
// ABOUT
//   A card at scale k paints its canvases as ever (every colour it reads comes
//   from them) and repeats their drawing here, so that edges come out finer
//   instead of enlarged. Calls take the canvas's logical coordinates and pick
//   the logical pixel the canvas would (nearest, halves to even); the logical
//   pixel (x, y) is the block of device pixels [k x, k x + k) x [k y, k y + k).
//   - An outline of whole radii rx across and ry down (Canvas::Circle's) is
//     the ring of device pixels whose centres lie between the ellipses of
//     radii rx - 1/2, ry - 1/2 and rx + 1/2, ry + 1/2 around the centre
//     pixel's centre: k pixels wide around k r, so that rings of radii one
//     apart close up as they do on the canvas. Radius 0, or an outline flat
//     in one direction, is its box of blocks.
//   - A segment (Canvas::Line's, from one end pixel to the other) is traced
//     through device columns (or rows, when steeper than 45 degrees) from the
//     first end's block to the last one's, k pixels across in each, centred
//     on the straight line between the ends' centres: the canvas's one pixel
//     a column, k times finer.
//   - Text is drawn by the text renderer at k times its size.
//   Device pixels off the picture are dropped, as the canvas drops its own.
//
// LIMITATIONS
//   Scales 1 to kMaxScale. Exact integer arithmetic for outlines up to radius
//   4096; larger ones are computed in doubles (the same bits everywhere, but
//   not exact at their edges).
//
// USAGE
//   ScaledCanvas fine(800, 600, 3);        // 2400 x 1800 device pixels
//   fine.Fill(RGB(240, 240, 240));
//   fine.Circles({{400, 300}, {401, 300}, {400, 301}}, 50, RGB(255, 0, 0));
//   fine.Line(10, 10, 60, 30, RGB(0, 0, 255));
//
// No file I/O, no global state.
#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/canvas/canvas.h"

namespace lumigram {

// Device rows [top, bottom) to draw in: one of the bands that threads draw
// side by side, each drawing every shape clipped to its rows.
struct DeviceRows {
  int top = INT_MIN / 2, bottom = INT_MAX / 2;
};

class ScaledCanvas {
 public:
  static constexpr int kMaxScale = 4;

  // The picture of a canvas of width x height logical pixels at scale k
  // (1 to kMaxScale), in kDefaultBackColour.
  ScaledCanvas(int width, int height, int k);

  int Scale() const { return k_; }
  // The picture's size in device pixels: k times the canvas's.
  int Width() const { return width_; }
  int Height() const { return height_; }

  // Every pixel in c.
  void Fill(Colour c);
  // The pixels of another picture of the same size and scale (else nothing).
  void CopyFrom(const ScaledCanvas& source);
  // A logical picture at the top left, each of its pixels a block: what a
  // canvas shows of a picture it was given whole.
  void Enlarge(const Raster& picture);

  // The outline of radius r (and aspect, as Canvas::Circle takes them) at
  // each of the three centres in turn, as Canvas::Circles draws it.
  void Circles(const Canvas::CircleCentre (&centres)[3], float r, Colour c, float aspect = 1.0f,
               DeviceRows rows = {});
  // Rings m = 0 .. count - 1 of radius radii[m] in colours[m], each at the
  // three centres: the pixels Circles leaves drawing them one after another,
  // each pixel written once. Rings too many or centres too far apart are
  // drawn ring by ring.
  void Disc(const Canvas::CircleCentre (&centres)[3], const float* radii, const Colour* colours, int count,
            float aspect, DeviceRows rows = {});

  // A segment from (x1, y1) to (x2, y2), as Canvas::Line draws it.
  void Line(float x1, float y1, float x2, float y2, Colour c, DeviceRows rows = {});
  // Segments from (x, y) to each of the n ends in turn, as Canvas::Fan.
  void Fan(float x, float y, const float* ends, int n, Colour c, DeviceRows rows = {});

  // utf8 in font at k times its size, its text cell's top left at the logical
  // point (x, y), its glyphs alone in ink, blended at their edges as
  // Canvas::Print blends them. Nothing without a text renderer.
  void Print(std::string_view utf8, const FontSpec& font, float x, float y, Colour ink);
  void SetTextRenderer(const TextRenderer* renderer) { text_ = renderer; }

  // Row y of the picture (0 <= y < Height()), for the stages that compute
  // their device pixels themselves (the wave distortion).
  std::uint32_t* Row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
  const std::uint32_t* Pixels() const { return pixels_.data(); }
  // A copy of the picture.
  Raster Image() const;

 private:
  // The device rows a band leaves of the picture.
  DeviceRows Clip(DeviceRows rows) const;
  void Outline(int cx, int cy, int rx, int ry, std::uint32_t c, DeviceRows rows);
  void Segment(int ax, int ay, int bx, int by, std::uint32_t c, DeviceRows rows);
  // Device columns [from, to] of row y, cut to the picture.
  void Span(int y, long long from, long long to, std::uint32_t c);

  friend class ScaledStamp;  // draws into a picture of its own, then copies

  int k_;
  int width_, height_;
  std::vector<std::uint32_t> pixels_;
  const TextRenderer* text_ = nullptr;
};

// A shaded disc drawn once in device pixels, to be copied wherever it
// repeats: its rings, each at its three centres, as ScaledCanvas::Circles
// draws them one after another, so a copy leaves the pixels that drawing
// the rings there leaves.
class ScaledStamp {
 public:
  // Rings k = 0 .. count - 1 of radius radii[k] in colours[k], at scale
  // scale; false from Fits when they are too large or their centres too far
  // apart (draw those ring by ring).
  ScaledStamp(const Canvas::CircleCentre (&centres)[3], const float* radii, const Colour* colours, int count,
              float aspect, int scale);
  static bool Fits(const Canvas::CircleCentre (&centres)[3], const float* radii, int count, float aspect);

  // Draws it on canvas (of the same scale) with its first centre at the
  // logical pixel (x, y), in rows.
  void DrawOn(ScaledCanvas& canvas, int x, int y, DeviceRows rows = {}) const;

  static constexpr int kMaxRadius = 512;
  static constexpr int kMaxOffset = 8;

 private:
  int reach_ = 0;  // logical pixels from the first centre to the picture's edge
  int k_ = 1;
  int side_ = 0;   // device pixels each way
  std::vector<std::uint32_t> pixels_;  // kUntouched where no ring reaches
  std::vector<std::int32_t> from_, to_;  // per row, the columns [from, to) rings reach
  std::vector<std::uint8_t> solid_;      // per row, whether they reach all of them
};

}  // namespace lumigram
