// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/about.h"

namespace lumigram {

std::string VersionText(const std::string& program) {
  // LUMIGRAM_VERSION has to be a string literal: the compiler joins it to the literals on both
  // sides, and a plain number or a variable would not compile here.
  return program + " (Lumigram) " LUMIGRAM_VERSION
                   "\n"
                   "Copyright (C) 2026 The Lumigram authors.\n"
                   "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
                   "This is free software: you are free to change and redistribute it.\n"
                   "There is NO WARRANTY, to the extent permitted by law.\n";
}

}  // namespace lumigram
