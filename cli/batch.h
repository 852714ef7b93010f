// lumigram-card --batch: a card for every line of a batch file, several
// painted at once on separate cores.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

#include "card/greeting_year.h"

namespace lumigram {

struct BatchOptions {
  std::filesystem::path file;    // the batch file (see batch_file.h)
  std::string ownName;           // yours, for lines without a TAB
  std::filesystem::path folder;  // where the cards go; made when missing
  std::string format = "png";    // "png" or "bmp": the files' format and extension
  bool force = false;            // paint again cards that are already there
  int jobs = 0;                  // cards painted at once; 0: one per core
  GreetingChoice greeting;       // what is fixed of every card's greeting line
};

// Paints every line's card as the first card after start-up, each with its
// own card state and its palette strip in a private temporary folder (when
// several are painted at once, each on one thread), and
// writes it as folder/NNN-<friend>.<format> (see safe_file_name.h); a card
// file already there is skipped unless force. A line that fails is reported
// on err with its number and reason, and the others go on.
// On a terminal err shows a progress bar; at the end always a summary line.
// Returns 0; 1 when a line failed or the batch file could not be read; 130
// when Ctrl-C or SIGTERM stopped it (the cards in flight are finished first).
int RunBatch(const BatchOptions& options, std::FILE* err, bool terminal);

}  // namespace lumigram
