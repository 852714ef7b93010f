// SPDX-License-Identifier: GPL-3.0-or-later
// The batch file of lumigram-card: UTF-8 text, one friend a line or CSV
// records, read a line at a time in bounded memory whatever its size.
#pragma once

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/batch_csv.h"

namespace lumigram {

// The longest line read; longer ones are reported and skipped. Two names of
// 100 characters together take at most 400 bytes.
inline constexpr std::size_t kMaxBatchLineBytes = 4096;

// One line that asks for a card.
struct BatchLine {
  int number = 0;  // in the file, from 1
  std::string friendName;
  std::string ownName;
  std::string address;  // where --send mails the card; empty: none given
  std::string message;  // the mail's text; empty: --message
  std::string problem;  // why no card can be painted for it; empty when one can
};

// The TAB-separated form: one friend a line. Skipped: empty lines, lines of
// only spaces and tabs, lines that start with '#'. "FRIEND<TAB>YOURS" gives
// both names, "FRIEND<TAB>YOURS<TAB>ADDRESS" an address too; a line without a
// TAB is the friend, and ownDefault is yours. Names are kept as typed, less
// the CR of a CR LF line end and a UTF-8 byte order mark before the first
// line. A line that is not UTF-8, holds more than two TABs, is longer than
// kMaxBatchLineBytes or whose names are too long together comes with its
// problem.
class TabLines {
 public:
  explicit TabLines(std::string ownDefault) : ownDefault_(std::move(ownDefault)) {}

  // The next bytes of the file; the lines they complete go to out.
  void Take(std::string_view bytes, std::vector<BatchLine>& out);
  // The file has ended: a last line without a line end goes to out.
  void End(std::vector<BatchLine>& out);

 private:
  void EndLine(std::vector<BatchLine>& out);

  std::string ownDefault_;
  std::string line_;  // the line so far, at most kMaxBatchLineBytes + 1
  int number_ = 1;    // of the line being read
  bool tooLong_ = false;
  bool blank_ = true;  // only spaces, tabs and CRs so far
};

// The one reader of batch files, however they are read: cuts bytes into the
// lines that ask for cards. The first line decides the form once: a CSV
// header (batch_csv.h) makes the file CSV, anything else makes it the TAB
// form. The cards are the same whatever pieces the bytes come in.
class BatchLines {
 public:
  explicit BatchLines(std::string ownDefault) : ownDefault_(std::move(ownDefault)) {}

  void Take(std::string_view bytes, std::vector<BatchLine>& out);
  void End(std::vector<BatchLine>& out);

 private:
  void Decide(std::vector<BatchLine>& out);

  std::string ownDefault_;
  std::string first_;  // the first line while the form is undecided
  bool firstEnded_ = false;
  std::optional<TabLines> tab_;
  std::optional<CsvRecords> csv_;
};

// The cards of a whole text, as BatchLines reads them.
std::vector<BatchLine> ParseBatch(std::string_view text, const std::string& ownDefault);

// A batch file read as a stream: a regular file, or a pipe, FIFO or device,
// which is waited on only while stop is not set (a FIFO without a writer yet
// is waited on until one comes, or stop).
class BatchFile {
 public:
  static inline const std::atomic<bool> kGoOn{false};

  // Opens file; throws FileError when it cannot be read.
  BatchFile(const std::filesystem::path& file, std::string ownDefault);
  ~BatchFile();
  BatchFile(const BatchFile&) = delete;
  BatchFile& operator=(const BatchFile&) = delete;

  // Whether the file can be read twice (a regular file): a first pass then
  // counts the cards before they are painted.
  bool Rereadable() const { return rereadable_; }

  // The next line that asks for a card; nullopt at the end, when the file
  // could not be read on (error() then says why), or once stop is set (a
  // line without end, such as /dev/zero's, is read until then).
  std::optional<BatchLine> Next(const std::atomic<bool>& stop = kGoOn);

  // Starts again from the first line (Rereadable files only).
  void Rewind();

  const std::string& error() const { return error_; }

 private:
  std::string ownDefault_;
  int fd_ = -1;
  bool rereadable_ = false;
  bool ended_ = false;
  BatchLines lines_;
  std::vector<BatchLine> ready_;
  std::size_t nextReady_ = 0;
  std::string error_;
};

}  // namespace lumigram
