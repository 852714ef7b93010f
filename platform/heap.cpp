// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/heap.h"

#include <cstdlib>  // defines __GLIBC__ where glibc is the C library

#ifdef __GLIBC__
#include <malloc.h>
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

}  // namespace lumigram
