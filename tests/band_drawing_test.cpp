// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing in bands of rows on several threads gives the pixels of drawing at
// once: shape by shape across band and canvas edges, and for whole cards.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "layers/band_drawing.h"
#include "tests/layer_support.h"

namespace lumigram {
namespace {

using testing::StagedCard;

// Discs (circles and ellipses, ring by ring and as shaded discs) and lines,
// small and large, many across the edges of a 97 x 61 canvas, a few far off
// it or not numbers at all.
void DrawShapes(BandDrawing& d) {
  std::uint32_t state = 12345;
  auto next = [&](int range) {
    state = state * 1664525u + 1013904223u;
    return static_cast<int>((state >> 8) % static_cast<std::uint32_t>(range));
  };
  for (int k = 0; k < 400; ++k) {
    const double x = next(140) - 20 + next(8) / 8.0, y = next(100) - 20 + next(8) / 8.0;
    const Colour c = next(0xffffff);
    if (k % 3 == 0) {
      d.Line(static_cast<float>(x), static_cast<float>(y), static_cast<float>(next(160) - 30),
             static_cast<float>(next(120) - 30), c);
    } else if (k % 7 == 3) {
      d.Circle(static_cast<float>(x), static_cast<float>(y), static_cast<float>(next(60)), c);
    } else if (k % 7 == 1) {
      // Rings out or in, some skipped or repeated; on half pixels the
      // centres round apart by 0 or 2.
      DiscRings rings;
      rings.Start(k % 2 == 0 ? 1.0f : 0.4f + next(120) / 100.0f);
      const int rs = next(30), outwards = next(2);
      for (int r = 0; r <= rs; ++r) rings.Add(static_cast<float>(outwards ? r : rs - r + next(2)), next(0xffffff));
      const double half = k % 4 == 1 ? 0.5 : 0.0;
      d.Disc(std::floor(x) + half, std::floor(y) + half, rings);
      if (k % 5 == 0) d.Disc(std::floor(x) + 9 + half, std::floor(y) + half, rings);  // the same disc again
    } else {
      d.DiscRing(x, y, static_cast<float>(next(40)), c, k % 5 == 0 ? 1.0f : 0.4f + next(120) / 100.0f);
    }
  }
  // Fans of short and long rays, across band and canvas edges, one starting
  // off the canvas, one with an end whose row is not a number.
  for (auto [x, y] : {std::pair{48.5f, 30.0f}, std::pair{10.0f, 57.0f}, std::pair{-5.0f, 20.0f}}) {
    std::vector<float> ends;
    for (int k = 0; k < 300; ++k) {
      const double length = k % 9 == 0 ? 80 : 5 + k % 30;
      ends.push_back(static_cast<float>(x + std::cos(k * 0.41) * length));
      ends.push_back(static_cast<float>(y + std::sin(k * 0.41) * length));
    }
    d.Fan(x, y, ends.data(), 300, next(0xffffff));
  }
  const float nanRow[4] = {20, 40, 30, std::nanf("")};
  d.Fan(30, 20, nanRow, 2, 0x445566);
  d.Line(-9000, 30, 9000, 31, 0x123456);  // long: cut to the canvas before it is traced
  d.Line(40, -9000, 41, 9000, 0x654321);
  d.DiscRing(48, 30, 1e30f, 0x111111);
  d.Line(std::numeric_limits<float>::quiet_NaN(), 3, 50, 50, 0x222222);
  d.DiscRing(std::nan(""), 20, 5, 0x333333);
  DiscRings odd;
  odd.Start(0.7f);
  Colour shade = 0x444444;
  for (float r : {3.0f, -1.0f, std::nanf(""), 2.5f, 3000.0f, 4.0f}) odd.Add(r, shade += 0x010101);
  d.Disc(60, 20, odd);  // a ring far too large for a stamp: ring by ring
  odd.Start(1.0f);
  odd.Add(-2, 0x555555);
  d.Disc(10, 10, odd);  // nothing to draw
  d.Disc(50, 1e30, odd);
  DiscRings many;  // more rings than a stamp takes: ring by ring
  many.Start(1.0f);
  for (int k = 0; k < DiscStamp::kMaxRings + 45; ++k) many.Add(static_cast<float>(k % 12), next(0xffffff));
  d.Disc(70, 40, many);
}

// Watched, a canvas takes every call one by one: the reference.
struct CallByCall : CanvasObserver {
  void Observe(const Canvas&, const CanvasCall&) override {}
};

// DrawShapes on a watched canvas: every call made one by one.
Canvas ShapesDrawnCallByCall() {
  Canvas once(97, 61);
  CallByCall watch;
  once.SetObserver(&watch);
  BandDrawing direct(once, 1);
  DrawShapes(direct);
  direct.Finish();
  once.SetObserver(nullptr);
  return once;
}

TEST(BandDrawing, shapes_across_band_and_canvas_edges_give_the_pixels_drawn_call_by_call) {
  const Canvas once = ShapesDrawnCallByCall();
  for (int threads : {1, 2, 3, 8, 40}) {
    for (int keptStamps : {0, 3, 64}) {
      for (bool whileComing : {false, true}) {
        Canvas banded(97, 61), mirror(97, 61);
        KeptStamps kept(keptStamps);
        BandDrawing d(banded, threads,
                      {.mirror = &mirror, .kept = keptStamps > 0 ? &kept : nullptr, .whileComing = whileComing});
        ASSERT_EQ(d.InBands(), threads > 1);
        DrawShapes(d);
        if (threads > 1 && !whileComing) {
          EXPECT_EQ(banded.Image(), Canvas(97, 61).Image()) << "nothing is drawn before Finish";
        }
        d.Finish();
        const auto what = ::testing::Message() << threads << " threads, " << keptStamps << " stamps kept"
                                               << (whileComing ? ", drawn while they come" : "");
        EXPECT_EQ(banded.Image(), once.Image()) << what;
        EXPECT_EQ(mirror.Image(), once.Image()) << what << ", the mirror";
      }
    }
  }
  // Left before Finish (as when a yield throws), the bands drawing while the
  // shapes come are waited for.
  Canvas left(97, 61);
  { BandDrawing d(left, 4, {.whileComing = true}); DrawShapes(d); }
}

// Shaded discs alone, overlapping and across the edges, drawn from the last
// to the first on one or more threads; one disc no stamp takes turns the
// layer back to drawing front to back.
TEST(BandDrawing, discs_drawn_back_to_front_give_the_pixels_drawn_call_by_call) {
  std::uint32_t state = 777;
  auto next = [&](int range) {
    state = state * 1664525u + 1013904223u;
    return static_cast<int>((state >> 8) % static_cast<std::uint32_t>(range));
  };
  std::vector<std::pair<std::array<double, 2>, DiscRings>> discs;
  for (int k = 0; k < 220; ++k) {  // many to a band: bands wait for and trace ahead of one another
    DiscRings rings;
    rings.Start(k % 3 == 0 ? 1.0f : 0.5f + next(100) / 100.0f);
    // The last disc has the most rings a stamp takes.
    const int n = k == 219 ? DiscStamp::kMaxRings : next(25) + 1;
    for (int r = 0; r < n; ++r) rings.Add(static_cast<float>(k == 219 ? r % 19 : r), next(0xffffff));
    discs.push_back({{next(120) - 10 + (k % 4 == 0 ? 0.5 : 0.0), next(80) - 10.0}, rings});
  }
  for (bool oneTooLarge : {false, true}) {
    if (oneTooLarge) discs[130].second.Add(5000, 0x123456);
    Canvas once(97, 61), mirrorOnce(97, 61);
    CallByCall watch;
    once.SetObserver(&watch);
    mirrorOnce.SetObserver(&watch);
    BandDrawing direct(once, 1, {.mirror = &mirrorOnce});
    for (const auto& [at, rings] : discs) direct.Disc(at[0], at[1], rings);
    once.SetObserver(nullptr);
    for (int threads : {1, 3, 8}) {
      Canvas drawn(97, 61), mirror(97, 61);
      BandDrawing d(drawn, threads, {.mirror = &mirror, .backToFront = true});
      for (const auto& [at, rings] : discs) d.Disc(at[0], at[1], rings);
      EXPECT_EQ(drawn.Image(), Canvas(97, 61).Image()) << "nothing is drawn before Finish";
      d.Finish();
      EXPECT_EQ(drawn.Image(), once.Image()) << threads << " threads, too large: " << oneTooLarge;
      EXPECT_EQ(mirror.Image(), once.Image()) << threads << " threads, the mirror, too large: " << oneTooLarge;
    }
  }
}

// Each band call writes what the whole call writes in the band's rows, and
// nothing in any other row.
TEST(BandDrawing, band_calls_write_their_rows_alone) {
  const Canvas once = ShapesDrawnCallByCall();
  const Raster blank = Canvas(97, 61).Image();
  for (Canvas::Band band :
       {Canvas::Band{0, 5}, Canvas::Band{5, 23}, Canvas::Band{23, 61}, Canvas::Band{-10, 3}, Canvas::Band{58, 100},
        Canvas::Band{30, 30}, Canvas::Band{40, 20}}) {
    Canvas banded(97, 61);
    BandDrawing kept(banded, 2);
    DrawShapes(kept);
    kept.DrawBand(band);
    const Raster image = banded.Image();
    for (int y = 0; y < 61; ++y) {
      const bool in = y >= band.top && y < band.bottom;
      for (int x = 0; x < 97; ++x) {
        ASSERT_EQ(image.At(x, y), in ? once.Image().At(x, y) : blank.At(x, y)) << x << ", " << y;
      }
    }
  }
}

struct Painted {
  std::vector<Raster> canvases;
  std::uint64_t draws = 0;
  std::vector<double> state;
};

Painted PaintCard(const char* friendName, const char* yours, int threads, bool bands) {
  StagedCard staged(friendName, yours);
  staged.card->threads = threads;
  staged.card->bands = bands;
  staged.PaintThrough(StageId::kGreeting);
  const Card& c = *staged.card;
  return {{c.Picture1.Image(), c.Picture2.Image(), c.Picture4.Image(), c.Picture5.Image(), c.Picture6.Image()},
          c.rnd.Draws(),
          {c.re, c.gr, c.bl, c.i, c.j, static_cast<double>(c.nn), c.r, c.ret, c.grt, c.blt,
           static_cast<double>(c.barva)}};
}

TEST(BandDrawing, a_card_painted_in_bands_is_the_card_painted_at_once) {
  for (auto [friendName, yours] : {std::pair{"Mary", "John"}, std::pair{"Renée", "Jürgen"}}) {
    const Painted once = PaintCard(friendName, yours, 1, false);
    for (int threads : {1, 2, 7, 16}) {
      const Painted banded = PaintCard(friendName, yours, threads, true);
      for (std::size_t k = 0; k < once.canvases.size(); ++k) {
        EXPECT_EQ(banded.canvases[k], once.canvases[k]) << friendName << ", canvas " << k << ", " << threads;
      }
      EXPECT_EQ(banded.draws, once.draws);
      EXPECT_EQ(banded.state, once.state);
    }
  }
}

}  // namespace
}  // namespace lumigram
