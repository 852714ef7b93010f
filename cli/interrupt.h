// SPDX-License-Identifier: GPL-3.0-or-later
// Ctrl-C and SIGTERM while a batch runs: the first asks the batch to finish
// what is in flight (the cards being painted, the message being sent) and
// stop; a second ends the program at once.
#pragma once

#include <atomic>

namespace lumigram {

// Whether Ctrl-C or SIGTERM came since the guard was made. Safe to read on
// any thread.
bool Interrupted();
// The flag itself, for what waits on it.
const std::atomic<bool>& InterruptFlag();

// Catches Ctrl-C and SIGTERM while it lives.
class InterruptGuard {
 public:
  InterruptGuard();
  ~InterruptGuard();
  InterruptGuard(const InterruptGuard&) = delete;
  InterruptGuard& operator=(const InterruptGuard&) = delete;

 private:
  void (*previousInt_)(int);
  void (*previousTerm_)(int);
};

}  // namespace lumigram
