// SPDX-License-Identifier: GPL-3.0-or-later
// The modules the programs load when they need them (dlopen): the one place
// that knows where they are.
#pragma once

#include <string>

namespace lumigram {

// A module opened from the module folder, or why it could not be.
struct OpenedModule {
  void* handle = nullptr;  // null when it could not be opened
  std::string path;        // the module's file
  std::string problem;     // when handle is null: the dynamic loader's words
};

// Opens the module of that file name in the programs' module folder:
// LUMIGRAM_MODULE_DIR (relative to the install prefix, set by the build)
// beside the bin/ folder of the running program; in the build tree the
// programs' folders stand beside it alike. Its symbols are resolved at once
// and kept to itself; it stays loaded until the process ends.
OpenedModule OpenModule(const char* name);

}  // namespace lumigram
