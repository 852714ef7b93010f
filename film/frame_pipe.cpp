// SPDX-License-Identifier: GPL-3.0-or-later
#include "film/frame_pipe.h"

namespace lumigram {

FramePipe::FramePipe(std::unique_ptr<FilmEncoder> encoder) : encoder_(std::move(encoder)) {
  for (int k = 0; k < kFramesInFlight; ++k) free_.push_back(std::make_unique<Raster>());
  // Started last, since Encode uses the encoder and the frames at once.
  thread_ = std::thread(&FramePipe::Encode, this);
}

FramePipe::~FramePipe() {
  {
    const std::lock_guard lock(mutex_);
    // closing_ wakes the thread; dropping_ makes it return even with frames queued.
    closing_ = dropping_ = true;
  }
  changed_.notify_all();
  if (thread_.joinable()) thread_.join();
}

Raster& FramePipe::Free() {
  std::unique_lock lock(mutex_);
  // A failure must end the wait too, as the encoder thread has then stopped and will return no
  // more frames.
  changed_.wait(lock, [this] { return !free_.empty() || failure_; });
  RethrowLocked();
  filling_ = std::move(free_.back());
  free_.pop_back();
  return *filling_;
}

void FramePipe::Push() {
  {
    const std::lock_guard lock(mutex_);
    queued_.push_back(std::move(filling_));
  }
  changed_.notify_all();
}

void FramePipe::Finish() {
  {
    const std::lock_guard lock(mutex_);
    closing_ = true;
  }
  changed_.notify_all();
  thread_.join();
  const std::lock_guard lock(mutex_);
  RethrowLocked();
  // Runs on the caller's thread, but only after the join, so it never overlaps an Add.
  encoder_->Finish();
}

void FramePipe::Encode() {
  for (;;) {
    std::unique_ptr<Raster> frame;
    {
      std::unique_lock lock(mutex_);
      changed_.wait(lock, [this] { return !queued_.empty() || closing_; });
      // With closing_ alone the queue is emptied first, which is how Finish gets the remaining
      // frames encoded.
      if (dropping_ || queued_.empty()) return;
      frame = std::move(queued_.front());
      queued_.pop_front();
    }
    try {
      // Encoded without the lock, so Free and Push can go on meanwhile.
      encoder_->Add(*frame);
    } catch (...) {
      const std::lock_guard lock(mutex_);
      failure_ = std::current_exception();
      changed_.notify_all();
      return;
    }
    {
      const std::lock_guard lock(mutex_);
      free_.push_back(std::move(frame));
    }
    changed_.notify_all();
  }
}

void FramePipe::RethrowLocked() {
  if (failure_) std::rethrow_exception(failure_);
}

}  // namespace lumigram
