// SPDX-License-Identifier: GPL-3.0-or-later
// The renderer that draws a card's lines ahead: whatever it is asked, in any
// order, listed or not, asked twice or on another thread, it gives the masks
// of the renderer it draws through; what that renderer throws reaches the
// caller of the line.
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <set>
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

TEST(AheadTextRenderer, its_set_up_runs_on_its_thread_first_and_is_let_go_there_last) {
  // Notes where and when the set-up, the lines and the set-up's end come.
  struct Journal {
    std::mutex mutex;
    std::vector<std::string> events;
    std::set<std::thread::id> threads;
    void Note(std::string event) {
      const std::lock_guard<std::mutex> lock(mutex);
      events.push_back(std::move(event));
      threads.insert(std::this_thread::get_id());
    }
  } journal;
  class Noting : public TextRenderer {
   public:
    explicit Noting(Journal& journal) : journal_(journal) {}
    GlyphMask Render(std::string_view utf8, const FontSpec&) const override {
      journal_.Note(std::string(utf8));
      return {};
    }

   private:
    Journal& journal_;
  } renderer(journal);
  {
    const AheadTextRenderer ahead(renderer, {{"a", {}}, {"b", {}}}, [&] {
      journal.Note("set up");
      return std::shared_ptr<void>(nullptr, [&](void*) { journal.Note("let go"); });
    });
    ahead.Render("b", {});
    const std::lock_guard<std::mutex> lock(journal.mutex);
    EXPECT_EQ(journal.events, (std::vector<std::string>{"set up", "a", "b"}));  // held while the owner draws
  }
  EXPECT_EQ(journal.events, (std::vector<std::string>{"set up", "a", "b", "let go"}));
  EXPECT_EQ(journal.threads.size(), 1u);
  EXPECT_EQ(journal.threads.count(std::this_thread::get_id()), 0u);

  // A set-up that fails: every line, listed or not, throws its error.
  const AheadTextRenderer failed(renderer, {{"a", {}}}, []() -> std::shared_ptr<void> {
    throw std::runtime_error("no display");
  });
  EXPECT_THROW(failed.Render("a", {}), std::runtime_error);
  EXPECT_THROW(failed.Render("other", {}), std::runtime_error);
}

}  // namespace
}  // namespace lumigram
