// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/batch_csv.h"

#include <algorithm>
#include <array>

#include <QCoreApplication>

#include "cli/batch_file.h"
#include "cli/card_names.h"

namespace lumigram {

namespace {

// Turns the bytes of a CSV batch file into cards, one byte at a time, so a record may be split
// anywhere between two calls. CsvHeader reads the first line and settles which column each field
// fills. CsvRecords is made with that list and fed through Take; End must follow the last bytes,
// or a record without a line end is lost. Step runs the quoting states, EndField moves the
// gathered text into the record's fields, and EndRecord makes the card and clears the record's
// state for the next one.
constexpr std::array<std::string_view, 4> kColumnNames{"friend", "yours", "address", "message"};

// Only marked for translation here; Words looks the text up when the problem occurs, in the same
// BatchFile context.
constexpr char kUnclosed[] = QT_TRANSLATE_NOOP("BatchFile", "a quoted field is not closed; end it with \"");
constexpr char kAfterQuote[] = QT_TRANSLATE_NOOP("BatchFile", "text after a closing quote; put the whole field in quotes");
constexpr char kTooManyFields[] =
    QT_TRANSLATE_NOOP("BatchFile", "more fields than the header names; put a field with commas in quotes");

// One of the problems above in the desktop's language.
std::string Words(const char* problem) { return QCoreApplication::translate("BatchFile", problem).toStdString(); }

// Changes A to Z alone, so the result does not depend on the locale.
std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

std::optional<std::vector<CsvColumn>> CsvHeader(std::string_view line) {
  // The names hold no comma, quote or line break: a plain split finds the
  // fields, each maybe in quotes.
  std::vector<std::string_view> fields;
  for (std::size_t start = 0;;) {
    const std::size_t comma = line.find(',', start);
    fields.push_back(line.substr(start, comma == std::string_view::npos ? comma : comma - start));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  // A line without a comma is no header, so a plain list whose first name is friend is not taken
  // for CSV.
  if (fields.size() < 2) return std::nullopt;
  std::vector<CsvColumn> columns;
  for (std::string_view field : fields) {
    field = Trimmed(field);
    // The size check keeps a lone quote from counting as both the opening and the closing one.
    if (field.size() >= 2 && field.front() == '"' && field.back() == '"') field = field.substr(1, field.size() - 2);
    const auto found = std::find(kColumnNames.begin(), kColumnNames.end(), Lower(field));
    if (found == kColumnNames.end()) return std::nullopt;
    // The position in kColumnNames becomes the enum value, so both must keep the same order: yours
    // is at 1, as is CsvColumn::kYours.
    const auto column = static_cast<CsvColumn>(found - kColumnNames.begin());
    if (std::find(columns.begin(), columns.end(), column) != columns.end()) return std::nullopt;
    columns.push_back(column);
  }
  if (std::find(columns.begin(), columns.end(), CsvColumn::kFriend) == columns.end()) return std::nullopt;
  return columns;
}

CsvRecords::CsvRecords(std::vector<CsvColumn> columns, std::string ownDefault, int firstLine)
    : columns_(std::move(columns)), ownDefault_(std::move(ownDefault)), line_(firstLine) {}

void CsvRecords::Take(std::string_view bytes, std::vector<BatchLine>& out) {
  for (const char c : bytes) Step(c, out);
}

void CsvRecords::End(std::vector<BatchLine>& out) {
  if (recordLine_ == 0) return;
  // The open quote has swallowed the rest of the text, so this replaces an earlier problem of the
  // record.
  if (state_ == State::kQuoted) problem_ = Words(kUnclosed);
  EndField();
  EndRecord(out);
}

void CsvRecords::Problem(const char* problem) {
  if (problem_.empty()) problem_ = Words(problem);
}

// Keeps a byte of the field, while the record is within its bounds.
void CsvRecords::Keep(char c) {
  if (c != ' ' && c != '\t' && c != '\r') blank_ = false;
  if (bytes_ <= kMaxCsvRecordBytes) field_ += c;
}

void CsvRecords::EndField() {
  // Tested first so that fields_ never outgrows columns_, which EndRecord indexes by field
  // position.
  if (fields_.size() == columns_.size()) {
    tooManyFields_ = true;
  } else if (bytes_ <= kMaxCsvRecordBytes) {
    fields_.push_back(std::move(field_));
  }
  field_.clear();
  state_ = State::kFieldStart;
}

void CsvRecords::Step(char c, std::vector<BatchLine>& out) {
  if (recordLine_ == 0) recordLine_ = line_;
  // Commas, quotes and the line end count too: 65535 bytes and an LF are kept, one byte more is
  // too long.
  ++bytes_;
  const bool lineEnd = c == '\n';
  switch (state_) {
    case State::kFieldStart:
    case State::kUnquoted:
      if (c == '"' && state_ == State::kFieldStart) {
        state_ = State::kQuoted;
      } else if (c == ',') {
        EndField();
      } else if (lineEnd) {
        if (field_.ends_with('\r')) field_.pop_back();  // of a CR LF line end
        EndField();
        EndRecord(out);
      } else {
        Keep(c);
        state_ = State::kUnquoted;
      }
      break;
    case State::kQuoted:
      if (c == '"') {
        state_ = State::kQuoteSeen;
      } else {
        Keep(c);
      }
      break;
    case State::kQuoteSeen:
    case State::kQuoteCr:
      if (c == '"' && state_ == State::kQuoteSeen) {
        Keep('"');  // "" in a quoted field
        state_ = State::kQuoted;
      } else if (c == ',' && state_ == State::kQuoteSeen) {
        EndField();
      } else if (lineEnd) {
        EndField();
        EndRecord(out);
      } else if (c == '\r' && state_ == State::kQuoteSeen) {
        state_ = State::kQuoteCr;
      } else {
        // A CR after the closing quote also leads here unless an LF follows it. A comma has to end
        // the field at once, as kJunk would only see the next one.
        Problem(kAfterQuote);
        state_ = State::kJunk;
        if (c == ',') EndField();
      }
      break;
    case State::kJunk:
      if (c == ',') {
        EndField();
      } else if (lineEnd) {
        EndField();
        EndRecord(out);
      }
      break;
  }
  if (lineEnd) ++line_;
}

void CsvRecords::EndRecord(std::vector<BatchLine>& out) {
  BatchLine card;
  card.number = recordLine_;
  if (bytes_ > kMaxCsvRecordBytes) {
    card.problem = QCoreApplication::translate("BatchFile", "longer than %1 bytes; put a shorter message in it")
                       .arg(kMaxCsvRecordBytes)
                       .toStdString();
  } else if (!problem_.empty()) {
    card.problem = problem_;
  } else if (tooManyFields_) {
    card.problem = Words(kTooManyFields);
  } else {
    std::array<std::string, kColumnNames.size()> values;
    // A record shorter than the header leaves the other values empty. Under yours,friend the
    // record John,Mary puts John in values[1] and Mary in values[0].
    for (std::size_t k = 0; k < fields_.size(); ++k) values[static_cast<std::size_t>(columns_[k])] = fields_[k];
    if (!std::all_of(values.begin(), values.end(), [](const std::string& v) { return IsUtf8(v); })) {
      card.problem = NotUtf8Problem();
    } else {
      card.friendName = values[static_cast<std::size_t>(CsvColumn::kFriend)];
      const std::string& yours = values[static_cast<std::size_t>(CsvColumn::kYours)];
      card.ownName = yours.empty() ? ownDefault_ : yours;
      card.address = values[static_cast<std::size_t>(CsvColumn::kAddress)];
      card.message = values[static_cast<std::size_t>(CsvColumn::kMessage)];
      card.problem = CardNamesProblem(card.friendName, card.ownName);
    }
  }
  // A blank record is dropped even when it is too long or has too many fields; a quote problem is
  // reported all the same.
  if (!blank_ || !problem_.empty()) out.push_back(std::move(card));
  fields_.clear();
  blank_ = true;
  tooManyFields_ = false;
  field_.clear();
  bytes_ = 0;
  problem_.clear();
  recordLine_ = 0;
  state_ = State::kFieldStart;
}

}  // namespace lumigram
