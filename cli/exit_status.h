// SPDX-License-Identifier: GPL-3.0-or-later
// The exit statuses of lumigram-card and how a failure is reported.
#pragma once

#include <string>

namespace lumigram {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFileError = 1;  // a file could not be written or read; a batch line failed
inline constexpr int kExitUsage = 2;      // bad usage
inline constexpr int kExitInterrupted = 130;  // a batch stopped by Ctrl-C or SIGTERM, as shells report it

// Writes "lumigram-card: message" on standard error; returns status.
int ReportFailure(int status, const std::string& message);

}  // namespace lumigram
