// SPDX-License-Identifier: GPL-3.0-or-later
// The two names of a card as the command line takes them.
#pragma once

#include <string>
#include <string_view>

#include "palette/personal_seed.h"  // NamesProblem

namespace lumigram {

// Whether the bytes are UTF-8 text: names must be, on the command line as in
// a batch file, so that none changes on its way to the card.
bool IsUtf8(std::string_view text);

}  // namespace lumigram
