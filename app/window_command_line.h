// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of lumigram: --help and --version, answered without a
// display; anything else is left to Qt.
#pragma once

#include <optional>

namespace lumigram {

// Writes the help or the version on standard output when the line asks for
// either, and returns the exit status; nullopt when it asks for neither.
std::optional<int> AnswerHelpOrVersion(int argc, char** argv);

}  // namespace lumigram
