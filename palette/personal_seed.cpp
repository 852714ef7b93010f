// SPDX-License-Identifier: GPL-3.0-or-later
#include "palette/personal_seed.h"

#include <algorithm>

#include "card/card.h"
#include "palette/palette_strip.h"

namespace lumigram {

namespace {

constexpr std::int64_t kSeedBase = 4396645;
constexpr char32_t kReplacement = 0xFFFD;
constexpr int kUnrepresentable = 63;  // '?'

// Windows-1252 bytes 0x80..0x9F; 0 marks the five bytes the set leaves
// undefined, which map to the C1 characters of the same number.
constexpr char32_t kHighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// Where the two name prompts stand, in twips from the screen's top left.
constexpr TwipsPosition kFriendPrompt{500, 3000};
constexpr TwipsPosition kOwnPrompt{500, 6000};

}  // namespace

std::vector<char32_t> CodePoints(std::string_view s) {
  std::vector<char32_t> out;
  out.reserve(s.size());
  std::size_t k = 0;
  while (k < s.size()) {
    const auto b0 = static_cast<unsigned char>(s[k]);
    // A length of 0 stays for a byte that cannot start a sequence, such as a lone continuation
    // byte.
    int length = 0;
    char32_t c = 0;
    char32_t minimum = 0;
    if (b0 < 0x80) {
      length = 1;
      c = b0;
    } else if ((b0 & 0xE0) == 0xC0) {
      length = 2;
      c = b0 & 0x1F;
      minimum = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
      length = 3;
      c = b0 & 0x0F;
      minimum = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
      length = 4;
      c = b0 & 0x07;
      minimum = 0x10000;
    }
    // The length is checked before the loop, so a sequence cut off at the end of the text is never
    // read past it.
    bool valid = length > 0 && k + length <= s.size();
    for (int n = 1; valid && n < length; ++n) {
      const auto b = static_cast<unsigned char>(s[k + n]);
      valid = (b & 0xC0) == 0x80;
      c = (c << 6) | (b & 0x3F);
    }
    // The minimum rejects overlong forms: C0 80 decodes to 0, below 0x80. Surrogates and values
    // above 10FFFF are no characters either.
    valid = valid && c >= minimum && c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF);
    if (valid) {
      out.push_back(c);
      k += length;
    } else {
      out.push_back(kReplacement);
      // Only one byte is skipped, so decoding picks up again at the next one. A text ending in the
      // cut-off sequence E2 82 gives two replacement characters, and both count towards the
      // length.
      k += 1;
    }
  }
  return out;
}

int NameCode(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
  // U+0081 is undefined in the set and keeps its number, 129; U+0080 gives 63, as byte 0x80 stands
  // for the euro sign there.
  if (c <= 0x9F) return kHighControls[c - 0x80] == 0 ? static_cast<int>(c) : kUnrepresentable;
  for (int k = 0; k < 32; ++k) {
    // The 0 entries cannot match, since c is above 0xFF here. The euro sign, entry 0, gives 128.
    if (kHighControls[k] == c) return 0x80 + k;
  }
  return kUnrepresentable;
}

std::vector<std::int16_t> NameCodes(std::string_view joined) {
  std::vector<std::int16_t> codes;
  for (const char32_t c : CodePoints(joined)) codes.push_back(static_cast<std::int16_t>(NameCode(c)));
  return codes;
}

std::int64_t PersonalSeed(std::string_view joined) {
  const std::vector<std::int16_t> codes = NameCodes(joined);
  const auto n = static_cast<std::int64_t>(codes.size());
  std::int64_t sum = 0;
  // Adding n for each code puts n * n into the sum. For "AB" it is 67 + 68 = 135, and the seed is
  // 4396645 + 2 * 135 = 4396915; empty names give kSeedBase itself.
  for (const std::int16_t code : codes) sum += code + n;
  return kSeedBase + n * sum;
}

std::string TooLongNotice(std::size_t characters) {
  return "Your two names are " + std::to_string(characters) + " characters together; at most " +
         std::to_string(kMaxJoinedNames) + " fit";
}

void AskNamesAndSeed(Card& card) {
  std::vector<std::int16_t> codes;
  std::string notice;  // why the names are asked again, above the first prompt
  for (;;) {
    Cls(card, card.Picture6);
    // Asked again, each prompt holds the name typed before, to shorten it.
    card.t4 = card.runtime.InputBox(notice + card.t1 + '\r' + card.t2, "", kFriendPrompt, notice.empty() ? "" : card.t4);
    card.t5 = card.runtime.InputBox(card.t3 + '\r' + card.t2, "", kOwnPrompt, notice.empty() ? "" : card.t5);
    card.t = card.t4 + card.t5;
    codes = NameCodes(card.t);
    if (codes.size() <= kMaxJoinedNames) break;
    notice = (card.tooLongNotice ? card.tooLongNotice(codes.size()) : TooLongNotice(codes.size())) + '\r';
  }
  std::copy(codes.begin(), codes.end(), card.codes.begin() + 1);
  card.rnd.Reset();
  card.rnd.Seed(static_cast<std::uint64_t>(PersonalSeed(card.t)));

  // Second half: the palette strip, its file, and the notice on the card.
  card.Picture6.CurrentX = 300;
  card.Picture6.CurrentY = 300;
  card.Picture6.FontSize = kWorkingNoticeSize;
  DrawPaletteStrip(card);
  card.runtime.Files().Save(card.Picture4.Image(), StripFilePath(card));
  // A card nobody watches does not wait for the text's fonts here.
  card.noticePending = true;
  if (!card.bands) WritePendingNotice(card);
}

void WritePendingNotice(Card& card) {
  if (!card.noticePending) return;
  card.noticePending = false;
  Print(card, card.Picture6, kWorkingNotice);
}

bool NamesFit(std::string_view friendName, std::string_view ownName) {
  return CodePoints(std::string(friendName) + std::string(ownName)).size() <= kMaxJoinedNames;
}

}  // namespace lumigram
