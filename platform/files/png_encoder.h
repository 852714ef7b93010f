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
#pragma once

#include <string>

#include "platform/canvas/canvas.h"

namespace lumigram {

// The bytes of image as a PNG file. Throws std::invalid_argument for an image
// without pixels (PNG has no empty image), std::length_error for one whose
// compressed pixels pass the 2 GiB a chunk holds, std::bad_alloc when memory
// runs out.
std::string EncodePng(const Raster& image);

}  // namespace lumigram
