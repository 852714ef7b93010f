// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/exit_status.h"

#include <cstdio>

namespace lumigram {

// Hands status back unchanged, so a caller can report and return in one statement.
int ReportFailure(int status, const std::string& message) {
  std::fprintf(stderr, "%s: %s\n", kProgramName, message.c_str());
  return status;
}

}  // namespace lumigram
