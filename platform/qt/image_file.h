// SPDX-License-Identifier: GPL-3.0-or-later
// Image files: the card and the palette strip as Windows bitmaps.
//
// SavePicture writes a 24-bit BMP whatever the file's extension says, whole or
// not at all and never through a link (platform/files/atomic_file.h).
#pragma once

#include <filesystem>
#include <future>
#include <string>

#include "platform/canvas/canvas.h"
#include "platform/files/image_format.h"
#include "platform/files/picture_files.h"

namespace lumigram {

void SavePicture(const Raster& image, const std::filesystem::path& path);

// Reads an image file (BMP, whatever the extension); throws FileError, also
// when path is no regular file (a FIFO is never waited on).
Raster LoadPicture(const std::filesystem::path& path);

// The image's file bytes in the format: PNG from EncodePng (png_encoder.h),
// JPEG at kJpegQuality, BMP 24-bit; throws std::exception when the encoder
// fails.
std::string EncodeImage(const Raster& image, ImageFormat format);

// Writes the image in the format its extension names (see image_format.h);
// atomic like SavePicture. Throws FileError, also for an unknown extension.
void WriteImageFile(const Raster& image, const std::filesystem::path& path);

// The picture files of the window and lumigram-card: bitmap files saved with
// SavePicture. Load of the path saved last returns the picture as decoded
// from the very bytes this process wrote, so another program (another card
// painted in the same folder) that replaces the file in between changes
// nothing; any other path is read with LoadPicture.
class BitmapFiles : public PictureFiles {
 public:
  // Waits for a file still being written (its error, if any, is dropped:
  // call Flush to hear of it).
  ~BitmapFiles() override;

  // From here on Save writes its file on a thread of its own while the card
  // paints on (the picture is kept in memory at once, so Load does not
  // wait); the card's end (Flush) waits for it. For hosts that nobody
  // watches paint: a watched card hears of a file it cannot write at once.
  void WriteBehind() { writeBehind_ = true; }

  void Save(const Raster& image, const std::filesystem::path& path) override;
  Raster Load(const std::filesystem::path& path) override;
  void Flush() override;

 private:
  std::optional<std::pair<std::filesystem::path, Raster>> saved_;
  bool writeBehind_ = false;
  std::future<void> writing_;
};

}  // namespace lumigram
