// SPDX-License-Identifier: GPL-3.0-or-later
// The batch file as CSV (RFC 4180), as spreadsheets write it:
//
//   friend,yours,address,message
//   Mary,John,mary@example.com,"Merry Christmas, Mary!"
//   Ann,,ann@example.org,"Two lines:
//   see you soon"
//
// The first line names the columns: friend, yours, address and message, in
// any order and case, friend among them, each at most once. Fields are
// separated by commas; a field in double quotes may hold commas, line breaks
// and "" for one quote. Lines end in LF or CR LF. UTF-8 text, a byte order
// mark allowed before the header.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cli/batch_file.h"

namespace lumigram {

// Whether the line (without its line end) is such a header.
bool IsCsvHeader(std::string_view line);

// The cards that the CSV text asks for, its header line first. A record's
// number is the line it starts on. Skipped: records whose fields are all
// blank. A missing or empty yours is ownDefault; names are kept as typed. A
// record that is not UTF-8, has more fields than the header, leaves a quote
// open or has text after a closing quote comes with its problem; so does one
// whose names are too long together.
std::vector<BatchLine> ParseCsvBatch(std::string_view text, const std::string& ownDefault);

}  // namespace lumigram
