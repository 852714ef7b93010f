// SPDX-License-Identifier: GPL-3.0-or-later
// "Save As…": the card under a name the user chooses, in the format its
// extension names.
#pragma once

#include <filesystem>

namespace lumigram {

struct Card;

// Writes Picture6 to file, atomically, in the format its extension names
// (ImageFormatFor: .png, .jpg or .jpeg, .bmp). Throws OutputError for a name
// of no such format (nothing is written), FileError.
void SaveCardAs(const Card& card, const std::filesystem::path& file);

}  // namespace lumigram
