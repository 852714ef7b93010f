// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas: colour composition, outlines, lines, clipping, background,
// printing.
#include "platform/canvas/canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>
#include <set>
#include <utility>

#include "platform/canvas/disc_stamp.h"
#include "platform/qt/text_renderer_qt.h"

namespace lumigram {
namespace {

// Draws on small canvases in one marker colour, reads the pixels back as a set of coordinates, and
// checks the set's shape or compares it with a second way of getting the same drawing. That second
// way is a larger canvas, single calls in place of a combined one, or a plain line trace written
// here. Observers attached to a canvas count the calls and writes it reports. The marker must
// differ from the default background, or a drawn pixel could not be told from an untouched one.
constexpr Colour kInk = 0x123456;
using PixelSet = std::set<std::pair<int, int>>;

// Takes only exact matches: pixels in kInk + 1 or in a blend of two colours are left out, which
// some tests use to keep two drawings apart.
PixelSet InkedPixels(const Canvas& c) {
  PixelSet out;
  for (int y = 0; y < c.Height(); ++y) {
    for (int x = 0; x < c.Width(); ++x) {
      if (c.Point(x, y) == kInk) out.insert({x, y});
    }
  }
  return out;
}

// Outline of a shape centred at (cx, cy) on a canvas big enough to hold it.
PixelSet Outline(float r, float aspect, int cx = 200, int cy = 200) {
  // With the centre at 200, a radius up to 199 fits, and the mirror image of column x is column
  // 400 - x.
  Canvas c(400, 400);
  c.Circle(cx, cy, r, kInk, aspect);
  return InkedPixels(c);
}

// Counts the set pixels among the eight around p, leaving out p itself, so the result lies between
// 0 and 8.
int Neighbours(const PixelSet& s, std::pair<int, int> p) {
  int n = 0;
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      if ((dx || dy) && s.count({p.first + dx, p.second + dy})) ++n;
    }
  }
  return n;
}

// Everything reachable from one pixel through 8-neighbours.
bool EightConnected(const PixelSet& s) {
  // An empty set counts as not connected, so a shape that drew nothing fails its test; it also has
  // no first pixel to start from.
  if (s.empty()) return false;
  PixelSet seen{*s.begin()};
  std::vector<std::pair<int, int>> todo{*s.begin()};
  while (!todo.empty()) {
    auto [x, y] = todo.back();
    todo.pop_back();
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        std::pair<int, int> q{x + dx, y + dy};
        // insert reports whether q is new, so a pixel enters the list once and the search ends.
        if (s.count(q) && seen.insert(q).second) todo.push_back(q);
      }
    }
  }
  // seen holds only pixels of s, so equal sizes mean that every pixel was reached.
  return seen.size() == s.size();
}

// Takes each pixel as the top left corner of a block; that finds any filled block, since its top
// left pixel is in the set too.
bool HasFilledTwoByTwo(const PixelSet& s) {
  for (auto [x, y] : s) {
    if (s.count({x + 1, y}) && s.count({x, y + 1}) && s.count({x + 1, y + 1})) return true;
  }
  return false;
}

// Red is the low byte: 86 + 256 * 52 + 65536 * 18 = 1193046. Halves go to the even neighbour, so
// 0.5 gives 0 while 1.5 and 2.5 both give 2, and whatever rounds above 255 stays at 255.
TEST(RGB, rounds_halves_to_even_and_clamps) {
  struct Case {
    double r, g, b;
    Colour expected;
  } cases[] = {
      {0, 0, 0, 0},
      {255, 255, 255, 16777215},
      {0.5, 1.5, 2.5, 0 + 256 * 2 + 65536 * 2},
      {254.5, 253.5, 3.49, 254 + 256 * 254 + 65536 * 3},
      {256, 1193, 325, 255 + 256 * 255 + 65536 * 255},
      {255.4, 255.5, 255.6, 255 + 256 * 255 + 65536 * 255},
      {86, 52, 18, 1193046},
  };
  for (const Case& c : cases) EXPECT_EQ(RGB(c.r, c.g, c.b), c.expected) << c.r << "," << c.g << "," << c.b;
}

TEST(Canvas, starts_in_the_default_background) {
  Canvas c(3, 2);
  EXPECT_EQ(c.Point(0, 0), kDefaultBackColour);
  EXPECT_EQ(c.Point(2, 1), RGB(240, 240, 240));
}

TEST(Canvas, point_is_minus_one_off_the_canvas) {
  Canvas c(10, 5);
  // 1e30 does not fit an int, so the range has to be settled before the coordinate is converted.
  for (auto [x, y] : {std::pair{-1.f, 0.f}, {0.f, -1.f}, {10.f, 0.f}, {0.f, 5.f}, {1e30f, 2.f}, {-1e30f, 2.f}}) {
    EXPECT_EQ(c.Point(x, y), -1) << x << "," << y;
  }
  EXPECT_EQ(c.Point(9.4f, 4.4f), kDefaultBackColour);
  EXPECT_EQ(c.Point(9.5f, 2), -1);  // halves to even: 10, off the canvas
  EXPECT_EQ(c.Point(8.5f, 2), kDefaultBackColour);
}

