// SPDX-License-Identifier: GPL-3.0-or-later
// "Save As…": the card under a name the user chooses, in the format its
// extension names.
#pragma once

#include <filesystem>

#include <QString>

namespace lumigram {

struct Card;

// Writes the card at scale k (CardAtScale: 800 x 600 pixels times k) to
// file, atomically, in the format its extension names (ImageFormatFor:
// .png, .jpg or .jpeg, .bmp). Throws OutputError for a name of no such
// format (nothing is written), FileError.
void SaveCardAs(const Card& card, const std::filesystem::path& file, int k = 1);

// The picture formats' endings for a sentence, in the desktop's language:
// ".png, .jpg (or .jpeg) or .bmp" (kImageExtensions in English: a test holds
// them equal).
QString ImageExtensionsWords();

}  // namespace lumigram
