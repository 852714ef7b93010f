#include "layers/ordered_lines.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <memory>
#include <thread>
#include <vector>

namespace lumigram {

int ThreadCount(int threads) {
  if (threads > 0) return threads;
  const unsigned cores = std::thread::hardware_concurrency();
  return cores > 0 ? static_cast<int>(cores) : 1;
}

namespace {

// The threads that help ComputeInOrder, kept between calls: made when first
// asked for, they wait for work in between, so that a call starts no thread
// and finds its helpers' caches warm. Work comes as batches: one task for up
// to `wanted` threads at once.
class Helpers {
 public:
  struct Batch {
    const std::function<void()>* task = nullptr;
    int wanted = 0;
    int started = 0;  // guarded by the pool's mutex
    int running = 0;
  };

  static Helpers& Pool() {
    static Helpers pool;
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

  ~Helpers() {
    {
      const std::lock_guard lock(mutex_);
      closing_ = true;
    }
    work_.notify_all();
    for (std::thread& t : threads_) t.join();
  }

 private:
  Helpers() = default;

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

}  // namespace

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

  // Declared after what they use: the helpers stop, and those running are
  // waited for, first when this function leaves, also by an exception.
  std::atomic<bool> stop{false};
  const std::function<void()> help = [&] {
    while (!stop.load(std::memory_order_relaxed)) {
      const int line = next.fetch_add(1, std::memory_order_relaxed);
      if (line >= count) return;
      computeOne(line);
    }
  };
  struct Helping {
    Helpers::Batch batch;
    std::atomic<bool>& stop;
    ~Helping() {
      if (batch.wanted == 0) return;
      stop.store(true, std::memory_order_relaxed);
      Helpers::Pool().Withdraw(batch);
    }
  } helping{{&help, std::min(threads, count) - 1}, stop};
  if (helping.batch.wanted > 0) Helpers::Pool().Start(helping.batch);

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
