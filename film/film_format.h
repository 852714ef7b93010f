// SPDX-License-Identifier: GPL-3.0-or-later
// The kinds of film the painting is written as, chosen by the file's ending.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace lumigram {

enum class FilmFormat {
  kMp4,   // H.264 in MP4, yuv420p: plays in browsers, on phones and in messaging apps
  kWebp,  // animated WebP
};

// What to tell a user who named another kind of file.
inline constexpr std::string_view kFilmFormatsHint = "a film is .mp4 (H.264) or .webp (animated WebP)";

// The format a file's name asks for: ".mp4" or ".webp" in any case; nullopt
// for any other ending.
std::optional<FilmFormat> FilmFormatOf(const std::filesystem::path& file);

// The same for a format's name without the dot, as --format takes it.
std::optional<FilmFormat> FilmFormatNamed(std::string_view name);

// "mp4" or "webp".
std::string_view ExtensionOf(FilmFormat format);

}  // namespace lumigram
