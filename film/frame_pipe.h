// SPDX-License-Identifier: GPL-3.0-or-later
// Frames handed from the painting to an encoder on a thread of its own, a
// few at a time: the painting goes on while a frame is encoded, and no more
// than kFramesInFlight frames are ever held.
#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "film/film_encoder.h"

namespace lumigram {

class FramePipe {
 public:
  static constexpr int kFramesInFlight = 4;

  explicit FramePipe(std::unique_ptr<FilmEncoder> encoder);
  // Without Finish: the frames still queued are dropped and the film is not
  // ended.
  ~FramePipe();
  FramePipe(const FramePipe&) = delete;
  FramePipe& operator=(const FramePipe&) = delete;

  // The frame to fill next; waits while every frame is queued. Throws what the
  // encoder threw.
  Raster& Free();
  // Queues the frame Free gave.
  void Push();
  // Encodes what is queued and ends the film. Throws what the encoder threw.
  void Finish();

 private:
  void Encode();
  void RethrowLocked();

  std::unique_ptr<FilmEncoder> encoder_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::unique_ptr<Raster>> free_;
  std::deque<std::unique_ptr<Raster>> queued_;
  std::unique_ptr<Raster> filling_;
  std::exception_ptr failure_;
  bool closing_ = false, dropping_ = false;
  std::thread thread_;
};

}  // namespace lumigram