TEST(Canvas, fractional_coordinates_select_the_nearest_pixel_halves_to_even) {
  Canvas c(10, 10);
  c.PSet(2.5f, 3.5f, kInk);  // -> (2, 4)
  c.PSet(6.49f, 0.51f, kInk + 1);  // -> (6, 1)
  EXPECT_EQ(c.Point(2, 4), kInk);
  EXPECT_EQ(c.Point(6, 1), kInk + 1);
  // The second pixel is in kInk + 1 and is not counted, so one pixel is left.
  EXPECT_EQ(InkedPixels(c).size(), 1u);
}

TEST(Canvas, back_color_erases_and_cls_restores_the_background_picture) {
  Canvas c(4, 3);
  c.PSet(1, 1, kInk);
  // Setting the colour repaints the canvas, so the pixel drawn just before is gone.
  c.SetBackColor(RGB(1, 2, 3));
  EXPECT_EQ(c.Point(1, 1), RGB(1, 2, 3));

  Raster picture(2, 2, RGB(9, 9, 9));
  c.SetPicture(picture);
  EXPECT_EQ(c.Point(1, 1), RGB(9, 9, 9));
  EXPECT_EQ(c.Point(3, 2), RGB(1, 2, 3));  // not covered by the smaller picture
  c.PSet(0, 0, kInk);
  c.CurrentX = 5;
  c.CurrentY = 7;
  c.Cls();
  EXPECT_EQ(c.Point(0, 0), RGB(9, 9, 9));
  EXPECT_EQ(c.CurrentX, 0);
  EXPECT_EQ(c.CurrentY, 0);
}

TEST(Canvas, set_picture_of_a_canvas_is_set_picture_of_its_image) {
  Canvas source(7, 5), bigger(9, 6);
  for (int y = 0; y < 5; ++y) {
    // x stays below 10, so x + 10 * y is a different colour for each pixel and a shifted copy
    // would show.
    for (int x = 0; x < 7; ++x) source.PSet(x, y, x + 10 * y);
  }
  bigger.SetBackColor(kInk);
  for (Canvas* target : {&source, &bigger}) {  // itself, and a picture that does not cover the canvas
    // Working on copies leaves source as it is for the second round.
    Canvas a = *target, b = *target;
    a.CurrentX = b.CurrentX = 3;
    a.SetPicture(source.Image());
    b.SetPictureOf(source);
    EXPECT_TRUE(a.Image() == b.Image());
    EXPECT_TRUE(a.Picture() == b.Picture());
    // Setting a picture leaves the pen where it is; Cls is what moves it back to 0.
    EXPECT_EQ(b.CurrentX, 3);
    b.Cls();
    EXPECT_TRUE(b.Image() == a.Image()) << "Cls shows the picture again";
  }
}

TEST(Canvas, image_is_a_copy) {
  Canvas c(4, 3);
  Raster before = c.Image();
  c.PSet(1, 1, kInk);
  // The raster was taken before the PSet and must not follow the canvas afterwards.
  EXPECT_EQ(before.At(1, 1), static_cast<std::uint32_t>(kDefaultBackColour));
  EXPECT_EQ(c.Image().At(1, 1), static_cast<std::uint32_t>(kInk));
}

// The radius is rounded to whole pixels, so 0.4 draws the same single pixel as 0, whatever the
// aspect.
TEST(Circle, circle_r0_is_one_pixel) {
  EXPECT_EQ(Outline(0, 1), (PixelSet{{200, 200}}));
  EXPECT_EQ(Outline(0, 0.7f), (PixelSet{{200, 200}}));
  EXPECT_EQ(Outline(0.4f, 1), (PixelSet{{200, 200}}));
}

TEST(Circle, negative_radius_or_aspect_draws_nothing) {
  EXPECT_TRUE(Outline(-1, 1).empty());
  EXPECT_TRUE(Outline(5, -0.5f).empty());
}

// The centre and the four diagonal pixels stay empty.
TEST(Circle, circle_r1_is_the_four_neighbours) {
  EXPECT_EQ(Outline(1, 1), (PixelSet{{199, 200}, {201, 200}, {200, 199}, {200, 201}}));
}

