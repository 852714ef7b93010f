// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCoreApplication>
#include <QString>

#include "cli/exit_status.h"
#include "platform/files/picture_files.h"

namespace lumigram {

// Fills both placeholders in a single arg call, so a file name that itself contains %2 is not
// substituted a second time.
std::string FileProblem(const FileError& error) {
  return QCoreApplication::translate("CommandLine", "cannot write or read %1: %2")
      .arg(QString::fromStdString(error.file().string()), QString::fromStdString(error.reason()))
      .toStdString();
}

}  // namespace lumigram
