// SPDX-License-Identifier: GPL-3.0-or-later
// Names that hold emoji: each emoji is drawn as the picture it is, in its own
// colours, as phones show it: families, flags, keycaps and skin tones among
// them, never a block of the text's ink. Drawn by the real text renderer
// (Qt's font engine, the installed Noto Color Emoji) onto a canvas, as the
// greeting prints the friend's name.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <string>
#include <vector>

#include "layers/greeting.h"
#include "platform/canvas/canvas.h"
#include "platform/qt/emoji_sequences.h"
#include "platform/qt/text_renderer_qt.h"

namespace lumigram {
namespace {

struct SequenceCase {
  const char* name;
  std::u16string text;
  std::vector<TextRange> sequences;
};

TEST(EmojiSequences, one_picture_for_each_sequence_and_text_stays_text) {
  const SequenceCase cases[] = {
      {"plain_text", u"Anna 12 #1 \u2192", {}},
      {"one_emoji_after_a_name", u"Anna \U0001F384", {{5, 2}}},
      {"family", u"\U0001F468\u200D\U0001F469\u200D\U0001F467", {{0, 8}}},
      {"flag", u"\U0001F1F5\U0001F1F1", {{0, 4}}},
      {"two_flags_side_by_side", u"\U0001F1F5\U0001F1F1\U0001F1F8\U0001F1EE", {{0, 4}, {4, 4}}},
      {"lone_regional_indicator", u"\U0001F1F5", {}},
      {"keycap", u"1\uFE0F\u20E3", {{0, 3}}},
      {"keycap_without_fe0f", u"#\u20E3", {{0, 2}}},
      {"skin_tone", u"\U0001F44B\U0001F3FD", {{0, 4}}},
      {"profession_with_skin_tone", u"\U0001F469\U0001F3FD\u200D\U0001F692", {{0, 7}}},
      {"rainbow_flag", u"\U0001F3F3\uFE0F\u200D\U0001F308", {{0, 6}}},
      {"subdivision_flag", u"\U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F", {{0, 14}}},
      {"text_symbols_stay_text", u"\u2744 \u00A9 \u2665", {}},
      {"text_symbols_with_fe0f", u"\u2744\uFE0F \u2764\uFE0F", {{0, 2}, {3, 2}}},
      {"default_pictures_below_1f000", u"\u2615\u26C4", {{0, 1}, {1, 1}}},
  };
  for (const SequenceCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(EmojiSequences(c.text), c.sequences);
  }
}

struct Drawn {
  int pixels = 0;                  // changed from the background
  std::map<std::uint32_t, int> colours;  // of those pixels
  int ownColour = 0;               // neither the ink, the background nor a blend of the two
  int boxArea = 0;
};

// A blend of ink over paper, as the canvas mixes an antialiased edge.
bool InkBlend(std::uint32_t pixel, std::uint32_t ink, std::uint32_t paper) {
  for (int a = 0; a <= 255; ++a) {
    std::uint32_t mixed = 0;
    for (int shift = 0; shift < 24; shift += 8) {
      const unsigned f = (ink >> shift) & 0xff, d = (paper >> shift) & 0xff;
      mixed |= ((f * a + d * (255 - a) + 127) / 255) << shift;
    }
    if (mixed == pixel) return true;
  }
  return false;
}

// The name printed as the greeting prints the friend's name, on white.
Drawn PrintName(const std::string& name, const QtTextRenderer& text) {
  const PrintedLine line = GreetingLines(name, "", "").front();
  Canvas canvas(800, 120);
  constexpr Colour kPaper = 255 + 256 * 255 + 65536 * 255;
  canvas.SetBackColor(kPaper);
  canvas.SetTextRenderer(&text);
  canvas.ForeColor = kGreetingInk;
  canvas.FontName = line.font.name;
  canvas.FontSize = line.font.sizePoints;
  canvas.FontBold = line.font.bold;
  canvas.CurrentX = 10;
  canvas.CurrentY = 10;
  canvas.Print(name);

  Drawn drawn;
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
  const std::uint32_t paper = PixelOf(kPaper), ink = PixelOf(kGreetingInk);
  for (int y = 0; y < canvas.Height(); ++y) {
    for (int x = 0; x < canvas.Width(); ++x) {
      const std::uint32_t p = canvas.Pixels()[static_cast<std::size_t>(y) * canvas.Width() + x];
      if (p == paper) continue;
      ++drawn.pixels;
      ++drawn.colours[p];
      if (!InkBlend(p, ink, paper)) ++drawn.ownColour;
      left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  if (drawn.pixels > 0) drawn.boxArea = (right - left + 1) * (bottom - top + 1);
  return drawn;
}

struct EmojiName {
  const char* what;
  std::string name;
};

// Each emoji alone as a name: drawn (not left out), not one colour filling
// its box, and in colours of its own.
TEST(EmojiNames, every_emoji_is_drawn_as_its_picture_in_its_own_colours) {
  const QtTextRenderer text;
  const EmojiName names[] = {
      {"grinning face", "\U0001F600"},
      {"christmas tree", "\U0001F384"},
      {"family", "\U0001F468\u200D\U0001F469\u200D\U0001F467"},
      {"flag of Poland", "\U0001F1F5\U0001F1F1"},
      {"flag of Slovenia", "\U0001F1F8\U0001F1EE"},
      {"flag of Scotland", "\U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F"},
      {"rainbow flag", "\U0001F3F3\uFE0F\u200D\U0001F308"},
      {"keycap one", "1\uFE0F\u20E3"},
      {"keycap hash", "#\uFE0F\u20E3"},
      {"waving hand, medium skin tone", "\U0001F44B\U0001F3FD"},
      {"firefighter, medium skin tone", "\U0001F469\U0001F3FD\u200D\U0001F692"},
      {"Santa, dark skin tone", "\U0001F385\U0001F3FF"},
      {"snowflake, emoji style", "\u2744\uFE0F"},
      {"red heart", "\u2764\uFE0F"},
  };
  for (const EmojiName& n : names) {
    SCOPED_TRACE(n.what);
    const Drawn drawn = PrintName(n.name, text);
    ASSERT_GT(drawn.pixels, 100) << "not drawn";
    int most = 0;
    for (const auto& [colour, count] : drawn.colours) most = std::max(most, count);
    EXPECT_LT(most, drawn.boxArea * 9 / 10) << "one colour fills the glyph's box";
    EXPECT_GE(drawn.colours.size(), 8u) << "too few colours for a picture";
    EXPECT_GT(drawn.ownColour, drawn.pixels / 4) << "drawn in the text's ink, not in its own colours";
  }
}

// A name of text around emoji: the letters in the ink, the emoji in colour,
// one line.
TEST(EmojiNames, letters_keep_the_ink_beside_emoji) {
  const QtTextRenderer text;
  const Drawn letters = PrintName("Anna", text);
  const Drawn mixed = PrintName("Anna \U0001F1F5\U0001F1F1 1\uFE0F\u20E3", text);
  EXPECT_EQ(letters.ownColour, 0) << "letters are drawn in the ink";
  EXPECT_GT(mixed.ownColour, 100);
  EXPECT_GT(mixed.pixels, letters.pixels + 200);
}

}  // namespace
}  // namespace lumigram
