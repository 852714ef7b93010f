// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/shard.h"

#include <charconv>

namespace lumigram {

namespace {

// A whole number of 1 to kMaxShards written in digits alone.
std::optional<int> ShardNumber(std::string_view text) {
  if (text.empty() || text.size() > 7 || text.find_first_not_of("0123456789") != std::string_view::npos) {
    return std::nullopt;
  }
  int number = 0;
  std::from_chars(text.data(), text.data() + text.size(), number);
  if (number < 1 || number > kMaxShards) return std::nullopt;
  return number;
}

}  // namespace

std::optional<Shard> ParseShard(std::string_view text) {
  const std::size_t slash = text.find('/');
  if (slash == std::string_view::npos) return std::nullopt;
  const std::optional<int> index = ShardNumber(text.substr(0, slash));
  const std::optional<int> count = ShardNumber(text.substr(slash + 1));
  if (!index || !count || *index > *count) return std::nullopt;
  return Shard{*index, *count};
}

}  // namespace lumigram
