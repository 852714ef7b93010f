// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/strip_folder.h"

#include <QDir>

namespace lumigram {

StripFolder::StripFolder() : dir_(QDir::tempPath() + "/lumigram-card-XXXXXX") {}

std::string StripFolder::Problem() const {
  if (dir_.isValid()) return {};
  return "cannot make a temporary folder for the palette strip in " + QDir::tempPath().toStdString() + ": " +
         dir_.errorString().toStdString() + "; set TMPDIR to a folder you can write";
}

std::filesystem::path StripFolder::Path() const { return dir_.path().toStdString(); }

}  // namespace lumigram
