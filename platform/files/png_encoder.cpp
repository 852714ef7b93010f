// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files/png_encoder.h"

#include <libdeflate.h>

#include <cstdint>
#include <memory>
#include <new>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace lumigram {

namespace {

constexpr std::string_view kSignature{"\x89PNG\r\n\x1a\n", 8};
constexpr int kCompressionLevel = 1;  // libdeflate's fastest
constexpr std::uint8_t kSubFilter = 1;
constexpr int kBytesPerPixel = 3;
constexpr std::size_t kMaxChunkData = 0x7fffffff;

struct CompressorDeleter {
  void operator()(libdeflate_compressor* c) const { libdeflate_free_compressor(c); }
};

void AppendBigEndian(std::string& out, std::uint32_t v) {
  const char bytes[4] = {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                         static_cast<char>(v)};
  out.append(bytes, 4);
}

// Starts a chunk at the end of out: room for its length, then its type. The
// caller appends the data; returns where the chunk starts.
std::size_t OpenChunk(std::string& out, std::string_view type) {
  const std::size_t start = out.size();
  out.append(4, '\0');
  out.append(type);
  return start;
}

// Ends the chunk that starts at start: fills in its length and appends the
// CRC of its type and data.
void CloseChunk(std::string& out, std::size_t start) {
  const std::size_t dataLength = out.size() - start - 8;
  const std::uint32_t crc = libdeflate_crc32(0, out.data() + start + 4, dataLength + 4);
  AppendBigEndian(out, crc);
  for (int k = 0; k < 4; ++k) out[start + k] = static_cast<char>(dataLength >> (24 - 8 * k));
}

// The rows as PNG scanlines: a filter byte, then R, G, B of each pixel less
// those of the pixel to its left (0 left of the first), modulo 256.
std::vector<std::uint8_t> SubFilteredRows(const Raster& image) {
  const std::size_t rowBytes = 1 + static_cast<std::size_t>(image.width) * kBytesPerPixel;
  std::vector<std::uint8_t> rows(rowBytes * static_cast<std::size_t>(image.height));
  for (int y = 0; y < image.height; ++y) {
    const std::uint32_t* src = image.pixels.data() + static_cast<std::size_t>(y) * image.width;
    std::uint8_t* out = rows.data() + rowBytes * static_cast<std::size_t>(y);
    *out++ = kSubFilter;
    std::uint32_t left = 0;
    for (int x = 0; x < image.width; ++x) {
      const std::uint32_t c = src[x];  // 0x00BBGGRR
      out[0] = static_cast<std::uint8_t>(c - left);
      out[1] = static_cast<std::uint8_t>((c >> 8) - (left >> 8));
      out[2] = static_cast<std::uint8_t>((c >> 16) - (left >> 16));
      out += kBytesPerPixel;
      left = c;
    }
  }
  return rows;
}

}  // namespace

std::string EncodePng(const Raster& image) {
  if (image.width <= 0 || image.height <= 0 ||
      image.pixels.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height)) {
    throw std::invalid_argument("a PNG needs an image of at least one pixel");
  }
  const std::unique_ptr<libdeflate_compressor, CompressorDeleter> compressor(
      libdeflate_alloc_compressor(kCompressionLevel));
  if (!compressor) throw std::bad_alloc();
  const std::vector<std::uint8_t> rows = SubFilteredRows(image);
  const std::size_t bound = libdeflate_zlib_compress_bound(compressor.get(), rows.size());

  std::string png;
  png.reserve(kSignature.size() + 25 + 12 + bound + 12);
  png.append(kSignature);

  std::size_t chunk = OpenChunk(png, "IHDR");
  AppendBigEndian(png, static_cast<std::uint32_t>(image.width));
  AppendBigEndian(png, static_cast<std::uint32_t>(image.height));
  // Bit depth 8, colour type 2 (RGB), deflate, adaptive filtering, no interlace.
  png.append({'\x08', '\x02', '\x00', '\x00', '\x00'});
  CloseChunk(png, chunk);

  chunk = OpenChunk(png, "IDAT");
  const std::size_t dataStart = png.size();
  png.resize(dataStart + bound);
  const std::size_t compressed =
      libdeflate_zlib_compress(compressor.get(), rows.data(), rows.size(), png.data() + dataStart, bound);
  // A chunk holds less than 2 GiB; 0 means the bound was too small.
  if (compressed == 0 || compressed > kMaxChunkData) throw std::length_error("the image is too large for one PNG chunk");
  png.resize(dataStart + compressed);
  CloseChunk(png, chunk);

  CloseChunk(png, OpenChunk(png, "IEND"));
  return png;
}

}  // namespace lumigram
