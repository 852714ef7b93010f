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

// Writes PNG (EncodePng, png_encoder.h) when the path ends in ".png" (any
// case), else a 24-bit BMP; atomic like SavePicture.
void WriteImageFile(const Raster& image, const std::filesystem::path& path);

}  // namespace lumigram
