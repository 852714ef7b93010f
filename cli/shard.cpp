// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/shard.h"

#include "platform/whole_number.h"

namespace lumigram {

// Cuts at the first slash and reads each half with WholeNumber, so 2/4 gives Shard{2, 4}, while
// 5/4 has both numbers in range and fails where index is compared with count.
std::optional<Shard> ParseShard(std::string_view text) {
  const std::size_t slash = text.find('/');
  if (slash == std::string_view::npos) return std::nullopt;
  const std::optional<long long> index = WholeNumber(text.substr(0, slash), 1, kMaxShards);
  const std::optional<long long> count = WholeNumber(text.substr(slash + 1), 1, kMaxShards);
  if (!index || !count || *index > *count) return std::nullopt;
  return Shard{static_cast<int>(*index), static_cast<int>(*count)};
}

}  // namespace lumigram
