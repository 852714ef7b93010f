// SPDX-License-Identifier: GPL-3.0-or-later
// Lines of work computed on several threads and finished on the calling one,
// in order: for a scan whose lines are independent to compute but whose
// results must land, and whose host must be yielded to, one line after the
// other.
#pragma once

#include <condition_variable>
#include <functional>
#include <limits>
#include <mutex>

namespace lumigram {

// No bound on how far ahead of the line being finished lines are computed.
inline constexpr int kAnyLinesAhead = std::numeric_limits<int>::max();

// For line = 0, 1, ..., count - 1 in turn, on the calling thread:
// begin(line), then finish(line) once compute(line) has run. compute runs on
// up to `threads` threads (the calling one among them, which alone runs
// everything when threads <= 1), ahead of the lines being finished, each line
// once; it must be safe to run concurrently and must not throw. A line is
// computed only once every line `window` (at least 1) or more before it has
// been finished: at most `window` lines are computed and not yet finished at
// a time, so their results may share `window` places, line % window. When
// begin or finish throws, no further line is started and every thread has
// stopped before the exception leaves.
void ComputeInOrder(int count, int threads, const std::function<void(int)>& compute,
                    const std::function<void(int)>& begin, const std::function<void(int)>& finish,
                    int window = kAnyLinesAhead);

// Wakes the threads that wait for a condition another thread makes true:
// make it true (an atomic store), then Notify. Unlike std::atomic's wait,
// which can miss a wake-up in some standard libraries (GCC 12's for Windows
// hangs the pattern layer), it cannot lose one: the waiter checks under the
// lock that Notify takes.
class ChangeSignal {
 public:
  void Notify() {
    { const std::lock_guard lock(mutex_); }
    changed_.notify_all();
  }
  template <class Ready>
  void WaitUntil(Ready ready) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, ready);
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
};

// The threads that `threads` asks for: itself when positive, else one per
// core this process may run on (at least one).
int ThreadCount(int threads);

}  // namespace lumigram
