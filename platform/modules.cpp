// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/modules.h"

#include <dlfcn.h>

#include <filesystem>

namespace lumigram {

namespace {

std::filesystem::path ModuleFolder() {
  std::error_code error;
  // The link names the running program whatever the working folder: /opt/x/bin/prog leads to
  // /opt/x. If it can't be read, the path is empty and the module folder is relative.
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  return program.parent_path().parent_path() / LUMIGRAM_MODULE_DIR;
}

}  // namespace

OpenedModule OpenModule(const char* name) {
  OpenedModule module;
  module.path = (ModuleFolder() / name).string();
  module.handle = dlopen(module.path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (module.handle == nullptr) {
    // dlerror clears its message once read, so the single result is kept.
    const char* why = dlerror();
    module.problem = why != nullptr ? why : "unknown reason";
  }
  return module;
}

}  // namespace lumigram
