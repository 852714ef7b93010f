// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas's lines: one-pixel segments and fans of them from one point.
//
// A segment from (x0, y0) to (x1, y1) whose longer side spans a pixels and
// shorter side b is a + 1 pixels, one per column (or row) of the longer
// side: pixel k lies k along it and floor((2kb + a) / 2a) across, the
// pixels of the classic error-term (Bresenham) trace. Each step moves one
// along and, where that floor rises, one across too; for short segments the
// steps across come from a table of bits, so a step costs no branch.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "platform/canvas/canvas.h"

namespace lumigram {

namespace {

// Segments longer than this are clipped to the canvas before they are traced.
constexpr int kLongLine = 4096;

// Segments whose longer side spans fewer pixels than this take their steps
// across from the table.
constexpr int kTableSteps = 64;

// The steps across of a segment a long and b across (0 <= b <= a), as a
// running remainder: (2kb + a) mod 2a, which wraps exactly where the floor
// rises.
class AcrossSteps {
 public:
  constexpr AcrossSteps(std::int64_t a, std::int64_t b) : twoA_(2 * a), twoB_(2 * b), rest_(a) {}
  // Whether the next step moves across.
  constexpr bool Next() {
    rest_ += twoB_;
    if (rest_ < twoA_) return false;
    rest_ -= twoA_;
    return true;
  }

 private:
  std::int64_t twoA_, twoB_, rest_;
};

// For every a < kTableSteps and b <= a: bit k - 1 set when step k moves
// across, at index a (a + 1) / 2 + b.
constexpr std::size_t kTableSize = kTableSteps * (kTableSteps + 1) / 2;
constexpr std::array<std::uint64_t, kTableSize> AcrossTable() {
  std::array<std::uint64_t, kTableSize> table{};
  for (int a = 0; a < kTableSteps; ++a) {
    for (int b = 0; b <= a; ++b) {
      AcrossSteps steps(a, b);
      std::uint64_t bits = 0;
      for (int k = 0; k < a; ++k) bits |= std::uint64_t{steps.Next()} << k;
      table[static_cast<std::size_t>(a * (a + 1) / 2 + b)] = bits;
    }
  }
  return table;
}
constexpr std::array<std::uint64_t, kTableSize> kAcross = AcrossTable();

// A segment's walk: a steps from its first pixel, each one along (alongX,
// alongY) and, where the step moves across, also (acrossX, acrossY).
struct Walk {
  int a, b;
  int alongX, alongY, acrossX, acrossY;
};

Walk WalkOf(int x0, int y0, int x1, int y1) {
  const int dx = std::abs(x1 - x0), dy = std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  const bool steep = dy > dx;
  return steep ? Walk{dy, dx, 0, sy, sx, 0} : Walk{dx, dy, sx, 0, 0, sy};
}

// The steps across of a walk of a < kTableSteps steps, b across, as bits.
inline std::uint64_t ShortAcross(int a, int b) { return kAcross[static_cast<std::size_t>(a * (a + 1) / 2 + b)]; }

// step(across) for each of the a steps of a short walk whose steps across
// are the bits, as TakeSteps calls it.
template <class Step>
inline void TakeShortSteps(int a, std::uint64_t bits, Step& step) {
  for (int k = 0; k < a; ++k, bits >>= 1) step(-static_cast<std::ptrdiff_t>(bits & 1));
}

// step(across) for each of the a steps of a walk b across, in order, across
// being -1 when the step moves across and 0 when not (a mask for the step's
// offsets).
template <class Step>
inline void TakeSteps(int a, int b, Step step) {
  if (a < kTableSteps) [[likely]] {
    TakeShortSteps(a, ShortAcross(a, b), step);
    return;
  }
  AcrossSteps steps(a, b);
  for (int k = 0; k < a; ++k) step(-static_cast<std::ptrdiff_t>(steps.Next()));
}

// plot(x, y) for every pixel of the segment, in order from (x0, y0).
template <class Plot>
inline void TraceLine(int x0, int y0, int x1, int y1, Plot plot) {
  const Walk w = WalkOf(x0, y0, x1, y1);
  plot(x0, y0);
  TakeSteps(w.a, w.b, [&](std::ptrdiff_t across) {
    x0 += w.alongX + (w.acrossX & static_cast<int>(across));
    y0 += w.alongY + (w.acrossY & static_cast<int>(across));
    plot(x0, y0);
  });
}

// A walk's steps straight in a buffer: each moves p by along, and by across
// too where the step moves across, and writes c there.
struct StepInBuffer {
  std::uint32_t* p;
  std::ptrdiff_t along, across;
  std::uint32_t c;
  void operator()(std::ptrdiff_t mask) {
    p += along + (across & mask);
    *p = c;
  }
};

// TraceLine's pixels written straight into a buffer of row stride width,
// for a segment that lies wholly inside it.
inline void LineInside(std::uint32_t* pixels, std::ptrdiff_t width, int x0, int y0, int x1, int y1,
                       std::uint32_t c) {
  const Walk w = WalkOf(x0, y0, x1, y1);
  StepInBuffer step{pixels + y0 * width + x0, w.alongX + w.alongY * width, w.acrossX + w.acrossY * width, c};
  *step.p = c;
  TakeSteps(w.a, w.b, step);
}

// TraceLine's pixels in rows [top, bottom) of a buffer of row stride width,
// for a segment that lies wholly inside the buffer: one offset stepped
// along, each pixel written when it falls in those rows.
inline void LineInRows(std::uint32_t* pixels, std::ptrdiff_t width, int x0, int y0, int x1, int y1, std::uint32_t c,
                       int top, int bottom) {
  const Walk w = WalkOf(x0, y0, x1, y1);
  const std::uint32_t* const from = pixels + top * width;
  const std::size_t span = static_cast<std::size_t>((bottom - top) * width);
  std::uint32_t* p = pixels + y0 * width + x0;
  const std::ptrdiff_t along = w.alongX + w.alongY * width, across = w.acrossX + w.acrossY * width;
  auto put = [&] {
    if (static_cast<std::size_t>(p - from) < span) *p = c;
  };
  put();
  TakeSteps(w.a, w.b, [&](std::ptrdiff_t mask) {
    p += along + (across & mask);
    put();
  });
}

// Short segments from one pixel of a buffer, all in one colour, so that
// they may be drawn in any order: they are drawn shortest first, which puts
// segments of one length one after another, and the CPU foresees where each
// ends.
class ShortLinesByLength {
 public:
  static constexpr int kMax = 256;

