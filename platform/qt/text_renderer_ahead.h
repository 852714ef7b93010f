// SPDX-License-Identifier: GPL-3.0-or-later
// Text drawing started ahead of its use: a host that knows which lines a card
// will print has them drawn on a thread of their own while the card paints.
#pragma once

#include <condition_variable>
#include <exception>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/canvas/canvas.h"

namespace lumigram {

// Draws the given lines, in order, through another renderer on a thread of
// its own, starting at construction. Render of one of them waits for its mask
// (the first moments of the other renderer, such as loading the fonts, go on
// meanwhile); any other text is drawn on the calling thread once the list is
// done. The masks are the other renderer's own.
class AheadTextRenderer : public TextRenderer {
 public:
  AheadTextRenderer(const TextRenderer& renderer, std::vector<TextLine> lines);
  ~AheadTextRenderer() override;  // waits for the thread
  AheadTextRenderer(const AheadTextRenderer&) = delete;
  AheadTextRenderer& operator=(const AheadTextRenderer&) = delete;

  GlyphMask Render(std::string_view utf8, const FontSpec& font) const override;

 private:
  struct Drawn {
    GlyphMask mask;
    std::exception_ptr error;  // what the other renderer threw instead
  };

  void DrawAll();
  // Waits until the first `count` lines are drawn.
  void WaitFor(std::size_t count) const;

  const TextRenderer& renderer_;
  const std::vector<TextLine> lines_;
  std::vector<Drawn> drawn_;
  mutable std::mutex mutex_;
  mutable std::condition_variable progressed_;
  std::size_t done_ = 0;  // lines drawn so far, guarded by mutex_
  std::thread thread_;
};

}  // namespace lumigram
