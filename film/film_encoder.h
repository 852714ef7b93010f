// SPDX-License-Identifier: GPL-3.0-or-later
// Film encoders: frames in, a film file out. One implementation per format,
// each on the kept library for it (FFmpeg with libx264, libwebp's animation
// encoder).
#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "film/film_format.h"
#include "platform/canvas/canvas.h"

namespace lumigram {

// The encoder library failed (not a file problem): what() says what failed.
class FilmError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct FilmShape {
  int width = 0, height = 0;  // even, for yuv420p
  int fps = 30;
  int threads = 0;  // the encoder's threads; 0: as many as make it faster
};

class FilmEncoder {
 public:
  virtual ~FilmEncoder() = default;
  // Adds the next frame: shape's width x height, one frame time long.
  virtual void Add(const Raster& frame) = 0;
  // Ends the film and writes what is left to the file. Throws FilmError, or
  // FileError naming the file.
  virtual void Finish() = 0;
};

// An encoder of format writing to file (an existing empty file it may
// replace). Throws FilmError when the encoder cannot be set up, FileError when
// the file cannot be opened.
std::unique_ptr<FilmEncoder> OpenFilmEncoder(FilmFormat format, const std::filesystem::path& file,
                                             const FilmShape& shape);

}  // namespace lumigram