  // Keeps the segment to (dx, dy) from the start when it is short; false
  // when it is not (nothing kept). At most kMax at a time.
  bool Keep(int dx, int dy, std::ptrdiff_t width) {
    const int adx = std::abs(dx), ady = std::abs(dy);
    const bool steep = ady > adx;
    const int a = steep ? ady : adx, b = steep ? adx : ady;
    if (a >= kTableSteps) return false;
    const std::ptrdiff_t stepX = dx < 0 ? -1 : 1, stepY = dy < 0 ? -width : width;
    kept_[n_++] = {steep ? stepY : stepX, steep ? stepX : stepY, ShortAcross(a, b), a};
    ++count_[a];
    return true;
  }
  bool Full() const { return n_ == kMax; }

  // Draws what is kept from start in colour c, and forgets it.
  void Draw(std::uint32_t* start, std::uint32_t c) {
    if (n_ == 0) return;
    std::uint16_t at[kTableSteps + 1];
    at[0] = 0;
    for (int a = 0; a < kTableSteps; ++a) at[a + 1] = static_cast<std::uint16_t>(at[a] + count_[a]);
    std::uint16_t order[kMax];
    for (int k = 0; k < n_; ++k) order[at[kept_[k].a]++] = static_cast<std::uint16_t>(k);
    *start = c;
    for (int k = 0; k < n_; ++k) {
      const Kept& line = kept_[order[k]];
      StepInBuffer step{start, line.along, line.across, c};
      TakeShortSteps(line.a, line.bits, step);
    }
    n_ = 0;
    std::fill(std::begin(count_), std::end(count_), std::uint16_t{0});
  }

