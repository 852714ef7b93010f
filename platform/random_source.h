// SPDX-License-Identifier: GPL-3.0-or-later
// The card's random source: one shared sequence of draws u, 0 <= u < 1.
//
// pcg32 (XSH RR 64/32). Reset returns to the fixed starting state; Seed(n)
// then makes every later draw a function of n alone. A draw is the top 24 bits
// of the next 32-bit output scaled by 2^-24, a float in [0, 1) that the same
// seed gives identically with every compiler and library.
#pragma once

#include <cstdint>

#include <pcg_random.hpp>

namespace lumigram {

class RandomSource {
 public:
  static constexpr std::uint64_t kResetState = 0x853c49e6748fea9bULL;
  static constexpr std::uint64_t kStream = 0xda3e39cb94b95bdbULL;

  RandomSource() { Reset(); }

  void Reset() { engine_ = pcg32(kResetState, kStream); }
  void Seed(std::uint64_t n) { engine_ = pcg32(n, kStream); }

  // The next u. Every draw counts, also one whose value is not used.
  float Next() {
    ++draws_;
    return static_cast<float>(engine_() >> 8) * (1.0f / 16777216.0f);
  }

  // Moves on as n calls of Next would (and counts them), in a few steps.
  void Skip(std::uint64_t n) {
    engine_.discard(n);
    draws_ += n;
  }

  // The raw 32-bit output, for checking the generator itself.
  std::uint32_t NextBits() { return engine_(); }

  // Draws taken since construction; stages are checked by its differences.
  std::uint64_t Draws() const { return draws_; }

 private:
  pcg32 engine_;
  std::uint64_t draws_ = 0;
};

}  // namespace lumigram
