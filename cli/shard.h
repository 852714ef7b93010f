// SPDX-License-Identifier: GPL-3.0-or-later
// --shard K/N: one of N parts of a batch, so that N machines (or processes)
// paint and send one list at once, each run with the same file and folder.
//
// Shard K takes the K-th line of the file that asks for a card and every
// N-th after it: lines K, K + N, K + 2N, ... of those lines, counted from 1
// in the order of the file (blank lines and comments do not count, so the
// shards are as even as N allows whatever the file holds; a line that cannot
// make a card counts, and is reported by its shard alone). Every card keeps
// the file name and the bytes the whole batch gives it, so the N shards
// together write exactly the whole batch's files. Shard 1/1 is the whole
// batch.
#pragma once

#include <optional>
#include <string_view>

namespace lumigram {

struct Shard {
  int index = 1;  // K, from 1 to count
  int count = 1;  // N

  // Whether the line at place (from 1, among the lines that ask for a card)
  // is this shard's.
  bool Takes(int place) const { return (place - 1) % count == index - 1; }
};

// "K/N" with whole numbers 1 <= K <= N <= kMaxShards; nullopt for anything else.
inline constexpr int kMaxShards = 1000000;
std::optional<Shard> ParseShard(std::string_view text);

// Picks a shard's lines from the lines that ask for a card, given one by one
// in the order of the file.
class ShardLines {
 public:
  explicit ShardLines(Shard shard) : shard_(shard) {}
  // Whether the next line is the shard's.
  bool TakesNext() { return shard_.Takes(++place_); }

 private:
  Shard shard_;
  int place_ = 0;
};

}  // namespace lumigram
