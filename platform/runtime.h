// SPDX-License-Identifier: GPL-3.0-or-later
// Runtime services the painting stages take from their host: the window or the
// command line.
#pragma once

#include <string>

#include "platform/files/picture_files.h"

namespace lumigram {

// One reading of the clock: date and time of day of the same instant.
struct DateTime {
  int year = 0, month = 0, day = 0;
  int hour = 0, minute = 0, second = 0;
};

// Where an input box asks to be placed, in twips from the screen's top left.
struct TwipsPosition {
  int x = 0;
  int y = 0;
};
inline constexpr int kTwipsPerPixel = 15;

class Runtime {
 public:
  virtual ~Runtime() = default;

  // Lets the host handle pending events (clicks, repaints), then returns. The
  // host may throw from here to abandon the card being painted.
  virtual void Yield() = 0;

  // A modal box with a prompt ('\r' breaks the line), OK and Cancel, a field
  // and a title (the program's title when empty). The field starts with typed
  // (a name typed before and asked again), selected; empty the first time.
  // Returns the text in the field, the empty text on Cancel; a host may
  // instead throw on Cancel, to end the card without painting it.
  virtual std::string InputBox(const std::string& prompt, const std::string& title, TwipsPosition where,
                               const std::string& typed) = 0;

  virtual DateTime Now() = 0;

  // Where the card saves the pictures it reads back (the palette strip).
  virtual PictureFiles& Files() = 0;
};

}  // namespace lumigram
