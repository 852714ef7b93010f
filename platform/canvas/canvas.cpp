// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/canvas/canvas.h"

#include "platform/canvas/outline_trace.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace lumigram {

using namespace outline;  // NOLINT: the traces are this unit's own

namespace {

// Far-off coordinates saturate here, which keeps them off every canvas and
// keeps all pixel arithmetic inside 32 bits.
constexpr int kFarAway = 1 << 28;

std::uint32_t Packed(Colour c) { return PixelOf(c); }

}  // namespace

double RoundHalfEven(double x) { return std::nearbyint(x); }

int FarPixel(float v) {
  if (!(v > -kFarAway && v < kFarAway)) return v > 0 ? kFarAway : -kFarAway;  // NaN: far away
  return static_cast<int>(std::nearbyint(v));
}

Colour RGBOutOfRange(double red, double green, double blue) {
  auto component = [](double v) {
    const double r = v > -1e15 && v < 1e15 ? RoundSmall(v) : std::nearbyint(v);
    return static_cast<Colour>(std::clamp(r, 0.0, 255.0));
  };
  return component(red) + 256 * component(green) + 65536 * component(blue);
}

Raster::Raster(int w, int h, Colour fill)
    : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, Packed(fill)) {}

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, Packed(kDefaultBackColour)) {}

CanvasObserver* Canvas::WriteWatch() const {
  return observer_ != nullptr && observer_->WantsWrites() ? observer_ : nullptr;
}

void Canvas::PlotReported(int x, int y, std::uint32_t c) {
  if (x >= 0 && y >= 0 && x < width_ && y < height_) {
    const std::size_t index = static_cast<std::size_t>(y) * width_ + x;
    pixels_[index] = c;
    observer_->Wrote(*this, index);
  }
}

void Canvas::Fill(Colour c) {
  BeforeWrite();
  std::fill(pixels_.begin(), pixels_.end(), Packed(c));
  if (CanvasObserver* watch = WriteWatch()) [[unlikely]] {
    for (std::size_t k = 0; k < pixels_.size(); ++k) watch->Wrote(*this, k);
  }
}

void Canvas::Erase() {
  if (pictureInPixels_) {
    if (WriteWatch() == nullptr) return;  // nothing was written over the picture
    SeparatePicture();  // an observer sees the picture's pixels written
  }
  // A picture that covers the canvas leaves nothing of the background.
  if (!picture_ || picture_->width < width_ || picture_->height < height_) Fill(backColor_);
  if (picture_) {
    const int w = std::min(width_, picture_->width), h = std::min(height_, picture_->height);
    CanvasObserver* const watch = WriteWatch();
    for (int y = 0; y < h; ++y) {
      const auto* src = picture_->pixels.data() + static_cast<std::size_t>(y) * picture_->width;
      const std::size_t row = static_cast<std::size_t>(y) * width_;
      std::copy(src, src + w, pixels_.data() + row);
      if (watch != nullptr) [[unlikely]] {
        for (int x = 0; x < w; ++x) watch->Wrote(*this, row + x);
      }
    }
  }
}

void Canvas::SetBackColor(Colour c) {
  if (observer_ != nullptr) [[unlikely]] observer_->Observe(*this, {.op = CanvasCall::Op::BackColor, .colour = c});
  backColor_ = static_cast<Colour>(Packed(c));
  Fill(backColor_);
}

void Canvas::Cls() {
  if (observer_ != nullptr) [[unlikely]] observer_->Observe(*this, {.op = CanvasCall::Op::Cls});
  Erase();
  CurrentX = 0;
  CurrentY = 0;
}

void Canvas::SetPicture(const Raster& picture) {
  if (observer_ != nullptr) [[unlikely]] {
    observer_->Observe(*this, {.op = CanvasCall::Op::Picture, .picture = &picture});
  }
  picture_ = picture;
  pictureInPixels_ = false;
  Erase();
}

void Canvas::SetPictureOf(const Canvas& source) {
  if (observer_ != nullptr) [[unlikely]] {
    SetPicture(source.Image());
    return;
  }
  if (!picture_) picture_.emplace();
  picture_->width = source.width_;
  picture_->height = source.height_;
  if (source.width_ == width_ && source.height_ == height_) {
    // A picture that covers the canvas becomes its pixels, which hold it
    // until they are written: no second copy for a canvas only read.
    pixels_ = source.pixels_;
    picture_->pixels = std::vector<std::uint32_t>();
    pictureInPixels_ = true;
    return;
  }
  pictureInPixels_ = false;
  picture_->pixels = source.pixels_;  // keeps the capacity it has
  Erase();
}

