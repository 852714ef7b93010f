#include "platform/image_file.h"

#include "platform/qt_image.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>
#include <QString>

#include <cerrno>
#include <cstring>

namespace lumigram {

namespace {

QString QtPath(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

const char* QtFormat(ImageFormat format) {
  switch (format) {
    case ImageFormat::Png:
      return "PNG";
    case ImageFormat::Jpeg:
      return "JPEG";
    case ImageFormat::Bmp:
      break;
  }
  return "BMP";
}

void WriteAtomically(const Raster& image, const std::filesystem::path& path, ImageFormat format) {
  QByteArray bytes;
  try {
    bytes = QByteArray::fromStdString(EncodeImage(image, format));
  } catch (const std::runtime_error& error) {
    throw FileError(path, error.what());
  }
  QSaveFile file(QtPath(path));
  if (!file.open(QIODevice::WriteOnly)) throw FileError(path, file.errorString().toStdString());
  // A disk with room for part of the file takes part of it and reports no
  // error of its own; errno then says why. Such a file is never committed.
  errno = 0;
  const qint64 written = file.write(bytes);
  const int writeError = errno;
  if (written != bytes.size() || !file.flush()) {
    std::string reason = file.error() != QFileDevice::NoError ? file.errorString().toStdString()
                         : writeError != 0                     ? std::strerror(writeError)
                                                               : "it could not be written whole";
    file.cancelWriting();
    throw FileError(path, reason);
  }
  if (!file.commit()) throw FileError(path, file.errorString().toStdString());
}

}  // namespace

FileError::FileError(std::filesystem::path file, std::string reason)
    : std::runtime_error(file.string() + ": " + reason), file_(std::move(file)), reason_(std::move(reason)) {}

std::string EncodeImage(const Raster& image, ImageFormat format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, QtFormat(format));
  if (format == ImageFormat::Jpeg) writer.setQuality(kJpegQuality);
  if (!writer.write(ToQImage(image).convertToFormat(QImage::Format_RGB888))) {
    throw std::runtime_error(writer.errorString().toStdString());
  }
  return bytes.toStdString();
}

void SavePicture(const Raster& image, const std::filesystem::path& path) {
  WriteAtomically(image, path, ImageFormat::Bmp);
}

void WriteImageFile(const Raster& image, const std::filesystem::path& path) {
  const std::optional<ImageFormat> format = ImageFormatFor(path);
  if (!format) throw FileError(path, std::string("its extension names no image format; use ") + kImageExtensions);
  WriteAtomically(image, path, *format);
}

Raster LoadPicture(const std::filesystem::path& path) {
  QFile file(QtPath(path));
  if (!file.open(QIODevice::ReadOnly)) {
    std::error_code error;
    const bool exists = std::filesystem::exists(path, error);
    throw FileError(path, exists ? file.errorString().toStdString() : std::strerror(ENOENT));
  }
  QImageReader reader(&file, "BMP");
  reader.setDecideFormatFromContent(false);
  QImage image = reader.read();
  if (image.isNull()) throw FileError(path, "it is not a bitmap image: " + reader.errorString().toStdString());
  return FromQImage(image);
}

}  // namespace lumigram
