// SPDX-License-Identifier: GPL-3.0-or-later
// The MP4 encoder module: OpenMp4Encoder behind the C face of mp4_module.h.
#include "film/mp4_module.h"

#include <cstring>
#include <exception>
#include <memory>
#include <string>

#include "film/mp4_encoder.h"
#include "platform/files/picture_files.h"

// Holds a C++ encoder behind an opaque pointer, so that callers need only C functions. Open, add
// and finish run their work inside Guarded, which catches exceptions and leaves a result code and
// the words in the caller's buffer. The handle from open serves add and finish until close deletes
// it, and the encoder with it.
struct LumigramMp4 {
  std::unique_ptr<lumigram::FilmEncoder> encoder;
};

namespace {

// Longer words are cut: a buffer of 512 takes 511 characters and the ending zero, which strncpy
// would not add by itself. Size 0 must return early, as size - 1 would wrap around.
void Say(const std::string &words, char *error, std::size_t size) {
  if (size == 0)
    return;
  std::strncpy(error, words.c_str(), size - 1);
  error[size - 1] = '\0';
}

// Runs call, turning what it throws into a result and its words.
template <typename Call>
int Guarded(Call &&call, char *error, std::size_t size) {
  try {
    call();
    return kLumigramMp4Done;
  } catch (const lumigram::FileError &failure) {
    // Only the reason crosses; the loader adds the file's path again when it builds its own
    // FileError.
    Say(failure.reason(), error, size);
    return kLumigramMp4FileFailed;
  } catch (const std::exception &failure) {
    Say(failure.what(), error, size);
    return kLumigramMp4FilmFailed;
  }
}

} // namespace

extern "C" {

int lumigram_mp4_open(const char *file, int width, int height, int fps,
                      int threads, LumigramMp4 **film, char *error,
                      std::size_t errorSize) {
  return Guarded(
      [&] {
        // Held by a unique_ptr until the encoder is open, so a throw frees it and leaves *film
        // untouched.
        auto opened = std::make_unique<LumigramMp4>();
        opened->encoder = lumigram::OpenMp4Encoder(
            file, lumigram::FilmShape{width, height, fps, threads});
        *film = opened.release();
      },
      error, errorSize);
}

int lumigram_mp4_add(LumigramMp4 *film, const std::uint32_t *pixels, int width,
                     int height, char *error, std::size_t errorSize) {
  return Guarded(
      [&] {
        lumigram::Raster frame;
        frame.width = width;
        frame.height = height;
        frame.pixels.assign(pixels,
                            pixels + static_cast<std::size_t>(width) * height);
        film->encoder->Add(frame);
      },
      error, errorSize);
}

int lumigram_mp4_finish(LumigramMp4 *film, char *error, std::size_t errorSize) {
  return Guarded([&] { film->encoder->Finish(); }, error, errorSize);
}

void lumigram_mp4_close(LumigramMp4 *film) { delete film; }
}
