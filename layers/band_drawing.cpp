// SPDX-License-Identifier: GPL-3.0-or-later
#include "layers/band_drawing.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "card/card.h"
#include "layers/ordered_lines.h"

namespace lumigram {

namespace {

// The rows [top, bottom) a shape may reach: from lo to hi with a pixel to
// spare each side; all rows when they are not finite numbers of a sane size.
void RowsOf(double lo, double hi, int& top, int& bottom) {
  constexpr double kFar = 1 << 28;
  if (lo > -kFar && hi < kFar) {
    top = static_cast<int>(std::floor(lo)) - 2;
    bottom = static_cast<int>(std::ceil(hi)) + 3;
  } else {
    top = INT_MIN;
    bottom = INT_MAX;
  }
}

// Bands per thread: a few, so that a thread done early takes another.
constexpr int kBandsPerThread = 1;

}  // namespace

// Kept shapes hold their rows in 16 bits.
BandDrawing::BandDrawing(Canvas& canvas, int threads)
    : canvas_(canvas), threads_(canvas.Height() <= INT16_MAX ? threads : 1) {}

void BandDrawing::DiscRing(double i, double j, float r, Colour c, float aspect) {
  if (!InBands()) {
    lumigram::DiscRing(canvas_, i, j, r, c, aspect);
    return;
  }
  // The centres as DiscRing hands them to the canvas; an outline reaches at
  // most its radius from them, across or down.
  const Shape s{static_cast<float>(i), static_cast<float>(j), static_cast<float>(i + 1), static_cast<float>(j + 1),
                r, aspect, c, 0, 0, 0};
  int top = 0, bottom = 0;
  RowsOf(static_cast<double>(s.y0) - s.a, static_cast<double>(s.y1) + s.a, top, bottom);
  Keep(s, top, bottom);
}

void BandDrawing::Line(float x1, float y1, float x2, float y2, Colour c) {
  if (!InBands()) {
    canvas_.Line(x1, y1, x2, y2, c);
    return;
  }
  const float end[2] = {x2, y2};
  Fan(x1, y1, end, 1, c);
}

// A line reaches no further than its end points.
void BandDrawing::Fan(float x, float y, const float* ends, int n, Colour c) {
  if (!InBands()) {
    canvas_.Fan(x, y, ends, n, c);
    return;
  }
  for (; n > 0; n -= UINT16_MAX, ends += 2 * UINT16_MAX) {
    const int count = std::min<int>(n, UINT16_MAX);
    float lo = y, hi = y;  // NaN once any row is NaN: then all rows
    for (int k = 0; k < count; ++k) {
      const float row = ends[2 * k + 1];
      if (!(row >= lo)) lo = row;
      if (!(row <= hi)) hi = row;
    }
    int top = 0, bottom = 0;
    RowsOf(lo, hi, top, bottom);
    ends_.insert(ends_.end(), ends, ends + 2 * count);
    Keep({x, y, 0, 0, 0, 0, c, 0, 0, static_cast<std::uint16_t>(count)}, top, bottom);
  }
}

void BandDrawing::Keep(Shape s, int top, int bottom) {
  s.top = static_cast<std::int16_t>(std::clamp(top, 0, canvas_.Height()));
  s.bottom = static_cast<std::int16_t>(std::clamp(bottom, 0, canvas_.Height()));
  shapes_.push_back(s);
}

void BandDrawing::Draw(const Shape& s, const float* ends, Canvas::Band band) {
  if (s.ends > 0) {
    canvas_.FanInBand(band, s.x0, s.y0, ends, s.ends, s.colour);
  } else {
    canvas_.CirclesInBand(band, {{s.x0, s.y0}, {s.x1, s.y0}, {s.x0, s.y1}}, s.a, s.colour, s.b);
  }
}

void BandDrawing::DrawBand(Canvas::Band band) {
  const float* ends = ends_.data();
  for (const Shape& s : shapes_) {
    if (s.bottom > band.top && s.top < band.bottom) Draw(s, ends, band);
    ends += 2 * s.ends;
  }
}

void BandDrawing::Finish(Canvas* mirror) {
  if (shapes_.empty()) return;
  int top = INT_MAX, bottom = INT_MIN;
  for (const Shape& s : shapes_) {
    if (s.top < s.bottom) top = std::min<int>(top, s.top), bottom = std::max<int>(bottom, s.bottom);
  }
  if (top >= bottom) {
    shapes_.clear();
    ends_.clear();
    return;
  }
  const int bands = std::min(threads_ * kBandsPerThread, std::max(bottom - top, 1));
  auto bandOf = [&](int k) {
    return Canvas::Band{top + static_cast<int>(static_cast<long long>(bottom - top) * k / bands),
                        top + static_cast<int>(static_cast<long long>(bottom - top) * (k + 1) / bands)};
  };
  ComputeInOrder(
      bands, threads_,
      [&](int k) {
        const Canvas::Band band = bandOf(k);
        DrawBand(band);
        if (mirror != nullptr && band.top < band.bottom) {
          mirror->CopyFrom(canvas_, 0, band.top, canvas_.Width() - 1, band.bottom - 1);
        }
      },
      [](int) {}, [](int) {});
  shapes_.clear();
  ends_.clear();
}

int BandThreads(const Card& card, std::initializer_list<const Canvas*> canvases) {
  if (!card.bands) return 1;
  for (const Canvas* c : canvases) {
    if (c->Observed()) return 1;
  }
  return ThreadCount(card.threads);
}

}  // namespace lumigram
