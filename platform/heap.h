// SPDX-License-Identifier: GPL-3.0-or-later
// How the process takes and keeps the memory a card needs.
#pragma once

namespace lumigram {

// From here on, memory the process frees (a card's canvases, stamps and
// buffers, some megabytes in blocks of 1 to 4 MB) stays in its heap for the
// next card instead of going back to the system: the next card's first
// touches of those pages then cost no page faults. Memory is given back when
// the process ends. Where the C library offers no such setting, does nothing.
void KeepFreedMemoryForTheNextCard();

// As KeepFreedMemoryForTheNextCard, and the heap of the calling thread's
// first allocations grown at once by kLargePageHeap bytes, backed by the
// system's large pages (2 MiB) where it offers them: a card's canvases and
// buffers (some 30 MB) are then first touched with a few dozen page faults
// rather than thousands, some 10 ms saved on a card. Costs up to a large page
// of resident memory more where a page is only partly used. Where the system
// has no large pages for a process, or the heap cannot grow in place, the
// heap is as KeepFreedMemoryForTheNextCard leaves it.
void BackTheHeapWithLargePages();

inline constexpr long kLargePageHeap = 64L << 20;

}  // namespace lumigram
