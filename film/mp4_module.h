// SPDX-License-Identifier: GPL-3.0-or-later
// The C face of the MP4 encoder module, liblumigram-mp4.so. FFmpeg's libraries
// take some 60 ms to load, which every start of lumigram and lumigram-card
// would pay; so the MP4 encoder lives in a module of its own that the
// programs load only when they make an MP4 film. Nothing throws across this
// face: each call returns what became of it, and the words of a failure.
#pragma once

#include <cstddef>
#include <cstdint>

// The module shows these four and nothing else.
#define LUMIGRAM_MP4_API __attribute__((visibility("default")))

extern "C" {

struct LumigramMp4;

enum LumigramMp4Result {
  kLumigramMp4Done = 0,
  kLumigramMp4FileFailed = 1, // the film's file: error holds the reason
  kLumigramMp4FilmFailed = 2, // the encoder: error says what failed
};

// Opens an encoder writing the film to file (see OpenMp4Encoder); *film is set
// when it returns kLumigramMp4Done.
LUMIGRAM_MP4_API int lumigram_mp4_open(const char *file, int width, int height,
                                       int fps, int threads, LumigramMp4 **film,
                                       char *error, std::size_t errorSize);
// Adds a frame of width x height packed pixels, row by row.
LUMIGRAM_MP4_API int lumigram_mp4_add(LumigramMp4 *film,
                                      const std::uint32_t *pixels, int width,
                                      int height, char *error,
                                      std::size_t errorSize);
LUMIGRAM_MP4_API int lumigram_mp4_finish(LumigramMp4 *film, char *error,
                                         std::size_t errorSize);
LUMIGRAM_MP4_API void lumigram_mp4_close(LumigramMp4 *film);
}

// The module's file name, in the programs' module folder.
inline constexpr char kMp4ModuleName[] = "liblumigram-mp4.so";
