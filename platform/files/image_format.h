// SPDX-License-Identifier: GPL-3.0-or-later
// The formats a card file can take, chosen by the file's extension.
#pragma once

#include <filesystem>
#include <optional>

namespace lumigram {

enum class ImageFormat { Png, Jpeg, Bmp };

// The extensions, as a user should read them in a message.
inline constexpr char kImageExtensions[] = ".png, .jpg (or .jpeg) or .bmp";

// The JPEG quality of a card, 0 to 100.
inline constexpr int kJpegQuality = 95;

// The format that the path's extension names, in any case: .png, .jpg or
// .jpeg, .bmp; nullopt for any other extension or none.
std::optional<ImageFormat> ImageFormatFor(const std::filesystem::path& path);

// Whether a card file's name asks for a PDF document (.pdf, in any case).
bool IsPdfFile(const std::filesystem::path& path);

}  // namespace lumigram
