// SPDX-License-Identifier: GPL-3.0-or-later
// The remembering text renderer: a line drawn once is given again as Qt drew
// it, and any difference of text or font draws anew.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "platform/canvas/remembered_text.h"
#include "platform/qt/text_renderer_qt.h"

namespace lumigram {
namespace {

// Qt's renderer, counting the lines it is asked to draw.
class CountingRenderer : public TextRenderer {
 public:
  GlyphMask Render(std::string_view utf8, const FontSpec& font) const override {
    // The count goes up before Qt draws, so each call that reaches this renderer is seen, while a
    // line given from memory leaves the count alone.
    ++drawn;
    return qt.Render(utf8, font);
  }
  // Public so that the tests can get the expected masks straight from Qt without raising the
  // count.
  QtTextRenderer qt;
  // Mutable because Render is const, atomic because the threads test calls Render from several
  // threads at once.
  mutable std::atomic<int> drawn{0};
};

bool operator==(const GlyphMask& a, const GlyphMask& b) {
  return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height &&
         a.coverage == b.coverage && a.colours == b.colours && a.lineHeight == b.lineHeight;
}

TEST(RememberedText, a_line_is_drawn_once_and_any_other_text_or_font_anew) {
  CountingRenderer counting;
  const RememberingTextRenderer remembering(counting);
  const FontSpec font{"DejaVu Sans", 14, false, 1};
  const GlyphMask first = remembering.Render("Merry Christmas", font);
  EXPECT_TRUE(remembering.Render("Merry Christmas", font) == first);
  EXPECT_TRUE(first == counting.qt.Render("Merry Christmas", font));
  // Two lines asked for, one drawn: the direct call to counting.qt above goes past the counter.
  EXPECT_EQ(counting.drawn, 1);

  // Each entry differs from font in one field alone, so a memory that left that field out of its
  // comparison would give back the first mask or miss a draw in the count below.
  const FontSpec others[] = {{"DejaVu Serif", 14, false, 1}, {"DejaVu Sans", 15, false, 1},
                             {"DejaVu Sans", 14, true, 1}, {"DejaVu Sans", 14, false, 2}};
  for (const FontSpec& other : others) {
    EXPECT_TRUE(remembering.Render("Merry Christmas", other) == counting.qt.Render("Merry Christmas", other));
  }
  EXPECT_TRUE(remembering.Render("Merry Christmas!", font) == counting.qt.Render("Merry Christmas!", font));
  // One first draw, four for the other fonts and one for the longer text: 1 + 4 + 1 = 6.
  EXPECT_EQ(counting.drawn, 6);

  // Forgotten once as many other lines have come since.
  for (std::size_t k = 0; k < RememberingTextRenderer::kRememberedLines; ++k) {
    // The number makes every line a new one, so the loop brings in kRememberedLines lines that
    // were not there before.
    remembering.Render("line " + std::to_string(k), font);
  }
  const int before = counting.drawn;
  EXPECT_TRUE(remembering.Render("Merry Christmas", font) == first);
  // Exactly one more draw shows that the line had been dropped, while the check above shows that
  // the new mask is the same as the old.
  EXPECT_EQ(counting.drawn, before + 1);
}

TEST(RememberedText, threads_drawing_the_same_lines_get_qts_masks) {
  CountingRenderer counting;
  const RememberingTextRenderer remembering(counting);
  const FontSpec font{"DejaVu Sans", 12, false, 1};
  const std::vector<std::string> lines = {"Mary", "Merry Christmas and a Happy New Year 2027", "John"};
  std::vector<GlyphMask> expected;
  for (const std::string& line : lines) expected.push_back(counting.qt.Render(line, font));
  std::atomic<int> wrong{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&] {
      for (int round = 0; round < 5; ++round) {
        for (std::size_t k = 0; k < lines.size(); ++k) {
          // The threads only count mismatches; the one check is made after they are joined.
          if (!(remembering.Render(lines[k], font) == expected[k])) ++wrong;
        }
      }
    });
  }
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(wrong, 0);
  // The threads ask for 4 * 5 * 3 = 60 lines; up to 12 draws are allowed, since threads may miss
  // the same line at the same moment.
  EXPECT_LE(counting.drawn, 4 * 3) << "each thread draws a line at most once";
}

}  // namespace
}  // namespace lumigram