std::optional<Raster> Canvas::Picture() const {
  if (pictureInPixels_) return Image();
  return picture_;
}

void Canvas::SeparatePicture() {
  if (!pictureInPixels_) return;
  picture_->pixels = pixels_;
  pictureInPixels_ = false;
}

Raster Canvas::Image() const { return {width_, height_, pixels_}; }

Colour Canvas::Point(float x, float y) const {
  if (observer_ != nullptr) [[unlikely]] observer_->Observe(*this, {.op = CanvasCall::Op::Point, .x1 = x, .y1 = y});
  const int px = NearestPixel(x), py = NearestPixel(y);
  if (px < 0 || py < 0 || px >= width_ || py >= height_) return -1;
  return static_cast<Colour>(pixels_[static_cast<std::size_t>(py) * width_ + px]);
}

void Canvas::PlotClipped(int x, int y, std::uint32_t c) {
  if (x >= 0 && y >= 0 && x < width_ && y < height_) pixels_[static_cast<std::size_t>(y) * width_ + x] = c;
}

void Canvas::PSet(float x, float y, Colour c) {
  if (observer_ != nullptr) [[unlikely]] {
    observer_->Observe(*this, {.op = CanvasCall::Op::PSet, .x1 = x, .y1 = y, .colour = c});
  }
  BeforeWrite();
  if (WriteWatch() != nullptr) [[unlikely]] {
    PlotReported(NearestPixel(x), NearestPixel(y), Packed(c));
    return;
  }
  PlotClipped(NearestPixel(x), NearestPixel(y), Packed(c));
}

void Canvas::PSetRun(int x, int y, int dx, int dy, const Colour* colours, int count) {
  if (observer_ != nullptr) [[unlikely]] {
    for (int k = 0; k < count; ++k) PSet(static_cast<float>(x + k * dx), static_cast<float>(y + k * dy), colours[k]);
    return;
  }
  // The steps [first, last) that land on the canvas: a run along one axis
  // crosses the canvas once.
  auto onCanvas = [](int from, int step, int extent, int n, int& first, int& last) {
    if (step == 0) {
      if (from < 0 || from >= extent) last = first;
      return;
    }
    const int lo = step > 0 ? -from : from - (extent - 1);  // steps before the canvas
    const int hi = step > 0 ? extent - from : from + 1;     // steps before leaving it
    first = std::max(first, std::max(lo, 0));
    last = std::min(last, std::min(hi, n));
  };
  BeforeWrite();
  int first = 0, last = count;
  if (std::abs(dx) > 1 || std::abs(dy) > 1) {  // no fast form: pixel by pixel
    for (int k = 0; k < count; ++k, x += dx, y += dy) PlotClipped(x, y, Packed(colours[k]));
    return;
  }
  onCanvas(x, dx, width_, count, first, last);
  onCanvas(y, dy, height_, count, first, last);
  if (first >= last) return;
  std::uint32_t* p = pixels_.data() + static_cast<std::ptrdiff_t>(y + first * dy) * width_ + (x + first * dx);
  const std::ptrdiff_t stride = static_cast<std::ptrdiff_t>(dy) * width_ + dx;
  for (int k = first; k < last; ++k, p += stride) *p = Packed(colours[k]);
}

