// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/text_renderer_ahead.h"

#include <algorithm>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace lumigram {

AheadTextRenderer::AheadTextRenderer(const TextRenderer& renderer, std::vector<TextLine> lines, SetUp setUp)
    : renderer_(renderer),
      lines_(std::move(lines)),
      drawn_(lines_.size()),
      setUp_(std::move(setUp)),
      thread_([this] { DrawAll(); }) {}

AheadTextRenderer::~AheadTextRenderer() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    finishing_ = true;
  }
  progressed_.notify_all();
  thread_.join();
}

void AheadTextRenderer::DrawAll() {
  std::shared_ptr<void> held;
  if (setUp_) {
    try {
      held = setUp_();
    } catch (...) {
      setUpError_ = std::current_exception();
    }
  }
  for (std::size_t k = 0; k < lines_.size(); ++k) {
    try {
      if (setUpError_) std::rethrow_exception(setUpError_);
      drawn_[k].mask = renderer_.Render(lines_[k].utf8, lines_[k].font);
    } catch (...) {
      drawn_[k].error = std::current_exception();
    }
    const std::lock_guard<std::mutex> lock(mutex_);
    done_ = k + 1;
    progressed_.notify_all();
  }
#ifdef __GLIBC__
  // The font loading's and drawing's freed memory goes back to the system
  // rather than waiting in this thread's heap: less memory for the card.
  malloc_trim(0);
#endif
  if (setUp_) {
    // What the set-up made is let go here, on the thread that made it, once
    // the renderer's owner is done with the text.
    std::unique_lock<std::mutex> lock(mutex_);
    progressed_.wait(lock, [&] { return finishing_; });
    lock.unlock();
    held.reset();
  }
}

void AheadTextRenderer::WaitFor(std::size_t count) const {
  std::unique_lock<std::mutex> lock(mutex_);
  progressed_.wait(lock, [&] { return done_ >= count; });
}

GlyphMask AheadTextRenderer::Render(std::string_view utf8, const FontSpec& font) const {
  const auto line = std::find_if(lines_.begin(), lines_.end(), [&](const TextLine& candidate) {
    return candidate.utf8 == utf8 && candidate.font == font;
  });
  if (line == lines_.end()) {
    // One renderer at a time: the list's thread is finished first.
    WaitFor(lines_.size());
    if (setUpError_) std::rethrow_exception(setUpError_);
    return renderer_.Render(utf8, font);
  }
  const std::size_t k = static_cast<std::size_t>(line - lines_.begin());
  WaitFor(k + 1);
  if (drawn_[k].error) std::rethrow_exception(drawn_[k].error);
  return drawn_[k].mask;
}

}  // namespace lumigram
