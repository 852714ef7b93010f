// SPDX-License-Identifier: GPL-3.0-or-later
// The PNG encoder: every file decodes back to exactly its raster, read by
// Qt's reader (libpng) and by ImageMagick; the file's chunks and rows are as
// the encoder promises; a card's file is no more than 15 % larger than Qt's
// own PNG writer makes it.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QProcess>
#include <QTemporaryDir>

#include <libdeflate.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/qt/image_file.h"
#include "platform/files/png_encoder.h"
#include "platform/qt/qt_image.h"
#include "tests/layer_support.h"

namespace lumigram {
namespace {

// A red F on blue, 6 x 5: flipped rows, swapped channels and row padding all
// show.
Raster RedFOnBlue() {
  // The F has no mirror symmetry either way, and red and blue trade places if the channels are
  // swapped. Six pixels make 18 bytes, not a multiple of 4, so padded rows would shift the
  // picture.
  const char* rows[] = {"......", ".####.", ".#....", ".###..", ".#...."};
  Raster r(6, 5, RGB(0, 0, 255));
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 6; ++x) {
      if (rows[y][x] == '#') r.pixels[static_cast<std::size_t>(y) * 6 + x] = static_cast<std::uint32_t>(RGB(255, 0, 0));
    }
  }
  return r;
}

// Every byte value in every channel, next to every other: the Sub filter
// wraps around in both directions.
Raster Noise(int width, int height) {
  Raster r(width, height, 0);
  std::uint32_t state = 12345;
  for (std::uint32_t& p : r.pixels) {
    // Unsigned arithmetic wraps at 32 bits, and the start value is fixed, so a given size yields
    // the same picture on every call.
    state = state * 1664525u + 1013904223u;
    // The shift drops the low bits, the least random of such a generator, and leaves the top byte
    // 0 as the pixel format wants.
    p = state >> 8;  // 0x00BBGGRR
  }
  return r;
}

const Raster& FinishedCard() {
  static const Raster card = [] {
    testing::StagedCard staged("Mary", "John");
    staged.PaintThrough(StageId::kGreeting);
    return staged.card->Picture6.Image();
  }();
  return card;
}

struct Case {
  const char* name;
  Raster image;
};

// The small sizes are edge cases for the Sub filter: in an image one pixel wide no pixel has a
// left neighbour, so its bytes stay as they are.
std::vector<Case> Cases() {
  return {{"red_f_on_blue_6x5", RedFOnBlue()},     {"one_pixel", Raster(1, 1, RGB(1, 2, 3))},
          {"one_column_1x7", Noise(1, 7)},         {"one_row_301x1", Noise(301, 1)},
          {"noise_257x33", Noise(257, 33)},        {"finished_card_800x600", FinishedCard()}};
}

Raster DecodeWithQt(const std::string& png) {
  QByteArray bytes(png.data(), static_cast<qsizetype>(png.size()));
  QBuffer buffer(&bytes);
  QImageReader reader(&buffer, "PNG");
  // Holds the reader to the PNG format it was given, without guessing another from the content.
  reader.setDecideFormatFromContent(false);
  const QImage image = reader.read();
  EXPECT_FALSE(image.isNull()) << reader.errorString().toStdString();
  return FromQImage(image);
}

// ImageMagick's reading of the file as raw R, G, B bytes.
std::string DecodeWithImageMagick(const std::string& png, const QTemporaryDir& dir) {
  const std::string file = dir.path().toStdString() + "/image.png";
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the other program opens it.
  std::ofstream(file, std::ios::binary) << png;
  QProcess convert;
  // Asks for 8 bits per channel and sends the raw pixels to standard output, in the layout
  // RgbBytes builds: three bytes per pixel, no header and no padding.
  convert.start("convert", {QString::fromStdString(file), "-depth", "8", "rgb:-"});
  EXPECT_TRUE(convert.waitForFinished(60000));
  EXPECT_EQ(convert.exitCode(), 0) << convert.readAllStandardError().toStdString();
  return convert.readAllStandardOutput().toStdString();
}

std::string RgbBytes(const Raster& r) {
  std::string out;
  for (std::uint32_t p : r.pixels) {
    // The lowest byte is red, so pixel 0x00BBGGRR goes out as RR, GG, BB.
    out += static_cast<char>(p & 0xff);
    out += static_cast<char>((p >> 8) & 0xff);
    out += static_cast<char>((p >> 16) & 0xff);
  }
  return out;
}

