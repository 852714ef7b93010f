// SPDX-License-Identifier: GPL-3.0-or-later
// The pattern layer on several threads paints what it paints on one, and what
// WarpPixel paints step by step: the six canvases, the random source, the card
// state it leaves, and what the host sees at every yield.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "layers/ordered_lines.h"
#include "layers/pattern_layer.h"
#include "tests/layer_support.h"

namespace lumigram {
namespace {

using testing::Peek;
using testing::StagedCard;

// The card state as numbers, in a fixed order, for comparing bit for bit.
std::vector<double> StateOf(const Card& c) {
  return {c.sir1, c.vis1, c.sir2, c.vis2, c.sir3, c.vis4, static_cast<double>(c.barva), static_cast<double>(c.izbor),
          static_cast<double>(c.nn), c.fi1, c.fi2, c.fi3, c.dfi1, c.dfi2, c.dfi3, c.r1, c.r2, c.r3, c.re, c.gr, c.bl,
          c.i, c.j, c.ret, c.grt, c.blt, c.r, c.i2, c.j2, static_cast<double>(c.deform), c.ren, c.grn, c.bln, c.pr,
          c.jj, c.rez, c.grz, c.blz, static_cast<double>(c.lp)};
}

bool SameBits(const std::vector<double>& a, const std::vector<double>& b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0;
}

// What the host can see at a yield: the scan counters, the phases, the last
// sample, and the cards pixels just behind and just ahead of the scan.
std::vector<double> SeenAtYield(const Card& c) {
  const int i = static_cast<int>(c.i), j = static_cast<int>(c.j);
  return {c.i,
          c.j,
          c.fi1,
          c.fi2,
          c.fi3,
          c.i2,
          c.j2,
          static_cast<double>(c.barva),
          c.re,
          c.pr,
          static_cast<double>(c.rnd.Draws()),
          static_cast<double>(Peek(c.Picture2, i - 1, 300)),
          static_cast<double>(Peek(c.Picture2, i, 300)),
          static_cast<double>(Peek(c.Picture6, 400, j - 1)),
          static_cast<double>(Peek(c.Picture6, 400, j)),
          static_cast<double>(Peek(c.Picture6, 400, j - 20))};
}

struct Painted {
  std::vector<Raster> canvases;
  std::vector<double> state;
  std::uint64_t draws = 0;
  std::vector<std::uint32_t> nextBits;
  std::vector<std::vector<double>> atYields;
};

// Paints the pattern layer on a copy of the card before it. threads < 0: step
// by step through WarpPixel, which the layer does while a canvas is observed.
Painted PaintPattern(const Card& before, testing::ScriptedRuntime& runtime, int threads) {
  Card card = before;
  Painted out;
  runtime.onYield = [&] { out.atYields.push_back(SeenAtYield(card)); };
  testing::CallWatch watch([](const Canvas&, const CanvasCall&) {});
  if (threads < 0) {
    watch.Watch(card.Picture2);
  } else {
    card.threads = threads;
  }
  PaintPatternLayer(card);
  card.Picture2.SetObserver(nullptr);
  runtime.onYield = nullptr;
  for (const Canvas* c : {&card.Picture1, &card.Picture2, &card.Picture3, &card.Picture4, &card.Picture5,
                          &card.Picture6}) {
    out.canvases.push_back(c->Image());
  }
  out.state = StateOf(card);
  out.draws = card.rnd.Draws();
  for (int k = 0; k < 4; ++k) out.nextBits.push_back(card.rnd.NextBits());
  return out;
}

struct Names {
  const char* friendName;
  const char* yours;
};

class PatternThreads : public ::testing::TestWithParam<Names> {};

TEST_P(PatternThreads, every_thread_count_paints_what_one_thread_and_step_by_step_paint) {
  StagedCard staged(GetParam().friendName, GetParam().yours);
  staged.PaintThrough(StageId::kHandOver);
  // A card state left by earlier stages that the layer must not disturb.
  staged.card->pr = 0.25;
  staged.card->jj = -7;

  const Painted reference = PaintPattern(*staged.card, staged.runtime, -1);
  ASSERT_EQ(reference.atYields.size(), 800u + 600u);
  for (const int threads : {1, 2, 3, 7, 0}) {
    const Painted p = PaintPattern(*staged.card, staged.runtime, threads);
    const std::string which = "threads " + std::to_string(threads);
    for (std::size_t k = 0; k < p.canvases.size(); ++k) {
      EXPECT_TRUE(p.canvases[k] == reference.canvases[k]) << which << ": Picture" << k + 1;
    }
    EXPECT_TRUE(SameBits(p.state, reference.state)) << which << ": card state";
    EXPECT_EQ(p.draws, reference.draws) << which;
    EXPECT_EQ(p.nextBits, reference.nextBits) << which << ": random source";
    ASSERT_EQ(p.atYields.size(), reference.atYields.size()) << which;
    for (std::size_t y = 0; y < p.atYields.size(); ++y) {
      ASSERT_TRUE(SameBits(p.atYields[y], reference.atYields[y])) << which << ": at yield " << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cards, PatternThreads,
                         ::testing::Values(Names{"Mary", "John"}, Names{"", ""}, Names{"Renée", "Jürgen"},
                                           Names{"Quorventa", "Lumigram"}),
                         [](const ::testing::TestParamInfo<Names>& info) {
                           return "card" + std::to_string(info.index);
                         });

// A yield that throws leaves the layer at once: no thread is left running and
// the next card paints as ever.
struct Abandoned {};

TEST(PatternThreadsAbandon, a_throwing_yield_stops_every_thread_and_the_next_card_is_whole) {
  StagedCard staged("Mary", "John");
  staged.PaintThrough(StageId::kHandOver);
  const Painted whole = PaintPattern(*staged.card, staged.runtime, 4);
  for (const int throwAt : {1, 500, 801, 1400}) {
    Card card = *staged.card;
    card.threads = 4;
    int yields = 0;
    staged.runtime.onYield = [&] {
      if (++yields == throwAt) throw Abandoned{};
    };
    EXPECT_THROW(PaintPatternLayer(card), Abandoned) << throwAt;
    EXPECT_EQ(yields, throwAt);
  }
  staged.runtime.onYield = nullptr;
  const Painted again = PaintPattern(*staged.card, staged.runtime, 4);
  EXPECT_TRUE(again.canvases == whole.canvases);
}

TEST(ThreadCount, zero_means_one_per_core_and_a_positive_count_stands) {
  EXPECT_GE(ThreadCount(0), 1);
  EXPECT_EQ(ThreadCount(1), 1);
  EXPECT_EQ(ThreadCount(7), 7);
}

}  // namespace
}  // namespace lumigram
