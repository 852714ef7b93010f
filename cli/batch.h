// SPDX-License-Identifier: GPL-3.0-or-later
// lumigram-card --batch: a card for every line of a batch file, several
// painted at once on separate cores.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

#include "card/greeting_year.h"
#include "cli/batch_file.h"
#include "cli/shard.h"

namespace lumigram {

struct BatchOptions {
  std::filesystem::path file;    // the batch file (see batch_file.h)
  std::string ownName;           // yours, for lines without a TAB
  std::filesystem::path folder;  // where the cards go; made when missing
  std::string format = "png";    // "png", "bmp", or a film: "mp4", "webp"; also the extension
  double filmSeconds = 10;       // a film's length
  bool force = false;            // paint again cards that are already there
  int jobs = 0;                  // cards painted at once; 0: one per core
  GreetingChoice greeting;       // what is fixed of every card's greeting line
  Shard shard;                   // the part of the file's lines this run takes (shard.h)
  int scale = 1;                 // the cards' scale (card/card_scale.h)
};

// "png", "bmp", "mp4" or "webp".
bool IsBatchFormat(const std::string& format);

// Paints every line's card as the first card after start-up, each with its
// own card state and its palette strip in a private temporary folder (when
// several are painted at once, each on one thread), and
// writes it as folder/NNN-<friend>.<format> (see safe_file_name.h); a film
// format writes the painting as a film instead (film/card_film.h). A card
// file already there is skipped unless force. A line that fails is reported
// on err with its number and reason, and the others go on.
// With a shard, only the shard's lines (shard.h), under the names the whole
// batch gives them.
// On a terminal err shows a progress bar; at the end always a summary line.
// Returns 0; 1 when a line failed or the batch file could not be read; 130
// when Ctrl-C or SIGTERM stopped it (the cards in flight are finished first).
int RunBatch(const BatchOptions& options, std::FILE* err, bool terminal);

// The parts of a batch that sending the cards shares.

// Makes ready to write a batch's cards: removes the strip folders that killed
// batches left behind (strip_folder.h) and makes the cards' folder when
// missing. Empty when the folder is there to be written; else the message
// naming the folder and why not (read-only, a file, no folder above it).
std::string PrepareCardFolder(const std::filesystem::path& folder);

// "cannot read the batch file FILE: REASON", in the desktop's language.
std::string BatchFileUnreadable(const FileError& failure);

// The digits of NNN in the card files' names when the batch's last line is
// lastLine: at least 3.
int CardNumberDigits(int lastLine);

// Where the line's card goes: options.folder/NNN-<friend>.<format>.
std::filesystem::path CardFilePath(const BatchOptions& options, const BatchLine& line, int digits);

// Paints the line's card as a batch does and writes it to file, replacing
// what is there; the reason when that fails, empty when written.
std::string PaintCardFile(const BatchLine& line, const BatchOptions& options, const std::filesystem::path& file);

}  // namespace lumigram
