// SPDX-License-Identifier: GPL-3.0-or-later
// A disc on the scaled canvas drawn at once leaves the pixels its rings
// drawn one after another leave, at any scale, aspect, spacing of centres
// and band of rows, clipped at the picture's edges.
#include <gtest/gtest.h>

#include <vector>

#include "platform/canvas/scaled_canvas.h"

namespace lumigram {
namespace {

struct DiscCase {
  const char* what;
  int k;
  Canvas::CircleCentre centres[3];
  std::vector<float> radii;
  float aspect;
  DeviceRows rows;
};

TEST(ScaledDisc, the_pixels_of_its_rings_drawn_one_by_one) {
  const std::vector<DiscCase> cases = {
      {"shaded dab", 3, {{40.3f, 30.6f}, {41.3f, 30.6f}, {40.3f, 31.6f}}, {12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}, 1, {}},
      {"flattened, growing radii", 2, {{30, 20}, {31, 20}, {30, 21}}, {0, 1, 2.4f, 3.6f, 5, 7, 9}, 0.5f, {}},
      {"tall, repeated radii", 4, {{20, 25}, {20, 25}, {21, 25}}, {8, 8, 6, 6.5f, 3}, 1.7f, {}},
      {"centres apart, one band", 3, {{35, 30}, {42, 24}, {29, 37}}, {15, 10, 5}, 1, {70, 101}},
      {"over the corner", 2, {{2, 1}, {3, 1}, {2, 2}}, {9, 6, 3, 0.4f}, 1, {}},
      {"centres too far: ring by ring", 3, {{30, 30}, {45, 30}, {30, 31}}, {6, 4, 2}, 1, {}},
      {"past the bottom band", 1, {{40, 55}, {41, 55}, {40, 56}}, {10, 5}, 1, {50, 200}},
  };
  for (const DiscCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<Colour> colours;
    for (std::size_t m = 0; m < c.radii.size(); ++m) colours.push_back(RGB(10 * m, 255 - 9 * m, 3 * m));
    ScaledCanvas rings(80, 60, c.k), disc(80, 60, c.k);
    for (std::size_t m = 0; m < c.radii.size(); ++m) rings.Circles(c.centres, c.radii[m], colours[m], c.aspect, c.rows);
    disc.Disc(c.centres, c.radii.data(), colours.data(), static_cast<int>(c.radii.size()), c.aspect, c.rows);
    EXPECT_EQ(rings.Image().pixels, disc.Image().pixels);
  }
}

}  // namespace
}  // namespace lumigram
