// SPDX-License-Identifier: GPL-3.0-or-later
// The exit statuses of lumigram-card and how a failure is reported. Plain C++
// but for FileProblem (file_problem.cpp): the launcher links it too.
#pragma once

#include <string>

namespace lumigram {

class FileError;

inline constexpr char kProgramName[] = "lumigram-card";

inline constexpr int kExitOk = 0;
inline constexpr int kExitFileError = 1;  // a file could not be written or read; a batch line failed
inline constexpr int kExitUsage = 2;      // bad usage
inline constexpr int kExitInterrupted = 130;  // a batch stopped by Ctrl-C or SIGTERM, as shells report it

// Writes "lumigram-card: message" on standard error; returns status.
int ReportFailure(int status, const std::string& message);

// "cannot write or read FILE: REASON", in the user's language.
std::string FileProblem(const FileError& error);

}  // namespace lumigram
