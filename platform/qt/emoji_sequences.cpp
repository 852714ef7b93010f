// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/emoji_sequences.h"

#include <algorithm>
#include <array>
#include <utility>

namespace lumigram {

namespace {

constexpr char32_t kZwj = 0x200D;
constexpr char32_t kEmojiStyle = 0xFE0F;
constexpr char32_t kKeycap = 0x20E3;

bool In(char32_t c, char32_t first, char32_t last) { return c >= first && c <= last; }

bool RegionalIndicator(char32_t c) { return In(c, 0x1F1E6, 0x1F1FF); }
bool SkinTone(char32_t c) { return In(c, 0x1F3FB, 0x1F3FF); }
bool Tag(char32_t c) { return In(c, 0xE0020, 0xE007F); }
bool KeycapBase(char32_t c) { return (c >= '0' && c <= '9') || c == '#' || c == '*'; }

// The symbols below U+1F000 that are pictures by default, without U+FE0F
// (Emoji_Presentation=Yes in Unicode's emoji data).
constexpr std::array<std::pair<char32_t, char32_t>, 34> kPictureSymbols{{
    {0x231A, 0x231B}, {0x23E9, 0x23EC}, {0x23F0, 0x23F0}, {0x23F3, 0x23F3}, {0x25FD, 0x25FE},
    {0x2614, 0x2615}, {0x2648, 0x2653}, {0x267F, 0x267F}, {0x2693, 0x2693}, {0x26A1, 0x26A1},
    {0x26AA, 0x26AB}, {0x26BD, 0x26BE}, {0x26C4, 0x26C5}, {0x26CE, 0x26CE}, {0x26D4, 0x26D4},
    {0x26EA, 0x26EA}, {0x26F2, 0x26F3}, {0x26F5, 0x26F5}, {0x26FA, 0x26FA}, {0x26FD, 0x26FD},
    {0x2705, 0x2705}, {0x270A, 0x270B}, {0x2728, 0x2728}, {0x274C, 0x274C}, {0x274E, 0x274E},
    {0x2753, 0x2755}, {0x2757, 0x2757}, {0x2795, 0x2797}, {0x27B0, 0x27B0}, {0x27BF, 0x27BF},
    {0x2B1B, 0x2B1C}, {0x2B50, 0x2B50}, {0x2B55, 0x2B55}, {0x3030, 0x3030},
}};

// A character that can be an emoji at all (Extended_Pictographic, roughly:
// the pictographic blocks and the symbols that have an emoji form).
bool Pictographic(char32_t c) {
  return In(c, 0x1F000, 0x1FAFF) || In(c, 0x2300, 0x23FF) || In(c, 0x2600, 0x27BF) || In(c, 0x2B00, 0x2BFF) ||
         In(c, 0x2190, 0x21FF) || In(c, 0x2900, 0x297F) || In(c, 0x25A0, 0x25FF) || c == 0x00A9 || c == 0x00AE ||
         c == 0x203C || c == 0x2049 || c == 0x2122 || c == 0x2139 || c == 0x24C2 || c == 0x3030 || c == 0x303D ||
         c == 0x3297 || c == 0x3299;
}

// A picture without U+FE0F.
bool PictureByDefault(char32_t c) {
  if (In(c, 0x1F000, 0x1FAFF)) return !RegionalIndicator(c) && !SkinTone(c);
  return std::any_of(kPictureSymbols.begin(), kPictureSymbols.end(),
                     [c](const auto& range) { return In(c, range.first, range.second); });
}

// The text as code points, each with where it starts in UTF-16.
struct CodePoint {
  char32_t value;
  std::size_t at;
};
std::vector<CodePoint> CodePoints(std::u16string_view text) {
  std::vector<CodePoint> points;
  for (std::size_t k = 0; k < text.size(); ++k) {
    char32_t c = text[k];
    const std::size_t at = k;
    if (In(c, 0xD800, 0xDBFF) && k + 1 < text.size() && In(text[k + 1], 0xDC00, 0xDFFF)) {
      c = 0x10000 + ((c - 0xD800) << 10) + (text[k + 1] - 0xDC00);
      ++k;
    }
    points.push_back({c, at});
  }
  return points;
}

}  // namespace

std::vector<TextRange> EmojiSequences(std::u16string_view text) {
  const std::vector<CodePoint> points = CodePoints(text);
  const auto value = [&](std::size_t k) { return k < points.size() ? points[k].value : 0; };
  const auto unitAt = [&](std::size_t k) { return k < points.size() ? points[k].at : text.size(); };
  std::vector<TextRange> ranges;
  std::size_t k = 0;
  while (k < points.size()) {
    const char32_t c = value(k);
    std::size_t end = k;  // one past the sequence's last code point; k: none
    if (RegionalIndicator(c) && RegionalIndicator(value(k + 1))) {
      end = k + 2;
    } else if (KeycapBase(c) && (value(k + 1) == kKeycap || (value(k + 1) == kEmojiStyle && value(k + 2) == kKeycap))) {
      end = value(k + 1) == kKeycap ? k + 2 : k + 3;
    } else if (Pictographic(c)) {
      // An element: the picture with its presentation, skin tone or tags;
      // elements joined by ZWJ make one picture.
      std::size_t at = k;
      bool picture = false;
      for (;;) {
        picture = picture || PictureByDefault(value(at));
        ++at;
        while (value(at) == kEmojiStyle || SkinTone(value(at)) || Tag(value(at))) {
          picture = true;
          ++at;
        }
        if (value(at) != kZwj || !Pictographic(value(at + 1))) break;
        picture = true;
        ++at;
      }
      if (picture) end = at;
    }
    if (end > k) {
      ranges.push_back({points[k].at, unitAt(end) - points[k].at});
      k = end;
    } else {
      ++k;
    }
  }
  return ranges;
}

}  // namespace lumigram
