// SPDX-License-Identifier: GPL-3.0-or-later
// The bitmap encoder: the very bytes Qt's bitmap writer gives for the same
// raster (so files and strips stay as they were), read back by Qt's reader to
// each pixel's colour bits; and the picture files keep what their bytes
// decode to.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/files/bmp_encoder.h"
#include "platform/qt/image_file.h"
#include "platform/qt/qt_image.h"

namespace lumigram {
namespace {

// Every byte value in every channel, the top byte too.
Raster Noise(int width, int height) {
  Raster r(width, height, 0);
  std::uint32_t state = 987654321u;
  for (std::uint32_t& p : r.pixels) {
    state = state * 1664525u + 1013904223u;
    p = state;
  }
  return r;
}

std::string QtBitmap(const Raster& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "BMP");
  EXPECT_TRUE(writer.write(ToQImage(image).convertToFormat(QImage::Format_RGB888)));
  return bytes.toStdString();
}

Raster ColourBits(Raster image) {
  for (std::uint32_t& p : image.pixels) p &= kBitmapColourBits;
  return image;
}

// Widths 1 to 5 pad their rows by 1, 2, 3, 0 bytes; 25 x 600 is the strip.
TEST(BmpEncoder, gives_the_bytes_of_qts_writer_and_reads_back_to_the_colour_bits) {
  const struct {
    int width, height;
  } sizes[] = {{1, 1}, {2, 3}, {3, 2}, {4, 4}, {5, 7}, {25, 600}, {800, 600}};
  for (const auto& size : sizes) {
    SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
    const Raster image = Noise(size.width, size.height);
    const std::string bmp = EncodeBmp(image);
    EXPECT_EQ(bmp, QtBitmap(image));
    const QImage read = QImage::fromData(QByteArray(bmp.data(), static_cast<qsizetype>(bmp.size())), "BMP");
    ASSERT_FALSE(read.isNull());
    EXPECT_EQ(FromQImage(read), ColourBits(image));
  }
}

TEST(BmpEncoder, an_image_without_pixels_is_refused) {
  EXPECT_THROW(EncodeBmp(Raster(0, 0, 0)), std::invalid_argument);
  EXPECT_THROW(EncodeBmp(Raster(3, 0, 0)), std::invalid_argument);
}

// What a picture file saved last gives back is what its file reads as.
TEST(BitmapFiles, the_picture_saved_last_is_what_its_file_reads_back_as) {
  QTemporaryDir dir;
  const std::filesystem::path path = dir.filePath("paleta00.jpg").toStdString();
  const Raster strip = Noise(25, 600);
  BitmapFiles files;
  files.Save(strip, path);
  EXPECT_EQ(files.Load(path), LoadPicture(path));
  EXPECT_EQ(files.Load(path), ColourBits(strip));
}

// Written behind the painting: the picture is there at once, the file once
// flushed, and a file that cannot be written fails the flush, naming it.
TEST(BitmapFiles, written_behind_a_file_is_whole_when_flushed_and_its_failure_is_heard_there) {
  QTemporaryDir dir;
  const std::filesystem::path path = dir.filePath("paleta00.jpg").toStdString();
  const Raster first = Noise(25, 600);
  const Raster second = Noise(25, 601);
  BitmapFiles files;
  files.WriteBehind();
  files.Save(first, path);
  files.Save(second, path);  // the later save is the file that stays
  EXPECT_EQ(files.Load(path), ColourBits(second));
  files.Flush();
  EXPECT_EQ(LoadPicture(path), ColourBits(second));

  const std::filesystem::path nowhere = dir.filePath("gone/paleta00.jpg").toStdString();
  files.Save(first, nowhere);
  EXPECT_EQ(files.Load(nowhere), ColourBits(first));
  try {
    files.Flush();
    ADD_FAILURE() << "a file in a missing folder was written";
  } catch (const FileError& error) {
    EXPECT_EQ(error.file(), nowhere);
  }
  files.Flush();  // heard once
}

}  // namespace
}  // namespace lumigram
