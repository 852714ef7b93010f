// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/image_file.h"

#include "platform/files/atomic_file.h"
#include "platform/files/bmp_encoder.h"
#include "platform/files/png_encoder.h"
#include "platform/qt/qt_image.h"

#include <QBuffer>
#include <QThread>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QString>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <system_error>

namespace lumigram {

namespace {

// The file bytes of the image; a failure names path.
std::string Encoded(const Raster& image, const std::filesystem::path& path, ImageFormat format) {
  try {
    return EncodeImage(image, format);
  } catch (const std::exception& error) {  // an encoder's failure; an empty or oversized image
    throw FileError(path, error.what());
  }
}

// A bitmap from its bytes; path names the file they came from.
Raster DecodedBitmap(QIODevice& device, const std::filesystem::path& path) {
  QImageReader reader(&device, "BMP");
  reader.setDecideFormatFromContent(false);
  QImage image = reader.read();
  if (image.isNull()) throw FileError(path, "it is not a bitmap image: " + reader.errorString().toStdString());
  return FromQImage(image);
}

}  // namespace

std::string EncodeImage(const Raster& image, ImageFormat format) {
  // A large card's rows are deflated on every core this process may use.
  if (format == ImageFormat::Png) return EncodePng(image, QThread::idealThreadCount());
  if (format == ImageFormat::Bmp) return EncodeBmp(image);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "JPEG");
  writer.setQuality(kJpegQuality);
  if (!writer.write(ToQImage(image).convertToFormat(QImage::Format_RGB888))) {
    throw std::runtime_error(writer.errorString().toStdString());
  }
  return bytes.toStdString();
}

void SavePicture(const Raster& image, const std::filesystem::path& path) {
  WriteFileAtomically(path, Encoded(image, path, ImageFormat::Bmp));
}

void WriteImageFile(const Raster& image, const std::filesystem::path& path) {
  const std::optional<ImageFormat> format = ImageFormatFor(path);
  if (!format) throw FileError(path, std::string("its extension names no image format; use ") + kImageExtensions);
  WriteFileAtomically(path, Encoded(image, path, *format));
}

Raster LoadPicture(const std::filesystem::path& path) {
  // Opened without waiting for a writer, so that a FIFO under the name is
  // refused rather than waited on.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) throw FileError(path, std::strerror(errno));
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    throw FileError(path, "it is not a regular file");
  }
  QFile file;
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    throw FileError(path, file.errorString().toStdString());
  }
  return DecodedBitmap(file, path);
}

BitmapFiles::~BitmapFiles() {
  if (writing_.valid()) writing_.wait();
}

void BitmapFiles::Save(const Raster& image, const std::filesystem::path& path) {
  Flush();  // one file at a time, in the order saved
  std::string bytes = Encoded(image, path, ImageFormat::Bmp);
  // The picture as those bytes decode: each pixel's colour bits.
  Raster picture = image;
  for (std::uint32_t& pixel : picture.pixels) pixel &= kBitmapColourBits;
  if (writeBehind_) {
    auto shared = std::make_shared<const std::string>(std::move(bytes));
    try {
      writing_ = std::async(std::launch::async, [path, shared] { WriteFileAtomically(path, *shared); });
    } catch (const std::system_error&) {
      WriteFileAtomically(path, *shared);  // no thread to spare: written at once
    }
  } else {
    WriteFileAtomically(path, bytes);
  }
  saved_.emplace(path, std::move(picture));
}

Raster BitmapFiles::Load(const std::filesystem::path& path) {
  if (saved_ && saved_->first == path) return saved_->second;
  Flush();  // a file being written is read once it is whole
  return LoadPicture(path);
}

void BitmapFiles::Flush() {
  if (writing_.valid()) writing_.get();
}

}  // namespace lumigram
