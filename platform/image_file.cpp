/*
 * Turns rasters into the bytes of image files and back, and moves those bytes to and from disk.
 * Writing goes through Encoded, which restates an encoder's failure as a FileError naming the
 * path, and then through WriteAtomically. SavePicture and BitmapFiles::Save always produce a
 * bitmap, while WriteImageFile lets the extension choose. Both ways of reading a bitmap end in
 * DecodedBitmap. BitmapFiles also remembers the last picture it saved, so a Load of that path does
 * not touch the disk.
 */
#include "platform/image_file.h"

#include "platform/atomic_file.h"
#include "platform/png_encoder.h"
#include "platform/qt_image.h"

#include <QBuffer>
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

namespace lumigram {

namespace {

// Qt's writer for the formats our PNG encoder does not write.
const char* QtFormat(ImageFormat format) { return format == ImageFormat::Jpeg ? "JPEG" : "BMP"; }

// The file bytes of the image; a failure names path.
QByteArray Encoded(const Raster& image, const std::filesystem::path& path, ImageFormat format) {
  try {
    const std::string bytes = EncodeImage(image, format);
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
  } catch (const std::exception& error) {  // an encoder's failure; an empty or oversized image
    throw FileError(path, error.what());
  }
}

// A bitmap from its bytes; path names the file they came from.
Raster DecodedBitmap(QIODevice& device, const std::filesystem::path& path) {
  QImageReader reader(&device, "BMP");
  reader.setDecideFormatFromContent(false);
  QImage image = reader.read();
  // The reader reports failure by a null image, not by an exception.
  if (image.isNull()) throw FileError(path, "it is not a bitmap image: " + reader.errorString().toStdString());
  return FromQImage(image);
}

void WriteAtomically(const QByteArray& bytes, const std::filesystem::path& path) {
  WriteFileAtomically(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace

std::string EncodeImage(const Raster& image, ImageFormat format) {
  if (format == ImageFormat::Png) return EncodePng(image);
  QByteArray bytes;
  // The buffer writes into bytes, which is declared first so that it outlives the buffer.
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
  WriteAtomically(Encoded(image, path, ImageFormat::Bmp), path);
}

void WriteImageFile(const Raster& image, const std::filesystem::path& path) {
  const std::optional<ImageFormat> format = ImageFormatFor(path);
  // The extension is settled before any encoding: "card.JPG" becomes a JPEG, while "card.gif"
  // throws with nothing written.
  if (!format) throw FileError(path, std::string("its extension names no image format; use ") + kImageExtensions);
  WriteAtomically(Encoded(image, path, *format), path);
}

Raster LoadPicture(const std::filesystem::path& path) {
  // Opened without waiting for a writer, so that a FIFO under the name is
  // refused rather than waited on.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) throw FileError(path, std::strerror(errno));
  struct stat info {};
  // The check is made on the open descriptor, not on the path, so the file examined is the very
  // one read below.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    throw FileError(path, "it is not a regular file");
  }
  QFile file;
  // Once open succeeds, the QFile owns the descriptor and closes it; until then each failure path
  // must close it here.
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    throw FileError(path, file.errorString().toStdString());
  }
  return DecodedBitmap(file, path);
}

void BitmapFiles::Save(const Raster& image, const std::filesystem::path& path) {
  const QByteArray bytes = Encoded(image, path, ImageFormat::Bmp);
  // The encoded bytes are decoded again so that Load returns what the bitmap holds, not the raster
  // as passed in.
  QBuffer written;
  written.setData(bytes);
  written.open(QIODevice::ReadOnly);
  Raster picture = DecodedBitmap(written, path);
  WriteAtomically(bytes, path);
  // Remembered only after the write: if that throws, saved_ still holds the previous picture.
  saved_.emplace(path, std::move(picture));
}

Raster BitmapFiles::Load(const std::filesystem::path& path) {
  if (saved_ && saved_->first == path) return saved_->second;
  return LoadPicture(path);
}

}  // namespace lumigram
