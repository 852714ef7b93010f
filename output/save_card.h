// Saving the card under its picture name in the output folder.
#pragma once

#include <filesystem>

namespace lumigram {

struct Card;

// The output folder, the picture name, ".bmp". Before any card the name is
// empty and the file is ".bmp" alone.
std::filesystem::path SavedCardPath(const Card& card);

// Writes Picture6 as a 24-bit BMP at SavedCardPath, replacing a file of that
// name atomically. Throws FileError.
void SaveCard(const Card& card);

}  // namespace lumigram
