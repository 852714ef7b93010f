// SPDX-License-Identifier: GPL-3.0-or-later
// The outlines the canvas draws, as offsets from their centre pixel: one
// place for the circle and ellipse traces, which the canvas and the disc
// stamps (platform/canvas/disc_stamp.h) both follow pixel for pixel.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace lumigram::outline {

// Radii above this are not drawn: their arithmetic would leave 64 bits.
inline constexpr float kMaxRadius = 1 << 20;

// The quadrants of an outline around its centre: which part of the bounding
// box a traced pixel lies in (axis pixels lie in two; either is named).
enum Quadrant { kBottomRight, kBottomLeft, kTopLeft, kTopRight };

// The outline of a circle of radius r as offsets from its centre, one call of
// plot(quadrant, dx, dy) per pixel and quadrant (axis pixels come twice).
template <class Plot>
inline void TraceCircle(int r, Plot plot) {
  int x = -r, y = 0, err = 2 - 2 * r;
  do {
    plot(kBottomRight, -x, y);
    plot(kBottomLeft, -y, -x);
    plot(kTopLeft, x, -y);
    plot(kTopRight, y, x);
    const int e = err;
    if (e <= y) err += ++y * 2 + 1;
    if (e > x || err > y) err += ++x * 2 + 1;
  } while (x < 0);
}

// TraceCircle's pixels written straight into a buffer, for a circle that lies
// wholly inside it: centre points at the centre pixel, w is the row stride.
// Row offsets are stepped along instead of multiplied out.
// put(offset) writes the pixel at that offset from the centre (or centres).
template <class Put>
inline void CircleInside(std::ptrdiff_t w, int r, Put put) {
  int x = -r, y = 0, err = 2 - 2 * r;
  std::ptrdiff_t xw = x * w, yw = 0;  // x * w and y * w
  do {
    put(yw - x);
    put(-xw - y);
    put(x - yw);
    put(xw + y);
    const int e = err;
    if (e <= y) {
      err += ++y * 2 + 1;
      yw += w;
    }
    if (e > x || err > y) {
      err += ++x * 2 + 1;
      xw += w;
    }
  } while (x < 0);
}

// The outline of an axis-aligned ellipse with radii a (across) and b (down).
template <class Plot>
inline void TraceEllipse(int a, int b, Plot plot) {
  std::int64_t x = -a, y = 0;
  const std::int64_t aa = std::int64_t{a} * a, bb = std::int64_t{b} * b;
  std::int64_t err = x * (2 * bb + x) + bb;
  do {
    plot(kBottomRight, static_cast<int>(-x), static_cast<int>(y));
    plot(kBottomLeft, static_cast<int>(x), static_cast<int>(y));
    plot(kTopLeft, static_cast<int>(x), static_cast<int>(-y));
    plot(kTopRight, static_cast<int>(-x), static_cast<int>(-y));
    const std::int64_t e2 = 2 * err;
    if (e2 >= (x * 2 + 1) * bb) err += (++x * 2 + 1) * bb;
    if (e2 <= (y * 2 + 1) * aa) err += (++y * 2 + 1) * aa;
  } while (x <= 0);
  while (y++ < b) {  // flat ellipses stop early: finish the tips
    plot(kBottomRight, 0, static_cast<int>(y));
    plot(kTopRight, 0, static_cast<int>(-y));
  }
}

// TraceEllipse's pixels written straight into a buffer, for an ellipse that
// lies wholly inside it: the same steps, with the error terms and the row
// offset carried along instead of multiplied out.
template <class Put>
inline void EllipseInside(std::ptrdiff_t w, int a, int b, Put put) {
  std::int64_t x = -a, y = 0;
  const std::int64_t aa = std::int64_t{a} * a, bb = std::int64_t{b} * b;
  std::int64_t err = x * (2 * bb + x) + bb;
  std::int64_t stepX = (x * 2 + 1) * bb, stepY = aa;  // (2x + 1) bb and (2y + 1) aa
  std::ptrdiff_t yw = 0;                               // y * w
  do {
    put(yw - x);
    put(yw + x);
    put(x - yw);
    put(-x - yw);
    const std::int64_t e2 = 2 * err;
    if (e2 >= stepX) {
      ++x;
      stepX += 2 * bb;
      err += stepX;
    }
    if (e2 <= stepY) {
      ++y;
      stepY += 2 * aa;
      err += stepY;
      yw += w;
    }
  } while (x <= 0);
  while (y++ < b) {
    yw += w;
    put(yw);
    put(-yw);
  }
}

// The outline of radii rx across and ry down, traced (as TraceCircle or
// TraceEllipse) or written inside (as CircleInside or EllipseInside): a
// circle where the radii are equal, which takes the circle's own trace.
template <class Plot>
inline void TraceOutline(int rx, int ry, Plot plot) {
  if (rx == ry) {
    TraceCircle(rx, plot);
  } else {
    TraceEllipse(rx, ry, plot);
  }
}
template <class Put>
inline void OutlineInside(std::ptrdiff_t w, int rx, int ry, Put put) {
  if (rx == ry) {
    CircleInside(w, rx, put);
  } else {
    EllipseInside(w, rx, ry, put);
  }
}

// The whole-pixel radii across and down of an outline of radius r and the
// given aspect; false when it draws nothing.
inline bool OutlineRadii(float r, float aspect, int& rx, int& ry) {
  if (!(r >= 0) || !(aspect >= 0)) return false;
  float rxf = r, ryf = r;
  if (aspect < 1) {
    ryf = r * aspect;
  } else if (aspect > 1) {
    rxf = r / aspect;
  }
  if (!(rxf <= kMaxRadius && ryf <= kMaxRadius)) return false;
  rx = static_cast<int>(std::nearbyint(rxf));
  ry = static_cast<int>(std::nearbyint(ryf));
  return true;
}

}  // namespace lumigram::outline