namespace {

// Outlines up to this radius are cut to a band by their traced path; larger
// ones are traced whole, pixel by pixel.
constexpr int kPathRadius = 4096;

// An outline's pixels in its bottom-right quadrant as offsets (a, b) from its
// centre, in the order traced: b never falls and a never rises. The other
// quadrants are its rotations (circles) or mirror images (ellipses), as the
// traces plot them.
using OutlinePath = std::vector<std::array<int, 2>>;
void TracePath(int rx, int ry, OutlinePath& path) {
  path.clear();
  auto keep = [&](int quadrant, int dx, int dy) {
    if (quadrant == kBottomRight) path.push_back({dx, dy});
  };
  TraceOutline(rx, ry, keep);
}

// Circles up to this radius are kept per thread row by row (the discs repeat
// their radii).
constexpr int kKeptRadius = 256;

// TracePath's path of the last outline asked for, kept per thread.
const OutlinePath& PathOf(int rx, int ry) {
  thread_local OutlinePath last;
  thread_local int lastRx = -1, lastRy = -1;
  if (rx != lastRx || ry != lastRy) {
    TracePath(rx, ry, last);
    lastRx = rx;
    lastRy = ry;
  }
  return last;
}

// A circle outline's pixels row by row: the dx of row dy (from -r to r) are
// dx[start[dy + r]] up to dx[start[dy + r + 1]].
struct CircleRows {
  std::vector<int> start, dx;
};
const CircleRows& RowsOfCircle(int r) {
  thread_local std::vector<CircleRows> kept(kKeptRadius + 1);
  CircleRows& rows = kept[static_cast<std::size_t>(r)];
  if (!rows.start.empty()) return rows;
  std::vector<std::array<int, 2>> pixels;  // (dy, dx)
  TraceCircle(r, [&](int, int dx, int dy) { pixels.push_back({dy, dx}); });
  rows.start.assign(static_cast<std::size_t>(2 * r + 2), 0);
  for (const auto& p : pixels) ++rows.start[static_cast<std::size_t>(p[0] + r + 1)];
  for (std::size_t k = 1; k < rows.start.size(); ++k) rows.start[k] += rows.start[k - 1];
  rows.dx.resize(pixels.size());
  std::vector<int> next(rows.start.begin(), rows.start.end() - 1);
  for (const auto& p : pixels) rows.dx[static_cast<std::size_t>(next[static_cast<std::size_t>(p[0] + r)]++)] = p[1];
  return rows;
}

// The offset of path point (a, b) in a quadrant.
std::array<int, 2> InQuadrant(int quadrant, bool circle, int a, int b) {
  switch (quadrant) {
    case kBottomRight:
      return {a, b};
    case kBottomLeft:
      return circle ? std::array<int, 2>{-b, a} : std::array<int, 2>{-a, b};
    case kTopLeft:
      return {-a, -b};
    default:
      return circle ? std::array<int, 2>{b, -a} : std::array<int, 2>{a, -b};
  }
}

// Writes the pixels of one quadrant of the outline centred at (cx, cy) that
// lie in rows [top, bottom): along the path the quadrant's rows run one way
// only, so they are one stretch of it, found by bisection.
void PlotQuadrantInBand(const OutlinePath& path, int quadrant, bool circle, int cx, int cy, int top, int bottom,
                        std::uint32_t* pixels, int width, std::uint32_t c) {
  if (path.empty()) return;
  auto rowAt = [&](std::size_t k) { return cy + InQuadrant(quadrant, circle, path[k][0], path[k][1])[1]; };
  const bool rising = rowAt(path.size() - 1) >= rowAt(0);
  auto firstWhere = [&](auto past) {  // the first point past a row, rows running one way
    std::size_t lo = 0, hi = path.size();
    while (lo < hi) {
      const std::size_t mid = (lo + hi) / 2;
      if (past(rowAt(mid))) {
        hi = mid;
      } else {
        lo = mid + 1;
      }
    }
    return lo;
  };
  const std::size_t from = rising ? firstWhere([&](int row) { return row >= top; })
                                  : firstWhere([&](int row) { return row < bottom; });
  const std::size_t to = rising ? firstWhere([&](int row) { return row >= bottom; })
                                : firstWhere([&](int row) { return row < top; });
  for (std::size_t k = from; k < to; ++k) {
    const std::array<int, 2> d = InQuadrant(quadrant, circle, path[k][0], path[k][1]);
    const int x = cx + d[0];
    if (static_cast<unsigned>(x) < static_cast<unsigned>(width)) {
      pixels[static_cast<std::size_t>(cy + d[1]) * width + x] = c;
    }
  }
}

// The three centres of a Circles call as pixels.
struct CentrePixels {
  int x[3], y[3];
  // A centre the same as one before draws nothing new (a circle alone comes
  // as three of one centre).
  bool Again(int k) const {
    for (int e = 0; e < k; ++e) {
      if (x[e] == x[k] && y[e] == y[k]) return true;
    }
    return false;
  }
};

// Outlines of radii rx, ry that lie wholly on the canvas and in the band:
// one trace writes them all, without a bounds check.
void OutlinesWhollyIn(std::uint32_t* pixels, int width, const CentrePixels& at, int rx, int ry, std::uint32_t packed) {
  auto centre = [&](int k) { return pixels + static_cast<std::ptrdiff_t>(at.y[k]) * width + at.x[k]; };
  if (at.Again(1) && at.Again(2)) {
    std::uint32_t* const a = centre(0);
    OutlineInside(width, rx, ry, [a, packed](std::ptrdiff_t o) { a[o] = packed; });
    return;
  }
  OutlineInside(width, rx, ry, [a = centre(0), b = centre(1), d = centre(2), packed](std::ptrdiff_t o) {
    a[o] = packed;
    b[o] = packed;
    d[o] = packed;
  });
}

// The rows [top, bottom) of circles of radius r <= kKeptRadius centred at
// (xs[m], ys[m]), m < n, pixel for pixel from the kept rows of the circle.
void CircleRowsInBand(std::uint32_t* pixels, int width, int top, int bottom, const int* xs, const int* ys, int n,
                      int r, std::uint32_t packed) {
  const CircleRows& rows = RowsOfCircle(r);
  for (int m = 0; m < n; ++m) {
    const int x0 = xs[m], y0 = ys[m];
    for (int y = std::max(top, y0 - r), last = std::min(bottom - 1, y0 + r); y <= last; ++y) {
      const auto row = static_cast<std::size_t>(y - y0 + r);
      std::uint32_t* const line = pixels + static_cast<std::size_t>(y) * width;
      for (int k = rows.start[row]; k < rows.start[row + 1]; ++k) {
        const int x = x0 + rows.dx[static_cast<std::size_t>(k)];
        if (static_cast<unsigned>(x) < static_cast<unsigned>(width)) line[x] = packed;
      }
    }
  }
}

// The parts in rows [top, bottom) and on the canvas of outlines of radii
// rx, ry centred at (xs[m], ys[m]), m < n, which cross an edge of either:
// from the kept rows of a circle, else the bisected quadrants of a kept path,
// else one trace checking each pixel.
void OutlinesCut(std::uint32_t* pixels, int width, int top, int bottom, const int* xs, const int* ys, int n, int rx,
                 int ry, std::uint32_t packed) {
  if (rx == ry && rx <= kKeptRadius) {
    CircleRowsInBand(pixels, width, top, bottom, xs, ys, n, rx, packed);
    return;
  }
  if (rx <= kPathRadius && ry <= kPathRadius) {
    const OutlinePath& path = PathOf(rx, ry);
    for (int m = 0; m < n; ++m) {
      for (int quadrant : {kBottomRight, kBottomLeft, kTopLeft, kTopRight}) {
        PlotQuadrantInBand(path, quadrant, rx == ry, xs[m], ys[m], top, bottom, pixels, width, packed);
      }
    }
    return;
  }
  const unsigned columns = static_cast<unsigned>(width), rows = static_cast<unsigned>(bottom - top);
  TraceOutline(rx, ry, [&](int, int dx, int dy) {
    for (int m = 0; m < n; ++m) {
      const int x = xs[m] + dx, y = ys[m] + dy;
      if (static_cast<unsigned>(x) < columns && static_cast<unsigned>(y - top) < rows) {
        pixels[static_cast<std::size_t>(y) * width + x] = packed;
      }
    }
  });
}

}  // namespace

