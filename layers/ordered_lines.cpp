#include "layers/ordered_lines.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <system_error>
#include <thread>
#include <vector>

namespace lumigram {

int ThreadCount(int threads) {
  if (threads > 0) return threads;
  const unsigned cores = std::thread::hardware_concurrency();
  return cores > 0 ? static_cast<int>(cores) : 1;
}

// One ComputeInOrder: lines are claimed in order by whichever thread is free;
// done[line] tells the calling thread that a line's results are there.
struct LineWorkers::Job {
  Job(int count, const std::function<void(int)>& compute)
      : count(count), compute(compute), done(std::make_unique<std::atomic<bool>[]>(static_cast<std::size_t>(count))) {
    for (int line = 0; line < count; ++line) done[line].store(false, std::memory_order_relaxed);
  }

  void ComputeOne(int line) {
    compute(line);
    done[line].store(true, std::memory_order_release);
    finished.Notify();
  }
  // Computes lines until none is left to claim.
  void Work() {
    for (int line = next.fetch_add(1, std::memory_order_relaxed); line < count;
         line = next.fetch_add(1, std::memory_order_relaxed)) {
      ComputeOne(line);
    }
  }

  const int count;
  const std::function<void(int)>& compute;
  std::atomic<int> next{0};
  const std::unique_ptr<std::atomic<bool>[]> done;
  ChangeSignal finished;
  int busy = 0;  // helpers working on it, under the workers' lock
};

LineWorkers::LineWorkers(int threads) : threads_(std::max(threads, 1)) {}

LineWorkers::~LineWorkers() {
  {
    const std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  if (helpers_.joinable()) helpers_.join();
}

// Starting a thread takes tens of microseconds, more on a busy machine: the
// first helper starts the others, so that the calling thread starts only it
// and goes on to the lines. Helpers that cannot be started are left out: the
// calling thread does the work that is left.
void LineWorkers::Help(int helpers) {
  std::vector<std::thread> others;
  try {
    while (static_cast<int>(others.size()) < helpers - 1) others.emplace_back([this] { Serve(); });
  } catch (const std::system_error&) {
  }
  Serve();
  for (std::thread& other : others) other.join();
}

void LineWorkers::Serve() {
  std::uint64_t seen = 0;
  for (;;) {
    Job* job = nullptr;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [&] { return stop_ || (job_ != nullptr && generation_ != seen); });
      if (stop_) return;
      seen = generation_;
      job = job_;
      ++job->busy;
    }
    job->Work();
    {
      const std::lock_guard lock(mutex_);
      --job->busy;
    }
    idle_.notify_all();
  }
}

void LineWorkers::ComputeInOrder(int count, const std::function<void(int)>& compute,
                                 const std::function<void(int)>& begin, const std::function<void(int)>& finish) {
  if (count <= 0) return;
  Job job(count, compute);
  if (threads_ > 1 && count > 1) {
    {
      const std::lock_guard lock(mutex_);
      job_ = &job;
      ++generation_;
    }
    wake_.notify_all();
    // Started at the first job, which they take up at once.
    if (!helpers_.joinable()) helpers_ = std::thread([this] { Help(threads_ - 1); });
  }
  // No further line is claimed and no helper works on the job once it ends,
  // also by an exception from begin or finish.
  struct Retire {
    LineWorkers& workers;
    Job& job;
    ~Retire() {
      job.next.store(job.count, std::memory_order_relaxed);
      std::unique_lock lock(workers.mutex_);
      if (workers.job_ == &job) workers.job_ = nullptr;
      workers.idle_.wait(lock, [&] { return job.busy == 0; });
    }
  } retire{*this, job};

  for (int line = 0; line < count; ++line) {
    begin(line);
    while (!job.done[line].load(std::memory_order_acquire)) {
      const int free = job.next.fetch_add(1, std::memory_order_relaxed);
      if (free < count) {
        job.ComputeOne(free);
      } else {
        job.finished.WaitUntil([&] { return job.done[line].load(std::memory_order_acquire); });
      }
    }
    finish(line);
  }
}

void ComputeInOrder(int count, int threads, const std::function<void(int)>& compute,
                    const std::function<void(int)>& begin, const std::function<void(int)>& finish) {
  LineWorkers(threads).ComputeInOrder(count, compute, begin, finish);
}

}  // namespace lumigram
