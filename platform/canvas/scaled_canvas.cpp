// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/canvas/scaled_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "platform/canvas/outline_trace.h"

namespace lumigram {

namespace {

// Outlines up to this radius are computed in exact 64-bit integers.
constexpr int kExactRadius = 4096;

long long FloorDiv(long long n, long long d) {  // d > 0
  long long q = n / d;
  if (n % d != 0 && n < 0) --q;
  return q;
}

// The largest u >= 0 of the given parity with u * u * across < limit, or a
// negative number when there is none. T is exact (long long) or not (double).
template <class T>
long long LargestAcross(T limit, T across, int parity) {
  if (!(limit > 0)) return -1;
  long long u = static_cast<long long>(std::sqrt(static_cast<double>(limit) / static_cast<double>(across)));
  if ((u & 1) != parity) --u;
  auto fits = [&](long long v) { return static_cast<T>(v) * static_cast<T>(v) * across < limit; };
  while (u >= 0 && !fits(u)) u -= 2;
  while (fits(u + 2)) u += 2;
  return u;
}

// The device pixels of one row of an outline, as offsets U from the centre
// pixel's centre in units of 1 / (2k) logical pixels: |U| in (inner, outer]
// (inner < 0: the whole of [-outer, outer]). outer < 0: none in this row.
struct RowAcross {
  long long inner, outer;
};

// Row V (the same units) of the ring between the ellipses of half-axes
// (a, b) inside and (A, B) outside (a, b <= 0: no inner ellipse), U of the
// given parity.
template <class T>
RowAcross RingRow(T A, T B, T a, T b, T V, int parity) {
  RowAcross row{-1, LargestAcross<T>(A * A * (B * B - V * V), B * B, parity)};
  if (row.outer >= 0 && a > 0 && b > 0 && V * V < b * b) {
    row.inner = LargestAcross<T>(a * a * (b * b - V * V), b * b, parity);
  }
  return row;
}

}  // namespace

ScaledCanvas::ScaledCanvas(int width, int height, int k)
    : k_(std::clamp(k, 1, kMaxScale)),
      width_(width * k_),
      height_(height * k_),
      pixels_(static_cast<std::size_t>(width_) * height_, PixelOf(kDefaultBackColour)) {}

void ScaledCanvas::Fill(Colour c) { std::fill(pixels_.begin(), pixels_.end(), PixelOf(c)); }

void ScaledCanvas::CopyFrom(const ScaledCanvas& source) {
  if (source.width_ == width_ && source.height_ == height_) pixels_ = source.pixels_;
}

void ScaledCanvas::Enlarge(const Raster& picture) {
  const int w = std::min(picture.width * k_, width_), h = std::min(picture.height * k_, height_);
  for (int y = 0; y < h; ++y) {
    std::uint32_t* const row = Row(y);
    const std::uint32_t* const from = picture.pixels.data() + static_cast<std::size_t>(y / k_) * picture.width;
    for (int x = 0; x < w; ++x) row[x] = from[x / k_];
  }
}

Raster ScaledCanvas::Image() const { return {width_, height_, pixels_}; }

DeviceRows ScaledCanvas::Clip(DeviceRows rows) const { return {std::max(rows.top, 0), std::min(rows.bottom, height_)}; }

void ScaledCanvas::Span(int y, long long from, long long to, std::uint32_t c) {
  from = std::max<long long>(from, 0);
  to = std::min<long long>(to, width_ - 1);
  if (from > to) return;
  std::uint32_t* const row = Row(y);
  std::fill(row + from, row + to + 1, c);
}

void ScaledCanvas::Circles(const Canvas::CircleCentre (&centres)[3], float r, Colour c, float aspect,
                           DeviceRows rows) {
  int rx = 0, ry = 0;
  if (!outline::OutlineRadii(r, aspect, rx, ry)) return;
  rows = Clip(rows);
  if (rows.top >= rows.bottom) return;
  for (int m = 0; m < 3; ++m) {
    const int cx = NearestPixel(centres[m].x), cy = NearestPixel(centres[m].y);
    bool again = false;  // a centre the same as one before draws nothing new
    for (int e = 0; e < m; ++e) {
      again = again || (NearestPixel(centres[e].x) == cx && NearestPixel(centres[e].y) == cy);
    }
    if (!again) Outline(cx, cy, rx, ry, PixelOf(c), rows);
  }
}

namespace {

// An outline's rows as its device pixels across them, for each |V| (rows
// above and below the centre are mirror images): the U of the row's pixels
// lie in (inner, outer], as RowAcross says.
struct OutlineRows {
  int rx = -1, ry = -1, k = 0;
  std::vector<RowAcross> rows;  // at |V| / 2
};

OutlineRows MakeOutlineRows(int rx, int ry, int k) {
  OutlineRows table{rx, ry, k, {}};
  const int parity = (1 - k) & 1;
  const long long B = static_cast<long long>(k) * (2 * ry + 1);
  const bool exact = rx <= kExactRadius && ry <= kExactRadius;
  for (long long V = parity; V < B; V += 2) {
    table.rows.push_back(
        exact ? RingRow<long long>(k * (2LL * rx + 1), B, k * (2LL * rx - 1), k * (2LL * ry - 1), V, parity)
              : RingRow<double>(static_cast<double>(k * (2LL * rx + 1)), static_cast<double>(B),
                                static_cast<double>(k * (2LL * rx - 1)), static_cast<double>(k * (2LL * ry - 1)),
                                static_cast<double>(V), parity));
  }
  return table;
}

// The rows of the outlines drawn lately on this thread: the trails repeat
// one radius, the discs of a layer their rings.
constexpr std::size_t kKeptOutlines = 2048;

const OutlineRows& RowsOfOutline(int rx, int ry, int k) {
  thread_local std::vector<OutlineRows> kept(kKeptOutlines);
  // Radii of one disc fall in different places; the largest only share one.
  const std::size_t place = (static_cast<std::size_t>(rx) * 31 + static_cast<std::size_t>(ry)) % kKeptOutlines;
  OutlineRows& table = kept[place];
  if (table.rx != rx || table.ry != ry || table.k != k) table = MakeOutlineRows(rx, ry, k);
  return table;
}

}  // namespace

void ScaledCanvas::Outline(int cx, int cy, int rx, int ry, std::uint32_t c, DeviceRows rows) {
  const long long k = k_;
  const long long left = k * (static_cast<long long>(cx) - rx), right = k * (static_cast<long long>(cx) + rx) + k - 1;
  const long long top = k * (static_cast<long long>(cy) - ry), bottom = k * (static_cast<long long>(cy) + ry) + k - 1;
  if (right < 0 || left >= width_) return;
  const int yFrom = static_cast<int>(std::max<long long>(top, rows.top));
  const int yTo = static_cast<int>(std::min<long long>(bottom, rows.bottom - 1));
  if (yFrom > yTo) return;
  if (rx == 0 || ry == 0) {  // flat: the box of its blocks
    for (int y = yFrom; y <= yTo; ++y) Span(y, left, right, c);
    return;
  }
  // Offsets from the centre pixel's centre in units of 1 / (2k): a device
  // pixel's centre lies at U = 2 (X - k cx) + 1 - k.
  const OutlineRows& table = RowsOfOutline(rx, ry, k_);
  const long long centreX = k * cx, centreY = k * cy;
  auto column = [&](long long U) { return centreX + (U + k - 1) / 2; };
  for (int y = yFrom; y <= yTo; ++y) {
    const long long V = 2 * (y - centreY) + 1 - k;
    const RowAcross& across = table.rows[static_cast<std::size_t>((V < 0 ? -V : V) / 2)];
    if (across.outer < 0) continue;
    if (across.inner < 0) {
      Span(y, column(-across.outer), column(across.outer), c);
      continue;
    }
    Span(y, column(-across.outer), column(-across.inner - 2), c);
    Span(y, column(across.inner + 2), column(across.outer), c);
  }
}

namespace {

// Discs drawn at once: rings and centres a byte map per device pixel takes.
constexpr int kDiscMaxRings = 255;
constexpr int kDiscMaxRadius = 512;
constexpr int kDiscMaxOffset = 8;

}  // namespace

void ScaledCanvas::Disc(const Canvas::CircleCentre (&centres)[3], const float* radii, const Colour* colours, int count,
                        float aspect, DeviceRows rows) {
  rows = Clip(rows);
  if (rows.top >= rows.bottom || count <= 0) return;
  int cx[3], cy[3];
  for (int m = 0; m < 3; ++m) cx[m] = NearestPixel(centres[m].x), cy[m] = NearestPixel(centres[m].y);
  int R = -1, Ry = -1;
  for (int m = 0; m < count; ++m) {
    int rx = 0, ry = 0;
    if (outline::OutlineRadii(radii[m], aspect, rx, ry)) R = std::max(R, rx), Ry = std::max(Ry, ry);
  }
  bool near = true;
  for (int m = 1; m < 3; ++m) {
    near = near && std::abs(cx[m] - cx[0]) <= kDiscMaxOffset && std::abs(cy[m] - cy[0]) <= kDiscMaxOffset;
  }
  if (R < 0) return;
  if (count > kDiscMaxRings || !near || R > kDiscMaxRadius || Ry > kDiscMaxRadius) {
    for (int m = 0; m < count; ++m) Circles(centres, radii[m], colours[m], aspect, rows);
    return;
  }
  // The map of the last ring over each device pixel (1 + its number, 0 for
  // none) is traced at the first centre alone: the last ring drawn over a
  // pixel is the latest of the three shifted maps there.
  const int k = k_;
  const int dx[3] = {0, cx[1] - cx[0], cx[2] - cx[0]}, dy[3] = {0, cy[1] - cy[0], cy[2] - cy[0]};
  const int minDx = std::min({0, dx[1], dx[2]}), maxDx = std::max({0, dx[1], dx[2]});
  const int minDy = std::min({0, dy[1], dy[2]}), maxDy = std::max({0, dy[1], dy[2]});
  const long long left0 = static_cast<long long>(k) * (static_cast<long long>(cx[0]) - R);
  const long long top0 = static_cast<long long>(k) * (static_cast<long long>(cy[0]) - Ry);
  const int W = k * (2 * R + 1), H = k * (2 * Ry + 1);
  // Device rows drawn, and the map's rows they read.
  const long long yFrom = std::max<long long>(rows.top, top0 + static_cast<long long>(k) * minDy);
  const long long yTo = std::min<long long>(rows.bottom, top0 + H + static_cast<long long>(k) * maxDy);
  if (yFrom >= yTo) return;
  const long long mFrom = std::max<long long>(yFrom - static_cast<long long>(k) * maxDy, top0);
  const long long mTo = std::min<long long>(yTo - static_cast<long long>(k) * minDy, top0 + H);
  if (mFrom >= mTo) return;
  const int mapRows = static_cast<int>(mTo - mFrom);
  thread_local std::vector<std::uint8_t> map;
  map.assign(static_cast<std::size_t>(mapRows) * W, 0);
  auto mapRow = [&](long long y) { return map.data() + static_cast<std::size_t>(y - mFrom) * W; };
  for (int m = 0; m < count; ++m) {
    int rx = 0, ry = 0;
    if (!outline::OutlineRadii(radii[m], aspect, rx, ry)) continue;
    const std::uint8_t value = static_cast<std::uint8_t>(m + 1);
    const long long top = static_cast<long long>(k) * (static_cast<long long>(cy[0]) - ry);
    const long long from = std::max(top, mFrom), to = std::min(top + static_cast<long long>(k) * (2 * ry + 1), mTo);
    const int ringLeft = k * (R - rx);  // the ring's box within the map's columns
    if (rx == 0 || ry == 0) {
      for (long long y = from; y < to; ++y) std::fill_n(mapRow(y) + ringLeft, k * (2 * rx + 1), value);
      continue;
    }
    const OutlineRows& table = RowsOfOutline(rx, ry, k);
    // Column of U within the map: the centre pixel's block starts at k R.
    auto column = [&](long long U) { return static_cast<std::ptrdiff_t>(static_cast<long long>(k) * R + (U + k - 1) / 2); };
    const long long centreY = static_cast<long long>(k) * cy[0];
    for (long long y = from; y < to; ++y) {
      const long long V = 2 * (y - centreY) + 1 - k;
      const RowAcross& across = table.rows[static_cast<std::size_t>((V < 0 ? -V : V) / 2)];
      if (across.outer < 0) continue;
      std::uint8_t* const row = mapRow(y);
      if (across.inner < 0) {
        std::fill(row + column(-across.outer), row + column(across.outer) + 1, value);
        continue;
      }
      std::fill(row + column(-across.outer), row + column(-across.inner - 2) + 1, value);
      std::fill(row + column(across.inner + 2), row + column(across.outer) + 1, value);
    }
  }
  std::uint32_t pixel[kDiscMaxRings + 1] = {};
  for (int m = 0; m < count; ++m) pixel[m + 1] = PixelOf(colours[m]);
  // Per device row, the latest ring across the union of the shifted maps.
  const int unionWidth = W + k * (maxDx - minDx);
  const long long unionLeft = left0 + static_cast<long long>(k) * minDx;
  thread_local std::vector<std::uint8_t> latest;
  latest.resize(static_cast<std::size_t>(unionWidth));
  const long long xFrom = std::max<long long>(unionLeft, 0), xTo = std::min<long long>(unionLeft + unionWidth, width_);
  if (xFrom >= xTo) return;
  for (long long y = yFrom; y < yTo; ++y) {
    std::fill(latest.begin(), latest.end(), 0);
    for (int c = 0; c < 3; ++c) {
      const long long source = y - static_cast<long long>(k) * dy[c];
      if (source < mFrom || source >= mTo) continue;
      bool again = false;  // the same map again changes nothing
      for (int e = 0; e < c; ++e) again = again || (dx[e] == dx[c] && dy[e] == dy[c]);
      if (again) continue;
      const std::uint8_t* const src = mapRow(source);
      std::uint8_t* const dst = latest.data() + k * (dx[c] - minDx);
      for (int i = 0; i < W; ++i) dst[i] = std::max(dst[i], src[i]);
    }
    std::uint32_t* const row = Row(static_cast<int>(y));
    const std::uint8_t* const at = latest.data() + (xFrom - unionLeft);
    const int n = static_cast<int>(xTo - xFrom);
    std::uint32_t* const out = row + xFrom;
    for (int i = 0; i < n; ++i) {
      if (at[i] != 0) out[i] = pixel[at[i]];
    }
  }
}

void ScaledCanvas::Line(float x1, float y1, float x2, float y2, Colour c, DeviceRows rows) {
  const float end[2] = {x2, y2};
  Fan(x1, y1, end, 1, c, rows);
}

void ScaledCanvas::Fan(float x, float y, const float* ends, int n, Colour c, DeviceRows rows) {
  rows = Clip(rows);
  if (rows.top >= rows.bottom) return;
  const int ax = NearestPixel(x), ay = NearestPixel(y);
  for (int m = 0; m < n; ++m) Segment(ax, ay, NearestPixel(ends[2 * m]), NearestPixel(ends[2 * m + 1]), PixelOf(c), rows);
}

void ScaledCanvas::Segment(int ax, int ay, int bx, int by, std::uint32_t c, DeviceRows rows) {
  const long long k = k_;
  long long dx = static_cast<long long>(bx) - ax, dy = static_cast<long long>(by) - ay;
  if (std::llabs(dx) >= std::llabs(dy)) {
    // Along the columns, from the left end: k rows in each, the first where
    // the line crosses the column's centre, k y rounded (halves up).
    if (dx < 0) {
      std::swap(ax, bx);
      std::swap(ay, by);
      dx = -dx;
      dy = -dy;
    }
    const long long from = std::max<long long>(k * ax, 0), to = std::min<long long>(k * bx + k - 1, width_ - 1);
    for (long long X = from; X <= to; ++X) {
      const long long N = 2 * (X - k * ax) + 1 - k;
      const long long y0 = k * ay + (dx == 0 ? 0 : FloorDiv(N * dy + dx, 2 * dx));
      const long long yFrom = std::max<long long>(y0, rows.top), yTo = std::min<long long>(y0 + k, rows.bottom);
      for (long long Y = yFrom; Y < yTo; ++Y) pixels_[static_cast<std::size_t>(Y) * width_ + X] = c;
    }
    return;
  }
  // Steeper: along the rows, from the top end, k columns in each.
  if (dy < 0) {
    std::swap(ax, bx);
    std::swap(ay, by);
    dx = -dx;
    dy = -dy;
  }
  const long long from = std::max<long long>(k * ay, rows.top), to = std::min<long long>(k * by + k - 1, rows.bottom - 1);
  for (long long Y = from; Y <= to; ++Y) {
    const long long N = 2 * (Y - k * ay) + 1 - k;
    const long long x0 = k * ax + FloorDiv(N * dx + dy, 2 * dy);
    Span(static_cast<int>(Y), x0, x0 + k - 1, c);
  }
}

void ScaledCanvas::Print(std::string_view utf8, const FontSpec& font, float x, float y, Colour ink) {
  if (text_ == nullptr) return;
  FontSpec scaled = font;
  scaled.scale = k_;
  const GlyphMask m = text_->Render(utf8, scaled);
  const long long ox = static_cast<long long>(k_) * NearestPixel(x) + m.left;
  const long long oy = static_cast<long long>(k_) * NearestPixel(y) + m.top;
  const std::uint32_t fore = PixelOf(ink);
  for (int my = 0; my < m.height; ++my) {
    const long long py = oy + my;
    if (py < 0 || py >= height_) continue;
    for (int mx = 0; mx < m.width; ++mx) {
      const long long px = ox + mx;
      const std::size_t at = static_cast<std::size_t>(my) * m.width + mx;
      const unsigned a = m.coverage[at];
      if (a == 0 || px < 0 || px >= width_) continue;
      std::uint32_t& dst = pixels_[static_cast<std::size_t>(py) * width_ + static_cast<std::size_t>(px)];
      const std::uint32_t ink = m.colours.empty() || m.colours[at] == kInkPixel ? fore : m.colours[at];
      dst = BlendOver(dst, ink, a);
    }
  }
}

namespace {

constexpr std::uint32_t kUntouched = 0xffffffffu;  // no pixel's colour has its top byte set

// The largest whole radius of the rings, or -1 when none draws.
int LargestRadius(const float* radii, int count, float aspect) {
  int largest = -1;
  for (int m = 0; m < count; ++m) {
    int rx = 0, ry = 0;
    if (outline::OutlineRadii(radii[m], aspect, rx, ry)) largest = std::max({largest, rx, ry});
  }
  return largest;
}

}  // namespace

bool ScaledStamp::Fits(const Canvas::CircleCentre (&centres)[3], const float* radii, int count, float aspect) {
  const int x = NearestPixel(centres[0].x), y = NearestPixel(centres[0].y);
  for (int m = 1; m < 3; ++m) {
    if (std::abs(NearestPixel(centres[m].x) - x) > kMaxOffset || std::abs(NearestPixel(centres[m].y) - y) > kMaxOffset) {
      return false;
    }
  }
  return LargestRadius(radii, count, aspect) <= kMaxRadius;
}

ScaledStamp::ScaledStamp(const Canvas::CircleCentre (&centres)[3], const float* radii, const Colour* colours,
                         int count, float aspect, int scale)
    : reach_(std::max(LargestRadius(radii, count, aspect), 0) + kMaxOffset), k_(std::clamp(scale, 1, ScaledCanvas::kMaxScale)) {
  // The rings drawn about the middle of a picture of their own, untouched
  // pixels marked.
  const int logical = 2 * reach_ + 1;
  ScaledCanvas picture(logical, logical, k_);
  std::fill(picture.pixels_.begin(), picture.pixels_.end(), kUntouched);
  const int x = NearestPixel(centres[0].x), y = NearestPixel(centres[0].y);
  auto at = [&](int m) {
    return Canvas::CircleCentre(reach_ + NearestPixel(centres[m].x) - x, reach_ + NearestPixel(centres[m].y) - y);
  };
  const Canvas::CircleCentre here[3] = {at(0), at(1), at(2)};
  for (int m = 0; m < count; ++m) picture.Circles(here, radii[m], colours[m], aspect);
  side_ = picture.width_;
  pixels_ = std::move(picture.pixels_);
  from_.assign(static_cast<std::size_t>(side_), 0);
  to_.assign(static_cast<std::size_t>(side_), 0);
  solid_.assign(static_cast<std::size_t>(side_), 0);
  for (int v = 0; v < side_; ++v) {
    const std::uint32_t* const row = pixels_.data() + static_cast<std::size_t>(v) * side_;
    int from = 0, to = side_;
    while (from < to && row[from] == kUntouched) ++from;
    while (to > from && row[to - 1] == kUntouched) --to;
    from_[static_cast<std::size_t>(v)] = from;
    to_[static_cast<std::size_t>(v)] = to;
    solid_[static_cast<std::size_t>(v)] = std::find(row + from, row + to, kUntouched) == row + to;
  }
}

void ScaledStamp::DrawOn(ScaledCanvas& canvas, int x, int y, DeviceRows rows) const {
  rows = canvas.Clip(rows);
  const long long ox = static_cast<long long>(k_) * (static_cast<long long>(x) - reach_);
  const long long oy = static_cast<long long>(k_) * (static_cast<long long>(y) - reach_);
  const long long vFrom = std::max<long long>(0, rows.top - oy), vTo = std::min<long long>(side_, rows.bottom - oy);
  for (long long v = vFrom; v < vTo; ++v) {
    const std::size_t at = static_cast<std::size_t>(v);
    const long long from = std::max<long long>(ox + from_[at], 0);
    const long long to = std::min<long long>(ox + to_[at], canvas.width_);
    if (from >= to) continue;
    const std::uint32_t* src = pixels_.data() + at * side_ + static_cast<std::size_t>(from - ox);
    std::uint32_t* dst = canvas.Row(static_cast<int>(oy + v)) + from;
    const std::size_t n = static_cast<std::size_t>(to - from);
    if (solid_[at] != 0) {
      std::copy(src, src + n, dst);
      continue;
    }
    for (std::size_t t = 0; t < n; ++t) {
      if (src[t] != kUntouched) dst[t] = src[t];
    }
  }
}

}  // namespace lumigram
