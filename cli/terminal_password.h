// SPDX-License-Identifier: GPL-3.0-or-later
// The password asked for on the terminal, for lumigram-card --send.
#pragma once

#include <optional>
#include <string>

namespace lumigram {

// Shows the question on the controlling terminal and reads one line from it
// with echo off (the typed text is never shown), echo restored afterwards.
// nullopt when there is no terminal or the input ends first.
std::optional<std::string> AskPasswordOnTerminal(const std::string& question);

}  // namespace lumigram
