// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files/image_format.h"

#include <cctype>
#include <string>

namespace lumigram {

namespace {

std::string LowerExtension(const std::filesystem::path& path) {
  // The extension keeps its dot and is the last one only: "card.old.PNG" gives ".png", while a
  // file named just ".png" has none.
  std::string ext = path.extension().string();
  // tolower is undefined for negative values, which bytes beyond ASCII are where char is signed.
  for (char& ch : ext) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return ext;
}

}  // namespace

bool IsPdfFile(const std::filesystem::path& path) { return LowerExtension(path) == ".pdf"; }

std::optional<ImageFormat> ImageFormatFor(const std::filesystem::path& path) {
  const std::string ext = LowerExtension(path);
  if (ext == ".png") return ImageFormat::Png;
  if (ext == ".jpg" || ext == ".jpeg") return ImageFormat::Jpeg;
  if (ext == ".bmp") return ImageFormat::Bmp;
  return std::nullopt;
}

}  // namespace lumigram
