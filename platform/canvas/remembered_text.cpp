// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/canvas/remembered_text.h"

#include <algorithm>
#include <string>

namespace lumigram {

// Returns the kept mask when text and font both match, else draws the line and stores a copy at
// the front, locking separately for the search and the insertion.
GlyphMask RememberingTextRenderer::Render(std::string_view utf8, const FontSpec& font) const {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    const auto kept = std::find_if(kept_.begin(), kept_.end(), [&](const auto& entry) {
      return entry.first.utf8 == utf8 && entry.first.font == font;
    });
    if (kept != kept_.end()) return kept->second;
  }
  // Drawn outside the lock: another thread may draw meanwhile.
  GlyphMask mask = drawer_.Render(utf8, font);
  const std::lock_guard<std::mutex> lock(mutex_);
  kept_.emplace_front(TextLine{std::string(utf8), font}, mask);
  // Drops the line drawn longest ago, even if lately reused: a hit moves nothing forward.
  if (kept_.size() > kRememberedLines) kept_.pop_back();
  return mask;
}

}  // namespace lumigram
