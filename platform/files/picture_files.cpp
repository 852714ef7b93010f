// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files/picture_files.h"

#include <cerrno>
#include <cstring>

namespace lumigram {

// The base class is initialised before the members, so the message is built while file and reason
// still hold their text.
FileError::FileError(std::filesystem::path file, std::string reason)
    : std::runtime_error(file.string() + ": " + reason), file_(std::move(file)), reason_(std::move(reason)) {}

void MemoryPictureFiles::Save(const Raster& image, const std::filesystem::path& path) { last_.emplace(path, image); }

Raster MemoryPictureFiles::Load(const std::filesystem::path& path) {
  // Paths are compared as written: "./a.bmp" does not find "a.bmp".
  if (!last_ || last_->first != path) throw FileError(path, std::strerror(ENOENT));
  return last_->second;
}

}  // namespace lumigram
