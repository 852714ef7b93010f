// SPDX-License-Identifier: GPL-3.0-or-later
#include "layers/ordered_lines.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <memory>
#include <thread>
#include <vector>

#ifdef __linux__
#include <sched.h>
#endif

namespace lumigram {

int ThreadCount(int threads) {
  if (threads > 0) return threads;
#ifdef __linux__
  // The cores this process may run on (taskset, cpusets), not every core of
  // the machine: more threads than those would only take turns.
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) {
    const int count = CPU_COUNT(&allowed);
    if (count > 0) return count;
  }
#endif
  const unsigned cores = std::thread::hardware_concurrency();
  return cores > 0 ? static_cast<int>(cores) : 1;
}

namespace {

// The threads that help ComputeInOrder, kept between calls: made when first
// asked for, they wait for work in between, so that a call starts no thread
// and finds its helpers' caches warm. Work comes as batches: one task for up
// to `wanted` threads at once.
class LineThreads {
 public:
  struct Batch {
    const std::function<void()>* task = nullptr;
    int wanted = 0;
    int started = 0;  // guarded by the pool's mutex
    int running = 0;
  };

  static LineThreads& Pool() {
    static LineThreads pool;
    return pool;
  }

  // Hands the batch to the kept threads, making more when there are fewer
  // than it wants.
  void Start(Batch& batch) {
    const std::lock_guard lock(mutex_);
    while (static_cast<int>(threads_.size()) < batch.wanted) threads_.emplace_back([this] { Serve(); });
    queue_.push_back(&batch);
    work_.notify_all();
  }

  // Starts no more of the batch's tasks and waits for those running.
  void Withdraw(Batch& batch) {
    std::unique_lock lock(mutex_);
    queue_.erase(std::remove(queue_.begin(), queue_.end(), &batch), queue_.end());
    idle_.wait(lock, [&] { return batch.running == 0; });
  }

  ~LineThreads() {
    {
      const std::lock_guard lock(mutex_);
      closing_ = true;
    }
    work_.notify_all();
    for (std::thread& t : threads_) t.join();
  }

 private:
  LineThreads() = default;

  void Serve() {
    std::unique_lock lock(mutex_);
    for (;;) {
      work_.wait(lock, [&] { return closing_ || !queue_.empty(); });
      if (closing_) return;
      Batch* batch = queue_.front();
      if (++batch->started == batch->wanted) queue_.pop_front();
      ++batch->running;
      lock.unlock();
      (*batch->task)();
      lock.lock();
      if (--batch->running == 0) idle_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable work_, idle_;
  std::deque<Batch*> queue_;
  std::vector<std::thread> threads_;
  bool closing_ = false;
};

// Claims the next line not yet claimed, if it comes before limit.
bool ClaimBefore(std::atomic<int>& next, int limit, int& line) {
  line = next.load(std::memory_order_relaxed);
  while (line < limit) {
    if (next.compare_exchange_weak(line, line + 1, std::memory_order_relaxed)) return true;
  }
  return false;
}

// What the threads of one ComputeInOrder share. Lines are claimed in order by
// whichever thread is free; done[line] tells the calling thread that a line's
// results are there, finished the helpers how far the window has moved.
class OrderedRun {
 public:
  OrderedRun(int count, int window, const std::function<void(int)>& compute)
      : count_(count), window_(window), bounded_(window < count), compute_(compute),
        done_(std::make_unique<std::atomic<bool>[]>(static_cast<std::size_t>(count))),
        freed_(std::make_unique<ChangeSignal[]>(bounded_ ? static_cast<std::size_t>(window) : 0)) {
    for (int line = 0; line < count; ++line) done_[line].store(false, std::memory_order_relaxed);
  }

  // A helper's part: lines claimed in order, each computed once the window
  // reaches it, until none is left or the run stops.
  void Help() {
    while (!Stopping()) {
      const int line = next_.fetch_add(1, std::memory_order_relaxed);
      if (line >= count_) return;
      if (!InWindow(line)) freed_[line % window_].WaitUntil([&] { return Stopping() || InWindow(line); });
      if (Stopping()) return;
      ComputeOne(line);
    }
  }

  // The calling thread's part: every line begun and finished in order; while
  // the line to finish is not there, it computes lines in the window too.
  void FinishInOrder(const std::function<void(int)>& begin, const std::function<void(int)>& finish) {
    for (int line = 0; line < count_; ++line) {
      begin(line);
      const int limit = window_ < count_ - line ? line + window_ : count_;
      int free = 0;
      while (!done_[line].load(std::memory_order_acquire)) {
        if (ClaimBefore(next_, limit, free)) {
          ComputeOne(free);
        } else {
          computed_.WaitUntil([&] { return done_[line].load(std::memory_order_acquire); });
        }
      }
      finish(line);
      finished_.store(line + 1, std::memory_order_release);
      if (bounded_) freed_[line % window_].Notify();
    }
  }

  // No helper claims a line from now on; those waiting for the window leave.
  void Stop() {
    stop_.store(true, std::memory_order_relaxed);
    if (!bounded_) return;
    for (int place = 0; place < window_; ++place) freed_[place].Notify();
  }

 private:
  bool Stopping() const { return stop_.load(std::memory_order_relaxed); }
  // Whether every line window or more before line is finished.
  bool InWindow(int line) const { return line - window_ < finished_.load(std::memory_order_acquire); }

  void ComputeOne(int line) {
    compute_(line);
    done_[line].store(true, std::memory_order_release);
    computed_.Notify();
  }

  const int count_, window_;
  const bool bounded_;  // whether the window holds fewer lines than there are
  const std::function<void(int)>& compute_;
  std::atomic<int> next_{0}, finished_{0};
  std::atomic<bool> stop_{false};
  const std::unique_ptr<std::atomic<bool>[]> done_;
  ChangeSignal computed_;
  // freed_[place]: the line that had that place is finished, for the one
  // helper that may wait to compute the next line there.
  const std::unique_ptr<ChangeSignal[]> freed_;
};

}  // namespace

void ComputeInOrder(int count, int threads, const std::function<void(int)>& compute,
                    const std::function<void(int)>& begin, const std::function<void(int)>& finish, int window) {
  if (count <= 0) return;
  OrderedRun run(count, std::max(window, 1), compute);
  const std::function<void()> help = [&run] { run.Help(); };
  // Declared after what they use: the helpers stop, and those running are
  // waited for, first when this function leaves, also by an exception.
  struct Helping {
    LineThreads::Batch batch;
    OrderedRun& run;
    ~Helping() {
      if (batch.wanted == 0) return;
      run.Stop();
      LineThreads::Pool().Withdraw(batch);
    }
  } helping{{&help, std::min(threads, count) - 1}, run};
  if (helping.batch.wanted > 0) LineThreads::Pool().Start(helping.batch);
  run.FinishInOrder(begin, finish);
}

}  // namespace lumigram
