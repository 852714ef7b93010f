// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files/bmp_encoder.h"

#include <limits>
#include <stdexcept>

namespace lumigram {

namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kDotsPerMetre = 3780;  // 96 dpi

// Shifting takes the bytes from the value itself, so the output is the same whatever the host's
// byte order: 3780 (0x0EC4) in four bytes goes out as C4 0E 00 00. Bits above the requested bytes
// are dropped.
void AppendLittleEndian(std::string& out, std::uint32_t value, int bytes) {
  for (int k = 0; k < bytes; ++k) out.push_back(static_cast<char>((value >> (8 * k)) & 0xff));
}

}  // namespace

std::string EncodeBmp(const Raster& image) {
  // The signs are tested before the casts, which would turn a negative side into a huge size. The
  // pixel count must match exactly, as the row pointers below rely on it to stay inside pixels.
  if (image.width <= 0 || image.height <= 0 ||
      image.pixels.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height)) {
    throw std::invalid_argument("a bitmap needs an image of at least one pixel");
  }
  // Integer division rounds three bytes a pixel up to a multiple of four: width 5 needs 15 bytes
  // and gets 16, width 4 needs 12 and stays at 12.
  const std::size_t rowBytes = (static_cast<std::size_t>(image.width) * 3 + 3) / 4 * 4;
  const std::size_t pixelBytes = rowBytes * static_cast<std::size_t>(image.height);
  const std::size_t offset = kFileHeaderSize + kInfoHeaderSize;
  // The header stores sizes in 32 bits. Taking offset from the limit, rather than adding it to
  // pixelBytes, keeps the test itself from overflowing.
  if (pixelBytes > std::numeric_limits<std::uint32_t>::max() - offset) {
    throw std::length_error("the image is too large for a bitmap file");
  }
  std::string bmp;
  bmp.reserve(offset + pixelBytes);
  bmp.append("BM");
  AppendLittleEndian(bmp, static_cast<std::uint32_t>(offset + pixelBytes), 4);
  AppendLittleEndian(bmp, 0, 4);  // reserved
  AppendLittleEndian(bmp, static_cast<std::uint32_t>(offset), 4);
  AppendLittleEndian(bmp, kInfoHeaderSize, 4);
  AppendLittleEndian(bmp, static_cast<std::uint32_t>(image.width), 4);
  AppendLittleEndian(bmp, static_cast<std::uint32_t>(image.height), 4);  // positive: bottom up
  AppendLittleEndian(bmp, 1, 2);   // planes
  AppendLittleEndian(bmp, 24, 2);  // bits a pixel
  AppendLittleEndian(bmp, 0, 4);   // no compression
  AppendLittleEndian(bmp, static_cast<std::uint32_t>(pixelBytes), 4);
  AppendLittleEndian(bmp, kDotsPerMetre, 4);
  AppendLittleEndian(bmp, kDotsPerMetre, 4);
  AppendLittleEndian(bmp, 0, 4);  // colours used
  AppendLittleEndian(bmp, 0, 4);  // important colours
  const std::size_t padding = rowBytes - static_cast<std::size_t>(image.width) * 3;
  // The last raster row goes first, to agree with the positive height in the header.
  for (int y = image.height - 1; y >= 0; --y) {
    const std::uint32_t* row = image.pixels.data() + static_cast<std::size_t>(y) * image.width;
    for (int x = 0; x < image.width; ++x) {
      const std::uint32_t c = row[x];  // 0x00BBGGRR
      // Blue comes first in the file: 0x00112233 is written as 11 22 33. The top byte is dropped.
      const char bgr[3] = {static_cast<char>((c >> 16) & 0xff), static_cast<char>((c >> 8) & 0xff),
                           static_cast<char>(c & 0xff)};
      bmp.append(bgr, 3);
    }
    bmp.append(padding, '\0');
  }
  return bmp;
}

}  // namespace lumigram
