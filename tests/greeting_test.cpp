// SPDX-License-Identifier: GPL-3.0-or-later
// The greeting: four lines at their places, in the card's ink, glyphs only.
// No hash of the text: glyph shapes follow the installed font build. Lines are
// told apart by painting the greeting twice, with and without a name.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <climits>

#include "tests/layer_support.h"

namespace lumigram {
namespace {

using testing::StagedCard;

struct Box {
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
  int pixels = 0;
  void Add(int x, int y) {
    left = std::min(left, x);
    right = std::max(right, x);
    top = std::min(top, y);
    bottom = std::max(bottom, y);
    ++pixels;
  }
};

// The greeting alone, written on a card that holds nothing else.
Raster GreetingOnBlank(const std::string& friendName, const std::string& yours) {
  testing::ScriptedRuntime runtime;
  QTemporaryDir folder;
  QtTextRenderer text;
  Card card(runtime, &text, folder.path().toStdString());
  StartUp(card);
  card.t4 = friendName;
  card.t5 = yours;
  card.greeting = GreetingLine(2025);
  WriteGreeting(card);
  return card.Picture6.Image();
}

// Where a equals blank but b has ink: the pixels of the line only b holds.
Box InkOnlyIn(const Raster& a, const Raster& b) {
  Box box;
  for (const auto& [x, y] : testing::Changed(a, b)) {
    if (a.At(x, y) == static_cast<std::uint32_t>(kDefaultBackColour)) box.Add(x, y);
  }
  return box;
}

Box InkOf(const Raster& r) { return InkOnlyIn(Raster(r.width, r.height, kDefaultBackColour), r); }

TEST(Greeting, the_two_fixed_lines_stand_at_500_and_570_the_signature_smaller) {
  const Raster fixed = GreetingOnBlank("", "");
  Box greeting, signature;
  for (const auto& [x, y] : testing::Changed(Raster(800, 600, kDefaultBackColour), fixed)) {
    (y < 565 ? greeting : signature).Add(x, y);
  }
  EXPECT_GE(greeting.top, 500);
  EXPECT_LT(greeting.bottom, 540);
  EXPECT_GE(greeting.left, 15);
  EXPECT_LE(greeting.left, 30);
  EXPECT_GE(signature.top, 570);
  EXPECT_LE(signature.bottom, 599);
  EXPECT_GE(signature.left, 15);
  EXPECT_LE(signature.left, 30);
  EXPECT_LT(signature.bottom - signature.top, (greeting.bottom - greeting.top) * 7 / 10);
  EXPECT_LT(signature.right - signature.left, (greeting.right - greeting.left) * 7 / 10);
}

struct NameLine {
  const char* friendName;
  const char* yours;
  int cellTop;  // the line's text cell starts at this row
};

TEST(Greeting, names_stand_at_470_and_530_printed_as_typed_in_any_script) {
  const NameLine cases[] = {{"Mary", "", 470}, {"", "John", 530}, {"Zoë Ærø", "", 470},
                            {"", "Анна", 530},  {"mary", "", 470}, {"🎄", "", 470}};  // a colour emoji
  const Raster fixed = GreetingOnBlank("", "");
  for (const NameLine& c : cases) {
    const Box name = InkOnlyIn(fixed, GreetingOnBlank(c.friendName, c.yours));
    SCOPED_TRACE(std::string(c.friendName) + c.yours);
    EXPECT_GT(name.pixels, 50);
    EXPECT_GE(name.top, c.cellTop);
    EXPECT_LT(name.bottom, c.cellTop + 40);
    EXPECT_GE(name.left, 15);
    EXPECT_LE(name.left, 40);
  }
  // Case is kept: Mary and mary do not print alike.
  EXPECT_NE(GreetingOnBlank("Mary", ""), GreetingOnBlank("mary", ""));
}

TEST(Greeting, a_long_name_runs_to_the_right_edge_on_its_own_line) {
  const std::string wide(100, 'W');
  const Box name = InkOnlyIn(GreetingOnBlank("", ""), GreetingOnBlank(wide, ""));
  EXPECT_EQ(name.right, 799) << "cut off at the edge";
  EXPECT_LT(name.bottom, 470 + 40) << "never wrapped";
}

TEST(Greeting, ink_is_0_0_150_blended_at_glyph_edges_only_over_the_picture) {
  StagedCard staged("Mary", "John");
  staged.PaintThrough(StageId::kTree);
  const Raster before = staged.card->Picture6.Image();
  staged.PaintThrough(StageId::kGreeting);
  const Raster after = staged.card->Picture6.Image();
  const auto changed = testing::Changed(before, after);
  ASSERT_GT(changed.size(), 1000u);
  const int ink[3] = {0, 0, 150};
  int solid = 0;
  for (const auto& [x, y] : changed) {
    ASSERT_GE(y, 470);
    ASSERT_GE(x, 15);
    const Colour was = static_cast<Colour>(before.At(x, y)), now = static_cast<Colour>(after.At(x, y));
    solid += now == kGreetingInk;
    // Some coverage a of the ink over what was there gives all three channels.
    bool blend = false;
    for (int a = 1; a <= 255 && !blend; ++a) {
      blend = true;
      for (int shift = 0; shift < 24 && blend; shift += 8) {
        const int d = (was >> shift) & 0xff, n = (now >> shift) & 0xff;
        blend = n == (ink[shift / 8] * a + d * (255 - a) + 127) / 255;
      }
    }
    ASSERT_TRUE(blend) << x << "," << y;
  }
  EXPECT_GT(solid, 200);
  const Canvas& card6 = staged.card->Picture6;
  EXPECT_EQ(card6.FontName, kGreetingFont);
  EXPECT_EQ(card6.FontSize, 10);
  EXPECT_FALSE(card6.FontBold);
  EXPECT_EQ(card6.ForeColor, RGB(0, 0, 150));
}

TEST(Greeting, an_empty_name_leaves_its_line_empty) {
  const Box ink = InkOf(GreetingOnBlank("", "John"));
  EXPECT_GE(ink.top, 500) << "nothing where the friend's name would stand";
  EXPECT_GT(ink.pixels, 0);
}

}  // namespace
}  // namespace lumigram
