// SPDX-License-Identifier: GPL-3.0-or-later
// Where a line of text holds emoji that are drawn as pictures: a single
// emoji of emoji presentation (😀 🎄), any emoji with U+FE0F (❄️) or a skin
// tone (👋🏽), and the sequences that make one picture of several characters
// (Unicode's emoji sequences, UTS #51): families and professions joined by
// ZWJ (👨‍👩‍👧 👩🏽‍🚒), flags of two regional indicators (🇵🇱) or of tag
// characters (🏴󠁧󠁢󠁳󠁣󠁴󠁿), keycaps (1️⃣ #️⃣). A symbol of text presentation
// without U+FE0F (❄ © ♥) stays text.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace lumigram {

// A stretch of UTF-16 code units, as Qt's text layout counts them.
struct TextRange {
  std::size_t start = 0;
  std::size_t length = 0;
  bool operator==(const TextRange&) const = default;
};

// The emoji sequences of text (UTF-16), in order, none overlapping.
std::vector<TextRange> EmojiSequences(std::u16string_view text);

}  // namespace lumigram