void Canvas::Circles(const CircleCentre (&centres)[3], float r, Colour c, float aspect) {
  if (observer_ == nullptr) [[likely]] {
    CirclesInBand({0, height_}, centres, r, c, aspect);
    return;
  }
  for (const CircleCentre& centre : centres) Circle(centre.x, centre.y, r, c, aspect);
}

void Canvas::CirclesInBand(Band band, const CircleCentre (&centres)[3], float r, Colour c, float aspect) {
  BeforeWrite();
  int rx = 0, ry = 0;
  if (!OutlineRadii(r, aspect, rx, ry)) return;
  const int top = std::max(band.top, 0), bottom = std::min(band.bottom, height_);
  if (top >= bottom) return;
  CentrePixels at;
  bool inside = true;
  for (int k = 0; k < 3; ++k) {
    at.x[k] = NearestPixel(centres[k].x);
    at.y[k] = NearestPixel(centres[k].y);
    inside = inside && at.x[k] - rx >= 0 && at.x[k] + rx < width_ && at.y[k] - ry >= top && at.y[k] + ry < bottom;
  }
  if (inside) {
    OutlinesWhollyIn(pixels_.data(), width_, at, rx, ry, Packed(c));
    return;
  }
  // The outlines that reach the band, each centre once.
  int xs[3], ys[3], n = 0;
  for (int k = 0; k < 3; ++k) {
    if (at.x[k] + rx >= 0 && at.x[k] - rx < width_ && at.y[k] + ry >= top && at.y[k] - ry < bottom && !at.Again(k)) {
      xs[n] = at.x[k];
      ys[n] = at.y[k];
      ++n;
    }
  }
  if (n > 0) OutlinesCut(pixels_.data(), width_, top, bottom, xs, ys, n, rx, ry, Packed(c));
}

