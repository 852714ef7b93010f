// SPDX-License-Identifier: GPL-3.0-or-later
// A text renderer that keeps what it drew: for a host that paints card after
// card, whose cards share lines (the greeting's line, the working notice, a
// signature), each drawn once.
#pragma once

#include <cstddef>
#include <deque>
#include <mutex>
#include <string_view>
#include <utility>

#include "platform/canvas/canvas.h"

namespace lumigram {

// Draws through drawer the lines it has not drawn lately; the last
// kRememberedLines it drew are given again as they were. Safe to call from
// several threads.
class RememberingTextRenderer : public TextRenderer {
 public:
  static constexpr std::size_t kRememberedLines = 16;

  explicit RememberingTextRenderer(const TextRenderer& drawer) : drawer_(drawer) {}
  GlyphMask Render(std::string_view utf8, const FontSpec& font) const override;

 private:
  const TextRenderer& drawer_;
  mutable std::mutex mutex_;
  mutable std::deque<std::pair<TextLine, GlyphMask>> kept_;  // the newest first
};

}  // namespace lumigram
