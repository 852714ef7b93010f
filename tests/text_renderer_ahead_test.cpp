// SPDX-License-Identifier: GPL-3.0-or-later
// The renderer that draws a card's lines ahead: whatever it is asked, in any
// order, listed or not, asked twice or on another thread, it gives the masks
// of the renderer it draws through; what that renderer throws reaches the
// caller of the line.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "layers/greeting.h"
#include "platform/qt/text_renderer_ahead.h"
#include "platform/qt/text_renderer_qt.h"

namespace lumigram {
namespace {

bool SameMask(const GlyphMask& a, const GlyphMask& b) {
  return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height &&
         a.lineHeight == b.lineHeight && a.coverage == b.coverage;
}

std::vector<TextLine> CardLines(const std::string& friendName, const std::string& yours) {
  std::vector<TextLine> lines{{"I'm working ...", FontSpec{"", 15, false}}};
  for (PrintedLine& line : GreetingLines(friendName, "Merry Christmas and Happy New Year 2026", yours)) {
    lines.push_back({line.text, line.font});
  }
  return lines;
}

TEST(AheadTextRenderer, gives_the_masks_of_the_renderer_it_draws_through) {
  const QtTextRenderer qt;
  const std::vector<TextLine> lines = CardLines("Ζωή 李小龙", "Mary 😀");
  // Not listed: another text, a listed text in another size, boldness or font.
  const std::vector<TextLine> unlisted = {{"John", lines[1].font},
                                          {lines[1].utf8, FontSpec{lines[1].font.name, 21, true}},
                                          {lines[1].utf8, FontSpec{lines[1].font.name, 20, false}},
                                          {lines[1].utf8, FontSpec{"DejaVu Sans", 20, true}}};
  const struct {
    const char* name;
    std::vector<TextLine> asked;
  } cases[] = {
      {"in order", lines},
      {"last first", {lines[4], lines[0], lines[3], lines[1], lines[2]}},
      {"twice", {lines[1], lines[1], lines[0], lines[0]}},
      {"unlisted among listed", {unlisted[0], lines[0], unlisted[1], unlisted[2], lines[2], unlisted[3]}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const AheadTextRenderer ahead(qt, lines);
    for (const TextLine& line : c.asked) {
      EXPECT_TRUE(SameMask(ahead.Render(line.utf8, line.font), qt.Render(line.utf8, line.font))) << line.utf8;
    }
  }
}

TEST(AheadTextRenderer, serves_another_thread_and_may_go_unasked) {
  const QtTextRenderer qt;
  const std::vector<TextLine> lines = CardLines("Mary", "John");
  {
    const AheadTextRenderer unasked(qt, lines);  // its thread is waited for
  }
  const AheadTextRenderer ahead(qt, lines);
  GlyphMask fromThread;
  std::thread([&] { fromThread = ahead.Render(lines[2].utf8, lines[2].font); }).join();
  EXPECT_TRUE(SameMask(fromThread, qt.Render(lines[2].utf8, lines[2].font)));
}

// A renderer that fails on one text: Qt's never throws, so the failure is
// made here.
class FailingOn : public TextRenderer {
 public:
  explicit FailingOn(std::string text) : text_(std::move(text)) {}
  GlyphMask Render(std::string_view utf8, const FontSpec&) const override {
    if (utf8 == text_) throw std::runtime_error("no font for " + text_);
    GlyphMask mask;
    mask.lineHeight = static_cast<int>(utf8.size());
    return mask;
  }

 private:
  std::string text_;
};

TEST(AheadTextRenderer, a_line_that_fails_throws_where_it_is_asked_and_the_others_still_come) {
  const FailingOn renderer("bad");
  const AheadTextRenderer ahead(renderer, {{"good", {}}, {"bad", {}}, {"after", {}}});
  EXPECT_EQ(ahead.Render("after", {}).lineHeight, 5);
  EXPECT_THROW(ahead.Render("bad", {}), std::runtime_error);
  EXPECT_EQ(ahead.Render("good", {}).lineHeight, 4);
  EXPECT_EQ(ahead.Render("other", {}).lineHeight, 5);
}

}  // namespace
}  // namespace lumigram
