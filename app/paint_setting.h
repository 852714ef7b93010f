// SPDX-License-Identifier: GPL-3.0-or-later
// The setting paint/seconds of the settings file (output/mail_settings.h
// names it): how long the window takes to paint a whole card, so that it can
// be watched.
//
//   [paint]
//   seconds=8     ; 0 = as fast as the machine can; at most 600
#pragma once

#include <filesystem>

namespace lumigram {

inline constexpr double kMaxPaintSeconds = 600;

// The setting from file; kDefaultPaintSeconds when the file or the key is
// missing or the value is no number from 0 to kMaxPaintSeconds.
double LoadPaintSeconds(const std::filesystem::path& file);

// Writes the setting into file, keeping its other settings. Throws
// OutputError when the file cannot be written.
void StorePaintSeconds(double seconds, const std::filesystem::path& file);

}  // namespace lumigram
