// SPDX-License-Identifier: GPL-3.0-or-later
// The runtime of lumigram-card: the names are given up front.
#pragma once

#include <string>
#include <utility>

#include "platform/clock.h"
#include "platform/given_names_runtime.h"
#include "platform/qt/image_file.h"

namespace lumigram {

// The given names, the system's clock, bitmap files on disk, written while
// the card paints on (nobody watches it).
class CommandLineRuntime : public GivenNamesRuntime {
 public:
  CommandLineRuntime(std::string friendName, std::string ownName)
      : GivenNamesRuntime(std::move(friendName), std::move(ownName)) {
    files_.WriteBehind();
  }
  DateTime Now() override { return LocalNow(); }
  PictureFiles& Files() override { return files_; }

 private:
  BitmapFiles files_;
};

}  // namespace lumigram
