// SPDX-License-Identifier: GPL-3.0-or-later
// The batch file as CSV (RFC 4180), as spreadsheets write it:
//
//   friend,yours,address,message
//   Mary,John,mary@example.com,"Merry Christmas, Mary!"
//   Ann,,ann@example.org,"Two lines:
//   see you soon"
//
// The first line names the columns: friend, yours, address and message, in
// any order and case, friend among them, each at most once, at least two of
// them. Fields are separated by commas; a field in double quotes may hold
// commas, line breaks and "" for one quote. Lines end in LF or CR LF. UTF-8
// text, a byte order mark allowed before the header.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumigram {

struct BatchLine;

// The longest record kept; a longer one is reported and skipped, and the
// records after it go on.
inline constexpr std::size_t kMaxCsvRecordBytes = 65536;

enum class CsvColumn { kFriend, kYours, kAddress, kMessage };

// The columns the line (the file's first, without its line end) names as a
// header; nullopt when it is no header.
std::optional<std::vector<CsvColumn>> CsvHeader(std::string_view line);

// Cuts the bytes after the header into the cards the records ask for. A
// record's number is the line it starts on. Skipped: records whose fields are
// all blank. A missing or empty yours is ownDefault; names are kept as typed.
// A record that is not UTF-8, has more fields than the header, leaves a
// quote open, has text after a closing quote or is longer than
// kMaxCsvRecordBytes comes with its problem; so does one whose names are too
// long together.
class CsvRecords {
 public:
  CsvRecords(std::vector<CsvColumn> columns, std::string ownDefault, int firstLine);

  // The next bytes; the records they complete go to out.
  void Take(std::string_view bytes, std::vector<BatchLine>& out);
  // The text has ended: a last record without a line end goes to out.
  void End(std::vector<BatchLine>& out);

 private:
  enum class State { kFieldStart, kUnquoted, kQuoted, kQuoteSeen, kQuoteCr, kJunk };
  void Step(char c, std::vector<BatchLine>& out);
  void Keep(char c);
  void EndField();
  void EndRecord(std::vector<BatchLine>& out);
  void Problem(const char* problem);

  std::vector<CsvColumn> columns_;
  std::string ownDefault_;
  int line_;            // of the byte being read
  int recordLine_ = 0;  // where the record being read starts; 0: none started
  State state_ = State::kFieldStart;
  std::string field_;
  std::vector<std::string> fields_;
  std::size_t bytes_ = 0;  // of the record so far
  bool blank_ = true;      // its fields hold only spaces, tabs and CRs so far
  bool tooManyFields_ = false;
  std::string problem_;    // of its quotes
};

}  // namespace lumigram
