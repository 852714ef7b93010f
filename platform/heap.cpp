// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/heap.h"

#include <cstdint>
#include <cstdlib>  // defines __GLIBC__ where glibc is the C library

#ifdef __GLIBC__
#include <malloc.h>
#endif
#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace lumigram {

void KeepFreedMemoryForTheNextCard() {
#ifdef __GLIBC__
  // Blocks below 32 MiB (the most glibc takes) come from the heap, not from
  // mappings of their own (which are unmapped when freed), and the heap's
  // free top is not trimmed back to the system before it passes 1 GiB.
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
#endif
}

void BackTheHeapWithLargePages() {
  KeepFreedMemoryForTheNextCard();
#if defined(__GLIBC__) && defined(__linux__) && defined(MADV_HUGEPAGE)
  constexpr std::uintptr_t kLargePage = std::uintptr_t{2} << 20;
  // The heap grows by what a block asks and this much more, at once: a
  // block one page larger than the heap's free top makes it grow now.
  mallopt(M_TOP_PAD, static_cast<int>(kLargePageHeap));
  void* const before = sbrk(0);
  void* const grow = std::malloc(mallinfo2().keepcost + 4096);
  const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
  std::free(grow);  // back to the free top, which is kept
  if (grow == nullptr || end - reinterpret_cast<std::uintptr_t>(before) < static_cast<std::uintptr_t>(kLargePageHeap)) {
    return;  // the heap did not grow in place
  }
  const std::uintptr_t first = (end - kLargePageHeap + kLargePage - 1) & ~(kLargePage - 1);
  const std::uintptr_t last = end & ~(kLargePage - 1);
  // The pages are the system's to give: where it gives none, nothing changes.
  madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#endif
}

}  // namespace lumigram
