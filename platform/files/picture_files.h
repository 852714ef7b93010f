// SPDX-License-Identifier: GPL-3.0-or-later
// The picture files a card saves and reads back (the palette strip): a
// service of the host, so that the painting code does no file I/O of its own.
//
// The window and lumigram-card keep them as bitmap files on disk
// (BitmapFiles, platform/qt/image_file.h); a host without files keeps them in
// memory (MemoryPictureFiles).
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/canvas/canvas.h"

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

class PictureFiles {
 public:
  virtual ~PictureFiles() = default;

  // Writes image under path; throws FileError. A later Load of the same path
  // returns what this call wrote, whatever another program does to the file
  // meanwhile.
  virtual void Save(const Raster& image, const std::filesystem::path& path) = 0;

  // The picture saved under path; throws FileError.
  virtual Raster Load(const std::filesystem::path& path) = 0;

  // Waits until every picture saved is on disk; throws FileError for one
  // that could not be written. For files that may be written behind the
  // painting (BitmapFiles::WriteBehind); the others write as they save.
  virtual void Flush() {}
};

// Keeps the last picture saved, in memory; Load of any other path throws.
class MemoryPictureFiles : public PictureFiles {
 public:
  void Save(const Raster& image, const std::filesystem::path& path) override;
  Raster Load(const std::filesystem::path& path) override;

 private:
  std::optional<std::pair<std::filesystem::path, Raster>> last_;
};

}  // namespace lumigram
