// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/batch_csv.h"

#include <algorithm>
#include <array>
#include <optional>

#include "cli/card_names.h"

namespace lumigram {

namespace {

// The values index both kColumnNames and CardOf's array of values, so the two lists must keep the
// same order, with kColumns last as their size.
enum Column { kFriend, kYours, kAddress, kMessage, kColumns };
constexpr std::array<std::string_view, kColumns> kColumnNames{"friend", "yours", "address", "message"};

// One record as split, before its fields have a meaning. line is where the record starts, which
// differs from where it ends when a quoted field holds line breaks; problem is empty when the
// record is well formed.
struct Record {
  int line = 0;
  std::vector<std::string> fields;
  std::string problem;
};

// Changes ASCII letters only, whatever the locale, so the bytes of a UTF-8 sequence pass through
// untouched.
std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

// Returns a view into text, so text must outlive it. The \r is trimmed too, and text of blanks
// alone gives an empty view.
std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// A quoted field from pos, just after its opening quote, to its closing one;
// pos then stands after it. nullopt when it is not closed.
std::optional<std::string> QuotedField(std::string_view text, std::size_t& pos, int& line) {
  std::string field;
  for (;;) {
    const std::size_t quote = text.find('"', pos);
    if (quote == std::string_view::npos) return std::nullopt;
    const std::string_view part = text.substr(pos, quote - pos);
    line += static_cast<int>(std::count(part.begin(), part.end(), '\n'));
    field += part;
    pos = quote + 1;
    // A quote followed by another stands for one quote character and the field goes on: "say
    // ""hi""" reads as say "hi".
    if (pos >= text.size() || text[pos] != '"') return field;
    field += '"';
    ++pos;
  }
}

// Reads the record that starts at pos and moves pos past its line end.
Record ReadRecord(std::string_view text, std::size_t& pos, int& line) {
  Record record;
  record.line = line;
  for (;;) {
    std::string field;
    if (pos < text.size() && text[pos] == '"') {
      ++pos;
      std::optional<std::string> quoted = QuotedField(text, pos, line);
      if (!quoted) {
        record.problem = "a quoted field is not closed; end it with \"";
        // Without a closing quote there is no telling where the next record starts, so the rest of
        // the text is given up and the caller's loop ends with this one problem.
        pos = text.size();
        return record;
      }
      field = std::move(*quoted);
      // Only a comma, a line end or the end of the text may follow. Reading still goes on to the
      // record's end, so that the next record starts at the right place.
      if (pos < text.size() && text.substr(pos, 2) != "\r\n" && text[pos] != ',' && text[pos] != '\n') {
        record.problem = "text after a closing quote; put the whole field in quotes";
      }
    }
    // After a quoted field this adds at most the \r of a CRLF, which is taken off again below.
    const std::size_t end = std::min(text.find_first_of(",\n", pos), text.size());
    if (record.problem.empty()) field += text.substr(pos, end - pos);
    // The end of the text closes a record as a line break does. A comma just before it leaves an
    // empty last field: "Ann," gives two fields.
    if (end == text.size() || text[end] == '\n') {
      if (!field.empty() && field.back() == '\r') field.pop_back();
      record.fields.push_back(std::move(field));
      pos = end == text.size() ? end : end + 1;
      ++line;
      return record;
    }
    record.fields.push_back(std::move(field));
    pos = end + 1;
  }
}

// The column of each header field; empty when the line is no header.
std::vector<Column> HeaderColumns(std::string_view line) {
  if (line.find(',') == std::string_view::npos) return {};
  std::vector<Column> columns;
  for (std::size_t start = 0;;) {
    const std::size_t comma = line.find(',', start);
    const std::string name = Lower(Trimmed(line.substr(start, comma == std::string_view::npos ? comma : comma - start)));
    const auto found = std::find(kColumnNames.begin(), kColumnNames.end(), name);
    if (found == kColumnNames.end()) return {};
    const auto column = static_cast<Column>(found - kColumnNames.begin());
    // A column named twice is refused, since CardOf would let the later field overwrite the
    // earlier one.
    if (std::find(columns.begin(), columns.end(), column) != columns.end()) return {};
    columns.push_back(column);
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  // The other columns may be missing and come in any order, but a card can't do without its
  // friend.
  if (std::find(columns.begin(), columns.end(), kFriend) == columns.end()) return {};
  return columns;
}

// The columns the record names as a header; empty when it is none.
std::vector<Column> HeaderOf(const Record& record) {
  if (!record.problem.empty()) return {};
  std::string line;
  for (const std::string& field : record.fields) line += (line.empty() ? "" : ",") + field;
  return HeaderColumns(line);
}

// Turns a record into a card line, stopping at the first problem. The line number is set before
// any check, so a refused record can still be reported by its place.
BatchLine CardOf(const Record& record, const std::vector<Column>& columns, const std::string& ownDefault) {
  BatchLine card;
  card.number = record.line;
  card.problem = record.problem;
  if (!card.problem.empty()) return card;
  // Also keeps columns[k] below within range. Fewer fields than columns are fine: those left out
  // stay empty.
  if (record.fields.size() > columns.size()) {
    card.problem = "more fields than the header names; put a field with commas in quotes";
    return card;
  }
  std::array<std::string, kColumns> values;
  for (std::size_t k = 0; k < record.fields.size(); ++k) values[columns[k]] = record.fields[k];
  if (!std::all_of(values.begin(), values.end(), [](const std::string& v) { return IsUtf8(v); })) {
    card.problem = "not UTF-8 text; save the file as UTF-8";
    return card;
  }
  card.friendName = values[kFriend];
  // Only an empty field falls back to the default; one of spaces is kept and goes to NamesProblem
  // as it is.
  card.ownName = values[kYours].empty() ? ownDefault : values[kYours];
  card.address = values[kAddress];
  card.message = values[kMessage];
  card.problem = NamesProblem(card.friendName, card.ownName);
  return card;
}

}  // namespace

// Applies the same header test as ParseCsvBatch, with a position and line count of its own that
// are thrown away.
bool IsCsvHeader(std::string_view line) {
  std::size_t pos = 0;
  int number = 1;
  return line.find(',') != std::string_view::npos && !HeaderOf(ReadRecord(line, pos, number)).empty();
}

// Expects text whose first record is a header. That record is consumed either way, and with no
// columns known each later record that isn't blank would come back as a problem.
std::vector<BatchLine> ParseCsvBatch(std::string_view text, const std::string& ownDefault) {
  std::size_t pos = 0;
  int line = 1;
  const std::vector<Column> columns = HeaderOf(ReadRecord(text, pos, line));
  std::vector<BatchLine> cards;
  // ReadRecord moves pos forward on each call, so the loop ends; a line break at the very end adds
  // no further record.
  while (pos < text.size()) {
    const Record record = ReadRecord(text, pos, line);
    const bool blank = std::all_of(record.fields.begin(), record.fields.end(),
                                   [](const std::string& f) { return Trimmed(f).empty(); });
    // An unclosed quote in the first field leaves no fields at all, which all_of counts as blank;
    // the test of problem keeps that record from being dropped silently.
    if (blank && record.problem.empty()) continue;
    cards.push_back(CardOf(record, columns, ownDefault));
  }
  return cards;
}

}  // namespace lumigram