 private:
  struct Kept {
    std::ptrdiff_t along, across;
    std::uint64_t bits;
    int a;
  };
  Kept kept_[kMax];
  std::uint16_t count_[kTableSteps] = {};
  int n_ = 0;
};

// Cuts the segment to the rectangle [lo, hi] (Liang-Barsky); false when it
// misses the rectangle.
bool ClipSegment(double& x0, double& y0, double& x1, double& y1, double loX, double loY, double hiX,
                 double hiY) {
  double t0 = 0, t1 = 1;
  const double dx = x1 - x0, dy = y1 - y0;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x0 - loX, hiX - x0, y0 - loY, hiY - y0};
  for (int k = 0; k < 4; ++k) {
    if (p[k] == 0) {
      if (q[k] < 0) return false;
      continue;
    }
    const double t = q[k] / p[k];
    if (p[k] < 0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
    if (t0 > t1) return false;
  }
  const double nx0 = x0 + t0 * dx, ny0 = y0 + t0 * dy;
  x1 = x0 + t1 * dx;
  y1 = y0 + t1 * dy;
  x0 = nx0;
  y0 = ny0;
  return true;
}

}  // namespace

void Canvas::Line(float x1, float y1, float x2, float y2, Colour c) {
  if (observer_ != nullptr) [[unlikely]] {
    observer_->Observe(*this, {.op = CanvasCall::Op::Line, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .colour = c});
  }
  const float end[2] = {x2, y2};
  FanInBand({0, height_}, x1, y1, end, 1, c);
}

void Canvas::LineInBand(Band band, float x1, float y1, float x2, float y2, Colour c) {
  const float end[2] = {x2, y2};
  FanInBand(band, x1, y1, end, 1, c);
}

void Canvas::Fan(float x, float y, const float* ends, int n, Colour c) {
  if (observer_ != nullptr) [[unlikely]] {
    for (int k = 0; k < n; ++k) Line(x, y, ends[2 * k], ends[2 * k + 1], c);
    return;
  }
  FanInBand({0, height_}, x, y, ends, n, c);
}

void Canvas::FanInBand(Band band, float x, float y, const float* ends, int n, Colour c) {
  const int top = std::max(band.top, 0), bottom = std::min(band.bottom, height_);
  if (top >= bottom) return;
  BeforeWrite();
  const int ax = NearestPixel(x), ay = NearestPixel(y);
  const std::uint32_t packed = PixelOf(c);
  CanvasObserver* const watch = WriteWatch();
  const bool startInside = ax >= 0 && ax < width_ && ay >= top && ay < bottom;
  const bool startOn = ax >= 0 && ax < width_ && ay >= 0 && ay < height_ && watch == nullptr;
  ShortLinesByLength lines;
  std::uint32_t* const start = startInside ? pixels_.data() + static_cast<std::ptrdiff_t>(ay) * width_ + ax : nullptr;
  for (int k = 0; k < n; ++k) {
    const int bx = NearestPixel(ends[2 * k]), by = NearestPixel(ends[2 * k + 1]);
    const bool inside = startInside && bx >= 0 && bx < width_ && by >= top && by < bottom;
    if (inside && watch == nullptr) [[likely]] {
      if (n > 1 && lines.Keep(bx - ax, by - ay, width_)) {
        if (lines.Full()) lines.Draw(start, packed);
      } else {
        LineInside(pixels_.data(), width_, ax, ay, bx, by, packed);
      }
    } else if (startOn && bx >= 0 && bx < width_ && by >= 0 && by < height_) {  // on the canvas, not the band
      if (std::max(ay, by) >= top && std::min(ay, by) < bottom) {
        LineInRows(pixels_.data(), width_, ax, ay, bx, by, packed, top, bottom);
      }
    } else {
      SegmentInRows(top, bottom, ax, ay, bx, by, packed, watch);
    }
  }
  lines.Draw(start, packed);
}

void Canvas::SegmentInRows(int top, int bottom, int ax, int ay, int bx, int by, std::uint32_t packed,
                           CanvasObserver* watch) {
  if (std::max(ax, bx) < 0 || std::min(ax, bx) >= width_ || std::max(ay, by) < top || std::min(ay, by) >= bottom) {
    return;
  }
  // Cut to the whole canvas, whatever the band, so that every band traces
  // the same pixels.
  if (std::abs(bx - ax) > kLongLine || std::abs(by - ay) > kLongLine) {
    double fx0 = ax, fy0 = ay, fx1 = bx, fy1 = by;
    if (!ClipSegment(fx0, fy0, fx1, fy1, -1, -1, width_, height_)) return;
    ax = static_cast<int>(std::nearbyint(fx0));
    ay = static_cast<int>(std::nearbyint(fy0));
    bx = static_cast<int>(std::nearbyint(fx1));
    by = static_cast<int>(std::nearbyint(fy1));
  }
  if (watch != nullptr) [[unlikely]] {
    TraceLine(ax, ay, bx, by, [&](int x, int y) { PlotReported(x, y, packed); });
    return;
  }
  const unsigned rows = static_cast<unsigned>(bottom - top);
  TraceLine(ax, ay, bx, by, [&](int x, int y) {
    if (static_cast<unsigned>(x) < static_cast<unsigned>(width_) && static_cast<unsigned>(y - top) < rows) {
      pixels_[static_cast<std::size_t>(y) * width_ + x] = packed;
    }
  });
}

}  // namespace lumigram
