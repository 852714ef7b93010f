// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: arbitrary bytes as a friend's name made into a card file name.
// Whatever the name holds, the file name is one plain name inside the
// folder: no separator, no control character, no "..", no leading dot, the
// name's part at most kMaxNameBytesInFileName bytes, and valid UTF-8 with
// nothing left to replace (made safe again, it stays as it is).
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "cli/safe_file_name.h"
#include "palette/personal_seed.h"

using namespace lumigram;

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view name(reinterpret_cast<const char*>(data), size);
  const std::string safe = SafeFileName(name);
  if (safe.size() > kMaxNameBytesInFileName) __builtin_trap();
  if (safe.starts_with('.') || safe.find("..") != std::string::npos) __builtin_trap();
  for (const char32_t c : CodePoints(safe)) {
    if (c == '/' || c == '\\' || c < 0x20 || (c >= 0x7F && c <= 0x9F)) __builtin_trap();
  }
  if (SafeFileName(safe) != safe) __builtin_trap();  // valid UTF-8 with nothing left to replace

  const std::filesystem::path folder = "/home/mary/cards";
  const std::string file = CardFileName(static_cast<int>(size), 3, name, "png");
  const std::filesystem::path path = (folder / file).lexically_normal();
  if (path.parent_path() != folder || path.filename() != file || !file.ends_with(".png")) __builtin_trap();
  return 0;
}
