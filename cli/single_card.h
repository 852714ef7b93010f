// SPDX-License-Identifier: GPL-3.0-or-later
// lumigram-card FRIEND [YOURS]: one card, painted as the first card after
// start-up.
#pragma once

#include <filesystem>
#include <string>

namespace lumigram {

struct SingleCardOptions {
  std::string friendName;
  std::string ownName;
  std::filesystem::path folder;  // the output folder: the saved card and its palette strip
  std::filesystem::path output;  // -o: the card goes here instead; empty: saved in folder
  std::filesystem::path layers;  // --layers: also the six canvases here; empty: not written
};

// Prints the seed of the two names on standard output.
int PrintSeed(const SingleCardOptions& options);

// Paints the card and writes it. Returns the exit status: 0, or 1 when a file
// could not be written or read (reported on standard error).
int RunSingleCard(const SingleCardOptions& options);

}  // namespace lumigram
