// SPDX-License-Identifier: GPL-3.0-or-later
// The folders the program writes to.
#pragma once

#include <filesystem>
#include <string>

namespace lumigram {

// The user's home folder ($HOME; the current folder when unset).
std::filesystem::path HomeFolder();

// Where cards and the palette strip go: ~/wimgx.
std::filesystem::path DefaultOutputFolder();

// The output folder as the user should read it: "~/wimgx" below the home
// folder, else the full path.
std::string DisplayName(const std::filesystem::path& folder);

// The image that printing writes and reads back: ~/baza-slik/skupina00/slika00.jpg.
std::filesystem::path PrintImagePath();

// Creates the folder; false when it was already there or could not be made.
bool MakeFolder(const std::filesystem::path& folder);

}  // namespace lumigram
