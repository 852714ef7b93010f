// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/save_card_as.h"

#include <cctype>
#include <string>

#include "card/card.h"
#include "output/output_error.h"

namespace lumigram {

std::optional<ImageFormat> FormatOfName(const std::filesystem::path& file) {
  std::string ext = file.extension().string();
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (ext == ".png") return ImageFormat::kPng;
  if (ext == ".jpg" || ext == ".jpeg") return ImageFormat::kJpeg;
  if (ext == ".bmp") return ImageFormat::kBmp;
  return std::nullopt;
}

void SaveCardAs(const Card& card, const std::filesystem::path& file) {
  const std::optional<ImageFormat> format = FormatOfName(file);
  if (!format) {
    throw OutputError("the name " + file.filename().string() +
                      " ends in no picture format Lumigram writes. Choose a name ending in .png, .jpg or .bmp.");
  }
  WriteImageFile(card.Picture6.Image(), file, *format);
}

}  // namespace lumigram
