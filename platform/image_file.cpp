#include "platform/image_file.h"

#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>
#include <QString>

#include <cstring>

namespace lumigram {

namespace {

QString QtPath(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

// The raster as 24-bit RGB (packed colours hold red in the low byte).
QImage ToRgb888(const Raster& image) {
  QImage out(image.width, image.height, QImage::Format_RGB888);
  for (int y = 0; y < image.height; ++y) {
    uchar* line = out.scanLine(y);
    for (int x = 0; x < image.width; ++x) {
      const std::uint32_t c = image.At(x, y);
      line[3 * x] = static_cast<uchar>(c & 0xff);
      line[3 * x + 1] = static_cast<uchar>((c >> 8) & 0xff);
      line[3 * x + 2] = static_cast<uchar>((c >> 16) & 0xff);
    }
  }
  return out;
}

void WriteAtomically(const Raster& image, const std::filesystem::path& path, const char* format) {
  QSaveFile file(QtPath(path));
  if (!file.open(QIODevice::WriteOnly)) throw FileError(path, file.errorString().toStdString());
  QImageWriter writer(&file, format);
  if (!writer.write(ToRgb888(image))) {
    const std::string reason = file.error() != QFileDevice::NoError ? file.errorString().toStdString()
                                                                    : writer.errorString().toStdString();
    file.cancelWriting();
    throw FileError(path, reason);
  }
  if (!file.commit()) throw FileError(path, file.errorString().toStdString());
}

}  // namespace

FileError::FileError(std::filesystem::path file, std::string reason)
    : std::runtime_error(file.string() + ": " + reason), file_(std::move(file)), reason_(std::move(reason)) {}

void SavePicture(const Raster& image, const std::filesystem::path& path) { WriteAtomically(image, path, "BMP"); }

void WriteImageFile(const Raster& image, const std::filesystem::path& path) {
  std::string ext = path.extension().string();
  for (char& ch : ext) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  WriteAtomically(image, path, ext == ".png" ? "PNG" : "BMP");
}

Raster LoadPicture(const std::filesystem::path& path) {
  QImageReader reader(QtPath(path), "BMP");
  reader.setDecideFormatFromContent(false);
  QImage image = reader.read();
  if (image.isNull()) {
    std::error_code error;
    const bool exists = std::filesystem::exists(path, error);
    throw FileError(path, exists ? reader.errorString().toStdString() : std::strerror(ENOENT));
  }
  image = image.convertToFormat(QImage::Format_RGB888);
  Raster out(image.width(), image.height(), 0);
  for (int y = 0; y < image.height(); ++y) {
    const uchar* line = image.constScanLine(y);
    for (int x = 0; x < image.width(); ++x) {
      out.pixels[static_cast<std::size_t>(y) * out.width + x] =
          std::uint32_t{line[3 * x]} | std::uint32_t{line[3 * x + 1]} << 8 | std::uint32_t{line[3 * x + 2]} << 16;
    }
  }
  return out;
}

}  // namespace lumigram
