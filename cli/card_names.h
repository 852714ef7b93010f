// SPDX-License-Identifier: GPL-3.0-or-later
// The two names of a card as the command line takes them.
#pragma once

#include <string>
#include <string_view>

namespace lumigram {

// Whether the bytes are UTF-8 text: names must be, on the command line as in
// a batch file, so that none changes on its way to the card.
bool IsUtf8(std::string_view text);

// Why two names given up front cannot make a card (together longer than the
// prompts take), in the desktop's language; empty when they can.
std::string CardNamesProblem(std::string_view friendName, std::string_view ownName);

// A batch line's problem when its bytes are no UTF-8 text, in the desktop's
// language.
std::string NotUtf8Problem();

}  // namespace lumigram
