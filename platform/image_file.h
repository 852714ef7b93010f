// Image files: the card and the palette strip as Windows bitmaps.
//
// SavePicture writes a 24-bit BMP whatever the file's extension says, whole or
// not at all and never through a link (platform/atomic_file.h).
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/canvas.h"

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

// The bytes SavePicture writes for image: a 24-bit BMP.
std::string BitmapBytes(const Raster& image);

// Reads an image file (BMP, whatever the extension); throws FileError.
Raster LoadPicture(const std::filesystem::path& path);

// Writes PNG when the path ends in ".png" (any case), else a 24-bit BMP; atomic
// like SavePicture.
void WriteImageFile(const Raster& image, const std::filesystem::path& path);

}  // namespace lumigram
