// SPDX-License-Identifier: GPL-3.0-or-later
// ComputeInOrder on 1, 2 and many threads, with and without a window: every
// line computed once and finished in order, never more than the window's
// lines computed and not yet finished (their places, line % window, never
// shared), and a begin or finish that throws stops every thread.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include "layers/ordered_lines.h"

namespace lumigram {
namespace {

constexpr int kFree = -1;

// What a run did, checked by its callbacks as they go: which line holds each
// of the window's places, and every way the order was broken.
class Recorder {
 public:
  Recorder(int count, int window)
      : window_(window), places_(std::make_unique<std::atomic<int>[]>(static_cast<std::size_t>(Places(count)))),
        computed_(std::make_unique<std::atomic<int>[]>(static_cast<std::size_t>(count))) {
    for (int p = 0; p < Places(count); ++p) places_[p].store(kFree);
    for (int line = 0; line < count; ++line) computed_[line].store(0);
  }

  void Compute(int line) {
    running_.fetch_add(1);
    // The lines window or more before it are finished: its place is free.
    int expected = kFree;
    if (!places_[PlaceOf(line)].compare_exchange_strong(expected, line)) placeTaken_.store(true);
    if (line - window_ >= finished_.load()) ahead_.store(true);
    computed_[line].fetch_add(1);
    {
      const std::lock_guard lock(mutex_);
      threads_.insert(std::this_thread::get_id());
    }
    running_.fetch_sub(1);
  }

  void Begin(int line) {
    if (line != begun_) outOfOrder_ = true;
    ++begun_;
  }

  void Finish(int line) {
    if (line != finished_.load() || line + 1 != begun_) outOfOrder_ = true;
    if (computed_[line].load() != 1) notComputed_ = true;
    int expected = line;
    if (!places_[PlaceOf(line)].compare_exchange_strong(expected, kFree)) placeTaken_.store(true);
    finished_.store(line + 1);
  }

  // Checks a run that went to its end.
  void ExpectWhole(int count, int threads, const std::string& which) const {
    EXPECT_EQ(begun_, count) << which;
    EXPECT_EQ(finished_.load(), count) << which;
    for (int line = 0; line < count; ++line) EXPECT_EQ(computed_[line].load(), 1) << which << ": line " << line;
    ExpectInWindow(which);
    EXPECT_LE(static_cast<int>(threads_.size()), std::max(threads, 1)) << which;
  }

  void ExpectInWindow(const std::string& which) const {
    EXPECT_FALSE(outOfOrder_) << which;
    EXPECT_FALSE(notComputed_) << which << ": a line finished before it was computed";
    EXPECT_FALSE(ahead_) << which << ": a line computed past the window";
    EXPECT_FALSE(placeTaken_) << which << ": two lines in one place";
  }

  int Running() const { return running_.load(); }
  int ComputedLines(int count) const {
    int n = 0;
    for (int line = 0; line < count; ++line) n += computed_[line].load();
    return n;
  }
  int LastComputed(int count) const {
    int last = -1;
    for (int line = 0; line < count; ++line) {
      if (computed_[line].load() > 0) last = line;
    }
    return last;
  }

 private:
  int Places(int count) const { return std::max(1, std::min(window_, count)); }
  std::size_t PlaceOf(int line) const { return static_cast<std::size_t>(line % window_); }

  const int window_;
  std::unique_ptr<std::atomic<int>[]> places_;  // the line in each place, or kFree
  std::unique_ptr<std::atomic<int>[]> computed_;  // per line: times computed
  std::atomic<int> finished_{0}, running_{0};
  std::atomic<bool> ahead_{false}, placeTaken_{false};
  int begun_ = 0;  // the calling thread's alone
  bool outOfOrder_ = false, notComputed_ = false;
  std::mutex mutex_;
  std::set<std::thread::id> threads_;
};

std::string Which(int count, int threads, int window) {
  return "count " + std::to_string(count) + ", threads " + std::to_string(threads) + ", window " +
         (window == kAnyLinesAhead ? std::string("any") : std::to_string(window));
}

constexpr int kThreadCounts[] = {1, 2, 16};
constexpr int kWindows[] = {1, 2, 5, 64, kAnyLinesAhead};

TEST(ComputeInOrder, every_line_computed_once_and_finished_in_order_within_the_window) {
  for (const int count : {0, 1, 7, 300}) {
    for (const int threads : kThreadCounts) {
      for (const int window : kWindows) {
        Recorder r(count, window);
        ComputeInOrder(
            count, threads, [&](int line) { r.Compute(line); }, [&](int line) { r.Begin(line); },
            [&](int line) { r.Finish(line); }, window);
        r.ExpectWhole(count, threads, Which(count, threads, window));
      }
    }
  }
}

// A calling thread slow to finish its lines: the helpers reach the window's
// end and wait there for it to move.
TEST(ComputeInOrder, helpers_wait_at_the_window_while_the_lines_are_slow_to_finish) {
  constexpr int kCount = 60;
  for (const int threads : kThreadCounts) {
    for (const int window : {1, 3, 8}) {
      Recorder r(kCount, window);
      ComputeInOrder(
          kCount, threads, [&](int line) { r.Compute(line); }, [&](int line) { r.Begin(line); },
          [&](int line) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            r.Finish(line);
          },
          window);
      r.ExpectWhole(kCount, threads, Which(kCount, threads, window));
    }
  }
}

struct Abandoned {};

// A begin or a finish that throws: the exception leaves with no line being
// computed, none computed past the window of the line it left at, and none
// computed afterwards; the next run is whole.
TEST(ComputeInOrder, a_throwing_begin_or_finish_stops_every_thread) {
  constexpr int kCount = 200;
  for (const int threads : kThreadCounts) {
    for (const int window : {1, 4, kAnyLinesAhead}) {
      for (const bool inBegin : {true, false}) {
        for (const int throwAt : {0, 37, kCount - 1}) {
          const std::string which =
              Which(kCount, threads, window) + (inBegin ? ", begin" : ", finish") + " throws at " +
              std::to_string(throwAt);
          Recorder r(kCount, window);
          auto begin = [&](int line) {
            if (inBegin && line == throwAt) throw Abandoned{};
            r.Begin(line);
          };
          auto finish = [&](int line) {
            if (!inBegin && line == throwAt) throw Abandoned{};
            r.Finish(line);
          };
          EXPECT_THROW(ComputeInOrder(kCount, threads, [&](int line) { r.Compute(line); }, begin, finish, window),
                       Abandoned)
              << which;
          EXPECT_EQ(r.Running(), 0) << which;
          r.ExpectInWindow(which);
          if (window != kAnyLinesAhead) {
            EXPECT_LT(r.LastComputed(kCount), throwAt + window) << which;
          }
          const int computed = r.ComputedLines(kCount);

          Recorder next(kCount, window);
          ComputeInOrder(
              kCount, threads, [&](int line) { next.Compute(line); }, [&](int line) { next.Begin(line); },
              [&](int line) { next.Finish(line); }, window);
          next.ExpectWhole(kCount, threads, which + ", the run after");
          EXPECT_EQ(r.ComputedLines(kCount), computed) << which << ": lines computed after it left";
        }
      }
    }
  }
}

}  // namespace
}  // namespace lumigram
