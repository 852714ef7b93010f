// SPDX-License-Identifier: GPL-3.0-or-later
// PNG encoding of a raster, in memory: plain C++ over libdeflate, no Qt, no
// files.
//
// The file is 8-bit truecolour (RGB, no alpha), not interlaced, and holds
// three chunks: IHDR, one IDAT, IEND. Every row is Sub-filtered (each byte
// less the same channel of the pixel to its left) and the rows are deflated
// by libdeflate at level 1: a card encodes in a few milliseconds into a file
// about the size zlib's default level gives. Any PNG reader decodes it back
// to exactly the raster's pixels.
//
// A large image (over kPngPixelsForThreads pixels) given more than one thread
// is filtered and deflated in groups of rows, one group per thread, by zlib at
// level 1: each group primed with the 32 KiB of rows before it and ended on a
// byte boundary (a sync flush), so the groups follow one another as one
// deflate stream, their checksums combined into the stream's. The file's
// bytes then depend on the number of threads; its pixels never do.
#pragma once

#include <string>

#include "platform/canvas/canvas.h"

namespace lumigram {

// The bytes of image as a PNG file. Throws std::invalid_argument for an image
// without pixels (PNG has no empty image), std::length_error for one whose
// compressed pixels pass the 2 GiB a chunk holds, std::bad_alloc when memory
// runs out.
std::string EncodePng(const Raster& image, int threads = 1);

// Images up to this size are encoded on one thread whatever threads says:
// the card at 1x (480,000 pixels) among them.
inline constexpr long long kPngPixelsForThreads = 2'000'000;

}  // namespace lumigram
