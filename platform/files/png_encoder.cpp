// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files/png_encoder.h"

#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <memory>
#include <new>
#include <stdexcept>
#include <string_view>
#include <thread>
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

std::size_t RowBytes(const Raster& image) { return 1 + static_cast<std::size_t>(image.width) * kBytesPerPixel; }

// Rows [first, last) as PNG scanlines, one after another from out: a filter
// byte, then R, G, B of each pixel less those of the pixel to its left (0 left
// of the first), modulo 256.
void SubFilterRows(const Raster& image, int first, int last, std::uint8_t* out) {
  for (int y = first; y < last; ++y) {
    const std::uint32_t* src = image.pixels.data() + static_cast<std::size_t>(y) * image.width;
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
}

std::vector<std::uint8_t> SubFilteredRows(const Raster& image) {
  std::vector<std::uint8_t> rows(RowBytes(image) * static_cast<std::size_t>(image.height));
  SubFilterRows(image, 0, image.height, rows.data());
  return rows;
}

// What a deflate stream may refer back to: the 32 KiB before a group.
constexpr std::size_t kWindow = 32768;

struct Group {
  int first = 0, last = 0;     // its rows
  std::string deflated;        // raw deflate, ending on a byte boundary (the last group: the final block)
  std::uint32_t adler = 1;     // of its filtered rows
  std::exception_ptr error;
};

// Filters and deflates group g into its place in rows, primed with the rows
// before it.
void DeflateGroup(const Raster& image, std::uint8_t* rows, Group& g, bool last) {
  const std::size_t rowBytes = RowBytes(image);
  std::uint8_t* const begin = rows + rowBytes * static_cast<std::size_t>(g.first);
  SubFilterRows(image, g.first, g.last, begin);
  const std::size_t size = rowBytes * static_cast<std::size_t>(g.last - g.first);
  g.adler = static_cast<std::uint32_t>(adler32_z(1, begin, size));
  z_stream z{};
  if (deflateInit2(&z, kCompressionLevel, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) throw std::bad_alloc();
  const std::unique_ptr<z_stream, int (*)(z_stream*)> owner(&z, deflateEnd);
  if (g.first > 0) {
    // The rows before it, which the group before fills meanwhile: this group
    // filters its own copy of them from the same pixels.
    const std::size_t before = std::min(kWindow, rowBytes * static_cast<std::size_t>(g.first));
    const int firstBefore = g.first - static_cast<int>((before + rowBytes - 1) / rowBytes);
    std::vector<std::uint8_t> primed(rowBytes * static_cast<std::size_t>(g.first - firstBefore));
    SubFilterRows(image, firstBefore, g.first, primed.data());
    deflateSetDictionary(&z, primed.data() + primed.size() - before, static_cast<uInt>(before));
  }
  g.deflated.resize(deflateBound(&z, size) + 16);
  z.next_in = begin;
  z.avail_in = static_cast<uInt>(size);
  z.next_out = reinterpret_cast<Bytef*>(g.deflated.data());
  z.avail_out = static_cast<uInt>(g.deflated.size());
  const int status = deflate(&z, last ? Z_FINISH : Z_SYNC_FLUSH);
  if (status != (last ? Z_STREAM_END : Z_OK) || z.avail_in != 0) throw std::length_error("a row group did not deflate");
  g.deflated.resize(g.deflated.size() - z.avail_out);
}

// The zlib stream of the filtered rows, deflated in groups on threads.
std::string DeflatedInGroups(const Raster& image, int threads) {
  std::vector<std::uint8_t> rows(RowBytes(image) * static_cast<std::size_t>(image.height));
  const int count = std::min(threads, image.height);
  std::vector<Group> groups(static_cast<std::size_t>(count));
  for (int k = 0; k < count; ++k) {
    groups[k].first = static_cast<int>(static_cast<long long>(image.height) * k / count);
    groups[k].last = static_cast<int>(static_cast<long long>(image.height) * (k + 1) / count);
  }
  auto run = [&](int k) {
    try {
      DeflateGroup(image, rows.data(), groups[k], k + 1 == count);
    } catch (...) {
      groups[k].error = std::current_exception();
    }
  };
  std::vector<std::thread> helpers;
  for (int k = 1; k < count; ++k) helpers.emplace_back(run, k);
  run(0);
  for (std::thread& t : helpers) t.join();

  std::string stream("\x78\x01", 2);  // deflate, 32 KiB window, level "fastest"
  std::uint32_t adler = 1;
  for (const Group& g : groups) {
    if (g.error) std::rethrow_exception(g.error);
    stream += g.deflated;
    const std::size_t size = RowBytes(image) * static_cast<std::size_t>(g.last - g.first);
    adler = static_cast<std::uint32_t>(adler32_combine(adler, g.adler, static_cast<z_off_t>(size)));
  }
  AppendBigEndian(stream, adler);
  return stream;
}

}  // namespace

std::string EncodePng(const Raster& image, int threads) {
  if (image.width <= 0 || image.height <= 0 ||
      image.pixels.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height)) {
    throw std::invalid_argument("a PNG needs an image of at least one pixel");
  }
  const bool inGroups =
      threads > 1 && static_cast<long long>(image.width) * image.height > kPngPixelsForThreads;
  std::string png;
  png.append(kSignature);

  std::size_t chunk = OpenChunk(png, "IHDR");
  AppendBigEndian(png, static_cast<std::uint32_t>(image.width));
  AppendBigEndian(png, static_cast<std::uint32_t>(image.height));
  // Bit depth 8, colour type 2 (RGB), deflate, adaptive filtering, no interlace.
  png.append({'\x08', '\x02', '\x00', '\x00', '\x00'});
  CloseChunk(png, chunk);

  chunk = OpenChunk(png, "IDAT");
  const std::size_t dataStart = png.size();
  if (inGroups) {
    png += DeflatedInGroups(image, threads);
  } else {
    const std::unique_ptr<libdeflate_compressor, CompressorDeleter> compressor(
        libdeflate_alloc_compressor(kCompressionLevel));
    if (!compressor) throw std::bad_alloc();
    const std::vector<std::uint8_t> rows = SubFilteredRows(image);
    const std::size_t bound = libdeflate_zlib_compress_bound(compressor.get(), rows.size());
    png.reserve(dataStart + bound + 24);
    png.resize(dataStart + bound);
    const std::size_t compressed =
        libdeflate_zlib_compress(compressor.get(), rows.data(), rows.size(), png.data() + dataStart, bound);
    if (compressed == 0) throw std::length_error("the image is too large for one PNG chunk");
    png.resize(dataStart + compressed);
  }
  // A chunk holds less than 2 GiB.
  if (png.size() - dataStart > kMaxChunkData) throw std::length_error("the image is too large for one PNG chunk");
  CloseChunk(png, chunk);

  CloseChunk(png, OpenChunk(png, "IEND"));
  return png;
}

}  // namespace lumigram
