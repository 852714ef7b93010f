// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: arbitrary bytes as a batch file, and every friend's name in it
// as a card file name. The first byte sets the size of the pieces the file is
// read in (as reads of a file or a pipe return them) and, with its top bit,
// puts a CSV header before the rest, so that both forms are fuzzed alike; the
// cards must be those of the whole text whatever the pieces.
// Every line that asks for a card has names that fit a card; its number grows
// from line to line; its card file name holds no separator and starts with no
// dot (card_file_name_fuzzer holds it to more).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cli/batch_file.h"
#include "cli/safe_file_name.h"
#include "palette/personal_seed.h"

using namespace lumigram;

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t piece = std::size_t{1} << (data[0] % 13);  // 1 to 4096 bytes
  const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::string text = ((data[0] & 0x80) != 0 ? "friend,yours,address,message\n" : "") + std::string(rest);

  const std::vector<BatchLine> whole = ParseBatch(text, "Me");
  BatchLines reader("Me");
  std::vector<BatchLine> pieces;
  for (std::size_t k = 0; k < text.size(); k += piece) reader.Take(std::string_view(text).substr(k, piece), pieces);
  reader.End(pieces);
  if (pieces.size() != whole.size()) __builtin_trap();

  int previous = 0;
  for (std::size_t k = 0; k < whole.size(); ++k) {
    const BatchLine& line = whole[k];
    if (line.number != pieces[k].number || line.friendName != pieces[k].friendName ||
        line.ownName != pieces[k].ownName || line.address != pieces[k].address || line.message != pieces[k].message ||
        line.problem != pieces[k].problem) {
      __builtin_trap();
    }
    if (line.number <= previous) __builtin_trap();
    previous = line.number;
    if (!line.problem.empty()) continue;
    if (CodePoints(line.friendName + line.ownName).size() > kMaxJoinedNames) __builtin_trap();
    const std::string file = CardFileName(line.number, 3, line.friendName, "png");
    if (file.find_first_of(std::string_view("/\0", 2)) != std::string::npos || file.starts_with('.')) __builtin_trap();
  }
  return 0;
}
