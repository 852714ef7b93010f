// SPDX-License-Identifier: GPL-3.0-or-later
// The palette table: 36 built-in palettes of ten colours.
#pragma once

#include <array>

namespace lumigram {

inline constexpr int kPaletteCount = 36;
inline constexpr int kColoursPerPalette = 10;

// pal[row][colour][component]: rows 1..36, colours 1..10, components 1 = red,
// 2 = green, 3 = blue. Every other cell stays 0.
using PaletteTable = std::array<std::array<std::array<int, 4>, 11>, 101>;

// Writes the 1080 filled cells and nothing else.
void FillPaletteTable(PaletteTable& pal);

}  // namespace lumigram
