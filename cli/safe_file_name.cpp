// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/safe_file_name.h"

#include <vector>

#include "palette/personal_seed.h"

namespace lumigram {

namespace {

// Turns a name as typed into one part of a file name. SafeFileName takes the name as code points,
// puts kStandIn for those a path or a display could misread, and encodes the others again with
// Utf8; CardFileName sets the padded line number before the result.
constexpr char kStandIn = '_';

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// The marks and embeddings, overrides and isolates that change the direction
// text is shown in: in a file name they show it in another order than it is.
bool IsBidiControl(char32_t c) {
  return c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

std::string Utf8(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

}  // namespace

std::string SafeFileName(std::string_view name) {
  std::string out;
  char32_t previous = 0;
  for (const char32_t c : CodePoints(name)) {
    std::string piece;
    if (c == '/' || c == '\\' || IsControl(c) || IsBidiControl(c) || (c == '.' && (out.empty() || previous == '.'))) {
      piece = kStandIn;
    } else {
      piece = Utf8(c);
    }
    // Stops before a character that would not fit whole: with 79 bytes held, a two-byte letter and
    // all after it are dropped.
    if (out.size() + piece.size() > kMaxNameBytesInFileName) break;
    out += piece;
    previous = c;
  }
  return out;
}

std::string CardFileName(int lineNumber, int digits, std::string_view friendName, std::string_view extension) {
  std::string number = std::to_string(lineNumber);
  if (static_cast<int>(number.size()) < digits) number.insert(0, digits - number.size(), '0');
  return number + "-" + SafeFileName(friendName) + "." + std::string(extension);
}

}  // namespace lumigram