void Canvas::CopyFrom(const Canvas& source, int x0, int y0, int x1, int y1) {
  BeforeWrite();
  x0 = std::max(x0, 0);
  y0 = std::max(y0, 0);
  x1 = std::min({x1, width_ - 1, source.width_ - 1});
  y1 = std::min({y1, height_ - 1, source.height_ - 1});
  for (int y = y0; y <= y1 && x0 <= x1; ++y) {
    const std::uint32_t* from = source.pixels_.data() + static_cast<std::size_t>(y) * source.width_ + x0;
    if (observer_ != nullptr) [[unlikely]] {
      for (int x = x0; x <= x1; ++x) PSet(static_cast<float>(x), static_cast<float>(y), static_cast<Colour>(*from++));
      continue;
    }
    std::copy(from, from + (x1 - x0 + 1), pixels_.data() + static_cast<std::size_t>(y) * width_ + x0);
  }
}

void Canvas::Circle(float x, float y, float r, Colour c, float aspect) {
  if (observer_ != nullptr) [[unlikely]] {
    observer_->Observe(*this, {.op = CanvasCall::Op::Circle, .x1 = x, .y1 = y, .x2 = r, .y2 = aspect, .colour = c});
  }
  int rx = 0, ry = 0;
  if (!OutlineRadii(r, aspect, rx, ry)) return;
  const int cx = NearestPixel(x), cy = NearestPixel(y);
  if (cx + rx < 0 || cx - rx >= width_ || cy + ry < 0 || cy - ry >= height_) return;

  BeforeWrite();
  const std::uint32_t packed = Packed(c);
  if (WriteWatch() != nullptr) [[unlikely]] {
    auto plot = [&](int, int dx, int dy) { PlotReported(cx + dx, cy + dy, packed); };
    TraceOutline(rx, ry, plot);
    return;
  }
  const bool inside = cx - rx >= 0 && cx + rx < width_ && cy - ry >= 0 && cy + ry < height_;
  std::uint32_t* const centre = pixels_.data() + static_cast<std::ptrdiff_t>(cy) * width_ + cx;
  const std::ptrdiff_t w = width_;
  if (inside) {
    // The whole outline lies on the canvas: write without bounds checks.
    auto put = [centre, packed](std::ptrdiff_t o) { centre[o] = packed; };
    OutlineInside(w, rx, ry, put);
    return;
  }
  // Quadrants that lie wholly on the canvas are written without checks; the
  // others pixel by pixel.
  const bool left = cx - rx >= 0, right = cx + rx < width_, top = cy - ry >= 0, bottom = cy + ry < height_;
  const bool column = cx >= 0 && cx < width_, row = cy >= 0 && cy < height_;
  const bool whole[4] = {column && right && row && bottom, column && left && row && bottom,
                         column && left && row && top, column && right && row && top};
  const unsigned width = static_cast<unsigned>(width_), height = static_cast<unsigned>(height_);
  auto plot = [&](int quadrant, int dx, int dy) {
    if (whole[quadrant] ||
        (static_cast<unsigned>(cx + dx) < width && static_cast<unsigned>(cy + dy) < height)) {
      centre[dy * w + dx] = packed;
    }
  };
  TraceOutline(rx, ry, plot);
}

void Canvas::Print(std::string_view utf8) {
  if (observer_ != nullptr) [[unlikely]] observer_->Observe(*this, {.op = CanvasCall::Op::Print, .text = utf8});
  if (text_ != nullptr) {
    BeforeWrite();
    const GlyphMask m = text_->Render(utf8, FontSpec{FontName, FontSize, FontBold});
    const int ox = NearestPixel(CurrentX) + m.left, oy = NearestPixel(CurrentY) + m.top;
    const std::uint32_t fore = Packed(ForeColor);
    CanvasObserver* const watch = WriteWatch();
    for (int my = 0; my < m.height; ++my) {
      const int y = oy + my;
      if (y < 0 || y >= height_) continue;
      for (int mx = 0; mx < m.width; ++mx) {
        const int x = ox + mx;
        const std::size_t at = static_cast<std::size_t>(my) * m.width + mx;
        const unsigned a = m.coverage[at];
        if (a == 0 || x < 0 || x >= width_) continue;
        std::uint32_t& dst = pixels_[static_cast<std::size_t>(y) * width_ + x];
        if (watch != nullptr) [[unlikely]] watch->Wrote(*this, static_cast<std::size_t>(y) * width_ + x);
        const std::uint32_t ink = m.colours.empty() || m.colours[at] == kInkPixel ? fore : m.colours[at];
        dst = BlendOver(dst, ink, a);
      }
    }
    CurrentY += static_cast<float>(m.lineHeight);
  }
  CurrentX = 0;
}

}  // namespace lumigram
