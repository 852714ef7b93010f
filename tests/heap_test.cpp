// SPDX-License-Identifier: GPL-3.0-or-later
// Memory kept for the next card: a card's worth of canvases freed and made
// again on a worker thread touches no new page the second time. The heap on
// large pages: a card's canvases made with a few dozen page faults.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <memory>
#include <thread>
#include <vector>

#include "platform/canvas/canvas.h"
#include "platform/heap.h"

namespace lumigram {
namespace {

long MinorFaults() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  return usage.ru_minflt;
}

// The page faults of painting six card-sized canvases white, on this thread.
long FaultsOfSixCanvases() {
  const long before = MinorFaults();
  std::vector<std::unique_ptr<Canvas>> canvases;
  for (int k = 0; k < 6; ++k) {
    canvases.push_back(std::make_unique<Canvas>(800, 600));
    canvases.back()->SetBackColor(0xffffff);
  }
  return MinorFaults() - before;
}

TEST(Heap, the_next_cards_canvases_reuse_the_pages_the_last_ones_freed) {
#ifndef __GLIBC__
  GTEST_SKIP() << "the C library here keeps no such setting";
#endif
  KeepFreedMemoryForTheNextCard();
  long first = 0, second = 0, third = 0;
  // A worker thread, as a batch paints: its own heap.
  std::thread([&] {
    first = FaultsOfSixCanvases();
    second = FaultsOfSixCanvases();
    third = FaultsOfSixCanvases();
  }).join();
  EXPECT_GT(first, 6 * 400);  // 1.9 MB each: some 470 pages
  EXPECT_LT(second, 50);
  EXPECT_LT(third, 50);
}

// A counter of the kernel's (/proc/vmstat), -1 where it has none.
long KernelCount(const std::string& name) {
  std::ifstream file("/proc/vmstat");
  std::string key;
  long value = 0;
  while (file >> key >> value) {
    if (key == name) return value;
  }
  return -1;
}

TEST(Heap, on_large_pages_a_cards_canvases_take_a_few_page_faults) {
#if !defined(__GLIBC__) || !defined(__linux__)
  GTEST_SKIP() << "large pages for the heap are taken on Linux with glibc only";
#endif
  std::ifstream enabled("/sys/kernel/mm/transparent_hugepage/enabled");
  const std::string modes((std::istreambuf_iterator<char>(enabled)), std::istreambuf_iterator<char>());
  if (modes.find("[never]") != std::string::npos || modes.empty()) {
    GTEST_SKIP() << "this system gives no process large pages";
  }
  BackTheHeapWithLargePages();
  const long fallbacksBefore = KernelCount("thp_fault_fallback");
  const long faults = FaultsOfSixCanvases();  // on this thread, whose heap it is
  if (KernelCount("thp_fault_fallback") != fallbacksBefore) {
    GTEST_SKIP() << "the system had no large page free when asked (" << faults << " page faults)";
  }
  // Small pages are some 470 a canvas, 2,800 in all; on large pages only the
  // heap's start below its first large page (up to 2 MiB) is on small ones.
  EXPECT_LT(faults, 700) << "small pages are some 470 a canvas";
}

}  // namespace
}  // namespace lumigram
