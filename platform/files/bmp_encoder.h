// SPDX-License-Identifier: GPL-3.0-or-later
// Windows bitmap encoding of a raster, in memory: plain C++, no files.
//
// The file is a 24-bit bitmap (BITMAPINFOHEADER, no compression, rows bottom
// up, each padded to four bytes) at 96 dpi: the bytes Qt's bitmap writer gives
// for the same raster, without loading Qt's image plugins. A bitmap keeps
// each pixel's red, green and blue; the raster's top byte is not kept.
#pragma once

#include <cstdint>
#include <string>

#include "platform/canvas/canvas.h"

namespace lumigram {

// The colour a pixel has once written to a bitmap and read back.
inline constexpr std::uint32_t kBitmapColourBits = 0x00ffffff;

// The bytes of image as a bitmap file. Throws std::invalid_argument for an
// image without pixels, std::length_error for one too large for the format.
std::string EncodeBmp(const Raster& image);

}  // namespace lumigram