std::uint32_t BigEndian(const std::string& s, std::size_t at) {
  // The step through unsigned char is needed where char is signed: a byte of 0x80 or more would
  // otherwise extend its sign and spoil the higher bytes.
  return static_cast<std::uint32_t>(static_cast<unsigned char>(s[at])) << 24 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(s[at + 1])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(s[at + 2])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(s[at + 3]));
}

struct Chunk {
  std::string type, data;
};

std::vector<Chunk> Chunks(const std::string& png) {
  std::vector<Chunk> chunks;
  // Starts behind the 8-byte signature. A chunk is 4 bytes of length, 4 of type, the data and 4 of
  // checksum, so 12 bytes are the least that must remain. The checksum is skipped, not verified.
  for (std::size_t at = 8; at + 12 <= png.size();) {
    const std::uint32_t length = BigEndian(png, at);
    chunks.push_back({png.substr(at + 4, 4), png.substr(at + 8, length)});
    at += 12 + length;
  }
  return chunks;
}

TEST(PngEncoder, every_image_decodes_back_to_its_pixels_in_qt_and_imagemagick) {
  QTemporaryDir dir;
  for (const Case& c : Cases()) {
    const std::string png = EncodePng(c.image);
    EXPECT_EQ(DecodeWithQt(png), c.image) << c.name;
    // Compared inside EXPECT_TRUE so that a failure does not print the raw bytes of a whole
    // picture.
    EXPECT_TRUE(DecodeWithImageMagick(png, dir) == RgbBytes(c.image)) << c.name;
  }
}

TEST(PngEncoder, file_is_ihdr_one_idat_iend_rgb8_with_every_row_sub_filtered) {
  for (const Case& c : Cases()) {
    const std::string png = EncodePng(c.image);
    ASSERT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8)) << c.name;
    const std::vector<Chunk> chunks = Chunks(png);
    ASSERT_EQ(chunks.size(), 3u) << c.name;
    EXPECT_EQ(chunks[0].type, "IHDR");
    EXPECT_EQ(chunks[1].type, "IDAT");
    EXPECT_EQ(chunks[2].type, "IEND");
    EXPECT_EQ(chunks[2].data, "");
    const std::string& ihdr = chunks[0].data;
    ASSERT_EQ(ihdr.size(), 13u);
    EXPECT_EQ(BigEndian(ihdr, 0), static_cast<std::uint32_t>(c.image.width)) << c.name;
    EXPECT_EQ(BigEndian(ihdr, 4), static_cast<std::uint32_t>(c.image.height)) << c.name;
    // Bit depth 8, colour type 2 (RGB without alpha), then compression, filter method and
    // interlace all 0. The length 5 is needed because the text would otherwise end at its first
    // zero byte.
    EXPECT_EQ(ihdr.substr(8), std::string("\x08\x02\x00\x00\x00", 5)) << c.name;

    // One filter byte precedes the pixels of each row; a card 800 wide has 2401 bytes per row and
    // 1440600 in all.
    const std::size_t rowBytes = 1 + 3 * static_cast<std::size_t>(c.image.width);
    std::vector<std::uint8_t> rows(rowBytes * c.image.height);
    libdeflate_decompressor* inflater = libdeflate_alloc_decompressor();
    std::size_t got = 0;
    // With a place given for the size, shorter output still counts as success, hence the separate
    // check of got; output too long for the buffer is an error.
    EXPECT_EQ(libdeflate_zlib_decompress(inflater, chunks[1].data.data(), chunks[1].data.size(), rows.data(),
                                         rows.size(), &got),
              LIBDEFLATE_SUCCESS)
        << c.name;
    libdeflate_free_decompressor(inflater);
    EXPECT_EQ(got, rows.size()) << c.name;
    // 1 is the number of the Sub filter in the PNG format.
    for (int y = 0; y < c.image.height; ++y) EXPECT_EQ(rows[rowBytes * y], 1) << c.name << " row " << y;
  }
}

