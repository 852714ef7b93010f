// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/canvas/disc_stamp.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/canvas/outline_trace.h"

namespace lumigram {

namespace {

// Turns a run of rings, each drawn at three centres, into a box of bytes naming the last ring over
// each pixel, and writes that box to a canvas. Trace comes first: it sets the box, the centre and
// the traced rows that the drawing methods read. Draw and DrawUncovered then look up colours as
// they go, while Resolve stores finished pixels for DrawResolved. Both ways pass through EachRow,
// which does the clipping. A new Trace calls for a new Resolve.
constexpr std::uint32_t kUntouched = 0xffffffffu;  // no pixel's colour has its top byte set

}  // namespace

// Compares whole pixels and whole radii, so centres 8 pixels apart and a radius that rounds to
// 2048 still pass. A ring that draws nothing, such as one of negative radius, does not rule a
// stamp out.
bool DiscStamp::Fits(const Canvas::CircleCentre (&centres)[3], const float* radii, int count, float aspect) {
  if (count < 0 || count > kMaxRings) return false;
  const int x = NearestPixel(centres[0].x), y = NearestPixel(centres[0].y);
  for (int k = 1; k < 3; ++k) {
    if (std::abs(NearestPixel(centres[k].x) - x) > kMaxOffset || std::abs(NearestPixel(centres[k].y) - y) > kMaxOffset) {
      return false;
    }
  }
  for (int k = 0; k < count; ++k) {
    int rx = 0, ry = 0;
    if (outline::OutlineRadii(radii[k], aspect, rx, ry) && (rx > kMaxRadius || ry > kMaxRadius)) return false;
  }
  return true;
}

// The side covers the widest box Trace can make: rings of radius 10 reach 21 pixels, and offsets
// of -8 and 8 add 16, which makes 37 against the 38 reserved. A negative, NaN or too large r
// reserves nothing.
void DiscStamp::Reserve(float r) {
  if (!(r >= 0 && r <= kMaxRadius)) return;
  const auto side = static_cast<std::size_t>(2 * std::ceil(r) + 2 * kMaxOffset + 2);
  last_.reserve(side * side);
}

bool DiscStamp::Trace(const Canvas::CircleCentre (&centres)[3], const float* radii, int count, float aspect,
                      Canvas::Band band) {
  // Cleared before any return, so that a refused or empty trace leaves width_ at 0, on which the
  // drawing methods give up early.
  width_ = height_ = rowsFrom_ = rowsTo_ = rings_ = 0;
  if (!Fits(centres, radii, count, aspect)) return false;
  int cx[3], cy[3];
  for (int k = 0; k < 3; ++k) {
    cx[k] = NearestPixel(centres[k].x);
    cy[k] = NearestPixel(centres[k].y);
  }
  centreX_ = cx[0];
  centreY_ = cy[0];
  for (int k = 0; k < 2; ++k) {
    offsetX_[k] = cx[k + 1] - cx[0];
    offsetY_[k] = cy[k + 1] - cy[0];
  }

  // Each ring's whole-pixel radii (-1: it draws nothing) and the largest.
  thread_local std::vector<std::array<int, 2>> ring;
  ring.resize(static_cast<std::size_t>(count));
  int maxX = -1, maxY = -1;
  for (int k = 0; k < count; ++k) {
    int rx = 0, ry = 0;
    if (!outline::OutlineRadii(radii[k], aspect, rx, ry)) {
      ring[static_cast<std::size_t>(k)] = {-1, -1};
      continue;
    }
    ring[static_cast<std::size_t>(k)] = {rx, ry};
    maxX = std::max(maxX, rx);
    maxY = std::max(maxY, ry);
  }
  if (maxX < 0) return true;  // no ring draws a pixel
  rings_ = count;

  // The rings at the first centre alone, each written over the ones before.
  const int w1 = 2 * maxX + 1, h1 = 2 * maxY + 1;
  thread_local std::vector<std::uint8_t> single;
  single.assign(static_cast<std::size_t>(w1) * h1, 0);
  // Points at the middle pixel, as the outline writers hand out signed offsets from the centre; no
  // ring exceeds maxX or maxY, so each stays inside the map.
  std::uint8_t* const centre = single.data() + static_cast<std::ptrdiff_t>(maxY) * w1 + maxX;
  for (int k = 0; k < count; ++k) {
    const auto [rx, ry] = ring[static_cast<std::size_t>(k)];
    if (rx < 0) continue;
    const auto put = [centre, v = static_cast<std::uint8_t>(k + 1)](std::ptrdiff_t o) { centre[o] = v; };
    outline::OutlineInside(w1, rx, ry, put);
  }

  // The three centres' maps laid over one another: the later ring wins.
  const int ox[3] = {0, offsetX_[0], offsetX_[1]}, oy[3] = {0, offsetY_[0], offsetY_[1]};
  // With offsets (1, 0) and (0, 1) and radii of 3, left_ and top_ are -3 and the box is 8 by 8.
  left_ = *std::min_element(ox, ox + 3) - maxX;
  top_ = *std::min_element(oy, oy + 3) - maxY;
  width_ = *std::max_element(ox, ox + 3) + maxX + 1 - left_;
  height_ = *std::max_element(oy, oy + 3) + maxY + 1 - top_;
  // The band in rows of the box: with centreY_ 10, top_ -3 and band.top 9, the first row is 2. 64
  // bits keep the default band's far ends from overflowing, and a band that misses the box clamps
  // to an empty range.
  const long long firstRow = static_cast<long long>(band.top) - centreY_ - top_;
  const long long endRow = static_cast<long long>(band.bottom) - centreY_ - top_;
  rowsFrom_ = static_cast<int>(std::clamp<long long>(firstRow, 0, height_));
  rowsTo_ = static_cast<int>(std::clamp<long long>(endRow, rowsFrom_, height_));
  // resize may keep old bytes, and the loop below clears only the traced rows, so nothing may read
  // rows outside [rowsFrom_, rowsTo_).
  last_.resize(static_cast<std::size_t>(width_) * height_);
  for (int v = rowsFrom_; v < rowsTo_; ++v) {
    std::uint8_t* const row = last_.data() + static_cast<std::ptrdiff_t>(v) * width_;
    std::fill(row, row + width_, std::uint8_t{0});
    for (int m = 0; m < 3; ++m) {
      if ((m == 1 && ox[1] == 0 && oy[1] == 0) || (m == 2 && ox[2] == ox[1] && oy[2] == oy[1])) continue;
      const int r1 = v + top_ - oy[m] + maxY;  // the row of the single map
      if (r1 < 0 || r1 >= h1) continue;
      const std::uint8_t* src = single.data() + static_cast<std::ptrdiff_t>(r1) * w1;
      std::uint8_t* dst = row + (ox[m] - maxX - left_);
      for (int t = 0; t < w1; ++t) dst[t] = std::max(dst[t], src[t]);
    }
  }
  // The spans of an earlier Resolve belong to the old box; EachRow would cut the new rows by them.
  spans_ = false;
  return true;
}

// Cuts the box, with its first centre at (x, y), to the canvas, the band and the traced rows, then
// calls write(v, at, dst, n) per remaining row: at indexes last_ and resolved_ alike, and n is at
// least 1.
template <class Write>
void DiscStamp::EachRow(Canvas& canvas, int x, int y, Canvas::Band band, Write write) const {
  canvas.BeforeWrite();
  const long long top = std::max(band.top, 0), bottom = std::min(band.bottom, canvas.height_);
  const long long y0 = static_cast<long long>(y) + top_, x0 = static_cast<long long>(x) + left_;
  const int vFrom = static_cast<int>(std::clamp<long long>(top - y0, rowsFrom_, rowsTo_));
  const int vTo = static_cast<int>(std::clamp<long long>(bottom - y0, vFrom, rowsTo_));
  for (int v = vFrom; v < vTo; ++v) {
    const long long from = std::max<long long>(x0 + (spans_ ? from_[static_cast<std::size_t>(v)] : 0), 0);
    const long long to = std::min<long long>(x0 + (spans_ ? to_[static_cast<std::size_t>(v)] : width_), canvas.width_);
    if (from >= to) continue;
    const std::size_t at = static_cast<std::size_t>(v) * width_ + static_cast<std::size_t>(from - x0);
    std::uint32_t* const dst = canvas.pixels_.data() + static_cast<std::size_t>(y0 + v) * canvas.width_ + from;
    write(v, at, dst, static_cast<int>(to - from));
  }
}

// Calls write(last, pixels, dst, copy, n) for every row of the stamp in the
// band: the row's last rings (0: none), the rings' colours as pixels (from
// 1), where the row's pixels go, their places on the mirror (or null), and
// how many.
template <class Write>
void DiscStamp::DrawEach(Canvas& canvas, const Colour* colours, Canvas::Band band, Canvas* mirror,
                         Write write) const {
  if (width_ == 0) return;
  thread_local std::vector<std::uint32_t> packed;
  packed.resize(static_cast<std::size_t>(rings_) + 1);  // indexed as the map is: 1 + ring
  for (int k = 0; k < rings_; ++k) packed[static_cast<std::size_t>(k) + 1] = PixelOf(colours[k]);
  std::uint32_t* const base = canvas.pixels_.data();
  // One offset serves both canvases, so a mirror of another size is left undrawn without notice.
  const bool mirrored = mirror != nullptr && mirror->width_ == canvas.width_ && mirror->height_ == canvas.height_;
  if (mirrored) mirror->BeforeWrite();
  std::uint32_t* const mirrorBase = mirrored ? mirror->pixels_.data() : nullptr;
  EachRow(canvas, centreX_, centreY_, band, [&](int, std::size_t at, std::uint32_t* dst, int n) {
    write(last_.data() + at, packed.data(), dst, mirrored ? mirrorBase + (dst - base) : nullptr, n);
  });
}

void DiscStamp::Draw(Canvas& canvas, const Colour* colours, Canvas::Band band, Canvas* mirror) const {
  DrawEach(canvas, colours, band, mirror,
           [](const std::uint8_t* last, const std::uint32_t* packed, std::uint32_t* dst, std::uint32_t* copy, int n) {
             for (int t = 0; t < n; ++t) {
               if (last[t] == 0) continue;
               dst[t] = packed[last[t]];
               if (copy != nullptr) copy[t] = packed[last[t]];
             }
           });
}

void DiscStamp::DrawUncovered(Canvas& canvas, const Colour* colours, Canvas::Band band, std::uint8_t* covered,
                              Canvas* mirror) const {
  // Shifted so that a pixel's index on the canvas finds its mark: on a canvas 100 wide with
  // band.top 20, pixel 2005 uses covered[5].
  std::uint8_t* const marks = covered - static_cast<std::ptrdiff_t>(std::max(band.top, 0)) * canvas.width_;
  const std::uint32_t* const base = canvas.pixels_.data();
  DrawEach(canvas, colours, band, mirror,
           [&](const std::uint8_t* last, const std::uint32_t* packed, std::uint32_t* dst, std::uint32_t* copy, int n) {
             std::uint8_t* const mark = marks + (dst - base);
             // Most of a dab lies under later ones: eight covered pixels
             // are passed over at once.
             constexpr std::uint64_t kAllCovered = 0x0101010101010101u;
             for (int t = 0; t < n;) {
               std::uint64_t eight = 0;
               // With fewer than eight marks left, eight stays 0 and the pixels go one by one. The
               // comparison needs marks of exactly 1; another nonzero value is still passed over,
               // only singly.
               if (t + 8 <= n) std::memcpy(&eight, mark + t, sizeof eight);
               if (eight == kAllCovered) {
                 t += 8;
                 continue;
               }
               for (const int end = std::min(t + 8, n); t < end; ++t) {
                 if (last[t] == 0 || mark[t] != 0) continue;
                 mark[t] = 1;
                 dst[t] = packed[last[t]];
                 if (copy != nullptr) copy[t] = packed[last[t]];
               }
             }
           });
}

void DiscStamp::Resolve(const Colour* colours) {
  resolved_.assign(last_.size(), kUntouched);
  from_.assign(static_cast<std::size_t>(height_), 0);
  to_.assign(static_cast<std::size_t>(height_), 0);
  solid_.assign(static_cast<std::size_t>(height_), 0);
  for (int v = rowsFrom_; v < rowsTo_; ++v) {
    const std::uint8_t* const row = last_.data() + static_cast<std::ptrdiff_t>(v) * width_;
    std::uint32_t* const out = resolved_.data() + static_cast<std::ptrdiff_t>(v) * width_;
    // The row 0 0 5 0 7 0 gives from 2, to 5 and, for the gap at column 3, solid false. A row no
    // ring reaches ends with from and to both at width_, and EachRow skips it.
    int from = 0, to = width_;
    while (from < to && row[from] == 0) ++from;
    while (to > from && row[to - 1] == 0) --to;
    bool solid = true;
    for (int t = from; t < to; ++t) {
      if (row[t] != 0) {
        out[t] = PixelOf(colours[row[t] - 1]);
      } else {
        solid = false;
      }
    }
    from_[static_cast<std::size_t>(v)] = from;
    to_[static_cast<std::size_t>(v)] = to;
    solid_[static_cast<std::size_t>(v)] = solid ? 1 : 0;
  }
  spans_ = true;
}

// The stamp may be drawn away from where it was traced, but only with the rows that Trace's band
// let in, so one meant to move needs a band covering all its rows.
void DiscStamp::DrawResolved(Canvas& canvas, int x, int y, Canvas::Band band) const {
  if (width_ == 0) return;
  EachRow(canvas, x, y, band, [&](int v, std::size_t at, std::uint32_t* dst, int n) {
    const std::uint32_t* src = resolved_.data() + at;
    if (solid_[static_cast<std::size_t>(v)] != 0) {
      std::memcpy(dst, src, static_cast<std::size_t>(n) * sizeof *dst);
      return;
    }
    for (int t = 0; t < n; ++t) {
      if (src[t] != kUntouched) dst[t] = src[t];
    }
  });
}

}  // namespace lumigram
