// SPDX-License-Identifier: GPL-3.0-or-later
// Card file names built from names as typed: one plain file name that stays in
// its folder whatever the name holds.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace lumigram {

// The most bytes of a friend's name that a file name keeps.
inline constexpr std::size_t kMaxNameBytesInFileName = 80;

// The name as one safe part of a file name: path separators ('/' and '\\'),
// control characters (U+0000..U+001F, U+007F..U+009F) and the controls of
// text direction (U+200E, U+200F, U+202A..U+202E, U+2066..U+2069, which would
// show the name in another order) become '_', and so does a
// dot at the start or right after another dot (no "..", no hidden file); then
// the name is cut to at most kMaxNameBytesInFileName bytes of whole UTF-8
// characters. A byte that is not UTF-8 becomes U+FFFD. Empty stays empty.
std::string SafeFileName(std::string_view name);

// "NNN-<SafeFileName(friendName)>.<extension>", NNN the line number with
// leading zeros to at least `digits` digits.
std::string CardFileName(int lineNumber, int digits, std::string_view friendName, std::string_view extension);

}  // namespace lumigram
