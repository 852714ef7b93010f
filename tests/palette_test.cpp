// SPDX-License-Identifier: GPL-3.0-or-later
// The card state's colour rules, the palette table, the personal seed and the
// random source.
#include <gtest/gtest.h>

#include "card/card.h"
#include "palette/table/palette_table.h"
#include "palette/personal_seed.h"
#include "platform/random_source.h"
#include "harness/scripted_runtime.h"

namespace lumigram {
namespace {

// Holds the small rules beneath a card to tables of inputs and exact results: colour splitting,
// clamping, the palette, the codes and seed taken from names, and the random source. The tests
// share no state, but one number links them: 4403621, the seed that PersonalSeed gives for
// MaryJohn, also seeds the random source whose draws are pinned further down.
TEST(SplitColour, lightens_each_component_and_keeps_green_and_blue_in_barva) {
  struct Case {
    Colour barva;
    double re, gr, bl;
    Colour barvaAfter;
  } cases[] = {
      {0, 70, 70, 70, 0},
      {16777215, 325, 325, 325, 16776960},
      {1193046, 156, 122, 88, 1192960},
      {-1, 69, 70, 70, 0},  // a pixel read off the canvas
  };
  testing::ScriptedRuntime rt;
  Card card(rt, nullptr, "/nonexistent");
  for (const Case& c : cases) {
    card.barva = c.barva;
    // Red is the low byte, and each component gains 70. 1193046 is 0x123456, so red is 86 + 70 =
    // 156, green 52 + 70 = 122 and blue 18 + 70 = 88; clearing the red byte leaves 0x123400 =
    // 1192960. For -1 the red part is -1, hence 69.
    SplitColour(card);
    EXPECT_EQ(card.re, c.re) << c.barva;
    EXPECT_EQ(card.gr, c.gr) << c.barva;
    EXPECT_EQ(card.bl, c.bl) << c.barva;
    EXPECT_EQ(card.barva, c.barvaAfter) << c.barva;
  }
}

TEST(ZeroFloor, raises_negatives_to_zero_only) {
  double a = -0.4, b = 0, c = 3.5;
  ZeroFloor(a);
  ZeroFloor(b);
  ZeroFloor(c);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 0);
  EXPECT_EQ(c, 3.5);
}

TEST(PaletteTable, holds_the_filled_cells_and_nothing_else) {
  // Zeroed first, so that a cell the fill leaves alone reads as 0 in the checks below.
  PaletteTable pal{};
  FillPaletteTable(pal);
  struct Cell {
    // Indices count from 1: 36 rows of 10 colours with 3 components. Index 0 and the rows past 36
    // have to stay 0.
    int row, colour, component, value;
  } cells[] = {
      {3, 2, 3, 1143}, {3, 2, 1, 0},   {3, 2, 2, 84},  {31, 7, 2, 183}, {13, 7, 2, 162}, {1, 1, 1, 246},
      {36, 10, 3, 48}, {0, 5, 1, 0},   {37, 1, 1, 0},  {1, 0, 2, 0},    {1, 1, 0, 0},    {100, 10, 3, 0},
  };
  for (const Cell& c : cells) EXPECT_EQ(pal[c.row][c.colour][c.component], c.value) << c.row << "," << c.colour;
  for (int k = 1; k <= 10; ++k) {
    for (int component = 1; component <= 3; ++component) EXPECT_EQ(pal[8][k][component], 115 + 5 * k);
  }
  int filled = 0, above255 = 0;
  for (const auto& row : pal) {
    for (const auto& colour : row) {
      for (int v : colour) {
        filled += v != 0;
        above255 += v > 255;
      }
    }
  }
  // The one value above 255 is the 1143 in row 3, colour 2, component 3.
  EXPECT_EQ(above255, 1);
  EXPECT_GT(filled, 1000);  // 1080 cells, a few of them 0
}

TEST(PersonalSeed, follows_length_and_codes) {
  struct Case {
    const char* joined;
    std::int64_t seed;
  } cases[] = {
      {"", 4396645},
      {"Ab", 4396979},
      {"MaryJohn", 4403621},
      {"maryJohn", 4403877},
      {"AnnBob", 4396645 + 6 * (65 + 110 + 110 + 66 + 111 + 98 + 36)},
  };
  // The seed is 4396645 + n * (sum of codes + n * n) for n characters. For "Ab" that is 2 * (65 +
  // 98 + 4) = 334 more, 4396979. A sum ignores order, which is why AnnBob and BobAnn agree.
  for (const Case& c : cases) EXPECT_EQ(PersonalSeed(c.joined), c.seed) << c.joined;
  EXPECT_EQ(PersonalSeed("AnnBob"), PersonalSeed("BobAnn"));
  EXPECT_EQ(PersonalSeed(std::string(100, 'z')), 4396645 + 100 * (100 * 122 + 100 * 100));
}

TEST(NameCode, is_windows_1252_with_question_mark_for_the_rest) {
  struct Case {
    const char* utf8;
    int code;
  } cases[] = {
      {"M", 77}, {"a", 97}, {"\xC3\xA9", 233} /* é */, {"\xC3\xBF", 255} /* ÿ */, {"\xE2\x82\xAC", 128} /* € */,
      {"\xC5\xA0", 138} /* Š */, {"\xE2\x80\x94", 151} /* — */, {"\xE6\x97\xA5", 63} /* 日 */,
      {"\xF0\x9F\x8E\x84", 63} /* 🎄 */, {"\xC2\x81", 0x81} /* undefined byte */, {"\xC2\x80", 63} /* C1 control */,
  };
  for (const Case& c : cases) {
    const std::vector<char32_t> chars = CodePoints(c.utf8);
    ASSERT_EQ(chars.size(), 1u) << c.utf8;
    EXPECT_EQ(NameCode(chars[0]), c.code) << c.utf8;
  }
}

TEST(CodePoints, counts_characters_not_bytes) {
  EXPECT_EQ(CodePoints("Zo\xC3\xAB").size(), 3u);
  EXPECT_EQ(CodePoints("\xF0\x9F\x8E\x84\xF0\x9F\x8E\x85").size(), 2u);
  // The literal is split because a hex escape would take the b as another digit.
  EXPECT_EQ(CodePoints("a\xFF" "b").size(), 3u);  // a stray byte is one character
  EXPECT_EQ(CodePoints("\xE2\x82").size(), 2u);    // a cut-off sequence too
}

TEST(RandomSource, matches_its_test_vectors) {
  pcg32 reference(42, 54);
  for (std::uint32_t expected : {0xa15c02b7u, 0x7b47f409u, 0xba1d3330u, 0x83d2f293u}) {
    EXPECT_EQ(reference(), expected);
  }
  RandomSource rnd;
  for (std::uint32_t expected : {465482994u, 3895364073u, 1746730475u, 3759121132u}) {
    EXPECT_EQ(rnd.NextBits(), expected);
  }
  rnd.Reset();
  rnd.Seed(4403621);
  for (std::uint32_t expected : {21303932u, 3973518681u, 2813190324u, 3448749316u}) {
    EXPECT_EQ(rnd.NextBits(), expected);
  }
  rnd.Reset();
  rnd.Seed(4403621);
  // Next keeps the top 24 bits of a draw: 21303932 >> 8 is 83218, and 83218 / 16777216 gives this
  // value. A float holds 24 bits exactly, so no draw rounds up to 1.
  EXPECT_EQ(rnd.Next(), 0.004960179328918457f);
  EXPECT_EQ(rnd.Next(), 0.9251568913459778f);
  EXPECT_EQ(rnd.Next(), 0.6549968719482422f);
}

TEST(RandomSource, draws_lie_in_the_unit_interval_and_are_counted) {
  RandomSource rnd;
  rnd.Seed(7);
  const std::uint64_t before = rnd.Draws();
  for (int k = 0; k < 100000; ++k) {
    const float u = rnd.Next();
    ASSERT_GE(u, 0.0f);
    ASSERT_LT(u, 1.0f);
  }
  EXPECT_EQ(rnd.Draws() - before, 100000u);
}

TEST(RandomSource, skipping_draws_leaves_it_where_drawing_them_does) {
  for (const std::uint64_t n : {0u, 1u, 800u, 231200u}) {
    RandomSource drawn, skipped;
    drawn.Seed(4403621);
    skipped.Seed(4403621);
    for (std::uint64_t k = 0; k < n; ++k) drawn.Next();
    skipped.Skip(n);
    EXPECT_EQ(skipped.Draws(), drawn.Draws()) << n;
    // Equal counts alone would not show equal positions, so the next bits are compared too.
    EXPECT_EQ(skipped.NextBits(), drawn.NextBits()) << n;
  }
}

}  // namespace
}  // namespace lumigram
