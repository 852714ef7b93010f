// SPDX-License-Identifier: GPL-3.0-or-later
// Text drawing started ahead of its use: a host that knows which lines a card
// will print has them drawn on a thread of their own while the card paints.
#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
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
//
// A set-up, where given, runs on that thread before the first line (a host
// that needs an application object for its fonts makes it there, while the
// card paints); what it returns is held, and let go on that thread, until the
// renderer is destroyed.
class AheadTextRenderer : public TextRenderer {
 public:
  using SetUp = std::function<std::shared_ptr<void>()>;
  AheadTextRenderer(const TextRenderer& renderer, std::vector<TextLine> lines, SetUp setUp = {});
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
  bool finishing_ = false;  // the renderer is being destroyed, guarded by mutex_
  const SetUp setUp_;
  std::exception_ptr setUpError_;  // what the set-up threw: every line throws it
  std::thread thread_;
};

}  // namespace lumigram
