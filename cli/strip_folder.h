// SPDX-License-Identifier: GPL-3.0-or-later
// Where a card of lumigram-card keeps its palette strip while it is painted.
//
// A private temporary folder for the palette strip that every card writes and
// reads back, so that a card for a file (-o) or a batch leaves nothing beside
// the file it was asked for, and a card saved in the output folder puts its
// strip there only once the card is written: made in the system's temporary folder ($TMPDIR, else /tmp) as
// lumigram-card-<pid>-XXXXXX, for the user alone, held locked (flock) while
// the object lives and removed with all it holds when it goes. A process
// that is killed (SIGKILL, a second Ctrl-C) leaves its folder behind; the
// next run (a batch, --send or a single card) recognises it, as its process
// is gone and no one holds its lock, and removes it.
#pragma once

#include <filesystem>
#include <string>

namespace lumigram {

class StripFolder {
 public:
  StripFolder();
  ~StripFolder();
  StripFolder(const StripFolder&) = delete;
  StripFolder& operator=(const StripFolder&) = delete;

  // Empty when the folder was made; else what failed, in words for the user.
  std::string Problem() const { return problem_; }
  std::filesystem::path Path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::string problem_;
  int fd_ = -1;  // the open folder, which holds the lock
};

// Removes the strip folders in the temporary folder whose process has ended
// without removing them; returns how many.
int RemoveAbandonedStripFolders();

}  // namespace lumigram
