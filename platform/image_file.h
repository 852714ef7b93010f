// Image files: the card and the palette strip as Windows bitmaps.
//
// SavePicture writes a 24-bit BMP whatever the file's extension says, through a
// temporary file in the same folder that is renamed into place: a reader never
// sees a torn file, and a failed save leaves an earlier file as it was.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/canvas.h"
#include "platform/image_format.h"

namespace lumigram {

// A file that could not be written or read: names the file and the reason.
class FileError : public std::runtime_error {
 public:
  FileError(std::filesystem::path file, std::string reason);
  const std::filesystem::path& file() const { return file_; }
  const std::string& reason() const { return reason_; }

 private:
  std::filesystem::path file_;
  std::string reason_;
};

void SavePicture(const Raster& image, const std::filesystem::path& path);

// Reads an image file (BMP, whatever the extension); throws FileError.
Raster LoadPicture(const std::filesystem::path& path);

// The image's file bytes in the format (JPEG at kJpegQuality, BMP 24-bit);
// throws std::runtime_error when the encoder fails.
std::string EncodeImage(const Raster& image, ImageFormat format);

// Writes the image in the format its extension names (see image_format.h);
// atomic like SavePicture. Throws FileError, also for an unknown extension.
void WriteImageFile(const Raster& image, const std::filesystem::path& path);

}  // namespace lumigram
