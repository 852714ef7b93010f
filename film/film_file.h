// SPDX-License-Identifier: GPL-3.0-or-later
// A film is written as every file is: into a new temporary file in the film's
// folder, then renamed over the name. A reader never sees part of a film; a
// failed or stopped film leaves what was there and no temporary file; a
// killed one leaves a temporary file that the next file written into the
// folder removes (atomic_file.h). A link
// under the name is replaced, never written through; a folder, device, FIFO
// or socket there is an error naming it.
#pragma once

#include <filesystem>

namespace lumigram {

class FilmFile {
 public:
  // Makes the temporary file beside target. Throws FileError naming target
  // when its folder is missing or cannot be written.
  explicit FilmFile(std::filesystem::path target);
  ~FilmFile();  // removes the temporary file unless it was committed
  FilmFile(const FilmFile&) = delete;
  FilmFile& operator=(const FilmFile&) = delete;

  // Where the encoder writes: a fresh, empty file of this program's own.
  const std::filesystem::path& temporary() const { return temporary_; }

  // Flushes the temporary file to the disk and renames it to the target.
  // Throws FileError naming the target.
  void Commit();

 private:
  std::filesystem::path target_;
  std::filesystem::path temporary_;
  int fd_ = -1;
  bool committed_ = false;
};

}  // namespace lumigram
