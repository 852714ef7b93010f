// SPDX-License-Identifier: GPL-3.0-or-later
// The private folders in which a batch's workers keep their palette strips.
//
// Each is made in the temporary folder ($TMPDIR, else /tmp) as
// lumigram-card-<pid>-XXXXXX and held locked (flock) while its worker runs,
// and removed when the worker ends. A batch that is killed (SIGKILL, a second
// Ctrl-C) leaves its folders behind; the next batch recognises them, as their
// process is gone and no one holds their lock, and removes them.
#pragma once

#include <filesystem>
#include <string>

namespace lumigram {

class StripFolder {
 public:
  // Makes and locks a fresh folder; valid() says whether that worked.
  StripFolder();
  // Removes the folder with what it holds.
  ~StripFolder();
  StripFolder(const StripFolder&) = delete;
  StripFolder& operator=(const StripFolder&) = delete;

  bool valid() const { return fd_ >= 0; }
  const std::filesystem::path& path() const { return path_; }
  // Why the folder could not be made.
  const std::string& error() const { return error_; }

 private:
  std::filesystem::path path_;
  std::string error_;
  int fd_ = -1;  // the open folder, which holds the lock
};

// Removes the strip folders in the temporary folder whose batch has ended
// without removing them; returns how many.
int RemoveAbandonedStripFolders();

}  // namespace lumigram