// Outlines of many sizes and aspects: symmetric, thin, closed, and as wide
// and tall as their radii say.
TEST(Circle, outlines_are_symmetric_thin_and_connected) {
  // rx and ry are the expected radii. Up to aspect 1, r runs across and r * aspect down: 40 at 0.7
  // gives 40 by 28. Above 1, r runs down and r / aspect across: 40 / 1.4 = 28.6 gives 29 by 40.
  // Halves go to even, so 5 * 0.5 = 2.5 gives 2 and 79 * 0.5 = 39.5 gives 40.
  struct Case {
    float r, aspect;
    int rx, ry;
  } cases[] = {
      {2, 1, 2, 2},       {3, 1, 3, 3},        {10, 1, 10, 10},     {50, 1, 50, 50},   {99, 1, 99, 99},
      {40, 0.7f, 40, 28}, {40, 1.4f, 29, 40},  {79, 0.5f, 79, 40},  {79, 1.49f, 53, 79}, {30, 0.97f, 30, 29},
      {5, 0.5f, 5, 2},    {25, 1.0001f, 25, 25}, {12, 0.1f, 12, 1}, {12, 20, 1, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "r=" << c.r << " aspect=" << c.aspect);
    const PixelSet s = Outline(c.r, c.aspect);
    // These start values lie outside the canvas, so the first pixel replaces them, and an empty
    // outline fails the radius checks below.
    int minX = 1000, maxX = -1, minY = 1000, maxY = -1;
    for (auto [x, y] : s) {
      EXPECT_TRUE(s.count({400 - x, y})) << "mirror across at " << x << "," << y;
      EXPECT_TRUE(s.count({x, 400 - y})) << "mirror down at " << x << "," << y;
      minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
    EXPECT_EQ(maxX - 200, c.rx);
    EXPECT_EQ(200 - minX, c.rx);
    EXPECT_EQ(maxY - 200, c.ry);
    EXPECT_EQ(200 - minY, c.ry);
    EXPECT_TRUE(EightConnected(s));
    // With a radius of 1 the opposite sides are only two pixels apart, so the checks for thinness
    // and a closed curve are kept to larger shapes.
    if (c.rx > 1 && c.ry > 1) {
      EXPECT_FALSE(HasFilledTwoByTwo(s));
      for (auto p : s) EXPECT_GE(Neighbours(s, p), 2) << p.first << "," << p.second;  // a closed curve
    }
    if (c.rx == c.ry) {
      // Swaps the offsets from the centre: (203, 210) must have its partner at (210, 203).
      for (auto [x, y] : s) EXPECT_TRUE(s.count({200 + (y - 200), 200 + (x - 200)})) << "diagonal mirror";
    }
  }
}

// 5 / 1e9 rounds to a radius of 0 across, while the full 5 remains down: 11 pixels in column 200.
TEST(Circle, ellipse_r0_across_is_a_vertical_line) {
  PixelSet expected;
  for (int y = 195; y <= 205; ++y) expected.insert({200, y});
  EXPECT_EQ(Outline(5, 1e9f), expected);
}

// 5 * 0 leaves no height, so the outline folds into 11 pixels of row 200.
TEST(Circle, ellipse_r0_down_is_a_horizontal_line) {
  PixelSet expected;
  for (int x = 195; x <= 205; ++x) expected.insert({x, 200});
  EXPECT_EQ(Outline(5, 0), expected);
}

// A shape partly off an edge shows exactly the part of it that lies on the
// canvas; one wholly off changes nothing.
TEST(Circle, clipped_shapes_keep_their_visible_part) {
  struct Case {
    const char* name;
    float x, y, r, aspect;
  } cases[] = {
      {"circle_r60_off_left_edge", 10, 50, 60, 1},     {"circle_r60_off_right_edge", 95, 50, 60, 1},
      {"circle_r60_off_top_edge", 50, 3, 60, 1},       {"circle_r60_off_bottom_edge", 50, 78, 60, 1},
      {"ellipse_r70_aspect06_off_corner", -20, -5, 70, 0.6f}, {"circle_r200_round_the_canvas", 50, 40, 200, 1},
      {"circle_r10_wholly_left", -11, 40, 10, 1},      {"circle_r10_wholly_below", 50, 91, 10, 1},
      {"circle_far_away", -1e20f, 1e20f, 10, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Canvas small(100, 80);
    small.Circle(c.x, c.y, c.r, kInk, c.aspect);
    Canvas big(1000, 1000);
    PixelSet expected;
    // The far away circle would not fit the large canvas either; it is not drawn there and its
    // expected set stays empty.
    if (c.x > -1e6f && c.y < 1e6f) {
      // A shift by a whole 450 keeps the rounding the same and puts the shape entirely on the
      // large canvas. The small canvas then corresponds to columns 450 to 549 and rows 450 to 529.
      big.Circle(c.x + 450, c.y + 450, c.r, kInk, c.aspect);
      for (auto [x, y] : InkedPixels(big)) {
        if (x >= 450 && x < 550 && y >= 450 && y < 530) expected.insert({x - 450, y - 450});
      }
    }
    EXPECT_EQ(InkedPixels(small), expected);
  }
}

// Circles draws what its three Circle calls draw, wherever the outlines lie,
// also when rounding puts the copies two pixels from the first.
TEST(Circles, draw_what_three_circle_calls_draw) {
  struct Case {
    const char* name;
    float x, y, r, aspect;
  } cases[] = {
      {"circle_inside", 50, 40, 20, 1},           {"ellipse_inside_flat", 50, 40, 30, 0.55f},
      {"ellipse_inside_tall", 50, 40, 30, 1.45f}, {"r0", 50, 40, 0, 1},
      {"off_left", 4, 40, 20, 1},                 {"off_bottom_right", 95, 76, 30, 0.7f},
      {"round_the_canvas", 50, 40, 90, 1},        {"wholly_outside", 150, 40, 20, 1},
      {"halves_round_apart", 50.5f, 40.5f, 12, 1}, {"negative_radius", 50, 40, -3, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Canvas three(100, 80), once(100, 80);
    three.Circle(c.x, c.y, c.r, kInk, c.aspect);
    three.Circle(c.x + 1, c.y, c.r, kInk, c.aspect);
    three.Circle(c.x, c.y + 1, c.r, kInk, c.aspect);
    // The centres are passed unrounded. For 50.5 and 51.5 the columns become 50 and 52, so the
    // second outline cannot be had by shifting the first by one pixel.
    once.Circles({{c.x, c.y}, {c.x + 1, c.y}, {c.x, c.y + 1}}, c.r, kInk, c.aspect);
    EXPECT_TRUE(three.Image() == once.Image());
  }
  Canvas watched(100, 80);
  std::vector<CanvasCall> seen;
  class Watch : public CanvasObserver {
   public:
    // Keeps a reference, so the calls land in the test's own vector, which has to outlive the
    // observer.
    explicit Watch(std::vector<CanvasCall>& calls) : calls_(calls) {}
    void Observe(const Canvas&, const CanvasCall& call) override { calls_.push_back(call); }

   private:
    std::vector<CanvasCall>& calls_;
  } watch(seen);
  watched.SetObserver(&watch);
  watched.Circles({{10, 20}, {11, 20}, {10, 21}}, 5, kInk);
  // Stops here on a wrong count, since the lines below index into seen.
  ASSERT_EQ(seen.size(), 3u) << "an observer sees three Circle calls";
  EXPECT_EQ(seen[1].x1, 11);
  EXPECT_EQ(seen[2].y1, 21);
}

TEST(CopyFrom, copies_the_rectangle_and_leaves_out_what_lies_off_either_canvas) {
  Canvas from(30, 20);
  for (int y = 0; y < 20; ++y) {
    // x stays below 100, so each source pixel has its own colour; (4, 5) holds 504, for instance.
    for (int x = 0; x < 30; ++x) from.PSet(x, y, x + 100 * y);
  }
  struct Case {
    int x0, y0, x1, y1;
  } cases[] = {{2, 3, 9, 7}, {-5, -5, 3, 2}, {25, 15, 40, 40}, {5, 5, 4, 9}, {-9, 0, -1, 5}, {0, 0, 29, 19}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.x0 << "," << c.y0 << " to " << c.x1 << "," << c.y1);
    // Narrower but taller than the source: columns 25 to 29 have no place to go, and rows 20 and
    // 21 have nothing to come from.
    Canvas to(25, 22);
    to.CopyFrom(from, c.x0, c.y0, c.x1, c.y1);
    for (int y = 0; y < 22; ++y) {
      for (int x = 0; x < 25; ++x) {
        // Both corners belong to the rectangle, and one whose x1 is less than x0 copies nothing.
        // The source's width needs no test, as x ends at 24 here.
        const bool copied = x >= c.x0 && x <= c.x1 && y >= c.y0 && y <= c.y1 && y < 20;
        ASSERT_EQ(to.Point(x, y), copied ? from.Point(x, y) : kDefaultBackColour) << x << "," << y;
      }
    }
  }
}

TEST(Line, includes_both_end_points_and_is_connected) {
  struct Case {
    float x1, y1, x2, y2;
    std::size_t pixels;
  } cases[] = {
      {5, 5, 5, 5, 1}, {0, 0, 9, 0, 10}, {3, 9, 3, 0, 10}, {0, 0, 9, 9, 10}, {9, 0, 0, 4, 10}, {1, 8, 4, 0, 9},
  };
  for (const Case& c : cases) {
    Canvas canvas(10, 10);
    canvas.Line(c.x1, c.y1, c.x2, c.y2, kInk);
    const PixelSet s = InkedPixels(canvas);
    // A line has one pixel for each step along its longer direction plus the start: from (1, 8) to
    // (4, 0) that is 8 + 1 = 9.
    EXPECT_EQ(s.size(), c.pixels);
    EXPECT_TRUE(s.count({static_cast<int>(c.x1), static_cast<int>(c.y1)}));
    EXPECT_TRUE(s.count({static_cast<int>(c.x2), static_cast<int>(c.y2)}));
    EXPECT_TRUE(EightConnected(s));
  }
}

// The nearest of these pass one pixel outside, at column -1 and row -1, where an edge test off by
// one would let them in.
TEST(Line, line_wholly_outside_draws_nothing) {
  Canvas c(20, 20);
  c.Line(-5, -5, -1, 30, kInk);
  c.Line(21, 0, 40, 19, kInk);
  c.Line(0, -1, 19, -1, kInk);
  EXPECT_TRUE(InkedPixels(c).empty());
}

TEST(Line, line_partly_outside_keeps_its_visible_part) {
  Canvas c(20, 20);
  c.Line(-10, 5, 30, 5, kInk);
  PixelSet expected;
  for (int x = 0; x < 20; ++x) expected.insert({x, 5});
  EXPECT_EQ(InkedPixels(c), expected);
}

TEST(Line, line_from_far_away_crosses_the_canvas) {
  Canvas c(20, 20);
  c.Line(-1e9f, 10, 1e9f, 10, kInk);
  // 1e12 is beyond the range of a 32-bit int. This line has its own colour, and the points checked
  // avoid (7, 10), where the two cross.
  c.Line(7, 1e12f, 7, -1e12f, kInk + 1);
  EXPECT_EQ(c.Point(0, 10), kInk);
  EXPECT_EQ(c.Point(19, 10), kInk);
  EXPECT_EQ(c.Point(7, 0), kInk + 1);
  EXPECT_EQ(c.Point(7, 19), kInk + 1);
}

// The classic error-term trace of a segment between two pixels, for
// comparing the canvas's lines with.
PixelSet ErrorTermTrace(int x0, int y0, int x1, int y1) {
  const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  // dy is kept negative, so a single err term serves both directions.
  const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  PixelSet out;
  // From (0, 0) to (3, 1), err starts at 3 - 1 = 2 and the pixels are (0, 0), (1, 0), (2, 1), (3,
  // 1). The loop has no condition; it ends by the return at the end pixel.
  for (int err = dx + dy;;) {
    out.insert({x0, y0});
    if (x0 == x1 && y0 == y1) return out;
    // Taken once before either step, because the first step changes err and the second must still
    // judge by the old value.
    const int e2 = 2 * err;
    if (e2 >= dy) err += dy, x0 += sx;
    if (e2 <= dx) err += dx, y0 += sy;
  }
}

// Every direction and length up to 70 pixels (short lines take their steps
// from a table, longer ones from a running remainder), drawn whole on the
// canvas and cut by its edges, and a few long lines.
TEST(Line, draws_the_pixels_of_the_error_term_trace) {
  for (int dx = -70; dx <= 70; ++dx) {
    for (int dy = -70; dy <= 70; ++dy) {
      // Leaves one free pixel on each side: for dx = 70 the width is 73 and the line runs from
      // column 1 to 71, so a pixel too many at either end would show.
      const int w = std::abs(dx) + 3, h = std::abs(dy) + 3;
      const int x0 = dx < 0 ? w - 2 : 1, y0 = dy < 0 ? h - 2 : 1;
      const PixelSet trace = ErrorTermTrace(x0, y0, x0 + dx, y0 + dy);
      Canvas whole(w, h), cut(w / 2 + 1, h / 2 + 1);
      whole.Line(x0, y0, x0 + dx, y0 + dy, kInk);
      cut.Line(x0, y0, x0 + dx, y0 + dy, kInk);
      PixelSet onCut;
      for (const auto& [x, y] : trace) {
        // The trace has no coordinate below 1, so only the right and bottom edges can cut it.
        if (x < cut.Width() && y < cut.Height()) onCut.insert({x, y});
      }
      // Stops at the first mismatch; the loops cover 141 * 141 = 19881 directions.
      ASSERT_EQ(InkedPixels(whole), trace) << dx << ", " << dy;
      ASSERT_EQ(InkedPixels(cut), onCut) << dx << ", " << dy;
    }
  }
  for (auto [x0, y0, x1, y1] : {std::array{0, 0, 399, 299}, std::array{399, 3, 1, 298}, std::array{17, 299, 301, 0},
                                std::array{5, 5, 394, 6}, std::array{200, 0, 199, 299}}) {
    Canvas c(400, 300);
    c.Line(x0, y0, x1, y1, kInk);
    EXPECT_EQ(InkedPixels(c), ErrorTermTrace(x0, y0, x1, y1)) << x0 << "," << y0 << " to " << x1 << "," << y1;
  }
}

// A run is the PSet calls it stands for, also where it leaves the canvas or
// starts off it.
TEST(PSetRun, sets_what_its_pset_calls_set) {
  struct Case {
    int x, y, dx, dy, count;
  } cases[] = {
      {0, 0, 1, 0, 7},  {-3, 2, 1, 0, 12}, {6, 4, -1, 0, 9},  {2, -2, 0, 1, 9},  {3, 4, 0, -1, 3},
      {-1, -1, 1, 1, 9}, {6, 0, -1, 1, 8},  {2, 2, 0, 0, 4},   {9, 1, 1, 0, 3},   {1, 6, 1, 0, 5},
      {0, 0, 2, 1, 4},   {-8, 1, 3, 0, 6},  {4, 3, 1, 0, 0},   {4, 3, 1, 0, -2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.x << "," << c.y << " by " << c.dx << "," << c.dy << " x" << c.count);
    std::vector<Colour> colours;
    // A negative count gives an empty list, as the run must then draw nothing. The colours rise by
    // one, so a colour put on the wrong pixel shows.
    for (int k = 0; k < std::max(c.count, 0); ++k) colours.push_back(kInk + k);
    Canvas run(7, 5), single(7, 5);
    run.PSetRun(c.x, c.y, c.dx, c.dy, colours.data(), c.count);
    for (int k = 0; k < c.count; ++k) {
      // Steps off the canvas still use up their colour: the run of 12 from column -3 puts its
      // fourth colour, kInk + 3, on column 0. With a step of 0, 0 the last colour stays.
      single.PSet(static_cast<float>(c.x + k * c.dx), static_cast<float>(c.y + k * c.dy), colours[k]);
    }
    EXPECT_TRUE(run.Image() == single.Image());
  }
}

// An observer that asks for the writes is told each pixel a call writes, and
// the canvas draws the same pixels for it as without one.
class WriteList : public CanvasObserver {
 public:
  void Observe(const Canvas&, const CanvasCall&) override { ++calls; }
  // Without this answer an observer is told of calls only.
  bool WantsWrites() const override { return true; }
  void Wrote(const Canvas& canvas, std::size_t index) override {
    // Pixels are numbered row by row: on a canvas 80 wide, index 165 is column 5 of row 2.
    written.insert({static_cast<int>(index % canvas.Width()), static_cast<int>(index / canvas.Width())});
    ++writes;
  }
  int calls = 0;
  // Counts repeated writes to one pixel, which written holds only once.
  std::size_t writes = 0;
  PixelSet written;
};

TEST(CanvasObserver, told_the_writes_it_sees_the_pixels_that_change) {
  QtTextRenderer text;
  struct Case {
    const char* name;
    std::function<void(Canvas&)> draw;
  } cases[] = {
      {"circle_inside", [](Canvas& c) { c.Circle(40, 30, 12, kInk); }},
      {"circle_off_corner", [](Canvas& c) { c.Circle(2, 3, 20, kInk); }},
      {"circle_wholly_outside", [](Canvas& c) { c.Circle(-40, 30, 12, kInk); }},
      {"ellipse_inside", [](Canvas& c) { c.Circle(40, 30, 20, kInk, 0.5f); }},
      {"ellipse_off_bottom", [](Canvas& c) { c.Circle(40, 55, 20, kInk, 1.4f); }},
      {"line_inside", [](Canvas& c) { c.Line(3, 4, 70, 50, kInk); }},
      {"line_crossing", [](Canvas& c) { c.Line(-30, 4, 100, 50, kInk); }},
      {"line_from_far_away", [](Canvas& c) { c.Line(-1e9f, 10, 1e9f, 12, kInk); }},
      {"pset", [](Canvas& c) { c.PSet(5, 6, kInk); c.PSet(-1, 6, kInk); }},
      {"run", [](Canvas& c) { const Colour k[3] = {kInk, kInk, kInk}; c.PSetRun(78, 3, 1, 0, k, 3); }},
      {"print", [&text](Canvas& c) { c.SetTextRenderer(&text); c.ForeColor = kInk; c.FontSize = 14; c.Print("Fy"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Canvas plain(80, 60), watched(80, 60);
    WriteList list;
    watched.SetObserver(&list);
    c.draw(plain);
    c.draw(watched);
    // The list is declared after the canvas and so destroyed before it; taking it off leaves the
    // canvas no pointer to it.
    watched.SetObserver(nullptr);
    EXPECT_TRUE(plain.Image() == watched.Image());
    PixelSet changed;
    for (int y = 0; y < 60; ++y) {
      for (int x = 0; x < 80; ++x) {
        if (plain.Point(x, y) != kDefaultBackColour) changed.insert({x, y});
      }
    }
    EXPECT_EQ(list.written, changed);
    // A call may write one pixel more than once, so the count can exceed the number of changed
    // pixels.
    EXPECT_GE(list.writes, changed.size());
  }
  Canvas erased(80, 60);
  WriteList list;
  erased.SetObserver(&list);
  erased.SetBackColor(kInk);
  erased.SetPicture(Raster(30, 20, 0));
  // SetBackColor writes 4800 pixels, SetPicture 4800 again and then its own 600, which makes
  // 10200.
  EXPECT_EQ(list.writes, 2u * 80 * 60 + 30 * 20) << "erases write every pixel, the picture its own";
  erased.SetObserver(nullptr);
}

// A picture of the canvas's own size lives in the pixels until they are
// written: whatever writes them first, the picture stays as it was set.
TEST(Canvas, a_picture_held_in_the_pixels_outlives_every_write) {
  QtTextRenderer text;
  Canvas source(80, 60);
  // A coloured diagonal makes the picture differ from a blank canvas, so losing it would show.
  for (int y = 0; y < 60; ++y) source.PSet(y, y, RGB(3 * y, 2, 1));
  DiscStamp stamp;
  const float radii[] = {0, 1, 2, 3, 4};
  const Colour colours[] = {kInk, kInk, kInk, kInk, kInk};
  const Canvas::CircleCentre centres[3] = {{40, 30}, {41, 30}, {40, 31}};
  ASSERT_TRUE(stamp.Trace(centres, radii, 5, 1.0f));
  // Pairs of x and y: the fan has two lines, to (70, 5) and (3, 50).
  const float ends[] = {70, 5, 3, 50};
  const Colour run[3] = {kInk, kInk, kInk};
  struct Case {
    const char* name;
    std::function<void(Canvas&)> write;
  } cases[] = {
      {"back_color", [](Canvas& c) { c.SetBackColor(kInk); }},
      {"pset", [](Canvas& c) { c.PSet(5, 6, kInk); }},
      {"run", [&](Canvas& c) { c.PSetRun(3, 3, 1, 0, run, 3); }},
      {"line", [](Canvas& c) { c.Line(3, 4, 70, 50, kInk); }},
      {"fan", [&](Canvas& c) { c.Fan(10, 10, ends, 2, kInk); }},
      {"line_in_band", [](Canvas& c) { c.LineInBand({0, 30}, 3, 4, 70, 50, kInk); }},
      {"circle", [](Canvas& c) { c.Circle(40, 30, 12, kInk); }},
      {"circles", [&](Canvas& c) { c.Circles(centres, 9, kInk); }},
      {"copy_from", [](Canvas& c) { c.CopyFrom(Canvas(80, 60), 0, 0, 9, 9); }},
      {"print", [&](Canvas& c) { c.SetTextRenderer(&text); c.FontSize = 14; c.Print("Fy"); }},
      {"stamp", [&](Canvas& c) { stamp.Draw(c, colours, {0, 60}); }},
      {"stamp_uncovered", [&](Canvas& c) {
         std::vector<std::uint8_t> covered(80 * 60, 0);
         stamp.DrawUncovered(c, colours, {0, 60}, covered.data());
       }},
      {"stamp_mirrored", [&](Canvas& c) {
         // The stamp is drawn on another canvas, and the one under test is reached only through
         // the last argument.
         Canvas other(80, 60);
         stamp.Draw(other, colours, {0, 60}, &c);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // moving is the canvas the picture is taken from, and source stays untouched to compare with.
    Canvas canvas(80, 60), moving = source;
    canvas.SetPictureOf(moving);
    moving.PSet(0, 59, kInk);  // the source moves on; the picture does not
    c.write(canvas);
    // Without a visible change the checks below would prove nothing.
    EXPECT_FALSE(canvas.Image() == source.Image()) << "the write changed the pixels";
    // Must hold before the next line reads the optional's value.
    ASSERT_TRUE(canvas.Picture().has_value());
    EXPECT_TRUE(*canvas.Picture() == source.Image());
    canvas.Cls();
    EXPECT_TRUE(canvas.Image() == source.Image()) << "Cls shows the picture as it was set";
  }
  // An observer that comes later sees Cls write the picture's pixels.
  Canvas watched(80, 60);
  watched.SetPictureOf(source);
  WriteList list;
  watched.SetObserver(&list);
  watched.Cls();
  watched.SetObserver(nullptr);
  // Cls reports all 4800 pixels although nothing was drawn since the picture was set and the image
  // stays the same.
  EXPECT_EQ(list.writes, 80u * 60);
  EXPECT_TRUE(watched.Image() == source.Image());
}

// A fan is its lines, in order, whatever they are: short and long, inside,
// across the edges, off the canvas, from a start off it; an observer sees
// each line.
TEST(Fan, draws_what_its_lines_draw) {
  std::vector<float> ends;
  for (int k = 0; k < 600; ++k) {  // more than are kept at a time
    // Every seventh line is 90 long and so longer than the canvas is wide; the others run from 1
    // to 35 pixels.
    const double angle = k * 0.37, length = k % 7 == 0 ? 90 : k % 35 + 1;
    ends.push_back(static_cast<float>(40 + std::cos(angle) * length + 0.25 * (k % 3)));
    ends.push_back(static_cast<float>(30 + std::sin(angle) * length));
  }
  // Ends that are not numbers, one far beyond the canvas, and (40, 30), which is the pixel the
  // start (40.2, 29.5) rounds to, so that line is a single pixel.
  ends.insert(ends.end(), {std::nanf(""), 5, 40, std::nanf(""), 1e9f, -1e9f, 40, 30});
  const int n = static_cast<int>(ends.size() / 2);
  for (auto [x, y] : {std::pair{40.2f, 29.5f}, std::pair{2.0f, 58.0f}, std::pair{-20.0f, 30.0f}}) {
    Canvas fan(80, 60), lines(80, 60), watched(80, 60);
    fan.Fan(x, y, ends.data(), n, kInk);
    for (int k = 0; k < n; ++k) lines.Line(x, y, ends[2 * k], ends[2 * k + 1], kInk);
    WriteList list;
    watched.SetObserver(&list);
    watched.Fan(x, y, ends.data(), n, kInk);
    watched.SetObserver(nullptr);
    EXPECT_TRUE(fan.Image() == lines.Image()) << x << "," << y;
    EXPECT_TRUE(watched.Image() == lines.Image()) << x << "," << y;
    // Lines that leave no pixel are reported too: 600 + 4 = 604 calls.
    EXPECT_EQ(list.calls, n);
  }
}

TEST(PSet, off_the_canvas_is_dropped) {
  Canvas c(5, 5);
  c.PSet(-1, 2, kInk);
  c.PSet(5, 2, kInk);
  c.PSet(2, 5, kInk);
  // NaN compares false with everything, so a test for x < 0 or x >= width alone would let it
  // through.
  c.PSet(std::nanf(""), 1, kInk);
  EXPECT_TRUE(InkedPixels(c).empty());
}

TEST(Print, draws_glyphs_only_in_fore_color_and_moves_down_a_line) {
  QtTextRenderer text;
  Canvas c(200, 60);
  // The background differs from the text colour in all three channels, so a blend shows in each of
  // them.
  c.SetBackColor(RGB(200, 10, 10));
  c.SetTextRenderer(&text);
  c.ForeColor = RGB(0, 0, 150);
  c.FontSize = 20;
  c.CurrentX = 10;
  c.CurrentY = 5;
  c.Print("Mary");
  int fore = 0, background = 0, blended = 0;
  for (int y = 0; y < 60; ++y) {
    for (int x = 0; x < 200; ++x) {
      const Colour p = c.Point(x, y);
      if (p == c.ForeColor) {
        ++fore;
        EXPECT_GE(x, 10);
        EXPECT_GE(y, 5);
      } else if (p == RGB(200, 10, 10)) {
        ++background;
      } else {
        ++blended;  // an antialiased edge: between the two colours
        EXPECT_LE(RedOf(p), 200);
        EXPECT_LE(GreenOf(p), 10);
        EXPECT_GE(BlueOf(p), 10);
        EXPECT_LE(BlueOf(p), 150);
      }
    }
  }
  EXPECT_GT(fore, 20);
  EXPECT_GT(background, fore);  // the picture shows between the letters
  EXPECT_EQ(c.CurrentX, 0);
  // 20 points are 26.7 pixels at 96 dpi, so one line moves the pen down by more than 20.
  EXPECT_GT(c.CurrentY, 5 + 20);
  EXPECT_LT(c.CurrentY, 5 + 60);
}

TEST(Print, text_off_the_edge_is_clipped_and_never_wrapped) {
  QtTextRenderer text;
  Canvas c(60, 40);
  c.SetTextRenderer(&text);
  c.FontSize = 20;
  c.CurrentX = 30;
  c.CurrentY = 0;
  c.Print("A very long line that runs far past the right edge");
  for (int y = 0; y < 40; ++y) {
    // Wrapped text would start again at the left edge; the pen stands at 30, which leaves a few
    // columns for a glyph that reaches to its left.
    for (int x = 0; x < 25; ++x) EXPECT_EQ(c.Point(x, y), kDefaultBackColour) << "wrapped at " << x << "," << y;
  }
  c.CurrentX = -500;
  c.CurrentY = -500;
  c.Print("off the top left");
  EXPECT_EQ(c.CurrentX, 0);
}

}  // namespace
}  // namespace lumigram

namespace lumigram {
namespace {

// Adds up the coverage of all pixels as a measure of how heavy the text is; one byte each would
// overflow at once, so the sum is a long.
long Ink(const GlyphMask& m) {
  long sum = 0;
  for (std::uint8_t c : m.coverage) sum += c;
  return sum;
}

// The chancery font has no bold face of its own; bold must still look bold.
TEST(TextRenderer, bold_script_text_carries_more_ink_than_regular) {
  QtTextRenderer text;
  const GlyphMask regular = text.Render("Merry Christmas", FontSpec{"Monotype corsiva", 20, false});
  const GlyphMask bold = text.Render("Merry Christmas", FontSpec{"Monotype corsiva", 20, true});
  // Multiplies before dividing, because 5 / 4 alone is 1 in whole numbers: regular ink of 1000
  // asks for more than 1250.
  EXPECT_GT(Ink(bold), Ink(regular) * 5 / 4);
  // Bold must not change the spacing of lines.
  EXPECT_EQ(bold.lineHeight, regular.lineHeight);
  EXPECT_GT(regular.lineHeight, 20);  // 20 points at 96 dpi are 26.7 pixels
}

}  // namespace
}  // namespace lumigram
