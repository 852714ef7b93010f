// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of lumigram: --help and --version, answered without a
// display; anything else is left to Qt.
#pragma once

#include <optional>

namespace lumigram {

// Writes the help or the version on standard output when the line asks for
// either, and returns the exit status; nullopt when it asks for neither.
std::optional<int> AnswerHelpOrVersion(int argc, char** argv);

// Says on standard error, in the desktop's language, that there is no display
// to open the window on and what to do instead; returns the exit status.
int RefuseWithoutDisplay(char** argv);

}  // namespace lumigram
