#include "platform/image_file.h"

#include "platform/atomic_file.h"
#include "platform/qt_image.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QString>

#include <cerrno>
#include <cstring>

namespace lumigram {

namespace {

QString QtPath(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

QByteArray Encoded(const Raster& image, const std::filesystem::path& path, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format);
  if (!writer.write(ToQImage(image).convertToFormat(QImage::Format_RGB888))) {
    throw FileError(path, writer.errorString().toStdString());
  }
  return bytes;
}

void WriteAtomically(const QByteArray& bytes, const std::filesystem::path& path) {
  WriteFileAtomically(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace

FileError::FileError(std::filesystem::path file, std::string reason)
    : std::runtime_error(file.string() + ": " + reason), file_(std::move(file)), reason_(std::move(reason)) {}

void SavePicture(const Raster& image, const std::filesystem::path& path) {
  WriteAtomically(Encoded(image, path, "BMP"), path);
}

std::string BitmapBytes(const Raster& image) { return Encoded(image, {}, "BMP").toStdString(); }

void WriteImageFile(const Raster& image, const std::filesystem::path& path) {
  std::string ext = path.extension().string();
  for (char& ch : ext) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  WriteAtomically(Encoded(image, path, ext == ".png" ? "PNG" : "BMP"), path);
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
