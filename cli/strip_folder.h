// SPDX-License-Identifier: GPL-3.0-or-later
// Where a card painted for a file (-o) or a batch keeps its palette strip.
#pragma once

#include <QTemporaryDir>

#include <filesystem>
#include <string>

namespace lumigram {

// A private temporary folder for the palette strip that every card writes and
// reads back, so that such a card leaves nothing beside the file it was asked
// for: made in the system's temporary folder ($TMPDIR, else /tmp) as
// lumigram-card-XXXXXX, for the user alone, and removed with all it holds when
// the object goes.
class StripFolder {
 public:
  StripFolder();
  StripFolder(const StripFolder&) = delete;
  StripFolder& operator=(const StripFolder&) = delete;

  // Empty when the folder was made; else what failed, in words for the user.
  std::string Problem() const;
  std::filesystem::path Path() const;

 private:
  QTemporaryDir dir_;
};

}  // namespace lumigram
