// SPDX-License-Identifier: GPL-3.0-or-later
// Memory kept for the next card: a card's worth of canvases freed and made
// again on a worker thread touches no new page the second time.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cstdlib>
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

}  // namespace
}  // namespace lumigram
