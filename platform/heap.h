// SPDX-License-Identifier: GPL-3.0-or-later
// How the process keeps the memory it frees, for hosts that paint card after
// card (a batch, the window).
#pragma once

namespace lumigram {

// From here on, memory the process frees (a card's canvases, stamps and
// buffers, some megabytes in blocks of 1 to 4 MB) stays in its heap for the
// next card instead of going back to the system: the next card's first
// touches of those pages then cost no page faults. Memory is given back when
// the process ends. Where the C library offers no such setting, does nothing.
void KeepFreedMemoryForTheNextCard();

}  // namespace lumigram
