// SPDX-License-Identifier: GPL-3.0-or-later
// lumigram-card: answers --version alone at once, without Qt (the dynamic
// loader would map some 50 libraries first), and for every other command
// line loads the program module (program_module.h) from the module folder and
// runs it.
#include <dlfcn.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "cli/exit_status.h"
#include "cli/program_module.h"
#include "platform/about.h"
#include "platform/modules.h"

namespace {

using namespace lumigram;

// The version asked for and nothing else: "--version" or "-v" alone. Any
// other line, one with the version among others too, is the program's to read.
bool AsksForVersionAlone(int argc, char** argv) {
  return argc == 2 && (std::strcmp(argv[1], "--version") == 0 || std::strcmp(argv[1], "-v") == 0);
}

// A module missing or broken is a broken installation.
int ReportBrokenModule(const std::string& path, const std::string& problem) {
  return ReportFailure(kExitFileError, "the program module " + path + " " + problem + ". Reinstall Lumigram");
}

}  // namespace

int main(int argc, char** argv) {
  if (AsksForVersionAlone(argc, argv)) {
    std::fputs(VersionText(kProgramName).c_str(), stdout);
    return kExitOk;
  }
  const OpenedModule program = OpenModule(LUMIGRAM_CARD_PROGRAM_MODULE);
  if (program.handle == nullptr) return ReportBrokenModule(program.path, "could not be loaded: " + program.problem);
  const auto run = reinterpret_cast<decltype(&lumigram_card_main)>(dlsym(program.handle, kProgramEntry));
  if (run == nullptr) {
    return ReportBrokenModule(program.path, "is not this version's: it has no " + std::string(kProgramEntry));
  }
  return run(argc, argv);
}
