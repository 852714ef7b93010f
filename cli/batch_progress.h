// What a batch shows while it runs: on a terminal a progress bar, redrawn in
// place; elsewhere nothing until the summary line at the end. Messages about
// single lines go on lines of their own, above the bar.
#pragma once

#include <chrono>
#include <cstdio>
#include <string>

namespace lumigram {

// Whether the stream goes to a terminal.
bool IsTerminal(std::FILE* stream);

// The total of a batch read from a pipe, which is not counted beforehand.
inline constexpr int kUnknownTotal = -1;

// "[#######.............]  12/40   9.8 cards/s   0:03 left"; of an unknown
// total "  12 cards   9.8 cards/s".
std::string ProgressLine(int done, int total, double seconds);

// "38 cards written to DIR in 4.2 s, 9.1 cards/s; 2 lines failed".
std::string SummaryLine(int written, int failed, const std::string& folder, double seconds);

class BatchProgress {
 public:
  // out is a terminal: the bar is drawn.
  BatchProgress(std::FILE* out, bool terminal, int total);

  // Redraws the bar for `done` cards, at most ten times a second.
  void Update(int done);
  void Message(const std::string& line);
  // Ends the bar and writes the summary.
  void Finish(int written, int failed, const std::string& folder);

 private:
  double Seconds() const;
  void Draw(int done);
  void ClearBar();

  std::FILE* out_;
  bool terminal_;
  int total_;
  int done_ = 0;
  bool drawn_ = false;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  std::chrono::steady_clock::time_point lastDraw_{};
};

}  // namespace lumigram
