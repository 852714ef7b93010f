// SPDX-License-Identifier: GPL-3.0-or-later
// A fingerprint of a raster's pixels, the same on every machine: FNV-1a over
// the width, the height and the packed pixels, each little end first.
#pragma once

#include <cstdint>

#include "platform/canvas/canvas.h"

namespace lumigram {

inline std::uint64_t RasterHash(const Raster& r) {
  std::uint64_t h = 0xcbf29ce484222325ULL;
  auto add = [&](std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) {
      h ^= (v >> shift) & 0xff;
      h *= 0x100000001b3ULL;
    }
  };
  add(static_cast<std::uint32_t>(r.width));
  add(static_cast<std::uint32_t>(r.height));
  for (std::uint32_t p : r.pixels) add(p);
  return h;
}

}  // namespace lumigram
