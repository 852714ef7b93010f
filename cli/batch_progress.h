// SPDX-License-Identifier: GPL-3.0-or-later
// What a batch shows while it runs: on a terminal a progress bar as wide as
// the terminal, redrawn in place; elsewhere (and with TERM=dumb) nothing until
// the summary line at the end. Messages about
// single lines go on lines of their own, above the bar.
#pragma once

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

namespace lumigram {

// Whether the stream goes to a terminal.
bool IsTerminal(std::FILE* stream);

// Whether a progress bar may be redrawn in place there: a terminal, and TERM
// is not "dumb".
bool CanRedraw(std::FILE* stream);

// The total of a batch read from a pipe, which is not counted beforehand.
inline constexpr int kUnknownTotal = -1;

// The terminal's width in columns; COLUMNS or 80 when it does not say.
int TerminalColumns(std::FILE* stream);

// "[#######.............]   12/40    9.8 cards/s  0:03 left", at most
// columns - 1 wide; the bar is left out when it would be very short. Of an
// unknown total: "  12 cards    9.8 cards/s".
std::string ProgressLine(int done, int total, double seconds, int columns);

// "38 cards written to DIR in 4.2 s, 9.1 cards/s; 2 lines failed", or with
// cards that were already there "196 skipped, 4 written to DIR in ...".
std::string SummaryLine(int written, int skipped, int failed, const std::string& folder, double seconds);

// "0:03": seconds as minutes and seconds; "-:--" below zero.
std::string MinutesAndSeconds(double seconds);

// "[#######.............] FIGURES", done of total as a bar before the figures,
// at most columns - 1 wide; the bar is left out when it would be very short.
std::string BarLine(int done, int total, const std::string& figures, int columns);

// The bar's text for `done` of `total` after `seconds`, at most columns - 1 wide.
using ProgressText = std::function<std::string(int done, int total, double seconds, int columns)>;

class BatchProgress {
 public:
  // terminal: the bar is drawn on out (see CanRedraw).
  BatchProgress(std::FILE* out, bool terminal, int total, ProgressText text = ProgressLine);

  // Redraws the bar for `done` cards, at most ten times a second.
  void Update(int done);
  void Message(const std::string& line);
  // Ends the bar and writes the summary.
  void Finish(int written, int skipped, int failed, const std::string& folder);
  void Finish(const std::string& summary);

 private:
  double Seconds() const;
  void Draw(int done);
  void ClearBar();

  std::FILE* out_;
  bool terminal_;
  int total_;
  ProgressText text_;
  int done_ = 0;
  bool drawn_ = false;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  std::chrono::steady_clock::time_point lastDraw_{};
};

}  // namespace lumigram
