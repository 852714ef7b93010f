// SPDX-License-Identifier: GPL-3.0-or-later
// Saving the card under its picture name in the output folder.
#pragma once

#include <filesystem>

namespace lumigram {

struct Card;

// The output folder, the picture name, ".bmp": the name a card is saved
// under first. Before any card the name is empty and the file is ".bmp" alone.
std::filesystem::path SavedCardPath(const Card& card);

// Writes Picture6 as a 24-bit BMP under its picture name and returns the file
// it went to. A save never replaces a different card: when the name already
// holds another picture (two cards painted in the same second, by two windows
// or programs), the card goes to the next free name, NAME-2.bmp, NAME-3.bmp,
// ...; a file that already holds this very card is kept and named. Throws
// FileError.
std::filesystem::path SaveCard(const Card& card);

}  // namespace lumigram
