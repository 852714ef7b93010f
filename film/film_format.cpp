// SPDX-License-Identifier: GPL-3.0-or-later
#include "film/film_format.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace lumigram {

std::optional<FilmFormat> FilmFormatNamed(std::string_view name) {
  std::string lower(name);
  // The unsigned char parameter matters: std::tolower is undefined for the negative values a plain
  // char may hold.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  if (lower == "mp4") return FilmFormat::kMp4;
  if (lower == "webp") return FilmFormat::kWebp;
  return std::nullopt;
}

std::optional<FilmFormat> FilmFormatOf(const std::filesystem::path& file) {
  const std::string extension = file.extension().string();
  // The extension includes its dot, so "film" gives "" and "film." gives "."; both stop here,
  // while ".MP4" goes on as "MP4".
  if (extension.size() < 2) return std::nullopt;
  return FilmFormatNamed(std::string_view(extension).substr(1));
}

std::string_view ExtensionOf(FilmFormat format) { return format == FilmFormat::kMp4 ? "mp4" : "webp"; }

}  // namespace lumigram
