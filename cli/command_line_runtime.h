// SPDX-License-Identifier: GPL-3.0-or-later
// The runtime of lumigram-card: the names are given up front.
#pragma once

#include <string>

#include "platform/clock.h"
#include "platform/given_names_runtime.h"
#include "platform/qt/image_file.h"

namespace lumigram {

// The given names, the system's clock, bitmap files on disk.
class CommandLineRuntime : public GivenNamesRuntime {
 public:
  using GivenNamesRuntime::GivenNamesRuntime;
  DateTime Now() override { return LocalNow(); }
  PictureFiles& Files() override { return files_; }

 private:
  BitmapFiles files_;
};

}  // namespace lumigram
