// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files/folders.h"

#include <cstdlib>
#include <system_error>

namespace lumigram {

std::filesystem::path HomeFolder() {
  const char* home = std::getenv("HOME");
  // An empty HOME counts as unset; otherwise the folders built on it would be relative paths.
  if (home != nullptr && *home != '\0') return home;
  return std::filesystem::current_path();
}

std::filesystem::path DefaultOutputFolder() { return HomeFolder() / "wimgx"; }

std::string DisplayName(const std::filesystem::path& folder) {
  // The comparison is of text alone, with no links resolved. With home /home/a, the folder /home/b
  // gives ../b and is shown in full.
  const std::filesystem::path relative = folder.lexically_relative(HomeFolder());
  if (!relative.empty() && *relative.begin() != "..") return (std::filesystem::path("~") / relative).string();
  return folder.string();
}

std::filesystem::path PrintImagePath() { return HomeFolder() / "baza-slik" / "skupina00" / "slika00.jpg"; }

bool MakeFolder(const std::filesystem::path& folder) {
  std::error_code error;
  // Only the last folder of the path is created, so its parent must exist.
  return std::filesystem::create_directory(folder, error);
}

}  // namespace lumigram
