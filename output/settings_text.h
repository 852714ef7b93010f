// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a file's text is a settings file at all (INI: sections, key=value
// lines, comments), before its values are read: a picture or a binary saved
// under the settings file's name is reported, not silently taken as empty.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace lumigram {

// The largest settings file read; a bigger one is no settings file.
inline constexpr std::size_t kMaxSettingsFileBytes = 1 << 20;

// Why text is no settings file, in words that complete "The mail settings
// file F ..."; empty when every line is blank, a comment (';' or '#'), a
// [section] or a key=value line (a line ending in '\' goes on in the next).
std::string SettingsTextProblem(std::string_view text);

// "is too big to be a settings file", in the desktop's language.
std::string SettingsTooBigProblem();

// "the settings could not be written to FILE. Make sure ...", in the desktop's
// language: why storing a setting failed, completing a sentence. file is the
// settings file as it is to be shown.
std::string SettingsNotWritten(const std::string& file);

// Why the settings file cannot be read without waiting on it, as a sentence
// naming it and what to do; empty when no file or a regular one (or a link
// to one) is there. QSettings would wait for ever on a FIFO under the name:
// every reader and writer of the settings asks this first.
std::string SettingsFileProblem(const std::filesystem::path& file);

// Whether a settings key names a password, in any section and any case.
bool IsPasswordKey(std::string_view key);

}  // namespace lumigram
