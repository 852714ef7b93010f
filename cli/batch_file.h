// The batch file of lumigram-card: UTF-8 text, one friend a line, or a CSV
// file with a header line (see batch_csv.h).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace lumigram {

// One line that asks for a card.
struct BatchLine {
  int number = 0;  // in the file, from 1
  std::string friendName;
  std::string ownName;
  std::string address;  // where --send mails the card; empty: none given
  std::string message;  // the mail's text; empty: --message
  std::string problem;  // why no card can be painted for it; empty when one can
};

// The lines that ask for cards. Skipped: empty lines, lines of only spaces and
// tabs, lines that start with '#'. "FRIEND<TAB>YOURS" gives both names and
// "FRIEND<TAB>YOURS<TAB>ADDRESS" an address too; a line without a TAB is the
// friend, and ownDefault is yours. Names are kept as typed, less the CR of a
// CR LF line end and a UTF-8 byte order mark before the first line. A line
// that is not UTF-8, holds more than two TABs or whose names are too long
// together comes with its problem. Text whose first line is a CSV header
// (IsCsvHeader) is read as CSV instead.
std::vector<BatchLine> ParseBatch(std::string_view text, const std::string& ownDefault);

// ParseBatch of a file's text; throws FileError when it cannot be read.
std::vector<BatchLine> ReadBatchFile(const std::filesystem::path& file, const std::string& ownDefault);

}  // namespace lumigram
