// lumigram-card --batch: a card for every line of a batch file, several
// painted at once on separate cores.
#pragma once

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "cli/batch_file.h"

namespace lumigram {

struct BatchOptions {
  std::filesystem::path file;    // the batch file (see batch_file.h)
  std::string ownName;           // yours, for lines without a TAB
  std::filesystem::path folder;  // where the cards go; made when missing
  std::string format = "png";    // "png" or "bmp": the files' format and extension
  bool force = false;            // paint again cards that are already there
  int jobs = 0;                  // cards painted at once; 0: one per core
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

// The parts of a batch that sending the cards shares.

// The digits of NNN in the card files' names: at least 3, enough for the
// last line's number.
int CardNumberDigits(const std::vector<BatchLine>& lines);

// Where the line's card goes: options.folder/NNN-<friend>.<format>.
std::filesystem::path CardFilePath(const BatchOptions& options, const BatchLine& line, int digits);

// Makes the cards' folder when missing; false, said on err, when it cannot be.
bool MakeCardFolder(const std::filesystem::path& folder, std::FILE* err);

struct PaintedCards {
  int done = 0;          // lines taken: written, skipped or failed
  int written = 0;
  int skipped = 0;       // already there (without force)
  std::set<int> failed;  // the numbers of the lines that failed
};

// Paints the cards of lines (all without a problem), several at once, as
// RunBatch does: each failure reported on err as where + "LINE: reason",
// the progress bar, then the summary, which counts failedBefore more failed
// lines. Takes no more lines once Interrupted(); the caller holds the
// InterruptGuard.
PaintedCards PaintCards(const std::vector<BatchLine>& lines, int digits, const BatchOptions& options,
                        const std::string& where, std::FILE* err, bool terminal, int failedBefore);

}  // namespace lumigram