// The finished card three times as large (each pixel a 3 x 3 block), and one
// row more of noise, so that the rows do not split evenly into groups.
Raster LargeCard() {
  const Raster& card = FinishedCard();
  Raster large(3 * card.width, 3 * card.height + 1, 0);
  for (int y = 0; y < 3 * card.height; ++y) {
    for (int x = 0; x < large.width; ++x) {
      large.pixels[static_cast<std::size_t>(y) * large.width + x] =
          card.pixels[static_cast<std::size_t>(y / 3) * card.width + x / 3];
    }
  }
  const Raster noise = Noise(large.width, 1);
  std::copy(noise.pixels.begin(), noise.pixels.end(), large.pixels.end() - large.width);
  return large;
}

// A large image deflated in row groups on threads is one valid zlib stream
// (its checksum is checked) in one IDAT, and decodes back to its pixels in Qt
// and ImageMagick, whatever the number of threads.
TEST(PngEncoder, a_large_image_deflated_in_row_groups_on_threads_decodes_back_to_its_pixels) {
  const Raster large = LargeCard();
  ASSERT_GT(static_cast<long long>(large.width) * large.height, kPngPixelsForThreads);
  const std::string alone = EncodePng(large);
  const std::size_t inTwo = EncodePng(large, 2).size();
  QTemporaryDir dir;
  for (int threads : {2, 5, 16}) {
    SCOPED_TRACE(threads);
    const std::string png = EncodePng(large, threads);
    EXPECT_NE(png, alone);  // the groups' stream, not the one of a single thread
    const std::vector<Chunk> chunks = Chunks(png);
    ASSERT_EQ(chunks.size(), 3u);
    ASSERT_EQ(chunks[1].type, "IDAT");
    const std::size_t rowBytes = 1 + 3 * static_cast<std::size_t>(large.width);
    std::vector<std::uint8_t> rows(rowBytes * large.height);
    libdeflate_decompressor* inflater = libdeflate_alloc_decompressor();
    std::size_t got = 0;
    EXPECT_EQ(libdeflate_zlib_decompress(inflater, chunks[1].data.data(), chunks[1].data.size(), rows.data(),
                                         rows.size(), &got),
              LIBDEFLATE_SUCCESS);
    libdeflate_free_decompressor(inflater);
    EXPECT_EQ(got, rows.size());
    EXPECT_EQ(DecodeWithQt(png), large);
    EXPECT_TRUE(DecodeWithImageMagick(png, dir) == RgbBytes(large));
    // zlib's fastest level makes a little more than libdeflate's; primed with
    // the rows before them, the groups lose next to nothing to the cuts.
    EXPECT_LE(static_cast<double>(png.size()), 1.3 * static_cast<double>(alone.size()));
    EXPECT_LE(static_cast<double>(png.size()), 1.01 * static_cast<double>(inTwo));
  }
  // A card at 1x keeps its single stream, its bytes as before, however many threads.
  EXPECT_EQ(EncodePng(FinishedCard(), 16), EncodePng(FinishedCard()));
}

TEST(PngEncoder, a_card_is_at_most_15_percent_larger_than_qt_writes_it) {
  QByteArray qtPng;
  QBuffer buffer(&qtPng);
  buffer.open(QIODevice::WriteOnly);
  // Converted to three bytes per pixel first, so that Qt stores the same channels as our encoder
  // and the sizes can be compared.
  ASSERT_TRUE(QImageWriter(&buffer, "PNG").write(ToQImage(FinishedCard()).convertToFormat(QImage::Format_RGB888)));
  const std::size_t ours = EncodePng(FinishedCard()).size();
  EXPECT_LE(static_cast<double>(ours), 1.15 * static_cast<double>(qtPng.size()))
      << ours << " bytes against Qt's " << qtPng.size();
}

TEST(PngEncoder, an_image_without_pixels_is_refused) {
  EXPECT_THROW(EncodePng(Raster{}), std::invalid_argument);
  EXPECT_THROW(EncodePng(Raster(0, 5, 0)), std::invalid_argument);
}

TEST(PngEncoder, write_image_file_writes_png_for_any_case_of_the_extension) {
  QTemporaryDir dir;
  const Raster image = RedFOnBlue();
  for (const char* name : {"card.png", "card.PNG", "card.Png"}) {
    const std::filesystem::path path = std::filesystem::path(dir.path().toStdString()) / name;
    WriteImageFile(image, path);
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being read as a function
    // declaration.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Comparing whole files relies on the encoder giving the same bytes for the same raster each
    // time.
    EXPECT_EQ(bytes, EncodePng(image)) << name;
  }
}

}  // namespace
}  // namespace lumigram
