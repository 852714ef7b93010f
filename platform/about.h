// SPDX-License-Identifier: GPL-3.0-or-later
// What both programs say about themselves with --version.
#pragma once

#include <string>

namespace lumigram {

// "PROGRAM (Lumigram) VERSION", the copyright and the licence, as GNU
// programs write them; ends with a line end.
std::string VersionText(const std::string& program);

}  // namespace lumigram
