#include "layers/ordered_lines.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace lumigram {

int ThreadCount(int threads) {
  if (threads > 0) return threads;
  const unsigned cores = std::thread::hardware_concurrency();
  return cores > 0 ? static_cast<int>(cores) : 1;
}

void ComputeInOrder(int count, int threads, const std::function<void(int)>& compute,
                    const std::function<void(int)>& begin, const std::function<void(int)>& finish,
                    const std::function<void()>& meanwhile) {
  if (count <= 0) {
    if (meanwhile) meanwhile();
    return;
  }
  // Lines are claimed in order by whichever thread is free; done[line] tells
  // the calling thread that a line's results are there.
  std::atomic<int> next{0};
  const auto done = std::make_unique<std::atomic<bool>[]>(static_cast<std::size_t>(count));
  for (int line = 0; line < count; ++line) done[line].store(false, std::memory_order_relaxed);
  ChangeSignal finished;
  auto computeOne = [&](int line) {
    compute(line);
    done[line].store(true, std::memory_order_release);
    finished.Notify();
  };

  // Declared after what they use: they stop and are joined first when this
  // function leaves, also by an exception.
  struct Workers {
    std::atomic<bool> stop{false};
    std::vector<std::thread> threads;
    ~Workers() {
      stop.store(true, std::memory_order_relaxed);
      for (std::thread& t : threads) t.join();
    }
  } workers;
  const int helpers = std::min(threads, count) - 1;
  for (int t = 0; t < helpers; ++t) {
    workers.threads.emplace_back([&] {
      while (!workers.stop.load(std::memory_order_relaxed)) {
        const int line = next.fetch_add(1, std::memory_order_relaxed);
        if (line >= count) return;
        computeOne(line);
      }
    });
  }

  if (meanwhile) meanwhile();
  for (int line = 0; line < count; ++line) {
    begin(line);
    while (!done[line].load(std::memory_order_acquire)) {
      const int free = next.fetch_add(1, std::memory_order_relaxed);
      if (free < count) {
        computeOne(free);
      } else {
        finished.WaitUntil([&] { return done[line].load(std::memory_order_acquire); });
      }
    }
    finish(line);
  }
}

}  // namespace lumigram
