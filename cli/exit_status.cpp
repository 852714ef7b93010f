// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/exit_status.h"

#include <QCoreApplication>
#include <QString>

#include <cstdio>

#include "platform/files/picture_files.h"

namespace lumigram {

int ReportFailure(int status, const std::string& message) {
  std::fprintf(stderr, "lumigram-card: %s\n", message.c_str());
  return status;
}

std::string FileProblem(const FileError& error) {
  return QCoreApplication::translate("CommandLine", "cannot write or read %1: %2")
      .arg(QString::fromStdString(error.file().string()), QString::fromStdString(error.reason()))
      .toStdString();
}

}  // namespace lumigram
