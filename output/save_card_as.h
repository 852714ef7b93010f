// SPDX-License-Identifier: GPL-3.0-or-later
// "Save As…": the card under a name the user chooses, in the format its
// extension names.
#pragma once

#include <filesystem>
#include <optional>

#include "platform/image_file.h"

namespace lumigram {

struct Card;

// .png, .jpg or .jpeg, .bmp (any case); nullopt for any other name.
std::optional<ImageFormat> FormatOfName(const std::filesystem::path& file);

// Writes Picture6 to file, atomically, in FormatOfName(file). Throws
// OutputError for a name of no known format (nothing is written), FileError.
void SaveCardAs(const Card& card, const std::filesystem::path& file);

}  // namespace lumigram
