// SPDX-License-Identifier: GPL-3.0-or-later
// lumigram-card FRIEND [YOURS]: one card, painted as the first card after
// start-up.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "card/greeting_year.h"

namespace lumigram {

// -o's name for standard output.
inline constexpr char kStandardOutputName[] = "-";

struct SingleCardOptions {
  std::string friendName;
  std::string ownName;
  std::filesystem::path folder;  // the output folder: the saved card and its palette strip
  std::filesystem::path output;  // -o: the card goes here instead ("-": PNG on stdout); empty: saved in folder
  std::filesystem::path layers;  // --layers: also the six canvases here; empty: not written
  bool quiet = false;            // the saved card's path is not printed
  GreetingChoice greeting;       // --year, --greeting, card/year, card/greeting
  int scale = 1;                 // --scale: k x k pixels for each of the card's
};

// Prints the seed of the two names on standard output.
int PrintSeed(const SingleCardOptions& options);

// Paints the card and writes it: to options.output in the format its
// extension names, the palette strip in a private temporary folder, so that
// nothing else is touched; or without output into the output folder under its
// picture name, the strip beside it, and prints the card's path (one line on
// standard output) unless quiet. Returns the exit status: 0, or 1 when a file
// could not be written or read (reported on standard error). startQt makes
// Qt's application object; it is called on the thread that draws the card's
// text, while the layers paint, and what it returns is kept until the card is
// written.
int RunSingleCard(const SingleCardOptions& options, const std::function<std::shared_ptr<void>()>& startQt);

}  // namespace lumigram
